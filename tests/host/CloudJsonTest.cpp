/*
 * Checks how settledSteps reads the store's answer into numbered steps and a flag for forgotten
 * ones.
 */
#include <gtest/gtest.h>

#include "host/CloudJson.h"

namespace yunjie::test {

TEST(CloudJson, ReadsWhetherTheStoreKnowsWhatBecameOfAnAction) {
    const Settled known = settledSteps(R"({"applied":{"2":{"status":200,"answer":{"id":"7"}}}})");
    EXPECT_FALSE(known.unknown);
    ASSERT_TRUE(known.contains(2));
    EXPECT_EQ(std::get<std::string>(known.at(2).at("id")), "7");

    // Once the flag is true, the applied steps may be empty or left out.
    for (const char* answer : {R"({"applied":{},"unknown":true})", R"({"unknown":true})"}) {
        const Settled forgotten = settledSteps(answer);
        EXPECT_TRUE(forgotten.unknown) << answer;
        EXPECT_TRUE(forgotten.empty()) << answer;
    }
    EXPECT_THROW(settledSteps(R"({"unknown":false})"), StoreError);
}

}  // namespace yunjie::test
