#include "store/StoredFiles.h"

#include <fmt/format.h>

#include "store/Refusal.h"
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

QString StoredFiles::add(const QString& name, const QByteArray& bytes) {
    require(!name.isEmpty() && isPlainText(name), Status::badRequest, "a file needs a plain name");
    const QString id = newId();
    sql.run("INSERT INTO files (id, owner, name, bytes) VALUES (?, ?, ?, ?)", {id, owner, name, bytes});
    return id;
}

QByteArray StoredFiles::read(const QString& id) {
    requireFile(isPlainText(id));
    const QVariant bytes = sql.value("SELECT bytes FROM files WHERE id = ? AND owner = ?", {id, owner});
    requireFile(bytes.isValid());
    return bytes.toByteArray();
}

void StoredFiles::remove(const QString& id) {
    requireFile(isPlainText(id) && sql.run("DELETE FROM files WHERE id = ? AND owner = ?", {id, owner}) == 1);
}

}  // namespace yunjie::store
