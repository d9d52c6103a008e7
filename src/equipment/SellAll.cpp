/*
 * Sells many pieces of the bag at once. `takes` alone decides what belongs to a lot, and both the
 * offer and the sale ask it, so the count announced matches what is sold as long as the bag has
 * not changed in between. `payFor` also serves the sale of a single row.
 */
#include "equipment/SellAll.h"

#include <algorithm>

#include "core/PlayerSaveProgress.h"
#include "core/Rewards.h"
#include "equipment/Equi.h"

namespace yunjie {
namespace {

using Data::EquiData;

constexpr int topQuality = 5;

bool takes(SellAll::Lot lot, const EquiData& piece) {
    using enum SellAll::Lot;
    // Comes before the lots, so that even `everything` leaves locked pieces alone.
    if (piece.equiLock) return false;
    // Of the special pieces the filters spare this one alone.
    const bool spared = piece.isSynthesis || piece.equiLevel == PieceCode::angelShelter;
    // The three gold lots share this test, which keeps endless and synthesised pieces out of them.
    const bool forGold = !spared && !piece.isEndless;
    switch (lot) {
        case everything: return true;
        case tower0: return forGold && piece.equiMT == 0;
        case tower1: return forGold && piece.equiMT == 1;
        case belowTopQuality: return forGold && piece.equiQuality != topQuality;
        case endlessOutsideSlot0: return !spared && piece.isEndless && piece.equiClass != SellAll::keptSlot;
    }
    // Reached only by a value that is not one of the named lots.
    return false;
}

}  // namespace

void payFor(const EquiData& piece) {
    if (piece.isEndless) {
        player().EndlessMoney += piece.equiMoney;
    } else {
        paySaleInGold(piece.equiMoney);
    }
}

Offer SellAll::offerOf(Lot lot) {
    int pieces = 0, precious = 0;
    for (const EquiData& piece : player().playerEquies) {
        if (!takes(lot, piece)) continue;
        ++pieces;
        // These pieces are named in the terms and the warning: 12 pieces with 2 such among them
        // warn 卖掉12件，含2件特殊或合成装备.
        if (piece.isSpecial() || piece.isSynthesis) ++precious;
    }
    const std::string rare = precious == 0 ? "" : fmt::format("含{}件特殊或合成装备", precious);
    const std::string mark = precious == 0 ? "" : fmt::format("，<color=red>{}</color>", rare);
    if (pieces == 0) return Offer().unless(false, "没有可出售的装备");
    return {.terms = fmt::format("将出售{}件{}", pieces, mark),
            .warning = fmt::format("卖掉{}件{}", pieces, precious == 0 ? "" : "，" + rare)};
}

void SellAll::sell(Lot lot) {
    const auto taken = [lot](const EquiData& piece) { return takes(lot, piece); };
    // A pass of its own, before the erase: once the pieces are gone, their prices are too.
    for (const EquiData& piece : player().playerEquies) {
        if (taken(piece)) payFor(piece);
    }
    std::erase_if(player().playerEquies, taken);
    // Before the save, which may fail: a row must never stand for another piece than it shows.
    Equi::single->openEqui();
    save();
}

}  // namespace yunjie
