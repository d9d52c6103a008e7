/*
 * Turns the store's list of shelters into the panel's text and the member's bonuses in the save
 * record. Opening the panel and the forced refresh both lead to fetchList, which asks the store
 * only when the list's window is due, then has initHelpPanel look for rows that list the player.
 * Each bonus is computed afresh from the shelter's level, the grade and the shop levels and
 * overwrites the old value, so repeated fetches do not stack. Without a shelter in
 * player().helpIdForMe nothing is fetched.
 */
#include "online/Help.h"

#include <algorithm>

#include "combat/Blows.h"
#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Names.h"

namespace yunjie {
namespace {

// Each of these writes bonuses into the save record. The first two give the lines that tell of them.

std::string grantGrade(int level) {
    Data::PlayerSaveData& record = player();
    const Grade& grade = gradeOf(record.helpContribute);
    record.helpExpMult = shareOfPercent(experiencePerShelterLevel) * toFloat(level) +
                         shareOfPercent(shelterExperience) + shareOfPercent(grade.experiencePercent);
    // These flags are only raised here, so a grade once reached stays recorded. start reads the
    // one for B to open the shop before any list has arrived.
    record.helpContributeOverB |= grade.points >= gradeB.points;
    record.helpContributeOverA |= grade.points >= gradeA.points;
    return fmt::format("{0}贡献等级为{1}\n{0}贡献等级加成{2}%最终经验\n", heroName(), grade.letter,
                       grade.experiencePercent);
}

std::string grantShelterBonus(int number, int level) {
    if (number < 1 || number > std::ssize(shelterBonuses)) return "";
    // Every multiplier is cleared first, or a player who moved to another shelter would keep the
    // former one's bonus beside the new one.
    for (const ShelterBonus& other : shelterBonuses) player().*other.multiplier = 0;
    const ShelterBonus& bonus = shelterBonuses[number - 1];
    // A whole factor, not a percentage: a multiplier of 2 is stored as 2 and shown as 200%.
    const int multiplier = bonus.at(level);
    player().*bonus.multiplier = toFloat(multiplier);
    return fmt::format("{0}号庇护所最终经验加成{1}%\n{0}号庇护所最终{2}加成{3}%\n", number,
                       shelterExperience + experiencePerShelterLevel * level, bonus.attribute, 100 * multiplier);
}

void grantGoods() {
    Data::PlayerSaveData& record = player();
    record.helpShopExpMult = shareOfPercent(experienceGood.perLevel) * toFloat(record.helpShop1Lv);
    record.helpShopBage = bagGood.perLevel * record.helpShop2Lv;
    record.helpShopTemp = shareOfPercent(temporaryGood.perLevel) * toFloat(record.helpShop3Lv);
}

}  // namespace

Help::Help() : Single(this) {
    for (int index = 0; index < shelterCount; ++index) doors[index].caption.text = fmt::format("{}号庇护所", index + 1);
}

Offer Help::refreshForceOffer() const {
    // Only a member's list is fetched: anyone else would have the card back and nothing more.
    return forced.offer(refreshBt)
        .unless(shelterGate.open(), shelterGate.condition())
        .unless(player().helpIdForMe != noShelter, "加入后开启");
}

void Help::start() {
    if (player().helpIdForMe == noShelter) return;
    if (player().helpContributeOverB) shopButton.interactable = true;
    spawn(getHelp());
}

// The result tells a forced refresh whether to keep the card: false brings it back, be it that
// nothing was asked, the player left meanwhile or the list came empty.
Task<bool> Help::fetchList() {
    const int home = player().helpIdForMe;
    if (!shelterGate.open() || home == noShelter) {
        strBt.interactable = false;
        co_return false;
    }
    const DateTime began = now();
    if (!shelterListWindow.due()) co_return false;

    userId = co_await playerId();
    std::vector<ShelterRow> shelters = co_await findShelters();
    // A list from before the player left would make them a member again.
    if (player().helpIdForMe != home) co_return false;
    helpList = std::move(shelters);
    // Marked only now, so a failed request leaves the window due, and with the time of asking
    // rather than that of the answer.
    shelterListWindow.use(began);
    initHelpPanel();
    co_return !helpList.empty();
}

void Help::initHelpPanel() {
    bool isMember = false;
    for (const ShelterRow& shelter : helpList) {
        const int number = shelter.shelterNumber(), level = shelter.level();
        // Both values come from the store and serve as indexes, so each is checked: shelter 1
        // colours doors[0].
        if (number >= 1 && number <= shelterCount && level >= 0 && level <= topShelterLevel) {
            doors[number - 1].caption.color = shelterLevels[level].color;
        }
        if (!shelter.lists(userId)) continue;
        fillAsMemberOf(shelter);
        isMember = true;
    }
    if (!isMember) sayText.text = fmt::format("{}未加入任意庇护所", heroName());
}

void Help::fillAsMemberOf(const ShelterRow& shelter) {
    const int number = shelter.shelterNumber();
    // A forged level must not reach the fight or the experience.
    const int level = std::clamp<int>(shelter.level(), 0, topShelterLevel);
    sayText.text = fmt::format(
        "{1}在{0}号庇护所\n{0}号庇护所等级为{2}\n{0}号庇护所管理者暂无\n{0}号庇护所总人数为{3}\n"
        "{0}号庇护所投入钻石{4}颗\n{0}号庇护所投入金币{5}枚\n",
        number, heroName(), level, shelter.headcount(), shownName(shelter.text("totalDiamond")),
        shownName(shelter.text("totalMoney")));
    // The store's listing overrides the shelter in the record.
    player().helpIdForMe = number;
    sayText.text += grantGrade(level);
    sayText.text += grantShelterBonus(number, level);
    grantGoods();
    save();
}

Task<> Help::initHelp() {
    co_await playerId();
    const std::vector<std::string> nobody;
    // The two totals are text, the form in which raisedTotals writes them back.
    const CloudFields fields{{"helpId", 1},       {"helpLv", 0}, {"totalPerson", 0},    {"totalDiamond", "0"},
                             {"totalMoney", "0"}, {"top1", ""},  {"allPerson", nobody}, {"allPersonName", nobody}};
    const WriteKey key = WriteKey::fresh();
    co_await cloud().create(shelterClass, fields, key);
}

}  // namespace yunjie
