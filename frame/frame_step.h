// The per-frame game step: play time, input poll, the update and draw passes over every
// active screen, the fades and the screen switch.
#pragma once

// Screen ids. A screen is an UpdateX/DrawX pair registered in frame/screen_table.cpp; its
// active flag is g_nScreenActive[id].
enum ScreenId {
    kScreenNone = -1,
    kScreenTownSelect = 0,
    kScreenDungeon = 1,
    kScreenStoryWindow = 2,
    kScreenCampMenu = 3,
    kScreenItems = 4,
    kScreenStatus = 5,
    kScreenBattle = 6,
    kScreenBattleResult = 7,
    kScreenRestHouse = 8,  // this edition has no rest house: not in the screen table
    kScreenShop = 9,
    kScreenEmpty = 10,     // an id with nothing behind it: not in the screen table
    kScreenTitleMenu = 15,
    kScreenEventScene = 16,
    kScreenStaffRoll = 17,
    kScreenLoad = 21,
    kScreenSave = 22,
    kScreenFormation = 100,
    kScreenScenarioHub = 101,
    kScreenOptions = 102,
    kScreenCharacterCreation = 104,
    kScreenMissionClear = 105,
    kScreenConvert = 106,
    kScreenRecords = 107,
    kScreenFloorSelect = 109,
    kScreenHelp = 110,
};

const int kScreenIdLimit = 111;  // flags are indexed by ScreenId 0..110

// ---- Screen state -----------------------------------------------------------------------------
// One active flag per screen id; only ids of the screen table are ever set.
extern int g_nScreenActive[kScreenIdLimit];
// Overlays with flags of their own.
extern int g_nEventPopupActive;
extern int g_nEventOverlay;
extern int g_nEncounterTransition;
extern int g_nFlashActive;
extern int g_nQuakeActive;

extern int g_nNextScreen;
extern int g_nFadeOutRequest;
extern int g_nFadeInRequest;
extern int g_nFadeDone;
extern int g_nBrightness;

// Every screen flag and overlay flag off, no destination, no fade, full brightness (start of a
// test or a journey; a new game leaves the screens alone).
void ResetScreenState();

// True for the ids of the screen table.
bool IsScreenId(int id);
// The active flag of a screen, or nullptr for an id outside the table.
int* ScreenFlag(int id);

// Registration of a screen's or overlay's update and draw; each screen's source plugs itself
// into the table (see frame/screen_table.cpp).
typedef void (*ScreenFunc)();

void RunGameFrame();
void ActivateScreen(int id);
void TickPlayTime();
void StepFadeOut(int step);
void StepFadeIn(int step);
bool IsBaseEdition();
bool IsLowResolution();
// The fade step for the current destination: 50 towards the camp-side menus, else 10.
int FadeStepFor(int nextScreen);

// ---- Leaving a screen -------------------------------------------------------------------------
// The faded hand-over: screen `from` switches itself off, `to` is stored as the destination and
// the fade-out starts; when it ends the frame step activates `to`. `from` kScreenNone switches
// nothing off (a screen that stays on, or an overlay); `to` kScreenNone activates nothing.
void FadeToScreen(int from, int to);
// The direct hand-over, without a fade: `from` switches itself off and `to` on. The destination
// word and the brightness are left as they are.
void SwitchToScreen(int from, int to);
