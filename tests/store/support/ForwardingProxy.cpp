/*
 * Runs a server on a free loopback port whose four methods all lead to one handler, which forwards
 * through a fresh client if it chooses to.
 */
#include "store/support/ForwardingProxy.h"

#include <stdexcept>

#include "store/support/Caller.h"

namespace yunjie::test {

ForwardingProxy::ForwardingProxy(const std::string& store, Handler handle) {
    const httplib::Server::Handler each = [store, handle](const httplib::Request& request,
                                                          httplib::Response& response) {
        const Forward forward = [&] {
            httplib::Client client(store);
            waitsForAnything(client);
            httplib::Result answer = client.send(request);
            if (!answer) throw std::runtime_error("the store did not answer the proxy: " + to_string(answer.error()));
            return *answer;
        };
        handle(request, response, forward);
    };
    // One request a connection, so that no idle connection keeps a thread of the server.
    server.Post(".*", each).Get(".*", each).Patch(".*", each).Delete(".*", each).set_keep_alive_max_count(1);
    waitsForAnything(server);
    // Binds before the thread starts, so the port is known here.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

// Stopping ends the listening; `thread`, declared after `server`, is then joined before the server
// goes.
ForwardingProxy::~ForwardingProxy() { server.stop(); }

void ForwardingProxy::pass(const httplib::Response& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.get_header_value("Content-Type"));
}

}  // namespace yunjie::test
