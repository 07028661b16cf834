/*
 * Builds the list of town places on entry, then lets the player pick one or go to the camp menu.
 * The first UpdateTownSelect call fills g_townList and returns; later calls wait for the fade-in
 * before reading input. A chosen entry must pass IsStartable before Choose copies its fields into
 * the globals for the next screen. Each way out sets g_nTownState to 0, so the list is collected
 * anew on the next visit.
 */
#include "menu/town_select.h"

#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script_hosts.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/shop.h"
#include "menu/camp_menu.h"

int g_nTownState = 0;
int g_nTownCursor = 0;
int g_nTownCount = 0;
FacilityRecord g_townList[kFacilityCount];
const int g_nTownCategory = kFacilityTown;

namespace {

// Whether the entry can be started: a destination screen and, for the screens that need them,
// words inside their tables.
bool IsStartable(const FacilityRecord& entry) {
    // Only the fields that the destination needs are tested; a screen without a case of its own
    // needs just a valid screen id.
    switch (entry.nDestScreen) {
        case kScreenEventScene:
            return IsSceneEvent(entry.nEventScene, entry.nEventStep);
        case kScreenDungeon:
            return entry.nDungeon >= 0 && entry.nDungeon < kMapSlots;
        case kScreenShop:
            return IsOpenableShop(entry.nShopId);
        case kScreenNone:
            return false;
        default:
            return IsScreenId(entry.nDestScreen);
    }
}

// Expects an entry that IsStartable has accepted, as nothing is tested here. Scene, map and start
// position are copied for every destination, but the shop id and the scroll reset apply only to
// their own screens.
void Choose(const FacilityRecord& entry) {
    g_nSceneBank = entry.nEventScene;
    g_nSceneIndex = entry.nEventStep;
    if (entry.nDestScreen == kScreenShop) g_nShopId = entry.nShopId;
    PlaySe(entry.nDestScreen == kScreenScenarioHub ? kSeDecide : kSeStart);
    g_nMapId = entry.nDungeon;
    g_nPartyBaseX = entry.nStartX;
    g_nPartyBaseY = entry.nStartY;
    if (entry.nDestScreen == kScreenDungeon) g_nScrollX = g_nScrollY = 0;
    g_nTownState = 0;
    StopMusic();
    FadeToScreen(kScreenTownSelect, entry.nDestScreen);
}

}  // namespace

void ResetTownSelectState() {
    g_nTownState = 0;
    g_nTownCursor = 0;
    g_nTownCount = 0;
    for (FacilityRecord& entry : g_townList) entry = FacilityRecord{};
}

void UpdateTownSelect() {
    if (g_nTownState == 0) {
        g_nCurrentFieldMusic = -1;
        g_nFadeInRequest = 1;
        g_nTownCursor = 0;
        g_nTownCount = 0;
        g_nTownState = 1;
        // The flag is 1 after a cancel to the camp menu from here; the town music is then not
        // started again. It is cleared below, so it counts for one entry only.
        if (g_nFromTownSelect != 1 && IsProgressFlagClear()) {
            StopMusic();
            PlayMidi(kMidiTownSelect);
        }
        g_nFromTownSelect = 0;
        g_nTownCount = CollectScenarios(g_nTownCategory, g_townList);
        return;
    }
    if (g_nFadeInRequest == 1) return;

    // An empty list would give the range 0 to -1, so the cursor is left alone.
    if (g_nTownCount > 0)
        g_nTownCursor = MoveCursorVertical(g_nTownCursor, 0, g_nTownCount - 1, kSeCursor);
    // Keeps the index inside g_townList for the read below, whatever the cursor held.
    if (g_nTownCursor < 0 || g_nTownCursor >= kFacilityCount) g_nTownCursor = 0;
    if (g_nButtonPressed[kButtonDecide]) {
        const FacilityRecord& entry = g_townList[g_nTownCursor];
        // An entry that cannot be started makes no sound and leaves the list open.
        if (IsStartable(entry)) {
            Choose(entry);
            return;
        }
    }
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeToCamp);
        FadeToScreen(kScreenTownSelect, kScreenCampMenu);
        // Read at the next entry to decide whether the music has to be started.
        g_nFromTownSelect = 1;
        g_nFromDungeon = 0;
        g_nTownState = 0;
    }
}

void DrawTownSelect() {
    DrawRegion(0, 0, kRegionTownMapByDay);
    DrawFacilityList(g_townList, g_nTownCursor, 0);
}
