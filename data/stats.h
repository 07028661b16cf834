// Effective stats, weapons and their bonuses, the equip operations and the condition value.
#pragma once

#include <cstddef>

#include "battle/skill_ids.h"
#include "data/inventory.h"
#include "data/unit.h"

enum {
    kWeaponCount = 250,
    kWeaponNone = -1,
    kWeaponNatural = 205,     // the plain attack of monsters and blank records
    kWeaponBonusCount = 6,    // 力, 魔力, 速さ, 命中, 技, 知識
    kConditionNormal = 100,
    kConditionCap = 150,
    kEquipMessageSize = 51,
};

struct WeaponRecord {
    int nId;                          // +0
    char szName[21];                  // +4
    char szDesc[207];                 // +25  lines of 41 bytes at +25, +66, +107
    int nBaseBonus[kWeaponBonusCount];   // +232
    int nMaxLevel;                    // +256
    int nLevelStep[kWeaponBonusCount];   // +260
    int nAttackMeans;                 // +284 0 physical, 1 magic
    int nElement;                     // +288
    int nWeaponType;                  // +292
    int nReach;                       // +296
    int nEffects[3];                  // +300
    int nSecondEffects[3];            // +312
    int nSequenceValues[3];           // +324
    int nSpCost;                      // +336
    int nDelay;                       // +340
    int nStagger;                     // +344
    int nStun;                        // +348
    int nDevelopTargets[4];           // +352
    int nSpare[37];                   // +368
    int nDevelopPrice;                // +516
    int nDevelopItem;                 // +520
};
static_assert(sizeof(WeaponRecord) == 524, "WeaponRecord");
static_assert(offsetof(WeaponRecord, szDesc) == 25, "layout");
static_assert(offsetof(WeaponRecord, nBaseBonus) == 232, "layout");
static_assert(offsetof(WeaponRecord, nMaxLevel) == 256, "layout");
static_assert(offsetof(WeaponRecord, nLevelStep) == 260, "layout");
static_assert(offsetof(WeaponRecord, nEffects) == 300, "layout");
static_assert(offsetof(WeaponRecord, nSpCost) == 336, "layout");
static_assert(offsetof(WeaponRecord, nDevelopTargets) == 352, "layout");
static_assert(offsetof(WeaponRecord, nDevelopPrice) == 516, "layout");
static_assert(offsetof(WeaponRecord, nDevelopItem) == 520, "layout");

// The weapon table (content/weapons.cpp), index = weapon number.
extern WeaponRecord g_weaponTable[kWeaponCount];
// The last equip or unequip message ("麻痺耐性が上がりました", ...).
extern char g_szEquipMessage[kEquipMessageSize];
// Where the equip messages take skill names from; the skill table sets it. Without it the
// skill part of a message is left empty.
extern const char* (*g_pfnGetSkillName)(int nSkill);
// The seven ailment names (猛毒 .. 死亡).
extern const char* const g_szAilmentNames[kAilmentCount];

// Effective stat i: base + bonus; 0 for an index outside 0..12.
int GetEffectiveStat(const UnitRecord* pUnit, int nStat);
int GetMaxHp(const UnitRecord* pUnit);
int GetMaxSp(const UnitRecord* pUnit);

void ApplyWeaponBonus(UnitRecord* pUnit);
void RemoveWeaponBonus(UnitRecord* pUnit);
void LevelUpWeapon(UnitRecord* pUnit);

// What the battle knows about the actor for the weapon-growth roll.
struct IntuitionRollInput {
    int nIntuitionCount;   // successes of the actor in this battle
    int nIntuitionLimit;   // at most per battle (1)
    int nTurnsTaken;       // turns the actor has started
    int nEventBattle;      // 1 in a scripted battle
    int nDeadPartySlots;   // battle slots 0..3 knocked out
    int nSpecialPower;     // power of the active special, 0 when none
};
// The weapon-growth (直感) roll: 1 on success. Draws rand() % 100.
int RollWeaponIntuition(const UnitRecord* pActor, const UnitRecord* pTarget,
                        const IntuitionRollInput* pInput);

// Puts inventory entry nEntry on *pUnit in equipment slot nSlot; nRosterSlot is the
// wearer's roster slot. Returns 0 and changes nothing on a bad entry, slot or item.
int EquipItem(UnitRecord* pUnit, InventoryEntry* pEntry, const ItemRecord* pItems,
              int nRosterSlot, int nSlot);
int UnequipItem(UnitRecord* pUnit, InventoryEntry* pEntry, const ItemRecord* pItems, int nSlot);
// 1 when one of the seven equipment words points at an entry holding nItem.
int HasItemEquipped(const int* pEquip, int nItem);

void ResetCondition(UnitRecord* pUnit);
void AddCondition(UnitRecord* pUnit, int nDelta);
void RaiseCondition(UnitRecord* pUnit);
void SetConditionLow(UnitRecord* pUnit);
void RaiseConditionOnDamage(UnitRecord* pUnit);
// At a won battle's end, over battle slots 0..3.
void ApplyBattleEndConditionBonus();
// All 20 roster slots: condition 100, 106 with 奔放.
void ResetPartyCondition();
int GetConditionTier(int nValue);
int IsConditionItemClass(int nUnitId);

// Full recovery of every present roster member.
void HealParty();
