// Commands and targets: the command menu of a party member's turn, the target cursors, the
// enemies' choice of a target, and the target flags of all-foe attacks.
#pragma once

// A party member's turn starts: the commands it may use are enabled and the cursor centred.
void ResetCommandMenu();
// Phase 2, menu state 2: one frame of command input (cursor, then decide).
void UpdateCommandInput();
// The highlighted command is carried out (decide on the grid).
void CarryOutCommand(int command);
// Phase 3: one frame of the foe cursor or of the heal cursor.
void UpdateAttackTarget();
void UpdateHealTarget();
// Phase 18: the enemy actor picks a party member by a fixed table of rolls.
void UpdateEnemyChoice();

// The command on the grid cell (x, y): x + 7 - 3y, as on a numeric keypad.
inline int CommandAtCell(int x, int y) { return x + 7 - 3 * y; }
// The party slot the heal cursor goes to for a held direction digit (-1 for no digit).
int HealCursorSlot(int digit);

// Slot k when it may be targeted (present; on the actor's side in heal mode, else on the other
// side), with the cursor sound; otherwise `current`.
int TryTargetCandidate(int current, int healMode, int actorSide, int k);
// The first acceptable slot after `current` up to 12, then from 0; `current` when none.
int SelectNextTarget(int current, int healMode, int actorSide);
// The first acceptable slot before `current` down to 0, then from 12; `current` when none.
int SelectPrevTarget(int current, int healMode, int actorSide);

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
// The first slot 0..12 that is present and on the slot's own side (-1 none).
int FirstPresentAlly(int slot);
