// Walks through the whole game by taps, and holds what it finds against the list of all actions.
#include <deque>
#include <set>
#include <span>

#include "core/PlayerManager.h"
#include "equipment/Equi.h"
#include "host/WindowTest.h"
#include "online/Seats.h"
#include "playtest/StoreCalls.h"
#include "support/Records.h"

namespace yunjie::test {
namespace {

using Names = std::set<std::string>;
using Path = std::vector<std::string>;

// clang-format off
const Names withoutAButton{
    // Steps that the game runs by itself.
    "CloudSave.refreshCnt", "Contribute.initContribute", "DigStone.refreshCnt", "DigStone.refreshPanel",
    "Equi.angelPraiseGeneration", "Equi.angelTanxiGeneration", "Equi.openEqui",
    "EquiAttributeBonusPanel.refreshEquiAttributeBonusPanel", "ExitGame.quit", "Help.getHelp",
    "Help.initHelpPanel", "Help.refreshShop",
    "MoTaShop.refreshYYS", "Monsters.clearMonsters", "PaiHang.refreshPaiHang", "PaiHang.refreshPaiHang1",
    "PlayerADD.reSet", "PlayerAttributePanel.refreshAttributePanel", "SevenStarPanel.refreshPanel1",
    "SevenStarPanel.refreshPanel2", "Statistics.refreshStatisticsPanel",
    "PlayerSaveProgress.updateSaveData", "PuTongZhiWei.initUI",
    "Reincarnation.refreshrReincarnationPanel", "RewardResetAdd.getAdsReward", "RewardedAdsButton.getAdsReward",
    "Setting.refreshSetting", "SevenStarPanel.iHave", "SevenStarPanel.iHave2", "SevenStarPanel.upNeed",
    "SevenStarPanel.upNeed2", "SoundManager.playerAttack", "Synthesis.initSynthesis", "TaZhu.initJinDu",
    "TaZhu.initTaZhuName", "TaZhu.taZhuUI", "World.refreshBossCnt", "WorldBoss.refreshPanel", "upData.upEndless",
    "Journal.settleAll",
    // Its button comes with the line that tells what became of an action that waited for the store.
    "Journal.dismiss",
    // Kept for operators: nothing in the game calls these.
    "Equi.angelGeneration", "Equi.dingZhi1", "Equi.dingZhi2", "Equi.dingZhi3", "Equi.endlessEqui0", "Help.initHelp",
    "World.upBossHp",
    // Its button is in the start scene.
    "StartMenu.tryAgain",
};
// clang-format on

/// Buttons that lead somewhere without being a panel's own.
const Names otherWays{
    "Shop.zsShop",
    "Shop.wjShop",
    "PaiHang.change1",
    "Reincarnation.check",
    "SevenStar.choiceSevenStarScene",
    "SevenStar.choiceSevenStar2Scene",
    "EquiTemplateButton.equiAttribute",
};

class Reach : public WindowTest {
protected:
    static bool leadsSomewhere(const std::string& action) {
        const auto& panels = engine().scene()->panels();
        const bool opensAPanel = std::ranges::any_of(
            panels, [&](const Panel& panel) { return action == panel.gate || action == "Panels." + panel.name; });
        return opensAPanel || otherWays.contains(action);
    }

    /// Scrolls from the top to the bottom and notes every button. Gives the rows of those that can be tapped.
    std::map<std::string, int> lookAround() {
        std::map<std::string, int> live;
        run("scroll 225 500 -100000");
        QJsonArray before;
        for (int screenful = 0; screenful < 6; ++screenful, run("scroll 225 500 300")) {
            const QJsonArray screen = run("screen").toArray();
            if (std::exchange(before, screen) == screen) break;
            for (const QJsonValue entry : screen) {
                const std::string action = entry["action"].toString().toStdString();
                if (action.empty()) continue;
                seen.insert(action);
                if (entry["interactable"].toBool()) live.emplace(action, entry["row"].toInt(-1));
                EXPECT_GE(entry["width"].toInt(), 40) << action << " is too narrow for a finger";
            }
        }
        for (const Panel* panel : engine().scene()->openPanels()) opened.insert(panel->name);
        return live;
    }

    /// Breadth first, so that each place is met by its shortest way. Nothing may lie deeper than three taps.
    void exploreFrom(const Path& start) {
        constexpr std::size_t mostTaps = 3;
        std::map<std::string, int> rowOf{{"Panels.home", -1}};
        for (const std::string& action : start) rowOf[action] = -1;
        if (!start.empty()) {
            for (const char* tab : {"Hero", "Bag", "Shop", "Challenges", "More"})
                rowOf[std::string("Panels.") + tab] = -1;
        }
        for (std::deque<Path> waiting{start}; !waiting.empty(); waiting.pop_front()) {
            const Path path = waiting.front();
            run("call Panels.home");
            // Undoes what an earlier visit to the leaderboards has left behind.
            prefs().remove("randFight");
            run("call PaiHang.change");
            for (const std::string& action : path) tap(action, rowOf[action]);
            for (const auto& [action, row] : lookAround()) {
                if (path.size() == mostTaps || !leadsSomewhere(action) || !rowOf.emplace(action, row).second) continue;
                waiting.push_back(path);
                waiting.back().push_back(action);
            }
        }
    }

    /// Opens the seats as another day's visit finds them.
    void visitTheSeats() {
        run(fmt::format("clock {}", (now() + 24h).text()));
        exploreFrom({"Panels.Challenges", "CheckLv.check"});
    }

    Names seen, opened;
};

}  // namespace

TEST_F(Reach, EveryActionHasAButtonWithinThreeTaps) {
    run("start tester");
    for (const char* answer : {"NickName.later", "LookAdsChoice.yes"}) {
        lookAround();
        tap(answer);
    }
    makeLateGame();
    player().playerEquies.resize(3);
    Equi::single->angelGeneration();
    run("call EquiTemplateButton.equiOn 3");
    player().helpIdForMe = 1;
    player().helpContributeOverB = true;
    exploreFrom({});

    // What shows only in some state of the game.
    player().sevenStar = 1;
    player().sevenStar2 = 2;
    exploreFrom({"Panels.Hero", "Panels.SevenStar"});
    player().helpIdForMe = 0;
    exploreFrom({"Panels.Challenges", "LimitRecCnt.help"});
    for (const Path& steps : std::vector<Path>{
             {"EndlessMagicDomain", "EndlessMagicDomain.initEndless"},
             {"World", "World.findBoss", "World.initWorld"},
             {"TaZhuFight", "TaZhuFight.fight"},
             {"Setting", "BannerAds.LoadRewardVideoAd", "RewardedAdsButton.LoadRewardVideoAd",
              "BannerAds.PlayRewardVideoAd", "RewardedAdsButton.PlayRewardVideoAd"},
         }) {
        run("open " + steps.front());
        for (const std::string& action : std::span(steps).subspan(1)) {
            run("frames 1 0.5");
            tap(action);
            lookAround();
        }
    }

    const auto seat = [&](Seat which, const std::string& holder) {
        const Row row = playtest::outcomeOf(findSeats(SeatOrder::masterFirst)).at(which.place());
        changeSeat(row.id, {{"userId", holder}});
    };
    const std::string me = playtest::outcomeOf(accounts().currentUser())->objectId;
    seat(masterSeat, "somebody");
    visitTheSeats();
    seat(Seat{1}, me);
    visitTheSeats();
    seat(masterSeat, me);
    visitTheSeats();

    Names missing;
    for (const std::string& action : engine().scene()->actionNames()) {
        if (!seen.contains(action) && !action.starts_with("Panels.")) missing.insert(action);
    }
    EXPECT_THAT(missing, testing::ContainerEq(withoutAButton));
    for (const Panel& panel : engine().scene()->panels()) {
        EXPECT_TRUE(!panel.isPage() || opened.contains(panel.name)) << panel.name << " cannot be reached";
    }
}

}  // namespace yunjie::test
