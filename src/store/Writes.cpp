/*
 * Remembers the answer to each keyed write in the table `writes`, so that a repeat gets that
 * answer instead of being carried out again. `parse` and `digestOf` turn a request into a key and
 * a digest; then `earlier`, the write itself and `record` belong in one transaction, in that
 * order. `settle` reports the steps on record and leaves a marker row that makes `earlier` refuse
 * the others. `tidy` replaces old answers with markers and later drops old markers too.
 * `WriteUpkeep` holds the clock and the counts that pace this, in memory.
 */
#include "store/Writes.h"

#include <fmt/format.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cctype>
#include <charconv>

#include "store/Player.h"
#include "store/Secrets.h"

namespace yunjie::store {
namespace {

/// Steps that no write has, which stand for what is known of the whole action: that it was settled, and that some of
/// its answers were let go. The empty name, which no action has, stands for every action once names were let go too.
constexpr qint64 settled = 0, forgotten = -1;

constexpr std::size_t longestAction = 64;
constexpr qint64 mostSteps = 1'000'000;
/// Forgetting the counts of accounts only makes their next looks come sooner.
constexpr qsizetype mostCountedAccounts = 65'536;

bool isActionName(std::string_view text) {
    // A dot is not allowed, so "a.b.2", which splits into "a.b" and 2, is malformed. The cast
    // matters because `isalnum` is undefined for negative values.
    return !text.empty() && text.size() <= longestAction && std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
    });
}

[[noreturn]] void malformed() {
    throw Refusal(Status::badRequest, "an Idempotency-Key is ACTION or ACTION.STEP, of letters, digits, - and _");
}

}  // namespace

// "buy-7.3" is step 3 of "buy-7". A plain "buy-7" is step 1, the same key as "buy-7.1".
std::optional<Writes::Key> Writes::parse(std::string_view header) {
    if (header.empty()) return std::nullopt;
    const std::size_t dot = header.rfind('.');
    const std::string_view action = header.substr(0, dot);
    qint64 step = 1;
    if (dot != header.npos) {
        const std::string_view digits = header.substr(dot + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step);
        // `from_chars` stops at the first byte that is no digit, so "2x" is caught only by
        // comparing the end. It does read a minus sign; the lower bound then keeps callers away
        // from the marker steps 0 and -1.
        if (error != std::errc() || end != digits.data() + digits.size() || step < 1 || step > mostSteps) malformed();
    }
    if (!isActionName(action)) malformed();
    return Key{QString::fromLatin1(action.data(), static_cast<qsizetype>(action.size())), step};
}

QString Writes::digestOf(std::string_view method, std::string_view path, const QByteArray& body) {
    // Neither a method nor a path holds a space or a line's end.
    std::string request = fmt::format("{} {}\n", method, path);
    request.append(body.constData(), body.size());
    // Without the qualifier, the name would find this member function instead of the one in the
    // namespace.
    return store::digestOf(request);
}

// `record` and `insertMarker` also fill `digest` and `written_at`, which only `upgradeTable` adds,
// so that has to run after this on a new table too. The unique key is what `ON CONFLICT DO
// NOTHING` relies on for the markers.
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
    if (!sql.hasColumn("writes", "digest")) {
        sql.once(fmt::format("ALTER TABLE writes ADD COLUMN digest {}", sql.dialect.text));
    }
    if (!sql.hasColumn("writes", "written_at")) {
        // The default lets a column that is `NOT NULL` join a table that has rows. Left at 0,
        // settled actions would look decades old, and the next `tidy` would let their answers go.
        sql.once("ALTER TABLE writes ADD COLUMN written_at BIGINT NOT NULL DEFAULT 0");
        // What an earlier version kept ages from now on, as if it had been written now.
        sql.run("UPDATE writes SET written_at = ?", {QDateTime::currentMSecsSinceEpoch()});
    }
}

// `earlier` and `settle` take the same lock before they read, so a late write and the question
// about its action cannot both miss each other. The two-argument `arg` fills both places in one
// pass, so a "%2" inside the owner stays as it is.
void Writes::lock(const QString& action) { sql.lock(QString("writes %1 %2").arg(owner, action)); }

std::optional<Writes::Answer> Writes::earlier(const Key& key, const QString& digest) {
    lock(key.action);
    std::optional<Answer> answer;
    QVariant keptDigest;
    bool isSettled = false, isForgotten = false;
    // One query fetches up to three rows: the two markers and the step itself.
    sql.forEach("SELECT step, status, answer, digest FROM writes WHERE owner = ? AND action = ? AND step IN (?, ?, ?)",
                {owner, key.action, settled, forgotten, key.step}, [&](const QSqlQuery& row) {
                    const qint64 step = row.value(0).toLongLong();
                    if (step == settled) {
                        isSettled = true;
                    } else if (step == forgotten) {
                        isForgotten = true;
                    } else {
                        answer = Answer{static_cast<Status>(row.value(1).toInt()), row.value(2).toByteArray()};
                        keptDigest = row.value(3);
                    }
                });
    // A kept answer comes before the markers. If steps 1 and 2 were recorded and the action then
    // settled, a repeat of 1 still gets its answer, while step 3 is refused.
    if (answer) {
        require(keptDigest.isNull() || keptDigest.toString() == digest, Status::unprocessable,
                "this Idempotency-Key came with another request");
        return answer;
    }
    require(!isSettled, Status::conflict, "this action was settled, and this write is too late");
    require(!isForgotten, Status::conflict,
            "the answers of this action are no longer kept, so this write may have been carried out already");
    // Nothing stands in the way: the caller carries out the write and then calls `record`.
    return std::nullopt;
}

// This insert has no conflict clause, so a second record of the same step runs into the unique key
// rather than replacing the first answer.
void Writes::record(const Key& key, const Answer& answer, const QString& digest) {
    sql.run("INSERT INTO writes (owner, action, step, status, answer, digest, written_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {owner, key.action, key.step, static_cast<int>(answer.status), QString::fromUtf8(answer.body), digest,
             writtenAt});
}

// The status and answer only fill columns that may not be null; the readers here look at nothing
// but a marker's step. A marker that exists keeps its `written_at`, so settling again does not
// make an action younger.
void Writes::insertMarker(const QString& action, qint64 step) {
    sql.run(
        "INSERT INTO writes (owner, action, step, status, answer, written_at) VALUES (?, ?, ?, 200, '{}', ?) "
        "ON CONFLICT DO NOTHING",
        {owner, action, step, writtenAt});
}

QByteArray Writes::settle(const QString& action) {
    lock(action);
    QJsonObject applied;
    bool isSettled = false, isForgotten = false;
    sql.forEach("SELECT step, status, answer FROM writes WHERE owner = ? AND action = ? ORDER BY step", {owner, action},
                [&](const QSqlQuery& row) {
                    const qint64 step = row.value(0).toLongLong();
                    if (step == settled) {
                        isSettled = true;
                    } else if (step == forgotten) {
                        isForgotten = true;
                    } else {
                        applied[QString::number(step)] =
                            QJsonObject{{"status", row.value(1).toInt()},
                                        {"answer", QJsonDocument::fromJson(row.value(2).toByteArray()).object()}};
                    }
                });
    // An action whose answers were let go keeps its name. Once names were let go as well, an action that keeps no
    // answer here may be one of those.
    const bool unknown =
        isForgotten ||
        (applied.isEmpty() &&
         sql.value("SELECT 1 FROM writes WHERE owner = ? AND action = '' AND step = ?", {owner, forgotten}).isValid());
    // The marker is written even for an action with no rows at all, so a first step that is still
    // on its way will be refused when it arrives.
    if (!isSettled) insertMarker(action, settled);
    QJsonObject said{{"applied", applied}};
    if (unknown) said["unknown"] = true;
    return QJsonDocument(said).toJson(QJsonDocument::Compact);
}

// `selection` becomes part of the statement as it stands, so its values belong in `parameters`, in
// the order of its placeholders. They are bound after the owner, which `steps` names first.
void Writes::forget(const std::string& selection, const QVariantList& parameters) {
    const std::string steps = fmt::format("owner = ? AND step > 0 AND action IN ({})", selection);
    // The markers must go in before the delete, because they are drawn from the very rows that it
    // removes. `DISTINCT` makes one marker of an action's steps 1, 2 and 3.
    sql.run(fmt::format("INSERT INTO writes (owner, action, step, status, answer, written_at) "
                        "SELECT DISTINCT owner, action, CAST(? AS BIGINT), 200, '{{}}', CAST(? AS BIGINT) FROM writes "
                        "WHERE {} ON CONFLICT DO NOTHING",
                        steps),
            QVariantList{forgotten, writtenAt, owner} + parameters);
    sql.run(fmt::format("DELETE FROM writes WHERE {}", steps), QVariantList{owner} + parameters);
}

void Writes::tidy(const Bounds& bounds) {
    sql.lock(writesOf(owner));
    // The age is that of the settled marker, not of the answers, so an action that was never
    // settled loses nothing in this pass.
    forget("SELECT action FROM writes WHERE owner = ? AND step = ? AND written_at < ?",
           {owner, settled, writtenAt - static_cast<qint64>(bounds.settledFor.count())});

    // This finds the oldest answer within the bound: for 4096 it skips the 4095 newest. With fewer
    // answers there is no such row, and nothing goes. An action with even one answer older than
    // that loses all of its answers, so fewer than the bound may remain.
    const QVariant oldestAnswer =
        sql.value("SELECT id FROM writes WHERE owner = ? AND step > 0 ORDER BY id DESC LIMIT 1 OFFSET ?",
                  {owner, bounds.answers - 1});
    if (oldestAnswer.isValid()) {
        forget("SELECT action FROM writes WHERE owner = ? AND step > 0 AND id < ?", {owner, oldestAnswer});
    }

    // The name of an action whose answers are still here stays with them.
    const QVariant oldestName = sql.value(
        "SELECT id FROM writes WHERE owner = ? AND step <= 0 AND action <> '' ORDER BY id DESC LIMIT 1 OFFSET ?",
        {owner, bounds.names - 1});
    if (!oldestName.isValid()) return;
    const int dropped = sql.run(
        "DELETE FROM writes WHERE owner = ? AND step <= 0 AND action <> '' AND id < ? AND action NOT IN "
        "(SELECT action FROM writes WHERE owner = ? AND step > 0)",
        {owner, oldestName, owner});
    // Only a real loss of names leaves this marker. From then on `settle` adds "unknown" for each
    // action of this owner without a kept answer.
    if (dropped > 0) insertMarker(QStringLiteral(""), forgotten);
}

// The markers go as well, so a key used before would be taken as new.
void Writes::removeAll(Sql& sql, const QString& owner) { sql.run("DELETE FROM writes WHERE owner = ?", {owner}); }

// `startedAt` calls `clock`, so `clock` must stay declared before it in the class: members are
// initialised in the order of their declaration.
WriteUpkeep::WriteUpkeep(const Writes::Bounds& limits, std::function<Clock::time_point()> serviceClock)
    : bounds(limits),
      clock(std::move(serviceClock)),
      startedAt(clock()),
      startedAtMs(QDateTime::currentMSecsSinceEpoch()) {}

qint64 WriteUpkeep::now() const {
    // Only the time since the start is added, so a later change of the wall clock does not make
    // settled actions older or younger. 2500 ms after a start at 1000000 this gives 1002500.
    return startedAtMs + std::chrono::duration_cast<std::chrono::milliseconds>(clock() - startedAt).count();
}

bool WriteUpkeep::due(const QString& owner) {
    const std::lock_guard lock(mutex);
    if (sinceLookedOver.size() >= mostCountedAccounts) sinceLookedOver.clear();
    // An account not yet in the hash starts at 0, which makes its first write due.
    int& count = sinceLookedOver[owner];
    const bool looks = count == 0;
    // With 64, the 1st, 65th and 129th writes are due. The lower limit of 1 avoids a division by
    // zero, and makes every write due.
    count = (count + 1) % std::max(bounds.lookedOverEvery, 1);
    return looks;
}

}  // namespace yunjie::store
