#include "equipment/Shop.h"

#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"
#include "platform/engine/Tabs.h"

namespace yunjie {
namespace {

Data::PlayerData& base() { return player().playerData; }

}  // namespace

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

std::string Shop::Good::gives() const {
    constexpr int tooLongToCount = 100'000'000;
    return fmt::format("{}+{}", name, amount < tooLongToCount ? toText(amount) : Const::spoken(amount));
}

bool Shop::hasRoomForABox() { return std::ssize(player().playerEquies) < base().equiBageCap; }

bool Shop::canTradeBoxes() {
    return player().Endlessbox1 >= woodenPerGoldBox && player().Endlessbox2 >= ironPerGoldBox;
}

void Shop::CurrencyTab::showBalance() const { balanceText.text = fmt::format("{}:{}", currency, balance); }

Shop::CurrencyTab Shop::goldTab() { return {"金币", base().money, jbCntText, jbText}; }

Shop::CurrencyTab Shop::diamondTab() { return {"钻石", base().diamond, zsCntText, zsText}; }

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

void Shop::buy(const CurrencyTab& currencyTab, Int64 price, std::string success, const std::function<void()>& deliver) {
    if (currencyTab.balance < price) {
        currencyTab.status.text = "没钱装什么大佬,赶紧去卖装备赚钱";
        return;
    }
    currencyTab.balance -= price;
    deliver();
    currencyTab.status.text = std::move(success);
    currencyTab.showBalance();
    save();
}

void Shop::buy(const CurrencyTab& currencyTab, const Good& good) {
    buy(currencyTab, good.price, fmt::format("大佬牛的!{}成功,{}", good.deal, good.gives()),
        [&] { good.raised += good.amount; });
}

void Shop::jb1() { buy(goldTab(), goldGoods()[0]); }
void Shop::jb2() { buy(goldTab(), goldGoods()[1]); }
void Shop::jb3() { buy(goldTab(), goldGoods()[2]); }
void Shop::jb4() { buy(goldTab(), goldGoods()[3]); }
void Shop::jb5() {
    buy(goldTab(), debtPrice, "成功偿还欠呗", [] { base().diamond = 0; });
}

void Shop::zs1() { buy(diamondTab(), diamondGoods()[0]); }
void Shop::zs2() { buy(diamondTab(), diamondGoods()[1]); }
void Shop::zs3() { buy(diamondTab(), diamondGoods()[2]); }
void Shop::zs4() { buy(diamondTab(), diamondGoods()[3]); }
void Shop::zs5() { buy(diamondTab(), diamondGoods()[4]); }
void Shop::zs6() { buy(diamondTab(), diamondGoods()[5]); }

void Shop::showEndlessCounts() {
    wjCntText.text = fmt::format("无尽币:{}", player().EndlessMoney);
    wjMyButton1.text = fmt::format("大天使的<color=green>木宝箱</color>x{}", player().Endlessbox1);
    wjMyButton2.text = fmt::format("大天使的<color=blue>铁宝箱</color>x{}", player().Endlessbox2);
    wjMyButton3.text = fmt::format("大天使的<color=yellow>金宝箱</color>x{}", player().Endlessbox3);
    wjMyButton5.text = fmt::format("一级命运石头x{}", player().FateStone1);
    wjMyButton6.text = fmt::format("二级命运石头x{}", player().FateStone2);
}

void Shop::closeEndlessDeal(std::string_view success) {
    wjText.text = success;
    showEndlessCounts();
    save();
}

void Shop::openBox(int box, Int32& held, std::string_view material) {
    auto& bag = player().playerEquies;
    if (!hasRoomForABox()) {
        wjText.text = "背包满了";
    } else if (held < 1) {
        wjText.text = fmt::format("你已经没{}箱子了", material);
    } else {
        --held;
        bag.push_back(Equi::single->endlessEquiGeneration(box));
        closeEndlessDeal(fmt::format("获得一件{}", bag.back().equiName));
    }
}

void Shop::wjMy1() { openBox(1, player().Endlessbox1, "木"); }
void Shop::wjMy2() { openBox(2, player().Endlessbox2, "铁"); }
void Shop::wjMy3() { openBox(3, player().Endlessbox3, "金"); }

void Shop::buyFateStones(FateStonePack pack, std::string_view refusal, std::string_view success) {
    if (!player().isPassMT0) {
        wjText.text = "请先征服迷惘魔塔";
    } else if (player().EndlessMoney < pack.price) {
        wjText.text = refusal;
    } else {
        player().EndlessMoney -= pack.price;
        player().FateStone1 += pack.stones;
        closeEndlessDeal(success);
    }
}

void Shop::wjBuy1() {
    buyFateStones(smallPack, fmt::format("无尽币不足,一级命运石{}无尽币一颗", Const::spoken(smallPack.price)),
                  "成功购买一颗一级命运石头");
}
void Shop::wjBuy3() {
    buyFateStones(largePack, "无尽币不足", fmt::format("成功购买{}颗一级命运石头", largePack.stones));
}

void Shop::wjBuy2() {
    if (!canTradeBoxes()) {
        wjText.text = fmt::format("兑换金宝箱需要{}木宝箱+{}铁宝箱", woodenPerGoldBox, ironPerGoldBox);
        return;
    }
    player().Endlessbox1 -= woodenPerGoldBox;
    player().Endlessbox2 -= ironPerGoldBox;
    ++player().Endlessbox3;
    closeEndlessDeal("成功兑换一个金宝箱");
}

}  // namespace yunjie
