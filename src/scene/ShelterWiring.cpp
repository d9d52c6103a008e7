/*
 * Connects the shelter list, the daily strengthening and the shelter shop to one Help component.
 * wireShelters adds that component first and hands it to wireDoors, wireOffer and wireShop, which
 * bind numbered controls to its doors and shelves. The readouts take membership, contribution and
 * bonuses from the player's save record at the moment they are called. Locks are built from lists
 * of conditions, each with the words to show when it fails.
 */
#include "core/Const.h"
#include "core/Gates.h"
#include "online/Help.h"
#include "platform/Scene.h"
#include "scene/Locks.h"
#include "scene/Reopening.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

bool isMember() { return player().helpIdForMe != noShelter; }

// Shelter numbers start at 1 and the bonus table at 0, so number 1 reads entry 0. Numbers past the
// end of the table are valid shelters that give experience only, and the guard keeps them from
// indexing beyond it. A number below 1 must not be passed.
std::string promiseOf(int number) {
    if (number > std::ssize(shelterBonuses)) return "仅经验加成";
    const ShelterBonus& bonus = shelterBonuses[number - 1];
    return fmt::format("{}×{}至{}", bonus.attribute, bonus.at(0), bonus.at(topShelterLevel));
}

/// What the save record holds, which is all that the panel knows between two fetches.
std::string bonusesInForce() {
    if (!isMember())
        return fmt::format("选一座加入：每座都有{}%起的最终经验加成，1至{}号另有属性加成。", shelterExperience,
                           shelterBonuses.size());
    // A member with an experience bonus of 0 has joined but has no bonus in the record yet, so the
    // text points to the next refresh instead of showing +0%.
    if (player().helpExpMult == 0) return "加成将在下次刷新后生效。";
    // The record holds a fraction: 0.2 is shown as 20%.
    std::string text = fmt::format("生效中：最终经验+{}%", realText(100 * player().helpExpMult));
    for (const ShelterBonus& bonus : shelterBonuses) {
        // bonus.multiplier is a pointer to a member of the player record, so one loop can read a
        // different field for each table entry. A value of 0 means that the bonus is not in force,
        // and it is left out.
        const float multiplier = player().*bonus.multiplier;
        if (multiplier != 0) text += fmt::format("，{}×{}", bonus.attribute, multiplier);
    }
    return text;
}

std::string nextRefresh() {
    if (!isMember()) return "加入后才能查看详情";
    // Once the list window is due there is no time to wait for, so the sentence starts directly
    // with the restart hint.
    const std::string from = shelterListWindow.due() ? "" : reopening(shelterListWindow) + "后";
    return from + "重启游戏，或隔天再来，即免费刷新";
}

// Gives the reason for a shop button that cannot be pressed. The contribution grade is checked
// first, so a player below it reads about the grade whether or not he is a member.
std::string shopHint() {
    if (!player().helpContributeOverB) return "贡献B级开启";
    return isMember() ? "重启游戏后开启" : "成员专享";
}

std::string costText(Int64 gold, Int64 diamonds) {
    return fmt::format("{}金币、{}钻石", Const::spoken(gold), Const::spoken(diamonds));
}

// The cost text is built once and copied into the readout, while affordability is tested on each
// call. The offer is captured by reference and must therefore outlive the scene's readouts.
void wireOffer(const Wiring<Help>& help, const std::string& name, const ShelterOffer& offer) {
    const std::string cost = costText(offer.gold(), offer.diamonds());
    help.words(name + "Gives", "{} 贡献+{}", offer.name, offer.points);
    help.words(name + "Cost", "{}", cost);
    help.readout(name + "Lock", [&offer, cost] {
        // Both offers test the same daily limit, so taking one of them locks the other until the
        // next day.
        return firstLock({lockLabel(!shelterStrengthening.usedToday(), "今日已强化，明天再来"),
                          lockLabel(offer.affordable(), "不足" + cost)});
    });
}

void wireDoors(const Wiring<Help>& help) {
    for (int number = 1; number <= shelterCount; ++number) {
        // Names and join() use the shelter number from 1, the doors array counts from 0: "join1"
        // goes with doors[0].
        help.action(fmt::format("join{}", number), [help, number] { return help->join(number); });
        help.control(fmt::format("help{}Text", number), help->doors[number - 1].caption);
        help.control(fmt::format("help{}Button", number), help->doors[number - 1].joinButton);
        help.readout(fmt::format("promise{}", number), [number] { return promiseOf(number); });
        help.readout(fmt::format("isHome{}", number), [number] { return Object{player().helpIdForMe == number}; });
    }
}

void wireShop(Scene& scene, const Wiring<Help>& help) {
    scene.addPanel({.name = "HelpShop", .view = "online/ShelterShop", .parent = "Help", .opened = [help] {
                        help->refreshShop();
                    }});
    EXPOSE(help, refreshShop, shopButton, helpShopSayText, helpShopMoneyText);
    help.readout("shopHint", [help] { return help->shopButton.interactable ? "花费庇护石" : shopHint(); });

    // The loop variable is a reference, so the lambdas that capture &good refer to the entry in
    // shelterGoods and not to something that ends with the loop. The number is raised at the foot
    // of the body; a continue added above it would bind two goods to one shelf.
    for (int number = 1; const ShelterGood& good : shelterGoods) {
        Help::Shelf& shelf = help->shelves[number - 1];
        help.action(fmt::format("shop{}", number), [help, &good] { help->buy(good); });
        help.control(fmt::format("shop{}LvText", number), shelf.levelText);
        help.control(fmt::format("shop{}MsgText", number), shelf.effectText);
        help.control(fmt::format("helpShop{}UpButton", number), shelf.upButton);
        // good.level points to the field of the player record that holds this good's level, so the
        // price moves with each purchase.
        help.readout(fmt::format("shop{}Price", number),
                     [&good] { return fmt::format("{}庇护石", ShelterGood::priceAt(player().*good.level)); });
        help.readout(fmt::format("shop{}Lock", number), [&good] {
            const Int32 level = player().*good.level;
            const Int64 price = ShelterGood::priceAt(level);
            // Reaching topLevel locks the good whatever the player owns. Holding exactly the price
            // is enough to buy.
            return firstLock({lockLabel(level < ShelterGood::topLevel, "已满级"),
                              lockLabel(player().helpShopMoney >= price, fmt::format("不足{}庇护石", price))});
        });
        // The unit comes from the last character of the effect text: a percent sign there gives
        // "%", anything else counts in slots.
        help.words(fmt::format("shop{}Terms", number), "每级+{}{}，最高{}级", good.perLevel,
                   good.effect.ends_with('%') ? "%" : "格", ShelterGood::topLevel);
        ++number;
    }
}

}  // namespace

void wireShelters(Scene& scene) {
    scene.addPanel({.name = "Help",
                    .view = "online/Shelters",
                    .parent = "Challenges",
                    .object = &LimitRecCnt::single->helpGo,
                    .gate = "LimitRecCnt.help"});
    const auto help = scene.add<Help>("Help").startsWith("Help", Renew::onANewDay);
    EXPOSE(help, getHelp, refreshForce, initHelpPanel, initHelp, leave, sayText, refreshSayText, refreshBt,
           leaveButton);
    help.words("strengthenTerms", "每天任选一种，庇护所都得到{}金币和{}钻石。",
               Const::spoken(ShelterOffer::goldPerPoint), Const::spoken(ShelterOffer::diamondsPerPoint));
    // The grade table is read by index here: entry 3 is grade D and entry 2 is grade C. Reordering
    // the table would change these lines without an error.
    help.words("gradeD", "{}点：最终经验+{}%", grades[3].points, grades[3].experiencePercent);
    help.words("gradeC", "{}点：最终经验+{}%", grades[2].points, grades[2].experiencePercent);
    help.words("gradeB", "{}点：开启商店，每点贡献另得1颗庇护石", gradeB.points);
    help.words("gradeA", "{}点：最高等级", gradeA.points);
    help.words("levelTerms", "全体成员的投入合计达到下列数目即升级，每级最终经验再+{}%。", experiencePerShelterLevel);
    // Levels start at 1 and include the top one, so shelterLevels needs topShelterLevel + 1
    // entries; entry 0 is not shown.
    for (int level = 1; level <= topShelterLevel; ++level) {
        help.words(fmt::format("level{}", level), "{}",
                   costText(shelterLevels[level].gold, shelterLevels[level].diamonds));
    }
    help.readout("member", [] { return Object{isMember()}; });
    help.readout("home", []() -> std::string {
        return isMember() ? fmt::format("我的庇护所：{}号", player().helpIdForMe) : "尚未加入庇护所";
    });
    help.readout("bonuses", bonusesInForce);
    help.readout("nextRefresh", nextRefresh);
    // A forced refresh needs membership as well as whatever adCardLock asks for.
    help.readout("refreshLock", [] { return firstLock({lockLabel(isMember(), "加入后开启"), adCardLock()}); });
    help.readout("leaveLock", [] { return lockLabel(!shelterLeaving.usedToday(), "今日已经离开过一次"); });
    wireDoors(help);

    scene.addPanel({.name = "HelpStrengthen", .view = "online/ShelterStrengthening", .parent = "Help"});
    EXPOSE(help, strHelp, str1Help, reward, strBt, strBt1, strBt5, strText, rewardButton, rewardSayText);
    wireOffer(help, "strHelp", plainOffer);
    wireOffer(help, "str1Help", superOffer);
    help.readout("points", [] { return fmt::format("我的贡献：{}点", player().helpContribute); });
    help.readout("strengthenHint", [] {
        return !isMember() ? "加入后开启" : shelterStrengthening.usedToday() ? "今日已强化" : "每天一次";
    });

    wireShop(scene, help);
}

}  // namespace yunjie
