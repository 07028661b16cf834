// A battle of thirteen, fought by the party on its own: swings, hits, shakes and numbers; and
// the same battle while a special sweeps the whole field (the lava band over the field, every
// foe shaken by it).
#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "bench/frame_scenes.h"
#include "bench/full_battle.h"
#include "frame/effect_animations.h"

namespace {

void Enter() {
    BenchNewGame();
    StartFullBattle();
}

void Step(int) { KeepFullBattleGoing(); }

const int kFieldSpecial = 4;  // 荒れ狂う溶岩口: fire on everyone on the field

// The special's animation, started again whenever it ends, so that every frame shows it.
void SweepField() {
    g_nBattlePhase = kPhaseSpecial;
    g_nSpecialChosen = kFieldSpecial;
    g_nSpecialAnimation = kFxSpecialLavaBand;
    g_nSpecialState = kSpecialStateAnimation;
    if (!IsEffectAnimationPlaying(g_nSpecialAnimation)) RestartEffectAnimation(g_nSpecialAnimation);
}

void EnterSpecial() {
    Enter();
    g_nActor = 0;
    SweepField();
}

void StepSpecial(int) { SweepField(); }

}  // namespace

FRAME_SCENE(battle, "a battle of thirteen", 3.0, "dungeon", Enter, Step);
FRAME_SCENE(battle_special, "a battle of thirteen under a whole-field special", 4.0, "battle", EnterSpecial,
            StepSpecial);
