// The battle screen's update: a phase machine. In phase 1 every living unit's wait counter
// runs down by its speed; the first to reach 0 acts, through a fixed chain of phases (turn
// start, command or enemy choice, target, skill rolls and banners, swing, strike, hit, shake,
// HP change, kill check, death, after the action) that ends by giving the actor its next wait.
#pragma once

// One frame of the battle screen.
void UpdateBattle();
// One frame of phase 1.
void AdvanceWaitTimes();
// The wait owner's wait = CalcNextWait(g_nPendingWait, owner); its bar follows.
void SetActorNextWait();
// The next wait of a slot after its attack: the weapon's delay + 2500 after all-foe magic,
// 3000 after 捨身, else delay + 1450; 0 for a charmed unit, whose charm then ends.
int CalcNextWait(int pendingWait, int slot);
// The end of an action: the action words cleared, the next wait given, back to phase 1 (or
// to the special-learned phase).
void EndAction();
// Phase 500 with this effect animation over the slot, then the return phase.
void StartBattleEffect(int returnPhase, int slot, int animation);
