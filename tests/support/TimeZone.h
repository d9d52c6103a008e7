#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace yunjie::test {

/// Moves the process to a zone, given as a POSIX rule, for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* current = std::getenv("TZ")) before = current;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

}  // namespace yunjie::test
