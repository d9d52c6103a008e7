/*
 * Turns the save record into the public stats row, and reads the best rows of that class back by
 * one field. ownStats reads the record and returns fields without sending them. findBest drops
 * rows that cannot be listed and, if that leaves too few, asks once more for a longer page.
 */
#include "online/StatsRow.h"

#include <set>

#include "core/PlayerManager.h"
#include "platform/services/Services.h"

namespace yunjie {
namespace {

// Keeps the low 32 bits, read as signed: 4294967301 becomes 5, and 2147483648 becomes -2147483648.
std::int64_t low32Bits(Int64 number) { return static_cast<std::int32_t>(number.get()); }

}  // namespace

CloudFields ownStats(const std::string& userId) {
    const Data::PlayerSaveData& save = player();
    const Data::PlayerData& base = save.playerData;
    return {
        {"userId", userId},
        {"userName", save.name.str()},
        {floorField, base.reincarnationCnt < rebirthsForFloor ? 1 : save.maxAreaRecord.get()},
        {"Lv", low32Bits(base.level)},
        {rebirthsField, low32Bits(base.reincarnationCnt)},
        {"diamond", low32Bits(base.diamond)},
        {"contribute", base.contribute.get()},
        {"helpContribute", save.helpContribute.get()},
        {"sevenStarLV", save.sevenStarLv.get()},
        {"sevenStar2LV", save.sevenStar2Lv.get()},
        {"worldEndHt", save.endHt.get()},
        {"LingHunDMG", save.lingHunShangHai.get()},
        {"helpShopLv", low32Bits(save.helpShop1Lv + save.helpShop2Lv)},
        {"baseAtt", base.attributeSum().get()},
        {"tempAtt", (save.tempSTR + save.tempAGI + save.tempCON + save.tempINT).get()},
        {"Type", save.vipType.str() == "1" ? "不是" : "未知"},
    };
}

Task<std::vector<Row>> findBest(std::string field, int limit) {
    constexpr int mostRows = 1000;
    Query query{.className = statsClass, .orderBy = field, .descending = true, .limit = limit};
    for (;;) {
        const std::vector<Row> rows = co_await cloud().find(query);
        std::vector<Row> best;
        std::set<std::string> listed;
        for (const Row& row : rows) {
            const bool fit = row.hasText("userId") && row.hasText("userName") && row.hasNumber(field);
            // The insert comes last, so an unfit row does not use up its id. As the rows descend,
            // a player's first fit row is their best.
            if (fit && std::ssize(best) < limit && listed.insert(row.text("userId")).second) best.push_back(row);
        }
        // A page shorter than asked holds all there is. With limit 10, ten rows of which two share
        // an id give nine, so the query runs again for 1000.
        const bool crowdedOut = std::ssize(best) < limit && std::ssize(rows) == query.limit;
        if (!crowdedOut || query.limit == mostRows) co_return best;
        query.limit = mostRows;
    }
}

}  // namespace yunjie
