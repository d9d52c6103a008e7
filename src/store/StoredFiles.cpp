/*
 * Keeps players' files as rows of one table, where a rising ordinal tells which of an owner's
 * files is oldest. Adding a file locks the owner's belongings, reads the present rows, frees room
 * and only then inserts. On PostgreSQL that lock lasts as long as the transaction, so a whole call
 * belongs inside one.
 */
#include "store/StoredFiles.h"

#include <fmt/format.h>

#include "store/Player.h"
#include "store/Refusal.h"
#include "store/SaveCopies.h"
#include "store/Secrets.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

void requireFile(bool found) { require(found, Status::notFound, "there is no such file"); }

}  // namespace

void StoredFiles::createTable(Sql& sql) {
    sql.once(fmt::format("CREATE TABLE files (id {0} PRIMARY KEY, owner {0} NOT NULL, name {0} NOT NULL, bytes {1})",
                         sql.dialect.text, sql.dialect.bytes));
}

void StoredFiles::upgradeTable(Sql& sql) {
    if (sql.hasColumn("files", "ordinal")) return;
    // Files already stored all get 0, so they sort ahead of later ones, which start at 1, and make
    // room first.
    sql.once("ALTER TABLE files ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0");
    sql.once("CREATE INDEX files_owner ON files (owner, ordinal, id)");
}

QString StoredFiles::add(const QString& name, const QByteArray& bytes, std::string_view repeatKey) {
    require(!name.isEmpty() && isPlainText(name), Status::badRequest, "a file needs a plain name");
    const QString id = repeatKey.empty() ? newId() : idFrom(fmt::format("{} {}", owner.toStdString(), repeatKey));

    // Comes before the rows are read, or two uploads at once could take the same ordinal and
    // overrun the quota.
    sql.lock(belongingsOf(owner));
    QStringList own;
    qint64 lastOrdinal = 0;
    sql.forEach("SELECT id, ordinal FROM files WHERE owner = ? ORDER BY ordinal", {owner}, [&](const QSqlQuery& row) {
        own += row.value(0).toString();
        lastOrdinal = row.value(1).toLongLong();
    });
    // Must precede making room: a repeated upload adds nothing, so it may not cost the owner
    // another file.
    if (own.contains(id)) return id;
    makeRoom(own);
    sql.run("INSERT INTO files (id, owner, name, bytes, ordinal) VALUES (?, ?, ?, ?, ?)",
            {id, owner, name, bytes, lastOrdinal + 1});
    return id;
}

void StoredFiles::makeRoom(const QStringList& oldestFirst) {
    // Counts the file about to be added: with a quota of 7 and 8 stored, 8 + 1 - 7 = 2 must go.
    qsizetype tooMany = oldestFirst.size() + 1 - mostPerPlayer();
    if (tooMany <= 0) return;
    SaveCopies copies(sql, owner);
    // An earlier version may have let in more rows, which between them would need every file.
    copies.keepAtMost(copyClass.rowsPerPlayer);
    for (const QString& id : oldestFirst) {
        if (copies.needFile(id)) continue;
        remove(id);
        if (--tooMany == 0) return;
    }
}

QByteArray StoredFiles::read(const QString& id) {
    requireFile(isPlainText(id));
    const QVariant bytes = sql.value("SELECT bytes FROM files WHERE id = ? AND owner = ?", {id, owner});
    // An invalid value means no row; an empty file passes.
    requireFile(bytes.isValid());
    return bytes.toByteArray();
}

bool StoredFiles::exists(const QString& id) {
    return isPlainText(id) && sql.value("SELECT 1 FROM files WHERE id = ? AND owner = ?", {id, owner}).isValid();
}

bool StoredFiles::remove(const QString& id) {
    sql.lock(belongingsOf(owner));
    return isPlainText(id) && sql.run("DELETE FROM files WHERE id = ? AND owner = ?", {id, owner}) == 1;
}

}  // namespace yunjie::store
