/*
 * Sends the player's standing to the store as one stats row, and holds back when that row is
 * marked or belongs to a game further on. checkAndUpload and renameDialogClosed lead to upEndless,
 * which looks up the rows, journals its terms, writes, and then records the result through
 * uploaded. If key 1 of a journalled upload turns out to be applied, settleUpload does the same
 * bookkeeping from the terms alone. The upload window and two stored settings carry the state from
 * one run to the next.
 */
#include "online/upData.h"

#include <algorithm>

#include "core/NickName.h"
#include "core/PlayerManager.h"
#include "core/PlayerSaveProgress.h"
#include "online/Actions.h"
#include "online/CheatMarker.h"
#include "online/StatsRow.h"
#include "online/StoreChange.h"

namespace yunjie {
namespace {

const std::string banClass = "Ban";

/// Rebirths and level. Until a grand rebirth, a game's standing only rises.
std::pair<Int64, Int64> standingOf(const Row& row) {
    // A missing number counts as 0, so a row with neither field has the lowest standing.
    const auto value = [&](std::string_view field) { return row.hasNumber(field) ? row.number(field) : Int64(0); };
    return {value(rebirthsField), value("Lv")};
}

std::string standingText(const Row& row) {
    const auto [rebirths, level] = standingOf(row);
    return fmt::format("{} {}", rebirths, level);
}

/// Whether the account plays another game, on another device, that is ahead of this one.
bool isFromAFurtherGame(const Row& stored, const Row& own) {
    // Right after a download this game's record replaces whatever is stored, and daMengCiShu above
    // 0 turns the comparison off as well.
    if (prefs().getInt(upData::downloadedKey) == 1 || player().daMengCiShu > 0) return false;
    // Pairs compare rebirths first: 2 rebirths at level 10 are ahead of 1 rebirth at level 900. A
    // stored row whose text equals the last one written from here is this game's own, so it is
    // replaced even when it is ahead.
    return standingOf(stored) > standingOf(own) && standingText(stored) != prefs().getString(upData::lastWrittenKey);
}

// A row without the field counts as unmarked.
bool isMarked(const Row& row) { return row.hasNumber(floorField) && row.number(floorField) == cheatMarker; }

Task<bool> isListedAsBanned(std::string id) {
    const std::vector<Row> bans = co_await findWhere(banClass, "userId", id);
    co_return !bans.empty();
}

Task<> ban(std::string id) {
    // Set before the first wait, so the flag holds for this run even if the lookup or the write
    // throws.
    player().ban = true;
    // An id that is already listed gets no second row.
    if (co_await isListedAsBanned(id)) co_return;
    const CloudFields fields{{"userId", id}};
    const Terms none;
    Journal::Pending pending = co_await Journal::single->begin(Actions::banRow, none);
    const WriteKey key = pending.key(1);
    co_await cloud().create(banClass, fields, key);
    Journal::single->end(pending);
}

constexpr std::string_view dayTerm = "day", standingTerm = "standing";

void uploaded(const Terms& terms) {
    // The window is used from the time the upload began, not from when it was confirmed: begun at
    // 10:00 and settled at 12:00, it counts from 10:00. Text that does not parse falls back to the
    // present.
    upData::window.use(DateTime::parse(terms.at(std::string(dayTerm))).value_or(now()));
    prefs().mark(upData::lastWrittenKey, terms.at(std::string(standingTerm)));
    // The download's right to replace any row is spent, and later uploads compare standings again.
    if (prefs().getInt(upData::downloadedKey) == 1) prefs().mark(upData::downloadedKey, 0);
}

/// The player did not ask for either, so neither has anything to say.
std::string settleUpload(const Terms& terms, const Settled& applied) {
    if (applied.contains(1)) uploaded(terms);
    return "";
}

std::string settleBan(const Terms&, const Settled&) { return ""; }

/// The window stays due, so the row is written again at the next upload.
std::string uploadUnknown(const Terms&) { return ""; }

std::string banUnknown(const Terms&) { return ""; }

}  // namespace

const ActionKind Actions::statsUpload{"stats", "上传成绩", settleUpload, uploadUnknown};
const ActionKind Actions::banRow{"ban", "上报异常", settleBan, banUnknown};

Task<> upData::checkAndUpload() {
    const std::string id = co_await playerId();
    // The store change is followed before anything is looked up under this id.
    co_await followStoreChange(id);
    if (co_await isListedAsBanned(id)) {
        player().ban = true;
        co_return;
    }
    if (!waitsForAName()) co_await upEndless();
}

bool upData::waitsForAName() const {
    // The upload waits only while the name is still the default one and the player can yet answer.
    // A window that has run before, or a downloaded record, ends the wait.
    const bool beingAsked = NickName::question.open() && !renameDialogWasClosed && player().name.str() == defaultName;
    return beingAsked && window.lastRun() == DateTime() && prefs().getInt(downloadedKey) == 0;
}

void upData::renameDialogClosed() {
    renameDialogWasClosed = true;
    // While the question is still open the window keeps its state, so closing the dialog does not
    // force an upload by itself.
    if (!NickName::question.open()) window.makeDue();
    if (window.due()) spawn(checkAndUpload());
}

Task<> upData::upEndless() {
    // Held until the coroutine ends. The start step and the closed dialog can both lead here, and
    // the second caller leaves instead of writing a second row.
    const auto turn = uploads.tryEnter();
    if (!turn) co_return;
    const DateTime began = now();
    if (!window.due()) {
        debugLog("未到上传时间");
        co_return;
    }

    // An earlier upload that the journal still has waiting must be settled first.
    if (Journal::single->waiting(Actions::statsUpload)) co_return;

    const std::string id = co_await playerId();
    const std::vector<Row> own = co_await findWhere(statsClass, "userId", id);
    const Row stats{.fields = ownStats(id)};
    // One marked row among several is enough, though only the last row is compared and updated
    // below.
    if (!own.empty() && std::ranges::any_of(own, isMarked)) co_return co_await ban(id);
    if (!own.empty() && isFromAFurtherGame(own.back(), stats)) {
        debugLog("The stats row is from a game that has come further, and stays");
        co_return;
    }
    // The terms hold all that uploaded reads, so a later settlement does not need the row itself.
    const Terms terms{{std::string(dayTerm), began.text()}, {std::string(standingTerm), standingText(stats)}};
    Journal::Pending pending = co_await Journal::single->begin(Actions::statsUpload, terms);
    // The number 1 must match the one that settleUpload looks for.
    const WriteKey key = pending.key(1);
    if (own.empty()) {
        co_await cloud().create(statsClass, stats.fields, key);
    } else {
        co_await cloud().update(statsClass, own.back().id, stats.fields, key);
    }
    // Reached only if the store call did not throw; otherwise the window and the last written
    // standing stay as they were.
    uploaded(terms);
    Journal::single->end(pending);
}

}  // namespace yunjie
