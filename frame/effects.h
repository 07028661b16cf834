// Screen effects that run over every screen on flags of their own: the encounter transition
// into a battle, the full-screen overlay picture with its fades, the screen quake and the flash
// (a fade through black followed by a fading picture band). Their flags g_nEncounterTransition,
// g_nQuakeActive and g_nFlashActive are in frame/frame_step.h with the other pass flags.
#pragma once

#include "frame/sheet_regions.h"

// ---- Encounter transition ---------------------------------------------------------------
const int kEncounterRows = 240;
// The band of the background sheet the frame step passes (kRegionEncounterBand).
const int kEncounterBand = kRegionEncounterBand.rect.top / kEncounterRows;
const int kEncounterAlpha = 168;
const int kEncounterShortFrames = 5;  // an ordinary random encounter
const int kEncounterLongFrames = 120; // a chaser, event, boss or floor-boss battle

extern int g_nEncounterState;   // 0 set-up, 1 music, 2 the strips grow
extern int g_nEncounterFrames;
extern int g_encounterStripWidths[kEncounterRows];
extern const int g_encounterSteps[3];  // {20, 32, 40}

// One frame of the transition (draw pass); band is the background band of the picture.
void RunEncounterTransition(int band);
// Hands screen `from` over to the encounter transition, whose end fades into the battle.
void StartEncounterTransition(int from);

// ---- Overlay picture --------------------------------------------------------------------
extern int g_nOverlayVisible;
extern int g_nOverlayFadeIn;
extern int g_nOverlayFadeOut;
extern int g_nOverlayAlpha;     // 0..255
extern int g_nOverlayFadeStep;  // 50

void StepOverlayFadeIn(int step);
void StepOverlayFadeOut(int step);
void DrawOverlayPicture();

// ---- Screen quake -----------------------------------------------------------------------
extern int g_nQuakeFrames;  // the length
extern int g_nQuakeCount;   // frames done
extern int g_nQuakeX;       // offsets the shaken screens add to their positions
extern int g_nQuakeY;

void UpdateScreenQuake();

// ---- Flash ------------------------------------------------------------------------------
extern int g_nFlashState;      // 0 start the fade-out, 1 in the dark, 2 the band fades
extern int g_nFlashSpeed;      // the band loses speed / 10 of alpha a frame
extern int g_nFlashSceneBgY;   // the scene background row shown after the dark moment
extern int g_nFlashBandY;      // top row of the band of the effect sheet
extern int g_nFlashBlendMode;  // kit blend mode of the band
extern int g_nFlashAlpha;      // 0..255
extern double g_dFlashAlpha;   // the exact alpha
extern double g_dFlashStep;    // the exact per-frame step

void UpdateFlashEffect();
void DrawFlashEffect();

// ---- Effects state ------------------------------------------------------------------------
// Every word above back to its start: no transition running, the overlay hidden (fade step 50),
// no quake, no flash (its flag goes off too). The other effects' flags are the screen state's
// (frame/frame_step.h).
void ResetEffectsState();
