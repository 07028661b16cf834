// Keyboard and joypad polling into the shared input words, and the cursor helpers.
#pragma once

extern int g_nDirection;      // numpad digit with repeat; 0 between steps
extern int g_nDirectionHeld;  // held this frame, no repeat
extern int g_nPadButtons;     // pad bits held this frame (pad mode)
extern int g_nButtonPressed[11];  // one-shot: [0] decide, [1] cancel, [2] third, [3] fourth
extern int g_nSkipHeld;       // Space held (keyboard mode)
extern int g_nZHeld;          // Z held (keyboard mode)
extern int g_nPadMode;
extern int g_nKeyboardMode;

extern int g_nPadState;
extern int g_nPadStatePrev;
extern int g_nPadSampleCount;
extern unsigned char g_keyState[256];
extern int g_nKeyDirRepeat;
extern int g_nKeyButtonRepeat;
extern const int g_padDirTable[16];
extern const int g_keyDirTable[16];

// Key codes the game reads.
enum KeyCode {
    kKeyEscape = 1, kKeyQ = 16, kKeyW = 17, kKeyEnter = 28, kKeyA = 30, kKeyS = 31, kKeyD = 32,
    kKeyZ = 44, kKeyX = 45, kKeyC = 46, kKeyV = 47, kKeyB = 48, kKeyRShift = 54, kKeySpace = 57,
    kKeyPad8 = 72, kKeyPad4 = 75, kKeyPad6 = 77, kKeyPadPlus = 78, kKeyPad2 = 80, kKeyPad0 = 82,
    kKeyPadPeriod = 83, kKeyPadEnter = 156, kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205,
    kKeyDown = 208,
};

bool IsJoypadPresent();
int ReadPadDirection();
int ReadPadDirectionHeld();
int ReadPadButtons();
void ReadKeyboard();
int IsKeyDown(int code);
int ReadKeyDirectionHeld();
int ReadKeyDirection();
void ReadKeyButtons();
bool IsDirUp(int d);
bool IsDirDown(int d);
bool IsDirLeft(int d);
bool IsDirRight(int d);
int MoveCursorVertical(int value, int min, int max, int seId);
int MoveCursorHorizontal(int value, int min, int max, int seId);
int MoveValueUpDown(int value, int min, int max, int seId);
int GetSelectColor(int index, int cursor);
int PickIfSelected(int index, int cursor, int normal, int selected);
// Clears the one-shot words after the update pass.
void ClearButtonPresses();
// Resets every input word and counter (start of a test, a new game's mode choice).
void ResetInput();

