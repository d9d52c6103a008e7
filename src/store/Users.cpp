#include "store/Users.h"

#include <fmt/format.h>

#include <QDateTime>

#include "store/Refusal.h"
#include "store/Secrets.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

constexpr int tokenBytes = 32;
constexpr int longestPassword = 256;

// After the free guesses, each one has to wait twice as long as the one before it.
constexpr int freeGuesses = 5;
constexpr qint64 firstWaitMs = 2000;
constexpr int mostDoublings = 7;

struct Account {
    QString id;
    QString passwordHash;
};

QString accountNamed(const QString& name) { return "account " + name; }

/// Counts a guess before it is judged, so that guesses sent side by side are slowed like any others.
std::optional<Account> admitGuess(Sql& sql, const QString& name) {
    std::optional<Account> account;
    qint64 guesses = 0;
    qint64 nextGuessAt = 0;
    sql.forEach(fmt::format("SELECT id, password_hash, guesses, next_guess_at FROM accounts WHERE name = ?{}",
                            sql.dialect.forUpdate),
                {name}, [&](const QSqlQuery& row) {
                    account = {row.value(0).toString(), row.value(1).toString()};
                    guesses = row.value(2).toLongLong() + 1;
                    nextGuessAt = row.value(3).toLongLong();
                });
    if (!account) return std::nullopt;

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 longestWait = firstWaitMs << mostDoublings;
    // A time further off than any wait means that the clock was put back.
    require(now >= nextGuessAt || nextGuessAt - now > 2 * longestWait, Status::tooManyRequests,
            "too many wrong passwords; try again later");
    if (guesses >= freeGuesses)
        nextGuessAt = now + (firstWaitMs << std::min<qint64>(guesses - freeGuesses, mostDoublings));
    sql.run("UPDATE accounts SET guesses = ?, next_guess_at = ? WHERE id = ?", {guesses, nextGuessAt, account->id});
    return account;
}

/// False if somebody else has just taken the name.
bool add(Sql& sql, const QString& name, const Account& account) {
    return sql.run("INSERT INTO accounts (id, name, password_hash) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                   {account.id, name, account.passwordHash}) == 1;
}

void addToken(Sql& sql, const QString& token, const QString& accountId) {
    sql.run("INSERT INTO tokens (digest, account) VALUES (?, ?)", {digestOf(token.toStdString()), accountId});
}

/// False if somebody else has just done so.
bool giveFirstPassword(Sql& sql, const Account& account) {
    return sql.run("UPDATE accounts SET password_hash = ? WHERE id = ? AND password_hash = ''",
                   {account.passwordHash, account.id}) == 1;
}

QString identify(Database& database, const QString& name, const QString& password) {
    const auto known = database.write(accountNamed(name), [&](Sql& sql) { return admitGuess(sql, name); });
    if (known && !known->passwordHash.isEmpty()) {
        require(passwordMatches(password, known->passwordHash), Status::unauthorized, "the password is wrong");
        return known->id;
    }
    const Account made{known ? known->id : newId(), hashPassword(password)};
    const bool taken = database.write(
        accountNamed(name), [&](Sql& sql) { return known ? giveFirstPassword(sql, made) : add(sql, name, made); });
    return taken ? made.id : identify(database, name, password);
}

}  // namespace

void Users::createTables(Sql& sql) {
    sql.once(
        fmt::format("CREATE TABLE accounts (id {0} PRIMARY KEY, name {0} NOT NULL UNIQUE, password_hash TEXT NOT NULL, "
                    "guesses BIGINT NOT NULL DEFAULT 0, next_guess_at BIGINT NOT NULL DEFAULT 0)",
                    sql.dialect.text));
    sql.once(fmt::format("CREATE TABLE tokens (digest {0} PRIMARY KEY, account {0} NOT NULL)", sql.dialect.text));
}

QJsonObject Users::signIn(const QJsonObject& credentials) {
    const QString name = credentials["name"].toString();
    const QString password = credentials["password"].toString();
    require(!name.isEmpty() && isPlainText(name), Status::badRequest,
            "a name has 1 to 128 characters, and no control characters");
    require(!password.isEmpty() && password.size() <= longestPassword, Status::badRequest,
            "a password has 1 to 256 characters");

    const QString id = identify(database, name, password);
    const QString token = randomHex(tokenBytes);
    database.write(accountNamed(name), [&](Sql& sql) {
        sql.run("UPDATE accounts SET guesses = 0, next_guess_at = 0 WHERE id = ?", {id});
        addToken(sql, token, id);
    });
    return {{"objectId", id}, {"name", name}, {"token", token}};
}

void Users::logOut(std::string_view token) {
    const QString digest = digestOf(token);
    database.write("token " + digest, [&](Sql& sql) { sql.run("DELETE FROM tokens WHERE digest = ?", {digest}); });
}

Player Users::holderOf(std::string_view token) {
    const QString digest = digestOf(token);
    std::optional<Player> holder;
    database.read([&](Sql& sql) {
        sql.forEach(
            R"(SELECT account, EXISTS (SELECT 1 FROM "Ban" WHERE "userId" = account) FROM tokens WHERE digest = ?)",
            {digest}, [&](const QSqlQuery& row) {
                holder = {row.value(0).toString(), row.value(1).toBool()};
            });
    });
    require(holder.has_value(), Status::unauthorized, "sign in first");
    return *holder;
}

void Users::adopt(Sql& sql, const QJsonObject& login) {
    const Account account{login["objectId"].toString(), ""};
    const QString name = login["name"].toString(), token = login["token"].toString();
    if (account.id.isEmpty() || name.isEmpty() || token.isEmpty()) return;
    if (add(sql, name, account)) addToken(sql, token, account.id);
}

}  // namespace yunjie::store
