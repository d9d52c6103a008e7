// What a won floor of the endless domain pays.
#include <algorithm>

#include "core/Attributes.h"
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "progression/EndlessMagicDomain.h"

namespace yunjie {
namespace {

using Save = Data::PlayerSaveData;

constexpr int shallowCoins = 1, deepCoins = 10, sinfulCoins = 1000;
// The record divided by 8000 gives the tier, capped at 3. A record of 20,000 is tier 2 and raises
// each cap by 100,000 for the floor won; from 24,000 on the raise stays at 150,000.
constexpr int floorsPerCapTier = 8000, highestCapTier = 3, capRaisePerTier = 50'000;
constexpr int firstFateStoneFloor = 1001;
constexpr float fateStoneChance = 5;

// Names a counter in the save by member pointer, so one code path in getEndlessBox can pay out
// whichever box was rolled.
struct Box {
    Int32 Save::*count;
    std::string_view material;
};

constexpr Box woodenBox{&Save::Endlessbox1, "木"}, ironBox{&Save::Endlessbox2, "铁"}, goldBox{&Save::Endlessbox3, "金"};

/// Custom package 1 never leaves empty-handed.
const Box* boxFor(float roll) {
    if (player().dingZhi1) return roll < 30 ? &woodenBox : roll <= 60 ? &ironBox : &goldBox;
    // The bounds belong to the lower box: 70 is still wooden and 90 still iron. A roll of 65 gives
    // wooden here but gold with the custom package.
    return roll < 40 ? nullptr : roll <= 70 ? &woodenBox : roll <= 90 ? &ironBox : &goldBox;
}

}  // namespace

void EndlessMagicDomain::awardGeneration() {
    const auto domain = currentDomain();
    if (domain == Domain::shallow) {
        payCoins(shallowCoins, "\n");
    } else if (domain == Domain::deep) {
        payCoins(deepCoins, "\n");
        raiseCaps();
        getEndlessBox();
    } else if (domain == Domain::sinful) {
        // No line end, so a fate stone message continues on the same line.
        payCoins(sinfulCoins, "");
        getEndlessFateStone();
    }
}

std::string EndlessMagicDomain::floorPrizes() {
    static_assert(firstFateStoneFloor == 1001 && floorsPerCapTier % 1000 == 0,
                  "the text speaks in thousands of floors");
    if (currentDomain() == Domain::sinful) return fmt::format("每层{}无尽币，有机会获得二级命运石。", sinfulCoins);
    if (currentDomain() == Domain::deep) {
        return fmt::format("每层{}无尽币，常有宝箱；千层起有命运石，{}千层起提升四维上限。", deepCoins,
                           Const::numeral(floorsPerCapTier / 1000));
    }
    // Towers without a domain get this text too, since only sinful and deep are tested above.
    return fmt::format("每层{}无尽币。{}转后魔域更加凶险，奖励也更丰厚。", shallowCoins, deepDomainRebirths);
}

void EndlessMagicDomain::payCoins(int coins, std::string_view lineEnd) {
    player().EndlessMoney += coins;
    fightText.append(fmt::format("获得奖励{}个无尽币{}", coins, lineEnd));
}

void EndlessMagicDomain::raiseCaps() {
    const int raise = std::min(player().maxAreaRecord / floorsPerCapTier, highestCapTier) * capRaisePerTier;
    if (raise <= 0) return;
    for (const Attribute& attribute : fourAttributes) player().*attribute.capBase += raise;
    fightText.append(fmt::format("四维上限+{}\n", raise));
}

void EndlessMagicDomain::getEndlessBox() {
    // Below floor 1001 the && skips the draw, so the box roll is then the first draw made here.
    if (player().maxAreaRecord >= firstFateStoneFloor && dice().chance(fateStoneChance)) {
        ++player().FateStone1;
        fightText.append("幸运!获得一颗一级命运石头\n");
    }
    const Box* box = boxFor(dice().percent());
    if (!box) return fightText.append("运气不佳没有获得宝箱\n");
    // The parentheses are needed: ++ binds tighter than .* and would otherwise apply to player().
    ++(player().*box->count);
    fightText.append(fmt::format("获得一个{}宝箱\n", box->material));
}

void EndlessMagicDomain::getEndlessFateStone() {
    if (!dice().chance(fateStoneChance)) return;
    ++player().FateStone2;
    fightText.append("大幸运!获得一颗二级命运石头\n");
}

}  // namespace yunjie
