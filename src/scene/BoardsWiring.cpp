/*
 * Wires the two leaderboards, the score upload and the sparring duel that is reached from the
 * boards. Both boards belong to one PaiHang component and go through the same wireBoard, told
 * apart by a suffix and a tab number. The duel comes last, because its panel borrows an object of
 * that component and is gated by one of its actions. Waiting times are taken from the shared time
 * windows, so the texts and the locks follow the same length.
 */
#include "combat/Blows.h"
#include "core/PlayerManager.h"
#include "online/PaiHang.h"
#include "online/PaihangFight.h"
#include "online/upData.h"
#include "platform/Scene.h"
#include "scene/Locks.h"
#include "scene/Reopening.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

/// The names of the rebirth board's controls are those of the floor board with a 1 after them.
void wireBoard(const Wiring<PaiHang>& panel, Board& board, const std::string& suffix, int tab) {
    // Place 0 is top0 on the floor board and top01 on the rebirth board, where the suffix is "1".
    for (int place = 0; place < topPlaces; ++place) {
        panel.control(fmt::format("top{}{}", place, suffix), board.lines[place]);
    }
    panel.control("myText" + suffix, board.ownLine);
    panel.control("rewardText" + suffix, board.status);
    panel.control("refreshBt" + suffix, board.refreshButton);
    // The tab number is separate from the suffix: the floor board has an empty suffix but owns bt1
    // and go1, and the rebirth board has suffix "1" but owns bt2 and go2.
    panel.control(fmt::format("bt{}", tab), board.tabButton);
    panel.control(fmt::format("go{}", tab), board.view);
    // Holds the board by reference, which works because the board is a member of the component and
    // not a local of the wiring.
    panel.readout("nextRefresh" + suffix, [&board]() -> std::string {
        if (board.window().due()) return "切换页签即可更新榜单";
        return reopening(board.window()) + "后免费更新";
    });
}

// The object comes from PaiHang and not from PaihangFight, so the board's side owns the visibility
// of this page. The gate is the name of an action as wireBoards exposes it, and must change along
// with it.
void wireDuel(Scene& scene, Object& object) {
    scene.addPanel({.name = "PaihangFight",
                    .view = "online/Sparring",
                    .parent = "PaiHang",
                    .object = &object,
                    .gate = "PaiHang.randFight"});
    const auto duel = scene.add<PaihangFight>("PaihangFight").startsWith("PaihangFight");
    EXPOSE(duel, initData, stopForce, fightText, scrollbar, monsterHPText, monsterHPSlider, monsterNameText,
           playerHPText, playerHPSlider);
    duel.words("terms", "留在本页可以反复切磋；离开后，每{}小时才能进入一次。", duelWindow.length.count());
    duel.readout("heroName", heroName);
    duel.readout("stopButton", [duel] { return Button{duel->enabled()}; });
    // Zero or less counts as beaten, here and for the player below, so a blow that overshoots
    // gives the same result as an exact one.
    duel.readout("won", [duel] { return Object{duel->monsterData.HP <= 0}; });
    duel.readout("lost", [duel] { return Object{duel->playerData.HP <= 0}; });
    // During the pause, the labels still tell of the duel before.
    duel.readout("rival",
                 [duel] { return Object{duel->enabled() ? duel->fighting : !duel->monsterHPText.text.empty()}; });
}

}  // namespace

void wireBoards(Scene& scene) {
    const auto upload = scene.add<upData>("upData");
    // Besides this action, the rename dialog reaches the component through upData::single when it
    // closes.
    EXPOSE(upload, upEndless);
    upload.words("terms", "成绩在启动游戏时上传，每{}小时一次。", upData::window.length.count());

    scene.addPanel({.name = "PaiHang", .view = "online/Leaderboards", .parent = "Challenges"});
    const auto panel = scene.add<PaiHang>("PaiHang").startsWith("PaiHang", Renew::onANewDay);
    EXPOSE(panel, refreshPaiHang, refreshPaiHang1, refreshForce, refreshForce1, change, change1, getReward, randFight,
           rewardBt, randFightOBJ);
    panel.words("terms", "{}{}转起计入层数。", PaiHang::rewardTerms(), rebirthsForFloor);
    wireBoard(panel, panel->floors, "", 1);
    wireBoard(panel, panel->rebirths, "1", 2);
    panel.readout("banned", [] { return Object{player().ban}; });
    panel.readout("refreshLock", adCardLock);
    // lockLabel gets the condition for being open, hence the negation: a reward already taken
    // today is what locks the button.
    panel.readout("rewardLock", [] { return lockLabel(!rankReward.usedToday(), "今日已领"); });
    panel.readout("duelHint", [] { return fmt::format("{}小时一次", duelWindow.length.count()); });
    // Once the window is due, the label is hidden altogether. Until then it tells when the duel
    // reopens.
    panel.readout("duelLock",
                  [] { return duelWindow.due() ? Label{.shown = false} : Label{reopening(duelWindow) + "再开"}; });

    wireDuel(scene, panel->randFightOBJ);
}

}  // namespace yunjie
