// HTTP/1.1 for the store, with Boost.Beast over Boost.Asio. No connection holds a thread while its peer keeps it
// waiting: a request is read whole before it waits for the rules in a `Lane`, where there is no room for more than can
// be answered in time. No header but those named in Server.cpp has any effect.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yunjie::store {

class Api;

class Server {
public:
    struct Options {
        std::string host;
        /// 0 for any free one.
        int port = 0;
        /// Beyond this many, one of the address that holds the most makes room: first one that has sent nothing.
        std::size_t mostConnections;
        /// How long a peer may be silent, or take over a request's head. It has longer for a large body.
        std::chrono::milliseconds timeout;
        /// The addresses of proxies whose `X-Forwarded-For` names the caller.
        std::vector<std::string> trustedProxies;
        /// What each thread that answers calls holds while it lives, made and destroyed on that thread.
        std::function<std::shared_ptr<void>()> eachThread;
    };

    /// Throws if the address cannot be had.
    Server(Api& api, const Options& options);
    /// Disconnects every peer, and waits for the work under way.
    ~Server();

    int port() const;

    struct Serving;

private:
    std::unique_ptr<Serving> serving;
};

}  // namespace yunjie::store
