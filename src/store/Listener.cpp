/*
 * One acceptor thread takes connections from the listening socket and gives each a thread that
 * runs the callback and then lets the last answer drain. The list holds weak pointers, so a socket
 * closes once its serving thread has let go of it. The list needs no lock: the acceptor alone
 * changes it while it runs, and the destructor joins the acceptor before going through it.
 */
#include "store/Listener.h"

#include <fmt/format.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "store/Log.h"

namespace yunjie::store {
namespace {

using namespace std::chrono_literals;

int listenOn(const std::string& host, int port) {
    const std::string failure = fmt::format("cannot listen on {}:{}", host, port);
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::runtime_error(failure + ": " + ::gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, ::freeaddrinfo);

    const int on = 1;
    const int socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // SO_REUSEADDR lets a restarted store bind again while connections of the previous run are
    // still in TIME_WAIT.
    if (socket >= 0 && ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
        ::bind(socket, address->ai_addr, address->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0) {
        return socket;
    }
    // Built before the close, which may overwrite errno.
    const std::system_error error(errno, std::generic_category(), failure);
    if (socket >= 0) ::close(socket);
    throw error;
}

}  // namespace

// The acceptor is the last member, because its thread starts at once and uses all the others.
Listener::Listener(const std::string& host, int port, std::size_t mostConnections, std::function<void(Peer&)> serve)
    : socket(listenOn(host, port)),
      capacity(mostConnections),
      servePeer(std::move(serve)),
      acceptor([this](const std::stop_token& stop) { acceptAll(stop); }) {}

Listener::~Listener() {
    // The stop is requested before the shutdown wakes accept4, so the loop ends instead of
    // accepting again. The descriptor is closed only after the join, when nobody can still be
    // using its number.
    acceptor.request_stop();
    ::shutdown(socket, SHUT_RDWR);
    acceptor.join();
    ::close(socket);
    for (const Connection& connection : connections) {
        if (const auto peer = connection.peer.lock()) peer->disconnect();
    }
}

int Listener::port() const {
    // Both kinds of address have their port in the same place.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

void Listener::acceptAll(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            const int connected = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connected >= 0) {
                admit(std::make_shared<SocketPeer>(connected));
            } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection that could not be accepted stays queued, so accept4 would fail
                // again at once. Dropping a stalled peer frees a descriptor, and the sleep keeps
                // the loop from spinning if there is none to drop.
                makeRoom();
                std::this_thread::sleep_for(10ms);
            }
        } catch (const std::exception& error) {
            logLine("a connection was turned away", error.what());
        }
    }
}

void Listener::admit(std::shared_ptr<SocketPeer> peer) {
    connections.remove_if([](const Connection& connection) { return connection.peer.expired(); });
    // Returning here destroys the last reference to the new peer, which closes its socket.
    if (connections.size() >= capacity && !makeRoom()) return;
    connections.emplace_back(peer).thread = std::jthread([this, peer] {
        try {
            servePeer(*peer);
            peer->finishSending();
        } catch (const std::exception& error) {
            logLine("a connection failed", error.what());
        }
    });
}

bool Listener::makeRoom() {
    constexpr auto never = Peer::Clock::time_point::max();
    const auto stalledSince = [&](const Connection& connection) {
        const auto peer = connection.peer.lock();
        return peer ? peer->stalledSince() : never;
    };
    const auto slowest = std::ranges::min_element(connections, {}, stalledSince);
    // Read a second time, since the peer may have stopped stalling after the search. If no peer is
    // stalled, nobody is dropped.
    if (slowest == connections.end() || stalledSince(*slowest) == never) return false;
    if (const auto peer = slowest->peer.lock()) peer->disconnect();
    // Erasing joins the thread, so the acceptor waits here until the callback has noticed the
    // disconnection and returned.
    connections.erase(slowest);
    return true;
}

}  // namespace yunjie::store
