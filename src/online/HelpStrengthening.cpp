#include <algorithm>

#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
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

constexpr std::string_view offerTerm = "offer", dayTerm = "day";

Terms termsOf(const ShelterOffer& offer, DateTime day) {
    return {{std::string(offerTerm), std::string(offer.name)}, {std::string(dayTerm), day.text()}};
}

/// Pays for the strengthening that the shelter has taken, and marks the day. Gives what the panel says of it.
std::string strengthened(const Terms& terms) {
    const ShelterOffer& offer = terms.at(std::string(offerTerm)) == superOffer.name ? superOffer : plainOffer;
    Data::PlayerSaveData& record = player();
    takeUpTo(record.playerData.money, offer.gold());
    takeUpTo(record.playerData.diamond, offer.diamonds());
    record.helpContribute += offer.points;
    std::string said = fmt::format("{}庇护所成功,获得庇护所贡献{}点\n", offer.name, offer.points);
    if (record.helpContribute >= gradeB.points) {
        const int stones = offer.points * ShelterOffer::stonesPerPoint;
        record.helpShopMoney += stones;
        said += fmt::format("庇护所贡献达到B级,额外获得庇护石x{}\n", stones);
    }
    shelterStrengthening.use(DateTime::parse(terms.at(std::string(dayTerm))).value_or(now()));
    return said;
}

std::string settleStrengthening(const Terms& terms, const Settled& applied) {
    if (!applied.contains(1)) return "强化庇护所没有完成：没有扣除金币和钻石，今天还可以强化";
    return "强化庇护所已经完成：" + strengthened(terms);
}

}  // namespace

const ActionKind Actions::strengthening{"strengthen", "强化庇护所", settleStrengthening};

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
    // Its button says so.
    if (Journal::single->waiting(Actions::strengthening)) co_return;

    co_await playerId();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    const ShelterRow& shelter = existingShelter(shelters, player().helpIdForMe);
    if (refusedAsTooPoor()) co_return;
    const CloudFields totals = raisedTotals(shelter);
    const Terms terms = termsOf(offer, began);
    Journal::Pending pending = co_await Journal::single->begin(Actions::strengthening, terms);
    const WriteKey key = pending.key(1);
    co_await cloud().update(shelterClass, shelter.id, totals, key);

    strText.text = strengthened(pending.terms());
    button.interactable = false;
    Journal::single->end(pending);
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
