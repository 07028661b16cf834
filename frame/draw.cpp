/*
 * Turns logical positions into screen draws and decides which cell of an animation is current. The
 * doubled sprite draws end in DrawView, which cuts a temporary view out of a sheet and stretches
 * it. Texts go through DrawText with handles that CreateFonts fills, so the fonts have to exist
 * before a text is drawn. SplitDigits leaves its result in shared arrays that DrawNumber reads, so
 * a number is split right before it is drawn. AdvanceAnimation and AdvanceUnitAnimation move one
 * tick per call under the same rule, the first on an AnimationRecord, the second on raw offsets
 * inside a unit; neither draws.
 */
#include "frame/draw.h"

#include <cstring>
#include <initializer_list>

#include "frame/effect_animations.h"
#include "frame/images.h"
#include "platform/kit.h"

SpriteDrawer g_spriteDrawer;

int g_nFontFace14 = -1;
int g_nFontFace16 = -1;
int g_nFont8 = -1;
int g_nFont10 = -1;
int g_nFont10b = -1;
int g_nFont11 = -1;
int g_nFontFace14b = -1;
int g_nFont10Edge = -1;
int g_nFont10Bold = -1;
int g_nFont10BoldEdge = -1;
int g_nFont12Bold = -1;
int g_nFont12BoldEdge = -1;

// Shared between SplitDigits and DrawNumber: a second split before the draw replaces the first
// number.
int g_nDigits[10];
int g_nDigitShown[10];
int g_nLayoutBase = 1;

namespace {

const char kRoundFace[] = "HG丸ｺﾞｼｯｸM-PRO";

struct FontSpec {
    int* handle;
    const char* face;  // NULL: the kit's default face
    int size;
    int thickness;
    int type;
};

// Sizes are in screen pixels, because DrawText doubles only the position: the 14 font is created
// at 28, the 10 fonts at 20. A new font needs its handle above and a row here.
const FontSpec kFonts[] = {
    {&g_nFontFace14, kRoundFace, 28, 5, 3},
    {&g_nFontFace16, kRoundFace, 32, 7, 3},
    {&g_nFont8, nullptr, 16, 5, 0},
    {&g_nFont10, nullptr, 20, 5, 0},
    {&g_nFont10b, nullptr, 20, 5, 0},
    {&g_nFont11, nullptr, 22, 5, 0},
    {&g_nFontFace14b, kRoundFace, 28, 5, 3},
    {&g_nFont10Edge, nullptr, 20, 5, 3},
    {&g_nFont10Bold, nullptr, 20, 8, 0},
    {&g_nFont10BoldEdge, nullptr, 20, 8, 1},
    {&g_nFont12Bold, nullptr, 24, 8, 0},
    {&g_nFont12BoldEdge, nullptr, 24, 8, 1},
};

// Draws a temporary view of the rectangle stretched to the screen rectangle.
void DrawView(int x1, int y1, int x2, int y2, int sheet, const SheetRect& rect) {
    // The view lives for this one draw. A negative handle means it could not be made and nothing
    // is drawn; otherwise it is deleted again below, or each sprite of each frame would leave a
    // handle behind.
    int view = KitCreateSubImage(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, sheet);
    if (view < 0) return;
    KitDrawImageStretched(x1, y1, x2, y2, view, 1);
    KitDeleteImage(view, 0);
}

void DrawGrade(const GradeLetter& grade, int x, int y) {
    DrawShadowedText(g_nFont10, x, y, grade.letter, grade.r, grade.g, grade.b);
}

}  // namespace

// ---- Sprites ------------------------------------------------------------------------------

void SpriteDrawer::DrawRect(int x, int y, int sheet, SheetRect rect) {
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    DrawView(2 * x, 2 * y, 2 * x + 2 * w, 2 * y + 2 * h, sheet, rect);
}

void SpriteDrawer::DrawRectBlend(int x, int y, int sheet, SheetRect rect, int mode, int value) {
    KitSetBlendMode(mode, value);
    DrawRect(x, y, sheet, rect);
    // The blend mode is kit-wide state, so leaving it set would carry over to whatever is drawn
    // next.
    KitSetBlendMode(0, 0);
}

void SpriteDrawer::DrawRectUnscaled(int x, int y, int sheet, SheetRect rect) {
    int view = KitCreateSubImage(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, sheet);
    if (view < 0) return;
    KitDrawImage(x, y, view, 1);
    KitDeleteImage(view, 0);
}

// The scale applies to the position as well as the size, so the sprite moves away from the screen
// origin as it grows. With x 10, width 16 and scale 1.5 it covers screen columns 30 to 78. The far
// edge is truncated once from the full sum, not built from two truncated parts.
void SpriteDrawer::DrawRectScaled(int x, int y, int sheet, SheetRect rect, double scale) {
    double w = rect.right - rect.left, h = rect.bottom - rect.top;
    int x1 = static_cast<int>(2 * x * scale), y1 = static_cast<int>(2 * y * scale);
    int x2 = static_cast<int>(2 * x * scale + 2 * w * scale);
    int y2 = static_cast<int>(2 * y * scale + 2 * h * scale);
    DrawView(x1, y1, x2, y2, sheet, rect);
}

SpriteDrawer* GetSpriteDrawer() { return &g_spriteDrawer; }

void DrawRegion(int x, int y, const SheetRegion& region) {
    g_spriteDrawer.DrawRect(x, y, SheetHandle(region.sheet), region.rect);
}

void DrawRegionBlend(int x, int y, const SheetRegion& region, int mode, int value) {
    g_spriteDrawer.DrawRectBlend(x, y, SheetHandle(region.sheet), region.rect, mode, value);
}

void DrawDimmedRect(int x, int y, int w, int h, int alpha) {
    const SheetRect& dark = kRegionMissionDimmer.rect;
    // The darkness is a w by h corner cut from the dimmer region at its own size. A larger request
    // would read sheet pixels beyond the region, so it draws nothing, as does an empty one.
    if (w <= 0 || h <= 0 || w > dark.right - dark.left || h > dark.bottom - dark.top) return;
    DrawRegionBlend(x, y, {kRegionMissionDimmer.sheet, {dark.left, dark.top, dark.left + w, dark.top + h}}, 1, alpha);
}

void DrawHubBackdrop() {
    DrawRegion(0, 0, kRegionBackdrop);
    DrawRegion(0, 0, kRegionBackdropSky);
}

void DrawSpriteRect(SpriteDrawer* drawer, int x, int y, int sheet, SheetRect rect) {
    if (drawer) drawer->DrawRect(x, y, sheet, rect);
}

// ---- Fonts and text -----------------------------------------------------------------------

int CreateFonts() {
    for (const FontSpec& f : kFonts) {
        *f.handle = KitCreateFont(f.face, f.size, f.thickness, f.type, -1, -1, 0, -1);
    }
    return 1;
}

// The handle variables keep their old numbers here; only CreateFonts writes new ones.
void ResetFonts() { KitResetFonts(); }

void DrawText(int font, int x, int y, const char* text, int r, int g, int b) {
    KitDrawStringWithFont(2 * x, 2 * y, text, KitMakeColor(r, g, b), font, 0, 0);
}

void DrawShadowedText(int font, int x, int y, const char* text, int r, int g, int b, int shadowDx) {
    // The shadow goes first so that the coloured text lies over it.
    DrawText(font, x + shadowDx, y + 1, text, 0, 0, 0);
    DrawText(font, x, y, text, r, g, b);
}

// ---- Numbers, grades, gauges --------------------------------------------------------------

void SplitDigits(int value) {
    if (value < 0) value = 0;  // a negative number would give negative digit cells
    int divisor = 1000000000;
    bool seen = false;
    for (int i = 0; i < 10; ++i) {
        g_nDigits[i] = value / divisor;
        value %= divisor;
        divisor /= 10;
        if (g_nDigits[i] >= 1) seen = true;
        g_nDigitShown[i] = seen ? 1 : 0;
    }
    // The units place is shown even when no digit was nonzero, so the value 0 draws as a single 0.
    g_nDigitShown[9] = 1;
}

void DrawNumber(int cell, int row, int x, int y, int rowStep, int sheetY) {
    for (int i = 0; i < 10; ++i) {
        if (!g_nDigitShown[i]) continue;
        // The digit selects the source column: with 8-pixel cells, digit 3 is cut from x 24.
        // Hidden places still take up their width, so the units digit stands at x + 9 * cell
        // whatever the length of the number.
        int d = g_nDigits[i];
        SheetRect r{d * cell, sheetY, d * cell + cell, sheetY + cell};
        DrawSpriteRect(GetSpriteDrawer(), x + i * cell, y + rowStep * row, g_nMojiSheet, r);
    }
}

// The bounds lie 29 apart and are tested from the top down, so the first match wins: 41 misses B
// at 42 and gets C, and anything below -74 is G. The order of the tests must stay descending.
GradeLetter AttributeGradeOf(int value) {
    if (value >= 100) return {"S", 0, 255, 255};
    if (value >= 71) return {"A", 255, 255, 0};
    if (value >= 42) return {"B", 255, 255, 255};
    if (value >= 13) return {"C", 255, 255, 255};
    if (value >= -16) return {"D", 255, 255, 255};
    if (value >= -45) return {"E", 255, 0, 255};
    if (value >= -74) return {"F", 255, 0, 128};
    return {"G", 255, 0, 0};
}

// Bounds ten apart, each starting at a one: 50 is still B, 51 is A, and zero or less is G.
GradeLetter RateGradeOf(int value) {
    if (value >= 61) return {"S", 0, 255, 255};
    if (value >= 51) return {"A", 255, 255, 0};
    if (value >= 41) return {"B", 255, 255, 255};
    if (value >= 31) return {"C", 255, 255, 255};
    if (value >= 21) return {"D", 255, 255, 255};
    if (value >= 11) return {"E", 255, 0, 255};
    if (value >= 1) return {"F", 255, 0, 128};
    return {"G", 255, 0, 0};
}

void DrawAttributeGrade(int value, int x, int y) { DrawGrade(AttributeGradeOf(value), x, y); }
void DrawRateGrade(int value, int x, int y) { DrawGrade(RateGradeOf(value), x, y); }

// Gives the filled part of a gauge, truncated to whole pixels: value 50 of 200 on a length of 80
// is 80 / (200 / 50) = 20. The early returns keep zero out of both divisions and hold an overfull
// value at the full length.
int ScaleGauge(int max, int value, int length) {
    if (value <= 0 || max <= 0) return 0;
    if (value >= max) return length;
    double bar = static_cast<double>(length) / (static_cast<double>(max) / static_cast<double>(value));
    int n = static_cast<int>(bar);
    return n < length ? n : length;
}

// ---- Sprite animations --------------------------------------------------------------------

namespace {

// A menu record from its cell and tick lists (the cell list ends with -1, its tick ends the loop).
// Records whose screens are not built yet hold cell 0.
AnimationRecord MenuAnimation(int32_t id, std::initializer_list<int32_t> cells,
                              std::initializer_list<int32_t> ticks) {
    AnimationRecord a{};
    a.id = id;
    a.tick = -1;  // the first step makes it 0, the tick of the first cell
    a.soundEffect = -1;
    a.blendKind = -1;
    // Unused cells stay -1, so a short list cannot run on into stray cells. Both lists must fit
    // the 15 entries, and the tick list needs one entry for the end mark too.
    for (int k = 0; k < 15; ++k) a.cells[k] = -1;
    int k = 0;
    for (int32_t c : cells) a.cells[k++] = c;
    k = 0;
    for (int32_t t : ticks) a.ticks[k++] = t;
    a.cell = a.cells[0];
    return a;
}

}  // namespace

namespace {

// Record 7 takes its cells and sheet geometry from its strip on the at16 sheet.
AnimationRecord MenuStripAnimation(int32_t id) {
    AnimationRecord a = MenuAnimation(id, {0, -1}, {0, 60});
    // Without a strip for this id the record keeps the single cell 0 set above.
    if (const EffectStrip* s = FindEffectStrip(kStripMenuSet + id)) ApplyEffectStrip(&a, *s);
    a.id = id;
    return a;
}

}  // namespace

AnimationRecord g_menuAnimations[kMenuAnimationCount] = {
    // The map's walking frame: step 1 for 21 frames, step 2 for 20.
    MenuAnimation(0, {1, 2, -1}, {0, 20, 40}),
    // The battle's target cursor: four glow stages, out and back.
    MenuAnimation(1, {0, 1, 2, 3, 2, 1, -1}, {0, 6, 12, 18, 24, 30, 36}),
    // The title prompt: dim, half, bright, half, dim; 82 frames a loop.
    MenuAnimation(2, {0, 1, 2, 1, 0, -1}, {0, 20, 40, 60, 80, 81}),
    MenuAnimation(3, {0, -1}, {0, 60}),
    MenuAnimation(4, {0, -1}, {0, 60}),
    // The mark over a dying foe: it flares and fades.
    MenuAnimation(5, {0, 1, 2, 3, -1}, {0, 6, 12, 18, 24}),
    // The learned special's text: white, magenta, yellow.
    MenuAnimation(6, {0, 1, 2, -1}, {0, 8, 16, 24}),
    // The intuition burst over the actor.
    MenuStripAnimation(7),
    // The pointer under the acting member (and the special tree's highlight): it bobs.
    MenuAnimation(8, {0, 1, 2, 3, 2, 1, -1}, {0, 5, 10, 15, 20, 25, 30}),
    // The command grid's cursor: a soft pulse.
    MenuAnimation(9, {0, 1, 2, 1, -1}, {0, 8, 16, 24, 32}),
};

void AdvanceAnimation(AnimationRecord* a) {
    if (!a) return;
    // The first step only notes the running sequence, so a fresh record does not count as a
    // change.
    if (a->initialised == 0) {
        a->previousSequence = a->sequence;
        a->initialised = 1;
    }
    // A changed sequence restarts the list. Clearing initialised makes the next call note the new
    // sequence; otherwise the restart would repeat on every call and the animation would stick at
    // its start.
    if (a->previousSequence != a->sequence) {
        a->position = 0;
        a->tick = -1;
        a->cell = a->cells[0];
        a->playing = 0;
        a->initialised = 0;
    }
    a->tick += 1;
    if (a->position < 0 || a->position >= 15) a->position = 0;  // a list with no end mark
    // Ticks are counted from the start of the loop, not per cell, and compared for equality, so
    // they must rise along the list: a tick that has already passed would never match.
    if (a->tick == a->ticks[a->position]) {
        if (a->cells[a->position] != -1) {
            a->cell = a->cells[a->position];
            a->position += 1;
        } else {
            // At the end mark the first cell shows at once, and the next call makes the tick 0.
            // Menu record 0 ends at tick 40, so its loop takes 41 calls and its first cell gets
            // the extra frame.
            a->position = 0;
            a->tick = -1;
            a->cell = a->cells[0];
            a->playing = 0;
        }
    }
}

namespace {

// Copies bytes because the unit is addressed by plain offsets here; memcpy is valid whatever the
// record's real field types or alignment.
int32_t ReadField(const unsigned char* base, int offset) {
    int32_t v;
    std::memcpy(&v, base + offset, sizeof(v));
    return v;
}
void WriteField(unsigned char* base, int offset, int32_t v) { std::memcpy(base + offset, &v, sizeof(v)); }

}  // namespace

void AdvanceUnitAnimation(UnitRecord* unit) {
    if (!unit) return;
    unsigned char* u = reinterpret_cast<unsigned char*>(unit);
    int32_t sequence = ReadField(u, kUnitAnimSequence);
    // The cell lists of the four sequences end exactly where the tick lists begin, so a sequence
    // of 4 would read ticks as cells.
    if (sequence < 0 || sequence > 3) return;  // only four sequences exist
    if (ReadField(u, kUnitAnimInitialised) == 0) {
        WriteField(u, kUnitAnimPrevSequence, sequence);
        WriteField(u, kUnitAnimInitialised, 1);
    }
    // Each sequence has 15 four-byte entries, 60 bytes: sequence 2 has its cells at 1052 + 120 =
    // 1172 and its ticks at 1412.
    const int cells = kUnitAnimCells + sequence * 15 * 4;
    const int ticks = kUnitAnimTicks + sequence * 15 * 4;
    int32_t previous = ReadField(u, kUnitAnimPrevSequence);
    if (previous != sequence) {
        // The range check matters because the four end flags are followed directly by the
        // initialised field: index 4 would overwrite it.
        if (previous >= 0 && previous <= 3) WriteField(u, kUnitAnimEndFlags + previous * 4, 0);
        WriteField(u, kUnitAnimPosition, 0);
        WriteField(u, kUnitAnimTick, -1);
        WriteField(u, kUnitAnimCell, ReadField(u, cells));
        WriteField(u, kUnitAnimInitialised, 0);
    }
    // Read only after the restart above has stored its values; from here both are worked on as
    // locals and written back at the end.
    int32_t tick = ReadField(u, kUnitAnimTick) + 1;
    int32_t position = ReadField(u, kUnitAnimPosition);
    if (position < 0 || position >= 15) position = 0;
    if (tick == ReadField(u, ticks + position * 4)) {
        int32_t cell = ReadField(u, cells + position * 4);
        if (cell != -1) {
            WriteField(u, kUnitAnimCell, cell);
            position += 1;
        } else {
            position = 0;
            tick = -1;
            WriteField(u, kUnitAnimCell, ReadField(u, cells));
            WriteField(u, kUnitAnimEndFlags + sequence * 4, 0);
        }
    }
    WriteField(u, kUnitAnimTick, tick);
    WriteField(u, kUnitAnimPosition, position);
}
