// The way in and out, and the cloud save, on the real store.
#include <httplib.h>

#include "core/PlayerSaveProgress.h"
#include "core/SaveFormat.h"
#include "host/WindowTest.h"
#include "playtest/Entry.h"
#include "playtest/StoreCalls.h"
#include "store/Service.h"
#include "store/support/TestDatabase.h"
#include "support/Records.h"

namespace yunjie::test {
namespace {

class Start : public WindowTest {
protected:
    // Goes through answer, which hands a failure back in its error field, where run throws it.
    std::string errorOf(const std::string& command) { return driver.answer(command)["error"].toString().toStdString(); }

    // Finds the field by its placeholder text and taps 5 pixels inside its corner to focus it,
    // then types. It has to be called while the placeholder is still on the screen, so a field
    // that already holds words is not found this way.
    void fillIn(const QString& placeholder, const std::string& words) {
        for (const QJsonValue entry : run("screen").toArray()) {
            if (entry["text"] != placeholder) continue;
            run(fmt::format("tap {} {}", entry["x"].toInt() + 5, entry["y"].toInt() + 5));
        }
        run("type " + words);
    }

    // Starts without naming an account, so the login sheet appears only if no earlier login is
    // remembered. The game is stopped again before returning, and the caller has to start it to go
    // on.
    bool asksForALogin() {
        run("start");
        const bool asks = button("LoginSheet.enterAsGuest").has_value();
        run("stop");
        return asks;
    }
};

TEST_F(Start, AGuestEntersWithOneTapAndIsAskedAgainOnlyAfterLoggingOut) {
    run("start");
    tap("LoginSheet.enterAsGuest");
    EXPECT_THAT(screenText(), HasSubstr("0%"));
    run("frames 1");
    run("type 小云");
    tap("NickName.resetName");
    run("stop");

    // With the store out of reach, the name can only come from what the first session left in the
    // folder.
    run("store down");
    startPlaying();
    EXPECT_EQ(player().name.str(), "小云");
    player().playerData.money = 7;
    run("open Setting");
    tap("StartMenu.StopAnti");
    tap("StartMenu.StopAnti");
    EXPECT_FALSE(asksForALogin());

    run("store up");
    startPlaying();
    // The 7 was put straight into the record in memory, so reading it after the restarts shows
    // that it reached the disk while the store was down.
    EXPECT_EQ(player().playerData.money, 7);
    run("open LogOut");
    tap("LogOut.logOut");
    tap("LogOut.logOut");
    EXPECT_TRUE(asksForALogin());
}

TEST_F(Start, AWrongPasswordIsExplainedNeverShownAndCanBePutRight) {
    run("start 小云");
    run("call LogOut.logOut");
    const std::string password(playtest::driverPassword);

    run("start");
    fillIn("账号名", "小云");
    // The first 8 characters alone make a wrong password that is also the beginning of the right
    // one.
    fillIn("密码", password.substr(0, 8));
    tap("LoginSheet.signIn");
    EXPECT_THAT(screenText(), testing::AllOf(HasSubstr("密码不对"), Not(HasSubstr(password.substr(0, 8)))));

    // Only the rest is typed, with no new tap on the field. Signing in can then succeed only if
    // the refused attempt kept both the words and the focus.
    run("type " + password.substr(8));
    tap("LoginSheet.signIn");
    run("frames 1");
    EXPECT_TRUE(button("NickName.later"));
}

TEST_F(Start, TheDriverSaysWhyItDidNotGetIn) {
    DiskFiles disk(folder.path);
    run("store down");
    EXPECT_THAT(errorOf("start me"), HasSubstr("stays on the start screen: 登录失败：连不上服务器"));
    run("store up");

    // A store that was reached and never answered whole, and one that turned the game away.
    httplib::Server store;
    // The handler copies this on the serving thread for each request. The test changes it only
    // between two starts, once the earlier one has reported its error.
    httplib::Response answer;
    store.Post(".*", [&](const httplib::Request&, httplib::Response& response) { response = answer; });
    const std::string address = "http://127.0.0.1:" + std::to_string(store.bind_to_any_port("127.0.0.1"));
    // Declared after the server, so it is joined before the server is destroyed. The join returns
    // only once listening has ended, which is why stop is called further down.
    const std::jthread serving([&] { store.listen_after_bind(); });
    while (!store.is_running()) std::this_thread::yield();
    // Two bytes are announced and the provider gives up without sending one, so the client sees a
    // reply that begins and breaks off.
    answer.set_content_provider(2, "a/b", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    driver.moveTo({.dataFolder = folder.path, .storeAddress = address});
    EXPECT_THAT(errorOf("start me"), HasSubstr("登录失败：服务器没有及时回应"));
    // Clears the content provider as well, so that the 503 arrives as a whole answer.
    answer = {};
    answer.status = 503;
    EXPECT_THAT(errorOf("start me"), HasSubstr("登录失败：服务器出了问题（503）"));
    store.stop();
    driver.moveTo({.dataFolder = folder.path});

    disk.replace("settings.conf", "playTime.code = 1030");
    EXPECT_THAT(errorOf("start me"), HasSubstr("quit"));
    disk.replace("settings.conf", "playTime.code = 1050");
    EXPECT_THAT(errorOf("start me"), HasSubstr("1050"));
    run("start");
    tap("LoginSheet.enterAsGuest");
    // The taps are checks too: tap throws if its button is missing or dimmed. The refused guest
    // must be offered another try, and that must lead back to a login sheet that can be cancelled.
    tap("StartMenu.tryAgain");
    tap("LoginSheet.cancel");

    disk.remove("settings.conf");
    // One version above the game's own, as a newer game would have written it.
    disk.replace(saveFileName, sealSave("", saveFormatVersion + 1));
    EXPECT_THAT(errorOf("start me"), HasSubstr("存档来自更新版本的游戏"));
    run("start");
    tap("LoginSheet.enterAsGuest");
    run("frames 1");
    EXPECT_THAT(screenText(), HasSubstr("存档来自更新版本的游戏"));
}

TEST_F(Start, ACloudSaveCarriesTheRecordToAnotherFolderOfTheSameAccountAndNoOther) {
    const TempFolder server, secondDevice, strangersDevice;
    const store::Service service({.database = server.path + "/store.sqlite", .timeout = patience});
    // The fixture's driver was built without a store address, so it learns of the shared service
    // from its settings. The two drivers below get the address as an option.
    DiskFiles(folder.path).replace("settings.conf", "store.address = " + service.address());

    startPlaying("owner");
    makeLateGame();
    run("call PlayerSaveProgress.updateSaveData");
    run("open CloudSave");
    tap("CloudSave.cloudSave");
    EXPECT_THAT(screenText(), HasSubstr("上传云存档成功"));
    const std::string uploaded = DiskFiles(folder.path).read(saveFileName).value();
    const std::string fileUrl = run("rows Player")[0]["fileUrl"].toString().toStdString();
    const QJsonValue bag = run("get player.playerEquies");
    const QJsonValue diamonds = run("get player.playerData.diamond");
    run("stop");

    playtest::Driver stranger({.dataFolder = strangersDevice.path, .storeAddress = service.address()});
    stranger.run("start stranger");
    for (const std::string action : {"StartDownload", "deleteSave"}) {
        stranger.run("call CloudSave." + action);
        EXPECT_EQ(stranger.run("get CloudSave.msg")["text"], "云端没有你的存档");
    }
    // Knowing the file's address must not be enough. This runs before the stranger is stopped,
    // while that session is still open.
    EXPECT_THROW(playtest::outcomeOf(cloud().download(fileUrl)), StoreError);
    stranger.run("stop");

    playtest::Driver owner({.dataFolder = secondDevice.path, .storeAddress = service.address()});
    owner.run("clock 2026-03-02T09:05:00");
    owner.run("start owner");
    owner.run("call CloudSave.StartDownload");
    // A download closes the game, so there is none to hand out until the next start, which loads
    // the file that was fetched.
    EXPECT_THROW(owner.game(), std::runtime_error);
    EXPECT_EQ(DiskFiles(secondDevice.path).read(saveFileName), uploaded);
    owner.run("start owner");
    EXPECT_EQ(owner.run("get player.playerEquies"), bag);
    EXPECT_EQ(owner.run("get player.playerData.diamond"), diamonds);
}

TEST_F(Start, WhatWouldReplaceOrRemoveACopyTakesASecondTap) {
    startPlaying();
    makeLateGame();
    run("open CloudSave");
    // There is no copy to replace.
    tap("CloudSave.cloudSave");
    // One tap was enough here, as the row shows; the delete below needs two.
    EXPECT_EQ(run("rows Player").toArray().size(), 1);
    tap("CloudSave.StartDownload");
    EXPECT_THAT(screenText(), HasSubstr("替换本机的进度，并关闭游戏 再点一次确认"));
    tap("CloudSave.deleteSave");
    EXPECT_EQ(run("rows Player").toArray().size(), 1);
    tap("CloudSave.deleteSave");
    EXPECT_EQ(run("rows Player").toArray().size(), 0);
}

}  // namespace
}  // namespace yunjie::test
