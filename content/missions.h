// The six missions of a generated floor as the floor select lists them, and the help page of
// each: what the mission is, how hard it is.
#pragma once

#include <cstddef>

const int kMissionCount = 6;
const int kMissionHelpLines = 10;

struct MissionLine {
    char szTitle[61];  // +0
    char szOpen[61];   // +61  while the mission is open ("残り ＠ 体": ＠ is the count)
    char szDone[62];   // +122 once it is done
    unsigned nColour;  // +184 the row's grey level (r = g = b)
};
static_assert(sizeof(MissionLine) == 188, "MissionLine layout");
static_assert(offsetof(MissionLine, nColour) == 184, "layout");

struct MissionHelp {
    char szGrade[11];                      // +0   the difficulty, one full-width letter
    char szLines[kMissionHelpLines][81];   // +11  empty lines are not drawn
};
static_assert(sizeof(MissionHelp) == 821, "MissionHelp layout");

// Rows: 0 stairs reached, 1 gold box, 2 fierce individuals, 3 floor boss, 4 floor chaser,
// 5 secret stranger.
const MissionLine (&MissionLines())[kMissionCount];
const MissionHelp (&MissionHelps())[kMissionCount];
