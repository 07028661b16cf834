// The mission clear screen: reached from the stairs of a generated floor (-700). A floor boss
// still waiting sends the party into its battle first. Otherwise a banner slides across the
// screen, the floor's clear reward is given (the first-arrival reward the first time), the
// stairs are recorded with the best floor, and the next floor's scene takes over.
#pragma once

// ---- Mission clear state ----------------------------------------------------------------------
extern int g_nMissionClearState;   // 0 start, 1 fading in, 2 banner, 3 reward, 100 waiting to leave
extern int g_nMissionClearStep;    // banner: 0..4
extern int g_nMissionRewardStep;   // reward: 0..2
extern int g_nMissionClearTimer;   // frames since the screen started
extern int g_nMissionHoldTimer;    // frames the banner has been held
extern int g_nMissionBannerX;      // -320 .. 320

// State 0, every counter 0, the banner off screen to the left.
void ResetMissionClearState();

void UpdateMissionClear();
void DrawMissionClear();

// FLOOR BOSS HAND-OVER. A floor boss still waiting at the stairs: the mission clear switches its
// own flag off and calls StartFloorBossBattle (dungeon/encounters.h), leaving its state at
// 0 and its timer running. When that battle is won, the battle's end calls this from its own
// screen: that screen fades out and the mission clear opens again in state 0, finds the boss
// beaten and goes on to the banner. The timer keeps the count it had before the battle.
void ReturnToMissionClear(int from);

// The scene that decides how the journey goes on after a floor, and after the last floor.
const int kNextFloorSceneBank = 1;
const int kNextFloorSceneIndex = 5;
const int kLastFloorSceneBank = 5;
const int kLastFloorSceneIndex = 14;
// The frames the screen waits, unless decide is pressed, before it hands over.
const int kMissionClearFrames = 770;
