#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace yunjie {

/// Sets the frame rate. An idle game runs for days, and has no need of more.
class FPS : public Component {
public:
    FPS() { engine().targetFrameRate = 30; }
};

}  // namespace yunjie
