/*
 * Turns the monster rosters into the rows of the handbook. `start` fills one list per tower
 * through `setChildSize`, and `see` switches between the tabs. For each row, `entryFor` builds a
 * monster at the shown difficulty to get its values, while small helpers word its rank, traits and
 * ratings. The rows hold finished text, so a changed roster shows up only after another filling.
 */
#include "combat/IllustratedHandbook.h"

#include <fmt/ranges.h>

#include "combat/SpawnTable.h"
#include "core/Const.h"
#include "core/Towers.h"
#include "platform/engine/Tabs.h"
#include "platform/services/DebugLog.h"

namespace yunjie {
namespace {

std::string rankOf(const MonsterKind& kind) {
    constexpr std::string_view colors[] = {"#C9D1F0", "#6BE08A", "#6FB6FF", "#C792FF", "#FFB259",
                                           "#FF7A7A", "#FFE45E", "#9FF5F0", "#FF9EE5"};
    // A negative level marks a kind without a class, shown as a rumour. Other levels index both
    // tables, so a new class needs a colour as well as a name.
    return kind.level < 0 ? "传闻"
                          : fmt::format("<color={}>{}</color>", colors[kind.level], monsterClassNames[kind.level]);
}

std::string_view talentOf(const MonsterKind& kind) {
    switch (kind.talent) {
        case Talent::thorns: return "荆棘：反弹受到的伤害";
        case Talent::voidStep: return "虚空：躲开一次攻击";
        case Talent::lifeSteal: return "吸血：按造成的伤害回血";
        case Talent::healing: return "治愈：回复自身生命";
        // Also catches `none`, so `traitsOf` must rule that out before calling.
        default: return "杀生：削去你的部分生命";
    }
}

std::string traitsOf(const MonsterKind& kind) {
    // A talent replaces the whole description: attack type, combo and first strike are left out
    // for such kinds.
    if (kind.talent != Talent::none) return fmt::format("{}级{}", kind.talentLv, talentOf(kind));
    constexpr std::string_view attacks[] = {"物理攻击", "法术攻击", "百分比攻击"};
    std::string traits(attacks[kind.type]);
    // `characteristic` counts the extra blows, so 2 is shown as a combo of 3, as many as
    // `attackInLowerTower` deals.
    if (kind.characteristic > 0) traits += fmt::format(" · {}连击", kind.characteristic + 1);
    if (kind.strikesFirst) traits += " · 先手";
    return traits;
}

std::string ratesOf(const MonsterKind& kind) {
    if (kind.type == DamageType::undiminished) return "四率在本塔不起作用";
    const MonsterKind::Ratings& rates = kind.ratings;
    return fmt::format("闪避{} · 免伤{} · 命中{} · 破免{}", rates.dodgeRate, rates.injuryFreeRate, rates.hitRate,
                       rates.brokenInjuryFreeRate);
}

IllustratedHandbook::Entry entryFor(const Habitat& habitat) {
    const MonsterKind& kind = *habitat.kind;
    const Data::MonsterData monster = kind(difficultyMultiplier(IllustratedHandbook::shownDifficulty));
    return {
        .picture = kind.picture(),
        .name = {monster.name},
        .rank = {rankOf(kind)},
        .habitat = {habitat.areas.empty() ? "无人见过" : fmt::format("{}层", fmt::join(habitat.areas, "、"))},
        .values = {fmt::format("生命 {}  攻击 {}  防御 {}", Const::convertData(monster.maxHP),
                               Const::convertData(std::max(monster.AD, monster.AP)), Const::convertData(monster.Def))},
        .traits = {traitsOf(kind)},
        .rates = {ratesOf(kind)}};
}

}  // namespace

void IllustratedHandbook::setChildSize() {
    // The order of the lists is what ties them to towers 0 to 3; swapping two would put monsters
    // under the wrong tab. Each list is cleared first, so filling again does not double the rows.
    for (int tower = 0; auto* rows : {&tujianGO, &tujian1GO, &tujian2GO, &tujian3GO}) {
        rows->clear();
        for (const Habitat& habitat : rosterOf(tower++)) rows->push_back(entryFor(habitat));
        debugLog("设置size");
    }
}

void IllustratedHandbook::see(std::size_t tower) {
    chooseTab(tower, {{MT01Go, MT01Bt}, {MT02Go, MT02Bt}, {MT03Go, MT03Bt}, {MT04Go, MT04Bt}});
}

std::size_t IllustratedHandbook::kinds() {
    std::size_t kinds = 0;
    // Adds up whole rosters, so a kind listed in two towers counts twice, just as it gets two
    // rows.
    for (int tower = 0; tower < std::ssize(towers); ++tower) kinds += rosterOf(tower).size();
    return kinds;
}

}  // namespace yunjie
