// Commands and targets: the command menu of a party member's turn, the target cursors, the
// enemies' choice of a target, and the target flags of all-foe attacks.
#pragma once

// A party member's turn starts: the commands it may use are enabled and the cursor centred.
void ResetCommandMenu();
// Phase 2, menu state 2: one frame of command input.
void UpdateCommandInput();
// Phase 3: one frame of the foe cursor or of the heal cursor.
void UpdateAttackTarget();
void UpdateHealTarget();
// Phase 18: the enemy actor picks a party member by a fixed table of rolls.
void UpdateEnemyChoice();

void ClearTargetFlags();
int CountTargetFlags();
// Present, living slots on the other side from the slot.
int CountLivingFoes(int slot);
// The flags of every present, living slot on the other side from the actor.
void FlagAllLivingFoes();
// The flags of every present, living slot.
void FlagAllLivingUnits();
// The first slot 0..12 that is present and on the other side from the slot (-1 none).
int FirstPresentFoe(int slot);
