#pragma once

#include <chrono>
#include <string>

#include "support/TempFolder.h"

namespace yunjie::test {

enum class Backend { SQLite, PostgreSQL };

/// How long a store in a test lets a peer be silent: longer than any test, since a busy machine may keep a peer from
/// its turn for seconds. Only a test of that limit sets one of its own.
inline constexpr std::chrono::milliseconds patience = std::chrono::hours(1);

const char* nameOf(Backend backend);

/// PostgreSQL is there only under tools/with-postgres.sh.
bool isAvailable(Backend backend);

/// A new, empty database that goes away with this object.
class TestDatabase {
public:
    explicit TestDatabase(Backend backend);
    ~TestDatabase();

    std::string location;

private:
    TempFolder folder;
    std::string postgresName;
};

}  // namespace yunjie::test
