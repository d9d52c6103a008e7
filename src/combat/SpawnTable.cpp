/*
 * Holds the table of which monsters live in which area of which tower, and reads it in two ways.
 * kindAt turns a tower, an area and a roll into one kind, from which a team member can be built.
 * rosterOf walks a whole tower and gathers, for each kind, the areas that hold it. Both hand out
 * pointers to the kinds themselves, so a kind is recognised by its address. The table is constant,
 * and nothing is kept between calls.
 */
#include "combat/SpawnTable.h"

#include <algorithm>

#include "combat/AllMonsterData.h"
#include "core/Towers.h"

namespace yunjie {
namespace {

using namespace AllMonsterData;

/// A kind, and the roll from which it appears, up to that of the next entry.
struct Entry {
    // The entries of an area must begin at 0 and rise: kindAt keeps the last one that the roll
    // reaches, so an entry out of order would swallow the range of an earlier one, and a first
    // entry above 0 would leave low rolls without a kind.
    float from;
    // A reference, so that repeated mentions of a kind share one address; rosterOf relies on this
    // to merge them.
    const MonsterKind& kind;
};

using Area = std::vector<Entry>;

Area only(const MonsterKind& kind) { return {{0, kind}}; }

// Halves the range of 0 to 200: a roll of 99 gives the first kind, 100 already the second.
Area oneOf(const MonsterKind& first, const MonsterKind& second) { return {{0, first}, {100, second}}; }

// The ranges are 60, 60 and 80 wide, so the third kind has the largest share.
Area oneOf(const MonsterKind& first, const MonsterKind& second, const MonsterKind& third) {
    return {{0, first}, {60, second}, {120, third}};
}

/// By tower, then by area from 1 on.
const std::vector<Area> areasOf[] = {
    {
        {{0, greenSlimeQH1}, {20, greenSlime}, {80, redSlime}, {140, blackSlime}},
        {{0, greenSlimeQH1}, {20, redSlimeQH1}, {40, blackSlimeQH1}, {60, blackSlime}},
        {{0, slimeKing}, {10, redSlimeQH1}, {73, greenSlimeQH1}, {136, blackSlimeQH1}},
        {{0, bigBat}, {20, smallBat}, {80, skeleton}, {140, smallSorcerer}},
        {{0, skeletonQH1}, {20, monkey}, {80, skeleton}, {140, smallSorcerer}},
        {{0, guard}, {10, monkey}, {73, skeletonQH1}, {136, bigBat}},
        {{0, redBat}, {20, greenMonkey}, {40, greyMage}, {120, twoSwordsWarrior}},
        {{0, guardQH1}, {10, greenMonkey}, {63, redBat}, {136, redSorcerer}},
        {{0, mageGuard}, {10, greenMonkey}, {73, redBat}, {136, redSorcerer}},
        {{0, mageGuard}, {10, guardQH1}, {20, greenMonkey}, {40, redSorcerer}, {120, greenMonkey}},
        {{0, mutantBat}, {10, skeletonQH2}, {50, skeletonQH3}, {90, twoSwordSkeleton}},
        {{0, blueMonkey}, {25, guardQH2}, {50, twoSwordsWarriorQH1}, {125, redMage}},
        {{0, blueMonkey}, {20, yellowKnight}, {80, redKnight}, {140, blueKnight}},
        {{0, mageGuardQH1}, {30, mageGuardQH2}, {60, redKnight}, {130, blueKnight}},
        {{0, blueMonkey}, {30, mutantBat}, {60, redMage}, {130, twoSwordsWarriorQH1}},
        {{0, redMonkey}, {20, slimePerson}, {60, mageGuardQH1}, {120, mageGuardQH2}},
        {{0, mageGuardQH3}, {10, slimePerson}, {40, mageGuardQH1}, {120, mageGuardQH2}},
        {{0, spiritSamurai}, {10, towSwordSpiritSamurai}, {20, mageGuardQH1}, {110, mageGuardQH2}},
        {{0, SpiritSamuraiCaptain}, {10, redMonkey}, {40, blueMonkey}, {120, mageGuardQH2}},
        only(slimeBeelzebub),
        only(topazBeelzebub),
        only(ExpBottleBeelzebub),
        only(noHeadBeelzebub),
        only(vacantSpaceBeelzebub),
        only(magicDragon),
    },
    {
        only(smallWhite),
        only(middleWhite),
        only(bigWhite),
        only(smallBlack),
        only(middleBlack),
        only(bigBlack),
        only(fireSlime),
        only(smallBlackQH1),
        only(middleBlackQH1),
        only(bigBlackQH1),
        only(towSwordEvii),
        only(blackVampire),
        only(yellowVampire),
        only(sinDomainSage),
        only(crimeDomainOctopus),
    },
    {
        oneOf(minduizhang, minwushi, juxiaobianfu),
        oneOf(yinxiaobianfu, zidabianfu, wuzhuanghongbianfu),
        oneOf(lanshuangshoujianzhanshi, jiangshishuangshoujianzhanshi, gongjianzhanshiyou),
        oneOf(gaojiehuiyifashi, gaojiehongyifashi, chaojiehuiyifashi),
        oneOf(xuekulou, xuekulouzhanshi, xuekulouchihou),
        oneOf(kuloufashi, xiaobianfusheng, xiaobianfuxue),
        oneOf(chaojiehongyifashi, minduizhangxue, minduizhangyou),
        oneOf(dabianfuyou, dabianfuan, dabianfuhuo),
        oneOf(kulouzhanshiyou, kulouduizhangxue, kuloufashimin),
        oneOf(kuloufashiyuan, kulouduizhangsha, kulouduizhangan),
        oneOf(kuloutongling, kuloutonglingyou),
        oneOf(kuloushouweiyou, shuangshoujianzhanshimin),
        oneOf(shuangshoujianzhanshian, dawushiling),
        oneOf(dawushihuan, shitourensheng),
        oneOf(qicaishitouren, gaojieqishi),
        oneOf(qishihuo, qishisheng),
        oneOf(gaojieqishihuo, baoshishouweian),
        oneOf(gaojishouweisheng, mofatonglingsheng),
        oneOf(xiaoemohuan, xixueguiyuan),
        oneOf(xixueguisheng, xixueguiyuan),
    },
    {
        only(wushimoshenshouwei),
        only(mingmoshenshouwei),
        only(shuangshoujianmoshenshouwei),
        only(huangqishimoshenshouwei),
        only(lingmoshenshouwei),
        only(jianmoshentongling),
        only(dunmoshentongling),
        only(lvshilaimumoshenshouwei),
        only(youmoshenshouwei),
        only(zhadanmoshenshouwei),
        only(tumoshenshouwei),
        only(lanyimoshenjinwei),
        only(lvyimoshenjinwei),
        only(baiyimoshenqinwei),
        only(dixingmoshen),
    },
};

/// From this area on, every tower holds the bosses of tower 0.
constexpr int firstSharedArea = 21;

}  // namespace

const MonsterKind* kindAt(int tower, int area, float roll) {
    // Must come before the range check: tower 1 lists 15 areas, so its area 21 would otherwise
    // give null instead of topazBeelzebub. Its areas 16 to 20 are not redirected and do give null.
    if (area >= firstSharedArea) tower = 0;
    if (!isTower(tower) || area < 1 || area > std::ssize(areasOf[tower])) return nullptr;
    const MonsterKind* kind = nullptr;
    // Areas count from 1, the table from 0. The loop runs on past a match so that the highest
    // threshold reached wins: in tower 0, area 1, a roll of 85 passes 0, 20 and 80 but not 140,
    // which gives redSlime.
    for (const Entry& entry : areasOf[tower][area - 1]) {
        if (roll >= entry.from) kind = &entry.kind;
    }
    return kind;
}

// `tower` must be 0 to 3, since it indexes the table unchecked. The redirect in kindAt is not
// applied here, so the bosses from area 21 on are listed for tower 0 alone.
std::vector<Habitat> rosterOf(int tower) {
    std::vector<Habitat> roster;
    for (int area = 1; area <= std::ssize(areasOf[tower]); ++area) {
        for (const Entry& entry : areasOf[tower][area - 1]) {
            auto known = std::ranges::find(roster, &entry.kind, &Habitat::kind);
            // Inserting may move the vector's elements, so `known` is taken anew from the iterator
            // that insert returns.
            if (known == roster.end()) known = roster.insert(known, {&entry.kind});
            // Being a set, it takes the two greenMonkey entries of tower 0's area 10 as one; that
            // kind ends up with areas 7, 8, 9 and 10.
            known->areas.insert(area);
        }
    }
    if (tower == 0) roster.insert(roster.end(), {{&threeEyesSlime}, {&slimeMage}, {&elfBat}});
    return roster;
}

}  // namespace yunjie
