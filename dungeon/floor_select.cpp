/*
 * Runs the screen that lists the reached floors of a dungeon, shows each floor's mission progress
 * and sends the party straight to a floor whose fierce individuals are all killed.
 * UpdateFloorSelect drives it by state: 0 builds the list, 10 waits for the fade-in, 20 handles
 * the list through steps 21 to 25, and 40 hands over to the mission help with its own steps. Group
 * and position together give the floor index, and RefreshFloorSelectInfo must follow each change
 * of them to keep the cursor limit, remaining-count text and row colours in step. Drawing reads
 * the same globals and also advances the arrow animation.
 */
#include "dungeon/floor_select.h"

#include <cstdio>
#include <cstring>

#include "content/floors.h"
#include "content/missions.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/in_range.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

int g_nFloorSelectState = 0;
int g_nFloorSelectStep = 21;
int g_nMissionHelpStep = 0;
int g_nFloorSelectGroup = 0;
int g_nFloorSelectPos = 0;
int g_nFloorSelectIndex = 0;
// -1 matches no floor index, so the first refresh after a reset fills in the texts and colours.
int g_nLastFloorSelectIndex = -1;
int g_nHighestReachedFloor = 0;
int g_nFloorSelectMaxGroup = 0;
int g_nFloorSelectLastPos = 0;
int g_nMissionHelpOpen = 0;
int g_nMissionHelpCursor = 0;
// The map EnterChosenFloor puts into g_nMapId; until then g_nMapId selects the progress tables
// read here.
int g_nFloorSelectMapRequest = 0;
char g_remainingFierceText[kFloorSelectTextBytes];
char g_floorSelectMessage[kFloorSelectTextBytes];
// Per floor index: [0] is 1 when the stairs were reached, [1] is 1 when enough fierce individuals
// were killed. With 50 rows, kGeneratedFloors must not exceed 50.
int g_floorSelectList[50][2];
// Both a grey level and a flag: DrawMissionStatus takes any value but 255 in rows 3 to 5 to mean
// that the floor has no such enemy. Rows 0 to 2 stay at 255.
int g_missionRowColour[6] = {255, 255, 255, 255, 255, 255};

namespace {

// The values are the first index into g_progressTables.tables, so they must match the tables that
// the dungeon code writes.
enum Table : int {
    kTableSpecialClear = 0,
    kTableGoldBox = 1,
    kTableStairs = 2,
    kTableBoss = 3,
    kTableChaser = 5,
    kTableStranger = 6,
    kTableFierceKills = 7,
};

const int kGreyed = 150;
const int kPanelAlpha = 156;
const int kHelpDimAlpha = 200;
const int kStatusX = 254;
const int kTitleX = 104;
// The first two rows lie in the normal panel drawn at y 28, the other four in the high-level panel
// drawn at y 108.
const int kRowY[kMissionCount] = {63, 83, 143, 163, 183, 203};

// The dungeon the screen shows: g_nMapId holds it while the screen runs.
int Dungeon() { return InRange(g_nMapId, 0, kMapSlots - 1) ? g_nMapId : 0; }

// An index outside the bank falls back to floor 0, which keeps the lookups below inside their
// tables.
int FloorOf(int index) { return InRange(index, 0, kGeneratedFloors - 1) ? index : 0; }

const FloorRecord& BankFloor(int index) { return GeneratedFloorBank()[Dungeon()][FloorOf(index)]; }

uint32_t Progress(int table, int index) { return g_progressTables.tables[table][Dungeon()][FloorOf(index)]; }

// Reads the list as built on entry, not the live progress tables, so BuildFloorSelectList must
// have run.
bool Cleared(int index) { return g_floorSelectList[FloorOf(index)][1] != 0; }

int CursorIndex() { return GetFloorIndex(g_nFloorSelectGroup, g_nFloorSelectPos); }

// Step 22: choosing a floor, or opening the mission help past the last group.
void Choose() {
    if (g_nButtonPressed[kButtonDecide]) {
        if (!Cleared(CursorIndex())) {
            PlaySe(kSeBuzzer);
            std::snprintf(g_floorSelectMessage, sizeof g_floorSelectMessage, "%s",
                          "階層の凶暴個体を全て倒すことで直接移動が可能となります");
            // Step 24 shows the refusal and waits for a button; step 25 leaves for the floor on
            // the next frame.
            g_nFloorSelectStep = 24;
        } else {
            PlaySe(kSeDecide);
            g_nFloorSelectStep = 25;
        }
        return;
    }
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        StopMusic();
        FadeToScreen(kScreenFloorSelect, kScreenEventScene);
        // The scene carries on after its -750, as after a scene battle: where it stopped, under
        // a fade-in of its own (left running, it would never light the screen again).
        g_nSceneState = 0;
        g_nSceneResume = 1;
        // State 0 makes the next visit rebuild the list; group and position are left as they are.
        g_nFloorSelectState = 0;
        g_nFloorSelectStep = 21;
        return;
    }
    // Tested before the cursor moves, so pressing right in the last group opens the help instead
    // of turning a page.
    if (IsDirRight(g_nDirection) && g_nFloorSelectGroup >= g_nFloorSelectMaxGroup) {
        PlaySe(kSeCursor);
        g_nMissionHelpOpen = 1;
        g_nFloorSelectState = 40;
        g_nMissionHelpStep = 0;
        return;
    }
    // The vertical limit still belongs to the group shown so far. If the horizontal move then
    // changes the group, the refresh computes the new limit. With highest floor index 23, going
    // right from group 1, position 7 gives group 2 with last position 3, and the cursor lands on
    // index 23.
    g_nFloorSelectPos = MoveCursorVertical(g_nFloorSelectPos, 0, g_nFloorSelectLastPos, kSeCursor);
    g_nFloorSelectGroup = MoveCursorHorizontal(g_nFloorSelectGroup, 0, g_nFloorSelectMaxGroup, kSePageTurn);
    RefreshFloorSelectInfo();
}

// Step 25: straight to the chosen floor, which floor entry carves anew.
void EnterChosenFloor() {
    // The floor index starts at 0, so group 1, position 2 stores 12, which the screen shows as
    // floor 13.
    g_nFloor = CursorIndex();
    g_nMapId = g_nFloorSelectMapRequest;
    g_nDungeonState = 0;
    FadeToScreen(kScreenFloorSelect, kScreenDungeon);
    PlaceParty(0, 0);
    g_nTouchSlot = 0;
    g_nEventPc = 0;
    // The scene that opened the screen is over: its next visit starts afresh.
    g_nSceneState = 0;
    g_nFloorSelectState = 0;
    g_nFloorSelectStep = 21;
}

// Step 0 lets one frame pass before input is read, 42 is the list of missions and 43 the detail
// page. The detail page does not move the cursor, so closing it returns to the same mission.
void UpdateMissionHelp() {
    switch (g_nMissionHelpStep) {
        case 0:
            g_nMissionHelpStep = 42;
            break;
        case 42:
            if (IsDirLeft(g_nDirection) || g_nButtonPressed[kButtonCancel]) {
                PlaySe(kSeCursor);
                g_nMissionHelpOpen = 0;
                g_nMissionHelpStep = 0;
                // The floor list's own step is still 22 from when the help was opened, so it takes
                // input again on the next frame.
                g_nFloorSelectState = 20;
            } else if (g_nButtonPressed[kButtonDecide]) {
                PlaySe(kSePageOpen);
                g_nMissionHelpStep = 43;
            }
            g_nMissionHelpCursor = MoveCursorVertical(g_nMissionHelpCursor, 0, kMissionCount - 1, kSeCursor);
            break;
        default:
            if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
                PlaySe(kSePageClose);
                g_nMissionHelpStep = 42;
            }
            break;
    }
}

// ---- drawing -----------------------------------------------------------------------------

const int kWhite[3] = {255, 255, 255};
const int kYellow[3] = {255, 255, 100};
const int kGrey[3] = {155, 155, 155};
const int kCyan[3] = {0, 255, 255};

void Shadowed(int font, int x, int y, const char* text, const int (&c)[3], int shadowDx = 1) {
    DrawShadowedText(font, x, y, text, c[0], c[1], c[2], shadowDx);
}

int Length(const char* text) { return static_cast<int>(std::strlen(text)); }

// Open (white) or done (yellow) text of a mission row.
void DrawRowStatus(int row, bool done) {
    const MissionLine& line = MissionLines()[row];
    if (done)
        Shadowed(g_nFont10, kStatusX, kRowY[row], line.szDone, kYellow);
    else
        Shadowed(g_nFont10, kStatusX, kRowY[row], line.szOpen, kWhite);
}

// Rows 0 and 1 show the stairs and the gold box, row 2 the fierce individuals by count, and rows 3
// to 5 the enemies that a floor may lack, which then get a dash.
void DrawMissionStatus(int index) {
    DrawRowStatus(0, Progress(kTableStairs, index) != 0);
    DrawRowStatus(1, Progress(kTableGoldBox, index) != 0);
    // The kill count is unsigned; the cast keeps the comparison signed, so a total below zero
    // shows as done instead of turning into a huge number.
    if (static_cast<int>(Progress(kTableFierceKills, index)) < BankFloor(index).nFierceTotal)
        Shadowed(g_nFont10, kStatusX, kRowY[2], g_remainingFierceText, kWhite);
    else
        Shadowed(g_nFont10, kStatusX, kRowY[2], MissionLines()[2].szDone, kYellow);
    // Row 3 takes entry 0, table 3; row 4 entry 1, table 5; row 5 entry 2, table 6. The order must
    // match the mission rows.
    const int tables[3] = {kTableBoss, kTableChaser, kTableStranger};
    for (int row = 3; row < kMissionCount; ++row) {
        if (g_missionRowColour[row] == 255) {
            DrawRowStatus(row, Progress(tables[row - 3], index) != 0);
        } else {
            DrawShadowedText(g_nFont10, kStatusX, kRowY[row], "－", kGreyed, kGreyed, kGreyed);
        }
    }
}

void DrawFloorList() {
    for (int i = 0; i < 10; ++i) {
        int index = GetFloorIndex(g_nFloorSelectGroup, i);
        // A floor whose stairs were not reached leaves its row blank; the later rows keep their
        // places, so position i always sits at 23 + 12 * i.
        if (!InRange(index, 0, kGeneratedFloors - 1) || g_floorSelectList[index][0] == 0) continue;
        char text[32];
        std::snprintf(text, sizeof text, "地下 %2d 階", index + 1);
        // Grey is the default and stays for all rows while the help is open. Otherwise cleared
        // floors turn white, and the cursor's colour comes last so that it wins over white.
        const int(*colour)[3] = &kGrey;
        if (!g_nMissionHelpOpen) {
            if (Cleared(index)) colour = &kWhite;
            if (index == CursorIndex()) colour = &kCyan;
        }
        Shadowed(g_nFont10, 12, 23 + 12 * i, text, *colour, 0);
    }
}

// c is the animation cell, 6 pixels wide on the sheet. The right arrow gives way to the help label
// in the last group, matching what right does in Choose.
void DrawArrows(int c) {
    if (g_nFloorSelectGroup < g_nFloorSelectMaxGroup) {
        DrawRegion(66, 80, Shifted(kRegionRowArrow, 6 * c, 0));
    } else {
        DrawText(g_nFont10, 40, 142, "Help", 100, 255, 100);
        DrawRegion(63, 144, Shifted(kRegionHelpArrow, 6 * c, 0));
    }
    if (g_nFloorSelectGroup > 0) DrawRegion(4, 80, Shifted(kRegionLeftArrow, 6 * c, 0));
}

void DrawMissionTitles(int c) {
    for (int k = 0; k < kMissionCount; ++k) {
        const char* title = MissionLines()[k].szTitle;
        if (g_nMissionHelpOpen) {
            Shadowed(g_nFont10, kTitleX, kRowY[k], title, k == g_nMissionHelpCursor ? kCyan : kWhite);
        } else {
            int g = g_missionRowColour[k];
            DrawShadowedText(g_nFont10, kTitleX, kRowY[k], title, g, g, g);
        }
    }
    if (g_nMissionHelpOpen && InRange(g_nMissionHelpCursor, 0, kMissionCount - 1))
        DrawRegion(90, kRowY[g_nMissionHelpCursor] + 2, Shifted(kRegionMissionPointer, 6 * c, 0));
}

void DrawHelpDetail() {
    if (!InRange(g_nMissionHelpCursor, 0, kMissionCount - 1)) return;
    DrawRegionBlend(0, 0, kRegionMissionDimmer, 1, kHelpDimAlpha);
    const char* title = MissionLines()[g_nMissionHelpCursor].szTitle;
    // Centres by byte length in 44 columns of 6 pixels: a 16-byte title leaves 28 columns, half is
    // 14, so x is 84. An odd remainder rounds down to a whole column.
    int x = ((44 - Length(title)) / 2) * 6;
    Shadowed(g_nFontFace16, x, 10, title, kWhite, 0);
    const MissionHelp& help = MissionHelps()[g_nMissionHelpCursor];
    for (int l = 0; l < kMissionHelpLines; ++l)
        if (help.szLines[l][0] != '\0') Shadowed(g_nFont10, 24, 43 + 16 * l, help.szLines[l], kWhite);
    char grade[40];
    std::snprintf(grade, sizeof grade, "難易度 %s", help.szGrade);
    Shadowed(g_nFontFace14, 230, 210, grade, kWhite);
}

void DrawRefusal() {
    DrawRegionBlend(0, 0, kRegionMissionDimmer, 1, kPanelAlpha);
    DrawRegionBlend(0, 110, kRegionRefusalStrip, 1, kPanelAlpha);
    // Same centring with 64 columns of 5 pixels: a 54-byte message gives 5 columns, x 25.
    int x = ((64 - Length(g_floorSelectMessage)) / 2) * 5;
    // The dark copy is drawn first so that the light one lies on top of it.
    DrawText(g_nFont10, LayoutInt(x), LayoutInt(110), g_floorSelectMessage, 100, 0, 0);
    DrawText(g_nFont10, x, 110, g_floorSelectMessage, 255, 100, 100);
}

}  // namespace

void ResetFloorSelectState() {
    g_nFloorSelectState = 0;
    g_nFloorSelectStep = 21;
    g_nMissionHelpStep = 0;
    g_nFloorSelectGroup = 0;
    g_nFloorSelectPos = 0;
    g_nFloorSelectIndex = 0;
    g_nLastFloorSelectIndex = -1;
    g_nHighestReachedFloor = 0;
    g_nFloorSelectMaxGroup = 0;
    g_nFloorSelectLastPos = 0;
    g_nMissionHelpOpen = 0;
    g_nMissionHelpCursor = 0;
    g_nFloorSelectMapRequest = 0;
    g_remainingFierceText[0] = '\0';
    g_floorSelectMessage[0] = '\0';
    std::memset(g_floorSelectList, 0, sizeof g_floorSelectList);
    for (int& c : g_missionRowColour) c = 255;
}

int GetFloorIndex(int group, int pos) { return 10 * group + pos; }

// Last position the cursor may take in a group, held to 0..9. With highest 23, group 1 gives 13,
// cut to 9, and group 2 gives 3.
int GetLastFloorInGroup(int highest, int group) {
    int last = highest - 10 * group;
    return last < 0 ? 0 : last > 9 ? 9 : last;
}

// Asking also stores the index, so a second call with the same one answers false; call it once per
// refresh.
bool HasFloorSelectIndexChanged(int index) {
    if (index == g_nLastFloorSelectIndex) return false;
    g_nLastFloorSelectIndex = index;
    return true;
}

// The template is copied before the replacement, so the mission text itself keeps its ＠. With 5
// individuals and 2 killed, n is 3.
void FormatRemainingFierce(int n) {
    std::snprintf(g_remainingFierceText, sizeof g_remainingFierceText, "%s", MissionLines()[2].szOpen);
    char count[16];
    std::snprintf(count, sizeof count, "%d", n);
    ReplaceAllText(g_remainingFierceText, "＠", count);
}

void BuildFloorSelectList() {
    g_nHighestReachedFloor = 0;
    for (int f = 0; f < kGeneratedFloors; ++f) {
        g_floorSelectList[f][0] = Progress(kTableStairs, f) != 0 ? 1 : 0;
        // A total of 0 or less counts as cleared without a single kill.
        g_floorSelectList[f][1] = BankFloor(f).nFierceTotal <= static_cast<int>(Progress(kTableFierceKills, f)) ? 1 : 0;
        // Ends as the last floor whose stairs were reached, even if earlier ones are missing, and
        // stays 0 when there are none.
        if (g_floorSelectList[f][0]) g_nHighestReachedFloor = f;
    }
}

void RefreshFloorSelectInfo() {
    g_nFloorSelectLastPos = GetLastFloorInGroup(g_nHighestReachedFloor, g_nFloorSelectGroup);
    // In the last group the cursor stays on reached floors; the floor shown is the one the
    // cursor ends on.
    if (g_nFloorSelectGroup >= g_nFloorSelectMaxGroup && g_nFloorSelectPos > g_nFloorSelectLastPos)
        g_nFloorSelectPos = g_nFloorSelectLastPos;
    // Taken after the clamp above, so the texts describe the floor the cursor really rests on.
    int index = CursorIndex();
    g_nFloorSelectIndex = index;
    if (!HasFloorSelectIndexChanged(index)) return;
    const FloorRecord& floor = BankFloor(index);
    FormatRemainingFierce(floor.nFierceTotal - static_cast<int>(Progress(kTableFierceKills, index)));
    g_missionRowColour[3] = floor.nFloorBoss == -1 ? kGreyed : 255;
    g_missionRowColour[4] = floor.nChaser == -1 ? kGreyed : 255;
    g_missionRowColour[5] = floor.nStranger == -1 ? kGreyed : 255;
}

void UpdateFloorSelect() {
    switch (g_nFloorSelectState) {
        case 0:
            StopMusic();
            PlayMidi(kMidiFloorSelect);
            g_nFadeInRequest = 1;
            g_nFloorSelectState = 10;
            // The list comes first: the number of groups depends on the highest floor it finds,
            // and the refresh depends on both.
            BuildFloorSelectList();
            g_nFloorSelectMaxGroup = g_nHighestReachedFloor / 10;
            RefreshFloorSelectInfo();
            break;
        case 10:
            // Input stays ignored until the fade-in request has been cleared.
            if (g_nFadeInRequest == 0) {
                g_nFloorSelectState = 20;
                g_nFloorSelectStep = 21;
            }
            break;
        case 20:
            switch (g_nFloorSelectStep) {
                case 21:
                    g_nFloorSelectStep = 22;
                    break;
                case 22:
                    Choose();
                    break;
                case 24:
                    if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
                        PlaySe(kSeCancel);
                        g_nFloorSelectStep = 22;
                    }
                    break;
                case 25:
                    EnterChosenFloor();
                    break;
                default:
                    // An unexpected step falls back to choosing, and an unexpected state below
                    // restarts the screen from 0, so neither can leave it stuck.
                    g_nFloorSelectStep = 22;
                    break;
            }
            break;
        case 40:
            UpdateMissionHelp();
            break;
        default:
            g_nFloorSelectState = 0;
            break;
    }
}

void DrawFloorSelect() {
    AnimationRecord& arrows = g_menuAnimations[2];
    AdvanceAnimation(&arrows);
    // An animation cell outside 0..2 draws the first arrow picture instead of a region beside the
    // arrows.
    int c = InRange(arrows.cell, 0, 2) ? arrows.cell : 0;
    DrawRegion(0, 0, kRegionFloorSelectHall);

    char here[40];
    std::snprintf(here, sizeof here, "現在地下 %d 階", g_nFloor + 1);
    Shadowed(g_nFont10, 4, 3, here, kWhite);

    int index = CursorIndex();
    DrawRegionBlend(78, 28, kRegionMissionPanelNormal, 1, kPanelAlpha);
    Shadowed(g_nFont10, 84, 33, "ノーマルミッション達成状況", kWhite);
    DrawRegionBlend(78, 108, kRegionMissionPanelHigh, 1, kPanelAlpha);
    Shadowed(g_nFont10, 84, 113, "ハイレベルミッション達成状況", kWhite);
    DrawMissionStatus(index);

    DrawRegionBlend(2, 18, kRegionFloorListPanel, 1, kPanelAlpha);
    DrawFloorList();

    if (!g_nMissionHelpOpen && g_nMissionHelpStep != 43) DrawArrows(c);
    DrawMissionTitles(c);

    if (g_nFloorSelectState == 40 && g_nMissionHelpStep == 42)
        Shadowed(g_nFont10, 210, 228, "決定ボタンで詳細表示", kWhite);
    else if (Cleared(index))
        Shadowed(g_nFont10, 180, 228, "決定ボタンで階層へ直接移動", kWhite);

    // The detail page and the refusal come last because their dimmer must cover everything drawn
    // before.
    if (g_nFloorSelectState == 40 && g_nMissionHelpStep == 43) DrawHelpDetail();
    if (g_nFloorSelectState == 20 && g_nFloorSelectStep == 24) DrawRefusal();
}
