// The evaluation sheets' objective sets and their titles. A new game loads the sets into the
// live table (dungeon/evaluation.h).
#pragma once

#include "dungeon/evaluation.h"

// Set 0: the royal examiner's test of the guild's adventurers (the free scenario 王都の試験).
const int kExamObjectiveSet = 0;
// Floor states the exam's tokens are kept in: picking a token up removes it from its floor.
// (The story's chests, people and guardians of these floors use the states before them.)
struct ExamToken {
    int nMap, nState;
};
const ExamToken kExamTokens[3] = {{2, 7}, {3, 3}, {4, 4}};
// The unplaced floor state whose done word says that the exam has been taken.
const int kExamTakenMap = 1;
const int kExamTakenState = 1;

const char (&ObjectiveSetTitles())[kObjectiveSets][kObjectiveTitleBytes];
const ObjectiveRecord (&ObjectiveTable())[kObjectiveSets][kObjectivesPerSet];
