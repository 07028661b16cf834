// The party copies and the counts are built here; victory, escape, defeat and the revive
// event come with the end of a battle. Until then a won battle rests in phase 14 and a lost
// one in phase 30, with the roster untouched.
#include "battle/battle_end.h"

#include "battle/battle_state.h"

void WriteBackParty() {
    if (g_nFixedPartyInBattle) return;  // the battle slots are not the roster's members
    for (int s = 0; s < kPartySize; ++s)
        if (g_roster[s].nPresent == 1) g_roster[s] = g_combatants[s];
}

void RestorePartyFromBackup() {
    for (int s = 0; s < kPartySize; ++s)
        if (g_roster[s].nPresent == 1) g_roster[s] = g_partyBackup[s];
}

int SplitAmongLivingMembers(int amount) {
    int living = 0;
    for (int s = 0; s < kPartySize; ++s)
        if (IsPresentAlive(s)) ++living;
    int share = living > 0 ? amount / living : amount;
    return share < 1 ? 1 : share;
}

int IsAnyPartyMemberAlive() {
    for (int s = 0; s < kPartySize; ++s)
        if (IsPresentAlive(s)) return 1;
    return 0;
}

// Until the end of a battle: kills add nothing yet.
void CountKillRewards(int, int) {}
// Until the end of a battle: the victory shows nothing yet and the battle rests in phase 14.
void StartVictory() { g_nBattlePhase = kPhaseVictory; }
void UpdateVictoryCountUp() {}
void UpdateLeaveAfterVictory() {}
void UpdateEscape() {}
void UpdateEscapeFailed() {}
void UpdatePartyWiped() {}
// Until the end of a battle: no revive event; a wiped party rests in phase 30.
void HandlePartyWiped(int) { g_nBattlePhase = kPhaseWiped; }
void UpdateReviveEvent(int) {}
