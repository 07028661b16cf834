// The party's progress block: gold, Skill Points, play time, resume words, facility flags and
// the edition tag. Saved raw, so its layout is a file format.
#pragma once

#include <cstddef>

struct GeneralBlock {
    int nGold;                    // +0
    int nSkillPoints;             // +4
    int nDefeatsByRace[6];        // +8   人間, 妖魔, 魔族, 機械, 不死, 不明
    int nChoiceWord;              // +32  199 from the template, never changed
    int nSceneEventsEnabled;      // +36
    int nScriptWordsA[10];        // +40
    int nScriptWordsB[10];        // +80
    int nPlayFrames;              // +120 0..59
    int nPlaySeconds;             // +124 0..59
    int nPlayMinutes;             // +128 0..59
    int nPlayHours;               // +132
    int nFifthTimeWord;           // +136 never written
    int nStepCounter;             // +140
    int nSavedMap;                // +144
    int nSavedX;                  // +148
    int nSavedY;                  // +152
    int nFacilityFlags[200];      // +156 1 = open
    int nScriptFlag;              // +956
    int nFixUpDone;               // +960
    // Kept with every save of this game in words the older saves leave at 0: a check value
    // over the whole saved book (0: none, a book of an older build) and the place its summary
    // shows, so that a lost or stale summary can be rebuilt from the book.
    unsigned nBookCheck;          // +964
    char szBookPlace[64];         // +968
    int nSpare[31];               // +1032
    int nResumeHubList1;          // +1156
    int nResumeHubList2;          // +1160
    int nResumeHub;               // +1164 0 = hub in list mode 10, else the town select
    int nSavedInDungeon;          // +1168
    int nSpare2;                  // +1172
    char szEditionTag[10];        // +1176
    char padding[2];              // +1186
};

static_assert(sizeof(GeneralBlock) == 1188, "GeneralBlock is saved raw");
static_assert(offsetof(GeneralBlock, nChoiceWord) == 32, "layout");
static_assert(offsetof(GeneralBlock, nPlayFrames) == 120, "layout");
static_assert(offsetof(GeneralBlock, nSavedY) == 152, "layout");
static_assert(offsetof(GeneralBlock, nFacilityFlags) == 156, "layout");
static_assert(offsetof(GeneralBlock, nScriptFlag) == 956, "layout");
static_assert(offsetof(GeneralBlock, nResumeHubList1) == 1156, "layout");
static_assert(offsetof(GeneralBlock, nSavedInDungeon) == 1168, "layout");
static_assert(offsetof(GeneralBlock, szEditionTag) == 1176, "layout");

extern GeneralBlock g_generalBlock;
extern const GeneralBlock g_generalBlockTemplate;

// Copies the compiled-in template over the live block (a new game).
void ResetGeneralBlock();

static_assert(offsetof(GeneralBlock, nDefeatsByRace) == 8, "layout");
static_assert(offsetof(GeneralBlock, nScriptWordsA) == 40, "layout");
static_assert(offsetof(GeneralBlock, nScriptWordsB) == 80, "layout");
static_assert(offsetof(GeneralBlock, nFifthTimeWord) == 136, "layout");
static_assert(offsetof(GeneralBlock, nStepCounter) == 140, "layout");
static_assert(offsetof(GeneralBlock, nSavedMap) == 144, "layout");
static_assert(offsetof(GeneralBlock, nFixUpDone) == 960, "layout");
static_assert(offsetof(GeneralBlock, nBookCheck) == 964, "layout");
static_assert(offsetof(GeneralBlock, szBookPlace) == 968, "layout");
static_assert(offsetof(GeneralBlock, nSpare) == 1032, "layout");
static_assert(offsetof(GeneralBlock, nResumeHub) == 1164, "layout");
static_assert(offsetof(GeneralBlock, padding) == 1186, "layout");
