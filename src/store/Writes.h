// The writes that a game names with a key, so that each is carried out once however often it is sent. A game gives
// one action of the player's several steps, "ACTION.1", "ACTION.2" and so on, and may later ask which of them were
// carried out: after that question the action is settled, and no step of it that is still missing is ever carried out.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

#include "store/Refusal.h"
#include "store/Sql.h"

namespace yunjie::store {

class Writes {
public:
    struct Key {
        QString action;
        qint64 step = 1;
    };

    struct Answer {
        Status status = Status::ok;
        QByteArray body;
    };

    /// Each account keeps the answers of its latest writes, and of no more.
    static constexpr int keptPerAccount = 256;

    /// Nothing for an empty key. An earlier version sent a bare action, which counts as its first step. Throws a
    /// `Refusal` for a key that is malformed.
    static std::optional<Key> parse(std::string_view header);

    /// What tells the request that a key came with from any other: a key is carried out for that request alone.
    static QString digestOf(std::string_view method, std::string_view path, const QByteArray& body);

    static void createTable(Sql& sql);
    /// Gives a table that an earlier version made what this one keeps beside each answer.
    static void upgradeTable(Sql& sql);

    Writes(Sql& connection, QString ownerId) : sql(connection), owner(std::move(ownerId)) {}

    /// For a write's transaction, before it changes anything: the answer that the same write was given before, if it
    /// was. Refuses a key that came with another request, and a write of an action that has been settled without it.
    std::optional<Answer> earlier(const Key& key, const QString& digest);

    /// For the same transaction, after the write.
    void record(const Key& key, const Answer& answer, const QString& digest = {});

    /// Gives {"applied": {"STEP": {"status": …, "answer": {…}}, …}} with the steps that were carried out, and lets no
    /// other step of the action be carried out from now on.
    QByteArray settle(const QString& action);

    /// Removes all that the account has left here.
    static void removeAll(Sql& sql, const QString& owner);

private:
    void lock(const QString& action);
    void dropTheOldest();

    Sql& sql;
    const QString owner;
};

}  // namespace yunjie::store
