// What the screen says is so: numbers follow the record, and a button that cannot act shows it.
#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

// Starts the game in the constructor, so each test begins on a running game with the first dialogs
// put away.
class TrueWords : public WindowTest {
protected:
    TrueWords() {
        startPlaying();
        run("call LookAdsChoice.yes");
    }

    void runAll(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) run(command);
    }
};

TEST_F(TrueWords, AnOpenPageFollowsTheRecord) {
    run(R"(set player {"sevenStar": 1, "sevenStar2": 2, "playerData": {"reincarnationCnt": 8}})");
    const struct {
        std::vector<std::string> opening;
        std::string change, shown;
    } cases[] = {
        {{"open Hero"}, "playerData.pointLeft 110", "剩余点数:110"},
        {{"open Shop"}, "playerData.money 4321", "金币:4321"},
        {{"open Shop", "call Shop.wjShop"}, "Endlessbox2 17", "铁宝箱x17"},
        {{"open Bag"}, "playerEquies [{}, {}]", "容量:2/100"},
        {{"open Statistics"}, "statistics.dieCnt 77", "死亡次数: 77"},
        {{"open Achievement"}, "achieveMent.slimeCnt 500000", "重开本页后生效"},
        {{"open Contribute"}, "playerData.contribute 33", "贡献值:33"},
        {{"open Reincarnation"}, "playerData.level 64", "失去等级:64"},
        {{"open StarLevel1"}, "playerData.money 555", "金币:555"},
        {{"open StarLevel2"}, "playerData.money 666", "金币:666"},
    };
    // The page is opened before the value changes and gets a single frame afterwards, so it has to
    // follow the record without being opened again.
    for (const auto& [opening, change, shown] : cases) {
        runAll(opening);
        runAll({"set player." + change, "frames 1"});
        EXPECT_THAT(screenText(), HasSubstr(shown));
    }
    // The slime count rose only after the achievement page had opened, so its goals are reached
    // but not yet paid out.
    EXPECT_EQ(player().achieveMent.damageBonus(), 0) << "only the opening of its page grants a bonus";
}

// 49,999,999 of 50,000,000 is 99.999998%, which must be cut to 99% and not rounded to 100%.
TEST_F(TrueWords, AGoalOneKillShortOfALargeTargetIsNotTakenForReached) {
    // The slime's third goal is 5000万, which a share in single precision would round up to all of it.
    runAll({"open Achievement", "set player.achieveMent.slimeCnt 49999999", "frames 1"});
    EXPECT_THAT(screenText(), HasSubstr("伤害+1000%\n99%"));
    // The first two are reached since the page opened, and their rows make room for the longer words.
    int waiting = 0;
    for (const Writing& writing : writings()) {
        if (writing.text != "重开本页后生效") continue;
        ++waiting;
        EXPECT_EQ(writing.lines, 1);
        // The text must lie wholly on its card, and no scrolling view may hide a part of it.
        EXPECT_TRUE(writing.surface.contains(writing.area) && writing.visible == writing.area);
    }
    // Two rows and not three: the third goal is still one kill short.
    EXPECT_EQ(waiting, 2);
}

TEST_F(TrueWords, TheHeroPageShowsTheNewLifeRightAfterARebirth) {
    // 6.6099997 has to be rounded to two places to read 6.61; cutting it off would show 6.60.
    runAll({R"(set player.playerData {"level": 100, "STR": 100, "dodgeRate": 6.6099997})", "frames 40", "open Hero"});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("力量:100("), HasSubstr("闪避率:6.61%")));
    runAll({"call Reincarnation.transmigration", "open Hero"});
    EXPECT_THAT(screenText(), AllOf(HasSubstr("等级:1\n"), HasSubstr("力量:0(")));
}

TEST_F(TrueWords, AButtonThatWouldDoNothingIsDimmedAndSaysWhy) {
    makeLateGame();
    runAll({R"(set player {"helpShopMoney": 5, "adsCard": 1, "playerEquies": [], "playerData": {"level": 100000,
               "reincarnationCnt": 1000}})",
            "call Help.join1", "call Equi.angelPraiseGeneration", "call EquiTemplateButton.equiOn 0",
            "call RewardedAdsButton.LoadRewardVideoAd", "frames 30"});
    const struct {
        std::string panel, action, change, why;
        // Stays -1 for a button outside a list, the same default that button and scrollTo use.
        // Only the worn equipment names a row.
        int row = -1;
    } cases[] = {
        {"Reincarnation", "Reincarnation.daMengQianQiu", "set player.playerData.level 13", "需要100000级"},
        {"Setting", "RewardedAdsButton.PlayRewardVideoAd", "set prefs.adsCnt 10", "已用完"},
        {"HelpStrengthen", "Help.str1Help", "call Help.strHelp", "今日已强化"},
        {"HelpShop", "Help.shop1", "call Help.shop1", "不足10庇护石"},
        {"PaiHang", "PaiHang.refreshForce", "set player.adsCard 0", "广告卡不足"},
        {"Worn", "EquiBarEquiTemplateButton.equiBoost", "set player.playerEquipmentBar.0.equiBoost 900", "已满", 0},
        {"WorldBoss", "WorldBoss.fight", "call WorldBoss.fight", "今日已挑战"},
        {"CloudSave", "CloudSave.deleteSave", "call CloudSave.deleteSave", "今日已用"},
        {"Shop", "Shop.jb5", "set player.playerData.money 49999999", "金币不足"},
    };
    // The cases share one game and run in this order, so what one changes is still there for the
    // next. The level, for instance, stays at 13 after the first.
    for (const auto& [panel, action, change, why, row] : cases) {
        SCOPED_TRACE(action);
        run("open " + panel);
        // scrollTo throws for a button that is missing or already dimmed, so this proves that it
        // could act before the change.
        ASSERT_NO_THROW(scrollTo(action, row));
        runAll({change, "frames 1"});
        // Looked up with button, since scrollTo would throw on the dimmed state that is wanted
        // here. An absent button makes value throw.
        const QJsonObject dimmed = button(action, row).value();
        EXPECT_FALSE(dimmed["interactable"].toBool());
        EXPECT_THAT(dimmed["text"].toString().toStdString(), HasSubstr(why));
    }
}

TEST_F(TrueWords, NothingIsPromisedThatCannotBeHad) {
    // Order matters here too: the case with 49999 coins opens nothing and reads the shop that the
    // case before it left open. Together the two show both sides of the price of 50000.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"open SevenStar"}, "无法在游戏中获得"},
        {{"open Setting"}, "第6至10次"},
        {{"set player.playerData.money 50000", "open Shop"}, "攻击+4000 50000金币"},
        {{"set player.playerData.money 49999"}, "攻击+4000 金币不足 50000金币"},
        {{"set player.helpShopBage 300", "call Shop.wjShop"}, "只算背包自身的100格"},
    };
    for (const auto& [commands, shown] : cases) {
        runAll(commands);
        EXPECT_THAT(screenText(), HasSubstr(shown));
    }
}

}  // namespace yunjie::test
