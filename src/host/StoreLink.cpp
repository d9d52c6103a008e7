/*
 * Queues requests and has a worker on a second thread send them in order, the next one starting
 * when the one before is finished. The front of `open` is the call under way; finishing it removes
 * it, wakes the queue and calls back on the link's own thread. The worker repeats a try that got
 * lost or met a passing refusal, with growing pauses, within the limits on tries and time. A timer
 * beside the queue ends a call at its deadline even if it was never sent.
 */
#include "host/StoreLink.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/services/Cloud.h"
#include "platform/services/Files.h"

namespace yunjie {
namespace {

constexpr int tooManyRequests = 429, badGateway = 502, unavailable = 503, gatewayTimeout = 504;
constexpr int firstPauseMs = 100, longestPauseMs = 1600;

// A deadline already past leaves 0 ms, so `act` runs at the next turn of the event loop. It runs
// on the thread of `context`, and not at all once that object is gone.
void atDeadline(const QDeadlineTimer& deadline, QObject* context, auto act) {
    QTimer::singleShot(static_cast<int>(deadline.remainingTime()), Qt::PreciseTimer, context, act);
}

StoreLink::Answer answerOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An answer whose body broke off is no answer.
    const bool refusedInFull = status >= 400 && reply.isOpen() && reply.error() != QNetworkReply::RemoteHostClosedError;
    // Qt reports a 4xx or 5xx as an error too, but its body may hold the store's reason, so a
    // refusal received in full keeps its status. After other errors the status is given up, even a
    // 200 whose body was cut short.
    if (reply.error() != QNetworkReply::NoError && !refusedInFull) return {.body = reply.errorString().toUtf8()};
    return {status, reply.readAll()};
}

}  // namespace

// Empty if the body is not JSON or has no "error" text, which tells a proxy's page from the
// store's own refusal.
QString StoreLink::Answer::reason() const { return QJsonDocument::fromJson(body)["error"].toString(); }

/// Does the sending, on the other thread.
class StoreLink::Worker : public QObject {
public:
    explicit Worker(const PrivateStore::Options& options) : privateStore(options) {}

    // With 9000 ms left, the first try is given up after 3000 ms of silence.
    void send(const Request& request, const std::function<void(Answer)>& done) {
        // This leaves most of the time to a second try, in case the store is only slow.
        const int longestSilenceMs = static_cast<int>(request.deadline.remainingTime() / 3);
        attempt(std::make_shared<Sending>(request, done, longestSilenceMs));
    }

private:
    struct Sending {
        Request request;
        std::function<void(Answer)> done;
        /// 0 to wait until the deadline.
        int longestSilenceMs;
        int pauseMs = firstPauseMs;
        // Tries without an answer and tries that were turned away are counted apart, each against
        // its own limit.
        int lostTries = 0, turnedAway = 0;
        /// Once this is set, the store may have acted, and even a refused connection is tried again.
        bool hasLeft = false;
        bool answerTooLarge = false;
    };

    void attempt(const std::shared_ptr<Sending>& sending) {
        const Request& request = sending->request;
        QNetworkReply* reply = nullptr;
        try {
            // Made here and not in the constructor, which runs on another thread: the manager must
            // belong to the thread that uses it.
            if (!network) network = std::make_unique<QNetworkAccessManager>();
            QNetworkRequest http = httpFor(request);
            http.setTransferTimeout(sending->longestSilenceMs);
            reply = network->sendCustomRequest(http, request.method, request.body);
        } catch (const std::exception& error) {
            // `httpFor` may have to start the private store. If that throws, the call ends here
            // without another try.
            return sending->done(
                {StoreError::diskFailed, QByteArray("the game's own store could not start: ") + error.what()});
        }
        // The reply is the timer's context, so a timer left over from an earlier try goes with its
        // reply.
        atDeadline(request.deadline, reply, [reply] { reply->abort(); });
        connect(reply, &QNetworkReply::requestSent, reply, [sending] { sending->hasLeft = true; });
        connect(reply, &QNetworkReply::readyRead, reply, [reply, sending] {
            // Nothing is read before the reply has finished, so the bytes available are the whole
            // body so far.
            sending->answerTooLarge = std::cmp_greater(reply->bytesAvailable(), Files::maxSize);
            if (sending->answerTooLarge) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, sending] {
            // The deletion waits for the event loop, so the reply can still be read below.
            reply->deleteLater();
            repeatOrFinish(sending, answerOf(*reply), reply->error());
        });
    }

    void repeatOrFinish(const std::shared_ptr<Sending>& sending, const Answer& answer,
                        QNetworkReply::NetworkError error) {
        const bool silent = error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError;
        const bool cut = error == QNetworkReply::RemoteHostClosedError;
        // Lost means that no status came although the request may have reached the store. A
        // connection refused before anything was sent is not lost, and neither is an answer
        // aborted for its size; both end the call.
        const bool lost = answer.status == 0 && (sending->hasLeft || silent || cut) && !sending->answerTooLarge;
        const Request& request = sending->request;
        // A limit of 0 is no limit. With 3, the first two failures count to 1 and 2 and allow
        // another try; the third finds 3 < 3 false.
        const auto triesLeft = [](int limit, int& tries) { return limit == 0 || ++tries < limit; };
        const bool timeIsLeft = request.deadline.remainingTime() > sending->pauseMs &&
                                (lost ? triesLeft(request.mostTries, sending->lostTries)
                                      : triesLeft(request.mostTurnedAway, sending->turnedAway));
        // The store was reached, and has not answered.
        if (lost && !timeIsLeft) return sending->done({StoreError::timedOut, answer.body});
        if (!timeIsLeft || !(lost || isPassing(answer, request))) return sending->done(answer);

        // The store may just be slow, so the next try may use all the time that remains.
        if (silent) sending->longestSilenceMs = 0;
        QTimer::singleShot(sending->pauseMs, Qt::PreciseTimer, this, [this, sending] { attempt(sending); });
        // The pauses run 100, 200, 400, 800 and 1600 ms, and stay at 1600.
        sending->pauseMs = std::min(2 * sending->pauseMs, longestPauseMs);
    }

    /// Whether the same request may get another answer in a moment.
    bool isPassing(const Answer& answer, const Request& request) const {
        // For the private store a 503 is worth another try only after damage was found, since the
        // next `httpFor` then starts it on a new file.
        switch (answer.status) {
            case badGateway:
            case gatewayTimeout: return true;
            // The private store has no proxy, and waiting does not mend its disk.
            case unavailable: return !request.address.empty() || privateStore.willBeReplaced();
            // To a sign-in, the store's own says that too many passwords were guessed.
            case tooManyRequests: return !request.login.isEmpty() || answer.reason().isEmpty();
            default: return false;
        }
    }

    QNetworkRequest httpFor(const Request& request) {
        const std::string& address = request.address.empty() ? privateStore.address(request.login) : request.address;
        QNetworkRequest http(QUrl(QString::fromStdString(address) + request.path));
        // A redirection would take the token somewhere else.
        http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        http.setRawHeader("Content-Type", "application/octet-stream");
        http.setRawHeader("X-Client", request.client);
        const QByteArray token = request.login["token"].toString().toUtf8();
        if (!token.isEmpty()) http.setRawHeader("Authorization", "Bearer " + token);
        // All tries of a call share one request, and so send the same key.
        if (!request.repeatKey.isEmpty()) http.setRawHeader("Idempotency-Key", request.repeatKey);
        if (!request.ifMatch.isEmpty()) http.setRawHeader("If-Match", request.ifMatch);
        if (!request.ifNoneMatch.isEmpty()) http.setRawHeader("If-None-Match", request.ifNoneMatch);
        return http;
    }

    PrivateStore privateStore;
    std::unique_ptr<QNetworkAccessManager> network;
};

StoreLink::StoreLink(PrivateStore::Options privateStore) : privateOptions(std::move(privateStore)) {}

StoreLink::~StoreLink() {
    // Ending the thread also deletes the worker, and the wait makes sure of that before the
    // members go. Calls still open are dropped without a callback.
    thread.quit();
    thread.wait();
}

void StoreLink::send(Request request, std::function<void(const Answer&)> done) {
    request.mostTries = mostTries;
    request.mostTurnedAway = mostTurnedAway;
    // `open` alone keeps a waiting call alive. The timer and the answer hold it weakly, and do
    // nothing if it has ended.
    const std::weak_ptr call = open.emplace_back(std::make_shared<Call>(std::move(request), std::move(done)));
    atDeadline(open.back()->request.deadline, &thread, [this, call] {
        finish(call, {StoreError::timedOut, "the store did not answer in time"});
    });
    sendNextSoon();
}

void StoreLink::sendNextSoon() {
    // Queued even on the same thread, so that a call made offline does not get its callback from
    // inside `send`.
    QMetaObject::invokeMethod(
        &thread, [this] { sendNext(); }, Qt::QueuedConnection);
}

void StoreLink::sendNext() {
    // The exchange marks the front call and tells whether it was marked before, so surplus
    // wake-ups do nothing.
    if (open.empty() || std::exchange(open.front()->underWay, true)) return;
    const std::weak_ptr call = open.front();
    if (offline) return finish(call, {.body = "the device is offline"});

    if (!worker) {
        worker = new Worker(privateOptions);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    const auto onAnswer = [this, call](const Answer& answer) {
        QMetaObject::invokeMethod(&thread, [this, call, answer] { finish(call, answer); });
    };
    // The worker gets its own copy of the request, as the call may reach its deadline and go while
    // the sending continues.
    QMetaObject::invokeMethod(worker,
                              [this, request = open.front()->request, onAnswer] { worker->send(request, onAnswer); });
}

void StoreLink::finish(const std::weak_ptr<Call>& which, const Answer& answer) {
    const std::shared_ptr call = which.lock();
    // The answer and the deadline may both arrive. The first to come erases the call, and the
    // other stops here.
    if (!call || std::erase(open, call) == 0) return;
    sendNextSoon();
    // `done` may send again, which changes `open`; the local pointer keeps this call alive
    // meanwhile.
    call->done(answer);
}

}  // namespace yunjie
