/*
 * Checks the journal, which keeps actions whose outcome is unknown, and the line that tells the
 * player when the store is silent. An action is written to the preferences under "pending." and
 * its kind, and it stays there until the store settles it or refuses for good to say. Settling
 * pays and charges, while giving up does neither, and both can leave a notice. An entry also
 * belongs to the store and account it began on, so many tests restart the game under another
 * address or user and look at what is still held. The first test compares the kinds known at run
 * time with those in the sources.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "online/Actions.h"
#include "online/ShelterTest.h"

namespace yunjie::test {
namespace {

// A kind that only the tests define: the journal must know it all the same.
std::string settlePlanted(const Terms& terms, const Settled&) { return "planted " + terms.at("n"); }
std::string givePlantedUp(const Terms&) { return ""; }
// Defining the object is enough for Journal::kinds() to list it; no test registers it by hand.
const ActionKind planted{"planted", "", settlePlanted, givePlantedUp};

/// The names of the kinds that the game's sources define, as they read.
std::set<std::string> kindsInTheSources() {
    // Matches a definition whose first member is the name, written either as {"join" or as {.name
    // = "join", and captures the word in the quotes.
    const std::regex definition(R"re(ActionKind\s+[\w:]+\s*\{\s*(?:\.name\s*=\s*)?"(\w+)")re");
    std::set<std::string> names;
    // The folder must not contain this test, or "planted" would be found as well and the two sets
    // would differ.
    for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator found(text.begin(), text.end(), definition), end; found != end; ++found) {
            // Names have to be unique because the pending entry is stored under the name, and two
            // kinds with the same one would share an entry.
            EXPECT_TRUE(names.insert((*found)[1]).second) << "named twice: " << (*found)[1];
        }
    }
    return names;
}

}  // namespace

TEST(Journal, KnowsEveryKindThatIsDefined) {
    std::set<std::string> known;
    for (const ActionKind* kind : Journal::kinds()) known.emplace(kind->name);
    EXPECT_TRUE(known.erase(std::string(planted.name)));
    const std::set<std::string> defined = kindsInTheSources();
    EXPECT_EQ(known, defined);
    // Equality alone would still hold if kinds had vanished from both sets, so a lower bound is
    // kept too.
    EXPECT_GE(defined.size(), 16U);
}

class StoreLine : public GameTest {
protected:
    // Twenty rebirths are what a join requires, and the boss row gives World.findBoss something to
    // find, so the outage is what makes these calls fail.
    StoreLine() {
        base().reincarnationCnt = 20;
        store.add("WorldBOSSAtt", {{"bossId", 0}, {"HP", "5000"}, {"maxHP", 10'000}});
    }
};

TEST_F(StoreLine, SaysWhenTheStoreDoesNotAnswerAndWhyUntilItDoes) {
    EXPECT_FALSE(shown("Journal.silence"));
    EXPECT_FALSE(shown("Journal.waiting")) << "a save from before has nothing pending";
    const std::pair<Cloud::Silence, const char*> failures[] = {{Cloud::Silence::unreachable, "连不上服务器"},
                                                               {Cloud::Silence::tooSlow, "服务器没有及时回应"},
                                                               {Cloud::Silence::busy, "服务器正忙"}};
    for (const char* action : {"World.findBoss", "Help.join1"}) {
        for (const auto& [failure, said] : failures) {
            SCOPED_TRACE(fmt::format("{}: {}", action, said));
            // The panel is the part of the action's name before the dot: "World.findBoss" opens
            // "World".
            open(std::string_view(action).substr(0, std::string_view(action).find('.')));
            store.failure = failure;
            store.callsLeft = 0;
            call(action);
            EXPECT_THAT(text("Journal.silence"), testing::StartsWith(said));
            store.callsLeft = -1;
            call(action);
            EXPECT_FALSE(shown("Journal.silence"));
        }
    }

    // Back, with no call of the player's: the line goes all the same, a while later.
    store.failure = Cloud::Silence::unreachable;
    store.callsLeft = 0;
    call("World.findBoss");
    frames(5);
    EXPECT_TRUE(shown("Journal.silence")) << "asked again, and still silent";
    // No action is tapped from here on, so the line can go only because the game itself asks the
    // store again.
    store.callsLeft = -1;
    frames(40, 1);
    EXPECT_FALSE(shown("Journal.silence"));
}

using Pending = ShelterTest;

/// A strengthening whose answer never came.
class Unsettled : public ShelterTest {
protected:
    Unsettled() {
        liveIn(2);
        base().money = 5'000'000;
        base().diamond = 50'000;
        open("Help");
    }

    /// A strengthening that the shelter took, and whose answer was lost.
    void strengthenUnanswered() {
        // The read is answered, and the write that follows is carried out but its answer is lost.
        store.callsLeft = 1;
        store.actsOnTheFirstFailure = true;
        call("Help.str1Help");
        store.callsLeft = -1;
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(prefs().getString("pending.strengthen").empty());
    }

    void expectUncharged() {
        EXPECT_EQ(base().money, 5'000'000);
        EXPECT_EQ(base().diamond, 50'000);
        EXPECT_EQ(player().helpContribute, 0);
    }
};

TEST_F(Pending, TellsWhichActionWaitsAndWhatBecameOfIt) {
    open("Help");
    store.callsLeft = 1;
    call("Help.join3");
    EXPECT_EQ(text("Journal.waiting"), "等待服务器确认：加入庇护所");
    EXPECT_EQ(offer("Help.join3").lock, "等待服务器确认上次的加入庇护所");
    EXPECT_FALSE(shown("Journal.notice"));

    // The journal asks again a while later, or as soon as another call is answered.
    store.callsLeft = -1;
    // After ten frames the journal has not asked yet; sixty more take it past its next attempt.
    // The join was never carried out, so it ends as not completed.
    frames(10);
    EXPECT_TRUE(shown("Journal.waiting"));
    frames(60);
    EXPECT_FALSE(shown("Journal.waiting"));
    EXPECT_EQ(text("Journal.notice"), "加入3号庇护所没有完成");
    EXPECT_TRUE(offer("Help.join3").open());
    call("Journal.dismiss");
    EXPECT_FALSE(shown("Journal.notice"));
}

TEST_F(Unsettled, EndsWithoutPayingOrChargingWhenTheStoreRefusesForGoodToSay) {
    const std::string unknown = "服务器无法确认强化庇护所是否完成：没有扣除金币和钻石，也没有记贡献，今天还可以强化";
    // An empty text marks a refusal that may pass, after which the action must stay pending. The
    // others end it without pay or charge.
    const std::pair<int, std::string> refusals[] = {
        {StoreError::notFound, unknown},
        {StoreError::unauthorized, unknown + "；登录已失效，下次启动游戏时需要重新登录"},
        {403, unknown},
        // These may pass.
        {429, ""},
        {503, ""},
    };
    for (const auto& [status, said] : refusals) {
        SCOPED_TRACE(status);
        // Signs in anew for each round, because the unauthorized refusal tells the player that the
        // login has expired.
        store.user = User{"me", "me"};
        strengthenUnanswered();
        store.settleRefusal = status;
        call("Journal.settleAll");
        // Lets enough time pass for the journal to ask again by itself, which must not change the
        // outcome.
        frames(3, 31);
        expectUncharged();
        if (said.empty()) {
            EXPECT_EQ(text("Journal.waiting"), "等待服务器确认：强化庇护所");
            EXPECT_FALSE(offer("Help.strHelp").open());
            EXPECT_FALSE(shown("Journal.notice"));
            store.settleRefusal = 0;
            call("Journal.settleAll");
            EXPECT_THAT(text("Journal.notice"), HasSubstr("强化庇护所已经完成"));
            // This branch ended in a completed strengthening, so the purse, the points and the day
            // have to be renewed for the next round. After a final refusal the day is still free
            // and nothing was charged.
            base().money = 5'000'000;
            base().diamond = 50'000;
            player().helpContribute = 0;
            wait(24h);
        } else {
            EXPECT_FALSE(shown("Journal.waiting"));
            EXPECT_EQ(text("Journal.notice"), said);
            EXPECT_TRUE(offer("Help.strHelp").open());
            EXPECT_EQ(saved().playerData.money, 5'000'000);
            EXPECT_EQ(prefs().getString("pending.strengthen"), "");
        }
        store.settleRefusal = 0;
        call("Journal.dismiss");
    }
}

TEST_F(Unsettled, OfEachKindEndsWithoutPayingWhenTheStoreRefusesForGoodToSay) {
    const std::pair<const char*, const char*> stored[] = {
        {"join", "shelter=3"},
        {"leave", "day=2026-03-02 09:00:00"},
        {"strengthen", "day=2026-03-02 09:00:00&offer=超级强化"},
        {"apply", "day=2026-03-02 09:00:00&seat=2"},
        {"resign", "higher=0"},
        {"dismiss", ""},
        {"resetSeats", "rows=1:1,2:2"},
        {"race", "ids=&wins=1"},
        {"worldBoss", "dealt=900&found=5000&maxHp=10000&points=6000"},
        {"stats", "day=2026-03-02 09:00:00&standing=20 1"},
        {"ban", ""},
        {"upload", "earlier=&hadCopy=0"},
        {"deleteCopy", "earlier=&hadCopy=0"},
    };
    // Plants one entry per kind as if it had been left by an earlier run, such as
    // "action=joinx&shelter=3" under pending.join. The refusal is set before the restart, so the
    // start itself meets it.
    for (const auto& [kind, terms] : stored) {
        prefs().mark(fmt::format("pending.{}", kind), fmt::format("action={}x&{}", kind, terms));
    }
    const Data::PlayerData before = base();
    store.settleRefusal = StoreError::notFound;
    restart();
    EXPECT_FALSE(shown("Journal.waiting"));
    // The lines follow the alphabetical order of the kinds. There are 11 for 13 entries, because
    // stats and ban are given up without a word.
    EXPECT_EQ(text("Journal.notice"),
              "服务器无法确认申请席位是否完成，以刷新后的席位为准，今天还可以申请\n"
              "服务器无法确认删除云存档是否完成，今天还可以删除\n"
              "服务器无法确认罢免是否完成，以刷新后的席位为准\n"
              "服务器无法确认加入3号庇护所是否完成，暂按没有加入算\n"
              "服务器无法确认离开庇护所是否完成，暂按还在原来的庇护所算，今天还可以离开\n"
              "服务器无法确认挑战的进度是否记上，以刷新后的进度为准\n"
              "服务器无法确认重置席位是否完成，以刷新后的席位为准\n"
              "服务器无法确认辞去职位是否完成，以刷新后的席位为准\n"
              "服务器无法确认强化庇护所是否完成：没有扣除金币和钻石，也没有记贡献，今天还可以强化\n"
              "服务器无法确认上传云存档是否完成，今天还可以上传\n"
              "服务器无法确认世界boss的战果是否记上，本场没有发放奖励");
    for (const auto& [kind, terms] : stored) EXPECT_EQ(prefs().getString(fmt::format("pending.{}", kind)), "") << kind;
    // Neither the join of 3 nor the leave is taken as done, so the player still lives in 2.
    EXPECT_EQ(player().helpIdForMe, 2);
    expectUncharged();
    EXPECT_EQ(base().STR, before.STR);
    EXPECT_EQ(base().INT, before.INT);
    EXPECT_EQ(prefs().getInt("BossReward"), 0);
}

TEST_F(Unsettled, IsSettledOnlyByTheStoreAndAccountThatItBeganOn) {
    strengthenUnanswered();
    const auto expectHeld = [&](const std::string& line) {
        EXPECT_EQ(text("Journal.waiting"), line);
        EXPECT_FALSE(shown("Journal.notice"));
        EXPECT_TRUE(Journal::single->waiting(Actions::strengthening));
        // The action must not even be put to a store or an account that it does not belong to,
        // however long the game runs there.
        EXPECT_TRUE(store.settled.empty());
        expectUncharged();
    };

    config.set("store.address", "https://elsewhere.example/");
    restart();
    expectHeld("换回本机的服务器和账号“me”后才能确认：强化庇护所");
    frames(3, 31);
    expectHeld("换回本机的服务器和账号“me”后才能确认：强化庇护所");

    config.set("store.address", "");
    // The address is right again but the user is not, so the line now names the account alone.
    store.user = User{"you", "小云"};
    restart();
    expectHeld("账号“me”登录后才能确认：强化庇护所");

    // With both restored the start settles the action, and the 5,000,000 is charged at last.
    store.user = User{"me", "me"};
    restart();
    EXPECT_FALSE(shown("Journal.waiting"));
    EXPECT_THAT(text("Journal.notice"), HasSubstr("强化庇护所已经完成"));
    EXPECT_EQ(base().money, 0);
}

TEST_F(Unsettled, OfAnotherStoreNamesItsAddress) {
    config.set("store.address", "https://first.example");
    // The restart brings the new address into use before the action begins, so that the entry
    // belongs to it and the waiting line can quote it.
    restart();
    open("Help");
    strengthenUnanswered();
    config.set("store.address", "");
    restart();
    EXPECT_EQ(text("Journal.waiting"), "换回服务器 https://first.example 和账号“me”后才能确认：强化庇护所");
}

TEST_F(Unsettled, WrittenByAnEarlierVersionIsSettledByTheStoreThatIsSignedIn) {
    // Makes the store remember the action as carried out. The entry planted next names neither
    // store nor account, so whichever is signed in may settle it, and the charge follows.
    store.applied["earlier"][1] = {};
    prefs().mark("pending.strengthen", "action=earlier&day=2026-03-02 09:00:00&offer=超级强化");
    config.set("store.address", "https://elsewhere.example");
    restart();
    EXPECT_TRUE(store.settled.contains("earlier"));
    EXPECT_THAT(text("Journal.notice"), HasSubstr("超级强化庇护所成功"));
    EXPECT_EQ(base().money, 0);
}

TEST_F(Unsettled, StaysWhileTheStoreCannotTellWhatBecameOfIt) {
    strengthenUnanswered();
    // The store answers but cannot say what happened, which is not a refusal. Giving up here could
    // drop a charge for something that was done, so the entry stays, also through a restart.
    store.forgetsActions = true;
    call("Journal.settleAll");
    frames(3, 31);
    EXPECT_EQ(text("Journal.waiting"), "服务器无法确定是否已经完成，仍在等待：强化庇护所");
    EXPECT_FALSE(shown("Journal.notice"));
    EXPECT_FALSE(offer("Help.strHelp").open());
    expectUncharged();

    restart();
    EXPECT_EQ(text("Journal.waiting"), "服务器无法确定是否已经完成，仍在等待：强化庇护所");
    store.forgetsActions = false;
    // No tap is needed: once the store can tell again, the journal's own next attempt settles the
    // action.
    frames(3, 31);
    EXPECT_FALSE(shown("Journal.waiting"));
    EXPECT_THAT(text("Journal.notice"), HasSubstr("强化庇护所已经完成"));
}

TEST_F(Pending, TakesUpAtAStartTheActionsOfEveryKindThatIsDefined) {
    // The terms after the action's id reach settlePlanted, so n=7 comes back as "planted 7".
    prefs().mark("pending.planted", "action=p1&n=7");
    restart();
    EXPECT_TRUE(store.settled.contains("p1"));
    EXPECT_EQ(text("Journal.notice"), "planted 7");
    EXPECT_EQ(prefs().getString("pending.planted"), "");
}

TEST_F(Pending, LeftoverWorkThatTheStoreRefusesForGoodIsGivenUp) {
    // Names a row that the test never adds. The entry must go after the refusal, or it would be
    // tried again at later starts.
    prefs().mark("pending.vacateSeats", "action=redo&rows=404:2");
    restart();
    EXPECT_EQ(prefs().getString("pending.vacateSeats"), "");
}

}  // namespace yunjie::test
