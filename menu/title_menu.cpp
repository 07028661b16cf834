/*
 * Steps the title screen through three states: entry, key prompt and menu. UpdateTitleMenu sets up
 * the entry state, holds input back until the fade-in is over, and passes a decided entry to
 * ChooseEntry, which starts the fade to the next screen and returns the state to 0. DrawTitleMenu
 * reads the same state and cursor, and also advances the prompt's animation, so the prompt moves
 * only as it is drawn.
 */
#include "menu/title_menu.h"

#include <cstring>

#include "data/general_block.h"
#include "data/new_game.h"
#include "event/event_scene.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"

int g_nTitleMenuState = 0;
int g_nTitleCursor = 0;

namespace {

const int kPromptAnimation = 2;
const int kLastEntry = 4;

// Leaves the menu towards a screen: fade out, title off, prompt again on the next visit.
void LeaveTo(int nextScreen) {
    FadeToScreen(kScreenTitleMenu, nextScreen);
    g_nTitleMenuState = 0;
}

void ChooseEntry() {
    switch (g_nTitleCursor) {
        case 0:
            InitNewGame();
            // RouteNewGame must run before the fade, which is passed the g_nNextScreen it sets.
            g_nTitleMenuState = 0;
            RouteNewGame();
            FadeToScreen(kScreenTitleMenu, g_nNextScreen);
            break;
        case 1: LeaveTo(kScreenLoad); break;
        case 2: LeaveTo(kScreenOptions); break;
        case 3: LeaveTo(kScreenConvert); break;
        case 4: LeaveTo(kScreenRecords); break;
        default: break;
    }
}

}  // namespace

void ResetTitleMenuState() {
    g_nTitleMenuState = 0;
    g_nTitleCursor = 0;
}

bool HasFiveTitleEntries() { return true; }

void RouteNewGame() {
    g_generalBlock.nResumeHubList1 = 1;
    g_nSceneBank = 0;
    g_nSceneIndex = 1;
    g_nNextScreen = kScreenEventScene;
    // Clears the whole array, so no facility flag from an earlier game carries over into the new
    // one.
    std::memset(g_generalBlock.nFacilityFlags, 0, sizeof(g_generalBlock.nFacilityFlags));
}

void UpdateTitleMenu() {
    if (g_nTitleMenuState == 0) {
        g_nTitleCursor = 0;
        g_nTitleMenuState = 1;
        g_nFadeInRequest = 1;
        StopMusic();  // the title is silent
    }
    // Input waits until the fade-in request has been taken back.
    if (g_nFadeInRequest == 1) return;

    if (g_nTitleMenuState == 1) {
        // The press that opens the menu chooses nothing.
        if (g_nButtonPressed[kButtonDecide]) {
            PlaySe(kSeStart);
            g_nTitleMenuState = 2;
        }
        // Returning here keeps the same press from also reaching the decide test below.
        return;
    }
    if (g_nTitleMenuState != 2) return;

    // The cursor stops at both ends instead of wrapping. It moves before decide is tested, so a
    // direction and decide in one frame choose the newly reached entry.
    if (IsDirDown(g_nDirection) && g_nTitleCursor < kLastEntry) {
        ++g_nTitleCursor;
        PlaySe(kSeCursor);
    }
    if (IsDirUp(g_nDirection) && g_nTitleCursor >= 1) {
        --g_nTitleCursor;
        PlaySe(kSeCursor);
    }
    if (g_nButtonPressed[kButtonDecide]) {
        PlaySe(kSeStart);
        ChooseEntry();
        StopMusic();
    }
    // Cancel does nothing here.
}

void DrawTitleMenu() {
    DrawRegion(0, 0, kRegionTitleNight);
    DrawRegion(0, 4, kRegionTitleLogo);
    DrawRegion(110, 220, kRegionTitleCaption);
    if (g_nTitleMenuState == 1) {
        AnimationRecord* prompt = &g_menuAnimations[kPromptAnimation];
        AdvanceAnimation(prompt);
        // The prompt's cells lie side by side in the sheet, so cell 2 is read two widths to the
        // right.
        DrawRegion(124, 120, Shifted(kRegionTitlePrompt, kRegionTitlePrompt.Width() * prompt->cell, 0));
    } else if (g_nTitleMenuState == 2) {
        const int k = g_nTitleCursor;
        DrawRegion(140, 140, kRegionTitleEntries);
        // The lit entries come from two pictures. Entries 0 to 2 lie 16 pixels apart from y = 140;
        // entries 3 and 4 continue at 188, so entry 4 is drawn at 188 + 16 = 204.
        if (k >= 0 && k <= 2) DrawRegion(140, 140 + 16 * k, Shifted(kRegionTitleEntryLit, 0, 16 * k));
        DrawRegion(140, 188, kRegionTitleMoreEntries);
        if (k == 3 || k == 4) {
            const int j = k - 3;
            DrawRegion(140, 188 + 16 * j, Shifted(kRegionTitleMoreEntryLit, 0, 16 * j));
        }
    }
}
