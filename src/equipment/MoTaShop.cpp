#include "equipment/MoTaShop.h"

#include "core/PlayerManager.h"

namespace yunjie {

void MoTaShop::refreshYYS() { yysText.text = fmt::format("阴阳石:{}颗", player().yinYangShi); }

void MoTaShop::mt1shop() {
    if (player().yinYangShi < 1) return;
    mtText.text = fmt::format("成功淬魂,灵魂伤害+{}", soulDamagePerStone);
    player().lingHunShangHai += soulDamagePerStone;
    --player().yinYangShi;
    refreshYYS();
}

}  // namespace yunjie
