/*
 * Checks the servant posts that rebirths open, and the daily wage that depends on the code of the
 * current post. Both screens share the field behind post(): one writes it and the other pays by
 * it.
 */
#include "online/SeatsTest.h"

namespace yunjie::test {

using Posts = SeatsTest;

TEST_F(Posts, ServantPostsOpenEveryHundredRebirths) {
    const std::pair<std::string, std::string> posts[] = {
        {"baiyi", "白衣"}, {"lanyi", "蓝衣"}, {"ziyi", "紫衣"}, {"chengyi", "橙衣"}, {"hongyi", "红衣"}};
    for (int code = 1; const auto& [action, colour] : posts) {
        for (const bool enough : {false, true}) {
            // For code 2 this gives 199 and then 200. One rebirth short, the post stays at code −
            // 1, the one taken in the round before.
            base().reincarnationCnt = 100 * code - !enough;
            open("PuTongZhiWei");
            EXPECT_EQ(interactable(fmt::format("PuTongZhiWei.sq{}", code)), enough);
            call("PuTongZhiWei." + action);
            EXPECT_EQ(post(), code - !enough);
        }
        EXPECT_EQ(text("PuTongZhiWei.say"), "已任职" + colour + "杂役");
        ++code;
    }
    call("PuTongZhiWei.baiyi");
    EXPECT_EQ(post(), 1);

    // A post above the servants' five is not given up for one of them.
    post() = 6;
    call("PuTongZhiWei.hongyi");
    EXPECT_EQ(post(), 6);
    EXPECT_TRUE(shown("PuTongZhiWei.go"));
}

TEST_F(Posts, EachPaysItsWageOnceADay) {
    const auto owned = [] { return std::array<Int64, 3>{base().contribute, player().yinYangShi, player().guYongQuan}; };
    constexpr int stones[] = {1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 9};
    for (int code = 1; code <= 11; ++code) {
        SCOPED_TRACE(code);
        wait(24h);
        open("Reward");
        base().contribute = player().yinYangShi = player().guYongQuan = 100;
        // 0 and 12 lie on either side of the valid codes and count as no post. Asking without one
        // does not use up the day.
        post() = code % 2 ? 0 : 12;
        call("Reward.getReward");
        EXPECT_EQ(text("Reward.sayText"), "当前无职位,领取寂寞x1");
        EXPECT_TRUE(interactable("Reward.rewardBt"));

        post() = code;
        call("Reward.getReward");
        // Code 7 pays 4 + 7 = 11 contribution, 4 stones and 2 vouchers on top of 100 each, so
        // owned() gives 111, 104 and 102.
        const int vouchers = code <= 5 ? 1 : code <= 10 ? 2 : 3;
        EXPECT_EQ(owned(), (std::array<Int64, 3>{104 + code, 100 + stones[code - 1], 100 + vouchers}));
        EXPECT_FALSE(interactable("Reward.rewardBt"));
    }
    EXPECT_EQ(text("Reward.sayText"), "当前职位迷惘塔主,领取成功");

    const auto paid = owned();
    restart();
    call("Reward.getReward");
    EXPECT_EQ(text("Reward.sayText"), "今日已经领取过奖励了");
    EXPECT_EQ(owned(), paid);
}

}  // namespace yunjie::test
