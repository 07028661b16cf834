/*
 * Takes the program from its entry to a running frame loop and down again. GameMain checks for the
 * material, then StartUp opens the window and calls LoadAllResources, which runs one load stage at
 * a time and draws a loading frame after each. g_nLoadProgress drives that stretch: it selects the
 * stage, sets the bar's width and ends the loop at 100. Then RunOneFrame and WaitFrame alternate
 * until a frame reports the end, and ShutDown releases what was loaded.
 */
#include "frame/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "data/new_game.h"
#include "event/event_record.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/settings.h"
#include "frame/sound.h"
#include "platform/kit.h"

int g_nLoadProgress = 0;
int g_nLoadingFont = -1;
int g_nLoadingTip = 0;
int g_nEditionYkt = 0;
int g_nEditionZqv = 0;
int g_nEditionJrb = 0;
int g_nEditionVariantA = 0;
int g_nEditionVariantB = 0;
int g_nHighResolution = 0;

namespace {

char s_windowTitle[52];
unsigned s_lastFrameMs = 0;

const char kLoadingFace[] = "HG正楷書体-PRO";

}  // namespace

void SelectEdition() {
    g_nEditionZqv = 0;
    g_nEditionJrb = 0;
    g_nEditionVariantA = 0;
    g_nEditionVariantB = 0;
    g_nEditionYkt = 1;
}

void InitStartupFlags() {
    SelectEdition();
    g_nHighResolution = IsLowResolution() ? 0 : 1;
}

// The result points at one static buffer, which the next call rebuilds. Each bound leaves a byte
// for the terminator, since strncat adds it on top of its count.
const char* BuildWindowTitle() {
    std::memset(s_windowTitle, 0, sizeof(s_windowTitle));
    std::strncat(s_windowTitle, "ホルテンシオ", sizeof(s_windowTitle) - 1);
    std::strncat(s_windowTitle, " Ver.", sizeof(s_windowTitle) - 1 - std::strlen(s_windowTitle));
    std::strncat(s_windowTitle, "1.02.", sizeof(s_windowTitle) - 1 - std::strlen(s_windowTitle));
    return s_windowTitle;
}

void DrawLoadingBar(int font) {
    KitDrawStringWithFont(472, 416, "Now Loading ...", KitMakeColor(255, 255, 255), font, 0, 0);
    KitDrawBox(20, 448, 620, 456, KitMakeColor(128, 128, 128), 1);
    // Six pixels per point of progress: 3 gives 18, 40 gives 240, and 100 gives 600, which ends
    // level with the grey box at x 620.
    int width = 2 * (g_nLoadProgress * 300 / 100);
    KitDrawBox(20, 448, 20 + width, 456, KitMakeColor(128, 0, 127), 1);
}

void DrawLoadingTip(int font, int tip) {
    if (tip < 0 || tip >= kLoadingTipCount) return;
    const MessageRecord& m = g_messages[kFirstLoadingTipMessage + tip];
    for (int i = 0; i < kMessageLines; ++i) {
        char line[kMessageLineBytes];
        std::memcpy(line, m.szLines[i], sizeof(line));
        line[sizeof(line) - 1] = '\0';
        // An empty line is not drawn but keeps its 24-pixel row.
        if (line[0]) KitDrawStringWithFont(32, 32 + 24 * i, line, KitMakeColor(255, 255, 255), font, 0, 0);
    }
}

namespace {

// A quit asked for while loading (the window closed, SIGTERM) ends the program here, at the
// next loading frame, as closing the window ends it later.
[[noreturn]] void EndWhileLoading() {
    ShutDown();
    std::exit(0);
}

}  // namespace

void DrawLoadingFrame() {
    KitProcessMessages();
    // The loading loop has no return path for a quit, so the program ends from here, between two
    // stages.
    if (KitQuitRequested()) EndWhileLoading();
    KitClearScreen(nullptr);
    DrawLoadingBar(g_nLoadingFont);
    DrawLoadingTip(g_nLoadingFont, g_nLoadingTip);
    KitFlipScreen();
}

namespace {

void RunLoadStage(int stage) {
    switch (stage) {
        case 0:
            g_nScreenActive[kScreenTitleMenu] = 1;
            g_nEncounterTransition = 0;
            InitNewGame();
            break;
        case 1:
            CreateFonts();
            break;
        case 2:
            KitSetMidiMode(1);
            break;
        case 3:
            LoadMp3Music();
            break;
        case 40:
            LoadMidiMusic();
            break;
        case 50:
            LoadSoundEffects();
            break;
        case 90:
            InitSettings();
            break;
        case 96:
            LoadSettings();
            break;
        case 97:
            ApplyVolumes();
            break;
        case 98:
            LoadAllImages();
            break;
        case 99:
            KitSetWindowTitle(BuildWindowTitle());
            break;
        default:
            break;
    }
}

// Has to follow the cases of RunLoadStage: a stage that no case here leads to never runs. 99 and
// unlisted values go to 100.
int NextStage(int stage) {
    switch (stage) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        case 3: return 40;
        case 40: return 50;
        case 50: return 90;
        case 90: return 96;
        case 96: return 97;
        case 97: return 98;
        case 98: return 99;
        default: return 100;
    }
}

}  // namespace

void LoadAllResources() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    g_nLoadingFont = KitCreateFont(kLoadingFace, 20, 1, 0, -1, -1, 0, -1);
    g_nLoadingTip = std::rand() % kLoadingTipCount;
    // The number advances before the frame is drawn, so the bar stands at 3 while the MP3 tracks
    // load, then jumps to 40. A second call finds 100 and runs no stage.
    while (g_nLoadProgress < 100) {
        int stage = g_nLoadProgress;
        RunLoadStage(stage);
        g_nLoadProgress = NextStage(stage);
        DrawLoadingFrame();
    }
}

int PumpAndClear() {
    if (KitProcessMessages() != 0) return -1;
    return KitClearScreen(nullptr) != 0 ? -1 : 0;
}

void WaitFrame() {
    unsigned now = static_cast<unsigned>(KitGetMilliseconds());
    // Unsigned subtraction survives a wrap of the counter: from 4294967290 to 5 is 11 ms, which
    // leaves a wait of 5.
    unsigned elapsed = now - s_lastFrameMs;
    int wait = 16 - static_cast<int>(elapsed);
    // A huge elapsed value (the counter jumped) must not turn into a long sleep either.
    if (elapsed < 16u && wait > 0) KitSleep(wait);
    // Read again after the sleep, so that the next call measures the frame's work and not this
    // wait.
    s_lastFrameMs = static_cast<unsigned>(KitGetMilliseconds());
}

int StartUp() {
    // Keeps loading going while the window is inactive; switched off again once everything is
    // loaded.
    KitSetRunWhileInactive(1);
    KitSetWindowTitle("Now Loading...");
    KitSetWindowIcon(103);
    KitEnableLogFile(0);
    InitStartupFlags();
    KitSetScreenMode(640, 480, 16, 60);
    if (KitChangeWindowMode(1) != 0) return -1;
    if (KitInit() == -1) return -1;
    if (KitSetDrawTarget(-2) != 0) return -1;
    LoadAllResources();
    KitSetRunWhileInactive(0);
    return 0;
}

bool RunOneFrame() {
    if (PumpAndClear() != 0) return false;
    KitClearScreen(nullptr);
    RunGameFrame();
    // A close that arrives during the game frame ends the loop here, before that frame is shown.
    if (KitProcessMessages() == -1) return false;
    KitFlipScreen();
    return true;
}

void RunFrameLoop() {
    while (RunOneFrame()) WaitFrame();
}

// Music stops before its handles are deleted, and KitShutdown comes last because the deletions
// still need the kit. A quit while loading calls this with only some stages done.
void ShutDown() {
    StopMusic();
    KitDeleteAllImages(0);
    KitDeleteAllSounds(0);
    KitDeleteAllMusic();
    ResetFonts();
    KitShutdown();
}

int GameMain() {
    // Without its material the game would open on a black screen: say what to do instead.
    if (!KitIsFolder("material")) {
        char dir[260];
        if (KitGetCurrentDirectory(static_cast<int>(sizeof(dir)), dir) == 0) std::strcpy(dir, ".");
        std::fprintf(stderr,
                     "hortensio: there is no material folder in %s; build it with \"cmake --build build\" "
                     "(or \"bash scripts/play.sh\") and start the game in build/\n",
                     dir);
        return 1;
    }
    if (StartUp() != 0) return -1;
    RunFrameLoop();
    ShutDown();
    return 0;
}
