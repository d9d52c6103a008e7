// The roster: every kind of monster that lives in the four towers.
#pragma once

#include "combat/MonsterKind.h"

namespace yunjie::AllMonsterData {

using namespace DamageType;
using namespace Talent;

/// A monster of tower 1 attacks with equal strength and magic, and has one value for all four ratings.
constexpr MonsterKind ofTower1(MonsterKind kind, float criticalDamage, float rating) {
    // Runs after the row is built, so an AP written in a row of tower 1 would be lost; the rows
    // give AD alone. smallWhite names an AD of 10'000'000 and gets the same AP.
    kind.AP = kind.AD;
    kind.attackInterval = 0.4f;
    // Replaces the whole set: critical rate is 50 throughout the tower, then comes critical
    // damage, then one value for dodge, injury-free, hit and broking. The arguments 285 and 400
    // become {50, 285, 400, 400, 400, 400}. Type and growth stay as the row left them.
    kind.ratings = {50, criticalDamage, rating, rating, rating, rating};
    return kind;
}

/// A monster of towers 2 and 3 is the same at every difficulty, and hits for its whole attack.
constexpr MonsterKind ofUpperTower(MonsterKind kind, float attackInterval) {
    // Overrides the row's damage type, so a .type in a row of tower 2 or 3 has no effect. Ratings
    // are not touched: those rows name none and keep the defaults of MonsterKind.
    kind.type = undiminished;
    kind.AP = kind.AD;
    kind.attackInterval = attackInterval;
    kind.growth = MonsterKind::Growth::none;
    return kind;
}

// The interval is all that the two helpers differ in: 0.4 for tower 2 and half of that, 0.2, for
// tower 3. An interval written in a row would be overwritten.
constexpr MonsterKind ofTower2(MonsterKind kind) { return ofUpperTower(kind, 0.4f); }
constexpr MonsterKind ofTower3(MonsterKind kind) { return ofUpperTower(kind, 0.2f); }

// clang-format off

// Tower 0, 迷惘. The ratings are: critical rate and damage, dodge, injury-free, hit, broking.

inline constexpr MonsterKind greenSlime{
    .id = "greenSlime", .name = "绿史莱姆", .level = 0,
    .Exp = 120, .AD = 50, .Def = 25, .HP = 100, .attackInterval = 2,
    .ratings = {1, 150, 1, 0, 100, 0}};
// Being inline, each constant is one object with one address in the whole program, so pointers to
// a kind compare equal across source files. The named fields have to follow the order in which
// MonsterKind declares them.
inline constexpr MonsterKind redSlime{
    .id = "redSlime", .name = "红史莱姆", .level = 0,
    .Exp = 120, .AD = 80, .Def = 10, .HP = 90, .attackInterval = 2,
    .ratings = {1, 150, 1, 0, 100, 0}};
inline constexpr MonsterKind blackSlime{
    .id = "blackSlime", .name = "黑史莱姆", .level = 0,
    .Exp = 230, .AD = 80, .Def = 30, .HP = 120, .attackInterval = 1.9f,
    .ratings = {1, 150, 1, 0, 100, 0}};
// Has three times the AD and HP of greenSlime, 150 for 50 and 300 for 100, and twice its Def, but
// pays less than three times the Exp, 320 for 120.
inline constexpr MonsterKind greenSlimeQH1{
    .id = "greenSlimeQH1", .name = "绿史莱姆勇士", .level = 1,
    .Exp = 320, .AD = 150, .Def = 50, .HP = 300, .attackInterval = 2,
    .ratings = {2, 150, 2, 0, 100, 0}};
inline constexpr MonsterKind redSlimeQH1{
    .id = "redSlimeQH1", .name = "红史莱姆勇士", .level = 1,
    .Exp = 322, .AD = 180, .Def = 35, .HP = 280, .attackInterval = 2,
    .ratings = {2, 150, 2, 0, 100, 0}};
inline constexpr MonsterKind blackSlimeQH1{
    .id = "blackSlimeQH1", .name = "黑史莱姆勇士", .level = 1,
    .Exp = 325, .AD = 180, .Def = 70, .HP = 330, .attackInterval = 1.9f,
    .ratings = {2, 150, 2, 0, 100, 0}};
// Ratings are bound by position, so two swapped numbers would still compile. These read critical
// rate 10, critical damage 180, dodge 5, injury-free 5, hit 110, broking 1.
inline constexpr MonsterKind slimeKing{
    .id = "slimeKing", .name = "银史莱姆王", .characteristic = 1, .level = 2,
    .Exp = 3000, .AD = 1000, .Def = 300, .HP = 2000, .attackInterval = 1.5f,
    .strikesFirst = true, .ratings = {10, 180, 5, 5, 110, 1}};
// One of three kinds with level -1, beside slimeMage and elfBat, so a level must not be kept
// unsigned or used as an index without a test.
inline constexpr MonsterKind threeEyesSlime{
    .id = "threeEyesSlime", .name = "三眼史莱姆", .level = -1,
    .Exp = 3500, .AD = 100, .Def = 100, .HP = 3000, .attackInterval = 1,
    .ratings = {10, 180, 5, 5, 110, 1}};
inline constexpr MonsterKind smallBat{
    .id = "smallBat", .name = "小蝙蝠", .level = 0,
    .Exp = 831, .AD = 500, .Def = 300, .HP = 1000, .attackInterval = 1.2f,
    .ratings = {2, 150, 8, 5, 100, 1}};
// strikesFirst and characteristic are independent: this row has the first alone, twoSwordSkeleton
// the second alone, slimeKing both and skeleton neither. A higher level does not promise more
// attack either, as AD is 390 here and 500 for smallBat.
inline constexpr MonsterKind bigBat{
    .id = "bigBat", .name = "大蝙蝠", .level = 1,
    .Exp = 888, .AD = 390, .Def = 550, .HP = 1400, .attackInterval = 1.15f,
    .strikesFirst = true, .ratings = {2, 150, 8, 5, 100, 1}};
inline constexpr MonsterKind skeleton{
    .id = "skeleton", .name = "骷髅", .level = 0,
    .Exp = 845, .AD = 500, .Def = 600, .HP = 1600, .attackInterval = 1.8f,
    .ratings = {5, 170, 5, 8, 100, 1}};
// Stronger than skeleton in blow and pace together: 500 per 1.8 is about 278, 1200 per 1.4 about
// 857. That is threefold, while Exp goes only from 845 to 950.
inline constexpr MonsterKind skeletonQH1{
    .id = "skeletonQH1", .name = "骷髅勇士", .level = 1,
    .Exp = 950, .AD = 1200, .Def = 780, .HP = 3200, .attackInterval = 1.4f,
    .ratings = {8, 180, 5, 8, 100, 1}};
// The first magic row. It gives AP and leaves AD at its default, and no helper copies one into the
// other in tower 0. A magic kind written here with AD alone would be left with the default AP.
inline constexpr MonsterKind smallSorcerer{
    .id = "smallSorcerer", .name = "小巫师", .type = magic, .level = 0,
    .Exp = 963, .AP = 800, .Def = 200, .HP = 1200, .attackInterval = 1.5f,
    .ratings = {5, 200, 5, 5, 100, 5}};
inline constexpr MonsterKind monkey{
    .id = "monkey", .name = "猩猩", .level = 1,
    .Exp = 988, .AD = 1400, .Def = 880, .HP = 4000, .attackInterval = 1.9f,
    .ratings = {8, 180, 10, 8, 110, 2}};
// The only row that names a growth. guardQH1 and guardQH2 leave it out and take the default, so a
// new guard copied from this row brings squaredAttack along.
inline constexpr MonsterKind guard{
    .id = "guard", .name = "初级守卫", .level = 2,
    .Exp = 2000, .AD = 3000, .Def = 3000, .HP = 18'000, .attackInterval = 1.5f,
    .ratings = {15, 180, 8, 8, 120, 5}, .growth = MonsterKind::Growth::squaredAttack};
inline constexpr MonsterKind slimeMage{
    .id = "slimeMage", .name = "史莱姆法师", .type = magic, .level = -1,
    .Exp = 4599, .AP = 2500, .Def = 2500, .HP = 20'000, .attackInterval = 1.3f,
    .ratings = {10, 180, 12, 5, 100, 5}};
inline constexpr MonsterKind redBat{
    .id = "redBat", .name = "红蝙蝠", .characteristic = 1, .level = 1,
    .Exp = 1212, .AD = 3800, .Def = 2080, .HP = 12'000, .attackInterval = 1,
    .strikesFirst = true, .ratings = {8, 180, 10, 8, 110, 2}};
// Exp does not follow strength in tower 0: this row pays 787 and smallSorcerer 963, though the HP
// here is ten times as high, 12'000 against 1200.
inline constexpr MonsterKind greyMage{
    .id = "greyMage", .name = "灰衣法师", .type = magic, .level = 0,
    .Exp = 787, .AP = 3000, .Def = 1000, .HP = 12'000, .attackInterval = 1.5f,
    .ratings = {5, 180, 8, 5, 100, 5}};
inline constexpr MonsterKind guardQH1{
    .id = "guardQH1", .name = "中级守卫", .level = 2,
    .Exp = 10'000, .AD = 7000, .Def = 5000, .HP = 50'000, .attackInterval = 1.5f,
    .ratings = {15, 200, 8, 8, 120, 5}};
// The interval weighs as much as AD: 4200 per 0.8 is 5250, while greenMonkey's 6500 per 2 is only
// 3250. Changing one of the two fields shifts that rate.
inline constexpr MonsterKind twoSwordsWarrior{
    .id = "twoSwordsWarrior", .name = "双手剑战士", .level = 0,
    .Exp = 1320, .AD = 4200, .Def = 1800, .HP = 10'000, .attackInterval = 0.8f,
    .ratings = {10, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind greenMonkey{
    .id = "greenMonkey", .name = "绿猩猩", .level = 1,
    .Exp = 1820, .AD = 6500, .Def = 2200, .HP = 28'000, .attackInterval = 2,
    .ratings = {10, 180, 8, 8, 120, 5}};
// The first shareOfHp row. Like the magic rows of this tower it gives AP alone, and so do the
// later mageGuard rows; magicDragon, of the same type, gives AD too.
inline constexpr MonsterKind mageGuard{
    .id = "mageGuard", .name = "魔法守卫", .type = shareOfHp, .level = 2,
    .Exp = 15'000, .AP = 8000, .Def = 2000, .HP = 50'000, .attackInterval = 1.5f,
    .ratings = {15, 200, 8, 8, 120, 5}};
inline constexpr MonsterKind redSorcerer{
    .id = "redSorcerer", .name = "红衣巫师", .type = magic, .characteristic = 1, .level = 1,
    .Exp = 1450, .AP = 4200, .Def = 1200, .HP = 9999, .attackInterval = 1.5f,
    .strikesFirst = true, .ratings = {5, 200, 5, 5, 100, 5}};
// Pays exactly twice the highest Exp before it, the 15'000 of mageGuard, and is the last row with
// level -1.
inline constexpr MonsterKind elfBat{
    .id = "elfBat", .name = "精灵蝙蝠", .level = -1,
    .Exp = 30'000, .AD = 4000, .Def = 5500, .HP = 80'000, .attackInterval = 1.2f,
    .ratings = {10, 200, 13, 5, 100, 5}};
inline constexpr MonsterKind skeletonQH2{
    .id = "skeletonQH2", .name = "中级骷髅", .level = 1,
    .Exp = 2900, .AD = 5200, .Def = 200, .HP = 48'000, .attackInterval = 1.7f,
    .ratings = {7, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind skeletonQH3{
    .id = "skeletonQH3", .name = "中级骷髅勇士", .level = 1,
    .Exp = 3000, .AD = 6200, .Def = 3200, .HP = 58'000, .attackInterval = 1.5f,
    .ratings = {7, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind twoSwordSkeleton{
    .id = "twoSwordSkeleton", .name = "双剑骷髅", .characteristic = 1, .level = 0,
    .Exp = 2300, .AD = 4200, .Def = 1800, .HP = 38'000, .attackInterval = 1,
    .ratings = {7, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind mutantBat{
    .id = "mutantBat", .name = "异变蝙蝠", .characteristic = 1, .level = 2,
    .Exp = 8200, .AD = 4200, .Def = 2800, .HP = 60'000, .attackInterval = 2,
    .ratings = {7, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind twoSwordsWarriorQH1{
    .id = "twoSwordsWarriorQH1", .name = "中级双手剑战士", .level = 1,
    .Exp = 5000, .AD = 7200, .Def = 2800, .HP = 50'000, .attackInterval = 0.8f,
    .ratings = {7, 180, 8, 8, 120, 5}};
// Has more HP and Def than guardQH1 but a slower attack: 7000 per 2 is 3500, against about 4667
// for 7000 per 1.5.
inline constexpr MonsterKind guardQH2{
    .id = "guardQH2", .name = "高级守卫", .level = 2,
    .Exp = 22'000, .AD = 7000, .Def = 7000, .HP = 80'000, .attackInterval = 2,
    .ratings = {7, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind redMage{
    .id = "redMage", .name = "红衣法师", .type = magic, .level = 1,
    .Exp = 6000, .AP = 8000, .Def = 2000, .HP = 50'000, .attackInterval = 2,
    .ratings = {7, 180, 8, 8, 120, 5}};
inline constexpr MonsterKind blueMonkey{
    .id = "blueMonkey", .name = "蓝猩猩", .level = 2,
    .Exp = 9000, .AD = 9000, .Def = 3000, .HP = 70'000, .attackInterval = 1.5f,
    .ratings = {10, 180, 8, 8, 120, 5}};
// The three knights share level, interval and ratings, and climb by 200 AD and 200 Def a row, up
// to 7400 and 4400 for blueKnight. A change to the shared fields has to be made in all three to
// keep them alike.
inline constexpr MonsterKind yellowKnight{
    .id = "yellowKnight", .name = "黄衣骑士", .level = 1,
    .Exp = 10'000, .AD = 7000, .Def = 4000, .HP = 74'000, .attackInterval = 1.4f,
    .ratings = {8, 180, 12, 9, 120, 5}};
inline constexpr MonsterKind redKnight{
    .id = "redKnight", .name = "红衣骑士", .level = 1,
    .Exp = 10'800, .AD = 7200, .Def = 4200, .HP = 78'000, .attackInterval = 1.4f,
    .ratings = {8, 180, 12, 9, 120, 5}};
inline constexpr MonsterKind blueKnight{
    .id = "blueKnight", .name = "蓝衣骑士", .level = 1,
    .Exp = 11'000, .AD = 7400, .Def = 4400, .HP = 80'000, .attackInterval = 1.4f,
    .ratings = {8, 180, 12, 9, 120, 5}};
inline constexpr MonsterKind spiritSamurai{
    .id = "spiritSamurai", .name = "灵武士", .level = 3,
    .Exp = 20'000, .AD = 9400, .Def = 5400, .HP = 100'000, .attackInterval = 1.3f,
    .ratings = {13, 200, 6, 10, 120, 8}};
// With 10'000 per 0.9, about 11'111, it attacks at a higher rate than SpiritSamuraiCaptain, whose
// 14'000 per 1.3 is about 10'769, although its level is lower.
inline constexpr MonsterKind towSwordSpiritSamurai{
    .id = "towSwordSpiritSamurai", .name = "双剑灵武士", .level = 3,
    .Exp = 22'000, .AD = 10'000, .Def = 4500, .HP = 80'000, .attackInterval = 0.9f,
    .ratings = {13, 200, 6, 10, 120, 8}};
// The id repeats the constant's name letter for letter, here with its capital S. Comparing strings
// minds the case, so a new name belongs in both places.
inline constexpr MonsterKind SpiritSamuraiCaptain{
    .id = "SpiritSamuraiCaptain", .name = "灵武士队长", .level = 4,
    .Exp = 40'000, .AD = 14'000, .Def = 6500, .HP = 120'000, .attackInterval = 1.3f,
    .ratings = {17, 200, 10, 13, 120, 10}};
// Dodge is 20 for the three kinds from here to mageGuardQH3, against 8 for mageGuard. The step to
// mageGuardQH2 is small, 900 AP and 3000 HP; the next one adds 2100 AP and 60'000 HP.
inline constexpr MonsterKind mageGuardQH1{
    .id = "mageGuardQH1", .name = "中级魔法守卫", .type = shareOfHp, .level = 2,
    .Exp = 25'000, .AP = 10'000, .Def = 3000, .HP = 80'000, .attackInterval = 1.5f,
    .ratings = {10, 200, 20, 8, 120, 5}};
inline constexpr MonsterKind mageGuardQH2{
    .id = "mageGuardQH2", .name = "高级魔法守卫", .type = shareOfHp, .level = 2,
    .Exp = 28'000, .AP = 10'900, .Def = 3300, .HP = 83'000, .attackInterval = 1.5f,
    .ratings = {10, 200, 20, 8, 120, 5}};
inline constexpr MonsterKind mageGuardQH3{
    .id = "mageGuardQH3", .name = "魔法守卫统领", .type = shareOfHp, .level = 3,
    .Exp = 35'000, .AP = 13'000, .Def = 5300, .HP = 143'000, .attackInterval = 1.4f,
    .ratings = {10, 200, 20, 8, 120, 5}};
inline constexpr MonsterKind redMonkey{
    .id = "redMonkey", .name = "红猩猩", .level = 3,
    .Exp = 39'000, .AD = 15'000, .Def = 5800, .HP = 160'000, .attackInterval = 1.6f,
    .ratings = {16, 200, 8, 8, 120, 5}};
// Its critical damage of 388 is the largest in tower 0, where the other rows stay at 255 or less.
// With level 1 and 200'000 HP it shows again that level does not measure strength.
inline constexpr MonsterKind slimePerson{
    .id = "slimePerson", .name = "史莱姆人", .level = 1,
    .Exp = 18'000, .AD = 8000, .Def = 3500, .HP = 200'000, .attackInterval = 1.2f,
    .ratings = {18, 388, 12, 10, 120, 8}};
// Characteristic 2 starts here and belongs to the five kinds of level 5 in this tower. The other
// four also name strikesFirst; this one leaves it at the default.
inline constexpr MonsterKind slimeBeelzebub{
    .id = "slimeBeelzebub", .name = "史莱姆魔王", .characteristic = 2, .level = 5,
    .Exp = 75'000, .AD = 30'000, .Def = 15'000, .HP = 800'000, .attackInterval = 1,
    .ratings = {25, 255, 12, 15, 150, 10}};
// From here to magicDragon, hit lies 100 above dodge, injury-free and broking, which are equal:
// 200 over 100 here, 500 over 400 at the end. Raising one number alone breaks that distance.
inline constexpr MonsterKind topazBeelzebub{
    .id = "topazBeelzebub", .name = "黄宝石魔王", .characteristic = 2, .level = 5,
    .Exp = 205'000, .AD = 200'000, .Def = 200'000, .HP = 1'000'000, .attackInterval = 1,
    .strikesFirst = true, .ratings = {40, 255, 100, 100, 200, 100}};
inline constexpr MonsterKind ExpBottleBeelzebub{
    .id = "ExpBottleBeelzebub", .name = "经验瓶魔王", .characteristic = 2, .level = 5,
    .Exp = 255'000, .AD = 300'000, .Def = 300'000, .HP = 2'000'000, .attackInterval = 1,
    .strikesFirst = true, .ratings = {40, 255, 150, 150, 250, 150}};
// From topazBeelzebub to vacantSpaceBeelzebub a row adds 100'000 AD and Def and a million HP, but
// ever less Exp: 50'000, then 20'000, then 10'000.
inline constexpr MonsterKind noHeadBeelzebub{
    .id = "noHeadBeelzebub", .name = "无头魔王", .characteristic = 2, .level = 5,
    .Exp = 275'000, .AD = 400'000, .Def = 400'000, .HP = 3'000'000, .attackInterval = 1,
    .strikesFirst = true, .ratings = {40, 255, 200, 200, 300, 200}};
inline constexpr MonsterKind vacantSpaceBeelzebub{
    .id = "vacantSpaceBeelzebub", .name = "虚空魔王", .characteristic = 2, .level = 5,
    .Exp = 285'000, .AD = 500'000, .Def = 500'000, .HP = 4'000'000, .attackInterval = 1,
    .strikesFirst = true, .ratings = {40, 255, 340, 340, 440, 340}};
// The only row that gives both AD and AP, since no helper fills in the second for tower 0. Its
// 1'000'000 per 0.3 is about 3.3 million, more than six times the rate of vacantSpaceBeelzebub.
inline constexpr MonsterKind magicDragon{
    .id = "magicDragon", .name = "魔龙", .type = shareOfHp, .level = 6,
    .Exp = 305'000, .AD = 1'000'000, .AP = 1'000'000, .Def = 1'000'000, .HP = 10'000'000, .attackInterval = 0.3f,
    .ratings = {50, 255, 400, 400, 500, 400}};

// Tower 1, 罪域.

inline constexpr MonsterKind smallWhite = ofTower1({
    .id = "smallWhite", .name = "邪恶白球小", .type = magic, .level = 3,
    .Exp = 3'000'000, .AD = 10'000'000, .Def = 30'000'000, .HP = 1'000'000'000}, 285, 400);
// The two numbers after the brace are critical damage and the common rating, so the ratings become
// {50, 285, 600, 600, 600, 600}. Hit equals dodge in this tower, where the last kinds of tower 0
// have 100 more hit.
inline constexpr MonsterKind middleWhite = ofTower1({
    .id = "middleWhite", .name = "邪恶白球中", .type = magic, .level = 3,
    .Exp = 3'500'000, .AD = 10'000'000, .Def = 100'000'000, .HP = 1'500'000'000}, 285, 600);
inline constexpr MonsterKind bigWhite = ofTower1({
    .id = "bigWhite", .name = "邪恶白球大", .type = magic, .level = 3,
    .Exp = 3'800'000, .AD = 11'000'000, .Def = 100'000'000, .HP = 2'000'000'000}, 285, 600);
// The first HP past 2'147'483'647, the largest signed 32-bit integer; the 2'000'000'000 of
// bigWhite still fits. From here on, HP has to be carried in a wider type.
inline constexpr MonsterKind smallBlack = ofTower1({
    .id = "smallBlack", .name = "邪恶黑球小", .type = magic, .level = 3,
    .Exp = 4'000'000, .AD = 30'000'000, .Def = 100'000'000, .HP = 2'500'000'000}, 285, 700);
inline constexpr MonsterKind middleBlack = ofTower1({
    .id = "middleBlack", .name = "邪恶黑球中", .type = magic, .level = 3,
    .Exp = 4'200'000, .AD = 40'000'000, .Def = 200'000'000, .HP = 3'000'000'000}, 285, 700);
// The rows of tower 1 stand in order of Exp and HP, but not of AD, which goes from 40 to 25
// million here. A search that expects ascending AD would fail.
inline constexpr MonsterKind bigBlack = ofTower1({
    .id = "bigBlack", .name = "邪恶黑球大", .type = magic, .level = 3,
    .Exp = 4'500'000, .AD = 25'000'000, .Def = 300'000'000, .HP = 3'500'000'000}, 285, 700);
// The steepest rise of AD in the tower, twelvefold from 25 to 300 million. The level of 4 is
// passing: the next three rows have 3 again.
inline constexpr MonsterKind fireSlime = ofTower1({
    .id = "fireSlime", .name = "燃烧史莱姆", .type = magic, .level = 4,
    .Exp = 4'800'000, .AD = 300'000'000, .Def = 400'000'000, .HP = 8'000'000'000}, 285, 800);
inline constexpr MonsterKind smallBlackQH1 = ofTower1({
    .id = "smallBlackQH1", .name = "邪恶武装黑球小", .type = magic, .level = 3,
    .Exp = 5'200'000, .AD = 330'000'000, .Def = 500'000'000, .HP = 10'000'000'000}, 285, 800);
inline constexpr MonsterKind middleBlackQH1 = ofTower1({
    .id = "middleBlackQH1", .name = "邪恶武装黑球中", .type = magic, .level = 3,
    .Exp = 5'500'000, .AD = 390'000'000, .Def = 600'000'000, .HP = 12'000'000'000}, 305, 800);
inline constexpr MonsterKind bigBlackQH1 = ofTower1({
    .id = "bigBlackQH1", .name = "邪恶武装黑球大", .type = magic, .level = 3,
    .Exp = 5'900'000, .AD = 500'000'000, .Def = 700'000'000, .HP = 14'000'000'000}, 305, 800);
// The last of eleven magic rows; the four after it are shareOfHp. ofTower1 leaves the type to the
// row, so a row without .type would fall back to the default.
inline constexpr MonsterKind towSwordEvii = ofTower1({
    .id = "towSwordEvii", .name = "邪恶双手剑战士", .type = magic, .level = 5,
    .Exp = 6'200'000, .AD = 550'000'000, .Def = 800'000'000, .HP = 20'000'000'000}, 305, 1000);
// Def stays at 1'000'000'000 from here to the end of the tower. The last four kinds grow by AD, HP
// and the common rating, which doubles from 1500 to 3000.
inline constexpr MonsterKind blackVampire = ofTower1({
    .id = "blackVampire", .name = "黑吸血鬼", .type = shareOfHp, .level = 6,
    .Exp = 6'950'000, .AD = 600'000'000, .Def = 1'000'000'000, .HP = 30'000'000'000}, 305, 1500);
inline constexpr MonsterKind yellowVampire = ofTower1({
    .id = "yellowVampire", .name = "黄吸血鬼", .type = shareOfHp, .level = 6,
    .Exp = 7'350'000, .AD = 700'000'000, .Def = 1'000'000'000, .HP = 40'000'000'000}, 305, 2200);
inline constexpr MonsterKind sinDomainSage = ofTower1({
    .id = "sinDomainSage", .name = "罪域贤者", .type = shareOfHp, .level = 6,
    .Exp = 7'850'000, .AD = 800'000'000, .Def = 1'000'000'000, .HP = 50'000'000'000}, 305, 2500);
// Ends up with the ratings {50, 505, 3000, 3000, 3000, 3000}. Its 80 billion HP are eight times
// those of minduizhang, which opens tower 2, so a higher tower does not mean a stronger kind in
// each case.
inline constexpr MonsterKind crimeDomainOctopus = ofTower1({
    .id = "crimeDomainOctopus", .name = "罪域大章鱼", .type = shareOfHp, .level = 6,
    .Exp = 9'000'000, .AD = 1'000'000'000, .Def = 1'000'000'000, .HP = 80'000'000'000}, 505, 3000);

// Tower 2, 葬地.

inline constexpr MonsterKind minduizhang = ofTower2({
    .id = "minduizhang", .name = "冥队长", .talent = voidStep, .talentLv = 1, .level = 0,
    .Exp = 6'500'000, .AD = 500'000'000, .Def = 500'000'000, .HP = 10'000'000'000});
// Towers 2 and 3 are the ones whose rows name a talent and its level. AD and Def equal those of
// minduizhang; talent, HP and Exp set the two apart.
inline constexpr MonsterKind minwushi = ofTower2({
    .id = "minwushi", .name = "冥武士", .talent = thorns, .talentLv = 1, .level = 0,
    .Exp = 6'600'000, .AD = 500'000'000, .Def = 500'000'000, .HP = 15'000'000'000});
inline constexpr MonsterKind juxiaobianfu = ofTower2({
    .id = "juxiaobianfu", .name = "橘小蝙蝠", .talent = healing, .talentLv = 1, .level = 1,
    .Exp = 6'700'000, .AD = 400'000'000, .Def = 500'000'000, .HP = 16'000'000'000});
inline constexpr MonsterKind yinxiaobianfu = ofTower2({
    .id = "yinxiaobianfu", .name = "银小蝙蝠", .talent = healing, .talentLv = 1, .level = 1,
    .Exp = 6'800'000, .AD = 520'000'000, .Def = 500'000'000, .HP = 17'000'000'000});
inline constexpr MonsterKind zidabianfu = ofTower2({
    .id = "zidabianfu", .name = "紫大蝙蝠", .talent = lifeSteal, .talentLv = 1, .level = 1,
    .Exp = 7'500'000, .AD = 600'000'000, .Def = 700'000'000, .HP = 20'000'000'000});
inline constexpr MonsterKind wuzhuanghongbianfu = ofTower2({
    .id = "wuzhuanghongbianfu", .name = "武装红蝙蝠", .talent = lifeSteal, .talentLv = 1, .level = 1,
    .Exp = 7'600'000, .AD = 650'000'000, .Def = 750'000'000, .HP = 22'000'000'000});
inline constexpr MonsterKind lanshuangshoujianzhanshi = ofTower2({
    .id = "lanshuangshoujianzhanshi", .name = "蓝双手剑战士", .talent = lifeSteal, .talentLv = 1, .level = 2,
    .Exp = 8'000'000, .AD = 750'000'000, .Def = 800'000'000, .HP = 26'000'000'000});
inline constexpr MonsterKind jiangshishuangshoujianzhanshi = ofTower2({
    .id = "jiangshishuangshoujianzhanshi", .name = "僵尸双手剑战士", .talent = lifeSteal, .talentLv = 1, .level = 2,
    .Exp = 8'100'000, .AD = 780'000'000, .Def = 850'000'000, .HP = 28'000'000'000});
inline constexpr MonsterKind gongjianzhanshiyou = ofTower2({
    .id = "gongjianzhanshiyou", .name = "弓箭战士(幽)", .talent = lifeSteal, .talentLv = 1, .level = 2,
    .Exp = 8'200'000, .AD = 800'000'000, .Def = 880'000'000, .HP = 30'000'000'000});
// A mage by name, yet without a .type, since ofUpperTower would replace it with undiminished. This
// row and the next two climb by 20 million AD and Def, 2 billion HP and 100'000 Exp.
inline constexpr MonsterKind gaojiehuiyifashi = ofTower2({
    .id = "gaojiehuiyifashi", .name = "高阶灰衣法师", .talent = slaughter, .talentLv = 1, .level = 2,
    .Exp = 8'600'000, .AD = 900'000'000, .Def = 960'000'000, .HP = 35'000'000'000});
inline constexpr MonsterKind gaojiehongyifashi = ofTower2({
    .id = "gaojiehongyifashi", .name = "高阶红衣法师", .talent = slaughter, .talentLv = 1, .level = 2,
    .Exp = 8'700'000, .AD = 920'000'000, .Def = 980'000'000, .HP = 37'000'000'000});
inline constexpr MonsterKind chaojiehuiyifashi = ofTower2({
    .id = "chaojiehuiyifashi", .name = "超阶灰衣法师", .talent = slaughter, .talentLv = 1, .level = 2,
    .Exp = 8'800'000, .AD = 940'000'000, .Def = 1'000'000'000, .HP = 39'000'000'000});
inline constexpr MonsterKind xuekulou = ofTower2({
    .id = "xuekulou", .name = "血骷髅", .talent = healing, .talentLv = 1, .level = 3,
    .Exp = 9'500'000, .AD = 1'200'000'000, .Def = 1'500'000'000, .HP = 60'000'000'000});
inline constexpr MonsterKind xuekulouzhanshi = ofTower2({
    .id = "xuekulouzhanshi", .name = "血骷髅战士", .talent = thorns, .talentLv = 1, .level = 3,
    .Exp = 9'800'000, .AD = 1'300'000'000, .Def = 1'700'000'000, .HP = 65'000'000'000});
inline constexpr MonsterKind xuekulouchihou = ofTower2({
    .id = "xuekulouchihou", .name = "血骷髅斥候", .talent = thorns, .talentLv = 1, .level = 3,
    .Exp = 10'000'000, .AD = 1'400'000'000, .Def = 1'800'000'000, .HP = 68'000'000'000});
inline constexpr MonsterKind kuloufashi = ofTower2({
    .id = "kuloufashi", .name = "骷髅法师", .talent = slaughter, .talentLv = 1, .level = 3,
    .Exp = 10'500'000, .AD = 1'450'000'000, .Def = 1'850'000'000, .HP = 69'000'000'000});
// AD and Def leave the signed 32-bit range here, with 2'150'000'000 and 2'350'000'000 against a
// limit of 2'147'483'647. AP goes with them, because the helper copies AD.
inline constexpr MonsterKind xiaobianfusheng = ofTower2({
    .id = "xiaobianfusheng", .name = "小蝙蝠(圣)", .talent = lifeSteal, .talentLv = 1, .level = 4,
    .Exp = 12'000'000, .AD = 2'150'000'000, .Def = 2'350'000'000, .HP = 84'000'000'000});
inline constexpr MonsterKind xiaobianfuxue = ofTower2({
    .id = "xiaobianfuxue", .name = "小蝙蝠(血)", .talent = lifeSteal, .talentLv = 1, .level = 4,
    .Exp = 20'000'000, .AD = 2'350'000'000, .Def = 2'400'000'000, .HP = 88'000'000'000});
inline constexpr MonsterKind chaojiehongyifashi = ofTower2({
    .id = "chaojiehongyifashi", .name = "超阶红衣法师", .talent = slaughter, .talentLv = 1, .level = 4,
    .Exp = 22'000'000, .AD = 2'550'000'000, .Def = 2'600'000'000, .HP = 90'000'000'000});
inline constexpr MonsterKind minduizhangxue = ofTower2({
    .id = "minduizhangxue", .name = "冥队长(血)", .talent = lifeSteal, .talentLv = 1, .level = 4,
    .Exp = 25'000'000, .AD = 2'750'000'000, .Def = 2'800'000'000, .HP = 100'000'000'000});
inline constexpr MonsterKind minduizhangyou = ofTower2({
    .id = "minduizhangyou", .name = "冥队长(幽)", .talent = healing, .talentLv = 1, .level = 4,
    .Exp = 28'500'000, .AD = 2'850'000'000, .Def = 3'000'000'000, .HP = 110'000'000'000});
inline constexpr MonsterKind dabianfuyou = ofTower2({
    .id = "dabianfuyou", .name = "大蝙蝠(幽)", .talent = healing, .talentLv = 1, .level = 4,
    .Exp = 31'000'000, .AD = 2'950'000'000, .Def = 3'100'000'000, .HP = 120'000'000'000});
// The first AD whose square no longer fits a signed 64-bit integer: 3'050'000'000 squared is about
// 9.30e18, and the limit is about 9.22e18. The row before, at 2'950'000'000, still gives 8.70e18.
// A formula that multiplies such values needs floating point.
inline constexpr MonsterKind dabianfuan = ofTower2({
    .id = "dabianfuan", .name = "大蝙蝠(暗)", .talent = slaughter, .talentLv = 1, .level = 4,
    .Exp = 35'000'000, .AD = 3'050'000'000, .Def = 3'200'000'000, .HP = 125'000'000'000});
inline constexpr MonsterKind dabianfuhuo = ofTower2({
    .id = "dabianfuhuo", .name = "大蝙蝠(火)", .talent = voidStep, .talentLv = 1, .level = 4,
    .Exp = 40'000'000, .AD = 3'150'000'000, .Def = 3'300'000'000, .HP = 128'000'000'000});
inline constexpr MonsterKind kulouzhanshiyou = ofTower2({
    .id = "kulouzhanshiyou", .name = "骷髅战士(幽)", .talent = thorns, .talentLv = 1, .level = 4,
    .Exp = 45'000'000, .AD = 3'350'000'000, .Def = 3'500'000'000, .HP = 135'000'000'000});
inline constexpr MonsterKind kulouduizhangxue = ofTower2({
    .id = "kulouduizhangxue", .name = "骷髅队长(血)", .talent = healing, .talentLv = 1, .level = 4,
    .Exp = 50'000'000, .AD = 3'450'000'000, .Def = 3'600'000'000, .HP = 138'000'000'000});
// AD overtakes Def here, 5.05 against 4.5 billion, and leads in all rows of level 5; in those of
// level 4 Def was the larger.
inline constexpr MonsterKind kuloufashimin = ofTower2({
    .id = "kuloufashimin", .name = "骷髅法师(冥)", .talent = lifeSteal, .talentLv = 1, .level = 5,
    .Exp = 67'000'000, .AD = 5'050'000'000, .Def = 4'500'000'000, .HP = 178'000'000'000});
inline constexpr MonsterKind kuloufashiyuan = ofTower2({
    .id = "kuloufashiyuan", .name = "骷髅法师(怨)", .talent = lifeSteal, .talentLv = 1, .level = 5,
    .Exp = 70'000'000, .AD = 5'550'000'000, .Def = 4'900'000'000, .HP = 198'000'000'000});
inline constexpr MonsterKind kulouduizhangsha = ofTower2({
    .id = "kulouduizhangsha", .name = "骷髅队长(煞)", .talent = healing, .talentLv = 1, .level = 5,
    .Exp = 72'000'000, .AD = 6'050'000'000, .Def = 5'300'000'000, .HP = 215'000'000'000});
inline constexpr MonsterKind kulouduizhangan = ofTower2({
    .id = "kulouduizhangan", .name = "骷髅队长(暗)", .talent = thorns, .talentLv = 1, .level = 5,
    .Exp = 74'000'000, .AD = 6'750'000'000, .Def = 5'500'000'000, .HP = 255'000'000'000});
// One of five voidStep kinds in tower 2, the fewest for any talent there. A change to that talent
// also reaches minduizhang, dabianfuhuo, gaojieqishi and qishisheng, and two kinds of tower 3.
inline constexpr MonsterKind kuloutongling = ofTower2({
    .id = "kuloutongling", .name = "骷髅统领", .talent = voidStep, .talentLv = 1, .level = 5,
    .Exp = 75'000'000, .AD = 8'050'000'000, .Def = 6'000'000'000, .HP = 300'000'000'000});
inline constexpr MonsterKind kuloutonglingyou = ofTower2({
    .id = "kuloutonglingyou", .name = "骷髅统领(幽)", .talent = thorns, .talentLv = 1, .level = 5,
    .Exp = 81'000'000, .AD = 8'650'000'000, .Def = 6'500'000'000, .HP = 320'000'000'000});
inline constexpr MonsterKind kuloushouweiyou = ofTower2({
    .id = "kuloushouweiyou", .name = "骷髅守卫(幽)", .talent = thorns, .talentLv = 1, .level = 5,
    .Exp = 83'000'000, .AD = 9'050'000'000, .Def = 8'000'000'000, .HP = 340'000'000'000});
// Within level 6, AD barely grows, from 10.105 to 10.955 billion or about 8 per cent, while HP
// goes from 400 to 650 billion. These kinds differ mostly in how long they last.
inline constexpr MonsterKind shuangshoujianzhanshimin = ofTower2({
    .id = "shuangshoujianzhanshimin", .name = "双手剑战士(冥)", .talent = lifeSteal, .talentLv = 1, .level = 6,
    .Exp = 93'000'000, .AD = 10'105'000'000, .Def = 8'000'000'000, .HP = 400'000'000'000});
inline constexpr MonsterKind shuangshoujianzhanshian = ofTower2({
    .id = "shuangshoujianzhanshian", .name = "双手剑战士(暗)", .talent = lifeSteal, .talentLv = 1, .level = 6,
    .Exp = 103'000'000, .AD = 10'205'000'000, .Def = 8'500'000'000, .HP = 440'000'000'000});
inline constexpr MonsterKind dawushiling = ofTower2({
    .id = "dawushiling", .name = "大巫师(灵)", .talent = slaughter, .talentLv = 1, .level = 6,
    .Exp = 113'000'000, .AD = 10'405'000'000, .Def = 9'000'000'000, .HP = 500'000'000'000});
inline constexpr MonsterKind dawushihuan = ofTower2({
    .id = "dawushihuan", .name = "大巫师(幻)", .talent = slaughter, .talentLv = 1, .level = 6,
    .Exp = 120'000'000, .AD = 10'705'000'000, .Def = 9'500'000'000, .HP = 550'000'000'000});
inline constexpr MonsterKind shitourensheng = ofTower2({
    .id = "shitourensheng", .name = "石头人(圣)", .talent = healing, .talentLv = 1, .level = 6,
    .Exp = 123'000'000, .AD = 10'805'000'000, .Def = 9'800'000'000, .HP = 580'000'000'000});
inline constexpr MonsterKind qicaishitouren = ofTower2({
    .id = "qicaishitouren", .name = "七彩石头人", .talent = healing, .talentLv = 1, .level = 6,
    .Exp = 135'000'000, .AD = 10'895'000'000, .Def = 10'000'000'000, .HP = 600'000'000'000});
inline constexpr MonsterKind gaojieqishi = ofTower2({
    .id = "gaojieqishi", .name = "高阶骑士", .talent = voidStep, .talentLv = 1, .level = 6,
    .Exp = 145'000'000, .AD = 10'955'000'000, .Def = 10'500'000'000, .HP = 650'000'000'000});
// In tower 2, talentLv goes with level: 2 for the six rows of level 7, 3 for level 8, and 1 below.
// Tower 3 has no such tie, as its level 7 rows have 3 or 4.
inline constexpr MonsterKind qishihuo = ofTower2({
    .id = "qishihuo", .name = "骑士(火)", .talent = thorns, .talentLv = 2, .level = 7,
    .Exp = 155'000'000, .AD = 12'255'000'000, .Def = 10'500'000'000, .HP = 800'000'000'000});
inline constexpr MonsterKind qishisheng = ofTower2({
    .id = "qishisheng", .name = "骑士(圣)", .talent = voidStep, .talentLv = 2, .level = 7,
    .Exp = 165'000'000, .AD = 12'355'000'000, .Def = 11'500'000'000, .HP = 850'000'000'000});
inline constexpr MonsterKind gaojieqishihuo = ofTower2({
    .id = "gaojieqishihuo", .name = "高阶骑士(火)", .talent = lifeSteal, .talentLv = 2, .level = 7,
    .Exp = 175'000'000, .AD = 12'405'000'000, .Def = 12'000'000'000, .HP = 880'000'000'000});
inline constexpr MonsterKind baoshishouweian = ofTower2({
    .id = "baoshishouweian", .name = "宝石守卫(暗)", .talent = healing, .talentLv = 2, .level = 7,
    .Exp = 185'000'000, .AD = 12'505'000'000, .Def = 12'500'000'000, .HP = 900'000'000'000});
inline constexpr MonsterKind gaojishouweisheng = ofTower2({
    .id = "gaojishouweisheng", .name = "高级守卫(圣)", .talent = thorns, .talentLv = 2, .level = 7,
    .Exp = 195'000'000, .AD = 12'605'000'000, .Def = 13'000'000'000, .HP = 930'000'000'000});
inline constexpr MonsterKind mofatonglingsheng = ofTower2({
    .id = "mofatonglingsheng", .name = "魔法统领(圣)", .talent = slaughter, .talentLv = 2, .level = 7,
    .Exp = 255'000'000, .AD = 12'755'000'000, .Def = 13'500'000'000, .HP = 990'000'000'000});
// The first HP above a trillion. A float holds all whole numbers only up to 16'777'216, and near
// this value its neighbours lie 131'072 apart, so smaller blows taken from such a float could
// vanish in rounding.
inline constexpr MonsterKind xiaoemohuan = ofTower2({
    .id = "xiaoemohuan", .name = "小恶魔(幻)", .talent = thorns, .talentLv = 3, .level = 8,
    .Exp = 355'000'000, .AD = 13'555'000'000, .Def = 15'000'000'000, .HP = 1'150'000'000'000});
inline constexpr MonsterKind xixueguiyuan = ofTower2({
    .id = "xixueguiyuan", .name = "吸血鬼(怨)", .talent = slaughter, .talentLv = 3, .level = 8,
    .Exp = 455'000'000, .AD = 16'550'000'000, .Def = 17'000'000'000, .HP = 1'280'000'000'000});
// Compared with minduizhang, HP is 150 times as high, 1.5 trillion for 10 billion, but Exp only
// about 77 times. Tower 3 then opens lower, with 550 billion HP, and its shorter interval does not
// make up for the smaller AD.
inline constexpr MonsterKind xixueguisheng = ofTower2({
    .id = "xixueguisheng", .name = "吸血鬼(圣)", .talent = slaughter, .talentLv = 3, .level = 8,
    .Exp = 500'000'000, .AD = 18'005'000'000, .Def = 18'000'000'000, .HP = 1'500'000'000'000});

// Tower 3, 地星.

inline constexpr MonsterKind wushimoshenshouwei = ofTower3({
    .id = "wushimoshenshouwei", .name = "巫师魔神守卫", .talent = thorns, .talentLv = 3, .level = 7,
    .Exp = 550'000'000, .AD = 5'800'500'000, .Def = 5'800'000'000, .HP = 550'000'000'000});
// Tower 3 climbs in regular steps: 50 million Exp a row throughout, and up to dunmoshentongling
// also 5 billion AD, 5 billion Def and 500 billion HP.
inline constexpr MonsterKind mingmoshenshouwei = ofTower3({
    .id = "mingmoshenshouwei", .name = "冥魔神守卫", .talent = lifeSteal, .talentLv = 3, .level = 7,
    .Exp = 600'000'000, .AD = 10'800'500'000, .Def = 10'800'000'000, .HP = 1'050'000'000'000});
// HP follows Def in the whole tower: take 300 million from Def and multiply by 100. Here
// 15'500'000'000 times 100 gives 1'550'000'000'000. Whoever changes one has to change the other to
// keep the relation.
inline constexpr MonsterKind shuangshoujianmoshenshouwei = ofTower3({
    .id = "shuangshoujianmoshenshouwei", .name = "双手剑魔神守卫", .talent = slaughter, .talentLv = 3, .level = 7,
    .Exp = 650'000'000, .AD = 15'800'500'000, .Def = 15'800'000'000, .HP = 1'550'000'000'000});
// talentLv rises to 4 here while level stays at 7. Level turns 8 only at lvshilaimumoshenshouwei,
// and talentLv 5 at zhadanmoshenshouwei.
inline constexpr MonsterKind huangqishimoshenshouwei = ofTower3({
    .id = "huangqishimoshenshouwei", .name = "黄骑士魔神守卫", .talent = healing, .talentLv = 4, .level = 7,
    .Exp = 700'000'000, .AD = 20'800'500'000, .Def = 20'800'000'000, .HP = 2'050'000'000'000});
// From here the talents take turns in a fixed order: thorns, voidStep, lifeSteal, healing,
// slaughter. The round starts again at zhadanmoshenshouwei and at dixingmoshen.
inline constexpr MonsterKind lingmoshenshouwei = ofTower3({
    .id = "lingmoshenshouwei", .name = "灵魔神守卫", .talent = thorns, .talentLv = 4, .level = 7,
    .Exp = 750'000'000, .AD = 25'800'500'000, .Def = 25'800'000'000, .HP = 2'550'000'000'000});
inline constexpr MonsterKind jianmoshentongling = ofTower3({
    .id = "jianmoshentongling", .name = "剑魔神统领", .talent = voidStep, .talentLv = 4, .level = 7,
    .Exp = 800'000'000, .AD = 30'800'500'000, .Def = 30'800'000'000, .HP = 3'050'000'000'000});
inline constexpr MonsterKind dunmoshentongling = ofTower3({
    .id = "dunmoshentongling", .name = "盾魔神统领", .talent = lifeSteal, .talentLv = 4, .level = 7,
    .Exp = 850'000'000, .AD = 35'800'500'000, .Def = 35'800'000'000, .HP = 3'550'000'000'000});
// The steps grow fourfold with level 8: AD and Def rise by 20 billion instead of 5, and HP by 2
// trillion instead of 500 billion.
inline constexpr MonsterKind lvshilaimumoshenshouwei = ofTower3({
    .id = "lvshilaimumoshenshouwei", .name = "绿史莱姆魔神守卫", .talent = healing, .talentLv = 4, .level = 8,
    .Exp = 900'000'000, .AD = 55'800'500'000, .Def = 55'800'000'000, .HP = 5'550'000'000'000});
inline constexpr MonsterKind youmoshenshouwei = ofTower3({
    .id = "youmoshenshouwei", .name = "幽魔神守卫", .talent = slaughter, .talentLv = 4, .level = 8,
    .Exp = 950'000'000, .AD = 75'800'500'000, .Def = 75'800'000'000, .HP = 7'550'000'000'000});
inline constexpr MonsterKind zhadanmoshenshouwei = ofTower3({
    .id = "zhadanmoshenshouwei", .name = "炸弹魔神守卫", .talent = thorns, .talentLv = 5, .level = 8,
    .Exp = 1'000'000'000, .AD = 95'800'500'000, .Def = 95'800'000'000, .HP = 9'550'000'000'000});
// Only half a step, 10 billion AD and Def and a trillion HP, between steps of twice that size
// before and after it.
inline constexpr MonsterKind tumoshenshouwei = ofTower3({
    .id = "tumoshenshouwei", .name = "兔魔神守卫", .talent = voidStep, .talentLv = 5, .level = 8,
    .Exp = 1'050'000'000, .AD = 105'800'500'000, .Def = 105'800'000'000, .HP = 10'550'000'000'000});
inline constexpr MonsterKind lanyimoshenjinwei = ofTower3({
    .id = "lanyimoshenjinwei", .name = "蓝衣魔神近卫", .talent = lifeSteal, .talentLv = 5, .level = 8,
    .Exp = 1'100'000'000, .AD = 125'800'500'000, .Def = 125'800'000'000, .HP = 12'550'000'000'000});
inline constexpr MonsterKind lvyimoshenjinwei = ofTower3({
    .id = "lvyimoshenjinwei", .name = "绿衣魔神近卫", .talent = healing, .talentLv = 5, .level = 8,
    .Exp = 1'150'000'000, .AD = 145'800'000'000, .Def = 145'800'000'000, .HP = 14'550'000'000'000});
// The step widens to 30 billion Def and 3 trillion HP, and doubles once more for the last row.
inline constexpr MonsterKind baiyimoshenqinwei = ofTower3({
    .id = "baiyimoshenqinwei", .name = "白衣魔神亲卫", .talent = slaughter, .talentLv = 5, .level = 8,
    .Exp = 1'200'000'000, .AD = 175'800'500'000, .Def = 175'800'000'000, .HP = 17'550'000'000'000});
// The highest values of the roster. One reward of 1'250'000'000 Exp still fits a signed 32-bit
// integer, but two add up to 2.5 billion and do not, so a total needs 64 bits. The HP is exact in
// a double, which holds whole numbers up to about 9 quadrillion.
inline constexpr MonsterKind dixingmoshen = ofTower3({
    .id = "dixingmoshen", .name = "地星魔神", .talent = thorns, .talentLv = 6, .level = 8,
    .Exp = 1'250'000'000, .AD = 235'800'500'000, .Def = 235'800'000'000, .HP = 23'550'000'000'000});

// clang-format on

}  // namespace yunjie::AllMonsterData
