#include "store/Parts.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <optional>

#include "store/Refusal.h"
#include "store/Rows.h"
#include "store/Values.h"

namespace yunjie::store {
namespace {

/// The "userId" of a seat that nobody holds.
const QString nobody = QStringLiteral("1");

constexpr std::array seatTitles{"白衣守卫", "蓝衣守卫", "紫衣守卫", "橙衣守卫", "红衣守卫", "迷惘塔主"};
static_assert(seatTitles.size() == seatCount);

/// What a guard's seat measures, and what its taker must have at least as much of.
constexpr std::array seatValues{"STR", "AGI", "CONnew", "INT", "LingHunDmg"};

/// The race for the master's seat ends at this many points, and a won challenge adds at most the other. So whoever
/// takes the seat by winning has the difference at least.
constexpr qint64 raceGoal = 100, mostGain = 7;

struct ShelterLevel {
    qint64 money, diamonds;
};

/// The totals that levels 1 and up take, both of them. A strengthening gives its shelter the highest that its new
/// totals reach, and below the first it leaves the level as it is.
constexpr std::array<ShelterLevel, 4> shelterLevels{{{100'000'000, 1'000'000},
                                                     {1'000'000'000, 10'000'000},
                                                     {10'000'000'000, 100'000'000},
                                                     {100'000'000'000, 1'000'000'000}}};

void forbid(bool forbidden, const char* message) { require(!forbidden, Status::forbidden, message); }

/// A row as the store would keep it: without what an earlier version let in and does not fit.
QJsonObject fitFields(const RowClass& rowClass, const QJsonObject& row) {
    QJsonObject fit;
    for (const Field& field : rowClass.fields) {
        if (fits(field, row[field.jsonName()])) fit.insert(field.jsonName(), row[field.jsonName()]);
    }
    return fit;
}

/// An integer, or the text of one.
std::optional<qint64> numberIn(const QJsonValue& value) {
    if (isInteger(value)) return value.toInteger();
    bool isNumber = false;
    const qint64 number = value.toString().toLongLong(&isNumber);
    if (isNumber && value.isString()) return number;
    return std::nullopt;
}

/// Missing values do not fall.
bool falls(const QJsonValue& before, const QJsonValue& after) {
    const std::optional<qint64> was = numberIn(before), is = numberIn(after);
    return was && is && *is < *was;
}

/// The entries that are not the caller's, in their order.
QStringList othersIn(const QJsonValue& list, const QString& caller) {
    QStringList ids = list.toVariant().toStringList();
    ids.removeAll(caller);
    return ids;
}

qint64 levelReachedBy(const QJsonObject& shelter) {
    const qint64 money = numberIn(shelter["totalMoney"]).value_or(0);
    const qint64 diamonds = numberIn(shelter["totalDiamond"]).value_or(0);
    return std::ranges::count_if(
        shelterLevels, [&](const ShelterLevel& level) { return money >= level.money && diamonds >= level.diamonds; });
}

/// The youngest row, as the game reads it when there are several. Nothing if there is none.
std::optional<QJsonObject> lastRow(Sql& sql, const RowClass& rowClass, const char* key, const QVariant& value) {
    Rows rows(sql, rowClass);
    const std::vector<qint64> ids = rows.idsWhere(key, value);
    if (ids.empty()) return std::nullopt;
    return rows.fieldsOf(ids.back());
}

}  // namespace

QJsonObject vacantSeat(int number) {
    const int attribute = 2'000'000 + 200'000 * (number - 1);
    return {{"ZhiWei", number}, {"userId", nobody},  {"userName", seatTitles.at(number - 1)},
            {"STR", attribute}, {"AGI", attribute},  {"CONnew", attribute},
            {"INT", attribute}, {"LingHunDmg", 5000}};
}

void Parts::requireChange(const RowClass& rowClass, const QJsonObject& before, const QJsonObject& after) const {
    if (&rowClass == &shelterClass) return requireShelterChange(fitFields(rowClass, before), after);
    if (&rowClass == &bossClass) return requireBossChange(fitFields(rowClass, before), after);
    if (&rowClass == &seatClass) return requireSeatChange(fitFields(rowClass, before), after);
}

void Parts::requireRemoval(const RowClass& rowClass, const QJsonObject& row) const {
    // The other classes that a player removes from are the owner's alone. A row that names nobody is nobody's part.
    const QJsonValue owner = row[ownerKey.jsonName()];
    if (&rowClass != &progressClass || owner == caller.id || !fits(ownerKey, owner)) return;
    forbid(!holdsMastersSeat(), "another player's progress is removed only by the tower master, who clears the race");
}

void Parts::requireShelterChange(const QJsonObject& before, const QJsonObject& after) const {
    const QJsonValue membersBefore = before["allPerson"], members = after["allPerson"];
    forbid(othersIn(membersBefore, caller.id) != othersIn(members, caller.id),
           "a player adds or removes nobody but themselves in a shelter's members");
    const auto timesListed = [&](const QJsonValue& list) { return list.toVariant().toStringList().count(caller.id); };
    forbid(timesListed(members) > std::max<qsizetype>(timesListed(membersBefore), 1), "a shelter lists a player once");
    if (const std::optional<qint64> counted = numberIn(before["totalPerson"])) {
        const qint64 joined = members.toArray().size() - membersBefore.toArray().size();
        forbid(*numberIn(after["totalPerson"]) - *counted != joined,
               "a shelter's \"totalPerson\" moves with its members");
    }
    for (const char* total : {"totalMoney", "totalDiamond"}) {
        forbid(falls(before[total], after[total]), "a shelter's totals only grow");
    }
    const qint64 reached = levelReachedBy(after);
    forbid(after["helpLv"] != before["helpLv"] && (reached == 0 || after["helpLv"] != reached),
           "a shelter's \"helpLv\" changes only to the level that its totals reach");
    for (const char* fixed : {"top1", "allPersonName"}) {
        forbid(after[fixed] != before[fixed], "no player changes a shelter's \"top1\" or \"allPersonName\"");
    }
}

void Parts::requireBossChange(const QJsonObject& before, const QJsonObject& after) const {
    forbid(before.contains("maxHP") && after["maxHP"] != before["maxHP"], "the boss's \"maxHP\" is the operator's");
    const std::optional<qint64> hpBefore = numberIn(before["HP"]);
    const qint64 hp = *numberIn(after["HP"]);
    forbid(hp < 0, "the boss's \"HP\" does not go below 0");
    forbid(hpBefore && hp > *hpBefore, "the boss's \"HP\" only falls");
    const bool kills = hp == 0 && (!hpBefore || *hpBefore > 0);
    forbid(after["killPlayer"] != before["killPlayer"] && (!kills || after["killPlayer"] != caller.id),
           "the boss's \"killPlayer\" is only ever the player who brings its \"HP\" to 0");
}

void Parts::requireSeatChange(const QJsonObject& before, const QJsonObject& after) const {
    const int number = after["ZhiWei"].toInt();
    const QJsonValue holder = before[ownerKey.jsonName()];
    const bool isMine = holder == caller.id, wasVacant = holder.isUndefined() || holder == nobody;
    if (after[ownerKey.jsonName()] == nobody) {
        // The master dismisses guards, or resets every seat, the master's own last.
        forbid(!isMine && !wasVacant && (number == seatCount || !holdsMastersSeat()),
               "only its holder or the tower master gives up a seat that another holds");
        return forbid(after != vacantSeat(number), "a seat that nobody holds has its vacant values");
    }
    forbid(after[ownerKey.jsonName()] != caller.id, "a player writes nobody but themselves into a seat");
    if (isMine) return;
    if (number == seatCount) {
        return forbid(!mayWinTheRace(), "the master's seat is taken only by the winner of the race");
    }
    // As an application for the seat measures the player against whoever holds it.
    for (const char* value : seatValues) {
        forbid(falls(before[value], after[value]),
               "a guard's seat is taken only with values at least as high as those in it");
    }
}

bool Parts::holdsMastersSeat() const {
    const std::optional<QJsonObject> seat = lastRow(sql, seatClass, "ZhiWei", seatCount);
    return seat && (*seat)[ownerKey.jsonName()] == caller.id;
}

bool Parts::mayWinTheRace() const {
    const std::optional<QJsonObject> progress = lastRow(sql, progressClass, ownerKey.name, caller.id);
    return progress && numberIn((*progress)["JinDu"]).value_or(0) >= raceGoal - mostGain;
}

}  // namespace yunjie::store
