#include "store/Users.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <QDateTime>

#include "store/Log.h"
#include "store/Refusal.h"
#include "store/Secrets.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

constexpr int tokenBytes = 32;
constexpr int longestPassword = 256, shortestNewPassword = 8;

// After the free guesses, each one has to wait twice as long as the one before it.
constexpr int freeGuesses = 5;
constexpr qint64 firstWaitMs = 2000;
constexpr int mostDoublings = 7;

/// A token that is not used for this long runs out. Its use is written down at most once in this time.
constexpr qint64 tokenLifetimeMs = 30LL * 24 * 3600 * 1000, tokenRenewalMs = 24LL * 3600 * 1000;
/// One for each of a player's devices. Beyond that, the one used longest ago goes.
constexpr int tokensPerAccount = 5;

struct Account {
    QString id;
    QString passwordHash;
};

QString accountNamed(const QString& name) { return "account " + name; }

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

bool hasLookAlike(Sql& sql, const QString& name) {
    return sql.value("SELECT 1 FROM accounts WHERE folded = ? AND name <> ?", {foldedName(name), name}).isValid();
}

void requireNoLookAlike(bool found) {
    require(!found, Status::unauthorized, "another account has a name that looks the same");
}

struct Guess {
    std::optional<Account> account;
    bool lookAlike = false;
};

/// Counts a guess before it is judged, so that guesses sent side by side are slowed like any others. The account's
/// wait holds only for an address that has guessed wrong at it before: a stranger's guesses must not shut out its
/// owner.
Guess admitGuess(Sql& sql, const QString& name, bool suspect) {
    Guess guess;
    qint64 guesses = 0;
    qint64 nextGuessAt = 0;
    sql.forEach(fmt::format("SELECT id, password_hash, guesses, next_guess_at FROM accounts WHERE name = ?{}",
                            sql.dialect.forUpdate),
                {name}, [&](const QSqlQuery& row) {
                    guess.account = {row.value(0).toString(), row.value(1).toString()};
                    guesses = row.value(2).toLongLong() + 1;
                    nextGuessAt = row.value(3).toLongLong();
                });
    if (!guess.account) {
        guess.lookAlike = hasLookAlike(sql, name);
        return guess;
    }

    const qint64 time = now();
    const qint64 longestWait = firstWaitMs << mostDoublings;
    // A time further off than any wait means that the clock was put back.
    require(!suspect || time >= nextGuessAt || nextGuessAt - time > 2 * longestWait, Status::tooManyRequests,
            "too many wrong passwords; try again later");
    if (guesses >= freeGuesses)
        nextGuessAt = time + (firstWaitMs << std::min<qint64>(guesses - freeGuesses, mostDoublings));
    sql.run("UPDATE accounts SET guesses = ?, next_guess_at = ? WHERE id = ?",
            {guesses, nextGuessAt, guess.account->id});
    return guess;
}

enum class Added { yes, raced, lookAlike };

Added add(Sql& sql, const QString& name, const Account& account) {
    const QString folded = foldedName(name);
    // Names that look alike may differ in every byte, so they lock one name in common.
    sql.lock("name " + folded);
    if (hasLookAlike(sql, name)) return Added::lookAlike;
    const int added =
        sql.run("INSERT INTO accounts (id, name, folded, password_hash) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                {account.id, name, folded, account.passwordHash});
    return added == 1 ? Added::yes : Added::raced;
}

void addToken(Sql& sql, const QString& token, const QString& accountId) {
    sql.run("INSERT INTO tokens (digest, account, used_at) VALUES (?, ?, ?)",
            {digestOf(token.toStdString()), accountId, now()});
    sql.run(
        "DELETE FROM tokens WHERE account = ? AND (used_at < ? OR digest NOT IN "
        "(SELECT digest FROM tokens WHERE account = ? ORDER BY used_at DESC, digest LIMIT ?))",
        {accountId, now() - tokenLifetimeMs, accountId, tokensPerAccount});
}

/// False if somebody else has just done so.
bool giveFirstPassword(Sql& sql, const Account& account) {
    return sql.run("UPDATE accounts SET password_hash = ? WHERE id = ? AND password_hash = ''",
                   {account.passwordHash, account.id}) == 1;
}

std::string quoted(const QString& text) { return fmt::format("{:?}", text.toStdString()); }

}  // namespace

void Users::createTables(Sql& sql) {
    sql.once(
        fmt::format("CREATE TABLE accounts (id {0} PRIMARY KEY, name {0} NOT NULL UNIQUE, password_hash TEXT NOT NULL, "
                    "guesses BIGINT NOT NULL DEFAULT 0, next_guess_at BIGINT NOT NULL DEFAULT 0)",
                    sql.dialect.text));
    sql.once(fmt::format("CREATE TABLE tokens (digest {0} PRIMARY KEY, account {0} NOT NULL)", sql.dialect.text));
}

void Users::upgradeTables(Sql& sql) {
    if (!sql.hasColumn("accounts", "folded")) {
        sql.once(fmt::format("ALTER TABLE accounts ADD COLUMN folded {} NOT NULL DEFAULT ''", sql.dialect.text));
        std::vector<std::pair<QString, QString>> accounts;
        sql.forEach("SELECT id, name FROM accounts", {}, [&](const QSqlQuery& row) {
            accounts.emplace_back(row.value(0).toString(), row.value(1).toString());
        });
        for (const auto& [id, name] : accounts) {
            sql.run("UPDATE accounts SET folded = ? WHERE id = ?", {foldedName(name), id});
        }
        sql.once("CREATE INDEX accounts_folded ON accounts (folded)");
    }
    if (!sql.hasColumn("tokens", "used_at")) {
        sql.once("ALTER TABLE tokens ADD COLUMN used_at BIGINT NOT NULL DEFAULT 0");
        // Every token that an earlier version gave out goes on working for a whole lifetime.
        sql.run("UPDATE tokens SET used_at = ?", {now()});
        sql.once("CREATE INDEX tokens_account ON tokens (account, used_at)");
    }
    sql.run("DELETE FROM tokens WHERE used_at < ?", {now() - tokenLifetimeMs});
}

Users::Identified Users::identify(const QString& name, const QString& password, const std::string& address,
                                  bool suspect) {
    const Guess guess = database.write(accountNamed(name), [&](Sql& sql) { return admitGuess(sql, name, suspect); });
    const std::optional<Account>& known = guess.account;
    if (known && !known->passwordHash.isEmpty()) {
        if (passwordMatches(password, known->passwordHash)) return {known->id, false};
        strangers.countWrong(address);
        logLine("a wrong password", fmt::format("for {} from {}", quoted(name), address));
        throw Refusal(Status::unauthorized, "the password is wrong");
    }
    if (!known) {
        // Nothing was guessed.
        strangers.forgetGuesses(address, name);
        require(isNewName(name), Status::badRequest,
                "a new name is not blank, and holds no character that cannot be seen");
        require(password.toUcs4().size() >= shortestNewPassword, Status::badRequest,
                "a new account's password has at least 8 characters");
        requireNoLookAlike(guess.lookAlike);
        capacity.requireRoomFor(0);
        strangers.admitRegistration(address);
    }

    const Account made{known ? known->id : newId(), hashPassword(password)};
    const Added added = database.write(accountNamed(name), [&](Sql& sql) {
        if (known) return giveFirstPassword(sql, made) ? Added::yes : Added::raced;
        return add(sql, name, made);
    });
    requireNoLookAlike(added == Added::lookAlike);
    if (added == Added::raced) return identify(name, password, address, suspect);
    return {made.id, !known};
}

QJsonObject Users::signIn(const QJsonObject& credentials, const std::string& address) {
    const QString name = credentials["name"].toString();
    const QString password = credentials["password"].toString();
    require(!name.isEmpty() && isPlainText(name), Status::badRequest,
            "a name has 1 to 128 characters, and no control characters");
    require(!password.isEmpty() && password.size() <= longestPassword && password.isValidUtf16(), Status::badRequest,
            "a password has 1 to 256 characters");

    const bool suspect = strangers.admitGuess(address, name);
    const Identified who = identify(name, password, address, suspect);
    const QString& id = who.id;
    const QString token = randomHex(tokenBytes);
    database.write(accountNamed(name), [&](Sql& sql) {
        sql.run("UPDATE accounts SET guesses = 0, next_guess_at = 0 WHERE id = ?", {id});
        addToken(sql, token, id);
    });
    strangers.forgetGuesses(address, name);
    logLine(who.isNew ? "registered" : "signed in",
            fmt::format("{} (id {}) from {}", quoted(name), id.toStdString(), address));
    return {{"objectId", id}, {"name", name}, {"token", token}};
}

void Users::logOut(std::string_view token) {
    const QString digest = digestOf(token);
    database.write("token " + digest, [&](Sql& sql) { sql.run("DELETE FROM tokens WHERE digest = ?", {digest}); });
}

Player Users::holderOf(std::string_view token) {
    const QString digest = digestOf(token);
    std::optional<Player> holder;
    qint64 usedAt = 0;
    database.read([&](Sql& sql) {
        sql.forEach(R"(SELECT account, EXISTS (SELECT 1 FROM "Ban" WHERE "userId" = account), used_at )"
                    "FROM tokens WHERE digest = ?",
                    {digest}, [&](const QSqlQuery& row) {
                        holder = {row.value(0).toString(), row.value(1).toBool()};
                        usedAt = row.value(2).toLongLong();
                    });
    });
    const qint64 time = now();
    const bool runOut = usedAt < time - tokenLifetimeMs;
    if (holder && (runOut || usedAt < time - tokenRenewalMs)) {
        database.write("token " + digest, [&](Sql& sql) {
            if (runOut) return sql.run("DELETE FROM tokens WHERE digest = ?", {digest});
            return sql.run("UPDATE tokens SET used_at = ? WHERE digest = ?", {time, digest});
        });
    }
    require(holder.has_value() && !runOut, Status::unauthorized, "sign in first");
    return *holder;
}

void Users::adopt(Sql& sql, const QJsonObject& login) {
    const Account account{login["objectId"].toString(), ""};
    const QString name = login["name"].toString(), token = login["token"].toString();
    if (account.id.isEmpty() || name.isEmpty() || token.isEmpty()) return;
    if (add(sql, name, account) == Added::yes) addToken(sql, token, account.id);
}

}  // namespace yunjie::store
