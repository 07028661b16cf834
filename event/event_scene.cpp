#include "event/event_scene.h"

int g_nSceneState = 0;
int g_nSceneBank = -1;
int g_nSceneIndex = -1;
int g_nSceneResume = 0;
int g_nSceneBgY = 0;
