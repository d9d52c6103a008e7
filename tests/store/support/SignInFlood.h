// Strangers who sign in with new names again and again.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace yunjie::test {

/// 200 connections to a store on loopback that takes loopback for a proxy, each from an address of its own, sign in
/// with new names until the flood is over. Half of them hang up at once, the others after the answer.
class SignInFlood {
public:
    explicit SignInFlood(int port);
    ~SignInFlood() { stop(); }

    /// Waits for the connections to end.
    void stop();

    /// How many sign-ins have been sent.
    int sent() const { return count; }

private:
    std::atomic<bool> flooding = true;
    std::atomic<int> count = 0;
    std::vector<std::jthread> crowd;
};

}  // namespace yunjie::test
