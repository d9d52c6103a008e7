/*
 * Restarts the game with a record prepared beforehand and checks what the start works out from it:
 * bonuses of cards and packages, ad cards that end with the day, and contribution tiers. Each
 * table runs on one and the same record, so a start has to replace the last round's values and not
 * add to them.
 */
#include "core/Attributes.h"
#include "support/GameTest.h"

namespace yunjie::test {

using StartUp = GameTest;

TEST_F(StartUp, WorksTheCardBonusesOutAnew) {
    // The bonuses add up: the bag has 100 places, month gives 200 and season 300, so both together
    // make 600. The last row, with nothing held, must fall back to 100.
    const struct {
        std::string_view held;
        std::tuple<int, int, int, float, int, int> bagAdsBarDamageDigsFloors;
    } cases[] = {
        {"month", {300, 7, 0, 0.2f, 1, 10}},
        {"season", {400, 7, 1, 0.3f, 2, 10}},
        {"year", {600, 7, 2, 0.4f, 3, 20}},
        {"month season", {600, 14, 1, 0.5f, 3, 20}},
        {"season year", {900, 14, 3, 0.7f, 5, 30}},
        {"month year package1", {800, 114, 2, 0.6f, 14, 30}},
        {"END package2", {1100, 17, 3, 0.5f, 10, 50}},
        {"month season year END", {2100, 38, 3, 0.9f + 0.5f, 11, 90}},
        {"", {100, 0, 0, 0, 0, 0}},
    };
    for (const auto& [held, expected] : cases) {
        const auto holds = [list = held](std::string_view card) { return list.find(card) != list.npos; };
        // The restart takes a millisecond, so a card that is not held ends exactly at the start.
        const auto endOf = [&](std::string_view card) { return now() + (holds(card) ? 2ms : 1ms); };
        player().monthEndTime = endOf("month");
        player().seasonEndTime = endOf("season");
        player().yearEndTime = endOf("year");
        player().isEND = holds("END");
        player().dingZhi1 = holds("package1");
        player().dingZhi2 = holds("package2");
        restart();
        const auto& save = player();
        EXPECT_EQ(std::tie(base().equiBageCap, save.adsADDCnt, save.equiBarADDCnt, save.endDmgMult, save.starDigCnt,
                           save.endlessSubCnt),
                  expected)
            << held;
    }
    EXPECT_EQ(player().dingZhi1zuanShiAdd, 220);
}

TEST_F(StartUp, AdCardsLastUntilTheFirstStartOfAnotherDay) {
    player().adsCard = 3;
    // The test clock starts at 09:00, so this start is at 23:00 on the same day and the next one
    // is past midnight.
    restart(14h);
    EXPECT_EQ(player().adsCard, 3);
    restart(1h);
    EXPECT_EQ(player().adsCard, 0);
    EXPECT_EQ(prefs().getInt("通过防沉迷"), 1);
}

TEST_F(StartUp, GrantsTheHighestContributionTier) {
    // Pairs such as 4479 and 4480 stand on both sides of a threshold. Only the highest tier
    // reached counts: at 4480 the first value is 350, not 300 plus 350.
    const struct {
        int contribution;
        std::tuple<int, int, int, int, float, float, float, float, float> values;
    } cases[] = {
        {69, {0, 100, 0, 0, 0, 0, 0, 0, 0}},          {70, {50, 90, 20, 2, 0, 0, 0, 0, 0}},
        {4479, {300, 40, 120, 12, 0, 0, 0, 0, 0}},    {4480, {350, 30, 140, 14, 0.5f, 2, 1, 0.5f, 1}},
        {8960, {400, 20, 160, 16, 1.5f, 5, 3, 1, 2}}, {100'000, {450, 10, 180, 18, 3, 10, 5, 2, 3}},
    };
    for (const auto& [contribution, values] : cases) {
        base().contribute = contribution;
        restart();
        const auto& b = base();
        EXPECT_EQ(std::tie(b.contributeDmgAdd, b.contributeIntervalAdd, b.diamondAdd, b.equiGiveAdd, b.flnalDmg,
                           b.flnalExp, b.contributeINTMult, b.contributeCONbaseMult, b.offlineMult),
                  values)
            << contribution;
    }
    EXPECT_EQ(text("Contribute.cExpText"), "经验加成:450%");
}

}  // namespace yunjie::test
