#pragma once

#include <atomic>
#include <chrono>
#include <span>
#include <string_view>

namespace yunjie::store {

/// The other end of a connection.
class Peer {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Peer() = default;

    /// Gives the number of bytes that came: none once the peer has gone or the deadline has passed.
    virtual std::size_t receive(std::span<char> buffer, Clock::time_point deadline) = 0;
    virtual bool send(std::string_view head, std::string_view body, Clock::time_point deadline) = 0;
};

/// Owns a connected socket that does not block.
class SocketPeer final : public Peer {
public:
    explicit SocketPeer(int connected);
    SocketPeer(const SocketPeer&) = delete;
    ~SocketPeer() override;

    std::size_t receive(std::span<char> buffer, Clock::time_point deadline) override;
    bool send(std::string_view head, std::string_view body, Clock::time_point deadline) override;

    /// Lets the peer read the last answer: closing at once with its bytes unread would reset the connection.
    void finishSending();

    // For other threads.

    /// Makes every wait fail, now and later.
    void disconnect();

    /// While the peer keeps us waiting: when it was last answered. Otherwise the latest possible time.
    Clock::time_point stalledSince() const { return stalled; }

private:
    bool await(short events, Clock::time_point deadline);

    const int socket;
    Clock::time_point lastAnswered = Clock::now();
    std::atomic<Clock::time_point> stalled = lastAnswered;
};

}  // namespace yunjie::store
