/*
 * Paints the game's sheets, the made hero's portrait and the window icon. A table pairs sheet ids
 * with painters; the generator walks it, creates a canvas filled with the sheet's key colour and
 * calls the painter. Most of a sheet's art comes from topic painters that a Sheet function calls
 * in turn on one canvas, so where two overlap the later call wins. Pixels left in the key colour
 * count as empty. The window pieces share the glass and brass ramps and the ink colour, and the
 * panel functions are also open to other painters.
 */
#include "tools/pictures/sheets.h"

#include "tools/pictures/art_topics.h"

#include <cmath>
#include <string>

using namespace art;

namespace {

// Portrait, icon and sword canvases start out filled with this colour, so art must not use it for
// a pixel that should show.
constexpr Color kKey = kSheetKey;
constexpr double kPi = 3.14159265358979;

// ---- Palette of the menus: deep indigo glass with a brass trim ----------------------------
const std::vector<Color> kGlass = Ramp({0x0b0c24, 0x1a2150, 0x2c3a7a}, 6);
// The steps run from dark to bright and are used by index up to 5: 1 and 2 for shaded edges, 3 and
// 4 for lit ones, 5 for highlights. A shorter ramp would be read past its end.
const std::vector<Color> kBrass = Ramp({0x3a2108, 0x8a5a1c, 0xd8a840, 0xfff0b0}, 6);
constexpr Color kInk = 0x08060c;

void Nothing(Canvas&) {}

// ---- Window sheet -------------------------------------------------------------------------

}  // namespace

// Overwrites the whole rectangle, so it has to run before anything that lies on top of it. The
// sheen is mixed into row y + 1 afterwards, which takes a panel at least two rows high.
void DrawPanelFill(Canvas& c, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Brightness falls from 0.85 in the top row to 0.15 in the bottom one; with h = 21,
            // row 10 gets 0.5. The inner test keeps a one-row panel from dividing by zero.
            double t = 0.15 + 0.7 * (1.0 - static_cast<double>(j) / (h > 1 ? h - 1 : 1));
            // The cloud pattern is stretched to twice the width of its height and follows canvas
            // coordinates.
            t += (Fractal((x + i) / 24.0, (y + j) / 12.0, 7, 3) - 0.5) * 0.35;
            c.Set(x + i, y + j, Dither(kGlass, t, x + i, y + j));
        }
    // A faint sheen along the top.
    for (int i = 2; i < w - 2; ++i) c.Set(x + i, y + 1, Mix(c.Get(x + i, y + 1), 0x8090d0, 0.35));
}

// The border is four pixels thick on all sides: ink, two rings of brass, ink. The inside is left
// as it was, so a fill drawn earlier shows through.
void DrawPanelFrame(Canvas& c, int x, int y, int w, int h) {
    // Outer ink line, brass body with a lit top-left and a shaded bottom-right, inner ink line.
    c.Frame(x, y, w, h, kInk);
    for (int i = 1; i < w - 1; ++i) {
        c.Set(x + i, y + 1, kBrass[4]);
        c.Set(x + i, y + h - 2, kBrass[2]);
    }
    // The sides come after the top and bottom and so own the shared corners: the upper right
    // corner ends up shaded, the lower left one lit.
    for (int j = 1; j < h - 1; ++j) {
        c.Set(x + 1, y + j, kBrass[4]);
        c.Set(x + w - 2, y + j, kBrass[2]);
    }
    for (int i = 2; i < w - 2; ++i) {
        c.Set(x + i, y + 2, kBrass[3]);
        c.Set(x + i, y + h - 3, kBrass[1]);
    }
    // The second ring is one ramp step darker than the first on both the lit and the shaded side,
    // which rounds the brass.
    for (int j = 2; j < h - 2; ++j) {
        c.Set(x + 2, y + j, kBrass[3]);
        c.Set(x + w - 3, y + j, kBrass[1]);
    }
    c.Frame(x + 3, y + 3, w - 6, h - 6, kInk);
    // Corner studs: a small gem in each corner.
    const int cx[2] = {x + 2, x + w - 3}, cy[2] = {y + 2, y + h - 3};
    // The gems sit on the second brass ring, and their ink arms reach the first ring and the inner
    // ink line. They must follow the rings, which would otherwise paint over them.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            int px = cx[a], py = cy[b];
            c.Set(px - 1, py, kInk);
            c.Set(px + 1, py, kInk);
            c.Set(px, py - 1, kInk);
            c.Set(px, py + 1, kInk);
            c.Set(px, py, 0x7fe0ff);
        }
    // Brass notches every 32 pixels along long edges.
    for (int i = 16; i < w - 16; i += 32) {
        // The notches replace pixels of the inner ink line. A width of 100 puts them at 16, 48 and
        // 80; a width of 32 or less gets none.
        c.Set(x + i, y + 3, kBrass[5]);
        c.Set(x + i, y + h - 4, kBrass[3]);
    }
}

void DrawPanelFill(Canvas& c, const SheetRegion& r) { DrawPanelFill(c, r.rect.left, r.rect.top, r.Width(), r.Height()); }

void DrawPanelFrame(Canvas& c, const SheetRegion& r) { DrawPanelFrame(c, r.rect.left, r.rect.top, r.Width(), r.Height()); }

namespace {

// Draws one glow stage, 0 to 2, inside the region's edges. Pixels further in are not touched and
// stay in the key colour on a fresh sheet.
void Cursor(Canvas& c, const SheetRegion& r, int stage) {
    const int x = r.rect.left, y = r.rect.top, w = r.Width(), h = r.Height();
    // Dividing by 2.0 gives mixes of 0, 0.5 and 1; integer division would make stage 1 as dark as
    // stage 0.
    Color glow = Mix(0x3090c0, 0xc0ffff, stage / 2.0);
    Color rim = Mix(0x206080, 0x80e0ff, stage / 2.0);
    // A bright bracket around the row, ink outside; the middle stays see-through.
    c.Frame(x, y, w, h, kInk);
    c.Frame(x + 1, y + 1, w - 2, h - 2, rim);
    // Two short strokes, at the top left and, mirrored, at the bottom right. With w = 32 they
    // cover columns 2 to 5 and 26 to 29; the second test stops them short in a narrow cursor.
    for (int i = 2; i < 6 && i < w - 2; ++i) {
        c.Set(x + i, y + 2, glow);
        c.Set(x + w - 1 - i, y + h - 3, glow);
    }
    for (int j = 2; j < h - 2; ++j) {
        c.Set(x + 2, y + j, glow);
        c.Set(x + w - 3, y + j, glow);
    }
}

// Uses the region's corner but not its size: the arrow is five by five pixels.
void Triangle(Canvas& c, const SheetRegion& r, int stage) {
    const int x = r.rect.left, y = r.rect.top;
    Color body = Mix(0x40a0d0, 0xe0ffff, stage / 2.0);
    for (int j = 0; j < 5; ++j) {
        // The half width runs 0, 1, 2, 1, 0, so the arrow points right. Row 2 has ink at x, body
        // from x + 1 to x + 3 and ink at x + 4.
        int half = j < 3 ? j : 4 - j;
        for (int i = 0; i <= half; ++i) c.Set(x + 1 + i, y + j, body);
        c.Set(x + 2 + half, y + j, kInk);
        c.Set(x, y + j, kInk);
    }
}

// Draws a strip one pixel high whose mix rises from 0.3 at the left to 1 at the right; with w = 11
// the middle pixel gets 0.65. A single pixel gets 0.3 without a division by zero.
void Gauge(Canvas& c, int x, int y, int w, Color dark, Color light) {
    for (int i = 0; i < w; ++i) c.Set(x + i, y, Mix(dark, light, 0.3 + 0.7 * i / (w > 1 ? w - 1 : 1)));
}

// Fills go before their frames, because a fill writes its whole region and would wipe out a frame
// lying in it.
void DrawWindow(Canvas& c) {
    // Story window and description box: fill and frame.
    DrawPanelFill(c, kRegionMessagePanelFill);
    DrawPanelFrame(c, kRegionMessagePanelFrame);
    // Lower panel of the hub and town select.
    DrawPanelFill(c, kRegionLowerPanelFill);
    DrawPanelFrame(c, kRegionLowerPanelFrame);
    // Narrow list panel, wide destination menu, shop menu.
    DrawPanelFill(c, kRegionListPanelFill);
    DrawPanelFrame(c, kRegionListPanelFrame);
    DrawPanelFill(c, kRegionWidePanelFill);
    DrawPanelFrame(c, kRegionWidePanelFrame);
    DrawPanelFill(c, kRegionShopPanelFill);
    DrawPanelFrame(c, kRegionShopPanelFrame);
    // Choice bar.
    DrawPanelFill(c, kRegionChoiceBarFill);
    {
        const SheetRect& r = kRegionChoiceBarFrame.rect;
        c.Frame(r.left, r.top, kRegionChoiceBarFrame.Width(), kRegionChoiceBarFrame.Height(), kInk);
        c.Frame(r.left + 1, r.top + 1, kRegionChoiceBarFrame.Width() - 2, kRegionChoiceBarFrame.Height() - 2, kBrass[3]);
        // Just the top edge gets a second, brighter brass line, so the bar looks lit from above
        // with a thinner border than the panels.
        for (int i = r.left + 2; i < r.right - 2; ++i) c.Set(i, r.top + 2, kBrass[4]);
    }
    // Cursors in three glow stages: small row triangle, tabs, member list, list rows, slots.
    for (int s = 0; s < 3; ++s) {
        // The stages lie next to each other at fixed steps, except the slot cursors, which go
        // downwards by 14. The steps are not taken from the region sizes, so a wider region needs
        // a wider step to keep stages apart.
        Triangle(c, Shifted(kRegionRowArrow, 6 * s, 0), s);
        Cursor(c, Shifted(kRegionTabCursor, 32 * s, 0), s);
        Cursor(c, Shifted(kRegionMemberCursor, 96 * s, 0), s);
        Cursor(c, Shifted(kRegionRowCursor, 96 * s, 0), s);
        Cursor(c, Shifted(kRegionSlotCursor, 0, 14 * s), s);
    }
    // Speaker highlight, pulsing over six positions.
    for (int p = 0; p < 6; ++p) {
        // The sine makes one full turn over the six positions: about 0.5, 0.93, 0.93, 0.5, 0.07,
        // 0.07. The last one leads back into the first, so the pulse can loop without a jump.
        double glow = 0.5 + 0.5 * std::sin(p * kPi / 3);
        const SheetRegion cell = Shifted(kRegionSpeakerHighlight, kRegionSpeakerHighlight.Width() * p, 0);
        int x = cell.rect.left, y = cell.rect.top;
        // The frames are 66 pixels wide whatever the region says, while the step between cells is
        // the region's width; a region narrower than 66 would make neighbours overlap.
        c.Frame(x, y, 66, 66, kInk);
        c.Frame(x + 1, y + 1, 64, 64, Mix(kBrass[2], 0xfff4c0, glow));
        c.Frame(x + 2, y + 2, 62, 62, Mix(kBrass[1], kBrass[4], glow));
        c.Frame(x + 3, y + 3, 60, 60, kInk);
    }
    // Level pips: hollow, skill, weapon.
    c.Frame(kRegionPipEmpty.rect.left, kRegionPipEmpty.rect.top, kRegionPipEmpty.Width(), kRegionPipEmpty.Height(),
            0x8088a0);
    // Ink over the full region, then the light colour inset by one pixel, which needs a region of
    // at least three by three to show. The hollow pip uses a bare frame so that its middle stays
    // empty.
    auto pip = [&c](const SheetRegion& r, Color light) {
        c.Fill(r.rect.left, r.rect.top, r.Width(), r.Height(), kInk);
        c.Fill(r.rect.left + 1, r.rect.top + 1, r.Width() - 2, r.Height() - 2, light);
    };
    pip(kRegionPipSkill, 0x70e0ff);
    pip(kRegionPipWeapon, 0xffc040);
    // Gauges: SP frame and fill, HP frame, fill and empty.
    const SheetRect& sp = kRegionSpGaugeFrame.rect;
    c.Fill(sp.left, sp.top, kRegionSpGaugeFrame.Width(), kRegionSpGaugeFrame.Height(), kInk);
    // The dark track is a single row, one pixel below the top, and leaves an ink pixel at either
    // end. The coloured strips are kept in regions of their own.
    for (int i = sp.left + 1; i < sp.right - 1; ++i) c.Set(i, sp.top + 1, 0x283048);
    Gauge(c, kRegionSpGaugeFill.rect.left, kRegionSpGaugeFill.rect.top, kRegionSpGaugeFill.Width(), 0x2050c0, 0x90e0ff);
    const SheetRect& hp = kRegionHpGaugeFrame.rect;
    c.Fill(hp.left, hp.top, kRegionHpGaugeFrame.Width(), kRegionHpGaugeFrame.Height(), kInk);
    for (int i = hp.left + 1; i < hp.right - 1; ++i) c.Set(i, hp.top + 1, 0x283048);
    Gauge(c, kRegionHpGaugeFill.rect.left, kRegionHpGaugeFill.rect.top, kRegionHpGaugeFill.Width(), 0x20a040, 0xd0ff70);
    Gauge(c, kRegionHpGaugeEmpty.rect.left, kRegionHpGaugeEmpty.rect.top, kRegionHpGaugeEmpty.Width(), 0x401010, 0x702020);
}

// ---- Digits and the title prompt ----------------------------------------------------------

void DrawMoji(Canvas& c) {
    const SheetRect& large = kRegionDigitsLarge.rect;
    for (int d = 0; d < 10; ++d) {
        std::string s(1, static_cast<char>('0' + d));
        // Measured with the same font, size and flag as the drawing below, or the digit would sit
        // off centre. A digit 9 pixels wide starts 3 pixels into its 16-pixel cell.
        int w16 = TextWidth(s, kGothicFont, 16, true);
        Text(c, s, kGothicFont, 16, large.left + 16 * d + (16 - w16) / 2, large.top - 1, 0xffffff, kInk, true, 0xf0b030);
    }
}

// ---- Full-screen bands --------------------------------------------------------------------

void Sword(Canvas& c, double cx, double cy, double angle, int len) {
    // The first vector runs along the sword, the second across it. Rows count downwards, so a
    // negative angle points the blade up.
    double dx = std::cos(angle), dy = std::sin(angle);
    double nx = -dy, ny = dx;
    // The point (cx, cy) is where the guard begins: t below 0 is the grip, 0 to 2 the guard, and
    // the rest the blade.
    for (int t = -12; t < len; ++t) {
        for (int s = -3; s <= 3; ++s) {
            // Steps of 0.8 across put the samples closer together than pixels, which helps to
            // avoid holes in a tilted sword; samples that round to the same pixel overwrite one
            // another.
            int x = static_cast<int>(std::lround(cx + dx * t + nx * s * 0.8));
            int y = static_cast<int>(std::lround(cy + dy * t + ny * s * 0.8));
            Color col;
            if (t < 0) {
                if (std::abs(s) > 1) continue;
                col = t < -10 ? 0xd8a840 : 0x5a3818;  // grip and pommel
            } else if (t < 3) {
                col = 0xd8a840;  // guard
            } else {
                // The last pixels narrow to a tip. For a length of 110, the width drops from 2 to
                // 1 at t = 105 and to 0 at t = 108.
                int width = t > len - 8 ? (len - t) / 3 : 2;
                if (std::abs(s) > width) continue;
                col = s < 0 ? 0xf0f4ff : s == 0 ? 0xc0c8e0 : 0x8088a8;
            }
            c.Set(x, y, col);
        }
    }
}

// Layers the burst of rays, the crossed swords and the word, in that order. The pattern is
// computed in band coordinates, and top is added just when writing, so moving the band does not
// change its look.
void DrawEncounterBand(Canvas& c, int top) {
    const std::vector<Color> fire = Ramp({0x100004, 0x5a0810, 0xc02818, 0xff9030, 0xfff0a0}, 8);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = x - 160, dy = y - 120;
            double r = std::sqrt(dx * dx + dy * dy);
            double a = std::atan2(dy, dx);
            // The count of rays must be even for light and dark to alternate all round: ray 27 is
            // plain and meets ray 0, which is lit. An angle of exactly pi gives 28, also even, so
            // it joins ray 0.
            int ray = static_cast<int>(std::floor((a + kPi) / (2 * kPi) * 28));
            double t = 0.85 - r / 260.0;
            if (ray % 2 == 0) t += 0.18;
            t += (Noise(a * 6, r / 18.0, 3) - 0.5) * 0.25;
            c.Set(x, top + y, Dither(fire, t, x, y));
        }
    // The swords get a canvas of their own because the outline needs empty pixels around them, and
    // the band is already covered with fire.
    Canvas blades(320, 240, kKey);
    // Both swords start at row 170 and lean 45 degrees towards each other, so they cross at (160,
    // 120), the centre of the rays.
    Sword(blades, 110, 170, -kPi / 4, 110);
    Sword(blades, 210, 170, -3 * kPi / 4, 110);
    Outline(blades, 0, 0, 320, 240, kInk);
    c.Blit(blades, 0, top);
    const std::string word = "遭遇";
    int w = TextWidth(word, kRoundFont, 40);
    Text(c, word, kRoundFont, 40, 160 - w / 2, top + 176, 0xfff4d0, kInk, false, 0xff8020);
}

void DrawBackground(Canvas& c) { DrawEncounterBand(c, kRegionEncounterBand.rect.top); }

void DrawOverlay(Canvas& c) {
    // Moonlit mist: drifting fog over a night blue, darker toward the corners.
    const std::vector<Color> mist = Ramp({0x06081a, 0x22305a, 0x7088b0, 0xd8e4f0}, 10);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double fog = Fractal(x / 70.0, y / 30.0, 21, 4);
            double dx = (x - 160) / 160.0, dy = (y - 120) / 120.0;
            // The factor is 1 in the centre, 0.45 at the middle of an edge and -0.1 in the top
            // left corner, so t can drop slightly below 0 there.
            double vignette = 1.0 - 0.55 * (dx * dx + dy * dy);
            double t = (fog * 1.25 - 0.2) * vignette;
            c.Set(x, y, Dither(mist, t, x, y));
        }
    c.Disc(252, 46, 16, 0xf4f0d8);
    // The second disc covers the upper right of the first in one flat mist colour, leaving the
    // crescent at the lower left.
    c.Disc(257, 42, 14, Dither(mist, 0.3, 0, 0));  // a crescent moon
}

// One pass over 320 by 240 pixels paints all six flash bands, each at the top of its own region.
// The bolts need a second pass, since the storm colours would cover them.
void DrawEffects(Canvas& c) {
    // Band 0: white flash.
    const std::vector<Color> white = Ramp({0xa0a8c0, 0xf0f0ff, 0xffffff}, 5);
    const std::vector<Color> red = Ramp({0x300408, 0xa01020, 0xff6040, 0xffe0c0}, 7);
    const std::vector<Color> storm = Ramp({0x04040c, 0x101840, 0x304890}, 5);
    const std::vector<Color> holy = Ramp({0x402808, 0xb08020, 0xffe080, 0xfffff0}, 7);
    const std::vector<Color> dark = Ramp({0x000000, 0x200830, 0x602080, 0xc080ff}, 7);
    const std::vector<Color> water = Ramp({0x001020, 0x104070, 0x3090c0, 0xc0f0ff}, 7);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = x - 160, dy = y - 120, r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            // The noise depends on the angle alone, so it forms straight streaks from the centre;
            // the red band below adds the radius, which breaks its streaks up.
            c.Set(x, kRegionFlashWhite.rect.top + y, Dither(white, 1.0 - r / 300.0 + (Noise(a * 8, 0, 5) - 0.5) * 0.3, x, y));
            c.Set(x, kRegionFlashRed.rect.top + y, Dither(red, 0.9 - r / 220.0 + (Noise(a * 10, r / 30, 6) - 0.5) * 0.3, x, y));
            c.Set(x, kRegionFlashStorm.rect.top + y, Dither(storm, 0.2 + Fractal(x / 60.0, y / 40.0, 8, 3) * 0.8, x, y));
            // The sixth power thins the beams: a sine of 0.5 leaves about 0.016. The y term slants
            // them, moving a beam 18 pixels left over 90 rows.
            double ray = std::pow(std::fabs(std::sin((x - 160) / 18.0 + y / 90.0)), 6);
            c.Set(x, kRegionFlashHoly.rect.top + y, Dither(holy, 0.15 + 0.55 * (1.0 - y / 240.0) + ray * 0.35, x, y));
            // Three arms wind around the centre. The factor of the angle must be a whole number,
            // or a seam would show on the left where the angle jumps from pi to -pi.
            double swirl = std::sin(a * 3 + r / 14.0) * 0.5 + 0.5;
            c.Set(x, kRegionFlashDark.rect.top + y, Dither(dark, swirl * 0.6 * (1.0 - r / 260.0) + 0.1, x, y));
            double ripple = std::sin(r / 6.0 - Noise(x / 40.0, y / 40.0, 9) * 4) * 0.5 + 0.5;
            c.Set(x, kRegionFlashWater.rect.top + y, Dither(water, 0.25 + ripple * 0.45 * (1.0 - r / 320.0) + 0.15, x, y));
        }
    // Lightning bolts on the storm band.
    for (int b = 0; b < 3; ++b) {
        double x = 70 + b * 90 + Hash(b, 0, 11) * 30;
        for (int y = 0; y < 240; ++y) {
            // The hash changes once in six rows, so the bolt runs straight for that long and then
            // turns. A hash of 0.9 moves it 2 pixels per row, 12 in a stretch.
            x += (Hash(b, y / 6, 12) - 0.5) * 5;
            for (int s = -2; s <= 2; ++s)
                c.Set(static_cast<int>(x) + s, kRegionFlashStorm.rect.top + y, std::abs(s) == 2 ? 0x4070ff : std::abs(s) == 1 ? 0xa0e0ff : 0xffffff);
        }
    }
}

void SheetMoji(Canvas& c) {
    DrawMoji(c);
    DrawBattleMoji(c);
    DrawTitleMoji(c);
    DrawStoryMoji(c);
    DrawHubMoji(c);
    DrawMazeMoji(c);
}

void SheetBackground(Canvas& c) {
    DrawBackground(c);
    DrawTitleBackground(c);
    DrawStoryBackground(c);
    DrawDungeonBackground(c);
    DrawHubBackground(c);
    DrawFrontBackground(c);
    DrawStatusBackground(c);
    DrawSpecialsBackground(c);
    DrawCampBackground(c);
    DrawMazeBackground(c);
    DrawStaffRollBackground(c);
}

void SheetWindow(Canvas& c) {
    DrawWindow(c);
    DrawBattleWindow(c);
    DrawStoryWindow(c);
    DrawDungeonWindow(c);
    DrawHubWindow(c);
    DrawFrontWindow(c);
    DrawCampWindow(c);
    DrawMazeWindow(c);
    DrawRecordsWindow(c);
    DrawSpecialsWindow(c);
}

void SheetKao(Canvas& c) {
    Nothing(c);
    DrawStoryKao(c);
}

void SheetChr64(Canvas& c) {
    DrawStoryChr64(c);
    DrawBattleCast(c);
    DrawBattleMonsters(c);
    DrawBattleBosses(c);
    DrawFrontChr64(c);
}

void SheetMinichr(Canvas& c) {
    Nothing(c);
    DrawDungeonMinichr(c);
    DrawMazeMinichr(c);
}

void SheetTiles(Canvas& c) {
    Nothing(c);
    DrawDungeonTiles(c);
    DrawMazeTiles(c);
}

void SheetEffect(Canvas& c) {
    DrawEffects(c);
    DrawDungeonEffect(c);
}

void SheetFlmap(Canvas& c) {
    Nothing(c);
    DrawHubFlmap(c);
}

// The id selects the entry of kSheetFiles that gives the canvas its size and key, so a painter
// must stay within that sheet's layout. Where one function paints the whole sheet it is listed
// directly.
const std::vector<SheetDef> kSheets = {
    {kSheetChr64, SheetChr64},
    {kSheetMiniChr, SheetMinichr},
    {kSheetBattleBackground, DrawBattleFields},
    {kSheetMoji, SheetMoji},
    {kSheetAt16, DrawBattleEffects},
    {kSheetBackground, SheetBackground},
    {kSheetFloorMap, SheetFlmap},
    {kSheetMapTiles, SheetTiles},
    {kSheetWindow, SheetWindow},
    {kSheetTrapAnimation, DrawTrapAnimations},
    {kSheetFace, SheetKao},
    {kSheetEffect, SheetEffect},
    {kSheetOverlay, DrawOverlay},
};

}  // namespace

// The table is filled during start-up, before main, so it must not be read from the initialiser of
// a global in another source file.
const std::vector<SheetDef>& AllSheets() { return kSheets; }

// Paints from back to front, with later parts covering earlier ones: cloak, neck, face, hair,
// features, clasp. The outline comes last so that it follows the finished shape.
Canvas DrawHeroFace() {
    // Cel-shaded: three tones per material, lit from the upper left, ink outline.
    Canvas c(64, 64, kKey);
    const Color skin[3] = {0xc07a58, 0xf0b890, 0xffe2c8};
    const Color hair[3] = {0x4a2410, 0x8a4c1c, 0xc8843a};
    const Color cloak[3] = {0x123a40, 0x1e6a68, 0x4aa898};
    // Gives the index of a tone: 0 dark, 1 middle, 2 light. The argument grows to the right and
    // downwards, so in row 30 of the face x = 22 gives about -0.54 and light, x = 42 gives 0.54
    // and dark.
    auto tone = [](double d) { return d > 0.42 ? 0 : d < -0.5 ? 2 : 1; };
    // Shoulders and cloak, with two folds.
    for (int y = 46; y < 64; ++y)
        for (int x = 4; x < 60; ++x) {
            // The ellipse is centred at row 66, below the canvas, so just its upper part shows, as
            // shoulders.
            double ex = (x - 32) / 28.0, ey = (y - 66) / 20.0;
            if (ex * ex + ey * ey > 1.0) continue;
            int t = tone(ex * 0.9 + ey * 0.2);
            if (x == 20 + (y - 46) / 3 || x == 44 - (y - 46) / 3) t = 0;
            c.Set(x, y, cloak[t]);
        }
    c.Fill(28, 41, 8, 7, skin[0]);  // neck in shadow
    // Face.
    for (int y = 14; y < 48; ++y)
        for (int x = 16; x < 48; ++x) {
            double ex = (x - 32) / 14.0, ey = (y - 30) / 16.5;
            if (ex * ex + ey * ey <= 1.0) c.Set(x, y, skin[tone(ex * 0.75 + ey * 0.35)]);
        }
    // Hair: a cap over the head with uneven bangs and a few strands.
    for (int y = 5; y < 40; ++y)
        for (int x = 12; x < 52; ++x) {
            double ex = (x - 32) / 19.0, ey = (y - 24) / 18.5;
            if (ex * ex + ey * ey > 1.0) continue;
            // The lower edge of the bangs moves between rows 19 and 23, in locks about seven and a
            // half pixels wide. At the sides the hair hangs down to row 37 instead.
            int fringe = 19 + static_cast<int>(5 * std::fabs(std::sin((x - 12) * 0.42)));
            bool side = x < 18 || x > 45;
            if (!(y < fringe || (side && y < 38))) continue;
            int t = tone(ex * 0.7 + ey * 0.5);
            // Slanted strands, seven pixels apart, go one tone darker and stop at the darkest; the
            // top rows stay plain.
            if ((x + y / 2) % 7 == 0 && y > 8) t = t > 0 ? t - 1 : 0;
            c.Set(x, y, hair[t]);
        }
    // Eyes with whites and a highlight, brows, nose shadow, mouth.
    for (int e = 0; e < 2; ++e) {
        int x = e == 0 ? 23 : 36;
        c.Fill(x, 29, 5, 4, 0xffffff);
        c.Fill(x + 1, 28, 3, 5, 0x1a2a60);
        c.Fill(x + 2, 30, 1, 3, 0x4a8ad0);
        c.Set(x + 1, 29, 0xffffff);
        c.Fill(x, 26, 5, 1, hair[0]);
        // The lid line is drawn last because the iris also fills row 28, and the line has to cover
        // its top.
        c.Fill(x, 28, 5, 1, kInk);
    }
    c.Set(33, 35, skin[0]);
    c.Set(33, 36, skin[0]);
    c.Fill(30, 40, 4, 1, 0x9a4a3a);
    c.Set(22, 37, 0xf0a090);  // a touch of colour on the cheeks
    c.Set(41, 37, 0xe09080);
    // A brass clasp on the cloak.
    c.Disc(32, 55, 2.5, 0xd8a840);
    c.Set(31, 54, 0xfff0b0);
    Outline(c, 0, 0, 64, 64, kInk);
    return c;
}

Canvas DrawIcon() {
    // A hydrangea head: florets of four petals in blue and violet over two leaves.
    Canvas c(32, 32, kKey);
    const std::vector<Color> leaf = Ramp({0x0c3010, 0x2a8030, 0x80d060}, 4);
    for (int y = 18; y < 31; ++y)
        for (int x = 2; x < 30; ++x) {
            // Values up to 1 lie inside a leaf. The two ellipses are centred at columns 9 and 23
            // with a half width of 7, so they touch at column 16.
            double l1 = std::pow((x - 9) / 7.0, 2) + std::pow((y - 25) / 4.5, 2);
            double l2 = std::pow((x - 23) / 7.0, 2) + std::pow((y - 25) / 4.5, 2);
            if (l1 <= 1 || l2 <= 1) c.Set(x, y, Dither(leaf, 0.9 - (y - 18) / 14.0, x, y));
        }
    const std::vector<Color> petals = Ramp({0x281860, 0x5a50c8, 0x9aa0ff, 0xeef0ff}, 6);
    // Later florets cover earlier ones, so the one at (16, 13) lies on top in the middle of the
    // head.
    const int florets[][2] = {{16, 8}, {10, 11}, {22, 11}, {13, 16}, {19, 16}, {8, 17}, {24, 17}, {16, 21}, {16, 13}};
    int n = 0;
    for (auto& f : florets) {
        double tone = 0.35 + 0.5 * Hash(n++, 0, 4);
        for (int k = 0; k < 4; ++k) {
            // Petals 0 to 3 go left, right, up and down by two pixels: the floret at (16, 8) gets
            // them at (14, 8), (18, 8), (16, 6) and (16, 10). The upper one is lightened and the
            // lower one darkened.
            int px = f[0] + (k == 0 ? -2 : k == 1 ? 2 : 0), py = f[1] + (k == 2 ? -2 : k == 3 ? 2 : 0);
            c.Disc(px + 0.5, py + 0.5, 1.7, Dither(petals, tone + (k == 2 ? 0.2 : k == 3 ? -0.15 : 0), px, py));
        }
        c.Set(f[0], f[1], 0xfff0a0);
    }
    // Runs after all the painting, and the art keeps clear of the canvas edge so that the ink line
    // has room. The generator saves what is still in the key colour as transparent.
    Outline(c, 0, 0, 32, 32, kInk);
    return c;
}
