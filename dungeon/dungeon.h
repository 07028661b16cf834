// The dungeon screen's update: floor entry, walking on the grid, talking to objects, touch
// scripts on arrival, the step bookkeeping that feeds encounters, the floor banner and the
// wandering objects. The map data itself is in dungeon/map_model.h; the draw reads the words
// declared here.
#pragma once

// ---- Dungeon state ------------------------------------------------------------------------------
// floor entry
extern int g_nPreviousMapId;      // the map request as it stood when the floor entry began
extern int g_nRegenerationCount;  // failed generations of this floor entry
extern int g_nChestCount;         // chests placed by the last generation
extern int g_nFloorBattleQuota;   // battles that -10004 may still start on this floor entry
extern int g_nEncountersOn;       // 1: random encounters allowed on this floor entry

// the party
extern int g_nPlayerFacing;       // 0 down, 2 up, 4 left, 6 right
extern int g_nPlayerMoving;       // 0/1
extern int g_nStepProgress;       // pixels walked in the current step
extern int g_nWalkSpeed;          // pixels per frame, 0 between steps
extern int g_nStepDX;             // -1, 0, +1
extern int g_nStepDY;
extern int g_nFastWalk;           // 1 while the party owns the fast-walk item
extern int g_nCarefulWalk;        // 1 after a slow step taken with the fast-walk item
extern int g_nCellUnderParty;     // occupancy of the party's cell before 99 was written there
extern int g_nStepDone;           // set when a step ends, consumed by the step bookkeeping
extern int g_nStepsSinceBattle;
extern int g_nTalkPending;        // 1 while a talked-to object's script runs

// floor banner (generated floors)
extern int g_nBannerStep;         // 0..3
extern int g_nBannerTimer;        // frames
extern char g_floorBannerText[51];

// wanderers
extern int g_nWandererSpeed;

// Every word above back to its start: standing, facing down, no step, no talk, no banner,
// encounters on and a full battle quota. The map words are in dungeon/map_model.h.
void ResetDungeonState();

// The item that doubles the walking speed.
const int kFastWalkItem = 600;

// The dungeon screen's update, every frame while its flag is set.
void UpdateDungeon();
// False when object i of the current map's bank has kind 4 and the party holds `item`.
bool IsObjectShown(int i, int item);
// Whether the party could stand on (column, row) of fixed map `map` as its records hold it:
// inside the map, on ground it may enter, or on an object it may step onto.
bool PartyCanStandAt(int map, int column, int row);
// One frame of floor entry (state 0).
void EnterFloor();
// Starts a step into the cell party cell + (g_nStepDX, g_nStepDY).
void BeginStep();
// One frame of the party's step.
void AnimatePlayerStep();
// Starts the wanderers' steps whose way is free (the part of the frame before MoveWanderers).
void StartWandererSteps();
// One frame of the wanderers' steps.
void MoveWanderers();
// One call of the interpreter / of the touch runner with the dungeon's run mode.
void RunObjectEvent();
void RunTouchEvent();
// The party's cell (exact while it stands still).
int PartyColumn();
int PartyRow();
// Puts the party on a cell of the current map: base words = negated cell, scroll 0.
void PlaceParty(int column, int row);
