// Stands between the game and its store, and decides what becomes of each write.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "store/support/ForwardingProxy.h"

namespace yunjie::test {

/// What becomes of a write, and of each of its repeats.
enum class Fate {
    answered,
    /// Never carried out: the store is too busy for it.
    refused,
    /// Carried out, with the answer broken off.
    withheld,
};

/// Passes every request on, and numbers the writes from 0: each of them is a call with a key of its own, which its
/// repeats share. `fateOf` is asked once for each, on the proxy's threads.
class AnswerProxy {
public:
    AnswerProxy(const std::string& store, std::function<Fate(int write)> fateOf);
    ~AnswerProxy();

    const std::string& address() const { return proxy.address; }

    /// Whether an answer has been withheld, and so the store has carried out its write.
    bool hasWithheld();

    /// From now on a withheld answer is held back until `release`, rather than broken off at once.
    void holdOn();
    void release();

    int writes();

private:
    Fate fateFor(const httplib::Request& request);

    std::function<Fate(int)> fateOf;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Fate> fates;
    bool withheld = false, holding = false;
    /// Last, so that it stops before what its requests use goes.
    ForwardingProxy proxy;
};

}  // namespace yunjie::test
