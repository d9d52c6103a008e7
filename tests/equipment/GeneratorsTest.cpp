/*
 * Pins down, draw by draw, how random numbers become pieces of equipment. The tests script the
 * draws, run a generator and compare the result field by field, so the order and the number of
 * draws are part of what is checked. Drops and box pieces are read from the return value, while
 * the builders for single pieces leave theirs in the bag.
 */
#include "equipment/EquipmentTest.h"

namespace yunjie::test {

class Generators : public EquipmentTest {
protected:
    EquiData drop(int tower, int stage, int area, const std::vector<double>& draws) {
        player().curMT = tower;
        random.script(draws);
        return equi().equiGeneration(stage, area);
    }
};

TEST_F(Generators, ATower0DropDrawsGemRollQualityAndThenEachEntry) {
    // The draws go: 0.3 for kind 1 of 0 to 3, 0.95 for a roll of 95, 0 for the lowest quality that
    // roll allows, here 5. Then each of the five entries takes two, its code and its value: 0.3
    // gives code 21 and 0.375 gives 5 + 0.375 x 15 = 10.625. A code may come up twice, as 21 does.
    const EquiData expected{.equiLevel = 19,
                            .equiMoney = 19'000,
                            .equiClass = 1,
                            .equiName = "完美的<color=#FF0000FF>蓝宝石</color>",
                            .equiQuality = 5,
                            .equiFixedAttribute = 45.600002f,
                            .equipExtraEntries = {{20, 0.1f}, {21, 20}, {22, 1.07f}, {23, 0.01167f}, {21, 10.62f}}};
    // The last value is 10.625 exactly, which rounds to the even side.
    EXPECT_EQ(drop(0, 19, 25, {0.3, 0.95, 0, 0, 0, 0.3, 1, 0.6, 1.0 / 3, 1, 1.0 / 3, 0.3, 0.375}), expected);
    // With nothing left over, the piece took all 13 draws: three and then five pairs.
    EXPECT_EQ(random.scriptedDrawsLeft(), 0u);
    // A drop is only returned; putting it into the bag is left to the caller.
    EXPECT_TRUE(bag().empty());
}

TEST_F(Generators, ATower1DropDrawsItsMainValueBeforeItsEntries) {
    // The fourth draw, 0.5, goes to the main value; the three pairs after it make the entries. The
    // roll of 10 in area 4 allows qualities 1 to 3, and the third draw of 1 takes the highest,
    // hence three entries.
    const EquiData expected{.equiLevel = 2000,
                            .equiMT = 1,
                            .equiMoney = 200'000,
                            .equiClass = 3,
                            .equiName = "精良的<color=#FFB4B4>七罪</color><color=#800080FF>黄宝石</color>",
                            .equiQuality = 3,
                            .equiFixedAttribute = (2 * 0.02f + 1) * 88'000'000.f,
                            .equip4Attribute = {{10, 12'000'000}, {12, 15'999'999}, {13, 10'000'000}}};
    EXPECT_EQ(drop(1, 2, 4, {1, 0.1, 1, 0.5, 0, 0, 0.6, 1, 1, 0.5}), expected);
    // Past the last band of areas even a roll of 95 gives no completeness word and quality 0.
    EXPECT_EQ(drop(1, 1, 16, {1, 0.95, 0}).equiName, "<color=#FFB4B4>七罪</color>黄宝石");
    // A tower other than 0 and 1 yields an empty piece.
    EXPECT_EQ(drop(2, 1, 1, {}), EquiData());
}

TEST_F(Generators, EachBandTurnsTheRollIntoCompletenessAndQualityUpToItsExactBounds) {
    // Each outcome reads "completeness, lowest quality, highest quality".
    struct Band {
        // First and last area of the band, for tower 0 and then for tower 1. Both ends are tried.
        std::array<std::array<int, 2>, 2> areasByTower;
        // The roll is in percent. "213" reads as completeness 2 with qualities 1 to 3. Neighbours
        // such as 39.9 and 40 show on which side of a bound the bound itself falls.
        std::map<double, std::string> outcomeByRoll;
    };
    // clang-format off
    const Band bands[] = {
        {{{{1, 3}, {1, 3}}}, {{39.9, "101"}, {40, "000"}, {85, "000"}, {85.1, "211"}}},
        {{{{4, 7}, {4, 5}}}, {{17.9, "213"}, {18, "324"}, {25, "324"}, {25.1, "122"}, {52.9, "122"}, {53, "324"}}},
        {{{{8, 9}, {6, 7}}}, {{4.9, "334"}, {5, "003"}, {5.1, "224"}, {19.9, "224"}, {20, "003"}, {60, "003"},
                              {60.1, "114"}, {89.9, "114"}, {90, "003"}, {99, "003"}, {99.1, "445"}}},
        {{{{10, 13}, {8, 10}}}, {{10, "334"}, {10.1, "224"}, {24.9, "224"}, {25, "003"}, {60, "003"}, {60.1, "124"},
                                 {89.9, "124"}, {90, "003"}, {90.1, "445"}}},
        {{{{14, 17}, {11, 11}}}, {{10, "344"}, {10.1, "234"}, {24.9, "234"}, {25, "003"}, {60, "003"}, {60.1, "124"},
                                  {89.9, "124"}, {90, "003"}, {90.1, "445"}}},
        {{{{18, 20}, {12, 14}}}, {{30, "345"}, {30.1, "234"}, {44.9, "234"}, {45, "003"}, {60, "003"}, {60.1, "134"},
                                  {89.9, "134"}, {90, "003"}, {90.1, "455"}}},
        {{{{21, 25}, {15, 15}}}, {{15, "345"}, {15.1, "003"}, {25, "003"}, {25.1, "244"}, {39.9, "244"}, {40, "003"},
                                  {40.1, "144"}, {69.9, "144"}, {70, "003"}, {90, "003"}, {90.1, "455"}}},
        {{{{26, 99}, {16, 99}}}, {{0, "000"}, {65, "000"}, {100, "000"}}},
    };
    // clang-format on
    const auto outcome = [&](int tower, int area, double roll) {
        // The two drops differ in the third draw alone, so they show both ends of the quality
        // range.
        const EquiData lowest = drop(tower, 1, area, {0, roll / 100, 0});
        const EquiData highest = drop(tower, 1, area, {0, roll / 100, 1});
        int completeness = 0;
        // The words stand in rising order from level 1. A name that starts with none of them
        // leaves completeness at 0.
        for (int level = 1; const char* word : {"优质的", "精良的", "极品的", "完美的"}) {
            if (lowest.equiName->starts_with(word)) completeness = level;
            ++level;
        }
        return fmt::format("{}{}{}", completeness, lowest.equiQuality, highest.equiQuality);
    };
    for (const Band& band : bands) {
        for (const int tower : {0, 1}) {
            for (const int area : band.areasByTower[tower]) {
                for (const auto& [roll, expected] : band.outcomeByRoll) {
                    EXPECT_EQ(outcome(tower, area, roll), expected) << tower << ", area " << area << ", roll " << roll;
                }
            }
        }
    }
}

TEST_F(Generators, EachBoxDrawsItsOwnSlotsAndSetTypes) {
    struct Case {
        int box;
        std::vector<double> draws;
        int slot, setType;
    };
    // Boxes 1 and 2 draw the slot and then the set type; box 3 first draws whether slot 0 is
    // possible, which it is below 0.7. The draws sit on either side of the type bounds: in box 1,
    // 0.349 gives type 0, 0.35 and 0.6 give type 2, and 0.601 gives type 3.
    const Case cases[] = {
        {1, {0, 0.349}, 1, 0},
        {1, {1, 0.35}, 5, 2},
        {1, {0, 0.6}, 1, 2},
        {1, {0, 0.601}, 1, 3},
        {2, {0, 0.199}, 1, 0},
        {2, {1, 0.2}, 6, 1},
        {2, {0, 0.4}, 1, 1},
        {2, {0, 0.401}, 1, 2},
        {2, {0, 0.7}, 1, 2},
        {2, {0, 0.701}, 1, 3},
        {3, {0.699, 0, 0.249}, 0, 0},
        {3, {0.7, 0, 0.25}, 1, 1},
        {3, {0, 1, 0.5}, 6, 1},
        {3, {1, 1, 0.501}, 6, 2},
        {3, {0, 0, 0.75}, 0, 2},
        {3, {0, 0, 0.751}, 0, 3},
        {4, {1}, 0, 3},
        {5, {}, 6, 2},
    };
    for (auto [box, draws, slot, setType] : cases) {
        SCOPED_TRACE(testing::PrintToString(box) + testing::PrintToString(draws));
        // Five more draws make the extras, spread from 0.1 to 5 and rounded to one decimal: 0.25
        // gives 0.1 + 0.25 x 4.9 = 1.325, so 1.3. A box that took one draw too many or too few
        // before them would shift these values.
        draws.insert(draws.end(), {0, 1, 0.25, 0.75, 0.1});
        random.script(draws);
        const EquiData piece = equi().endlessEquiGeneration(box);
        EXPECT_EQ(piece.equiClass, slot);
        EXPECT_EQ(piece.equiType, setType);
        EXPECT_THAT(piece.equipExtra, ElementsAre(0.1f, 5, 1.3f, 3.8f, 0.6f, 50, 200));
    }
}

TEST_F(Generators, BuildersAppendWholePiecesEvenToAFullBag) {
    base().equiBageCap = 0;
    // The first draw picks set type 1 and the five zeros give the lowest extras, 0.1 each. The
    // slot is fixed at 0 and takes no draw.
    random.script({0.3, 0, 0, 0, 0, 0});
    equi().endlessEqui0();
    equi().angelGeneration();
    equi().angelTanxiGeneration();
    const Pieces expected{{.isEndless = true,
                           .equiType = 1,
                           .equiMoney = 1,
                           .equiName = "<color=#FF8B00>免伤的</color><color=#FF8B00>无尽命运</color>0",
                           .equiFixedAttribute = 5,
                           .equipExtra = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 50, 200}},
                          {.equiLevel = 101,
                           .equiMoney = 1,
                           .equiClass = 101,
                           .equiName = "<color=red>大天使的庇护</color>",
                           .equiQuality = 101,
                           .equiFixedAttribute = 1000,
                           .equipExtra = {200, 200, 200, 200}},
                          {.isEndless = true,
                           .isSynthesis = true,
                           .equiLevel = 10002,
                           .equiMoney = 1,
                           .equiClass = 10002,
                           .equiName = "<color=#00FBFD>大天使的叹息</color>",
                           .equiQuality = 10002,
                           .equiFixedAttribute = 8000}};
    EXPECT_EQ(bag(), expected);
}

}  // namespace yunjie::test
