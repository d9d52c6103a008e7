/*
 * Sums the worn pieces into one BarSums. fullWalk starts from the set bonuses, which need the
 * whole bar at once, and then lets addPiece send each piece to one of four ways of adding.
 * reducedWalk considers special pieces alone and reads their separate rate for the upper towers.
 * Both walks take fixed multipliers and rates from fixedEffectOf.
 */
#include "core/BarSums.h"

#include <bitset>

namespace yunjie {
namespace {

using Data::EquiData;

void addFixedPiece(BarSums& sums, const EquiData& piece) {
    const FixedEffect effect = fixedEffectOf(piece);
    // Multipliers are added, not multiplied together: from the starting 1, angelShelter and
    // godSlayer give 1 + 10 + 10 = 21.
    sums.multiplier += effect.multiplier;
    if (effect.rate == 0) return;
    // An angelShelter with an equiBoost of 50 adds 250 to every rate.
    for (float& rate : sums.rates) rate += toFloat(piece.equiBoost + effect.rate);
}

void addEndlessPiece(BarSums& sums, const EquiData& piece) {
    if (!isIndex(piece.equiType, setTypeCount)) return;
    // The set type doubles as the index of the rate: a piece of type 2 raises the hit rate.
    float& rate = sums.rates[piece.equiType];
    rate += piece.equiFixedAttribute;
    // Stops at the smaller count: a piece may carry fewer extras than rolledExtraCount, and those
    // beyond it do not count.
    for (std::size_t i = 0; i < std::min(rolledExtraCount, piece.equipExtra.size()); ++i) rate += piece.equipExtra[i];
}

void addTower1Drop(BarSums& sums, const EquiData& piece) {
    if (isIndex(piece.equiClass, gemKindCount)) sums.flat[piece.equiClass] += piece.equiFixedAttribute;
    for (const auto& [id, value] : piece.equip4Attribute) {
        switch (id) {
            case EntryId::STR: sums.STR += toInt64(value); break;
            case EntryId::AGI: sums.AGI += toInt64(value); break;
            case EntryId::INT: sums.INT += toInt64(value); break;
            case EntryId::CON: sums.CON += toInt64(value); break;
        }
    }
}

void addTower0Drop(BarSums& sums, const EquiData& piece) {
    if (isIndex(piece.equiClass, gemKindCount)) sums.percent[piece.equiClass] += piece.equiFixedAttribute;
    for (const auto& [id, value] : piece.equipExtraEntries) {
        switch (id) {
            case EntryId::criticalRate: sums.criticalRate += value; break;
            case EntryId::criticalDamage: sums.criticalDamage += value; break;
            // Dodge has no field of its own here; it shares its slot with the set bonuses and the
            // endless pieces.
            case EntryId::dodgeRate: sums.rates[Rate::dodge] += value; break;
            case EntryId::intervalCut: sums.intervalCut += value; break;
        }
    }
}

}  // namespace

FixedEffect fixedEffectOf(const EquiData& piece) {
    if (piece.isSpecial()) {
        switch (piece.equiQuality) {
            case PieceCode::angelShelter: return {.multiplier = 10, .rate = 200};
            case PieceCode::angelFate: return {.rate = 1000, .rateInUpperTowers = 1000};
            case PieceCode::godSlayer: return {.multiplier = 10};
            case PieceCode::tireless: return {.multiplier = 50, .rate = 1000, .rateInUpperTowers = 1000};
        }
    }
    // Whether the piece is synthesised is not checked here; addPiece tests that before it asks for
    // the effect.
    if (piece.isEndless && piece.equiQuality == PieceCode::angelPraise) return {.rate = praiseRate};
    if (piece.isEndless && piece.equiQuality == PieceCode::angelSigh) return {.rate = sighRate};
    return {};
}

Rates setBonuses(const std::vector<EquiData>& bar) {
    // One bit per slot, so a slot counts once however many pieces claim it: slots 0 to 4 and a
    // second piece for slot 4 make five, not six.
    std::array<std::bitset<setSlotCount>, setTypeCount> held;
    for (const EquiData& piece : bar) {
        if (piece.isEndless && isIndex(piece.equiType, setTypeCount) && isIndex(piece.equiClass, setSlotCount)) {
            held[piece.equiType].set(piece.equiClass);
        }
    }
    Rates bonuses{};
    for (int type = 0; type < setTypeCount; ++type) {
        bonuses[type] = held[type].all() ? sevenPieceBonus : held[type].count() >= 5 ? fivePieceBonus : 0;
    }
    return bonuses;
}

void addPiece(BarSums& sums, const EquiData& piece) {
    // Must come before the plain endless branch, which would also accept synthesised pieces and
    // add their stats as rolled ones.
    if (piece.isSpecial() || (piece.isEndless && piece.isSynthesis)) {
        addFixedPiece(sums, piece);
    } else if (piece.isEndless) {
        addEndlessPiece(sums, piece);
    } else if (piece.equiMT == 1) {
        addTower1Drop(sums, piece);
    } else {
        // Takes the pieces of every equiMT other than 1, not just 0.
        addTower0Drop(sums, piece);
    }
}

BarSums fullWalk(const std::vector<EquiData>& bar) {
    BarSums sums{.rates = setBonuses(bar)};
    for (const EquiData& piece : bar) addPiece(sums, piece);
    return sums;
}

BarSums reducedWalk(const std::vector<EquiData>& bar) {
    BarSums sums;
    Int64 rate;
    for (const EquiData& piece : bar) {
        if (!piece.isSpecial()) continue;
        const FixedEffect effect = fixedEffectOf(piece);
        sums.multiplier += effect.multiplier;
        if (effect.rateInUpperTowers != 0) rate += piece.equiBoost + effect.rateInUpperTowers;
    }
    sums.rates.fill(toFloat(rate));
    return sums;
}

}  // namespace yunjie
