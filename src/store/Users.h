// Accounts and their sign-in tokens. All of their state is in the database, so any service process can answer.
#pragma once

#include <QJsonObject>

#include "store/Database.h"
#include "store/Player.h"

namespace yunjie::store {

class Users {
public:
    explicit Users(Database& shared) : database(shared) {}

    static void createTables(Sql& sql);

    /// Takes {"name","password"} and gives {"objectId","name","token"}. A new name is registered.
    QJsonObject signIn(const QJsonObject& credentials);
    void logOut(std::string_view token);

    /// Throws a `Refusal` if nobody holds this token.
    Player holderOf(std::string_view token);

    /// Makes an answer of `signIn` hold in a database that has neither its id nor its name. The account has no
    /// password until its next sign-in gives it one, so this is for a store that serves one player.
    static void adopt(Sql& sql, const QJsonObject& login);

private:
    Database& database;
};

}  // namespace yunjie::store
