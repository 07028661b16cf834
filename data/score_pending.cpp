// The score block in memory; see score_pending.h.
#include "data/score_pending.h"

ScoreBlock g_scoreBlock;

void SetRecordPaths() {}
int LoadScoreRecords() { return 0; }
int SaveScoreRecords() { return 0; }
