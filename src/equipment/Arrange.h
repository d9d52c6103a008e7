#pragma once

#include "platform/engine/Component.h"

namespace yunjie {

/// Sorts the bag: special pieces, synthesised ones, the endless sets slot by slot, and then the gems by kind.
class Arrange : public Component {
public:
    void arrangeEqui();
};

}  // namespace yunjie
