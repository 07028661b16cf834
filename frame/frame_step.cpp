/*
 * Runs one frame of the game: the play clock, the input poll, the update pass, the draw pass, then
 * the fades and the switch of screen. Screens are flags in g_nScreenActive, and a pass calls the
 * functions of those whose flag is set. A faded change goes through shared words: FadeToScreen
 * stores the destination and the request, StepFadeOut raises g_nFadeDone at black, and
 * ActivateScreen then sets the new flag. While a notice is open, only the notice is updated and
 * the rest is just drawn.
 */
#include "frame/frame_step.h"

#include "data/general_block.h"
#include "frame/effects.h"
#include "frame/images.h"
#include "frame/sound.h"
#include "frame/input.h"
#include "frame/message_window.h"
#include "frame/screen_table.h"
#include "frame/startup.h"
#include "platform/kit.h"

int g_nScreenActive[kScreenIdLimit];
int g_nEventPopupActive = 0;
int g_nEventOverlay = 0;
int g_nEncounterTransition = 0;
int g_nFlashActive = 0;
int g_nQuakeActive = 0;

// Keeps its value after the switch, so a fade-in that follows takes its step from the same
// destination.
int g_nNextScreen = kScreenNone;
int g_nFadeOutRequest = 0;
int g_nFadeInRequest = 0;
int g_nFadeDone = 0;
int g_nBrightness = 255;

// Gates every access made through ScreenFlag. Ids such as 8 and 10 have a slot in the array but
// are refused, so a new screen needs its id here as well as in the pass tables, or a fade to it
// would never switch it on.
bool IsScreenId(int id) {
    switch (id) {
        case kScreenTownSelect: case kScreenDungeon: case kScreenStoryWindow: case kScreenCampMenu:
        case kScreenItems: case kScreenStatus: case kScreenBattle: case kScreenBattleResult:
        case kScreenShop: case kScreenTitleMenu: case kScreenEventScene: case kScreenStaffRoll:
        case kScreenLoad: case kScreenSave: case kScreenFormation: case kScreenScenarioHub:
        case kScreenOptions: case kScreenCharacterCreation: case kScreenMissionClear:
        case kScreenConvert: case kScreenRecords: case kScreenFloorSelect: case kScreenHelp:
            return true;
        default:
            return false;
    }
}

int* ScreenFlag(int id) { return IsScreenId(id) ? &g_nScreenActive[id] : nullptr; }

bool IsBaseEdition() {
    return !(g_nEditionYkt || g_nEditionZqv || g_nEditionJrb || g_nEditionVariantA ||
             g_nEditionVariantB);
}

bool IsLowResolution() { return IsBaseEdition(); }

// Each counter carries into the next at 60: 0:59:59 with 59 frames becomes 1:00:00 with 0 frames
// in one call. The hours have no limit.
void TickPlayTime() {
    GeneralBlock& b = g_generalBlock;
    if (++b.nPlayFrames < 60) return;
    b.nPlayFrames = 0;
    if (++b.nPlaySeconds < 60) return;
    b.nPlaySeconds = 0;
    if (++b.nPlayMinutes < 60) return;
    b.nPlayMinutes = 0;
    ++b.nPlayHours;
}

// From 255, a step of 10 reaches 5 after 25 calls and is clamped to 0 on the 26th; a step of 50
// takes 6 calls.
void StepFadeOut(int step) {
    if (g_nFadeOutRequest != 1) return;
    g_nBrightness -= step;
    if (g_nBrightness < 1) {
        g_nBrightness = 0;
        g_nFadeOutRequest = 0;
        g_nFadeDone = 1;
    }
    KitSetBrightness(g_nBrightness, g_nBrightness, g_nBrightness);
}

void StepFadeIn(int step) {
    if (g_nFadeInRequest != 1) return;
    g_nBrightness += step;
    if (g_nBrightness >= 255) {
        g_nBrightness = 255;
        g_nFadeInRequest = 0;
    }
    KitSetBrightness(g_nBrightness, g_nBrightness, g_nBrightness);
}

void ActivateScreen(int id) {
    // Cleared even for kScreenNone, or RunGameFrame would come back here on every later frame.
    g_nFadeDone = 0;
    if (id == kScreenNone) return;
    if (int* flag = ScreenFlag(id)) *flag = 1;
}

int FadeStepFor(int nextScreen) {
    switch (nextScreen) {
        case kScreenCampMenu:
        case kScreenItems:
        case kScreenStatus:
        case kScreenFormation:
            return 50;
        default:
            return 10;
    }
}

void FadeToScreen(int from, int to) {
    if (int* flag = ScreenFlag(from)) *flag = 0;
    g_nNextScreen = to;
    g_nFadeOutRequest = 1;
}

void SwitchToScreen(int from, int to) {
    if (int* flag = ScreenFlag(from)) *flag = 0;
    if (int* flag = ScreenFlag(to)) *flag = 1;
}

void ResetScreenState() {
    for (int& flag : g_nScreenActive) flag = 0;
    g_nEventPopupActive = 0;
    g_nEventOverlay = 0;
    g_nEncounterTransition = 0;
    g_nFlashActive = 0;
    g_nQuakeActive = 0;
    g_nNextScreen = kScreenNone;
    g_nFadeOutRequest = 0;
    g_nFadeInRequest = 0;
    g_nFadeDone = 0;
    g_nBrightness = 255;
    KitSetBrightness(g_nBrightness, g_nBrightness, g_nBrightness);
    ResetMessageWindowState();
}

namespace {

void RunPass(const PassEntry* pass) {
    for (const PassEntry* e = pass; e->pFlag; ++e) {
        // The flag is tested just before the call: a screen switched on earlier in this pass
        // runs now, one switched off does not.
        if (*e->pFlag != 0 && e->fn) e->fn();
    }
}

// The direction read comes first because it takes the sample the other reads work from:
// g_nPadState for the pad, g_keyState for the keyboard. Pad mode wins if both modes are set.
void PollInput() {
    if (g_nPadMode == 1) {
        g_nDirection = ReadPadDirection();
        g_nDirectionHeld = ReadPadDirectionHeld();
        g_nPadButtons = ReadPadButtons();
    } else if (g_nKeyboardMode == 1) {
        g_nDirection = ReadKeyDirection();
        g_nDirectionHeld = ReadKeyDirectionHeld();
        ReadKeyButtons();
        g_nPadButtons = 0;
    }
}

}  // namespace

void RunGameFrame() {
    if (IsMessageWindowOpen()) {
        // A notice is up: the game below stands still and is drawn as it was; only the
        // notice reads the buttons.
        PollInput();
        UpdateMessageWindow();
        // The press that closed the notice must not reach the screens below on the next frame.
        ClearButtonPresses();
        RunPass(g_drawPass);
        DrawOverlayPicture();
        DrawMessageWindow();
        return;
    }
    TickPlayTime();
    PollInput();
    RunPass(g_updatePass);
    ClearButtonPresses();
    RunPass(g_drawPass);
    int step = FadeStepFor(g_nNextScreen);
    if (g_nFadeOutRequest == 1) StepFadeOut(step);
    if (g_nFadeInRequest == 1) StepFadeIn(step);
    StepOverlayFadeIn(g_nOverlayFadeStep);
    StepOverlayFadeOut(g_nOverlayFadeStep);
    DrawOverlayPicture();
    // A notice asked for during this frame's updates shows at once.
    DrawMessageWindow();
    // This comes after both passes, so the new screen is first updated and drawn on the next
    // frame.
    if (g_nFadeDone == 1) ActivateScreen(g_nNextScreen);
    // On the way to a battle, what it needs first is made ready in the frames of the way. The
    // items, status and result screens opened from a battle leave it as the next screen too,
    // with nothing on its way there.
    const bool besideBattle = g_nScreenActive[kScreenItems] != 0 || g_nScreenActive[kScreenStatus] != 0 ||
                              g_nScreenActive[kScreenBattleResult] != 0;
    if (g_nNextScreen == kScreenBattle && g_nScreenActive[kScreenBattle] == 0 && !besideBattle) {
        PrepareBattleSheets();
        PrepareBattleSounds();
    }
}
