#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/engine/Offer.h"

namespace yunjie {

/// The gold (jb), diamond (zs) and endless (wj) shops, a tab each. Every answer goes into the tab's status text. The
/// offer of a good is its price, and what the player lacks for it.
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
    static constexpr int woodenPerGoldBox = 50, ironPerGoldBox = 25, goldBoxesPerTrade = 1;
    /// What the debt's settling leaves of the diamonds.
    static constexpr int diamondsAfterDebt = 0;

    /// The room that a shelter adds to the bag is for drops only.
    static bool hasRoomForABox();

    void start() override { jbShop(); }

    /// Of the tab that is open.
    void showBalance();

    void jbShop();
    void zsShop();
    void wjShop();

    // Combat values. The fifth good settles a debt of diamonds: it sets them to 0, whatever they were.
    void jb1() { buy(goldTab(), goldGoods()[0]); }
    void jb2() { buy(goldTab(), goldGoods()[1]); }
    void jb3() { buy(goldTab(), goldGoods()[2]); }
    void jb4() { buy(goldTab(), goldGoods()[3]); }
    void jb5();
    Offer jb1Offer() { return offerOf(goldTab(), goldGoods()[0]); }
    Offer jb2Offer() { return offerOf(goldTab(), goldGoods()[1]); }
    Offer jb3Offer() { return offerOf(goldTab(), goldGoods()[2]); }
    Offer jb4Offer() { return offerOf(goldTab(), goldGoods()[3]); }
    Offer jb5Offer();

    // Allocated points, endless coins and gold.
    void zs1() { buy(diamondTab(), diamondGoods()[0]); }
    void zs2() { buy(diamondTab(), diamondGoods()[1]); }
    void zs3() { buy(diamondTab(), diamondGoods()[2]); }
    void zs4() { buy(diamondTab(), diamondGoods()[3]); }
    void zs5() { buy(diamondTab(), diamondGoods()[4]); }
    void zs6() { buy(diamondTab(), diamondGoods()[5]); }
    Offer zs1Offer() { return offerOf(diamondTab(), diamondGoods()[0]); }
    Offer zs2Offer() { return offerOf(diamondTab(), diamondGoods()[1]); }
    Offer zs3Offer() { return offerOf(diamondTab(), diamondGoods()[2]); }
    Offer zs4Offer() { return offerOf(diamondTab(), diamondGoods()[3]); }
    Offer zs5Offer() { return offerOf(diamondTab(), diamondGoods()[4]); }
    Offer zs6Offer() { return offerOf(diamondTab(), diamondGoods()[5]); }

    // Open a wooden, an iron or a gold box.
    void wjMy1() { openBox(0); }
    void wjMy2() { openBox(1); }
    void wjMy3() { openBox(2); }
    Offer wjMy1Offer() const { return boxOffer(0); }
    Offer wjMy2Offer() const { return boxOffer(1); }
    Offer wjMy3Offer() const { return boxOffer(2); }

    // One fate stone, a gold box for lesser ones, a hundred fate stones.
    void wjBuy1() { buyFateStones(wjBuy1Offer(), smallPack, "成功购买一颗一级命运石头"); }
    void wjBuy2();
    void wjBuy3() {
        buyFateStones(wjBuy3Offer(), largePack, fmt::format("成功购买{}颗一级命运石头", largePack.stones));
    }
    Offer wjBuy1Offer() const;
    Offer wjBuy2Offer() const;
    Offer wjBuy3Offer() const { return fateStoneOffer(largePack, "无尽币不足"); }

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
    static Offer priceOf(const CurrencyTab& currencyTab, Int64 price);
    /// Its price, and room for all of it: a value at its ceiling would take the price and give nothing.
    static Offer offerOf(const CurrencyTab& currencyTab, const Good& good);
    void buy(const CurrencyTab& currencyTab, const Good& good);
    /// Refuses by the offer.
    void buy(const CurrencyTab& currencyTab, Int64 price, const Offer& offer, std::string success,
             const std::function<void()>& deliver);

    void showEndlessCounts();
    /// Counted from 0, the wooden box first.
    static Offer boxOffer(int box);
    void openBox(int box);
    static Offer fateStoneOffer(FateStonePack pack, std::string refusal);
    void buyFateStones(const Offer& offer, FateStonePack pack, std::string_view success);
    void closeEndlessDeal(std::string_view success);
};

}  // namespace yunjie
