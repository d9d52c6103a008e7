/*
 * Holds the two tables that tie monster names to achievement counters and bonus fields in the
 * save, and that the goal pages walk row by row. The header's extern declarations give these const
 * arrays external linkage, so its include must stay. As the members are vectors, the tables are
 * filled at start-up, and a static initialiser in another source file must not rely on them. A
 * name may stand in two rows: 史莱姆法师 is in both slime and mage.
 */
#include "progression/Kills.h"

namespace yunjie {
namespace {

using Tally = Data::AchieveMentData;

}  // namespace

// clang-format off
const std::array<Family<Int32>, 10> commonFamilies{{
    {"slime", "史莱姆", "greenSlime", &Tally::slimeCnt, &Tally::slimeADD,
     {"绿史莱姆", "红史莱姆", "黑史莱姆", "绿史莱姆勇士", "红史莱姆勇士", "黑史莱姆勇士", "银史莱姆王", "三眼史莱姆",
      "史莱姆法师", "史莱姆人", "史莱姆魔王"}},
    {"bat", "蝙蝠", "bigBat", &Tally::batCnt, &Tally::batADD,
     {"小蝙蝠", "大蝙蝠", "橘小蝙蝠", "银小蝙蝠", "红蝙蝠", "精灵蝙蝠", "异变蝙蝠", "紫大蝙蝠", "武装红蝙蝠",
      "小蝙蝠(圣)", "小蝙蝠(血)", "大蝙蝠(幽)", "大蝙蝠(暗)", "大蝙蝠(火)"}},
    {"skeleton", "骷髅", "skeleton", &Tally::skeletonCnt, &Tally::skeletonADD,
     {"骷髅", "骷髅勇士", "中级骷髅", "中级骷髅勇士", "双剑骷髅", "血骷髅", "血骷髅战士", "血骷髅斥候", "骷髅法师",
      "骷髅战士(幽)", "骷髅队长(血)", "骷髅法师(冥)", "骷髅法师(怨)", "骷髅队长(煞)", "骷髅队长(暗)", "骷髅统领",
      "骷髅统领(幽)", "骷髅守卫"}},
    {"sorcerer", "巫师", "smallSorcerer", &Tally::sorcererCnt, &Tally::sorcererADD,
     {"小巫师", "红衣巫师", "大巫师(灵)", "大巫师(幻)"}},
    {"monkey", "猩猩", "monkey", &Tally::monkeyCnt, &Tally::monkeyADD,
     {"猩猩", "绿猩猩", "蓝猩猩", "红猩猩"}},
    {"guard", "守卫", "guard", &Tally::guardCnt, &Tally::guardADD,
     {"初级守卫", "中级守卫", "魔法守卫", "高级守卫", "中级魔法守卫", "高级魔法守卫", "魔法守卫统领", "骷髅守卫",
      "宝石守卫(暗)", "高级守卫(圣)", "魔法统领(圣)"}},
    {"twoSwordsWarrior", "双手剑战士", "twoSwordsWarrior", &Tally::twoSwordsWarriorCnt, &Tally::twoSwordsWarriorADD,
     {"双手剑战士", "中级双手剑战士", "蓝双手剑战士", "僵尸双手剑战士", "双手剑战士(冥)", "双手剑战士(暗)"}},
    {"mage", "法师", "greyMage", &Tally::mageCnt, &Tally::mageADD,
     {"灰衣法师", "史莱姆法师", "红衣法师", "史莱姆人", "高阶灰衣法师", "高阶红衣法师", "超阶灰衣法师", "骷髅法师",
      "超阶红衣法师", "骷髅法师(冥)", "骷髅法师(怨)"}},
    {"knight", "骑士", "yellowKnight", &Tally::knightCnt, &Tally::knightADD,
     {"黄衣骑士", "蓝衣骑士", "红衣骑士", "高阶骑士", "骑士(火)", "骑士(圣)", "高阶骑士(火)"}},
    {"SpiritSamurai", "灵武士", "spiritSamurai", &Tally::SpiritSamuraiCnt, &Tally::SpiritSamuraiADD,
     {"灵武士", "双剑灵武士", "灵武士队长"}},
}};

// The bonus fields here are floats, hence a table apart from the Int32 one. The ids are used whole
// as goal ids, whereas the common families get a tier number appended. hpGoals numbers its titles
// by row order, so moving a row renames its achievement: 黑吸血鬼 is sixth and shows as 生生不息6. That
// row is also the one whose goal sets isCompleteBlackVampireAchive, found through its counter
// pointer.
const std::array<Family<float>, 9> sinFamilies{{
    {"xieebaiqiuCnt", "邪恶白球类", "bigWhite", &Tally::xieebaiqiuCnt, &Tally::xieebaiqiuCntADD,
     {"邪恶白球小", "邪恶白球中", "邪恶白球大"}},
    {"xieeheiqiuCnt", "邪恶黑球类", "bigBlack", &Tally::xieeheiqiuCnt, &Tally::xieeheiqiuCntADD,
     {"邪恶黑球小", "邪恶黑球中", "邪恶黑球大"}},
    {"ranshaoshilaimuCnt", "燃烧史莱姆", "fireSlime", &Tally::ranshaoshilaimuCnt, &Tally::ranshaoshilaimuCntADD,
     {"燃烧史莱姆"}},
    {"xieewuzhuangheiqiuCnt", "邪恶武装黑球类", "bigBlackQH1",
     &Tally::xieewuzhuangheiqiuCnt, &Tally::xieewuzhuangheiqiuCntADD,
     {"邪恶武装黑球小", "邪恶武装黑球中", "邪恶武装黑球大"}},
    {"xieeshuangshoujianzhanshiCnt", "邪恶双手剑战士", "towSwordEvii",
     &Tally::xieeshuangshoujianzhanshiCnt, &Tally::xieeshuangshoujianzhanshiCntADD,
     {"邪恶双手剑战士"}},
    {"heixixueguiCnt", "黑吸血鬼", "blackVampire", &Tally::heixixueguiCnt, &Tally::heixixueguiCntADD,
     {"黑吸血鬼"}},
    {"huangxixueguiCnt", "黄吸血鬼", "yellowVampire", &Tally::huangxixueguiCnt, &Tally::huangxixueguiCntADD,
     {"黄吸血鬼"}},
    {"zuiyuxianzheCnt", "罪域贤者", "sinDomainSage", &Tally::zuiyuxianzheCnt, &Tally::zuiyuxianzheCntADD,
     {"罪域贤者"}},
    {"zuiyudazhangyuCnt", "罪域大章鱼", "crimeDomainOctopus", &Tally::zuiyudazhangyuCnt, &Tally::zuiyudazhangyuCntADD,
     {"罪域大章鱼"}},
}};
// clang-format on

}  // namespace yunjie
