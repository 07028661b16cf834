// The game kit: every service the game takes from the machine (window, loop, drawing,
// fonts, text entry, sound, music, input, files). Implemented over SDL2 in platform/.
// Nothing in this header depends on SDL, so the game library never sees an SDL type.
//
// Conventions:
//  - Handles are ints; -1 means failure. Sound and music handles are never 0.
//    Any operation on an invalid handle does nothing (queries return -1).
//  - Draw coordinates are screen pixels of the 640x480 back buffer.
//  - Texts are NUL-terminated CP932 (Shift-JIS) byte strings.
//  - Everything is called from the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---- Window, loop, time, system ------------------------------------------------------
void KitSetRunWhileInactive(int flag);
void KitSetWindowTitle(const char* text);
void KitSetWindowIcon(int resourceId);
void KitEnableLogFile(int flag);
int KitSetScreenMode(int width, int height, int bitsPerPixel, int refreshRate);
int KitChangeWindowMode(int windowed);
int KitInit();
int KitSetDrawTarget(int target);  // -2 = back buffer
int KitProcessMessages();          // 0, or -1 once the window was closed
// 1 once the window was closed or the program was asked to end (SIGTERM, SIGINT) while the
// kit runs; the frame loop and the loading frames end the program then.
int KitQuitRequested();
int KitClearScreen(const int* rect);  // NULL = whole screen
int KitFlipScreen();
int KitGetMilliseconds();
int KitShutdown();
// Waits. The first wait (the frame loop's, once the game has loaded) also starts the MIDI sound
// font loading, on a thread of its own.
void KitSleep(int milliseconds);
// Window title as last set (CP932), for tests and diagnostics.
const char* KitGetWindowTitle();

// ---- Images and drawing ---------------------------------------------------------------
void KitSetTransparentColor(int r, int g, int b);
int KitLoadImageFile(const char* path, int flags);
// Why the last image load failed ("" after a success): a missing file, a picture larger than
// the kit takes, damaged data, ...
const char* KitGetImageError();
int KitLoadImageFromMemory(const void* data, int size, int a, int b, int transparent, int c);
// Decodes an image in memory and keeps only its rows top .. top + height - 1 as a new picture,
// whose pixels stay at hand for KitFilterImage. -1 when the band lies outside the image.
int KitLoadImageBandFromMemory(const void* data, int size, int top, int height);
int KitLoadDividedImagesFromMemory(const void* data, int size, int count, int across, int down,
                                   int cellWidth, int cellHeight, int* outHandles, int transparent,
                                   int a, int b, int c);
// A picture file handed over a piece at a time, that the kit may come back to: read(context,
// dst, n) puts the file's next n bytes in dst and returns how many it put (fewer when the file
// ends or is damaged); seek(context, offset) makes the next read start at that offset of the
// file (0, or -1 when it cannot); release(context) lets the file go.
typedef int (*KitReadFunc)(void* context, unsigned char* dst, int n);
struct KitPictureSource {
    KitReadFunc read;
    int (*seek)(void* context, int offset);
    void (*release)(void* context);
    void* context;
};
// As the two loads above, for a file of `size` bytes that starts at the source's next read. The
// kit takes the source and releases it once, when it needs it no more (at once when the load
// fails). A plain 24-bit BMP is never held whole: its rows go straight into the picture, and
// under the software renderer only when they are first drawn (the kit keeps the source till
// then); any other file is read whole at once.
int KitLoadImageFromSource(const KitPictureSource& source, int size);
int KitLoadDividedImagesFromSource(const KitPictureSource& source, int size, int count, int across, int down,
                                   int cellWidth, int cellHeight, int* outHandles);
// Converts rows of the picture (of a view: of its picture) that still wait in their file, ahead
// of their first draw, a band at a time until about `pixels` pixels are done; returns how many
// were (0 once none waits, or while drawing is off or muted, when nothing would be shown).
int KitPrepareImage(int image, int pixels);
int KitCreateSubImage(int left, int top, int width, int height, int parent);
int KitCreateDrawableImage(int width, int height);
int KitFilterImage(int source, int dest, int filter, int p1, int p2, int p3);
int KitGetImageSize(int image, int* width, int* height);
int KitDeleteImage(int image, int flag);
void KitDeleteAllImages(int flag);
int KitDrawImage(int x, int y, int image, int transparent);
int KitDrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
// 0 none, 1 alpha (value = opacity), 2 additive (value = strength); others act as alpha.
void KitSetBlendMode(int mode, int value);
void KitSetBrightness(int r, int g, int b);
int KitDrawBox(int x1, int y1, int x2, int y2, unsigned color, int fill);
// 1: image, text and box draws put nothing on the screen (nor in the trace) and return at
// once, and the frame's clear and present leave the last picture as it is, so that the game's
// logic (which steps its animations as it draws) can run many frames headless. It and KitTestMuteDrawing set one state: turning either back to 0 draws again.
void KitSetDrawingOff(int on);
unsigned KitMakeColor(int r, int g, int b);

// ---- Fonts and strings ----------------------------------------------------------------
// face: CP932 face name or NULL for the default face. size: glyph height in screen pixels.
// type: 0 plain, 1 one-pixel edge, 3 anti-aliased with edge.
int KitCreateFont(const char* face, int size, int thickness, int type, int a, int b, int c, int d);
int KitDeleteFont(int font);
int KitDrawStringWithFont(int x, int y, const char* text, unsigned color, int font,
                          unsigned edgeColor, int vertical);
int KitGetStringWidth(const char* text, int font);  // screen pixels, -1 for a bad font
void KitResetFonts();
// Whether a CP932 byte starts a two-byte character.
bool KitIsLeadByte(unsigned char c);

// ---- Text entry -----------------------------------------------------------------------
int KitCreateTextInput(int maxBytes, int a, int b, int c, int d);
void KitActivateTextInput(int handle);
int KitGetTextInputState(int handle);  // 0 while typing, non-zero once ended
int KitGetTextInputString(char* buffer, int handle);
void KitDrawTextInput(int x, int y, int handle);
void KitDrawImeModeName(int x, int y);
void KitDeleteTextInput(int handle);

// ---- Sound effects and MP3 tracks -----------------------------------------------------
// A sound file larger than kKitMaxSoundBytes (or whose size cannot be told) is refused (-1)
// before anything is read or decoded, with a line naming it on standard error.
int KitLoadSound(const char* path, int buffers, int a);
constexpr long kKitMaxSoundBytes = 16L * 1024 * 1024;
int KitPlaySound(int handle, int playType, int fromStart);  // 1 once, 3 loop
// Decodes a compressed track ahead of its first play, on the decoder's thread, so that the play
// finds it decoded; nothing for any other sound or one decoded already. (A play that comes
// first starts the decoding itself, and the track starts a few frames later.)
void KitPrepareSound(int handle);
int KitStopSound(int handle);
int KitIsSoundPlaying(int handle);
int KitSetSoundVolume(int volume, int handle);
void KitDeleteAllSounds(int flag);

// ---- Music (MIDI) ---------------------------------------------------------------------
void KitSetMidiMode(int mode);
// A MIDI file that is damaged or larger than kKitMaxMidiBytes is refused (-1, silence) with a
// line naming it on standard error.
int KitLoadMusic(const char* path);
constexpr size_t kKitMaxMidiBytes = 1024 * 1024;
// Checks a Standard MIDI file in memory: its header, each track's chunk within the file and
// each event within its track, every track closed by its end event, and some time to play.
// nullptr when it is sound, otherwise why not.
const char* KitCheckMidiFile(const void* data, size_t size);
int KitPlayMusic(int handle, int playType);
int KitStopMusic();
int KitIsMusicPlaying(int handle);
void KitSetMusicVolume(int volume);
void KitDeleteAllMusic();

// ---- Input ----------------------------------------------------------------------------
int KitGetKeyStates(unsigned char* buffer256);  // buffer[code] = 1 while held
int KitGetPadInput(int which);                  // 0x1001: pad 1 merged with the keyboard
int KitGetJoypadCount();

// ---- Files and configuration ----------------------------------------------------------
// Working directory into buffer; returns its length, or 0 when it does not fit.
int KitGetCurrentDirectory(int bufferSize, char* buffer);
// 1 when the path names a folder.
int KitIsFolder(const char* path);
// Profile (ini) files: sections in brackets, key=value lines. A profile is read once, asked
// for any number of keys, changed and written back once; its lines are kept as they were, so
// unknown sections and keys survive a write.
struct KitProfile {
    std::vector<std::string> lines;
};
constexpr long kKitMaxProfileBytes = 64 * 1024;
// 1 read, 0 no such file, -1 refused (not a plain file, unreadable or larger than
// kKitMaxProfileBytes: garbage, why in *why). The profile is empty unless it was read.
int KitReadProfile(const char* path, KitProfile* profile, std::string* why = nullptr);
void KitParseProfile(const char* text, size_t size, KitProfile* profile);
// The key's leading decimal integer, or the default when the key or the number is missing.
int KitProfileGetInt(const KitProfile& profile, const char* section, const char* key, int defaultValue);
// Replaces the key's line in the first section of that name, or adds the key (and the section).
void KitProfileSetString(KitProfile* profile, const char* section, const char* key, const char* value);
std::string KitProfileText(const KitProfile& profile);  // lines ended by CR LF
// Writes the profile through KitWriteTempFile and KitCommitTempFile: 1, or 0 when any step
// failed (the old file is then untouched, why in *why).
int KitWriteProfile(const char* path, const KitProfile& profile, std::string* why = nullptr);
// Crash-safe replacement of a file in two steps, so that several files can be written before
// any of them is replaced. KitWriteTempFile writes the bytes to path + ".tmp" beside the file
// (creating missing folders on the way) and flushes them to the disk: 1 written, 0 the
// temporary file could not be created, -1 it was created but a write or the flush failed; on
// failure no temporary file is left. KitCommitTempFile renames the temporary file over path
// (1, or 0 with the temporary file removed); KitDiscardTempFile removes it. The temporary file
// is always created anew, so a longer one left behind by a crash never lengthens the next.
int KitWriteTempFile(const char* path, const void* data, size_t size);
int KitCommitTempFile(const char* path);
void KitDiscardTempFile(const char* path);
// Why the last KitWriteTempFile or KitCommitTempFile failed: the C library's error number
// (EACCES, ENOSPC, EFBIG, ...), 0 after a success.
int KitGetFileError();

// ---- Test support ---------------------------------------------------------------------
// The font files every face tries in turn, in place of the installed ones; empty: those again.
void KitTestSetFontFiles(const std::vector<std::string>& files);
// Tests drive the game headless: they press keys, read the finished frame back and look at
// a trace of what was drawn and played.
enum KitTraceKind { kTraceText = 1, kTraceImage = 2, kTraceBox = 3, kTraceSound = 4, kTraceMusic = 5 };
struct KitTraceEntry {
    int kind;
    int x, y, w, h;     // screen pixels (image: destination rectangle)
    unsigned color;     // text and box colour
    int handle;         // image, sound or music handle; font for texts
    std::string text;   // CP932 text of a text draw; for an image, its source rectangle in
                        // the sheet as "x,y,w,h" (handle is then the sheet, not the view)
};
void KitTraceEnable(int on);
// While muted (1) draws reach no renderer: texts, images and boxes are traced and nothing is
// rendered (nor cleared, nor shown). For tests that run a screen's draw for what it steps, not
// for its picture.
void KitTestMuteDrawing(int on);
void KitTraceClear();
const std::vector<KitTraceEntry>& KitTraceEntries();
// Key state injected by a test, by the game's key code; wins over the real keyboard.
void KitTestSetKey(int code, int down);
void KitTestReleaseAllKeys();  // also forgets latched presses
// Queues a key event as the keyboard sends it (kind 1 press, 0 release, 2 the keyboard's own
// repeat of a held key), followed for a press by the text it types, if any. The next message
// pump handles it.
void KitTestQueueKeyEvent(int code, int kind, const char* utf8Text);
// Pad bits injected by a test (0x01 down ... 0x4000 button 11); merged into KitGetPadInput.
void KitTestSetPadBits(int bits);
void KitTestSetJoypadCount(int count);  // -1 = real count
// Milliseconds and sleeping replaced by a clock the test controls; 0 turns it off.
void KitTestUseFakeClock(int on);
void KitTestAdvanceClock(int milliseconds);
int KitTestSleptMilliseconds();  // total slept on the fake clock
// 1 (the default): MIDI tracks are synthesized; 0: they play silently, as without a soundfont,
// and the soundfont is not loaded for them, nor when the main thread first rests (the first
// track synthesized loads it, once).
void KitTestSynthesizeMusic(int on);
// How many times a soundfont was loaded into the synthesizer since the program started.
int KitTestSoundFontLoads();
// Mixer level (0..128) a sound handle plays at, and the music's; -1 for an invalid handle.
int KitTestSoundMixLevel(int handle);
int KitTestMusicMixLevel();
// Bytes of compressed tracks decoded and kept (tracks are decoded when first played).
int KitTestDecodedTrackBytes();
// Whether one play buffer of a sound handle is playing: 1 / 0, -1 when invalid.
int KitTestSoundBufferPlaying(int handle, int buffer);
// Waits for every track being decoded and starts the plays waiting for them (and lets the
// decoder go on, if it was held).
void KitTestFinishDecoding();
// 1: the decoder waits before it decodes each track, until 0 (three seconds at most a track).
void KitTestHoldDecoding(int hold);
// Whether a play of the sound waits for its track's decoding: 1 / 0, -1 when invalid.
int KitTestSoundWaiting(int handle);
// What the mixer has sent since the last reset: the loudest sample of the mix as summed
// (limited 0) and as sent to the device (limited 1), in 1/32768 of full scale, and how many
// samples were sent at full scale. All 0 while no audio device plays.
void KitTestResetMixPeaks();
int KitTestMixPeak(int limited);
int KitTestMixFullScaleSamples();
// Text entry driven by a test: UTF-8 text committed as if typed, an IME composition, and the
// entry's keys (1 Enter, 2 Backspace, 3 Escape), as a player does once the entry is listening
// (they skip the quiet moment after it opens; KitTestQueueKeyEvent goes through it).
void KitTestTypeText(const char* utf8);
void KitTestComposeText(const char* utf8);
void KitTestPressTextKey(int key);
// CP932 text as UTF-8 (invalid bytes become '?'), for tests and diagnostics.
std::string KitCp932ToUtf8(const char* text);
// The kit's shortcuts on (1, the default) or off (0): kept copies composed and pictures blitted
// straight into the back buffer, solid copies, plain BMPs read straight from their bytes. With
// them off every image is decoded the plain way and every view drawn by SDL's renderer from a
// texture of its own, the picture the shortcuts must reproduce exactly.
void KitTestUseDrawShortcuts(int on);
// Strings kept rendered for the next draws.
int KitTestCachedTextCount();
// The finished back buffer as 0xRRGGBB pixels, 640x480, row by row; -1 while drawing is muted
// or off, when it does not hold what was drawn.
int KitReadPixels(std::vector<uint32_t>& pixels);
int KitSavePng(const char* path);
