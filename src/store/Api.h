// What each method and path does. docs/store.md describes the protocol.
#pragma once

#include <QByteArray>
#include <atomic>
#include <functional>
#include <memory>

#include "store/Limiter.h"
#include "store/Refusal.h"
#include "store/Users.h"

namespace yunjie::store {

struct Call {
    std::string_view method;
    std::string_view path;
    /// "ID:TOKEN" of the program that calls.
    std::string_view client;
    std::string_view token;
    /// The same in every repeat of one call; may be empty.
    std::string_view repeatKey;
    /// Nothing for a chunked body.
    std::optional<std::size_t> bodyLength;
    /// Called only once the caller is known. Throws a `Refusal` for a body beyond the limit.
    std::function<QByteArray(std::size_t limit)> readBody;
};

struct Reply {
    QByteArray body = "{}";
    Status status = Status::ok;
    const char* type = "application/json";
    /// The call counts as under way until its reply has been sent.
    std::unique_ptr<Limiter::Permit> permit;
};

Reply errorReply(Status status, const char* message);

class Api {
public:
    /// An empty `onlyClient` admits every program.
    Api(Database& shared, std::string_view onlyClient);

    /// Any thread may call this. Every failure becomes a reply.
    Reply answer(const Call& call);

    bool foundDamage() const { return damaged; }

private:
    Reply route(const Call& call);

    Database& database;
    Users users;
    Limiter limiter;
    const QString clientDigest;
    std::atomic<bool> damaged = false;
};

}  // namespace yunjie::store
