// The event scene: a full-screen background band with a scene event script running on it.
#pragma once

// ---- Event scene state ------------------------------------------------------------------------
extern int g_nSceneState;   // 0 first frame (the next visit starts afresh), 1 running
extern int g_nSceneBank;    // scene event bank 0..29, -1 none
extern int g_nSceneIndex;   // scene event index 0..49, -1 none
extern int g_nSceneResume;  // 1: go on with the script where it stopped (a scene battle, the floor select)
extern int g_nSceneBgY;     // top of the 320x240 band of the background sheet shown
extern int g_nSceneBgYHigh; // band of the high-resolution picture (none is loaded)
extern int g_nSceneHighRes; // 1: the high-resolution band is shown instead

// State 0, no scene chosen, nothing to resume, band 0.
void ResetEventSceneState();

void UpdateEventScene();
void DrawEventScene();
