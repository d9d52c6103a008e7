#include "equipment/MoTaShop.h"

#include "core/PlayerManager.h"

namespace yunjie {

bool MoTaShop::affordable() { return player().yinYangShi >= price; }

void MoTaShop::refreshYYS() { yysText.text = fmt::format("阴阳石:{}颗", player().yinYangShi); }

void MoTaShop::mt1shop() {
    if (!affordable()) return;
    mtText.text = fmt::format("成功淬魂,灵魂伤害+{}", soulDamage);
    player().lingHunShangHai += soulDamage;
    player().yinYangShi -= price;
    refreshYYS();
}

}  // namespace yunjie
