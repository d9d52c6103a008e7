// The game's own program, as a process.
#include <sys/resource.h>

#include <csignal>

#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "host/FrameLoop.h"
#include "host/WindowTest.h"
#include "playtest/FullDisk.h"
#include "playtest/GameProcess.h"

namespace yunjie::test {

using playtest::GameProcess;

// Runs the program as a process of its own on the fixture's data folder, so that a save made by
// the game inside the test can be picked up by the process, and the other way round.
class Program : public WindowTest {
protected:
    QStringList data() const { return {"--data", QString::fromStdString(folder.path)}; }

    // Reads the save from the disk, not from a running game, so call it once the process has
    // finished. The save must hold at least one player.
    Data::PlayerSaveData saved() const {
        return decodeSave(DiskFiles(folder.path).read(saveFileName).value()).playerSaveDataList.front();
    }
};

TEST_F(Program, ExplainsItselfAndItsMistakesWithoutADisplay) {
    DiskFiles(folder.path).replace("bad.conf", "\ntime.port = soon");
    const struct {
        QStringList arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {{"--help"}, 0, "--data <DIR>"},
        {{"--version"}, 0, "yunjie " + std::string(applicationVersion)},
        {{"--nonsense"}, 1, "Unknown option 'nonsense'"},
        {{"--store", "nowhere"}, 1, "store.address needs"},
        {{"--settings", data()[1] + "/bad.conf"}, 1, "bad.conf:2: time.port needs a whole number"},
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        GameProcess game("yunjie", data() + arguments, "none");
        EXPECT_EQ(game.finish(), exitCode);
        EXPECT_THAT(game.output.toStdString(), HasSubstr(says));
    }

    QProcessEnvironment noDisplay;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) noDisplay.insert(variable, "");
    for (const QString platform : {"", "xcb"}) {
        GameProcess game("yunjie", data(), platform, noDisplay);
        EXPECT_EQ(game.finish(), 1) << platform.toStdString();
        // The whole output is compared, so a further message from Qt beside the game's own would
        // fail the test.
        EXPECT_EQ(game.output.toStdString(),
                  "yunjie: the game opens a window, so it needs a display: run it on a desktop, or set DISPLAY\n");
    }
}

TEST_F(Program, RefusesASecondGameButNotTheOneAfterAKillAndSavesOnASignal) {
    // Dates the first save long before the real time that the signals are compared with.
    run("clock 2020-01-01T00:00:00");
    startPlaying();
    // Gives up the folder, or the first process would itself be refused as a second game.
    run("stop");
    {
        // The first game is never asked to finish: it is killed as the block ends, and the games
        // below must still be able to take the folder.
        GameProcess first("yunjie", data());
        first.waitForOutput(playtest::firstFrameLine);
        GameProcess second("yunjie", data());
        second.waitForOutput("another game is already using");
        second.terminate();
        EXPECT_EQ(second.finish(), 1);
    }
    for (const int signal : {SIGINT, SIGTERM}) {
        GameProcess game("yunjie", data());
        game.waitForOutput(playtest::firstFrameLine);
        // Taken just before the signal, so a later logout time can come only from a save made in
        // answer to it.
        const DateTime signalled = SystemClock().now();
        kill(static_cast<pid_t>(game.processId()), signal);
        EXPECT_EQ(game.finish(), 0) << game.output.toStdString();
        EXPECT_GT(saved().logoutTime, signalled);
    }
}

TEST_F(Program, SaysInItsWindowWhyAFolderCannotBeUsed) {
    // Holds its claim until the test ends, so each start below meets a folder in use.
    DiskFiles otherGame(folder.path);
    ASSERT_TRUE(otherGame.claim());
    // The second path lies beneath the lock, which is a file, so no folder can be there.
    for (const auto& [path, reason] :
         {std::pair(folder.path, "游戏已经在运行"), {folder.path + "/lock/x", "不是文件夹"}}) {
        driver.moveTo({.dataFolder = path});
        run("start");
        EXPECT_THAT(screenText(), HasSubstr(reason));
        run("stop");
    }
    // As a game says while its last save takes its time on a slow disk.
    otherGame.sayClosing();
    driver.moveTo({.dataFolder = folder.path});
    run("start");
    EXPECT_THAT(screenText(), HasSubstr("上一次的游戏已经关闭，还在保存进度"));
    run("stop");
    // The refused starts must have left nothing of their own in the folder.
    EXPECT_THAT(otherGame.names(), testing::ElementsAre("lock"));
}

TEST_F(Program, LeavesWordInTheLockThatItIsClosingWhichTheNextGameClears) {
    startPlaying();
    run("stop");
    // A new DiskFiles reads the word from the disk, as the next game would.
    EXPECT_TRUE(DiskFiles(folder.path).holderIsClosing());
    startPlaying();
    EXPECT_FALSE(DiskFiles(folder.path).holderIsClosing());
}

TEST_F(Program, NeverClaimsASaveThatFailed) {
    startPlaying();
    // Stays in force to the end of the test, so the process started below cannot save either.
    const playtest::FullDisk fullDisk(folder.path);
    run("open Setting");
    const auto tapQuit = [this] {
        run("frames 1 0.5");
        tap("StartMenu.StopAnti");
    };
    // The second tap tries to save and reports the failure; the third quits without a save, after
    // which the driver has no game to give.
    tapQuit();
    tapQuit();
    EXPECT_THAT(screenText(), testing::AllOf(HasSubstr("进度没有保存：磁盘空间不足"), HasSubstr("再点一次仍然退出")));
    tapQuit();
    EXPECT_THROW(driver.game(), std::runtime_error);

    GameProcess game("yunjie", data());
    game.waitForOutput(playtest::firstFrameLine);
    game.terminate();
    // Asked to end by a signal, the game has nobody to ask again, so it quits and reports the lost
    // save by its exit code.
    EXPECT_EQ(game.finish(), 1);
}

TEST_F(Program, TheDriverMeetsALimitOnTheSizeOfFilesAsTheGameDoes) {
    GameProcess driver("playtest", data(), "offscreen", {}, [] {
        // A write past this size normally raises SIGXFSZ, which ends a process. The exit code 0
        // below shows that the driver lived on and reported the error instead.
        const rlimit small{.rlim_cur = 8192, .rlim_max = 8192};
        setrlimit(RLIMIT_FSIZE, &small);
    });
    driver.write("start tester\n");
    driver.waitForOutput("无法读写本机的数据");
    // The end of its input is what tells the driver to finish.
    driver.closeWriteChannel();
    EXPECT_EQ(driver.finish(), 0) << driver.output.toStdString();
}

TEST_F(Program, TakesANewcomerFromTheLoginToTheFightInARealWindow) {
    run("start");
    // The button's place is measured in the test's own window and then clicked in the real one, so
    // both must lay out the login alike.
    const QPoint guest = middleOf(button("LoginSheet.enterAsGuest").value());
    run("stop");

    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x1024x24", "-nolisten", "tcp"});
    // With -displayfd, Xvfb picks a free display and writes its number once it is ready, so this
    // wait also keeps the game from starting too early.
    ASSERT_TRUE(server.waitForReadyRead(-1));
    qputenv("DISPLAY", ":" + server.readLine().trimmed());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");  // or Qt joins the desktop of whoever runs the tests
    {
        GameProcess game("yunjie", data(), "xcb");
        game.waitForOutput(playtest::loginScreenLine);
        // Here %@ is xdotool's own sign for the windows found and is left alone by arg(), which
        // fills in %1 and %2. The --sync makes the search wait until the window is there.
        const QString click = "search --sync --onlyvisible --class yunjie mousemove --window %@ %1 %2 click 1";
        EXPECT_EQ(QProcess::execute("xdotool", click.arg(guest.x()).arg(guest.y()).split(' ')), 0);
        game.waitForOutput(playtest::firstFrameLine);
        game.waitForOutput("现在时间大于上次存档时间");
        game.terminate();
        EXPECT_EQ(game.finish(), 0) << game.output.toStdString();
        // Warnings from QML name their page by its qrc: address, so none may appear in the output.
        EXPECT_THAT(game.output.toStdString(), Not(HasSubstr("qrc:")));
    }
    server.terminate();
    server.waitForFinished();
    EXPECT_GT(saved().loginCnt, 1);
}

TEST(Frames, WakingFromSuspendIsOneOrdinaryFrame) {
    // A slow frame of 0.05 s is kept whole although it is longer than 1/30 s; eight hours asleep
    // count as a single frame of 1/30 s, so the fight does not leap ahead.
    EXPECT_EQ(FrameLoop::frameSeconds(0.05, 30), 0.05f);
    EXPECT_EQ(FrameLoop::frameSeconds(8 * 3600, 30), 1.0f / 30);
}

}  // namespace yunjie::test
