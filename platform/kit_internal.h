// Shared state of the platform layer. Only platform/ sources include this (it pulls in SDL).
#pragma once

#include <SDL.h>

#include <string>

#include "platform/kit.h"

// Where draws go: to the screen; traced but rendered nowhere (tests); or nowhere at all, not
// even the trace (headless runs of the game's logic).
enum { kKitDrawOn = 0, kKitDrawMuted = 1, kKitDrawOff = 2 };

struct KitState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backBuffer = nullptr;  // every draw lands here; presented on flip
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
bool KitIsLeadByte(unsigned char c);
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

// Lifecycles of the sub-systems, called from KitInit / KitShutdown / the message pump.
void KitFontsShutdown();
void KitFontsAgeCache();
void KitImagesShutdown();
void KitAudioInit();
void KitAudioShutdown();
void KitTextInputHandleEvent(const SDL_Event& event);
void KitTextInputPumped();  // one message pump has passed
void KitInputHandleEvent(const SDL_Event& event);  // latches key presses between reads
bool KitScancodeHeld(SDL_Scancode scancode);        // held on the keyboard (or by a test)
void KitTextInputShutdown();
