#include "store/support/TestDatabase.h"

#include <QUrl>

#include "store/Secrets.h"
#include "store/Sql.h"

namespace yunjie::test {
namespace {

const char* cluster() { return std::getenv("YUNJIE_TEST_POSTGRES"); }

}  // namespace

const char* nameOf(Backend backend) { return backend == Backend::SQLite ? "SQLite" : "PostgreSQL"; }

bool isAvailable(Backend backend) { return backend == Backend::SQLite || cluster(); }

TestDatabase::TestDatabase(Backend backend) {
    if (backend == Backend::SQLite) {
        location = folder.path + "/store.sqlite";
        return;
    }
    postgresName = "test_" + store::newId().toStdString();
    store::Sql(cluster()).once("CREATE DATABASE " + postgresName);
    QUrl url(cluster());
    url.setPath(QString::fromStdString("/" + postgresName));
    location = url.toString().toStdString();
}

TestDatabase::~TestDatabase() {
    if (!postgresName.empty()) store::Sql(cluster()).once("DROP DATABASE " + postgresName + " WITH (FORCE)");
}

}  // namespace yunjie::test
