// The save conversion screen, opened from the title menu: a save of the previous edition
// (tagged "ZQV") is chosen from its own folder, checked, and taken over: its roster, inventory
// and progress block become the game, the old party steps aside, this edition's hero joins, and
// a new story begins. The previous edition's files are only ever read.
#pragma once

const int kConvertPathBytes = 61;
const int kConvertMessageBytes = 61;

enum ConvertState {
    kConvertEnter = 0,
    kConvertFadeIn = 1,
    kConvertChoose = 2,
    kConvertCheck = 3,
    kConvertImport = 4,
    kConvertDone = 5,
};
// Sub-states of checking and importing.
enum ConvertSubState { kConvertAct = 0, kConvertRefused = 1 };

// ---- Conversion screen state ------------------------------------------------------------------
extern int g_nConvertState;     // ConvertState
extern int g_nConvertSubState;  // ConvertSubState, in the check and import states
extern int g_nConvertCursor;    // 0..2 a book, 3 戻る
extern int g_nConvertWait;
extern char g_convertMessage[kConvertMessageBytes];
extern int g_nConvertMessageShown;  // 1: the message replaces the list
// The previous edition's files.
extern char g_convertSystemDataPath[kConvertPathBytes];
extern char g_convertSlotPaths[5][kConvertPathBytes];

void ResetConvertState();

void SetConvertPaths();
// Whether the chosen slot file is a save of the previous edition; a refusal puts its reason into
// the screen's message. The file is only read into the staging area.
int CheckConvertSource(const char* path);
int CheckConvertSourceZQV(const char* path);

void UpdateConvertScreen();
void DrawConvertScreen();
