// Sends HTTP requests to a store, one at a time and in order. The network, and the store that the game runs for
// itself, live on another thread and start with the first request, so neither ever holds up a frame.
// A request is repeated, before the next one goes, when its answer is lost or it is turned away for the moment. So
// every request must be safe to repeat.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "host/PrivateStore.h"

namespace yunjie {

class StoreLink {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        /// Tells the store that two requests are the same call, where nothing else in them does.
        QByteArray repeatKey;
        /// What a write expects of its row, where it expects anything: the version that was read, or "*" for none.
        QByteArray ifMatch, ifNoneMatch;
        /// Empty for the private store.
        std::string address;
        QByteArray client;
        /// What the store answered to the sign-in. Empty for the sign-in itself.
        QJsonObject login;
        QDeadlineTimer deadline;
        /// See `mostTries`.
        int mostTries = 0, mostTurnedAway = 0;
    };

    struct Answer {
        /// One of `StoreError`'s own codes when no whole answer came; the body then says why.
        int status = 0;
        QByteArray body;

        /// Why the store refused. Empty in an answer from anything else, such as a proxy.
        QString reason() const;
    };

    explicit StoreLink(PrivateStore::Options privateStore);

    /// Requests that are still open are never answered.
    ~StoreLink();

    /// `done` runs once, from the event loop, by the request's deadline.
    void send(Request request, std::function<void(const Answer&)> done);

    bool busy() const { return !open.empty(); }

    /// While this is set, every request fails without leaving the device.
    bool offline = false;

    /// If not 0, a request whose answer is lost this many times, or that is turned away for the moment this many
    /// times, is given up then, as it would be at its deadline. For a host whose time stands still while it waits,
    /// such as the test driver's: there the deadline would be a matter of how fast the machine is.
    int mostTries = 0, mostTurnedAway = 0;

private:
    class Worker;

    struct Call {
        Request request;
        std::function<void(const Answer&)> done;
        bool underWay = false;
    };

    void sendNextSoon();
    void sendNext();
    void finish(const std::weak_ptr<Call>& which, const Answer& answer);

    const PrivateStore::Options privateOptions;
    std::deque<std::shared_ptr<Call>> open;
    /// The object itself belongs to the main thread, and receives what is posted there.
    QThread thread;
    /// Is deleted by the thread as it ends.
    Worker* worker = nullptr;
};

}  // namespace yunjie
