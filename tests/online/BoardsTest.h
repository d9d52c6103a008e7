#pragma once

#include "online/StatsRow.h"
#include "support/GameTest.h"

namespace yunjie::test {

/// The player, "me", has uploaded a first row: floor 1 and no rebirths.
class BoardsTest : public GameTest {
protected:
    BoardsTest() { call("NickName.later"); }

    std::vector<Row>& stats() { return store.classes[statsClass]; }

    void addRival(const std::string& name, int floor, int rebirths = 0, std::int64_t attributes = 1000) {
        const CloudFields fields{{"userId", "id of " + name},
                                 {"userName", name},
                                 {floorField, floor},
                                 {rebirthsField, rebirths},
                                 {"baseAtt", attributes}};
        store.add(statsClass, fields);
    }

    /// Makes the player's place on the floor board this one.
    void standAt(int place) {
        stats().resize(1);
        for (int rival = 1; rival < place; ++rival) addRival(fmt::format("对手{}", rival), 1000 - rival);
    }
};

}  // namespace yunjie::test
