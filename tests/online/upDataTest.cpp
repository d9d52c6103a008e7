/*
 * Checks how the player's record is copied to a row of statistics in the store, when that happens
 * and what prevents it. A start uploads by itself once six hours have passed, and the action
 * upEndless can ask for it too. The tests change the record or the row, let time pass, and compare
 * the row afterwards. They also cover lost answers, the rename dialog, rows of a game further on,
 * and bans, which end the upload.
 */
#include "online/BoardsTest.h"
#include "online/upData.h"

namespace yunjie::test {

using Upload = BoardsTest;

TEST_F(Upload, RewritesTheLastOwnRowWithAllSixteenFields) {
    Data::PlayerSaveData& record = player();
    record.name = "小云";
    record.vipType = "2";
    record.maxAreaRecord = 37;
    record.helpContribute = 3, record.sevenStarLv = 4, record.sevenStar2Lv = 5;
    record.endHt = 6'000'000'000, record.lingHunShangHai = 7'000'000'000;
    record.helpShop1Lv = 1, record.helpShop2Lv = 7, record.helpShop3Lv = 10;
    // Each value fills a decimal place of its own, so an attribute left out of tempAtt, 4321,
    // would show as a 0. The base attributes below add up to 8000000765 in the same way.
    record.tempSTR = 1, record.tempAGI = 20, record.tempCON = 300, record.tempINT = 4000;
    base().STR = 5, base().AGI = 60, base().CON = 700, base().INT = 8'000'000'000;
    base().reincarnationCnt = 15, base().level = 99, base().contribute = 2;
    // The row keeps the low 32 bits of this, which are 1.
    base().diamond = (1LL << 32) + 1;
    // A second row for the same player. The upload must rewrite this last one and leave the first
    // as it is.
    store.add(statsClass, stats().front().fields);
    wait(7h);
    call("upData.upEndless");

    ASSERT_EQ(stats().size(), 2);
    EXPECT_EQ(stats().front().text("Type"), "不是");
    const CloudFields expected{{"userId", "me"},    {"userName", "小云"},          {"maxEndlessLv", 37},
                               {"Lv", 99},          {"reincarnationCnt", 15},      {"diamond", 1},
                               {"contribute", 2},   {"helpContribute", 3},         {"sevenStarLV", 4},
                               {"sevenStar2LV", 5}, {"worldEndHt", 6'000'000'000}, {"LingHunDMG", 7'000'000'000},
                               {"helpShopLv", 8},   {"baseAtt", 8'000'000'765},    {"tempAtt", 4321},
                               {"Type", "未知"}};
    EXPECT_EQ(stats().back().fields, expected);

    // Below 15 rebirths the floor record of 37 is not passed on, and the field reads 1.
    base().reincarnationCnt = 14;
    EXPECT_EQ(ownStats("me").at("maxEndlessLv"), CloudValue(1));
}

TEST_F(Upload, GoesUpWithAStartAtMostOnceInSixHours) {
    base().reincarnationCnt = 3;
    // The minute short of six hours keeps the row as it was; the two minutes after it bring the
    // total to 6 h 01 min.
    restart(5h + 59min);
    EXPECT_THAT(logged, testing::Contains("未到上传时间"));
    EXPECT_EQ(stats().at(0).number(rebirthsField), 0);
    restart(2min);
    EXPECT_EQ(stats().at(0).number(rebirthsField), 3);
}

TEST_F(Upload, AFailureDelaysNothingAndOverlappingUploadsMakeOneRow) {
    // Without a user, a start leaves the upload to the action.
    store.user.reset();
    restart(7h);
    store.user = User{"me", "me"};
    stats().clear();
    // With no call answered, or just one, no row appears. The upload stays due, so the next
    // attempt needs no further wait.
    for (const int calls : {0, 1}) {
        store.callsLeft = calls;
        call("upData.upEndless");
        EXPECT_TRUE(stats().empty());
    }
    store.callsLeft = -1;
    call("Journal.settleAll");
    // The first upload is left running while the second begins. If both found no row and added
    // one, there would be two.
    press("upData.upEndless");
    call("upData.upEndless");
    EXPECT_EQ(stats().size(), 1);

    // A row that the store took, with its answer lost, counts as uploaded.
    wait(7h);
    store.callsLeft = 1;
    store.actsOnTheFirstFailure = true;
    // A value the record does not have, so that a change of it proves that the row was written.
    stats().at(0).fields["Lv"] = std::int64_t{0};
    call("upData.upEndless");
    store.callsLeft = -1;
    call("Journal.settleAll");
    EXPECT_NE(stats().at(0).fields["Lv"], CloudValue(std::int64_t{0}));
    // The lost answer is settled as a success, which starts a new six hours.
    EXPECT_FALSE(upData::window.due());
}

TEST_F(Upload, TheFirstWaitsForTheRenameDialogAndALaterNameGoesUpAtOnce) {
    for (const bool putOff : {false, true}) {
        kill();
        // Without save and rows this is a first start, which must not upload while the name is
        // still open.
        disk.contents.clear();
        stats().clear();
        launch();
        EXPECT_TRUE(stats().empty());
        if (putOff) {
            call("NickName.later");
            // Once the dialog is put off, the next start uploads under the default name.
            restart();
            EXPECT_EQ(stats().at(0).text("userName"), "冒险家");
        }
        engine().scene()->find("NickName.inputFieldText")->write("小云");
        call("NickName.resetName");
        // In the second round a row has only just gone up, so a new name must not wait for the six
        // hours.
        EXPECT_EQ(stats().at(0).text("userName"), "小云");
    }
}

TEST_F(Upload, AGameMayLowerItsOwnRowButNotThatOfOneFurtherOn) {
    const auto uploadWith = [this](int rebirths) {
        // Seven hours make each start due, so a row that stays as it was has been refused and not
        // merely postponed.
        base().reincarnationCnt = rebirths;
        restart(7h);
        return stats().at(0).number(rebirthsField);
    };
    EXPECT_EQ(uploadWith(20), 20);
    // One rebirth fewer is accepted, but 21 against a stored 120 is not; 121 is again.
    EXPECT_EQ(uploadWith(19), 19);
    stats().at(0).fields[rebirthsField] = 120;
    EXPECT_EQ(uploadWith(21), 120);
    EXPECT_EQ(uploadWith(121), 121);

    // After a grand rebirth, fewer rebirths are no sign of a new game.
    stats().at(0).fields[rebirthsField] = 500;
    player().daMengCiShu = 1;
    EXPECT_EQ(uploadWith(1), 1);
}

TEST_F(Upload, TheOperatorsMarkerBansOnceAndIsLeftStanding) {
    // A floor of -1 is the marker. It bans the player, and uploading must not write over it.
    stats().at(0).fields[floorField] = -1;
    const CloudFields marked = stats().at(0).fields;
    restart(7h);
    EXPECT_TRUE(player().ban);
    call("upData.upEndless");
    // The start and the action both met the marker, yet there is one ban row.
    ASSERT_EQ(store.classes["Ban"].size(), 1);
    EXPECT_EQ(store.classes["Ban"][0].text("userId"), "me");
    EXPECT_EQ(stats().at(0).fields, marked);
}

TEST_F(Upload, OnlyThePlayersOwnBanRowBansAndEndsTheUpload) {
    store.add("Ban", {{"userId", "another"}});
    restart();
    EXPECT_FALSE(player().ban);
    store.add("Ban", {{"userId", "me"}});
    // With the rows gone, an upload that went on in spite of the ban would add one and be noticed.
    stats().clear();
    restart(7h);
    EXPECT_TRUE(player().ban);
    EXPECT_TRUE(stats().empty());
}

}  // namespace yunjie::test
