#include "online/StatsRow.h"

#include "core/PlayerManager.h"
#include "platform/Services.h"

namespace yunjie {
namespace {

/// Until the endless domain opens, everyone stands on its first floor.
constexpr int rebirthsForFloor = 15;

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

Future<std::vector<Row>> findBest(const std::string& field, int limit) {
    return cloud().find({.className = statsClass, .orderBy = field, .descending = true, .limit = limit});
}

}  // namespace yunjie
