/*
 * Drives the cloud save panel against a store and a disk that the tests can make fail, and checks
 * that the player's row and the bytes it points to stay in step. A test usually saves the record
 * under a telling name, opens the panel, taps an action and compares rows, stored files, disk and
 * message. That name is what tells one copy from another after a download. Upload, download and
 * delete each have their own once-a-day count in the preferences, so the clock must move on before
 * one is repeated. A successful download quits the game, and launch() has to follow before play
 * goes on.
 */
#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "support/GameTest.h"
#include "support/Outages.h"

namespace yunjie::test {
namespace {

using testing::Contains;
using testing::StartsWith;

class CloudSaveTest : public GameTest {
protected:
    // Sets the name and writes the record to disk at once, so that disk.contents can be compared
    // with what goes up or comes down.
    void saveAs(const std::string& name) {
        player().name = name;
        call("PlayerSaveProgress.updateSaveData");
    }

    void upload(const std::string& name) {
        saveAs(name);
        open("CloudSave");
        call("CloudSave.cloudSave");
    }

    // The panel is opened again after the wait because its buttons and warnings are worked out on
    // opening.
    void nextDay() {
        wait(24h);
        open("CloudSave");
    }

    /// What an upload leaves when it breaks off before the row has its address.
    void addBrokenRow() {
        // The bytes exist and the row refers to them through saveFile, but the row has neither
        // fileObjectId nor fileUrl.
        store.storedFiles["fake://files/stray"] = "stray";
        store.add("Player", {{"userId", "me"}, {"saveFile", StoredFile{"stray", "fake://files/stray"}}});
    }

    std::vector<Row>& rows() { return store.classes["Player"]; }
    std::string msg() const { return text("CloudSave.msg"); }
};

TEST_F(CloudSaveTest, UploadsThePresentRecordOnceADayAndReplacesTheEarlierCopy) {
    saveAs("甲");
    player().playerData.money = 7;
    open("CloudSave");
    // press() leaves the upload under way, so the second tap arrives in the middle of it, and
    // still a single row must result.
    press("CloudSave.cloudSave");
    call("CloudSave.cloudSave");
    EXPECT_EQ(msg(), "上传云存档成功");
    EXPECT_FALSE(interactable("CloudSave.save"));
    ASSERT_EQ(rows().size(), 1);
    // A copy, not a reference, because its id is compared after a restart and further uploads.
    const Row first = rows()[0];
    EXPECT_EQ(first.text("userId"), "me");
    EXPECT_EQ(first.text("name"), "甲");
    EXPECT_EQ(first.fields.at("saveFile"), CloudValue(StoredFile{first.text("fileObjectId"), first.text("fileUrl")}));
    EXPECT_EQ(store.storedFiles.at(first.text("fileUrl")), disk.contents.at(saveFileName));
    EXPECT_EQ(saved().playerData.money, 7);

    // The count for the day survives a restart: the second upload is refused and the row keeps its
    // id.
    restart();
    upload("乙");
    EXPECT_EQ(msg(), "今日已经上传过云存档了");
    EXPECT_EQ(rows()[0].id, first.id);

    nextDay();
    EXPECT_TRUE(interactable("CloudSave.save"));
    upload("丙");
    EXPECT_EQ(msg(), "更新云存档成功");
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].text("name"), "丙");
    // Replacing the copy must also remove the earlier bytes, not just the earlier row.
    EXPECT_EQ(store.storedFiles.size(), 1);
}

TEST_F(CloudSaveTest, AsksForASecondTapOnlyWhereThereIsACopyToReplaceOrRemove) {
    // Joins the warnings in the order upload, download, delete. Three empty ones read " /  / ".
    const auto warnings = [&] {
        return fmt::format("{} / {} / {}", offer("CloudSave.cloudSave").warning,
                           offer("CloudSave.StartDownload").warning, offer("CloudSave.deleteSave").warning);
    };
    open("CloudSave");
    EXPECT_EQ(warnings(), " /  / ") << "the panel has asked, and the store keeps no copy";
    upload("甲");
    EXPECT_EQ(warnings(), "上传会替换云端已有的存档 / 替换本机的进度，并关闭游戏 / 永久删除云端的存档");
    nextDay();
    call("CloudSave.deleteSave");
    EXPECT_EQ(warnings(), " /  / ");

    // Another device may have uploaded one since.
    store.add("Player", {{"userId", "me"}, {"fileObjectId", "1"}, {"fileUrl", "fake://files/1"}});
    // nextDay() would not do here, since the calls must already be failing when the panel opens.
    // Not knowing whether a copy exists, the upload warns conditionally, while download and delete
    // warn as if there were one.
    wait(24h);
    store.callsLeft = 0;
    open("CloudSave");
    store.callsLeft = -1;
    EXPECT_EQ(warnings(), "云端如有存档，上传会替换它 / 替换本机的进度，并关闭游戏 / 永久删除云端的存档")
        << "the panel could not ask";
    nextDay();
    EXPECT_EQ(warnings(), "上传会替换云端已有的存档 / 替换本机的进度，并关闭游戏 / 永久删除云端的存档");
}

TEST_F(CloudSaveTest, AnUploadThatBreaksOffEndsAsOneThatHappenedOnceOrNever) {
    for (const bool lostAnswer : {false, true}) {
        SCOPED_TRACE(lostAnswer ? "the first failing call is carried out" : "no failing call is carried out");
        kill();
        // The second pass must not inherit the disk, rows or bytes of the first, so these are
        // emptied while the game is down and it then starts afresh.
        disk.contents.clear();
        store.classes.clear();
        store.storedFiles.clear();
        launch();
        upload("旧");
        nextDay();
        saveAs("新");
        store.actsOnTheFirstFailure = lostAnswer;
        // A whole copy takes three calls. With callsDone at 2, a lost answer makes 2 + 1 = 3
        // carried out, so the upload counts as done; without one it is 2, and the player may try
        // again today. With callsDone at 0 nothing had begun, so there is no notice in either
        // pass.
        failAtEachStep(*this, "CloudSave.cloudSave", [&](int callsDone) {
            constexpr int callsForAWholeCopy = 3;
            const int callsCarriedOut = callsDone + (lostAnswer ? 1 : 0);
            const bool uploaded = callsCarriedOut >= callsForAWholeCopy;
            EXPECT_EQ(prefs().getInt("createYun"), uploaded) << "the day counts only for a copy that is there";
            const bool begun = callsDone >= 1;
            EXPECT_EQ(text("Journal.notice"), uploaded ? "更新云存档成功"
                                              : begun  ? "上传云存档没有完成，今天还可以上传"
                                                       : "");
            EXPECT_EQ(rows().size(), 1);
            EXPECT_EQ(store.storedFiles.size(), 1) << "no bytes of another copy stay behind";

            // Downloading shows which copy the row really leads to: the new record once the upload
            // counts as done, the old one otherwise.
            call("CloudSave.StartDownload");
            EXPECT_TRUE(engine().hasQuit());
            EXPECT_EQ(saved().name.str(), uploaded ? "新" : "旧");
        });
    }
}

TEST_F(CloudSaveTest, NothingGoesUpWhileTheRecordCannotBeSaved) {
    // With no disk operations left the record cannot be written, and the upload must stop before
    // it sends anything.
    disk.operationsLeft = 0;
    upload("甲");
    EXPECT_EQ(msg(), "本机的进度没能保存，所以没有上传");
    EXPECT_TRUE(store.storedFiles.empty());
    EXPECT_TRUE(interactable("CloudSave.save"));
}

TEST_F(CloudSaveTest, ARowWithoutAnAddressIsNoCopyAndIsSweptAway) {
    addBrokenRow();
    call("CloudSave.StartDownload");
    EXPECT_EQ(msg(), "云端没有你的存档");
    upload("甲");
    EXPECT_EQ(msg(), "上传云存档成功");
    EXPECT_EQ(rows().size(), 1);

    // Now a whole copy and a broken row lie side by side, and one delete must take both with their
    // bytes.
    addBrokenRow();
    call("CloudSave.deleteSave");
    EXPECT_EQ(msg(), "删除云存档成功");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(store.storedFiles.empty());
}

TEST_F(CloudSaveTest, OfSeveralCopiesTheNewestWholeOneComesDownAndNoneOutlastsAnUploadOrADelete) {
    // Adds four rows from oldest to newest. The newest has no bytes at all and the one before it
    // holds junk, so a download must fall back twice to reach 较新. The local record ends up named
    // 丢失, which means that finding 较新 after the launch proves the download.
    const auto leaveCopies = [this] {
        for (const std::string name : {"最旧", "较新", "损坏", "丢失"}) {
            saveAs(name);
            const std::string url = "fake://files/" + name;
            if (name != "丢失") store.storedFiles[url] = name == "损坏" ? "junk" : disk.contents.at(saveFileName);
            store.add("Player", {{"userId", "me"}, {"fileObjectId", name}, {"fileUrl", url}});
        }
    };
    leaveCopies();
    call("CloudSave.StartDownload");
    launch();
    EXPECT_EQ(player().name.str(), "较新");

    upload("最新");
    EXPECT_EQ(std::pair(rows().size(), store.storedFiles.size()), std::pair(1ul, 1ul));

    for (const bool lostAnswer : {false, true}) {
        wait(24h);
        leaveCopies();
        // While rows remain, the newest must still be the last of them. If it went first, a delete
        // that broke off would bring an older copy back as the newest.
        const std::string newest = rows().back().id;
        store.actsOnTheFirstFailure = lostAnswer;
        failAtEachStep(*this, "CloudSave.deleteSave", [&](int) {
            EXPECT_EQ(msg(), "");
            EXPECT_TRUE(rows().empty() || rows().back().id == newest);
            EXPECT_EQ(prefs().getInt("deleteYun"), rows().empty()) << "the day counts only for a removal";
            // A second delete completes the first, also when the rows were already gone and just
            // the bytes were left.
            call("CloudSave.deleteSave");
            EXPECT_TRUE(rows().empty());
            EXPECT_TRUE(store.storedFiles.empty()) << "the bytes of a removed copy stay behind";
        });
    }
}

TEST_F(CloudSaveTest, OnASecondDeviceTheRowIsKeptUntilTheDownloadAndTheFloorsDoNotStartOver) {
    const auto row = [this] {
        const Row& stats = store.classes["EndlessLvNew"].at(0);
        return std::pair<int, int>(stats.number("reincarnationCnt"), stats.number("maxEndlessLv"));
    };
    // The copy goes up with 15 rebirths, and the restart then brings the stats row to 16. The
    // second device, with 1 rebirth, must not overwrite that row. Once the copy is downloaded the
    // row does go down to 15, because the record now belongs to this player. The floor record of
    // 400 loses one day's decay and becomes 370 instead of starting over.
    base().reincarnationCnt = 15;
    call("EndlessMagicDomain.initEndless");
    player().maxAreaRecord = 400;
    upload("甲");
    base().reincarnationCnt = 16;
    restart();
    ASSERT_EQ(row(), std::pair(16, 400));

    kill();
    disk.contents.clear();
    launch();
    call("NickName.later");
    base().reincarnationCnt = 1;
    restart(7h);
    call("NickName.later");
    EXPECT_EQ(row(), std::pair(16, 400));

    call("CloudSave.StartDownload");
    launch();
    EXPECT_EQ(row(), std::pair(15, 400));
    call("EndlessMagicDomain.initEndless");
    constexpr int dailyDecay = 30;
    EXPECT_EQ(player().maxAreaRecord, 400 - dailyDecay);
}

TEST_F(CloudSaveTest, ADownloadQuitsAndNothingWritesOverTheInstalledFile) {
    upload("云端");
    const std::string uploaded = disk.contents.at(saveFileName);
    saveAs("本机");
    const std::string replaced = disk.contents.at(saveFileName);

    call("CloudSave.StartDownload");
    EXPECT_TRUE(engine().hasQuit());
    EXPECT_THAT(logged, Contains("File downloaded to: /data/saveData.moriva11"));
    // An explicit save and the closing of the game are both chances to write the old record over
    // the installed file. The replaced bytes must also survive beside it.
    call("PlayerSaveProgress.updateSaveData");
    engine().close();
    EXPECT_EQ(disk.contents.at(saveFileName), uploaded);
    EXPECT_THAT(disk.contents, Contains(testing::Pair(StartsWith(saveFileName + ".replaced"), replaced)));

    launch();
    EXPECT_EQ(player().name.str(), "云端");
    call("CloudSave.StartDownload");
    EXPECT_EQ(msg(), "今日已经下载过云存档了");
}

TEST_F(CloudSaveTest, AFailedDownloadUsesUpTheDayAndLeavesTheGameAsItWas) {
    upload("云端");
    // A reference, so that the faults below edit the stored bytes in place. It stays valid because
    // the loop uploads nothing that would replace the entry.
    std::string& stored = store.storedFiles.begin()->second;
    const std::string whole = stored;
    const std::string broken = "没能取回完整的存档，本机的进度没有改动。";
    // The last fault reseals the same contents under a higher format number, so the file is intact
    // and the version alone is the reason for refusal.
    const std::tuple<const char*, std::function<void()>, std::string> faults[] = {
        {"the connection breaks", [&] { store.callsLeft = 1; }, broken},
        {"the file is cut short", [&] { stored.pop_back(); }, broken},
        {"the file is a web page", [&] { stored = "<html>"; }, broken},
        {"the file comes from a newer version", [&] { stored = sealSave(unsealSave(stored), saveFormatVersion + 1); },
         "云端的存档来自更新版本的游戏，请先更新游戏。本机的进度没有改动。"},
    };
    for (const auto& [name, arrange, said] : faults) {
        SCOPED_TRACE(name);
        // Undoes the previous fault, and the next day is needed because a failed download has used
        // up the present one.
        stored = whole;
        nextDay();
        saveAs("本机");
        logged.clear();
        arrange();
        call("CloudSave.StartDownload");
        store.callsLeft = -1;
        EXPECT_THAT(logged, Contains(StartsWith("Error downloading file: ")));
        EXPECT_TRUE(shown("CloudSave.fetchFailed"));
        EXPECT_EQ(text("CloudSave.fetchFailed"), said);
        EXPECT_EQ(offer("CloudSave.StartDownload").lock, "今日已用，明天再来");
        EXPECT_EQ(offer("CloudSave.StartDownload").terms, "明天可再用一次");
        EXPECT_FALSE(engine().hasQuit());
        EXPECT_EQ(prefs().getInt("downYun"), 1);
        EXPECT_EQ(saved().name.str(), "本机");
        // Unlike a successful download, a failed one must not stop later saves.
        saveAs("照常");
        EXPECT_EQ(saved().name.str(), "照常");
    }
}

TEST_F(CloudSaveTest, LookingForAMissingCopyUsesUpTheDayButAnOutageDoesNot) {
    // A row of another user, which the lookups must pass over and the delete must leave in place.
    store.add("Player", {{"userId", "other"}, {"fileObjectId", "1"}, {"fileUrl", "fake://files/1"}});
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"CloudSave.StartDownload", "downYun", "今日已经下载过云存档了"},
        {"CloudSave.deleteSave", "deleteYun", "今日已经删除过云存档了"},
    };
    for (const auto& [action, key, used] : cases) {
        SCOPED_TRACE(action);
        store.callsLeft = 0;
        call(action);
        EXPECT_EQ(prefs().getInt(key), 0);
        store.callsLeft = -1;
        call(action);
        EXPECT_EQ(msg(), "云端没有你的存档");
        // Having looked and found nothing marks the date, whereas the outage just before left the
        // count at 0.
        EXPECT_TRUE(IsOneDay(prefs().getDate(key + "Date"), now()));
        call(action);
        EXPECT_EQ(msg(), used);
    }
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(CloudSaveTest, ThePanelSwitchesToTheSecondAddressWhichDefaultsToTheFirst) {
    config.set("store.address", "http://first");
    open("CloudSave");
    EXPECT_EQ(store.config.address, "http://first");
    config.set("store.secondAddress", "http://second");
    nextDay();
    // The second address takes effect when the panel is next opened, and the client token stays
    // the same.
    EXPECT_EQ(store.config.address, "http://second");
    EXPECT_EQ(store.config.clientToken, config.text("store.clientToken"));
}

TEST_F(CloudSaveTest, ABannedRecordIsRefused) {
    player().ban = true;
    upload("甲");
    // An empty client id shows that the panel did not even configure the store for a banned
    // record.
    EXPECT_EQ(store.config.clientId, "");
    EXPECT_FALSE(interactable("CloudSave.down"));
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace yunjie::test
