#include "store/Api.h"

#include <fmt/format.h>

#include <charconv>

#include "store/Log.h"
#include "store/Rows.h"
#include "store/Secrets.h"
#include "store/StoredFiles.h"
#include "store/Values.h"
#include "store/Writes.h"

namespace yunjie::store {
namespace {

using Size = Database::Size;

constexpr std::string_view sessionPath = "/v1/session";
constexpr std::string_view classesPath = "/v1/classes/";
constexpr std::string_view filesPath = "/v1/files/";
constexpr std::string_view settlePath = "/v1/settle";

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

[[noreturn]] void noSuchCall() { throw Refusal(Status::notFound, "there is no such call"); }

/// The version at which an update's writer read the row: `If-Match: N`, or `"N"` as an entity tag. Nothing if none.
std::optional<qint64> versionRead(std::string_view header) {
    if (header.empty()) return std::nullopt;
    if (header.size() >= 2 && header.front() == '"' && header.back() == '"')
        header = header.substr(1, header.size() - 2);
    qint64 version = -1;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), version);
    require(error == std::errc() && end == header.data() + header.size() && version >= 0, Status::badRequest,
            "If-Match takes the version of the row that find gave");
    return version;
}

/// Whether a create is to be made only if the player has no such row yet: `If-None-Match: *`.
bool onlyIfNew(std::string_view header) {
    require(header.empty() || header == "*", Status::badRequest, "If-None-Match takes only *");
    return !header.empty();
}

/// A call on rows or files by a player who is known.
struct PlayerCall {
    Database& database;
    const Call& call;
    const Player player;
    Limiter::Permit& permit;
    Capacity& capacity;
    WriteUpkeep& upkeep;
    /// Named by the game, so that the write is carried out once.
    const std::optional<Writes::Key> key = Writes::parse(call.repeatKey);
    QByteArray body;

    /// Counted once it has come. While it comes, the lane that reads it bounds what it takes.
    QByteArray readBody(std::size_t limit) {
        body = call.readBody(limit);
        permit.reserve(body.size());
        return body;
    }

    /// Once the account's writes are due to be looked over, in a transaction that locks nothing else.
    void lookOver() {
        if (!upkeep.due(player.id)) return;
        database.write(writesOf(player.id),
                       [&](Sql& sql) { Writes(sql, player.id, upkeep.now()).tidy(upkeep.bounds); });
    }

    /// The answer is counted on the database's thread, before another as large can be made.
    QByteArray readAnswer(const std::function<QByteArray(Sql&)>& work, Size size) {
        const auto counted = [&](Sql& sql) {
            const QByteArray answer = work(sql);
            permit.reserve(answer.size());
            return answer;
        };
        return database.read(counted, size);
    }

    /// Carries out a write, or, if the game has named it and it was carried out before, gives the same answer again.
    /// The work gives nothing while the write is yet to come, in a later transaction.
    Reply once(const QString& subject, const std::function<std::optional<Writes::Answer>(Sql&)>& work,
               Size size = Size::small) {
        const QString digest = key ? Writes::digestOf(call.method, call.path, body) : QString();
        const auto keyed = [&](Sql& sql) -> std::optional<Writes::Answer> {
            if (!key) return work(sql);
            Writes writes(sql, player.id, upkeep.now());
            if (auto earlier = writes.earlier(*key, digest)) return earlier;
            std::optional<Writes::Answer> answer = work(sql);
            if (answer) writes.record(*key, *answer, digest);
            return answer;
        };
        const std::optional<Writes::Answer> answer = database.write(subject, keyed, size);
        if (key) lookOver();
        return answer ? Reply{answer->body, answer->status} : Reply{.status = Status::internalError};
    }

    Reply onRows(std::string_view path);
    Reply createRow(const RowClass& rowClass);
    Reply onFiles(std::string_view path);
    Reply settle();
};

/// A write's answer, or the refusal of one that did not find its row. The one refusal that is kept with a key: a
/// repeat of a removal finds the row gone, whether it removed it or not.
Writes::Answer answerOf(bool found, QByteArray body = "{}", const char* missing = "there is no such row") {
    if (found) return {Status::ok, std::move(body)};
    return {Status::notFound, toJson({{"error", missing}})};
}

Reply PlayerCall::onRows(std::string_view path) {
    const RowClass& rowClass = classNamed(path.substr(0, path.find('/')));
    const std::string_view rest = path.substr(rowClass.name.size());
    const Size size = rowClass.largestBody > smallBody ? Size::large : Size::small;

    if (call.method == "POST" && rest == "/find") {
        const QJsonObject query = parseObject(readBody(smallBody));
        const Size scanning = query["where"].toObject().contains("endsWith") ? Size::scan : size;
        return {readAnswer([&](Sql& sql) { return Rows(sql, rowClass, player).find(query); }, scanning)};
    }
    if (call.method == "POST" && rest.empty()) return createRow(rowClass);
    if (call.method != "PATCH" && call.method != "DELETE") noSuchCall();

    // What is not a number counts as 0, which is no row's id.
    const qint64 id = qt(rest).mid(1).toLongLong();
    const bool updates = call.method == "PATCH";
    const std::optional<qint64> readAt = updates ? versionRead(call.ifMatch) : std::nullopt;
    // Parsed only in its turn, since that can take ten times the body's size.
    const QByteArray changes = updates ? readBody(rowClass.largestBody) : QByteArray();
    const auto change = [&](Sql& sql) -> std::optional<Writes::Answer> {
        Rows rows(sql, rowClass, player);
        if (updates) {
            // The refusal of a write that another came before is not kept with its key, so that the same write may
            // come again, computed afresh.
            require(rows.update(id, parseObject(changes), readAt), Status::notFound, "there is no such row");
            return answerOf(true);
        }
        return answerOf(rows.remove(id));
    };
    return once(Rows::subjectOf(rowClass, id, player), change, size);
}

Reply PlayerCall::createRow(const RowClass& rowClass) {
    const bool isNewOnly = onlyIfNew(call.ifNoneMatch);
    const QJsonObject fields = parseObject(readBody(smallBody));
    std::optional<Rows::Created> row;
    const auto answer = [&] { return answerOf(true, toJson({{"id", QString::number(row->id)}})); };
    Reply reply = once(belongingsOf(player.id), [&](Sql& sql) -> std::optional<Writes::Answer> {
        row = Rows(sql, rowClass, player).create(fields);
        require(row->isNew || !isNewOnly, Status::preconditionFailed, Rows::changedSinceRead);
        if (row->isNew || rowClass.rights.update == Who::nobody) return answer();
        return std::nullopt;
    });
    if (!row || row->isNew || rowClass.rights.update == Who::nobody) return reply;
    // A step of its own, because it locks something else. If the row has gone meanwhile, it went after this write.
    return once(Rows::subjectOf(rowClass, row->id, player), [&](Sql& sql) -> std::optional<Writes::Answer> {
        Rows(sql, rowClass, player).update(row->id, fields);
        return answer();
    });
}

Reply PlayerCall::onFiles(std::string_view path) {
    const QString nameOrId = qt(path);
    if (call.method == "POST") {
        const QByteArray bytes = readBody(StoredFiles::maxBytes);
        const Capacity::Uploader uploader = capacity.requireRoomForFile(player.id, bytes.size());
        const auto add = [&](Sql& sql) -> std::optional<Writes::Answer> {
            const QString id = StoredFiles(sql, player.id).add(nameOrId, bytes, call.repeatKey);
            // The address names no host, so that it holds wherever the store is reached.
            return answerOf(true, toJson({{"objectId", id}, {"url", qt(filesPath) + id}}));
        };
        Reply reply = once(belongingsOf(player.id), add, Size::large);
        if (reply.status == Status::ok) {
            logLine("stored a file", fmt::format("{} bytes for {:?} (id {}) from {}", bytes.size(),
                                                 uploader.name.toStdString(), player.id.toStdString(), call.address));
        }
        return reply;
    }
    if (call.method == "GET") {
        return {.body = readAnswer([&](Sql& sql) { return StoredFiles(sql, player.id).read(nameOrId); }, Size::large),
                .type = "application/octet-stream"};
    }
    if (call.method != "DELETE") noSuchCall();
    return once(belongingsOf(player.id), [&](Sql& sql) -> std::optional<Writes::Answer> {
        return answerOf(StoredFiles(sql, player.id).remove(nameOrId), "{}", "there is no such file");
    });
}

Reply PlayerCall::settle() {
    const QJsonValue action = parseObject(readBody(smallBody))["action"];
    const std::optional<Writes::Key> named = Writes::parse(action.toString().toStdString());
    require(action.isString() && named && named->step == 1, Status::badRequest, "\"action\" takes an action's name");
    Reply reply{database.write(writesOf(player.id),
                               [&](Sql& sql) { return Writes(sql, player.id, upkeep.now()).settle(named->action); })};
    lookOver();
    return reply;
}

}  // namespace

Reply errorReply(Status status, const char* message) { return {toJson({{"error", message}}), status}; }

Api::Api(Database& shared, const Options& options)
    : database(shared),
      strangers(options.clock),
      capacity(shared,
               {.mostBytes = options.mostBytes,
                .mostPerAddress = options.mostBytesPerAddress,
                .freeSpace = options.freeSpace},
               StoredFiles::maxBytes, options.clock),
      users(shared, strangers, capacity),
      upkeep(options.writes, options.clock),
      clientDigest(options.onlyClient.empty() ? QString() : digestOf(options.onlyClient)) {}

void Api::flushLog() noexcept {
    for (Tally* tally : {&databaseFailures, &shortOfMemory, &callFailures}) tally->flush();
}

Reply Api::answer(const Call& call) {
    try {
        return route(call);
    } catch (const Refusal& refusal) {
        return errorReply(refusal.status, refusal.what());
    } catch (const DatabaseError& error) {
        if (error.damaged) damaged = true;
        databaseFailures.count([&] { return fmt::format("said: {}", error.what()); });
        return errorReply(Status::unavailable, "the database is not available");
    } catch (const std::bad_alloc&) {
        shortOfMemory.count([&] { return fmt::format("from {}", call.address); });
        return errorReply(Status::unavailable, "the store is short of memory; try again");
    } catch (const std::exception& error) {
        callFailures.count([&] { return fmt::format("said: {}", error.what()); });
        return errorReply(Status::internalError, "the call failed");
    }
}

Reply Api::route(const Call& call) {
    // No browser sends a header of its own without asking first, and no page that a player visits is let through.
    require(!call.client.empty(), Status::badRequest, "a call names its program in X-Client");
    require(clientDigest.isEmpty() || digestOf(call.client) == clientDigest, Status::forbidden,
            "this store serves another client");
    if (call.path == sessionPath && call.method == "POST") {
        return {toJson(users.signIn(parseObject(call.readBody(smallBody)), std::string(call.address)))};
    }

    const Player player = users.holderOf(call.token);
    if (call.path == sessionPath && call.method == "DELETE") {
        users.logOut(call.token);
        return {};
    }
    const bool onRows = call.path.starts_with(classesPath), settles = call.path == settlePath;
    if (!onRows && !settles && !call.path.starts_with(filesPath)) noSuchCall();
    if (settles && call.method != "POST") noSuchCall();

    auto permit = std::make_unique<Limiter::Permit>(limiter, player.id);
    PlayerCall admitted{database, call, player, *permit, capacity, upkeep};
    Reply reply = onRows    ? admitted.onRows(call.path.substr(classesPath.size()))
                  : settles ? admitted.settle()
                            : admitted.onFiles(call.path.substr(filesPath.size()));
    reply.permit = std::move(permit);
    return reply;
}

}  // namespace yunjie::store
