/*
 * Builds the player's combat record from the stored base record, the equipment bar and the
 * bonuses. `initPlayerData` counts the gems' flat and percentage shares; `initPlayerData02` leaves
 * them out and adds temporary points instead. Both run one loop over the `combatValues` table and
 * then call `complete`, which needs the four values already set. The result is a new record, and
 * the stored one stays as it was.
 */
#include "core/PlayerAllAttribute.h"

#include "core/Attributes.h"
#include "core/BarSums.h"
#include "core/PlayerManager.h"

namespace yunjie {
namespace {

using Data::PlayerData;

/// How one of the four combat values grows out of its attribute.
struct CombatValue {
    // The member pointers let one loop read and write the right field for each of the four values.
    Int64 PlayerData::*field;
    Attribute attribute;
    float perPoint;
    int gem;
    Int64 BarSums::*entries;
    float lastFactor;

    /// The attribute's share, with `extraPoints` added to the attribute itself.
    float fromAttribute(Int64 extraPoints, float multiplier) const {
        const PlayerData& base = player().playerData;
        return (attribute.weightedPoints(base) + toFloat(base.*attribute.value + extraPoints)) * multiplier * perPoint;
    }
};

std::array<CombatValue, 4> combatValues() {
    const Data::PlayerSaveData& save = player();
    // A stored multiplier of 0 counts as 1, as it would otherwise wipe out the whole value.
    const auto shelter = [](float multiplier) { return multiplier == 0 ? 1 : multiplier; };
    // The achievement factor and the shelter factor add up instead of multiplying. Each contains a
    // base of 1, so one is taken off: 1.5 and 2 give 2.5, and with no bonus at all the factor is
    // 1.
    const float defenceFactor = save.achieveMent.defenceBonus(1) + shelter(save.helpDefMult) - 1;
    const float hpFactor = save.achieveMent.hpBonus(1) + shelter(save.helpHpMult) - 1;
    return {{
        {&PlayerData::AD, strength, PlayerAllAttribute::attackPerPoint, Gem::attack, &BarSums::STR,
         shelter(save.helpADMult)},
        {&PlayerData::AP, intelligence, PlayerAllAttribute::manaPerPoint, Gem::mana, &BarSums::INT,
         shelter(save.helpAPMult)},
        {&PlayerData::Def, agility, PlayerAllAttribute::defencePerPoint, Gem::defence, &BarSums::AGI, defenceFactor},
        {&PlayerData::maxHP, constitution, PlayerAllAttribute::hpPerPoint, Gem::hp, &BarSums::CON, hpFactor},
    }};
}

/// Fills in all that follows once the four combat values are known.
void complete(PlayerData& record, const BarSums& bar, int hpPerCombatPower) {
    const PlayerData& base = player().playerData;
    // `contributeIntervalAdd` is the percentage that remains, so 70 gives a factor of 0.7.
    // `dingZhi2` overrides it with 0.01.
    const float intervalFactor = player().dingZhi2 ? 0.01f : toFloat(base.contributeIntervalAdd) * 0.01f;

    record.HP = record.maxHP;
    // The divisor sets how much HP weighs. With AD and AP at 100, Def at 50 and maxHP at 600, the
    // base grows by 600 + 300 + 100 = 1000 for a divisor of 6, but by 924 for 25.
    record.combatPower =
        base.combatPower + 3 * (record.AD + record.AP) + 6 * record.Def + record.maxHP / hpPerCombatPower;
    // The bar's cut comes off before the factor applies, so a low factor shrinks the cut's effect
    // as well.
    record.attackInterval = (base.attackInterval - bar.intervalCut) * intervalFactor;
    record.attackTiming = base.attackTiming;

    record.criticalRate = base.criticalRate + bar.criticalRate;
    record.criticalDamage = base.criticalDamage + bar.criticalDamage;
    record.dodgeRate = base.dodgeRate + bar.rates[Rate::dodge];
    record.injuryFreeRate = base.injuryFreeRate + bar.rates[Rate::injuryFree];
    record.hitRate = base.hitRate + bar.rates[Rate::hit];
    record.brokingRate = base.brokingRate + bar.rates[Rate::broking];
    record.DmgRate = base.DmgRate + toFloat(player().achieveMent.damageBonus());

    // The record starts from its defaults, so these contribution bonuses have to be carried over
    // by hand.
    record.contributeExpAdd = base.contributeExpAdd;
    record.contributeDmgAdd = base.contributeDmgAdd;
    record.contributeIntervalAdd = base.contributeIntervalAdd;
    record.equiGiveAdd = base.equiGiveAdd;
}

}  // namespace

PlayerData PlayerAllAttribute::initPlayerData() const {
    const PlayerData& base = player().playerData;
    const BarSums bar = fullWalk(player().playerEquipmentBar);
    PlayerData record;
    for (const CombatValue& value : combatValues()) {
        // Keep the grouping: a float sum taken in another order can differ in its last bit.
        const float inner = (bar.flat[value.gem] + toFloat(base.*value.field)) +
                            value.fromAttribute(bar.*value.entries, bar.multiplier);
        const double factor = static_cast<double>(bar.percent[value.gem] + 100) * 0.01;
        // An inner value of 200 with 50 gem percent and a last factor of 2 gives 1.5 * 200 * 2 =
        // 600.
        record.*value.field = toInt64(factor * inner * value.lastFactor);
        record.*value.attribute.value = base.*value.attribute.value;
    }
    complete(record, bar, 6);
    return record;
}

PlayerData PlayerAllAttribute::initPlayerData02() const {
    const PlayerData& base = player().playerData;
    const BarSums bar = reducedWalk(player().playerEquipmentBar);
    PlayerData record;
    for (const CombatValue& value : combatValues()) {
        // Temporary points count twice on purpose of display and effect: they enter the combat
        // value here and the record's attribute below, while the stored attribute stays unchanged.
        const Int64 temporary = player().*value.attribute.temporary;
        const float inner = value.fromAttribute(temporary, bar.multiplier) + toFloat(base.*value.field);
        record.*value.field = toInt64(inner * value.lastFactor);
        record.*value.attribute.value = base.*value.attribute.value + temporary;
    }
    complete(record, bar, 25);
    return record;
}

}  // namespace yunjie
