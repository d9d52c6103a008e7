#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "support/Headless.h"

namespace yunjie {

template <class T>
void PrintTo(Saturating<T> number, std::ostream* out) {
    *out << number.get();
}

inline void PrintTo(DateTime time, std::ostream* out) { *out << time.text(); }

namespace test {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// Each test starts in the game scene of a first run.
class GameTest : public testing::Test, public Headless {
protected:
    GameTest() { launch(); }
};

}  // namespace test
}  // namespace yunjie
