// One player's stored files. They lie in the database, so no name ever becomes a path.
#pragma once

#include "store/Classes.h"
#include "store/Sql.h"

namespace yunjie::store {

/// Another player's file is refused just like one that is not there.
class StoredFiles {
public:
    static constexpr std::size_t maxBytes = 4 << 20;
    /// One for each copy of the save, and room for two uploads that have no row yet.
    static int mostPerPlayer() { return copyClass.rowsPerPlayer + 2; }

    StoredFiles(Sql& connection, QString ownerId) : sql(connection), owner(std::move(ownerId)) {}

    static void createTable(Sql& sql);
    /// The first tables did not say which of a player's files is the older.
    static void upgradeTable(Sql& sql);

    /// Gives the file's id. A `repeatKey` that the owner has used before gives the file that was stored then.
    /// Beyond the quota, the oldest file that no row needs makes room.
    QString add(const QString& name, const QByteArray& bytes, std::string_view repeatKey);
    QByteArray read(const QString& id);
    bool exists(const QString& id);
    /// False if there is no such file.
    bool remove(const QString& id);

private:
    void makeRoom(const QStringList& oldestFirst);

    Sql& sql;
    const QString owner;
};

}  // namespace yunjie::store
