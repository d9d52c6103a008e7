#include "store/Service.h"

#include <fmt/format.h>

#include "store/Http.h"

namespace yunjie::store {

Service::Service(const Options& options) : database(options.database, options.readers), api(database, options.client) {
    database.write([&](Sql& sql) { setUpDatabase(sql, options.bossHp); });
    listener.emplace(options.host, options.port, options.mostConnections,
                     [this, timeout = options.timeout](Peer& peer) { serveHttp(api, peer, timeout); });
    const bool ipv6 = options.host.find(':') != std::string::npos;
    url = fmt::format("http://{}:{}", ipv6 ? "[" + options.host + "]" : options.host, listener->port());
}

}  // namespace yunjie::store
