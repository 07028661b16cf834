#include "battle/commands.h"

#include <cstdlib>
#include <cstring>

#include "battle/battle_state.h"
#include "battle/combat.h"
#include "frame/input.h"

void ResetCommandMenu() {
    for (CommandRecord& c : g_commandTable) c.nEnabled = 0;
    int actor = g_nActor;
    for (int k = 0; k <= kCommandItem; ++k) g_commandTable[k].nEnabled = 1;
    if (g_nBattleKind != 0) g_commandTable[kCommandRetreat].nEnabled = 0;
    g_commandTable[kCommandHeal].nEnabled =
        SkillLevel(actor, kSkillHeal) >= 1 && !HasAilment(actor, kAilmentSeal) ? 1 : 0;
    std::memset(g_commandGrid, 0, sizeof g_commandGrid);
    g_commandGrid[1][1] = 1;
    g_nCommandX = g_nCommandY = 1;
    g_nCommand = g_nLastCommand = kCommandAttack;
}

// Until the command menu: no command is given, the member waits for one.
void UpdateCommandInput() {}
// Until the target cursors: no target is confirmed.
void UpdateAttackTarget() {}
void UpdateHealTarget() {}

void UpdateEnemyChoice() {
    int r = std::rand() % 100;
    int slot = r < 75 ? 0 : r < 85 ? 1 : r < 95 ? 2 : 3;
    if (SideOf(slot) == SideOf(g_nActor) || !IsPresentAlive(slot)) {
        g_nTarget = -1;  // drawn again in the next frame
        return;
    }
    g_nTarget = HasAilment(g_nActor, kAilmentCharm) ? g_nActor : slot;
    if (CanCastWeaponMagic(g_nActor, 1) && WeaponReachesAll(g_nActor)) FlagAllLivingFoes();
    g_nBattlePhase = kPhaseSkillRolls;
}

void ClearTargetFlags() { std::memset(g_targetFlags, 0, sizeof g_targetFlags); }

int CountTargetFlags() {
    int n = 0;
    for (int f : g_targetFlags) n += f != 0 ? 1 : 0;
    return n;
}

int CountLivingFoes(int slot) {
    int n = 0;
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresentAlive(s) && SideOf(s) != SideOf(slot)) ++n;
    return n;
}

void FlagAllLivingFoes() {
    ClearTargetFlags();
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresentAlive(s) && SideOf(s) != SideOf(g_nActor)) g_targetFlags[s] = 1;
}

void FlagAllLivingUnits() {
    ClearTargetFlags();
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresentAlive(s)) g_targetFlags[s] = 1;
}

int FirstPresentFoe(int slot) {
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresent(s) && SideOf(s) != SideOf(slot)) return s;
    return -1;
}
