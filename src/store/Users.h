// Accounts and their sign-in tokens. All of their state is in the database, so any service process can answer; only
// what it knows of callers' addresses is its own.
#pragma once

#include <QJsonObject>

#include "store/Capacity.h"
#include "store/Database.h"
#include "store/Player.h"
#include "store/Strangers.h"

namespace yunjie::store {

class Users {
public:
    Users(Database& shared, Strangers& callers, Capacity& size)
        : database(shared), strangers(callers), capacity(size) {}

    static void createTables(Sql& sql);
    /// Gives the tables of an earlier version what they lack, and removes the tokens that have run out.
    static void upgradeTables(Sql& sql);

    /// Takes {"name","password"} and gives {"objectId","name","token"}. A new name is registered.
    QJsonObject signIn(const QJsonObject& credentials, const std::string& address);
    void logOut(std::string_view token);

    /// Throws a `Refusal` if nobody holds this token, or it has run out. Renews it now and then.
    Player holderOf(std::string_view token);

    /// Makes an answer of `signIn` hold in a database that has neither its id nor its name. The account has no
    /// password until its next sign-in gives it one, so this is for a store that serves one player.
    static void adopt(Sql& sql, const QJsonObject& login);

private:
    struct Identified {
        QString id;
        bool isNew;
    };

    Identified identify(const QString& name, const QString& password, const std::string& address, bool suspect);

    Database& database;
    Strangers& strangers;
    Capacity& capacity;
};

}  // namespace yunjie::store
