// Skills in battle as the phase machine calls them: the rolls before a blow, the banner of
// what triggered, ailments, regeneration, stagger and stun, revival and counter-attacks.
#pragma once

// Phase 4: the actor's attack skills and the target's defence skills are rolled.
void RollAttackSkills();
// Phase 5: the banner of each triggered skill; at its end the swing starts (or the roles
// swap after a first strike, or a revival resolves).
void UpdateSkillBanner();
// Turn start: ailments 0..5 of a present, living unit lose a turn.
void TickStatusDurations(int slot);
// Count-down: the prayer regeneration of a slot.
void TickPrayerRegen(int slot);
// 1 while the slot's stagger time is above 0; otherwise the time becomes 0.
int UpdateStagger(int slot);
// End of a blow's HP change: the stagger and stun it gives.
void ApplyHitStun(int attacker, int target, int hit);
// Damage step 8: the status skills that triggered count towards ailments on the target.
void InflictAilments(int attacker, int target);
// Kill check: the target at 0 HP may revive (復活, then 再生). 1 when it does (banner phase).
int RollRevivalSkills();
// After an action on a surviving target: 1 when the target counter-attacks (roles swap).
int TryCounterAttack();
