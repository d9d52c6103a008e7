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

Collection collection() {
    Collection copies{};
    for (const EquiData& piece : player().playerEquies) {
        if (const auto cell = collectionCell(piece); cell && !piece.equiLock) ++copies[*cell];
    }
    return copies;
}

auto emptyCells() { return std::ranges::count(collection(), 0); }

bool canMakeSigh() { return countInBag(goesIntoSigh) == praisesNeeded && player().fantacyStone >= phantomStonesNeeded; }

}  // namespace

void Synthesis::initSynthesis() {
    std::ranges::transform(collection(), cells.begin(),
                           [](int copies) { return Cell{{.text = toText(copies), .shown = copies > 0}}; });
    collectionText.text =
        fmt::format("已集齐{}/{}种，共{}件", collectionSize - emptyCells(), collectionSize, countInBag(goesIntoPraise));
    praiseButton.interactable = emptyCells() == 0;

    praisesText.text = fmt::format("赞颂+{}:{}/{}", boostCap, countInBag(goesIntoSigh), praisesNeeded);
    fantacyStoneText.text = fmt::format("幻石:{}", player().fantacyStone);
    sighButton.interactable = canMakeSigh();
}

void Synthesis::startSynthesis() {
    if (emptyCells() > 0) return;
    std::erase_if(player().playerEquies, goesIntoPraise);
    Equi::single->angelPraiseGeneration();
    debugLog("合成成功");
    finish();
}

void Synthesis::startSynthesis1() {
    if (!canMakeSigh()) return;
    std::erase_if(player().playerEquies, goesIntoSigh);
    player().fantacyStone -= phantomStonesNeeded;
    Equi::single->angelTanxiGeneration();
    finish();
}

void Synthesis::finish() {
    statusText.text = fmt::format("合成成功，{}已放进背包", player().playerEquies.back().equiName);
    Equi::single->openEqui();
    initSynthesis();
    save();
}

}  // namespace yunjie
