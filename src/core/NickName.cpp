#include "core/NickName.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {

void NickName::start() { obj.shown = question.open(); }

bool NickName::typedNameIsAllowed() const {
    const std::string& name = inputFieldText.text;
    return !name.empty() && utf16Length(name) <= longestName && name != defaultName && name != reservedName;
}

void NickName::resetName() {
    if (!typedNameIsAllowed()) return;
    player().name = inputFieldText.text;
    question.answer(true);
    obj.shown = false;
    save();
}

}  // namespace yunjie
