#include "online/PaiHang.h"

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "platform/Tabs.h"

namespace yunjie {
namespace {

struct Prize {
    int endlessCoins, starStones, goldBoxes;
    std::string_view text;
};

/// By place. The last is for everyone else.
constexpr std::array<Prize, topPlaces + 1> prizes{{
    {100'000, 50, 0, "排名第一获得10万无尽币,星石x50"},
    {80'000, 25, 0, "排名第二获得8万无尽币,星石x25"},
    {80'000, 15, 0, "排名第三获得8万无尽币,星石x15"},
    {50'000, 0, 0, "排名第四获得5万无尽币"},
    {50'000, 0, 0, "排名第五获得5万无尽币"},
    {50'000, 0, 0, "排名第六获得5万无尽币"},
    {50'000, 0, 0, "排名第七获得5万无尽币"},
    {50'000, 0, 0, "排名第八获得5万无尽币"},
    {50'000, 0, 0, "排名第九获得5万无尽币"},
    {50'000, 0, 0, "排名第十获得5万无尽币"},
    {0, 0, 2, "排名十名开外获得2金宝箱"},
}};

const Prize& prizeOf(const std::string& id, const std::vector<Row>& best) {
    for (int place = 0; place < std::ssize(best) && place < topPlaces; ++place) {
        if (best[place].text("userId") == id) return prizes[place];
    }
    return prizes.back();
}

}  // namespace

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

Task<> PaiHang::getReward() {
    const auto turn = claims.tryEnter();
    if (!turn) co_return;
    const DateTime began = now();
    if (rankReward.usedOn(began)) {
        floors.status.text = "今日已领取奖励";
        co_return;
    }

    const std::string id = co_await playerId();
    const std::vector<Row> best = co_await findBest(floorField, topPlaces);
    const Prize& prize = prizeOf(id, best);
    player().EndlessMoney += prize.endlessCoins;
    player().starStone += prize.starStones;
    player().Endlessbox3 += prize.goldBoxes;
    floors.status.text = prize.text;
    rankReward.use(began);
    rewardBt.interactable = false;
    save();
}

void PaiHang::randFight() {
    if (!duelWindow.due()) {
        floors.status.text = "还未到刷新时间,12小时刷新一次";
        return;
    }
    randFightOBJ.shown = true;
    duelWindow.use();
    save();
}

}  // namespace yunjie
