#include "store/Api.h"

#include <fmt/format.h>

#include "store/Rows.h"
#include "store/Secrets.h"
#include "store/StoredFiles.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

constexpr std::size_t largestQuestion = 4 << 10;
constexpr std::string_view sessionPath = "/v1/session";
constexpr std::string_view classesPath = "/v1/classes/";
constexpr std::string_view filesPath = "/v1/files/";

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

[[noreturn]] void noSuchCall() { throw Refusal(Status::notFound, "there is no such call"); }

}  // namespace

Reply errorReply(Status status, const char* message) { return {toJson({{"error", message}}), status}; }

Api::Api(Database& shared, std::string_view onlyClient)
    : database(shared), users(shared), clientDigest(onlyClient.empty() ? QString() : digestOf(onlyClient)) {}

Reply Api::answer(const Call& call) {
    try {
        return route(call);
    } catch (const Refusal& refusal) {
        return errorReply(refusal.status, refusal.what());
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "store: the database failed: {}\n", error.what());
        return errorReply(Status::unavailable, "the database is not available");
    } catch (const std::exception& error) {
        fmt::print(stderr, "store: a call failed: {}\n", error.what());
        return errorReply(Status::internalError, "the call failed");
    }
}

Reply Api::route(const Call& call) {
    require(clientDigest.isEmpty() || digestOf(call.client) == clientDigest, Status::forbidden,
            "this store serves another client");
    if (call.path == sessionPath && call.method == "POST") {
        return {toJson(users.signIn(parseObject(call.readBody(largestQuestion))))};
    }

    const QString caller = users.holderOf(call.token);
    if (call.path.starts_with(classesPath)) return onRows(call, caller, call.path.substr(classesPath.size()));
    if (call.path.starts_with(filesPath)) return onFiles(call, caller, call.path.substr(filesPath.size()));
    if (call.path != sessionPath || call.method != "DELETE") noSuchCall();
    users.logOut(call.token);
    return {};
}

Reply Api::onRows(const Call& call, const QString& caller, std::string_view path) {
    const std::string_view className = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(className.size());
    const auto rows = [&](Sql& sql) { return Rows(sql, className, caller); };

    if (call.method == "POST" && rest == "/find") {
        const QJsonObject query = parseObject(call.readBody(largestQuestion));
        return {database.read([&](Sql& sql) { return rows(sql).find(query); })};
    }
    if (call.method == "POST" && rest.empty()) {
        const QJsonObject fields = parseObject(call.readBody(largestRow));
        const qint64 id = database.write([&](Sql& sql) { return rows(sql).create(fields); });
        return {toJson({{"id", QString::number(id)}})};
    }

    // What is not a number counts as 0, which is no row's id.
    const qint64 id = qt(rest).mid(1).toLongLong();
    const QString subject = qt(className) + " " + QString::number(id);
    if (call.method == "PATCH") {
        const QJsonObject changes = parseObject(call.readBody(largestRow));
        database.write(subject, [&](Sql& sql) { rows(sql).update(id, changes); });
    } else if (call.method == "DELETE") {
        database.write(subject, [&](Sql& sql) { rows(sql).remove(id); });
    } else {
        noSuchCall();
    }
    return {};
}

Reply Api::onFiles(const Call& call, const QString& caller, std::string_view path) {
    const QString nameOrId = qt(path);
    if (call.method == "POST") {
        const QByteArray bytes = call.readBody(StoredFiles::maxBytes);
        const QString id = database.write([&](Sql& sql) { return StoredFiles(sql, caller).add(nameOrId, bytes); });
        // The address names no host, so that it holds wherever the store is reached.
        return {toJson({{"objectId", id}, {"url", qt(filesPath) + id}})};
    }
    if (call.method == "GET") {
        return {.body = database.read([&](Sql& sql) { return StoredFiles(sql, caller).read(nameOrId); }),
                .type = "application/octet-stream"};
    }
    if (call.method != "DELETE") noSuchCall();
    database.write("file " + nameOrId, [&](Sql& sql) { StoredFiles(sql, caller).remove(nameOrId); });
    return {};
}

}  // namespace yunjie::store
