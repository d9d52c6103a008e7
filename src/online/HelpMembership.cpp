#include <algorithm>

#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Help.h"

namespace yunjie {
namespace {

constexpr const char* tooWeak = "你还太弱小了,请20次转生后再来";
constexpr const char* joined = "你已经加入了该庇护所";

}  // namespace

void Help::sayAndSave(std::string text) {
    sayText.text = std::move(text);
    save();
}

Task<> Help::join(int number) {
    const auto turn = moving.tryEnter();
    if (!turn) co_return;
    const int home = player().helpIdForMe;
    if (!shelterGate.open()) co_return sayAndSave(tooWeak);
    if (home == number) co_return sayAndSave(joined);
    if (home != noShelter) co_return sayAndSave(fmt::format("你已经加入了{}号庇护所", home));

    const std::string id = co_await playerId();
    const ShelterRow shelter = co_await existingShelter(number);
    if (!shelter.lists(id)) {
        std::vector<std::string> members = shelter.members();
        members.push_back(id);
        co_await shelter.saveMembers(members);
    }
    player().helpIdForMe = number;
    strBt.interactable = true;
    sayAndSave(joined);
}

Task<> Help::leave() {
    const auto turn = moving.tryEnter();
    if (!turn) co_return;
    const int home = player().helpIdForMe;
    const DateTime began = now();
    if (!shelterGate.open()) co_return sayAndSave(tooWeak);
    if (home == noShelter) co_return sayAndSave("你并没有加入任何庇护所");
    if (shelterLeaving.usedOn(began)) co_return sayAndSave("今日已经选择离开过了");

    const std::string id = co_await playerId();
    const std::optional<ShelterRow> shelter = co_await findShelter(home);
    if (shelter && shelter->lists(id)) {
        std::vector<std::string> members = shelter->members();
        members.erase(std::ranges::find(members, id));
        co_await shelter->saveMembers(members);
    }
    helpList.clear();
    player().helpIdForMe = noShelter;
    player().helpExpMult = 0;
    for (const ShelterBonus& bonus : shelterBonuses) player().*bonus.multiplier = 0;
    shelterLeaving.use(began);
    sayAndSave("你已经离开了该庇护所,失去了庇护所的加成");
}

}  // namespace yunjie
