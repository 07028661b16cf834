// Keyboard and joypad polling into the shared input words, and the cursor helpers.
#pragma once

// The one-shot words of g_nButtonPressed: g_nButtonPressed[kButtonDecide] is 1 on the frame
// decide is pressed. The words from kButtonFifth on are set by the poll and read by nobody.
enum Button : int {
    kButtonDecide = 0,
    kButtonCancel = 1,
    kButtonThird = 2,
    kButtonFourth = 3,
    kButtonFifth = 4,
};
const int kButtonCount = 11;

// The pad bits of g_nPadButtons (pad 1 merged with the keyboard): four directions, then eleven
// buttons from kPadDecide up, one bit each.
enum PadBit : int {
    kPadDown = 0x01,
    kPadLeft = 0x02,
    kPadRight = 0x04,
    kPadUp = 0x08,
    kPadDecide = 0x10,    // button 1 (Z)
    kPadCancel = 0x20,    // button 2 (X)
    kPadThird = 0x40,     // button 3 (C): held, it hurries texts and waits
    kPadFourth = 0x80,    // button 4 (A)
    kPadButton5 = 0x100,
    kPadButton6 = 0x200,
    kPadButton7 = 0x400,
    kPadButton8 = 0x800,
    kPadButton9 = 0x1000,
    kPadButton10 = 0x2000,
    kPadButton11 = 0x4000,
};
// What KitGetPadInput reads: pad 1 merged with the keyboard.
const int kPadInputPadAndKeys = 0x1001;

// ---- Input state: the poll writes it, every screen reads it --------------------------------
extern int g_nDirection;      // numpad digit with repeat; 0 between steps
extern int g_nDirectionHeld;  // held this frame, no repeat
extern int g_nPadButtons;     // pad bits held this frame (pad mode)
extern int g_nButtonPressed[kButtonCount];  // one-shot, by Button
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
// Whether the decide button is held down this frame: the pad's button 1 in pad mode (the
// keyboard's Z counts there too), Enter, Z or numpad Enter in keyboard mode.
bool IsDecideButtonHeld();
// The total a list's page line shows ("page / total"): the pages that hold some of its `rows`
// rows, at least one, and never fewer than the page shown (0-based `page`). A list's page limit
// is its capacity, not what it holds.
int CountShownPages(int rows, int rowsPerPage, int page);
// Clears the one-shot words after the update pass.
void ClearButtonPresses();
// Resets every input word and counter (start of a test or a journey). The mode words stay.
void ResetInputState();

