/*
 * Runs the seat panel: it fetches the seat rows, derives the player's post from them, and lets the
 * player apply for a guard's seat or resign one. Names, post and race standings are kept in the
 * save record, so the panel can be drawn without the store while the list window runs. Applying
 * and resigning share one guard against overlap, enter the journal before they write to the store,
 * and end in a fresh fetch. The settle and unknown handlers at the top finish such a change when
 * its answer comes by way of the journal instead.
 */
#include "online/TaZhu.h"

#include <algorithm>

#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/Names.h"
#include "online/SeatRace.h"

namespace yunjie {
namespace {

// Expects the rows master first, since the seat's place is the index; a list too short for it
// throws.
bool heldBy(const std::vector<Row>& seats, Seat seat, const std::string& userId) {
    return seats.at(seat.place()).text("userId") == userId;
}

// Equal values pass, and one lower value fails the whole match: 500 against 500 is enough, 499 is
// not. It is handed to challengeSeat too, so it must depend on nothing but the row and the
// player's present values.
bool playerMatches(const Row& seat) {
    const Data::PlayerData& base = player().playerData;
    const std::pair<Int64, Int64> ownAndAsked[] = {{base.STR, seat.number("STR")},
                                                   {base.AGI, seat.number("AGI")},
                                                   {base.CON, seat.number("CONnew")},
                                                   {base.INT, seat.number("INT")},
                                                   {player().lingHunShangHai, seat.number("LingHunDmg")}};
    return std::ranges::all_of(ownAndAsked, [](const auto& values) { return values.first >= values.second; });
}

constexpr std::string_view seatTerm = "seat", dayTerm = "day", higherTerm = "higher";

/// The store has given the player the seat.
void seatTaken(const Terms& terms) {
    player().taZhuPuTongZhiWei = Seat{std::stoi(terms.at(std::string(seatTerm)))}.post();
    // The day comes from the terms, so an application settled after midnight still uses up the day
    // on which it was made. Now stands in if the text does not parse.
    TaZhu::application.use(DateTime::parse(terms.at(std::string(dayTerm))).value_or(now()));
}

// Write 1 is the one that shengqing makes with key(1). If it was not applied, neither the post nor
// the day's application is touched.
std::string settleApplication(const Terms& terms, const Settled& applied) {
    if (!applied.contains(1)) return "申请席位没有完成，今天还可以申请";
    seatTaken(terms);
    if (TaZhu::single) TaZhu::single->showSeatTaken();
    return fmt::format("申请席位已经完成：你是{}了", postNames[player().taZhuPuTongZhiWei.get()]);
}

// The higher term was noted before the write, because the rows that it was worked out from are no
// longer at hand here.
std::string settleResignation(const Terms& terms, const Settled& applied) {
    if (!applied.contains(1)) return "辞去职位没有完成，职位还在";
    player().taZhuPuTongZhiWei = Post::none;
    if (TaZhu::single) TaZhu::single->showResigned(terms.at(std::string(higherTerm)) == "1");
    return "辞去职位已经完成";
}

// No post is held, and so none paid, on the strength of an answer that never came: the next look at the seats gives
// the post of a seat that the store has.
std::string applicationUnknown(const Terms&) {
    if (TaZhu::single) TaZhu::single->refreshAfterChange();
    return "服务器无法确认申请席位是否完成，以刷新后的席位为准，今天还可以申请";
}

// The post is dropped at once, whichever way the write went. If the store still has the player in
// the seat, the refresh sets the post again.
std::string resignationUnknown(const Terms&) {
    player().taZhuPuTongZhiWei = Post::none;
    if (TaZhu::single) TaZhu::single->refreshAfterChange();
    return "服务器无法确认辞去职位是否完成，以刷新后的席位为准";
}

}  // namespace

const ActionKind Actions::application{"apply", "申请席位", settleApplication, applicationUnknown};
const ActionKind Actions::resignation{"resign", "辞去职位", settleResignation, resignationUnknown};

std::optional<std::string> TaZhu::seatChangeWaits() {
    return Journal::single->waitingFor(
        {&Actions::application, &Actions::resignation, &Actions::raceProgress, &Actions::seatReset});
}

void TaZhu::turnedOn() {
    // The game may have been left running since the panel started.
    if (listWindow.due()) taZhuUI();
}

void TaZhu::taZhuUI() {
    // While the window runs, the panel is drawn from the record. Otherwise the window is used
    // before the fetch starts, so a second call meanwhile does not fetch again, and the old names
    // stay up until the new ones arrive.
    if (!listWindow.due()) return showCachedView();
    listWindow.use();
    showNames();
    spawn(initTaZhuName());
}

// Awaits the fetch where taZhuUI spawns it, so the caller learns when it has ended or failed.
Task<bool> TaZhu::refreshInWindow() {
    listWindow.use();
    co_await initTaZhuName();
    co_return true;
}

void TaZhu::showCachedView() {
    showNames();
    // The post in the record decides which controls appear. This turns controls on and turns none
    // off.
    const Int64 post = player().taZhuPuTongZhiWei;
    if (post == Post::master) guanliGO.shown = true;
    for (int number = 1; number <= Seat::guards; ++number) {
        if (const Seat guard{number}; post == guard.post()) controlsOf(guard).lirenGO.shown = true;
    }
    jinDuText.text = player().jinDuText.str();
    shuoMinText.text = "上次刷新时间" + prefs().getString(listWindow.dateKey);
}

void TaZhu::showNames() {
    for (int place = 0; place < Seat::count; ++place) {
        const std::string& name = player().TaZhuNames[place].str();
        // A vacant seat bears its own title, which the page tells from a player's name.
        tops[place].text = name == Seat::listedAt(place).title() ? name : shownName(name);
    }
}

// Both queries finish before the record is changed, so if either throws, the post and the names
// stay as they were.
Task<> TaZhu::initTaZhuName() {
    const std::string me = co_await playerId();
    const std::vector<Row> own = co_await findSeatsOf(me);
    const std::vector<Row> seats = co_await findSeats(SeatOrder::masterFirst);
    own.empty() ? showAsOutsider(seats) : showAsHolder(seats, me);

    // The names go into the record first, because showNames reads them from there. A row without a
    // name clears the old one.
    std::ranges::transform(seats, player().TaZhuNames.begin(), [](const Row& seat) {
        return seat.hasText("userName") ? Text(shortened(seat.text("userName"))) : Text();
    });
    showNames();
    // Spawned apart, so the names do not wait for the race standings.
    spawn(initJinDu());
}

void TaZhu::showAsHolder(const std::vector<Row>& seats, const std::string& me) {
    hideForAllGuards(&GuardControls::shengqingGO);
    if (heldBy(seats, masterSeat, me)) {
        // The master's seat outranks a guard's seat held at the same time: the return skips the
        // loop that would overwrite the post.
        player().taZhuPuTongZhiWei = Post::master;
        guanliGO.shown = true;
        hideForAllGuards(&GuardControls::lirenGO);
        return;
    }
    // From the highest down: of several seats, the lowest gives the post.
    for (Seat guard{Seat::guards}; guard.number >= 1; --guard.number) {
        if (!heldBy(seats, guard, me)) continue;
        // With seats 4 and 2 held, the post is set for 4 and then overwritten for 2, while both
        // rows show their resign control.
        player().taZhuPuTongZhiWei = guard.post();
        controlsOf(guard).lirenGO.shown = true;
    }
}

void TaZhu::showAsOutsider(const std::vector<Row>& seats) {
    if (player().taZhuPuTongZhiWei >= Post::firstGuard) player().taZhuPuTongZhiWei = Post::none;
    // While the master's seat is vacant, no guard's seat is offered; otherwise the vacant ones
    // are.
    if (heldBy(seats, masterSeat, nobody)) return hideForAllGuards(&GuardControls::shengqingGO);
    for (Seat guard{Seat::guards}; guard.number >= 1; --guard.number) {
        if (heldBy(seats, guard, nobody)) controlsOf(guard).shengqingGO.shown = true;
    }
}

void TaZhu::hideForAllGuards(Object GuardControls::*offer) {
    for (GuardControls& guard : guards) (guard.*offer).shown = false;
}

Task<> TaZhu::initJinDu() {
    const std::string standings = co_await SeatRace::standings();
    jinDuText.text = standings;
    // Kept in the record as well, for showCachedView.
    player().jinDuText = standings;
}

// Fetches whether or not the list window is due, and leaves that window as it is.
void TaZhu::refreshAfterChange() {
    jinDuText.text.clear();
    spawn(initTaZhuName());
}

// Refuses while a change is running here, once today's application is used, or while the journal
// waits for an earlier change.
Offer TaZhu::shengqingOffer() const {
    return Offer()
        .unless(!changingSeat.running(), std::string(askingTheStore))
        .unless(!application.usedToday(), "今日已申请", "今日已经挑战过了")
        .unless(seatChangeWaits());
}

Task<> TaZhu::shengqing(Seat seat) {
    if (shengqingOffer().refuses(shuoMinText.text)) co_return;
    // Held until the coroutine ends, so both offers refuse across all the awaits below.
    const auto turn = changingSeat.tryEnter();
    // Taken before the first await, so an application made just before midnight counts for the day
    // on which it was pressed.
    const DateTime asked = now();
    // A lost challenge uses up the day just as a won one does, through the same limit.
    const auto failed = [&] {
        shuoMinText.text = "挑战失败";
        for (GuardControls& guard : guards) guard.shengqingBt.interactable = false;
        application.use(asked);
        save();
    };
    const Row row = co_await findSeat(seat);
    if (!playerMatches(row)) co_return failed();
    const Terms terms{{std::string(seatTerm), std::to_string(seat.number)}, {std::string(dayTerm), asked.text()}};
    // The journal has the terms before the store is asked, so the application can still be settled
    // from them if this coroutine never gets its answer.
    Journal::Pending pending = co_await Journal::single->begin(Actions::application, terms);
    const WriteKey key = pending.key(1);
    // Whoever took the seat since it was read must be beaten too.
    if (!co_await challengeSeat(row, playerMatches, key)) {
        // The store has answered no, so there is nothing left to settle. If challengeSeat throws
        // instead, neither this end nor the one below is reached, and the day is not used here.
        Journal::single->end(pending);
        co_return failed();
    }
    seatTaken(terms);
    Journal::single->end(pending);
    save();
    showSeatTaken();
}

void TaZhu::showSeatTaken() {
    hideForAllGuards(&GuardControls::shengqingGO);
    shuoMinText.text = "挑战成功";
    refreshAfterChange();
}

Offer TaZhu::liRenOffer() const {
    return Offer{.warning = "让出你的守卫席位"}
        .unless(!changingSeat.running(), std::string(askingTheStore))
        .unless(seatChangeWaits());
}

// Gives up one guard's seat per call. The rows are fetched anew, since the post in the record may
// be out of date.
Task<> TaZhu::liRen() {
    if (!liRenOffer().open()) co_return;
    const auto turn = changingSeat.tryEnter();
    const std::string me = co_await playerId();
    const std::vector<Row> own = co_await findSeatsOf(me);
    // The record may still name a seat that the store gives it no more; the refresh tells it.
    if (own.empty()) co_return refreshAfterChange();

    // A guard who won the race holds the master's row as well, and that one is never given up here.
    const auto guard =
        std::find_if(own.rbegin(), own.rend(), [](const Row& row) { return Seat::of(row) != masterSeat; });
    constexpr Seat lowest{1};
    // Looks at all the player's rows, the master's included: seat 1 alone gives 0, seats 1 and 3
    // give 1. The value goes into the terms so that a later settlement shows the same result.
    const bool higher = std::ranges::any_of(own, [&](const Row& row) { return Seat::of(row) != lowest; });
    // If the master's row is the only one, nothing is written, and the refresh at the end sets the
    // post from that row again.
    if (guard != own.rend()) {
        const Terms terms{{std::string(higherTerm), higher ? "1" : "0"}};
        Journal::Pending pending = co_await Journal::single->begin(Actions::resignation, terms);
        const WriteKey key = pending.key(1);
        // Not over whoever may have taken the seat from the player since it was read.
        co_await giveUpSeat(*guard, key);
        Journal::single->end(pending);
    }
    player().taZhuPuTongZhiWei = Post::none;
    save();
    showResigned(higher);
}

// After resigning the lowest seat alone, hiding its own control is enough. In the other case all
// guards' controls go, and the refresh shows again those for seats still held.
void TaZhu::showResigned(bool fromAboveTheLowest) {
    constexpr Seat lowest{1};
    controlsOf(lowest).lirenGO.shown = false;
    if (fromAboveTheLowest) {
        hideForAllGuards(&GuardControls::lirenGO);
        shuoMinText.text = "你已不在当前职位";
    }
    refreshAfterChange();
}

}  // namespace yunjie
