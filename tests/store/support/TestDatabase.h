#pragma once

#include <string>

#include "support/TempFolder.h"

namespace yunjie::test {

enum class Backend { SQLite, PostgreSQL };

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
