/*
 * Puts six seat rows into the store and gives the tests short ways to change seats, race rows and
 * the player's values. A seat with the userId "1" is vacant and goes by its title. Seats are found
 * by position, so the rows must stay in the order in which the constructor adds them.
 */
#pragma once

#include "support/GameTest.h"

namespace yunjie::test {

/// A player past the tower master's gate, and six vacant seats.
class SeatsTest : public GameTest {
protected:
    SeatsTest() {
        player().name = "小云";
        player().isPassMT0 = true;
        base().reincarnationCnt = 50;
        for (int number = 1; number <= 6; ++number) store.add("TaZhu", vacant(number));
    }

    // The number must be 1 to 6, since number − 1 indexes both tables. Seat 3 gets 2,400,000 for
    // each attribute.
    static CloudFields vacant(int number) {
        constexpr const char* titles[] = {"白衣守卫", "蓝衣守卫", "紫衣守卫", "橙衣守卫", "红衣守卫", "迷惘塔主"};
        constexpr std::int64_t values[] = {2'000'000, 2'200'000, 2'400'000, 2'600'000, 2'800'000, 3'000'000};
        const std::int64_t each = values[number - 1];
        return {{"ZhiWei", number}, {"userId", "1"},     {"userName", titles[number - 1]},
                {"STR", each},      {"AGI", each},       {"CONnew", each},
                {"INT", each},      {"LingHunDmg", 5000}};
    }

    // at() throws if the row is missing. Don't keep the reference once rows are added or removed.
    CloudFields& seat(int number) { return store.classes["TaZhu"].at(number - 1).fields; }

    void seatHolder(int number, const std::string& userId) {
        seat(number)["userId"] = userId;
        seat(number)["userName"] = userId;
    }

    void addProgress(const std::string& userId, std::int64_t points) {
        store.add("TaZhuJinDu", {{"userId", userId}, {"userName", userId}, {"JinDu", points}});
    }

    static void setValues(Int64 eachAttribute, Int64 soulDamage) {
        base().STR = base().AGI = base().CON = base().INT = eachAttribute;
        player().lingHunShangHai = soulDamage;
    }

    static Int64& post() { return player().taZhuPuTongZhiWei; }
};

}  // namespace yunjie::test
