// Accepts connections and gives each a thread for as long as it lasts, so an idle store has next to none.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>

#include "store/Peer.h"

namespace yunjie::store {

class Listener {
public:
    /// Port 0 takes any free one. Throws if the address cannot be had. Beyond `mostConnections`, the peer that has
    /// stalled longest makes room, so that those who say nothing cannot keep the others out.
    Listener(const std::string& host, int port, std::size_t mostConnections, std::function<void(Peer&)> serve);

    /// Disconnects every peer, and waits for their threads.
    ~Listener();

    int port() const;

private:
    struct Connection {
        std::weak_ptr<SocketPeer> peer;
        std::jthread thread;
    };

    void acceptAll(const std::stop_token& stop);
    void admit(std::shared_ptr<SocketPeer> peer);
    bool makeRoom();

    const int socket;
    const std::size_t capacity;
    const std::function<void(Peer&)> servePeer;
    /// Only the acceptor touches these while it runs.
    std::list<Connection> connections;
    std::jthread acceptor;
};

}  // namespace yunjie::store
