/*
 * Runs the screen that follows a finished floor, one step per frame: a pending boss battle first,
 * then fade-in, sliding banner, reward, and a wait that ends in the next event scene.
 * UpdateMissionClear picks the stage from the state, and each stage moves the state on when it is
 * done. The reward has to come before the progress is recorded, because the stairs entry written
 * at the end decides which reward is given. A boss battle leaves the state at 0, and
 * ReturnToMissionClear starts the sequence over from there.
 */
#include "dungeon/mission_clear.h"

#include <cstring>

#include "content/floors.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/in_range.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

// 0 boss check, 1 fade-in, 2 banner, 3 reward, 100 waiting to leave.
int g_nMissionClearState = 0;
int g_nMissionClearStep = 0;
int g_nMissionRewardStep = 0;
// Counts every update in every state, not just the final wait.
int g_nMissionClearTimer = 0;
int g_nMissionHoldTimer = 0;
int g_nMissionBannerX = -320;

namespace {

const int kTableSpecialClear = 0;
const int kTableStairs = 2;
const int kBannerStep = 16;
const int kBannerHold = 120;
const int kBannerY = 100;
const int kItemGotMessage = 290;

bool Decided() { return g_nButtonPressed[kButtonDecide] != 0; }

bool FloorValid() { return InRange(g_nMapId, 0, kMapSlots - 1) && InRange(g_nFloor, 0, kGeneratedFloors - 1); }

// With an invalid map or floor both indexes fall back to 0, so the bank is never read out of
// range.
const FloorRecord& Floor() { return GeneratedFloorBank()[FloorValid() ? g_nMapId : 0][FloorValid() ? g_nFloor : 0]; }

// Returns a reference, so the same call reads an entry or sets it. The indexes are not checked
// here: map and floor must be in range.
uint32_t& Progress(int table) { return g_progressTables.tables[table][g_nMapId][g_nFloor]; }

// Decide cuts short just the current phase by jumping to its end position. Undisturbed, the slide
// in takes 20 frames: 19 moves bring -320 to -16, and the next one snaps to 0.
void SlideBanner() {
    switch (g_nMissionClearStep) {
        case 0:
            g_nMissionClearStep = 1;
            break;
        case 1:  // slide in
            if (g_nMissionBannerX + kBannerStep < 0 && !Decided()) {
                g_nMissionBannerX += kBannerStep;
            } else {
                g_nMissionBannerX = 0;
                g_nMissionClearStep = 2;
            }
            break;
        case 2:  // hold
            // The timer climbs to 119 and the 120th frame ends the hold, clearing the timer for
            // the next visit.
            if (g_nMissionHoldTimer + 1 < kBannerHold && !Decided()) {
                g_nMissionHoldTimer += 1;
            } else {
                g_nMissionHoldTimer = 0;
                g_nMissionClearStep = 3;
            }
            break;
        case 3:  // slide out
            if (g_nMissionBannerX + kBannerStep < 320 && !Decided()) {
                g_nMissionBannerX += kBannerStep;
            } else {
                g_nMissionBannerX = 320;
                g_nMissionClearStep = 4;
            }
            break;
        default:
            g_nMissionClearState = 3;
            g_nMissionClearStep = 0;
            g_nMissionRewardStep = 0;
            break;
    }
}

// Shows "<item> を手に入れた" through the story window on slot 0.
void ShowItemGot() {
    // Slot 0 serves as a scratch script record; the slot, the script position and the three words
    // are set before the window opens.
    g_nEventSlot = 0;
    g_nEventPc = 0;
    EventRecord& scratch = g_objects[0];
    scratch.nScript[0] = kMessage;
    scratch.nScript[1] = kItemGotMessage;
    scratch.nScript[2] = kMessageEnd;
    OpenStoryWindow();
}

// Step 0 lasts a single frame whether or not an item was given, so the reward cannot be handed out
// twice. Step 1 waits until the story window is inactive, and passes straight on if none was
// opened.
void GiveReward() {
    switch (g_nMissionRewardStep) {
        case 0: {
            // The first arrival's reward until the stairs have been reached once.
            int item = Progress(kTableStairs) == 0 ? Floor().nFirstClearReward : Floor().nClearReward;
            // The range starts at 1, so -1 (no reward) and 0 never reach AddItem. If AddItem
            // returns false, there is neither sound nor message.
            if (InRange(item, 1, kItemCount - 1) && AddItem(item)) {
                PlaySe(kSeCoin);
                std::memset(g_itemNameText, 0, sizeof g_itemNameText);
                // Copies at most one byte less than the name field; the cleared buffer supplies
                // the terminator.
                std::strncpy(g_itemNameText, g_itemTable[item].szName, sizeof g_itemTable[item].szName - 1);
                ShowItemGot();
            }
            g_nMissionRewardStep = 1;
            break;
        }
        case 1:
            if (g_nScreenActive[kScreenStoryWindow] == 0) g_nMissionRewardStep = 2;
            break;
        default:
            // The message's words leave the scratch slot with the window.
            std::memset(g_objects[0].nScript, 0, 3 * sizeof g_objects[0].nScript[0]);
            g_nEventPc = 0;
            g_nMissionClearState = 100;
            g_nMissionRewardStep = 0;
            break;
    }
}

void RecordAndLeave() {
    if (FloorValid()) {
        // Must come after GiveReward, which reads 0 here as a first arrival.
        Progress(kTableStairs) = 1;
        if (Floor().nSpecialClear == 1) Progress(kTableSpecialClear) = 1;
        SetRecordPaths();
        LoadScoreRecords();
        // The stored floor only rises: with 4 stored, floor 7 is saved and floor 3 changes
        // nothing. The records are loaded first so that the comparison uses the saved value.
        if (InRange(g_nMapId, 0, kScoreFloorWords - 1) && g_scoreBlock.words[g_nMapId] < g_nFloor) {
            g_scoreBlock.words[g_nMapId] = g_nFloor;
            SaveScoreRecords();
        }
    }
    // Raised only after the entries above are written, since they are indexed by the floor just
    // finished.
    g_nFloor += 1;
    g_nMissionClearState = 0;
    g_nMissionClearTimer = 0;
    FadeToScreen(kScreenMissionClear, kScreenEventScene);
    StopMusic();
    g_generalBlock.nResumeHubList1 = 1;
    // Finishing floor index 48 gives 49 and the next-floor scene; finishing 49 gives 50 and the
    // last-floor scene.
    bool more = g_nFloor < kGeneratedFloors;
    g_nSceneBank = more ? kNextFloorSceneBank : kLastFloorSceneBank;
    g_nSceneIndex = more ? kNextFloorSceneIndex : kLastFloorSceneIndex;
    g_nSceneResume = 0;
    g_nSceneState = 0;
}

}  // namespace

void ResetMissionClearState() {
    g_nMissionClearState = 0;
    g_nMissionClearStep = 0;
    g_nMissionRewardStep = 0;
    g_nMissionClearTimer = 0;
    g_nMissionHoldTimer = 0;
    g_nMissionBannerX = -320;
}

void UpdateMissionClear() {
    g_nMissionClearTimer += 1;
    switch (g_nMissionClearState) {
        case 0:
            StopMusic();
            // The state stays 0 on this path, so the check runs again after the battle and the
            // sequence goes on only once no boss is pending.
            if (IsFloorBossPending()) {
                // The boss battle takes the screen; ReturnToMissionClear brings the party back.
                g_nScreenActive[kScreenMissionClear] = 0;
                StartFloorBossBattle();
                break;
            }
            PlayMp3Ex(kMp3MissionClear, 1);
            g_nMissionClearState = 1;
            g_nFadeInRequest = 1;
            g_nMissionBannerX = -320;
            break;
        case 1:
            // State 0 set the request to 1; the banner waits until it has gone back to 0.
            if (g_nFadeInRequest == 0) {
                g_nMissionClearState = 2;
                g_nMissionClearStep = 0;
            }
            break;
        case 2:
            SlideBanner();
            break;
        case 3:
            GiveReward();
            break;
        default:
            // The time spent on banner and reward counts too, so the screen may leave on the first
            // frame of this state.
            if (g_nMissionClearTimer > kMissionClearFrames - 1 || Decided()) RecordAndLeave();
            break;
    }
}

// The total timer is not reset here and goes on from its value before the battle; state 0 resets
// the banner position.
void ReturnToMissionClear(int from) {
    g_nMissionClearState = 0;
    g_nMissionClearStep = 0;
    g_nMissionRewardStep = 0;
    g_nMissionHoldTimer = 0;
    FadeToScreen(from, kScreenMissionClear);
}

void DrawMissionClear() {
    DrawRegion(0, 0, kRegionMissionClearSky);
    if (g_nMissionClearState == 2) DrawRegion(g_nMissionBannerX, kBannerY, kRegionMissionBanner);
}
