/*
 * Adds eight empty shelter rows through the game's own call and keeps each one's member list and
 * member count in step. Tests place members, let the clock run and compare the rows afterwards.
 */
#pragma once

#include "online/ShelterRow.h"
#include "support/GameTest.h"

namespace yunjie::test {

/// Eight empty shelters, and a player, "me", who is old enough to join one.
class ShelterTest : public GameTest {
protected:
    using Ids = std::vector<std::string>;

    ShelterTest() {
        base().reincarnationCnt = 20;
        for (int number = 1; number <= 8; ++number) {
            call("Help.initHelp");
            rows().back().fields["helpId"] = number;
        }
    }

    std::vector<Row>& rows() { return store.classes[shelterClass]; }
    Row& shelter(int number) { return rows().at(number - 1); }

    void setMembers(int number, const Ids& members) {
        shelter(number).fields["allPerson"] = members;
        shelter(number).fields["totalPerson"] = std::ssize(members);
    }

    void expectMembers(int number, const Ids& members) {
        EXPECT_EQ(shelter(number).list("allPerson"), members);
        EXPECT_EQ(shelter(number).number("totalPerson"), std::ssize(members));
    }

    // Leaves the player in exactly one shelter and writes the same number to the save, so that
    // both agree. A home outside 1 to 8, such as 0, empties all eight.
    void liveIn(int home) {
        for (int number = 1; number <= 8; ++number) setMembers(number, number == home ? Ids{"me"} : Ids{});
        player().helpIdForMe = home;
    }

    void fetchLater() {
        wait(7h);
        call("Help.getHelp");
    }
};

}  // namespace yunjie::test
