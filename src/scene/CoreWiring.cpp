/*
 * Wires the parts that the rest of the game leans on: saving and quitting, frame rate and sound,
 * the character's pages, logging out, the locks on the challenges and the dialogs shown at the
 * start. There is no single entry point, because makeGameScene needs these steps at different
 * moments. The save comes before everything else, and the start dialogs come last to lie on top.
 * Several callbacks look up a component through its single pointer only when they run, since that
 * component is added later.
 */
#include "combat/CalculateOfflineEarnings.h"
#include "combat/Fight.h"
#include "core/Const.h"
#include "core/Contribute.h"
#include "core/FPS.h"
#include "core/Gates.h"
#include "core/LogOut.h"
#include "core/NickName.h"
#include "core/PlayerADD.h"
#include "core/PlayerAllAttribute.h"
#include "core/PlayerAttributePanel.h"
#include "core/PlayerSaveProgress.h"
#include "core/SoundManager.h"
#include "core/Towers.h"
#include "online/upData.h"
#include "platform/engine/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

using enum Panel::Kind;

}  // namespace

void wireSave(Scene& scene) {
    const auto progress = scene.add<PlayerSaveProgress>("PlayerSaveProgress");
    EXPOSE(progress, updateSaveData, failure, keptAsideNotice, keptAsidePath);
    // The callback reaches CalculateOfflineEarnings when it is called, not now: wireCombat adds
    // that component much later. Taking the pointer here would be too early.
    scene.add<PlayerManager>("PlayerManager", [] { CalculateOfflineEarnings::single->calOfflineTimeGet(); });

    const auto exit = scene.add<ExitGame>("ExitGame").shownOn("Setting");
    exit.action("quit", [exit, &scene] {
        // A press that mayQuit refuses ends here, with nothing stopped or closed. The warned
        // readout below shows the component's answer to the player.
        if (!exit->mayQuit()) return;
        // The notice has to go first: no action runs once the game has quit.
        scene.call("StartMenu.StopAnti");
        engine().close();
    });
    exit.readout("warned", [exit] { return Object{exit->warned()}; });
}

void wireFrameRateAndSound(Scene& scene) {
    scene.add<FPS>("FPS");
    const auto soundManager = scene.add<SoundManager>("SoundManager");
    EXPOSE(soundManager, go, playerAttack);
}

void wireCharacter(Scene& scene) {
    scene.add<PlayerAllAttribute>("PlayerAllAttribute");

    // The sheet reads the fight's copy of the player and not the saved record, so it shows the
    // values being fought with. Fight is looked up at each call because it is added after this,
    // and the return type avoids copying the whole record.
    const auto fightRecord = []() -> const Data::PlayerData& { return Fight::single->playerData; };
    const auto sheet =
        scene.add<PlayerAttributePanel>("PlayerAttributePanel", fightRecord).startsWith("Hero", Renew::atEachOpening);
    EXPOSE(sheet, refreshAttributePanel, levelText, ExpText, combatPowerText, ADText, APText, DefText, maxHPText,
           attackIntervalText, criticalRateText, criticalDamageText, dodgeRateText, STRText, AGIText, CONText, INTText,
           pointLeftText);
    sheet.redrawsOn("Hero", &PlayerAttributePanel::refreshAttributePanel);

    const auto points = scene.add<PlayerADD>("PlayerADD").startsWith("Hero");
    EXPOSE(points, addSTR1, addAGI1, addCON1, addINT1, addSTR2, addAGI2, addCON2, addINT2, reSet, bt1, bt2);
    // The gains per point come from the constants of PlayerAllAttribute, so changing one there
    // changes the text as well.
    points.words("strengthGives", "每点物理攻击+{}", PlayerAllAttribute::attackPerPoint);
    points.words("agilityGives", "每点防御+{}", PlayerAllAttribute::defencePerPoint);
    points.words("constitutionGives", "每点生命+{}", PlayerAllAttribute::hpPerPoint);
    points.words("intelligenceGives", "每点法力+{}，抵挡法术", PlayerAllAttribute::manaPerPoint);
    points.words("smallStep", "+{}", PlayerADD::smallStep);
    points.words("largeStep", "+{}", PlayerADD::largeStep);
    points.words("terms", "每升一级得{}点。点数不足一档时全部加上，下一场战斗生效。", Fight::pointsPerLevel);
    // Reads the saved record, unlike the sheet above, which reads the fight's copy. The two may
    // differ until a fight takes up the record.
    points.readout("hasPoints", [] { return Object{player().playerData.pointLeft > 0}; });

    scene.addPanel({.name = "Contribute", .view = "core/Contribute", .parent = "Hero"});
    const auto contribute = scene.add<Contribute>("Contribute").shownOn("Contribute");
    EXPOSE(contribute, initContribute, c1Text, cExpText, cDmgText, cIntervalText, cDiamondText, cEquiGiveText,
           tierRows);
    contribute.redrawsOn("Contribute", &Contribute::showPoints);
}

void wireLogOut(Scene& scene) {
    const auto logOut = scene.add<LogOut>("LogOut").shownOn("Setting");
    // The first logOut is the handle and the second is the component's action of the same name.
    EXPOSE(logOut, logOut, failed);
}

void wireGates(Scene& scene) {
    // The name picks the view too, so WorldBossLocked needs a view core/WorldBossLocked. The panel
    // keeps the object's address, so callers must pass a member of a component and not a local.
    const auto addNotice = [&](const std::string& name, Object& object) {
        scene.addPanel(
            {.name = name, .view = "core/" + name, .kind = dialog, .parent = "Challenges", .object = &object});
    };

    const auto limit = scene.add<LimitRecCnt>("LimitRecCnt").shownOn("Challenges");
    EXPOSE(limit, world, sky, help, worldGo, worldLimtGo, skyGo, skyLimtGo, helpGo, helpLimtGo);
    // The number comes from the gate itself, here and in the notices below, so a changed
    // requirement needs no change in the text.
    limit.words("worldNotice", "转生{}次后，才能讨伐世界首领。", worldBossGate.rebirths);
    limit.words("skyNotice", "转生{}次后，才能挑战每日首领。", weekdayBossGate.rebirths);
    limit.words("helpNotice", "转生{}次后，才能加入庇护所。", shelterGate.rebirths);
    // A readout and not fixed words, because the count grows with each rebirth while the scene
    // stays the same.
    limit.readout("rebirths", [] { return fmt::format("你现在是{}转。", player().playerData.reincarnationCnt); });
    addNotice("WorldBossLocked", limit->worldLimtGo);
    addNotice("WeekdayBossLocked", limit->skyLimtGo);
    addNotice("ShelterLocked", limit->helpLimtGo);

    const auto checkLv = scene.add<CheckLv>("CheckLv").shownOn("Challenges");
    EXPOSE(checkLv, check, go1, go2);
    // This gate has two conditions, the rebirths and a victory on the first tower's last floor,
    // and the notice names both.
    checkLv.words("notice", "转生{}次，并在迷惘最高难度的{}层获胜后，才能参与塔主之争。", towerMasterGate.rebirths,
                  Const::numeral(towers[0].areas));
    addNotice("TowerMasterLocked", checkLv->go1);
}

void wireStartDialogs(Scene& scene) {
    const auto nickName = scene.add<NickName>("NickName");
    EXPOSE(nickName, resetName, obj, inputFieldText);
    nickName.words("lengthHint", "名字最多{}格：一般的字{}格，表情多为{}格", Const::numeral(NickName::longestName),
                   Const::counted(NickName::commonCells), Const::counted(NickName::wideCells));
    nickName.words("terms", "名字只能起一次，会出现在排行榜上。不能叫“{}”或“{}”。", defaultName,
                   NickName::reservedName);
    // Hides the object that the panel below shares with the component, so putting the name off
    // needs no action of NickName itself.
    nickName.action("later", [nickName] { nickName->obj.shown = false; });
    // Closing the dialog is reported to the upload component. It is looked up at that moment, so
    // wireBoards has to add it before the dialog can close, not before this line.
    scene.addPanel({.name = "Rename", .view = "core/Rename", .kind = question, .object = &nickName->obj, .closed = [] {
                        upData::single->renameDialogClosed();
                    }});

    // Needs the PlayerSaveProgress that wireSave adds. The reference leads to the component's own
    // member, so the panel shows the notice whose state the component holds.
    Object& keptAside = PlayerSaveProgress::single->keptAsideNotice;
    scene.addPanel({.name = "SaveKeptAside", .view = "core/SaveKeptAside", .kind = dialog, .object = &keptAside});
}

}  // namespace yunjie
