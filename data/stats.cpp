/*
 * Keeps a unit's derived numbers up to date as gear, weapon level and condition change. Bonuses,
 * elements, resistances and packed skill levels are running totals: putting something on adds its
 * table values to the unit and taking it off subtracts the same ones, and nothing here rebuilds a
 * total from scratch. Each add therefore needs exactly one matching removal, made while the item
 * or weapon level is still the one that was added. Effective stats are then read as base plus
 * bonus. Condition is a separate running value, moved by skills, an equipped item and resets, and
 * read back as a tier.
 */
#include "data/stats.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/packed_digits.h"

// Holds a single message: each SetMessage replaces the last, so after an item with several effects
// only the final one remains. An item that raises no resistance or skill leaves the earlier text
// in place.
char g_szEquipMessage[kEquipMessageSize];
// Null until something sets it; SkillName then gives an empty name, as it does when the hook
// itself returns null.
const char* (*g_pfnGetSkillName)(int nSkill) = nullptr;
const char* const g_szAilmentNames[kAilmentCount] = {"猛毒", "麻痺", "石化", "凍傷",
                                                     "封魔", "魅了", "死亡"};

namespace {

// Weapon bonus order 力, 魔力, 速さ, 命中, 技, 知識 onto the unit's stat order.
const int kWeaponBonusStats[kWeaponBonusCount] = {kStatPower, kStatMagic, kStatSpeed,
                                                  kStatHit, kStatTechnique, kStatKnowledge};

// Null means "no usable weapon" (no unit, or an index outside the table); the weapon functions
// below then do nothing or return 0.
const WeaponRecord* GetWeapon(const UnitRecord* pUnit) {
    if (pUnit == nullptr) return nullptr;
    if (pUnit->nWeapon < 0 || pUnit->nWeapon >= kWeaponCount) return nullptr;
    return &g_weaponTable[pUnit->nWeapon];
}

void AddWeaponBonus(UnitRecord* pUnit, int nSign) {
    const WeaponRecord* w = GetWeapon(pUnit);
    if (w == nullptr) return;
    const int nLevel = pUnit->nWeaponLevel;
    for (int k = 0; k < kWeaponBonusCount; ++k) {
        // Linear in the weapon level: a base of 10 with a step of 3 gives 22 at level 4. The level
        // is read from the unit, so it must not change between adding and removing.
        pUnit->nBonus[kWeaponBonusStats[k]] += nSign * (w->nBaseBonus[k] + nLevel * w->nLevelStep[k]);
    }
}

void SetMessage(const char* szName, const char* szWhat, const char* szChange) {
    std::memset(g_szEquipMessage, 0, sizeof(g_szEquipMessage));
    std::snprintf(g_szEquipMessage, sizeof(g_szEquipMessage), "%s%s%s", szName, szWhat, szChange);
}

const char* SkillName(int nSkill) {
    if (g_pfnGetSkillName == nullptr) return "";
    const char* sz = g_pfnGetSkillName(nSkill);
    return sz != nullptr ? sz : "";
}

// The skill a packed addition word names: the low field's skill, or the middle field's
// when only that one is set.
int AddedSkill(int nWord, int nAdd) {
    if (GetPackedLow3(nAdd) == 0 && GetPackedMid3(nAdd) != 0) return nWord + kPackedWordCount;
    return nWord;
}

// The presence word must be exactly 1; other nonzero values count as absent.
bool IsPresentAlive(const UnitRecord& u) { return u.nPresent == 1 && u.nAilment[kAilmentDeath] == 0; }

}  // namespace

int GetEffectiveStat(const UnitRecord* pUnit, int nStat) {
    if (pUnit == nullptr || nStat < 0 || nStat >= kStatCount) return 0;
    return pUnit->nBase[nStat] + pUnit->nBonus[nStat];
}

int GetMaxHp(const UnitRecord* pUnit) { return GetEffectiveStat(pUnit, kStatHp); }
int GetMaxSp(const UnitRecord* pUnit) { return GetEffectiveStat(pUnit, kStatSp); }

void ApplyWeaponBonus(UnitRecord* pUnit) { AddWeaponBonus(pUnit, 1); }
void RemoveWeaponBonus(UnitRecord* pUnit) { AddWeaponBonus(pUnit, -1); }

// Expects the current bonus to be applied already. It is taken off at the old level before the
// increment and put back at the new one, so the total moves by one step per stat; raising the
// level first would subtract too much.
void LevelUpWeapon(UnitRecord* pUnit) {
    const WeaponRecord* w = GetWeapon(pUnit);
    if (w == nullptr || pUnit->nWeaponLevel >= w->nMaxLevel) return;
    RemoveWeaponBonus(pUnit);
    ++pUnit->nWeaponLevel;
    ApplyWeaponBonus(pUnit);
}

int RollWeaponIntuition(const UnitRecord* pActor, const UnitRecord* pTarget,
                        const IntuitionRollInput* pInput) {
    const WeaponRecord* w = GetWeapon(pActor);
    if (w == nullptr || pTarget == nullptr || pInput == nullptr) return 0;
    if (pActor->nWeaponLevel >= w->nMaxLevel) return 0;
    if (pInput->nIntuitionCount >= pInput->nIntuitionLimit) return 0;

    int nP = 100, nR = 0, nD = 0;
    if (pInput->nEventBattle != 0) {
        // The health share in percent; a unit without base HP counts as unhurt.
        const int nBaseHp = pActor->nBase[kStatHp];
        if (nBaseHp > 0) {
            // Measured against base HP, not the maximum with bonuses, so gear can push the share
            // past 100. Without the clamp the missing-health term below would turn negative.
            double dP = pActor->nHp * 100.0 / nBaseHp;
            if (dP < 0.0) dP = 0.0;
            if (dP > 100.0) dP = 100.0;
            nP = static_cast<int>(dP);
        }
        nR = pInput->nTurnsTaken;
        nD = pInput->nDeadPartySlots;
    }
    const int nA = 3 * pTarget->nLevel - pActor->nLevel +
                   GetEffectiveStat(pActor, kStatKnowledge) / 64 +
                   GetEffectiveStat(pActor, kStatTechnique) / 32 +
                   GetEffectiveStat(pActor, kStatLuck) / 16 +
                   GetEffectiveStat(pActor, kStatSpirit) / 4;
    // Integer division drops remainders, so fewer than 100 turns add nothing. With nA at 40, half
    // health, no dead slots and no special power the rate is 4 + 0 + 10 = 14; outside an event
    // battle it would be 4.
    int nRate = nA / 10 + nR / 100 + (100 - nP) / 5 + pInput->nSpecialPower + 10 * nD;
    if (nRate < 1) nRate = 1;
    const int nDraw = std::rand() % 100;
    // The draw is 0..99 and equality succeeds, so a rate of 14 wins on 15 draws in 100, the
    // minimum rate of 1 on two, and 99 or more every time.
    return nRate >= nDraw ? 1 : 0;
}

// All checks come before the first write, so a return of 0 leaves unit and entry untouched. An
// item already in the slot is not taken off here; UnequipItem has to run first or its values stay
// in the totals.
int EquipItem(UnitRecord* pUnit, InventoryEntry* pEntry, const ItemRecord* pItems,
              int nRosterSlot, int nSlot) {
    if (pUnit == nullptr || pEntry == nullptr || pItems == nullptr) return 0;
    if (nSlot < 0 || nSlot >= kEquipSlotCount) return 0;
    if (nRosterSlot < 0 || nRosterSlot >= kRosterCount) return 0;
    if (pEntry->nItem < 0 || pEntry->nItem >= kItemCount) return 0;
    const ItemRecord& it = pItems[pEntry->nItem];
    for (int i = 0; i < kStatCount; ++i) pUnit->nBonus[i] += it.nStats[i];
    for (int i = 0; i < kElementCount; ++i) pUnit->nElement[i] += it.nElements[i];
    for (int k = 0; k < kResistanceCount; ++k) {
        pUnit->nResistance[k] += it.nResistances[k];
        // The eighth word has no ailment name: it counts but says nothing.
        if (it.nResistances[k] >= 1 && k < kAilmentCount) {
            SetMessage(g_szAilmentNames[k], "耐性", "が上がりました");
        }
    }
    for (int w = 0; w < kPackedWordCount; ++w) {
        // UnequipItem skips the same words, which keeps the two symmetrical.
        if (it.nSkills[w] < 1) continue;
        AddPackedFields(&pUnit->nSkillLevels[w], it.nSkills[w], 1);
        SetMessage(SkillName(AddedSkill(w, it.nSkills[w])), "のＬＶ", "が上がりました");
    }
    pUnit->nEquip[nSlot] = pEntry->nIndex;
    pEntry->nHolder = nRosterSlot;
    pEntry->nHolderSlot = nSlot;
    return 1;
}

// The entry must be the one worn in this slot, since its item's values are what gets subtracted.
int UnequipItem(UnitRecord* pUnit, InventoryEntry* pEntry, const ItemRecord* pItems, int nSlot) {
    if (pUnit == nullptr || pEntry == nullptr || pItems == nullptr) return 0;
    if (nSlot < 0 || nSlot >= kEquipSlotCount) return 0;
    if (pEntry->nItem < 0 || pEntry->nItem >= kItemCount) return 0;
    const ItemRecord& it = pItems[pEntry->nItem];
    for (int i = 0; i < kStatCount; ++i) pUnit->nBonus[i] -= it.nStats[i];
    // Must follow the bonus loop, which lowers the maximum: 115 HP with a maximum falling from 120
    // to 100 becomes 100. Equipping again does not give the lost points back.
    if (pUnit->nHp > GetMaxHp(pUnit)) pUnit->nHp = GetMaxHp(pUnit);
    if (pUnit->nSp > GetMaxSp(pUnit)) pUnit->nSp = GetMaxSp(pUnit);
    for (int i = 0; i < kElementCount; ++i) pUnit->nElement[i] -= it.nElements[i];
    for (int k = 0; k < kResistanceCount; ++k) {
        pUnit->nResistance[k] -= it.nResistances[k];
        if (it.nResistances[k] >= 1 && k < kAilmentCount) {
            SetMessage(g_szAilmentNames[k], "耐性", "が下がりました");
        }
    }
    for (int w = 0; w < kPackedWordCount; ++w) {
        if (it.nSkills[w] < 1) continue;
        AddPackedFields(&pUnit->nSkillLevels[w], it.nSkills[w], -1);
        SetMessage(SkillName(AddedSkill(w, it.nSkills[w])), "のＬＶ", "が下がりました");
    }
    pUnit->nEquip[nSlot] = -1;
    pEntry->nHolder = -1;
    return 1;
}

// Equip slots hold inventory indices, not item ids, so each is looked up in g_inventory; the -1 of
// an empty slot is skipped.
int HasItemEquipped(const int* pEquip, int nItem) {
    if (pEquip == nullptr) return 0;
    for (int s = 0; s < kEquipSlotCount; ++s) {
        const int nEntry = pEquip[s];
        if (nEntry < 0 || nEntry >= kInventoryCapacity) continue;
        if (g_inventory[nEntry].nItem == nItem) return 1;
    }
    return 0;
}

void ResetCondition(UnitRecord* pUnit) {
    if (pUnit != nullptr) pUnit->nCondition = kConditionNormal;
}

void AddCondition(UnitRecord* pUnit, int nDelta) {
    if (pUnit == nullptr) return;
    if (pUnit->nCondition < kConditionCap) {
        pUnit->nCondition += nDelta;
    } else {
        pUnit->nCondition = kConditionCap;
    }
}

void RaiseCondition(UnitRecord* pUnit) { AddCondition(pUnit, 1); }

// Resetting first makes the result independent of the previous condition.
void SetConditionLow(UnitRecord* pUnit) {
    ResetCondition(pUnit);
    AddCondition(pUnit, -30);
}

void RaiseConditionOnDamage(UnitRecord* pUnit) {
    if (pUnit == nullptr) return;
    if (GetPackedValue(pUnit->nSkillLevels, kSkillDiscipline) >= 1) AddCondition(pUnit, 1);
}

// Bonuses stack: with two living holders of kSkillGentle, each gets 1 from the other and every
// other living member gets 2.
void ApplyBattleEndConditionBonus() {
    for (int s = 0; s < kPartySize; ++s) {
        UnitRecord& u = g_combatants[s];
        if (!IsPresentAlive(u)) continue;
        if (GetPackedValue(u.nSkillLevels, kSkillGentle) >= 1) {
            for (int o = 0; o < kPartySize; ++o) {
                if (o != s && IsPresentAlive(g_combatants[o])) AddCondition(&g_combatants[o], 1);
            }
        }
        if (IsConditionItemClass(u.nId) && HasItemEquipped(u.nEquip, kItemConditionCharm)) {
            AddCondition(&u, 1);
        }
    }
}

void ResetPartyCondition() {
    for (int s = 0; s < kRosterCount; ++s) {
        UnitRecord& u = g_roster[s];
        u.nCondition = kConditionNormal;
        if (GetPackedValue(u.nSkillLevels, kSkillFreeSpirit) >= 1) u.nCondition += 6;
    }
}

// Counts the thresholds reached, giving 0..8: 50 is tier 0, 51 is tier 1, 100 is tier 4, and 137
// or more is tier 8.
int GetConditionTier(int nValue) {
    static const int kTierStarts[8] = {51, 63, 76, 88, 103, 113, 126, 137};
    int nTier = 0;
    while (nTier < 8 && nValue >= kTierStarts[nTier]) ++nTier;
    return nTier;
}

int IsConditionItemClass(int nUnitId) {
    switch (nUnitId) {
        case 1: case 5: case 11: case 31: case 35: return 1;
        default: return 0;
    }
}

void HealParty() {
    for (int s = 0; s < kRosterCount; ++s) {
        UnitRecord& u = g_roster[s];
        if (u.nPresent != 1) continue;
        // Death is one of these ailments, so fallen members are revived too.
        for (int a = 0; a < kAilmentCount; ++a) u.nAilment[a] = 0;
        u.nHp = GetMaxHp(&u);
        u.nSp = GetMaxSp(&u);
    }
    // Covers the whole roster, including the absent units skipped above.
    ResetPartyCondition();
}
