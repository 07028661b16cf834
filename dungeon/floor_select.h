// The floor select: the mission record of a generated dungeon. A scene opens it with -750 and
// 10000 + d; it lists the floors of dungeon d whose stairs the party has reached, in groups of
// ten, shows the six missions of the selected floor, lets the player read a help page on each,
// and takes the party straight to a floor once all of that floor's fierce individuals are gone.
// Cancel goes back to the scene, which carries on after its -750.
#pragma once

const int kFloorSelectGroups = 5;  // groups of ten floors
const int kFloorSelectTextBytes = 81;

// ---- Floor select state -----------------------------------------------------------------------
// The state: 0 start, 10 fading in, 20 choosing (steps 21..25), 40 mission help (steps 0, 42, 43).
extern int g_nFloorSelectState;
extern int g_nFloorSelectStep;
extern int g_nMissionHelpStep;
// The cursor (kept between visits): group 0..4 and position 0..9; the index is 10 group + pos.
extern int g_nFloorSelectGroup;
extern int g_nFloorSelectPos;
extern int g_nFloorSelectIndex;
extern int g_nLastFloorSelectIndex;   // the index whose missions are shown, -1 none yet
extern int g_nHighestReachedFloor;
extern int g_nFloorSelectMaxGroup;
extern int g_nFloorSelectLastPos;     // the last position of the current group
extern int g_nMissionHelpOpen;
extern int g_nMissionHelpCursor;      // 0..5
extern int g_nFloorSelectMapRequest;  // 10000 + dungeon, set by -750
extern char g_remainingFierceText[kFloorSelectTextBytes];
extern char g_floorSelectMessage[kFloorSelectTextBytes];
// Per floor of the dungeon: [0] stairs reached, [1] cleared (no fierce individual left).
extern int g_floorSelectList[50][2];
// The grey level of each mission row: rows 3..5 are greyed on floors without that enemy.
extern int g_missionRowColour[6];

// State 0, step 21, the cursor on the first floor, nothing shown yet, no request, help closed
// (a new game, and the reset after a party wipe).
void ResetFloorSelectState();

void UpdateFloorSelect();
void DrawFloorSelect();

// Fills the list from the progress tables and the floor records, and the highest reached index
// (0 when none).
void BuildFloorSelectList();
int GetFloorIndex(int group, int pos);
// The last position of a group: the highest reached index minus the group's first, in 0..9.
int GetLastFloorInGroup(int highest, int group);
// True, remembering it, when the index differs from the one shown last.
bool HasFloorSelectIndexChanged(int index);
// Keeps the cursor inside the reached floors and, when the selected floor changed, rebuilds the
// remaining-fierce text and greys the rows of enemies the floor does not have.
void RefreshFloorSelectInfo();
// "残り ＠ 体" with the count for ＠.
void FormatRemainingFierce(int n);
