/*
 * Runs two state machines, one for saving and one for loading, each stepped once per update and
 * drawn from the state it is in. Both open by reading the slot headers and examining the books,
 * and take no input until the fade-in ends. A choice first puts up a message, and the next update
 * does the write or the load in one go, so that the message can be drawn in between. Loading
 * checks the file in a staging area and replaces the running game only when it is whole.
 */
#include "menu/save_screens.h"

#include <cstdio>
#include <cstring>

#include "data/general_block.h"
#include "data/new_game.h"
#include "data/save_files.h"
#include "dungeon/dungeon_draw.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/sheet_regions.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

int g_nSaveScreenState = 0;
int g_nSaveScreenWait = 0;
int g_nSaveScreenCursor = 0;
char g_saveScreenMessage[41];
char g_saveScreenReason[61];
char g_saveScreenNote[61];

int g_nLoadScreenState = 0;
int g_nLoadScreenWait = 0;
int g_nLoadScreenCursor = 0;
char g_loadScreenMessage[61];
int g_nLoadFromPrevious = 0;
int g_nLoadCheckStatus = kBookWhole;

namespace {

const char* const kBookNames[4] = {"記憶の書Ⅰ", "記憶の書Ⅱ", "記憶の書Ⅲ", "戻る"};
const char* const kPrompts[3] = {"記憶する書を選んでください", "思い出す書を選んでください",
                                 "引き継ぐ書を選んでください"};

// Text positions: each text is drawn in black one pixel right and below, then in its colour.
const int kBookX = 8, kBookY = 8, kBookStep = 14;
const int kInfoX = 160, kInfoY = 8, kInfoTimeY = 24, kInfoMembersY = 40, kInfoStep = 14;
const int kPromptX = 8, kPromptY = 194;
const int kMessageY = 112, kMessageStep = 16;
const int kSlotSummaryMembers = 4;
const int kSlotBackdropDim = 170;  // how dark the place behind the books is drawn

// Our own words for a damaged book and its previous copy.
const char kDamagedBook[] = "この書は傷んでいて読めません";
const char kPreviousCopyKept[] = "ひとつ前の記録が残っています";
const char kAskPreviousCopy[] = "ひとつ前の記録をロードしますか？";
const char kAskPreviousKeys[] = "決定：ロードする　　取消：やめる";
const char kPreviousCopyLoaded[] = "ひとつ前の記録をロードしました";
// A save that could not renew the book's previous copy.
const char kPreviousCopyStale[] = "ひとつ前の記録を更新できず、古いままです";
const char kPreviousCopyLost[] = "ひとつ前の記録を残せませんでした";

// Save screen: the done-wait ends by itself after 120 frames, by decide after 60.
const int kSaveWaitEnd = 120, kSaveWaitSkip = 60;
const int kLoadWaitEnd = 120;

// Clears the whole buffer and cuts a text that does not fit at size - 1 bytes, so the result is
// terminated; an empty text clears the message.
void SetMessage(char* buffer, size_t size, const char* text) {
    std::memset(buffer, 0, size);
    std::snprintf(buffer, size, "%s", text);
}

void DrawShadowed(int x, int y, const char* text, int r, int g, int b) {
    DrawShadowedText(g_nFont10b, x, y, text, r, g, b);
}

// The first frame of either screen: the headers from the system data file, checked against
// the books themselves, the fade-in.
void OpenSlotScreen() {
    // The paths must be set before the system data file is read through one of them. The headers
    // are emptied before the read so that no summary from an earlier visit is left standing.
    SetSavePaths();
    ClearSlotHeaders();
    ReadSystemData(g_systemDataPath);
    g_nFadeInRequest = 1;
    SetSlotCount();
    ExamineBooks();
}

// The choosing state of either screen: the books, the summary under the cursor, the prompt.
void DrawSlotChoice(int cursor, int prompt) {
    DrawSlotBooks(cursor);
    DrawSlotInfo(cursor);
    DrawSlotPrompt(prompt);
}

bool DecidePressed() { return g_nButtonPressed[kButtonDecide] != 0; }
bool CancelPressed() { return g_nButtonPressed[kButtonCancel] != 0; }

// ---- save screen ------------------------------------------------------------------------------

void LeaveSaveScreen() {
    // State and wait go back to 0 so that the next visit opens afresh, while the cursor keeps its
    // place. The two origin flags are cleared only after they have chosen the way back.
    PlaySe(kSeCancel);
    g_nSaveScreenState = 0;
    g_nSaveScreenWait = 0;
    if (g_nFromHub) {
        FadeToScreen(kScreenSave, kScreenScenarioHub);
    } else if (g_nFromDungeon) {
        // Straight back onto the save point, where the party stood.
        SwitchToScreen(kScreenSave, kScreenDungeon);
        g_generalBlock.nSavedInDungeon = 0;
        g_nEventSlot = 0;
    } else {
        FadeToScreen(kScreenSave, kScreenScenarioHub);
    }
    g_nFromHub = 0;
    g_nFromDungeon = 0;
}

// Writes the game to the book under the cursor within one update. BuildSlotHeader changes the
// slot's header before the outcome is known, so the old one is copied first and put back if the
// save fails.
void WriteChosenSlot() {
    const int slot = g_nSaveScreenCursor;
    const SlotHeader previous = g_slotHeaders[slot];
    BuildSlotHeader(slot);
    // The position has to be stored before the save call, or the book would hold an older one.
    if (g_nFromDungeon) StoreDungeonPosition();
    // All three lines are emptied first: a save that succeeds fully sets only the first, and the
    // others would still show the trouble of the save before.
    SetMessage(g_saveScreenMessage, sizeof g_saveScreenMessage, "");
    SetMessage(g_saveScreenReason, sizeof g_saveScreenReason, "");
    SetMessage(g_saveScreenNote, sizeof g_saveScreenNote, "");
    if (SaveSlotAndSystemData(slot)) {
        PlaySe(kSeSaved);
        SetMessage(g_saveScreenMessage, sizeof g_saveScreenMessage, "セーブしました");
        // A save can succeed although its previous copy was not renewed. If a copy that loads is
        // still there, it is an older one; else there is none to fall back on. The reason comes
        // from the copy's error, not the save's.
        if (LastPreviousCopyError() != 0) {
            // Saved, but the copy offered should this book be damaged is not the save it replaced.
            SetMessage(g_saveScreenNote, sizeof g_saveScreenNote,
                       ExaminePreviousCopy(slot) ? kPreviousCopyStale : kPreviousCopyLost);
            SetMessage(g_saveScreenReason, sizeof g_saveScreenReason, SaveErrorText(LastPreviousCopyError()));
        }
    } else {
        PlaySe(kSeBuzzer);
        SetMessage(g_saveScreenMessage, sizeof g_saveScreenMessage, "セーブに失敗しました");
        SetMessage(g_saveScreenReason, sizeof g_saveScreenReason, SaveErrorText(LastSaveError()));
        // The summary shows what the book on the disk holds: the previous save.
        g_slotHeaders[slot] = previous;
    }
    // Examined after success and failure alike, since either may have changed the file. The choice
    // comes back without OpenSlotScreen, so the book's status has to be brought up to date here.
    ExamineBook(slot);
    g_nSaveScreenState = 3;
}

// ---- load screen ------------------------------------------------------------------------------

// Whether the previous copy of the book under the cursor would load.
bool PreviousCopyLoads() { return IsValidSlot(g_nLoadScreenCursor) && ExaminePreviousCopy(g_nLoadScreenCursor); }

// A damaged book: its previous copy is offered when it would load, else the refusal.
void RefuseDamagedBook() {
    // The message is set for both outcomes, because states 4 and 5 both show it. The copy is
    // examined here and now, so the offer does not rest on what was found when the screen opened.
    PlaySe(kSeBuzzer);
    SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, kDamagedBook);
    g_nLoadScreenState = PreviousCopyLoads() ? 5 : 4;
}

// Loads the chosen book, or its previous copy when state 5 asked for it. The request is taken and
// cleared at once, so that it holds for one read only.
void ReadChosenSlot() {
    const bool fromPrevious = g_nLoadFromPrevious != 0;
    g_nLoadFromPrevious = 0;
    const int slot = g_nLoadScreenCursor;
    const char* path = fromPrevious ? g_previousSlotPaths[slot] : g_slotPaths[slot];
    SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, "");
    // The file is read and checked whole before the game in memory is replaced.
    const int status = ExamineSlotPath(path, 5);
    // A book that passed CheckLoadSlot is examined again in this state, so one that went missing
    // or bad since the choice is refused with the running game still in place.
    if (status == kBookWhole) {
        // The new-game values come first and the staged book is laid over them; the other way
        // round they would wipe out what was loaded.
        InitNewGame();
        CommitStagedSlot();
        SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, fromPrevious ? kPreviousCopyLoaded : "ロードしました");
        if (fromPrevious)
            std::fprintf(stderr, "hortensio: loaded the previous copy %s in place of the damaged %s\n", path,
                         g_slotPaths[slot]);
        g_nLoadScreenState = 3;
        FixUpLoadedGame();
        KeepSavedCellWithinReach();
        AfterLoadHook();
    } else if (status == kBookMissing) {
        SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, "ロードする情報がありません");
        g_nLoadScreenState = 4;
    } else {
        std::fprintf(stderr, "hortensio: %s is damaged: %s\n", path, BookStatusText(status));
        // A previous copy that fails gets the plain refusal: RefuseDamagedBook could offer the
        // same copy again.
        if (fromPrevious) {
            SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, kDamagedBook);
            g_nLoadScreenState = 4;
        } else {
            RefuseDamagedBook();
        }
    }
}

}  // namespace

void ResetSaveScreenState() {
    g_nSaveScreenState = 0;
    g_nSaveScreenWait = 0;
    g_nSaveScreenCursor = 0;
    std::memset(g_saveScreenMessage, 0, sizeof g_saveScreenMessage);
    std::memset(g_saveScreenReason, 0, sizeof g_saveScreenReason);
    std::memset(g_saveScreenNote, 0, sizeof g_saveScreenNote);
}

void ResetLoadScreenState() {
    g_nLoadScreenState = 0;
    g_nLoadScreenWait = 0;
    g_nLoadScreenCursor = 0;
    std::memset(g_loadScreenMessage, 0, sizeof g_loadScreenMessage);
    g_nLoadFromPrevious = 0;
    g_nLoadCheckStatus = kBookWhole;
}

// ---- drawing ----------------------------------------------------------------------------------

void DrawSlotBooks(int cursor) {
    DrawRegionBlend(2, 2, kRegionListPanelFill, 1, 128);
    DrawRegion(2, 2, kRegionListPanelFrame);
    for (int k = 0; k < 4; ++k) {
        const int y = kBookY + kBookStep * k;
        DrawShadowed(kBookX, y, kBookNames[k], GetSelectColor(k, cursor), 255, 255);
    }
}

void DrawSlotInfo(int slot) {
    if (!IsValidSlot(slot)) return;
    // Damage is told by the book's status, not by its header, and is tested first so that the
    // ordinary summary below is not drawn for a damaged book.
    if (IsDamagedBook(g_nBookStatus[slot])) {
        DrawShadowed(kInfoX, kInfoY, kDamagedBook, 255, 160, 96);
        if (!g_nPreviousCopyWhole[slot]) return;
        // The copy offered in its place, with its own place and time.
        const SlotHeader& copy = g_previousCopyHeaders[slot];
        char time[40];
        FormatPlayTime(copy, time, sizeof time);
        DrawShadowed(kInfoX, kInfoTimeY, kPreviousCopyKept, 255, 255, 255);
        DrawShadowed(kInfoX, kInfoMembersY, copy.szPlace, 255, 255, 255);
        DrawShadowed(kInfoX, kInfoMembersY + kInfoStep, time, 255, 255, 255);
        return;
    }
    // Level 0 marks an empty place. In the first member it means an empty slot; for a later one
    // the row stays blank and the others keep theirs, so a third member after an empty second is
    // still drawn at y = 40 + 14 * 2 = 68.
    if (g_slotHeaders[slot].nLevels[0] == 0) return;
    const SlotHeader& h = g_slotHeaders[slot];
    DrawShadowed(kInfoX, kInfoY, h.szPlace, 255, 255, 255);
    char line[64];
    FormatPlayTime(h, line, sizeof line);
    DrawShadowed(kInfoX, kInfoTimeY, line, 255, 255, 255);
    for (int k = 0; k < kSlotSummaryMembers; ++k) {
        if (h.nLevels[k] == 0) continue;
        std::snprintf(line, sizeof line, "Lv%3d %s", h.nLevels[k], h.szNames[k]);
        DrawShadowed(kInfoX, kInfoMembersY + kInfoStep * k, line, 255, 255, 255);
    }
}

void DrawSlotPrompt(int prompt) {
    if (prompt < kPromptSave || prompt > kPromptConvert) return;
    DrawRegionBlend(0, 186, kRegionLowerPanelFill, 1, 128);
    DrawRegion(0, 186, kRegionLowerPanelFrame);
    DrawShadowed(kPromptX, kPromptY, kPrompts[prompt], 255, 255, 255);
}

// What the books lie over: the place the screen was opened from, darkened so that the panels
// and the messages stand out.
void DrawSlotBackdrop(bool fromTitle) {
    if (fromTitle) {
        DrawRegion(0, 0, kRegionTitleNight);
    } else if (g_nFromDungeon) {
        DrawDungeon();
    } else {
        DrawHubBackdrop();
    }
    DrawDimmedRect(0, 0, 320, 240, kSlotBackdropDim);
}

void DrawSlotMessage(const char* text) { DrawSlotMessageLine(text, 0, 0, 255, 0); }

void FormatPlayTime(const SlotHeader& h, char* text, size_t size) {
    // Index 3 holds the hours, 2 the minutes and 1 the seconds; index 0 is left out. The values
    // 12, 7 and 5 end the line with 12:07:05.
    std::snprintf(text, size, "Play Time%4d%s%02d%s%02d", h.nPlayTime[3], ":", h.nPlayTime[2], ":", h.nPlayTime[1]);
}

void DrawSlotMessageLine(const char* text, int line, int r, int g, int b) {
    if (text[0] == '\0') return;
    // Centres on 64 columns of 5 pixels, 320 in all, taking one byte as one column: 20 bytes give
    // (64 - 20) / 2 * 5 = 110. The division drops the half column of an odd length, so 21 bytes
    // start at 105.
    const int x = (64 - static_cast<int>(std::strlen(text))) / 2 * 5;
    DrawShadowed(x, kMessageY + kMessageStep * line, text, r, g, b);
}

// ---- save screen ------------------------------------------------------------------------------

void UpdateSaveScreen() {
    if (g_nSaveScreenState == 0) {
        OpenSlotScreen();
        g_nSaveScreenState = 1;
    }
    if (g_nFadeInRequest == 1) return;
    switch (g_nSaveScreenState) {
        case 1:
            // The last row the cursor can reach, g_nSlotCount, is the way back. It is no valid
            // slot, so decide there falls to the second branch and leaves as cancel does.
            g_nSaveScreenCursor = MoveCursorVertical(g_nSaveScreenCursor, 0, g_nSlotCount, kSeTick);
            if (DecidePressed() && IsValidSlot(g_nSaveScreenCursor)) {
                g_nSaveScreenState = 2;
                SetMessage(g_saveScreenMessage, sizeof g_saveScreenMessage, "セーブ中です...");
            } else if (CancelPressed() || DecidePressed()) {
                LeaveSaveScreen();
            }
            break;
        case 2:
            WriteChosenSlot();
            break;
        case 3:
            g_nSaveScreenWait += 1;
            // Both limits must be passed, so decide counts from update 61 on, and without it the
            // wait ends at update 121. The choice then returns with the cursor on the same book.
            if (g_nSaveScreenWait > kSaveWaitEnd || (DecidePressed() && g_nSaveScreenWait > kSaveWaitSkip)) {
                g_nSaveScreenState = 1;
                g_nSaveScreenWait = 0;
            }
            break;
        default:
            break;
    }
}

void DrawSaveScreen() {
    if (g_nSaveScreenState >= 1 && g_nSaveScreenState <= 3) DrawSlotBackdrop(false);
    if (g_nSaveScreenState == 1) {
        DrawSlotChoice(g_nSaveScreenCursor, kPromptSave);
    } else if (g_nSaveScreenState == 2 || g_nSaveScreenState == 3) {
        DrawSlotMessage(g_saveScreenMessage);
        // Under the message: what a save that went through could not do, and why a save or that
        // part of it failed.
        if (g_nSaveScreenState == 3) {
            int line = 1;
            if (g_saveScreenNote[0] != '\0') DrawSlotMessageLine(g_saveScreenNote, line++, 255, 160, 96);
            DrawSlotMessageLine(g_saveScreenReason, line, 255, 255, 255);
        }
    }
}

// ---- load screen ------------------------------------------------------------------------------

int CheckLoadSlotYKT(const char* path) {
    // The status is kept in the global because a result of 0 alone does not tell the caller
    // whether the book is damaged. The edition tag is read from the staging area, so it is tested
    // only once the book has proved whole; a book with another tag is refused with the status
    // still kBookWhole.
    g_nLoadCheckStatus = ExamineSlotPath(path, 3);
    if (g_nLoadCheckStatus == kBookMissing) {
        SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, "ロードする情報がありません");
        return 0;
    }
    if (g_nLoadCheckStatus != kBookWhole) {
        std::fprintf(stderr, "hortensio: %s is damaged: %s\n", path, BookStatusText(g_nLoadCheckStatus));
        SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, kDamagedBook);
        return 0;
    }
    if (!HasEditionTag(g_saveStaging.general, "YKT")) {
        SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, "「ホルテンシオ」のセーブデータではありません");
        return 0;
    }
    return 1;
}

int CheckLoadSlot(const char* path) { return CheckLoadSlotYKT(path); }

void AfterLoadHook() {}

void UpdateLoadScreen() {
    if (g_nLoadScreenState == 0) {
        OpenSlotScreen();
        g_nLoadScreenState = 1;
    }
    if (g_nFadeInRequest == 1) return;
    switch (g_nLoadScreenState) {
        case 1:
            g_nLoadScreenCursor = MoveCursorVertical(g_nLoadScreenCursor, 0, g_nSlotCount, kSeTick);
            if (DecidePressed() && IsValidSlot(g_nLoadScreenCursor)) {
                g_nLoadFromPrevious = 0;
                // A refusal takes one of two ways: a damaged book may lead to the offer in state
                // 5, while a missing one or one of another game goes straight to state 4.
                if (CheckLoadSlot(g_slotPaths[g_nLoadScreenCursor])) {
                    PlaySe(kSeLoaded);
                    g_nLoadScreenState = 2;
                    SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, "ロード中です...");
                } else if (IsDamagedBook(g_nLoadCheckStatus)) {
                    RefuseDamagedBook();
                } else {
                    PlaySe(kSeBuzzer);
                    g_nLoadScreenState = 4;
                }
            } else if (CancelPressed() || DecidePressed()) {
                PlaySe(kSeCancel);
                g_nLoadScreenState = 0;
                g_nLoadScreenWait = 0;
                FadeToScreen(kScreenLoad, kScreenTitleMenu);
                g_nFromHub = 0;
            }
            break;
        case 2:
            ReadChosenSlot();
            break;
        case 5:
            // A damaged book whose previous copy would load: decide loads it, cancel goes back.
            if (DecidePressed()) {
                PlaySe(kSeLoaded);
                g_nLoadFromPrevious = 1;
                g_nLoadScreenState = 2;
                SetMessage(g_loadScreenMessage, sizeof g_loadScreenMessage, "ロード中です...");
            } else if (CancelPressed()) {
                PlaySe(kSeCancel);
                g_nLoadScreenState = 1;
            }
            break;
        case 3:
        case 4:
            // One wait serves success and refusal, and decide ends it at once, without the minimum
            // of the save screen. Only success leaves the screen: the fade names no destination,
            // and ResumeAfterScreen takes over from there.
            g_nLoadScreenWait += 1;
            if (g_nLoadScreenWait > kLoadWaitEnd || DecidePressed()) {
                g_nLoadScreenWait = 0;
                if (g_nLoadScreenState == 3) {
                    g_nLoadScreenState = 0;
                    FadeToScreen(kScreenLoad, kScreenNone);
                    ResumeAfterScreen();
                } else {
                    g_nLoadScreenState = 1;
                }
            }
            break;
        default:
            break;
    }
}

void DrawLoadScreen() {
    if (g_nLoadScreenState >= 1 && g_nLoadScreenState <= 5) DrawSlotBackdrop(true);
    if (g_nLoadScreenState == 1) {
        DrawSlotChoice(g_nLoadScreenCursor, kPromptLoad);
    } else if (g_nLoadScreenState >= 2 && g_nLoadScreenState <= 4) {
        DrawSlotMessage(g_loadScreenMessage);
    } else if (g_nLoadScreenState == 5) {
        // The copy offered: its own place and time, then the keys.
        const SlotHeader& copy = g_previousCopyHeaders[IsValidSlot(g_nLoadScreenCursor) ? g_nLoadScreenCursor : 0];
        char time[40];
        FormatPlayTime(copy, time, sizeof time);
        DrawSlotMessage(g_loadScreenMessage);
        DrawSlotMessageLine(kAskPreviousCopy, 1, 0, 255, 0);
        DrawSlotMessageLine(copy.szPlace, 2, 255, 255, 255);
        DrawSlotMessageLine(time, 3, 255, 255, 255);
        DrawSlotMessageLine(kAskPreviousKeys, 4, 255, 255, 255);
    }
}
