/*
 * Lets a member pay to strengthen the shelter once a day, and sells the shop's goods for the
 * stones this can earn. Both buttons lead to strengthen, which raises the shared totals in the
 * store first and charges the player only after that write. strengthened does the charging, both
 * there and when the journal settles a late answer, so the two ways give the same result. The shop
 * needs no store: buy changes the stones and a level in the save record, and refreshShop shows
 * them.
 */
#include <algorithm>

#include "core/Gates.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/Help.h"
#include "online/SharedWrite.h"

namespace yunjie {
namespace {

/// A shelter gains one point's worth, however many points the member pays for.
CloudFields raisedTotals(const Row& shelter) {
    const Int64 gold = shelter.number("totalMoney") + ShelterOffer::goldPerPoint;
    const Int64 diamonds = shelter.number("totalDiamond") + ShelterOffer::diamondsPerPoint;
    CloudFields fields{{"totalMoney", toText(gold)}, {"totalDiamond", toText(diamonds)}};
    for (int level = 1; level <= topShelterLevel; ++level) {
        // Gold and diamonds must both suffice, and a later match overwrites an earlier one. Totals
        // that meet levels 1 and 2 but lack the diamonds for 3 and above give 2. If no level is
        // met, helpLv is left out of the fields.
        if (gold >= shelterLevels[level].gold && diamonds >= shelterLevels[level].diamonds) fields["helpLv"] = level;
    }
    return fields;
}

/// The player may have spent some of it while the row was being saved.
void takeUpTo(Int64& holding, Int64 price) { holding = std::max<Int64>(holding - price, 0); }

constexpr std::string_view offerTerm = "offer", dayTerm = "day";

constexpr std::string_view tooPoor = "资源不足,强化失败";

Terms termsOf(const ShelterOffer& offer, DateTime day) {
    // Prices and points are not kept: strengthened looks them up again by the offer's name.
    return {{std::string(offerTerm), std::string(offer.name)}, {std::string(dayTerm), day.text()}};
}

/// Pays for the strengthening that the shelter has taken, and marks the day. Gives what the panel says of it.
std::string strengthened(const Terms& terms) {
    // Any name but superOffer's is taken as the plain offer.
    const ShelterOffer& offer = terms.at(std::string(offerTerm)) == superOffer.name ? superOffer : plainOffer;
    Data::PlayerSaveData& record = player();
    // With 50 left of a price of 80 the holding ends at 0, not at -30, and the points are still
    // given in full.
    takeUpTo(record.playerData.money, offer.gold());
    takeUpTo(record.playerData.diamond, offer.diamonds());
    record.helpContribute += offer.points;
    std::string said = fmt::format("{}庇护所成功,获得庇护所贡献{}点\n", offer.name, offer.points);
    // The new points are already counted, so the strengthening that reaches B earns stones itself:
    // one point short of B, paying for one point is enough.
    if (record.helpContribute >= gradeB.points) {
        const int stones = offer.points * ShelterOffer::stonesPerPoint;
        record.helpShopMoney += stones;
        said += fmt::format("庇护所贡献达到B级,额外获得庇护石x{}\n", stones);
    }
    // The day comes from the terms, so a strengthening begun before midnight and settled after it
    // leaves the new day's free.
    shelterStrengthening.use(DateTime::parse(terms.at(std::string(dayTerm))).value_or(now()));
    return said;
}

std::string settleStrengthening(const Terms& terms, const Settled& applied) {
    if (!applied.contains(1)) return "强化庇护所没有完成：没有扣除金币和钻石，今天还可以强化";
    return "强化庇护所已经完成：" + strengthened(terms);
}

/// The shelter may have the totals, but the player is neither charged nor given the points for them.
std::string strengtheningUnknown(const Terms&) {
    return "服务器无法确认强化庇护所是否完成：没有扣除金币和钻石，也没有记贡献，今天还可以强化";
}

}  // namespace

const ActionKind Actions::strengthening{"strengthen", "强化庇护所", settleStrengthening, strengtheningUnknown};

Task<> Help::strHelp() { return strengthen(plainOffer, strBt1); }

Task<> Help::str1Help() { return strengthen(superOffer, strBt5); }

// The day is marked only once the write is known to have been applied, so usedToday alone would
// let a second strengthening through while the first awaits its answer. The journal check closes
// that gap.
Offer Help::strengthenOffer(const ShelterOffer& offer) const {
    const std::string cost = goldAndDiamonds(offer.gold(), offer.diamonds());
    return Offer{.terms = "消耗" + cost}
        .unless(!strengthening.running(), std::string(askingTheStore))
        .unless(shelterGate.open(), shelterGate.condition())
        .unless(player().helpIdForMe != noShelter, "加入后开启")
        .unless(offer.affordable(), "不足" + cost, std::string(tooPoor))
        .unless(!shelterStrengthening.usedToday(), "今日已强化，明天再来", "今日已经强化过庇护所啦!")
        .unless(Journal::single->waitingFor({&Actions::strengthening}));
}

// The offer is a copy that lives through the coroutine's waits, while the button is a reference to
// a member of this panel.
Task<> Help::strengthen(ShelterOffer offer, Button& button) {
    if (strengthenOffer(offer).refuses(strText.text)) co_return;
    const auto turn = strengthening.tryEnter();
    const DateTime began = now();

    co_await playerId();
    const std::vector<ShelterRow> shelters = co_await findShelters();
    const ShelterRow& shelter = existingShelter(shelters, player().helpIdForMe);
    // The player may have spent it meanwhile.
    if (!offer.affordable()) {
        // Leaving before the journal entry begins means that nothing is charged and nothing
        // remains to settle.
        strText.text = tooPoor;
        co_return;
    }
    const Terms terms = termsOf(offer, began);
    Journal::Pending pending = co_await Journal::single->begin(Actions::strengthening, terms);
    const WriteKey key = pending.key(1);
    // On the totals as the store has them when the write comes, so that every member's strengthening counts.
    const int number = shelter.shelterNumber();
    // raisedTotals adds to whichever row it is handed, so on a row that another member has just
    // raised by one point it gives two points above the old totals.
    const SharedWrite totals{.className = shelterClass,
                             .read = [number] { return findShelter(number); },
                             .change = [](const Row& row) { return std::optional(raisedTotals(row)); }};
    co_await writeShared(totals, shelter, key);

    // An exception from the write skips this and all that follows, so the player is not charged
    // here for an unconfirmed strengthening.
    strText.text = strengthened(pending.terms());
    // Only the pressed button goes off. The other is refused by the day's mark that strengthened
    // has just set.
    button.interactable = false;
    Journal::single->end(pending);
    save();
}

void Help::reward() {
    rewardSayText.text = fmt::format("当前庇护所贡献等级为:{}", gradeOf(player().helpContribute).letter);
}

Offer Help::buyOffer(const ShelterGood& good) {
    // good.level points to a member of the save record, which lets one function serve every good.
    const Int32 level = player().*good.level;
    const Int64 price = ShelterGood::priceAt(level);
    const bool belowTheTop = level < ShelterGood::topLevel;
    return Offer{.terms = belowTheTop ? fmt::format("{}庇护石", price) : ""}
        .unless(belowTheTop, "已满级", "已达满级")
        .unless(player().helpShopMoney >= price, fmt::format("不足{}庇护石", price),
                fmt::format("需要{}颗庇护石", price));
}

void Help::buy(const ShelterGood& good) {
    if (!buyOffer(good).refuses(helpShopSayText.text)) {
        Int32& level = player().*good.level;
        // The price depends on the level before the purchase, so it is taken before the increment:
        // going from 2 to 3 costs priceAt(2).
        player().helpShopMoney -= ShelterGood::priceAt(level);
        ++level;
        helpShopSayText.text = "升级成功";
    }
    // In every case.
    refreshShop();
}

void Help::refreshShop() {
    helpShopMoneyText.text = fmt::format("庇护石:{}", player().helpShopMoney);
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        const ShelterGood& good = shelterGoods[index];
        const Int32 level = player().*good.level;
        shelves[index].levelText.text = fmt::format("{}级", level);
        // The pattern comes from the goods' table, so fmt checks it only when this runs. It
        // receives the whole effect: 5 per level at level 3 gives 15.
        shelves[index].effectText.text = fmt::format(fmt::runtime(good.effect), good.perLevel * level);
    }
}

}  // namespace yunjie
