// The scenario hub: the home menu between adventures, with the main-story and free-scenario
// lists built from the facility table, the bonus announcement and the way to the save screen,
// character creation and the town select.
#pragma once

#include <cstddef>

// One facility of the compiled-in table (index = id). Texts are CP932, NUL-terminated.
struct FacilityRecord {
    int nId;                    // +0
    char szName[41];            // +4
    char szDescription[3][61];  // +45
    int nCategory;              // +228 1 main story, 2 free scenario, 3 town; -1 in record 0
    int nEventScene;            // +232 scene bank, -1 none
    int nEventStep;             // +236 scene index, -1 none
    int nReserved240[2];        // +240
    int nDestScreen;            // +248 16 scene, 1 dungeon, 9 shop, 0 town select, 101 hub; -1 placeholder
    int nDungeon;               // +252 map slot
    int nStartX;                // +256 g_nPartyBaseX
    int nStartY;                // +260 g_nPartyBaseY
    int nReserved264[2];        // +264
    int nShopId;                // +272 -1 none
};

static_assert(sizeof(FacilityRecord) == 276, "FacilityRecord is a fixed record");
static_assert(offsetof(FacilityRecord, szName) == 4, "layout");
static_assert(offsetof(FacilityRecord, szDescription) == 45, "layout");
static_assert(offsetof(FacilityRecord, nCategory) == 228, "layout");
static_assert(offsetof(FacilityRecord, nEventScene) == 232, "layout");
static_assert(offsetof(FacilityRecord, nDestScreen) == 248, "layout");
static_assert(offsetof(FacilityRecord, nDungeon) == 252, "layout");
static_assert(offsetof(FacilityRecord, nStartY) == 260, "layout");
static_assert(offsetof(FacilityRecord, nShopId) == 272, "layout");

const int kFacilityCount = 200;
const int kFacilityMainStory = 1;
const int kFacilityFreeScenario = 2;
const int kFacilityTown = 3;
const int kHubListRows = 10;  // rows drawn of a list

// Hub states.
enum HubState {
    kHubEnter = 0,
    kHubMainList = 1,
    kHubFreeList = 2,
    kHubExtra = 3,
    kHubMenu = 10,
    kHubWaitFade = 99,
    kHubBonus = 100,
};

// ---- Scenario hub state -----------------------------------------------------------------------
extern int g_nHubState;
extern int g_nHubEntryMode;     // set before switching here: 0 main menu, 1/2 open that list, 10 main menu
extern int g_nHubCursor;
extern int g_nHubMenuMax;       // 3, or 4 with the character-creation row
extern int g_nHubShowCreation;
extern FacilityRecord g_hubList[kFacilityCount];
extern int g_nHubListCount;
extern int g_nHubListState1;
extern int g_nHubListState2;
extern int g_nHubBonusState;
extern char g_hubBonusText[81];

// State 0 with the main menu next, cursor 0, empty lists, no bonus shown.
void ResetHubState();

// The hub's music per state (content) and its menu rows.
extern int g_hubMusic[11];      // MIDI track per hub state 0..10, -1 none
extern const char g_hubMenuRows[5][41];

void UpdateScenarioHub();
void DrawScenarioHub();

// Fills a list (g_hubList when list is null) with the unlocked records of the category, in id
// order, followed by copies of record 0. Returns the count.
int CollectScenarios(int category, FacilityRecord* list = nullptr);
bool IsScenarioUnlocked(int id);
bool IsScenario110Locked();
bool IsProgressFlagClear();
bool RosterHasCharacter(int unitId);  // RosterHasUnit

// Shared by the hub and the town select: a list of up to ten names over a panel, the cursor's
// row in cyan, the description of the entry under the cursor in the lower panel.
void DrawFacilityList(const FacilityRecord* list, int cursor, int panelX);
// The starts shared by both screens; false (and nothing changed) when the record's words are
// out of range.
bool StartFacilityScene(const FacilityRecord& record);
bool StartFacilityDungeon(const FacilityRecord& record);
