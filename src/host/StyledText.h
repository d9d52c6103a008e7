#pragma once

#include <QString>

#include "platform/engine/RichText.h"

namespace yunjie {

/// Qt's styled text for the game's markup. Nothing in the input can become a tag of Qt's.
QString styledText(const QString& markup);

/// "#rrggbb", lifted until it is easy to read.
QString readableName(Rgb color);

}  // namespace yunjie
