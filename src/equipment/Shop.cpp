/*
 * Runs the gold, diamond and endless shops. Each purchase asks its offer first and, if that is
 * closed, only writes the refusal. Otherwise it takes the price, hands over the goods, refreshes
 * the texts and saves. Gold and diamond goods go through `buy`, and the endless deals end in
 * `closeEndlessDeal`. Goods and currency tabs hold references to the player's live values, so they
 * are built anew for each call and not stored.
 */
#include "equipment/Shop.h"

#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"
#include "platform/engine/Tabs.h"

namespace yunjie {
namespace {

Data::PlayerData& base() { return player().playerData; }

// `held` points to a member and not to a value, so the table can be constant and is applied to the
// current player on each use.
struct Box {
    Int32 Data::PlayerSaveData::*held;
    std::string_view material;
};

// The position is the number that `boxOffer` and `openBox` take, so the order must stay.
constexpr std::array<Box, 3> boxes{{
    {&Data::PlayerSaveData::Endlessbox1, "木"},
    {&Data::PlayerSaveData::Endlessbox2, "铁"},
    {&Data::PlayerSaveData::Endlessbox3, "金"},
}};

}  // namespace

// Price, name, the value raised and by how much: 50,000 gold raise `AD` by 4,000. The buttons pick
// goods by position.
std::array<Shop::Good, 4> Shop::goldGoods() {
    return {{
        {50'000, "攻击", base().AD, 4'000},
        {50'000, "防御", base().Def, 2'000},
        {50'000, "法力", base().AP, 2'000},
        {1'000'000, "生命值", base().maxHP, 100'000'000},
    }};
}

std::array<Shop::Good, 6> Shop::diamondGoods() {
    return {{
        {5'000, "力量加点", base().STRx, 4'000},
        {5'000, "敏捷加点", base().AGIx, 4'000},
        {5'000, "体质加点", base().CONx, 4'000},
        {5'000, "智力加点", base().INTx, 4'000},
        {10'000, "无尽币", player().EndlessMoney, 100'000, "兑换"},
        {100'000, "金币", base().money, 5'000'000, "兑换"},
    }};
}

// Amounts from 100,000,000 up go through `Const::spoken`, such as the one for 生命值. Smaller ones
// are written in digits.
std::string Shop::Good::gives() const {
    constexpr int tooLongToCount = 100'000'000;
    return fmt::format("{}+{}", name, amount < tooLongToCount ? toText(amount) : Const::spoken(amount));
}

// Strictly less: with a cap of 50, a bag of 49 has room and one of 50 has none.
bool Shop::hasRoomForABox() { return std::ssize(player().playerEquies) < base().equiBageCap; }

void Shop::CurrencyTab::showBalance() const { balanceText.text = fmt::format("{}:{}", currency, balance); }

Shop::CurrencyTab Shop::goldTab() { return {"金币", base().money, jbCntText, jbText}; }

Shop::CurrencyTab Shop::diamondTab() { return {"钻石", base().diamond, zsCntText, zsText}; }

// The tab must be chosen first, because `showBalance` looks at which page is shown. The order of
// the pairs gives the tabs their numbers.
void Shop::choose(std::size_t tab) {
    chooseTab(tab, {{jbGo, jbShopButton}, {zsGo, zsShopButton}, {wjGo, wjShopButton}});
    showBalance();
}

void Shop::showBalance() {
    if (jbGo.shown) goldTab().showBalance();
    if (zsGo.shown) diamondTab().showBalance();
    if (wjGo.shown) showEndlessCounts();
}

void Shop::jbShop() {
    choose(0);
    // Set on each opening, so the greeting replaces the answer left by the last purchase.
    jbText.text = "欢迎光临金币商店";
}

void Shop::zsShop() {
    choose(1);
    zsText.text = "欢迎光临三级钻石商店";
}

void Shop::wjShop() {
    choose(2);
    wjText.text = "欢迎光临无尽商店";
}

// Gives a short reason for the refusal and a longer answer for the status text. A balance equal to
// the price is enough.
Offer Shop::priceOf(const CurrencyTab& currencyTab, Int64 price) {
    return Offer{.terms = fmt::format("{}{}", price, currencyTab.currency)}.unless(
        currencyTab.balance >= price, fmt::format("{}不足", currencyTab.currency), "没钱装什么大佬,赶紧去卖装备赚钱");
}

Offer Shop::offerOf(const CurrencyTab& currencyTab, const Good& good) {
    return priceOf(currencyTab, good.price)
        .unless(good.raised <= Int64::highest - good.amount, fmt::format("{}已到上限", good.name),
                fmt::format("{}已到上限,无法{}", good.name, good.deal));
}

// Both kinds of purchase end here. A refusal returns before anything is changed, and the balance
// is shown only after price and delivery, so the label has the final figure.
void Shop::buy(const CurrencyTab& currencyTab, Int64 price, const Offer& offer, std::string success,
               const std::function<void()>& deliver) {
    if (offer.refuses(currencyTab.status.text)) return;
    currencyTab.balance -= price;
    deliver();
    currencyTab.status.text = std::move(success);
    currencyTab.showBalance();
    save();
}

void Shop::buy(const CurrencyTab& currencyTab, const Good& good) {
    buy(currencyTab, good.price, offerOf(currencyTab, good), fmt::format("大佬牛的!{}成功,{}", good.deal, good.gives()),
        [&] { good.raised += good.amount; });
}

void Shop::jb5() {
    // Sets the diamonds instead of adding to them, which is why this deal has its own delivery and
    // is not one of the goods.
    buy(goldTab(), debtPrice, jb5Offer(), "成功偿还欠呗", [] { base().diamond = diamondsAfterDebt; });
}

// Extends the plain price offer with the loss of the diamonds, in both the terms and the warning.
Offer Shop::jb5Offer() {
    Offer offer = priceOf(goldTab(), debtPrice);
    offer.terms += "，现有的钻石也会清零";
    offer.warning = fmt::format("花{}金币，把钻石清零", debtPrice);
    return offer;
}

void Shop::showEndlessCounts() {
    wjCntText.text = fmt::format("无尽币:{}", player().EndlessMoney);
    wjMyButton1.text = fmt::format("大天使的<color=green>木宝箱</color>x{}", player().Endlessbox1);
    wjMyButton2.text = fmt::format("大天使的<color=blue>铁宝箱</color>x{}", player().Endlessbox2);
    wjMyButton3.text = fmt::format("大天使的<color=yellow>金宝箱</color>x{}", player().Endlessbox3);
    wjMyButton5.text = fmt::format("一级命运石头x{}", player().FateStone1);
    wjMyButton6.text = fmt::format("二级命运石头x{}", player().FateStone2);
}

// The common end of the endless deals. Call it after the counts have changed, or the labels and
// the save would have the old ones.
void Shop::closeEndlessDeal(std::string_view success) {
    wjText.text = success;
    showEndlessCounts();
    save();
}

Offer Shop::boxOffer(int box) {
    // `at` throws for a number outside 0 to 2.
    const Box& kind = boxes.at(box);
    return Offer{.terms = "打开一个"}
        .unless(hasRoomForABox(), "没有空格", "背包满了")
        .unless(player().*kind.held >= 1, "没有宝箱", fmt::format("你已经没{}箱子了", kind.material));
}

void Shop::openBox(int box) {
    if (const Offer offer = boxOffer(box); !offer.open()) {
        wjText.text = offer.answer;
        return;
    }
    auto& bag = player().playerEquies;
    --(player().*boxes.at(box).held);
    // The generator counts boxes from 1 and the table from 0, so the gold box, 2 here, is passed
    // as 3.
    bag.push_back(Equi::single->endlessEquiGeneration(box + 1));
    // The name is read from the bag, where the new piece is now the last.
    closeEndlessDeal(fmt::format("获得一件{}", bag.back().equiName));
}

// Needs `isPassMT0` as well as the coins. The caller words the refusal for missing coins, so each
// pack can have its own.
Offer Shop::fateStoneOffer(FateStonePack pack, std::string refusal) {
    return Offer{.terms = fmt::format("{}无尽币", pack.price)}
        .unless(player().isPassMT0, "征服迷惘后开启", "请先征服迷惘魔塔")
        .unless(player().EndlessMoney >= pack.price, "无尽币不足", std::move(refusal));
}

Offer Shop::wjBuy1Offer() const {
    return fateStoneOffer(smallPack, fmt::format("无尽币不足,一级命运石{}无尽币一颗", Const::spoken(smallPack.price)));
}

// `offer` must have been made for the same `pack`: the price is taken from the pack without
// another look at the balance. Both sizes add to `FateStone1`.
void Shop::buyFateStones(const Offer& offer, FateStonePack pack, std::string_view success) {
    if (!offer.open()) {
        wjText.text = offer.answer;
        return;
    }
    player().EndlessMoney -= pack.price;
    player().FateStone1 += pack.stones;
    closeEndlessDeal(success);
}

// Both kinds must suffice: 120 wooden and 30 iron boxes allow a trade and leave 70 and 5, after
// which the iron ones fall short of 25.
Offer Shop::wjBuy2Offer() const {
    return Offer{.terms = fmt::format("{}木箱+{}铁箱", woodenPerGoldBox, ironPerGoldBox)}.unless(
        player().Endlessbox1 >= woodenPerGoldBox && player().Endlessbox2 >= ironPerGoldBox, "宝箱不足",
        fmt::format("兑换金宝箱需要{}木宝箱+{}铁宝箱", woodenPerGoldBox, ironPerGoldBox));
}

void Shop::wjBuy2() {
    if (const Offer offer = wjBuy2Offer(); !offer.open()) {
        wjText.text = offer.answer;
        return;
    }
    player().Endlessbox1 -= woodenPerGoldBox;
    player().Endlessbox2 -= ironPerGoldBox;
    player().Endlessbox3 += goldBoxesPerTrade;
    closeEndlessDeal("成功兑换一个金宝箱");
}

}  // namespace yunjie
