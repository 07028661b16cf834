// Unit records: one layout for every character and monster, used by the compiled-in unit
// definitions, the party roster and the battle slots. The roster is saved raw, so the layout
// is also a file format.
#pragma once

#include <cstddef>

enum {
    kUnitDefinitionCount = 309,
    kRosterCount = 20,
    kCombatantCount = 13,
    kFirstEnemySlot = 4,
    kPartySize = 4,
    kFirstMonsterId = 100,
    kStatCount = 13,
    kElementCount = 8,
    kAilmentCount = 7,
    kResistanceCount = 8,
    kEquipSlotCount = 7,
    kSequenceCount = 4,
    kSequenceLength = 15,
    kExpCurveRowCount = 87,
    kExpCurveWordCount = 182,
    kLevelCap = 180,
    kHeroUnitId = 32,
    kPartnerUnitId = 35,
    kHeroTemplateUnitId = 80,
};

// Base-stat order: 力, 体力, 魔力, 魔法耐性, 精神力, 速さ, 命中, 回避, 知識, 技, 運, HP, SP.
enum StatIndex {
    kStatPower = 0, kStatVitality, kStatMagic, kStatMagicDefence, kStatSpirit, kStatSpeed,
    kStatHit, kStatEvasion, kStatKnowledge, kStatTechnique, kStatLuck, kStatHp, kStatSp,
};

// Ailments: 猛毒, 麻痺, 石化, 凍傷, 封魔, 魅了, 死亡.
enum AilmentIndex {
    kAilmentPoison = 0, kAilmentParalysis, kAilmentStone, kAilmentFrostbite, kAilmentSeal,
    kAilmentCharm, kAilmentDeath,
};

// Races: 人間, 妖魔, 魔族, 機械, 不死, 不明.
enum { kRaceCount = 6 };

struct UnitRecord {
    int nId;                                    // +0    definition index; 0 = empty
    char szName[21];                            // +4
    char szJob[21];                             // +25
    char szNote[206];                           // +46   never shown
    int nLevel;                                 // +252
    int nCurveValue;                            // +256  equals ExpCurve word 1; never read
    int nRace;                                  // +260
    int nSide;                                  // +264  0 party, 1 enemy
    int nBase[kStatCount];                      // +268
    int nHp;                                    // +320
    int nSp;                                    // +324
    int nGain[kStatCount];                      // +328
    int nBonus[kStatCount];                     // +380
    int nGrowth[kStatCount];                    // +432
    int nElement[kElementCount];                // +484
    int nElementExtra[kElementCount];           // +516
    int nSkillLevels[37];                       // +548  packed: levels + learned specials
    int nSkillCaps[37];                         // +696  packed: caps
    int nResistance[kResistanceCount];          // +844
    int nAilment[kAilmentCount];                // +876  死亡 at +900
    int nCondition;                             // +904
    int nSpReward;                              // +908
    int nGoldReward;                            // +912
    int nExp;                                   // +916
    int nNextExp;                               // +920
    int nLevelExp;                              // +924
    int nWeapon;                                // +928  -1 none
    int nWeaponLevel;                           // +932
    int nEquip[kEquipSlotCount];                // +936  inventory index or -1
    int nSpareSlots[10];                        // +964  -1, never read
    int nCellWidth;                             // +1004
    int nCellHeight;                            // +1008
    int nPortraitX;                             // +1012
    int nPortraitY;                             // +1016
    int nSpriteColumn;                          // +1020
    int nSpriteRow;                             // +1024
    int nAnchorX;                               // +1028
    int nAnchorY;                               // +1032
    int nNumberMargin;                          // +1036
    int nCell;                                  // +1040
    int nTick;                                  // +1044
    int nPosition;                              // +1048
    int nCells[kSequenceCount][kSequenceLength];   // +1052
    int nTicks[kSequenceCount][kSequenceLength];   // +1292
    int nStepX[kSequenceCount][kSequenceLength];   // +1532
    int nStepY[kSequenceCount][kSequenceLength];   // +1772
    int nSequence;                              // +2012
    int nPreviousSequence;                      // +2016
    int nStrikeCells[kSequenceCount];           // +2020
    int nSpare2036;                             // +2036
    int nPoseCells[4];                          // +2040
    int nPlaying[kSequenceCount];               // +2056
    int nStarted;                               // +2072
    int nPresent;                               // +2076
    int nSpare2080;                             // +2080
};

static_assert(sizeof(UnitRecord) == 2084, "UnitRecord is saved raw");
static_assert(offsetof(UnitRecord, szName) == 4, "layout");
static_assert(offsetof(UnitRecord, szJob) == 25, "layout");
static_assert(offsetof(UnitRecord, szNote) == 46, "layout");
static_assert(offsetof(UnitRecord, nLevel) == 252, "layout");
static_assert(offsetof(UnitRecord, nBase) == 268, "layout");
static_assert(offsetof(UnitRecord, nHp) == 320, "layout");
static_assert(offsetof(UnitRecord, nBonus) == 380, "layout");
static_assert(offsetof(UnitRecord, nElement) == 484, "layout");
static_assert(offsetof(UnitRecord, nSkillLevels) == 548, "layout");
static_assert(offsetof(UnitRecord, nSkillCaps) == 696, "layout");
static_assert(offsetof(UnitRecord, nResistance) == 844, "layout");
static_assert(offsetof(UnitRecord, nAilment) == 876, "layout");
static_assert(offsetof(UnitRecord, nCondition) == 904, "layout");
static_assert(offsetof(UnitRecord, nExp) == 916, "layout");
static_assert(offsetof(UnitRecord, nWeapon) == 928, "layout");
static_assert(offsetof(UnitRecord, nEquip) == 936, "layout");
static_assert(offsetof(UnitRecord, nSpareSlots) == 964, "layout");
static_assert(offsetof(UnitRecord, nCellWidth) == 1004, "layout");
static_assert(offsetof(UnitRecord, nCells) == 1052, "layout");
static_assert(offsetof(UnitRecord, nTicks) == 1292, "layout");
static_assert(offsetof(UnitRecord, nStepX) == 1532, "layout");
static_assert(offsetof(UnitRecord, nStepY) == 1772, "layout");
static_assert(offsetof(UnitRecord, nSequence) == 2012, "layout");
static_assert(offsetof(UnitRecord, nStrikeCells) == 2020, "layout");
static_assert(offsetof(UnitRecord, nPoseCells) == 2040, "layout");
static_assert(offsetof(UnitRecord, nPlaying) == 2056, "layout");
static_assert(offsetof(UnitRecord, nPresent) == 2076, "layout");
static_assert(offsetof(UnitRecord, nSpare2080) == 2080, "layout");

// One experience row: [0] unit id, [1] curve value, [L] total EXP to reach level L (2..181).
typedef int ExpCurve[kExpCurveWordCount];
static_assert(sizeof(ExpCurve) == 728, "ExpCurve row");

// The compiled-in definitions (content/units.cpp). Read-only except the hero template 80,
// which character creation edits in place.
extern UnitRecord g_unitDefinitions[kUnitDefinitionCount];
// The party: slots 0..3 fight; members stand from slot 0 without holes.
extern UnitRecord g_roster[kRosterCount];
// Battle slots: 0..3 the party, 4..12 the enemies.
extern UnitRecord g_combatants[kCombatantCount];
// Experience rows by unit id 0..86 (content/exp_curves.cpp).
extern ExpCurve g_expCurves[kExpCurveRowCount];

// Copies definition nUnitId whole into *pDest. Returns 0 (and copies nothing) for an id
// outside the table.
int CopyUnitDefinition(UnitRecord* pDest, int nUnitId);
// Fills all 20 roster slots with the blank record 0 (present 0).
void ClearRoster();
// Total EXP needed to reach nLevel for unit nUnitId: 0 at level 1, row[L] for 2..181;
// -1 when the unit has no row or the level is outside 1..181.
int GetLevelExp(int nUnitId, int nLevel);
// Sets level EXP (+924) and next-level EXP (+920) of *pUnit from its curve row and level:
// level 1: 0 and row[2]; level L >= 2: row[L] and row[L+1]. Returns 0 and changes nothing
// when the unit has no curve row or its level is outside 1..180.
int ApplyExpCurve(UnitRecord* pUnit);
// The EXP gauge: how far the unit is into its level, scaled to nWidth (0..nWidth).
int GetExpGauge(const UnitRecord* pUnit, int nWidth);
