// The four attributes (四维) as a table, so that what holds for each of them is written once.
#pragma once

#include "core/SaveData.h"

namespace yunjie {

// One attribute as a set of pointers to members, five into the player's base data and three into
// the save record. Code written against a row works for whichever attribute the row names:
// `base.*agility.value` is AGI. The rows below fill the members by position, and neighbours of the
// same type can trade places without a compile error, so each row must keep the order declared
// here.
struct Attribute {
    using Base = Data::PlayerData;
    using Save = Data::PlayerSaveData;

    Int64 Base::*value;
    Int64 Base::*allocated;
    Int64 Base::*carried;
    // Counts on top of 1, which weightedPoints adds: 0.5 makes 200 allocated points weigh 300, and
    // 0 leaves them at 200.
    float Base::*contributeMult;
    float Base::*contributeBaseMult;
    Int64 Save::*world;
    Int64 Save::*capBase;
    Int64 Save::*temporary;

    /// The allocated points, as contribution weighs them.
    float weightedPoints(const Base& base) const { return (base.*contributeMult + 1) * toFloat(base.*allocated); }
};

// clang-format off
inline constexpr Attribute strength{
    &Attribute::Base::STR, &Attribute::Base::STRx, &Attribute::Base::STRzs,
    &Attribute::Base::contributeSTRMult, &Attribute::Base::contributeSTRbaseMult,
    &Attribute::Save::worldSTR, &Attribute::Save::extSTR, &Attribute::Save::tempSTR};
inline constexpr Attribute agility{
    &Attribute::Base::AGI, &Attribute::Base::AGIx, &Attribute::Base::AGIzs,
    &Attribute::Base::contributeAGIMult, &Attribute::Base::contributeAGIbaseMult,
    &Attribute::Save::worldAGI, &Attribute::Save::extAGI, &Attribute::Save::tempAGI};
inline constexpr Attribute constitution{
    &Attribute::Base::CON, &Attribute::Base::CONx, &Attribute::Base::CONzs,
    &Attribute::Base::contributeCONMult, &Attribute::Base::contributeCONbaseMult,
    &Attribute::Save::worldCON, &Attribute::Save::extCON, &Attribute::Save::tempCON};
inline constexpr Attribute intelligence{
    &Attribute::Base::INT, &Attribute::Base::INTx, &Attribute::Base::INTzs,
    &Attribute::Base::contributeINTMult, &Attribute::Base::contributeINTbaseMult,
    &Attribute::Save::worldINT, &Attribute::Save::extINT, &Attribute::Save::tempINT};
// clang-format on

inline constexpr std::array fourAttributes{strength, agility, constitution, intelligence};

// Changes only the `value` member of each attribute; allocated and carried points stay as they
// are. A negative amount lowers all four.
inline void raiseAttributes(Data::PlayerData& base, Int64 amount) {
    for (const Attribute& attribute : fourAttributes) base.*attribute.value += amount;
}

}  // namespace yunjie
