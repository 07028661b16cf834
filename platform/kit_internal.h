// Shared state of the platform layer. Only platform/ sources include this (it pulls in SDL).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kit.h"

// Where draws go: to the screen; traced but rendered nowhere (tests); or nowhere at all, not
// even the trace (headless runs of the game's logic).
enum { kKitDrawOn = 0, kKitDrawMuted = 1, kKitDrawOff = 2 };

struct KitState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Every draw lands in the back buffer; it is presented on flip. With SDL's software
    // renderer it is a surface of our own (backSurface, the renderer drawing into it and the
    // window's surface showing it), so that the kit can also compose into its pixels directly;
    // with any other renderer it is a target texture (backBuffer).
    SDL_Texture* backBuffer = nullptr;
    SDL_Surface* backSurface = nullptr;
    int width = 640;
    int height = 480;
    int runWhileInactive = 1;
    bool focused = true;
    bool quit = false;
    bool initialised = false;
    int drawing = 0;  // kKitDrawOn, kKitDrawMuted (KitTestMuteDrawing) or kKitDrawOff (KitSetDrawingOff)
    int brightR = 255, brightG = 255, brightB = 255;
    int blendMode = 0, blendValue = 255;
    int keyR = -1, keyG = -1, keyB = -1;  // colour key for images created from now on
    std::string titleCp932 = "";
    unsigned frameCounter = 0;  // flips so far, for cache ageing
};

extern KitState g_kit;

// Applies the current brightness and blend state to a texture before it is drawn.
void KitApplyDrawState(SDL_Texture* texture);
// Sets the renderer's draw colour from a 0xRRGGBB colour with brightness and blend applied.
void KitApplyBoxState(unsigned color);

// Trace hooks for the other platform sources.
bool KitTraceOn();
void KitTraceAdd(int kind, int x, int y, int w, int h, unsigned color, int handle,
                 const char* text);

// True for the first byte of a two-byte CP932 character.
// Converts UTF-8 to CP932 and cuts the result on a whole character within maxBytes.
std::string KitUtf8ToCp932(const char* text, int maxBytes);

// Image files: what a header claims, checked before anything is decoded.
constexpr int kKitMaxImageSide = 32768;                   // pixels, either way
constexpr long long kKitMaxImagePixels = 16LL * 1024 * 1024;  // 64 MB once decoded
constexpr long long kKitMaxImageFileBytes = 64LL * 1024 * 1024;
extern const char kKitImageBmp[];
extern const char kKitImagePng[];
extern const char kKitImageJpeg[];
struct KitImageHeader {
    const char* format = nullptr;  // one of the three above
    int width = 0;
    int height = 0;
};
// Reads the header of a BMP, PNG or JPEG file in memory: nullptr when it is one within the
// limits whose size the bytes present can hold, otherwise why not.
const char* KitReadImageHeader(const void* data, size_t size, KitImageHeader* out);

// Files (kit_files.cpp): the size in bytes, -1 when the file cannot be opened or its size cannot
// be told; whether it can be opened for reading.
long KitFileSize(const std::string& path);
bool KitFileReadable(const std::string& path);

// Lifecycles of the sub-systems, called from KitInit / KitShutdown / the message pump.
void KitFontsShutdown();
void KitFontsAgeCache();
void KitImagesShutdown();
void KitAudioInit();
void KitAudioShutdown();
void KitAudioFrame();  // each frame and message pump: plays whose tracks are now decoded start
void KitAudioIdle();   // each wait of the main thread: the sound font loads from the first on

// ---- MIDI synthesis (kit_synth.cpp) ----------------------------------------------------------
// A MIDI file's bytes, shared with the mixer's thread while it takes them over.
using KitSong = std::shared_ptr<const std::vector<unsigned char>>;
// Called once the mixer's device is open, with its rate and channel count: the synthesizer plays
// into the mixer's music from then on. Closed before the device closes.
void KitSynthOpen(int rate, int channels);
void KitSynthClose();
// False once no sound font could be loaded (or the synthesizer is not open): songs stay silent.
bool KitSynthUsable();
// Starts loading the sound font on a thread of its own, unless it is loaded or loading already.
void KitSynthLoadFont();
// Hands a song over, to play from its start once or looping; returns the serial to ask
// KitSynthPlaying about. A song handed over before the sound font is in (the first one starts
// loading it, if nothing did) waits for it.
unsigned KitSynthPlay(const KitSong& song, bool loop);
void KitSynthStop();
// Whether the song of that serial still plays: false once it came to its end (or could not start).
bool KitSynthPlaying(unsigned serial);
// The music's mixer level, 0..128.
void KitSynthSetLevel(int level);
void KitTextInputHandleEvent(const SDL_Event& event);
void KitTextInputPumped();  // one message pump has passed
void KitInputHandleEvent(const SDL_Event& event);  // latches key presses between reads
bool KitScancodeHeld(SDL_Scancode scancode);        // held on the keyboard (or by a test)
void KitTextInputShutdown();

// ---- Composing into the back buffer's pixels (kit_compose.cpp) -------------------------------
// What SDL's software blitter does with an ARGB8888 source on an ARGB8888 screen, in the same
// whole-number steps: kComposeCopy writes the (modulated) source; kComposeBlend and
// kComposeAdd premultiply it by its (modulated) alpha and blend it over, or add it to, the
// screen. r, g, b modulate the colour (brightness), a the alpha (blend value).
enum KitComposeKind { kComposeCopy = 0, kComposeBlend = 1, kComposeAdd = 2 };
struct KitComposeState {
    int kind = kComposeCopy;
    int r = 255, g = 255, b = 255, a = 255;
};
// The source as the state leaves it before it meets the screen: modulated, and for blend and
// add premultiplied (added pixels carry alpha 0, so the screen keeps its own).
void KitComposePrepare(const Uint32* src, Uint32* out, size_t n, const KitComposeState& state);
// The same for `rows` rows of n pixels, the source's rows `srcPitch` bytes apart, written one
// after another to `out` (n pixels a row).
void KitComposePrepareRows(const Uint32* src, int srcPitch, Uint32* out, size_t n, int rows, const KitComposeState& state);
// A prepared run blended over the screen: dst = p + keep * dst / 255 in each channel, alpha too,
// where keep is 255 less the run's prepared alpha (the same for every pixel of the run).
void KitComposeBlendRun(Uint32* dst, const Uint32* p, int n, int keep);
// A prepared run added to the screen, each colour channel held at 255; alpha kept.
void KitComposeAddRun(Uint32* dst, const Uint32* p, int n);
