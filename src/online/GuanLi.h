// What the tower master may do to the seats (管理): dismiss a guard, or make every seat vacant.
#pragma once

#include "online/Seats.h"
#include "platform/engine/Component.h"
#include "platform/engine/Offer.h"

namespace yunjie {

class GuanLi : public Component {
public:
    /// Resets all six seats, the master's own included.
    Task<> liRen();
    static Offer liRenOffer();

    /// Dismisses a guard, who learns of it at the next refresh of the seats.
    Task<> baMian(Seat guard);
    static Offer baMianOffer(Seat guard);
};

}  // namespace yunjie
