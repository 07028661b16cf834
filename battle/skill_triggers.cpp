// The skill rolls come with the skill triggers; until then no skill triggers, no ailment is
// inflicted or runs out, nobody staggers or is stunned, revives or counter-attacks. The
// functions below keep those "nothing triggers" paths so that the phase machine runs whole.
#include "battle/skill_triggers.h"

#include "battle/battle_state.h"
#include "battle/motion.h"

// Until the skill triggers: nothing triggers, the banner has nothing to show.
void RollAttackSkills() {
    g_nBannerSkill = 0;
    g_nBattlePhase = kPhaseSkillBanner;
}

// Until the skill triggers: the banner ends at once and the swing starts.
void UpdateSkillBanner() {
    g_nBannerSkill = 0;
    g_nBattlePhaseFrame = 0;
    UnitRecord* a = Combatant(g_nActor);
    if (a) {
        a->nSequence = 1;
        a->nPlaying[1] = 1;
    }
    g_nIntuition = 0;
    g_nBattlePhase = kPhaseSwing;
    g_weaponEffects[1] = g_weaponEffects[2] = g_weaponEffects[3] = 0;
    SaveActorPosition();
}

void TickStatusDurations(int) {}
void TickPrayerRegen(int) {}

int UpdateStagger(int slot) {
    BattleStatusRecord* s = SlotStatus(slot);
    if (!s) return 0;
    if (s->nStaggerTime > 0) return 1;
    s->nStaggerTime = 0;
    return 0;
}

void ApplyHitStun(int, int, int) {}
void InflictAilments(int, int) {}
int RollRevivalSkills() { return 0; }
int TryCounterAttack() { return 0; }
