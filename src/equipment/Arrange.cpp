/*
 * Sorts the bag in place by group and by a number within the group, then has `Equi` redraw its
 * rows, which follow the order of the record.
 */
#include "equipment/Arrange.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "equipment/Equi.h"
#include "equipment/PieceKinds.h"

namespace yunjie {
namespace {

// The order of these names is the order in the bag.
enum class Group { special, synthesised, endless, gem, other };

// The first test that holds decides. An endless piece without a collection cell ends up in
// `other`, even if its class is that of a gem.
std::pair<Group, int> placeOf(const Data::EquiData& piece) {
    if (piece.isSpecial()) return {Group::special, 0};
    if (isAngelPiece(piece)) return {Group::synthesised, 0};
    if (const auto cell = collectionCell(piece)) return {Group::endless, *cell};
    if (!piece.isEndless && isIndex(piece.equiClass, gemKindCount)) return {Group::gem, piece.equiClass};
    return {Group::other, 0};
}

}  // namespace

void Arrange::arrangeEqui() {
    // Stable, so pieces with equal keys keep the order they had.
    std::ranges::stable_sort(player().playerEquies, {}, placeOf);
    Equi::single->openEqui();
}

}  // namespace yunjie
