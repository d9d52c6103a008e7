/*
 * Gives a nonblocking socket blocking calls with deadlines. receive polls before it reads, while
 * send polls only once the socket takes no more. During each poll, await publishes when the peer
 * was last answered, so that another thread can choose whom to disconnect.
 */
#include "store/Peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace yunjie::store {

using namespace std::chrono_literals;

SocketPeer::SocketPeer(int connected) : socket(connected) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

SocketPeer::~SocketPeer() { ::close(socket); }

bool SocketPeer::await(short events, Clock::time_point deadline) {
    // Rounded up, so that a last fraction of a millisecond is still waited for. The time left must
    // fit an int of milliseconds, about 24 days.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= 0ms) return false;
    pollfd watched{socket, events};
    // The time of the last answer, not of this wait, so a peer that sends a byte now and then does
    // not look fresh.
    stalled = lastAnswered;
    const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
    stalled = Clock::time_point::max();
    // An interrupted poll counts as ready: the caller's next attempt gets EAGAIN and waits again.
    return ready > 0 || (ready < 0 && errno == EINTR);
}

std::size_t SocketPeer::receive(std::span<char> buffer, Clock::time_point deadline) {
    while (await(POLLIN, deadline)) {
        const ssize_t count = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (count >= 0) return count;
        if (errno != EAGAIN) break;
    }
    return 0;
}

bool SocketPeer::send(std::string_view head, std::string_view body, Clock::time_point deadline) {
    const auto part = [](std::string_view bytes) { return iovec{const_cast<char*>(bytes.data()), bytes.size()}; };
    while (!head.empty() || !body.empty()) {
        std::array parts{part(head), part(body)};
        const msghdr message{.msg_iov = parts.data(), .msg_iovlen = parts.size()};
        const ssize_t count = ::sendmsg(socket, &message, MSG_NOSIGNAL);
        if (count >= 0) {
            // With a head of 100 bytes and a body of 1000, a count of 300 uses up the head and
            // leaves 800 of the body.
            const std::size_t ofHead = std::min<std::size_t>(count, head.size());
            head.remove_prefix(ofHead);
            body.remove_prefix(count - ofHead);
        } else if (errno != EAGAIN || !await(POLLOUT, deadline)) {
            return false;
        }
    }
    lastAnswered = Clock::now();
    return true;
}

void SocketPeer::finishSending() {
    ::shutdown(socket, SHUT_WR);
    std::array<char, 16 << 10> ignored;
    // The deadline is fixed once, so a peer that keeps sending holds the thread for a second at
    // most.
    for (const auto deadline = Clock::now() + 1s; receive(ignored, deadline) > 0;) {
    }
}

// Only shuts down: closing would free the descriptor's number while the serving thread may still
// use it.
void SocketPeer::disconnect() { ::shutdown(socket, SHUT_RDWR); }

}  // namespace yunjie::store
