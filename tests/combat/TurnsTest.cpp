#include "combat/FightTest.h"

namespace yunjie::test {

using Turns = FightTest;

TEST_F(Turns, ThePlayerHitsCritsAndMissesTheFirstLivingMonster) {
    face({dummy(), dummy(), dummy()});
    foe(0).HP = 0;
    foe(1).dodgeRate = 50;
    heroSwings({0.51, 0.06});
    heroSwings({0.51, 0.05});
    heroSwings({0.5});
    EXPECT_EQ(log(),
              "09:00:00 <color=brown>\u2068冒险家\u2069</color>攻击,造成<color=red>100</color>点伤害\n"
              "09:00:00 <color=brown>\u2068冒险家\u2069</color>攻击发生<color=red><size=60>暴击!</size></color>,"
              "造成<color=red><size=60>150</size></color>点伤害\n"
              "09:00:00 <color=green>\u2068冒险家\u2069</color>攻击,怪物<color=red><size=60>Miss</size></color>\n");
    EXPECT_EQ(std::tie(foe(1).HP, foe(2).HP), std::tuple(750, 1000));
    EXPECT_EQ(player().statistics.toMonsterDmg.str(), "251");
    EXPECT_EQ(speaker.played, 3);
}

TEST_F(Turns, SwingsComeOncePerFrameAtMostAndCarryNoTimeOver) {
    player().curMT = 2;
    face({dummy(), dummy()});
    hero().attackInterval = 0.7f;
    foe(0).attackInterval = foe(1).attackInterval = 0.2f;
    foe(1).HP = 0;
    frames(7, 0.5f);
    EXPECT_EQ(foe(0).HP, 700);
    EXPECT_EQ(hero().HP, 993);
    EXPECT_EQ(foe(1).attackTiming, 0);
}

TEST_F(Turns, TheSoulStrikeLandsEvenWhenTheMonsterThenEscapes) {
    player().dingZhi2 = true;
    player().progressRecord = 24;
    face({dummy(), dummy()});
    hero().combatPower = 1000;
    heroSwings({0.2, 0.51, 1, 1});
    EXPECT_EQ(foe().HP, 900);
    heroSwings({0.19, 0.509});
    EXPECT_EQ(foe().HP, 0);
    EXPECT_THAT(log(), HasSubstr("<size=60>5000</size></color>点灵魂伤害\n09:00:00怪物触发天赋特性遁入虚空\n"));
    EXPECT_EQ(player().statistics.toMonsterDmg.str(), "100");
}

TEST_F(Turns, BothStarSetsAnswerASwingByTheFirstSetsLevel) {
    player().sevenStarLv = 10;
    const struct {
        int star1, star2;
        std::vector<double> rolls;
        Int64 foeHp, heroHp;
    } cases[] = {
        {2, 2, {0.09, 0.09}, 81'000, 500},
        {2, 3, {0.1, 0.09}, 90'000, 500},
        {5, 5, {0.29, 0.3}, 100'000, 650},
        {1, 7, {}, 100'000, 500},
    };
    for (auto [star1, star2, rolls, foeHp, heroHp] : cases) {
        player().sevenStar = star1;
        player().sevenStar2 = star2;
        face({dummy()});
        foe().HP = 100'100;
        hero().HP = 500;
        rolls.insert(rolls.begin(), {1, 1});
        heroSwings(rolls);
        EXPECT_EQ(std::tie(foe().HP, hero().HP), std::tie(foeHp, heroHp)) << star1 << star2;
    }
}

TEST_F(Turns, HugeBlowsSaturateInsteadOfHealing) {
    player().curMT = 2;
    player().sevenStar = 3;
    player().sevenStarLv = 30;
    face({dummy(), dummy()});
    foe().HP = Int64::highest;
    foe().talent = Talent::thorns;
    foe().talentLv = 6;
    hero().AD = Int64::highest / 2;
    heroSwings({0, 0});
    EXPECT_THAT(log(), HasSubstr("<荆棘>天赋反弹<color=red>9223372036854775807</color>点伤害\n"));
    EXPECT_THAT(log(), HasSubstr("武曲</size></color>,造成9223372036854775807伤害\n"));
    EXPECT_EQ(player().statistics.dieCnt, 1);
}

TEST_F(Turns, AMonsterMissesCritsAndAddsPlainExtraHits) {
    face({dummy()});
    foe().characteristic = 2;
    foe().criticalRate = hero().dodgeRate = 10;
    foeSwings({0.1, 0});
    EXPECT_THAT(log(), HasSubstr(" <color=green>靶</color>攻击,\u2068冒险家\u2069<color=red><size=60>Miss"));
    foeSwings({0.11, 0.1});
    EXPECT_EQ(hero().HP, 960);

    player().curMT = 1;
    foeSwings({0.11});
    EXPECT_EQ(hero().HP, 930);
}

TEST_F(Turns, TheAttributeJudgmentMakesAMonsterTerrible) {
    EXPECT_TRUE(Fight::isPassAttributeJudgment({}, 20));
    const std::pair<int, int> thresholds[] = {{21, 300'000}, {22, 500'000},   {23, 700'000},
                                              {24, 900'000}, {25, 1'100'000}, {26, 1'100'000}};
    for (const auto& [area, sum] : thresholds) {
        // The other three attributes are 1 each.
        EXPECT_TRUE(Fight::isPassAttributeJudgment({.STR = sum - 3}, area)) << area;
        EXPECT_FALSE(Fight::isPassAttributeJudgment({.STR = sum - 4}, area)) << area;
    }

    player().progressRecord = 21;
    face({dummy()});
    hero().HP = 5000;
    hero().dodgeRate = 549;
    foeSwings({0, 1});
    EXPECT_EQ(hero().HP, 4000);
    EXPECT_EQ(foe().dodgeRate, 650);
    EXPECT_THAT(log(), HasSubstr("未通过属性判定,怪物免闪命破伤害大幅提升\n"));
}

TEST_F(Turns, StarsAnswerAHit) {
    player().sevenStarLv = 10;
    const struct {
        int tower, star;
        double roll;
        float heroHitRate;
        Int64 heroHp, foeHp;
        std::string line;
    } cases[] = {
        {0, 7, 0.99005, 0, 500, 1000, "司命</size></color>,免疫此次伤害\n"},
        {0, 7, 0.9902, 0, 491, 1000, "点伤害\n"},
        {0, 1, 0.19, 0, 591, 1000, "贪狼</size></color>,恢复当前最大生命值的10%\n"},
        {0, 4, 0.09, 0, 491, 979, "文曲</size></color>,返还自身防御100%的伤害\n"},
        {0, 6, 0.09, 0, 491, 750, "度厄</size></color>,造成敌方当前生命值的25%\n"},
        {1, 4, 0.09, 100, 491, 979, "文曲</size></color>,返还21伤害\n"},
        {1, 6, 0.09, 99, 491, 1000, "度厄</size></color>,怪物属性压制无伤害\n"},
    };
    for (const auto& row : cases) {
        player().curMT = row.tower;
        player().sevenStar2 = row.star;
        face({dummy()});
        hero() = {.AP = 20, .Def = 1, .HP = 500, .maxHP = 1000, .attackInterval = 100, .hitRate = row.heroHitRate};
        foeSwings(row.tower == 0 ? std::vector<double>{1, 1, row.roll} : std::vector<double>{1, row.roll});
        EXPECT_EQ(std::tie(hero().HP, foe().HP), std::tie(row.heroHp, row.foeHp)) << &row - cases;
        EXPECT_THAT(log(), testing::EndsWith(row.line));
    }
}

TEST_F(Turns, TalentsActInTheUpperTowers) {
    player().curMT = 3;
    const struct {
        int talent;
        bool heroActs;
        Int64 heroHp, foeHp;
        std::string line;
    } cases[] = {
        {Talent::thorns, true, 9710, 400, " 靶触发3级<荆棘>天赋反弹<color=red>300</color>点伤害\n"},
        {Talent::voidStep, true, 10'010, 500, " 靶触发3级<虚空>天赋<遁入虚空>\n"},
        {Talent::lifeSteal, false, 10'000, 530, " 靶触发3级<吸血>天赋回复<color=green>30</color>点血量\n"},
        {Talent::healing, false, 10'000, 600, " 靶触发3级<治愈>天赋回复<color=green>150</color>点血量\n"},
        {Talent::slaughter, false, 9985, 500, " 靶触发3级<杀生>天赋造成<color=red>15</color>点伤害\n"},
    };
    for (const auto& row : cases) {
        face({{.name = "靶",
               .type = 9,
               .talent = row.talent,
               .talentLv = 3,
               .AD = 10,
               .HP = 500,
               .maxHP = 600,
               .attackInterval = 100}});
        hero().HP = 10'010;
        row.heroActs ? heroSwings({0.29}) : foeSwings({0.29});
        EXPECT_EQ(std::tie(hero().HP, foe().HP), std::tie(row.heroHp, row.foeHp)) << row.talent;
        EXPECT_THAT(log(), testing::EndsWith(row.line));
    }

    hero().HP = 5;
    foeSwings({});
    EXPECT_EQ(hero().HP, 0);
}

}  // namespace yunjie::test
