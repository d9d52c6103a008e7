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
/// The addresses that each account remembers having signed in from, the latest first.
constexpr int knownAddresses = 8;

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

/// How an account knows an address that has signed in to it. Not the address itself, so that the table is no record
/// of where its players have been.
QString knownAs(const QString& accountId, const std::string& address) {
    return digestOf(fmt::format("{} {}", accountId.toStdString(), address)).left(32);
}

struct Guess {
    std::optional<Account> account;
    bool lookAlike = false;
    /// The account's wait for its next guess, before this one and after it.
    qint64 waitedUntil = 0, nextGuessAt = 0;
};

/// Counts a guess before it is judged, so that guesses sent side by side are slowed like any others. The account's
/// wait holds only for an address that has guessed wrong at it before, and never for one that has signed in to it:
/// a stranger's guesses must not shut out its owner.
Guess admitGuess(Sql& sql, const QString& name, const std::string& address, bool suspect) {
    Guess guess;
    qint64 guesses = 0;
    QString knownFrom;
    sql.forEach(
        fmt::format("SELECT id, password_hash, guesses, next_guess_at, known_from FROM accounts WHERE name = ?{}",
                    sql.dialect.forUpdate),
        {name}, [&](const QSqlQuery& row) {
            guess.account = {row.value(0).toString(), row.value(1).toString()};
            guesses = row.value(2).toLongLong() + 1;
            guess.waitedUntil = row.value(3).toLongLong();
            knownFrom = row.value(4).toString();
        });
    if (!guess.account) {
        guess.lookAlike = hasLookAlike(sql, name);
        return guess;
    }

    const qint64 time = now();
    const qint64 longestWait = firstWaitMs << mostDoublings;
    const bool known = knownFrom.split(' ').contains(knownAs(guess.account->id, address));
    // A time further off than any wait means that the clock was put back.
    require(!suspect || known || time >= guess.waitedUntil || guess.waitedUntil - time > 2 * longestWait,
            Status::tooManyRequests, "too many wrong passwords; try again later");
    guess.nextGuessAt = guess.waitedUntil;
    if (guesses >= freeGuesses)
        guess.nextGuessAt = time + (firstWaitMs << std::min<qint64>(guesses - freeGuesses, mostDoublings));
    sql.run("UPDATE accounts SET guesses = ?, next_guess_at = ? WHERE id = ?",
            {guesses, guess.nextGuessAt, guess.account->id});
    return guess;
}

/// Undoes `admitGuess`, as far as no other guess has come since.
void withdrawGuess(Sql& sql, const Guess& guess) {
    sql.run(
        "UPDATE accounts SET guesses = guesses - 1, "
        "next_guess_at = CASE WHEN next_guess_at = ? THEN ? ELSE next_guess_at END WHERE id = ? AND guesses > 0",
        {guess.nextGuessAt, guess.waitedUntil, guess.account->id});
}

/// Remembers that the address has signed in to the account.
void rememberAddress(Sql& sql, const QString& accountId, const std::string& address) {
    const QString digest = knownAs(accountId, address);
    QStringList known = sql.value("SELECT known_from FROM accounts WHERE id = ?", {accountId})
                            .toString()
                            .split(' ', Qt::SkipEmptyParts);
    if (known.value(0) == digest) return;
    known.removeAll(digest);
    known.prepend(digest);
    sql.run("UPDATE accounts SET known_from = ? WHERE id = ?", {known.mid(0, knownAddresses).join(' '), accountId});
}

enum class Added { yes, raced, lookAlike };

/// The account remembers the address that made it, where there is one.
Added add(Sql& sql, const QString& name, const Account& account, const std::string& address) {
    const QString folded = foldedName(name);
    // Names that look alike may differ in every byte, so they lock one name in common.
    sql.lock("name " + folded);
    if (hasLookAlike(sql, name)) return Added::lookAlike;
    const int added = sql.run(
        "INSERT INTO accounts (id, name, folded, password_hash, made_from) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT DO NOTHING",
        {account.id, name, folded, account.passwordHash, QString::fromStdString(address)});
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

void addColumn(Sql& sql, const char* column, const std::string& type) {
    if (!sql.hasColumn("accounts", column))
        sql.once(fmt::format("ALTER TABLE accounts ADD COLUMN {} {}", column, type));
}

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
    // Accounts that an earlier version made remember no address.
    const std::string noAddress = fmt::format("{} NOT NULL DEFAULT ''", sql.dialect.text);
    if (!sql.hasColumn("accounts", "made_from")) {
        addColumn(sql, "made_from", noAddress);
        sql.once("CREATE INDEX accounts_made_from ON accounts (made_from)");
    }
    addColumn(sql, "known_from", noAddress);
    sql.run("DELETE FROM tokens WHERE used_at < ?", {now() - tokenLifetimeMs});
}

Users::Identified Users::identify(const QString& name, const QString& password, const std::string& address,
                                  bool suspect) {
    const Guess guess =
        database.write(accountNamed(name), [&](Sql& sql) { return admitGuess(sql, name, address, suspect); });
    const std::optional<Account>& known = guess.account;
    // A password that cannot be checked, or hashed, is not a wrong one, and the guess counts as none: the owner must
    // not be kept out by the store's own trouble.
    const auto hashed = [&](const auto& work) {
        try {
            return work();
        } catch (const HashingFailed& failure) {
            if (known) database.write(accountNamed(name), [&](Sql& sql) { withdrawGuess(sql, guess); });
            strangers.withdrawGuess(address, name);
            logLine("a password could not be checked",
                    fmt::format("for {} from {}: {}", quoted(name), address, failure.what()));
            throw Refusal(Status::unavailable, "the store cannot check passwords just now; try again");
        }
    };
    if (known && !known->passwordHash.isEmpty()) {
        if (hashed([&] { return passwordMatches(password, known->passwordHash); })) return {known->id, false};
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

    const Account made{known ? known->id : newId(), hashed([&] { return hashPassword(password); })};
    const Added added = database.write(accountNamed(name), [&](Sql& sql) {
        if (known) return giveFirstPassword(sql, made) ? Added::yes : Added::raced;
        return add(sql, name, made, address);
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
        rememberAddress(sql, id, address);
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
    if (add(sql, name, account, {}) == Added::yes) addToken(sql, token, account.id);
}

}  // namespace yunjie::store
