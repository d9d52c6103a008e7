/*
 * Turns account and cloud calls into HTTP requests, and their answers into futures. Calls made for
 * a player go through `call`, which adds the kept login; `send` then puts on the address, the
 * client and the deadline, and passes the request to the link. Answers are read inside `fulfil`,
 * so a reader may simply throw to reject the future. Logins and guest accounts are filed by home
 * address, while requests go to the address last set up.
 */
#include "host/StoreClient.h"

#include "host/CloudJson.h"
#include "store/Secrets.h"

namespace yunjie {
namespace {

constexpr int succeeded = 200;
constexpr int badRequest = 400;
constexpr int unauthorized = 401;

constexpr auto sessionPath = "/v1/session";
constexpr std::string_view filesPath = "/v1/files/";
/// A file has this many times as long as any other call.
constexpr int fileTimeFactor = 6;

// "host//" keeps its first 4 characters. For an empty text or one of slashes alone, npos + 1 wraps
// to 0 and the result is empty.
std::string withoutEndSlash(const std::string& address) { return address.substr(0, address.find_last_not_of('/') + 1); }

/// Ids come from rows that anyone may have written, and must stay one step of the path. That goes for ".." too.
QByteArray step(const std::string& text) {
    // Percent-encoding turns "a/b" into "a%2Fb" but leaves dots alone, so a text of nothing but
    // dots is replaced by "-". An empty text takes the same way, as it would leave the step out.
    return text.find_first_not_of('.') == text.npos ? "-" : QByteArray::fromStdString(text).toPercentEncoding();
}

QByteArray classPath(const std::string& className) { return "/v1/classes/" + step(className); }
// `filesPath` views a whole literal, so its data() ends in the null that this joining relies on.
QByteArray filePath(const std::string& nameOrId) { return filesPath.data() + step(nameOrId); }

const QByteArray& bodyOf(const StoreLink::Answer& answer) {
    if (answer.status == succeeded) return answer.body;
    // With these the body is plain text, such as the link's "the store did not answer in time", so
    // it becomes the message as it is, with no search for a JSON reason.
    if (answer.status == StoreError::unreachable || answer.status == StoreError::diskFailed ||
        answer.status == StoreError::timedOut) {
        throw StoreError(answer.status, answer.body.toStdString());
    }
    const QString reason = answer.reason();
    throw StoreError(answer.status, reason.isEmpty() ? "the store refused" : reason.toStdString());
}

/// A proxy's or a portal's own page must not pass for the store's consent.
void acknowledged(const StoreLink::Answer& answer) { objectIn(bodyOf(answer)); }

/// It may have been this very call that removed it, on a try whose answer was lost.
void gone(const StoreLink::Answer& answer) {
    // Not found passes for success only with the store's own reason in the body. Without one it
    // may be some proxy's page, and `acknowledged` throws.
    if (answer.status != StoreError::notFound || answer.reason().isEmpty()) acknowledged(answer);
}

std::vector<Row> rowsOf(const StoreLink::Answer& answer) { return rowsIn(bodyOf(answer)); }

Settled settledIn(const StoreLink::Answer& answer) { return settledSteps(bodyOf(answer)); }

QByteArray keyOf(const WriteKey& key) { return QByteArray::fromStdString(key.text()); }

/// Whether the store is out of reach, slow or too busy for the moment, rather than saying no.
Cloud::Silence silenceOf(int status) {
    switch (status) {
        case StoreError::unreachable:
        case 502: return Cloud::Silence::unreachable;
        case StoreError::timedOut:
        case 504: return Cloud::Silence::tooSlow;
        case 429:
        case 503: return Cloud::Silence::busy;
        default: return Cloud::Silence::none;
    }
}

User userOf(const QJsonObject& login) { return {textOf(login["objectId"]), textOf(login["name"])}; }

/// Does the work, and turns a failure of the device into one of the call.
template <class T>
void attempt(const Promise<T>& promise, const auto& work) {
    // Success settles nothing here: the work resolves the promise itself, or hands it on to a
    // callback. A StoreError passes unchanged, a system error becomes diskFailed and anything else
    // derived from std::exception becomes unreachable, so the general handler has to stay last.
    // The promise is rejected after the handlers, so what follows a rejection does not run inside
    // a catch block.
    std::exception_ptr failure;
    try {
        return work();
    } catch (const StoreError&) {
        failure = std::current_exception();
    } catch (const std::system_error& error) {
        failure = std::make_exception_ptr(StoreError(StoreError::diskFailed, error.what()));
    } catch (const std::exception& error) {
        failure = std::make_exception_ptr(StoreError(StoreError::unreachable, error.what()));
    }
    promise.reject(failure);
}

/// Keeps the promise with what the work gives or throws.
template <class T>
void fulfil(const Promise<T>& promise, const auto& work) {
    attempt(promise, [&] {
        if constexpr (std::is_void_v<T>) {
            work();
            promise.resolve();
        } else {
            promise.resolve(work());
        }
    });
}

}  // namespace

StoreClient::StoreClient(Files& dataFolder, const Settings& settings)
    : link({dataFolder.pathOf("store.sqlite"), settings.number("store.bossMaxHp")}),
      firstAddress(withoutEndSlash(settings.text("store.address"))),
      secondAddress(withoutEndSlash(settings.text("store.secondAddress"))),
      timeLimit(settings.number("store.timeLimitMs")),
      logins(dataFolder, "logins.json"),
      guests(dataFolder, "guests.json") {
    // Without an address in the settings this stays empty, which makes the link use the private
    // store.
    setUp({settings.text("store.clientId"), settings.text("store.clientToken"), firstAddress});
}

void StoreClient::setUp(const StoreConfig& config) {
    // Only later requests are affected. Those already given to the link carry their own copies of
    // the address and the client.
    address = withoutEndSlash(config.address);
    client = QByteArray::fromStdString(config.clientId + ":" + config.clientToken);
}

const std::string& StoreClient::home() const {
    // With A as first and B as second address, being set up for B still gives A, so both share one
    // login; any other address is its own home. The test for empty matters when no second address
    // is set: the private store's empty address would equal it, and would be filed under A.
    return !address.empty() && address == secondAddress ? firstAddress : address;
}

void StoreClient::send(Request request, std::function<void(const Answer&)> done) {
    request.address = address;
    request.client = client;
    // The time starts here, so waiting in the link's queue uses it up too. With a limit of 10000
    // ms, a file call gets 60000 ms.
    request.deadline = QDeadlineTimer(timeLimit * (request.path.startsWith(filesPath) ? fileTimeFactor : 1));
    link.send(std::move(request), std::move(done));
}

// With nobody signed in, the throw inside `attempt` rejects the future and nothing is sent.
// Otherwise the future settles with what `read` returns or throws once the answer is in.
template <class Read>
auto StoreClient::call(Request request, Read read) -> Future<std::invoke_result_t<Read, Answer>> {
    const Promise<std::invoke_result_t<Read, Answer>> promise;
    attempt(promise, [&] {
        const QJsonObject login = logins.secretFor(home());
        if (login.isEmpty()) throw StoreError(unauthorized, "nobody is signed in");
        request.login = login;
        send(std::move(request), [=, this, asked = address](const Answer& answer) {
            heard(silenceOf(answer.status));
            fulfil(promise, [&] {
                // The store that gave the token knows it no more, so the next launch has to ask for a login.
                if (answer.status == unauthorized && logins.secretFor(asked) == login) logins.keep(asked, {});
                return read(answer);
            });
        });
    });
    return promise.future();
}

Future<std::optional<User>> StoreClient::currentUser() {
    const Promise<std::optional<User>> promise;
    // This looks at the kept login alone and asks the store nothing, so whether the store still
    // accepts the token shows only at a later call.
    fulfil(promise, [&] {
        const QJsonObject login = logins.secretFor(home());
        return login.isEmpty() ? std::nullopt : std::optional(userOf(login));
    });
    return promise.future();
}

void StoreClient::signInWith(const QJsonObject& credentials, const Promise<User>& promise) {
    // The home address is taken now, because `setUp` may have changed the address by the time the
    // answer comes, and the login must be filed under the store that gave it.
    send({"POST", sessionPath, compact(credentials)}, [this, promise, store = home()](const Answer& answer) {
        fulfil(promise, [&] {
            const QJsonObject login = objectIn(bodyOf(answer));
            const User user = userOf(login);
            logins.keep(store, login);
            return user;
        });
    });
}

Future<User> StoreClient::signIn(const std::string& name, const std::string& password) {
    const Promise<User> promise;
    signInWith(toJson(CloudFields{{"name", name}, {"password", password}}), promise);
    return promise.future();
}

Future<User> StoreClient::signInAsGuest() {
    const Promise<User> promise;
    attempt(promise, [&] {
        // On disk before they are used, or the account could be lost as soon as it is made.
        if (guests.secretFor(home()).isEmpty()) {
            guests.keep(home(), {{"name", "guest-" + store::newId()}, {"password", store::randomHex(32)}});
        }
        // Read back from the keyring, so a later guest sign-in at the same home sends the same
        // name and password and returns to the same account.
        signInWith(guests.secretFor(home()), promise);
    });
    return promise.future();
}

Future<> StoreClient::logOut() {
    const Promise<> promise;
    attempt(promise, [&] {
        const QJsonObject login = logins.secretFor(home());
        // Being signed out already counts as success, without a request.
        if (login.isEmpty()) return promise.resolve();
        send({.method = "DELETE", .path = sessionPath, .login = login},
             [this, promise, store = home()](const Answer& answer) {
                 fulfil(promise, [&] {
                     // A 401 means that the store no longer accepts the token, which is as good as
                     // a sign-out. Any other failure throws before the login is removed, so the
                     // player stays signed in.
                     if (answer.status != unauthorized) acknowledged(answer);
                     try {
                         logins.keep(store, {});
                     } catch (const std::system_error&) {
                         // A full disk must not keep the player in. The token is void, and goes at its next use.
                     }
                 });
             });
    });
    return promise.future();
}

Future<std::vector<Row>> StoreClient::find(const Query& query) {
    return call({"POST", classPath(query.className) + "/find", compact(toJson(query))}, rowsOf);
}

Future<std::vector<Row>> StoreClient::findAfter(const std::string& className, const std::string& id) {
    return call({"POST", classPath(className) + "/find", compact({{"after", QString::fromStdString(id)}})}, rowsOf);
}

Future<std::string> StoreClient::create(const std::string& className, const CloudFields& fields, const WriteKey& key,
                                        bool onlyIfNew) {
    // The write key goes out as the Idempotency-Key header, by which a repeated try can be told
    // from a second write.
    Request request{"POST", classPath(className), compact(toJson(fields)), keyOf(key)};
    if (onlyIfNew) request.ifNoneMatch = "*";
    return call(std::move(request), [](const Answer& answer) { return textOf(objectIn(bodyOf(answer)).value("id")); });
}

Future<> StoreClient::update(const std::string& className, const std::string& id, const CloudFields& fields,
                             const WriteKey& key, std::int64_t readAt) {
    Request request{"PATCH", classPath(className) + "/" + step(id), compact(toJson(fields)), keyOf(key)};
    // If-Match makes the change conditional on the version that was read. `anyVersion` sends no
    // condition, so the update applies whatever was written since.
    if (readAt != Row::anyVersion) request.ifMatch = QByteArray::number(qint64{readAt});
    return call(std::move(request), acknowledged);
}

Future<> StoreClient::remove(const std::string& className, const std::string& id, const WriteKey& key) {
    return call({"DELETE", classPath(className) + "/" + step(id), {}, keyOf(key)}, gone);
}

Future<StoredFile> StoreClient::storeFile(const std::string& name, const std::string& bytes, const WriteKey& key) {
    return call({"POST", filePath(name), QByteArray::fromStdString(bytes), keyOf(key)},
                [](const Answer& answer) { return fileOf(objectIn(bodyOf(answer))); });
}

Future<> StoreClient::removeFile(const std::string& objectId, const WriteKey& key) {
    return call({"DELETE", filePath(objectId), {}, keyOf(key)}, gone);
}

Future<Settled> StoreClient::settle(const std::string& action) {
    return call({"POST", "/v1/settle", compact({{"action", QString::fromStdString(action)}})}, settledIn);
}

Future<std::string> StoreClient::download(const std::string& url) {
    // Only a path below `filesPath` is fetched, and always from the current address. What follows
    // the prefix is encoded as a single step: "/v1/files/a/b" asks for "/v1/files/a%2Fb".
    if (!url.starts_with(filesPath)) {
        const Promise<std::string> refused;
        refused.reject(std::make_exception_ptr(StoreError(badRequest, "that is not one of this store's files")));
        return refused.future();
    }
    return call({"GET", filePath(url.substr(filesPath.size()))},
                [](const Answer& answer) { return bodyOf(answer).toStdString(); });
}

}  // namespace yunjie
