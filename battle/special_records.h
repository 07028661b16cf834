// The special (特異) records: one compiled-in table of 148 records, the first 74 in use. The
// record's index is its id. Each record also carries the run-time words of its effect (the
// field timer and flag, and a timer and flag per combatant slot), cleared at every battle start
// and end.
#pragma once

#include <cstddef>

#include "data/unit.h"

enum {
    kSpecialRecordCount = 148,
    kSpecialNameSize = 21,
    kSpecialTextSize = 81,
    kSpecialTextLines = 3,
    kSpecialFollowerCount = 4,
    kLearnableSpecialCount = 37,   // ids 0..36 can be learned
    kSpecialsPerElement = 5,
    kSpecialForever = 999999,      // a duration that lasts the rest of the battle
};

// The specials in use: ids 0..73 (a data word).
extern const int g_nSpecialCount;

// Effect types (nType): the generic ones, and a special's own id for an effect of its own.
enum SpecialType {
    kSpecialTypeGain = 1000,         // the pool grows
    kSpecialTypeElementDamage = 1001,// nPower x the caster's level
    kSpecialTypePoolDamage = 1002,   // nPower x a pool word, which empties
    kSpecialTypeBuff = 1003,
    kSpecialTypeDebuff = 1004,
    kSpecialTypeForceElement = 1005, // every gathering goes to the special's element
    kSpecialTypeHeal = 1006,
    kSpecialTypeStun = 1007,
    kSpecialTypeDoubleGold = 1008,
};

// Targeting (nTargeting).
enum SpecialTargeting {
    kSpecialTargetField = -1,
    kSpecialTargetFoe = 0,
    kSpecialTargetAllAllies = 1,
    kSpecialTargetAllFoes = 2,
    kSpecialTargetEveryone = 3,
    kSpecialTargetSelf = 4,
    kSpecialTargetAlly = 5,
    kSpecialTargetAny = 6,
    kSpecialTargetOtherAllies = 7,
    kSpecialTargetOtherAlly = 8,
};

struct SpecialRecord {
    int nId;                                           // +0
    char szName[kSpecialNameSize];                     // +4
    char szText[kSpecialTextLines][kSpecialTextSize];  // +25  three lines for the status screen
    int nElement;                                      // +268 the pool that pays, the damage's element
    int nType;                                         // +272
    int nTargeting;                                    // +276
    int nPower;                                        // +280 -1 none
    int nBuffKind;                                     // +284 -1 none
    int nHitValue;                                     // +288 hit = this - target's 回避, or -1
    int nHitPercent;                                   // +292 fixed hit chance when nHitValue is -1
    int nMinCondition;                                 // +296 lowest 体調 to use it, -1 any
    int nCost;                                         // +300 points of the nElement pool
    int nPointElement1, nPointAmount1;                 // +304 zp while a buff is on; 1002: pool word
    int nPointElement2, nPointAmount2;                 // +312 zp; 1000: the pool word and its gain
    int nCasterWait;                                   // +320
    int nDuration;                                     // +324 wait units
    int AlTm;                                          // +328 run time: field effect's time left
    int UTm[kCombatantCount];                          // +332 run time: time left per slot
    int nPrerequisite;                                 // +384 -1 none
    int nFollowers[kSpecialFollowerCount];             // +388 -1 none
    int nIconX, nIconY;                                // +404 16 x 16 icon on the window sheet
    int nTreeX, nTreeY;                                // +412 node in the status screen's tree
    int nAnimation;                                    // +420 battle effect animation, -1 none
    int UFg[kCombatantCount];                          // +424 run time: effect on per slot
    int AlFg;                                          // +476 run time: field effect on
};
static_assert(sizeof(SpecialRecord) == 480, "SpecialRecord is a fixed record");
static_assert(offsetof(SpecialRecord, szText) == 25, "layout");
static_assert(offsetof(SpecialRecord, nElement) == 268, "layout");
static_assert(offsetof(SpecialRecord, nCost) == 300, "layout");
static_assert(offsetof(SpecialRecord, nCasterWait) == 320, "layout");
static_assert(offsetof(SpecialRecord, AlTm) == 328, "layout");
static_assert(offsetof(SpecialRecord, UTm) == 332, "layout");
static_assert(offsetof(SpecialRecord, nPrerequisite) == 384, "layout");
static_assert(offsetof(SpecialRecord, nIconX) == 404, "layout");
static_assert(offsetof(SpecialRecord, nTreeX) == 412, "layout");
static_assert(offsetof(SpecialRecord, nAnimation) == 420, "layout");
static_assert(offsetof(SpecialRecord, UFg) == 424, "layout");
static_assert(offsetof(SpecialRecord, AlFg) == 476, "layout");

// The table (content/specials.cpp); its run-time words are the battle's to write.
extern SpecialRecord g_specialTable[kSpecialRecordCount];

// The record of an id, or nullptr outside the table.
inline SpecialRecord* SpecialOf(int id) {
    return id >= 0 && id < kSpecialRecordCount ? &g_specialTable[id] : nullptr;
}
