// What the detail panel says about each kind of piece.
#include "equipment/Equi.h"
#include "equipment/PieceKinds.h"
#include "equipment/PieceNames.h"

namespace yunjie {
namespace {

using Data::EquiData;

// The panel's texts before they reach its labels. `level`, `kind` and `mainValue` carry their own
// captions, while `name` and `quality` are bare and get theirs in `detailedAttribute`.
struct Detail {
    std::string name, level, kind, mainValue, quality;
    std::vector<std::string> entries;
};

std::string grey(std::string_view text) { return fmt::format("<color=#4B4B4BFF>{}</color>", text); }
std::string cyan(std::string_view text) { return fmt::format("<color=#00FBFD>{}</color>", text); }
std::string red(std::string_view text) { return fmt::format("<color=red>{}</color>", text); }

std::string gradeLine(const EquiData& piece) { return "装备等阶:" + toText(piece.equiLevel); }
std::string boostedName(const EquiData& piece) { return fmt::format("{}+{}", piece.equiName, piece.equiBoost); }

// Starts from the look of an angel piece, and each case overwrites what differs. A quality code
// without a case keeps that look, with an empty main value and no entries.
Detail describeSpecial(const EquiData& piece) {
    Detail detail{.name = grey(boostedName(piece)),
                  .level = gradeLine(piece),
                  .kind = "装备类型:" + grey("天使"),
                  .quality = grey("限定")};
    const FixedEffect effect = fixedEffectOf(piece);
    // The multiplier is a fraction: 0.25 is shown as 25%.
    const std::string attributePercent = realText(100 * effect.multiplier);
    switch (piece.equiQuality) {
        case PieceCode::angelShelter:
            detail.mainValue = red(fmt::format("最终四维x{}%", attributePercent));
            // All four sets get the same rate, the boost plus the fixed rate: a boost of 10 and a
            // rate of 5 make 15%.
            for (const auto set : setNames)
                detail.entries.push_back(fmt::format("{}率+{}%", set, piece.equiBoost + effect.rate));
            break;
        case PieceCode::angelFate:
            // Here the rate is a factor and the boost a percentage, so they are printed side by
            // side and not added up.
            detail.mainValue = red(fmt::format("四率x{}+{}%", effect.rate, piece.equiBoost));
            break;
        case PieceCode::godSlayer:
            // Replaces the name set above, which ends in the boost.
            detail.name = grey(piece.equiName.str());
            detail.kind = "装备类型:" + grey("武器");
            detail.mainValue = red(fmt::format("最终四维+{}%\n{}%概率触发<弑神>造成战力x{}点灵魂伤害", attributePercent,
                                               soulStrikeChance, soulStrikePower));
            detail.quality = grey("特殊");
            break;
        case PieceCode::tireless:
            detail.level = "装备等阶:特殊阶";
            detail.kind = "装备类型:" + grey("特殊");
            detail.mainValue = "装备说明:" + red("奥利给");
            detail.quality = grey("特殊");
            break;
    }
    return detail;
}

// The values of a gem whose `equiMT` is not 1, which are percentages. `equiClass` picks the main
// label, and an index outside either table leaves the label empty but still prints the value.
void describeTower0Values(const EquiData& piece, Detail& detail) {
    constexpr std::string_view mainLabels[] = {"攻击百分比:", "防御百分比", "法力百分比:", "生命百分比:"};
    constexpr std::string_view entryLabels[] = {"暴击率+", "暴击伤害+", "闪避率+", "攻击间隔-"};
    detail.mainValue = fmt::format("{}{}%", wordAt(mainLabels, piece.equiClass), realText(piece.equiFixedAttribute));
    for (const auto& [id, value] : piece.equipExtraEntries) {
        // Entry ids count up from `criticalRate`, so that id gives index 0 and the next one index
        // 1, 暴击伤害+. The labels must stay in the order of the ids.
        const std::string_view label = wordAt(entryLabels, Int32(id - EntryId::criticalRate));
        detail.entries.push_back(
            fmt::format("{}{}{}", label, realText(value), id == EntryId::intervalCut ? "/s" : "%"));
    }
}

// The counterpart for `equiMT` 1: plain amounts without a percent sign, and entries from
// `equip4Attribute`, whose ids count up from `STR`.
void describeTower1Values(const EquiData& piece, Detail& detail) {
    constexpr std::string_view entryLabels[] = {"力量", "敏捷", "智力", "体质"};
    detail.mainValue = fmt::format("{}+{}", wordAt(gemEffects, piece.equiClass), toInt64(piece.equiFixedAttribute));
    for (const auto& [id, value] : piece.equip4Attribute) {
        detail.entries.push_back(fmt::format("{}+{}", wordAt(entryLabels, Int32(id - EntryId::STR)), toInt64(value)));
    }
}

Detail describeDrop(const EquiData& piece) {
    Detail detail{.name = piece.equiName.str(),
                  .level = gradeLine(piece),
                  .kind = fmt::format("装备类型:{}", wordAt(equiType, piece.equiClass)),
                  .quality = equiRank(piece.equiQuality)};
    (piece.equiMT == 1 ? describeTower1Values : describeTower0Values)(piece, detail);
    return detail;
}

// Gets its rate by adding the piece to empty sums, so the figure is what this piece alone brings
// to the bar. The first rate is printed for all four sets.
Detail describeSynthesised(const EquiData& piece) {
    BarSums sums;
    addPiece(sums, piece);
    return {.name = cyan(boostedName(piece)),
            .level = gradeLine(piece),
            .kind = "装备类型:" + grey("天使"),
            .mainValue = "固定属性:" + cyan(fmt::format("命闪免破{}%", toInt64(sums.rates.front()))),
            .quality = cyan("合成")};
}

Detail describeEndless(const EquiData& piece) {
    // One prefix for each entry by its position: the first five have none, the sixth is the bonus
    // for five pieces of the set and the seventh the one for seven.
    constexpr std::string_view entryPrefixes[] = {"", "", "", "", "", "五件套装属性:", "七件套装属性:"};
    const std::string_view set = wordAt(setNames, piece.equiType);
    Detail detail{.name = piece.equiName.str(),
                  .level = fmt::format("套装类型:{}", set),
                  .kind = fmt::format("套装部位:{}号位", piece.equiClass),
                  .mainValue = fmt::format("固定属性:{}%", realText(piece.equiFixedAttribute)),
                  .quality = red("无限")};
    // Stops at the shorter of the two lists, so a piece with three extras shows three lines, and
    // an eighth extra would not be shown.
    for (std::size_t i = 0; i < std::min(std::size(entryPrefixes), piece.equipExtra.size()); ++i) {
        detail.entries.push_back(fmt::format("{}{}率+{}%", entryPrefixes[i], set, realText(piece.equipExtra[i])));
    }
    return detail;
}

// The order of the tests matters. Special pieces leave first, whatever their other flags say, and
// `isSynthesis` is asked only of endless pieces.
Detail describe(const EquiData& piece) {
    if (piece.isSpecial()) return describeSpecial(piece);
    if (!piece.isEndless) return describeDrop(piece);
    return piece.isSynthesis ? describeSynthesised(piece) : describeEndless(piece);
}

}  // namespace

// Composes the whole text before it touches the panel, then shows the panel and fills its labels.
void Equi::detailedAttribute(const EquiData& piece) {
    const Detail detail = describe(piece);
    equipmentDetailedAttributeDisplay.shown = true;
    detailIcon = pieceIcon(piece);
    equiName.text = "装备名称:" + detail.name;
    equiLevel.text = detail.level;
    equiClass.text = detail.kind;
    equiFixedAttribute.text = detail.mainValue;
    equiQuality.text = "装备品质:" + detail.quality;
    // Without this the lines of the piece shown before would stay above the new ones.
    detailEntries.clear();
    for (const std::string& entry : detail.entries) detailEntries.push_back({{entry}});
}

}  // namespace yunjie
