/*
 * Runs the game inside a test program: loads it once, puts its state back to the title screen for
 * each test, feeds it keys and frames, and answers questions about what the last frame drew or
 * played. Questions about texts and sounds are answered from the kit's trace, which RunFrame and
 * StepScreen empty before they run, so ask before the next frame. Questions about pixels need
 * frames that were really rendered, which the draw mode shared by the guard classes decides.
 * StartGame must have loaded the game before frames run; ResetToTitle calls it itself.
 */
#include "tests/harness/harness.h"

#include <cstdlib>
#include <cstring>

#include "data/new_game.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/startup.h"
#include "menu/character_creation.h"
#include "menu/convert_screen.h"
#include "menu/formation.h"
#include "menu/help_screen.h"
#include "menu/options_screen.h"
#include "menu/records_screen.h"
#include "menu/save_screens.h"
#include "menu/staff_roll.h"
#include "menu/title_menu.h"

namespace harness {

namespace {
bool s_started = false;
bool s_ok = false;
std::vector<int> s_loadingProgress;

enum DrawMode { kDrawMuted, kDrawPictures, kDrawNoTrace, kDrawAlwaysMuted };
int s_drawMode = kDrawMuted;

// HORTENSIO_SHOTS overrides the muted and untraced modes but not kDrawAlwaysMuted, which is why
// that mode is tested first.
void ApplyDrawMode() {
    if (s_drawMode == kDrawAlwaysMuted) {
        KitTestMuteDrawing(1);
    } else if (s_drawMode == kDrawPictures || std::getenv("HORTENSIO_SHOTS")) {
        KitTestMuteDrawing(0);
    } else if (s_drawMode == kDrawNoTrace) {
        KitSetDrawingOff(1);
    } else {
        KitTestMuteDrawing(1);
    }
}

void SetDrawMode(int mode) {
    s_drawMode = mode;
    ApplyDrawMode();
}

// Follows the branches of ApplyDrawMode that unmute drawing. A change to one needs the same change
// in the other, or pixel checks would accept frames that hold no picture.
bool Rendered() {
    return s_drawMode == kDrawPictures || (s_drawMode != kDrawAlwaysMuted && std::getenv("HORTENSIO_SHOTS"));
}
}  // namespace

// Each guard puts back the mode it found, so guards nest: a Traced inside a NoTrace returns to
// kDrawNoTrace when it ends. They must end in the reverse order of their making, as locals of
// nested scopes do.
Pictures::Pictures() : previous_(s_drawMode) { SetDrawMode(kDrawPictures); }
Pictures::~Pictures() { SetDrawMode(previous_); }
Traced::Traced() : previous_(s_drawMode) { SetDrawMode(kDrawMuted); }
Traced::~Traced() { SetDrawMode(previous_); }
Muted::Muted() : previous_(s_drawMode) { SetDrawMode(kDrawAlwaysMuted); }
Muted::~Muted() { SetDrawMode(previous_); }
NoTrace::NoTrace() : previous_(s_drawMode) { SetDrawMode(kDrawNoTrace); }
NoTrace::~NoTrace() { SetDrawMode(previous_); }

const std::vector<int>& LoadingProgressShown() { return s_loadingProgress; }

std::string ToUtf8(const char* cp932) { return KitCp932ToUtf8(cp932); }

bool StartGame(unsigned seed) {
    // A failed start is not tried again: later calls return the same s_ok.
    if (!s_started) {
        s_started = true;
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        KitTestSetJoypadCount(0);
        // Tracing must be on before StartUp, since the loading bars are read back from the trace
        // afterwards.
        KitTraceEnable(1);
        ApplyDrawMode();
        // Tracks play silently: the game hears no difference (a looped track plays on either
        // way), and each track a synthesizer plays loads the whole soundfont.
        KitTestSynthesizeMusic(0);
        s_ok = StartUp() == 0;
        // Each loading frame draws the purple bar, 2 x (progress x 300 / 100) pixels long.
        for (const KitTraceEntry& e : KitTraceEntries()) {
            // At progress 50 the bar is 2 x (50 x 300 / 100) = 300 pixels long, and 300 / 6 gives
            // 50 again.
            if (e.kind == kTraceBox && e.color == KitMakeColor(128, 0, 127)) s_loadingProgress.push_back(e.w / 6);
        }
    }
    // Seeding after the loading gives the first test the same random sequence as later ones,
    // however many numbers the loading used.
    std::srand(seed);
    return s_ok;
}

void ResetToTitle(unsigned seed) {
    StartGame(seed);
    KitTraceEnable(1);
    ApplyDrawMode();
    ResetScreenState();
    KitSetBlendMode(0, 0);
    KitTestReleaseAllKeys();
    ResetInputState();
    g_nPadMode = 0;
    g_nKeyboardMode = 1;
    InitNewGame();
    ResetTitleMenuState();
    ResetSaveScreenState();
    ResetLoadScreenState();
    ResetFormationState();
    ResetHelpState();
    ResetRecordsScreenState();
    ResetOptionsState();
    ResetConvertState();
    ResetStaffRollState();
    ResetCharacterCreationState();
    g_nScreenActive[kScreenTitleMenu] = 1;
    std::srand(seed);
}

void Hold(int code) { KitTestSetKey(code, 1); }
void Release(int code) { KitTestSetKey(code, 0); }
void ReleaseAll() { KitTestReleaseAllKeys(); }

void RunFrame() {
    KitTraceClear();
    PumpAndClear();
    KitClearScreen(nullptr);
    RunGameFrame();
    KitProcessMessages();
    KitFlipScreen();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// The input words are written directly instead of through keys, and no message pump, screen clear
// or flip runs.
void StepScreen(void (*update)(), int button, int direction) {
    ResetInputState();
    if (button >= 0) g_nButtonPressed[button] = 1;
    g_nDirection = direction;
    KitTraceClear();
    update();
    ClearButtonPresses();
    g_nDirection = 0;
}

// With a gap above 0 the trace afterwards belongs to the last released frame, so the texts and
// sounds of the press itself are gone; a gap of 0 keeps them.
void Tap(int code, int gap) {
    Hold(code);
    RunFrame();
    Release(code);
    RunFrames(gap);
}

// The condition is tested before each frame, so nothing runs when it already holds, and once more
// after the last frame.
bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        RunFrame();
    }
    return done();
}

// Unlike RunUntil, this tests after each frame, so the key is down for a frame even when the
// condition already holds. The settling frames do not change the result.
bool HoldUntil(int code, const std::function<bool()>& done, int maxFrames, int settleFrames) {
    Hold(code);
    bool reached = false;
    for (int i = 0; i < maxFrames && !reached; ++i) {
        RunFrame();
        reached = done();
    }
    Release(code);
    RunFrames(settleFrames);
    return reached;
}

std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind == kTraceText) texts.push_back(ToUtf8(e.text.c_str()));
    }
    return texts;
}

bool Drew(const std::string& utf8Text) {
    for (const std::string& t : DrawnTexts()) {
        if (t == utf8Text) return true;
    }
    return false;
}

// Points into the kit's trace: read it before the next RunFrame or StepScreen clears that.
const KitTraceEntry* TextDrawn(const std::string& utf8Text) {
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText && ToUtf8(e.text.c_str()) == utf8Text) return &e;
    return nullptr;
}

const KitTraceEntry* TextDrawn(const std::string& utf8Text, unsigned color) {
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText && e.color == color && ToUtf8(e.text.c_str()) == utf8Text) return &e;
    return nullptr;
}

int SoundsPlayed(int se) {
    if (se < 0 || se >= kSeCount) return 0;
    int n = 0;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceSound && e.handle == g_seHandles[se]) ++n;
    return n;
}

uint32_t PixelAt(int x, int y) {
    if (!Rendered()) {
        ADD_FAILURE() << "PixelAt on a frame drawn muted: hold a harness::Pictures while drawing it";
        return 0xFFFFFFFFu;
    }
    std::vector<uint32_t> pixels;
    if (KitReadPixels(pixels) != 0 || x < 0 || y < 0 || x >= 640 || y >= 480) return 0xFFFFFFFFu;
    // Rows of 640 pixels follow each other: (10, 2) is entry 2 x 640 + 10 = 1290.
    return pixels[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
}

void SaveShot(const std::string& name) {
    const char* dir = std::getenv("HORTENSIO_SHOTS");
    if (dir) KitSavePng((std::string(dir) + "/" + name + ".png").c_str());
}

std::string SourceDir() {
    const char* dir = std::getenv("HORTENSIO_SOURCE_DIR");
    return dir ? dir : ".";
}

int DifferenceFromGolden(const std::string& name) {
    if (!Rendered()) {
        ADD_FAILURE() << "a golden comparison of a frame drawn muted: hold a harness::Pictures while drawing it";
        return -1;
    }
    const std::string golden = SourceDir() + "/tests/golden/" + name;
    std::vector<uint32_t> drawn;
    // Taken first, because the golden picture is drawn over the same screen below.
    if (KitReadPixels(drawn) != 0) return -1;
    // Load the golden picture as a plain image (no colour key) and read it back the same way.
    KitSetTransparentColor(-1, -1, -1);
    int image = KitLoadImageFile(golden.c_str(), 0);
    // The colour key comes back before the load is checked, so a missing golden picture does not
    // leave it off.
    KitSetTransparentColor(254, 1, 254);
    if (image < 0) return -1;
    KitClearScreen(nullptr);
    KitDrawImage(0, 0, image, 0);
    KitDeleteImage(image, 0);
    std::vector<uint32_t> expected;
    if (KitReadPixels(expected) != 0 || expected.size() != drawn.size()) return -1;
    int different = 0;
    // Only the low 24 bits are compared, so the top byte cannot make two pixels differ.
    for (size_t i = 0; i < drawn.size(); ++i) different += (drawn[i] & 0xFFFFFFu) != (expected[i] & 0xFFFFFFu) ? 1 : 0;
    return different;
}

::testing::AssertionResult MatchesGolden(const std::string& name) {
    if (std::getenv("HORTENSIO_UPDATE_GOLDEN")) {
        const std::string golden = SourceDir() + "/tests/golden/" + name;
        if (KitSavePng(golden.c_str()) != 0) return ::testing::AssertionFailure() << "could not write " << golden;
        return ::testing::AssertionSuccess() << "rewrote " << golden;
    }
    int different = DifferenceFromGolden(name);
    if (different < 0)
        return ::testing::AssertionFailure() << "tests/golden/" << name
                                             << " cannot be read (write it with HORTENSIO_UPDATE_GOLDEN=1)";
    if (different > kGoldenPixelsAllowed)
        return ::testing::AssertionFailure() << different << " pixels differ from tests/golden/" << name;
    return ::testing::AssertionSuccess();
}

}  // namespace harness
