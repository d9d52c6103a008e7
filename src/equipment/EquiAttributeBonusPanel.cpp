/*
 * Adds up the bonuses of the worn pieces and writes them into the panel's labels. The sums are
 * built anew on each refresh and not kept, so after a change of equipment the labels show the old
 * values until the panel is turned on or refreshed again.
 */
#include "equipment/EquiAttributeBonusPanel.h"

#include "core/PlayerManager.h"
#include "equipment/PieceKinds.h"

namespace yunjie {
namespace {

/// As in a fight, but that a synthesised piece counts with the main value that it carries.
BarSums shownSums(const std::vector<Data::EquiData>& bar) {
    // The rates start from the set bonuses of the whole bar, and the loop then adds what single
    // pieces bring.
    BarSums sums{.rates = setBonuses(bar)};
    for (const Data::EquiData& piece : bar) {
        if (piece.isSynthesis && isAngelPiece(piece)) {
            // Main value and boost go to every rate alike: a main value of 20 with a boost of 3
            // adds 23 to each. Such a piece skips `addPiece`, so nothing else of it is counted
            // here.
            for (float& rate : sums.rates) rate += piece.equiFixedAttribute + toFloat(piece.equiBoost);
        } else {
            addPiece(sums, piece);
        }
    }
    return sums;
}

std::string percent(std::string_view words, float sum) { return fmt::format("{}{}%", words, realText(sum)); }

}  // namespace

void EquiAttributeBonusPanel::refreshEquiAttributeBonusPanel() {
    const BarSums sums = shownSums(player().playerEquipmentBar);
    ADText.text = percent("攻击加成", sums.percent[Gem::attack]);
    APText.text = percent("法力加成", sums.percent[Gem::mana]);
    DefText.text = percent("防御加成", sums.percent[Gem::defence]);
    maxHPText.text = percent("生命加成", sums.percent[Gem::hp]);

    attackIntervalText.text = fmt::format("间隔-{}/s", realText(sums.intervalCut));
    criticalRateText.text = percent("暴击率+", sums.criticalRate);
    criticalDamageText.text = percent("暴伤+", sums.criticalDamage);

    dodgeRateText.text = percent("闪避率+", sums.rates[Rate::dodge]);
    injuryFreeRateText.text = percent("免伤率+", sums.rates[Rate::injuryFree]);
    hitRateText.text = percent("命中率+", sums.rates[Rate::hit]);
    brokingRateText.text = percent("破免率+", sums.rates[Rate::broking]);

    // The four attributes are shown as plain amounts, unlike the percentages above.
    equiSTRText.text = "力量+" + toText(sums.STR);
    equiAGIText.text = "敏捷+" + toText(sums.AGI);
    equiINTText.text = "智力+" + toText(sums.INT);
    equiCONText.text = "体质+" + toText(sums.CON);

    equiNumbText.text = fmt::format("装备栏:{}/{}", player().playerEquipmentBar.size(), player().barRoom());
}

}  // namespace yunjie
