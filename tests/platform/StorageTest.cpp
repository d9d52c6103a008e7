#include <filesystem>

#include "platform/Prefs.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace yunjie::test {

TEST(StoredSettings, SurviveARestartWhateverTheyHold) {
    MemoryFiles disk;
    const std::string awkward = "two\nlines \"quoted\" \\ 云";
    {
        Prefs before(disk);
        before.set("通过防沉迷", -1);
        before.set(awkward, awkward);
        before.set("digits", "12");
    }
    const Prefs after(disk);
    EXPECT_EQ(after.getInt("通过防沉迷"), -1);
    EXPECT_EQ(after.getString(awkward), awkward);
    EXPECT_EQ(after.getInt("digits", 5), 5);
    EXPECT_EQ(after.getDate("digits"), DateTime());
}

TEST(StoredSettings, HoldWhileTheDiskIsFullAndAreWrittenLater) {
    MemoryFiles disk;
    Prefs stored(disk);
    stored.set("old", 1);
    disk.operationsLeft = 0;
    stored.set("new", 2);
    EXPECT_EQ(stored.getInt("new"), 2);

    disk.operationsLeft = -1;
    EXPECT_EQ(Prefs(disk).getInt("old"), 1);
    stored.set("old", 1);
    EXPECT_EQ(Prefs(disk).getInt("new"), 2);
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
