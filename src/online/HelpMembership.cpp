/*
 * Takes the player into a shelter and out of it, going by the store's list rather than the record
 * alone. join and leave run alike: check the offer, fetch the list, open a journal entry, then
 * write the membership with that entry's key. If the answer comes only after the task has ended,
 * the settling functions apply the same joined or left to the record, working from the terms in
 * the entry. The two tasks share one lock, so neither starts while the other runs.
 */
#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/Help.h"

namespace yunjie {
namespace {

const std::string tooWeak = fmt::format("你还太弱小了,请{}次转生后再来", shelterGate.rebirths);

// Serves as refusal and as success text: with home 3, asking for 3 says that the player is in that
// shelter, while asking for 5 names shelter 3.
std::string memberText(int home, int asked) {
    return home == asked ? "你已经加入了该庇护所" : fmt::format("你已经加入了{}号庇护所", home);
}

constexpr std::string_view shelterTerm = "shelter", dayTerm = "day";

/// On the panel too, if it is open.
std::string shown(std::string said, bool hasLeft) {
    if (Help::single) Help::single->showSettled(said, hasLeft);
    return said;
}

void joined(int number) { player().helpIdForMe = number; }

void left(const Terms& terms) {
    endMembership(player());
    // The day on which the leave began counts, not the day of settling: begun at 23:59 and settled
    // after midnight, it uses up the earlier day. A day that cannot be parsed counts as now.
    shelterLeaving.use(DateTime::parse(terms.at(std::string(dayTerm))).value_or(now()));
}

std::string settleJoining(const Terms& terms, const Settled& applied) {
    const int number = std::stoi(terms.at(std::string(shelterTerm)));
    // Step 1 is the only write of a join, the one sent with pending.key(1).
    if (!applied.contains(1)) return shown(fmt::format("加入{}号庇护所没有完成", number), false);
    joined(number);
    return shown(fmt::format("加入{}号庇护所已经完成", number), false);
}

std::string settleLeaving(const Terms& terms, const Settled& applied) {
    if (!applied.contains(1)) return shown("离开庇护所没有完成：你还在原来的庇护所，今天还可以离开", false);
    left(terms);
    return shown("离开庇护所已经完成，失去了庇护所的加成", true);
}

// Should the store list the player after all, the next join finds the listing, and the next leave removes it.
std::string joiningUnknown(const Terms& terms) {
    return fmt::format("服务器无法确认加入{}号庇护所是否完成，暂按没有加入算", terms.at(std::string(shelterTerm)));
}

std::string leavingUnknown(const Terms&) {
    return "服务器无法确认离开庇护所是否完成，暂按还在原来的庇护所算，今天还可以离开";
}

}  // namespace

const ActionKind Actions::joining{"join", "加入庇护所", settleJoining, joiningUnknown};
const ActionKind Actions::leaving{"leave", "离开庇护所", settleLeaving, leavingUnknown};

void Help::sayAndSave(std::string text) {
    sayText.text = std::move(text);
    save();
}

bool Help::refusedBy(const Offer& offer) {
    // A refusal can be silent: without an answer the label and the save stay untouched, yet the
    // caller still stops.
    if (offer.open()) return false;
    if (!offer.answer.empty()) sayAndSave(offer.answer);
    return true;
}

// An unsettled join or leave blocks both actions, because settling it may still change
// helpIdForMe.
Offer Help::joinOffer(int number) const {
    const int home = player().helpIdForMe;
    return Offer()
        .unless(!moving.running(), std::string(askingTheStore))
        .unless(shelterGate.open(), shelterGate.condition(), tooWeak)
        .unless(home == noShelter, home == number ? "已加入" : fmt::format("已在{}号", home), memberText(home, number))
        .unless(Journal::single->waitingFor({&Actions::joining, &Actions::leaving}));
}

Task<> Help::join(int number) {
    if (refusedBy(joinOffer(number))) co_return;
    // Nothing is awaited between the offer's check of the lock and this line. The turn lasts
    // through every wait below.
    const auto turn = moving.tryEnter();

    const std::string id = co_await playerId();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    // The store may list the player already: from another device, or from an earlier version's join whose answer
    // never came.
    if (const ShelterRow* listed = shelterListing(shelters, id)) {
        // Nothing is written to the store here. The listing may be for another shelter than the
        // one asked for: listed in 2 and asking for 5, the player ends up in 2, and the closing
        // text says so.
        joined(listed->shelterNumber());
    } else {
        const ShelterRow& shelter = existingShelter(shelters, number);
        const Terms terms{{std::string(shelterTerm), std::to_string(number)}};
        Journal::Pending pending = co_await Journal::single->begin(Actions::joining, terms);
        const WriteKey key = pending.key(1);
        constexpr bool member = true;
        co_await saveMembership(shelter, id, member, key);
        joined(number);
        Journal::single->end(pending);
    }
    strBt.interactable = true;
    sayAndSave(memberText(player().helpIdForMe, number));
}

void Help::showSettled(std::string said, bool hasLeft) {
    // A list from before the player left would make them a member again.
    if (hasLeft) helpList.clear();
    sayText.text = std::move(said);
}

Offer Help::leaveOffer() const {
    return Offer{.warning = "离开并失去庇护所的加成"}
        .unless(!moving.running(), std::string(askingTheStore))
        .unless(shelterGate.open(), shelterGate.condition(), tooWeak)
        .unless(player().helpIdForMe != noShelter, "尚未加入庇护所", "你并没有加入任何庇护所")
        .unless(!shelterLeaving.usedToday(), "今日已经离开过一次", "今日已经选择离开过了")
        .unless(Journal::single->waitingFor({&Actions::joining, &Actions::leaving}));
}

Task<> Help::leave() {
    if (refusedBy(leaveOffer())) co_return;
    const auto turn = moving.tryEnter();
    const int home = player().helpIdForMe;
    // Taken before the first wait, since this is the day that the leave uses up.
    const DateTime began = now();

    const std::string id = co_await playerId();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    const ShelterRow* shelter = shelterNumbered(shelters, home);
    const Terms terms{{std::string(dayTerm), began.text()}};
    // If the shelter has no row or does not list the player, there is nothing to remove from the
    // store, and only the record is changed below.
    if (shelter && shelter->lists(id)) {
        Journal::Pending pending = co_await Journal::single->begin(Actions::leaving, terms);
        const WriteKey key = pending.key(1);
        constexpr bool member = false;
        co_await saveMembership(*shelter, id, member, key);
        Journal::single->end(pending);
    }
    helpList.clear();
    left(terms);
    sayAndSave("你已经离开了该庇护所,失去了庇护所的加成");
}

}  // namespace yunjie
