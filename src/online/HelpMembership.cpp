#include <algorithm>

#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Help.h"

namespace yunjie {
namespace {

const std::string tooWeak = fmt::format("你还太弱小了,请{}次转生后再来", shelterGate.rebirths);

std::string memberText(int home, int asked) {
    return home == asked ? "你已经加入了该庇护所" : fmt::format("你已经加入了{}号庇护所", home);
}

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
    if (home != noShelter) co_return sayAndSave(memberText(home, number));

    const std::string id = co_await playerId();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    // The store may list the player already: from another device, or from a join whose answer never came.
    const ShelterRow* shelter = shelterListing(shelters, id);
    if (!shelter) {
        shelter = &existingShelter(shelters, number);
        std::vector<std::string> members = shelter->members();
        members.push_back(id);
        co_await shelter->saveMembers(members);
    }
    player().helpIdForMe = shelter->shelterNumber();
    strBt.interactable = true;
    sayAndSave(memberText(shelter->shelterNumber(), number));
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
    const std::vector<ShelterRow> shelters = co_await findShelters();
    const ShelterRow* shelter = shelterNumbered(shelters, home);
    if (shelter && shelter->lists(id)) {
        std::vector<std::string> members = shelter->members();
        members.erase(std::ranges::find(members, id));
        co_await shelter->saveMembers(members);
    }
    helpList.clear();
    endMembership(player());
    shelterLeaving.use(began);
    sayAndSave("你已经离开了该庇护所,失去了庇护所的加成");
}

}  // namespace yunjie
