#include "equipment/Equi.h"

#include "core/PlayerManager.h"

namespace yunjie {

void Equi::openEqui() {
    backpackCapacity.text = fmt::format("容量:{}/{}", player().playerEquies.size(), player().bagRoom());
}

}  // namespace yunjie
