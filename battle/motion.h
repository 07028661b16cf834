// A party attacker's walk to its target, its leap or walk back and its landing pose, and the
// bounce of the number shown while HP changes. Enemies only step two pixels forward and back
// (done by the swing and strike phases).
#pragma once

// The actor's place before its attack; leaping and landing end. Called when its motion starts.
void SaveActorPosition();
// One frame of the attack motion: towards the target, then (from the strike on) back home.
// These do nothing without an actor, for an enemy actor, and the approach also when the actor
// is its own target.
void UpdateActorApproach();
void UpdateActorLeap();
void UpdateActorPose();
// Sequence 0 again, at the saved place, neither leaping nor landing.
void ResetActorToHome();
// Back at the saved place (or past it) once the attack sequences have ended: home.
void FinishActorReturn();

// The bounce of the HP-change number.
void StartBattleQuake();
void UpdateBattleQuake();
void StopBattleQuake();
// Splits the pending HP change into its digits and places the number over the target.
void PrepareDamageNumber();
