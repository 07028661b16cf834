/*
 * Runs the screen effects as small state machines in globals, each advanced one step per call and
 * idle while its flag is clear. The transition and the flash raise g_nFadeOutRequest and leave the
 * fade itself to other code; the overlay reports its end through g_nFadeDone. Overlay and flash
 * split stepping from drawing, while the transition does both in one call.
 */
#include "frame/effects.h"

#include <cstdlib>

#include "battle/battle_state.h"
#include "dungeon/dungeon_draw.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/sound.h"
#include "platform/kit.h"

int g_nEncounterState = 0;
int g_nEncounterFrames = 0;
int g_encounterStripWidths[kEncounterRows];
const int g_encounterSteps[3] = {20, 32, 40};

int g_nOverlayVisible = 0;
int g_nOverlayFadeIn = 0;
int g_nOverlayFadeOut = 0;
int g_nOverlayAlpha = 0;
int g_nOverlayFadeStep = 50;

int g_nQuakeFrames = 0;
int g_nQuakeCount = 0;
int g_nQuakeX = 0;
int g_nQuakeY = 0;

int g_nFlashState = 0;
int g_nFlashSpeed = 0;
int g_nFlashSceneBgY = 0;
int g_nFlashBandY = 0;
int g_nFlashBlendMode = 0;
int g_nFlashAlpha = 0;
double g_dFlashAlpha = 0.0;
double g_dFlashStep = 0.0;

namespace {

const int kScreenWidth = 320;

// A chaser or battle kind 1 selects the 120-frame transition instead of the 5-frame one.
bool IsLongTransition() { return g_nChaserInBattle >= 1 || g_nBattleKind == 1; }

// Returns nullptr when the map id lies outside the floor table, so callers must test the result.
const FloorRecord* CurrentFloor() {
    if (g_nMapId < 0 || g_nMapId >= kMapSlots) return nullptr;
    return &g_floorRecords[g_nMapId];
}

// Row i takes its pixels from sheet row band * 240 + i: band 2, row 5 reads row 485.
void DrawStrips(int band) {
    if (g_nBattleKind != 1) DrawDungeon();
    int top = band * kEncounterRows;
    for (int i = 0; i < kEncounterRows; ++i) {
        int width = g_encounterStripWidths[i];
        // Growth stops only once a width has reached 320, so it can overshoot: 316 + 40 gives 356.
        if (width > kScreenWidth) width = kScreenWidth;  // the picture ends at the screen edge
        if (width <= 0) continue;
        g_spriteDrawer.DrawRectBlend(0, i, g_nBackgroundSheet, SheetRect{0, top + i, width, top + i + 1}, 1,
                                     kEncounterAlpha);
    }
}

// Wipes the parameters as well as the progress, so speed, rows and blend mode must be set again
// for each flash.
void ClearFlash() {
    g_nFlashActive = 0;
    g_nFlashState = 0;
    g_nFlashSpeed = 0;
    g_nFlashSceneBgY = 0;
    g_nFlashBandY = 0;
    g_nFlashBlendMode = 0;
    g_nFlashAlpha = 0;
    g_dFlashAlpha = 0.0;
    g_dFlashStep = 0.0;
}

}  // namespace

void ResetEffectsState() {
    g_nEncounterState = 0;
    g_nEncounterFrames = 0;
    for (int& w : g_encounterStripWidths) w = 0;
    g_nOverlayVisible = 0;
    g_nOverlayFadeIn = 0;
    g_nOverlayFadeOut = 0;
    g_nOverlayAlpha = 0;
    g_nOverlayFadeStep = 50;
    g_nQuakeFrames = 0;
    g_nQuakeCount = 0;
    g_nQuakeX = 0;
    g_nQuakeY = 0;
    ClearFlash();
}

// Set-up and music take one call each and draw nothing, so the whole run lasts 7 or 122 calls.
void RunEncounterTransition(int band) {
    switch (g_nEncounterState) {
        case 0:
            KitSetBrightness(255, 255, 255);
            for (int& w : g_encounterStripWidths) w = 0;
            // The chaser is tested first, so its sound wins when the battle kind is 1 too.
            if (g_nChaserInBattle >= 1)
                PlaySe(kSeEncounterChaser);
            else if (g_nBattleKind == 1)
                PlaySe(kSeEncounterEvent);
            else
                PlaySe(kSeEncounter);
            g_nEncounterState = 1;
            return;
        case 1: {
            // A floor without battle music keeps its field music playing into the battle.
            const FloorRecord* floor = CurrentFloor();
            if (floor && (floor->nBattleMidi != -1 || floor->nBattleMp3 != -1)) StopMusic();
            g_nEncounterState = 2;
            return;
        }
        case 2: {
            // Each row grows by its own random step, which makes the edge ragged. Five frames
            // reach 100 to 200 pixels; a long transition fills every row within 16 frames, then
            // holds the picture.
            for (int& w : g_encounterStripWidths)
                if (w < kScreenWidth) w += g_encounterSteps[std::rand() % 3];
            ++g_nEncounterFrames;
            int length = IsLongTransition() ? kEncounterLongFrames : kEncounterShortFrames;
            if (g_nEncounterFrames >= length) {
                g_nEncounterFrames = 0;
                g_nEncounterState = 0;
                g_nEncounterTransition = 0;
                g_nFadeOutRequest = 1;  // the fade-out leads into the battle
            }
            // The last frame still draws, because the widths are cleared only when the next
            // transition sets up.
            DrawStrips(band);
            return;
        }
        default:
            g_nEncounterState = 0;
            return;
    }
}

void StartEncounterTransition(int from) {
    // ScreenFlag may give null, in which case no flag is lowered.
    if (int* flag = ScreenFlag(from)) *flag = 0;
    g_nEncounterTransition = 1;
    g_nNextScreen = kScreenBattle;
}

// Does not set g_nOverlayVisible; without it the picture stays hidden. At step 50, alpha goes from
// 0 to 255 in six calls, the last clamped from 300.
void StepOverlayFadeIn(int step) {
    if (g_nOverlayFadeIn != 1) return;
    g_nOverlayAlpha += step;
    if (g_nOverlayAlpha >= 255) {
        g_nOverlayAlpha = 255;
        g_nOverlayFadeIn = 0;
    }
}

void StepOverlayFadeOut(int step) {
    if (g_nOverlayFadeOut != 1) return;
    g_nOverlayAlpha -= step;
    if (g_nOverlayAlpha < 1) {
        g_nOverlayVisible = 0;
        g_nOverlayAlpha = 0;
        g_nOverlayFadeOut = 0;
        g_nFadeDone = 1;  // the frame step then activates the next screen
    }
}

void DrawOverlayPicture() {
    if (g_nOverlayVisible != 1) return;
    KitSetBlendMode(1, g_nOverlayAlpha);
    KitDrawImageStretched(0, 0, 640, 480, g_nOverlayPicture, 1);
    // Like every blended draw, leave the kit unblended for the next frame's first draws.
    KitSetBlendMode(0, 0);
}

// Odd counts move by -4 and even ones by +4, so the offset swings between -4 and 0. A length of 3
// gives four moves, and the fifth call ends the quake.
void UpdateScreenQuake() {
    if (g_nQuakeActive == 0) return;
    if (g_nQuakeCount <= g_nQuakeFrames) {
        ++g_nQuakeCount;
        int delta = (g_nQuakeCount % 2 != 0) ? -4 : 4;
        g_nQuakeX += delta;
        g_nQuakeY += delta;
    } else {
        g_nQuakeCount = 0;
        g_nQuakeActive = 0;
        g_nQuakeFrames = 0;
        // An odd number of moves stops at -4, so the offsets must be zeroed here or the screen
        // would stay shifted.
        g_nQuakeX = 0;
        g_nQuakeY = 0;
    }
}

void UpdateFlashEffect() {
    if (g_nFlashActive == 0) return;
    switch (g_nFlashState) {
        case 0:
            g_nFadeOutRequest = 1;
            // Speed 25 gives 2.5 a frame, so the band lasts 102 steps from 255.
            g_dFlashStep = g_nFlashSpeed / 10.0;
            g_nFlashState = 1;
            break;
        case 1:
            // Waits until the fade-out request has been taken back to 0 elsewhere.
            if (g_nFadeOutRequest != 0) break;
            g_nSceneBgY = g_nFlashSceneBgY;  // the scene's picture changes in the dark
            g_dFlashAlpha = 255.0;
            g_nFlashAlpha = 255;
            g_nFadeInRequest = 1;
            g_nFlashState = 2;
            // A band that would never fade ends at once.
            if (g_dFlashStep <= 0.0) {
                g_nFlashAlpha = 0;
                // The fade-in request stays raised, so the screen still returns from black.
                ClearFlash();
            }
            break;
        case 2:
            if (g_nFadeInRequest != 0) break;
            g_dFlashAlpha -= g_dFlashStep;
            // The fraction is kept in the double; the truncated copy ends the flash once alpha
            // drops below 1.
            g_nFlashAlpha = static_cast<int>(g_dFlashAlpha);
            if (g_nFlashAlpha <= 0) ClearFlash();
            break;
        default:
            ClearFlash();
            break;
    }
}

void DrawFlashEffect() {
    // Alpha is zero until the dark moment, so no band shows during the fade-out.
    if (g_nFlashAlpha <= 0) return;
    g_spriteDrawer.DrawRectBlend(0, 0, g_nEffectSheet, SheetRect{0, g_nFlashBandY, 320, g_nFlashBandY + 240},
                                 g_nFlashBlendMode, g_nFlashAlpha);
}
