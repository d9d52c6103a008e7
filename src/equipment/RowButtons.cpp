/*
 * Acts on taps in the rows of the bag and of the equipped bar. A row number is an index into the
 * player's own list, so it is checked on each tap before the piece is touched. Moving or selling a
 * piece shifts the rows behind it, which is why those methods have `Equi` redraw the lists.
 * Selling, locking on the bar and boosting also call `save` here, while the other buttons do not.
 */
#include "equipment/RowButtons.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"
#include "equipment/EquiAttributeBonusPanel.h"
#include "equipment/FateStones.h"
#include "equipment/PieceKinds.h"
#include "equipment/SellAll.h"
#include "platform/services/DebugLog.h"

namespace yunjie {
namespace {

using Pieces = std::vector<Data::EquiData>;

Pieces& bag() { return player().playerEquies; }
Pieces& bar() { return player().playerEquipmentBar; }

// `std::ssize` is signed, so a negative row compares correctly, and an empty list has no rows.
bool has(const auto& list, int row) { return row >= 0 && row < std::ssize(list); }

bool hasFateStones() { return player().FateStone1 > 0 || player().FateStone2 > 0; }

// Updates the one marker in place instead of redrawing the list. The piece is locked or unlocked
// even if its row is not drawn.
void flipLock(Pieces& pieces, std::vector<PieceRow>& drawn, int row) {
    pieces[row].equiLock = !pieces[row].equiLock;
    if (has(drawn, row)) drawn[row].lockMarker.shown = pieces[row].equiLock;
}

void redrawWithBonuses() {
    Equi::single->openEqui();
    EquiAttributeBonusPanel::single->refreshEquiAttributeBonusPanel();
}

// The piece is moved out before the erase, which would otherwise destroy it. `from` and `to` must
// be different lists, and `row` must have been checked.
void transfer(Pieces& from, int row, Pieces& to) {
    to.push_back(std::move(from[row]));
    from.erase(from.begin() + row);
    redrawWithBonuses();
}

}  // namespace

bool EquiTemplateButton::barHasRoom() { return std::ssize(bar()) < player().barRoom(); }

void EquiTemplateButton::equiLock(int row) {
    if (has(bag(), row)) flipLock(bag(), Equi::single->bagRows, row);
}

void EquiTemplateButton::equiAttribute(int row) {
    if (has(bag(), row)) Equi::single->detailedAttribute(bag()[row]);
}

// The answer depends on the bar's room alone and is the same for every row.
Offer EquiTemplateButton::equiOnOffer(int) const { return Offer().unless(barHasRoom(), "栏已满"); }

void EquiTemplateButton::equiOn(int row) {
    if (!has(bag(), row)) return;
    if (!equiOnOffer(row).open()) return debugLog("已达最大装备上限");
    transfer(bag(), row, bar());
}

Offer EquiTemplateButton::equiSellOffer(int row) const {
    if (!has(bag(), row)) return {};
    const Data::EquiData& piece = bag()[row];
    return Offer{.terms = toText(piece.equiMoney) + (piece.isEndless ? "无尽币" : "金"),
                 .warning = isDrop(piece) ? "" : "卖掉这件"}
        .unless(!piece.equiLock, "已锁定");
}

void EquiTemplateButton::equiSell(int row) {
    if (!has(bag(), row)) return;
    if (equiSellOffer(row).open()) {
        // Pays before the erase, because the price is read from the piece itself.
        payFor(bag()[row]);
        bag().erase(bag().begin() + row);
    }
    // These two steps also run when a locked piece was refused.
    Equi::single->openEqui();
    save();
}

void EquiBarEquiTemplateButton::equiBurLock(int row) {
    if (!has(bar(), row)) return;
    flipLock(bar(), Equi::single->barRows, row);
    save();
}

void EquiBarEquiTemplateButton::equiAttribute(int row) {
    if (has(bar(), row)) Equi::single->detailedAttribute(bar()[row]);
}

Offer EquiBarEquiTemplateButton::equiBoostOffer(int row) const {
    if (!has(bar(), row)) return {};
    const Data::EquiData& piece = bar()[row];
    // When no stone fits, the room left for the lesser stone tells the reasons apart: with room
    // the player lacks a stone, without it the piece is full.
    return Offer().unless(fateStoneFor(piece) != nullptr, hasRoomFor(piece, lesserFateStone) ? "缺石头" : "已满");
}

void EquiBarEquiTemplateButton::equiBoost(int row) {
    // With no stones at all the tap ends here, without a redraw or a save. With stones that do not
    // fit, only the boost is skipped.
    if (!has(bar(), row) || !hasFateStones()) return;
    // The boost itself spends no stone while the offer is locked.
    if (equiBoostOffer(row).open()) Equi::single->angelEquiBoost(bar()[row]);
    redrawWithBonuses();
    save();
}

void EquiBarEquiTemplateButton::equiOff(int row) {
    if (has(bar(), row)) transfer(bar(), row, bag());
}

}  // namespace yunjie
