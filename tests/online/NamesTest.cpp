/*
 * Cuts long names short, then shows a player and a rival with right-to-left names on one screen
 * after another and searches what the screens say. The constructor fills the store for the boards,
 * the seats, the race, the world boss and the shelters. After each screen readEveryText() sorts
 * the texts that hold a name into two maps, by whether direction marks enclose it. The maps gather
 * over the whole test and are judged at its end, so a bare name on an early screen still fails it.
 */
#include "online/Names.h"

#include <set>

#include "combat/Fight.h"
#include "online/ShelterRow.h"
#include "online/Shelters.h"
#include "online/StatsRow.h"
#include "platform/engine/Slot.h"
#include "support/GameTest.h"

namespace yunjie::test {

// The limit counts bytes, not characters. The long name takes 1 + 20 × 3 = 61 bytes. The letter
// and fourteen characters make 43, and the three-byte ellipsis brings the result to 46, which is
// short enough to pass unchanged the second time. A thousand continuation bytes hold no place
// where a character starts, so nothing but the ellipsis is left.
TEST(Names, ALongOneIsCutBetweenCharactersAndOnlyOnce) {
    EXPECT_EQ(shortened("云阶守望者"), "云阶守望者");
    const std::string cut = shortened("a一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(cut, "a一二三四五六七八九十一二三四…");
    EXPECT_EQ(shortened(cut), cut);
    EXPECT_EQ(shortened(std::string(1000, '\x80')), "…");
}

/// The player and a rival, who leads the boards, holds the master's seat and leads the race, both with names that are
/// written from right to left.
class RightToLeft : public GameTest {
protected:
    static constexpr std::string_view hero = "مرحبا", rival = "שלום";

    RightToLeft() {
        player().name = std::string(hero);
        player().isPassMT0 = true;
        base().reincarnationCnt = 1000;
        base().STR = base().AGI = base().CON = base().INT = 1000;
        store.add(statsClass, {{"userId", "rival"},
                               {"userName", std::string(rival)},
                               {floorField, 50},
                               {rebirthsField, 50},
                               {"baseAtt", 1000}});
        constexpr const char* titles[] = {"白衣守卫", "蓝衣守卫", "紫衣守卫", "橙衣守卫", "红衣守卫"};
        for (int number = 1; number <= 5; ++number) {
            store.add("TaZhu", {{"ZhiWei", number},
                                {"userId", "1"},
                                {"userName", titles[number - 1]},
                                {"STR", 1},
                                {"AGI", 1},
                                {"CONnew", 1},
                                {"INT", 1},
                                {"LingHunDmg", 1}});
        }
        store.add("TaZhu", {{"ZhiWei", 6},
                            {"userId", "rival"},
                            {"userName", std::string(rival)},
                            {"STR", 1},
                            {"AGI", 1},
                            {"CONnew", 1},
                            {"INT", 1},
                            {"LingHunDmg", 1}});
        store.add("TaZhuJinDu", {{"userId", "rival"}, {"userName", std::string(rival)}, {"JinDu", 5}});
        store.add("WorldBOSSAtt", {{"bossId", 0}, {"HP", "5000000"}, {"maxHP", 10'000'000}});
        // initHelp adds its row at the end, so the number must be set right after each call, while
        // back() is still that row.
        for (int number = 1; number <= shelterCount; ++number) {
            call("Help.initHelp");
            store.classes[shelterClass].back().fields["helpId"] = number;
        }
    }

    /// Notes each text of the scene that holds a name, and whether the name stands between the marks that keep its
    /// direction to itself.
    void readEveryText() {
        // A set, so that a slot returned by more than one of the queries is read once.
        std::set<const Slot*> slots;
        for (const Panel& panel : engine().scene()->panels()) {
            std::ranges::copy(engine().scene()->componentsOn(panel.name), std::inserter(slots, slots.end()));
        }
        std::ranges::copy(engine().scene()->componentsOn(""), std::inserter(slots, slots.end()));
        for (const Slot* slot : slots) {
            for (const auto& [member, reading] : slot->members) {
                if (!reading.read) continue;
                const std::string text(reading.read().text.value_or(""));
                for (const std::string_view name : {hero, rival}) {
                    // The search goes on one byte after each hit, so a bare copy of a name is
                    // found even behind a marked one. Such a text then stands in both maps.
                    for (std::size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
                        const bool isolated = text.substr(0, at).ends_with("\u2068") &&
                                              text.substr(at + name.size()).starts_with("\u2069");
                        (isolated ? holding : bare)[slot->name + "." + member] = text;
                    }
                }
            }
        }
    }

    /// By the names of the texts, what they last said.
    std::map<std::string, std::string> holding, bare;
};

TEST_F(RightToLeft, NamesKeepTheirDirectionToThemselvesInEveryLine) {
    frames(90);
    readEveryText();
    // The main fight has to be read before this, as it is off for the rest of the test.
    Fight::single->setEnabled(false);

    open("PaiHang");
    readEveryText();
    open("PaihangFight");
    call("PaihangFight.initData");
    frames(20, 0.3f);
    readEveryText();

    open("TaZhu");
    readEveryText();
    open("TaZhuFight");
    call("TaZhuFight.fight");
    frames(20, 0.5f);
    readEveryText();

    open("Help");
    call("Help.join1");
    // A member's panel fetches the shelters once the last fetch is old enough.
    wait(7h);
    call("Help.getHelp");
    readEveryText();

    open("World");
    call("World.findBoss");
    call("World.initWorld");
    frames(5, 1);
    readEveryText();

    open("WorldBoss");
    call("WorldBoss.fight");
    readEveryText();

    open("EndlessMagicDomain");
    call("EndlessMagicDomain.initEndless");
    frames(20, 0.5f);
    readEveryText();

    open("CloudSave");
    readEveryText();

    for (const auto& [name, text] : bare) ADD_FAILURE() << name << " holds a name as it stands: " << text;
    // The map of bare names would also be empty if no name had been shown at all, so each of these
    // texts must have held a marked one.
    for (const char* text :
         {"Fight.nameText", "Fight.fightText", "PaiHang.top0", "PaihangFight.fightText", "PaihangFight.monsterNameText",
          "TaZhu.top1", "TaZhu.jinDuText", "TaZhuFight.fightText", "TaZhuFight.playerNameText", "Help.sayText",
          "World.fightText", "WorldBoss.fightText", "EndlessMagicDomain.fightText", "CloudSave.localName"}) {
        EXPECT_TRUE(holding.contains(text)) << text << " never showed a name";
    }
}

}  // namespace yunjie::test
