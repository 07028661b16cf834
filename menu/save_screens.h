// The save and load screens: three books of memory to choose from, the summary of the book
// under the cursor, and a message while the game is written or read. The save screen is
// opened from the scenario hub and by a save point in the dungeon; the load screen from the
// title menu.
#pragma once

#include <cstddef>

struct SlotHeader;

// ---- save screen state ----------------------------------------------------------------------
// 0 start, 1 choose, 2 write (one frame), 3 done-wait.
extern int g_nSaveScreenState;
extern int g_nSaveScreenWait;
extern int g_nSaveScreenCursor;  // 0..2 a book, 3 戻る; kept between visits
extern char g_saveScreenMessage[41];
extern char g_saveScreenReason[61];  // why a save (or the renewal of its previous copy) failed
extern char g_saveScreenNote[61];    // a save that went through without renewing its previous copy
void ResetSaveScreenState();

// ---- load screen state ----------------------------------------------------------------------
// 0 start, 1 choose, 2 read (one frame), 3 done-wait, 4 refused-wait, 5 a damaged book whose
// previous copy is offered (decide loads it, cancel goes back to the choice).
extern int g_nLoadScreenState;
extern int g_nLoadScreenWait;
extern int g_nLoadScreenCursor;  // 0..2 a book, 3 戻る; kept between visits
extern char g_loadScreenMessage[61];
extern int g_nLoadFromPrevious;  // 1: state 2 reads the book's previous copy
extern int g_nLoadCheckStatus;   // what the last CheckLoadSlot found (a BookStatus)
void ResetLoadScreenState();

void UpdateSaveScreen();
void DrawSaveScreen();
void UpdateLoadScreen();
void DrawLoadScreen();

// The drawing shared with the conversion screen.
enum SlotPrompt { kPromptSave = 0, kPromptLoad = 1, kPromptConvert = 2 };
// The panel of the three books and 戻る, the cursor's entry in cyan.
void DrawSlotBooks(int cursor);
// The place, play time and first four members of a slot; nothing for an empty slot.
void DrawSlotInfo(int slot);
// The band at the bottom with the prompt.
void DrawSlotPrompt(int prompt);
// A one-line message centred in green.
void DrawSlotMessage(const char* text);
// A centred line of the message, `line` lines below the first, in a colour.
void DrawSlotMessageLine(const char* text, int line, int r, int g, int b);
// "Play Time  h:mm:ss" of a summary, into text.
void FormatPlayTime(const SlotHeader& h, char* text, size_t size);

// Whether a slot file can be loaded by this edition; a refusal puts its reason into the load
// screen's message ("empty", damaged or another game's) and g_nLoadCheckStatus tells which.
int CheckLoadSlot(const char* path);
int CheckLoadSlotYKT(const char* path);
// Runs after a successful load; nothing to do in this edition.
void AfterLoadHook();
