#include "combat/Maps.h"

#include "combat/Monsters.h"
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "core/Towers.h"

namespace yunjie {
namespace {

using Names = Maps::Names;

Names tinted(std::string_view color, std::string_view words, Names names = {""}) {
    for (const auto word : split(words, ' ')) names.push_back(fmt::format("<color={}>{}</color>", color, word));
    return names;
}

Names areasOf(const Tower& tower) {
    Names names{""};
    for (int k = 1; k <= tower.areas; ++k) names.push_back(fmt::format("{}{}层", tower.name, Const::numeral(k)));
    return names;
}

std::string_view nameAt(const Names& names, int index) {
    return index >= 0 && index < std::ssize(names) ? std::string_view(names[index]) : "";
}

const Tower& currentTower() { return towers.at(player().curMT); }

void step(Int32& position, int direction, bool possible) {
    if (possible) {
        position += direction;
        Monsters::single->clearMonsters();
    }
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
    return nameAt(*std::array{&mapsName, &maps1Name, &maps2Name, &maps3Name}.at(tower), difficulty);
}

std::string_view Maps::nameOfArea(int tower, int area) const {
    return nameAt(*std::array{&areaName, &area1Name, &area2Name, &area3Name}.at(tower), area);
}

bool Maps::hasNextMap() const { return player().stageRecord < currentTower().difficulties; }
bool Maps::hasMapBefore() const { return player().stageRecord > 1; }
bool Maps::hasProgressBefore() const { return player().progressRecord > 1; }

bool Maps::hasNextProgress() const {
    return player().progressRecord < std::min<int>(player().*currentTower().maxArea, currentTower().areas);
}

bool Maps::needsRebirths() const {
    return player().curMT == 0 && player().progressRecord >= lastFreeArea &&
           player().playerData.reincarnationCnt < rebirthsForDeepAreas;
}

void Maps::nextMap() { step(player().stageRecord, +1, hasNextMap()); }
void Maps::beforeMap() { step(player().stageRecord, -1, hasMapBefore()); }
void Maps::beforeProgress() { step(player().progressRecord, -1, hasProgressBefore()); }

void Maps::nextProgress() {
    if (needsRebirths()) zs15.shown = true;
    step(player().progressRecord, +1, !needsRebirths() && hasNextProgress());
}

bool MTchoice::isOpen(int tower) {
    switch (tower) {
        case 1: return player().isPassMT0;
        case 2: return player().isCompleteBlackVampireAchive;
        case paidTower: return player().guYongQuan >= tower3Vouchers;
        default: return true;
    }
}

void MTchoice::choice0() { enter(0); }
void MTchoice::choice1() { enter(1); }
void MTchoice::choice2() { enter(2); }
void MTchoice::choice3() { enter(3); }

void MTchoice::enter(int tower) {
    if (!isOpen(tower)) {
        std::array{&go, &go1, &go2}[tower - 1]->shown = true;
        return;
    }
    if (tower == paidTower) player().guYongQuan -= tower3Vouchers;
    player().stageRecord = player().progressRecord = 1;
    player().curMT = tower;
    Monsters::single->clearMonsters();
    panel.shown = false;
}

}  // namespace yunjie
