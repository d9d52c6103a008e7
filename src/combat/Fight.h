#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "combat/FightCycle.h"
#include "combat/Monsters.h"
#include "combat/Stars.h"

namespace yunjie {

/// The main fight, which never ends: a pause that saves, a team of monsters, turns, a win or a loss, a pause again.
///
/// Fight.cpp holds the cycle, FightScreen.cpp its texts, FightTurns.cpp the swings and FightRewards.cpp the spoils.
class Fight : public FightCycle, public Single<Fight> {
public:
    static constexpr int pointsPerLevel = 10;

    using KillCounter = std::function<void(const std::vector<Data::Monster>&)>;

    explicit Fight(KillCounter killCounter) : Single(this), countKills(std::move(killCounter)) {}

    /// The scene opens with a pause, which should not be a blank screen.
    void start() override { takeUpRecord(); }
    void update() override;

    /// Builds the combat record and shows it. Only for a pause: it would heal the hero in the middle of a fight.
    void takeUpRecord();

    /// The win or the loss, and all that follows from it.
    void winOrLoseJudgment() override;

    /// Holds the saved attributes and temporary points to their caps.
    void max4();

    // The screen.
    void updateUI() override;
    void chengHao();

    // The turns.
    void playerFightLogic() override;
    void monsterFightLogic() override;

    /// Rolls the monster's talent, logs it if it fires, and gives its amount for the caller to apply.
    Int64 monsterTalent(const Data::PlayerData& player, const Data::MonsterData& monster, Int64 playerDmg,
                        Int64 monsterDmg);

    /// From area 21 on, tower 0 punishes a player whose attributes are too low.
    static bool isPassAttributeJudgment(const Data::PlayerData& playerData, int area);

    // The spoils.
    void calMaxExp();
    void awardGeneration(const std::vector<Data::Monster>& team);
    void awardGenerationForOffline();
    void playerExpCalculation();

    std::vector<Data::Monster>& monsters = Monsters::single->monsters;
    /// The current fight's team has been spawned.
    bool loadingFinal = false;

    Object ban;
    Label nameText, chenghaoText, levelMsg, playText;
    Label curMT, mapMsg, progressMsg;
    Label playerHPText, playerExpText;
    Slider playerHPSlider, playerExpSlider;

private:
    void wake() override;
    void buildCombatRecord();
    void win();

    void showPlayer();
    void showPlayTime();
    void showTeam();
    void showPosition();

    Stars starsAgainst(Data::MonsterData& monster);
    void swingAt(Data::MonsterData& target);
    Int64 hitInLowerTower(Data::MonsterData& target);
    Int64 hitInUpperTower(Data::MonsterData& target);
    void attackInLowerTower(Data::MonsterData& monster);
    void attackInUpperTower(Data::MonsterData& monster);

    bool rollsDrop(float rarity) const;
    void payOfflineDrops();
    void payDrop();
    void payTemporaryPoints(Int64 teamSize);

    KillCounter countKills;

    /// `createTime` as last decoded, so that it is not decoded in every frame.
    Text decodedCreateTime;
    std::optional<DateTime> createdAt;
};

}  // namespace yunjie
