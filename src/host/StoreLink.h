// Sends HTTP requests to a store, one at a time and in order. The network, and the store that the game runs for
// itself, live on another thread and start with the first request, so neither ever holds up a frame.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace yunjie {

class StoreLink {
public:
    /// The store that serves the empty address.
    struct Embedded {
        std::string databaseFile;
        std::int64_t bossHp;
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        std::string address;
        QByteArray client;
        QByteArray token;
        QDeadlineTimer deadline;
    };

    struct Answer {
        /// 0 when no whole answer came; the body then says why.
        int status = 0;
        QByteArray body;
    };

    explicit StoreLink(Embedded store);

    /// Requests that are still open are never answered.
    ~StoreLink();

    /// `done` runs once, from the event loop, by the request's deadline.
    void send(Request request, std::function<void(const Answer&)> done);

    bool busy() const { return !open.empty(); }

    /// While this is set, every request fails without leaving the device.
    bool offline = false;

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

    const Embedded embedded;
    std::deque<std::shared_ptr<Call>> open;
    /// The object itself belongs to the main thread, and receives what is posted there.
    QThread thread;
    /// Is deleted by the thread as it ends.
    Worker* worker = nullptr;
};

}  // namespace yunjie
