/*
 * Gives the equipment tests direct access to the player's bag and bar, and sample pieces to put
 * there. bag() and bar() are references to the live lists, so a test sets up a state by plain
 * assignment and sees at once what an action did to it.
 */
#pragma once

#include <map>

#include "equipment/Equi.h"
#include "support/GameTest.h"

namespace yunjie::test {

using Data::EquiData;
using testing::ElementsAre;
using Pieces = std::vector<EquiData>;

class EquipmentTest : public GameTest {
protected:
    static Equi& equi() { return *Equi::single; }
    static Pieces& bag() { return player().playerEquies; }
    static Pieces& bar() { return player().playerEquipmentBar; }

    static EquiData gem(int kind, int tower = 0, int quality = 0, int price = 1000) {
        return {.equiLevel = 1, .equiMT = tower, .equiMoney = price, .equiClass = kind, .equiQuality = quality};
    }

    // Alone it gives 5 + 0.5 + 1 + 1.5 + 2 + 2.5 = 12.5. The last two extras, 50 and 200, are what
    // a set pays for five and for seven different slots.
    static EquiData endless(int setType, int slot) {
        return {.isEndless = true,
                .equiType = setType,
                .equiMoney = 100,
                .equiClass = slot,
                .equiFixedAttribute = 5,
                .equipExtra = {0.5f, 1, 1.5f, 2, 2.5f, 50, 200}};
    }

    /// The special or synthesised piece of this code, as its own builder makes it.
    static EquiData fixed(int code, int boost = 0) {
        static const std::map<int, void (Equi::*)() const> builders{{101, &Equi::angelGeneration},
                                                                    {201, &Equi::dingZhi1},
                                                                    {301, &Equi::dingZhi2},
                                                                    {401, &Equi::dingZhi3},
                                                                    {10001, &Equi::angelPraiseGeneration},
                                                                    {10002, &Equi::angelTanxiGeneration}};
        (equi().*builders.at(code))();
        // The builders return nothing and append to the bag, so the piece is copied from the bag's
        // end and taken off again, which leaves the bag's contents as they were.
        EquiData piece = bag().back();
        bag().pop_back();
        piece.equiBoost = boost;
        return piece;
    }

    static EquiData locked(EquiData piece) {
        piece.equiLock = true;
        return piece;
    }

    /// Runs the action, and tells whether it asked for a save.
    bool saves(std::string_view action, int row = -1) {
        // A save shows as a change of this counter, so it has to be read before the action runs.
        const Int32 before = player().loginCnt;
        call(action, row);
        return player().loginCnt != before;
    }
};

}  // namespace yunjie::test
