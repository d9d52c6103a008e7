/*
 * Builds the store from one set of options: the database first, then the `Api` over it, then the
 * server that passes calls to that `Api`. The server comes last, so no request can arrive before
 * the database is set up.
 */
#include "store/Service.h"

#include <fmt/format.h>

#include <filesystem>

namespace yunjie::store {
namespace {

/// What the disk of an SQLite file has free. That of a PostgreSQL server cannot be seen from here.
std::function<std::optional<std::uint64_t>()> freeSpaceBeside(const std::string& database) {
    if (isPostgres(database)) return {};
    // Made absolute first, since a bare `store.db` has an empty parent path; this also keeps the
    // folder fixed if the working directory changes later.
    const std::filesystem::path folder = std::filesystem::absolute(database).parent_path();
    // Measures afresh at each call, and a failure gives no value instead of throwing.
    return [folder]() -> std::optional<std::uint64_t> {
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(folder, error);
        if (error) return std::nullopt;
        return space.available;
    };
}

}  // namespace

Service::Service(const Options& options)
    : database(options.database, options.readers),
      api(database, {.onlyClient = options.client,
                     .mostBytes = options.mostBytes,
                     .mostBytesPerAddress = options.mostBytesPerAddress,
                     .freeSpace = options.freeSpace ? options.freeSpace : freeSpaceBeside(options.database),
                     .clock = options.clock,
                     .writes = options.writes}) {
    database.write([&](Sql& sql) { setUpDatabase(sql, options.bossHp); });
    server.emplace(api, Server::Options{.host = options.host,
                                        .port = options.port,
                                        .mostConnections = options.mostConnections,
                                        .timeout = options.timeout,
                                        .trustedProxies = options.trustedProxies,
                                        .eachThread = [this] { return std::make_shared<Database::Near>(database); }});
    const bool ipv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("http://{}:{}", ipv6 ? "[" + options.host + "]" : options.host, server->port());
}

}  // namespace yunjie::store
