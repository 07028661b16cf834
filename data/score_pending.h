// The score file's block: the best floor reached in each generated dungeon and the best total
// of each evaluation sheet, kept across all save slots. The file itself (its path, mask and
// crash-safe writing) comes with the record files; until then the block lives in memory only,
// loading leaves it as it is and saving writes nothing.
#pragma once

#include <cstdint>

const int kScoreWords = 220;
const int kScoreFloorWords = 70;  // words 0..69: the best floor index per map number

struct ScoreBlock {
    int32_t words[kScoreWords];  // 70..219: a score per record index (evaluation set s at 70 + s + 1)
};
static_assert(sizeof(ScoreBlock) == 880, "ScoreBlock is the score file");

// ---- Score state --------------------------------------------------------------------------------
extern ScoreBlock g_scoreBlock;

// The word of the best total of evaluation set s.
inline int EvaluationScoreWord(int set) { return kScoreFloorWords + set + 1; }

// RECORD FILES HAND-OVER: the paths, the reading and the writing of the score file. Each
// returns 1 when the file was read or written; for now they return 0 and change nothing.
void SetRecordPaths();
int LoadScoreRecords();
int SaveScoreRecords();
