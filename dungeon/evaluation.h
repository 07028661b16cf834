// The evaluation sheet: scores a set of objectives at the end of an exam, from the party's items
// or from a floor-state record, counts the scores up one by one, adds the total to the gold
// with a count-up, plays a jingle and keeps the best total in the score file. Script command
// -20000 s runs it (UpdateEvaluation each frame until it answers 0) and the event overlay draws
// it while that command is current.
#pragma once

#include <cstddef>

const int kObjectiveSets = 10;
const int kObjectivesPerSet = 10;
const int kObjectiveTitleBytes = 41;

enum ObjectiveKind : int {
    kObjectiveNone = 0,
    kObjectiveStateAbsent = 1,  // scores when g_floorStates[stateMap][stateIndex] is not present
    kObjectiveItems = 2,        // scores per item held
};

struct ObjectiveRecord {
    int nId;             // +0   index within the set
    char szText[84];     // +4   shown after "・"
    int nKind;           // +88  ObjectiveKind
    int nPoints;         // +92  score per hit, may be negative
    int nStateMap;       // +96
    int nStateIndex;     // +100
    int nReserved;       // +104
    int nItem;           // +108
};
static_assert(sizeof(ObjectiveRecord) == 112, "ObjectiveRecord layout");
static_assert(offsetof(ObjectiveRecord, nKind) == 88, "layout");
static_assert(offsetof(ObjectiveRecord, nItem) == 108, "layout");

// The live objective table, filled from the content at every new game.
extern ObjectiveRecord g_objectives[kObjectiveSets][kObjectivesPerSet];

// ---- Evaluation sheet state -------------------------------------------------------------------
extern int g_nEvaluationState;       // 0 start, 1 pause, 2 scores, 3 gold, 4 wait, 5 jingle
extern int g_nEvaluationTimer;
extern int g_nEvaluationIndex;       // the objective being counted
extern int g_nEvaluationTotal;       // the score counted so far
extern int g_nEvaluationStartGold;
extern int g_evaluationShown[kObjectivesPerSet];
extern int g_evaluationTarget[kObjectivesPerSet];

// State 0, nothing counted. The objective table stays.
void ResetEvaluationState();

// One frame of the sheet of set s: 1 while it runs, 0 on the frame it ends.
int UpdateEvaluation(int set);
void DrawEvaluation(int set);
