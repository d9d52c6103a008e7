/*
 * Wires the bag, the worn pieces, bulk sales, synthesis and the shops. Bag and Shop are tabs, and
 * the other panels hang below one of them; each tab is added before the panels that name it as
 * parent. The rules shown to the player are formatted from the constants that the components
 * define, so that text and behaviour share one source. Balances, stones and free room are readouts
 * instead, because they change during play.
 */
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/Rewards.h"
#include "equipment/Arrange.h"
#include "equipment/Equi.h"
#include "equipment/EquiAttributeBonusPanel.h"
#include "equipment/FateStones.h"
#include "equipment/MoTaShop.h"
#include "equipment/RowButtons.h"
#include "equipment/SellAll.h"
#include "equipment/Shop.h"
#include "equipment/Synthesis.h"
#include "platform/engine/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {
namespace {

using enum Panel::Kind;

void wireBag(Scene& scene) {
    // The bag's page counts the worn pieces too, and a rebirth may have taken some.
    const auto countWorn = [] { EquiAttributeBonusPanel::single->refreshEquiAttributeBonusPanel(); };
    // countWorn runs when the tab opens, by which time wireBar has added the bonus panel. Calling
    // it here would find no such component yet.
    scene.addPanel({.name = "Bag", .view = "equipment/Bag", .kind = tab, .opened = countWorn});

    const auto equi = scene.add<Equi>("Equi").shownOn("Bag");
    EXPOSE(equi, openEqui, bagRows, barRows, backpackCapacity, equipmentDetailedAttributeDisplay, detailIcon, equiName,
           equiLevel, equiClass, equiQuality, equiFixedAttribute, detailEntries);
    equi.redrawsOn("Bag", &Equi::showNewArrivals);
    // No button makes these pieces; the test driver does.
    EXPOSE(equi, angelGeneration, dingZhi1, dingZhi2, dingZhi3, angelPraiseGeneration, angelTanxiGeneration,
           endlessEqui0);
    // The dialog shares its object with Equi, whose detail controls above fill it, so Equi can
    // show a piece without knowing the panel's name.
    scene.addPanel({.name = "PieceDetail",
                    .view = "equipment/PieceDetail",
                    .kind = dialog,
                    .parent = "Bag",
                    .object = &equi->equipmentDetailedAttributeDisplay});

    const auto row = scene.add<EquiTemplateButton>("EquiTemplateButton").shownOn("Bag");
    EXPOSE(row, equiLock, equiAttribute, equiOn, equiSell);
    // Asks a static function, so the answer holds for the bar as a whole and not for one row.
    row.readout("barHasRoom", [] { return Object{EquiTemplateButton::barHasRoom()}; });

    const auto arrange = scene.add<Arrange>("Arrange").shownOn("Bag");
    EXPOSE(arrange, arrangeEqui);
}

void wireBar(Scene& scene) {
    scene.addPanel({.name = "Worn", .view = "equipment/Worn", .parent = "Bag"});

    const auto row = scene.add<EquiBarEquiTemplateButton>("EquiBarEquiTemplateButton").shownOn("Worn");
    EXPOSE(row, equiBurLock, equiAttribute, equiBoost, equiOff);
    // The two literals join into one format string. The arguments must keep its order: the boost
    // of the second-grade stone, that of the first-grade one, then the cap.
    row.words("terms",
              "每次强化用一颗命运石：先用二级（+{}），再用一级（+{}）。\n"
              "上限+{}，命格和肝肝肝没有上限；宝石、无尽命运和弑神剑不能强化。",
              greaterFateStone.boost, lesserFateStone.boost, boostCap);
    row.readout("fateStone1", [] { return fmt::format("一级命运石x{}", player().FateStone1); });
    row.readout("fateStone2", [] { return fmt::format("二级命运石x{}", player().FateStone2); });

    const auto bonuses = scene.add<EquiAttributeBonusPanel>("EquiAttributeBonusPanel").shownOn("Worn");
    EXPOSE(bonuses, refreshEquiAttributeBonusPanel, ADText, APText, DefText, maxHPText, attackIntervalText,
           criticalRateText, criticalDamageText, dodgeRateText, injuryFreeRateText, hitRateText, brokingRateText,
           equiSTRText, equiAGIText, equiINTText, equiCONText, equiNumbText);
}

void wireBulkSales(Scene& scene) {
    scene.addPanel({.name = "SellAll", .view = "equipment/BulkSales", .parent = "Bag"});
    const auto sales = scene.add<SellAll>("SellAll").shownOn("SellAll");
    EXPOSE(sales, equiSellAll, sellAllMT0, sellAllMT1, sellAllNotQuality5, sellAllNotEndless0);
    sales.words("terms", "穿着的和锁定的不会卖掉。会让金币超过{}的那一件照样卖掉，但不给金币。", saleGoldLimit);
    // The title names the slot that this sale spares, and the line below starts one above it: with
    // a kept slot of 0 and a last slot of 9 it would read "1到9号位".
    sales.words("endlessTitle", "非{}号位无尽", SellAll::keptSlot);
    sales.words("endlessTaken", "{}到{}号位的无尽装备，换无尽币", SellAll::keptSlot + 1, lastSlot);
}

void wireSynthesis(Scene& scene) {
    scene.addPanel({.name = "Synthesis", .view = "equipment/Synthesis", .parent = "Bag"});
    const auto synthesis = scene.add<Synthesis>("Synthesis").startsWith("Synthesis", Renew::atEachOpening);
    EXPOSE(synthesis, initSynthesis, startSynthesis, startSynthesis1, cells, collectionText, praisesText,
           fantacyStoneText, praiseButton, sighButton, statusText);
    synthesis.words("praiseGives", "四率+{}%", praiseRate);
    // Tells the player that every unlocked endless piece in the bag is used up, duplicates
    // included. Keep this warning in step with startSynthesis, as the loss can't be seen from the
    // button.
    synthesis.words("praiseNeeds",
                    "需要{}套无尽装备的{}到{}号位各一件。背包里所有未锁定的无尽装备都会消耗，重复的也不留。",
                    Const::numeral(setTypeCount), firstSlot, lastSlot);
    synthesis.words("sighGives", "四率+{}%", sighRate);
    // praisesNeeded is passed twice because the text uses it twice: as the exact number consumed,
    // and as the number above which the player should lock the spare ones.
    synthesis.words("sighNeeds",
                    "消耗恰好{}件强化到+{}的赞颂和{}颗幻石。多于{}件时，请先锁定多余的。幻石来自每日首领。",
                    praisesNeeded, boostCap, phantomStonesNeeded, praisesNeeded);
}

/// What each good gives, named after its action. Its price is in the action's offer.
void wireGoods(const Wiring<Shop>& shop, std::string_view tab, const auto& goods) {
    // Numbers start at 1 and follow the order of the list: with the tab "jb" the first two goods
    // become jb1Gives and jb2Gives. The order must therefore match the numbered actions of Shop.
    // Each lambda copies its good, so it does not depend on the list living on.
    for (int number = 1; const Shop::Good& good : goods) {
        shop.readout(fmt::format("{}{}Gives", tab, number++), [good] { return good.gives(); });
    }
}

Label roomForBoxes() {
    const Data::PlayerSaveData& save = player();
    // Counts the bag's own capacity only. With a capacity of 100 and 40 pieces it reads
    // "开宝箱只算背包自身的100格，已用40格。", and the remark about the shelter's slots follows only if there are
    // such slots.
    return {.text = fmt::format("开宝箱只算背包自身的{}格，已用{}格。{}", save.playerData.equiBageCap,
                                save.playerEquies.size(), save.helpShopBage > 0 ? "庇护所加的格子只装掉落。" : ""),
            .color = Shop::hasRoomForABox() ? "" : "red"};
}

void wireEndlessGoods(const Wiring<Shop>& shop) {
    shop.words("wjMy1Holds", "{}到{}号位，没有免伤", woodenBoxSlots.first, woodenBoxSlots.last);
    shop.words("wjMy2Holds", "{}到{}号位无尽装备", ironBoxSlots.first, ironBoxSlots.last);
    shop.words("wjMy3Holds", "{}到{}号位无尽装备", goldBoxSlots.first, goldBoxSlots.last);
    shop.readout("roomForBoxes", roomForBoxes);

    // The explicit std::pair in the first entry settles the type of the list, which lets the
    // second entry be a bare pair of braces.
    for (const auto& [action, pack] : {std::pair("wjBuy1", Shop::smallPack), {"wjBuy3", Shop::largePack}}) {
        shop.words(fmt::format("{}Gives", action), "一级命运石+{}", pack.stones);
    }
    shop.words("wjBuy2Gives", "金宝箱+{}", Shop::goldBoxesPerTrade);
}

void wireShops(Scene& scene) {
    scene.addPanel({.name = "Shop", .view = "equipment/Shop", .kind = tab});
    const auto shop = scene.add<Shop>("Shop").startsWith("Shop", Renew::atEachOpening);
    // The goods are exposed in three groups, one for each page of the shop: gold, diamonds and
    // endless coins.
    EXPOSE(shop, jbShop, jbGo, jbShopButton, jbText, jbCntText, jb1, jb2, jb3, jb4, jb5, jbButton1, jbButton2,
           jbButton3, jbButton4);
    EXPOSE(shop, zsShop, zsGo, zsShopButton, zsText, zsCntText, zs1, zs2, zs3, zs4, zs5, zs6, zsButton1, zsButton2,
           zsButton3, zsButton4, zsButton5);
    EXPOSE(shop, wjShop, wjGo, wjShopButton, wjText, wjCntText, wjMy1, wjMy2, wjMy3, wjBuy1, wjBuy2, wjBuy3,
           wjMyButton1, wjMyButton2, wjMyButton3, wjMyButton5, wjMyButton6, wjBuyButton1, wjBuyButton2, wjBuyButton3,
           wjBuyButton4);
    shop.redrawsOn("Shop", &Shop::showBalance);
    shop.words("jb5Title", "偿还欠呗：把钻石变为{}", Shop::diamondsAfterDebt);
    // The prefix must be the one that the actions exposed above carry, since the readouts are
    // matched to them by name.
    wireGoods(shop, "jb", Shop::goldGoods());
    wireGoods(shop, "zs", Shop::diamondGoods());
    wireEndlessGoods(shop);

    scene.addPanel({.name = "MoTaShop", .view = "equipment/TowerShop", .kind = dialog, .parent = "Shop"});
    const auto towerShop = scene.add<MoTaShop>("MoTaShop").startsWith("MoTaShop", Renew::atEachOpening);
    EXPOSE(towerShop, refreshYYS, mt1shop, mtText, yysText, mtButton1);
    towerShop.words("gives", "淬魂：灵魂伤害+{}", MoTaShop::soulDamage);
    // The line above tells what one purchase adds, which is fixed; this one reads the total from
    // the record.
    towerShop.readout("soulDamage", [] { return fmt::format("灵魂伤害:{}", player().lingHunShangHai); });
}

}  // namespace

void wireEquipment(Scene& scene) {
    wireBag(scene);
    wireBar(scene);
    wireBulkSales(scene);
    wireSynthesis(scene);
    wireShops(scene);
}

}  // namespace yunjie
