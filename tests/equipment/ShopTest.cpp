/*
 * Tests the shop panels by calling their buttons and reading the reply text, the balances and
 * whether a save happened. Most cases sit right at a limit: one coin short and then enough, one
 * place too few in the bag, a value at its ceiling. A refusal must leave the player's values as
 * they were, which is checked against a copy taken beforehand.
 */
#include "equipment/EquipmentTest.h"

namespace yunjie::test {

using Shops = EquipmentTest;

TEST_F(Shops, EachOpeningShowsTheGoldTabAndEachTabItsOwnCounts) {
    base().diamond = 7;
    call("Shop.zsShop");
    EXPECT_EQ(text("Shop.zsCntText") + text("Shop.zsText"), "钻石:7欢迎光临三级钻石商店");
    EXPECT_TRUE(shown("Shop.zsGo") && !shown("Shop.jbGo") && !interactable("Shop.zsShopButton"));

    base().money = 5;
    // The diamond tab was showing, so this also proves that opening the panel goes back to the
    // gold tab.
    open("Shop");
    EXPECT_EQ(text("Shop.jbCntText") + text("Shop.jbText"), "金币:5欢迎光临金币商店");
    EXPECT_TRUE(shown("Shop.jbGo") && !shown("Shop.zsGo") && interactable("Shop.zsShopButton"));
}

TEST_F(Shops, AGoodIsRefusedOneCoinShortAndAtItsPriceChangesNothingButItsOwnValue) {
    // The third field refers to the player's live value, so reading it after a purchase shows the
    // effect. For jb5 the amount is negative: it takes all 12345 diamonds that are set below.
    const std::tuple<std::string, int, Int64&, int, std::string> goods[] = {
        {"jb1", 50'000, base().AD, 4000, "大佬牛的!购买成功,攻击+4000"},
        {"jb2", 50'000, base().Def, 2000, "大佬牛的!购买成功,防御+2000"},
        {"jb3", 50'000, base().AP, 2000, "大佬牛的!购买成功,法力+2000"},
        {"jb4", 1'000'000, base().maxHP, 100'000'000, "大佬牛的!购买成功,生命值+1亿"},
        {"jb5", 50'000'000, base().diamond, -12'345, "成功偿还欠呗"},
        {"zs1", 5000, base().STRx, 4000, "大佬牛的!购买成功,力量加点+4000"},
        {"zs2", 5000, base().AGIx, 4000, "大佬牛的!购买成功,敏捷加点+4000"},
        {"zs3", 5000, base().CONx, 4000, "大佬牛的!购买成功,体质加点+4000"},
        {"zs4", 5000, base().INTx, 4000, "大佬牛的!购买成功,智力加点+4000"},
        {"zs5", 10'000, player().EndlessMoney, 100'000, "大佬牛的!兑换成功,无尽币+100000"},
        {"zs6", 100'000, base().money, 5'000'000, "大佬牛的!兑换成功,金币+5000000"},
    };
    for (const auto& [good, price, raised, amount, success] : goods) {
        SCOPED_TRACE(good);
        const std::string tab = "Shop." + good.substr(0, 2);
        // The first two letters of a good name its tab, and the tab decides which currency pays.
        Int64& balance = tab == "Shop.jb" ? base().money : base().diamond;
        base().money = 2'129'999'999;
        base().diamond = 12'345;
        balance = price - 1;
        const Data::PlayerData poor = base();
        EXPECT_FALSE(saves("Shop." + good));
        EXPECT_EQ(text(tab + "Text"), "没钱装什么大佬,赶紧去卖装备赚钱");
        EXPECT_EQ(base(), poor);

        // Now the balance equals the price: jb1 is refused at 49999 and goes through at 50000,
        // leaving 0.
        ++balance;
        const Int64 before = raised;
        EXPECT_TRUE(saves("Shop." + good));
        EXPECT_EQ(text(tab + "Text"), success);
        EXPECT_THAT(text(tab + "CntText"), testing::EndsWith(":0"));
        EXPECT_EQ(raised, before + amount);
        // Once the gain and the payment are undone, the rest must equal the copy, so the purchase
        // touched no other value in it.
        raised = before;
        balance = price - 1;
        EXPECT_EQ(base(), poor);
    }
}

TEST_F(Shops, AGoodThatWouldPassItsValuesCeilingIsRefusedAndTakesNothing) {
    const std::tuple<std::string, Int64&, std::string, std::string> goods[] = {
        {"zs6", base().money, "金币已到上限", "金币已到上限,无法兑换"},
        {"zs5", player().EndlessMoney, "无尽币已到上限", "无尽币已到上限,无法兑换"},
        {"jb1", base().AD, "攻击已到上限", "攻击已到上限,无法购买"},
    };
    for (const auto& [good, raised, lock, answer] : goods) {
        SCOPED_TRACE(good);
        // Enough of both currencies, so that a refusal can only come from the ceiling. For zs6 the
        // gold is then overwritten with the value under test.
        base().diamond = base().money = 1'000'000'000;
        for (const Int64 value : {Int64::highest, Int64::highest - 1}) {
            raised = value;
            const Data::PlayerSaveData before = player();
            EXPECT_EQ(offer("Shop." + good).lock, lock);
            EXPECT_FALSE(saves("Shop." + good));
            EXPECT_EQ(text("Shop." + good.substr(0, 2) + "Text"), answer);
            EXPECT_TRUE(player() == before);
        }
        raised = 0;
    }
    // Room for all of it is enough.
    base().diamond = 100'000;
    // The 5000000 gold of zs6 fits exactly and ends on the highest value, which is still allowed.
    base().money = Int64::highest - 5'000'000;
    EXPECT_TRUE(saves("Shop.zs6"));
    EXPECT_EQ(base().money, Int64::highest);
}

TEST_F(Shops, ABoxNeedsRoomFirstAndItsPieceShowsAtTheBagsNextOpening) {
    const std::tuple<std::string, Int32&, std::string, std::string> boxes[] = {
        {"1", player().Endlessbox1, "你已经没木箱子了", "命中的</color><color=#FF8B00>无尽命运</color>1"},
        {"2", player().Endlessbox2, "你已经没铁箱子了", "免伤的</color><color=#FF8B00>无尽命运</color>1"},
        {"3", player().Endlessbox3, "你已经没金箱子了", "闪避的</color><color=#FF8B00>无尽命运</color>2"},
    };
    // These 50 places show up when the bag is next opened: its text still says 0/100 after the
    // boxes and 3/150 once reopened.
    player().helpShopBage = 50;
    for (const auto& [box, held, noneLeft, name] : boxes) {
        call("Shop.wjMy" + box);
        EXPECT_EQ(text("Shop.wjText"), noneLeft);
        held = 2;
        // The same draws mean different things to each box. Boxes 1 and 2 take slot 1 and then
        // 0.38 for the set type, 2 and 1 in turn. Box 3 takes 0.38 for slot 2 and the last 0 for
        // type 0.
        random.script({0, 0.38, 0});
        call("Shop.wjMy" + box);
        EXPECT_EQ(text("Shop.wjText"), "获得一件<color=#FF8B00>" + name);
        EXPECT_THAT(text("Shop.wjMyButton" + box), testing::EndsWith("宝箱</color>x1"));
    }
    EXPECT_EQ(saved().playerEquies.size(), 3u);
    EXPECT_EQ(text("Equi.backpackCapacity"), "容量:0/100");
    open("Equi");
    EXPECT_EQ(text("Equi.backpackCapacity"), "容量:3/150");

    base().equiBageCap = 3;
    // With no box held the answer is still that the bag is full, so room is checked before the box
    // count, and a held box is not used up.
    for (const int held : {0, 1}) {
        player().Endlessbox1 = held;
        EXPECT_FALSE(saves("Shop.wjMy1"));
        EXPECT_EQ(text("Shop.wjText"), "背包满了");
        EXPECT_EQ(player().Endlessbox1, held);
    }
}

TEST_F(Shops, FateStonesNeedTheFirstTowerAndGoldBoxesBothLesserKinds) {
    const auto answer = [&](const char* action) {
        // The action has to run first, as the text read next is its reply.
        const std::string note = saves(action) ? "saved " : "";
        return note + text("Shop.wjText");
    };
    // One purchase of 100 stones costs 1000000 and leaves 9999, one coin short of the 10000 for a
    // single stone.
    player().EndlessMoney = 1'009'999;
    EXPECT_EQ(answer("Shop.wjBuy1"), "请先征服迷惘魔塔");
    EXPECT_EQ(answer("Shop.wjBuy3"), "请先征服迷惘魔塔");
    player().isPassMT0 = true;
    EXPECT_EQ(answer("Shop.wjBuy3"), "saved 成功购买100颗一级命运石头");
    EXPECT_EQ(answer("Shop.wjBuy3"), "无尽币不足");
    EXPECT_EQ(answer("Shop.wjBuy1"), "无尽币不足,一级命运石1万无尽币一颗");
    ++player().EndlessMoney;
    EXPECT_EQ(answer("Shop.wjBuy1"), "saved 成功购买一颗一级命运石头");
    EXPECT_EQ(text("Shop.wjCntText") + text("Shop.wjMyButton5"), "无尽币:0一级命运石头x101");

    // Each pair lacks a single box of one kind. The second leaves 49 and 25 behind, so one more
    // wooden box makes the exchange possible and uses up both kinds.
    for (const auto& [wooden, iron] : {std::pair{50, 24}, {49, 25}}) {
        player().Endlessbox1 = wooden;
        player().Endlessbox2 = iron;
        EXPECT_EQ(answer("Shop.wjBuy2"), "兑换金宝箱需要50木宝箱+25铁宝箱");
    }
    ++player().Endlessbox1;
    EXPECT_EQ(answer("Shop.wjBuy2"), "saved 成功兑换一个金宝箱");
    EXPECT_EQ(player().Endlessbox1 + player().Endlessbox2, 0);
    EXPECT_EQ(text("Shop.wjMyButton3"), "大天使的<color=yellow>金宝箱</color>x1");
}

TEST_F(Shops, TheTowerShopStopsAtTheLastStoneAndDoesNotSave) {
    player().yinYangShi = 1;
    open("MoTaShop");
    EXPECT_EQ(text("MoTaShop.yysText"), "阴阳石:1颗");
    // The second tap finds no stone left: the damage stays at 1000, the count at 0, and the text
    // of the first tap remains.
    for (int tap = 0; tap < 2; ++tap) EXPECT_FALSE(saves("MoTaShop.mt1shop"));
    EXPECT_EQ(player().lingHunShangHai, 1000);
    EXPECT_EQ(text("MoTaShop.yysText") + text("MoTaShop.mtText"), "阴阳石:0颗成功淬魂,灵魂伤害+1000");
}

}  // namespace yunjie::test
