#include "equipment/RowButtons.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"
#include "equipment/EquiAttributeBonusPanel.h"
#include "equipment/SellAll.h"
#include "platform/services/DebugLog.h"

namespace yunjie {
namespace {

using Pieces = std::vector<Data::EquiData>;

Pieces& bag() { return player().playerEquies; }
Pieces& bar() { return player().playerEquipmentBar; }

bool has(const auto& list, int row) { return row >= 0 && row < std::ssize(list); }

bool hasFateStones() { return player().FateStone1 > 0 || player().FateStone2 > 0; }

void flipLock(Pieces& pieces, std::vector<PieceRow>& drawn, int row) {
    pieces[row].equiLock = !pieces[row].equiLock;
    if (has(drawn, row)) drawn[row].lockMarker.shown = pieces[row].equiLock;
}

void redrawWithBonuses() {
    Equi::single->openEqui();
    EquiAttributeBonusPanel::single->refreshEquiAttributeBonusPanel();
}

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

void EquiTemplateButton::equiOn(int row) {
    if (!has(bag(), row)) return;
    if (!barHasRoom()) return debugLog("已达最大装备上限");
    transfer(bag(), row, bar());
}

void EquiTemplateButton::equiSell(int row) {
    if (!has(bag(), row)) return;
    if (!bag()[row].equiLock) {
        payFor(bag()[row]);
        bag().erase(bag().begin() + row);
    }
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

void EquiBarEquiTemplateButton::equiBoost(int row) {
    if (!has(bar(), row) || !hasFateStones()) return;
    Equi::single->angelEquiBoost(bar()[row]);
    redrawWithBonuses();
    save();
}

void EquiBarEquiTemplateButton::equiOff(int row) {
    if (has(bar(), row)) transfer(bar(), row, bag());
}

}  // namespace yunjie
