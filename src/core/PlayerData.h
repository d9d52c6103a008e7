// The attribute record: saved as the character's base values, and built anew, unsaved, for every fight.
#pragma once

#include "platform/engine/Fields.h"
#include "platform/engine/Numbers.h"
#include "platform/engine/Text.h"

namespace yunjie::Data {

struct PlayerData {
    // Only on the opponents of the tower-master challenge.
    Text tempName;
    Int64 tempLingHunDmg;

    Int64 reincarnationCnt;
    Int64 level = 1;
    Int64 Exp, money, diamond;

    Int64 combatPower = 5;
    Int64 AD = 80, AP = 50, Def = 0;
    Int64 HP = 100, maxHP = 100;
    /// Seconds between two swings, and since the last one.
    float attackInterval = 0.5f, attackTiming = 0;
    /// All rates are in percent. The broking rate is the part of a monster's injury-free rate that a hit ignores.
    float criticalRate = 5, criticalDamage = 150, dodgeRate = 0, brokingRate = 0;

    Int64 STR = 1, AGI = 1, CON = 1, INT = 1;
    /// Allocated from the free points `pointLeft`, or bought.
    Int64 STRx, AGIx, CONx, INTx;
    Int64 pointLeft;
    Int32 equiBageCap = 100;

    // What rebirths have given.
    Int64 STRzs, AGIzs, CONzs, INTzs;
    float ExpRate = 0, DmgRate = 0, injuryFreeRate = 0, hitRate = 0;

    // Contribution, and what its tier gives.
    Int32 contribute;
    Int32 contributeExpAdd, contributeDmgAdd, contributeIntervalAdd = 100, diamondAdd, equiGiveAdd;
    float flnalExp = 0, flnalDmg = 0, offlineMult = 0;
    /// Banked seconds away; 0 but during the payout.
    float offlineTime = 0;
    float contributeSTRMult = 0, contributeAGIMult = 0, contributeCONMult = 0, contributeINTMult = 0;
    float contributeSTRbaseMult = 0, contributeAGIbaseMult = 0, contributeCONbaseMult = 0, contributeINTbaseMult = 0;

    /// The best fight's experience in tower 0, and in the other towers: the base of offline earnings.
    Int64 maxExp, max2Exp;
    /// Offline drops that the next won fights will pay out.
    Int64 getEquiCntForOffline;
    /// The next won fight counts each kill this many times.
    Int32 fightCntForOffline;

    Int64 attributeSum() const { return STR + AGI + CON + INT; }

    bool operator==(const PlayerData&) const = default;

    FIELDS(tempName, tempLingHunDmg, reincarnationCnt, level, Exp, money, diamond, combatPower, AD, AP, Def, HP, maxHP,
           attackInterval, attackTiming, criticalRate, criticalDamage, dodgeRate, brokingRate, STR, AGI, CON, INT, STRx,
           AGIx, CONx, INTx, pointLeft, equiBageCap, STRzs, AGIzs, CONzs, INTzs, ExpRate, DmgRate, injuryFreeRate,
           hitRate, contribute, contributeExpAdd, contributeDmgAdd, contributeIntervalAdd, diamondAdd, equiGiveAdd,
           flnalExp, flnalDmg, offlineMult, offlineTime, contributeSTRMult, contributeAGIMult, contributeCONMult,
           contributeINTMult, contributeSTRbaseMult, contributeAGIbaseMult, contributeCONbaseMult,
           contributeINTbaseMult, maxExp, max2Exp, getEquiCntForOffline, fightCntForOffline);
};

/// What each rebirth adds to the four rates, and the level that the next one needs.
struct ReincarnationData {
    explicit ReincarnationData(Int64 rebirths) : reincarnationLv(rebirths * 100 + 100) {}

    float ExpRateAdd = 100, DmgRateAdd = 20, injuryFreeRateAdd = 2, hitRateAdd = 2;
    Int64 reincarnationLv;
};

}  // namespace yunjie::Data
