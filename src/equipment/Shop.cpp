#include "equipment/Shop.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"
#include "platform/Tabs.h"

namespace yunjie {
namespace {

constexpr int woodenPerGoldBox = 50, ironPerGoldBox = 25;

Data::PlayerData& base() { return player().playerData; }

}  // namespace

void Shop::Till::showBalance() const { balanceText.text = fmt::format("{}:{}", currency, balance); }

Shop::Till Shop::goldTab() { return {"金币", base().money, jbCntText, jbText}; }

Shop::Till Shop::diamondTab() { return {"钻石", base().diamond, zsCntText, zsText}; }

void Shop::choose(std::size_t tab) {
    chooseTab(tab, {{jbGo, jbShopButton}, {zsGo, zsShopButton}, {wjGo, wjShopButton}});
}

void Shop::jbShop() {
    choose(0);
    goldTab().showBalance();
    jbText.text = "欢迎光临金币商店";
}

void Shop::zsShop() {
    choose(1);
    diamondTab().showBalance();
    zsText.text = "欢迎光临三级钻石商店";
}

void Shop::wjShop() {
    choose(2);
    showEndlessCounts();
    wjText.text = "欢迎光临无尽商店";
}

void Shop::buy(const Till& till, const Good& good) {
    if (till.balance < good.price) {
        till.status.text = "没钱装什么大佬,赶紧去卖装备赚钱";
        return;
    }
    till.balance -= good.price;
    good.raised += good.amount;
    till.status.text = good.success;
    till.showBalance();
    save();
}

void Shop::jb1() { buy(goldTab(), {50'000, base().AD, 4'000, "大佬牛的!购买成功,攻击+4000"}); }
void Shop::jb2() { buy(goldTab(), {50'000, base().Def, 2'000, "大佬牛的!购买成功,防御+2000"}); }
void Shop::jb3() { buy(goldTab(), {50'000, base().AP, 2'000, "大佬牛的!购买成功,法力+2000"}); }
void Shop::jb4() { buy(goldTab(), {1'000'000, base().maxHP, 100'000'000, "大佬牛的!购买成功,生命值+1亿"}); }
void Shop::jb5() { buy(goldTab(), {50'000'000, base().diamond, 0 - base().diamond, "成功偿还欠呗"}); }

void Shop::zs1() { buy(diamondTab(), {5'000, base().STRx, 4'000, "大佬牛的!购买成功,力量加点+4000"}); }
void Shop::zs2() { buy(diamondTab(), {5'000, base().AGIx, 4'000, "大佬牛的!购买成功,敏捷加点+4000"}); }
void Shop::zs3() { buy(diamondTab(), {5'000, base().CONx, 4'000, "大佬牛的!购买成功,体质加点+4000"}); }
void Shop::zs4() { buy(diamondTab(), {5'000, base().INTx, 4'000, "大佬牛的!购买成功,智力加点+4000"}); }
void Shop::zs5() { buy(diamondTab(), {10'000, player().EndlessMoney, 100'000, "大佬牛的!兑换成功,无尽币+100000"}); }
void Shop::zs6() { buy(diamondTab(), {100'000, base().money, 5'000'000, "大佬牛的!兑换成功,金币+5000000"}); }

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
    // The room that a shelter adds is for drops only.
    if (std::ssize(bag) >= base().equiBageCap) {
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

void Shop::buyFateStones(int stones, Int64 price, std::string_view refusal, std::string_view success) {
    if (!player().isPassMT0) {
        wjText.text = "请先征服迷惘魔塔";
    } else if (player().EndlessMoney < price) {
        wjText.text = refusal;
    } else {
        player().EndlessMoney -= price;
        player().FateStone1 += stones;
        closeEndlessDeal(success);
    }
}

void Shop::wjBuy1() { buyFateStones(1, 10'000, "无尽币不足,一级命运石1万无尽币一颗", "成功购买一颗一级命运石头"); }
void Shop::wjBuy3() { buyFateStones(100, 1'000'000, "无尽币不足", "成功购买100颗一级命运石头"); }

void Shop::wjBuy2() {
    if (player().Endlessbox1 < woodenPerGoldBox || player().Endlessbox2 < ironPerGoldBox) {
        wjText.text = fmt::format("兑换金宝箱需要{}木宝箱+{}铁宝箱", woodenPerGoldBox, ironPerGoldBox);
        return;
    }
    player().Endlessbox1 -= woodenPerGoldBox;
    player().Endlessbox2 -= ironPerGoldBox;
    ++player().Endlessbox3;
    closeEndlessDeal("成功兑换一个金宝箱");
}

}  // namespace yunjie
