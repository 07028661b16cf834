/*
 * Turns the pad or the keyboard into shared input words: a direction as a numpad digit, one-shot
 * button words and held states. On each poll the direction read takes a fresh sample, and the held
 * and button reads then work from it. The button reads only set the one-shot words, which stay set
 * until ClearButtonPresses wipes them. The cursor helpers turn the current direction into a
 * clamped step with a sound.
 */
#include "frame/input.h"

#include <cstring>

#include "frame/sound.h"
#include "platform/kit.h"

int g_nDirection = 0;
int g_nDirectionHeld = 0;
int g_nPadButtons = 0;
int g_nButtonPressed[kButtonCount];
int g_nSkipHeld = 0;
int g_nZHeld = 0;
int g_nPadMode = 0;
int g_nKeyboardMode = 1;

int g_nPadState = 0;
int g_nPadStatePrev = 0;
int g_nPadSampleCount = 0;
unsigned char g_keyState[256];
int g_nKeyDirRepeat = 0;
int g_nKeyButtonRepeat = 0;

// Indexed by a mask of up 1, down 2, left 4 and right 8. Up with left is 5 and gives 7, down with
// right is 10 and gives 3; a mask holding two opposite directions gives 0.
const int g_padDirTable[16] = {0, 8, 2, 0, 4, 7, 1, 0, 6, 9, 3, 0, 0, 0, 0, 0};
const int g_keyDirTable[16] = {0, 8, 2, 0, 4, 7, 1, 0, 6, 9, 3, 0, 0, 0, 0, 0};

namespace {

const int kPadRepeatFrames = 10;
int s_nPadDirPrevMask = 0;

int PadMask(int bits) {
    int mask = 0;
    if (bits & kPadUp) mask |= 1;
    if (bits & kPadDown) mask |= 2;
    if (bits & kPadLeft) mask |= 4;
    if (bits & kPadRight) mask |= 8;
    return mask;
}

}  // namespace

bool IsJoypadPresent() { return KitGetJoypadCount() > 0; }

// The pad's direction behaves like the keyboard's: a new press is reported at once, a held
// direction again every ten frames, and 0 on the frames between.
int ReadPadDirection() {
    g_nPadState = KitGetPadInput(kPadInputPadAndKeys);
    int mask = PadMask(g_nPadState);
    int result = 0;
    if (mask == 0) {
        g_nPadSampleCount = 0;
    } else if (mask != s_nPadDirPrevMask || g_nPadSampleCount <= 0) {
        result = g_padDirTable[mask];
        g_nPadSampleCount = kPadRepeatFrames;
    }
    // Counting down on the reporting frame too makes the period exactly ten: the count leaves the
    // press at 9 and is 0 when the tenth frame after it is polled.
    if (g_nPadSampleCount > 0) --g_nPadSampleCount;
    s_nPadDirPrevMask = mask;
    return result;
}

int ReadPadDirectionHeld() { return g_padDirTable[PadMask(g_nPadState)]; }

int ReadPadButtons() {
    for (int k = 0; k < kButtonCount; ++k) {
        // The bit runs from 0x10 for k = 0 to 0x4000 for k = 10. A button counts only on the frame
        // its bit appears, so unlike a key it does not repeat while held.
        int bit = kPadDecide << k;
        if ((g_nPadState & bit) && !(g_nPadStatePrev & bit)) g_nButtonPressed[k] = 1;
    }
    g_nPadStatePrev = g_nPadState;
    return g_nPadState;
}

void ReadKeyboard() {
    unsigned char raw[256];
    KitGetKeyStates(raw);
    for (int i = 0; i < 256; ++i) g_keyState[i] = raw[i] == 1 ? 2 : 0;
}

int IsKeyDown(int code) { return (code >= 0 && code < 256) ? g_keyState[code] : 0; }

namespace {

int HeldDirectionMask() {
    int mask = 0;
    if (IsKeyDown(kKeyUp) || IsKeyDown(kKeyPad8) || IsKeyDown(kKeyW)) mask |= 1;
    if (IsKeyDown(kKeyDown) || IsKeyDown(kKeyPad2) || IsKeyDown(kKeyS)) mask |= 2;
    if (IsKeyDown(kKeyLeft) || IsKeyDown(kKeyPad4) || IsKeyDown(kKeyA)) mask |= 4;
    if (IsKeyDown(kKeyRight) || IsKeyDown(kKeyPad6) || IsKeyDown(kKeyD)) mask |= 8;
    return mask;
}

}  // namespace

int ReadKeyDirectionHeld() { return g_keyDirTable[HeldDirectionMask()]; }

// One wait serves all directions and runs on through a release or a change of keys: after a report
// on frame 0, frames 1 to 9 give 0 and frame 10 looks at the keys again.
int ReadKeyDirection() {
    ReadKeyboard();
    if (g_nKeyDirRepeat >= 1) --g_nKeyDirRepeat;
    if (g_nKeyDirRepeat < 1) g_nKeyDirRepeat = 0;
    if (g_nKeyDirRepeat != 0) return 0;
    int mask = HeldDirectionMask();
    if (mask != 0) g_nKeyDirRepeat = 10;
    return g_keyDirTable[mask];
}

// One 20-frame wait covers all the bound keys: after a press none of them counts until it runs
// out, and a key still held then fires again. Space and Z as held keys are read on every frame.
void ReadKeyButtons() {
    if (g_nKeyButtonRepeat >= 1) --g_nKeyButtonRepeat;
    if (g_nKeyButtonRepeat < 1) g_nKeyButtonRepeat = 0;
    if (g_nKeyButtonRepeat == 0) {
        struct Binding {
            int code;
            int word;
        };
        static const Binding kBindings[] = {
            {kKeyEnter, kButtonDecide},  {kKeyZ, kButtonDecide},      {kKeyPadEnter, kButtonDecide},
            {kKeyRShift, kButtonCancel}, {kKeyX, kButtonCancel},      {kKeyPad0, kButtonCancel},
            {kKeyC, kButtonThird},       {kKeyPadPeriod, kButtonThird}, {kKeyV, kButtonFourth},
            {kKeyPadPlus, kButtonFourth}, {kKeyB, kButtonFifth},
        };
        for (const Binding& b : kBindings) {
            if (IsKeyDown(b.code)) {
                g_nButtonPressed[b.word] = 1;
                g_nKeyButtonRepeat = 20;
            }
        }
    }
    g_nSkipHeld = IsKeyDown(kKeySpace) ? 1 : 0;
    g_nZHeld = IsKeyDown(kKeyZ) ? 1 : 0;
}

bool IsDirUp(int d) { return d == 7 || d == 8 || d == 9; }
bool IsDirDown(int d) { return d == 1 || d == 2 || d == 3; }
bool IsDirLeft(int d) { return d == 7 || d == 4 || d == 1; }
bool IsDirRight(int d) { return d == 9 || d == 6 || d == 3; }

namespace {

// A step past an end is silent and does not wrap; a value already outside is pulled back to the
// end it moves towards, so 12 with max 9 becomes 9. Diagonals count on both axes: 7 is up as well
// as left.
int MoveCursor(int value, int min, int max, int seId, bool (*lower)(int), bool (*raise)(int)) {
    int d = g_nDirection;
    if (d == 0 || d == 5) return value;
    if (lower(d)) {
        if (value > min) {
            PlaySe(seId);
            --value;
        } else {
            value = min;
        }
    }
    if (raise(d)) {
        if (value >= max) return max;
        PlaySe(seId);
        return value + 1;
    }
    return value;
}

}  // namespace

int MoveCursorVertical(int value, int min, int max, int seId) {
    return MoveCursor(value, min, max, seId, IsDirUp, IsDirDown);
}

int MoveCursorHorizontal(int value, int min, int max, int seId) {
    return MoveCursor(value, min, max, seId, IsDirLeft, IsDirRight);
}

int MoveValueUpDown(int value, int min, int max, int seId) {
    return MoveCursor(value, min, max, seId, IsDirDown, IsDirUp);
}

int GetSelectColor(int index, int cursor) { return index == cursor ? 0 : 255; }

int PickIfSelected(int index, int cursor, int normal, int selected) {
    return index == cursor ? selected : normal;
}

bool IsDecideButtonHeld() {
    if (g_nPadMode == 1) return (g_nPadButtons & kPadDecide) != 0;
    return IsKeyDown(kKeyEnter) || IsKeyDown(kKeyZ) || IsKeyDown(kKeyPadEnter);
}

// 21 rows at 10 a page give 30 / 10 = 3 pages; no rows on page 0 still give 1.
int CountShownPages(int rows, int rowsPerPage, int page) {
    int pages = rowsPerPage > 0 ? (rows + rowsPerPage - 1) / rowsPerPage : 1;
    if (pages < page + 1) pages = page + 1;
    return pages < 1 ? 1 : pages;
}

void ClearButtonPresses() { std::memset(g_nButtonPressed, 0, sizeof(g_nButtonPressed)); }

// With the previous pad state cleared, a button still held counts as a new press at the next poll.
void ResetInputState() {
    g_nDirection = g_nDirectionHeld = g_nPadButtons = 0;
    ClearButtonPresses();
    g_nSkipHeld = g_nZHeld = 0;
    g_nPadState = g_nPadStatePrev = g_nPadSampleCount = 0;
    s_nPadDirPrevMask = 0;
    std::memset(g_keyState, 0, sizeof(g_keyState));
    g_nKeyDirRepeat = g_nKeyButtonRepeat = 0;
}
