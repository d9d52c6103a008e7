/*
 * Pays a daily prize by place on the floor board, switches between the two boards and opens the
 * duel. One table of prizes feeds the payment, its announcement and the stated terms, so an edited
 * row changes them together. The claim and the duel each consult their own offer before acting,
 * with the floor board's status text to take a refusal, and save after marking their limit as
 * used.
 */
#include "online/PaiHang.h"

#include "core/Const.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/Journal.h"
#include "online/Reopening.h"
#include "platform/engine/Tabs.h"

namespace yunjie {
namespace {

struct Prize {
    int endlessCoins, starStones, goldBoxes;
};

/// By place. The last is for everyone else.
constexpr std::array<Prize, topPlaces + 1> prizes{{
    {100'000, 50, 0},
    {80'000, 25, 0},
    {80'000, 15, 0},
    {50'000, 0, 0},
    {50'000, 0, 0},
    {50'000, 0, 0},
    {50'000, 0, 0},
    {50'000, 0, 0},
    {50'000, 0, 0},
    {50'000, 0, 0},
    {0, 0, 2},
}};

std::string announcementOf(const Prize& prize) {
    // The place comes from the element's address, so the argument must refer into the table
    // itself; a copy would give a meaningless place. The third row gives 2 + 1 = 3, and the last
    // gives topPlaces + 1, which selects the text for everyone else.
    const int place = static_cast<int>(&prize - prizes.data()) + 1;
    if (place > topPlaces) return fmt::format("排名{}名开外获得{}金宝箱", Const::numeral(topPlaces), prize.goldBoxes);
    const std::string stones = prize.starStones > 0 ? fmt::format(",星石x{}", prize.starStones) : "";
    return fmt::format("排名第{}获得{}无尽币{}", Const::numeral(place), Const::spoken(prize.endlessCoins), stones);
}

const Prize& prizeOf(const std::string& id, const std::vector<Row>& best) {
    // The board may hold fewer rows than there are paid places. A player on none of them gets the
    // last prize.
    for (int place = 0; place < std::ssize(best) && place < topPlaces; ++place) {
        if (best[place].text("userId") == id) return prizes[place];
    }
    return prizes.back();
}

}  // namespace

std::vector<Int64> PaiHang::rewardTermsStated() {
    // The places 1, 2, 3 and 4 are literals in the sentence too, so a change to its wording or
    // order must be repeated here.
    return {1,
            prizes[0].endlessCoins,
            prizes[0].starStones,
            2,
            3,
            prizes[1].endlessCoins,
            prizes[1].starStones,
            prizes[2].starStones,
            4,
            topPlaces,
            prizes[3].endlessCoins,
            prizes.back().goldBoxes};
}

std::string PaiHang::rewardTerms() {
    static_assert(prizes[1].endlessCoins == prizes[2].endlessCoins &&
                      prizes[3].endlessCoins == prizes[topPlaces - 1].endlessCoins,
                  "the text names these places together");
    const auto coins = [](int place) { return Const::spoken(prizes[place].endlessCoins); };
    return fmt::format(
        "每日奖励：第1名{}无尽币、{}星石；第2、3名{}无尽币和{}、{}星石；第4至{}名{}无尽币；其余{}金宝箱。", coins(0),
        prizes[0].starStones, coins(1), prizes[1].starStones, prizes[2].starStones, topPlaces, coins(3),
        prizes.back().goldBoxes);
}

void PaiHang::change() {
    showTab(0);
    spawn(refreshPaiHang());
}

void PaiHang::change1() {
    showTab(1);
    spawn(refreshPaiHang1());
}

void PaiHang::showTab(std::size_t tab) {
    chooseTab(tab, {{floors.view, floors.tabButton}, {rebirths.view, rebirths.tabButton}});
}

Offer PaiHang::getRewardOffer() const {
    return Offer{.terms = std::string(DailyLimit::onceADay)}
        .unless(!claims.running(), std::string(askingTheStore))
        .unless(!rankReward.usedToday(), "今日已领", "今日已领取奖励");
}

Task<> PaiHang::getReward() {
    if (getRewardOffer().refuses(floors.status.text)) co_return;
    const auto turn = claims.tryEnter();
    // Taken before the waits, so a claim that crosses midnight uses up the day on which it began.
    const DateTime began = now();

    const std::string id = co_await playerId();
    const std::vector<Row> best = co_await findBest(floorField, topPlaces);
    const Prize& prize = prizeOf(id, best);
    // Nothing is paid or marked until both calls have returned: if either throws, the day stays
    // unclaimed. From here to the save nothing suspends.
    player().EndlessMoney += prize.endlessCoins;
    player().starStone += prize.starStones;
    player().Endlessbox3 += prize.goldBoxes;
    floors.status.text = announcementOf(prize);
    rankReward.use(began);
    rewardBt.interactable = false;
    save();
}

Offer PaiHang::randFightOffer() {
    const auto hours = duelWindow.length.count();
    Offer offer{.terms = fmt::format("{}小时一次", hours)};
    // There is a time to name only while the window is closed.
    if (!duelWindow.due()) {
        offer.unless(false, reopening(duelWindow) + "再开", fmt::format("还未到刷新时间,{}小时刷新一次", hours));
    }
    return offer;
}

void PaiHang::randFight() {
    if (randFightOffer().refuses(floors.status.text)) return;
    randFightOBJ.shown = true;
    duelWindow.use();
    save();
}

}  // namespace yunjie
