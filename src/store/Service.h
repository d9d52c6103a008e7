// The store service: accounts, rows and files over HTTP. docs/store.md tells how to host it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "store/Api.h"
#include "store/Operator.h"
#include "store/Server.h"

namespace yunjie::store {

/// Serves on threads of its own for as long as it lives. Needs Qt's application object, but not its event loop.
class Service {
public:
    struct Options {
        /// The path of an SQLite file, or a postgresql:// address.
        std::string database;
        std::string host = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        /// Counts only for a new database.
        qint64 bossHp = usualBossHp;
        /// "ID:TOKEN" of the only client that is served; empty for any.
        std::string client;
        int readers = 4;
        std::size_t mostConnections = 512;
        /// How long a peer may be silent, or take over a request.
        std::chrono::milliseconds timeout{5000};
        /// The addresses of proxies whose `X-Forwarded-For` names the caller.
        std::vector<std::string> trustedProxies;
        /// The size in bytes that the store stays within: once it has no room left for a whole file, it takes no new
        /// account and no new file. 0 for half of the room on an SQLite file's disk, and `Capacity::usualCap` on
        /// PostgreSQL, whose disk the store cannot see.
        std::uint64_t mostBytes = 0;
        /// What the accounts made from one address may hold in files together.
        std::uint64_t mostBytesPerAddress = Capacity::usualPerAddress;
        /// What the database's disk has free, in place of what the system says.
        std::function<std::optional<std::uint64_t>()> freeSpace;
        /// The clock by which callers' addresses are slowed down, and settled actions age.
        std::function<Strangers::Clock::time_point()> clock = Strangers::Clock::now;
        /// What the store keeps of each account's keyed writes.
        Writes::Bounds writes;
    };

    /// Sets the database up. Throws if the database or the port cannot be had.
    explicit Service(const Options& options);

    /// Where it is reached: "http://HOST:PORT".
    const std::string& address() const { return url; }

    /// Whether a call has failed because the SQLite file is broken.
    bool foundDamage() const { return api.foundDamage(); }

private:
    Database database;
    Api api;
    std::optional<Server> server;
    std::string url;
};

}  // namespace yunjie::store
