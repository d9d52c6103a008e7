// The save record: all that lasts of one player. Adding, removing or moving a field here, or in a record held here,
// changes the save file's format: docs/architecture.md says how a field is added.
#pragma once

#include <array>
#include <vector>

#include "core/CounterData.h"
#include "core/EquiData.h"
#include "core/PlayerData.h"
#include "platform/services/DateTime.h"

namespace yunjie::Data {

struct SevenStar {
    bool operator==(const SevenStar&) const = default;

    FIELDS();
};

struct PlayerSaveData {
    Text name;
    /// Set by the anti-cheat measures; keeps the fight off.
    bool ban = false;

    // The three custom packages (定制).
    bool dingZhi1 = false;
    /// Percent more diamonds.
    Int64 dingZhi1zuanShiAdd;
    bool dingZhi2 = false;
    /// What package 2 has added to each attribute so far.
    Int64 dingZhi2JiChuSiWeiDiaoLuoShangXian;
    bool dingZhi3 = false;

    /// Grand rebirths.
    Int64 daMengCiShu;

    // The leaderboards as last fetched. The names that end in 1, `reinCnt` and `myRein` are the rebirth board's.
    std::array<Text, 10> names, names1, endlessLvs, reinCnt;
    Int32 myLv, myLv1;
    Text myEndless, myRein;

    // The tower master (塔主): the seats and the race as last fetched, the own post, and what posts pay.
    std::array<Text, 6> TaZhuNames;
    Text jinDuText;
    /// 0 none, 1 to 5 servants, 6 to 10 guards, 11 the master.
    Int64 taZhuPuTongZhiWei;
    /// Yin-yang stones, hiring vouchers, an unused token, and soul damage.
    Int64 yinYangShi, guYongQuan, taZhuXinWu, lingHunShangHai;

    // The world boss as last seen, and the damage last dealt to it.
    Int64 bossHP, bossMaxHP, endHt;

    // Beside each attribute: what the world boss has paid, how far its cap is raised, and its temporary points.
    Int64 worldSTR, worldAGI, worldCON, worldINT;
    Int64 extSTR, extAGI, extCON, extINT;
    Int64 tempSTR, tempAGI, tempCON, tempINT;

    // The shelter (help). Among the four combat multipliers, 0 counts as 1.
    float helpExpMult = 0, helpAPMult = 0, helpADMult = 0, helpDefMult = 0, helpHpMult = 0;
    float helpShopExpMult = 0;
    Int32 helpShopBage;
    float helpShopTemp = 0;
    Int32 helpIdForMe, helpContribute;
    bool helpContributeOverB = false, helpContributeOverA = false;
    Int32 helpShopMoney, helpShop1Lv, helpShop2Lv, helpShop3Lv;

    // Advertising, the cards, and the bonuses that each start works out from the cards.
    bool isLookAds = false;
    Int32 adsCard;
    /// "1" on an ordinary record.
    Text vipType;
    bool isNoAds = false, isMonth = false, isSeason = false, isYear = false, isEND = false;
    Int32 adsADDCnt, equiBarADDCnt;
    float endDmgMult = 0;
    Int32 endlessSubCnt, starDigCnt;
    DateTime monthEndTime, seasonEndTime, yearEndTime;

    /// Scrambled: see `EncodeAndDecode`.
    Text createTime;

    // The tower (MT), the highest open area of each, and the current difficulty and area, both counted from 1.
    Int32 curMT;
    Int32 maxAreaForMT0, maxAreaForMT1, maxAreaForMT2, maxAreaForMT3;
    Int32 stageRecord, progressRecord;
    /// The endless domain's floors in towers 0 and 1.
    Int32 maxAreaRecord, maxAreaRecord01;

    Int32 winCnt;
    /// Calls of the save step.
    Int32 loginCnt;
    /// When the save was last written.
    DateTime logoutTime;
    bool isPassMT0 = false;

    // Endless coins; wooden, iron and gold boxes; fate stones.
    Int64 EndlessMoney;
    Int32 Endlessbox1, Endlessbox2, Endlessbox3, Endlessbox4;
    Int32 FateStone1, FateStone2;

    // The two seven-star sets: the picked star (0 none), the level, and the materials.
    Int32 sevenStar, sevenStar2;
    bool sevenStar2Have = false;
    Int32 sevenStarLv, sevenStar2Lv;
    Int32 starStone, starCrystal;

    /// Opens tower 2.
    bool isCompleteBlackVampireAchive = false;
    /// Phantom stones.
    Int32 fantacyStone;

    PlayerData playerData;
    StatisticsData statistics;
    AchieveMentData achieveMent;
    /// The worn pieces, and the bag.
    std::vector<EquiData> playerEquipmentBar, playerEquies;
    std::vector<SevenStar> playerSkills;

    Int64 bagRoom() const { return playerData.equiBageCap + helpShopBage; }
    Int64 barRoom() const { return 7 + equiBarADDCnt; }

    bool operator==(const PlayerSaveData&) const = default;

    FIELDS(name, ban, dingZhi1, dingZhi1zuanShiAdd, dingZhi2, dingZhi2JiChuSiWeiDiaoLuoShangXian, dingZhi3, daMengCiShu,
           names, names1, endlessLvs, reinCnt, myLv, myLv1, myEndless, myRein, TaZhuNames, jinDuText, taZhuPuTongZhiWei,
           yinYangShi, guYongQuan, taZhuXinWu, lingHunShangHai, bossHP, bossMaxHP, endHt, worldSTR, worldAGI, worldCON,
           worldINT, extSTR, extAGI, extCON, extINT, tempSTR, tempAGI, tempCON, tempINT, helpExpMult, helpAPMult,
           helpADMult, helpDefMult, helpHpMult, helpShopExpMult, helpShopBage, helpShopTemp, helpIdForMe,
           helpContribute, helpContributeOverB, helpContributeOverA, helpShopMoney, helpShop1Lv, helpShop2Lv,
           helpShop3Lv, isLookAds, adsCard, vipType, isNoAds, isMonth, isSeason, isYear, isEND, adsADDCnt,
           equiBarADDCnt, endDmgMult, endlessSubCnt, starDigCnt, monthEndTime, seasonEndTime, yearEndTime, createTime,
           curMT, maxAreaForMT0, maxAreaForMT1, maxAreaForMT2, maxAreaForMT3, stageRecord, progressRecord,
           maxAreaRecord, maxAreaRecord01, winCnt, loginCnt, logoutTime, isPassMT0, EndlessMoney, Endlessbox1,
           Endlessbox2, Endlessbox3, Endlessbox4, FateStone1, FateStone2, sevenStar, sevenStar2, sevenStar2Have,
           sevenStarLv, sevenStar2Lv, starStone, starCrystal, isCompleteBlackVampireAchive, fantacyStone, playerData,
           statistics, achieveMent, playerEquipmentBar, playerEquies, playerSkills);
};

/// The root of the save file. Its list holds the one save record.
struct SystemData {
    Text beforeVersion, version;
    std::vector<PlayerSaveData> playerSaveDataList;

    bool operator==(const SystemData&) const = default;

    FIELDS(beforeVersion, version, playerSaveDataList);
};

}  // namespace yunjie::Data
