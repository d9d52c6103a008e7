// The writes that a game names with a key, so that each is carried out once however often it is sent. A game gives
// one action of the player's several steps, "ACTION.1", "ACTION.2" and so on, and may later ask which of them were
// carried out: after that question the action is settled, and no step of it that is still missing is ever carried out.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "store/Refusal.h"
#include "store/Sql.h"

namespace yunjie::store {

class Writes {
public:
    struct Key {
        QString action;
        qint64 step = 1;
    };

    struct Answer {
        Status status = Status::ok;
        QByteArray body;
    };

    /// What the store keeps of one account's writes. An honest game has only a few actions pending, and settles each
    /// whose answer it missed as soon as it can: it reaches `answers` only after months, with actions whose answers it
    /// had, and `names` not in a lifetime.
    struct Bounds {
        /// The answers that the account's writes keep in all: every one of an action that is not settled, and those
        /// of a settled one for a while. Beyond this the oldest actions' answers go, settled or not, and their names
        /// stay in their place.
        int answers = 4096;
        /// The names of actions that were settled, or whose answers went. Beyond this the oldest go too, and from
        /// then on the store cannot tell an action that it forgot from one that never came.
        int names = 65'536;
        /// How long the answers of a settled action still serve a late repeat. A game repeats a write only within
        /// its time limit, and after a restart it settles instead.
        std::chrono::milliseconds settledFor = std::chrono::days(7);
        /// An account's writes are looked over at its first keyed write in a process, and then after so many more.
        int lookedOverEvery = 64;
    };

    /// Nothing for an empty key. An earlier version sent a bare action, which counts as its first step. Throws a
    /// `Refusal` for a key that is malformed.
    static std::optional<Key> parse(std::string_view header);

    /// What tells the request that a key came with from any other: a key is carried out for that request alone.
    static QString digestOf(std::string_view method, std::string_view path, const QByteArray& body);

    static void createTable(Sql& sql);
    /// Gives a table that an earlier version made what this one keeps beside each answer.
    static void upgradeTable(Sql& sql);

    /// `now` is in milliseconds since the epoch.
    Writes(Sql& connection, QString ownerId, qint64 now) : sql(connection), owner(std::move(ownerId)), writtenAt(now) {}

    /// For a write's transaction, before it changes anything: the answer that the same write was given before, if it
    /// was. Refuses a key that came with another request, and a write of an action that has been settled without
    /// it, or whose answers were let go.
    std::optional<Answer> earlier(const Key& key, const QString& digest);

    /// For the same transaction, after the write.
    void record(const Key& key, const Answer& answer, const QString& digest);

    /// Gives {"applied": {"STEP": {"status": …, "answer": {…}}, …}} with the steps that were carried out, and lets no
    /// other step of the action be carried out from now on. Where the store let some of the action's answers go, or
    /// may have, it adds "unknown": true.
    QByteArray settle(const QString& action);

    /// For a transaction of its own, whose subject is `writesOf(owner)`: lets go what the bounds do not keep.
    void tidy(const Bounds& bounds);

    /// Removes all that the account has left here.
    static void removeAll(Sql& sql, const QString& owner);

private:
    void lock(const QString& action);
    void insertMarker(const QString& action, qint64 step);
    /// Lets go the answers of the actions that `selection`, which takes `parameters`, names, and keeps their names.
    void forget(const std::string& selection, const QVariantList& parameters);

    Sql& sql;
    const QString owner;
    const qint64 writtenAt;
};

/// What the service keeps in mind across calls about the accounts' keyed writes: their bounds, the clock by which
/// settled actions age, and when each account's writes are next looked over. Any thread may use it. What it counts is
/// this process's alone.
class WriteUpkeep {
public:
    using Clock = std::chrono::steady_clock;

    WriteUpkeep(const Writes::Bounds& bounds, std::function<Clock::time_point()> clock);

    /// Milliseconds since the epoch: the wall clock's at the start, and from then on the service's clock's, which a
    /// test may move.
    qint64 now() const;

    /// Counts one keyed write of the account, and gives whether its writes are due to be looked over.
    bool due(const QString& owner);

    const Writes::Bounds bounds;

private:
    const std::function<Clock::time_point()> clock;
    const Clock::time_point startedAt;
    const qint64 startedAtMs;
    std::mutex mutex;
    QHash<QString, int> sinceLookedOver;
};

}  // namespace yunjie::store
