#include <filesystem>

#include <sys/syscall.h>
#include <unistd.h>

#include "platform/services/Prefs.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace {

/// Hears of each sync, by the path of what is synced.
std::function<void(const std::filesystem::path&)> onSync;

}  // namespace

/// Takes the place of the system's in this program.
extern "C" int fsync(int descriptor) {
    if (onSync) onSync(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace yunjie::test {

namespace {

Prefs loadedFrom(Files& disk) {
    Prefs stored(disk);
    stored.load();
    return stored;
}

}  // namespace

TEST(StoredSettings, ABadLineCostsOnlyItself) {
    for (const std::string bad : {R"("bad" junk)", R"("bad" "never closed)", R"("bad)", R"("bad" 99999999999)",
                                  R"("bad" 1 2)", R"("bad")", "\xff\x01", R"("bad" "ends in\)"}) {
        MemoryFiles disk;
        disk.contents["prefs.txt"] = "\"first\" 1\n" + bad + "\n\"SignNum\" 5\r\n\"last\" \"text\"";
        loadedFrom(disk).set("more", 1);
        const Prefs stored = loadedFrom(disk);
        EXPECT_EQ(std::tuple(stored.getInt("first"), stored.getInt("SignNum"), stored.getString("last")),
                  std::tuple(1, 5, "text"))
            << bad;
        EXPECT_FALSE(stored.find("bad")) << bad;
    }
}

TEST(StoredSettings, AMarkerAndItsRecordAreBothOldOrBothNewWhereverTheDiskFailsTwice) {
    constexpr int enough = 20;
    for (int first = 0; first < enough; ++first) {
        for (int second = 0; second < enough; ++second) {
            MemoryFiles disk;
            disk.contents["record"] = "0";
            Prefs stored = loadedFrom(disk);
            for (int round = 1; const int operations : {first, second}) {
                stored.mark("paid", round);
                disk.operationsLeft = operations;
                try {
                    stored.writeWithRecord("record", std::to_string(round++));
                } catch (const std::system_error&) {
                }
                disk.operationsLeft = -1;
                stored.set("unrelated", round);
            }
            const int paid = loadedFrom(disk).getInt("paid");
            ASSERT_EQ(std::to_string(paid), disk.contents["record"]) << first << " " << second;
            if (second == enough - 1) {
                ASSERT_EQ(paid, 2);
            }
        }
    }
}

TEST(StoredSettings, SurviveARestartWhateverTheyHold) {
    MemoryFiles disk;
    const std::string awkward = "two\nlines \"quoted\" \\ 云";
    {
        Prefs before = loadedFrom(disk);
        before.set("通过防沉迷", -1);
        before.set(awkward, awkward);
        before.set("digits", "12");
    }
    const Prefs after = loadedFrom(disk);
    EXPECT_EQ(after.getInt("通过防沉迷"), -1);
    EXPECT_EQ(after.getString(awkward), awkward);
    EXPECT_EQ(after.getInt("digits", 5), 5);
    EXPECT_EQ(after.getDate("digits"), DateTime());
}

TEST(StoredSettings, HoldWhileTheDiskIsFullAndAreWrittenLater) {
    MemoryFiles disk;
    Prefs stored = loadedFrom(disk);
    stored.set("old", 1);
    disk.operationsLeft = 0;
    stored.set("new", 2);
    EXPECT_EQ(stored.getInt("new"), 2);

    disk.operationsLeft = -1;
    EXPECT_EQ(loadedFrom(disk).getInt("old"), 1);
    stored.set("old", 1);
    EXPECT_EQ(loadedFrom(disk).getInt("new"), 2);
}

TEST(DataFolder, IsClaimedByOneGameAtATimeAndKeepsItsFilesPrivate) {
    const TempFolder folder;
    {
        DiskFiles first(folder.path);
        EXPECT_TRUE(first.claim());
        EXPECT_FALSE(DiskFiles(folder.path).claim());
        first.replace("secret", "x");
    }
    EXPECT_TRUE(DiskFiles(folder.path).claim());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.path + "/secret").permissions(), perms::owner_read | perms::owner_write);
}

TEST(DataFolder, AFileIsSyncedBeforeItReplacesTheOldOneAndTheFolderAfterwards) {
    const TempFolder folder;
    DiskFiles disk(folder.path);
    disk.replace("save", "old");
    std::vector<std::string> syncs;
    onSync = [&](const std::filesystem::path& path) {
        const std::string what = is_directory(path) ? "folder" : disk.read(path.filename()).value();
        syncs.push_back(fmt::format("{} while the save is {}", what, disk.read("save").value()));
    };
    disk.replace("save", "new");
    onSync = nullptr;
    EXPECT_THAT(syncs, testing::ElementsAre("new while the save is old", "folder while the save is new"));
}

TEST(SettingsFile, OverridesDefaultsAndSaysWhereItIsWrong) {
    Settings chosen;
    chosen.read("# a comment\n\n store.address = https://example.org/a=b \ntime.port=14\n", "mine.conf");
    EXPECT_EQ(chosen.text("store.address"), "https://example.org/a=b");
    EXPECT_EQ(chosen.number("time.port"), 14);

    for (const std::string line :
         {"nonsense", "no.such = 1", "time.port = x", "save.scramblerKey = short", "store.address = ftp://x"}) {
        EXPECT_THAT([&] { chosen.read("\n" + line, "mine.conf"); },
                    testing::ThrowsMessage<SettingsError>(HasSubstr("mine.conf:2: ")));
    }
}

}  // namespace yunjie::test
