/*
 * Trades yin-yang stones for soul damage: the purchase asks its own offer first and changes
 * nothing if that is closed.
 */
#include "equipment/MoTaShop.h"

#include "core/PlayerManager.h"

namespace yunjie {

void MoTaShop::refreshYYS() { yysText.text = fmt::format("阴阳石:{}颗", player().yinYangShi); }

Offer MoTaShop::mt1shopOffer() const {
    return Offer{.terms = fmt::format("消耗{}颗阴阳石", price)}.unless(player().yinYangShi >= price, "阴阳石不足");
}

void MoTaShop::mt1shop() {
    if (!mt1shopOffer().open()) return;
    mtText.text = fmt::format("成功淬魂,灵魂伤害+{}", soulDamage);
    player().lingHunShangHai += soulDamage;
    player().yinYangShi -= price;
    // Comes after the payment, so that the label counts what is left.
    refreshYYS();
}

}  // namespace yunjie
