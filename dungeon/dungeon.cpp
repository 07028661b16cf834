/*
 * Runs the party's walk over a floor, one frame per UpdateDungeon call. g_nDungeonState steers it:
 * 0 enters the floor, 1 asks for the fade-in, 2 waits for input, 3 carries out a step and 100
 * shows the floor banner. EnterFloor fills g_objects and g_occupancy, the grid that tells walking,
 * talking and wandering objects what stands on a cell. A step goes from Walk through BeginStep to
 * Stepping, which moves the party, then runs a touched object's event and then the encounter test.
 * The party's cell is not stored but computed from the scroll and the base position.
 */
#include "dungeon/dungeon.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "content/floors.h"
#include "dungeon/encounters.h"
#include "dungeon/generated_floor.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/script_hosts.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_files.h"
#include "menu/camp_menu.h"
#include "platform/kit.h"

int g_nPreviousMapId = 0;
int g_nRegenerationCount = 0;
int g_nChestCount = 0;
int g_nFloorBattleQuota = 15;
int g_nEncountersOn = 1;

int g_nPlayerFacing = 0;
int g_nPlayerMoving = 0;
int g_nStepProgress = 0;
int g_nWalkSpeed = 0;
int g_nStepDX = 0;
int g_nStepDY = 0;
int g_nFastWalk = 0;
int g_nCarefulWalk = 0;
// The occupancy value that the party's mark replaced; it is put back when the party leaves the
// cell.
int g_nCellUnderParty = 0;
int g_nStepDone = 0;
int g_nStepsSinceBattle = 0;
int g_nTalkPending = 0;

int g_nBannerStep = 0;
int g_nBannerTimer = 0;
char g_floorBannerText[51];

int g_nWandererSpeed = 1;

namespace {

// Has to stay outside the object slot numbers, or Occupant and Talk would take the party for an
// object.
const int kPartyMark = 99;

bool FixedMapValid() { return InRange(g_nMapId, 0, kMapSlots - 1); }

// Indexes without a check, so callers test FixedMapValid first.
const FloorRecord& Floor() { return g_floorRecords[g_nMapId]; }

// The map's size, kept inside the grid whatever the record says.
int MapWidth() { return InRange(Floor().nWidth, 0, kMapCols) ? Floor().nWidth : kMapCols; }
int MapHeight() { return InRange(Floor().nHeight, 0, kMapRows) ? Floor().nHeight : kMapRows; }
// A count out of range means no objects at all, not a clamped number. The limit is one below the
// bank size.
int ObjectCount() { return InRange(Floor().nObjectCount, 0, kBankObjects - 1) ? Floor().nObjectCount : 0; }
int StateCount() {
    // nStateEnd is the slot after the last state object, so subtracting the first state slot gives
    // the count.
    int n = Floor().nStateEnd - kFloorStateSlot;
    return InRange(n, 0, kFloorStateCount) ? n : 0;
}

bool CellOnMap(int column, int row) { return InRange(column, 0, MapWidth() - 1) && InRange(row, 0, MapHeight() - 1); }

// The record that stands for a cell's occupant: slot 0 (the blank record) for an empty cell,
// nullptr for the party's mark or a value outside the slots.
const EventRecord* Occupant(int column, int row) {
    uint32_t v = g_occupancy[row][column];
    if (v >= static_cast<uint32_t>(kObjectSlots)) return nullptr;
    return &g_objects[v];
}

bool ObjectCell(const EventRecord& object, int* column, int* row) {
    // Tested before the division, because -5 / 16 is 0 in C++ and would pass for the first column
    // or row.
    if (object.nX < 0 || object.nY < 0) return false;
    *column = object.nX / 16;
    *row = object.nY / 16;
    return InRange(*column, 0, kMapCols - 1) && InRange(*row, 0, kMapRows - 1);
}

// The first script words that make an object react when the party steps onto it; BeginStep asks
// this.
bool IsMeetingWord(int word) { return word == kMessage || word == kLeave || word == kTouchTrap || word == kSound; }

// Puts a record into its slot and, when its cell is free (or held by an absent object), onto
// the occupancy grid.
void PlaceObject(const EventRecord& record, int slot) {
    g_objects[slot] = record;
    int column, row;
    if (!ObjectCell(record, &column, &row)) return;
    uint32_t v = g_occupancy[row][column];
    // When two present objects share a cell, the first one placed keeps it. The later one is still
    // in its slot but cannot be found through the grid.
    if (v == 0 || (v < static_cast<uint32_t>(kObjectSlots) && g_objects[v].nPresent != 1))
        g_occupancy[row][column] = static_cast<uint32_t>(slot);
}

void RunEntryScript(int slot) {
    g_nEventSlot = slot;
    g_nEventPc = 0;
    RunEventScript(g_nRunModeMap);
}

void EnterFixedMap() {
    // LoadFloorInfo is called while g_nGeneratedDungeon still tells that a generated floor was
    // active; the next line erases that.
    if (g_nGeneratedDungeon != -1) LoadFloorInfo(-1, -1);
    g_nGeneratedDungeon = -1;
    // A generated floor borrowed a slot's page: it goes back before any fixed map is walked.
    RestoreBorrowedSlot();
    int map = g_nMapId;
    int objects = ObjectCount();
    int states = StateCount();
    for (int i = 0; i < objects; ++i) {
        const EventRecord& record = g_objectBanks[map][i];
        // Bank object i lives in slot i + 1, since 0 on the grid means an empty cell.
        if (IsObjectShown(i, record.nScript[74])) PlaceObject(record, i + 1);
    }
    for (int j = 0; j < states; ++j) PlaceObject(g_floorStates[map][j], kFloorStateSlot + j);
    // Objects of kind 3 act once as the floor is entered: one interpreter call each.
    for (int i = 0; i < objects; ++i) {
        // This second loop starts only after all objects and states are placed, so an entry script
        // finds the whole floor on the grid. Kind 3 objects are never held back by IsObjectShown,
        // which hides only kind 4.
        const EventRecord& record = g_objectBanks[map][i];
        if (record.nPresent == 1 && record.nKind == 3) RunEntryScript(i + 1);
    }
    for (int j = 0; j < states; ++j) {
        const EventRecord& record = g_floorStates[map][j];
        if (record.nPresent == 1 && record.nKind == 3) RunEntryScript(kFloorStateSlot + j);
    }
}

bool MidiPlaying(int id) { return InRange(id, 0, kMidiCount - 1) && KitIsMusicPlaying(g_midiHandles[id]) == 1; }
bool Mp3Playing(int id) { return InRange(id, 0, kMp3Count - 1) && KitIsSoundPlaying(g_mp3Handles[id]) == 1; }

void StartFieldMusic() {
    const FloorRecord& floor = Floor();
    bool fixed = g_nGeneratedDungeon == -1;
    if (floor.nFieldMidi != -1) {
        int id = floor.nFieldMidi;
        // On a fixed map a track that is already playing runs on without a restart; a generated
        // floor restarts it. MIDI and MP3 numbers share g_nCurrentFieldMusic, so the playing test
        // is also what tells MIDI 5 from MP3 5.
        if (!(id == g_nCurrentFieldMusic && fixed && MidiPlaying(id))) {
            StopMusic();
            PlayMidi(id);
        }
        g_nCurrentFieldMusic = id;
    } else if (floor.nFieldMp3 != -1) {
        int id = floor.nFieldMp3;
        if (!(id == g_nCurrentFieldMusic && fixed && Mp3Playing(id))) {
            StopMusic();
            PlayMp3(id);
        }
        g_nCurrentFieldMusic = id;
    }
}

// ---- talking -------------------------------------------------------------------------------

void Talk() {
    if (!FixedMapValid()) return;
    int dx = 0, dy = 0;
    // Facing is 0 down, 2 up, 4 left, 6 right, for the party and for wandering objects alike.
    switch (g_nPlayerFacing) {
        case 0: dy = 1; break;
        case 2: dy = -1; break;
        case 4: dx = -1; break;
        case 6: dx = 1; break;
        default: break;
    }
    int column = PartyColumn() + dx, row = PartyRow() + dy;
    if (!InRange(row, 0, MapHeight() - 1)) dy = 0;
    if (!InRange(column, 0, MapWidth() - 1)) dx = 0;
    if (dx == 0 && dy == 0) return;
    column = PartyColumn() + dx;
    row = PartyRow() + dy;
    if (!CellOnMap(column, row)) return;
    uint32_t occupant = g_occupancy[row][column];
    if (occupant == 0 || occupant >= static_cast<uint32_t>(kObjectSlots)) return;
    const EventRecord& object = g_objects[occupant];
    if (object.nPresent != 1 || object.nDone != 0) return;
    int first = object.nScript[0];
    if (first == kTouchTrap) return;
    // An exit answers to talking only when its kind is 2 or 4; other kinds work by being stepped
    // on.
    if (first == kLeave && object.nKind != 2 && object.nKind != 4) return;
    if (first == kMessage) PlaySe(kSeTalk);
    // The script is only queued here. UpdateDungeon runs it from the next frame on, while this
    // flag is 1 and no story window is open.
    g_nTalkPending = 1;
    g_nEventSlot = static_cast<int>(occupant);
    g_nEventPc = 0;
}

// ---- walking -------------------------------------------------------------------------------

void Walk() {
    if (!FixedMapValid()) return;
    int column = PartyColumn(), row = PartyRow();
    if (!CellOnMap(column, row)) return;
    // Saves what lies under the party before marking the cell. Without the test, a second call on
    // the same cell would save the mark itself and later put it back as an occupant.
    if (g_occupancy[row][column] != kPartyMark) {
        g_nCellUnderParty = static_cast<int>(g_occupancy[row][column]);
        g_occupancy[row][column] = kPartyMark;
    }
    g_nWalkSpeed = g_nFastWalk ? 2 : 1;
    int dx = 0, dy = 0;
    // Keypad directions. Diagonals count as sideways, so 7 walks left and 9 walks right, and a
    // step never changes both axes.
    switch (g_nDirectionHeld) {
        case 1: case 4: case 7: dx = -1; break;
        case 3: case 6: case 9: dx = 1; break;
        case 2: dy = 1; break;
        case 8: dy = -1; break;
        default: break;
    }
    // Facing is set before the map edge and walls are checked, so the party can turn towards
    // something it cannot enter, which Talk relies on.
    if (dy == 1) g_nPlayerFacing = 0;
    if (dy == -1) g_nPlayerFacing = 2;
    if (dx == -1) g_nPlayerFacing = 4;
    if (dx == 1) g_nPlayerFacing = 6;
    // Holding decide or skip brings the fast walk back to one pixel a frame.
    if (g_nFastWalk && ((g_nPadButtons & kPadDecide) != 0 || g_nSkipHeld)) {
        g_nWalkSpeed = 1;
        g_nCarefulWalk = 1;
    }
    if (!InRange(row + dy, 0, MapHeight() - 1)) dy = 0;
    if (!InRange(column + dx, 0, MapWidth() - 1)) dx = 0;
    if (dx == 0 && dy == 0) return;
    int tc = column + dx, tr = row + dy;
    // An empty cell yields the blank record in slot 0, so the tests below need no separate case
    // for it.
    const EventRecord* occupant = Occupant(tc, tr);
    if (!occupant) return;
    int tile = g_terrain[g_nMapId][tr][tc];
    // Two ways in: a tile that is not a wall with no blocking object on it, or a present object
    // that allows walking onto it. The second works even over a wall, while a present object
    // without nWalkOnto fails both.
    bool overFloor = tile != -1 && (occupant->nWalkOnto == 1 || occupant->nPresent != 1) &&
                     TileAttribute(tile) != kTileWall;
    bool ontoObject = occupant->nWalkOnto == 1 && occupant->nPresent == 1;
    if (!overFloor && !ontoObject) return;
    g_nStepDX = dx;
    g_nStepDY = dy;
    BeginStep();
}

// One frame of state 3; true when the step has ended, which ends the frame.
bool Stepping() {
    if (g_nPlayerMoving) AnimatePlayerStep();
    if (g_nPlayerMoving) return false;
    // The touch event comes before the encounter test. If it takes the party off the dungeon
    // screen, no step is counted and no battle is rolled for.
    if (g_nTouchSlot != 0) RunTouchEvent();
    if (g_nScreenActive[kScreenDungeon] == 0) return true;
    if (g_nEncountersOn == 1 && FixedMapValid() && Floor().groups[0].nUnits[0] != -1 && g_nStepDone == 1) {
        g_nStepsSinceBattle += 1;
        g_generalBlock.nStepCounter += 1;
        // Clearing the flag limits each step to one encounter test. The state is still 3, so the
        // next frame comes through here again, skips this block and returns to state 2.
        g_nStepDone = 0;
        FeedChaserGauge(g_nStepsSinceBattle, 1);
        // ENCOUNTER CALL POINT: the chaser is tested before the random roll.
        if (IsChaserDue())
            StartChaserBattle();
        else if (RollEncounter())
            StartRandomBattle();
        return true;
    }
    g_nDungeonState = 2;
    return true;
}

void Banner() {
    switch (g_nBannerStep) {
        case 0:
            // g_nFloor counts from 0, so floor 0 is shown as 地下 1 階.
            std::snprintf(g_floorBannerText, sizeof g_floorBannerText, "地下 %d 階", g_nFloor + 1);
            g_nFadeInRequest = 1;
            g_nBannerStep = 1;
            break;
        case 1:
            if (g_nFadeInRequest == 0) g_nBannerStep = 2;
            break;
        case 2:
            g_nBannerTimer += 1;
            // The banner stays until its 121st frame unless decide is pressed.
            if (g_nBannerTimer > 120 || g_nButtonPressed[kButtonDecide]) {
                FadeToScreen(kScreenNone, kScreenNone);  // into the dark, then the floor
                g_nBannerStep = 3;
            }
            break;
        default:
            if (g_nFadeOutRequest == 0) {
                g_nBannerStep = 0;
                g_nBannerTimer = 0;
                // State 1 asks for a new fade-in, which brings up the floor after the dark.
                g_nDungeonState = 1;
            }
            break;
    }
}

void OpenCampMenu() {
    PlaySe(kSeToCamp);
    g_nFromDungeon = 1;
    g_nFromTownSelect = 0;
    // Coming back from the menu then only fades in. State 0 would run EnterFloor again and rebuild
    // every object.
    g_nDungeonState = 1;
    FadeToScreen(kScreenDungeon, kScreenCampMenu);
}

bool StoryWindowOpen() { return g_nScreenActive[kScreenStoryWindow] != 0; }

}  // namespace

// Covers the variables defined at the top here and the encounter state. g_nDungeonState, the
// scroll and the party's base position keep their values.
void ResetDungeonState() {
    g_nPreviousMapId = 0;
    g_nRegenerationCount = 0;
    g_nChestCount = 0;
    g_nFloorBattleQuota = 15;
    g_nEncountersOn = 1;
    g_nPlayerFacing = 0;
    g_nPlayerMoving = 0;
    g_nStepProgress = 0;
    g_nWalkSpeed = 0;
    g_nStepDX = 0;
    g_nStepDY = 0;
    g_nFastWalk = 0;
    g_nCarefulWalk = 0;
    g_nCellUnderParty = 0;
    g_nStepDone = 0;
    g_nStepsSinceBattle = 0;
    g_nTalkPending = 0;
    g_nBannerStep = 0;
    g_nBannerTimer = 0;
    g_floorBannerText[0] = '\0';
    g_nWandererSpeed = 1;
    ResetEncounterState();
}

// Exact only between steps, when the scroll is a multiple of 16. After PlaceParty(5, 7) the column
// is 0 + 5; one step right leaves g_nScrollX at -16 and gives 1 + 5 = 6.
int PartyColumn() { return (-g_nScrollX) / 16 - g_nPartyBaseX; }
int PartyRow() { return (-g_nScrollY) / 16 - g_nPartyBaseY; }

void PlaceParty(int column, int row) {
    g_nPartyBaseX = -column;
    g_nPartyBaseY = -row;
    g_nScrollX = 0;
    g_nScrollY = 0;
}

bool IsObjectShown(int i, int item) {
    if (!FixedMapValid() || !InRange(i, 0, kBankObjects - 1)) return true;
    // Only kind 4 objects can be hidden, namely when the party already has the item. An index or
    // map out of range counts as shown.
    return !(g_objectBanks[g_nMapId][i].nKind == 4 && HasItem(item));
}

bool PartyCanStandAt(int map, int column, int row) {
    if (!InRange(map, 0, kMapSlots - 1)) return false;
    const FloorRecord& floor = g_floorRecords[map];
    if (!InRange(column, 0, kMapCols - 1) || !InRange(row, 0, kMapRows - 1) ||
        !InRange(column, 0, floor.nWidth - 1) || !InRange(row, 0, floor.nHeight - 1))
        return false;
    const int tile = g_terrain[map][row][column];
    // A missing tile is refused before any object is looked at; only a wall can be made standable
    // by an object.
    if (tile == -1) return false;
    if (TileAttribute(tile) != kTileWall) return true;
    // Reads the stored bank records, not g_objects, so the answer also holds for a map that is not
    // loaded. An object at nX 80, nY 48 covers column 5, row 3.
    auto standsOnto = [column, row](const EventRecord& r) {
        return r.nPresent == 1 && r.nWalkOnto == 1 && r.nX / 16 == column && r.nY / 16 == row;
    };
    const int objects = InRange(floor.nObjectCount, 0, kBankObjects - 1) ? floor.nObjectCount : 0;
    for (int i = 0; i < objects; ++i)
        if (standsOnto(g_objectBanks[map][i])) return true;
    const int states = floor.nStateEnd - kFloorStateSlot;
    for (int j = 0; j < (InRange(states, 0, kFloorStateCount) ? states : 0); ++j)
        if (standsOnto(g_floorStates[map][j])) return true;
    return false;
}

void EnterFloor() {
    g_nDungeonState = 1;
    g_nEncountersOn = 1;
    ResetChaserGauge();
    FeedChaserGauge(21, 1);
    g_nFloorBattleQuota = 15;
    g_nTalkPending = 0;
    g_nPlayerFacing = 0;
    g_nEventPc = 0;
    g_nTouchSlot = 0;
    g_nPlayerMoving = 0;
    g_nStepProgress = 0;
    g_nWalkSpeed = 0;
    g_nCellUnderParty = 0;
    // Grid and slots are emptied before anything is placed, since PlaceObject looks at both to
    // decide whether a cell is free.
    std::memset(g_occupancy, 0, sizeof g_occupancy);
    for (EventRecord& slot : g_objects) slot = g_objectBanks[0][0];
    g_nPreviousMapId = g_nMapId;
    if (FixedMapValid()) {
        EnterFixedMap();
    } else if (InRange(g_nMapId, kGeneratedMapBase, kGeneratedMapBase + kMapSlots - 1)) {
        EnterGeneratedFloor();
    }
    // Entry scripts have used the event slot and position, so both are cleared before normal play.
    g_nEventPc = 0;
    g_nEventSlot = 0;
    if (!FixedMapValid()) return;  // a map request outside the slots enters nothing
    // The party's own cell is marked at once, so that no wanderer steps onto it before the
    // party's first step.
    int column = PartyColumn(), row = PartyRow();
    if (CellOnMap(column, row) && g_occupancy[row][column] != kPartyMark) {
        g_nCellUnderParty = static_cast<int>(g_occupancy[row][column]);
        g_occupancy[row][column] = kPartyMark;
    }
    StartFieldMusic();
    g_nFastWalk = HasItem(kFastWalkItem) ? 1 : 0;
}

void BeginStep() {
    int column = PartyColumn() + g_nStepDX, row = PartyRow() + g_nStepDY;
    if (CellOnMap(column, row)) {
        uint32_t v = g_occupancy[row][column];
        // The touched object is noted at the start of the step, but its event runs in Stepping
        // once the party has arrived.
        if (v > 0 && v < static_cast<uint32_t>(kObjectSlots) && g_objects[v].nPresent == 1 &&
            IsMeetingWord(g_objects[v].nScript[0]))
            g_nTouchSlot = static_cast<int>(v);
        // The target is reserved at once so that no wandering object enters it during the step. An
        // object already there stays on the grid, and the next Walk saves it before marking the
        // cell.
        if (v == 0) g_occupancy[row][column] = kPartyMark;
    }
    g_nPlayerMoving = 1;
    g_nDungeonState = 3;
}

void AnimatePlayerStep() {
    int speed = g_nWalkSpeed;
    switch (g_nPlayerFacing) {
        // The map scrolls against the walking direction while the party keeps its place on the
        // screen.
        case 0: g_nScrollY -= speed; break;
        case 2: g_nScrollY += speed; break;
        case 4: g_nScrollX += speed; break;
        case 6: g_nScrollX -= speed; break;
        default: break;
    }
    g_nStepProgress += speed;
    // A step is 16 pixels: 16 frames at speed 1, 8 at speed 2. A speed that does not divide 16
    // would leave the scroll off the cell grid.
    if (g_nStepProgress <= 15) return;
    g_nStepDone = 1;
    int column = PartyColumn(), row = PartyRow();
    // The scroll already gives the new cell, so going one cell back against the facing finds the
    // one just left.
    switch (g_nPlayerFacing) {
        case 0: row -= 1; break;
        case 2: row += 1; break;
        case 4: column += 1; break;
        case 6: column -= 1; break;
        default: break;
    }
    if (InRange(column, 0, kMapCols - 1) && InRange(row, 0, kMapRows - 1) &&
        g_occupancy[row][column] == kPartyMark)
        g_occupancy[row][column] = static_cast<uint32_t>(g_nCellUnderParty);
    g_nWalkSpeed = 0;
    g_nCellUnderParty = 0;
    g_nStepProgress = 0;
    g_nPlayerMoving = 0;
}

void StartWandererSteps() {
    g_nWandererSpeed = 1;
    if (!FixedMapValid()) return;
    int objects = ObjectCount();
    for (int i = 1; i <= objects; ++i) {
        EventRecord& w = g_objects[i];
        if (w.nMoving || w.nPresent != 1 || w.nMoveType != 2) continue;
        int column, row;
        if (!ObjectCell(w, &column, &row)) continue;
        w.nWait += 1;
        int dx = 0, dy = 0;
        switch (w.nFacing) {
            case 6: dx = 1; break;
            case 4: dx = -1; break;
            case 2: dy = -1; break;
            case 0: dy = 1; break;
            default: break;
        }
        // At the map edge the target becomes the object's own cell, which holds its slot number
        // and so counts as occupied: no step starts.
        if (!InRange(column + dx, 0, MapWidth() - 1)) dx = 0;
        if (!InRange(row + dy, 0, MapHeight() - 1)) dy = 0;
        w.nStepDx = dx;
        w.nStepDy = dy;
        int tc = column + dx, tr = row + dy;
        int tile = g_terrain[g_nMapId][tr][tc];
        // A step needs 60 frames of waiting and a free floor tile. The target is claimed here,
        // before moving, so two objects cannot choose the same cell.
        if (tile != -1 && g_occupancy[tr][tc] == 0 && TileAttribute(tile) == kTileFloor && w.nWait > 59) {
            w.nWait = 60;
            g_occupancy[tr][tc] = static_cast<uint32_t>(i);
            w.nMoving = 1;
        }
    }
}

void MoveWanderers() {
    if (!FixedMapValid()) return;
    int objects = ObjectCount();
    for (int i = 1; i <= objects; ++i) {
        EventRecord& w = g_objects[i];
        if (w.nPresent != 1 || w.nMoveType != 2) continue;
        int column, row;
        if (!w.nMoving) {
            // Still standing after the wait means the way was blocked, so a new facing is drawn
            // each frame until a step can start.
            if (w.nWait > 59) {
                w.nStepProgress = 0;
                int r = std::rand() % 7;
                // Of the draws 0 to 6, the four even ones are facings; the three odd ones keep the
                // old direction.
                if (r % 2 == 0) w.nFacing = r;
                if (ObjectCell(w, &column, &row)) g_occupancy[row][column] = static_cast<uint32_t>(i);
            }
            continue;
        }
        int speed = g_nWandererSpeed;
        switch (w.nFacing) {
            case 0: w.nY += speed; break;
            case 2: w.nY -= speed; break;
            case 4: w.nX -= speed; break;
            case 6: w.nX += speed; break;
            default: break;
        }
        w.nStepProgress += speed;
        if (w.nStepProgress <= 15) continue;
        if (ObjectCell(w, &column, &row)) {
            switch (w.nFacing) {
                case 0: row -= 1; break;
                case 2: row += 1; break;
                case 4: column += 1; break;
                case 6: column -= 1; break;
                default: break;
            }
            // The new cell was claimed when the step began, so only the one left behind has to be
            // freed.
            if (InRange(column, 0, kMapCols - 1) && InRange(row, 0, kMapRows - 1)) g_occupancy[row][column] = 0;
        }
        w.nStepProgress = 0;
        int r = std::rand() % 7;
        if (r % 2 == 0) w.nFacing = r;
        w.nMoving = 0;
        w.nWait = 0;
        break;
    }
}

void RunObjectEvent() { RunEventScript(g_nRunModeMap); }

void RunTouchEvent() { RunTouchScript(g_nRunModeMap); }

void UpdateDungeon() {
    if (g_nDungeonState == 0) {
        EnterFloor();
        return;
    }
    if (g_nDungeonState == 1) {
        g_nDungeonState = 2;
        g_nFadeInRequest = 1;
    }
    // The request made in state 1 stops the same frame here, so nothing moves and no input counts
    // until the fade-in is over.
    if (g_nFadeInRequest == 1) return;
    if (g_nEventPopupLock == 1) return;
    if (g_nTalkPending == 1 && !StoryWindowOpen()) {
        // Returning here keeps the party and the wandering objects still while a script runs.
        RunObjectEvent();
        return;
    }
    if (g_nDungeonState == 2 && !StoryWindowOpen()) {
        g_nStepDX = 0;
        g_nStepDY = 0;
        if (g_nButtonPressed[kButtonDecide]) {
            Talk();
            return;
        }
        if (g_nButtonPressed[kButtonCancel]) {
            OpenCampMenu();
            return;
        }
        // 5 is the keypad's centre and means no direction. Walk may set state 3, and the test
        // below then moves the first pixels in the same frame.
        if (!g_nPlayerMoving && g_nDirectionHeld != 0 && g_nDirectionHeld != 5) Walk();
    }
    if (g_nDungeonState == 3 && Stepping()) return;
    if (g_nDungeonState == 100) Banner();
    if (!StoryWindowOpen() && g_nEncounterTransition == 0) {
        StartWandererSteps();
        MoveWanderers();
    }
}
