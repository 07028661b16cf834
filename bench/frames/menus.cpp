// The menu screens over the party of four: the camp menu (three see-through panels over its
// backdrop, faces, gauges and a screenful of text), the status screen on its ability tab, and
// the battle result while it waits on its last pause (purse, members, levels and EXP bars).
#include "bench/frame_scenes.h"
#include "battle/battle_state.h"
#include "data/general_block.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "menu/battle_result.h"
#include "menu/camp_menu.h"
#include "menu/status_screen.h"

namespace {

// Runs frames until the screen's fade-in is over.
void Settle() {
    for (int i = 0; i < 60; ++i) RunGameFrame();
}

void EnterCamp() {
    BenchNewGame();
    BenchParty();
    g_generalBlock.nGold = 123456;
    g_generalBlock.nSkillPoints = 789;
    g_nFromDungeon = 1;
    g_nCampMenuState = kCampEnter;
    g_nScreenActive[kScreenCampMenu] = 1;
    Settle();
}

void EnterStatus() {
    BenchNewGame();
    BenchParty();
    g_nStatusTab = kStatusTabAbility;
    g_nStatusState = kStatusEnter;
    g_nScreenActive[kScreenStatus] = 1;
    Settle();
}

void EnterResult() {
    BenchNewGame();
    BenchParty();
    g_nMapId = 2;
    g_nBattleMusic = -1;
    for (int s = 0; s < kPartySize; ++s) g_combatants[s] = g_roster[s];
    g_nWonGold = 40;
    g_nWonExp = 30;
    g_nWonSkillPoints = 6;
    g_nScreenActive[kScreenBattleResult] = 1;
    Settle();
    g_nResultState = kResultLeave;
    g_nResultFrame = 0;
}

// The last pause would end by itself after some seconds: it starts again each frame.
void HoldResult(int) { g_nResultFrame = 0; }

}  // namespace

FRAME_SCENE(camp_menu, "the camp menu", 3.0, nullptr, EnterCamp, nullptr);
FRAME_SCENE(status_screen, "the status screen, ability tab", 2.5, nullptr, EnterStatus, nullptr);
FRAME_SCENE(result_screen, "the battle result on its last pause", 2.5, nullptr, EnterResult, HoldResult);
