// Other players' names. A row may hold anything in place of one.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/RichText.h"

namespace yunjie {

/// The name itself or, if it is far longer than the game allows, its beginning and "…". For the save record.
std::string shortened(std::string_view name);

/// For the screen and the logs, isolated.
inline std::string shownName(std::string_view name) { return isolated(shortened(name)); }

}  // namespace yunjie
