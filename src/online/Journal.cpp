#include "online/Journal.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/ShelterRow.h"
#include "platform/engine/RichText.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace yunjie {
namespace {

/// The stored text of a pending action: its key, where it belongs, and then its terms, as in
/// "action=…&account=…&accountName=…&store=…&day=…". No kind's terms use these names.
std::string keyOf(const ActionKind& kind) { return fmt::format("pending.{}", kind.name); }
constexpr std::string_view actionTerm = "action", storeTerm = "store", accountTerm = "account",
                           accountNameTerm = "accountName";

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

std::string encoded(const std::string& action, const std::optional<Journal::Place>& place, const Terms& terms) {
    std::string text = fmt::format("{}={}", actionTerm, escaped(action));
    if (place) {
        text += fmt::format("&{}={}&{}={}&{}={}", accountTerm, escaped(place->account), accountNameTerm,
                            escaped(place->accountName), storeTerm, escaped(place->store));
    }
    for (const auto& [name, value] : terms) text += fmt::format("&{}={}", escaped(name), escaped(value));
    return text;
}

struct Stored {
    std::string action;
    std::optional<Journal::Place> place;
    Terms terms;
};

std::string taken(Terms& terms, std::string_view name) {
    const auto found = terms.find(name);
    if (found == terms.end()) return "";
    std::string value = std::move(found->second);
    terms.erase(found);
    return value;
}

/// Nothing for an empty text, or one that names no action. One that an earlier version wrote belongs nowhere.
std::optional<Stored> decoded(std::string_view text) {
    Terms terms;
    for (std::string_view pair : split(text, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) continue;
        terms[unescaped(pair.substr(0, equals))] = unescaped(pair.substr(equals + 1));
    }
    Stored stored;
    stored.action = taken(terms, actionTerm);
    if (stored.action.empty()) return std::nullopt;
    if (terms.contains(storeTerm) && terms.contains(accountTerm)) {
        stored.place.emplace();
        stored.place->store = taken(terms, storeTerm);
        stored.place->account = taken(terms, accountTerm);
        stored.place->accountName = taken(terms, accountNameTerm);
    }
    stored.terms = std::move(terms);
    return stored;
}

std::vector<const ActionKind*>& registered() {
    static std::vector<const ActionKind*> all;
    return all;
}

/// Actions before the work that they leave, so that no leftover work that waits holds up an answer for the player;
/// and by name, so that the order does not depend on how the program was linked.
bool comesBefore(const ActionKind* first, const ActionKind* second) {
    return std::pair(first->redo != nullptr, first->name) < std::pair(second->redo != nullptr, second->name);
}

void enrol(const ActionKind* kind) {
    std::vector<const ActionKind*>& all = registered();
    if (std::ranges::any_of(all, [&](const ActionKind* other) { return other->name == kind->name; })) {
        throw std::logic_error(fmt::format("two kinds of action are named \"{}\"", kind->name));
    }
    all.insert(std::ranges::upper_bound(all, kind, comesBefore), kind);
}

/// Whether the store will give this answer however often it is asked: it does not know the call, or the login, or
/// refuses it. Not so for what may pass: a store that cannot be reached, is slow or busy, or fails inside.
bool refusedForGood(const StoreError& error) {
    constexpr int timeout = 408, tooEarly = 425, tooMany = 429;
    const bool refusal = error.code >= 400 && error.code < 500;
    return refusal && error.code != timeout && error.code != tooEarly && error.code != tooMany;
}

/// For the player, after what became of an action that the store refused to settle.
std::string whyRefused(const StoreError& error) {
    return error.code == StoreError::unauthorized ? "；登录已失效，下次启动游戏时需要重新登录" : "";
}

std::string withoutEndSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

/// For the player: the store and account that an action waits for, as seen from where the game is now.
std::string placeText(const Journal::Place& place, const std::optional<Journal::Place>& now) {
    const std::string account = fmt::format("账号“{}”", literal(place.accountName));
    if (now && now->store == place.store) return account + "登录";
    const std::string store = place.store.empty() ? "本机的服务器" : fmt::format("服务器 {} ", literal(place.store));
    return fmt::format("换回{}和{}", store, account);
}

}  // namespace

ActionKind::ActionKind(std::string_view kindName, std::string_view kindTitle, Settle settling, GiveUp givingUp)
    : name(kindName), title(kindTitle), settle(settling), giveUp(givingUp) {
    enrol(this);
}

ActionKind::ActionKind(std::string_view kindName, Redo redoing) : name(kindName), redo(redoing) { enrol(this); }

const std::vector<const ActionKind*>& Journal::kinds() { return registered(); }

Task<Journal::Place> Journal::here() {
    const std::optional<User> user = co_await accounts().currentUser();
    Place place;
    place.store = withoutEndSlash(settings().text("store.address"));
    if (user) {
        place.account = user->objectId;
        place.accountName = user->name;
    }
    co_return place;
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
        if (auto stored = decoded(prefs().getString(keyOf(*kind)))) {
            Entry& entry = entries[std::string(kind->name)];
            entry.action = std::move(stored->action);
            entry.terms = std::move(stored->terms);
            entry.place = std::move(stored->place);
        }
    }
    if (!entries.empty()) spawn(settleAll());
}

void Journal::update() {
    const bool idle = std::ranges::any_of(entries, [](const auto& entry) { return !entry.second.underWay; });
    if (settling.running() || (!idle && (!entries.empty() || !cloud().silent()))) return;
    waited += deltaTime();
    if (waited >= pause || cloud().answers() > answersAtTheLastFailure) spawn(idle ? settleAll() : listen());
}

Task<> Journal::listen() {
    const auto turn = settling.tryEnter();
    if (!turn) co_return;
    // One shelter, of the rows that every store has: the least that it can be asked.
    const Query least{.className = shelterClass, .limit = 1};
    try {
        co_await cloud().find(least);
    } catch (const std::exception& error) {
        debugLog("The store is still silent: {}", error.what());
    }
    if (cloud().silent()) {
        tryAgainLater(true);
    } else {
        pause = waited = 0;
    }
}

void Journal::note(const ActionKind& kind, const Entry* entry) {
    prefs().mark(keyOf(kind), entry ? encoded(entry->action, entry->place, entry->terms) : "");
}

void Journal::tryAgainLater(bool onTheNextAnswer) {
    pause = std::clamp(pause * 2, firstPause, longestPause);
    waited = 0;
    answersAtTheLastFailure = onTheNextAnswer ? cloud().answers() : std::numeric_limits<std::uint64_t>::max();
}

void Journal::tell(const std::string& said) {
    if (said.empty()) return;
    notice.text = notice.shown ? notice.text + "\n" + said : said;
    notice.shown = true;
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
    Place place = co_await here();
    if (place.account.empty()) throw StoreError(StoreError::unauthorized, "nobody is signed in");
    if (waiting(kind)) throw StoreError(StoreError::unreachable, "an earlier action of this kind waits for the store");
    Pending pending(kind, WriteKey::fresh().action, std::move(terms));
    Entry& entry = entries[std::string(kind.name)];
    entry.action = pending.action;
    entry.terms = pending.agreed;
    entry.place = std::move(place);
    entry.underWay = true;
    entry.held = Held::forTheStore;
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
    Place place = co_await here();
    const auto earlier = entries.find(kind.name);
    if (earlier != entries.end() && earlier->second.place && *earlier->second.place != place) {
        // What is kept waits for another store or account. This is done once, and not kept.
        co_await kind.redo(std::move(terms));
        co_return;
    }
    const bool isNew = earlier == entries.end();
    Entry& entry = entries[std::string(kind.name)];
    if (isNew) entry.place = std::move(place);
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
        bool done = false, impossible = false;
        try {
            co_await kind.redo(terms);
            done = true;
        } catch (const StoreError& error) {
            // Such work can never be done there. A login that was lost may come back.
            impossible = refusedForGood(error) && error.code != StoreError::unauthorized;
            debugLog("Work that was left over {}: {}", impossible ? "is given up" : "waits for the store",
                     error.what());
        } catch (const std::exception& error) {
            debugLog("Work that was left over waits for the store: {}", error.what());
        }
        const auto entry = entries.find(kind.name);
        if (entry == entries.end()) co_return done;
        entry->second.underWay = false;
        if (impossible) {
            entries.erase(entry);
            note(kind, nullptr);
            co_return true;
        }
        if (!done) {
            tryAgainLater(true);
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
    const Place place = co_await here();
    lastPlace = place;
    bool held = false;
    for (const ActionKind* kind : kinds()) {
        const auto entry = entries.find(kind->name);
        if (entry == entries.end() || entry->second.underWay) continue;
        if (entry->second.place && *entry->second.place != place) {
            // Only its own store can say, and only to its own account.
            entry->second.held = Held::elsewhere;
            held = true;
            continue;
        }
        if (entry->second.held == Held::elsewhere) entry->second.held = Held::forTheStore;
        if (kind->redo) {
            if (!co_await redo(*kind)) co_return;
            continue;
        }
        const Entry settled = entry->second;
        Settled applied;
        std::optional<std::string> givenUp;
        try {
            applied = co_await cloud().settle(settled.action);
        } catch (const StoreError& error) {
            if (!refusedForGood(error)) {
                debugLog("What became of an action is not known yet: {}", error.what());
                tryAgainLater(true);
                co_return;
            }
            // It will never say: a store of an earlier version, or a login that it no longer knows.
            debugLog("What became of an action will never be known: {}", error.what());
            givenUp = whyRefused(error);
        } catch (const std::exception& error) {
            debugLog("What became of an action is not known yet: {}", error.what());
            tryAgainLater(true);
            co_return;
        }
        if (applied.unknown) {
            // The store may yet find out. Until then nothing is paid or given back, and the buttons wait.
            if (const auto kept = entries.find(kind->name); kept != entries.end()) kept->second.held = Held::forgotten;
            held = true;
            continue;
        }
        // A new action of the kind cannot have begun meanwhile, since this one was pending.
        entries.erase(std::string(kind->name));
        note(*kind, nullptr);
        std::string said;
        try {
            said = givenUp ? kind->giveUp(settled.terms) + *givenUp : kind->settle(settled.terms, applied);
        } catch (const std::exception& error) {
            debugLog("An action could not be settled: {}", error.what());
            said = fmt::format("{}的结果无法读出", kind->title);
        }
        tell(said);
        save();
    }
    if (held) {
        // What holds them changes with a restart, or with the store's own records: an answer of the store says nothing.
        tryAgainLater(false);
    } else {
        pause = waited = 0;
    }
}

Label Journal::waitingLine() const {
    std::vector<std::string_view> asking, forgotten;
    std::vector<std::pair<Place, std::vector<std::string_view>>> elsewhere;
    for (const ActionKind* kind : kinds()) {
        const auto entry = entries.find(kind->name);
        if (entry == entries.end() || kind->title.empty()) continue;
        const Entry& waiting = entry->second;
        if (waiting.underWay || waiting.held == Held::forTheStore) {
            asking.push_back(kind->title);
        } else if (waiting.held == Held::forgotten) {
            forgotten.push_back(kind->title);
        } else {
            auto same = std::ranges::find(elsewhere, *waiting.place, &decltype(elsewhere)::value_type::first);
            if (same == elsewhere.end()) same = elsewhere.insert(same, {*waiting.place, {}});
            same->second.push_back(kind->title);
        }
    }
    std::vector<std::string> lines;
    if (!asking.empty()) lines.push_back(fmt::format("等待服务器确认：{}", fmt::join(asking, "、")));
    if (!forgotten.empty()) {
        lines.push_back(fmt::format("服务器无法确定是否已经完成，仍在等待：{}", fmt::join(forgotten, "、")));
    }
    for (const auto& [place, titles] : elsewhere) {
        lines.push_back(fmt::format("{}后才能确认：{}", placeText(place, lastPlace), fmt::join(titles, "、")));
    }
    return Label{.text = fmt::format("{}", fmt::join(lines, "\n")), .shown = !lines.empty()};
}

}  // namespace yunjie
