#include "store/Operator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <array>

#include "store/Refusal.h"
#include "store/Rows.h"
#include "store/StoredFiles.h"
#include "store/Users.h"

namespace yunjie::store {
namespace {

constexpr int schemaVersion = 1;
constexpr int shelterCount = 8;
constexpr std::array seatTitles{"白衣守卫", "蓝衣守卫", "紫衣守卫", "橙衣守卫", "红衣守卫", "迷惘塔主"};

QJsonObject emptyShelter(int number) {
    return {{"helpId", number},  {"helpLv", 0}, {"totalPerson", 0},          {"totalDiamond", "0"},
            {"totalMoney", "0"}, {"top1", ""},  {"allPerson", QJsonArray()}, {"allPersonName", QJsonArray()}};
}

QJsonObject vacantSeat(int number) {
    const int attribute = 2'000'000 + 200'000 * (number - 1);
    return {{"ZhiWei", number}, {"userId", "1"},     {"userName", seatTitles.at(number - 1)},
            {"STR", attribute}, {"AGI", attribute},  {"CONnew", attribute},
            {"INT", attribute}, {"LingHunDmg", 5000}};
}

/// Changes every row whose key has the value. If there is none, makes one, with the `others` as its other fields.
void changeOrCreate(Rows rows, const char* key, const QJsonValue& value, const QJsonObject& changes,
                    QJsonObject others = {}) {
    const QJsonObject query{{"where", QJsonObject{{"field", key}, {"equalTo", value}}}};
    const QJsonArray found = QJsonDocument::fromJson(rows.find(query)).array();
    for (const QJsonValue row : found) rows.update(row["id"].toString().toLongLong(), changes);
    if (!found.isEmpty()) return;
    others.insert(key, value);
    rows.update(rows.create(others), changes);
}

}  // namespace

void setUpDatabase(Sql& sql, qint64 bossHp) {
    sql.once(sql.dialect.lockSchema);
    sql.once("CREATE TABLE IF NOT EXISTS store (version BIGINT NOT NULL, boss_hp BIGINT NOT NULL)");
    if (const QVariant version = sql.value("SELECT version FROM store"); version.isValid()) {
        if (version.toLongLong() != schemaVersion) throw DatabaseError("the database belongs to another version");
        return;
    }

    sql.run("INSERT INTO store (version, boss_hp) VALUES (?, ?)", {schemaVersion, bossHp});
    Users::createTables(sql);
    StoredFiles::createTable(sql);
    for (const RowClass& rowClass : rowClasses) Rows(sql, rowClass.name).createTable();

    for (int number = 1; number <= shelterCount; ++number) Rows(sql, "Help").create(emptyShelter(number));
    for (int number = 1; number <= std::ssize(seatTitles); ++number) Rows(sql, "TaZhu").create(vacantSeat(number));
    restoreBoss(sql, std::nullopt);
}

void restoreBoss(Sql& sql, std::optional<qint64> newMaxHp) {
    if (newMaxHp) sql.run("UPDATE store SET boss_hp = ?", {*newMaxHp});
    const qint64 maxHp = sql.value("SELECT boss_hp FROM store").toLongLong();
    changeOrCreate(Rows(sql, "WorldBOSSAtt"), "bossId", 0,
                   {{"HP", QString::number(maxHp)}, {"maxHP", maxHp}, {"killPlayer", ""}});
}

void writeMarker(Sql& sql, Marker marker, const QString& player) {
    // By id first: anybody may register another's id as a name.
    QVariant found = sql.value("SELECT id FROM accounts WHERE id = ?", {player});
    if (!found.isValid()) found = sql.value("SELECT id FROM accounts WHERE name = ?", {player});
    require(found.isValid(), Status::notFound, "there is no such player");

    const QString id = found.toString();
    switch (marker) {
        case Marker::banRow: return changeOrCreate(Rows(sql, "Ban"), "userId", id, {});
        case Marker::statsRow:
            return changeOrCreate(Rows(sql, "EndlessLvNew"), "userId", id, {{"maxEndlessLv", -1}},
                                  {{"userName", ""}, {"reincarnationCnt", 0}, {"baseAtt", 0}});
        case Marker::progressRow:
            return changeOrCreate(Rows(sql, "TaZhuJinDu"), "userId", id, {{"JinDu", -1}}, {{"userName", ""}});
    }
}

}  // namespace yunjie::store
