/*
 * Fights the player against the six seat holders one after another and reports a win to the seat
 * race. fight fetches the rows, uses up the day, saves, and lines up both sides; the fight cycle
 * then calls the two swing methods and the judgment, which work on playerData, enemyDatas and
 * curEnemyCnt. The day is given back if the save fails or the win cannot be handed to the store,
 * but not for a lost fight.
 */
#include "online/TaZhuFight.h"

#include <algorithm>

#include "combat/Blows.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/Names.h"
#include "online/SeatRace.h"
#include "online/TaZhu.h"

namespace yunjie {
namespace {

/// Only three attributes and the soul damage count here: no points, no pieces, no bonuses. The name is markup.
Data::PlayerData fighter(std::string name, Int64 strength, Int64 agility, Int64 constitution, Int64 soulDamage) {
    // Strength 100, agility 40 and constitution 20 give attack 1000, defence 200 and 1000 HP. The
    // interval is the same for both sides, so no attribute makes anyone faster.
    Data::PlayerData record;
    record.tempName = std::move(name);
    record.STR = strength;
    record.AGI = agility;
    record.CON = constitution;
    record.tempLingHunDmg = soulDamage;
    record.AD = strength * 10;
    record.Def = agility * 5;
    record.HP = record.maxHP = constitution * 50;
    record.attackInterval = 0.5f;
    return record;
}

Data::PlayerData holderOf(const Row& seat) {
    // A value below 0 would heal with its blows, or make up for the HP of those who still stand.
    const auto value = [&](std::string_view field) { return std::max<Int64>(seat.number(field), 0); };
    const std::string name = seat.hasText("userName") ? shownName(seat.text("userName")) : "";
    return fighter(name, value("STR"), value("AGI"), value("CONnew"), value("LingHunDmg"));
}

bool stands(const Data::PlayerData& record) { return record.HP >= 1; }

void showFighter(const Data::PlayerData& record, Label& name, Label& hp, Slider& gauge) {
    name.text = record.tempName.str();
    showHealth(record.HP, record.maxHP, hp, gauge);
}

}  // namespace

Task<> TaZhuFight::preview() {
    const std::vector<Row> seats = co_await findSeats(SeatOrder::masterLast);
    // A quick tap may have started the fight before this answer came.
    if (!enabled()) lineUp(seats);
}

// Holds the reasons for which a press does nothing. fightOffer adds those for which a press still
// turns the button off.
Offer TaZhuFight::pressOffer() const {
    return Offer{.terms = std::string(DailyLimit::onceADay)}
        .unless(!storeCalls.running(), std::string(askingTheStore))
        .unless(Journal::single->waitingFor({&Actions::raceProgress}));
}

Offer TaZhuFight::fightOffer() const {
    return pressOffer().unless(!challenge.usedToday(), "今日已挑战，明日再来").unless(!enabled(), "挑战中");
}

Task<> TaZhuFight::fight() {
    // Read before the turn is taken, since fightOffer refuses while storeCalls is running.
    const bool starts = fightOffer().open();
    if (!pressOffer().open()) co_return;
    const auto turn = storeCalls.tryEnter();
    // Otherwise the press only turns the button off.
    if (starts) {
        const std::vector<Row> seats = co_await findSeats(SeatOrder::masterLast);
        // Used after the fetch, so a failed fetch does not cost the day, and before the save, so
        // the save contains it.
        challenge.use();
        // Or a crash could give the day's challenge back.
        if (!co_await PlayerSaveProgress::single->writeDurably()) {
            challenge.giveBack();
            co_return fightText.add(" <color=red>进度没有保存，所以没有开始挑战</color>\n");
        }
        lineUp(seats);
        setEnabled(true);
    }
    fightBt.interactable = false;
}

void TaZhuFight::lineUp(const std::vector<Row>& seats) {
    // Filled apart from enemyDatas, so a list that is too short throws from at() and leaves the
    // shown line-up whole.
    decltype(enemyDatas) holders;
    for (std::size_t index = 0; index < holders.size(); ++index) holders[index] = holderOf(seats.at(index));
    enemyDatas = std::move(holders);

    const Data::PlayerData& base = player().playerData;
    playerData = fighter(heroName(), base.STR, base.AGI, base.CON, player().lingHunShangHai);
    curEnemyCnt = cnt = 0;
    startsleepTime = 0;
    linedUp.shown = true;
    won.shown = false;
    updateUI();
}

void TaZhuFight::updateUI() {
    showFighter(playerData, playerNameText, playerHPText, playerHPSlider);
    showFighter(enemyDatas[curEnemyCnt], enemyNameText, enemyHPText, enemyHPSlider);
}

void TaZhuFight::playerFightLogic() {
    if (!swingIsDue(playerData)) return;
    // Searches from the front at each swing: once seats 1 and 2 are down, index 2 is struck and
    // becomes the opponent shown. The timer restarts even if nobody stands.
    if (const auto next = std::ranges::find_if(enemyDatas, stands); next != enemyDatas.end()) {
        curEnemyCnt = static_cast<int>(next - enemyDatas.begin());
        strike(playerData, *next);
    }
    playerData.attackTiming = 0;
}

void TaZhuFight::monsterFightLogic() {
    Data::PlayerData& enemy = enemyDatas[curEnemyCnt];
    // The holder at curEnemyCnt is the one who swings. If that one has fallen, nobody swings back
    // until the player's next blow moves the index on.
    if (!stands(enemy) || !swingIsDue(enemy)) return;
    strike(enemy, playerData);
    ++cnt;
    enemy.attackTiming = 0;
}

void TaZhuFight::strike(const Data::PlayerData& attacker, Data::PlayerData& defender) {
    const auto wound = [&](Int64 damage, std::string_view kind) {
        defender.HP -= damage;
        fightText.add(" <color=brown>{}</color>攻击{},造成<color=red><size=60>{}</size></color>点{}伤害\n",
                      attacker.tempName, defender.tempName, damage, kind);
    };
    // Soul damage is a second wound that ignores defence. The floor comes after both: 30 HP less
    // 25 and 10 is -5, which becomes 0.
    wound(attackOverDefence(attacker.AD, defender.Def), "");
    wound(attacker.tempLingHunDmg, "<color=red>灵魂</color>");
    floorAtZero(defender.HP);
}

bool TaZhuFight::allBeaten() const { return std::ranges::none_of(enemyDatas, stands); }

void TaZhuFight::logVerdict(std::string_view reason, std::string_view verdict) {
    fightText.add(" {}<color=yellow><size=65>{}</size></color>\n", reason, verdict);
}

void TaZhuFight::winOrLoseJudgment() {
    // The swings are counted over all six holders together: 50 from each make the 300 that end the
    // challenge.
    const bool outOfSwings = cnt >= mostSwings, fallen = !stands(playerData);
    if (outOfSwings) logVerdict(fmt::format("超过{}回合", mostSwings), "挑战失败");
    if (fallen) logVerdict("", "挑战失败");
    if (outOfSwings || fallen || allBeaten()) halt();
    if (allBeaten()) spawn(reportWin());
}

Task<> TaZhuFight::reportWin() {
    // Held until the store has answered, so pressOffer refuses a new fight in the meantime.
    const auto turn = storeCalls.tryEnter();
    try {
        const bool counted = co_await SeatRace::advance();
        showCounted(counted);
    } catch (const std::exception& error) {
        debugLog("A won challenge was not recorded: {}", error.what());
        // Once the store may have the points, only the store can say whether the challenge counts.
        if (Journal::single->waiting(Actions::raceProgress)) {
            fightText.add(" <color=red><size=65>服务器还没有确认进度，确认后再计</size></color>\n");
        } else {
            notCounted();
        }
    }
    save();
}

// A win that the store answers but does not count still costs the day, as nothing here gives it
// back. A counted one changes the standings, so the seat panel fetches again.
void TaZhuFight::showCounted(bool counted) {
    logVerdict("", counted ? "挑战成功" : "账号异常，本场不计进度");
    won.shown = counted;
    if (counted) TaZhu::single->refreshAfterChange();
}

void TaZhuFight::notCounted() {
    logResultNotTaken();
    challenge.giveBack();
    // fight turned the button off when it started, so it must be turned on again for the day given
    // back to be of use.
    fightBt.interactable = true;
}

}  // namespace yunjie
