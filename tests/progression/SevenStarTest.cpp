/*
 * Tests the two star sets: how they open, how a star is chosen, upgraded and given back, and what
 * the panels say. Materials are written and read as one array in a fixed order, so a price or a
 * refusal is checked in a single comparison. The first set opens at 5 rebirths; the second needs 8
 * and a grant as well. A star number of 0 means that nothing is chosen, which decides between the
 * choice screen and the star's own screen.
 */
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

class SevenStars : public GameTest {
protected:
    /// Stones, crystals, gold and diamonds.
    using Materials = std::array<std::int64_t, 4>;

    static void hold(const Materials& amounts) {
        player().starStone = amounts[0];
        player().starCrystal = amounts[1];
        base().money = amounts[2];
        base().diamond = amounts[3];
    }

    static Materials held() { return {player().starStone, player().starCrystal, base().money, base().diamond}; }

    /// The names of the screens and notices that are shown, joined.
    std::string showing() const {
        // Joining the names lets one comparison prove both that the expected screen is shown and
        // that none of the others is.
        std::string names;
        for (const std::string name :
             {"sevenStar01", "sevenStar02", "seven2Star01", "seven2Star02", "seven2StarOpen", "go8"}) {
            if (shown("SevenStar." + name)) names += name;
        }
        return names;
    }
};

TEST_F(SevenStars, EachEntryLeadsToOneScreenOrNotice) {
    const struct {
        int set, rebirths;
        bool secondGranted;
        int star;
        const char* screen;
    } cases[] = {
        {1, 4, true, 1, "go8"},          {1, 5, false, 0, "sevenStar01"},    {1, 5, false, 7, "sevenStar02"},
        {2, 7, true, 1, "go8"},          {2, 8, false, 1, "seven2StarOpen"}, {2, 8, true, 0, "seven2Star01"},
        {2, 8, true, 2, "seven2Star02"},
    };
    for (const auto& [set, rebirths, secondGranted, star, screen] : cases) {
        // Leaves the panel first, so a screen from the previous case is not mistaken for this
        // one's.
        call("Panels.home");
        base().reincarnationCnt = rebirths;
        player().sevenStar2Have = secondGranted;
        (set == 1 ? player().sevenStar : player().sevenStar2) = star;
        call(set == 1 ? "SevenStar.choiceSevenStarScene" : "SevenStar.choiceSevenStar2Scene");
        EXPECT_EQ(showing(), screen) << set << " " << rebirths;
    }
}

TEST_F(SevenStars, NoStarCanBeInBothSets) {
    // The first two picks give star 3 to the second set and star 4 to the first. The last two ask
    // for a star that the other set holds, and change nothing.
    for (const char* pick : {"choiceSeven2Star3", "choiceSevenStar4", "choiceSevenStar3", "choiceSeven2Star4"}) {
        call(std::string("SevenStar.") + pick);
    }
    EXPECT_EQ(player().sevenStar, 4);
    EXPECT_EQ(player().sevenStar2, 3);
}

TEST_F(SevenStars, AnUpgradeTakesExactlyItsCostOrNothing) {
    const struct {
        int level;
        Materials cost;
        const char* words;
    } steps[] = {
        {0, {100, 0, 1'000'000, 10'000}, "材料需求:\n星石x100,金币x100万,钻石x1万"},
        {9, {1900, 0, 19'000'000, 190'000}, "材料需求:\n星石x1900,金币x1900万,钻石x19万"},
        {10, {2100, 200, 21'000'000, 210'000}, "材料需求:\n星石x2100,星晶x200,金币x2100万,钻石x21万"},
        {29, {5900, 580, 59'000'000, 590'000}, "材料需求:\n星石x5900,星晶x580,金币x5900万,钻石x59万"},
    };
    for (const int set : {1, 2}) {
        const std::string upgrade = fmt::format("SevenStarPanel.upSelf{}", set);
        // A reference into the live record, so it shows the level after the upgrade.
        Int32& own = set == 1 ? player().sevenStarLv : player().sevenStar2Lv;
        for (const auto& [level, cost, words] : steps) {
            SCOPED_TRACE(fmt::format("set {}, level {}", set, level));
            player().sevenStarLv = player().sevenStar2Lv = 5;
            own = level;
            for (std::size_t lacking = 0; lacking < cost.size(); ++lacking) {
                Materials tooFew = cost;
                // One unit short of a single material must block the upgrade without taking the
                // others. A material that costs nothing cannot run short and is skipped.
                if (--tooFew[lacking] < 0) continue;
                hold(tooFew);
                call(upgrade);
                EXPECT_EQ(held(), tooFew);
            }
            // Read before the paid upgrade, which moves the panel on to the next level.
            EXPECT_EQ(text(set == 1 ? "SevenStarPanel.need" : "SevenStarPanel.need2"), words);

            hold(cost);
            call(upgrade);
            EXPECT_EQ(held(), Materials{});
            EXPECT_EQ(own, level + 1);
            // The 5 is the other set's level, so the sum shows that it was left alone.
            EXPECT_EQ(saved().sevenStarLv + saved().sevenStar2Lv, level + 1 + 5);
        }
    }
}

TEST_F(SevenStars, AtTheHighestLevelAPressOnlySavesAndRefreshes) {
    player().sevenStar2Lv = 30;
    // More than the level 29 cost of every material, so it is the level limit that stops the
    // upgrade.
    hold({9000, 900, 90'000'000, 900'000});
    call("SevenStarPanel.upSelf2");
    EXPECT_EQ(saved().sevenStar2Lv, 30);
    EXPECT_EQ(text("SevenStarPanel.have2"), "星石:9000\n星晶:900\n金币:90000000\n钻石:900000");
}

TEST_F(SevenStars, AResetCostsDiamondsKeepsTheLevelAndReturnsToTheChoice) {
    player().sevenStar = 1;
    player().sevenStar2Lv = 12;
    call("SevenStar.choiceSeven2Star5");
    const std::string description = "上生星12级:\n攻击36%概率恢复当前生命值的30%\n每级提升3%概率,最高30级";

    // One diamond below the price of 10,000: the star and its screen stay.
    base().diamond = 9999;
    call("SevenStarPanel.reSetSevenStar2");
    EXPECT_EQ(player().sevenStar2, 5);
    EXPECT_EQ(showing(), "seven2Star02");

    ++base().diamond;
    call("SevenStarPanel.reSetSevenStar2");
    const Data::PlayerSaveData file = saved();
    EXPECT_EQ(file.playerData.diamond, 0);
    EXPECT_EQ(file.sevenStar2, 0);
    // The level belongs to the set and not to the star, so the next choice starts at 12.
    EXPECT_EQ(file.sevenStar2Lv, 12);
    EXPECT_EQ(file.sevenStar, 1);
    EXPECT_EQ(showing(), "seven2Star01");
    EXPECT_EQ(text("SevenStarPanel.self2"), description);
}

TEST_F(SevenStars, TheDescriptionGivesTheChanceAtTheSetsLevel) {
    // The chance is the level times the step, as in 30 x 2 = 60 percent. Star 7 starts from 99
    // percent instead: 99 + 30 x 0.001 = 99.03.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 30, "贪狼星30级:\n受伤60%概率恢复当前最大生命值的10%\n每级提升2%概率,最高30级"},
        {4, 7, "文曲星7级:\n受伤7%概率返还法力+防御的100%伤害\n每级提升1%概率,最高30级"},
        {7, 0, "司命星0级:\n99%概率免疫伤害\n每级提升0.001%概率,最高30级"},
        {7, 30, "司命星30级:\n99.03%概率免疫伤害\n每级提升0.001%概率,最高30级"},
    };
    for (const auto& [star, level, description] : cases) {
        player().sevenStar = star;
        player().sevenStarLv = level;
        open("SevenStarPanel");
        EXPECT_EQ(text("SevenStarPanel.self"), description);
    }
}

}  // namespace
}  // namespace yunjie::test
