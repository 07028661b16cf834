/*
 * Steps the hub through its states: entering, the menu, the wait for a fade, the two scenario
 * lists, the way to the town select and the bonus notice. EnterHub works out which comes first
 * from the pending bonus and from g_nHubEntryMode. The first three menu rows each lead to the
 * state one above their number, and CollectScenarios fills g_hubList beforehand with the unlocked
 * entries of that category. Starting an entry sets g_nNextScreen and what that screen needs, then
 * leaves by a fade with the state back at kHubEnter, so that the next visit is worked out anew.
 */
#include "menu/scenario_hub.h"

#include <cstdio>
#include <cstring>

#include "content/facilities.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/camp_menu.h"
#include "menu/character_creation.h"
#include "menu/shop.h"

int g_nHubState = 0;
int g_nHubEntryMode = 0;
int g_nHubCursor = 0;
// The last row the cursor can reach, not the number of rows: 3 shows four rows, and 4 adds the
// fifth, character creation.
int g_nHubMenuMax = 3;
int g_nHubShowCreation = 0;
FacilityRecord g_hubList[kFacilityCount];
int g_nHubListCount = 0;
// The sub-states of the two lists: 0 has yet to set the cursor and ask for the fade-in, 1 takes
// input.
int g_nHubListState1 = 0;
int g_nHubListState2 = 0;
int g_nHubBonusState = 0;
int g_hubMusic[11] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
char g_hubBonusText[81];
const char g_hubMenuRows[5][41] = {
    "メインストーリー", "フリーシナリオ", "エキストラダンジョン", "ここまでの出来事を記憶する",
    "キャラメイク",
};

namespace {

const int kHeroUnit = 80;
const int kKingsRoadItem = 404;  // opens 王の中の王への道
const int kKingsRoadFacility = 60;
const int kHubCaptionX = 213, kHubCaptionY = 213;  // where the town's name stands under the menu
const int kMirageMansion = 110;  // while open, the two lists are closed

int* FacilityFlags() { return g_generalBlock.nFacilityFlags; }

void PlayListMusic(int state) {
    if (state >= 0 && state <= 10 && g_hubMusic[state] != -1) PlayMidi(g_hubMusic[state]);
}

// Leaves the hub by a fade towards a screen.
void LeaveHub(int nextScreen) {
    g_nHubState = kHubEnter;
    FadeToScreen(kScreenScenarioHub, nextScreen);
}

void EnterHub() {
    g_nCurrentFieldMusic = -1;
    g_nFadeInRequest = 1;
    g_nHubCursor = 0;
    g_nFromTownSelect = 0;
    g_nFromHub = 0;
    // A dungeon left through the title must not be taken for the place of the next save.
    g_nFromDungeon = 0;
    StopMusic();
    g_nHubShowCreation = 0;
    g_nHubMenuMax = 3;
    // Creation is offered while the made adventurer is not in the party and one can still join.
    if (!RosterHasCharacter(kHeroUnit) && HasFreeRosterSlot()) {
        g_nHubShowCreation = 1;
        g_nHubMenuMax = 4;
    }
    if (HasItem(kKingsRoadItem)) FacilityFlags()[kKingsRoadFacility] = 1;

    // A pending bonus goes before the entry mode, which is left unread. Closing the notice runs
    // EnterHub again, now with nothing pending, and the mode is then followed.
    if (g_nPendingBonusFacility != -1) {
        if (g_nPendingBonusFacility >= 0 && g_nPendingBonusFacility < kFacilityCount) {
            g_nHubState = kHubBonus;
            return;
        }
        g_nPendingBonusFacility = -1;  // a facility outside the table is not announced
    }
    GeneralBlock& b = g_generalBlock;
    // The mode is used once and cleared, so that a later entry without one falls to the last
    // branch. That branch is the plain entry, and it also forgets what was to be resumed.
    if (g_nHubEntryMode == kHubMainList || g_nHubEntryMode == kHubFreeList) {
        g_nHubListCount = CollectScenarios(g_nHubEntryMode);
        g_nHubState = g_nHubEntryMode;
        g_nHubEntryMode = 0;
        PlayListMusic(g_nHubState);
    } else if (g_nHubEntryMode == kHubMenu) {
        g_nHubEntryMode = 0;
        g_nHubState = kHubMenu;
    } else {
        g_nHubEntryMode = 0;
        g_nHubState = kHubMenu;
        b.nResumeHubList1 = 0;
        b.nResumeHubList2 = 0;
        b.nResumeHub = 0;
    }
}

bool IsRefusedRow(int row) { return (row == 1 || row == 2) && IsScenarioUnlocked(kMirageMansion); }

void UpdateMenu() {
    g_nHubCursor = MoveCursorVertical(g_nHubCursor, 0, g_nHubMenuMax, kSeCursor);
    if (!g_nButtonPressed[kButtonDecide]) return;
    int row = g_nHubCursor;
    if (IsRefusedRow(row)) {
        PlaySe(kSeBuzzer);
        return;
    }
    PlaySe(kSeDecide);
    if (row == 3) {
        LeaveHub(kScreenSave);
        g_nFromHub = 1;  // the save screen returns here
    } else if (row == 4) {
        LeaveHub(kScreenCharacterCreation);
    } else {
        // The category and the later state are both the row plus 1: row 1, the free scenarios,
        // collects category 2 and leads to state 2. The cursor still holds the row when the fade
        // ends, as kHubWaitFade does not move it.
        g_nHubListCount = CollectScenarios(row + 1);
        g_nHubState = kHubWaitFade;
        // The hub stays on through the fade; its end activates it again.
        FadeToScreen(kScreenNone, kScreenScenarioHub);
    }
}

// The list of state 1 (main story) or 2 (free scenarios).
void UpdateList(int& subState, int& resumeWord, bool mainStory) {
    // The first update only sets the cursor and asks for the fade-in. Input waits until that is
    // over, since UpdateScenarioHub returns early while it runs.
    if (subState == 0) {
        subState = 1;
        g_nHubCursor = 0;
        g_nFadeInRequest = 1;
        return;
    }
    if (g_nHubCursor < 0 || g_nHubCursor >= kFacilityCount) g_nHubCursor = 0;
    if (g_hubList[g_nHubCursor].nDestScreen != kScreenNone) {
        // An empty list gives an upper end of -1, so the cursor is brought back to 0 before it is
        // used as an index.
        g_nHubCursor = MoveCursorVertical(g_nHubCursor, 0, g_nHubListCount - 1, kSeCursor);
        if (g_nHubCursor < 0) g_nHubCursor = 0;
        const FacilityRecord& entry = g_hubList[g_nHubCursor];
        if (g_nButtonPressed[kButtonDecide] && entry.nDestScreen != kScreenNone) {
            bool started = false;
            if (mainStory && entry.nDestScreen == kScreenShop) {
                if (entry.nShopId == -1) {
                    g_nShopId = -1;
                } else if (IsOpenableShop(entry.nShopId)) {
                    g_nShopId = entry.nShopId;
                    started = true;
                    g_nNextScreen = kScreenShop;
                }
            } else if (mainStory && entry.nDestScreen == kScreenDungeon) {
                started = StartFacilityDungeon(entry);
            } else {
                started = StartFacilityScene(entry);
            }
            if (started) {
                int next = g_nNextScreen;
                subState = 0;
                LeaveHub(next);
                // Marks the list as one to resume after the adventure; cancel and the plain entry
                // in EnterHub take the mark off.
                resumeWord = 1;
                PlaySe(kSeStart);
                return;
            }
        }
    }
    if (!g_nButtonPressed[kButtonCancel]) return;
    PlaySe(kSeCancel);
    // The free list drops its mark before the test, so its cancel always takes the first branch.
    if (!mainStory) resumeWord = 0;
    if (resumeWord == 0) {
        subState = 0;
        LeaveHub(kScreenScenarioHub);
        g_nHubCursor = 0;
    } else {
        // Opened on the way back from an adventure: cancel goes on to the camp menu, and the
        // camp menu's cancel reopens this list. The list no longer counts as resumed once the
        // player has stepped out of it, so that cancel on the reopened list leads to the main
        // menu instead of round the camp menu for ever.
        resumeWord = 0;
        subState = 0;
        // LeaveHub is not used here: the hub's state stays on this list, and with the sub-state at
        // 0 the list starts again from its fade-in when the hub is next updated.
        g_nFromHub = 1;
        FadeToScreen(kScreenScenarioHub, kScreenCampMenu);
    }
}

void UpdateBonus() {
    if (g_nHubBonusState == 0) {
        int id = g_nPendingBonusFacility;
        if (id < 0 || id >= kFacilityCount) {
            g_nPendingBonusFacility = -1;
            g_nHubState = kHubEnter;
            return;
        }
        // Unlocked as soon as the notice comes up, before a key is pressed. The flag is found by
        // the position in the table, as in CollectScenarios.
        FacilityFlags()[id] = 1;
        g_nHubBonusState = 1;
        PlaySe(kSeBonus);
        std::snprintf(g_hubBonusText, sizeof g_hubBonusText, "特典『%s』が開放されました。",
                      FacilityTable()[id].szName);
        return;
    }
    if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeTalk);
        g_nHubBonusState = 0;
        g_nHubState = kHubEnter;
        g_nPendingBonusFacility = -1;
    }
}

}  // namespace

void ResetHubState() {
    g_nHubState = kHubEnter;
    g_nHubEntryMode = 0;
    g_nHubCursor = 0;
    g_nHubMenuMax = 3;
    g_nHubShowCreation = 0;
    for (FacilityRecord& entry : g_hubList) entry = FacilityRecord{};
    g_nHubListCount = 0;
    g_nHubListState1 = 0;
    g_nHubListState2 = 0;
    g_nHubBonusState = 0;
    g_hubBonusText[0] = '\0';
}

// Copies the unlocked entries of a category to the front of the list, in table order, and fills
// the rest with entry 0: matches at 2 and 5 land at 0 and 1. The list needs kFacilityCount places.
// Filling in the same pass cannot wipe out a match, since the matches so far lie below place i.
int CollectScenarios(int category, FacilityRecord* list) {
    if (!list) list = g_hubList;
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    int count = 0;
    for (int i = 0; i < kFacilityCount; ++i) {
        list[i] = table[0];
        if (FacilityFlags()[i] == 1 && table[i].nCategory == category) list[count++] = table[i];
    }
    return count;
}

// The id is compared with nId, not with the position, but the flag is taken at the position where
// the id was found.
bool IsScenarioUnlocked(int id) {
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    for (int i = 0; i < kFacilityCount; ++i)
        if (table[i].nId == id && FacilityFlags()[i] == 1) return true;
    return false;
}

bool IsScenario110Locked() { return !IsScenarioUnlocked(kMirageMansion); }

bool IsProgressFlagClear() { return true; }

bool RosterHasCharacter(int unitId) { return RosterHasUnit(unitId) != 0; }


bool StartFacilityScene(const FacilityRecord& record) {
    // The check comes before the globals are written, so a refusal leaves the next screen and
    // scene as they were.
    if (!IsSceneEvent(record.nEventScene, record.nEventStep)) return false;
    g_nSceneBank = record.nEventScene;
    g_nSceneIndex = record.nEventStep;
    g_nNextScreen = kScreenEventScene;
    return true;
}

bool StartFacilityDungeon(const FacilityRecord& record) {
    if (record.nDungeon < 0 || record.nDungeon >= kMapSlots) return false;
    g_nNextScreen = kScreenDungeon;
    g_nMapId = record.nDungeon;
    g_nPartyBaseX = record.nStartX;
    g_nPartyBaseY = record.nStartY;
    g_nScrollX = 0;
    g_nScrollY = 0;
    return true;
}

void UpdateScenarioHub() {
    if (g_nHubState == kHubEnter) {
        EnterHub();
        return;
    }
    if (g_nFadeInRequest == 1) return;
    GeneralBlock& b = g_generalBlock;
    switch (g_nHubState) {
        case kHubMenu:
            UpdateMenu();
            break;
        case kHubWaitFade:
            // Changing the state only after the fade-out keeps the list from asking for its
            // fade-in while the fade-out still runs.
            if (g_nFadeOutRequest == 0) {
                g_nHubState = g_nHubCursor + 1;
                PlayListMusic(g_nHubState);
            }
            break;
        case kHubMainList:
            UpdateList(g_nHubListState1, b.nResumeHubList1, true);
            break;
        case kHubFreeList:
            UpdateList(g_nHubListState2, b.nResumeHubList2, false);
            break;
        case kHubExtra:
            g_nHubState = kHubEnter;
            SwitchToScreen(kScreenScenarioHub, kScreenTownSelect);  // the town select fades itself in
            b.nResumeHub = 1;
            break;
        case kHubBonus:
            UpdateBonus();
            break;
        default:
            g_nHubState = kHubEnter;
            break;
    }
}

void DrawFacilityList(const FacilityRecord* list, int cursor, int panelX) {
    DrawRegionBlend(panelX, 2, kRegionListPanelFill, 1, 128);
    DrawRegion(panelX, 2, kRegionListPanelFrame);
    DrawRegionBlend(0, 186, kRegionLowerPanelFill, 1, 128);
    DrawRegion(0, 186, kRegionLowerPanelFrame);
    // Draws kHubListRows rows however many entries were found, so the list must hold that many;
    // CollectScenarios has filled the places past the matches.
    for (int i = 0; i < kHubListRows; ++i) {
        bool on = i == cursor;
        DrawShadowedText(g_nFont10b, 8, 8 + 14 * i, list[i].szName, on ? 0 : 255, 255, 255);
    }
    if (cursor < 0 || cursor >= kFacilityCount) return;
    for (int k = 0; k < 3; ++k)
        DrawShadowedText(g_nFont10b, 8, 194 + 14 * k, list[cursor].szDescription[k], 255, 255, 255);
}

void DrawScenarioHub() {
    DrawHubBackdrop();
    if (g_nHubState == kHubMenu) {
        DrawRegion(0, 0, kRegionHubMenuPicture);
        DrawRegion(kHubCaptionX, kHubCaptionY, kRegionHubCaption);  // the town's name under the panel
        for (int i = 0; i <= g_nHubMenuMax && i < 5; ++i) {
            // Red 0 marks the cursor, and lower green and blue mark a refused row: (255, 155,
            // 155), or (0, 155, 155) under the cursor.
            int c = i == g_nHubCursor ? 0 : 255;
            int gb = IsRefusedRow(i) ? 155 : 255;
            DrawShadowedText(g_nFont10b, 32, 32 + 18 * i, g_hubMenuRows[i], c, gb, gb);
        }
    } else if (g_nHubState == kHubMainList || g_nHubState == kHubFreeList) {
        DrawRegion(0, 0, g_nHubState == kHubMainList ? kRegionTownMapByDay : kRegionTownMapByNight);
        DrawFacilityList(g_hubList, g_nHubCursor, 2);
    } else if (g_nHubState == kHubBonus && g_nHubBonusState == 1) {
        DrawRegionBlend(0, 104, kRegionHubNotice, 1, 128);
        int length = static_cast<int>(std::strlen(g_hubBonusText));
        int x = (64 - length) / 2 * 5;
        // The notice can hold 80 bytes, more than the 64 columns: that length gives (64 - 80) / 2
        // * 5 = -40, hence the stop at 0.
        if (x < 0) x = 0;
        DrawShadowedText(g_nFont10, x, 110, g_hubBonusText, 0, 255, 255);
    }
}
