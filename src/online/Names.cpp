/*
 * Shortens a UTF-8 name by bytes without splitting a character.
 */
#include "online/Names.h"

namespace yunjie {

std::string shortened(std::string_view name) {
    // In bytes: 16 Chinese characters.
    constexpr std::size_t longest = 48;
    constexpr std::string_view ellipsis = "…";
    if (name.size() <= longest) return std::string(name);

    // From 45, steps back over continuation bytes to a character's start.
    std::size_t cut = longest - ellipsis.size();
    while (cut > 0 && (name[cut] & 0xC0) == 0x80) --cut;
    return std::string(name.substr(0, cut)).append(ellipsis);
}

}  // namespace yunjie
