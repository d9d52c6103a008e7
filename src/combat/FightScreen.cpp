// The texts and gauges of the main fight.
#include "combat/Blows.h"
#include "combat/Fight.h"
#include "combat/Formulas.h"
#include "combat/Maps.h"
#include "combat/SpawnTable.h"
#include "core/Const.h"
#include "core/EncodeAndDecode.h"
#include "core/PlayerManager.h"
#include "core/Posts.h"
#include "core/Towers.h"

namespace yunjie {
namespace {

/// Rewrites a label in its own buffer: all of this runs in every fighting frame.
template <class... Values>
void write(Label& label, fmt::format_string<Values...> format, Values&&... values) {
    // The text is finished in a separate buffer before the label changes. Short texts fit in the
    // buffer's inline storage, so they need no heap allocation.
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), format, std::forward<Values>(values)...);
    label.text.assign(text.data(), text.size());
}

std::optional<DateTime> decodeCreateTime(const Text& createTime) {
    try {
        return EncodeAndDecode::DecryptDateTime(createTime.str(), EncodeAndDecode::scramblerKey());
    } catch (const std::invalid_argument&) {
        // A creation time that cannot be read is no error for the fight: `showPlayTime` then
        // leaves its label blank.
        return std::nullopt;
    }
}

}  // namespace

void Fight::updateUI() {
    max4();
    showPlayer();
    showTeam();
    showPosition();
}

void Fight::chengHao() {
    const Int64 post = player().taZhuPuTongZhiWei;
    if (post == Post::none) chenghaoText.text.clear();
    // Keeps the index into `postNames` within range. A post above `master` leaves the label as it
    // was, while `none` has just cleared it.
    if (post <= Post::none || post > Post::master) return;
    const auto color = post == Post::master ? "#FFF900" : post >= Post::firstGuard ? "#D300FF" : "#00A2FF";
    write(chenghaoText, "<color={}>[{}]</color>", color, postNames[post]);
}

// Two records are shown side by side: health comes from the combat record `playerData`, level and
// experience from the saved one, `base`.
void Fight::showPlayer() {
    const Data::PlayerData& base = player().playerData;
    chengHao();
    nameText.text = heroName();
    showPlayTime();
    write(playerHPText, "{} / {}", playerData.HP, playerData.maxHP);
    playerHPSlider.show(playerData.HP, playerData.maxHP);
    const Int64 needed = Const::neededExp();
    write(playerExpText, "{} / {}", Const::convertData(base.Exp), Const::convertData(needed));
    playerExpSlider.show(base.Exp, needed);
    write(levelMsg, "等级:{}({}转)", base.level, base.reincarnationCnt);
}

void Fight::showPlayTime() {
    // Decrypting in every frame would be wasteful, so the result is kept until the encrypted text
    // changes. The text is remembered before decoding, which means an unreadable one is tried once
    // and not again in each frame.
    if (decodedCreateTime.str() != player().createTime.str()) {
        decodedCreateTime = player().createTime;
        createdAt = decodeCreateTime(decodedCreateTime);
    }
    if (!createdAt) return playText.text.clear();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now() - *createdAt).count();
    // For example, 90,061 seconds are shown as 1 day, 1 hour, 1 minute and 1 second.
    write(playText, "游玩时长:{}天{}时{}分{}秒", seconds / 86'400, seconds / 3600 % 24, seconds / 60 % 60,
          seconds % 60);
}

void Fight::showTeam() {
    for (Data::Monster& monster : monsters) {
        const Data::MonsterData& data = monster.monsterData;
        showHealth(data.HP, data.maxHP, monster.monsterHPText, monster.monsterHPSlider);
    }
}

void Fight::showPosition() {
    constexpr std::string_view towerColors[] = {"white", "#01FF00", "#00A2FF", "#D300FF"};
    const Data::PlayerSaveData& save = player();
    // `curMT` indexes `towerColors` and `towers` below, so a place that is no tower must leave
    // here; the labels then keep their last text.
    if (!isTower(save.curMT)) return;
    // The multiplier follows the difficulty only in the lower towers; the upper ones show a flat
    // 5.
    const Int64 multiplier = isLowerTower(save.curMT) ? difficultyMultiplier(save.stageRecord) : Int64(5);
    write(curMT, "地图:<color={}>{}</color>", towerColors[save.curMT], towers[save.curMT].name);
    write(mapMsg, "难度:{}({}倍)", Maps::single->difficultyName(save.curMT, save.stageRecord), multiplier);
    write(progressMsg, "区域:{}", Maps::single->nameOfArea(save.curMT, save.progressRecord));
}

}  // namespace yunjie
