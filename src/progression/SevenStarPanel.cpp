/*
 * Raises the level of a seven-star set for materials and clears its star for diamonds, then
 * rewrites that set's labels. Both actions ask their own offer again before they touch the record.
 * The price shown, the price tested and the price taken all come from `Cost`, so a change to its
 * formulas reaches all three. The labels are redrawn from the player's record after the save.
 */
#include "progression/SevenStarPanel.h"

#include "core/PlayerSaveProgress.h"
#include "progression/SevenStar.h"
#include "progression/StarSets.h"

namespace yunjie {
namespace {

/// What raising a set from this level to the next one takes.
struct Cost {
    // Takes the level before the raise. From level 9 it asks 1,900 stones, 19,000,000 gold,
    // 190,000 diamonds and no crystals; from level 10, 2,100 stones, 200 crystals, 21,000,000 gold
    // and 210,000 diamonds.
    explicit Cost(Int32 level)
        : stones(200 * level + 100),
          crystals(level >= SevenStarPanel::firstLevelWithCrystals ? 20 * level : Int64(0)),
          gold(2'000'000 * level + 1'000'000),
          diamonds(20'000 * level + 10'000) {}

    Int64 stones, crystals, gold, diamonds;
};

void describe(const StarSet& set, Label& description, Label& resetWords) {
    // `starDescription` needs a star from 1 to 7, so without a pick the label keeps its old text.
    if (set.hasStar()) description.text = starDescription(set.star(), set.level());
    resetWords.text = fmt::format("花费{}钻石重置{}", SevenStarPanel::resetPrice, set.name);
}

}  // namespace

void SevenStarPanel::refreshPanel1() {
    describe(starSets[0], self, reSet);
    if (player().sevenStar2Have) GO.shown = true;
    upNeed(starSets[0].level());
    iHave();
}

void SevenStarPanel::refreshPanel2() {
    describe(starSets[1], self2, reSet2);
    upNeed2(starSets[1].level());
    iHave2();
}

std::string SevenStarPanel::costText(Int32 level) {
    constexpr int wan = 10'000;
    const Cost cost(level);
    const std::string crystals = cost.crystals > 0 ? fmt::format("星晶x{},", cost.crystals) : "";
    // Gold and diamonds are whole multiples of 10,000, so the divisions lose nothing: level 10
    // reads 2100万 and 21万.
    return fmt::format("材料需求:\n星石x{},{}金币x{}万,钻石x{}万", cost.stones, crystals, cost.gold / wan,
                       cost.diamonds / wan);
}

std::string SevenStarPanel::holdingsText() {
    const Data::PlayerSaveData& record = player();
    return fmt::format("星石:{}\n星晶:{}\n金币:{}\n钻石:{}", record.starStone, record.starCrystal,
                       record.playerData.money, record.playerData.diamond);
}

Offer SevenStarPanel::upgradeOffer(std::size_t set) {
    const Data::PlayerSaveData& record = player();
    const Int32 level = starSets.at(set).level();
    const Cost cost(level);
    const bool enough = record.starStone >= cost.stones && record.starCrystal >= cost.crystals &&
                        record.playerData.money >= cost.gold && record.playerData.diamond >= cost.diamonds;
    return Offer().unless(level < highestStarLevel, "已是最高等级").unless(enough, "材料不足");
}

Offer SevenStarPanel::resetOffer() {
    return Offer{.terms = "改选另一颗星，等级保留", .warning = fmt::format("花费{}钻石，放弃这颗星", resetPrice)}
        .unless(player().playerData.diamond >= resetPrice, "钻石不足");
}

void SevenStarPanel::upgrade(std::size_t set) {
    if (upgradeOffer(set).open()) {
        Data::PlayerSaveData& record = player();
        // Worked out before the level rises, or the player would pay the price of the level after.
        const Cost cost(starSets[set].level());
        record.starStone -= cost.stones;
        record.starCrystal -= cost.crystals;
        record.playerData.money -= cost.gold;
        record.playerData.diamond -= cost.diamonds;
        ++starSets[set].level();
    }
    save();
    refresh(set);
}

void SevenStarPanel::reset(std::size_t set) {
    if (!resetOffer().open()) return;
    player().playerData.diamond -= resetPrice;
    // Cleared before `showScreenOf`, which reads the star to choose between the two screens. The
    // level stays, so the next pick continues from it.
    starSets[set].star() = 0;
    // Before the save, so that a failing disk does not leave the reset on offer again.
    SevenStar::single->showScreenOf(set);
    save();
    refresh(set);
}

}  // namespace yunjie
