// Accounts and their sign-in tokens. All of their state is in the database, so any service process can answer.
#pragma once

#include <QJsonObject>

#include "store/Database.h"

namespace yunjie::store {

class Users {
public:
    explicit Users(Database& shared) : database(shared) {}

    static void createTables(Sql& sql);

    /// Takes {"name","password"} and gives {"objectId","name","token"}. A new name is registered.
    QJsonObject signIn(const QJsonObject& credentials);
    void logOut(std::string_view token);

    /// The id of the player who holds this token. Throws a `Refusal` if nobody does.
    QString holderOf(std::string_view token);

private:
    Database& database;
};

}  // namespace yunjie::store
