// The event scene's words that the script commands read and write.
#pragma once

extern int g_nSceneState;   // 0 first frame (the next visit starts afresh), 1 running
extern int g_nSceneBank;    // scene event bank 0..29, -1 none
extern int g_nSceneIndex;   // scene event index 0..49, -1 none
extern int g_nSceneResume;  // 1: go on with the script after a scene battle
extern int g_nSceneBgY;     // background row of the scene picture
