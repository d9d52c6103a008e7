// The pieces that won fights drop.
#include <algorithm>

#include "core/PlayerManager.h"
#include "core/Towers.h"
#include "equipment/Equi.h"
#include "equipment/PieceNames.h"
#include "equipment/RoundedDraw.h"

namespace yunjie {
namespace {

using Data::EquiData;

// Both quality bounds are inclusive. `completeness` later picks the word in front of the name and
// raises the main value.
struct Grade {
    int completeness = 0;
    int lowestQuality = 0, highestQuality = 0;
};

/// The last area of each of the seven quality bands, by tower.
constexpr std::array<int, 7> bandEnds[] = {{3, 7, 9, 13, 17, 20, 25}, {3, 5, 7, 10, 11, 14, 15}};

// Maps a percentage roll to a grade. The bounds of `between` are exclusive, so in band 3 a roll of
// exactly 20 matches no test and takes the common grade at the end, while in band 4 a roll of 10
// belongs to the `r <= 10` case.
Grade gradeInBand(int band, float r) {
    const auto between = [r](float low, float high) { return low < r && r < high; };
    switch (band) {
        case 1: return r < 40 ? Grade{1, 0, 1} : r > 85 ? Grade{2, 1, 1} : Grade{0, 0, 0};
        case 2: return between(25, 53) ? Grade{1, 2, 2} : r < 18 ? Grade{2, 1, 3} : Grade{3, 2, 4};
        case 3:
            if (between(60, 90)) return {1, 1, 4};
            if (between(5, 20)) return {2, 2, 4};
            if (r < 5) return {3, 3, 4};
            if (r > 99) return {4, 4, 5};
            break;
        case 4:
            if (between(60, 90)) return {1, 2, 4};
            if (between(10, 25)) return {2, 2, 4};
            if (r <= 10) return {3, 3, 4};
            if (r > 90) return {4, 4, 5};
            break;
        case 5:
            if (between(60, 90)) return {1, 2, 4};
            if (between(10, 25)) return {2, 3, 4};
            if (r <= 10) return {3, 4, 4};
            if (r > 90) return {4, 4, 5};
            break;
        case 6:
            if (between(60, 90)) return {1, 3, 4};
            if (between(30, 45)) return {2, 3, 4};
            if (r <= 30) return {3, 4, 5};
            if (r > 90) return {4, 5, 5};
            break;
        case 7:
            if (between(40, 70)) return {1, 4, 4};
            if (between(25, 40)) return {2, 4, 4};
            if (r <= 15) return {3, 4, 5};
            if (r > 90) return {4, 5, 5};
            break;
    }
    // Reached by rolls that fall between the ranges of bands 3 to 7. In band 5 a roll of 50 gives
    // completeness 0 and a quality from 0 to 3.
    return {0, 0, 3};
}

/// Draws the quality into the piece, and gives its completeness.
int rollQuality(EquiData& piece, int area) {
    const float roll = dice().percent();
    const auto& ends = bandEnds[piece.equiMT];
    // Finds the first band whose end is not below the area. Area 8 lies in band 3 of tower 0,
    // which ends at 9, but in band 4 of tower 1, which ends at 10. `equiMT` must be 0 or 1 here,
    // as the table has no other rows; `equiGeneration` sees to that.
    const auto band = std::ranges::lower_bound(ends, area);
    // An area beyond the last band leaves the piece's quality as it was and gives completeness 0.
    if (band == ends.end()) return 0;
    const Grade grade = gradeInBand(static_cast<int>(band - ends.begin()) + 1, roll);
    // The upper bound of the draw is exclusive, hence the 1 added: grade {1, 0, 1} yields quality
    // 0 or 1.
    piece.equiQuality = dice().integer(grade.lowestQuality, grade.highestQuality + 1);
    return grade.completeness;
}

// The main value is twice the difficulty, plus 5% for each step of completeness. Difficulty 10 at
// completeness 2 gives 1.1 * 20 = 22, with level 10 and a price of 10,000.
void rollTower0Values(EquiData& piece, int stage, int completeness) {
    struct Range {
        float low, high;
        double scale;
    };
    static constexpr Range entryRanges[] = {{0.1f, 5, 1e2}, {5, 20, 1e2}, {0.1f, 3, 1e2}, {0.01f, 0.015f, 1e5}};

    piece.equiLevel = stage;
    piece.equiMoney = Int64(stage) * 1000;
    piece.equiFixedAttribute = (toFloat(completeness) * 0.05f + 1) * toFloat(2 * Int64(stage));
    // One entry for each point of quality, so quality 0 gets none. Each id is drawn on its own,
    // and the same one may come up again.
    for (int i = 0; i < piece.equiQuality; ++i) {
        const int id = dice().integer(EntryId::criticalRate, EntryId::intervalCut + 1);
        // The table is indexed by the distance from `criticalRate`, so it needs one row for each
        // id up to `intervalCut`, in the order of the ids.
        const Range& range = entryRanges[id - EntryId::criticalRate];
        piece.equipExtraEntries.push_back({id, roundedDraw(range.low, range.high, range.scale)});
    }
}

// Main value and entries scale with difficulty times area. At difficulty 2 and area 3 the depth is
// 6, so a piece of class 0 draws from 30,000,000 up to, but not including, 48,000,000, and
// completeness 3 then adds 6%.
void rollTower1Values(EquiData& piece, int stage, int area, int completeness) {
    // For each difficulty and each area.
    struct Range {
        int low, end;
    };
    static constexpr Range mainRanges[] = {
        {5'000'000, 8'000'000}, {3'000'000, 4'000'000}, {3'000'000, 4'000'000}, {8'000'000, 14'000'000}};
    static constexpr Range entryRanges[] = {
        {1'500'000, 2'000'000}, {1'000'000, 2'000'000}, {1'000'000, 2'000'000}, {1'000'000, 1'500'000}};
    // The product is worked out in 64 bits and then narrowed for the draw. Its largest value, 7 *
    // 15 * 14,000,000 = 1,470,000,000, fits in 32 bits. Higher ranges, or more areas or
    // difficulties, have to stay below 2,147,483,647.
    const auto draw = [depth = Int64(stage) * area](Range range) {
        return toFloat(dice().integer(Int32(depth * range.low), Int32(depth * range.end)));
    };

    piece.equiLevel = Int64(stage) * 1000;
    piece.equiMoney = 200'000;
    piece.equiFixedAttribute = (toFloat(completeness) * 0.02f + 1) * draw(mainRanges[piece.equiClass]);
    for (int i = 0; i < piece.equiQuality; ++i) {
        const int id = dice().integer(EntryId::STR, EntryId::CON + 1);
        // As in tower 0, the id's distance from the first one picks the row, so the rows must
        // follow the ids from `STR` to `CON`.
        piece.equip4Attribute.push_back({id, draw(entryRanges[id - EntryId::STR])});
    }
}

std::string dropName(const EquiData& piece, int completeness) {
    const std::string_view origin = piece.equiMT == 1 ? "<color=#FFB4B4>七罪</color>" : "";
    const std::string gem = inQualityColor(equiType[piece.equiClass], piece.equiQuality);
    return fmt::format("{}{}{}", equiCompleteness[completeness], origin, gem);
}

}  // namespace

EquiData Equi::equiGeneration(int stage, int area) const {
    if (!isLowerTower(player().curMT)) return {};
    EquiData piece{.equiMT = player().curMT, .equiClass = dice().integer(0, gemKindCount)};
    // Quality comes first, because the value rolls below add as many entries as it says and the
    // name takes its colour from it.
    const int completeness = rollQuality(piece, area);
    if (piece.equiMT == 0) {
        rollTower0Values(piece, stage, completeness);
    } else {
        rollTower1Values(piece, stage, area, completeness);
    }
    piece.equiName = dropName(piece, completeness);
    return piece;
}

}  // namespace yunjie
