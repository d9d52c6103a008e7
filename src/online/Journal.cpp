#include "online/Journal.h"

#include <algorithm>
#include <exception>

#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

/// The stored text of a pending action: its key, and then its terms, as in "action=…&day=…".
std::string keyOf(const ActionKind& kind) { return fmt::format("pending.{}", kind.name); }
constexpr std::string_view actionTerm = "action";

constexpr float firstPause = 2, longestPause = 30;

std::string escaped(std::string_view text) {
    std::string out;
    for (const char letter : text) {
        const bool plain = letter != '%' && letter != '&' && letter != '=' && static_cast<unsigned char>(letter) >= ' ';
        out += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return out;
}

int hexDigit(char letter) {
    if (letter >= '0' && letter <= '9') return letter - '0';
    if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
    return -1;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool code =
            text[at] == '%' && at + 2 < text.size() && hexDigit(text[at + 1]) >= 0 && hexDigit(text[at + 2]) >= 0;
        if (!code) {
            out += text[at];
            continue;
        }
        out += static_cast<char>(hexDigit(text[at + 1]) * 16 + hexDigit(text[at + 2]));
        at += 2;
    }
    return out;
}

std::string encoded(const std::string& action, const Terms& terms) {
    std::string text = fmt::format("{}={}", actionTerm, escaped(action));
    for (const auto& [name, value] : terms) text += fmt::format("&{}={}", escaped(name), escaped(value));
    return text;
}

/// Nothing for an empty text, or one that names no action.
std::optional<std::pair<std::string, Terms>> decoded(std::string_view text) {
    Terms terms;
    for (std::string_view pair : split(text, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) continue;
        terms[unescaped(pair.substr(0, equals))] = unescaped(pair.substr(equals + 1));
    }
    const auto action = terms.find(actionTerm);
    if (action == terms.end() || action->second.empty()) return std::nullopt;
    std::string name = action->second;
    terms.erase(action);
    return std::pair(std::move(name), std::move(terms));
}

}  // namespace

const std::vector<const ActionKind*>& Journal::kinds() {
    using namespace Actions;
    static const std::vector<const ActionKind*> all{
        &joining,   &leaving,     &strengthening, &application, &resignation, &dismissal, &seatReset,   &raceProgress,
        &bossFight, &statsUpload, &banRow,        &upload,      &deletion,    &clearRace, &vacateSeats, &tidyCopies};
    return all;
}

Journal::Pending::Pending(Pending&& other) noexcept
    : kind(other.kind),
      action(std::move(other.action)),
      agreed(std::move(other.agreed)),
      ended(std::exchange(other.ended, true)) {}

Journal::Pending::~Pending() {
    if (!ended && Journal::single) Journal::single->freed(*kind, std::uncaught_exceptions() > 0);
}

void Journal::start() {
    for (const ActionKind* kind : kinds()) {
        if (const auto stored = decoded(prefs().getString(keyOf(*kind)))) {
            entries[std::string(kind->name)] = {stored->first, stored->second};
        }
    }
    if (!entries.empty()) spawn(settleAll());
}

void Journal::update() {
    const bool idle = std::ranges::any_of(entries, [](const auto& entry) { return !entry.second.underWay; });
    if (!idle || settling.running()) return;
    waited += deltaTime();
    if (waited >= pause || cloud().answers() > answersAtTheLastFailure) spawn(settleAll());
}

void Journal::note(const ActionKind& kind, const Entry* entry) {
    prefs().mark(keyOf(kind), entry ? encoded(entry->action, entry->terms) : "");
}

void Journal::freed(const ActionKind& kind, bool failed) {
    const auto entry = entries.find(kind.name);
    if (entry == entries.end()) return;
    entry->second.underWay = false;
    pause = waited = 0;
    // Its write went unanswered, or was refused: the store may say at once what became of it.
    if (failed) spawn(settleAll());
}

Task<Journal::Pending> Journal::begin(const ActionKind& kind, Terms terms) {
    if (waiting(kind)) throw StoreError(StoreError::unreachable, "an earlier action of this kind waits for the store");
    Pending pending(kind, WriteKey::fresh().action, std::move(terms));
    Entry& entry = entries[std::string(kind.name)];
    entry.action = pending.action;
    entry.terms = pending.agreed;
    entry.underWay = true;
    note(kind, &entry);
    if (co_await PlayerSaveProgress::single->writeDurably()) co_return pending;

    // Nothing has reached the store, so nothing is pending.
    pending.ended = true;
    entries.erase(std::string(kind.name));
    note(kind, nullptr);
    throw StoreError(StoreError::diskFailed, "the action could not be written down");
}

Task<> Journal::amend(Pending& pending, Terms terms) {
    Entry& entry = entries.at(std::string(pending.kind->name));
    entry.terms = pending.agreed = std::move(terms);
    note(*pending.kind, &entry);
    if (!co_await PlayerSaveProgress::single->writeDurably()) {
        throw StoreError(StoreError::diskFailed, "the action could not be written down");
    }
}

Task<> Journal::keepDoing(const ActionKind& kind, Terms terms) {
    Entry& entry = entries[std::string(kind.name)];
    for (auto& [name, value] : terms) {
        std::string& kept = entry.terms[name];
        kept = kept.empty() ? value : kept + "," + value;
    }
    entry.action = "redo";
    note(kind, &entry);
    if (entry.underWay) co_return;
    if (!co_await redo(kind)) throw StoreError(StoreError::unreachable, "the work waits for the store");
}

Task<bool> Journal::redo(const ActionKind& kind) {
    for (;;) {
        const auto found = entries.find(kind.name);
        if (found == entries.end()) co_return true;
        found->second.underWay = true;
        const Terms terms = found->second.terms;
        bool done = false;
        try {
            co_await kind.redo(terms);
            done = true;
        } catch (const std::exception& error) {
            debugLog("Work that was left over waits for the store: {}", error.what());
        }
        const auto entry = entries.find(kind.name);
        if (entry == entries.end()) co_return done;
        entry->second.underWay = false;
        if (!done) {
            pause = std::clamp(pause * 2, firstPause, longestPause);
            waited = 0;
            answersAtTheLastFailure = cloud().answers();
            co_return false;
        }
        // Terms that came meanwhile take another round.
        if (entry->second.terms != terms) continue;
        entries.erase(entry);
        note(kind, nullptr);
        co_return true;
    }
}

void Journal::end(Pending& pending) {
    pending.ended = true;
    entries.erase(std::string(pending.kind->name));
    note(*pending.kind, nullptr);
}

std::optional<std::string> Journal::waitingFor(std::initializer_list<const ActionKind*> guarded) const {
    for (const ActionKind* kind : guarded) {
        if (waiting(*kind)) return fmt::format("等待服务器确认上次的{}", kind->title);
    }
    return std::nullopt;
}

Task<> Journal::settleAll() {
    const auto turn = settling.tryEnter();
    if (!turn) co_return;
    for (const ActionKind* kind : kinds()) {
        const auto entry = entries.find(kind->name);
        if (entry == entries.end() || entry->second.underWay) continue;
        if (kind->redo) {
            if (!co_await redo(*kind)) co_return;
            continue;
        }
        const Entry settled = entry->second;
        Settled applied;
        try {
            applied = co_await cloud().settle(settled.action);
        } catch (const std::exception& error) {
            debugLog("What became of an action is not known yet: {}", error.what());
            pause = std::clamp(pause * 2, firstPause, longestPause);
            waited = 0;
            answersAtTheLastFailure = cloud().answers();
            co_return;
        }
        // A new action of the kind cannot have begun meanwhile, since this one was pending.
        entries.erase(std::string(kind->name));
        note(*kind, nullptr);
        std::string said;
        try {
            said = kind->settle(settled.terms, applied);
        } catch (const std::exception& error) {
            debugLog("An action could not be settled: {}", error.what());
            said = fmt::format("{}的结果无法读出", kind->title);
        }
        if (!said.empty()) {
            notice.text = notice.shown ? notice.text + "\n" + said : said;
            notice.shown = true;
        }
        save();
    }
    pause = waited = 0;
}

}  // namespace yunjie
