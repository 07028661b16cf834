/*
 * Runs the camp menu: one state sets it up, one handles the entry list, and one waits for the
 * answer to the question about returning to the title. Enter measures the gauges, requests the
 * fade-in and restarts any music saved for options or help; UpdateMenu then moves the cursor and
 * hands a decision to Choose, or leaves through Close. Ways out put the state back to kCampEnter,
 * so the next opening is set up afresh. Flags record which screen the menu was opened from, and
 * Close reads them to find the way back. The face and gauge drawing at the end also serves other
 * screens.
 */
#include "menu/camp_menu.h"

#include <cstdio>

#include "data/general_block.h"
#include "data/new_game.h"
#include "data/stats.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/message_window.h"
#include "frame/screen_table.h"
#include "frame/sound.h"
#include "menu/status_screen.h"
#include "platform/kit.h"

// kCampEnter lasts a single update, which moves on to kCampMenu.
int g_nCampMenuState = kCampEnter;
int g_nCampMenuCursor = 0;
// Bar widths by roster slot, measured in Enter and not while drawing. A change to HP, SP or EXP
// while the menu is open shows in the numbers, but reaches the bars at the next entry.
int g_campGauges[kRosterCount][3];
int g_nFromDungeon = 0;
int g_nFromTownSelect = 0;
int g_nFromHub = 0;
// Set when options or help is opened from here; it tells Enter to look for a saved track.
int g_nFromCampMenu = 0;
// The track that was playing when options or help was opened; -1 means none.
int g_nSavedMidi = -1;
int g_nSavedMp3 = -1;

// Indexed by menu entry, so the order must match the kCamp entry values that Choose switches on.
const char* const g_campEntryLabels[kCampEntryCount] = {
    "道具", "装備", "メンバー", "隊列", "操作変更", "音量", "ヘルプ", "タイトルヘ",
};
// The empty texts hold the places of the values: DrawCampMenu prints the labels at even places and
// values[i / 2] at odd ones, so place 5 shows the play time.
const char* const g_campStatusLabels[8] = {
    "Gold", "", "Skill Point", "", "Play Time", "", "Enemy", "",
};

namespace {

const int kCursorAnimation = 2;
// Unit ids 80 to 99 map to face pictures 0 to 19.
const int kFirstPortraitUnit = 80;
const int kLastPortraitUnit = 99;
const int kPortraitSize = 64;

// Text positions: each black copy sits one pixel right of and below its text.
const int kEntryX = 12, kEntryY = 6, kEntryStep = 12;
const int kStatusX = 12, kStatusY = 126;
const int kMemberStep = 48;
const int kModeLineX = 8, kModeLineY = 226;

// While the title question is open its window covers the foot of the screen; a text that would
// stand half under the window's top edge is left out rather than shown cut.
const int kQuestionWindowTop = 176;
const int kTextHeight = 11;

// A text of the menu: black one pixel right and below, then white.
void MenuText(int x, int y, const char* text) {
    // A text at y 165 ends at 176 and is kept; one at 166 is dropped. Of the status rows, the one
    // at 162 stays and those from 174 down disappear while the question is open.
    if (g_nCampMenuState == kCampTitleQuestion && y + kTextHeight > kQuestionWindowTop) return;
    DrawShadowedText(g_nFont10, x, y, text, 255, 255, 255);
}

// A gauge's fill: `width` is the member's bar width, one pixel more than the pixels drawn, so
// widths of 1 or less draw nothing.
void ComputeGauges() {
    for (int i = 0; i < kRosterCount; ++i) {
        const UnitRecord& u = g_roster[i];
        if (u.nPresent != 1) continue;
        g_campGauges[i][kCampGaugeHp] = ScaleGauge(GetMaxHp(&u), u.nHp, kCampHpGaugeLength);
        g_campGauges[i][kCampGaugeSp] = ScaleGauge(GetMaxSp(&u), u.nSp, kCampSpGaugeLength);
        g_campGauges[i][kCampGaugeExp] =
            ScaleGauge(u.nNextExp - u.nLevelExp, u.nExp - u.nLevelExp, kCampExpGaugeLength);
    }
}

void Enter() {
    // Done before the fade-in, so the first visible frame already has its bars.
    ComputeGauges();
    g_nFadeInRequest = 1;
    if (g_nFromCampMenu == 1) {
        // Back from options or help: the track that played starts again, the MIDI one first.
        if (g_nSavedMidi != -1) {
            PlayMidi(g_nSavedMidi);
            g_nSavedMidi = -1;
        } else if (g_nSavedMp3 != -1) {
            PlayMp3(g_nSavedMp3);
            g_nSavedMp3 = -1;
        }
    }
    g_nFromCampMenu = 0;
    g_nCampMenuState = kCampMenu;
}

void Leave(int nextScreen) { FadeToScreen(kScreenCampMenu, nextScreen); }

// Cancel: back where the menu was opened from. The flags are tested in order and the last one
// set decides; the town select's flag stays set for the town select to read. With no flag set
// the menu goes to the scenario hub rather than opening itself again.
void Close() {
    PlaySe(kSeToCamp);
    int next = kScreenScenarioHub;
    // If both the dungeon's and the hub's flags are set, the hub wins and both are cleared.
    if (g_nFromDungeon == 1) {
        g_nFromDungeon = 0;
        next = kScreenDungeon;
    }
    if (g_nFromTownSelect == 1) next = kScreenTownSelect;
    if (g_nFromHub == 1) {
        g_nFromHub = 0;
        next = kScreenScenarioHub;
    }
    Leave(next);
    // The next opening then runs Enter again instead of showing old gauges.
    g_nCampMenuState = kCampEnter;
}

// Switches between keyboard and pad. With neither flag set nothing happens.
void ToggleInputMode() {
    if (g_nPadMode == 1) {
        g_nKeyboardMode = 1;
        g_nPadMode = 0;
    } else if (g_nKeyboardMode == 1) {
        // The keyboard flag is dropped only once a pad has been found. With none connected the
        // keyboard stays on, so the player is not left without a working input mode.
        g_nPadMode = IsJoypadPresent() ? 1 : 0;
        if (g_nPadMode == 0) {
            ShowMessageWindow("ジョイパットが接続されていません", "警告");
        } else {
            g_nKeyboardMode = 0;
        }
    }
}

}  // namespace

// Input mode and title give kScreenNone because Choose handles them inside the menu. Equipment and
// members share the status screen, and the tab set in Choose tells them apart.
int CampEntryScreen(int entry) {
    switch (entry) {
        case kCampItems: return kScreenItems;
        case kCampEquipment: return kScreenStatus;
        case kCampMembers: return kScreenStatus;
        case kCampFormation: return kScreenFormation;
        case kCampVolume: return kScreenOptions;
        case kCampHelp: return kScreenHelp;
        default: return kScreenNone;
    }
}

namespace {

void Choose() {
    const int entry = g_nCampMenuCursor;
    const int next = CampEntryScreen(entry);
    // kScreenNone has to pass this test, or input mode and title would just buzz. The test comes
    // before the state changes, so a refused entry leaves the menu as it was.
    if (next != kScreenNone && !IsScreenBuilt(next)) {
        PlaySe(kSeBuzzer);  // that screen does not exist yet
        return;
    }
    // Set ahead of the switch for the entries that leave or re-enter the menu; the title entry
    // replaces it with its question state.
    g_nCampMenuState = kCampEnter;
    switch (entry) {
        case kCampItems:
        case kCampMembers:
        case kCampFormation:
            PlaySe(kSeDecide);
            Leave(next);
            break;
        case kCampEquipment:
            PlaySe(kSeDecide);
            Leave(next);
            // Members opens the same screen without touching the tab.
            g_nStatusTab = kStatusTabEquipment;
            break;
        case kCampInputMode:
            PlaySe(kSeDecide);
            ToggleInputMode();  // the next frame enters the menu again
            break;
        case kCampVolume:
        case kCampHelp:
            // Stopping the music also yields the track numbers, which Enter uses to start it again
            // on the way back.
            g_nSavedMidi = StopAllMidi();
            g_nSavedMp3 = StopAllMp3();
            PlaySe(kSeDecide);
            Leave(next);
            g_nFromCampMenu = 1;
            break;
        case kCampTitle:
            PlaySe(kSeDecide);
            // The question is shown by the story window; UpdateTitleQuestion takes over once that
            // window has closed.
            g_nDirectMessage = 1;
            g_nDirectMessageId = kTitleQuestionMessage;
            g_nScreenActive[kScreenStoryWindow] = 1;
            g_nCampMenuState = kCampTitleQuestion;
            break;
        default:
            break;
    }
}

// Ignores input until the fade-in is over. Cancel comes first and ends the call, so a decide
// pressed in the same frame is dropped. Movement comes before decide, so a press together with a
// direction opens the entry just moved to.
void UpdateMenu() {
    if (g_nFadeInRequest == 1) return;
    if (g_nButtonPressed[kButtonCancel]) {
        Close();
        return;
    }
    if (IsDirDown(g_nDirection)) {
        // On the last entry this steps one past the end, which skips the sound, and the clamp
        // below brings it back. The cursor does not wrap round.
        ++g_nCampMenuCursor;
        if (g_nCampMenuCursor <= kCampLastEntry) PlaySe(kSeTick);
    }
    if (IsDirUp(g_nDirection) && g_nCampMenuCursor >= 1) {
        --g_nCampMenuCursor;
        PlaySe(kSeTick);
    }
    if (g_nCampMenuCursor < 0) g_nCampMenuCursor = 0;
    if (g_nCampMenuCursor > kCampLastEntry) g_nCampMenuCursor = kCampLastEntry;
    if (g_nButtonPressed[kButtonDecide]) Choose();
}

void UpdateTitleQuestion() {
    // g_nYesNoCursor is read only after the window has closed, when the choice is final.
    if (g_nScreenActive[kScreenStoryWindow] != 0) return;
    // 0 goes to the title and sets up a new game, 1 returns to the menu. With another value the
    // state stays and the test repeats on the next call.
    if (g_nYesNoCursor == 0) {
        PlaySe(kSeDecide);
        Leave(kScreenTitleMenu);
        g_nCampMenuState = kCampEnter;
        InitNewGame();
    } else if (g_nYesNoCursor == 1) {
        PlaySe(kSeCancel);
        g_nCampMenuState = kCampMenu;
    }
}

void DrawMember(int slot) {
    const UnitRecord& u = g_roster[slot];
    const int y0 = kMemberStep * slot;
    DrawHalfSizeFace(slot, 120, y0 + 7);
    MenuText(156, y0 + 6, u.szName);
    char line[64];
    std::snprintf(line, sizeof line, "%s %2d　%s %4d%s%4d　%s %3d%s%3d", "Lv", u.nLevel, "HP", u.nHp, "/",
                  GetMaxHp(&u), "SP", u.nSp, "/", GetMaxSp(&u));
    MenuText(158, y0 + 16, line);
    MenuText(158, y0 + 26, "EXP");
    const int* w = g_campGauges[slot];
    DrawRegion(193, y0 + 26, kRegionHpGaugeFrame);
    DrawRegion(194, y0 + 27, kRegionHpGaugeEmpty);
    DrawGaugeFill(194, y0 + 27, kRegionHpGaugeFill, w[kCampGaugeHp]);
    DrawRegion(262, y0 + 26, kRegionSpGaugeFrame);
    DrawGaugeFill(263, y0 + 27, kRegionSpGaugeFill, w[kCampGaugeSp]);
    DrawRegion(158, y0 + 36, kRegionExpGaugeFrame);
    DrawGaugeFill(159, y0 + 37, kRegionExpGaugeFill, w[kCampGaugeExp]);
    // Counts the pips drawn, not the ailments passed, so they stand side by side without gaps.
    // Ailments 1 and 4 are drawn at x 180 and 188, with pictures taken 8 and 32 pixels along the
    // sheet.
    int shown = 0;
    for (int a = 0; a < kAilmentCount; ++a) {
        if (u.nAilment[a] != 1) continue;
        DrawRegion(180 + 8 * shown, y0 + 28, Shifted(kRegionAilmentPip, 8 * a, 0));
        ++shown;
    }
}

}  // namespace

// The saved tracks go to -1 and not 0, because Enter plays any other value. The status screen's
// tab is reset here as well, since Choose presets it.
void ResetCampMenuState() {
    g_nCampMenuState = kCampEnter;
    g_nCampMenuCursor = 0;
    for (auto& gauges : g_campGauges)
        for (int& w : gauges) w = 0;
    g_nFromDungeon = 0;
    g_nFromTownSelect = 0;
    g_nFromHub = 0;
    g_nFromCampMenu = 0;
    g_nSavedMidi = -1;
    g_nSavedMp3 = -1;
    g_nStatusTab = 0;
}

void UpdateCampMenu() {
    switch (g_nCampMenuState) {
        case kCampEnter: Enter(); break;
        case kCampMenu: UpdateMenu(); break;
        case kCampTitleQuestion: UpdateTitleQuestion(); break;
        default: break;
    }
}

void DrawCampMenu() {
    DrawRegion(0, 0, kRegionCampBackground);
    DrawRegionBlend(2, 2, kRegionCampEntriesPanel, 1, 100);
    DrawRegionBlend(2, 120, kRegionCampStatusPanel, 1, 100);
    DrawRegionBlend(112, 2, kRegionCampMembersPanel, 1, 100);

    for (int i = 0; i < kCampEntryCount; ++i) MenuText(kEntryX, kEntryY + kEntryStep * i, g_campEntryLabels[i]);

    const GeneralBlock& b = g_generalBlock;
    int enemies = 0;
    // The enemy count is not stored as a total; it is summed over the races at each draw.
    for (int n : b.nDefeatsByRace) enemies += n;
    char values[4][32];
    std::snprintf(values[0], sizeof values[0], "%10d", b.nGold);
    std::snprintf(values[1], sizeof values[1], "%10d", b.nSkillPoints);
    std::snprintf(values[2], sizeof values[2], "%4d%s%02d%s%02d", b.nPlayHours, ":", b.nPlayMinutes, ":",
                  b.nPlaySeconds);
    std::snprintf(values[3], sizeof values[3], "%10d", enemies);
    for (int i = 0; i < 8; ++i) {
        const char* text = i % 2 == 0 ? g_campStatusLabels[i] : values[i / 2];
        MenuText(kStatusX, kStatusY + 12 * i, text);
    }

    for (int slot = 0; slot < kPartySize; ++slot)
        if (g_roster[slot].nPresent == 1) DrawMember(slot);

    MenuText(kModeLineX, kModeLineY,
             g_nKeyboardMode == 1 ? "※現在は【キーボード入力】モードです。" : "※現在は【ジョイスティック入力】モードです。");

    // Outside kCampMenu the arrow is neither drawn nor advanced, so it picks up its animation
    // where it stopped once the question is answered with no.
    if (g_nCampMenuState == kCampMenu) {
        AnimationRecord* cursor = &g_menuAnimations[kCursorAnimation];
        AdvanceAnimation(cursor);
        DrawRegion(4, 9 + kEntryStep * g_nCampMenuCursor, Shifted(kRegionRowArrow, 6 * cursor->cell, 0));
    }
}

// Gives the face picture of a slot's unit, or -1 when the slot or id is out of range or that
// picture is not loaded. Unit 85 gives 5.
int GetPortraitIndex(int slot) {
    if (slot < 0 || slot >= kRosterCount) return -1;
    const int id = g_roster[slot].nId;
    if (id < kFirstPortraitUnit || id > kLastPortraitUnit) return -1;
    return g_facePictures[id - kFirstPortraitUnit] != -1 ? id - kFirstPortraitUnit : -1;
}

void DrawHalfSizeFace(int slot, int x, int y) {
    if (slot < 0 || slot >= kRosterCount) return;
    const UnitRecord& u = g_roster[slot];
    const int portrait = GetPortraitIndex(slot);
    if (portrait >= 0) {
        // The scale acts on the position too, so the coordinates are doubled first: a face meant
        // for 120, 7 is passed as 240, 14, and its 64 pixels cover 32.
        g_spriteDrawer.DrawRectScaled(2 * x, 2 * y, g_facePictures[portrait], {0, 0, kPortraitSize, kPortraitSize}, 0.5);
    } else {
        // Units without a picture of their own use the common sheet, at the corner held in their
        // record.
        g_spriteDrawer.DrawRectScaled(2 * x, 2 * y, g_nFaceSheet,
                                      {u.nPortraitX, u.nPortraitY, u.nPortraitX + kPortraitSize, u.nPortraitY + kPortraitSize}, 0.5);
    }
}

void DrawGaugeFill(int x, int y, const SheetRegion& fill, int width) {
    if (width <= 1) return;
    // The width becomes the right edge in the sheet and is not added to the left one. A fill
    // starting at sheet x 1 with a width of 40 therefore draws 39 pixels.
    DrawRegion(x, y, SheetRegion{fill.sheet, {fill.rect.left, fill.rect.top, width, fill.rect.bottom}});
}

void DrawPortrait(int n, int x, int y) {
    // The -1 of GetPortraitIndex can be passed in as it is and draws nothing.
    if (n < 0 || n >= kFacePictureSlots) return;
    g_spriteDrawer.DrawRect(x, y, g_facePictures[n], {0, 0, kPortraitSize, kPortraitSize});
}
