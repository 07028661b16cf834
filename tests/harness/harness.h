// Headless journey harness: starts the real game in-process with SDL's dummy drivers, holds
// keys on chosen frames, runs frames the way the frame loop does, and lets a test look at the
// state, the texts drawn and the pixels of the last frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kit.h"

namespace harness {

// Starts the kit and runs the whole staged loading once per test program; later calls only
// reseed. Returns false when the game could not start. Music tracks play silently, as without
// a soundfont (KitTestSynthesizeMusic turns the synthesizer on for a test that wants it).
bool StartGame(unsigned seed = 1234);
// The progress values the loading screens showed during StartGame's loading, in order (one
// entry per loading frame, read from the bar's width).
const std::vector<int>& LoadingProgressShown();

// Clears every screen flag, fade word and input word, and starts a new game's state.
void ResetToTitle(unsigned seed = 1234);

// ---- What frames draw ----------------------------------------------------------------------
// The harness draws muted: every text, image and box a frame draws is traced (Drew, TextDrawn
// and DrawnTexts read them) but nothing is rendered, which saves most of a frame's time. The
// screen then holds no picture: PixelAt, DifferenceFromGolden, MatchesGolden and KitReadPixels
// fail. A test that reads pixels holds a Pictures while it draws the frames it reads:
//     harness::Pictures pictures;
// A stretch of a long play that looks at nothing drawn holds a NoTrace: draws return at once and
// are not even traced (sounds and music still are); a Traced inside it traces the draws again
// (as by default), a Pictures renders them. With
// HORTENSIO_SHOTS set every frame is rendered, for SaveShot; the game runs the same either way.
// A screen's draw called outside the frame loop, for what it steps, is never shown: it holds a
// Muted, which keeps it muted even then (a renderer would queue the draws of frames never shown).
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

private:
    int previous_;
};
class Traced {
public:
    Traced();
    ~Traced();
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;

private:
    int previous_;
};
class Muted {
public:
    Muted();
    ~Muted();
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;

private:
    int previous_;
};
class NoTrace {
public:
    NoTrace();
    ~NoTrace();
    NoTrace(const NoTrace&) = delete;
    NoTrace& operator=(const NoTrace&) = delete;

private:
    int previous_;
};

// Keys by the game's key codes.
void Hold(int code);
void Release(int code);
void ReleaseAll();

// One frame as the frame loop runs it (pump, clear, game step, present); the trace holds
// what this frame drew.
void RunFrame();
void RunFrames(int count);
// Taps a key: held for one frame, then released for `gap` frames.
void Tap(int code, int gap = 25);

// One update of a screen outside the frame loop: the input words hold only the button
// (kButtonDecide, kButtonCancel, ...; -1 none) and the direction (a numpad digit, 0 none), the
// update runs, the presses are cleared. The trace holds what that update played.
void StepScreen(void (*update)(), int button, int direction = 0);

// Runs frames until the condition holds; false when it still does not after maxFrames.
bool RunUntil(const std::function<bool()>& done, int maxFrames);
// Holds a key while running frames until the condition holds, releases it and runs
// settleFrames more; false when the condition never held within maxFrames.
bool HoldUntil(int code, const std::function<bool()>& done, int maxFrames, int settleFrames = 0);

// Texts drawn in the last frame, converted to UTF-8. Test sources are compiled with CP932
// literals like the game, so write expected UTF-8 texts as u8"..." literals.
std::vector<std::string> DrawnTexts();
bool Drew(const std::string& utf8Text);
// The first text of the last frame drawn with these words (in this colour, when one is given),
// or nullptr; its x and y are screen pixels.
const KitTraceEntry* TextDrawn(const std::string& utf8Text);
const KitTraceEntry* TextDrawn(const std::string& utf8Text, unsigned color);
// Times the last frame started sound effect `se`.
int SoundsPlayed(int se);
// Pixel of the last frame at screen (x, y), 0xRRGGBB; a failure of the test, and 0xFFFFFFFF,
// when it was not rendered (see Pictures).
uint32_t PixelAt(int x, int y);

// CP932 <-> UTF-8 for assertions.
std::string ToUtf8(const char* cp932);

// With HORTENSIO_SHOTS naming a folder, saves the last frame there as <name>.png, for a person
// to look at; does nothing otherwise.
void SaveShot(const std::string& name);

// A parameterised case's name for the test list: the case's own words, spaces and dashes
// made underscores. Use as the last argument of INSTANTIATE_TEST_SUITE_P for a case table
// whose rows start with a `const char* name`.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += (*p == ' ' || *p == '-') ? '_' : *p;
        return name;
    }
};

// The source tree (for golden files).
std::string SourceDir();

// Golden frames are compared pixel for pixel: the drawing is deterministic (the same sheets,
// fonts and software renderer everywhere), so any differing pixel is a different picture.
const int kGoldenPixelsAllowed = 0;

// The number of pixels of the finished frame that differ from the golden picture
// tests/golden/<name> in red, green or blue; -1 when the golden picture cannot be read. The
// screen holds the golden picture afterwards: draw again before the next comparison.
int DifferenceFromGolden(const std::string& name);

// Whether the finished frame matches tests/golden/<name>. With HORTENSIO_UPDATE_GOLDEN set it
// rewrites the picture from the frame instead (and succeeds): refresh a golden frame only by
// that explicit command, after looking at the new picture.
::testing::AssertionResult MatchesGolden(const std::string& name);

}  // namespace harness
