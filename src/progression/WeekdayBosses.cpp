/*
 * Finds the boss for a weekday and works out the blow it takes and the prize it pays. A
 * `WeekdayBoss` holds only its index; name, terms and damage look up the player's current tower at
 * each call, so they change when the tower does. The caller compares the damage with the
 * threshold, picks one of the two prizes and saves after `pay`.
 */
#include "progression/WeekdayBosses.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "core/Towers.h"

namespace yunjie {
namespace {

// One tier's terms: the four beasts share theirs, and the guardian has its own.
struct Tier {
    BossTerms beasts, guardian;
};

// clang-format off
constexpr std::array<Tier, 3> tiers{{
    {{0.1f, 1'000'000,
      {.wording = "获得{0}钻石,金宝箱X{1}", .diamonds = 30'000, .goldBoxes = 3},
      {.wording = "获得安慰奖{0}钻石,金宝箱X{1}", .diamonds = 3000, .goldBoxes = 1}},
     {0.08f, 2'500'000,
      {.wording = "获得{0}钻石,金宝箱X{1}", .diamonds = 70'000, .goldBoxes = 5},
      {.wording = "获得安慰奖{0}钻石,金宝箱X{1}", .diamonds = 7000, .goldBoxes = 2}}},

    {{0.005f, 7'500'000,
      {.wording = "获得星石x{2},星晶x{3},幻石x{4}", .starStones = 40, .starCrystals = 8, .phantomStones = 2},
      {.wording = "获得星石x{2},星晶x{3},幻石x{4}", .starStones = 20, .starCrystals = 4, .phantomStones = 1}},
     {0.05f, 10'000'000,
      {.wording = "获得星石x{2},星晶x{3},幻石x{4}", .starStones = 60, .starCrystals = 10, .phantomStones = 3},
      {.wording = "获得星石x{2},星晶x{3},幻石x{4}", .starStones = 30, .starCrystals = 5, .phantomStones = 1}}},

    {{0.0008f, 50'000'000,
      {.wording = "获得{0}钻石,星石x{2},星晶x{3},", .diamonds = 80'000, .starStones = 80, .starCrystals = 20},
      {.wording = "获得安慰奖{0}钻石,星石x{2},星晶x{3}", .diamonds = 10'000, .starStones = 10, .starCrystals = 5}},
     {0.0005f, 35'000'000,
      {.wording = "获得{0}钻石,星石x{2},星晶x{3}", .diamonds = 100'000, .starStones = 80, .starCrystals = 25},
      {.wording = "获得安慰奖{0}钻石,星石x{2},星晶x{3},", .diamonds = 10'000, .starStones = 10, .starCrystals = 5}}},
}};
// clang-format on

/// Tower 3 has no bosses of its own, and meets those of tower 2.
std::size_t currentTier() { return std::min<std::size_t>(player().curMT, tiers.size() - 1); }

/// The second set counts only beside the first.
Int64 starMultiplier() {
    const Data::PlayerSaveData& save = player();
    // Without a star in the first set the second set's level is ignored. Levels 10 and 5 give 16
    // when both have a star, and 11 when only the first has one.
    if (save.sevenStar == 0) return 1;
    return save.sevenStarLv + (save.sevenStar2 != 0 ? save.sevenStar2Lv : Int32(0)) + 1;
}

}  // namespace

std::string BossPrize::words() const {
    // The wording is chosen at run time, hence `fmt::runtime`. Its numbered fields pick from the
    // five amounts, so {2} is star stones, and amounts it does not name are left out.
    return fmt::format(fmt::runtime(wording), diamonds, goldBoxes, starStones, starCrystals, phantomStones);
}

void BossPrize::pay() const {
    Data::PlayerSaveData& save = player();
    save.playerData.diamond += diamonds;
    save.Endlessbox3 += goldBoxes;
    save.starStone += starStones;
    save.starCrystal += starCrystals;
    save.fantacyStone += phantomStones;
}

WeekdayBoss WeekdayBoss::on(std::chrono::weekday day) {
    // ISO counts Monday as 1 and Sunday as 7. Tuesday gives index 1, while Friday to Sunday give
    // 4, 5 and 6, which are all capped to the guardian's 4.
    return {std::min(static_cast<int>(day.iso_encoding()) - 1, guardian)};
}

std::string WeekdayBoss::name() const { return fmt::format("{}{}", towers[currentTier()].name, species[index]); }

const BossTerms& WeekdayBoss::terms() const {
    const Tier& tier = tiers[currentTier()];
    return index == guardian ? tier.guardian : tier.beasts;
}

Int64 WeekdayBoss::damageTaken() const {
    // With attributes of 1,000,000 and a multiplier of 16, a beast of the first tier takes about
    // 1,600,000, which passes its threshold of 1,000,000.
    return toInt64(terms().factor * toFloat(player().playerData.attributeSum() * starMultiplier()));
}

}  // namespace yunjie
