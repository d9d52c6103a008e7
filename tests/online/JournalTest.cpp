#include "online/ShelterTest.h"

namespace yunjie::test {

class StoreLine : public GameTest {
protected:
    StoreLine() {
        base().reincarnationCnt = 20;
        store.add("WorldBOSSAtt", {{"bossId", 0}, {"HP", "5000"}, {"maxHP", 10'000}});
    }
};

TEST_F(StoreLine, SaysWhenTheStoreDoesNotAnswerAndWhyUntilItDoes) {
    EXPECT_FALSE(shown("Journal.silence"));
    EXPECT_FALSE(shown("Journal.waiting")) << "a save from before has nothing pending";
    const std::pair<Cloud::Silence, const char*> failures[] = {{Cloud::Silence::unreachable, "连不上服务器"},
                                                               {Cloud::Silence::tooSlow, "服务器没有及时回应"},
                                                               {Cloud::Silence::busy, "服务器正忙"}};
    for (const char* action : {"World.findBoss", "Help.join1"}) {
        for (const auto& [failure, said] : failures) {
            SCOPED_TRACE(fmt::format("{}: {}", action, said));
            open(std::string_view(action).substr(0, std::string_view(action).find('.')));
            store.failure = failure;
            store.callsLeft = 0;
            call(action);
            EXPECT_THAT(text("Journal.silence"), testing::StartsWith(said));
            store.callsLeft = -1;
            call(action);
            EXPECT_FALSE(shown("Journal.silence"));
        }
    }
}

using Pending = ShelterTest;

TEST_F(Pending, TellsWhichActionWaitsAndWhatBecameOfIt) {
    open("Help");
    store.callsLeft = 1;
    call("Help.join3");
    EXPECT_EQ(text("Journal.waiting"), "等待服务器确认：加入庇护所");
    EXPECT_EQ(offer("Help.join3").lock, "等待服务器确认上次的加入庇护所");
    EXPECT_FALSE(shown("Journal.notice"));

    // The journal asks again a while later, or as soon as another call is answered.
    store.callsLeft = -1;
    frames(10);
    EXPECT_TRUE(shown("Journal.waiting"));
    frames(60);
    EXPECT_FALSE(shown("Journal.waiting"));
    EXPECT_EQ(text("Journal.notice"), "加入3号庇护所没有完成");
    EXPECT_TRUE(offer("Help.join3").open());
    call("Journal.dismiss");
    EXPECT_FALSE(shown("Journal.notice"));
}

}  // namespace yunjie::test
