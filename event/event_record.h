// Event records: map objects, saved floor states and scene events share one 728-byte layout,
// written raw into the save slot files. Also the story message record and its live table.
#pragma once

#include <cstddef>

const int kScriptPageWords = 75;     // a page of script words; only page 0 runs
const int kScriptWords = 150;        // two pages
const int kObjectSlots = 70;         // live table
const int kMapCount = 50;            // map slots
const int kBankObjects = 50;         // object-bank records per map
const int kFloorStateCount = 15;     // floor-state records per map
const int kFloorStateSlot = 50;      // live slot of floor state 0
const int kSceneBanks = 30;
const int kSceneIndices = 50;
const int kMessageCount = 3000;
const int kMessageLines = 10;
const int kMessageLineBytes = 49;    // 48 bytes of text and the NUL
const int kGeneratedMapBase = 10000; // a map request of 10000 + d enters generated dungeon d

// A scene event that exists: bank 0..29, index 0..49.
inline bool IsSceneEvent(int bank, int index) {
    return bank >= 0 && bank < kSceneBanks && index >= 0 && index < kSceneIndices;
}
// A map request: a fixed map, or kGeneratedMapBase + a generated dungeon.
inline bool IsGeneratedMapRequest(int v) { return v >= kGeneratedMapBase && v < kGeneratedMapBase + kMapCount; }
inline bool IsMapRequest(int v) { return (v >= 0 && v < kMapCount) || IsGeneratedMapRequest(v); }

struct EventRecord {
    int nId;                       // +0
    char szName[64];               // +4   editing label, CP932
    int nX;                        // +68  pixels
    int nY;                        // +72
    int nWait;                     // +76
    int nSpriteColumn;             // +80
    int nSpriteRow;                // +84
    int nMoveType;                 // +88
    int nStepProgress;             // +92
    int nFacing;                   // +96  0 down, 2 up, 4 left, 6 right
    int nWalkOnto;                 // +100
    int nStepDx;                   // +104
    int nStepDy;                   // +108
    int nDone;                     // +112
    int nKind;                     // +116
    int nPresent;                  // +120
    int nMoving;                   // +124
    int nScript[kScriptWords];     // +128
};

static_assert(sizeof(EventRecord) == 728, "EventRecord is saved raw");
static_assert(offsetof(EventRecord, szName) == 4, "layout");
static_assert(offsetof(EventRecord, nX) == 68, "layout");
static_assert(offsetof(EventRecord, nFacing) == 96, "layout");
static_assert(offsetof(EventRecord, nWalkOnto) == 100, "layout");
static_assert(offsetof(EventRecord, nDone) == 112, "layout");
static_assert(offsetof(EventRecord, nKind) == 116, "layout");
static_assert(offsetof(EventRecord, nPresent) == 120, "layout");
static_assert(offsetof(EventRecord, nScript) == 128, "layout");

struct MessageRecord {
    int nId;                                         // +0
    int nFaceX;                                      // +4   -1 = no portraits
    int nFaceY;                                      // +8
    int nKind;                                       // +12
    int nLineCount;                                  // +16
    char szLines[kMessageLines][kMessageLineBytes];  // +20
    char padding[2];                                 // +510
};

static_assert(sizeof(MessageRecord) == 512, "MessageRecord layout");
static_assert(offsetof(MessageRecord, nLineCount) == 16, "layout");
static_assert(offsetof(MessageRecord, szLines) == 20, "layout");

// The live tables. Slot 0 of g_objects is the scratch slot; 1..49 the current map's objects,
// 50..64 its floor states; 65..69 stay empty.
extern EventRecord g_objects[kObjectSlots];
extern EventRecord g_objectBanks[kMapCount][kBankObjects];   // [0][0] is the blank record
extern EventRecord g_floorStates[kMapCount][kFloorStateCount];  // saved
extern EventRecord g_sceneEvents[kSceneBanks][kSceneIndices];
extern MessageRecord g_messages[kMessageCount];

// Empties every event table and the message table (all words 0).
void ClearEventTables();
