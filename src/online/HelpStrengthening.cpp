#include <algorithm>

#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Help.h"

namespace yunjie {
namespace {

/// A shelter gains one point's worth, however many points the member pays for.
CloudFields raisedTotals(const ShelterRow& shelter) {
    const Int64 gold = shelter.number("totalMoney") + ShelterOffer::goldPerPoint;
    const Int64 diamonds = shelter.number("totalDiamond") + ShelterOffer::diamondsPerPoint;
    CloudFields fields{{"totalMoney", toText(gold)}, {"totalDiamond", toText(diamonds)}};
    for (int level = 1; level <= topShelterLevel; ++level) {
        if (gold >= shelterLevels[level].gold && diamonds >= shelterLevels[level].diamonds) fields["helpLv"] = level;
    }
    return fields;
}

/// The player may have spent some of it while the row was being saved.
void takeUpTo(Int64& holding, Int64 price) { holding = std::max<Int64>(holding - price, 0); }

}  // namespace

Task<> Help::strHelp() { return strengthen(plainOffer, strBt1); }

Task<> Help::str1Help() { return strengthen(superOffer, strBt5); }

Task<> Help::strengthen(ShelterOffer offer, Button& button) {
    const auto turn = strengthening.tryEnter();
    if (!turn || !shelterGate.open() || player().helpIdForMe == noShelter) co_return;
    const auto refusedAsTooPoor = [&] {
        if (offer.affordable()) return false;
        strText.text = "资源不足,强化失败";
        return true;
    };
    if (refusedAsTooPoor()) co_return;
    const DateTime began = now();
    if (shelterStrengthening.usedOn(began)) {
        strText.text = "今日已经强化过庇护所啦!";
        co_return;
    }

    co_await playerId();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    const ShelterRow& shelter = existingShelter(shelters, player().helpIdForMe);
    if (refusedAsTooPoor()) co_return;
    const CloudFields totals = raisedTotals(shelter);
    co_await cloud().update(shelterClass, shelter.id, totals);

    Data::PlayerSaveData& record = player();
    takeUpTo(record.playerData.money, offer.gold());
    takeUpTo(record.playerData.diamond, offer.diamonds());
    record.helpContribute += offer.points;
    button.interactable = false;
    strText.text = fmt::format("{}庇护所成功,获得庇护所贡献{}点\n", offer.name, offer.points);
    if (record.helpContribute >= gradeB.points) {
        const int stones = offer.points * ShelterOffer::stonesPerPoint;
        record.helpShopMoney += stones;
        strText.text += fmt::format("庇护所贡献达到B级,额外获得庇护石x{}\n", stones);
    }
    shelterStrengthening.use(began);
    save();
}

void Help::reward() {
    rewardSayText.text = fmt::format("当前庇护所贡献等级为:{}", gradeOf(player().helpContribute).letter);
}

void Help::buy(const ShelterGood& good) {
    Int32& level = player().*good.level;
    const Int64 price = ShelterGood::priceAt(level);
    if (level >= ShelterGood::topLevel) {
        helpShopSayText.text = "已达满级";
    } else if (player().helpShopMoney < price) {
        helpShopSayText.text = fmt::format("需要{}颗庇护石", price);
    } else {
        player().helpShopMoney -= price;
        ++level;
        helpShopSayText.text = "升级成功";
    }
    refreshShop();
}

void Help::refreshShop() {
    helpShopMoneyText.text = fmt::format("庇护石:{}", player().helpShopMoney);
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        const ShelterGood& good = shelterGoods[index];
        const Int32 level = player().*good.level;
        shelves[index].levelText.text = fmt::format("{}级", level);
        shelves[index].effectText.text = fmt::format(fmt::runtime(good.effect), good.perLevel * level);
    }
}

}  // namespace yunjie
