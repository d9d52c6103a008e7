/*
 * Moves the player between difficulties, areas and towers, and words the terms of each move. Every
 * step asks an `Offer` first, so the state that a button shows and the effect of pressing it come
 * from the same test. `Maps` moves within the current tower, one place at a time, while
 * `MTchoice::enter` changes towers and starts again at the first place. Both work on the shared
 * save record and clear the monsters, which belong to the place being left.
 */
#include "combat/Maps.h"

#include <algorithm>

#include "combat/AllMonsterData.h"
#include "combat/Formulas.h"
#include "combat/Monsters.h"
#include "combat/SpawnTable.h"
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/Towers.h"
#include "platform/engine/RichText.h"

namespace yunjie {
namespace {

using Names = Maps::Names;

// The default list starts with an empty name, so that difficulty 1 finds its name at index 1.
// Tower 0 passes its own beginning of seven named difficulties, which puts the first tinted word
// at index 8 and the last at 19.
Names tinted(std::string_view color, std::string_view words, Names names = {""}) {
    for (const auto word : split(words, ' ')) names.push_back(fmt::format("<color={}>{}</color>", color, word));
    return names;
}

Names areasOf(const Tower& tower) {
    // The empty entry at index 0 keeps areas counted from 1.
    Names names{""};
    for (int k = 1; k <= tower.areas; ++k) names.push_back(fmt::format("{}{}层", tower.name, Const::numeral(k)));
    return names;
}

// An index outside the list gives an empty name instead of a bad access. The view points into the
// list, so it must not outlive it.
std::string_view nameAt(const Names& names, int index) {
    return index >= 0 && index < std::ssize(names) ? std::string_view(names[index]) : "";
}

const Tower& currentTower() { return towers.at(player().curMT); }

void step(Int32& position, int direction, bool possible) {
    if (possible) {
        position += direction;
        Monsters::single->clearMonsters();
    }
    // Saves even if the move was refused.
    save();
}

}  // namespace

Maps::Maps()
    : Single(this),
      mapsName(tinted("#4B4B4BFF", "天穹 陨落 斩星 碎月 赤阳 御神 踏星河 寂灭 生 死 冥 渊",
                      {"", "新手", "<color=#00FF00FF>简单</color>", "<color=#0000FFFF>普通</color>",
                       "<color=#800080FF>困难</color>", "<color=#FFA500FF>噩梦</color>",
                       "<color=#FFD700FF>地狱</color>", "<color=#FF0000FF>灭世</color>"})),
      maps1Name(tinted("#FFB4B4", "暴食 色欲 贪婪 暴怒 懒惰 嫉妒 傲慢")),
      maps2Name(
          tinted("#FF00DC", "入殓 守灵 报丧 吊唁 鬼宴 妄曲 冥冢 镇魂 奈何 忘川 彼岸 人间 恶鬼 天人 修罗 大梦初醒")),
      maps3Name(tinted("#FF0000", "行星 恒星 星云 星系 总星系 域 界")),
      areaName(areasOf(towers[0])),
      area1Name(areasOf(towers[1])),
      area2Name(areasOf(towers[2])),
      area3Name(areasOf(towers[3])) {}

std::string_view Maps::difficultyName(int tower, int difficulty) const {
    // `at` throws for a tower outside 0 to 3, whereas an unknown difficulty merely gives an empty
    // name.
    return nameAt(*std::array{&mapsName, &maps1Name, &maps2Name, &maps3Name}.at(tower), difficulty);
}

std::string_view Maps::nameOfArea(int tower, int area) const {
    return nameAt(*std::array{&areaName, &area1Name, &area2Name, &area3Name}.at(tower), area);
}

bool Maps::hasNextMap() const { return player().stageRecord < currentTower().difficulties; }
bool Maps::hasMapBefore() const { return player().stageRecord > 1; }
bool Maps::hasProgressBefore() const { return player().progressRecord > 1; }

bool Maps::hasNextProgress() const {
    // Two limits apply: the area opened so far and the tower's height. With area 8 opened in a
    // tower of 20, the player can step on from 7 but not from 8.
    return player().progressRecord < std::min<int>(player().*currentTower().maxArea, currentTower().areas);
}

bool Maps::needsRebirths() const {
    return player().curMT == 0 && player().progressRecord >= lastFreeArea &&
           player().playerData.reincarnationCnt < rebirthsForDeepAreas;
}

Offer Maps::nextMapOffer() const { return Offer().unless(hasNextMap(), "已是最高难度"); }
Offer Maps::beforeMapOffer() const { return Offer().unless(hasMapBefore(), "已是最低难度"); }
Offer Maps::beforeProgressOffer() const { return Offer().unless(hasProgressBefore(), "已是第一层"); }

Offer Maps::nextProgressOffer() const {
    const bool atTheTop = player().progressRecord >= currentTower().areas;
    // Missing rebirths leave the offer open on purpose: the press has to reach `nextProgress`,
    // which then shows `zs15` to explain the refusal. Otherwise the reason depends on whether the
    // tower ends here or the next area is still to be won.
    return Offer().unless(hasNextProgress() || needsRebirths(), atTheTop ? "已是顶层" : "获胜后开启下一层");
}

void Maps::nextMap() { step(player().stageRecord, +1, nextMapOffer().open()); }
void Maps::beforeMap() { step(player().stageRecord, -1, beforeMapOffer().open()); }
void Maps::beforeProgress() { step(player().progressRecord, -1, beforeProgressOffer().open()); }

void Maps::nextProgress() {
    // While rebirths are missing, the press shows the notice and `step` gets false, so the area
    // stays the same.
    if (needsRebirths()) zs15.shown = true;
    step(player().progressRecord, +1, !needsRebirths() && nextProgressOffer().open());
}

namespace {

/// A text, with the numbers and names that it states in their order.
struct Worded {
    std::string text;
    std::vector<Int64> numbers;
    std::vector<std::string> names;
};

Worded natureOf(int tower) {
    const Tower& own = towers.at(tower);
    // Numbers are listed in the order in which the text states them; a phrase added with a number
    // needs a matching entry here.
    Worded nature{fmt::format("{}种难度，{}层。", own.difficulties, own.areas), {own.difficulties, own.areas}, {}};
    switch (tower) {
        case 0:
            nature.text += fmt::format("掉落百分比宝石，{}级起不再给经验。", Const::tower0LevelLimit);
            nature.numbers.push_back(Const::tower0LevelLimit);
            break;
        case 1: nature.text += "掉落七罪宝石；四率都不低于怪物才能造成伤害。"; break;
        case 2: nature.text += "获得临时属性点；只有特殊装备生效。"; break;
        default:
            nature.text +=
                fmt::format("获得金币。<color=#F2C46D>每次进入消耗{}张雇佣券。</color>", MTchoice::tower3Vouchers);
            nature.numbers.push_back(MTchoice::tower3Vouchers);
    }
    return nature;
}

/// "渊、迷惘十九层", without the colours of the names: a warning is read on a button that has turned red.
std::string placeIn(int tower, int difficulty, int area) {
    std::string names;
    // Parsing the name into runs and joining only their text drops the colour tags.
    for (const TextRun& run : parseRichText(Maps::single->difficultyName(tower, difficulty))) names += run.text;
    return fmt::format("{}、{}", names, Maps::single->nameOfArea(tower, area));
}

/// What entering this tower would throw away; empty if that is nothing.
Worded lossOfEntering(int tower) {
    const Data::PlayerSaveData& save = player();
    const int current = save.curMT;
    const Int64 vouchers = MTchoice::tower3Vouchers;
    // Leaving the paid tower forfeits the entry already paid for, wherever the player stands in
    // it.
    if (tower != current && current == MTchoice::paidTower) {
        return {
            fmt::format("再点一次：离开{}，这次入场作废，回来要再花{}张雇佣券。", towers.at(current).name, vouchers),
            {vouchers},
            {}};
    }
    const bool atTheStart = save.stageRecord == MTchoice::firstPlace && save.progressRecord == MTchoice::firstPlace;
    // No warning is given for going from an unpaid tower to another tower, or for entering an
    // unpaid one again from its first place. Entering the paid tower again does warn even there,
    // because it costs vouchers once more.
    if (tower != current || (atTheStart && tower != MTchoice::paidTower)) return {};
    const std::string here = placeIn(tower, save.stageRecord, save.progressRecord);
    const std::string start = placeIn(tower, MTchoice::firstPlace, MTchoice::firstPlace);
    if (tower == MTchoice::paidTower) {
        return {fmt::format("你已在{}。再点一次：再花{}张雇佣券，离开{}，回到{}。", towers.at(tower).name, vouchers,
                            here, start),
                {vouchers},
                {here, start}};
    }
    return {fmt::format("你已在{}。再点一次：离开{}，回到{}。", towers.at(tower).name, here, start), {}, {here, start}};
}

/// The terms of a tower: what it is like, and where an entry begins.
Worded termsOf(int tower) {
    // Extends text, numbers and names together, so the lists stay in step with the wording.
    Worded terms = natureOf(tower);
    const std::string start(Maps::single->nameOfArea(tower, MTchoice::firstPlace));
    terms.text += fmt::format("\n进入后从难度{}、{}重新开始。", MTchoice::firstPlace, start);
    terms.numbers.push_back(MTchoice::firstPlace);
    terms.names.push_back(start);
    return terms;
}

}  // namespace

Offer MTchoice::offerOf(int tower) {
    const Data::PlayerSaveData& save = player();
    // Terms and warning are filled in for closed towers too; the cases below only add the
    // condition for opening.
    Offer offer{.terms = termsOf(tower).text, .warning = lossOfEntering(tower).text};
    switch (tower) {
        case 1: return offer.unless(save.isPassMT0, "征服迷惘后开启");
        case 2: return offer.unless(save.isCompleteBlackVampireAchive, "达成黑吸血鬼成就后开启");
        case paidTower: return offer.unless(save.guYongQuan >= tower3Vouchers, "雇佣券不足");
        default: return offer;
    }
}

MTchoice::Stated MTchoice::statedOf(int tower) {
    // Uses the same builders as `offerOf`, so for an unchanged save these values match the
    // displayed texts.
    Worded terms = termsOf(tower), loss = lossOfEntering(tower);
    return {std::move(terms.numbers), std::move(loss.numbers), std::move(terms.names), std::move(loss.names)};
}

void MTchoice::enter(int tower) {
    if (!offerOf(tower).open()) {
        // Tower 0 has no condition and is never refused, so `tower - 1` cannot become -1 here.
        std::array{&go, &go1, &go2}[tower - 1]->shown = true;
        return;
    }
    // Paid only after the offer proved open, which for this tower means enough vouchers; the
    // balance cannot fall below 0.
    if (tower == paidTower) player().guYongQuan -= tower3Vouchers;
    player().stageRecord = player().progressRecord = firstPlace;
    player().curMT = tower;
    Monsters::single->clearMonsters();
    panel.shown = false;
}

int MTchoice::areaOfBlackVampires() {
    const std::vector<Habitat> roster = rosterOf(1);
    // The kind is found by its address in the monster table, not by name. The result is used
    // unchecked, so tower 1's roster must contain this kind with at least one area; the first one
    // listed is returned.
    return *std::ranges::find(roster, &AllMonsterData::blackVampire, &Habitat::kind)->areas.begin();
}

}  // namespace yunjie
