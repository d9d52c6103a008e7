#include "online/Names.h"

#include <gtest/gtest.h>

namespace yunjie::test {

TEST(Names, ALongOneIsCutBetweenCharactersAndOnlyOnce) {
    EXPECT_EQ(shortened("云阶守望者"), "云阶守望者");
    const std::string cut = shortened("a一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(cut, "a一二三四五六七八九十一二三四…");
    EXPECT_EQ(shortened(cut), cut);
    EXPECT_EQ(shortened(std::string(1000, '\x80')), "…");
}

}  // namespace yunjie::test
