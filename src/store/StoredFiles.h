// One player's stored files. They lie in the database, so no name ever becomes a path.
#pragma once

#include "store/Sql.h"

namespace yunjie::store {

/// Another player's file is refused just like one that is not there.
class StoredFiles {
public:
    static constexpr std::size_t maxBytes = 4 << 20;

    StoredFiles(Sql& connection, QString ownerId) : sql(connection), owner(std::move(ownerId)) {}

    static void createTable(Sql& sql);

    /// Gives the new file's id.
    QString add(const QString& name, const QByteArray& bytes);
    QByteArray read(const QString& id);
    void remove(const QString& id);

private:
    Sql& sql;
    const QString owner;
};

}  // namespace yunjie::store
