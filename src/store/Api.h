// What each method and path does. docs/store.md describes the protocol.
#pragma once

#include <QByteArray>
#include <atomic>
#include <functional>
#include <memory>

#include "store/Capacity.h"
#include "store/Limiter.h"
#include "store/Log.h"
#include "store/Refusal.h"
#include "store/Strangers.h"
#include "store/Users.h"
#include "store/Writes.h"

namespace yunjie::store {

struct Call {
    std::string_view method;
    std::string_view path;
    /// "ID:TOKEN" of the program that calls.
    std::string_view client;
    std::string_view token;
    /// The same in every repeat of one call; may be empty.
    std::string_view repeatKey;
    /// `If-Match` and `If-None-Match`: what a write expects of its row. Empty where not given.
    std::string_view ifMatch, ifNoneMatch;
    /// Whence the call came, as `addressKey` gives it.
    std::string_view address;
    /// Nothing for a chunked body.
    std::optional<std::size_t> bodyLength;
    /// Called once the caller is known. A small body has come by then; a large one comes now. Throws a `Refusal` for a
    /// body beyond the limit.
    std::function<QByteArray(std::size_t limit)> readBody;
};

struct Reply {
    QByteArray body = "{}";
    Status status = Status::ok;
    const char* type = "application/json";
    /// The call counts as under way until its reply has been sent.
    std::unique_ptr<Limiter::Permit> permit;
};

Reply errorReply(Status status, const char* message);

class Api {
public:
    struct Options {
        /// "ID:TOKEN" of the only program that is served; empty for any.
        std::string onlyClient;
        /// The size in bytes that the store stays within: once it has no room left for a whole file, it takes no new
        /// account and no new file. 0 for the usual bound, which `Capacity` describes.
        std::uint64_t mostBytes = 0;
        /// What the accounts made from one address may hold in files together.
        std::uint64_t mostBytesPerAddress = Capacity::usualPerAddress;
        /// What the database's disk has free; nothing where it cannot be seen.
        std::function<std::optional<std::uint64_t>()> freeSpace;
        /// Slows callers' addresses down, and ages settled actions.
        std::function<Strangers::Clock::time_point()> clock = Strangers::Clock::now;
        Writes::Bounds writes;
    };

    Api(Database& shared, const Options& options);

    /// Any thread may call this. Every failure becomes a reply.
    Reply answer(const Call& call);

    bool foundDamage() const { return damaged; }

    /// Logs what has failed since the last lines of its kinds.
    void flushLog() noexcept;

private:
    Reply route(const Call& call);

    Database& database;
    Strangers strangers;
    Capacity capacity;
    Users users;
    Limiter limiter;
    WriteUpkeep upkeep;
    const QString clientDigest;
    std::atomic<bool> damaged = false;
    /// However many calls fail at once, the log takes a line a second of each kind.
    Tally databaseFailures{"the database failed", "calls"}, shortOfMemory{"short of memory", "calls"},
        callFailures{"a call failed", "calls"};
};

}  // namespace yunjie::store
