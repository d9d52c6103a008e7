/*
 * Runs the game against an in-memory disk and a clock moved by hand, to pin down when a save
 * reaches the disk, what the player is told when it doesn't, and what the next start finds.
 * `StuckDisk` holds the writer's thread at a sync, while `operationsLeft` sets how many disk
 * operations still succeed, with -1 lifting the limit. Saves are written behind the frames, so
 * tests let them end with `settle` or `finishWriting`. One test goes to a real disk in forked
 * children, and the last checks the scrambled dates by themselves.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <future>
#include <thread>

#include "core/EncodeAndDecode.h"
#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "support/GameTest.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "support/TimeZone.h"

namespace yunjie::test {

using SaveStep = GameTest;

namespace {

/// Holds every sync of the data folder until it is let go, and counts those of the save. A sync on the frames' own
/// thread would hold up the game for good, so it only counts that.
class StuckDisk {
public:
    // Has to be made on the thread that runs the frames, since it takes that thread's id to tell
    // it from the writer's. The hook keeps a shared future, so once the disk is let go every later
    // sync passes the wait at once.
    explicit StuckDisk(MemoryFiles& files) : disk(files) {
        disk.beforeSync = [this, goOn = letGo.get_future().share(),
                           frames = std::this_thread::get_id()](const std::string& name) {
            if (std::this_thread::get_id() == frames) {
                ++syncsOnTheFramesThread;
                return;
            }
            ++held;
            held.notify_all();
            goOn.wait();
            if (name == saveFileName + ".new") ++savesWritten;
        };
    }
    ~StuckDisk() {
        // The order matters: the writer has to be let go before `finishWriting`, which would
        // otherwise wait on a held thread, and the hook may be taken away only once the writer no
        // longer runs it, as it uses this object's members.
        goOn();
        engine().finishWriting();
        disk.beforeSync = nullptr;
    }

    void goOn() {
        // Tests call this and the destructor calls it again. A second `set_value` on the promise
        // would throw, so the exchange lets only the first call through.
        if (!released.exchange(true)) letGo.set_value();
    }

    /// While it is stuck, the save file as it is, read in turn with the writer.
    Data::PlayerSaveData save() const { return decodeSave(disk.read(saveFileName).value()).playerSaveDataList.front(); }

    /// Waits until the writer is held at a sync, however busy the machine is.
    void untilHeld() const { held.wait(0); }

    std::atomic<int> savesWritten = 0, syncsOnTheFramesThread = 0, held = 0;

private:
    MemoryFiles& disk;
    std::promise<void> letGo;
    std::atomic<bool> released = false;
};

// Leaves `heard` empty until the write has its answer, so a test can tell no answer yet from a
// failed write. The target has to outlive the task.
Task<> hearInto(std::optional<bool>* heard) { *heard = co_await PlayerSaveProgress::single->writeDurably(); }

}  // namespace

TEST_F(SaveStep, WhileTheDiskIsStuckTheFightGoesOnAndThenOnlyTheNewestSaveIsWritten) {
    const Data::PlayerSaveData before = saved();
    Data::PlayerSaveData newest;
    bool tookUpTheFirst = false;
    StuckDisk disk(this->disk);
    for (int frame = 0; frame < 60 * 30; ++frame) {
        wait(33ms);
        const Int32 saves = player().loginCnt;
        engine().frame(1.0f / 30);
        if (player().loginCnt != saves) {
            // The writer takes up the first save before the next one comes, however busy the machine is.
            if (!std::exchange(tookUpTheFirst, true)) disk.untilHeld();
            newest = player();
        }
    }
    EXPECT_GT(player().loginCnt, before.loginCnt + 10);
    EXPECT_GT(base().level, before.playerData.level);
    EXPECT_EQ(disk.syncsOnTheFramesThread, 0);
    EXPECT_TRUE(disk.save() == before);

    disk.goOn();
    settle();
    EXPECT_EQ(disk.savesWritten, 2) << "the one that was stuck, and the newest";
    // The file holds the count as it was before its own save raised it, one less than the record
    // in memory.
    --newest.loginCnt;
    EXPECT_TRUE(saved() == newest);
    EXPECT_FALSE(shown("PlayerSaveProgress.failure"));
}

TEST_F(SaveStep, AnActionThatWaitsForTheDiskHearsOnceItsRecordOrALaterOneIsThere) {
    std::optional<bool> heard, heardLater;
    {
        StuckDisk disk(this->disk);
        base().money = 5;
        Task<> waiting = hearInto(&heard);
        waiting.begin();
        base().money = 6;
        Task<> waitingLater = hearInto(&heardLater);
        waitingLater.begin();
        for (int frame = 0; frame < 30; ++frame) engine().frame(1.0f / 30);
        EXPECT_EQ(disk.syncsOnTheFramesThread, 0);
        EXPECT_FALSE(heard || heardLater);

        disk.goOn();
        engine().finishWriting();
        EXPECT_EQ(heard, true);
        EXPECT_EQ(heardLater, true);
        EXPECT_EQ(saved().playerData.money, 6);
    }

    disk.operationsLeft = 0;
    Task<> failing = hearInto(&heard);
    failing.begin();
    engine().finishWriting();
    EXPECT_EQ(heard, false);
    EXPECT_TRUE(shown("PlayerSaveProgress.failure"));
}

TEST_F(SaveStep, TheFirstRunClearsTheSettingsAndWritesTheFirstRecord) {
    prefs().set("leftOver", 1);
    settle();
    disk.contents.erase(saveFileName);
    launch();
    EXPECT_FALSE(prefs().find("leftOver"));

    const Data::PlayerSaveData record = saved();
    EXPECT_EQ(record.name.str(), "冒险家");
    EXPECT_EQ(record.vipType.str(), "1");
    EXPECT_EQ(std::tie(record.stageRecord, record.progressRecord, record.maxAreaRecord, record.loginCnt),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(std::tie(record.playerData.AD, record.playerData.AP, record.playerData.Def, record.playerData.HP),
              std::tuple(300, 0, 200, 1000));
    EXPECT_EQ(EncodeAndDecode::DecryptDateTime(record.createTime.str(), EncodeAndDecode::scramblerKey()), now());
    EXPECT_FALSE(player().isMonth || player().isSeason || player().isYear);

    EXPECT_EQ(decodeSave(disk.contents[saveFileName]).version.str(), applicationVersion);
    restart();
    EXPECT_FALSE(decodeSave(disk.contents[saveFileName]).version);
}

TEST_F(SaveStep, WritesWhateverTheClockSaysButAClockSetBackEarnsNothing) {
    base().money = 1;
    wait(1us);
    engine().notifyFocus(false);
    settle();
    EXPECT_EQ(saved().playerData.money, 1);
    EXPECT_EQ(saved().loginCnt, 1);

    const DateTime ahead = now();
    base().money = 2;
    // Ten years back. `logoutTime` has to stay at the later `ahead`, so after the restart 5 hours
    // on the clock is still behind it and no offline fights are due.
    wait(-10 * 365 * 24h);
    engine().notifyPause(true);
    engine().notifyPause(false);
    engine().notifyFocus(true);
    settle();
    EXPECT_EQ(saved().playerData.money, 2);
    EXPECT_EQ(saved().logoutTime, ahead);
    // The focus loss left it at 2 and the pause made it 3, so neither return to the game counted.
    EXPECT_EQ(player().loginCnt, 3);

    restart(5h);
    EXPECT_EQ(base().fightCntForOffline, 0);
}

TEST_F(SaveStep, OnAFullDiskTheFightGoesOnAndTheLineStaysUntilTheNextGoodSave) {
    disk.operationsLeft = 0;
    frames(30 * 30);
    EXPECT_GT(base().level, 1);
    EXPECT_LT(player().loginCnt, 30);
    EXPECT_TRUE(shown("PlayerSaveProgress.failure"));
    EXPECT_THAT(text("PlayerSaveProgress.failure"), HasSubstr("磁盘空间不足"));

    disk.operationsLeft = -1;
    frames(5 * 30);
    EXPECT_FALSE(shown("PlayerSaveProgress.failure"));
    EXPECT_GT(saved().playerData.level, 1);
}

TEST_F(SaveStep, GoesOnWhenTheClocksAreTurnedBackForWinter) {
    const TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    // 02:50 comes twice on this night, so it is reached as 01:50 plus an hour. Twenty minutes
    // later summer time has ended at 03:00, and the wall clock reads 02:10 although time has gone
    // on.
    clock.time = *DateTime::parse("2026-10-25 01:50:00") + 1h;
    save();
    base().money = 7;
    wait(20min);
    ASSERT_EQ(now().timeText(), "02:10:00");
    save();
    settle();
    EXPECT_EQ(saved().playerData.money, 7);
}

TEST_F(SaveStep, WhicheverFileOperationFailsTheNextStartLoadsAWholeSave) {
    for (int operations = 0, failed = 1; failed; ++operations) {
        base().money = 1;
        restart();
        base().money = 2;
        disk.operationsLeft = operations;
        call("PlayerSaveProgress.updateSaveData");
        failed = shown("PlayerSaveProgress.failure");

        disk.operationsLeft = -1;
        // `launch` starts from what is on disk without saving first. `restart` would write the 2
        // from memory and hide which record the failure left.
        launch();
        EXPECT_FALSE(shown("PlayerSaveProgress.keptAsideNotice"));
        constexpr int upToTheRename = 2;
        // With 0 or 1 operations the old record with 1 is still in place. From 2 on the new one
        // is, even if the save was reported as failed.
        EXPECT_EQ(base().money, operations < upToTheRename ? 1 : 2);
    }
}

TEST_F(SaveStep, AnUnreadableSaveIsKeptAsideAndThePlayerIsTold) {
    for (const auto* copy : {"", "-2"}) {
        // The clock stands still between the rounds, so both junk files get the same time in their
        // names, and the second takes -2 instead of replacing the first.
        disk.contents[saveFileName] = std::string("junk") + copy;
        launch();
        const std::string aside = saveFileName + ".damaged-20260302-090000" + copy;
        EXPECT_EQ(disk.contents[aside], std::string("junk") + copy);
        EXPECT_TRUE(shown("PlayerSaveProgress.keptAsideNotice"));
        EXPECT_EQ(text("PlayerSaveProgress.keptAsidePath"), "/data/" + aside);
        EXPECT_EQ(saved().playerData.AD, 300);
    }
}

TEST_F(SaveStep, ADamagedSaveOnAFailingDiskIsReportedTrulyAndAnnouncedByTheFirstGoodStart) {
    const std::string aside = saveFileName + ".damaged-20260302-090000";
    for (int operations = 1, refused = 1; refused; ++operations) {
        SCOPED_TRACE(operations);
        disk.contents = {{saveFileName, "junk"}};
        disk.operationsLeft = operations;
        launch();
        disk.operationsLeft = -1;
        refused = engine().refusal().has_value();
        if (refused) {
            const std::string& whereItIs = disk.exists(aside) ? aside : saveFileName;
            EXPECT_EQ(disk.contents[whereItIs], "junk");
            EXPECT_THAT(*engine().refusal(), testing::EndsWith(whereItIs));
            EXPECT_EQ(engine().refusal()->find("没有改动") == std::string::npos, disk.exists(aside));
            launch();
        }
        EXPECT_TRUE(shown("PlayerSaveProgress.keptAsideNotice"));
        EXPECT_EQ(text("PlayerSaveProgress.keptAsidePath"), "/data/" + aside);
    }

    restart();
    EXPECT_FALSE(shown("PlayerSaveProgress.keptAsideNotice"));
    disk.contents.erase(saveFileName);
    launch();
    EXPECT_FALSE(shown("PlayerSaveProgress.keptAsideNotice"));
}

TEST_F(SaveStep, ANewerSaveOrAReadErrorStopsTheStartAndChangesNothing) {
    const auto expectRefusal = [this](std::string_view reason) {
        const auto before = disk.contents;
        launch();
        // With the disk working again, the frames, the focus loss and the close could all write,
        // so unchanged contents show that a refused start holds them back.
        disk.operationsLeft = -1;
        frames(100);
        engine().notifyFocus(false);
        engine().close();
        EXPECT_THAT(engine().refusal().value_or(""), HasSubstr(std::string(reason)));
        EXPECT_EQ(disk.contents, before);
    };
    constexpr int readingThePrefs = 1;
    // One operation is used up by reading the settings, so the next one, reading the save, fails.
    disk.operationsLeft = readingThePrefs;
    expectRefusal("无法读写存档");
    disk.contents[saveFileName] = sealSave("whatever the future holds", saveFormatVersion + 1);
    expectRefusal("更新版本");
}

TEST_F(SaveStep, OnARealDiskAKillOrAFullDiskNeverLeavesAPartialFile) {
    fillBag(2400);
    const std::string big = encodeSave({.playerSaveDataList = {player()}}), small = disk.contents[saveFileName];
    const TempFolder folder;
    DiskFiles realDisk(folder.path);
    realDisk.replace(saveFileName, small);

    // The child has to end in `_exit`: going on would run the rest of the test a second time, and
    // its copy of `folder` would clean up the files the parent still uses.
    const auto inAChild = [](auto work) {
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            work();
        } catch (const std::system_error&) {
            _exit(1);
        }
        _exit(0);
    };

    int status = 0;
    const pid_t squeezed = inAChild([&] {
        const rlimit room{4096, 4096};
        // Past 4096 bytes the kernel sends SIGXFSZ, which would end the child. With the signal
        // ignored, the write fails with an error instead, `replace` throws and the child exits
        // with 1.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        realDisk.replace(saveFileName, big);
    });
    waitpid(squeezed, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(realDisk.read(saveFileName) == small);

    for (int round = 0; round < 60; ++round) {
        const pid_t saver = inAChild([&] {
            for (int i = 0; i < 10'000; ++i) realDisk.replace(saveFileName, i % 2 ? small : big);
        });
        // The kill comes from 0 to about 8.1 ms (59 times 137 us) after the fork, so the rounds
        // cut the writing at different points.
        std::this_thread::sleep_for(round * 137us);
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const auto found = realDisk.read(saveFileName);
        ASSERT_TRUE(found == big || found == small) << round;
    }
}

TEST(DateScrambler, MatchesAKnownTextAndRefusesOthers) {
    using namespace EncodeAndDecode;
    const DateTime time = *DateTime::parse("2024-03-05 07:08:09");
    // The 900 ms are dropped: the same text decodes to the whole second below.
    EXPECT_EQ(EncryptDateTime(time + 900ms, "abcdefghij"), "U1JRUEhWVEVZX0FSVF5VXl1YUA==");
    EXPECT_EQ(DecryptDateTime("U1JRUEhWVEVZX0FSVF5VXl1YUA==", "abcdefghij"), time);
    EXPECT_THROW(DecryptDateTime("U1JRUEhWVEVZX0FSVF5VXl1YUA==", "ABCDEFGHIJ"), std::invalid_argument);
    EXPECT_THROW(DecryptDateTime("not base 64!", "abcdefghij"), std::invalid_argument);
}

}  // namespace yunjie::test
