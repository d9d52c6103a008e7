#pragma once

#include "combat/Fight.h"
#include "support/GameTest.h"

namespace yunjie::test {

/// Puts the main fight in front of hand-made monsters.
class FightTest : public GameTest {
protected:
    static Fight& fight() { return *Fight::single; }
    static Data::PlayerData& hero() { return fight().playerData; }
    static Data::MonsterData& foe(std::size_t index = 0) { return fight().monsters.at(index).monsterData; }
    static const std::string& log() { return fight().fightText.text(); }

    /// Nobody's swing is due, and the hero hits a monster without defence for 100.
    static void face(std::initializer_list<Data::MonsterData> team) {
        fight().monsters.clear();
        for (const Data::MonsterData& data : team) fight().monsters.push_back({.monsterData = data});
        fight().fighting = fight().loadingFinal = true;
        fight().fightText.clear();
        hero() = {.AD = 100, .AP = 0, .HP = 1000, .maxHP = 1000, .attackInterval = 100};
    }

    static Data::MonsterData dummy() {
        return {.name = "靶",
                .AD = 10,
                .HP = 1000,
                .maxHP = 1000,
                .attackInterval = 100,
                .criticalDamage = 200,
                .hitRate = 100};
    }

    /// Runs one frame that must take exactly these draws.
    void frameWith(std::vector<double> draws) {
        draws.push_back(0.5);
        random.script(draws);
        frames(1);
        EXPECT_EQ(random.scriptedDrawsLeft(), 1u);
    }

    void heroSwings(const std::vector<double>& draws) {
        hero().attackTiming = hero().attackInterval;
        frameWith(draws);
    }

    void foeSwings(const std::vector<double>& draws) {
        foe().attackTiming = foe().attackInterval;
        frameWith(draws);
    }

    /// Wins against `size` monsters that are each worth this experience.
    void winAgainst(int size, Int64 experience, const std::vector<double>& draws) {
        face({});
        fight().monsters.assign(size, {.monsterData = {.Exp = experience}});
        frameWith(draws);
    }
};

}  // namespace yunjie::test
