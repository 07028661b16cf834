// Drawing services: sprites from the sheets, the game fonts and texts, numbers made of digit
// cells, grade letters, gauge lengths and the stepping of sprite animations. Positions are
// logical 320x240 pixels; everything here doubles them for the 640x480 screen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/sheet_regions.h"

class SpriteDrawer {
public:
    // Draws the rectangle of the sheet at logical (x, y), doubled, key colour see-through.
    void DrawRect(int x, int y, int sheet, SheetRect rect);
    // As DrawRect under a blend mode (0 none, 1 alpha, 2 additive); resets it to none after.
    void DrawRectBlend(int x, int y, int sheet, SheetRect rect, int mode, int value);
    // As DrawRect at screen pixels (x, y), not doubled.
    void DrawRectUnscaled(int x, int y, int sheet, SheetRect rect);
    // As DrawRect with position and size scaled by a further factor.
    void DrawRectScaled(int x, int y, int sheet, SheetRect rect, double scale);
};

extern SpriteDrawer g_spriteDrawer;
SpriteDrawer* GetSpriteDrawer();
void DrawSpriteRect(SpriteDrawer* drawer, int x, int y, int sheet, SheetRect rect);

// Draws a named region (frame/sheet_regions.h) of its sheet at logical (x, y), plain or under
// a blend mode (1 alpha, 2 additive) with its value.
void DrawRegion(int x, int y, const SheetRegion& region);
void DrawRegionBlend(int x, int y, const SheetRegion& region, int mode, int value);
// Darkens the logical rectangle (x, y, w, h) of what is drawn under it: 0 leaves it, 255 is
// almost black.
void DrawDimmedRect(int x, int y, int w, int h, int alpha);
// The hub's backdrop as a picture of its own (the hub, the save screen opened from it): its
// top rows, the ribbon that the bonus notice borrows, covered with the plain sky under them.
void DrawHubBackdrop();

// ---- Fonts and text ---------------------------------------------------------------------
extern int g_nFontFace14;
extern int g_nFontFace16;
extern int g_nFont8;
extern int g_nFont10;
extern int g_nFont10b;
extern int g_nFont11;
extern int g_nFontFace14b;
extern int g_nFont10Edge;
extern int g_nFont10Bold;
extern int g_nFont10BoldEdge;
extern int g_nFont12Bold;
extern int g_nFont12BoldEdge;

int CreateFonts();
void ResetFonts();
// Draws a CP932 text with its top-left corner at logical (x, y); edged fonts get a black edge.
void DrawText(int font, int x, int y, const char* text, int r, int g, int b);
// The text in black one pixel down and shadowDx pixels right, then in its colour at (x, y).
void DrawShadowedText(int font, int x, int y, const char* text, int r, int g, int b, int shadowDx = 1);

// ---- Numbers, grades, gauges ------------------------------------------------------------
extern int g_nDigits[10];      // digit of each place, 10^9 first
extern int g_nDigitShown[10];  // 1 where the place is drawn
void SplitDigits(int value);
// Draws the digits last split, right-aligned in ten cells from x, from the moji sheet row at
// sheetY with square cells of `cell` pixels.
void DrawNumber(int cell, int row, int x, int y, int rowStep, int sheetY);
void DrawAttributeGrade(int value, int x, int y);
void DrawRateGrade(int value, int x, int y);
// The letter and colour of a grade, for the two grade draws.
struct GradeLetter {
    const char* letter;
    int r, g, b;
};
GradeLetter AttributeGradeOf(int value);
GradeLetter RateGradeOf(int value);
int ScaleGauge(int max, int value, int length);

// ---- Sprite animations ------------------------------------------------------------------
struct AnimationRecord {
    int32_t id;
    int32_t cell;
    int32_t tick;
    int32_t position;
    int32_t sequence;
    int32_t previousSequence;
    int32_t offsetX;
    int32_t offsetY;
    int32_t reserved;
    int32_t sheetY;
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t soundEffect;
    int32_t blendKind;
    int32_t cells[15];
    int32_t ticks[15];
    int32_t playing;
    int32_t initialised;
};
static_assert(sizeof(AnimationRecord) == 184, "AnimationRecord is 184 bytes");
static_assert(offsetof(AnimationRecord, sheetY) == 36, "sheetY at +36");
static_assert(offsetof(AnimationRecord, cells) == 56, "cells at +56");
static_assert(offsetof(AnimationRecord, ticks) == 116, "ticks at +116");
static_assert(offsetof(AnimationRecord, playing) == 176, "playing at +176");
static_assert(offsetof(AnimationRecord, initialised) == 180, "initialised at +180");

void AdvanceAnimation(AnimationRecord* record);

// Set A: the ten menu animations (record 2 is the title prompt and the menus' cursor blink).
const int kMenuAnimationCount = 10;
extern AnimationRecord g_menuAnimations[kMenuAnimationCount];

// The unit record keeps its own sprite animation at fixed offsets; this steps it.
struct UnitRecord;
void AdvanceUnitAnimation(UnitRecord* unit);
// Offsets of the animation fields inside a unit record.
constexpr int kUnitAnimCell = 1040;
constexpr int kUnitAnimTick = 1044;
constexpr int kUnitAnimPosition = 1048;
constexpr int kUnitAnimCells = 1052;
constexpr int kUnitAnimTicks = 1292;
constexpr int kUnitAnimSequence = 2012;
constexpr int kUnitAnimPrevSequence = 2016;
constexpr int kUnitAnimEndFlags = 2056;
constexpr int kUnitAnimInitialised = 2072;

// ---- Screen layout ------------------------------------------------------------------------
// The base that every screen's text-layout integer adds to its constant; always 1.
extern int g_nLayoutBase;
inline int LayoutInt(int constant) { return constant + g_nLayoutBase; }
