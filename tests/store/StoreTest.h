#pragma once

#include <gmock/gmock.h>

#include <QJsonDocument>
#include <thread>

#include "store/Service.h"
#include "store/support/Caller.h"
#include "store/support/SampleRows.h"
#include "store/support/TestDatabase.h"

inline void PrintTo(const QJsonArray& json, std::ostream* out) { *out << QJsonDocument(json).toJson().data(); }
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace yunjie::test {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

inline void PrintTo(Backend backend, std::ostream* out) { *out << nameOf(backend); }

/// An empty database of each kind in turn.
class OnBothDatabases : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (!isAvailable(GetParam())) GTEST_SKIP() << "run this under tools/with-postgres.sh";
        database.emplace(GetParam());
    }

    /// Of a service that starts on first need.
    const std::string& address() {
        if (!service) service.emplace(store::Service::Options{.database = database->location, .timeout = patience});
        return service->address();
    }

    std::optional<TestDatabase> database;
    std::optional<store::Service> service;
};

#define ON_BOTH_DATABASES(Suite)   \
    using Suite = OnBothDatabases; \
    INSTANTIATE_TEST_SUITE_P(Store, Suite, testing::Values(Backend::SQLite, Backend::PostgreSQL))

/// One field of each row.
inline QJsonArray column(const QJsonArray& rows, const char* field) {
    QJsonArray values;
    for (const QJsonValue row : rows) values.append(row[field]);
    return values;
}

/// Runs `work(0)` to `work(count - 1)` side by side.
void allAtOnce(int count, const auto& work) {
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) threads.emplace_back(work, index);
}

}  // namespace yunjie::test
