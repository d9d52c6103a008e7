// The buttons on the rows of the two lists. Each acts on the piece at its row, and on nothing if there is none.
#pragma once

#include "platform/engine/Component.h"

namespace yunjie {

/// On a row of the bag.
class EquiTemplateButton : public Component {
public:
    void equiLock(int row);
    void equiAttribute(int row);
    void equiOn(int row);
    void equiSell(int row);

    static bool barHasRoom();
};

/// On a row of the equipped bar.
class EquiBarEquiTemplateButton : public Component {
public:
    void equiBurLock(int row);
    void equiAttribute(int row);
    void equiBoost(int row);
    void equiOff(int row);
};

}  // namespace yunjie
