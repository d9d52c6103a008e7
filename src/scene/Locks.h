#pragma once

#include <string>

#include "platform/Controls.h"

namespace yunjie {

/// A lock as a tile shows it: says what opens it, and is shown only while it is closed.
inline Label lockLabel(bool open, std::string condition) { return {.text = std::move(condition), .shown = !open}; }

}  // namespace yunjie
