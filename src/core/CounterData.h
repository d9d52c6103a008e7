// The counters behind the statistics panel and the achievement pages. They only grow.
#pragma once

#include "platform/engine/Fields.h"
#include "platform/engine/Numbers.h"
#include "platform/engine/Text.h"

namespace yunjie::Data {

struct StatisticsData {
    Int64 adsCnt;
    /// A decimal counter, as is `monsterAllKillCnt`: digits without a limit.
    Text toMonsterDmg = "0";
    Int64 equiCnt, dieCnt, specialMonsterCnt;
    Text monsterAllKillCnt = "0";
    /// Counter N holds the kills of monster class N - 1.
    Int64 class1MonsterKillCnt, class2MonsterKillCnt, class3MonsterKillCnt, class4MonsterKillCnt, class5MonsterKillCnt,
        class6MonsterKillCnt, class7MonsterKillCnt, class8MonsterKillCnt, class9MonsterKillCnt;

    bool operator==(const StatisticsData&) const = default;

    FIELDS(adsCnt, toMonsterDmg, equiCnt, dieCnt, specialMonsterCnt, monsterAllKillCnt, class1MonsterKillCnt,
           class2MonsterKillCnt, class3MonsterKillCnt, class4MonsterKillCnt, class5MonsterKillCnt, class6MonsterKillCnt,
           class7MonsterKillCnt, class8MonsterKillCnt, class9MonsterKillCnt);
};

/// A field that ends in "Cnt" counts kills. One that ends in "ADD" is a bonus, written when its page is viewed.
struct AchieveMentData {
    // The ten monster families, whose bonuses are damage in percent.
    Int64 slimeCnt, batCnt, skeletonCnt, sorcererCnt, monkeyCnt, guardCnt, twoSwordsWarriorCnt, mageCnt, knightCnt,
        SpiritSamuraiCnt;
    Int32 slimeADD, batADD, skeletonADD, sorcererADD, monkeyADD, guardADD, twoSwordsWarriorADD, mageADD, knightADD,
        SpiritSamuraiADD;

    /// Drop chance in percent.
    float equiCntADD = 0;

    // Deaths, and classes 8 and 9, add to the HP factor; classes 1 to 7 to the defence factor.
    float dieCntADD = 0;
    float class1MonsterKillCntADD = 0, class2MonsterKillCntADD = 0, class3MonsterKillCntADD = 0,
          class4MonsterKillCntADD = 0, class5MonsterKillCntADD = 0, class6MonsterKillCntADD = 0,
          class7MonsterKillCntADD = 0, class8MonsterKillCntADD = 0, class9MonsterKillCntADD = 0;

    // The monsters of tower 1, whose bonuses add to the HP factor.
    Int64 xieebaiqiuCnt, xieeheiqiuCnt, ranshaoshilaimuCnt, xieewuzhuangheiqiuCnt, xieeshuangshoujianzhanshiCnt,
        heixixueguiCnt, huangxixueguiCnt, zuiyuxianzheCnt, zuiyudazhangyuCnt;
    float xieebaiqiuCntADD = 0, xieeheiqiuCntADD = 0, ranshaoshilaimuCntADD = 0, xieewuzhuangheiqiuCntADD = 0,
          xieeshuangshoujianzhanshiCntADD = 0, heixixueguiCntADD = 0, huangxixueguiCntADD = 0, zuiyuxianzheCntADD = 0,
          zuiyudazhangyuCntADD = 0;

    Int32 damageBonus() const {
        return slimeADD + batADD + skeletonADD + sorcererADD + monkeyADD + guardADD + twoSwordsWarriorADD + mageADD +
               knightADD + SpiritSamuraiADD;
    }

    // These two add their bonuses to `base` one by one, since the order of a float sum shows in its last bit.
    float defenceBonus(float base) const {
        return base + class1MonsterKillCntADD + class2MonsterKillCntADD + class3MonsterKillCntADD +
               class4MonsterKillCntADD + class5MonsterKillCntADD + class6MonsterKillCntADD + class7MonsterKillCntADD;
    }
    float hpBonus(float base) const {
        return base + dieCntADD + class8MonsterKillCntADD + class9MonsterKillCntADD + xieebaiqiuCntADD +
               xieeheiqiuCntADD + ranshaoshilaimuCntADD + xieewuzhuangheiqiuCntADD + xieeshuangshoujianzhanshiCntADD +
               heixixueguiCntADD + huangxixueguiCntADD + zuiyuxianzheCntADD + zuiyudazhangyuCntADD;
    }

    bool operator==(const AchieveMentData&) const = default;

    FIELDS(slimeCnt, batCnt, skeletonCnt, sorcererCnt, monkeyCnt, guardCnt, twoSwordsWarriorCnt, mageCnt, knightCnt,
           SpiritSamuraiCnt, slimeADD, batADD, skeletonADD, sorcererADD, monkeyADD, guardADD, twoSwordsWarriorADD,
           mageADD, knightADD, SpiritSamuraiADD, equiCntADD, dieCntADD, class1MonsterKillCntADD,
           class2MonsterKillCntADD, class3MonsterKillCntADD, class4MonsterKillCntADD, class5MonsterKillCntADD,
           class6MonsterKillCntADD, class7MonsterKillCntADD, class8MonsterKillCntADD, class9MonsterKillCntADD,
           xieebaiqiuCnt, xieeheiqiuCnt, ranshaoshilaimuCnt, xieewuzhuangheiqiuCnt, xieeshuangshoujianzhanshiCnt,
           heixixueguiCnt, huangxixueguiCnt, zuiyuxianzheCnt, zuiyudazhangyuCnt, xieebaiqiuCntADD, xieeheiqiuCntADD,
           ranshaoshilaimuCntADD, xieewuzhuangheiqiuCntADD, xieeshuangshoujianzhanshiCntADD, heixixueguiCntADD,
           huangxixueguiCntADD, zuiyuxianzheCntADD, zuiyudazhangyuCntADD);
};

}  // namespace yunjie::Data
