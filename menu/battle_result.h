// The battle result screen: after a won battle it counts the gold and Skill Points won into the
// party's purse, each living member's experience point by point, turns passed thresholds into
// level-ups (shown one at a time on the status screen), gives a floor boss's or a chaser's item,
// and leaves for the dungeon, the event scene or the mission clear.
#pragma once

#include "data/unit.h"

// Values of g_nResultState.
enum ResultState {
    kResultStart = 0,
    kResultPurse = 1,       // gold and Skill Points count in
    kResultExp = 2,         // each member's EXP counts up
    kResultLevelUps = 3,    // the level-ups, one status-screen visit each
    kResultFirstPause = 99,
    kResultItemFind = 100,
    kResultLeave = 4,
};
const int kResultPauseFrames = 359;  // states 99 and 4 go on by themselves after this
const int kResultExpBarLength = 156;
const int kMaxLevel = 180;
const int kItemFoundMessage = 290;   // "<item>を手に入れた"

// ---- Battle result state ----------------------------------------------------------------------
extern int g_nResultState;
extern int g_nResultFrame;
extern int g_nResultItemState;       // 0 decide, 1 give, 2 the message shown
extern int g_nResultStartGold;
extern int g_nResultStartSkillPoints;
extern int g_resultStartExp[kPartySize];
extern int g_resultCountedLevel[kPartySize];
extern int g_resultShownLevel[kPartySize];
extern int g_resultBarFloor[kPartySize];
extern int g_resultExpBar[kPartySize];              // 0..156
extern int g_levelUpGains[kPartySize][kStatCount];  // each member's last level-up, stat order
extern int g_nResultDecideHeld;      // 1 while the decide held over from the battle is still down
// State 0, no counts, no gains.
void ResetBattleResultState();

void UpdateBattleResult();
void DrawBattleResult();
// The member's bar: how far its EXP is from the bar's floor towards the next level, in pixels.
void CalcExpBarWidth(int member);
