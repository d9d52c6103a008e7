#include "store/Service.h"

#include <fmt/format.h>

namespace yunjie::store {

Service::Service(const Options& options)
    : database(options.database, options.readers),
      api(database, {.onlyClient = options.client,
                     .mostBytes = options.mostBytes,
                     .clock = options.clock,
                     .writes = options.writes}) {
    database.write([&](Sql& sql) { setUpDatabase(sql, options.bossHp); });
    server.emplace(api, Server::Options{.host = options.host,
                                        .port = options.port,
                                        .mostConnections = options.mostConnections,
                                        .timeout = options.timeout,
                                        .trustedProxies = options.trustedProxies});
    const bool ipv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("http://{}:{}", ipv6 ? "[" + options.host + "]" : options.host, server->port());
}

}  // namespace yunjie::store
