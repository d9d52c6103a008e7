/*
 * Edits the running game's record in place, through the reference that player() returns. One
 * function tops up the bag; the other overwrites progress, currencies and attributes with large
 * values, then calls the first to fill the bag. Of what they change, only curMT is put back.
 */
#include "support/Records.h"

#include "core/Attributes.h"
#include "core/PlayerManager.h"
#include "equipment/Equi.h"

namespace yunjie::test {

void fillBag(std::size_t pieces) {
    Data::PlayerSaveData& save = player();
    const Int32 tower = save.curMT;
    // Pieces already held count: a bag of 2,000 gets 400 more for 2,400, and a fuller one is not
    // trimmed.
    while (save.playerEquies.size() < pieces) {
        // Size parity picks the tower before each piece is made: from an empty bag, 0, 1, 0 and so
        // on.
        save.curMT = save.playerEquies.size() % 2;
        save.playerEquies.push_back(Equi::single->equiGeneration(7, 15));
    }
    save.curMT = tower;
    save.helpShopBage = pieces;
}

void makeLateGame() {
    // Just under the Int64 limit of about 9.22e18, so sums still have some 4.5e17 of room.
    constexpr Int64 huge = 8'765'432'109'876'543'210;
    constexpr Int32 many = 2'000'000'000;
    Data::PlayerSaveData& save = player();
    save.name = "云阶守望者";
    save.isPassMT0 = save.isCompleteBlackVampireAchive = save.sevenStar2Have = save.isLookAds = true;
    save.stageRecord = 19;
    save.progressRecord = 19;
    save.maxAreaForMT0 = 26;
    save.maxAreaRecord = save.maxAreaRecord01 = 24'680;
    save.taZhuPuTongZhiWei = 5;
    save.EndlessMoney = save.yinYangShi = save.guYongQuan = save.lingHunShangHai = huge;
    save.Endlessbox1 = save.Endlessbox2 = save.Endlessbox3 = save.FateStone1 = save.FateStone2 = many;
    save.starStone = save.starCrystal = save.fantacyStone = many;
    // Kept as text, since 27 digits would not fit an Int64.
    save.statistics.toMonsterDmg = "123456789012345678901234567";
    save.statistics.dieCnt = save.statistics.equiCnt = save.achieveMent.slimeCnt = huge;

    Data::PlayerData& base = save.playerData;
    base.level = 99'998;
    base.reincarnationCnt = 987;
    base.contribute = 17'920;
    base.money = base.diamond = base.pointLeft = huge;
    base.maxHP = base.AP = base.Def = huge / 1000;
    for (const Attribute& attribute : fourAttributes) {
        base.*attribute.value = 100'000'000;
        base.*attribute.allocated = 1'234'567;
    }
    fillBag(2400);
}

}  // namespace yunjie::test
