// The pieces that no fight drops: endless, special and synthesised ones.
#include "core/BarSums.h"
#include "core/PlayerManager.h"
#include "equipment/Equi.h"
#include "equipment/PieceKinds.h"
#include "equipment/PieceNames.h"
#include "equipment/RoundedDraw.h"

namespace yunjie {
namespace {

using Data::EquiData;

// The box whose piece goes to slot 0. `endlessEqui0` draws from it too.
constexpr int firstSlotBox = 4;

struct Place {
    int slot, setType;
};

// Picks the slot and the set type for a box. The comparisons run upwards, so each one covers what
// the earlier ones left: for box 1 a roll of 35 gives `hit`, 60 still gives `hit`, and anything
// above gives `broking`. Box 1 never gives `injuryFree`.
Place drawPlace(int box) {
    using namespace Rate;
    // The draw excludes its upper bound, so 1 is added to let the last slot come up.
    const auto slotFrom = [](SlotRange slots) { return dice().integer(slots.first, slots.last + 1); };
    switch (box) {
        case 1: {
            const int slot = slotFrom(woodenBoxSlots);
            const float r = dice().percent();
            return {slot, r < 35 ? dodge : r <= 60 ? hit : broking};
        }
        case 2: {
            const int slot = slotFrom(ironBoxSlots);
            const float r = dice().percent();
            return {slot, r < 20 ? dodge : r <= 40 ? injuryFree : r <= 70 ? hit : broking};
        }
        case 3: {
            // When the chance fails, the range starts one slot later. The first gold slot can
            // therefore come up only when it holds, which makes that slot rarer than an even draw
            // would. `goldBoxSlots` needs at least two slots for this.
            const int slot = slotFrom({goldBoxSlots.first + (dice().chance(70) ? 0 : 1), goldBoxSlots.last});
            const float r = dice().percent();
            debugLog("{}", r);
            return {slot, r < 25 ? dodge : r <= 50 ? injuryFree : r <= 75 ? hit : broking};
        }
        case firstSlotBox: return {0, dice().integer(0, setTypeCount)};
        // Any other box number gets a fixed place without a roll.
        default: return {lastSlot, hit};
    }
}

// Appends to the bag a piece whose level, class and quality all carry the same code. `hasRoomFor`
// compares that quality with `PieceCode` to tell which pieces have no boost cap. The reference
// points into the bag and may dangle once another piece is added, so callers finish their changes
// at once.
EquiData& addFixedPiece(int code, std::string name, float mainValue) {
    return player().playerEquies.emplace_back(EquiData{.equiLevel = code,
                                                       .equiMoney = 1,
                                                       .equiClass = code,
                                                       .equiName = std::move(name),
                                                       .equiQuality = code,
                                                       .equiFixedAttribute = mainValue});
}

EquiData& addSpecialPiece(int code, std::string_view name) {
    return addFixedPiece(code, fmt::format("<color=red>{}</color>", name), 1000);
}

void addSynthesisedPiece(int code, std::string_view name, float mainValue) {
    EquiData& piece = addFixedPiece(code, fmt::format("<color=#00FBFD>{}</color>", name), mainValue);
    // The attribute panel looks at `isSynthesis` before it spreads the main value over the rates,
    // so the flag has to be set here.
    piece.isEndless = piece.isSynthesis = true;
}

}  // namespace

EquiData Equi::endlessEquiGeneration(int box) const {
    const auto [slot, setType] = drawPlace(box);
    EquiData piece{.isEndless = true,
                   .equiType = setType,
                   .equiMoney = 100,
                   .equiClass = slot,
                   .equiName = fmt::format("{}<color=#FF8B00>无尽命运</color>{}", endlessEquiType(setType), slot),
                   .equiFixedAttribute = 5};
    // The rolled extras come first and the two set bonuses last, so the bonuses stand at
    // `rolledExtraCount` and the position after it.
    for (std::size_t i = 0; i < rolledExtraCount; ++i) piece.equipExtra.push_back(roundedDraw(0.1f, 5, 10));
    piece.equipExtra.push_back(fivePieceBonus);
    piece.equipExtra.push_back(sevenPieceBonus);
    return piece;
}

void Equi::endlessEqui0() const {
    // Lowers the price from the generator's 100 once the piece is in the bag.
    player().playerEquies.emplace_back(endlessEquiGeneration(firstSlotBox)).equiMoney = 1;
}

void Equi::angelGeneration() const {
    // Gives one extra of 200 for each set type, where a box piece has rolled values and set
    // bonuses.
    addSpecialPiece(PieceCode::angelShelter, "大天使的庇护").equipExtra.assign(setTypeCount, 200);
}

void Equi::dingZhi1() const { addSpecialPiece(PieceCode::angelFate, "大天使的命格"); }

void Equi::dingZhi2() const { addSpecialPiece(PieceCode::godSlayer, "弑神剑"); }

void Equi::dingZhi3() const { addSpecialPiece(PieceCode::tireless, "肝肝肝！"); }

// `praiseRate` becomes the main value, which the attribute panel adds to each rate; `sighRate`
// does the same for the piece below.
void Equi::angelPraiseGeneration() const { addSynthesisedPiece(PieceCode::angelPraise, "大天使的赞颂", praiseRate); }

void Equi::angelTanxiGeneration() const { addSynthesisedPiece(PieceCode::angelSigh, "大天使的叹息", sighRate); }

}  // namespace yunjie
