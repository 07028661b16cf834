// Window, message pump, timing, drawing state, boxes, read-back and trace.
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

KitState g_kit;

namespace {

const int kMapBlocksFrom = 1 << 20;  // bytes

bool s_traceOn = false;
std::vector<KitTraceEntry> s_trace;
bool s_fakeClock = false;
int s_fakeNow = 0;
int s_fakeSlept = 0;

}  // namespace

// ---- Trace ------------------------------------------------------------------------------

bool KitTraceOn() { return s_traceOn; }
void KitTestMuteDrawing(int on) { g_kit.drawing = on ? kKitDrawMuted : kKitDrawOn; }

void KitTraceAdd(int kind, int x, int y, int w, int h, unsigned color, int handle,
                 const char* text) {
    if (!s_traceOn) return;
    // With drawing off nothing is drawn, so no draw is traced either.
    if (g_kit.drawing == kKitDrawOff && (kind == kTraceText || kind == kTraceImage || kind == kTraceBox)) return;
    KitTraceEntry e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    e.color = color;
    e.handle = handle;
    if (text) e.text = text;
    s_trace.push_back(e);
}

void KitTraceEnable(int on) {
    s_traceOn = on != 0;
    if (!s_traceOn) s_trace.clear();
}
void KitTraceClear() { s_trace.clear(); }
const std::vector<KitTraceEntry>& KitTraceEntries() { return s_trace; }

// ---- Window and loop --------------------------------------------------------------------

void KitSetRunWhileInactive(int flag) { g_kit.runWhileInactive = flag ? 1 : 0; }

void KitSetWindowTitle(const char* text) {
    g_kit.titleCp932 = text ? text : "";
    if (g_kit.window) SDL_SetWindowTitle(g_kit.window, KitCp932ToUtf8(text).c_str());
}

const char* KitGetWindowTitle() { return g_kit.titleCp932.c_str(); }

namespace {
int s_iconId = -1;
void ApplyIcon() {
    if (!g_kit.window || s_iconId < 0) return;
    char path[64];
    std::snprintf(path, sizeof(path), "material/picture/icon%d.png", s_iconId);
    SDL_Surface* icon = IMG_Load(path);
    if (!icon) return;
    SDL_SetWindowIcon(g_kit.window, icon);
    SDL_FreeSurface(icon);
}
}  // namespace

void KitSetWindowIcon(int resourceId) {
    s_iconId = resourceId;
    ApplyIcon();
}

void KitEnableLogFile(int) {}

int KitSetScreenMode(int width, int height, int, int) {
    if (width <= 0 || height <= 0) return -1;
    g_kit.width = width;
    g_kit.height = height;
    return 0;
}

int KitChangeWindowMode(int) { return 0; }

namespace {

// The back buffer as a surface of our own that SDL's software renderer draws into, shown
// through the window's surface; false (nothing kept) when the window has no surface.
bool OpenSurfaceBackBuffer() {
    if (!SDL_GetWindowSurface(g_kit.window)) return false;
    g_kit.backSurface = SDL_CreateRGBSurfaceWithFormat(0, g_kit.width, g_kit.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (g_kit.backSurface) {
        SDL_SetSurfaceBlendMode(g_kit.backSurface, SDL_BLENDMODE_NONE);  // shown as it is
        g_kit.renderer = SDL_CreateSoftwareRenderer(g_kit.backSurface);
    }
    if (!g_kit.renderer) {
        if (g_kit.backSurface) SDL_FreeSurface(g_kit.backSurface);
        g_kit.backSurface = nullptr;
        return false;
    }
    return true;
}

bool WantsSoftwareRenderer() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

}  // namespace

int KitInit() {
    if (g_kit.initialised) return 0;
    // A write past the file size limit (ulimit -f) then fails with EFBIG like any other failed
    // write, instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    // A block of a megabyte or more (a decoded track, the decoder's buffers, a large picture) is
    // mapped for itself and goes back to the system when it is freed. Left to itself, the C
    // library raises that limit to the size of the largest block freed so far and serves such
    // blocks from its heaps from then on, where each decoded track leaves pages behind that the
    // program keeps for good.
    mallopt(M_MMAP_THRESHOLD, kMapBlocksFrom);
    // The picture is 640x480 and SDL's software renderer draws it well within a frame; it opens
    // in a moment where a software OpenGL takes a good part of a second to start and to compile
    // its shaders, and it gives every machine the pixels the tests hold the game to. Without a
    // GPU-backed window surface in between, the window shows the frame straight from memory.
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION set in the environment still win.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "hortensio: cannot start the display: %s\n", SDL_GetError());
        return -1;
    }
    // Without a display SDL falls back to an invisible driver; unless a test asked for one,
    // that is no way to play.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        std::fprintf(stderr, "hortensio: no display found (is DISPLAY or WAYLAND_DISPLAY set?)\n");
        SDL_Quit();
        return -1;
    }
    // No joypad or no audio device is never an error.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_kit.window = SDL_CreateWindow(KitCp932ToUtf8(g_kit.titleCp932.c_str()).c_str(),
                                    SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, g_kit.width,
                                    g_kit.height, SDL_WINDOW_SHOWN);
    if (!g_kit.window) {
        std::fprintf(stderr, "hortensio: cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return -1;
    }
    if (!WantsSoftwareRenderer() || !OpenSurfaceBackBuffer()) {
        g_kit.renderer = SDL_CreateRenderer(g_kit.window, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!g_kit.renderer) {
            g_kit.renderer =
                SDL_CreateRenderer(g_kit.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!g_kit.renderer) {
        std::fprintf(stderr, "hortensio: cannot create a renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(g_kit.window);
        g_kit.window = nullptr;
        SDL_Quit();
        return -1;
    }
    if (!g_kit.backSurface) {
        g_kit.backBuffer = SDL_CreateTexture(g_kit.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, g_kit.width, g_kit.height);
    }
    if (!g_kit.backSurface && !g_kit.backBuffer) {
        std::fprintf(stderr, "hortensio: cannot create the back buffer: %s\n", SDL_GetError());
        SDL_DestroyRenderer(g_kit.renderer);
        SDL_DestroyWindow(g_kit.window);
        g_kit.renderer = nullptr;
        g_kit.window = nullptr;
        SDL_Quit();
        return -1;
    }
    g_kit.quit = false;
    g_kit.focused = true;
    g_kit.initialised = true;
    ApplyIcon();
    KitAudioInit();
    return 0;
}

int KitSetDrawTarget(int target) {
    if (!g_kit.initialised || target != -2) return -1;
    return SDL_SetRenderTarget(g_kit.renderer, g_kit.backBuffer) == 0 ? 0 : -1;
}

namespace {

std::vector<SDL_GameController*> s_controllers;

void OpenController(int index) {
    if (!SDL_IsGameController(index)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (pad) s_controllers.push_back(pad);
}

void CloseController(SDL_JoystickID id) {
    for (size_t i = 0; i < s_controllers.size(); ++i) {
        SDL_Joystick* joy = SDL_GameControllerGetJoystick(s_controllers[i]);
        if (joy && SDL_JoystickInstanceID(joy) == id) {
            SDL_GameControllerClose(s_controllers[i]);
            s_controllers.erase(s_controllers.begin() + static_cast<long>(i));
            return;
        }
    }
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            g_kit.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) g_kit.focused = false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) g_kit.focused = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) g_kit.quit = true;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            break;
        default:
            KitInputHandleEvent(e);
            KitTextInputHandleEvent(e);
            break;
    }
}

}  // namespace

SDL_GameController* KitFirstController() { return s_controllers.empty() ? nullptr : s_controllers[0]; }

int KitProcessMessages() {
    if (!g_kit.initialised) return -1;
    SDL_Event e;
    KitTextInputPumped();
    while (SDL_PollEvent(&e)) HandleEvent(e);
    KitAudioFrame();
    // In the background the game pauses: wait for the focus to come back (music goes on, and a
    // track still being decoded starts when it is ready).
    while (!g_kit.quit && !g_kit.focused && !g_kit.runWhileInactive) {
        if (SDL_WaitEventTimeout(&e, 50)) HandleEvent(e);
        KitAudioFrame();
    }
    return g_kit.quit ? -1 : 0;
}

int KitQuitRequested() { return g_kit.initialised && g_kit.quit ? 1 : 0; }

int KitClearScreen(const int* rect) {
    if (!g_kit.initialised) return -1;
    if (g_kit.drawing != kKitDrawOn) return 0;  // nothing is drawn, so the last picture stays
    SDL_SetRenderDrawBlendMode(g_kit.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_kit.renderer, 0, 0, 0, 255);
    if (rect) {
        SDL_Rect r{rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1]};
        return SDL_RenderFillRect(g_kit.renderer, &r) == 0 ? 0 : -1;
    }
    return SDL_RenderClear(g_kit.renderer) == 0 ? 0 : -1;
}

namespace {

// Shows the finished back buffer in the window.
void ShowBackBuffer() {
    if (g_kit.backSurface) {
        SDL_RenderFlush(g_kit.renderer);
        if (SDL_Surface* window = SDL_GetWindowSurface(g_kit.window)) {
            SDL_BlitSurface(g_kit.backSurface, nullptr, window, nullptr);
            SDL_UpdateWindowSurface(g_kit.window);
        }
        return;
    }
    SDL_SetRenderTarget(g_kit.renderer, nullptr);
    SDL_SetRenderDrawColor(g_kit.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_kit.renderer);
    SDL_SetTextureBlendMode(g_kit.backBuffer, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(g_kit.backBuffer, 255, 255, 255);
    SDL_RenderCopy(g_kit.renderer, g_kit.backBuffer, nullptr, nullptr);
    SDL_RenderPresent(g_kit.renderer);
    SDL_SetRenderTarget(g_kit.renderer, g_kit.backBuffer);
}

}  // namespace

int KitFlipScreen() {
    if (!g_kit.initialised) return -1;
    // A headless or muted frame has nothing to show, and spends no time showing it.
    if (g_kit.drawing == kKitDrawOn) ShowBackBuffer();
    ++g_kit.frameCounter;
    KitFontsAgeCache();
    KitAudioFrame();
    return 0;
}

int KitGetMilliseconds() {
    if (s_fakeClock) return s_fakeNow;
    return static_cast<int>(SDL_GetTicks());
}

void KitSleep(int milliseconds) {
    if (milliseconds <= 0) return;
    KitAudioIdle();
    if (s_fakeClock) {
        s_fakeSlept += milliseconds;
        s_fakeNow += milliseconds;
        return;
    }
    SDL_Delay(static_cast<Uint32>(milliseconds));
}

void KitTestUseFakeClock(int on) {
    s_fakeClock = on != 0;
    s_fakeNow = 0;
    s_fakeSlept = 0;
}
void KitTestAdvanceClock(int milliseconds) { s_fakeNow += milliseconds; }
int KitTestSleptMilliseconds() { return s_fakeSlept; }

int KitShutdown() {
    KitTextInputShutdown();
    KitFontsShutdown();
    KitImagesShutdown();
    KitAudioShutdown();
    for (SDL_GameController* pad : s_controllers) SDL_GameControllerClose(pad);
    s_controllers.clear();
    if (g_kit.backBuffer) SDL_DestroyTexture(g_kit.backBuffer);
    if (g_kit.renderer) SDL_DestroyRenderer(g_kit.renderer);
    if (g_kit.backSurface) SDL_FreeSurface(g_kit.backSurface);
    if (g_kit.window) SDL_DestroyWindow(g_kit.window);
    g_kit.backBuffer = nullptr;
    g_kit.backSurface = nullptr;
    g_kit.renderer = nullptr;
    g_kit.window = nullptr;
    g_kit.initialised = false;
    SDL_Quit();
    return 0;
}

// ---- Drawing state and boxes ------------------------------------------------------------

void KitSetBlendMode(int mode, int value) {
    g_kit.blendMode = mode;
    g_kit.blendValue = value < 0 ? 0 : value > 255 ? 255 : value;
}

void KitSetBrightness(int r, int g, int b) {
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    g_kit.brightR = clamp(r);
    g_kit.brightG = clamp(g);
    g_kit.brightB = clamp(b);
}

unsigned KitMakeColor(int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

void KitApplyDrawState(SDL_Texture* texture) {
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(g_kit.brightR),
                           static_cast<Uint8>(g_kit.brightG), static_cast<Uint8>(g_kit.brightB));
    if (g_kit.blendMode == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // keyed pixels stay see-through
        SDL_SetTextureAlphaMod(texture, 255);
    } else if (g_kit.blendMode == 2) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(g_kit.blendValue));
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(g_kit.blendValue));
    }
}

void KitApplyBoxState(unsigned color) {
    int r = static_cast<int>((color >> 16) & 0xFF) * g_kit.brightR / 255;
    int g = static_cast<int>((color >> 8) & 0xFF) * g_kit.brightG / 255;
    int b = static_cast<int>(color & 0xFF) * g_kit.brightB / 255;
    Uint8 a = 255;
    if (g_kit.blendMode == 0) {
        SDL_SetRenderDrawBlendMode(g_kit.renderer, SDL_BLENDMODE_NONE);
    } else if (g_kit.blendMode == 2) {
        SDL_SetRenderDrawBlendMode(g_kit.renderer, SDL_BLENDMODE_ADD);
        a = static_cast<Uint8>(g_kit.blendValue);
    } else {
        SDL_SetRenderDrawBlendMode(g_kit.renderer, SDL_BLENDMODE_BLEND);
        a = static_cast<Uint8>(g_kit.blendValue);
    }
    SDL_SetRenderDrawColor(g_kit.renderer, static_cast<Uint8>(r), static_cast<Uint8>(g),
                           static_cast<Uint8>(b), a);
}

void KitSetDrawingOff(int on) { g_kit.drawing = on ? kKitDrawOff : kKitDrawOn; }

int KitDrawBox(int x1, int y1, int x2, int y2, unsigned color, int fill) {
    if (!g_kit.initialised) return -1;
    if (g_kit.drawing == kKitDrawOff) return 0;
    KitTraceAdd(kTraceBox, x1, y1, x2 - x1, y2 - y1, color, fill, nullptr);
    if (g_kit.drawing != kKitDrawOn) return 0;
    KitApplyBoxState(color);
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    if (r.w <= 0 || r.h <= 0) return 0;
    int rc = fill ? SDL_RenderFillRect(g_kit.renderer, &r) : SDL_RenderDrawRect(g_kit.renderer, &r);
    return rc == 0 ? 0 : -1;
}

// ---- Read-back ----------------------------------------------------------------------------

int KitReadPixels(std::vector<uint32_t>& pixels) {
    // While drawing is muted or off the screen does not hold what was drawn.
    if (!g_kit.initialised || g_kit.drawing != kKitDrawOn) return -1;
    pixels.assign(static_cast<size_t>(g_kit.width) * static_cast<size_t>(g_kit.height), 0);
    SDL_SetRenderTarget(g_kit.renderer, g_kit.backBuffer);
    if (SDL_RenderReadPixels(g_kit.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             g_kit.width * 4) != 0) {
        return -1;
    }
    for (uint32_t& p : pixels) p &= 0xFFFFFFu;
    return 0;
}

int KitSavePng(const char* path) {
    std::vector<uint32_t> pixels;
    if (KitReadPixels(pixels) != 0) return -1;
    for (uint32_t& p : pixels) p |= 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), g_kit.width, g_kit.height, 32,
                                                        g_kit.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return -1;
    int rc = IMG_SavePNG(s, path);
    SDL_FreeSurface(s);
    return rc == 0 ? 0 : -1;
}
