// What belongs to no component: the tabs, and the readouts that many panels share.
#include "core/Const.h"
#include "core/PlayerManager.h"
#include "equipment/PieceNames.h"
#include "platform/engine/Scene.h"
#include "scene/Scenes.h"

namespace yunjie {

void wireHub(Scene& scene) {
    using enum Panel::Kind;
    scene.addPanel({.name = "Hero", .view = "core/Hero", .kind = tab});
    scene.addPanel({.name = "Challenges", .view = "Challenges", .kind = tab});
    scene.addPanel({.name = "More", .view = "More", .kind = tab});

    // What the player owns, for any panel that wants to show it.
    const auto purse = scene.add("Purse");
    const auto holding = [&](const std::string& name, auto& amount) {
        purse.readout(name, [&amount] { return toText(amount); });
    };
    Data::PlayerSaveData& save = player();
    holding("gold", save.playerData.money);
    holding("diamond", save.playerData.diamond);
    holding("contribution", save.playerData.contribute);
    holding("endlessCoin", save.EndlessMoney);
    holding("voucher", save.guYongQuan);
    holding("adCard", save.adsCard);
    holding("starStone", save.starStone);
    holding("starCrystal", save.starCrystal);

    // What the game's abbreviations stand for, for any panel that uses them.
    const auto legend = scene.add("Legend");
    legend.readout("units", [] { return Const::unitsLegend; });
    legend.readout("rates", [] { return fmt::format("四率：{}", fmt::join(setNames, "、")); });
}

}  // namespace yunjie
