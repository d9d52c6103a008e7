/*
 * Takes the start menu from launch to the game scene, to a stay on the start screen or to
 * quitting, by way of the login sheet and the play-time check. The store's signed-in user, its
 * `callsLeft` and the configured play-time code are set beforehand to choose the outcome. `call`
 * is used where an action should run its course, `press` where it should stay under way, and
 * `logged` shows the steps taken.
 */
#include "scene/Scenes.h"
#include "support/GameTest.h"

namespace yunjie::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class StartMenuTest : public testing::Test, public Headless {
protected:
    StartMenuTest() { store.user.reset(); }

    void launchFromTheStart() {
        // Cleared first, so that what a test finds and counts in the log belongs to this launch
        // alone.
        logged.clear();
        launch(allScenes());
    }

    void type(std::string_view field, std::string words) { engine().scene()->find(field)->write(std::move(words)); }
    bool inGame() const { return engine().sceneIndex() == 1; }
};

TEST_F(StartMenuTest, AFirstLaunchLogsInIsAdmittedAndLoadsTheGame) {
    config.set("store.address", "http://first");
    launchFromTheStart();
    frames(3);
    EXPECT_EQ(store.config.address, "http://first");
    EXPECT_EQ(prefs().getInt("loading"), 1);
    EXPECT_TRUE(shown("LoginSheet.sheet"));
    EXPECT_FALSE(shown("StartMenu.loadScreen"));

    call("LoginSheet.enterAsGuest");
    EXPECT_THAT(logged, IsSupersetOf({"login sucess:guest", "Play time answered 500: admitted", "Play time: entered"}));
    EXPECT_FALSE(shown("LoginSheet.sheet"));
    EXPECT_TRUE(shown("StartMenu.loadScreen"));
    EXPECT_EQ(text("StartMenu.text"), "0%");
    EXPECT_FALSE(inGame());

    frames(1);
    ASSERT_TRUE(inGame());
    EXPECT_EQ(text("StartMenu.text"), "100%");
    EXPECT_EQ(std::get<float>(control("StartMenu.slider").value), 1);

    // The menu lives on in the game scene, and its load has ended.
    frames(3);
    call("StartMenu.tryAgain");
    call("StartMenu.StopAnti");
    EXPECT_EQ(logged.back(), "Play time: left");
}

TEST_F(StartMenuTest, OnlyASignedInPlayerWhoHasEnteredBeforeSkipsTheLoginAndNeedsNoStore) {
    launch();
    // No store call succeeds from here on, so the one round that gets into the game has done
    // without the store.
    store.callsLeft = 0;
    for (const bool signedIn : {false, true}) {
        for (const int admitted : {0, 1}) {
            SCOPED_TRACE(fmt::format("signed in: {}, admitted: {}", signedIn, admitted));
            store.user = signedIn ? std::optional(User{"me", "me"}) : std::nullopt;
            prefs().set(admittedKey, admitted);
            launchFromTheStart();
            const bool returning = signedIn && admitted == 1;
            EXPECT_EQ(shown("LoginSheet.sheet"), !returning);
            // The counts are compared with a bool, so they have to be exactly 1 or 0: set up once
            // for a player who must log in, entered once for one who skips it.
            EXPECT_EQ(std::ranges::count(logged, "Play time: set up for yunjie"), !returning);
            EXPECT_EQ(std::ranges::count(logged, "Play time: entered"), returning);
            frames(1);
            EXPECT_EQ(inGame(), returning);
        }
    }
}

TEST_F(StartMenuTest, AFailedLoginSaysSoAndCanBeTriedAgain) {
    launchFromTheStart();
    // The spaces around the name are dropped on the way to the store, as the check for 小云 at the
    // end shows.
    type("LoginSheet.account", " 小云 ");
    call("LoginSheet.signIn");
    EXPECT_FALSE(store.user) << "there is no password yet";

    type("LoginSheet.password", "open sesame");
    store.callsLeft = 0;
    call("LoginSheet.signIn");
    frames(3);
    EXPECT_THAT(logged, Contains("encounter exception:0 message:the store is down"));
    EXPECT_THAT(text("LoginSheet.failure"), HasSubstr("连不上服务器"));
    EXPECT_TRUE(shown("LoginSheet.sheet"));

    store.callsLeft = -1;
    press("LoginSheet.signIn");
    // While the sign-in is under way the guest entry is closed, so the next call can't turn 小云
    // into a guest.
    EXPECT_FALSE(offer("LoginSheet.enterAsGuest").open());
    call("LoginSheet.enterAsGuest");
    frames(1);
    EXPECT_TRUE(inGame());
    EXPECT_EQ(store.user->name, "小云");
    EXPECT_THAT(logged, Not(Contains(HasSubstr("sesame"))));
}

TEST_F(StartMenuTest, CancellingQuitsEvenWhileAnAttemptIsUnderWay) {
    launchFromTheStart();
    press("LoginSheet.enterAsGuest");
    call("LoginSheet.cancel");
    EXPECT_TRUE(engine().hasQuit());
    EXPECT_EQ(logged.back(), "登录取消");
}

TEST_F(StartMenuTest, APlayTimeRefusalSignsOutAndQuits) {
    struct Case {
        const char* code;
        bool logOutWorks, closesService;
    };
    for (const Case& refusal : {Case{"1030", true, true}, {"9002", true, false}, {"1030", false, true}}) {
        SCOPED_TRACE(refusal.code);
        config.set("playTime.code", refusal.code);
        // One call is enough for the login, so with a limit of 1 the log-out fails. The game must
        // quit all the same, with the user still signed in.
        store.callsLeft = refusal.logOutWorks ? -1 : 1;
        launchFromTheStart();
        call("LoginSheet.enterAsGuest");
        EXPECT_TRUE(engine().hasQuit());
        EXPECT_EQ(!store.user, refusal.logOutWorks);
        EXPECT_EQ(std::ranges::count(logged, "Play time: closed"), refusal.closesService);
        EXPECT_EQ(prefs().getInt(admittedKey), 0);
    }
}

TEST_F(StartMenuTest, AnyOtherPlayTimeCodeLeavesTheStartScreenUpWithAWayOn) {
    config.set("playTime.code", "1050");
    launchFromTheStart();
    call("LoginSheet.enterAsGuest");
    frames(3);
    EXPECT_FALSE(inGame() || engine().hasQuit());
    EXPECT_TRUE(store.user);
    EXPECT_THAT(logged, Contains("Play time answered 1050: not admitted for now, so the start screen stays"));

    // The new code counts from the next attempt on, so no new launch is needed.
    config.set("playTime.code", "500");
    call("StartMenu.tryAgain");
    call("LoginSheet.enterAsGuest");
    frames(1);
    EXPECT_TRUE(inGame());
}

}  // namespace
}  // namespace yunjie::test
