// Skills in battle as the phase machine calls them: the rolls before a blow, the banner of
// what triggered, ailments, regeneration, stagger and stun, revival and counter-attacks.
#pragma once

enum {
    kStunWait = 4000,            // wait a stun adds to the stunned unit
    kBannerFrames = 60,          // frames one skill name stays on the banner
    kBannerSkipFrame = 58,       // decide held early in a banner jumps here
    kBannerSkipWindow = 5,       //   ... while the banner is at most this many frames old
    kBannerRestDistance = 100,   // where the banner settles
    kBannerTextSize = 16,
    kPrayerRegenFloor = 10,      // the prayer's interval is never shorter than this
    kPrayerRegenStep = 30,       // regen count per count-down frame
};

// ---- Skill banner state ------------------------------------------------------------------------
extern char g_szBannerText[kBannerTextSize];   // the name on the banner (CP932)
// Back to no banner.
void ResetSkillTriggerState();

// The trigger roll of a skill with the base stats and levels of both sides: 1 when it
// triggers. A limited skill rolls only while the counter slot's count of it is below
// own level x uses per level, and a trigger adds one to that count.
int RollSkillTrigger(int ownTech, int oppTech, int ownKnow, int oppKnow, int ownLevel, int oppLevel, int skill,
                     int counterSlot);
// The same roll for two slots: own's base 技 and 知識 and level of the skill against opp's
// (opp -1 counts 0 for all three).
int RollSkillOf(int own, int opp, int skill, int counterSlot);

// Phase 4: the actor's attack skills and the target's defence skills are rolled.
void RollAttackSkills();
// 1 when one of the status skills (毒撃 .. 魅眼) triggered in this action.
int AnyStatusSkillTriggered();
// Phase 5: the banner of each triggered skill; at its end the swing starts (or the roles
// swap after a first strike, or a revival resolves).
void UpdateSkillBanner();
// Turn start: ailments 0..5 of a present, living unit lose a turn.
void TickStatusDurations(int slot);
// Count-down: the prayer regeneration of a slot (only while the prayer is on it).
void TickPrayerRegen(int slot);
// The stun gauge a blow of attacker adds to target: weapon stun + base 精神力 difference, >= 1.
int CalcStunGain(int attacker, int target);
int IsStunGaugeFull(int slot);
// 1 while the slot's stagger time is above 0; otherwise the time becomes 0.
int UpdateStagger(int slot);
// End of a blow's HP change: the stagger and stun it gives.
void ApplyHitStun(int attacker, int target, int hit);
// Damage step 8: the status skills that triggered count towards ailments on the target.
void InflictAilments(int attacker, int target);
// Kill check: the target at 0 HP may revive (復活, then 再生). 1 when it does (banner phase).
int RollRevivalSkills();
// 0 when the attacker wears the charm that blocks counter-attacks and the skill is 反撃.
int CanCounterAttack(int skill, int attacker);
// After an action on a surviving target: 1 when the target counter-attacks (roles swap).
int TryCounterAttack();
