#include "core/NickName.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "platform/Services.h"

namespace yunjie {
namespace {

constexpr std::string_view renameKey = "modifyNameCnt";
constexpr int renameOpen = 2, renameUsed = 3;
constexpr std::size_t longestName = 5;
constexpr std::string_view reservedName = "竹溪鸣";

}  // namespace

void NickName::start() { obj.shown = prefs().getInt(renameKey, renameOpen) == renameOpen; }

bool NickName::typedNameIsAllowed() const {
    const std::string& name = inputFieldText.text;
    return !name.empty() && utf16Length(name) <= longestName && name != defaultName && name != reservedName;
}

void NickName::resetName() {
    if (!typedNameIsAllowed()) return;
    player().name = inputFieldText.text;
    prefs().set(renameKey, renameUsed);
    obj.shown = false;
}

}  // namespace yunjie
