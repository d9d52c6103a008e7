// The driver's commands for the store, which every other test of the online features leans on.
#include "host/WindowTest.h"

namespace yunjie::test {
namespace {

/// Makes one row after another, and then one in each frame.
Task<> addRows(int atOnce, int& made) {
    for (;; ++made) {
        if (made >= atOnce) co_await engine().nextFrame();
        const CloudFields fields{{"JinDu", made}};
        co_await cloud().create("TaZhuJinDu", fields);
    }
}

}  // namespace

using StoreCommands = WindowTest;

TEST_F(StoreCommands, WaitForEveryCallListEveryRowAndKeepTheStoreDownOverARestart) {
    startPlaying();
    {
        int made = 0;
        Task<> adding = addRows(120, made);
        adding.begin();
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
    EXPECT_EQ(rows.last(), QJsonObject({{"JinDu", 122}}));
}

}  // namespace yunjie::test
