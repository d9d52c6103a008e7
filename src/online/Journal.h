// The online actions whose answer the game does not have yet. Each writes itself down, with a key of its own, in the
// same journalled step as the record, before it tells the store anything; every write of it carries that key, and the
// store carries out each key once. The action pays, charges and marks the day only on the store's answer, and saves
// with it. Until then it is pending: its buttons say so, and no second one starts. At each start, and whenever the
// store answers again, the journal asks the store what became of the action, and pays or gives the day back.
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

struct ActionKind {
    /// Names the stored setting of a pending action of this kind. Never changes.
    std::string_view name;
    /// For the player, as in "强化庇护所没有完成". Empty for what the player did not ask for.
    std::string_view title;
    /// Ends the action as the store says, whatever is still on screen, and tells the player what became of it.
    std::string (*settle)(const Terms& terms, const Settled& applied) = nullptr;
    /// Instead, for work that does the same however often it is done, such as removing the rows that a settled action
    /// leaves behind: it is done again until it is done.
    Task<> (*redo)(Terms terms) = nullptr;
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

    /// Every kind of action that writes the store.
    static const std::vector<const ActionKind*>& kinds();

    Journal() : Single(this) {}

    void start() override;
    void update() override;

    /// Writes the action down and waits until that is on the disk. Throws `StoreError` if it cannot be saved, or if
    /// one of the kind is still pending: then the action must tell the store nothing.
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

    /// Asks the store what became of every pending action that no task is busy with.
    Task<> settleAll();

    /// Hides the notice.
    void dismiss() { notice = {.shown = false}; }

    /// What the last answers settled.
    Label notice{.shown = false};

private:
    struct Entry {
        std::string action;
        Terms terms;
        bool underWay = false;
    };

    void note(const ActionKind& kind, const Entry* entry);
    /// The action's task has ended without its answer. If it failed, rather than being cancelled, the store is asked
    /// at once, so that what the action would have paid is paid in the same turn.
    void freed(const ActionKind& kind, bool failed);
    /// Whether the work is done.
    Task<bool> redo(const ActionKind& kind);

    std::map<std::string, Entry, std::less<>> entries;
    OneAtATime settling;
    /// The seconds until the next try, and those already waited.
    float pause = 0, waited = 0;
    /// The store's answers so far, when the last try failed. Any later answer calls for another at once.
    std::uint64_t answersAtTheLastFailure = 0;
};

}  // namespace yunjie
