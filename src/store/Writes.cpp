#include "store/Writes.h"

#include <fmt/format.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cctype>
#include <charconv>

#include "store/Secrets.h"

namespace yunjie::store {
namespace {

/// The step that stands for the settling of an action, which no write has.
constexpr qint64 settled = 0;
constexpr std::size_t longestAction = 64;
constexpr qint64 mostSteps = 1'000'000;

bool isActionName(std::string_view text) {
    return !text.empty() && text.size() <= longestAction && std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
    });
}

[[noreturn]] void malformed() {
    throw Refusal(Status::badRequest, "an Idempotency-Key is ACTION or ACTION.STEP, of letters, digits, - and _");
}

}  // namespace

std::optional<Writes::Key> Writes::parse(std::string_view header) {
    if (header.empty()) return std::nullopt;
    const std::size_t dot = header.rfind('.');
    const std::string_view action = header.substr(0, dot);
    qint64 step = 1;
    if (dot != header.npos) {
        const std::string_view digits = header.substr(dot + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step);
        if (error != std::errc() || end != digits.data() + digits.size() || step < 1 || step > mostSteps) malformed();
    }
    if (!isActionName(action)) malformed();
    return Key{QString::fromLatin1(action.data(), static_cast<qsizetype>(action.size())), step};
}

QString Writes::digestOf(std::string_view method, std::string_view path, const QByteArray& body) {
    // Neither a method nor a path holds a space or a line's end.
    std::string request = fmt::format("{} {}\n", method, path);
    request.append(body.constData(), body.size());
    return store::digestOf(request);
}

void Writes::createTable(Sql& sql) {
    sql.once(
        fmt::format("CREATE TABLE IF NOT EXISTS writes (id {0}, owner {1} NOT NULL, action {1} NOT NULL, "
                    "step BIGINT NOT NULL, status BIGINT NOT NULL, answer {1} NOT NULL, "
                    "UNIQUE (owner, action, step))",
                    sql.dialect.serialKey, sql.dialect.text));
    sql.once("CREATE INDEX IF NOT EXISTS writes_owner ON writes (owner, id)");
}

void Writes::upgradeTable(Sql& sql) {
    // Empty in what an earlier version kept, which then matches any request.
    if (!sql.hasColumn("writes", "digest"))
        sql.once(fmt::format("ALTER TABLE writes ADD COLUMN digest {}", sql.dialect.text));
}

void Writes::lock(const QString& action) { sql.lock(QString("writes %1 %2").arg(owner, action)); }

std::optional<Writes::Answer> Writes::earlier(const Key& key, const QString& digest) {
    lock(key.action);
    std::optional<Answer> answer;
    QVariant keptDigest;
    bool isSettled = false;
    sql.forEach("SELECT step, status, answer, digest FROM writes WHERE owner = ? AND action = ? AND step IN (?, ?)",
                {owner, key.action, settled, key.step}, [&](const QSqlQuery& row) {
                    if (row.value(0).toLongLong() == settled) {
                        isSettled = true;
                    } else {
                        answer = Answer{static_cast<Status>(row.value(1).toInt()), row.value(2).toByteArray()};
                        keptDigest = row.value(3);
                    }
                });
    if (answer) {
        require(keptDigest.isNull() || keptDigest.toString() == digest, Status::unprocessable,
                "this Idempotency-Key came with another request");
        return answer;
    }
    require(!isSettled, Status::conflict, "this action was settled, and this write is too late");
    return answer;
}

void Writes::record(const Key& key, const Answer& answer, const QString& digest) {
    sql.run("INSERT INTO writes (owner, action, step, status, answer, digest) VALUES (?, ?, ?, ?, ?, ?)",
            {owner, key.action, key.step, static_cast<int>(answer.status), QString::fromUtf8(answer.body), digest});
    dropTheOldest();
}

void Writes::dropTheOldest() {
    const QVariant oldestKept = sql.value("SELECT id FROM writes WHERE owner = ? ORDER BY id DESC LIMIT 1 OFFSET ?",
                                          {owner, keptPerAccount - 1});
    if (oldestKept.isValid()) sql.run("DELETE FROM writes WHERE owner = ? AND id < ?", {owner, oldestKept});
}

void Writes::removeAll(Sql& sql, const QString& owner) { sql.run("DELETE FROM writes WHERE owner = ?", {owner}); }

QByteArray Writes::settle(const QString& action) {
    lock(action);
    QJsonObject applied;
    bool isSettled = false;
    sql.forEach("SELECT step, status, answer FROM writes WHERE owner = ? AND action = ? ORDER BY step", {owner, action},
                [&](const QSqlQuery& row) {
                    const qint64 step = row.value(0).toLongLong();
                    if (step == settled) {
                        isSettled = true;
                        return;
                    }
                    applied[QString::number(step)] =
                        QJsonObject{{"status", row.value(1).toInt()},
                                    {"answer", QJsonDocument::fromJson(row.value(2).toByteArray()).object()}};
                });
    if (!isSettled) record({action, settled}, {Status::ok, "{}"});
    return QJsonDocument(QJsonObject{{"applied", applied}}).toJson(QJsonDocument::Compact);
}

}  // namespace yunjie::store
