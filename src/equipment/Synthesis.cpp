/*
 * Turns bag pieces into better ones through two recipes and shows how far the player is towards
 * each. Each recipe has an offer, built from counts over the bag, that decides both whether its
 * button is interactable and whether its action goes through. An action erases pieces by the same
 * test that its offer counts with, generates the new piece, and leaves the screen and the save to
 * finish.
 */
#include "equipment/Synthesis.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "equipment/Equi.h"
#include "platform/services/DebugLog.h"

namespace yunjie {
namespace {

using Data::EquiData;
using Collection = std::array<int, collectionSize>;

bool goesIntoPraise(const EquiData& piece) { return piece.isEndless && !piece.isSynthesis && !piece.equiLock; }

bool goesIntoSigh(const EquiData& piece) {
    return piece.isSynthesis && piece.equiClass == PieceCode::angelPraise && piece.equiBoost == boostCap &&
           !piece.equiLock;
}

auto countInBag(auto test) { return std::ranges::count_if(player().playerEquies, test); }

// Counts the unlocked copies in each cell and skips pieces that belong to none. A locked piece
// leaves its cell as it was, so locking the only copy of a kind closes the first recipe.
Collection collection() {
    Collection copies{};
    for (const EquiData& piece : player().playerEquies) {
        if (const auto cell = collectionCell(piece); cell && !piece.equiLock) ++copies[*cell];
    }
    return copies;
}

auto emptyCells() { return std::ranges::count(collection(), 0); }

}  // namespace

Offer Synthesis::startSynthesisOffer() {
    return Offer{.warning = fmt::format("消耗背包里{}件未锁定的无尽装备", countInBag(goesIntoPraise))}.unless(
        emptyCells() == 0, "尚未集齐");
}

Offer Synthesis::startSynthesis1Offer() {
    // The count must match exactly, because startSynthesis1 erases every piece that passes the
    // test: with eight in the bag, an offer open from seven up would cost the player one too many.
    return Offer{.terms = fmt::format("消耗{}件赞颂+{}和{}颗幻石", praisesNeeded, boostCap, phantomStonesNeeded),
                 .warning = fmt::format("消耗{}件赞颂和{}颗幻石", praisesNeeded, phantomStonesNeeded)}
        .unless(countInBag(goesIntoSigh) == praisesNeeded, fmt::format("需要恰好{}件赞颂+{}", praisesNeeded, boostCap))
        .unless(player().fantacyStone >= phantomStonesNeeded, "幻石不足");
}

void Synthesis::initSynthesis() {
    std::ranges::transform(collection(), cells.begin(),
                           [](int copies) { return Cell{{.text = toText(copies), .shown = copies > 0}}; });
    collectionText.text =
        fmt::format("已集齐{}/{}种，共{}件", collectionSize - emptyCells(), collectionSize, countInBag(goesIntoPraise));
    praiseButton.interactable = startSynthesisOffer().open();

    praisesText.text = fmt::format("赞颂+{}:{}/{}", boostCap, countInBag(goesIntoSigh), praisesNeeded);
    fantacyStoneText.text = fmt::format("幻石:{}", player().fantacyStone);
    sighButton.interactable = startSynthesis1Offer().open();
}

void Synthesis::startSynthesis() {
    if (!startSynthesisOffer().open()) return;
    std::erase_if(player().playerEquies, goesIntoPraise);
    Equi::single->angelPraiseGeneration();
    debugLog("合成成功");
    finish();
}

void Synthesis::startSynthesis1() {
    if (!startSynthesis1Offer().open()) return;
    std::erase_if(player().playerEquies, goesIntoSigh);
    player().fantacyStone -= phantomStonesNeeded;
    Equi::single->angelTanxiGeneration();
    finish();
}

void Synthesis::finish() {
    // Takes the last piece of the bag for the new one, so the text is made straight after the
    // generation, before other steps run.
    statusText.text = fmt::format("合成成功，{}已放进背包", player().playerEquies.back().equiName);
    Equi::single->openEqui();
    initSynthesis();
    save();
}

}  // namespace yunjie
