// The online actions whose answer the game does not have yet. Each writes itself down, with a key of its own and the
// store and account that it belongs to, in the same journalled step as the record, before it tells the store anything;
// every write of it carries that key, and the store carries out each key once. The action pays, charges and marks the
// day only on the store's answer, and saves with it. Until then it is pending: its buttons say so, and no second one
// starts. At each start, and whenever the store answers again, the journal asks the store what became of the action,
// and pays or gives the day back. It asks only that store, as that account. A store that refuses for good to say ends
// the action without knowing; one that says it does not know leaves it pending.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Controls.h"
#include "platform/services/Cloud.h"

namespace yunjie {

/// What an action needs to end, on the device that began it or after a restart: the day, the offer, the seat.
using Terms = std::map<std::string, std::string, std::less<>>;

/// A kind of action that writes the store. Each is defined once, as a constant where its feature settles it, and the
/// journal learns of it as it is made: there is no list of them to keep.
struct ActionKind {
    using Settle = std::string (*)(const Terms& terms, const Settled& applied);
    using GiveUp = std::string (*)(const Terms& terms);
    using Redo = Task<> (*)(Terms terms);

    /// An action that pays, charges or marks the day.
    ActionKind(std::string_view name, std::string_view title, Settle settle, GiveUp giveUp);
    /// Work that does the same however often it is done.
    ActionKind(std::string_view name, Redo redo);
    ActionKind(const ActionKind&) = delete;
    ActionKind& operator=(const ActionKind&) = delete;

    /// Names the stored setting of a pending action of this kind. Never changes.
    std::string_view name;
    /// For the player, as in "强化庇护所没有完成". Empty for what the player did not ask for.
    std::string_view title;
    /// Ends the action as the store says, whatever is still on screen, and tells the player what became of it.
    Settle settle = nullptr;
    /// Ends the action when the store will never say what became of it: pays for nothing that the store may not have
    /// carried out, charges for none of it, and tells the player what was done instead.
    GiveUp giveUp = nullptr;
    /// Instead, for work that does the same however often it is done, such as removing the rows that a settled action
    /// leaves behind: it is done again until it is done, or until the store refuses it for good.
    Redo redo = nullptr;
};

/// Why a button waits while its own action is still asking the store.
inline constexpr std::string_view askingTheStore = "正在等待服务器回应";

class Journal : public Component, public Single<Journal> {
public:
    /// An action that has been written down. While this lives, its task is under way.
    class Pending {
    public:
        Pending(Pending&& other) noexcept;
        Pending& operator=(Pending&&) = delete;
        ~Pending();

        /// For each of the action's writes, numbered from 1 in the order in which it sends them.
        WriteKey key(int step) const { return {action, step}; }
        const Terms& terms() const { return agreed; }

    private:
        friend class Journal;
        Pending(const ActionKind& of, std::string name, Terms terms)
            : kind(&of), action(std::move(name)), agreed(std::move(terms)) {}

        const ActionKind* kind;
        std::string action;
        Terms agreed;
        bool ended = false;
    };

    /// Where an action belongs: the store, by the address that `--store` gives, and the account.
    struct Place {
        std::string store;
        std::string account;
        /// The account's name, for the player. It tells no account apart.
        std::string accountName;

        bool operator==(const Place& other) const { return store == other.store && account == other.account; }
    };

    /// Every kind of action that writes the store: those that the player asked for, and then the work that they leave
    /// behind, each by name.
    static const std::vector<const ActionKind*>& kinds();

    /// The store and account that are signed in now.
    static Task<Place> here();

    Journal() : Single(this) {}

    void start() override;
    void update() override;

    /// Writes the action down, for the store and account that are signed in, and waits until that is on the disk.
    /// Throws `StoreError` if it cannot be saved, if nobody is signed in, or if one of the kind is still pending: then
    /// the action must tell the store nothing.
    Task<Pending> begin(const ActionKind& kind, Terms terms);

    /// Before the store has carried out any write of the action: it is to do something else, which these terms say.
    /// Waits until they are on the disk, and throws `StoreError` as `begin` does.
    Task<> amend(Pending& pending, Terms terms);

    /// The store has answered the action's last write. Pay, charge and mark the day, and then save.
    void end(Pending& pending);

    /// Does work of a kind that is done again until it is done, and keeps it in mind until then: from the next save
    /// on, also across a restart. Throws if the store fails this time. Terms that come while the work is under way are
    /// added to its own, "a,b" and "c" making "a,b,c", and done in another round.
    Task<> keepDoing(const ActionKind& kind, Terms terms);

    bool waiting(const ActionKind& kind) const { return entries.contains(kind.name); }

    /// Why an action that waits for these kinds cannot begin, as its offer says it: of them, the first that waits for
    /// the store. Nothing while none does.
    std::optional<std::string> waitingFor(std::initializer_list<const ActionKind*> guarded) const;

    /// Asks the store what became of every pending action that no task is busy with, and that belongs to the store
    /// and account that are signed in.
    Task<> settleAll();

    /// What the pending actions wait for: the store's answer, their own store and account, or a store that has
    /// forgotten them.
    Label waitingLine() const;

    /// Hides the notice.
    void dismiss() { notice = {.shown = false}; }

    /// What the last answers settled.
    Label notice{.shown = false};

private:
    /// Why a pending action that no task is busy with is still pending, as the last try found.
    enum class Held {
        /// The store has not answered.
        forTheStore,
        /// Another store or account is signed in.
        elsewhere,
        /// The store says that it does not know what became of it.
        forgotten,
    };

    struct Entry {
        std::string action;
        Terms terms;
        /// Nothing for an action written down by an earlier version, which any store and account settles.
        std::optional<Place> place;
        bool underWay = false;
        Held held = Held::forTheStore;
    };

    void note(const ActionKind& kind, const Entry* entry);
    /// Another try comes later; and at once after any answer of the store, if the store's silence kept this one.
    void tryAgainLater(bool onTheNextAnswer);
    /// Adds to the notice.
    void tell(const std::string& said);
    /// The action's task has ended without its answer. If it failed, rather than being cancelled, the store is asked
    /// at once, so that what the action would have paid is paid in the same turn.
    void freed(const ActionKind& kind, bool failed);
    /// Whether the work is done.
    Task<bool> redo(const ActionKind& kind);
    /// While the last call went unanswered and no action is pending, asks the store for the least that it can answer,
    /// so that the line which says it is silent goes once it is back, with or without another call of the player's.
    Task<> listen();

    std::map<std::string, Entry, std::less<>> entries;
    /// Where the last try was made.
    std::optional<Place> lastPlace;
    OneAtATime settling;
    /// The seconds until the next try, and those already waited.
    float pause = 0, waited = 0;
    /// The store's answers so far, when the last try failed. Any later answer calls for another at once.
    std::uint64_t answersAtTheLastFailure = 0;
};

}  // namespace yunjie
