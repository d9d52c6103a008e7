#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The gold (jb), diamond (zs) and endless (wj) shops, a tab each. Every answer goes into the tab's status text.
class Shop : public Component {
public:
    /// What gold or diamonds buy.
    struct Good {
        Int64 price;
        std::string_view name;
        Int64& raised;
        Int64 amount;
        std::string_view deal = "购买";

        /// "攻击+4000".
        std::string gives() const;
    };

    struct FateStonePack {
        int stones, price;
    };

    static std::array<Good, 4> goldGoods();
    static std::array<Good, 6> diamondGoods();
    static constexpr int debtPrice = 50'000'000;
    static constexpr FateStonePack smallPack{1, 10'000}, largePack{100, 1'000'000};
    static constexpr int woodenPerGoldBox = 50, ironPerGoldBox = 25;

    /// The room that a shelter adds to the bag is for drops only.
    static bool hasRoomForABox();
    static bool canTradeBoxes();

    void start() override { jbShop(); }

    /// Of the tab that is open.
    void showBalance();

    void jbShop();
    void zsShop();
    void wjShop();

    // Combat values. The fifth good settles a debt of diamonds: it sets them to 0, whatever they were.
    void jb1();
    void jb2();
    void jb3();
    void jb4();
    void jb5();

    // Allocated points, endless coins and gold.
    void zs1();
    void zs2();
    void zs3();
    void zs4();
    void zs5();
    void zs6();

    // Open a wooden, an iron or a gold box.
    void wjMy1();
    void wjMy2();
    void wjMy3();

    // One fate stone, a gold box for lesser ones, a hundred fate stones.
    void wjBuy1();
    void wjBuy2();
    void wjBuy3();

    Object jbGo, zsGo, wjGo;
    Button jbShopButton, zsShopButton, wjShopButton;
    Label jbText, zsText, wjText;
    Label jbCntText, zsCntText, wjCntText;

    /// Their labels count the three kinds of box, and the two of fate stone.
    Button wjMyButton1, wjMyButton2, wjMyButton3, wjMyButton5, wjMyButton6;

    // The goods' buttons are always live: a refusal says what is missing.
    Button jbButton1, jbButton2, jbButton3, jbButton4;
    Button zsButton1, zsButton2, zsButton3, zsButton4, zsButton5;
    Button wjBuyButton1, wjBuyButton2, wjBuyButton3, wjBuyButton4;

private:
    /// Where the gold tab and the diamond tab differ.
    struct CurrencyTab {
        std::string_view currency;
        Int64& balance;
        Label& balanceText;
        Label& status;

        void showBalance() const;
    };

    CurrencyTab goldTab();
    CurrencyTab diamondTab();
    void choose(std::size_t tab);
    void buy(const CurrencyTab& currencyTab, const Good& good);
    void buy(const CurrencyTab& currencyTab, Int64 price, std::string success, const std::function<void()>& deliver);

    void showEndlessCounts();
    void openBox(int box, Int32& held, std::string_view material);
    void buyFateStones(FateStonePack pack, std::string_view refusal, std::string_view success);
    void closeEndlessDeal(std::string_view success);
};

}  // namespace yunjie
