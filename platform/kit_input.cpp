// Keyboard by the game's key codes (the classic PC scan-code numbering the game uses),
// and the first game controller merged with the keyboard into one bit set.
#include <SDL.h>

#include <cstring>

#include "platform/kit_internal.h"

SDL_GameController* KitFirstController();

namespace {

// Game key code -> SDL scancode.
struct KeyMap {
    int code;
    SDL_Scancode scancode;
};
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

unsigned char s_injected[256];
int s_injectedPad = 0;
int s_joypadCountOverride = -1;

bool KeyHeld(int code, const Uint8* sdlState) {
    if (code < 0 || code > 255) return false;
    if (s_injected[code]) return true;
    if (!sdlState) return false;
    for (const KeyMap& k : kKeys) {
        if (k.code == code) return sdlState[k.scancode] != 0;
    }
    return false;
}

const Uint8* SdlKeys() { return g_kit.initialised ? SDL_GetKeyboardState(nullptr) : nullptr; }

}  // namespace

int KitGetKeyStates(unsigned char* buffer256) {
    if (!buffer256) return -1;
    const Uint8* sdl = SdlKeys();
    std::memset(buffer256, 0, 256);
    for (const KeyMap& k : kKeys) buffer256[k.code] = KeyHeld(k.code, sdl) ? 1 : 0;
    for (int code = 0; code < 256; ++code) {
        if (s_injected[code]) buffer256[code] = 1;
    }
    return 0;
}

int KitGetPadInput(int which) {
    int bits = 0;
    if (which & 0x1000) {
        const Uint8* sdl = SdlKeys();
        if (KeyHeld(208, sdl) || KeyHeld(80, sdl)) bits |= 0x01;
        if (KeyHeld(203, sdl) || KeyHeld(75, sdl)) bits |= 0x02;
        if (KeyHeld(205, sdl) || KeyHeld(77, sdl)) bits |= 0x04;
        if (KeyHeld(200, sdl) || KeyHeld(72, sdl)) bits |= 0x08;
        static const int kButtonKeys[] = {44, 45, 46, 30, 31, 32, 16, 17, 1, 57};
        for (int i = 0; i < 10; ++i) {
            if (KeyHeld(kButtonKeys[i], sdl)) bits |= 0x10 << i;
        }
    }
    if (which & 0x0001) {
        if (SDL_GameController* pad = KitFirstController()) {
            const int kDead = 16384;  // half the stick's travel
            int ax = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
            int ay = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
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
                if (SDL_GameControllerGetButton(pad, kButtons[i])) bits |= 0x10 << i;
            }
        }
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
        if (SDL_IsGameController(i)) ++count;
    }
    return count;
}

void KitTestSetKey(int code, int down) {
    if (code >= 0 && code < 256) s_injected[code] = down ? 1 : 0;
}
void KitTestReleaseAllKeys() {
    std::memset(s_injected, 0, sizeof(s_injected));
    s_injectedPad = 0;
}
void KitTestSetPadBits(int bits) { s_injectedPad = bits; }
void KitTestSetJoypadCount(int count) { s_joypadCountOverride = count; }
