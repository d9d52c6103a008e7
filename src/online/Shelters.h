// The tables of the shelters (庇护所): their levels and bonuses, a member's grades, and the shop's goods.
#pragma once

#include <array>
#include <string_view>

#include "core/Const.h"
#include "core/Limits.h"
#include "core/PlayerManager.h"

namespace yunjie {

constexpr int shelterCount = 8, noShelter = 0;

inline constexpr HoursWindow shelterListWindow{"choiceHelp", std::chrono::hours(6)};
inline constexpr DailyLimit shelterLeaving{"leaveHelp"}, shelterStrengthening{"strHelp"};

struct ShelterLevel {
    /// The totals that it takes, both of them.
    std::int64_t gold, diamonds;
    std::string_view color, colorName;
};

inline constexpr std::array<ShelterLevel, 5> shelterLevels{{
    {0, 0, "#FFFFFFFF", "白"},
    {100'000'000, 1'000'000, "#00FF00FF", "绿"},
    {1'000'000'000, 10'000'000, "#0000FFFF", "蓝"},
    {10'000'000'000, 100'000'000, "#FFEB04FF", "黄"},
    {100'000'000'000, 1'000'000'000, "#FF0000FF", "红"},
}};

constexpr int topShelterLevel = shelterLevels.size() - 1;

/// As a price or a threshold says it: "100万金币、1万钻石".
inline std::string goldAndDiamonds(Int64 gold, Int64 diamonds) {
    return fmt::format("{}金币、{}钻石", Const::spoken(gold), Const::spoken(diamonds));
}

/// The final experience, in percent, that every shelter gives, and that each of its levels adds.
constexpr int shelterExperience = 20, experiencePerShelterLevel = 10;

struct ShelterBonus {
    float Data::PlayerSaveData::*multiplier;
    std::string_view attribute;
    int atFirst, perLevel;

    constexpr int at(int level) const { return atFirst + perLevel * level; }
};

/// Of shelters 1 to 4. The others give experience alone.
inline constexpr std::array<ShelterBonus, 4> shelterBonuses{{
    {&Data::PlayerSaveData::helpAPMult, "法力", 20, 5},
    {&Data::PlayerSaveData::helpADMult, "攻击", 1, 1},
    {&Data::PlayerSaveData::helpDefMult, "防御", 1, 1},
    {&Data::PlayerSaveData::helpHpMult, "生命", 10, 3},
}};

/// Takes the shelter and its bonuses. What the player has earned and bought there stays.
inline void endMembership(Data::PlayerSaveData& record) {
    record.helpIdForMe = noShelter;
    record.helpExpMult = 0;
    for (const ShelterBonus& bonus : shelterBonuses) record.*bonus.multiplier = 0;
}

/// A way to strengthen the shelter, and the contribution points that it earns.
struct ShelterOffer {
    static constexpr int goldPerPoint = 1'000'000, diamondsPerPoint = 10'000;
    /// Shelter stones, for a member of grade B or better.
    static constexpr int stonesPerPoint = 1;

    int points;
    std::string_view name;

    Int64 gold() const { return points * goldPerPoint; }
    Int64 diamonds() const { return points * diamondsPerPoint; }
    bool affordable() const { return player().playerData.money >= gold() && player().playerData.diamond >= diamonds(); }
};

inline constexpr ShelterOffer plainOffer{1, "强化"}, superOffer{5, "超级强化"};

/// A member's standing, by contribution points.
struct Grade {
    char letter;
    int points;
    int experiencePercent;
};

inline constexpr Grade gradeA{'A', 300, 20}, gradeB{'B', 150, 20};
inline constexpr std::array<Grade, 5> grades{{gradeA, gradeB, {'C', 50, 20}, {'D', 20, 10}, {'E', 0, 0}}};

constexpr const Grade& gradeOf(int points) {
    for (const Grade& grade : grades) {
        if (points >= grade.points) return grade;
    }
    return grades.back();
}

struct ShelterGood {
    Int32 Data::PlayerSaveData::*level;
    std::string_view name;
    /// Takes what all its levels give.
    std::string_view effect;
    int perLevel;

    static constexpr int topLevel = 10;
    static constexpr Int64 priceAt(Int32 level) { return 5 * level + 5; }
};

inline constexpr ShelterGood experienceGood{&Data::PlayerSaveData::helpShop1Lv, "经验", "最终经验+{}%", 20};
inline constexpr ShelterGood bagGood{&Data::PlayerSaveData::helpShop2Lv, "背包", "背包格子+{}", 30};
inline constexpr ShelterGood temporaryGood{&Data::PlayerSaveData::helpShop3Lv, "临时属性", "临时属性上限+{}%", 20};
inline constexpr std::array shelterGoods{experienceGood, bagGood, temporaryGood};

}  // namespace yunjie
