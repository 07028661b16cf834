#include "event/event_scene.h"

#include "data/general_block.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/draw.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"

int g_nSceneState = 0;
int g_nSceneBank = -1;
int g_nSceneIndex = -1;
int g_nSceneResume = 0;
int g_nSceneBgY = 0;
int g_nSceneBgYHigh = 0;
int g_nSceneHighRes = 0;

void ResetEventSceneState() {
    g_nSceneState = 0;
    g_nSceneBank = -1;
    g_nSceneIndex = -1;
    g_nSceneResume = 0;
    g_nSceneBgY = 0;
    g_nSceneBgYHigh = 0;
    g_nSceneHighRes = 0;
}

void UpdateEventScene() {
    if (g_nSceneState == 0) {
        if (g_nSceneResume == 1) {
            // Back from a scene battle: the script goes on where it stopped.
            g_nSceneResume = 0;
        } else {
            g_nEventPc = 0;
            g_nEventSlot = 0;
            g_nEventPage = 0;
            g_nSceneBgY = 0;
            LoadSceneEvent(g_generalBlock.nSceneEventsEnabled, g_nSceneBank, g_nSceneIndex);
        }
        g_nFadeInRequest = 1;
        g_nSceneState = 1;
        return;
    }
    if (g_nFadeInRequest == 0 && g_nScreenActive[kScreenStoryWindow] == 0) RunEventScript(g_nRunModeScene);
}

void DrawEventScene() {
    // The high-resolution picture is never loaded in this edition: that band stays black.
    if (g_nSceneHighRes == 1) return;
    // While a quake runs, the picture is laid once more over itself at the shaken offset, so
    // the screen's edge never shows black.
    SheetRect band{0, g_nSceneBgY, 320, g_nSceneBgY + 240};
    GetSpriteDrawer()->DrawRect(0, 0, g_nBackgroundSheet, band);
    if (g_nQuakeActive == 1) GetSpriteDrawer()->DrawRect(g_nQuakeX, g_nQuakeY, g_nBackgroundSheet, band);
}
