// The world boss, 复刻之眼: all players wear down its one pool of HP, each with one fight a day. It never strikes back.
#pragma once

#include "combat/FightCycle.h"
#include "core/Limits.h"
#include "core/MonsterData.h"
#include "platform/engine/Offer.h"
#include "platform/services/Cloud.h"

namespace yunjie {

class World : public SideFight, public Single<World> {
public:
    World() : Single(this) {}

    static constexpr DailyCount fights{"World", {"WorldDate"}};
    static constexpr int bossTurns = 200;

    /// From this sum of the four attributes on, a fight pays nothing.
    static constexpr Int64 rewardedBelow = 400'000'000;

    /// The points that a fight pays on each attribute.
    struct Band {
        Int64 fromSum;
        int least, most;
    };

    /// Nothing for a sum that is too high.
    static std::optional<Band> bandFor(Int64 attributeSum);

    void start() override;
    void refreshBossCnt();

    Task<> findBoss();
    /// Says only what the search shows: it may always be made again.
    Offer findBossOffer() const;
    /// The day's fight is used once that is on the disk.
    Task<> initWorld();
    Offer initWorldOffer() const;

    /// Nothing is written back or paid, and the day stays used. The page shows the boss as the fight left it.
    void stopForce() {
        updateUI();
        halt();
    }
    Offer stopForceOffer() const { return {.terms = "没有奖励，今日不能再战", .warning = "放弃本场的伤害和奖励"}; }

    /// Whether today's fight has begun, as the daily reset would find it.
    static bool foughtToday();

    /// Writes the boss's HP back without an award.
    Task<> upBossHp();

    Data::MonsterData monsterData;
    /// What the last search found.
    Int64 bossHp, bossMaxHp;
    /// The damage of this fight, and the boss's turns that are left of it.
    Int64 endHt;
    /// The boss's HP in this fight as the store has last been told of it: the search's at first. What the store is
    /// told is the fight's effect since then, on whatever others have left.
    Int64 hpWrittenBack;
    int cnt = 0;

    Button fightBT{.interactable = false}, searchBT{.interactable = false};
    Label monsterHPText, cntText, sayText;
    Slider monsterHPSlider;

private:
    void updateUI() override;
    void playerFightLogic() override;
    void monsterFightLogic() override;
    void winOrLoseJudgment() override;

    Task<> awardGeneration();

public:
    /// The points of the day's award, for the sum of the four attributes as it is; nothing once the sum is too high.
    static std::optional<int> drawAward();
    static void payAttributes(int points);

    /// A fight whose result the store does not take has not happened, and leaves the day unused.
    void undoFight();
};

}  // namespace yunjie
