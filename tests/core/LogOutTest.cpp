#include "support/GameTest.h"

namespace yunjie::test {

using LogOutTest = GameTest;

TEST_F(LogOutTest, SavesAndQuitsOnlyOnceTheStoreHasSignedThePlayerOut) {
    const auto closedPlayTime = testing::Contains("Play time: closed");
    base().money = 7;
    store.callsLeft = 0;
    call("LogOut.logOut");
    EXPECT_THAT(logged, Not(closedPlayTime));
    EXPECT_TRUE(shown("LogOut.failed"));
    EXPECT_FALSE(engine().hasQuit());

    store.callsLeft = -1;
    call("LogOut.logOut");
    EXPECT_FALSE(store.user);
    EXPECT_THAT(logged, closedPlayTime);
    EXPECT_EQ(saved().playerData.money, 7);
    EXPECT_TRUE(engine().hasQuit());
}

TEST_F(LogOutTest, StaysSignedInWhenTheSaveFailsUnlessPressedAgain) {
    disk.operationsLeft = 0;
    call("LogOut.logOut");
    EXPECT_TRUE(shown("ExitGame.warned"));
    EXPECT_TRUE(store.user);
    EXPECT_FALSE(engine().hasQuit());

    call("LogOut.logOut");
    EXPECT_TRUE(engine().hasQuit());
}

TEST_F(LogOutTest, TheTapThatGivesUpTheProgressQuitsThoughTheSignOutFailsToo) {
    disk.operationsLeft = 0;
    store.callsLeft = 0;
    call("LogOut.logOut");
    EXPECT_FALSE(engine().hasQuit());

    call("LogOut.logOut");
    EXPECT_TRUE(store.user);
    EXPECT_THAT(logged, testing::Contains("Play time: closed"));
    EXPECT_TRUE(engine().hasQuit());
}

}  // namespace yunjie::test
