/*
 * Tests the ordinary and the grand rebirth: what they demand, what they carry over, which
 * equipment they spare and how the running fight follows. The tests set up the live record, call
 * the panel's action and compare the record, the saved file or the panel with what is expected.
 * The ordinary rebirth needs a level of 100 x (rebirths + 1), so level and rebirth count are set
 * together through one helper.
 */
#include "combat/Fight.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

using Pieces = std::vector<Data::EquiData>;

class Rebirth : public GameTest {
protected:
    static void stand(Int64 level, Int64 rebirths) {
        base().level = level;
        base().reincarnationCnt = rebirths;
    }

    /// Whether the action changes anything in the record.
    bool isGranted(std::string_view action) {
        // A copy, not a reference, since the action changes the live record. The whole record is
        // compared, so a refused action that touched a single field would count as granted.
        const Data::PlayerSaveData before = player();
        call(action);
        return player() != before;
    }

    /// Gives each number a value of its own, so that one that is copied, reset or mixed up shows.
    static void numberTheFields(auto& record, int next) {
        forEachField(record, [&]<class F>(auto, F& field) {
            // Strings and nested records are passed over, which is why the nested records are
            // numbered by calls of their own. Their starting numbers lie apart to keep the values
            // distinct.
            if constexpr (SaturatingNumber<F> || std::same_as<F, float>) field = static_cast<F>(next++);
        });
    }
};

TEST_F(Rebirth, CarriesResetsAndLeavesAloneExactlyWhatItShould) {
    numberTheFields(player(), 1);
    numberTheFields(player().statistics, 100);
    numberTheFields(player().achieveMent, 200);
    numberTheFields(base(), 300);
    // These settings must follow the numbering, which would overwrite them.
    player().curMT = 2;
    base().tempName = "旧名";
    stand(300, 2);
    // Odd, even, zero and larger amounts show the rounding of the half that is carried: 3 gives 1,
    // 40 gives 20, 0 gives 0 and 1001 gives 500.
    base().STRx = 3, base().AGIx = 40, base().CONx = 0, base().INTx = 1001;
    const Data::PlayerData old = base();
    // Taken before the call, so whatever is not adjusted below is required to stay as it was.
    Data::PlayerSaveData expected = player();

    call("Reincarnation.transmigration");

    expected.stageRecord = expected.progressRecord = 1;
    // Taken from the result, because the time of saving cannot be known beforehand.
    expected.logoutTime = player().logoutTime;
    const Int64 package = expected.dingZhi2JiChuSiWeiDiaoLuoShangXian;
    // Fields that are not named here must return to their defaults. The new base attributes are
    // the carried points, old and new, plus the world bonus and the package. The rates follow the
    // three rebirths: 100 experience, 20 damage, 2 injury-free and 2 hit for each.
    expected.playerData = {.reincarnationCnt = 3,
                           .diamond = old.diamond,
                           .attackInterval = 0.7f,
                           .STR = 1 + old.STRzs + expected.worldSTR + package,
                           .AGI = 20 + old.AGIzs + expected.worldAGI + package,
                           .CON = old.CONzs + expected.worldCON + package,
                           .INT = 500 + old.INTzs + expected.worldINT + package,
                           .equiBageCap = old.equiBageCap,
                           .STRzs = 1 + old.STRzs,
                           .AGIzs = 20 + old.AGIzs,
                           .CONzs = old.CONzs,
                           .INTzs = 500 + old.INTzs,
                           .ExpRate = 300,
                           .DmgRate = 60,
                           .injuryFreeRate = 6,
                           .hitRate = 6,
                           .contribute = old.contribute,
                           .contributeExpAdd = old.contributeExpAdd,
                           .contributeDmgAdd = old.contributeDmgAdd,
                           .contributeIntervalAdd = old.contributeIntervalAdd,
                           .diamondAdd = old.diamondAdd,
                           .equiGiveAdd = old.equiGiveAdd,
                           .flnalExp = old.flnalExp,
                           .flnalDmg = old.flnalDmg,
                           .offlineMult = old.offlineMult,
                           .offlineTime = old.offlineTime,
                           .contributeSTRMult = old.contributeSTRMult,
                           .contributeAGIMult = old.contributeAGIMult,
                           .contributeCONMult = old.contributeCONMult,
                           .contributeINTMult = old.contributeINTMult};
    EXPECT_EQ(base(), expected.playerData);
    EXPECT_EQ(saved(), expected);
}

TEST_F(Rebirth, ContributionDecidesTheShareOfPointsThatIsCarried) {
    // 2^40 + 3 needs more digits than a float holds, so a detour through single precision would
    // lose the 3.
    constexpr std::int64_t beyondAFloat = (1LL << 40) + 3;
    // The thresholds double from 1120 to 17920, and each adds a tenth to the share, from 50
    // percent up to the whole. A partial share of the large amount may lose its last digits (2^39
    // instead of 2^39 + 1), but the full share must be exact.
    const struct {
        int contribution;
        std::int64_t allocated, carried;
    } cases[] = {
        {1119, 1000, 500},
        {1120, 1000, 600},
        {2239, 1000, 600},
        {2240, 1000, 700},
        {4479, 1000, 700},
        {4480, 1000, 800},
        {8959, 1000, 800},
        {8960, 1000, 900},
        {17919, 10, 9},
        {0, beyondAFloat, 1LL << 39},
        {17920, beyondAFloat, beyondAFloat},
    };
    for (const auto& [contribution, allocated, carried] : cases) {
        // Replaces the whole base record, so points carried in an earlier case cannot add up.
        base() = {.level = 100, .AGIx = allocated, .contribute = contribution};
        call("Reincarnation.transmigration");
        EXPECT_EQ(base().AGIzs, carried) << contribution;
    }
}

TEST_F(Rebirth, EachKindSparesItsOwnPiecesInTheBagAndOnTheBar) {
    const Data::EquiData locked{.equiLock = true, .equiQuality = 5}, endless{.isEndless = true, .equiQuality = 3},
        praise{.isEndless = true, .equiQuality = 10001}, sigh{.isEndless = true, .equiQuality = 10002},
        shelter{.equiQuality = 101}, tireless{.equiQuality = 401};
    const std::pair<const char*, Pieces> kinds[] = {
        {"Reincarnation.transmigration", {tireless, endless, praise, sigh, shelter}},
        {"Reincarnation.daMengQianQiu", {tireless, sigh, shelter}},
    };
    for (const auto& [action, spared] : kinds) {
        // Enough for both kinds: the ordinary rebirth needs level 100 x 1001 = 100,100 here, the
        // grand one level 100,000 and 1000 rebirths.
        stand(100'100, 1000);
        // A lock does not spare a piece, and the empty slot disappears too. The spared pieces keep
        // their order.
        player().playerEquies = player().playerEquipmentBar = {locked, tireless, endless, {}, praise, sigh, shelter};
        call(action);
        EXPECT_EQ(player().playerEquies, spared) << action;
        EXPECT_EQ(player().playerEquipmentBar, spared) << action;
        EXPECT_THAT(text("Equi.backpackCapacity"), HasSubstr(fmt::format(":{}/", spared.size())));
    }
}

TEST_F(Rebirth, NeedsItsLevelAndThePanelFollowsTheFight) {
    stand(299, 2);
    open("Reincarnation");
    EXPECT_FALSE(interactable("Reincarnation.reincarnationButton"));
    EXPECT_FALSE(isGranted("Reincarnation.transmigration"));
    EXPECT_TRUE(shown("Reincarnation.GO1"));

    ++base().level;
    // The open panel follows the new level after one frame, without being opened again.
    frames(1);
    EXPECT_TRUE(interactable("Reincarnation.reincarnationButton"));
    EXPECT_TRUE(isGranted("Reincarnation.transmigration"));
    EXPECT_FALSE(shown("Reincarnation.GO1"));
    EXPECT_EQ(text("Reincarnation.reincarnationLvText"), "转生所需等级:<color=green>400</color>");
    EXPECT_EQ(text("Reincarnation.DmgRateAllText"), "伤害倍率:160%");
    EXPECT_EQ(text("Reincarnation.hitRateAllText"), "命中率:6%");
}

TEST_F(Rebirth, TheGrandRebirthRaisesBothOfItsOwnRequirements) {
    const struct {
        int level, rebirths;
        // Each refused attempt falls short by one, in the level or in the rebirths. The second
        // grand rebirth asks for twice as much as the first.
        bool granted;
    } attempts[] = {{99'999, 1000, false},  {100'000, 999, false},  {100'000, 1000, true},
                    {199'999, 2000, false}, {200'000, 1999, false}, {200'000, 2000, true}};
    for (const auto& [level, rebirths, granted] : attempts) {
        stand(level, rebirths);
        EXPECT_EQ(isGranted("Reincarnation.daMengQianQiu"), granted) << level << " " << rebirths;
    }
    EXPECT_EQ(saved().daMengCiShu, 2);
    // A grand rebirth adds one to the ordinary count: 2000 becomes 2001.
    EXPECT_EQ(saved().playerData.reincarnationCnt, 2001);
}

TEST_F(Rebirth, TheFightGoesOnFromTheNewRecord) {
    stand(100, 0);
    base().STRx = 1000;
    // Keeps the hero alive through the 40 frames before the rebirth.
    base().maxHP = 1'000'000'000;
    player().stageRecord = 7;
    player().progressRecord = 9;
    Fight& fight = *Fight::single;
    frames(40);
    // Stage 7 brings seven monsters; after the rebirth, stage 1 brings one.
    ASSERT_EQ(fight.monsters.size(), 7u);

    call("Reincarnation.transmigration");
    EXPECT_TRUE(fight.monsters.empty());

    frames(40);
    ASSERT_EQ(fight.monsters.size(), 1u);
    EXPECT_THAT(fight.monsters[0].monsterData.name, HasSubstr("史莱姆"));
    // Half of the 1000 allocated points is carried, and each of those 500 adds 10 attack.
    EXPECT_EQ(fight.playerData.AD, 80 + 500 * 10);
    EXPECT_EQ(fight.playerData.maxHP, 100);
    EXPECT_EQ(fight.playerData.DmgRate, 20);
}

}  // namespace
}  // namespace yunjie::test
