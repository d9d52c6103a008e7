#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"

namespace yunjie {

/// The button that turns the sound off and on. The choice lasts until the game is closed.
class Voice : public Component {
public:
    explicit Voice(Object& soundSwitch) : go(soundSwitch) { writeLabel(); }

    void setVoice() {
        go.shown = !go.shown;
        writeLabel();
    }

    Object& go;
    Button bt;

private:
    void writeLabel() { bt.text = go.shown ? "音效:开" : "音效:关"; }
};

}  // namespace yunjie
