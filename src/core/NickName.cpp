/*
 * Shows the naming dialog while its question is open, and stores a name once it passes the checks
 * of `resetNameOffer`.
 */
#include "core/NickName.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"

namespace yunjie {

void NickName::start() { obj.shown = question.open(); }

Offer NickName::resetNameOffer() const {
    const std::string& name = inputFieldText.text;
    const std::size_t length = utf16Length(name);
    return Offer()
        .unless(!name.empty(), "先输入名字")
        .unless(length <= longestName, fmt::format("名字最多{}格，现在是{}格", longestName, length))
        .unless(name != defaultName && name != reservedName, fmt::format("不能叫“{}”", name));
}

void NickName::resetName() {
    if (!resetNameOffer().open()) return;
    player().name = inputFieldText.text;
    // This only sets a marker. The `save` below writes it together with the name, so it has to
    // come last.
    question.answer(true);
    obj.shown = false;
    save();
}

}  // namespace yunjie
