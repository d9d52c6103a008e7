/*
 * Fills the labels of the character sheet from two records: the saved one gives level, experience
 * and free points, the combat one the fighting values. Nothing here watches for changes, so the
 * labels keep their old text until the next refresh.
 */
#include "core/PlayerAttributePanel.h"

#include "core/Attributes.h"
#include "core/Const.h"
#include "core/PlayerManager.h"

namespace yunjie {

void PlayerAttributePanel::refreshAttributePanel() {
    const Data::PlayerData& base = player().playerData;
    const Data::PlayerData& combat = combatRecord();
    // The total comes from the combat record and the bracket from the saved points, so a strength
    // of 120 in the fight beside 30 weighted points reads 力量:120(+30).
    const auto attributeLine = [&](std::string_view name, const Attribute& attribute) {
        return fmt::format("{}:{}(+{})", name, combat.*attribute.value, toInt64(attribute.weightedPoints(base)));
    };

    levelText.text = fmt::format("等级:{}", base.level);
    ExpText.text = "经验:" + Const::convertData(base.Exp);
    combatPowerText.text = fmt::format("战力:{}", combat.combatPower);
    ADText.text = fmt::format("物理攻击:{}", combat.AD);
    APText.text = fmt::format("法力:{}", combat.AP);
    DefText.text = fmt::format("防御:{}", combat.Def);
    maxHPText.text = fmt::format("生命值:{}", combat.maxHP);
    attackIntervalText.text = fmt::format("攻击间隔:{}/s", realText(combat.attackInterval));
    criticalRateText.text = fmt::format("暴击率:{}%", realText(combat.criticalRate));
    criticalDamageText.text = fmt::format("暴击伤害:{}%", realText(combat.criticalDamage));
    dodgeRateText.text = fmt::format("闪避率:{}%", realText(combat.dodgeRate));
    STRText.text = attributeLine("力量", strength);
    AGIText.text = attributeLine("敏捷", agility);
    CONText.text = attributeLine("体质", constitution);
    INTText.text = attributeLine("智力", intelligence);
    pointLeftText.text = fmt::format("剩余点数:{}", base.pointLeft);
}

}  // namespace yunjie
