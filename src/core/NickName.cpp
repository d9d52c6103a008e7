#include "core/NickName.h"

#include "core/Limits.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {
namespace {

constexpr OneTimeQuestion renaming{"modifyNameCnt"};
constexpr std::size_t longestName = 5;
constexpr std::string_view reservedName = "竹溪鸣";

}  // namespace

void NickName::start() { obj.shown = renaming.open(); }

bool NickName::typedNameIsAllowed() const {
    const std::string& name = inputFieldText.text;
    return !name.empty() && utf16Length(name) <= longestName && name != defaultName && name != reservedName;
}

void NickName::resetName() {
    if (!typedNameIsAllowed()) return;
    player().name = inputFieldText.text;
    renaming.answer(true);
    obj.shown = false;
    save();
}

}  // namespace yunjie
