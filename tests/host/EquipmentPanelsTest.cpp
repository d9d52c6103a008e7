/*
 * Plays through the bag, sale, worn and shop panels and compares what the screen shows with the
 * pieces and balances in the record. The bag helper gives the live list, so tests can fill or edit
 * it directly, while lockHeights and tapWords work from the drawn screen. A row is an index into
 * that list and means another piece once one before it is sold.
 */
#include "equipment/Equi.h"
#include "host/WindowTest.h"
#include "support/Records.h"

namespace yunjie::test {

class EquipmentPanels : public WindowTest {
protected:
    EquipmentPanels() { startPlaying(); }

    static std::vector<Data::EquiData>& bag() { return player().playerEquies; }

    /// Where each of the visible rows has its lock.
    std::map<int, int> lockHeights() {
        std::map<int, int> heights;
        for (const QJsonValue entry : run("screen").toArray()) {
            if (entry["action"] == "EquiTemplateButton.equiLock") heights[entry["row"].toInt()] = entry["y"].toInt();
        }
        return heights;
    }

    void tapWords(const QString& words) {
        for (const QJsonValue entry : run("screen").toArray()) {
            // The tap lands 9 inside the corner of the entry, whose text must match exactly.
            if (entry["text"] == words) run(fmt::format("tap {} {}", entry["x"].toInt() + 9, entry["y"].toInt() + 9));
        }
    }
};

TEST_F(EquipmentPanels, ADropNeitherMovesTheListNorChangesWhatATapActsOn) {
    fillBag(2400);
    tap("Panels.Bag");
    run("scroll 225 400 70000");
    for (const bool atTheEnd : {false, true}) {
        if (atTheEnd) tapWords("末尾");
        const auto before = lockHeights();
        // The last row, 2399 at first and 2400 after the first drop, may be in view only in the
        // second round.
        ASSERT_EQ(before.contains(static_cast<int>(bag().size()) - 1), atTheEnd);
        // The map is sorted by row, so this is the fourth visible one.
        const int row = std::next(before.begin(), 3)->first;
        ASSERT_GT(row, 1000);
        const QJsonObject lock = button("EquiTemplateButton.equiLock", row).value();

        fillBag(bag().size() + 1);
        Equi::single->openEqui();
        EXPECT_EQ(lockHeights(), before);
        // This taps the place noted before the drop; a list that had shifted would lock another
        // piece.
        run(fmt::format("tap {} {}", lock["x"].toInt() + 9, lock["y"].toInt() + 9));
        EXPECT_TRUE(bag()[row].equiLock);
    }
}

TEST_F(EquipmentPanels, TheScrubberReachesTheMiddleAndABulkSaleBringsWhatIsLeftIntoView) {
    fillBag(2400);
    bag()[5].equiLock = true;
    tap("Panels.Bag");
    run("tap 225 710");
    // Row 1200 is the middle of the 2400.
    EXPECT_TRUE(lockHeights().contains(1200));

    tap("Panels.SellAll");
    tap("SellAll.equiSellAll");
    EXPECT_EQ(bag().size(), 2400u);
    // The first tap sold nothing. This one sells all but the locked piece, which moves from row 5
    // to row 0.
    tap("SellAll.equiSellAll");
    tap("Panels.back");
    EXPECT_EQ(bag().size(), 1u);
    EXPECT_TRUE(button("EquiTemplateButton.equiLock", 0));
}

TEST_F(EquipmentPanels, ARarePieceIsSoldByTwoTapsWithNothingBetweenThem) {
    fillBag(1);
    Equi::single->dingZhi1();
    Equi::single->dingZhi2();
    tap("Panels.Bag");
    tap("EquiTemplateButton.equiSell", 1);
    // This moves another piece under the armed button.
    tap("EquiTemplateButton.equiSell", 0);
    // Selling row 0 moved the second rare piece from row 2 to row 1. This tap must only arm it, so
    // the size stays 2; an arming kept by row would sell it at once.
    tap("EquiTemplateButton.equiSell", 1);
    ASSERT_EQ(bag().size(), 2u);
    tap("EquiTemplateButton.equiSell", 1);
    ASSERT_EQ(bag().size(), 1u);

    player().FateStone2 = 1;
    tap("EquiTemplateButton.equiOn", 0);
    tap("Panels.Worn");
    tap("EquiBarEquiTemplateButton.equiBoost", 0);
    tap("EquiBarEquiTemplateButton.equiAttribute", 0);
    EXPECT_THAT(screenText(), HasSubstr("装备名称:大天使的命格+10"));
}

TEST_F(EquipmentPanels, EveryGoodCostsWhatItsButtonSays) {
    makeLateGame();
    tap("Panels.Shop");
    const auto check = [&](const std::string& action, const Int64& balance, std::string_view currency) {
        const std::string words = button(action).value()["text"].toString().toStdString();
        // This is a copy, while balance refers to the live record, so their difference after the
        // tap is the price paid.
        const Int64 before = balance;
        tap(action);
        if (action == "Shop.jb5") {
            EXPECT_EQ(balance, before);
            tap(action);
        }
        // A fall from 5000 to 4400 looks for " 600" and the currency. The leading space keeps 1600
        // from passing as 600.
        EXPECT_THAT(words, HasSubstr(fmt::format(" {}{}", before - balance, currency)));
    };
    tap("Shop.zsShop");
    for (int good = 1; good <= 6; ++good) check(fmt::format("Shop.zs{}", good), player().playerData.diamond, "钻石");
    tap("Shop.jbShop");
    for (int good = 1; good <= 5; ++good) check(fmt::format("Shop.jb{}", good), player().playerData.money, "金币");
    tap("Shop.wjShop");
    for (const char* good : {"Shop.wjBuy1", "Shop.wjBuy3"}) check(good, player().EndlessMoney, "无尽币");
}

}  // namespace yunjie::test
