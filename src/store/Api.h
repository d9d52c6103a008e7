// What each method and path does. docs/store.md describes the protocol.
#pragma once

#include <QByteArray>
#include <functional>

#include "store/Refusal.h"
#include "store/Users.h"

namespace yunjie::store {

struct Call {
    std::string_view method;
    std::string_view path;
    /// "ID:TOKEN" of the program that calls.
    std::string_view client;
    std::string_view token;
    /// Called only once the caller is known. Throws a `Refusal` for a body beyond the limit.
    std::function<QByteArray(std::size_t limit)> readBody;
};

struct Reply {
    QByteArray body = "{}";
    Status status = Status::ok;
    const char* type = "application/json";
};

Reply errorReply(Status status, const char* message);

class Api {
public:
    /// An empty `onlyClient` admits every program.
    Api(Database& shared, std::string_view onlyClient);

    /// Any thread may call this. Every failure becomes a reply.
    Reply answer(const Call& call);

private:
    Reply route(const Call& call);
    Reply onRows(const Call& call, const QString& caller, std::string_view path);
    Reply onFiles(const Call& call, const QString& caller, std::string_view path);

    Database& database;
    Users users;
    const QString clientDigest;
};

}  // namespace yunjie::store
