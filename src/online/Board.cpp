/*
 * Shows a leaderboard from the save record, and fetches it from the store first when its window is
 * due. The two constant rule sets hold pointers to members of the record, so the same code serves
 * both boards. A fetch passes through keep, which overwrites the board's part of the record; draw
 * then reads only the record, so fresh and remembered boards take the same path to the screen.
 */
#include "online/Board.h"

#include "core/PlayerManager.h"
#include "online/Names.h"

namespace yunjie {

using Save = Data::PlayerSaveData;
using Column = std::array<Text, topPlaces>;

struct BoardRules {
    HoursWindow window;
    // Held by reference, as the patterns below are held by view, so the strings behind them must
    // outlive the rules.
    const std::string& field;
    bool closedToCheats;

    // Where the save record keeps the board.
    Column Save::*names, Save::*scores;
    Int32 Save::*ownRank;
    Text Save::*ownScore;

    /// Takes the place's numeral, the name and the score.
    std::string_view line;
    /// Takes the score, for a place whose name is drawn apart from it.
    std::string_view score;
    /// Both take the rank, the score and the number of places that are ranked.
    std::string_view ranked, unranked;
};

const BoardRules floorBoard{
    .window = floorBoardWindow,
    .field = floorField,
    .closedToCheats = false,
    .names = &Save::names,
    .scores = &Save::endlessLvs,
    .ownRank = &Save::myLv,
    .ownScore = &Save::myEndless,
    .line = "排名{0}:{1}，{2}层",
    .score = "{}层",
    .ranked = "我的排名:{0}，层数{1}",
    .unranked = "我的排名:{2}+，层数{1}",
};

// The patterns number their arguments, so one may leave some out: this line ignores {0}, the
// numeral, and shows only name and score.
const BoardRules rebirthBoard{
    .window = rebirthBoardWindow,
    .field = rebirthsField,
    .closedToCheats = true,
    .names = &Save::names1,
    .scores = &Save::reinCnt,
    .ownRank = &Save::myLv1,
    .ownScore = &Save::myRein,
    .line = "{1}，{2}转",
    .score = "{}转",
    .ranked = "我的排名:{0}，{1}转",
    .unranked = "我的排名:{2}+，{1}转",
};

namespace {

// Neither is a rank. Places count from 1, so 0 is free to mean that nothing was fetched; the other
// says that a fetch did not find the player.
constexpr int neverFetched = 0, beyondTheRanks = 100'001;

constexpr std::array<std::string_view, topPlaces> numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Expects the rows best first, since a row's position is its rank. With fewer than ten rows the
// remaining places are stored empty.
void keep(const BoardRules& rules, const std::vector<Row>& rows, const std::string& ownId) {
    Column names, scores;
    int ownRank = beyondTheRanks;
    // Stays as it was if the player is not among the rows.
    Text ownScore = player().*rules.ownScore;
    for (int place = 0; const Row& row : rows) {
        if (place < topPlaces) {
            names[place] = shortened(row.text("userName"));
            scores[place] = shortened(row.text(rules.field));
        }
        // From here on the place counts from 1: the third row fills index 2 above and gives rank 3
        // below.
        ++place;
        if (row.text("userId") != ownId) continue;
        ownRank = place;
        ownScore = shortened(row.text(rules.field));
    }
    player().*rules.names = std::move(names);
    player().*rules.scores = std::move(scores);
    player().*rules.ownRank = ownRank;
    player().*rules.ownScore = std::move(ownScore);
}

}  // namespace

void Board::forget(const BoardRules& rules) {
    player().*rules.names = player().*rules.scores = {};
    player().*rules.ownRank = neverFetched;
    player().*rules.ownScore = {};
}

const HoursWindow& Board::window() const { return rules.window; }

Task<bool> Board::refresh() {
    if (rules.closedToCheats && player().ban) co_return false;
    // Taken before the store is asked, so the time spent waiting does not push back the next
    // fetch.
    const DateTime began = now();
    const bool stale = rules.window.due();
    if (stale) {
        const std::string id = co_await playerId();
        const std::vector<Row> rows = co_await findBest(rules.field, rankedPlaces);
        keep(rules, rows, id);
        // Reached only after both answers are in and kept. If either request throws, the window is
        // not used up and the record stays as it was.
        rules.window.use(began);
    }
    draw();
    co_return stale;
}

Offer Board::refreshForceOffer() const {
    // The refresh would fetch nothing, and the card would come back.
    return forced.offer(refreshButton).unless(!(rules.closedToCheats && player().ban), "账号已被封禁");
}

Task<> Board::refreshForce() { return forced.run(refreshForceOffer(), rules.window, status, refreshButton, refresh()); }

void Board::draw() {
    const Save& save = player();
    for (int place = 0; place < topPlaces; ++place) {
        const Text& name = (save.*rules.names)[place];
        if (!name) continue;
        const std::string score = shownName((save.*rules.scores)[place].str());
        names[place].text = shownName(*name);
        // The pattern is known only at run time, so the compiler cannot check it; one that does
        // not fit its arguments throws here.
        scores[place].text = fmt::format(fmt::runtime(rules.score), score);
        lines[place].text = fmt::format(fmt::runtime(rules.line), numerals[place], names[place].text, score);
    }
    const int rank = save.*rules.ownRank;
    // A rank of 57 is shown as 57. Either special value selects the other pattern, which shows the
    // number of ranked places and a plus sign instead.
    const bool isRanked = rank != neverFetched && rank != beyondTheRanks;
    const std::string score = shownName((save.*rules.ownScore).str());
    ownLine.text = fmt::format(fmt::runtime(isRanked ? rules.ranked : rules.unranked), rank, score, rankedPlaces);
}

}  // namespace yunjie
