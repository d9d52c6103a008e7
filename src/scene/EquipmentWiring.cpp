#include "equipment/Equi.h"
#include "platform/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {

void wireEquipment(Scene& scene) {
    const auto equi = scene.add<Equi>("Equi");
    EXPOSE(equi, openEqui, backpackCapacity);
}

}  // namespace yunjie
