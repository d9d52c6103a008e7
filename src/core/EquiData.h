// A piece of equipment, as it lies in the bag or on the equipped bar.
#pragma once

#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Numbers.h"
#include "platform/engine/Text.h"

namespace yunjie {

/// The special and the synthesised pieces carry their code as grade, class and quality.
namespace PieceCode {
constexpr int angelShelter = 101, angelFate = 201, godSlayer = 301, tireless = 401;
constexpr int angelPraise = 10001, angelSigh = 10002;
}  // namespace PieceCode

/// What an entry of a dropped piece raises. Tower 1 rolls the first four, tower 0 the others.
namespace EntryId {
constexpr int STR = 10, AGI = 11, INT = 12, CON = 13;
constexpr int criticalRate = 20, criticalDamage = 21, dodgeRate = 22, intervalCut = 23;
}  // namespace EntryId

/// Gems raise attack, defence, mana and HP, in this order.
constexpr int gemKindCount = 4;

/// Endless sets feed the dodge, injury-free, hit and broking rates, in this order.
constexpr int setTypeCount = 4;
constexpr int setSlotCount = 7;

/// An endless piece's first extra values are rolled rates; the two after them only describe the set bonuses.
constexpr std::size_t rolledExtraCount = 5;
constexpr float fivePieceBonus = 50, sevenPieceBonus = 200;

/// What the two synthesised pieces add to each of the four rates.
constexpr int praiseRate = 200, sighRate = 8000;

namespace Data {

struct EquiEntry {
    Int32 ID;
    float value = 0;

    bool operator==(const EquiEntry&) const = default;

    FIELDS(ID, value);
};

struct EquiData {
    /// Synthesised pieces are endless too.
    bool isEndless = false, isSynthesis = false;
    bool equiLock = false;
    /// The grade, the tower of the drop, and the "+N".
    Int32 equiLevel, equiMT, equiBoost;
    /// The set type of an endless piece.
    Int32 equiType;
    /// What selling it pays.
    Int32 equiMoney;
    /// The gem kind of a drop, or the slot of an endless piece.
    Int32 equiClass;
    Text equiName;
    /// 0 to 5 for a drop, which has as many entries.
    Int32 equiQuality;
    /// The main value.
    float equiFixedAttribute = 0;
    std::vector<float> equipExtra;
    /// The entries of a drop from tower 1, and of one from tower 0.
    std::vector<EquiEntry> equip4Attribute, equipExtraEntries;

    bool hasSpecialCode() const {
        using namespace PieceCode;
        return equiQuality == angelShelter || equiQuality == angelFate || equiQuality == godSlayer ||
               equiQuality == tireless;
    }
    bool isSpecial() const { return !isEndless && hasSpecialCode(); }

    bool operator==(const EquiData&) const = default;

    FIELDS(isEndless, isSynthesis, equiLock, equiLevel, equiMT, equiBoost, equiType, equiMoney, equiClass, equiName,
           equiQuality, equiFixedAttribute, equipExtra, equip4Attribute, equipExtraEntries);
};

}  // namespace Data
}  // namespace yunjie
