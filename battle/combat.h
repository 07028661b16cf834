// The numbers of a blow: whether the actor's weapon works as magic, the hit chance and roll,
// the damage with every modifier in its fixed order (in doubles, truncated at the end), the
// resolution of phase 8, and the recovery of an item used on a member.
#pragma once

#include "data/inventory.h"
#include "data/unit.h"

enum { kDamageCap = 99999 };

// 1 when the slot's weapon reaches all foes (reach class 4); no weapon reaches one.
int WeaponReachesAll(int slot);
// Whether the slot's magic weapon works now; mode 1 counts the living foes, mode 2 the flagged
// targets. The result is also kept in g_nWeaponMagicReady.
int CanCastWeaponMagic(int slot, int mode);

// (sum of the attack terms) - (sum of the defence terms), as a real.
double CalcStatDifference(int a1, int a2, int a3, int a4, int d1, int d2, int d3, int d4);
// damage - damage * s / 100 with s = affinity + points; with bReason (合理) a negative s is
// first made 1.1 times larger, in whole numbers.
double ApplyElementAffinity(int affinity, int points, double damage, bool bReason = false);
// A unit frozen by 神力暴風雪 takes triple thunder damage once; the freeze then ends.
double ApplyFrozenTargetBonus(int slot, int element, double damage);
double ApplyDoubleDamageField(double damage);
double ApplyPartyGuardField(double damage, int side);
double ApplyZeroDamageField(double damage);

// Hit chance in percent: attacker's 命中 in total against the target's 回避 in total and a tenth
// of its turns; 100 against a stunned target, else 1..99.
int CalcHitChance(int hit, int hitBonus, int hitBuff, int evasion, int evasionBonus, int evasionBuff,
                  int targetSlot);
// The same for two slots (what the battle screen shows).
int GetHitChance(int attacker, int target);
// Draws rand() % 100, then 1 on a hit (chance >= roll); sets g_nMissed.
int RollHit(int attacker, int target);
// 1 when p < rand() % 100: the effect gets through a resistance of p percent.
int RollOverPercent(int p);

// The damage of attacker's blow on target, 0..99999. Pays the magic weapon's SP.
int CalcDamage(int attacker, int target);
// Phase 8.
void ResolveAttack();

// The member's HP-bar and SP-bar lengths while an item works on it.
struct RecoveryProgress {
    int nHpBar;
    int nSpBar;
};
// One frame of a recovery item working on a member: cures first, then HP and SP grow along
// their bars. 1 while something changed in this call.
int UseRecoveryItem(UnitRecord* pUnit, const ItemRecord* pItem, int nHpStart, int nSpStart,
                    RecoveryProgress* pProgress);
