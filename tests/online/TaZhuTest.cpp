/*
 * Drives the panel of six seats against a store held in the test, then reads back the texts, the
 * buttons, the player's record and the stored rows. One seat has several numbers: seat 4 is post
 * 9, place 2 among the buttons and name text top3, and shengqing2 applies for it. Opening the
 * panel fetches the rows, and the post and the buttons follow from them. Applying, resigning,
 * dismissing and resetting write rows back. Several tests cut that exchange off at a chosen store
 * call, so rows are set up first, then the calls are limited, and only then does the action run.
 */
#include "online/Actions.h"
#include "online/SeatsTest.h"
#include "online/TaZhu.h"
#include "platform/engine/RichText.h"
#include "support/Outages.h"

namespace yunjie::test {

class SeatPanel : public SeatsTest {
protected:
    /// The places, counted from the highest guard, that show this kind of object: "13" for the first and the third.
    std::string placesShowing(std::string_view kind) const {
        std::string places;
        // Places run against the seat numbers, place = 6 - seat, so holding seats 2 and 5 reads as
        // "14".
        for (const char place : std::string_view("12345")) {
            if (shown(fmt::format("TaZhu.{}{}GO", kind, place))) places += place;
        }
        return places;
    }

    std::string status() const { return text("TaZhu.shuoMinText"); }
};

TEST_F(SeatPanel, ARefreshWorksOutThePostAndTheButtons) {
    const struct {
        std::vector<int> own, others;
        // A post of 6 or more is worked out anew from the seats, while 5 survives when the player
        // holds none. The master's seat outranks a guard's, so seats 1 and 6 give 11; of the guard
        // seats 2 and 5 the lower counts and gives 7.
        int postBefore, postAfter;
        // Applying takes a master in seat 6, a vacant place and a player without a seat: with
        // rivals in seats 3 and 6, place 3 drops out and "1245" is left. Resigning is offered for
        // the player's own guard seats, but not to a master.
        std::string apply, resign;
    } cases[] = {
        {{3}, {6}, 0, 8, "", "3"},      {{2, 5}, {}, 4, 7, "", "14"}, {{1, 6}, {}, 6, 11, "", ""},
        {{}, {3, 6}, 8, 0, "1245", ""}, {{}, {6}, 5, 5, "12345", ""}, {{}, {2}, 11, 0, "", ""},
    };
    for (const auto& each : cases) {
        // The pointer difference is the index of the case, which a failure then prints.
        SCOPED_TRACE(&each - cases);
        // Seven hours outlast the six for which fetched seats are kept. With a shorter wait the
        // panel would judge this case by the seats of the one before.
        restart(7h);
        for (int number = 1; number <= 6; ++number) seat(number) = vacant(number);
        for (const int number : each.own) seatHolder(number, "me");
        for (const int number : each.others) seatHolder(number, "rival");
        post() = each.postBefore;
        open("TaZhu");
        EXPECT_EQ(post(), each.postAfter);
        EXPECT_EQ(placesShowing("shengqing"), each.apply);
        EXPECT_EQ(placesShowing("liren"), each.resign);
        EXPECT_EQ(shown("TaZhu.guanliGO"), each.postAfter == 11);
    }
}

TEST_F(SeatPanel, ShowsWhatItFetchedUntilSixHoursHavePassed) {
    seatHolder(3, "me");
    addProgress("slow", 5);
    // Unfit rows are mixed in on purpose: negative progress, progress without a name, an empty
    // seat row, and a second row for seat 6 that has a userId but no name. None of them may show,
    // nor make the player master.
    addProgress("cheat", -1);
    addProgress("fast", 40);
    store.add("TaZhuJinDu", {{"JinDu", 50}});
    store.add("TaZhu", {});
    store.add("TaZhu", {{"ZhiWei", 6}, {"userId", "me"}});
    open("TaZhu");

    // The store changes while the panel still keeps its copy. At 5 h 59 min the old holder and the
    // old race must show; two minutes later, at 6 h 01 min, the new ones.
    seatHolder(3, "usurper");
    store.classes.erase("TaZhuJinDu");
    restart(5h + 59min);
    open("TaZhu");
    EXPECT_EQ(text("TaZhu.top1"), "迷惘塔主");
    EXPECT_EQ(text("TaZhu.top4"), "\u2068me\u2069");
    EXPECT_EQ(text("TaZhu.jinDuText"), "\u2068fast\u2069:40\n\u2068slow\u2069:5\n");
    // The time shown is that of the fetch, not of this later opening.
    EXPECT_EQ(status(), "上次刷新时间2026-03-02 09:00:00");
    EXPECT_EQ(placesShowing("liren"), "3");

    wait(2min);
    open("TaZhu");
    EXPECT_EQ(text("TaZhu.top4"), "\u2068usurper\u2069");
    EXPECT_EQ(text("TaZhu.jinDuText"), "");
    EXPECT_EQ(post(), 0);
}

TEST_F(SeatPanel, ListsTheHundredLeadersAndTamesTheirNames) {
    const std::string hostile = "<size=900>\n" + std::string(100'000, 'x');
    seatHolder(6, hostile);
    seat(5).erase("userName");
    // With the hostile row this makes 101 rows. Sorted downwards, two have 99 points and the rest
    // run from 98 to 0, so a list cut at a hundred ends with 1 and loses the 0.
    for (int points = 0; points < 100; ++points) addProgress("p", points);
    addProgress(hostile, 99);
    open("TaZhu");

    const std::string race = text("TaZhu.jinDuText");
    EXPECT_EQ(std::ranges::count(race, '\n'), 100);
    EXPECT_TRUE(race.ends_with("\u2068p\u2069:1\n"));
    // A hundred and one short lines, each name between the two marks that isolate it.
    for (const std::string& markup : {race, text("TaZhu.top1")}) {
        EXPECT_LT(markup.size(), 1500u);
        // No run may carry a size of its own, which shows that the "<size=900>" in the name was
        // not obeyed as markup.
        for (const TextRun& run : parseRichText(markup)) EXPECT_FALSE(run.size);
    }
    // The name is shortened before it enters the player's record too, not just on the page.
    EXPECT_LT(player().TaZhuNames[0].str().size(), 100u);
    EXPECT_EQ(text("TaZhu.top2"), "");
}

TEST_F(SeatPanel, AForcedRefreshCostsACardOnlyWhenTheSeatsCame) {
    open("TaZhu");
    seatHolder(6, "rival");
    call("TaZhu.refreshForce");
    // Without a card the refresh is refused, although the seats have changed since the panel
    // opened.
    EXPECT_EQ(status(), "广告卡不足,刷新失败");

    player().adsCard = 2;
    call("PlayerSaveProgress.updateSaveData");
    failAtEachStep(*this, "TaZhu.refreshForce", [&](int callsDone) {
        // Two store calls have to be answered. Cut off after none or one, the refresh must leave
        // the old name, both cards and a usable button.
        const bool fetched = callsDone >= 2;
        EXPECT_EQ(text("TaZhu.top1") == "\u2068rival\u2069", fetched);
        EXPECT_EQ(status() == "刷新成功", fetched);
        EXPECT_EQ(interactable("TaZhu.refreshBt"), !fetched);
        EXPECT_EQ(player().adsCard, fetched ? 1 : 2);
    });

    // With a row missing from the seats, the refresh must not take the last card.
    store.classes["TaZhu"].pop_back();
    call("TaZhu.refreshForce");
    EXPECT_EQ(player().adsCard, 1);
}

TEST_F(SeatPanel, AnApplicationNeedsEveryValueAndUsesTheDayEitherWay) {
    seatHolder(6, "rival");
    for (int lacking = 0; lacking < 5; ++lacking) {
        SCOPED_TRACE(lacking);
        wait(24h);
        open("TaZhu");
        setValues(2'600'000, 5000);
        // The index binds first, then the star, then the decrement: the array holds addresses, so
        // this takes one off the chosen value itself. The values before it just suffice, so being
        // short by one in a single value has to fail the application.
        --*std::array{&base().STR, &base().AGI, &base().CON, &base().INT, &player().lingHunShangHai}[lacking];
        // The button does not tell beforehand that the values fall short; only the attempt does,
        // and it uses up the day.
        EXPECT_TRUE(interactable("TaZhu.shengqing5Bt"));
        call("TaZhu.shengqing2");
        EXPECT_EQ(status(), "挑战失败");
        EXPECT_FALSE(interactable("TaZhu.shengqing5Bt"));
    }
    // The values suffice again, so the refusal that follows can only come from the day being used.
    setValues(2'600'000, 5000);
    call("TaZhu.shengqing2");
    EXPECT_EQ(status(), "今日已经挑战过了");
    EXPECT_EQ(seat(4), vacant(4));

    wait(24h);
    open("TaZhu");
    // Does not fit in 32 bits, so a narrowing on the way to the row would show in CONnew below.
    base().CON = 5'000'000'000;
    // This application is left running while the next line asks for another seat, as a quick
    // second tap would. Just the first may take effect.
    press("TaZhu.shengqing2");
    call("TaZhu.shengqing3");
    EXPECT_EQ(status(), "挑战成功");
    CloudFields taken = vacant(4);
    taken["userId"] = "me";
    taken["userName"] = "小云";
    taken["CONnew"] = 5'000'000'000;
    EXPECT_EQ(seat(4), taken);
    EXPECT_EQ(seat(3), vacant(3)) << "the second tap";
    EXPECT_EQ(post(), 9);
    EXPECT_EQ(text("TaZhu.top3"), "\u2068小云\u2069");
    EXPECT_EQ(placesShowing("shengqing"), "");
    EXPECT_EQ(placesShowing("liren"), "2");
}

TEST_F(SeatPanel, AnApplicationCountsOnlyOnceTheSeatIsSaved) {
    seatHolder(6, "rival");
    setValues(9'000'000, 5000);
    // In the first round a failing call does nothing; in the second the store carries it out and
    // loses the answer.
    for (const bool lostAnswer : {false, true}) {
        seat(5) = vacant(5);
        post() = 0;
        wait(24h);
        store.actsOnTheFirstFailure = lostAnswer;
        failAtEachStep(*this, "TaZhu.shengqing1", [&](int) {
            // The row in the store decides what counts as saved, whatever answer the game
            // received. Status, day, post and buttons must all agree with it.
            const bool saved = seat(5) != vacant(5);
            EXPECT_EQ(status(), saved ? "挑战成功" : "");
            EXPECT_EQ(TaZhu::application.usedToday(), saved);
            EXPECT_EQ(post(), saved ? 10 : 0);
            EXPECT_EQ(placesShowing("shengqing"), saved ? "" : "12345");
        });
    }
}

TEST_F(SeatPanel, AnApplicationWhoseAnswerNeverCameCannotWinASecondSeat) {
    seatHolder(6, "rival");
    setValues(9'000'000, 5000);
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "running");
        seat(5) = vacant(5);
        post() = 0;
        wait(24h);
        open("TaZhu");
        // Two calls are answered; the third, which writes the seat, is carried out but its answer
        // is lost. The game cannot know yet whether it holds seat 5.
        store.callsLeft = 2;
        store.actsOnTheFirstFailure = true;
        call("TaZhu.shengqing1");
        ASSERT_NE(seat(5), vacant(5));
        store.callsLeft = -1;
        EXPECT_FALSE(offer("TaZhu.shengqing2").open());
        call("TaZhu.shengqing2");
        EXPECT_EQ(seat(4), vacant(4)) << "no second application starts before the store has answered";

        // After a kill, what was saved is all the game has to go by, so settling must still find
        // the open application there.
        if (killed) {
            kill();
            launch();
            open("TaZhu");
        }
        call("Journal.settleAll");
        EXPECT_EQ(post(), 10);
        EXPECT_EQ(saved().taZhuPuTongZhiWei, 10);
        EXPECT_TRUE(TaZhu::application.usedToday());
        call("TaZhu.shengqing2");
        EXPECT_EQ(seat(4), vacant(4));
        EXPECT_EQ(placesShowing("shengqing"), "");
    }
}

TEST_F(SeatPanel, ResigningVacatesTheSeatAndCountsOnlyOnceThatIsSaved) {
    seatHolder(1, "me");
    // A leftover value shows whether resigning resets the whole row or merely its holder.
    seat(1)["INT"] = 7;
    open("TaZhu");
    call("TaZhu.liRen");
    EXPECT_EQ(seat(1), vacant(1));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(placesShowing("liren"), "");
    EXPECT_EQ(post(), 0);

    for (const bool lostAnswer : {false, true}) {
        seatHolder(4, "me");
        // Past the six hours, so that the seat just handed out is fetched again and the post can
        // be 9.
        wait(7h);
        store.actsOnTheFirstFailure = lostAnswer;
        failAtEachStep(*this, "TaZhu.liRen", [&](int) {
            const bool saved = seat(4) == vacant(4);
            EXPECT_EQ(status(), saved ? "你已不在当前职位" : "");
            EXPECT_EQ(placesShowing("liren"), saved ? "" : "2");
            EXPECT_EQ(post(), saved ? 0 : 9);
            // No wage for a seat that the player holds no more.
            call("Reward.getReward");
            EXPECT_EQ(player().yinYangShi > 0, !saved);
        });
        EXPECT_EQ(seat(4), vacant(4));
    }
}

TEST_F(SeatPanel, NobodyTakesOrGivesUpTheSeatOfWhoeverTookItSinceItWasRead) {
    setValues(9'000'000, 5000);
    CloudFields stronger = vacant(5);
    stronger["userId"] = stronger["userName"] = "rival";
    stronger["STR"] = 10'000'000;
    // Runs between the game's read and its write. Index 4 is seat 5, as the rows count from zero.
    store.meanwhile = [&] { store.change("TaZhu", store.classes["TaZhu"].at(4).id, stronger); };
    open("TaZhu");
    call("TaZhu.shengqing1");
    EXPECT_EQ(seat(5), stronger);
    EXPECT_EQ(status(), "挑战失败");
    EXPECT_TRUE(TaZhu::application.usedToday());
    EXPECT_EQ(post(), 0);

    wait(24h);
    seat(5) = vacant(5);
    call("TaZhu.shengqing1");
    ASSERT_EQ(post(), 10);
    // The hook is spent once it has run, so the resignation needs a new one.
    store.meanwhile = [&] { store.change("TaZhu", store.classes["TaZhu"].at(4).id, stronger); };
    call("TaZhu.liRen");
    EXPECT_EQ(seat(5), stronger);
    EXPECT_EQ(post(), 0);
    // One refusal for the application and one for the resignation: a write based on an outdated
    // read is turned down instead of overwriting the rival.
    EXPECT_EQ(store.refusedAsStale, 2);
}

// The player holds a guard's seat and the master's at once. Resigning must clear seat 2 alone and
// leave the post at 11.
TEST_F(SeatPanel, AMasterWhoResignsAsGuardStaysMaster) {
    seatHolder(2, "me");
    seatHolder(6, "me");
    const CloudFields throne = seat(6);
    call("TaZhu.liRen");
    EXPECT_EQ(seat(2), vacant(2));
    EXPECT_EQ(seat(6), throne);
    EXPECT_EQ(post(), 11);
}

class Management : public SeatsTest {
protected:
    Management() {
        for (int number = 1; number <= 6; ++number) {
            seatHolder(number, number == 6 ? "me" : "guard");
            // Values that a vacant seat does not have, so that clearing the holder alone would not
            // pass for vacating.
            seat(number)["AGI"] = seat(number)["LingHunDmg"] = 7;
        }
        open("GuanLi");
    }

    int vacantSeats() {
        int count = 0;
        for (int number = 1; number <= 6; ++number) count += seat(number) == vacant(number);
        return count;
    }
};

TEST_F(Management, EachDismissalVacatesItsOwnSeat) {
    for (int number = 1; number <= 5; ++number) {
        // The actions are numbered by post, so baMian6 dismisses seat 1 and baMian10 seat 5.
        call(fmt::format("GuanLi.baMian{}", number + 5));
        EXPECT_EQ(seat(number), vacant(number));
        // The count grows by one with each dismissal, which shows that no other seat was touched.
        EXPECT_EQ(vacantSeats(), number);
        EXPECT_NE(text(fmt::format("TaZhu.top{}", 7 - number)), "guard");
    }
    EXPECT_EQ(post(), 11);
}

TEST_F(Management, AResetThatBreaksOffIsFinishedOnceTheStoreAnswersOrNeverBegun) {
    failAtEachStep(*this, "GuanLi.liRen", [&](int callsDone) {
        // Two calls come before the first seat is given up. Once a third has gone through, the
        // reset must end with six vacant seats; before that, with none.
        const bool begun = callsDone > 2;
        EXPECT_EQ(vacantSeats(), begun ? 6 : 0);
        EXPECT_EQ(post(), begun ? 0 : 11);
        EXPECT_EQ(shown("TaZhu.guanliGO"), !begun);
    });
}

TEST_F(Management, AResetGivesUpTheMastersOwnSeatLast) {
    // The store lets none but the master give up the guards' seats.
    store.callsLeft = 7;
    call("GuanLi.liRen");
    EXPECT_EQ(vacantSeats(), 5);
    EXPECT_EQ(seat(6)["userId"], CloudValue("me"));
    store.callsLeft = -1;
    call("Journal.settleAll");
    EXPECT_EQ(vacantSeats(), 6);
}

TEST_F(Management, AResetLeavesWhatAnotherMasterHasTakenMeanwhile) {
    // As the store refuses the seats once another holds the master's.
    for (const int number : {3, 6}) store.forbidden.insert(store.classes["TaZhu"].at(number - 1).id);
    // Refusal is final here, unlike a missing answer: the reset skips these two seats, vacates the
    // other four and does not wait to try again.
    const CloudFields kept = seat(3), taken = seat(6);
    call("GuanLi.liRen");
    EXPECT_EQ(vacantSeats(), 4);
    EXPECT_EQ(seat(3), kept);
    EXPECT_EQ(seat(6), taken);
    EXPECT_FALSE(Journal::single->waiting(Actions::vacateSeats)) << "the seats are the other master's now";
}

TEST_F(Management, AFormerMasterLosesTheButtonsAndChangesNothing) {
    seatHolder(6, "usurper");
    seatHolder(3, "me");
    for (const char* action : {"GuanLi.liRen", "GuanLi.baMian10"}) {
        // Brings the management button back from what the game still believes, also after the
        // first action has hidden it. The action then has to find out from the store that the
        // player is master no more.
        call("TaZhu.taZhuUI");
        ASSERT_TRUE(shown("TaZhu.guanliGO"));
        call(action);
        EXPECT_FALSE(shown("TaZhu.guanliGO"));
        EXPECT_EQ(vacantSeats(), 0);
    }
}

}  // namespace yunjie::test
