/*
 * Checks that settings and saves survive bad lines, full disks, power cuts and kills. Loaded joins
 * a writer and its settings over a set of files: MemoryFiles can be told to fail after some
 * operations, PowerCutFiles works out what a cut could leave, and DiskFiles works in a real
 * temporary folder. Most tests write through one Loaded and read back through a fresh one, so that
 * they see what reached the disk and not what memory still holds. The last tests take the writer
 * alone, holding it inside a sync to control what waits behind it, and then the settings file.
 */
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/services/FileWriter.h"
#include "platform/services/Prefs.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace {

/// Hears of each sync, by the path of what is synced.
std::function<void(const std::filesystem::path&)> onSync;

}  // namespace

/// Takes the place of the system's in this program.
extern "C" int fsync(int descriptor) {
    // The link under /proc/self/fd names the file or folder that the descriptor stands for.
    if (onSync) onSync(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    // Goes straight to the kernel: a call to fsync by name would end up in this function again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace yunjie::test {

namespace {

/// The stored settings of a folder as an engine holds them: loaded, and written by a writer of their own. Each write
/// here waits for the disk.
struct Loaded {
    explicit Loaded(Files& disk) : writer(disk), prefs(disk, writer) { prefs.load(); }

    void set(std::string_view key, Prefs::Value value) {
        prefs.set(key, std::move(value));
        writer.finish();
    }

    /// False if the disk failed.
    bool writeWithRecord(const std::string& recordFile, std::string bytes) {
        // The finish() that follows brings the write to its end, so the result can be asked for
        // without a coroutine. await_resume() then throws what the disk threw.
        auto written = prefs.writeWithRecord(recordFile, std::move(bytes));
        writer.finish();
        try {
            written.await_resume();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    // Declared before prefs, which is built with a reference to it and so has to be destroyed
    // first.
    FileWriter writer;
    Prefs prefs;
};

using Folder = std::map<std::string, std::string>;

/// A data folder that a power cut may interrupt after any operation. The bytes of a file are on the disk once it is
/// synced, but a name, as it is made, renamed or removed, only from the next sync of the folder: until then, a cut
/// may keep any of those changes and lose the others.
class PowerCutFiles final : public Files {
public:
    // durable is declared before seen, so it is copied from onDisk before seen moves the contents
    // away.
    explicit PowerCutFiles(Folder onDisk) : durable(onDisk), seen(std::move(onDisk)) {}

    /// After each operation, every folder that a cut could leave behind.
    std::vector<std::vector<Folder>> cuts;

    std::string pathOf(const std::string& name) const override { return name; }
    bool exists(const std::string& name) const override { return seen.contains(name); }
    std::vector<std::string> names() const override {
        std::vector<std::string> found;
        for (const auto& [name, bytes] : seen) found.push_back(name);
        return found;
    }
    std::optional<std::string> read(const std::string& name) const override {
        return exists(name) ? std::optional(seen.at(name)) : std::nullopt;
    }
    void rename(const std::string& from, const std::string& to) override { change({from, to}); }
    void remove(const std::string& name) override { change({name, {}}); }

private:
    /// Gives `to` the bytes of `from`, or, without `to`, removes `from`; or puts `bytes` under `to`.
    struct Change {
        std::string from;
        std::optional<std::string> to;
        std::optional<std::string> bytes;
    };

    static void apply(Folder& folder, const Change& change) {
        if (change.bytes) {
            // A write needs `to` as well as `bytes`; `from` stays empty and is not looked at.
            folder[*change.to] = *change.bytes;
        } else if (const auto found = folder.find(change.from); found != folder.end()) {
            // A missing `from` is passed over: a cut may have lost the name that a later rename
            // would have moved. Adding to a map leaves `found` valid, so it can still be read and
            // then erased.
            if (change.to) folder[*change.to] = found->second;
            folder.erase(change.from);
        }
    }

    void writeAndSync(const std::string& name, std::string_view bytes) override {
        // The bytes count as synced at once, so no cut leaves half a file. The name is still
        // pending and may be lost.
        change({{}, name, std::string(bytes)});
    }

    void syncFolder() override {
        for (const Change& change : pending) apply(durable, change);
        pending.clear();
        // With nothing pending, this notes a single possible folder, the durable one.
        noteCuts();
    }

    void change(const Change& change) {
        // The running program sees the change immediately, whatever a cut would make of it.
        apply(seen, change);
        pending.push_back(change);
        noteCuts();
    }

    void noteCuts() {
        auto& possible = cuts.emplace_back();
        // Each number from 0 to 2^n - 1 picks a subset of the n pending changes by its bits. With
        // two pending, 2 is binary 10 and keeps the second but loses the first. The count doubles
        // with each change that waits for a folder sync, so long runs without one grow costly.
        for (std::size_t kept = 0; kept < std::size_t{1} << pending.size(); ++kept) {
            Folder folder = durable;
            for (std::size_t at = 0; at < pending.size(); ++at) {
                if (kept >> at & 1) apply(folder, pending[at]);
            }
            possible.push_back(std::move(folder));
        }
    }

    Folder durable, seen;
    std::vector<Change> pending;
};

}  // namespace

TEST(StoredSettings, ABadLineCostsOnlyItself) {
    for (const std::string bad : {R"("bad" junk)", R"("bad" "never closed)", R"("bad)", R"("bad" 99999999999)",
                                  R"("bad" 1 2)", R"("bad")", "\xff\x01", R"("bad" "ends in\)"}) {
        MemoryFiles disk;
        // The bad line stands between good ones, one of which ends in a carriage return, and the
        // last has no line end at all.
        disk.contents["prefs.txt"] = "\"first\" 1\n" + bad + "\n\"SignNum\" 5\r\n\"last\" \"text\"";
        // Loads the damaged file and writes it back with one more key, so the check below reads a
        // file that has been through both.
        Loaded(disk).set("more", 1);
        // The reference to a member keeps the whole temporary Loaded alive until the end of the
        // block.
        const Prefs& stored = Loaded(disk).prefs;
        EXPECT_EQ(std::tuple(stored.getInt("first"), stored.getInt("SignNum"), stored.getString("last")),
                  std::tuple(1, 5, "text"))
            << bad;
        EXPECT_FALSE(stored.find("bad")) << bad;
    }
}

TEST(StoredSettings, AMarkerAndItsRecordAreBothOldOrBothNewWhereverTheDiskFailsTwice) {
    constexpr int enough = 20;
    // Tries each pair of failure points: the first record may make `first` operations before the
    // disk fails, the second `second`.
    for (int first = 0; first < enough; ++first) {
        for (int second = 0; second < enough; ++second) {
            MemoryFiles disk;
            disk.contents["record"] = "0";
            Loaded stored(disk);
            for (int round = 1; const int operations : {first, second}) {
                stored.prefs.mark("paid", round);
                disk.operationsLeft = operations;
                // The round is raised here, so the unrelated setting below already gets the next
                // number.
                stored.writeWithRecord("record", std::to_string(round++));
                disk.operationsLeft = -1;
                // The disk works again and this writes the settings. After a failed record its
                // marker must not slip out with them: with `first` at 0, the record is still "0",
                // so "paid" may not be 1 on the disk.
                stored.set("unrelated", round);
            }
            const int paid = Loaded(disk).prefs.getInt("paid");
            ASSERT_EQ(std::to_string(paid), disk.contents["record"]) << first << " " << second;
            // At the largest count the second record must have gone through. Otherwise 20 would be
            // too few to reach the end of the work, and the loops would miss failure points.
            if (second == enough - 1) {
                ASSERT_EQ(paid, 2);
            }
        }
    }
}

TEST(StoredSettings, AMarkerIsNotWrittenBackOlderWhenTwoRecordsAreWrittenOneAfterTheOther) {
    MemoryFiles disk;
    Loaded stored(disk);
    // The second record is given to the writer before the game hears that the first is on the disk.
    for (int round = 1; round <= 2; ++round) {
        stored.prefs.mark("paid", round);
        [[maybe_unused]] const auto unheeded = stored.prefs.writeWithRecord("record", std::to_string(round));
        // Changing a setting while a record is still under way must not put the marker of an
        // earlier round back on the disk.
        stored.prefs.set("unrelated", round);
    }
    // What is heard of the records writes the settings that waited for them.
    while (!stored.writer.idle()) stored.writer.finish();
    const Loaded found(disk);
    EXPECT_EQ(std::tuple(disk.contents["record"], found.prefs.getInt("paid"), found.prefs.getInt("unrelated")),
              std::tuple("2", 2, 2));
}

TEST(StoredSettings, SurviveARestartWhateverTheyHold) {
    MemoryFiles disk;
    // Line end, quotes, backslash and a character beyond ASCII would each break a line of the file
    // if written as they are. The text serves as key and as value.
    const std::string awkward = "two\nlines \"quoted\" \\ 云";
    {
        Loaded before(disk);
        before.set("通过防沉迷", -1);
        before.set(awkward, awkward);
        before.set("digits", "12");
    }
    const Loaded after(disk);
    EXPECT_EQ(after.prefs.getInt("通过防沉迷"), -1);
    EXPECT_EQ(after.prefs.getString(awkward), awkward);
    // A text of digits stays a text after the restart: asked for as a number it gives the fallback
    // 5, not 12, and as a date the default one.
    EXPECT_EQ(after.prefs.getInt("digits", 5), 5);
    EXPECT_EQ(after.prefs.getDate("digits"), DateTime());
}

TEST(StoredSettings, HoldWhileTheDiskIsFullAndAreWrittenLater) {
    MemoryFiles disk;
    Loaded stored(disk);
    stored.set("old", 1);
    // The failed write must leave the file with "old" intact, while the new value lives on in
    // memory.
    disk.operationsLeft = 0;
    stored.set("new", 2);
    EXPECT_EQ(stored.prefs.getInt("new"), 2);

    disk.operationsLeft = -1;
    EXPECT_EQ(Loaded(disk).prefs.getInt("old"), 1);
    // Sets the value that "old" already has. The write that this brings must also carry "new",
    // left over from the failed one.
    stored.set("old", 1);
    EXPECT_EQ(Loaded(disk).prefs.getInt("new"), 2);
}

TEST(DataFolder, IsClaimedByOneGameAtATimeAndKeepsItsFilesPrivate) {
    const TempFolder folder;
    {
        DiskFiles first(folder.path);
        EXPECT_TRUE(first.claim());
        // Refused while `first` lives. The end of the block destroys the holder, after which the
        // same claim succeeds.
        EXPECT_FALSE(DiskFiles(folder.path).claim());
        first.replace("secret", "x");
    }
    EXPECT_TRUE(DiskFiles(folder.path).claim());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.path + "/secret").permissions(), perms::owner_read | perms::owner_write);
}

TEST(DataFolder, TellsAGameThatFindsItTakenThatItsHolderIsClosing) {
    const TempFolder folder;
    DiskFiles other(folder.path);
    // Said without holding the folder, so it must not be taken later for the word of the real
    // holder.
    other.sayClosing();
    {
        DiskFiles first(folder.path);
        ASSERT_TRUE(first.claim());
        EXPECT_FALSE(other.claim());
        EXPECT_FALSE(other.holderIsClosing()) << "only the holder speaks";
        first.sayClosing();
        // Heard by a game whose own claim was refused, which is the one that needs to know.
        EXPECT_TRUE(other.holderIsClosing());
    }
    DiskFiles next(folder.path);
    ASSERT_TRUE(next.claim());
    // Claiming the folder has to wipe the word of the holder before, or `next` would seem to be
    // closing from its first moment.
    EXPECT_FALSE(DiskFiles(folder.path).holderIsClosing()) << "what the last game said is no longer true";
}

TEST(DataFolder, AFileIsSyncedBeforeItReplacesTheOldOneAndTheFolderAfterwards) {
    const TempFolder folder;
    DiskFiles disk(folder.path);
    disk.replace("save", "old");
    std::vector<std::string> syncs;
    onSync = [&](const std::filesystem::path& path) {
        // Runs inside the sync, so it reads both the file being synced, under whatever name it has
        // then, and the save as it stands at that moment.
        const std::string what = is_directory(path) ? "folder" : disk.read(path.filename()).value();
        syncs.push_back(fmt::format("{} while the save is {}", what, disk.read("save").value()));
    };
    disk.replace("save", "new");
    // The function refers to locals of this test and must not outlive them.
    onSync = nullptr;
    EXPECT_THAT(syncs, testing::ElementsAre("new while the save is old", "folder while the save is new"));
}

TEST(DataFolder, APowerCutAtAnyMomentLeavesAllTheFilesOldOrAllNewAndAllNewOnceTheyAreReplaced) {
    const Folder old{{"save", "old"}, {"prefs.txt", "old"}};
    const std::pair<const char*, std::function<Folder(Files&)>> replacements[] = {
        {"one file",
         [](Files& disk) {
             disk.replace("save", "new");
             return Folder{{"save", "new"}, {"prefs.txt", "old"}};
         }},
        {"two files together",
         [](Files& disk) {
             disk.replaceTogether({{"save", "new"}, {"prefs.txt", "new"}});
             return Folder{{"save", "new"}, {"prefs.txt", "new"}};
         }},
    };
    for (const auto& [what, replace] : replacements) {
        PowerCutFiles disk(old);
        const Folder replaced = replace(disk);
        for (std::size_t moment = 0; moment < disk.cuts.size(); ++moment) {
            for (const Folder& left : disk.cuts[moment]) {
                // A fresh start on what the cut left: finishReplacing() has to complete or drop a
                // replacement that was under way before the files are read.
                PowerCutFiles restarted(left);
                restarted.finishReplacing();
                // Only these two names are compared, so other files that a replacement leaves
                // behind do not count.
                const Folder found{{"save", restarted.read("save").value()},
                                   {"prefs.txt", restarted.read("prefs.txt").value()}};
                // After the last operation the replacement has reported success, so the old files
                // are no longer an acceptable result. At earlier moments either whole state will
                // do, but not a mixture.
                const bool done = moment == disk.cuts.size() - 1;
                ASSERT_TRUE(found == replaced || (!done && found == old))
                    << what << ", cut after operation " << moment << ": the save is " << found.at("save")
                    << " and the settings are " << found.at("prefs.txt");
            }
        }
    }
}

TEST(DataFolder, AKillAtAnyMomentOfTheWritersWorkLeavesTheLastWholeRecordWithItsMarkers) {
    const TempFolder folder;
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        // The child saves until it is killed. The folder is kept between rounds, so each child
        // starts on whatever the last kill left there.
        if (saver == 0) {
            DiskFiles disk(folder.path);
            Loaded stored(disk);
            for (int save = 1; save < 1'000'000; ++save) {
                stored.prefs.mark("paid", save);
                [[maybe_unused]] const auto unheeded = stored.prefs.writeWithRecord("record", std::to_string(save));
                stored.writer.tell();
                std::this_thread::sleep_for(50us);
                // Now and then a setting of its own, with time for it to be written before the next save.
                if (save % 5 == 0) {
                    stored.prefs.set("unrelated", save);
                    std::this_thread::sleep_for(10ms);
                }
            }
            // Leaves without the clean-up of the test program, which belongs to the parent.
            _exit(0);
        }
        // From 0 to about 48 ms in uneven steps, so that the kills fall at different points of the
        // writer's work.
        std::this_thread::sleep_for(round * 1'237us);
        ::kill(saver, SIGKILL);
        // The files are read only once the child is gone.
        waitpid(saver, nullptr, 0);
        DiskFiles disk(folder.path);
        const Loaded found(disk);
        // A kill before the first record leaves no file, which matches a marker that was never set
        // and reads as 0.
        ASSERT_EQ(std::to_string(found.prefs.getInt("paid")), disk.read("record").value_or("0")) << round;
    }
}

TEST(FileWriter, TellsEachWhetherItsOwnWriteEndedWellEvenWhenOneOfThemWaitsForMore) {
    MemoryFiles disk;
    std::promise<void> letGo;
    // A shared future can be copied along with the function and waited on at each sync. Once the
    // promise is kept, later waits return at once.
    disk.beforeSync = [goOn = letGo.get_future().share()](const std::string& name) {
        goOn.wait();
        if (name.starts_with("bad")) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    };
    FileWriter writer(disk);
    std::vector<std::string> heard;
    const auto hear = [&](std::string who) {
        return [&heard, who](std::exception_ptr error) { heard.push_back(who + (error ? " failed" : " wrote")); };
    };
    writer.replace({{"good", "1"}}, hear("first"));
    // While the first is held, two of the same file, the older of which is dropped, and one more.
    writer.replace({{"bad", "2"}}, [&](std::exception_ptr error) {
        // The second was dropped in favour of the third, so it hears the third's failure. It then
        // hands in more work and calls finish() from inside the writer's own report, and the order
        // of the others must still hold.
        hear("second")(error);
        writer.replace({{"good", "5"}}, hear("fifth"));
        writer.finish();
    });
    writer.replace({{"bad", "3"}}, hear("third"));
    writer.replace({{"good", "4"}}, hear("fourth"));
    letGo.set_value();
    writer.finish();
    EXPECT_THAT(heard,
                testing::ElementsAre("first wrote", "second failed", "third failed", "fourth wrote", "fifth wrote"));
}

TEST(FileWriter, KeepsOnlyTheNewestOfTheSavesThatWaitBehindOneThatTheDiskHolds) {
    MemoryFiles disk;
    std::promise<void> letGo;
    std::atomic<int> held = 0;
    disk.beforeSync = [&held, goOn = letGo.get_future().share()](const std::string&) {
        ++held;
        held.notify_all();
        goOn.wait();
    };
    FileWriter writer(disk);
    int told = 0;
    const auto save = [&](int number) {
        const FileWriter::Contents contents{{"save", std::string(60'000, 's') + std::to_string(number)},
                                            {"prefs", std::to_string(number)}};
        writer.replace(contents, [&told](std::exception_ptr error) { told += error ? 0 : 1; });
    };
    save(0);
    // Blocks until the count leaves 0, that is until the writer is inside the sync of save 0.
    // Before that, save 0 might itself still be waiting and be replaced.
    held.wait(0);
    for (int number = 1; number <= 1000; ++number) save(number);
    EXPECT_EQ(writer.waitingJobs(), 1u) << "the newest answers for those before it";
    // One of other files waits beside it.
    writer.replace({{"other", "x"}}, {});
    save(1001);
    // Save 1000, the other file and save 1001. The last is not merged with save 1000 because a job
    // of other files stands between them.
    EXPECT_EQ(writer.waitingJobs(), 3u);

    letGo.set_value();
    writer.finish();
    // Saves 0 to 1001 are each told, though most of them were never written themselves.
    EXPECT_EQ(told, 1002);
    EXPECT_EQ(disk.read("prefs"), "1001");
    EXPECT_EQ(disk.read("other"), "x");
}

TEST(SettingsFile, OverridesDefaultsAndSaysWhereItIsWrong) {
    Settings chosen;
    // Only the first equals sign of a line parts name from value, and spaces around both are
    // dropped.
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
