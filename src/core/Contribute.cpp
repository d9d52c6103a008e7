/*
 * Turns the player's contribution count into bonuses and shows them. `initContribute` first lets
 * `calContributeAdd` write the bonuses of the reached tiers into the player's record, and then
 * fills the labels from that record, so the order matters. The table rows use the same `Tier`
 * formulas as the grant, which keeps what a row promises in step with what is given.
 */
#include "core/Contribute.h"

#include "core/Attributes.h"
#include "core/PlayerManager.h"

namespace yunjie {
namespace {

/// What the three highest tiers give on top.
struct HighBonus {
    float flnalDmg, flnalExp, pointMult, baseMult, offlineMult;
};

struct Tier {
    int number;

    // The price doubles with each tier: 70 for tier 1, 280 for tier 3 and 70 << 8 = 17920 for tier
    // 9.
    int threshold() const { return Contribute::thresholdOf(number); }
    int expAndDamage() const { return 50 * number; }
    // The percentage of the attack interval that remains, not the cut: 90 at tier 1 and 10 at tier
    // 9. A tenth tier would bring it to 0.
    int interval() const { return 100 - 10 * number; }
    int diamonds() const { return 20 * number; }
    int drops() const { return 2 * number; }

    // Null below tier 7. Tier 9 reads `bonuses[2]`, the last row, so raising `tierCount` needs a
    // new row here too.
    const HighBonus* high() const {
        static constexpr HighBonus bonuses[] = {{0.5f, 2, 1, 0.5f, 1}, {1.5f, 5, 3, 1, 2}, {3, 10, 5, 2, 3}};
        constexpr int firstHighTier = 7;
        return number >= firstHighTier ? &bonuses[number - firstHighTier] : nullptr;
    }

    bool reached() const { return player().playerData.contribute >= threshold(); }
};

// Assigns instead of adding, so running it at each start does not pile bonuses up, and a higher
// tier replaces the values of the one below.
void grant(const Tier& tier, Data::PlayerData& base) {
    base.contributeExpAdd = base.contributeDmgAdd = tier.expAndDamage();
    base.contributeIntervalAdd = tier.interval();
    base.diamondAdd = tier.diamonds();
    base.equiGiveAdd = tier.drops();
    const HighBonus* high = tier.high();
    if (!high) return;
    base.flnalDmg = high->flnalDmg;
    base.flnalExp = high->flnalExp;
    base.offlineMult = high->offlineMult;
    for (const Attribute& attribute : fourAttributes) {
        base.*attribute.contributeMult = high->pointMult;
        base.*attribute.contributeBaseMult = high->baseMult;
    }
}

Contribute::TierRow rowFor(const Tier& tier) {
    std::string bonuses = fmt::format("经验与伤害+{}%  间隔{}%  钻石+{}%  爆率+{}%", tier.expAndDamage(),
                                      tier.interval(), tier.diamonds(), tier.drops());
    if (const HighBonus* high = tier.high()) {
        bonuses += fmt::format("\n最终伤害+{}倍  最终经验+{}倍  加点+{}倍  离线+{}倍", high->flnalDmg, high->flnalExp,
                               high->pointMult, high->offlineMult);
    }
    return {{fmt::format("第{}阶 · {}贡献", tier.number, tier.threshold())}, {bonuses}, {tier.reached()}};
}

}  // namespace

void Contribute::calContributeAdd() {
    // Thresholds rise with the number, so the first tier out of reach ends the walk. A
    // contribution of 300 passes 70, 140 and 280 but not 560, and leaves tier 3's values: 150%
    // experience and damage, interval 70%.
    for (Tier tier{1}; tier.number <= tierCount && tier.reached(); ++tier.number) grant(tier, player().playerData);
}

void Contribute::showPoints() { c1Text.text = fmt::format("贡献值:{}", player().playerData.contribute); }

void Contribute::initContribute() {
    calContributeAdd();
    const Data::PlayerData& base = player().playerData;
    showPoints();
    cExpText.text = fmt::format("经验加成:{}%", base.contributeExpAdd);
    cDmgText.text = fmt::format("伤害加成:{}%", base.contributeDmgAdd);
    cIntervalText.text = fmt::format("攻击间隔:{}%", base.contributeIntervalAdd);
    cDiamondText.text = fmt::format("钻石获取加成:{}%", base.diamondAdd);
    cEquiGiveText.text = fmt::format("装备爆率加成:{}%", base.equiGiveAdd);
    for (int i = 0; i < tierCount; ++i) tierRows[i] = rowFor(Tier{i + 1});
}

}  // namespace yunjie
