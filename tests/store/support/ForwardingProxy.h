// A proxy of the tests' own between the game and its store.
#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace yunjie::test {

/// Passes each request on to the store, one connection a request, and waits as long as the store takes. `handle` may
/// answer for the store, wait before it passes a request on, or change what comes back; it runs on the proxy's threads.
class ForwardingProxy {
public:
    /// Sends the request to the store and gives its answer.
    using Forward = std::function<httplib::Response()>;
    using Handler = std::function<void(const httplib::Request&, httplib::Response&, const Forward&)>;

    ForwardingProxy(const std::string& store, Handler handle);
    /// Stops taking requests, and waits for those under way.
    ~ForwardingProxy();

    ForwardingProxy(const ForwardingProxy&) = delete;
    ForwardingProxy& operator=(const ForwardingProxy&) = delete;

    /// Passes the store's answer on as it came.
    static void pass(const httplib::Response& answer, httplib::Response& response);

    std::string address;

private:
    httplib::Server server;
    std::jthread thread;
};

}  // namespace yunjie::test
