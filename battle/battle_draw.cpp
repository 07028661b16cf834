// The battle picture comes with the battle screen. Until then the draw shows the battle band
// and steps every animation the phases wait on, as the full draw does: the sprites of the
// present combatants, the effect of phase 500, the weapons' hit effects and their own effects.
#include "battle/battle_draw.h"

#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/special_draw.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"

namespace {

// Steps each effect animation at most once per frame.
struct EffectStepper {
    int stepped[8];
    int count = 0;
    void Step(int id, int times = 1) {
        if (id < 0 || id >= kEffectAnimationCount || g_effectAnimations[id].playing == 0) return;
        for (int i = 0; i < count; ++i)
            if (stepped[i] == id) return;
        if (count < 8) stepped[count++] = id;
        for (int k = 0; k < times; ++k) AdvanceAnimation(&g_effectAnimations[id]);
    }
};

bool AttackMotion(int slot) {
    return slot == g_nActor && (g_nBattlePhase == kPhaseSwing || g_nBattlePhase == kPhaseStrike);
}

void StepCombatants() {
    for (int s = 0; s < kCombatantCount; ++s) {
        if (!IsPresentAlive(s)) continue;
        if (g_nBattlePhase == kPhaseEscaped && SideOf(s) == 0) continue;  // the party has fled
        UnitRecord& u = g_combatants[s];
        bool playing = u.nSequence >= 0 && u.nSequence < kSequenceCount && u.nPlaying[u.nSequence] != 0;
        if (!playing && !AttackMotion(s)) continue;
        if (IsDecideHeld() && AttackMotion(s)) AdvanceUnitAnimation(&u);
        AdvanceUnitAnimation(&u);
    }
}

void StepEffects() {
    EffectStepper effects;
    effects.Step(g_nEffectAnimation, IsDecideHeld() ? 5 : 1);
    for (int s = 1; s <= 3; ++s) effects.Step(g_weaponEffects[s]);
    if (const WeaponRecord* w = WeaponOf(g_nActor))
        for (int e : w->nSecondEffects) effects.Step(e);
}

}  // namespace

void DrawBattle() {
    DrawSpecialBattleField();
    StepCombatants();
    StepEffects();
    DrawActiveSpecials();
    DrawSpecialLearned();
    DrawDarkMatterPool();
}
