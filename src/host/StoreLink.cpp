#include "host/StoreLink.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/Files.h"
#include "store/Service.h"

namespace yunjie {
namespace {

void atDeadline(const QDeadlineTimer& deadline, QObject* context, auto act) {
    QTimer::singleShot(static_cast<int>(deadline.remainingTime()), Qt::PreciseTimer, context, act);
}

StoreLink::Answer answerOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A success whose body broke off is no success.
    const bool whole = reply.error() == QNetworkReply::NoError || (status >= 400 && reply.isOpen());
    if (!whole) return {.body = reply.errorString().toUtf8()};
    return {status, reply.readAll()};
}

}  // namespace

/// Does the sending, on the other thread.
class StoreLink::Worker : public QObject {
public:
    explicit Worker(const Embedded& store) : embedded(store) {}

    void send(const Request& request, const std::function<void(Answer)>& done) {
        QNetworkReply* reply = nullptr;
        try {
            if (!network) network = std::make_unique<QNetworkAccessManager>();
            reply = network->sendCustomRequest(httpFor(request), request.method, request.body);
        } catch (const std::exception& error) {
            return done({.body = QByteArray("the game's own store could not start: ") + error.what()});
        }
        atDeadline(request.deadline, reply, [reply] { reply->abort(); });
        connect(reply, &QNetworkReply::readyRead, reply, [reply] {
            if (std::cmp_greater(reply->bytesAvailable(), Files::maxSize)) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [reply, done] {
            reply->deleteLater();
            done(answerOf(*reply));
        });
    }

private:
    QNetworkRequest httpFor(const Request& request) {
        const std::string& address = request.address.empty() ? embeddedAddress() : request.address;
        QNetworkRequest http(QUrl(QString::fromStdString(address) + request.path));
        // A redirection would take the token somewhere else.
        http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        http.setRawHeader("Content-Type", "application/octet-stream");
        http.setRawHeader("X-Client", request.client);
        if (!request.token.isEmpty()) http.setRawHeader("Authorization", "Bearer " + request.token);
        return http;
    }

    const std::string& embeddedAddress() {
        if (!service) {
            service.emplace(store::Service::Options{
                .database = embedded.databaseFile, .bossHp = embedded.bossHp, .readers = 1, .mostConnections = 16});
        }
        return service->address();
    }

    const Embedded& embedded;
    std::optional<store::Service> service;
    std::unique_ptr<QNetworkAccessManager> network;
};

StoreLink::StoreLink(Embedded store) : embedded(std::move(store)) {}

StoreLink::~StoreLink() {
    thread.quit();
    thread.wait();
}

void StoreLink::send(Request request, std::function<void(const Answer&)> done) {
    const std::weak_ptr call = open.emplace_back(std::make_shared<Call>(std::move(request), std::move(done)));
    atDeadline(open.back()->request.deadline, &thread,
               [this, call] { finish(call, {.body = "the store did not answer in time"}); });
    sendNextSoon();
}

void StoreLink::sendNextSoon() {
    QMetaObject::invokeMethod(
        &thread, [this] { sendNext(); }, Qt::QueuedConnection);
}

void StoreLink::sendNext() {
    if (open.empty() || std::exchange(open.front()->underWay, true)) return;
    const std::weak_ptr call = open.front();
    if (offline) return finish(call, {.body = "the device is offline"});

    if (!worker) {
        worker = new Worker(embedded);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    const auto onAnswer = [this, call](const Answer& answer) {
        QMetaObject::invokeMethod(&thread, [this, call, answer] { finish(call, answer); });
    };
    QMetaObject::invokeMethod(worker,
                              [this, request = open.front()->request, onAnswer] { worker->send(request, onAnswer); });
}

void StoreLink::finish(const std::weak_ptr<Call>& which, const Answer& answer) {
    const std::shared_ptr call = which.lock();
    if (!call || std::erase(open, call) == 0) return;
    sendNextSoon();
    call->done(answer);
}

}  // namespace yunjie
