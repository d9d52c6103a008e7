/*
 * Covers the ways a piece leaves the bag, by single sale, bulk sale or synthesis, and the sort
 * that reorders it. Each test fills the bag directly, calls an action by its panel name, and
 * compares the remaining pieces and the money with what is expected. Locked pieces must survive
 * all of it. The last test mixes these actions at random and checks the same rules after each
 * step.
 */
#include <algorithm>
#include <set>

#include "equipment/EquipmentTest.h"

namespace yunjie::test {

class Selling : public EquipmentTest {
protected:
    static Pieces wholeCollection() {
        Pieces pieces;
        // Four set types by seven slots: cell 9 is type 1, slot 2, and the last cell is type 3,
        // slot 6.
        for (int cell = 0; cell < 28; ++cell) pieces.push_back(endless(cell / 7, cell % 7));
        return pieces;
    }
};

TEST_F(Selling, ASingleSalePaysInThePiecesOwnCurrencyAndSparesALockedOne) {
    bag() = {locked(gem(0)), gem(1), endless(0, 0)};
    // The action saves even though the locked piece stays.
    EXPECT_TRUE(saves("EquiTemplateButton.equiSell", 0));
    // The later row is sold first, so that row 1 still means the same piece afterwards.
    call("EquiTemplateButton.equiSell", 2);
    call("EquiTemplateButton.equiSell", 1);
    EXPECT_THAT(saved().playerEquies, ElementsAre(locked(gem(0))));
    EXPECT_EQ(saved().playerData.money, 1000);
    EXPECT_EQ(saved().EndlessMoney, 100);
    EXPECT_EQ(equi().bagRows.size(), 1u);
}

TEST_F(Selling, EachBulkSaleTakesItsOwnLot) {
    // The gems cost 10, 20, 40 and 80, so a sum of gold tells which of them were sold. Selling
    // everything brings 150 for the gems and 1 each for 101 and 401, which is 152 gold, and 100 +
    // 100 + 1 endless coins, the 1 being for 10001.
    const Pieces stock{gem(0, 0, 4, 10), gem(0, 0, 5, 20), gem(0, 1, 4, 40),     gem(0, 1, 5, 80),
                       locked(gem(0)),   fixed(101),       fixed(401),           fixed(10001),
                       endless(1, 0),    endless(1, 3),    locked(endless(1, 3))};
    struct Case {
        std::string action;
        // Indices into the stock, in bag order, which a sale must keep.
        std::vector<int> kept;
        int gold, coins;
        std::string preview;
    };
    const Case cases[] = {
        {"SellAll.equiSellAll", {4, 10}, 152, 201, "将出售9件，<color=red>含3件特殊或合成装备</color>"},
        {"SellAll.sellAllMT0", {2, 3, 4, 5, 7, 8, 9, 10}, 31, 0, "将出售3件，<color=red>含1件特殊或合成装备</color>"},
        {"SellAll.sellAllMT1", {0, 1, 4, 5, 6, 7, 8, 9, 10}, 120, 0, "将出售2件"},
        {"SellAll.sellAllNotQuality5",
         {1, 3, 4, 5, 7, 8, 9, 10},
         51,
         0,
         "将出售3件，<color=red>含1件特殊或合成装备</color>"},
        {"SellAll.sellAllNotEndless0", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}, 0, 100, "将出售1件"},
    };
    for (const Case& sale : cases) {
        SCOPED_TRACE(sale.action);
        bag() = stock;
        base().money = player().EndlessMoney = 0;
        // The preview is read before the call, since the sale removes the pieces it counts.
        EXPECT_EQ(offer(sale.action).terms, sale.preview);
        call(sale.action);
        Pieces kept;
        for (const int index : sale.kept) kept.push_back(stock[index]);
        EXPECT_EQ(saved().playerEquies, kept);
        EXPECT_EQ(saved().playerData.money, sale.gold);
        EXPECT_EQ(saved().EndlessMoney, sale.coins);
    }
}

TEST_F(Selling, APieceThatWouldPassTheGoldLimitGoesUnpaidAndACheaperOneIsStillPaid) {
    base().money = 2'129'999'999 - 1000;
    // With room for 1000, the 2000 goes unpaid, 999 is paid and leaves room for 1, the 2 goes
    // unpaid, and the 1 fills the limit exactly. The unpaid pieces leave the bag as well.
    bag() = {gem(0, 0, 0, 2000), gem(0, 0, 0, 999), gem(0, 0, 0, 2), gem(0, 0, 0, 1)};
    call("SellAll.equiSellAll");
    EXPECT_EQ(base().money, 2'129'999'999);
    EXPECT_TRUE(bag().empty());
}

TEST_F(Selling, TheSortKeepsBagOrderWithinAGroupAndPutsStrangersLast) {
    bag() = {gem(7),    gem(2, 1),    endless(1, 3), fixed(401),    fixed(10002), endless(4, 0),
             gem(2, 0), fixed(10001), endless(1, 0), endless(0, 6), fixed(101),   gem(0)};
    EXPECT_FALSE(saves("Arrange.arrangeEqui"));
    // Fixed pieces come first, then endless ones by set type and slot, then gems by kind. The
    // tower is no sorting key, so gem(2, 1) stays ahead of gem(2, 0) as it was in the bag. Kind 7
    // and set type 4 lie outside the known ranges and go last.
    const Pieces sorted{fixed(401),    fixed(101), fixed(10002), fixed(10001), endless(0, 6), endless(1, 0),
                        endless(1, 3), gem(0),     gem(2, 1),    gem(2, 0),    gem(7),        endless(4, 0)};
    EXPECT_EQ(bag(), sorted);
}

TEST_F(Selling, Recipe1NeedsEveryCellUnlockedInTheBagAndEatsTheSpareCopies) {
    bag() = wholeCollection();
    bag().back().equiLock = true;
    bag().insert(bag().end(), {endless(0, 0), gem(0), fixed(10001, 5)});
    bar() = {endless(3, 6)};
    EXPECT_FALSE(saves("Synthesis.startSynthesis"));
    // The locked piece and the worn one both fill cell (3, 6), and neither counts. The 28 pieces
    // are the 27 unlocked ones and the second endless(0, 0).
    EXPECT_EQ(text("Synthesis.collectionText"), "已集齐27/28种，共28件");
    EXPECT_EQ(bag().size(), 31u);

    // Taking the worn piece off puts it into the bag unlocked, which completes the collection.
    call("EquiBarEquiTemplateButton.equiOff", 0);
    call("Synthesis.startSynthesis");
    EXPECT_THAT(saved().playerEquies, ElementsAre(locked(endless(3, 6)), gem(0), fixed(10001, 5), fixed(10001)));
    EXPECT_EQ(text("Synthesis.collectionText"), "已集齐0/28种，共0件");
}

TEST_F(Selling, Recipe2NeedsExactlySevenFullyBoostedPiecesAndThirtyStones) {
    const EquiData praise = fixed(10001, 900);
    const Pieces bystanders{fixed(10001, 899), locked(praise), fixed(10002, 900)};
    const auto attempt = [&](int praises, int stones) {
        bag() = bystanders;
        // The praises go between the bystanders, so removing them must close a gap without
        // disturbing the rest.
        bag().insert(bag().begin() + 1, praises, praise);
        player().fantacyStone = stones;
        open("Synthesis");
        // The button and the action have to agree: it is enabled exactly when the recipe goes
        // through.
        const bool offered = interactable("Synthesis.sighButton");
        EXPECT_EQ(saves("Synthesis.startSynthesis1"), offered);
        return offered;
    };
    EXPECT_FALSE(attempt(6, 30));
    EXPECT_FALSE(attempt(8, 30));
    EXPECT_FALSE(attempt(7, 29));
    EXPECT_TRUE(attempt(7, 30));
    EXPECT_THAT(saved().playerEquies, ElementsAre(bystanders[0], bystanders[1], bystanders[2], fixed(10002)));
    EXPECT_EQ(text("Synthesis.fantacyStoneText"), "幻石:0");
}

// Every piece is named by a serial number, so that it can be followed wherever it goes.
TEST_F(Selling, ALongRandomRunNeverDuplicatesAPieceLosesOneOrTakesALockedOne) {
    const std::vector<std::string> harmless{
        "EquiTemplateButton.equiLock",          "EquiTemplateButton.equiOn",
        "EquiTemplateButton.equiAttribute",     "Arrange.arrangeEqui",
        "EquiBarEquiTemplateButton.equiOff",    "EquiBarEquiTemplateButton.equiBoost",
        "EquiBarEquiTemplateButton.equiBurLock"};
    const std::vector<std::string> takers{"EquiTemplateButton.equiSell", "SellAll.equiSellAll",
                                          "SellAll.sellAllMT0",          "SellAll.sellAllMT1",
                                          "SellAll.sellAllNotQuality5",  "SellAll.sellAllNotEndless0",
                                          "Synthesis.startSynthesis",    "Synthesis.startSynthesis1"};
    // The first two supplies are full sets of ingredients, without which the recipes would hardly
    // ever succeed.
    const std::vector<Pieces> supplies{wholeCollection(),
                                       Pieces(7, fixed(10001, 900)),
                                       {fixed(101), fixed(201), fixed(301), fixed(401)},
                                       {gem(0), gem(1, 0, 5), gem(2, 1), gem(3, 1, 5)}};
    const auto pick = [&](const auto& list) { return list[random.integer(0, static_cast<int>(list.size()))]; };
    int serial = 0;
    const auto census = [&] {
        std::map<std::string, bool> safe;
        for (Pieces* list : {&bag(), &bar()}) {
            for (EquiData& piece : *list) {
                // A piece without a serial is new since the last census, either supplied or made
                // by a recipe. Locked and worn pieces are recorded as safe.
                if (!piece.equiName.str().starts_with('#')) piece.equiName = fmt::format("#{}", ++serial);
                EXPECT_TRUE(safe.emplace(*piece.equiName, piece.equiLock || list == &bar()).second) << "a duplicate";
            }
        }
        return safe;
    };
    player().FateStone1 = player().fantacyStone = 1'000'000;
    std::set<std::string> thatTookSomething;

    for (int step = 0; step < 6000 && !HasFailure(); ++step) {
        if (bag().size() < 60 && random.chance(15)) std::ranges::copy(pick(supplies), std::back_inserter(bag()));
        const bool mayTake = random.chance(20);
        const std::string action = pick(mayTake ? takers : harmless);
        const Pieces& list = action.starts_with("EquiBar") ? bar() : bag();
        SCOPED_TRACE(fmt::format("step {}: {}", step, action));

        const auto before = census();
        // Read after the census, which has just numbered the supplied pieces, so that a later rise
        // means a piece made by the action.
        const int serialBefore = serial;
        const Int64 wealth = base().money + player().EndlessMoney;
        Int64 pricesTaken;
        for (const EquiData& piece : bag()) pricesTaken += piece.equiMoney;
        // Reaches from -1 to one past the last row, so rows that do not exist are tried too.
        call(action, random.integer(-1, static_cast<int>(list.size()) + 1));
        for (const EquiData& piece : bag()) pricesTaken -= piece.equiMoney;
        const auto after = census();

        bool took = false;
        for (const auto& [name, safe] : before) {
            if (after.contains(name)) continue;
            EXPECT_TRUE(mayTake && !safe) << name << " is gone";
            took = true;
        }
        if (took) thatTookSomething.insert(action);
        const bool recipe = action.starts_with("Synthesis");
        // A recipe that took its ingredients makes exactly one new piece; anything else makes
        // none.
        EXPECT_EQ(serial - serialBefore, recipe && took);
        // Both currencies are added up, as a bulk sale can pay in both. Other actions must leave
        // the sum alone, even where wearing a piece changes the total price in the bag.
        EXPECT_EQ(base().money + player().EndlessMoney - wealth, mayTake && !recipe ? pricesTaken : Int64());
        EXPECT_LE(bar().size(), 7u);
    }
    // Each taker must have taken something at least once, or the run would have proved nothing
    // about it.
    EXPECT_THAT(thatTookSomething, testing::UnorderedElementsAreArray(takers));
}

}  // namespace yunjie::test
