// What the tower master may do to the seats (管理): dismiss a guard, or make every seat vacant.
#pragma once

#include "online/Seats.h"
#include "platform/engine/Component.h"

namespace yunjie {

class GuanLi : public Component {
public:
    /// Resets all six seats, the master's own included.
    Task<> liRen();

    /// Dismisses a guard, who learns of it at the next refresh of the seats.
    Task<> baMian(Seat guard);
};

}  // namespace yunjie
