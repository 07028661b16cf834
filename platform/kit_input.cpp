// Keyboard by the game's key codes (the classic PC scan-code numbering the game uses),
// and the first game controller merged with the keyboard into one bit set.
//
// The game reads the keyboard as a state once a frame. A key pressed and released between two
// reads would be lost, so every key-down event is latched: the next read reports the key as
// held even when it is already up again. The frame reads either the key states or the pad
// bits; whichever reads clears the latches.
#include <SDL.h>

#include <cstring>

#include "platform/kit_internal.h"

// Translates between the game's key codes and SDL scancodes and answers the game's polling of
// keys, pad bits and pad count. Key-down events enter through KitInputHandleEvent, which sets
// latches; KitGetKeyStates and the keyboard half of KitGetPadInput merge those with SDL's live
// state and with injected test keys, then clear them. Events therefore have to be handled before
// the frame's read. KitScancodeHeld looks at the live and injected state only, so it neither sees
// nor consumes a latch. The KitTest functions write the injected state that the readers merge in.
SDL_GameController* KitFirstController();

namespace {

// Game key code -> SDL scancode.
struct KeyMap {
    int code;
    SDL_Scancode scancode;
};
// Searched linearly in both directions, so each code and each scancode may appear once only. The
// codes also index the 256-entry arrays below and must stay within 0..255.
const KeyMap kKeys[] = {
    {1, SDL_SCANCODE_ESCAPE},      {16, SDL_SCANCODE_Q},         {17, SDL_SCANCODE_W},
    {28, SDL_SCANCODE_RETURN},     {30, SDL_SCANCODE_A},         {31, SDL_SCANCODE_S},
    {32, SDL_SCANCODE_D},          {44, SDL_SCANCODE_Z},         {45, SDL_SCANCODE_X},
    {46, SDL_SCANCODE_C},          {47, SDL_SCANCODE_V},         {48, SDL_SCANCODE_B},
    {54, SDL_SCANCODE_RSHIFT},     {57, SDL_SCANCODE_SPACE},     {72, SDL_SCANCODE_KP_8},
    {75, SDL_SCANCODE_KP_4},       {77, SDL_SCANCODE_KP_6},      {78, SDL_SCANCODE_KP_PLUS},
    {80, SDL_SCANCODE_KP_2},       {82, SDL_SCANCODE_KP_0},      {83, SDL_SCANCODE_KP_PERIOD},
    {156, SDL_SCANCODE_KP_ENTER},  {200, SDL_SCANCODE_UP},       {203, SDL_SCANCODE_LEFT},
    {205, SDL_SCANCODE_RIGHT},     {208, SDL_SCANCODE_DOWN},
};

// Indexed by game key code. Injected keys stay down until a test releases them, while latches last
// until the next read.
unsigned char s_injected[256];
unsigned char s_latched[256];
int s_injectedPad = 0;
// Negative means no override, so that a test can also force a count of 0.
int s_joypadCountOverride = -1;

bool KeyHeld(int code, const Uint8* sdlState) {
    if (code < 0 || code > 255) return false;
    // Tested before the SDL state, so injected keys work without SDL initialised and for codes
    // missing from the table.
    if (s_injected[code]) return true;
    if (!sdlState) return false;
    for (const KeyMap& k : kKeys) {
        if (k.code == code) return sdlState[k.scancode] != 0;
    }
    return false;
}

// The array belongs to SDL and must not be freed. Before initialisation the result is null, which
// KeyHeld takes as no real key held.
const Uint8* SdlKeys() { return g_kit.initialised ? SDL_GetKeyboardState(nullptr) : nullptr; }

int CodeOf(SDL_Scancode scancode) {
    for (const KeyMap& k : kKeys)
        if (k.scancode == scancode) return k.code;
    return -1;
}

SDL_Scancode ScancodeOf(int code) {
    for (const KeyMap& k : kKeys)
        if (k.code == code) return k.scancode;
    return SDL_SCANCODE_UNKNOWN;
}

// Held now, or pressed since the reader last looked.
bool HeldOrLatched(int code, const Uint8* sdl) {
    return KeyHeld(code, sdl) || s_latched[code] != 0;
}

}  // namespace

bool KitScancodeHeld(SDL_Scancode scancode) {
    const Uint8* sdl = SdlKeys();
    // The range check comes first because the scancode indexes SDL's array directly.
    if (sdl && scancode > SDL_SCANCODE_UNKNOWN && scancode < SDL_NUM_SCANCODES && sdl[scancode]) return true;
    int code = CodeOf(scancode);
    return code >= 0 && s_injected[code] != 0;
}

void KitInputHandleEvent(const SDL_Event& event) {
    // Auto-repeats are skipped: one arriving after a read would latch the key again and report it
    // held once more after its release.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
    int code = CodeOf(event.key.keysym.scancode);
    if (code < 0) return;
    s_latched[code] = 1;
}

int KitGetKeyStates(unsigned char* buffer256) {
    if (!buffer256) return -1;
    const Uint8* sdl = SdlKeys();
    std::memset(buffer256, 0, 256);
    // Writes the table's codes only; all other entries keep the 0 from the memset.
    for (const KeyMap& k : kKeys) buffer256[k.code] = HeldOrLatched(k.code, sdl) ? 1 : 0;
    std::memset(s_latched, 0, sizeof s_latched);
    // Adds injected codes that have no table entry, which the loop above cannot reach.
    for (int code = 0; code < 256; ++code) {
        if (s_injected[code]) buffer256[code] = 1;
    }
    return 0;
}

int KitGetPadInput(int which) {
    int bits = 0;
    if (which & 0x1000) {
        const Uint8* sdl = SdlKeys();
        // Each direction accepts the arrow key or its keypad twin: 208 and 80 both give down.
        if (HeldOrLatched(208, sdl) || HeldOrLatched(80, sdl)) bits |= 0x01;
        if (HeldOrLatched(203, sdl) || HeldOrLatched(75, sdl)) bits |= 0x02;
        if (HeldOrLatched(205, sdl) || HeldOrLatched(77, sdl)) bits |= 0x04;
        if (HeldOrLatched(200, sdl) || HeldOrLatched(72, sdl)) bits |= 0x08;
        static const int kButtonKeys[] = {44, 45, 46, 30, 31, 32, 16, 17, 1, 57};
        for (int i = 0; i < 10; ++i) {
            // Buttons start above the four direction bits: code 44 (i = 0) gives 0x10, code 57 (i
            // = 9) gives 0x2000.
            if (HeldOrLatched(kButtonKeys[i], sdl)) bits |= 0x10 << i;
        }
        // Clears every latch, including keys with no pad bit, and only after all tests are done. A
        // read without 0x1000 leaves the latches alone.
        std::memset(s_latched, 0, sizeof s_latched);
    }
    if (which & 0x0001) {
        if (SDL_GameController* pad = KitFirstController()) {
            const int kDead = 16384;  // half the stick's travel
            int ax = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
            int ay = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
            // SDL's vertical axis grows downwards, so a positive value is down.
            if (ay > kDead || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= 0x01;
            if (ax < -kDead || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= 0x02;
            if (ax > kDead || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= 0x04;
            if (ay < -kDead || SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= 0x08;
            static const SDL_GameControllerButton kButtons[] = {
                SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,
                SDL_CONTROLLER_BUTTON_X,           SDL_CONTROLLER_BUTTON_Y,
                SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_START,
                SDL_CONTROLLER_BUTTON_GUIDE,       SDL_CONTROLLER_BUTTON_LEFTSTICK,
                SDL_CONTROLLER_BUTTON_RIGHTSTICK,
            };
            for (int i = 0; i < 11; ++i) {
                // Uses the same bits as the keyboard: START (i = 7) gives 0x800, as does code 17.
                if (SDL_GameControllerGetButton(pad, kButtons[i])) bits |= 0x10 << i;
            }
        }
        // Outside the controller check, so injected bits count with no controller attached.
        bits |= s_injectedPad;
    }
    return bits;
}

int KitGetJoypadCount() {
    if (s_joypadCountOverride >= 0) return s_joypadCountOverride;
    if (!g_kit.initialised) return 0;
    int count = 0;
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        // Joysticks for which SDL has no controller mapping are not counted.
        if (SDL_IsGameController(i)) ++count;
    }
    return count;
}

void KitTestSetKey(int code, int down) {
    if (code >= 0 && code < 256) s_injected[code] = down ? 1 : 0;
}
// Also drops pending latches and the injected pad bits; the joypad count override stays.
void KitTestReleaseAllKeys() {
    std::memset(s_injected, 0, sizeof(s_injected));
    std::memset(s_latched, 0, sizeof(s_latched));
    s_injectedPad = 0;
}

// Kind 0 is a release, 2 an auto-repeat, any other value a first press. Pushing an event does not
// change SDL's keyboard state, so a queued press reaches the key readers only through its latch,
// once the event is handled.
void KitTestQueueKeyEvent(int code, int kind, const char* utf8Text) {
    SDL_Scancode scancode = ScancodeOf(code);
    if (!g_kit.initialised || scancode == SDL_SCANCODE_UNKNOWN) return;
    SDL_Event e{};
    e.type = kind == 0 ? SDL_KEYUP : SDL_KEYDOWN;
    e.key.state = kind == 0 ? SDL_RELEASED : SDL_PRESSED;
    e.key.repeat = kind == 2 ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
    if (kind != 0 && utf8Text && *utf8Text) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        // Text longer than the event's fixed buffer is cut to fit.
        SDL_strlcpy(t.text.text, utf8Text, sizeof(t.text.text));
        SDL_PushEvent(&t);
    }
}
void KitTestSetPadBits(int bits) { s_injectedPad = bits; }
void KitTestSetJoypadCount(int count) { s_joypadCountOverride = count; }
