/*
 * Trades the player's level and most of the gear for lasting gains, in an ordinary and a grand
 * form. Both check their offer first and then go through beReborn, differing in the requirement
 * and in which pieces survive. beReborn resets the place, filters the gear, replaces the base
 * record with one computed from the old, and saves. The panel texts are computed from the same
 * record, so they have to be refreshed after the swap.
 */
#include "progression/Reincarnation.h"

#include "combat/Maps.h"
#include "combat/Monsters.h"
#include "core/Attributes.h"
#include "core/Contribute.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"

namespace yunjie {
namespace {

using Data::PlayerData;

constexpr int leastCarriedPercent = 50;

// Built from the current count on each call, so the figures move on to the next rebirth as soon as
// one is done.
Data::ReincarnationData nextRebirth() { return Data::ReincarnationData(player().playerData.reincarnationCnt); }

bool hasTheLevel() { return player().playerData.level >= nextRebirth().reincarnationLv; }

Int64 carriedPart(Int64 allocated) {
    const int percent = Reincarnation::carriedPercent();
    // The whole is carried to the last point; a share goes through single precision.
    return percent == 100 ? allocated : toInt64(toFloat(allocated) * (toFloat(percent) / 100));
}

/// The base record that a rebirth makes of this save. Whatever is not set here starts again.
PlayerData rebornFrom(const Data::PlayerSaveData& save) {
    const PlayerData& old = save.playerData;
    PlayerData reborn;
    for (const Attribute& attribute : fourAttributes) {
        // Only the allocated points are cut; what earlier rebirths carried passes on whole. With
        // 1000 allocated at 50 percent and 300 carried before, the new figure is 800.
        const Int64 carried = carriedPart(old.*attribute.allocated) + old.*attribute.carried;
        reborn.*attribute.carried = carried;
        reborn.*attribute.value = carried + save.*attribute.world + save.dingZhi2JiChuSiWeiDiaoLuoShangXian;
        reborn.*attribute.contributeMult = old.*attribute.contributeMult;
    }

    // The gains are looked up by the old count but multiplied by the new one. The rates are thus
    // rebuilt rather than added to: a fifth rebirth takes the gains for count 4, times 5.
    const Data::ReincarnationData gains(old.reincarnationCnt);
    reborn.reincarnationCnt = old.reincarnationCnt + 1;
    const float rebirths = toFloat(reborn.reincarnationCnt);
    reborn.ExpRate = gains.ExpRateAdd * rebirths;
    reborn.DmgRate = gains.DmgRateAdd * rebirths;
    reborn.injuryFreeRate = gains.injuryFreeRateAdd * rebirths;
    reborn.hitRate = gains.hitRateAdd * rebirths;
    reborn.attackInterval = 0.7f;

    // Copies the listed fields unchanged. A field added to PlayerData that should outlast a
    // rebirth must be named here, or it falls back to its default.
    const auto keep = [&](auto... fields) { ((reborn.*fields = old.*fields), ...); };
    keep(&PlayerData::diamond, &PlayerData::equiBageCap, &PlayerData::contribute, &PlayerData::contributeExpAdd,
         &PlayerData::contributeDmgAdd, &PlayerData::contributeIntervalAdd, &PlayerData::diamondAdd,
         &PlayerData::equiGiveAdd, &PlayerData::flnalDmg, &PlayerData::flnalExp, &PlayerData::offlineMult,
         &PlayerData::offlineTime);
    return reborn;
}

}  // namespace

bool Reincarnation::GrandRequirement::met() const {
    return player().playerData.level >= level && player().playerData.reincarnationCnt >= rebirths;
}

Reincarnation::GrandRequirement Reincarnation::grandRequirement() {
    // The first time asks for level 100,000 and 1,000 rebirths, the third for 300,000 and 3,000.
    const Int64 number = player().daMengCiShu + 1;
    return {.level = number * 100'000, .rebirths = number * 1'000};
}

int Reincarnation::carriedPercent() {
    // Highest tier first, since the first threshold met decides. In rising order a tier 9 player
    // would stop at 60 percent.
    constexpr std::pair<int, int> percentFromTier[] = {{9, 100}, {8, 90}, {7, 80}, {6, 70}, {5, 60}};
    for (const auto& [tier, percent] : percentFromTier) {
        if (player().playerData.contribute >= Contribute::thresholdOf(tier)) return percent;
    }
    return leastCarriedPercent;
}

void Reincarnation::turnedOn() {
    GOCheck.shown = false;
    refreshrReincarnationPanel();
}

void Reincarnation::check() {
    // Unspent points are not carried through a rebirth, so with even one left GOCheck is shown in
    // place of GORein.
    GOCheck.shown = player().playerData.pointLeft >= 1;
    GORein.shown = !GOCheck.shown;
}

void Reincarnation::refreshrReincarnationPanel() {
    const PlayerData& base = player().playerData;
    const Data::ReincarnationData gains = nextRebirth();
    reincarnationLvText.text = fmt::format("转生所需等级:<color=green>{}</color>", gains.reincarnationLv);
    ExpRateText.text = fmt::format("经验倍率提升:<color=green>{}%</color>", gains.ExpRateAdd);
    DmgRateText.text = fmt::format("伤害倍率提升:<color=green>{}%</color>", gains.DmgRateAdd);
    injuryFreeRateText.text = fmt::format("免伤率提升:<color=green>{}%</color>", gains.injuryFreeRateAdd);
    hitRateText.text = fmt::format("命中率提升:<color=green>{}%</color>", gains.hitRateAdd);
    lossLvText.text = fmt::format("失去等级:<color=red>{}</color>", base.level);
    inheritedAttribute.text =
        fmt::format("继承属性:当前各项<color=red>加点属性</color>的<color=green>{}%</color>", leastCarriedPercent);
    // These two rates are stored as the excess over 100, so a stored 25 reads as 125%. The two
    // below are shown as stored.
    ExpRateAllText.text = fmt::format("经验倍率:{}%", realText(base.ExpRate + 100));
    DmgRateAllText.text = fmt::format("伤害倍率:{}%", realText(base.DmgRate + 100));
    injuryFreeRateAllText.text = fmt::format("免伤率:{}%", realText(base.injuryFreeRate));
    hitRateAllText.text = fmt::format("命中率:{}%", realText(base.hitRate));
    levelSlider.show(base.level, gains.reincarnationLv);
    reincarnationButton.interactable = transmigrationOffer().open();
}

Offer Reincarnation::transmigrationOffer() {
    return Offer{.terms = "从1级重新开始", .warning = "失去等级、金币和普通装备"}.unless(
        hasTheLevel(), fmt::format("需要{}级", nextRebirth().reincarnationLv));
}

Offer Reincarnation::daMengQianQiuOffer() {
    const GrandRequirement needs = grandRequirement();
    return Offer{.warning = "连无尽装备也会失去"}.unless(
        needs.met(), fmt::format("需要{}级并转生{}次", needs.level, needs.rebirths));
}

void Reincarnation::transmigration() {
    if (!transmigrationOffer().open()) return;
    // Endless pieces survive here, but in daMengQianQiu they need a special code or the angelSigh
    // quality. Neither lambda captures anything, which lets it convert to the plain function
    // pointer that beReborn takes.
    beReborn([](const Data::EquiData& piece) { return piece.hasSpecialCode() || piece.isEndless; });
}

void Reincarnation::daMengQianQiu() {
    if (!daMengQianQiuOffer().open()) return;
    // Counted after the offer is tested, because the requirement grows with this number, and
    // before beReborn, whose save then includes it.
    ++player().daMengCiShu;
    beReborn([](const Data::EquiData& piece) {
        return piece.hasSpecialCode() || piece.equiQuality == PieceCode::angelSigh;
    });
}

void Reincarnation::beReborn(bool (*survives)(const Data::EquiData&)) {
    Data::PlayerSaveData& record = player();
    record.stageRecord = record.progressRecord = MTchoice::firstPlace;
    Monsters::single->clearMonsters();

    // The predicate names what stays, so it is negated for erasing. The same rule applies to both
    // lists of pieces.
    std::erase_if(record.playerEquies, std::not_fn(survives));
    std::erase_if(record.playerEquipmentBar, std::not_fn(survives));
    Equi::single->openEqui();

    // rebornFrom reads the old base record and returns a new one, so the old is intact until the
    // assignment. Saving comes after it, so the stored state has the gear and the record changed
    // together.
    record.playerData = rebornFrom(record);
    save();
    refreshrReincarnationPanel();
    GORein.shown = false;
    leavePanel();
}

}  // namespace yunjie
