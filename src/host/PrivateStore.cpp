/*
 * Runs a store service over a local database file, begun when its address is first asked for.
 * Damage shows either as an error while starting or as a flag on the running service; both lead to
 * the step that drops the service and renames the file, after which a start makes a new one at the
 * old path.
 */
#include "host/PrivateStore.h"

#include <fmt/format.h>

#include <QDateTime>
#include <filesystem>

#include "store/Log.h"
#include "store/Service.h"

namespace yunjie {

PrivateStore::PrivateStore(Options chosen) : options(std::move(chosen)) {}

PrivateStore::~PrivateStore() = default;

bool PrivateStore::willBeReplaced() const { return service && service->foundDamage() && !keptAside; }

const std::string& PrivateStore::address(const QJsonObject& login) {
    if (willBeReplaced()) keepAside();
    try {
        if (!service) start(login);
    } catch (const store::DatabaseError& error) {
        if (!error.damaged || keptAside) throw;
        keepAside();
        start(login);
    }
    return service->address();
}

void PrivateStore::start(const QJsonObject& login) {
    // The file is checked and prepared before the service is made, so a throw in here leaves
    // `service` null and the next call starts over.
    store::Database database(options.databaseFile, 0);
    database.write([&](store::Sql& sql) {
        store::requireIntact(sql);
        store::setUpDatabase(sql, options.bossHp);
        store::Users::adopt(sql, login);
    });
    service = std::make_unique<store::Service>(
        store::Service::Options{.database = options.databaseFile, .readers = 1, .mostConnections = 16});
}

void PrivateStore::keepAside() {
    service.reset();
    const std::string& file = options.databaseFile;
    const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    std::string aside = fmt::format("{}.damaged-{}", file, stamp);
    for (int copy = 2; std::filesystem::exists(aside); ++copy)
        aside = fmt::format("{}.damaged-{}-{}", file, stamp, copy);

    // The journals go first. Left behind by a kill, they would be read as the new file's.
    for (const char* ending : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(file + ending)) std::filesystem::rename(file + ending, aside + ending);
    }
    // Reached only once the renames went through. From here on, damage met while starting goes to
    // the caller.
    keptAside = true;
    store::logLine("the damaged database was kept aside", aside);
}

}  // namespace yunjie
