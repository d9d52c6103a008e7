// The driver's commands for the store, which every other test of the online features leans on.
#include "host/WindowTest.h"
#include "store/support/SampleRows.h"

namespace yunjie::test {
namespace {

/// Writes the player's progress row again and again, and then once in each frame.
Task<> writeProgress(int atOnce, int& made) {
    const std::string me = co_await playerId();
    for (;; ++made) {
        if (made >= atOnce) co_await engine().nextFrame();
        const CloudFields fields{{"userId", me}, {"userName", ""}, {"JinDu", made}};
        co_await cloud().create("TaZhuJinDu", fields, WriteKey::fresh());
    }
}

}  // namespace

using StoreCommands = WindowTest;

TEST_F(StoreCommands, WaitForEveryCallListEveryRowAndKeepTheStoreDownOverARestart) {
    startPlaying();
    insertRows(folder.path + "/store.sqlite", store::progressClass, std::vector<QJsonObject>(122));
    {
        int made = 0;
        Task<> writing = writeProgress(120, made);
        writing.begin();
        run("get player.name");
        EXPECT_EQ(made, 120);
        run("frames 3");
        EXPECT_EQ(made, 123);
    }
    for (const char* command : {"store down", "stop", "start tester"}) run(command);
    EXPECT_THROW(run("rows TaZhuJinDu"), StoreError);
    run("store up");
    const QJsonArray rows = run("rows TaZhuJinDu").toArray();
    EXPECT_EQ(rows.size(), 123);
    EXPECT_EQ(rows.last()["JinDu"], 122);
}

}  // namespace yunjie::test
