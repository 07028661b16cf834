// Saved games: one slot file per save (the raw live state, every byte masked) and the system
// data file holding a summary header of every slot for the save and load screens.
//
// Writes never leave a half-written file behind: the new bytes go to a temporary file beside
// the old one, which is replaced only once everything is on the disk; the book a save replaces
// is kept beside it as its previous copy. Every book carries a check value over all its bytes.
// Reads take the whole file, check its size, its check value and the range of every value used
// as an id, level, index or count, and only then touch the live state. A book that fails is
// damaged, never "empty": the screens say so and offer its previous copy.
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
// read (capacity + 1 means the file is longer), -1 when there is no such file, -2 when it
// cannot be opened or read (no permission, a folder, a read error).
long ReadWholeFile(const char* path, unsigned char* buffer, size_t capacity);

// Where the check value of a book lies in its file (the progress block's word +964).
constexpr size_t kBookCheckOffset = offsetof(SaveImage, general) + offsetof(GeneralBlock, nBookCheck);

// What a look at a slot file found.
enum BookStatus {
    kBookWhole = 0,     // the layout asked for, its check value matches (or it has none), every value in range
    kBookMissing,       // no file there
    kBookUnreadable,    // something there that cannot be read (a folder, no permission, a read error)
    kBookWrongSize,     // empty, cut short or too long
    kBookCheckFailed,   // its bytes do not match its check value
    kBookOutOfRange,    // a value no save of this game holds
};
// Neither whole nor missing.
bool IsDamagedBook(int status);
// A few English words for standard error ("cut short or too long", ...).
const char* BookStatusText(int status);

// ---- state ------------------------------------------------------------------------------------
extern char g_systemDataPath[kSavePathBytes];
extern char g_slotPaths[kSlotFileCount][kSavePathBytes];
// The previous copy of each book: its path with ".bak".
extern char g_previousSlotPaths[kSlotFileCount][kSavePathBytes];
extern SlotHeader g_slotHeaders[kSlotHeaderCount + 1];  // five and the blank one
extern int g_nSlotCount;                                 // slots the screens offer (3)
// The staging area of the check read and of every load: filled and checked whole before any
// block reaches the live state.
extern SaveImage g_saveStaging;

// What the save and load screens show of each book, found by ExamineBooks: its status
// (kBookWhole until it has been looked at, so the headers read show as they are), whether the
// previous copy of a damaged book would load, and that copy's own summary (blank unless whole).
extern int g_nBookStatus[kSlotHeaderCount];
extern int g_nPreviousCopyWhole[kSlotHeaderCount];
extern SlotHeader g_previousCopyHeaders[kSlotHeaderCount];

// ---- paths and headers --------------------------------------------------------------------
void SetSavePaths();
// Copies the blank header over the five headers (and itself); no book has been looked at.
void ClearSlotHeaders();
// The screens offer three slots.
void SetSlotCount();
// 0..g_nSlotCount-1.
int IsValidSlot(int slot);
// Reads the five headers. A missing file returns 0 silently and leaves the headers as they
// are; a file that is not exactly five headers long (or cannot be read) shows
// "システムデータロードに失敗" (ReadFileエラー) in the message window, names the file on standard
// error and returns 0, the headers unchanged. A header that fails CheckSlotHeader is read as
// blank. No book has been looked at afterwards.
int ReadSystemData(const char* path);
// Writes the five headers to the system data path, replacing the old file only once the new
// one is complete; a failure shows the message of its kind in the message window and returns 0.
int WriteSystemData();
// Looks at the books the screens offer (slots 0..g_nSlotCount-1) and makes the list tell the
// truth: a whole book whose header is blank, damaged or not its own (a save cut off between
// writing the book and its summary) gets its header rebuilt from the book itself; the header of
// a missing book is cleared; a damaged book is named on standard error, marked in
// g_nBookStatus and its previous copy looked at.
void ExamineBooks();
void ExamineBook(int slot);
// Looks at the previous copy of a book: whether it would load (1) and its summary, into
// g_nPreviousCopyWhole and g_previousCopyHeaders. The staging area holds the copy afterwards.
int ExaminePreviousCopy(int slot);
// The header a book's blocks give: the party's names and levels, the play time and the place the
// book keeps (for a book of an older build without one: the first open main-story chapter, or
// nothing for a save made in the labyrinth).
void DeriveSlotHeader(const SaveImage& image, SlotHeader* header);
// Whether two headers tell the same: names, levels and time, and the place when `withPlace`.
bool SameSlotHeader(const SlotHeader& a, const SlotHeader& b, bool withPlace);
// A header the screens can show: levels 0..180, play time words in their ranges, every text
// valid Shift-JIS that ends inside its field.
bool CheckSlotHeader(const SlotHeader& h);
// A text of valid Shift-JIS (code page 932) that ends inside its field of `size` bytes.
bool IsFieldText(const char* text, size_t size);
// Fills header `slot` from the live state: the place (the talked-to object's name in the
// dungeon, else the first open main-story facility), the roster's names and levels, the time.
void BuildSlotHeader(int slot);
// Records in the progress block that the save is made inside the dungeon, with map and cell.
void StoreDungeonPosition();

// ---- slot files ---------------------------------------------------------------------------
// Writes this edition's tag into the progress block, then the slot file.
int SaveGameToSlot(const char* path);
int WriteSlotFile(const char* path);
// The save screen's write: the slot file of `slot` (with the tag, its place and its check
// value) and the system data file. Both are written beside the old files first; then the new
// summary replaces the old one, the old book is kept as the previous copy (when it is whole),
// and the new book replaces the old one. 1 only when the book and its summary are both in place;
// a failure (0) is named with its folder and reason on standard error, LastSaveError tells why,
// and the previous save stays loadable: a summary that could not be put in place leaves the old
// book where it was.
int SaveSlotAndSystemData(int slot);
// The C library's error number of the last failed save (0 after a success), and the reason in
// a few words of the game's own for the save screen.
int LastSaveError();
const char* SaveErrorText(int error);
// The C library's error number when the last save could not renew the book's previous copy
// (the save itself may have succeeded: the copy there, if any, is then older than the book it
// replaced); 0 when the copy was renewed or there was nothing to keep.
int LastPreviousCopyError();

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

// Reads and checks a whole file into the staging area: a BookStatus (`blocks` as ExamineSlotFile).
int ExamineSlotPath(const char* path, int blocks);

// ---- checks, shared with the fuzz targets -------------------------------------------------
// Checks the blocks of a staged image: `blocks` 3 (roster, inventory, progress block) or 5.
bool CheckSaveImage(const SaveImage& image, int blocks);
// The check value of a stored (masked) slot file of this edition's length: CRC-32 of its
// unmasked bytes with the check word counted as 0; never 0 (0 stands for "none").
unsigned BookCheckOf(const unsigned char* stored, size_t size);
// Writes the check value into a stored slot file of this edition's length.
void SealSlotFile(unsigned char* stored, size_t size);
// Unmasks a slot file of `size` bytes into *image and checks it: a BookStatus. `blocks` 5: this
// edition's layout, every block. `blocks` 3: a file of either edition's layout, of which only
// the roster, inventory and progress block are unmasked and range-checked (the rest of *image
// is left as it was). A file of this edition's length carrying a check value must match it.
int ExamineSlotFile(const unsigned char* data, size_t size, int blocks, SaveImage* image);
// ExamineSlotFile == kBookWhole.
bool ParseSlotFile(const unsigned char* data, size_t size, int blocks, SaveImage* image);
// Copies a system data file of `size` bytes into five headers; false unless it is exactly five
// headers long. A header that fails CheckSlotHeader is blank in `headers`, and its bit (1 << k)
// is set in *damaged when that is given.
bool ParseSystemData(const unsigned char* data, size_t size, SlotHeader* headers, int* damaged = nullptr);

// ---- after a load -------------------------------------------------------------------------
// Once per save: recomputes the EXP words of the roster's fix classes from their curves.
void FixUpLoadedGame();
// A game saved in the dungeon resumes on its cell only when the party can stand there on the
// map the new game set up; otherwise it resumes where a game saved outside would (the hub or
// the town), so a damaged slot never puts the party in a wall. True when the cell is kept.
bool KeepSavedCellWithinReach();
int IsExpCurveFixClass(int unitId);
