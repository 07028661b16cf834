#include "menu/convert_screen.h"

#include <cstdio>
#include <cstring>

#include "data/general_block.h"
#include "data/save_files.h"
#include "data/unit.h"
#include "event/event_scene.h"
#include "event/party_commands.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/save_screens.h"

int g_nConvertState = kConvertEnter;
int g_nConvertSubState = kConvertAct;
int g_nConvertCursor = 0;
int g_nConvertWait = 0;
char g_convertMessage[kConvertMessageBytes];
int g_nConvertMessageShown = 0;
char g_convertSystemDataPath[kConvertPathBytes];
char g_convertSlotPaths[5][kConvertPathBytes];

namespace {

const char kPreviousTag[] = "ZQV";
const char kNoSource[] = "コンバートするデータが存在しません";
// The done message goes by itself after 120 frames, by decide after 60.
const int kDoneWaitEnd = 120, kDoneWaitSkip = 60;

void SetMessage(const char* text) {
    std::memset(g_convertMessage, 0, sizeof g_convertMessage);
    std::snprintf(g_convertMessage, sizeof g_convertMessage, "%s", text);
}

bool DecidePressed() { return g_nButtonPressed[kButtonDecide] != 0; }
bool CancelPressed() { return g_nButtonPressed[kButtonCancel] != 0; }

const char* ChosenPath() { return g_convertSlotPaths[g_nConvertCursor]; }

// A refusal waits for a key, then the list comes back.
void WaitOutRefusal() {
    if (!DecidePressed() && !CancelPressed()) return;
    PlaySe(kSeCancel);
    g_nConvertSubState = kConvertAct;
    g_nConvertMessageShown = 0;
    g_nConvertState = kConvertChoose;
}

// Whether the hero can stand in the staged roster: he is in it already, or a slot is free.
bool HeroFitsStagedRoster() {
    const int heroId = g_unitDefinitions[kHeroUnitId].nId;
    for (const UnitRecord& u : g_saveStaging.roster)
        if (u.nId == heroId || u.nId == 0) return true;
    return false;
}

// The whole file is read and checked, and the hero's place found, before the game in memory
// changes; a file that fails on the way leaves it exactly as it was.
void Import() {
    if (!StagePreviousSlotFile(ChosenPath())) {
        SetMessage(kNoSource);
        g_nConvertSubState = kConvertRefused;
        return;
    }
    if (!HeroFitsStagedRoster()) {
        SetMessage("コンバートに失敗しました");
        g_nConvertState = kConvertChoose;  // the message stays in place of the list
        return;
    }
    CommitStagedPreviousSlot();
    // The previous party stays in the roster, set aside.
    for (UnitRecord& u : g_roster) u.nPresent = 0;
    if (!ReactivateRosterUnit(kHeroUnitId)) AddUnitFromTemplate(kHeroUnitId);
    SetMessage("正常にコンバートされました");
    g_nConvertState = kConvertDone;
}

// A new story starts from the opening scene with every facility closed.
void StartNewStory() {
    g_nConvertState = kConvertEnter;
    g_nConvertSubState = kConvertAct;
    g_nConvertWait = 0;
    GeneralBlock& b = g_generalBlock;
    b.nSavedInDungeon = 0;
    b.nResumeHubList1 = 1;
    b.nResumeHubList2 = 0;
    b.nResumeHub = 0;
    g_nSceneBank = 0;
    g_nSceneIndex = 1;
    std::memset(b.nFacilityFlags, 0, sizeof b.nFacilityFlags);
    FadeToScreen(kScreenConvert, kScreenEventScene);
}

void Choose() {
    g_nConvertCursor = MoveCursorVertical(g_nConvertCursor, 0, g_nSlotCount, kSeTick);
    if (DecidePressed() && IsValidSlot(g_nConvertCursor)) {
        g_nConvertState = kConvertCheck;
        g_nConvertSubState = kConvertAct;
    } else if (CancelPressed() || DecidePressed()) {
        PlaySe(kSeCancel);
        g_nConvertState = kConvertEnter;
        FadeToScreen(kScreenConvert, kScreenTitleMenu);
    }
}

void Check() {
    if (g_nConvertSubState == kConvertRefused) {
        WaitOutRefusal();
        return;
    }
    if (CheckConvertSource(ChosenPath())) {
        PlaySe(kSeDecide);
        SetMessage("コーンバート中です...");
        g_nConvertMessageShown = 1;
        g_nConvertState = kConvertImport;
    } else {
        PlaySe(kSeBuzzer);
        g_nConvertMessageShown = 1;
        g_nConvertSubState = kConvertRefused;
    }
}

}  // namespace

void ResetConvertState() {
    g_nConvertState = kConvertEnter;
    g_nConvertSubState = kConvertAct;
    g_nConvertCursor = 0;
    g_nConvertWait = 0;
    std::memset(g_convertMessage, 0, sizeof g_convertMessage);
    g_nConvertMessageShown = 0;
}

void SetConvertPaths() {
    std::snprintf(g_convertSystemDataPath, sizeof g_convertSystemDataPath, "material/Convert/%s_MorvenhalSystemData",
                  kPreviousTag);
    for (int k = 0; k < 5; ++k)
        std::snprintf(g_convertSlotPaths[k], sizeof g_convertSlotPaths[k], "material/Convert/%s_MorvenhalSaveData%d",
                      kPreviousTag, k + 1);
}

int CheckConvertSourceZQV(const char* path) {
    if (!ReadSlotFileForCheck(path, 1)) {
        SetMessage(kNoSource);
        return 0;
    }
    if (!HasEditionTag(g_saveStaging.general, kPreviousTag)) {
        SetMessage("前作「ザルメリアヨルカ編」のセーブデータではありません");
        return 0;
    }
    return 1;
}

int CheckConvertSource(const char* path) { return CheckConvertSourceZQV(path); }

void UpdateConvertScreen() {
    if (g_nConvertState == kConvertEnter) {
        g_nConvertMessageShown = 0;
        g_nConvertCursor = 0;
        StopMusic();
        g_nFadeInRequest = 1;
        g_nConvertState = kConvertFadeIn;
        SetConvertPaths();
        // The headers describe the previous edition's books from now on; without its folder
        // every book shows as empty.
        ClearSlotHeaders();
        ReadSystemData(g_convertSystemDataPath);
        SetSlotCount();
    }
    if (g_nConvertState == kConvertFadeIn) {
        if (g_nFadeInRequest == 1) return;
        g_nConvertState = kConvertChoose;
    }
    switch (g_nConvertState) {
        case kConvertChoose:
            Choose();
            break;
        case kConvertCheck:
            Check();
            break;
        case kConvertImport:
            if (g_nConvertSubState == kConvertRefused) {
                WaitOutRefusal();
            } else {
                Import();
            }
            break;
        case kConvertDone:
            g_nConvertWait += 1;
            if (g_nConvertWait > kDoneWaitEnd || (DecidePressed() && g_nConvertWait > kDoneWaitSkip)) StartNewStory();
            break;
        default:
            break;
    }
}

void DrawConvertScreen() {
    if (g_nConvertState < kConvertChoose) return;
    if (g_nConvertMessageShown == 0) {
        DrawSlotBooks(g_nConvertCursor);
        DrawSlotInfo(g_nConvertCursor);
        DrawSlotPrompt(kPromptConvert);
    } else {
        DrawSlotMessage(g_convertMessage);
    }
}
