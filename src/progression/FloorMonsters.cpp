/*
 * Builds the monster of a floor purely from the domain and the floor number, so the same pair
 * gives the same monster each time. The player's tower and rebirths choose the domain, a maker for
 * that domain fills in the figures that grow with the floor, and floorMonster then adds what the
 * domains share. The floor's divisibility picks the damage type, and the same index picks the
 * picture, which keeps the two in step.
 */
#include "progression/FloorMonsters.h"

#include "core/PlayerManager.h"

namespace yunjie {
namespace {

using Data::MonsterData;

constexpr int demonKingClass = 5, radiantClass = 6;

struct Shape {
    int type;
    std::string_view name;
};

// shapeIndex returns positions in this array, and the picture numbers are built from them and from
// the array's size.
constexpr Shape shapes[] = {
    {DamageType::magic, "法术"}, {DamageType::physical, "物理"}, {DamageType::shareOfHp, "百分比"}};

// Five is tested before two, so floor 10 gives 2, floor 4 gives 1 and floor 7 gives 0.
int shapeIndex(Int32 floor) { return floor % 5 == 0 ? 2 : floor % 2 == 0 ? 1 : 0; }

/// The only domain whose whole numbers go through single precision.
MonsterData shallowMonster(Int32 floor) {
    const float f = toFloat(floor);
    return {.name = "小魔神投影的投影",
            .level = demonKingClass,
            .AD = toInt64(f * 150'000),
            .Def = toInt64(f * 50'000),
            .maxHP = toInt64(f * 10'000'000),
            .attackInterval = 0.8f,
            .criticalRate = 10,
            .criticalDamage = 150,
            .dodgeRate = 10,
            .injuryFreeRate = f * 0.5f + 10,
            .hitRate = 100,
            .brokenInjuryFreeRate = 3};
}

// Attack jumps at floor 30: floor 29 has 29,000,000 and floor 30 has 150,000,000.
MonsterData deepMonster(Int32 floor) {
    const auto rating = [floor](int base) {
        // The slope steepens at floor 1000. With base 10, floor 999 rates 1009 and floor 1000
        // rates 1260.
        return floor < 1000 ? toFloat(floor + base) : toFloat(floor) * 1.25f + toFloat(base);
    };
    return {.name = "小魔神投影",
            .level = radiantClass,
            .AD = floor * (floor < 30 ? 1'000'000 : 5'000'000),
            .Def = floor * 150'000,
            .maxHP = floor * 100'000'000,
            .attackInterval = 0.8f,
            .criticalRate = toFloat(floor + 10),
            .criticalDamage = toFloat(floor + 200),
            .dodgeRate = rating(10),
            .injuryFreeRate = rating(10),
            .hitRate = rating(100),
            .brokenInjuryFreeRate = rating(20)};
}

MonsterData sinfulMonster(Int32 floor) {
    const float rating = toFloat(floor * 25 + 600);
    return {.name = "七罪魔神投影",
            .level = radiantClass,
            .AD = floor * 20'000'000,
            .Def = floor * 15'000'000,
            .maxHP = floor * 1'000'000'000,
            .attackInterval = 0.5f,
            .criticalRate = toFloat(floor + 50),
            .criticalDamage = toFloat(floor + 200),
            .dodgeRate = rating,
            .injuryFreeRate = rating,
            .hitRate = rating,
            .brokenInjuryFreeRate = rating};
}

}  // namespace

std::optional<Domain> currentDomain() {
    switch (player().curMT) {
        // The fifteenth rebirth already leads to the deep domain; 14 is the last count that is
        // shallow.
        case 0: return player().playerData.reincarnationCnt < deepDomainRebirths ? Domain::shallow : Domain::deep;
        case 1: return Domain::sinful;
        default: return std::nullopt;
    }
}

MonsterData floorMonster(Domain domain, Int32 floor) {
    // Indexed by the enum's value, so the order must match that of Domain.
    constexpr std::array makers{shallowMonster, deepMonster, sinfulMonster};
    MonsterData monster = makers[static_cast<int>(domain)](floor);
    const Shape& shape = shapes[shapeIndex(floor)];
    monster.name += fmt::format("({})", shape.name);
    monster.type = shape.type;
    // The makers leave AP and HP unset: magic equals attack, and the monster starts at full
    // health.
    monster.AP = monster.AD;
    monster.HP = monster.maxHP;
    return monster;
}

Picture floorMonsterPicture(Domain domain, Int32 floor) {
    // Each domain takes three numbers in a row. Deep floor 10 is 1 * 3 + 2, hence endless5.
    return {fmt::format("monsters/endless{}", static_cast<int>(domain) * std::ssize(shapes) + shapeIndex(floor))};
}

}  // namespace yunjie
