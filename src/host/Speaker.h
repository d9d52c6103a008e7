#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/Services.h"

class QSoundEffect;

namespace yunjie {

/// Sound through the default audio device. The audio system is not woken before the first clip.
class Speaker final : public Sound {
public:
    Speaker();
    ~Speaker() override;

    void play(std::string_view clip) override;

private:
    /// Null for a clip that found no device.
    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> effects;
};

}  // namespace yunjie
