#include "host/Speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace yunjie {

Speaker::Speaker() = default;
Speaker::~Speaker() = default;

void Speaker::play(std::string_view clip) {
    const auto [entry, isNew] = effects.try_emplace(std::string(clip));
    auto& [name, effect] = *entry;
    if (isNew && !QMediaDevices::defaultAudioOutput().isNull()) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QString::fromStdString("qrc:/assets/sound/" + name + ".wav")));
    }
    // A late-game character swings in every frame; restarting the clip that often would only buzz.
    if (effect && !effect->isPlaying()) effect->play();
}

}  // namespace yunjie
