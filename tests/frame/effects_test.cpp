// The screen effects run by the frame step: the encounter strips before a battle, the overlay
// picture's fades, the quake offsets and the flash band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/battle_state.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/sound.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// The ASSERT here leaves only this helper when the game fails to start, so a calling test still
// runs on. Each test calls this first, then sets its own globals on top of the reset state.
void StartOnDungeon() {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();  // a new game: no transition running, an ordinary next battle
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nMapId = 2;
    g_nDungeonState = 2;
    g_nPartyBaseX = -5;
    g_nPartyBaseY = -5;
}

// Tells what was drawn or played from the kit's trace. The tests rely on the trace covering just
// the latest frame: they read it straight after RunFrame and expect per-frame totals.
int CountTrace(int kind, int handle) {
    int n = 0;
    for (const KitTraceEntry& e : KitTraceEntries()) n += (e.kind == kind && e.handle == handle) ? 1 : 0;
    return n;
}

struct TransitionCase {
    // The sound is an index into g_seHandles, and stripFrames counts the frames that draw strips,
    // without the two set-up frames before them.
    int chaser, kind, se, stripFrames;
};

class EncounterTransition : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(EncounterTransition, FramesSoundAndFadeIntoTheBattle) {
    const TransitionCase c = GetParam();
    StartOnDungeon();
    g_nChaserInBattle = c.chaser;
    g_nBattleKind = c.kind;
    // The sound must be loaded, since the check below finds it in the trace by its handle.
    ASSERT_GT(g_seHandles[c.se], 0);
    g_nEncounterTransition = 1;
    g_nNextScreen = kScreenBattle;

    // Two set-up frames that draw no strips; the sound plays on the first.
    harness::RunFrame();
    EXPECT_EQ(CountTrace(kTraceSound, g_seHandles[c.se]), 1);
    EXPECT_EQ(CountTrace(kTraceImage, g_nBackgroundSheet), 0);
    harness::RunFrame();
    EXPECT_EQ(g_nEncounterState, 2);

    int strips = 0;
    // The limit of 500 keeps a transition that never ends from hanging the run; the count check
    // after the loop then fails instead.
    while (g_nEncounterTransition == 1 && strips < 500) {
        harness::RunFrame();
        ++strips;
        int rows = 0, widest = 0;
        for (const KitTraceEntry& e : KitTraceEntries()) {
            // Only pieces two pixels high are strips; anything else drawn from the same sheet is
            // left out of the count.
            if (e.kind != kTraceImage || e.handle != g_nBackgroundSheet || e.h != 2) continue;
            ++rows;
            int sx, sy, sw, sh;
            ASSERT_EQ(std::sscanf(e.text.c_str(), "%d,%d,%d,%d", &sx, &sy, &sw, &sh), 4);
            // The trace text is the source rectangle. One source row fills two screen rows, so the
            // strip at y 100 must come from row 50 of its 240-row band.
            EXPECT_EQ(sy, kEncounterBand * 240 + e.y / 2);
            widest = std::max(widest, sw);
        }
        EXPECT_EQ(rows, 240) << "frame " << strips;
        if (strips == 3) harness::SaveShot("encounter_" + std::to_string(c.chaser) + "_" + std::to_string(c.kind));
        EXPECT_LE(widest, 320);
        // The dungeon lies beneath the strips, except in an event battle.
        EXPECT_EQ(CountTrace(kTraceImage, g_nMiniChrSheet) > 0, c.kind != 1);
    }
    EXPECT_EQ(strips, c.stripFrames);
    // The stored widths may run past 320 while the drawn width stays capped at it, so at the end
    // every strip must have reached the full width.
    if (c.stripFrames == kEncounterLongFrames) {
        for (int w : g_encounterStripWidths) EXPECT_GE(w, 320);
    }

    // The fade-out of 26 frames starts in the last strip frame; the battle is switched on at
    // its end.
    EXPECT_EQ(g_nBrightness, 245);
    // Counting starts at 1 because the last strip frame already took the first step, 255 to 245.
    // At 10 a frame, 25 steps leave 5 and the 26th reaches 0.
    int fade = 1;
    while (g_nScreenActive[kScreenBattle] == 0 && fade < 100) {
        harness::RunFrame();
        ++fade;
    }
    EXPECT_EQ(fade, 26);
    EXPECT_EQ(g_nEncounterState, 0);
    EXPECT_EQ(g_nEncounterFrames, 0);
}

// A chaser outranks the battle kind: the last case is an event battle, yet it plays the chaser's
// sound. Only the plain battle, with neither, gets the short run of 5 frames.
INSTANTIATE_TEST_SUITE_P(Kinds, EncounterTransition,
                         ::testing::Values(TransitionCase{0, 0, kSeEncounter, 5},
                                           TransitionCase{0, 1, kSeEncounterEvent, 120},
                                           TransitionCase{1, 0, kSeEncounterChaser, 120},
                                           TransitionCase{2, 1, kSeEncounterChaser, 120}));

// The MP3 entry is -1 in both passes, so the MIDI entry alone decides. The 40 frames at the end
// outlast the short strips and the fade, so the second pass does not begin inside the first one's
// transition.
TEST(EncounterTransitionMusic, FieldMusicStopsOnlyWhenTheFloorHasBattleMusic) {
    for (int battleMidi : {-1, 45}) {
        StartOnDungeon();
        g_floorRecords[g_nMapId].nBattleMidi = battleMidi;
        g_floorRecords[g_nMapId].nBattleMp3 = -1;
        PlayMidi(10);
        ASSERT_EQ(KitIsMusicPlaying(g_midiHandles[10]), 1);
        g_nEncounterTransition = 1;
        g_nNextScreen = kScreenBattle;
        harness::RunFrames(2);
        EXPECT_EQ(KitIsMusicPlaying(g_midiHandles[10]), battleMidi == -1 ? 1 : 0) << battleMidi;
        harness::RunFrames(40);
        StopMusic();
    }
}

TEST(OverlayPicture, FadesInAndOutInSixFramesThenActivatesTheNextScreen) {
    StartOnDungeon();
    // The dungeon is switched off first so that the fade-out can be seen to switch it on.
    g_nScreenActive[kScreenDungeon] = 0;
    g_nOverlayVisible = 1;
    g_nOverlayFadeIn = 1;
    g_nOverlayAlpha = 0;
    // The alpha climbs by 50 a frame and is held at 255, where the sixth step would give 300.
    const int expectedIn[] = {50, 100, 150, 200, 250, 255};
    for (int a : expectedIn) {
        harness::RunFrame();
        EXPECT_EQ(g_nOverlayAlpha, a);
        bool drawn = false;
        for (const KitTraceEntry& e : KitTraceEntries())
            drawn |= e.kind == kTraceImage && e.handle == g_nOverlayPicture && e.w == 640 && e.h == 480;
        EXPECT_TRUE(drawn);
    }
    EXPECT_EQ(g_nOverlayFadeIn, 0);
    harness::RunFrames(3);
    EXPECT_EQ(g_nOverlayAlpha, 255);

    g_nOverlayFadeOut = 1;
    g_nNextScreen = kScreenDungeon;
    // Five steps of 50 bring 255 down to 5 with the picture still up. The sixth would pass below
    // 0, so it sets 0, hides the picture and activates the next screen, all in one frame.
    for (int i = 0; i < 5; ++i) {
        harness::RunFrame();
        EXPECT_EQ(g_nOverlayVisible, 1);
        EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    }
    EXPECT_EQ(g_nOverlayAlpha, 5);
    harness::RunFrame();
    EXPECT_EQ(g_nOverlayVisible, 0);
    EXPECT_EQ(g_nOverlayAlpha, 0);
    EXPECT_EQ(g_nOverlayFadeOut, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1);
    EXPECT_EQ(g_nFadeDone, 0);
    harness::RunFrame();
    EXPECT_EQ(CountTrace(kTraceImage, g_nOverlayPicture), 0);
}

// Calls the update directly, without running frames. With length 4 the offsets go -4, 0, -4, 0,
// -4, and the sixth call clears everything; length 0 still shakes once.
TEST(ScreenQuake, ShakesLengthPlusOneFramesThenClears) {
    for (int length : {0, 1, 4, 120}) {
        g_nQuakeActive = 1;
        g_nQuakeFrames = length;
        g_nQuakeCount = 0;
        g_nQuakeX = g_nQuakeY = 0;
        for (int k = 1; k <= length + 1; ++k) {
            UpdateScreenQuake();
            int expected = (k % 2 == 1) ? -4 : 0;
            ASSERT_EQ(g_nQuakeX, expected) << "length " << length << " frame " << k;
            ASSERT_EQ(g_nQuakeY, expected);
            ASSERT_EQ(g_nQuakeActive, 1);
        }
        UpdateScreenQuake();
        EXPECT_EQ(g_nQuakeActive, 0);
        EXPECT_EQ(g_nQuakeX, 0);
        EXPECT_EQ(g_nQuakeY, 0);
        EXPECT_EQ(g_nQuakeFrames, 0);
        EXPECT_EQ(g_nQuakeCount, 0);
    }
}

struct FlashCase {
    int speed, bandFrames;
};

class Flash : public ::testing::TestWithParam<FlashCase> {};

TEST_P(Flash, DarkMomentThenTheBandFades) {
    const FlashCase c = GetParam();
    StartOnDungeon();
    // The start value must differ from the flash's 720, because the loop below takes the change of
    // background as the sign that the dark moment is over.
    g_nSceneBgY = 0;
    g_nFlashActive = 1;
    g_nFlashSpeed = c.speed;
    g_nFlashSceneBgY = 720;
    g_nFlashBandY = 240;
    g_nFlashBlendMode = 1;
    g_nNextScreen = -1;

    int dark = 0;  // frames until the fade-out has ended and the background changed
    while (g_nSceneBgY != 720 && dark < 100) {
        harness::RunFrame();
        ++dark;
        if (g_nSceneBgY != 720) {
            EXPECT_EQ(CountTrace(kTraceImage, g_nEffectSheet), 0);
        }
    }
    EXPECT_EQ(dark, 27);  // the 26-frame fade-out, then the frame that sees it ended
    EXPECT_EQ(g_nFlashAlpha, 255);
    int rising = 0;
    // The band stays at full strength while the screen brightens again; its own fade begins only
    // after the fade-in request has dropped.
    while (g_nFadeInRequest == 1 && rising < 100) {
        harness::RunFrame();
        ++rising;
        EXPECT_EQ(g_nFlashAlpha, 255);
    }
    int band = 0;
    while (g_nFlashActive != 0 && band < 1000) {
        harness::RunFrame();
        ++band;
        // The frame that ends the flash is counted too, but the band need not be drawn in it.
        if (g_nFlashActive) {
            bool drawn = false;
            for (const KitTraceEntry& e : KitTraceEntries())
                drawn |= e.kind == kTraceImage && e.handle == g_nEffectSheet && e.text == "0,240,320,240";
            EXPECT_TRUE(drawn) << band;
        }
    }
    // Whole-step speeds fade over 2550 / speed frames; others end once below 1.
    EXPECT_EQ(band, c.bandFrames);
    EXPECT_EQ(g_nFlashAlpha, 0);
    EXPECT_EQ(g_nFlashState, 0);
    EXPECT_EQ(g_nFlashSpeed, 0);
}

// The alpha loses a tenth of the speed each frame: 50 takes 5 off, so 255 is gone in 51 frames.
// Speed 3 takes 0.3 off; after 846 frames 1.2 is left, and the 847th brings it to 0.9, below 1,
// which ends it.
INSTANTIATE_TEST_SUITE_P(Speeds, Flash, ::testing::Values(FlashCase{50, 51}, FlashCase{10, 255}, FlashCase{3, 847}));

// With a speed of 0 the alpha would never fall by itself. The 80 frames leave room for the 27 dark
// frames and the fade-in before the flash must be over.
TEST(FlashEdge, ASpeedOfZeroEndsInsteadOfWaitingForever) {
    StartOnDungeon();
    g_nFlashActive = 1;
    g_nFlashSpeed = 0;
    g_nNextScreen = -1;
    harness::RunFrames(80);
    EXPECT_EQ(g_nFlashActive, 0);
    EXPECT_EQ(g_nFlashAlpha, 0);
}

}  // namespace
