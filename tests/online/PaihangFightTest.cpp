/*
 * Runs the duel against a rival from the floors board with scripted draws and small time steps,
 * and reads the outcome from the log and the health texts. begin() picks the best rival and lets
 * the pause pass, after which swings() moves the blows on. The last argument of addRival() sets
 * the rival's attributes.
 */
#include "online/BoardsTest.h"

namespace yunjie::test {

class Sparring : public BoardsTest {
protected:
    Sparring() {
        // A ban keeps the main fight off, and so leaves every draw to the duel.
        player().ban = true;
        base().STR = base().AGI = base().CON = base().INT = 250;
        stats().clear();
    }

    /// Starts a duel with the best rival, and waits out its pause.
    void begin() {
        random.script({0});
        call("PaihangFight.initData");
        frames(1, 1.2f);
    }

    void swings(int count) { frames(count, 0.3f); }
    std::string log() const { return text("PaihangFight.fightText"); }
    bool running() const { return offer("PaihangFight.stopForce").open(); }
};

TEST_F(Sparring, DrawsOneOfTheBestTenAndTradesBlowsUntilStopped) {
    for (int floor = 1; floor <= 12; ++floor) addRival(fmt::format("对手{}", floor), floor, 0, 1200);
    // The first draw picks from the best ten, floors 12 down to 3: 0.99 gives the last of them,
    // 对手3. The 0 and the 1 then go to the player's blow and the rival's.
    random.script({0.99, 0, 1});
    call("PaihangFight.initData");
    frames(1, 1.2f);
    // A quarter of a second after the pause nobody has struck. At 0.375 seconds each side has
    // struck once, which leaves 12,000,000 − 32,000 = 11,968,000 and 10,000,000 − 84,000 =
    // 9,916,000.
    frames(1, 0.25f);
    EXPECT_EQ(text("PaihangFight.monsterNameText"), "\u2068对手3\u2069");
    EXPECT_EQ(log(), "");
    frames(2, 0.0625f);
    EXPECT_EQ(
        log(),
        "09:00:01 <color=brown>\u2068冒险家\u2069</color>攻击,造成<color=red><size=60>32000</size></color>点伤害\n"
        "09:00:01 <color=brown>\u2068对手3\u2069</color>攻击,造成<color=red><size=60>84000</size></color>点伤害\n");
    EXPECT_EQ(text("PaihangFight.monsterHPText"), "11968000/12000000");
    EXPECT_EQ(text("PaihangFight.playerHPText"), "9916000/10000000");

    const std::string before = log();
    call("PaihangFight.stopForce");
    swings(20);
    EXPECT_EQ(log(), before);
}

TEST_F(Sparring, EndsWhenASideFallsWhateverTheRowHoldsAndChangesNoRecord) {
    struct Case {
        std::int64_t attributes;
        const char* ending;
    };
    const Case cases[] = {{10, "成功锤死\u2068甲\u2069"},
                          {10'000, "你被\u2068甲\u2069揍死了"},
                          {Int64::highest, "你被\u2068甲\u2069揍死了"},
                          {0, "成功锤死\u2068甲\u2069"},
                          {Int64::lowest, "成功锤死\u2068甲\u2069"}};
    const Data::PlayerSaveData record = player();
    for (const auto& [attributes, ending] : cases) {
        SCOPED_TRACE(attributes);
        stats().clear();
        addRival("甲", 1, 0, attributes);
        begin();
        // Without this a duel that never began would pass for one that ended.
        ASSERT_TRUE(running());
        swings(20);
        EXPECT_FALSE(running());
        EXPECT_THAT(log(), testing::EndsWith(fmt::format(" <color=yellow><size=65>{}</size></color>\n", ending)));
        EXPECT_EQ(shown("PaihangFight.won"), attributes <= 10);
    }
    EXPECT_TRUE(player() == record);
}

TEST_F(Sparring, ABlowThatCannotPierceDealsOneOrNothing) {
    addRival("<size=1>", 1, 0, 2000);
    begin();
    // Scripted after begin(), which scripts a draw of its own to choose the rival.
    random.script({0.25, 0.5, 0.75, 0.5});
    swings(2);
    EXPECT_THAT(log(), testing::ContainsRegex("<size=60>0<.*<size=60>1<"));
    EXPECT_THAT(log() + text("PaihangFight.monsterNameText"), Not(HasSubstr("<size=1>")));
}

TEST_F(Sparring, DoesNotStartWithoutAFitRow) {
    begin();
    EXPECT_FALSE(running());

    addRival("甲", 1);
    store.callsLeft = 0;
    begin();
    EXPECT_FALSE(running());

    // A negative count lifts the limit on store calls, so that the text in a number's field is the
    // one reason left to refuse.
    store.callsLeft = -1;
    stats().front().fields["baseAtt"] = "很多";
    begin();
    EXPECT_FALSE(running());
}

}  // namespace yunjie::test
