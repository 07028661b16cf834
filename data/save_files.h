// Saved games: one slot file per save (the raw live state, every byte masked) and the system
// data file holding a summary header of every slot for the save and load screens.
//
// Writes never leave a half-written file behind: the new bytes go to a temporary file beside
// the old one, which is replaced only once everything is on the disk. Reads take the whole
// file, check its size and the range of every value used as an id, level, index or count, and
// only then touch the live state.
#pragma once

#include <cstddef>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"

enum {
    kSlotFileCount = 5,            // files 1..5 exist in the format; the screens offer three
    kSlotHeaderCount = 5,          // headers kept in the system data file
    kBlankSlotHeader = 5,          // the sixth, all-zero header
    kSavePathBytes = 61,
    kSlotPlaceBytes = 61,
    kSlotNameBytes = 31,
    kSlotFileBytes = 808880,
    kPreviousSlotFileBytes = 708868,  // the previous edition: no progress tables
    kSystemDataBytes = 3920,
};

// The summary of one slot. An empty slot has level 0 in its first level word.
struct SlotHeader {
    char szPlace[kSlotPlaceBytes];              // +0   where the game was saved
    char szNames[kRosterCount][kSlotNameBytes]; // +61  name of each roster slot
    char padding[3];                            // +681
    int nLevels[kRosterCount];                  // +684 level of each roster slot, 0 empty
    int nPlayTime[5];                           // +764 frames, seconds, minutes, hours, fifth word
};
static_assert(sizeof(SlotHeader) == 784, "SlotHeader is saved raw");
static_assert(offsetof(SlotHeader, szNames) == 61, "layout");
static_assert(offsetof(SlotHeader, nLevels) == 684, "layout");
static_assert(offsetof(SlotHeader, nPlayTime) == 764, "layout");
static_assert(kSlotHeaderCount * sizeof(SlotHeader) == kSystemDataBytes, "system data file");

// The live blocks a slot file holds, back to back in file order.
struct SaveImage {
    UnitRecord roster[kRosterCount];                       // 41680
    InventoryEntry inventory[kInventoryCapacity];          // 120000
    GeneralBlock general;                                  // 1188
    EventRecord floorStates[kMapCount][kFloorStateCount];  // 546000
    ProgressTables progress;                               // 100012
};
static_assert(sizeof(SaveImage) == kSlotFileBytes, "slot file");
static_assert(offsetof(SaveImage, inventory) == 41680, "layout");
static_assert(offsetof(SaveImage, general) == 161680, "layout");
static_assert(offsetof(SaveImage, floorStates) == 162868, "layout");
static_assert(offsetof(SaveImage, progress) == kPreviousSlotFileBytes, "layout");

// Every byte of a slot file (and of the record files) is the stored byte XOR this value.
extern const unsigned char kSaveMask;
void ApplySaveMask(unsigned char* bytes, size_t size);
// Reads at most capacity + 1 bytes of a file into buffer (which holds capacity + 1): the count
// read (capacity + 1 means the file is longer), -1 when the file cannot be opened, -2 when
// reading fails.
long ReadWholeFile(const char* path, unsigned char* buffer, size_t capacity);

// ---- state ------------------------------------------------------------------------------------
extern char g_systemDataPath[kSavePathBytes];
extern char g_slotPaths[kSlotFileCount][kSavePathBytes];
extern SlotHeader g_slotHeaders[kSlotHeaderCount + 1];  // five and the blank one
extern int g_nSlotCount;                                 // slots the screens offer (3)
// The staging area of the check read and of every load: filled and checked whole before any
// block reaches the live state.
extern SaveImage g_saveStaging;

// ---- paths and headers --------------------------------------------------------------------
void SetSavePaths();
// Copies the blank header over the five headers (and itself).
void ClearSlotHeaders();
// The screens offer three slots.
void SetSlotCount();
// 0..g_nSlotCount-1.
int IsValidSlot(int slot);
// Reads the five headers. A missing file returns 0 silently and leaves the headers as they
// are; a file that is not exactly five headers long shows "システムデータロードに失敗"
// (ReadFileエラー) and returns 0, the headers unchanged.
int ReadSystemData(const char* path);
// Writes the five headers to the system data path, replacing the old file only once the new
// one is complete; a failure shows the message box of its kind and returns 0.
int WriteSystemData();
// Fills header `slot` from the live state: the place (the talked-to object's name in the
// dungeon, else the first open main-story facility), the roster's names and levels, the time.
void BuildSlotHeader(int slot);
// Records in the progress block that the save is made inside the dungeon, with map and cell.
void StoreDungeonPosition();

// ---- slot files ---------------------------------------------------------------------------
// Writes this edition's tag into the progress block, then the slot file.
int SaveGameToSlot(const char* path);
int WriteSlotFile(const char* path);
// The save screen's write: the slot file of `slot` (with the tag) and the system data file.
// Both are written beside the old files first; the old ones are replaced only when both new
// ones are complete, so a failure (returned as 0) leaves the previous save and headers whole.
int SaveSlotAndSystemData(int slot);

// Reads and checks a whole slot file into the staging area, then copies every block to the
// live state. 0 (and nothing live changed) for a missing, short, long or damaged file.
int ReadSlotFile(const char* path);
int LoadGameFromSlot(const char* path);
// Reads a slot file of either edition's layout and checks its roster, inventory and progress
// block into the staging area only; the live state is not touched. `previous` picks the
// inventory size of the previous edition's layout (the same 5000 entries).
int ReadSlotFileForCheck(const char* path, int previous);
// Reads and checks a whole previous-edition slot file, then copies its roster, inventory and
// progress block to the live state.
int ReadPreviousSlotFile(const char* path);
// The two halves of ReadPreviousSlotFile: the whole-file read and check into the staging area
// (1; the live state is not touched), then the copy of the three staged blocks to the live state.
int StagePreviousSlotFile(const char* path);
void CommitStagedPreviousSlot();
// Whole-file read and check of this edition's layout into the staging area (1), without
// touching the live state; CommitStagedSlot then copies every staged block to the live state.
int StageSlotFile(const char* path);
void CommitStagedSlot();
// True when the progress block carries exactly the tag (compared within its 10 bytes).
bool HasEditionTag(const GeneralBlock& block, const char* tag);

int GetSlotInventoryCount();
int GetPreviousInventoryCount();
int GetInventoryCountFor(int previous);

// ---- checks, shared with the fuzz targets -------------------------------------------------
// Checks the blocks of a staged image: `blocks` 3 (roster, inventory, progress block) or 5.
bool CheckSaveImage(const SaveImage& image, int blocks);
// Unmasks a slot file of `size` bytes into *image and checks it. `blocks` 5: this edition's
// layout, every block. `blocks` 3: a file of either edition's layout, of which only the roster,
// inventory and progress block are unmasked and checked (the rest of *image is left as it was).
bool ParseSlotFile(const unsigned char* data, size_t size, int blocks, SaveImage* image);
// Copies a system data file of `size` bytes into five headers; false unless it is exactly five
// headers long. Texts without an end inside their fields are cut at the field's last byte.
bool ParseSystemData(const unsigned char* data, size_t size, SlotHeader* headers);

// ---- after a load -------------------------------------------------------------------------
// Once per save: recomputes the EXP words of the roster's fix classes from their curves.
void FixUpLoadedGame();
// A game saved in the dungeon resumes on its cell only when the party can stand there on the
// map the new game set up; otherwise it resumes where a game saved outside would (the hub or
// the town), so a damaged slot never puts the party in a wall. True when the cell is kept.
bool KeepSavedCellWithinReach();
int IsExpCurveFixClass(int unitId);
