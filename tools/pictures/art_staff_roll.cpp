// Staff roll art: eighteen pictures of the journey on the background sheet, shown one after
// another under the credits: モルヴェンハル at dawn, the guild's board, the labyrinth's gate, each
// area of the labyrinth from the upper halls to the sealed king's throne, and the way home by the
// bell tower, the end of the eclipse, the river, the road and the stars.
#include <cmath>
#include <vector>

#include "tools/pictures/art_topics.h"

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;

// One 320x240 band of the sheet, addressed in its own coordinates.
struct Pic {
    // Held by reference, so the Pic copies that the picture functions take by value all paint on
    // one canvas, which must outlive them.
    Canvas& c;
    // Sheet row where the band begins. Just the row is offset and x passes through unchanged, so a
    // band is taken to start at the sheet's column 0.
    int top;
    // Half-open limits: columns 0 to 319 and rows 0 to 239. Set and Blend drop whatever falls
    // outside, so a house starting at x -4 or a tower wider than the picture is cut at the band's
    // edge and does not run into the picture stored above or below.
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < 320 && y < 240; }
    void Set(int x, int y, Color col) {
        if (In(x, y)) c.Set(x, top + y, col);
    }
    // A read outside the band yields 0, which is black. Water clamps its coordinates before
    // calling so that no black creeps in at the sides.
    Color Get(int x, int y) const { return In(x, y) ? c.Get(x, top + y) : 0; }
    void Fill(int x, int y, int w, int h, Color col) {
        // Goes through Set pixel by pixel and is clipped like it. A width or height of zero or
        // less paints nothing, which the tapering roofs and spires rely on for their last strip.
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, col);
    }
    // Lines and discs are drawn by the canvas: keep them inside the band.
    void Line(int x0, int y0, int x1, int y1, Color col) { c.Line(x0, top + y0, x1, top + y1, col); }
    void Disc(double cx, double cy, double r, Color col) { c.Disc(cx, top + cy, r, col); }
    // Mixes a colour in by `a` (0..1), in quarter steps spread by ordered dithering, so that
    // glows stay pixel art.
    void Blend(int x, int y, Color col, double a) {
        // Holds the ranks 0 to 15 once each. Indexing by the low two bits of x and y repeats it
        // every four pixels, and since these are band coordinates the pattern does not depend on
        // where the band lies on the sheet.
        static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        if (!In(x, y) || a <= 0) return;
        if (a > 1) a = 1;
        // Worked through for a = 0.4: steps is 1.6, so whole is 1 with 0.6 left over. Ranks 0 to 9
        // have thresholds below 0.6 (9.5 / 16 = 0.594) and go up to 2, so ten pixels of every
        // sixteen get a half mix and six get a quarter.
        double steps = a * 4;
        int whole = static_cast<int>(steps);
        if (steps - whole > (kBayer[y & 3][x & 3] + 0.5) / 16.0) ++whole;
        // A small amount touches few pixels: at a = 0.02 the rest is 0.08, which passes rank 0
        // alone, so one pixel in sixteen takes a quarter mix. At a = 1 whole is 4 with nothing
        // left over, so the mix factor stops at 1.
        if (whole > 0) Set(x, y, Mix(Get(x, y), col, whole / 4.0));
    }
};

// ---- Shared pieces ------------------------------------------------------------------------------

void Sky(Pic& p, const std::vector<Color>& ramp, int y0, int y1, double t0, double t1) {
    // The position on the ramp runs from t0 on row y0 to exactly t1 on row y1 - 1; for rows 0 to
    // 160 and t from 0 to 1 that is y / 159. The std::max keeps a sky of one row from dividing by
    // zero.
    for (int y = y0; y < y1; ++y) {
        double t = t0 + (t1 - t0) * (y - y0) / std::max(1, y1 - y0 - 1);
        for (int x = 0; x < 320; ++x) p.Set(x, y, Dither(ramp, t, x, y));
    }
}

void Stars(Pic& p, int yMax, double density, int seed, double fadeToward = 0) {
    for (int y = 0; y < yMax; ++y)
        for (int x = 0; x < 320; ++x) {
            // A pixel becomes a star where its hash is no higher than density times fade. A second
            // hash, with the next seed, picks the brightness, so how bright a star is does not
            // depend on how narrowly it passed.
            double h = Hash(x, y, seed);
            // Thins the stars toward yMax. With fadeToward 0.6 and yMax 100, row 50 keeps 1 - 0.5
            // * 0.6 = 0.7 of the density; with fadeToward 1 the density runs down to almost
            // nothing at the last row. Zero leaves the field even.
            double fade = fadeToward > 0 ? 1.0 - (double)y / yMax * fadeToward : 1.0;
            if (h > density * fade) continue;
            double b = Hash(x, y, seed + 1);
            Color s = b > 0.8 ? 0xffffff : b > 0.4 ? 0xc8d0ff : 0x8088b0;
            p.Set(x, y, s);
            // Such a star is always the white one, as 0.97 lies above the 0.8 step. Its arms are
            // blended into what is already there, so the sky must be painted first.
            if (b > 0.97) {  // a bright star with a small cross
                p.Blend(x - 1, y, s, 0.5);
                p.Blend(x + 1, y, s, 0.5);
                p.Blend(x, y - 1, s, 0.5);
                p.Blend(x, y + 1, s, 0.5);
            }
        }
}

// Day clouds between rows y0 and y1: where the noise rises over `threshold`, shades of the ramp
// by how far it rises (times `gain`) and how high the row is (`lift` per row from y1 up).
void Clouds(Pic& p, int y0, int y1, double sx, double sy, int seed, double threshold, const std::vector<Color>& ramp,
            double gain, double lift = 0) {
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 320; ++x) {
            // Dividing x by a large sx and y by a small sy makes the noise change slowly across
            // and quickly down, which draws the clouds out into flat banks.
            double n = Fractal(x / sx, y / sy, seed, 4);
            // With threshold 0.56 and gain 10, noise of 0.60 lands at 0.4 on the ramp. A lift of
            // 1/160 over rows 40 to 112 adds 0.45 on the top row and almost nothing on the last.
            // Set is opaque, so clouds cover the stars painted before them.
            if (n > threshold) p.Set(x, y, Dither(ramp, (n - threshold) * gain + (y1 - y) * lift, x, y));
        }
}

// Light falling off with the square of the distance left to the rim: at strength 0.6, halfway out,
// it is 0.6 * 0.5 * 0.5 = 0.15. It tints what is already painted, so call it after the
// surroundings it lights and before the lamp or flame that must stay crisp.
void Glow(Pic& p, double cx, double cy, double r, Color col, double strength) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
            if (d < 1) p.Blend(x, y, col, strength * (1 - d) * (1 - d));
        }
}

// A line of hills or mountains: a fractal crest above baseY, shaded down from a lit rim.
void Ridge(Pic& p, int baseY, double amp, double scale, int seed, const std::vector<Color>& ramp, double tTop,
           double tBottom, bool rim = true) {
    // Each column is filled from its crest to the bottom of the band and covers all that was
    // there. Ridges therefore go from far to near, and a sun or glow meant to sink behind one has
    // to be painted earlier.
    for (int x = 0; x < 320; ++x) {
        int crest = baseY - static_cast<int>(amp * Fractal(x / scale, 0.5, seed, 4));
        for (int y = crest; y < 240; ++y) {
            // The shade moves from tTop at the crest to tBottom sixty rows below and stays there:
            // for 0.8 and 0.3 it is 0.55 after thirty rows. Depth is counted from each column's
            // own crest, so the shading follows the outline.
            double t = tTop + (tBottom - tTop) * std::min(1.0, (y - crest) / 60.0);
            p.Set(x, y, Dither(ramp, t, x, y));
        }
        if (rim) p.Set(x, crest, ramp.back());
    }
}

// Houses, towers and spires along a base line, as silhouettes with lit windows.
void Skyline(Pic& p, int baseY, int seed, Color body, Color edge, double litChance, Color window, int minH = 16,
             int maxH = 44) {
    // Starts left of the band and runs past its right edge so that houses are cut off at both
    // sides and the row leaves no bare margin.
    int x = -4;
    int n = 0;
    while (x < 324) {
        // The house's number n is hashed with a different second argument for width, height, kind
        // and gap, so these vary independently of one another. Changing the seed rebuilds the
        // whole row.
        int w = 12 + static_cast<int>(Hash(n, 1, seed) * 22);
        int h = minH + static_cast<int>(Hash(n, 2, seed) * (maxH - minH));
        double kind = Hash(n, 3, seed);
        int roof = baseY - h;
        p.Fill(x, roof, w, baseY - roof + 1, body);
        if (kind < 0.55) {  // a pointed roof
            // Each strip is inset by j on both sides and rises two thirds of j, so the outline
            // climbs to a ridge at about a third of the house's width. For a width of 21, j = 10
            // leaves one column six rows above the wall.
            for (int j = 0; j <= w / 2; ++j) p.Fill(x + j, roof - j * 2 / 3, w - 2 * j, j * 2 / 3 + 1, body);
        } else if (kind < 0.7) {  // a tower with a spire
            // Kinds from 0.7 up get neither roof nor tower and stay flat. The tower is half the
            // house's width but at least 6 pixels, and is centred on it.
            const int tw = std::max(6, w / 2), tx = x + (w - tw) / 2;
            p.Fill(tx, roof - 12, tw, 12, body);
            // The spire's rows have odd widths 1, 1, 3, 3, 5 and so on, centred on the tower's
            // middle column, so it widens by one pixel a side every two rows. It is as tall as the
            // tower is wide.
            for (int j = 0; j < tw; ++j) p.Fill(tx + tw / 2 - j / 2, roof - 12 - tw + j, (j / 2) * 2 + 1, 1, body);
            p.Set(tx + tw / 2, roof - 12 - tw, edge);
        }
        p.Set(x, roof, edge);
        // Windows lie on a grid of 5 by 7 pixels, begun and ended far enough in that a 2 by 3
        // window stays inside the wall. Each is lit by the hash of its own position.
        for (int wy = roof + 4; wy < baseY - 3; wy += 7)
            for (int wx = x + 3; wx < x + w - 3; wx += 5)
                if (Hash(wx, wy, seed + 7) < litChance) {
                    p.Fill(wx, wy, 2, 3, window);
                    p.Set(wx, wy, Mix(window, 0xffffff, 0.5));
                }
        // With hashes from 0 up to 1 the next house begins between one pixel inside this one and
        // two pixels beyond it, so some stand joined and others have a gap. The least width of 12
        // keeps x growing, which is what ends the loop.
        x += w + static_cast<int>(Hash(n, 4, seed) * 4) - 1;
        ++n;
    }
}

// Water from y0 down: the picture above mirrored with a ripple, tinted and darkened.
void Water(Pic& p, int y0, Color tint, double tintAmount, int seed) {
    for (int y = y0; y < 240; ++y) {
        // Row y takes its colour from as far above the waterline as it lies below: with y0 = 140,
        // row 140 reads 139 and row 239 reads 40. Sources are above y0, so the loop does not read
        // its own output. Anything to be mirrored must be painted before this call.
        int src = 2 * y0 - y - 1;
        if (src < 0) src = 0;
        for (int x = 0; x < 320; ++x) {
            // The sideways ripple grows with nearness: up to one pixel at the waterline and about
            // four a hundred rows further down. The noise inside the sine bends the waves so they
            // do not run as straight bars.
            int shift = static_cast<int>(std::lround(std::sin(y * 0.9 + Noise(x / 40.0, y / 6.0, seed) * 6) *
                                                     (1 + (y - y0) / 30.0)));
            // Clamping the shifted column repeats the edge pixel where the ripple points outside
            // the picture.
            Color c = p.Get(std::min(319, std::max(0, x + shift)), src);
            double a = tintAmount + (y - y0) / 600.0;
            c = Mix(c, tint, a);
            // Dividing x by 3 gives three neighbouring columns one hash, so glints come out as
            // short dashes.
            if (Hash(x / 3, y, seed) > 0.985) c = Mix(c, 0xffffff, 0.5);  // glints
            p.Set(x, y, c);
        }
    }
}

// A round tree: a trunk and a lumpy crown lit from the upper left.
void Tree(Pic& p, int x, int baseY, int size, const std::vector<Color>& leaves, Color trunk, int seed) {
    p.Fill(x - 1, baseY - size, 3, size, trunk);
    for (int y = baseY - size * 2; y < baseY - size / 3; ++y)
        for (int i = x - size; i <= x + size; ++i) {
            // The crown is an ellipse centred 1.2 sizes above the base, one size wide to each side
            // and 0.9 high. The noise added to r below pushes its edge in and out. It is painted
            // after the trunk and hides the trunk's upper part.
            double dx = (i - x) / static_cast<double>(size), dy = (y - (baseY - size * 1.2)) / (size * 0.9);
            double r = dx * dx + dy * dy + (Noise(i / 3.0, y / 3.0, seed) - 0.5) * 0.5;
            if (r > 1) continue;
            // dx and dy are negative toward the upper left, so subtracting them brightens that
            // side and darkens the lower right.
            double light = 0.6 - dx * 0.35 - dy * 0.35 + (Noise(i / 2.0, y / 2.0, seed + 3) - 0.5) * 0.3;
            p.Set(i, y, Dither(leaves, light, i, y));
        }
}

void Pine(Pic& p, int x, int baseY, int height, Color dark, Color lit) {
    for (int j = 0; j < height; ++j) {
        // The half width grows by two pixels in five rows, and the first two rows of every six
        // lose one. Rows 11 to 14 give 5, 4, 5, 6: the outline steps back in at each new tier,
        // which makes the layers of branches.
        int half = (j * 2 / 5) + 1 - (j % 6 < 2 ? 1 : 0);
        for (int i = -half; i <= half; ++i) p.Set(x + i, baseY - height + j, i < -half / 2 ? lit : dark);
    }
    // The trunk hangs three rows below baseY, whereas in Tree the trunk stands on it, so the same
    // baseY sets a pine a little lower.
    p.Fill(x - 1, baseY, 2, 3, dark);
}

// A one-point corridor: side walls, floor and ceiling running to a dark opening in the middle.
// `shade` gives the colour of a surface point: (surface 0 wall, 1 floor, 2 ceiling; depth z;
// across u; up v; screen x, y).
template <typename F>
void Corridor(Pic& p, F shade) {
    // The vanishing point. Wall, floor and ceiling depths are divisions by the distance from it,
    // so depth is about 1 at the picture's edges and grows inward. Things placed in the hall
    // afterwards, such as WallTorch, project with the same 160 and 110 and must change with them.
    const double cx = 160, cy = 110;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double ax = std::fabs(x + 0.5 - cx);
            double zWall = ax < 1 ? 1e9 : 160.0 / ax;
            double zFloor = y + 0.5 > cy ? 130.0 / (y + 0.5 - cy) : 1e9;
            double zCeil = y + 0.5 < cy ? 110.0 / (cy - y - 0.5) : 1e9;
            // The nearest of the three surfaces is the one seen. z is a copy of one of the three
            // values, so the exact comparisons further down are reliable; where wall and floor
            // tie, the wall wins.
            double z = std::min(zWall, std::min(zFloor, zCeil));
            if (z > 4.2) {
                // The opening is passed on as a fourth surface, number 3, with u and v zero, and
                // each shade function has to handle it. Depth 4.2 puts its sides about 38 pixels
                // from the middle and its rows at roughly 84 to 140.
                p.Set(x, y, shade(3, z, 0, 0, x, y));  // the opening far away
                continue;
            }
            if (z == zWall) {
                // The floor lies 130 / z under the eye line and the ceiling 110 / z above it, so v
                // really runs from about -1.08 to 0.92. On walls u carries just the side, -1 or 1.
                double v = (cy - y - 0.5) * z / 120.0;  // -1 floor .. +1 ceiling
                p.Set(x, y, shade(0, z, x < cx ? -1 : 1, v, x, y));
            } else if (z == zFloor) {
                // Across the floor u runs from -1 at the left wall to 1 at the right at any depth,
                // because the wall stands 160 / z from the middle. Patterns built on u and z
                // therefore recede properly.
                p.Set(x, y, shade(1, z, (x - cx) * z / 160.0, -1, x, y));
            } else {
                p.Set(x, y, shade(2, z, (x - cx) * z / 160.0, 1, x, y));
            }
        }
}

// Brick coursing on a corridor wall: true on a mortar line.
bool Mortar(double z, double v, double rows, double bricks) {
    // The wall spans about 2 in v, so rows = 5 makes some ten courses. Odd courses are shifted by
    // half a brick so that the upright joints do not line up.
    double row = (v + 1) * rows;
    double along = z * bricks + (static_cast<int>(std::floor(row)) % 2) * 0.5;
    // The joint takes a smaller share of its course with distance: about 0.15 at depth 1 and 0.085
    // at depth 4.
    return row - std::floor(row) < 0.09 * (2.5 / (1 + z)) + 0.04 || along - std::floor(along) < 0.05;
}

// A torch on a corridor wall at depth z: its bracket, flame and warm light.
void WallTorch(Pic& p, double z, int side, Color flame) {
    // Uses the corridor's projection: at depth 1.35 the right-hand torch lands at x 278, y 87, and
    // at 2.6 at x 221, y 98. The size shrinks with depth too but is kept at 2 or more so that the
    // flame still shows.
    int x = static_cast<int>(160 + side * 160.0 / z), y = static_cast<int>(110 - 30.0 / z);
    int s = std::max(2, static_cast<int>(8 / z));
    // The glow comes first so that it warms the wall but leaves the bracket and flame in their own
    // colours.
    Glow(p, x, y - s, 70 / z, flame, 0.55);
    p.Fill(x - s / 3, y, std::max(1, s * 2 / 3), s * 2, 0x2a1a10);
    p.Disc(x, y - s / 2.0, s * 0.7, flame);
    p.Disc(x, y - s / 2.0 + s * 0.2, s * 0.35, 0xfff4c0);
}

void Chain(Pic& p, int x0, int y0, int x1, int y1, Color c) {
    // One link about every three pixels of the longer span; the added 1 keeps n above zero, so a
    // chain with equal ends does not divide by zero. A span of 72 gives n = 25 and 26 links.
    int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 3 + 1;
    for (int i = 0; i <= n; ++i) {
        // The sine is zero at both ends and adds up to six pixels in the middle, so the chain sags
        // while staying hung on its two points.
        int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n + static_cast<int>(std::sin(i * kPi / n) * 6);
        p.Set(x, y, i % 2 ? c : Mix(c, kInk, 0.5));
        p.Set(x + 1, y, kInk);
    }
}

// Two small figures, the hero and his partner, seen from behind.
void TwoFigures(Pic& p, int x, int baseY, Color body, Color rim) {
    // The hero: a cloak and a sword on the back.
    p.Fill(x, baseY - 12, 5, 12, body);
    p.Disc(x + 2.5, baseY - 14, 2.5, body);
    p.Line(x + 5, baseY - 16, x + 1, baseY - 6, rim);
    // The partner: a wide mage hat.
    int px = x + 9;
    p.Fill(px, baseY - 10, 5, 10, body);
    p.Disc(px + 2.5, baseY - 12, 2.2, body);
    p.Fill(px - 2, baseY - 14, 9, 1, body);
    for (int j = 0; j < 5; ++j) p.Fill(px + 1 + j / 2, baseY - 19 + j, 3 - j / 2, 1, body);
    p.Set(x, baseY - 12, rim);
    p.Set(px, baseY - 10, rim);
}

// ---- The pictures -------------------------------------------------------------------------------

void TownAtDawn(Pic p) {
    const std::vector<Color> sky = Ramp({0x141838, 0x3a3466, 0x9a4a6a, 0xf08a5a, 0xffd890}, 14);
    Sky(p, sky, 0, 160, 0.0, 1.0);
    Stars(p, 50, 0.004, 261, 1.0);
    // The sun coming up behind the hills.
    Glow(p, 232, 150, 120, 0xffc070, 0.6);
    // Painted before the ridge, whose base is at row 150, so the hills hide the lower part of the
    // disc.
    p.Disc(232, 152, 16, 0xfff0c0);
    p.Disc(232, 152, 13, 0xfffae0);
    // Thin clouds lit from below.
    for (int y = 60; y < 120; ++y)
        for (int x = 0; x < 320; ++x) {
            // These are blended in rather than set as in Clouds, so the sky's colours show
            // through: noise of 0.7 gives an amount of 0.32.
            double n = Fractal(x / 70.0, y / 8.0, 262, 4);
            if (n > 0.62) p.Blend(x, y, Mix(0xff9a70, 0xffe0b0, (y - 60) / 60.0), (n - 0.62) * 4);
        }
    const std::vector<Color> far = Ramp({0x2a2448, 0x4a3a66, 0x7a5a7a}, 5);
    Ridge(p, 150, 26, 60, 263, far, 0.8, 0.3);
    // モルヴェンハル on its rise, lamps still lit.
    Skyline(p, 168, 264, 0x1c1428, 0x8a5a6a, 0.22, 0xffc060, 12, 34);
    // The guild's tower and the chapel's spire stand above the roofs.
    p.Fill(92, 112, 14, 56, 0x1c1428);
    // The cone widens to 14 pixels starting at x 92 on its last row, just above row 112, so it
    // meets the tower's walls exactly. Move or resize the two together.
    for (int j = 0; j < 14; ++j) p.Fill(98 - j / 2, 98 + j, j / 2 * 2 + 2, 1, 0x1c1428);
    p.Fill(97, 120, 4, 5, 0xffd070);
    p.Fill(170, 100, 8, 68, 0x1c1428);
    for (int j = 0; j < 26; ++j) p.Fill(174 - j / 6, 74 + j, j / 6 * 2 + 1, 1, 0x1c1428);
    p.Set(174, 72, 0xffe0a0);
    p.Line(92, 112, 92, 167, 0xc07a6a);
    p.Line(170, 100, 170, 167, 0xc07a6a);
    // The town wall along the foot of the rise, with its battlements.
    p.Fill(0, 164, 320, 12, 0x1c1428);
    for (int x = 0; x < 320; x += 8) p.Fill(x, 160, 5, 4, 0x1c1428);
    p.Fill(0, 164, 320, 1, 0x6a4a5a);
    // The near slope with a path, and the two of them looking at the town.
    const std::vector<Color> grass = Ramp({0x0c100c, 0x1c2418, 0x34402a, 0x5a6038}, 6);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // The crest's curve decides where things can stand: at x 62 it falls between rows 182
            // and 190, and the figures are placed with their feet at row 186.
            int crest = 172 + static_cast<int>(16 * std::sin(x / 90.0) + 8 * Fractal(x / 30.0, 1, 265, 3));
            if (y < crest) continue;
            double t = 0.55 - (y - crest) / 120.0 + (Fractal(x / 9.0, y / 5.0, 266, 3) - 0.5) * 0.3;
            // Distance from a path whose middle moves 1.6 columns right per row while it broadens:
            // at row 180 it is centred on x 60 with a half width of 6, at row 239 on about 154
            // with nearly 21.
            double path = std::fabs(x - 60 - (y - 180) * 1.6);
            if (path < 6 + (y - 180) * 0.25) t += 0.25;
            p.Set(x, y, Dither(grass, t, x, y));
        }
    TwoFigures(p, 62, 186, 0x0c0a10, 0xffb070);
}

void GuildBoard(Pic p) {
    const std::vector<Color> wood = Ramp({0x160a06, 0x3a2012, 0x643a1e, 0x9a6434}, 8);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // The sine crosses zero every 11 rows, and the value under 0.1 there marks a dark
            // joint. The whole-number division x / 60 shifts the joints by 7 rows every 60
            // columns, so the boards do not run unbroken across the wall.
            double plank = std::fabs(std::sin((y + (x / 60) * 7) / 11.0 * kPi));
            double grain = Fractal(x / 40.0, y / 3.0, 21, 3);
            double t = 0.2 + grain * 0.25 - (plank < 0.1 ? 0.18 : 0);
            p.Set(x, y, Dither(wood, t, x, y));
        }
    // The board: a cork field in a heavy frame, crowded with contracts.
    const std::vector<Color> cork = Ramp({0x4a3018, 0x7a5430, 0xa07848}, 5);
    for (int y = 30; y < 196; ++y)
        for (int x = 40; x < 280; ++x) p.Set(x, y, Dither(cork, 0.3 + Fractal(x / 4.0, y / 4.0, 22, 2) * 0.5, x, y));
    // Four nested outlines fill the border around the cork exactly, from 36 to 39 on the left and
    // 280 to 283 on the right. The outer two are light and the inner two dark, which makes the
    // frame look raised.
    for (int i = 0; i < 4; ++i) {
        Color f = i < 2 ? 0x8a5a2c : 0x2a1608;
        p.Line(36 + i, 26 + i, 283 - i, 26 + i, f);
        p.Line(36 + i, 199 - i, 283 - i, 199 - i, f);
        p.Line(36 + i, 26 + i, 36 + i, 199 - i, f);
        p.Line(283 - i, 26 + i, 283 - i, 199 - i, f);
    }
    for (int n = 0; n < 16; ++n) {
        int w = 30 + static_cast<int>(Hash(n, 0, 23) * 16), h = 36 + static_cast<int>(Hash(n, 1, 23) * 16);
        // Six papers to a row on a 38 by 52 grid, the third row holding four, each nudged by its
        // hash. Papers are wider than the grid step in places, so later ones overlap earlier ones.
        int x = 48 + (n % 6) * 38 + static_cast<int>(Hash(n, 2, 23) * 10);
        int y = 36 + (n / 6) * 52 + static_cast<int>(Hash(n, 3, 23) * 14);
        // The last column and row can overrun the cork, so the paper is pushed back to end at 276
        // or 192 at the latest.
        if (x + w > 276) x = 276 - w;
        if (y + h > 192) y = 192 - h;
        Color paper = Mix(0xf0e6cc, 0xc8b48a, Hash(n, 4, 23));
        p.Fill(x + 2, y + 2, w, h, 0x2a1a0c);  // shadow
        p.Fill(x, y, w, h, paper);
        p.Fill(x, y, w, 1, Mix(paper, 0xffffff, 0.5));
        p.Fill(x + 3, y + 5, w - 6, 2, 0x4a3828);  // a title line
        // The number of text lines follows the paper's height: 36 rows give (36 - 14) / 5 = 4
        // lines, starting 12 rows down and 5 apart.
        for (int l = 0; l < (h - 14) / 5; ++l)
            p.Fill(x + 3, y + 12 + l * 5, w - 6 - static_cast<int>(Hash(n, l, 24) * 10), 1, 0x8a7a60);
        if (Hash(n, 5, 23) < 0.4) p.Disc(x + w - 7, y + h - 8, 3.5, 0xb02820);  // a guild seal
        p.Disc(x + w / 2, y + 2, 1.5, n % 3 ? 0xd0d0d0 : 0xd03020);  // the pin
    }
    // A map of the labyrinth's first floor pinned in the middle.
    p.Fill(132, 86, 60, 46, 0xe8d8b0);
    for (int i = 0; i < 6; ++i) p.Line(138 + i * 8, 92, 138 + i * 8, 126, 0xb09a70);
    p.Line(140, 100, 180, 100, 0x6a3a20);
    p.Line(180, 100, 180, 122, 0x6a3a20);
    p.Line(150, 100, 150, 118, 0x6a3a20);
    p.Disc(180, 122, 2, 0xc02020);
    // The lamp above and its light; a sword and shield on the wall to the right.
    Glow(p, 160, 10, 150, 0xffd890, 0.45);
    p.Fill(152, 0, 17, 12, 0xffe8b0);
    p.Fill(150, 12, 21, 2, kInk);
    p.Fill(296, 60, 4, 110, 0xb0b8c8);
    p.Fill(290, 150, 16, 3, 0xc0a040);
    p.Fill(297, 153, 2, 16, 0x5a3a1a);
    p.Disc(18, 110, 13, 0x7a2a20);
    p.Disc(18, 110, 9, 0xa04030);
    p.Disc(18, 110, 3, 0xd8b040);
    // The counter's edge at the bottom.
    const std::vector<Color> counter = Ramp({0x200e06, 0x5a3014, 0x9a5a24, 0xd09048}, 6);
    // Rows 210 to 213 form the bright lip and the rest darkens toward the bottom, from 0.35 to
    // about 0.04. The ink line drawn afterwards replaces row 214 and parts the lip from the front.
    for (int y = 210; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            p.Set(x, y, Dither(counter, (y < 214 ? 0.85 : 0.35 - (y - 214) / 80.0) +
                                            (Fractal(x / 50.0, y / 3.0, 25, 2) - 0.5) * 0.2, x, y));
    p.Fill(0, 214, 320, 1, kInk);
}

void LabyrinthGate(Pic p) {
    const std::vector<Color> sky = Ramp({0x06081a, 0x141a3a, 0x2a2a58}, 8);
    Sky(p, sky, 0, 120, 0.0, 1.0);
    Stars(p, 100, 0.006, 271, 0.6);
    Skyline(p, 112, 272, 0x100c18, 0x3a3050, 0.3, 0xffb850, 20, 50);
    // The square's flagstones in perspective.
    const std::vector<Color> flag = Ramp({0x141018, 0x2a2430, 0x4a4050, 0x6a5a68}, 6);
    for (int y = 112; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double depth = (y - 110) / 130.0;
            // Dividing by depth narrows the slabs toward the horizon. The constants added to depth
            // keep the divisor away from zero at the top rows and limit how tightly the joints
            // crowd there. Joints lie where u or v is a whole number, found through the sine's
            // zeros.
            double u = (x - 160) / (0.15 + depth) / 26.0, v = 1.0 / (0.1 + depth) * 2.5;
            double seam = std::min(std::fabs(std::sin(u * kPi)), std::fabs(std::sin(v * kPi)));
            p.Set(x, y, Dither(flag, 0.25 + depth * 0.3 + (seam < 0.12 ? -0.2 : 0), x, y));
        }
    // The great arch over the stairs down, with the eclipse carved in its keystone.
    const std::vector<Color> stone = Ramp({0x1a1420, 0x3a3244, 0x6a5e70, 0x9a8ea0}, 6);
    for (int y = 40; y < 200; ++y)
        for (int x = 80; x < 240; ++x) {
            double dx = (x - 160) / 78.0, dy = (y - 110) / 70.0;
            // Above row 110 the outline is half an ellipse, below it two straight posts. The inner
            // opening does the same from row 116. With half widths of 78 and 56 the stonework is
            // 22 pixels thick at the sides and 20 at the crown.
            double outer = y >= 110 ? std::fabs(dx) : std::sqrt(dx * dx + dy * dy);
            double ix = (x - 160) / 56.0, iy = (y - 116) / 56.0;
            double inner = y >= 116 ? std::fabs(ix) : std::sqrt(ix * ix + iy * iy);
            if (outer > 1 || y > 196) continue;
            if (inner < 1) {
                // The stairs going down into the dark.
                if (y < 140) {
                    p.Set(x, y, 0x040308);
                    continue;
                }
                // Steps lit faintly by the torches, each with a pale nose.
                const int step = (y - 140) / 8;
                const bool nose = (y - 140) % 8 == 0;
                // Each of the 8-row steps is lighter than the one above it, by 0.1, and fades
                // toward the sides: the step starting at row 180 has 0.65 in the middle and about
                // 0.37 at the posts.
                const double t = 0.15 + step * 0.1 - std::fabs(x - 160) / 200.0;
                p.Set(x, y, nose ? Dither(Ramp({0x1a1424, 0x4a4058, 0x7a6e88}, 4), t + 0.3, x, y)
                                 : Dither(Ramp({0x040308, 0x1a1424, 0x3a3248}, 4), t, x, y));
                continue;
            }
            // Angle around the arch and height are folded into one whole number, and the tone is
            // hashed from that number alone, so every pixel of a block shares it and the arch
            // breaks up into separate stones.
            int block = static_cast<int>(std::atan2(y - 110, x - 160) * 8) + static_cast<int>(y / 14) * 3;
            double t = 0.35 + Hash(block, 1, 273) * 0.25 - dx * 0.2 + (Noise(x / 5.0, y / 5.0, 274) - 0.5) * 0.2;
            p.Set(x, y, Dither(stone, t, x, y));
        }
    Glow(p, 160, 52, 30, 0xd0a0ff, 0.6);
    p.Disc(160, 52, 9, 0xf0e0ff);
    // The dark disc sits two pixels right and up of the pale one, so a crescent stays visible at
    // the lower left.
    p.Disc(162, 50, 8, 0x1a1426);
    // Torches on both sides of the gate, and their light on the square.
    for (int side : {-1, 1}) {
        int x = 160 + side * 100;
        p.Fill(x - 2, 120, 5, 80, 0x1a1018);
        p.Fill(x - 5, 112, 11, 8, 0x2a1a10);
        Glow(p, x, 106, 60, 0xffa040, 0.6);
        p.Disc(x, 106, 5, 0xffa040);
        p.Disc(x, 108, 2.5, 0xfff0b0);
    }
    // At strength 0.18 Blend works out to less than one quarter step even in the centre, so a
    // pixel is either a quarter violet or untouched.
    Glow(p, 160, 220, 120, 0x8060c0, 0.18);
}

void UpperHalls(Pic p) {
    const AreaPalette& a = AreaPalettes()[0];
    Corridor(p, [&](int surface, double z, double u, double v, int x, int y) -> Color {
        // Light lost with depth: about 0.87 at depth 1 and 0.39 at the opening. Every tone in this
        // hall is multiplied by it.
        double dark = 1.0 / (0.7 + z * 0.45);
        // Depths from 4.2 to 4.35 stay nearly black and form a thin outline around the opening;
        // beyond it the wall's darkest tones show.
        if (surface == 3) return z > 4.35 ? Dither(a.wall, 0.05, x, y) : 0x04030a;
        if (surface == 0) {
            double t = (0.35 + (Noise(z * 3, v * 4, 281) - 0.5) * 0.35) * dark;
            return Mortar(z, v, 5, 1.5) ? a.wall[0] : Dither(a.wall, t, x, y);
        }
        // The 10 added to u keeps the column number positive left of the middle. Without it the
        // sum could go negative, and % would then give -1 instead of 1 and spoil the alternate
        // tiles.
        double tile = (std::floor(z * 1.5) + std::floor(u * 1.5 + 10));
        double t = (0.3 + (static_cast<int>(tile) % 2) * 0.08 + (Noise(u * 4, z * 4, 282) - 0.5) * 0.25) * dark;
        bool seam = (z * 1.5 - std::floor(z * 1.5)) < 0.06 || (u * 1.5 - std::floor(u * 1.5)) < 0.05;
        return seam ? a.floor[0] : Dither(surface == 1 ? a.floor : a.wall, surface == 1 ? t : t * 0.6, x, y);
    });
    for (int side : {-1, 1}) {
        WallTorch(p, 1.35, side, a.accent[1]);
        WallTorch(p, 2.6, side, a.accent[1]);
    }
    // Stairs going further down in the far opening.
    for (int s = 0; s < 6; ++s) p.Fill(128 + s * 2, 126 - s * 3, 64 - s * 4, 2, Mix(a.wall[1], kInk, s / 6.0));
}

void FaeForest(Pic p) {
    const AreaPalette& a = AreaPalettes()[1];
    const std::vector<Color> air = Ramp({0x04100c, 0x0c2a22, 0x1c4a3a, 0x3a6a4a}, 8);
    Sky(p, air, 0, 240, 0.9, 0.1);
    // Trunks in three depths, mossy and twisted.
    for (int layer = 0; layer < 3; ++layer)
        for (int t = 0; t < 6 - layer; ++t) {
            int x = static_cast<int>(Hash(t, layer, 292) * 320);
            // Layers are painted back to front: six trunks at least 6 wide, then five at least 14,
            // then four at least 22. Each layer is lighter by 0.18, so near trunks cover the far
            // ones and stand out from them.
            int w = 6 + layer * 8 + static_cast<int>(Hash(t, layer + 5, 292) * 6);
            double tone = 0.15 + layer * 0.18;
            for (int y = 0; y < 240; ++y) {
                int sway = static_cast<int>(std::sin(y / 40.0 + t) * (3 + layer));
                // The trunk gains three columns by the bottom rows while its left edge moves out
                // by one, so it spreads at the foot on both sides.
                for (int i = 0; i < w + y / 60; ++i) {
                    double shade = tone + (i < w / 3 ? 0.15 : 0) - (i > w * 2 / 3 ? 0.1 : 0);
                    p.Set(x + sway + i - y / 120, y, Dither(a.wall, shade + (Noise(i / 2.0, y / 6.0, t) - 0.5) * 0.15, x + i, y));
                }
            }
        }
    // The canopy overhead, dense leaves with gaps of light.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 320; ++x) {
            int edge = 26 + static_cast<int>(Fractal(x / 28.0, 2, 296, 4) * 40);
            if (y > edge) continue;
            double n = Fractal(x / 7.0, y / 6.0, 297, 3);
            // Gaps open where the noise is low, but the last rows above the edge are left solid so
            // that the canopy keeps a clear lower outline.
            if (n < 0.32 && y < edge - 6) continue;
            p.Set(x, y, Dither(a.wall, 0.15 + n * 0.5 - y / 300.0, x, y));
        }
    // Shafts of light from above.
    for (int r = 0; r < 4; ++r) {
        double x0 = 50 + r * 75 + Hash(r, 0, 291) * 30;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                // The shaft leans right by 0.35 columns a row and widens from 10 to about 29 to
                // each side, while its strength falls to a fifth. The forest floor and mushrooms
                // are painted after it and so are not tinted.
                double d = std::fabs(x - (x0 + y * 0.35)) / (10 + y * 0.08);
                if (d < 1) p.Blend(x, y, 0xd8ffd0, (1 - d) * 0.5 * (1 - y / 300.0));
            }
    }
    // The forest floor with ferns, and glowing mushrooms.
    for (int y = 196; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            int crest = 196 + static_cast<int>(Fractal(x / 20.0, 0, 293, 3) * 14);
            if (y >= crest) p.Set(x, y, Dither(a.floor, 0.55 - (y - crest) / 60.0, x, y));
        }
    for (int m = 0; m < 14; ++m) {
        int x = static_cast<int>(Hash(m, 1, 294) * 310) + 5, y = 206 + static_cast<int>(Hash(m, 2, 294) * 28);
        int s = 2 + static_cast<int>(Hash(m, 3, 294) * 3);
        Glow(p, x, y - s, s * 6, a.accent[1], 0.5);
        p.Fill(x, y - s, 1, s + 1, 0xe0e0c0);
        p.Disc(x + 0.5, y - s, s, a.accent[1]);
        p.Set(x - 1, y - s - 1, a.accent[2]);
    }
    // Fireflies.
    for (int f = 0; f < 40; ++f) {
        int x = static_cast<int>(Hash(f, 7, 295) * 320), y = static_cast<int>(40 + Hash(f, 8, 295) * 170);
        Glow(p, x, y, 5, 0xe0ff80, 0.7);
        p.Set(x, y, 0xffffc0);
    }
}

void OldWorks(Pic p) {
    const AreaPalette& a = AreaPalettes()[2];
    const std::vector<Color> back = Ramp({0x06080a, 0x121a1e, 0x1e2a30}, 6);
    Sky(p, back, 0, 240, 0.2, 0.9);
    // Great gears turning behind, as dark wheels with teeth.
    struct Gear {
        int x, y, r;
        double tone;
    };
    const Gear gears[] = {{60, 70, 56, 0.25}, {190, 40, 40, 0.2}, {270, 130, 64, 0.3}, {130, 160, 30, 0.35}};
    for (const Gear& g : gears)
        for (int y = g.y - g.r - 8; y <= g.y + g.r + 8; ++y)
            for (int x = g.x - g.r - 8; x <= g.x + g.r + 8; ++x) {
                double d = std::sqrt((x - g.x) * (x - g.x) + (y - g.y) * (y - g.y));
                double ang = std::atan2(y - g.y, x - g.x);
                // The whole-number division matters: atan2 jumps from pi to -pi on the left, and
                // just a whole multiple of the angle joins up there. A radius of 56 gives 11 teeth
                // and 40 gives 8. The 8-pixel margin of the loops leaves room for their 7.
                double teeth = std::sin(ang * (g.r / 5)) > 0.2 ? 7 : 0;
                if (d > g.r + teeth) continue;
                // Leaves out the hub and, in the ring from 0.45 to 0.75 of the radius, six windows
                // between the spokes; the wall or a gear behind shows through them.
                if (d < g.r * 0.25 || (d > g.r * 0.45 && d < g.r * 0.75 && std::sin(ang * 6) > 0.5)) continue;
                double t = g.tone + (x - g.x < 0 ? 0.12 : 0) - (d > g.r - 2 ? 0.1 : 0);
                p.Set(x, y, Dither(a.wall, t, x, y));
            }
    // Pipes running across, with brass bands and steam.
    for (int k = 0; k < 3; ++k) {
        int y = 90 + k * 38;
        for (int x = 0; x < 320; ++x)
            for (int j = 0; j < 9; ++j) {
                // Brightest at the fourth of the nine rows and darker toward both sides, which
                // makes the pipe look round.
                double t = 0.7 - std::fabs(j - 3) * 0.12;
                p.Set(x, y + j, x % 48 < 4 ? Dither(a.accent, 0.3 + t * 0.5, x, y + j) : Dither(a.wall, t * 0.8, x, y + j));
            }
    }
    for (int s = 0; s < 3; ++s) {
        int sx = 70 + s * 100;
        for (int y = 40; y < 100; ++y)
            for (int x = sx - 20; x < sx + 20; ++x) {
                double n = Fractal(x / 10.0, y / 10.0, 301 + s, 3);
                // The plume is widest at the top: 6 columns to each side near row 100 and over 20
                // at row 40, where the loop's range cuts it off.
                double d = std::fabs(x - sx) / (6 + (100 - y) * 0.3);
                if (d < 1 && n > 0.4) p.Blend(x, y, 0xd0dce0, (1 - d) * (n - 0.4) * 1.5);
            }
    }
    // The guardian machine asleep on the floor: a round hull, arms folded, a dim eye.
    const std::vector<Color> hull = Ramp({0x1a1a1e, 0x3a3a42, 0x6a6a74, 0xa8a8b0}, 6);
    for (int y = 150; y < 226; ++y)
        for (int x = 110; x < 230; ++x) {
            // The hull's ellipse reaches down past row 224, where the floor plates painted last
            // cover its lowest rows. The arms end at row 223, so hull and arms both rest on the
            // floor.
            double dx = (x - 170) / 58.0, dy = (y - 196) / 40.0;
            if (dx * dx + dy * dy > 1) continue;
            p.Set(x, y, Dither(hull, 0.55 - dx * 0.3 - dy * 0.3, x, y));
        }
    p.Fill(112, 196, 116, 2, kInk);
    p.Fill(146, 166, 48, 10, 0x101014);
    Glow(p, 170, 171, 24, 0x40e0ff, 0.7);
    p.Fill(160, 169, 20, 4, 0x60f0ff);
    for (int side : {-1, 1}) {
        p.Fill(170 + side * 62 - 6, 188, 12, 36, 0x2a2a30);
        p.Fill(170 + side * 62 - 6, 188, 12, 3, 0x8a8a94);
    }
    // The floor plates.
    for (int y = 224; y < 240; ++y)
        for (int x = 0; x < 320; ++x) p.Set(x, y, (x % 40 == 0) ? kInk : Dither(a.floor, 0.5 - (y - 224) / 40.0, x, y));
}

void MarketByDay(Pic p) {
    const std::vector<Color> sky = Ramp({0x4a8ad8, 0x78b0ec, 0xb8dcf8, 0xe8f4ff}, 10);
    Sky(p, sky, 0, 120, 0.0, 1.0);
    Clouds(p, 10, 70, 50, 14, 311, 0.56, Ramp({0xc8d8f0, 0xffffff}, 3), 10);
    // Houses on both sides in warm plaster and timber.
    const Color walls[] = {0xe0c89a, 0xd8b08a, 0xc8c0a8, 0xe8d8b8, 0xd0a070};
    const Color roofs[] = {0xa04030, 0x6a4a8a, 0x3a6a8a, 0xb06030, 0x4a7a4a};
    for (int h = 0; h < 8; ++h) {
        // Four houses start at -10, 26, 62 and 98 and four at 180 and on, leaving columns 136 to
        // 179 open as the street. At 38 wide and 36 apart, each overlaps its neighbour by two
        // pixels.
        int x = h < 4 ? h * 36 - 10 : 180 + (h - 4) * 36;
        int y = 40 + static_cast<int>(Hash(h, 1, 312) * 24);
        int w = 38;
        // Stepping through the roofs by three gives 0, 3, 1, 4, 2 and then repeats, so
        // neighbouring houses differ and a wall colour keeps the same roof.
        Color wall = walls[h % 5], roof = roofs[(h * 3) % 5];
        p.Fill(x, y, w, 150 - y, wall);
        for (int j = 0; j < 14; ++j) {
            // The roof starts 19 pixels in on each side, 4 wide, and reaches the full 42 on the
            // row just above the wall, two pixels over on either side.
            const int inset = (13 - j) * 3 / 2;
            p.Fill(x - 2 + inset, y - 14 + j, w + 4 - 2 * inset, 1, j % 4 == 3 ? Mix(roof, kInk, 0.3) : roof);
            p.Set(x - 2 + inset, y - 14 + j, Mix(roof, 0xffffff, 0.35));
        }
        p.Fill(x, y, w, 1, kInk);
        p.Fill(x + 4, y + 4, 3, 146 - y, 0x5a3a20);  // timber
        p.Fill(x + w - 7, y + 4, 3, 146 - y, 0x5a3a20);
        for (int wy = y + 10; wy < 110; wy += 24) {
            p.Fill(x + 13, wy, 12, 12, 0x3a5a7a);
            p.Fill(x + 13, wy, 12, 4, 0x8ab0d0);
            p.Fill(x + 18, wy, 2, 12, 0x5a3a20);
            p.Fill(x + 11, wy + 12, 16, 2, 0x6a4a2a);
        }
    }
    // Bunting across the street.
    for (int i = 0; i < 320; ++i) {
        int y = 44 + static_cast<int>(std::sin(i / 320.0 * kPi) * 18);
        p.Set(i, y, 0x5a3a20);
        if (i % 14 == 0)
            for (int j = 0; j < 7; ++j) p.Fill(i + j / 2, y + j, 7 - j, 1, (i / 14) % 3 == 0 ? 0xe04040 : (i / 14) % 3 == 1 ? 0xf0c040 : 0x4080e0);
    }
    // The stalls with striped awnings and goods.
    const Color stripes[][2] = {{0xe05040, 0xf8f0e0}, {0x40a060, 0xf8f0e0}, {0x4070c0, 0xf0e8d8}};
    for (int s = 0; s < 3; ++s) {
        int x = 22 + s * 104;
        // Every second row shifts one pixel left, so the awning slants. The stripe is chosen by i,
        // not by the screen column, and so slants along with the cloth.
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 72; ++i) p.Set(x + i - j / 2 + 4, 120 + j, ((i + 400) / 8) % 2 ? stripes[s][0] : stripes[s][1]);
        for (int i = 0; i < 72; i += 8) p.Disc(x + i + 8, 136, 4, stripes[s][(i / 8) % 2]);
        p.Fill(x + 4, 140, 3, 40, 0x5a3a20);
        p.Fill(x + 70, 140, 3, 40, 0x5a3a20);
        p.Fill(x, 160, 78, 6, 0x8a5a2a);
        for (int g = 0; g < 9; ++g) {
            Color good = g % 3 == 0 ? 0xe04030 : g % 3 == 1 ? 0xf0b030 : 0x70b040;
            p.Disc(x + 6 + g * 8, 156, 3.5, good);
            p.Set(x + 5 + g * 8, 154, 0xffffff);
        }
    }
    // The cobbled street in the sun.
    const std::vector<Color> cobble = Ramp({0x6a5a4a, 0x9a8670, 0xc8b498, 0xe8dcc0}, 6);
    for (int y = 166; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double depth = (y - 166) / 74.0;
            double u = (x - 160) / (0.3 + depth) / 18.0, v = 1.0 / (0.2 + depth) * 4;
            double seam = std::min(std::fabs(std::sin(u * kPi)), std::fabs(std::sin(v * kPi)));
            p.Set(x, y, Dither(cobble, 0.45 + depth * 0.25 + (seam < 0.15 ? -0.3 : 0), x, y));
        }
}

void SealedFloors(Pic p) {
    const AreaPalette& a = AreaPalettes()[3];
    Corridor(p, [&](int surface, double z, double u, double v, int x, int y) -> Color {
        double dark = 1.0 / (0.6 + z * 0.5);
        if (surface == 3) return 0x06040c;
        if (surface == 0) {
            // Niches of the sealed dead between pillars.
            double along = z * 1.2 - std::floor(z * 1.2);
            // Bays repeat every 1 / 1.2 of depth. The niche takes 0.3 to 0.8 of a bay and the
            // pillar the stretch from 0.98 round to 0.1, so the two do not meet and the order of
            // the tests is free.
            bool niche = along > 0.3 && along < 0.8 && v > -0.55 && v < 0.35;
            double t = (0.5 + (Noise(z * 4, v * 5, 321) - 0.5) * 0.3) * dark;
            if (niche) return Dither(a.floor, t * 0.5, x, y);
            if (along < 0.1 || along > 0.98) return Dither(a.wall, t + 0.25, x, y);
            return Mortar(z, v, 4, 1.2) ? a.wall[0] : Dither(a.wall, t, x, y);
        }
        double t = (0.35 + (Noise(u * 3, z * 3, 322) - 0.5) * 0.3) * dark;
        // The middle 35 percent of the floor's width at any depth. The gain is scaled by dark like
        // the rest, so the path fades into the distance.
        if (surface == 1 && std::fabs(u) < 0.35) t += 0.12 * dark;  // a worn path down the middle
        return Dither(surface == 1 ? a.floor : a.wall, surface == 1 ? t : t * 0.5, x, y);
    });
    // Candles along both walls and chains across the far opening.
    for (double z : {1.3, 1.8, 2.5, 3.4})
        for (int side : {-1, 1}) {
            // At 150 / z the candle stands slightly in from the wall at 160 / z. At 70 / z below
            // the eye line its v is about -0.58, just under the niches' lower edge of -0.55.
            int x = static_cast<int>(160 + side * 150.0 / z), y = static_cast<int>(110 + 70.0 / z);
            int s = std::max(1, static_cast<int>(6 / z));
            Glow(p, x, y - s * 2, 40 / z, a.accent[1], 0.6);
            p.Fill(x - s / 2, y - s * 2, s, s * 2, 0xe8e0d0);
            p.Disc(x, y - s * 2 - s * 0.6, s * 0.6, a.accent[2]);
        }
    Chain(p, 124, 84, 196, 84, a.wall[3]);
    Chain(p, 124, 100, 196, 100, a.wall[3]);
    // Violet mist over the floor.
    for (int y = 150; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double n = Fractal(x / 40.0, y / 10.0, 323, 3);
            if (n > 0.45) p.Blend(x, y, 0x8060c0, (n - 0.45) * 1.2);
        }
}

void DeepFloors(Pic p) {
    const AreaPalette& a = AreaPalettes()[4];
    const std::vector<Color> air = Ramp({0x080204, 0x200608, 0x4a1008, 0x8a2a0a}, 8);
    Sky(p, air, 0, 240, 0.0, 0.9);
    // The far wall of the cavern and its roof hung with pointed stalactites.
    for (int x = 0; x < 320; ++x) {
        int far = 100 + static_cast<int>(Fractal(x / 25.0, 3, 330, 3) * 24);
        for (int y = far; y < 130; ++y) p.Set(x, y, Dither(a.wall, 0.3 + (y - far) / 200.0, x, y));
        const int cell = 17, i = x % cell, n = x / cell;
        int len = 16 + static_cast<int>(Fractal(x / 40.0, 0, 331, 3) * 20);
        // Measures 1 in the middle of a 17-column cell and 0 at its left edge. Squaring it makes
        // the sides curve in to a point. The extra length is hashed from the cell's number, so all
        // columns of one spike agree on it.
        double spike = 1.0 - std::fabs(i - cell / 2.0) / (cell / 2.0);
        len += static_cast<int>(spike * spike * (20 + Hash(n, 0, 332) * 50));
        for (int y = 0; y < len; ++y)
            p.Set(x, y, Dither(a.wall, 0.18 + (i < cell / 2 ? 0.12 : 0) + y / 400.0, x, y));
        p.Set(x, len, a.wall[1]);
    }
    // The cavern floor, then the river of fire winding toward the viewer.
    for (int y = 118; y < 240; ++y) {
        double depth = (y - 118) / 122.0;
        // The bends grow with depth, so the river leaves the gate at x 160 and swings about 37
        // columns left at the bottom, while its half width goes from 5 to about 75.
        double center = 160 + std::sin(depth * 4) * 50 * depth;
        double half = 5 + depth * 70;
        for (int x = 0; x < 320; ++x) {
            int edge = 118 + static_cast<int>(Fractal(x / 16.0, 7, 333, 3) * 8);
            if (y < edge) continue;
            double d = std::fabs(x - center) / half;
            if (d < 1) {
                double flow = Fractal(x / (10 + depth * 20), (y - depth * 40) / 6.0, 337, 3);
                p.Set(x, y, Dither(a.water, 0.45 + flow * 0.6 - d * 0.35, x, y));
            } else if (d < 1.6) {
                // The banks catch the fire's light: about 0.66 beside the river, falling to 0.3 at
                // 1.6 half widths.
                p.Set(x, y, Dither(a.floor, 0.3 + (1.6 - d) * 0.6, x, y));
            } else {
                p.Set(x, y, Dither(a.floor, 0.12 + depth * 0.1 + (Noise(x / 6.0, y / 4.0, 338) - 0.5) * 0.2, x, y));
            }
        }
    }
    // A distant gate glowing at the far end of the river.
    p.Fill(150, 96, 20, 26, 0x200404);
    Glow(p, 160, 108, 22, 0xff8030, 0.6);
    p.Fill(155, 104, 10, 18, 0xffa040);
    p.Fill(159, 104, 2, 18, 0xffe0a0);
    // Rock walls closing in on both sides, jagged and lit red from below.
    for (int y = 0; y < 240; ++y) {
        int lw = static_cast<int>(30 + Fractal(y / 26.0, 0, 334, 4) * 60 + y * 0.15);
        int rw = static_cast<int>(24 + Fractal(y / 26.0, 5, 334, 4) * 60 + y * 0.2);
        for (int x = 0; x < lw; ++x)
            p.Set(x, y, Dither(a.wall, 0.12 + x / 260.0 + y / 900.0 + (Noise(x / 7.0, y / 7.0, 335) - 0.5) * 0.25, x, y));
        for (int x = 320 - rw; x < 320; ++x)
            p.Set(x, y, Dither(a.wall, 0.2 + (x - 320 + rw) / 240.0 + (Noise(x / 7.0, y / 7.0, 336) - 0.5) * 0.25, x, y));
        p.Set(lw, y, a.wall[3]);
        p.Set(320 - rw - 1, y, a.wall[2]);
    }
    // Comes after the rock walls so that the red light falls on them as well as on the river.
    Glow(p, 160, 210, 170, 0xff6010, 0.35);
    // Embers rising.
    for (int e = 0; e < 50; ++e) {
        int x = static_cast<int>(Hash(e, 1, 339) * 320), y = static_cast<int>(Hash(e, 2, 339) * 200);
        p.Set(x, y, e % 3 ? 0xffb040 : 0xffe080);
        p.Blend(x, y + 1, 0xff6010, 0.5);
    }
}

void MirageMansion(Pic p) {
    const AreaPalette& a = AreaPalettes()[5];
    Corridor(p, [&](int surface, double z, double u, double v, int x, int y) -> Color {
        double dark = 1.0 / (0.7 + z * 0.3);
        if (surface == 3) {  // the far wall, with a door of light
            // The door is tested before its frame, since the frame's wider box contains it;
            // swapped, the frame would fill the doorway.
            if (std::abs(x - 160) < 12 && y > 88) return Dither(a.accent, 0.75 + (y - 88) / 200.0, x, y);
            return std::abs(x - 160) < 14 && y > 86 ? a.accent[0] : Dither(a.wall, 0.35, x, y);
        }
        if (surface == 0) {
            double along = z * 1.0 - std::floor(z * 1.0);
            bool window = along > 0.25 && along < 0.7 && v > -0.2 && v < 0.75;
            if (window) return Dither(Ramp({0x5a8aa0, 0xa8e0f0, 0xf0ffff}, 4), (v + 0.2) * 0.8 * dark + 0.2, x, y);
            double t = (0.55 + (v > 0.85 ? 0.2 : 0)) * dark;
            return std::fabs(along - 0.1) < 0.04 ? a.accent[1] : Dither(a.wall, t, x, y);
        }
        if (surface == 1) {
            // The 30 keeps the cell number positive where u is negative, so cell % 2 is 0 or 1 on
            // both halves of the floor.
            int cell = static_cast<int>(std::floor(z * 3) + std::floor(u * 3 + 30));
            double t = (cell % 2 ? 0.7 : 0.45) * dark + (Noise(u * 5, z * 5, 342) - 0.5) * 0.1;
            return Dither(cell % 2 ? a.wall : a.floor, t, x, y);
        }
        return Dither(a.wall, 0.45 * dark, x, y);
    });
    // Chandeliers hanging in a row, and the mirage's shimmer in the air.
    for (double z : {1.4, 2.4}) {
        int x = 160, y = static_cast<int>(110 - 70.0 / z);
        int s = static_cast<int>(18 / z);
        p.Line(x, 0, x, y - s, a.accent[0]);
        Glow(p, x, y, s * 4, a.accent[2], 0.55);
        // The spacing follows the size: 12 places candles every 4 pixels, 7 every 2. The std::max
        // guards against a step of zero, which would loop for ever.
        for (int i = -s; i <= s; i += std::max(1, s / 3)) {
            p.Set(x + i, y, a.accent[1]);
            p.Disc(x + i, y - 2, 1.2, 0xfffff0);
        }
        p.Line(x - s, y, x + s, y, a.accent[0]);
    }
    for (int y = 60; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Thin upright bands that weave from side to side. Hashing y / 2 keeps or drops them
            // two rows at a time, which breaks them into short flecks.
            double wave = std::sin(x / 9.0 + std::sin(y / 13.0) * 2);
            if (wave > 0.92 && Hash(x, y / 2, 341) > 0.5) p.Blend(x, y, 0xe8ffff, 0.3);
        }
    // A figure of mist in the middle of the hall.
    for (int y = 120; y < 176; ++y)
        for (int x = 148; x < 172; ++x) {
            // The shape broadens from 6 pixels a side at row 120 and is held to 4 above row 130
            // for the head. It fades both outward and downward, so the feet dissolve.
            double dx = (x - 160) / (6.0 + (y - 120) * 0.12), dy = (y - 120) / 56.0;
            if (std::fabs(dx) < 1 && dy < 1 && !(y < 130 && std::fabs(x - 160) > 4))
                p.Blend(x, y, 0xf0ffff, 0.5 * (1 - dy) * (1 - std::fabs(dx)));
        }
}

void ShiftingMaze(Pic p) {
    // The palettes are not in the order of the pictures: this one takes 7 and KingsRoad, which
    // follows, takes 6.
    const AreaPalette& a = AreaPalettes()[7];
    Corridor(p, [&](int surface, double z, double u, double v, int x, int y) -> Color {
        double dark = 1.0 / (0.5 + z * 0.45);
        if (surface == 3) return 0x020410;
        // Walls use depth and height, floor and ceiling width and depth. Depth is doubled in both,
        // so the cross lines of the floor meet those of the walls at the corners.
        double gu = surface == 0 ? z * 2 : u * 2, gv = surface == 0 ? v * 3 : z * 2;
        // The line takes a larger share of its cell with depth, 0.0375 at 1 and 0.075 at 4, to
        // make up for cells shrinking in the distance.
        const double width = 0.025 * (1 + z * 0.5);
        bool line = (gu - std::floor(gu)) < width || (gv - std::floor(gv)) < width * 1.2;
        if (line) return Dither(a.accent, 0.15 + dark * 0.55, x, y);
        return Dither(a.wall, (0.25 + (Noise(gu, gv, 351) - 0.5) * 0.3) * dark, x, y);
    });
    // Wall blocks drifting in the air as the floor rearranges itself.
    for (int b = 0; b < 7; ++b) {
        int x = static_cast<int>(40 + Hash(b, 1, 352) * 240), y = static_cast<int>(30 + Hash(b, 2, 352) * 120);
        int s = 6 + static_cast<int>(Hash(b, 3, 352) * 14);
        Glow(p, x + s / 2, y + s / 2, s * 2, a.accent[1], 0.35);
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i)
                p.Set(x + i, y + j, (i == 0 || j == 0 || i == s - 1 || j == s - 1) ? a.accent[1]
                                                                                   : Dither(a.wall, 0.5 - j / (2.0 * s), x + i, y + j));
        p.Fill(x + 1, y + s, s - 2, 1, Mix(a.accent[0], kInk, 0.5));
    }
    // Sparks of blue light falling.
    for (int s = 0; s < 60; ++s) {
        int x = static_cast<int>(Hash(s, 5, 353) * 320), y = static_cast<int>(Hash(s, 6, 353) * 240);
        p.Set(x, y, a.accent[2]);
        // Amounts of 0.5 and 0.25 are whole quarter steps, so the tail is even and Blend's
        // dithering leaves no gaps in it.
        p.Blend(x, y - 1, a.accent[1], 0.5);
        p.Blend(x, y - 2, a.accent[1], 0.25);
    }
}

void KingsRoad(Pic p) {
    const AreaPalette& a = AreaPalettes()[6];
    const std::vector<Color> sky = Ramp({0x04020a, 0x140a24, 0x2a1448, 0x4a2466}, 10);
    Sky(p, sky, 0, 240, 0.0, 0.85);
    Stars(p, 240, 0.01, 361);
    // A nebula of violet light.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 320; ++x) {
            double n = Fractal(x / 80.0, y / 50.0, 362, 5);
            // A soft band some 40 rows to each side of a slanting line, which runs from row 110 at
            // the left edge to about row 30 at the right. Multiplying the noise by it keeps the
            // nebula to that strip.
            double band = std::exp(-std::pow((y - 70 + (x - 160) * 0.25) / 40.0, 2));
            if (n * band > 0.25) p.Blend(x, y, n > 0.6 ? 0xe0a0ff : 0x8040c0, (n * band - 0.25) * 1.6);
        }
    // Floating rocks.
    for (int r = 0; r < 6; ++r) {
        int x = static_cast<int>(Hash(r, 1, 363) * 320), y = static_cast<int>(40 + Hash(r, 2, 363) * 120);
        int w = 10 + static_cast<int>(Hash(r, 3, 363) * 24);
        for (int j = 0; j < w / 2; ++j) {
            // Tapers by a pixel a row to a point, with a tenth cut off from the fourth row on. For
            // w = 20 the half widths go 10, 9, 8, then 6, which leaves a small ledge under the lit
            // top.
            int half = static_cast<int>((w / 2.0) * (1 - j / (w / 2.0)) * (j < 3 ? 1 : 0.9));
            for (int i = -half; i <= half; ++i) p.Set(x + i, y + j, Dither(a.wall, j < 2 ? 0.8 : 0.35 - j * 0.02, x + i, y + j));
        }
    }
    // The causeway running to the golden gate at the end.
    for (int y = 120; y < 240; ++y) {
        double depth = (y - 120) / 120.0;
        double half = 4 + depth * 90;
        for (int x = static_cast<int>(160 - half - 6); x <= static_cast<int>(160 + half + 6); ++x) {
            double d = std::fabs(x - 160) / half;
            if (d > 1.06) continue;
            double v = 1.0 / (0.08 + depth) * 3;
            bool seam = (v - std::floor(v)) < 0.08;
            // The strip from 1 to 1.06 half widths is the kerb, tested first so that the joints do
            // not cross it.
            Color c = d > 1 ? a.wall[1] : seam ? a.floor[0] : Dither(a.floor, 0.45 + depth * 0.3 - d * 0.2, x, y);
            p.Set(x, y, c);
        }
        // The underside falling away into the void.
        for (int j = 1; j < 4 + depth * 18; ++j) {
            // Each row drops a dark fringe from both edges, 3 rows deep far away and about 21
            // close by. The rows go downward, so the next, wider stretch of road paints over
            // whatever part of the fringe it covers.
            p.Set(static_cast<int>(160 - half - 6) + j / 3, y + j, a.wall[0]);
            p.Set(static_cast<int>(160 + half + 6) - j / 3, y + j, a.wall[0]);
        }
    }
    Glow(p, 160, 112, 60, a.accent[2], 0.6);
    p.Fill(152, 96, 16, 24, a.accent[1]);
    p.Fill(154, 98, 12, 22, a.accent[2]);
    p.Fill(159, 98, 2, 22, a.accent[0]);
    // Pillars marking the road.
    for (double z : {0.15, 0.35, 0.65}) {
        int y = static_cast<int>(120 + z * 120);
        for (int side : {-1, 1}) {
            // Repeats the causeway's half width, 4 + 90 * depth, plus 4 to stand beside it: at
            // 0.65 that is row 198 and about 66 columns from the middle. The depths are listed far
            // to near so that near pillars cover far ones.
            int x = static_cast<int>(160 + side * (4 + z * 90 + 4));
            int h = static_cast<int>(10 + z * 80), w = std::max(2, static_cast<int>(z * 14));
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) p.Set(x - w / 2 + i, y - j, Dither(a.wall, 0.5 - i / (2.0 * w) * side, x + i, y - j));
            Glow(p, x, y - h - 2, 4 + z * 10, a.accent[2], 0.6);
        }
    }
}

void SealedThrone(Pic p) {
    const std::vector<Color> hall = Ramp({0x040206, 0x120810, 0x24101c, 0x3a1a2a}, 8);
    Sky(p, hall, 0, 240, 0.1, 0.7);
    // The eclipse hanging over the throne: a black sun ringed with fire.
    Glow(p, 160, 60, 90, 0xff7030, 0.45);
    for (int y = 0; y < 130; ++y)
        for (int x = 60; x < 260; ++x) {
            double d = std::sqrt((x - 160) * (x - 160) + (y - 60) * (y - 60));
            double ang = std::atan2(y - 60, x - 160);
            // The sine's absolute value has ten peaks around the circle, and the sixth power
            // narrows them into tongues of up to 10 pixels over a base of 34. The noise makes them
            // uneven.
            double flare = 34 + 10 * std::pow(std::fabs(std::sin(ang * 5 + 0.3)), 6) + Noise(ang * 6, 0, 371) * 6;
            // The amount begins at 1.2 beside the black disc, which Blend cuts to 1, and ends at
            // 0.2 on the tip, so the flames keep a visible edge.
            if (d < flare && d > 26) p.Blend(x, y, d < 30 ? 0xfff0c0 : 0xff9040, 1.0 - (d - 26) / (flare - 26) + 0.2);
        }
    p.Disc(160, 60, 26, 0x020102);
    // Tall pillars on both sides.
    const std::vector<Color> stone = Ramp({0x0a060c, 0x24182a, 0x4a3450, 0x7a6080}, 6);
    for (int k = 0; k < 3; ++k)
        for (int side : {-1, 1}) {
            // Pairs stand 70, 110 and 150 columns from the middle and widen from 14 to 26 as they
            // near the viewer; the outermost are cut by the picture's edge.
            int x = 160 + side * (70 + k * 40), w = 14 + k * 6;
            for (int y = 0; y < 240; ++y)
                for (int i = 0; i < w; ++i) {
                    double t = 0.2 + (1 - std::fabs(i - w / 3.0) / w) * 0.4 - k * 0.05;
                    p.Set(x - w / 2 + i, y, Dither(stone, t + (y % 40 < 3 ? -0.15 : 0), x + i, y));
                }
        }
    // Steps up to the throne, a red carpet, and the empty throne itself.
    for (int s = 0; s < 6; ++s) {
        int y = 180 + s * 10, half = 60 + s * 22;
        p.Fill(160 - half, y, half * 2, 10, Mix(0x2a1a2e, 0x5a4660, (6 - s) / 8.0));
        p.Fill(160 - half, y, half * 2, 1, 0x7a6a80);
    }
    for (int y = 150; y < 240; ++y) {
        int half = 14 + (y - 150) / 3;
        for (int x = 160 - half; x <= 160 + half; ++x) p.Set(x, y, Dither(Ramp({0x3a0408, 0x7a0c14, 0xb02030}, 4), 0.5 - std::fabs(x - 160) / (half * 2.0), x, y));
    }
    // The empty throne: black iron edged in gold, a pointed back with two finials.
    const std::vector<Color> iron = Ramp({0x06040a, 0x1a1420, 0x3a3044, 0x5a4c66}, 5);
    const Color gold = 0xd8a840;
    for (int y = 80; y < 182; ++y)
        for (int x = 120; x < 200; ++x) {
            const int dx = std::abs(x - 160);
            // Above row 100 the half width shrinks by one a row and reaches zero at row 80, which
            // gives the back its point.
            const int backHalf = 20 - (y < 100 ? (100 - y) : 0);
            const bool back = y < 152 && dx < backHalf;
            const bool arms = y >= 136 && y < 150 && dx < 32;
            const bool seat = y >= 150 && y < 162 && dx < 28;
            const bool base = y >= 162 && dx < 24 + (y - 162) / 3;
            if (!(back || arms || seat || base)) continue;
            double t = 0.5 - (x - 160) / 70.0 - (y > 160 ? 0.15 : 0);
            Color c = Dither(iron, t, x, y);
            // Later overrides win: first the gold on the back's two outer pixels, then the red
            // cushion, then the bright front edge of arms and seat where they cross the back.
            if (back && (dx == backHalf - 1 || dx == backHalf - 2)) c = gold;
            if (back && dx < 12 && y > 104 && y < 134) c = Dither(Ramp({0x2a0408, 0x5a0a14, 0x8a1a28}, 3), 0.6 - dx / 20.0, x, y);
            if ((arms && y == 136) || (seat && y == 150)) c = 0xfff0b0;
            p.Set(x, y, c);
        }
    for (int side : {-1, 1}) {
        int fx = 160 + side * 17;
        p.Fill(fx - 2, 70, 4, 12, gold);
        p.Disc(fx, 68, 3, 0xfff0b0);
    }
    p.Disc(160, 92, 4, 0xff5030);  // a red stone at the top of the back
    p.Set(159, 91, 0xffd0c0);
    // The chains that once held the king, broken on the steps.
    Chain(p, 100, 150, 140, 186, 0x8a8090);
    Chain(p, 220, 150, 180, 186, 0x8a8090);
}

void BellTower(Pic p) {
    const std::vector<Color> sky = Ramp({0x1a2a5a, 0x5a4a80, 0xd0707a, 0xffb070, 0xfff0b0}, 14);
    Sky(p, sky, 0, 240, 0.0, 1.0);
    for (int y = 20; y < 150; ++y)
        for (int x = 0; x < 320; ++x) {
            double n = Fractal(x / 90.0, y / 12.0, 381, 4);
            if (n > 0.58) p.Blend(x, y, Mix(0xffd0a0, 0x8a5a8a, (150 - y) / 130.0), (n - 0.58) * 4);
        }
    Glow(p, 60, 200, 90, 0xfff0b0, 0.5);
    // The chapel's tower seen from below: stone courses, an open belfry with its bell.
    const std::vector<Color> stone = Ramp({0x1a1420, 0x3a2a3a, 0x6a4a50, 0xb07a60}, 6);
    for (int y = 30; y < 240; ++y) {
        int half = 40 + (y - 30) / 6;
        for (int x = 200 - half; x < 200 + half; ++x) {
            double t = 0.25 + (x < 200 - half / 2 ? 0.35 : 0) - (x > 200 + half / 2 ? 0.1 : 0);
            // A course is 12 rows high and a stone 18 columns wide. Shifting by 9 per course sets
            // each joint over the middle of the stone below.
            bool course = (y % 12) == 0 || ((x + (y / 12) * 9) % 18) == 0;
            p.Set(x, y, course ? stone[0] : Dither(stone, t + (Noise(x / 4.0, y / 4.0, 382) - 0.5) * 0.2, x, y));
        }
    }
    // The spire.
    for (int j = 0; j < 40; ++j) {
        // The first ten rows of the spire lie above the band and are dropped by Set. The last, at
        // row 29, is 39 to each side, which meets the tower's 40 at row 30.
        int half = j;
        for (int x = 200 - half; x <= 200 + half; ++x) p.Set(x, j - 10, Dither(Ramp({0x2a1a2a, 0x5a3a4a, 0xa06050}, 4), x < 200 ? 0.8 : 0.3, x, j));
    }
    // The belfry opening and the bell.
    for (int y = 56; y < 110; ++y)
        for (int x = 178; x < 222; ++x) {
            double dx = (x - 200) / 22.0, dy = (y - 76) / 20.0;
            if (y < 76 ? dx * dx + dy * dy <= 1 : std::fabs(dx) <= 1) p.Set(x, y, 0x140c18);
        }
    const std::vector<Color> bronze = Ramp({0x3a2008, 0x8a5a1c, 0xe0a848, 0xfff0b0}, 6);
    for (int y = 66; y < 100; ++y)
        for (int x = 184; x < 216; ++x) {
            // Flares by 0.42 a row until about row 90, where the loop's columns stop it and the
            // sides go straight. The first four rows are held to 4 a side as the bell's crown.
            double half = 6 + (y - 66) * 0.42;
            if (std::fabs(x - 200) > half || (y < 70 && std::fabs(x - 200) > 4)) continue;
            p.Set(x, y, Dither(bronze, 0.7 - (x - 200) / (half * 2.5) - (y > 96 ? 0.3 : 0), x, y));
        }
    p.Fill(198, 100, 4, 4, 0x5a3a10);
    // Birds flying home.
    for (int b = 0; b < 7; ++b) {
        int x = 40 + b * 22 + static_cast<int>(Hash(b, 1, 383) * 12), y = 40 + static_cast<int>(Hash(b, 2, 383) * 50);
        p.Set(x, y, kInk);
        p.Set(x - 1, y - 1, kInk);
        p.Set(x - 2, y - 1, kInk);
        p.Set(x + 1, y - 1, kInk);
        p.Set(x + 2, y - 2, kInk);
    }
    // Roofs at the bottom edge.
    Skyline(p, 240, 384, 0x1a1020, 0x8a5a50, 0.15, 0xffc060, 10, 30);
}

void EclipseEnds(Pic p) {
    const std::vector<Color> sky = Ramp({0x0a0c2a, 0x2a2a5a, 0x6a5a8a, 0xd8a0a0, 0xffe0b0}, 14);
    Sky(p, sky, 0, 240, 0.05, 0.9);
    Stars(p, 120, 0.004, 391, 1.0);
    // The moon slipping off the sun: a bright bead of light at one edge and long rays.
    const double cx = 160, cy = 92;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
            double ang = std::atan2(dy, dx);
            // Twelve narrow rays and six narrower ones turned a little against them. High powers
            // of the cosine leave just the peaks, and whole multiples of the angle keep the
            // pattern unbroken where atan2 jumps.
            double ray = std::pow(std::fabs(std::cos(ang * 6)), 20) * 0.5 + std::pow(std::fabs(std::cos(ang * 3 + 0.5)), 30) * 0.4;
            if (d > 30) p.Blend(x, y, 0xfff0c0, ray * std::max(0.0, 1 - (d - 30) / 160.0));
        }
    Glow(p, cx, cy, 110, 0xffe0a0, 0.55);
    p.Disc(cx, cy, 30, 0xfff8e0);
    // The moon is moved 5 right and 3 up and is slightly smaller than the sun, which leaves a
    // crescent nearly 8 pixels thick at the lower left. The bead of light is set on that side, so
    // changing the shift means moving it too.
    p.Disc(cx + 5, cy - 3, 28, 0x141228);
    Glow(p, cx - 26, cy + 14, 16, 0xffffff, 0.9);
    p.Disc(cx - 25, cy + 13, 3, 0xffffff);
    // Clouds lit gold from behind.
    for (int y = 130; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double n = Fractal(x / 60.0, y / 10.0, 392, 4);
            if (n > 0.5) p.Set(x, y, Dither(Ramp({0x3a2a4a, 0x8a5a6a, 0xffc080, 0xfff0c0}, 6), (n - 0.5) * 2.6 - (y - 130) / 140.0, x, y));
        }
    // The town far below, small, its people looking up.
    const std::vector<Color> hills = Ramp({0x0a0814, 0x1a1428, 0x3a2a40}, 4);
    Ridge(p, 214, 12, 50, 393, hills, 0.7, 0.1);
    Skyline(p, 226, 394, 0x0a0812, 0xffc080, 0.25, 0xffd080, 6, 18);
}

void Riverside(Pic p) {
    const std::vector<Color> sky = Ramp({0x6aa0d8, 0x9ac4e8, 0xd8e8f0, 0xfff0d8}, 10);
    Sky(p, sky, 0, 130, 0.0, 1.0);
    Clouds(p, 10, 80, 60, 12, 401, 0.55, Ramp({0xd0dcf0, 0xffffff}, 3), 6);
    // The town wall and roofs in the distance.
    const std::vector<Color> far = Ramp({0x6a7a9a, 0x8a9ab0, 0xaab8c8}, 4);
    Ridge(p, 118, 10, 70, 402, far, 0.8, 0.6, false);
    // A lit chance of 0 leaves the windows dark, and the window colour of 0 is then not used.
    Skyline(p, 126, 403, 0x7a7890, 0xb0b4c8, 0.0, 0, 8, 22);
    p.Fill(0, 120, 320, 8, 0x8a8aa0);
    // The stone bridge of three arches.
    const std::vector<Color> stone = Ramp({0x3a3430, 0x6a6058, 0x9a9080, 0xc8bcaa}, 6);
    for (int y = 100; y < 140; ++y)
        for (int x = 150; x < 320; ++x) {
            bool arch = false;
            for (int k = 0; k < 3; ++k) {
                // Half ellipses centred on columns 185, 235 and 285 with their feet on row 140,
                // the waterline, so that the mirrored half below completes each into an oval.
                double ax = (x - (185 + k * 50)) / 20.0, ay = (y - 140) / 26.0;
                if (ax * ax + ay * ay < 1) arch = true;
            }
            if (arch) continue;
            bool course = y % 8 == 0 || (x + (y / 8) * 5) % 12 == 0;
            p.Set(x, y, course ? stone[1] : Dither(stone, 0.55 - (y - 100) / 120.0, x, y));
        }
    p.Fill(150, 98, 170, 3, stone[4]);
    // The river, mirroring everything above it.
    Water(p, 140, 0x3a6a8a, 0.35, 404);
    // A willow on the near bank: a trunk, a rounded crown, and long strands hanging to the water.
    const std::vector<Color> leaves = Ramp({0x1a3010, 0x3a6020, 0x6a9a3a, 0xa8d070}, 6);
    p.Fill(44, 40, 7, 140, 0x3a2a18);
    p.Fill(44, 40, 2, 140, 0x5a4028);
    for (int y = 8; y < 200; ++y)
        for (int x = 0; x < 110; ++x) {
            double dx = (x - 48) / 58.0, dy = (y - 44) / 34.0;
            bool crown = dx * dx + dy * dy + (Noise(x / 6.0, y / 6.0, 409) - 0.5) * 0.6 <= 1;
            // Strands hang longest under the middle of the crown, to between rows 154 and 194, and
            // shorten to the crown's own height at its sides.
            int reach = 44 + static_cast<int>((1 - dx * dx) * 110 + Noise(x / 3.0, 0, 405) * 40);
            // The sine over x parts the foliage into separate strands, and the noise, which
            // changes slowly down the rows, makes them sway.
            bool strand = y > 44 && std::fabs(dx) < 1 && y < reach && std::sin(x * 1.9 + Noise(x / 5.0, y / 30.0, 407) * 4) > -0.1;
            if (!crown && !strand) continue;
            double light = 0.75 - dx * 0.35 - (y - 8) / 260.0 + (Noise(x / 2.0, y / 3.0, 408) - 0.5) * 0.25;
            p.Set(x, y, Dither(leaves, light, x, y));
        }
    for (int x = 0; x < 320; ++x) {
        int h = static_cast<int>(4 + Hash(x, 0, 406) * 14);
        // Grass is cut to a third in the middle so that the river stays in view.
        if (x > 130 && x < 280) h /= 3;
        for (int j = 0; j < h; ++j) p.Set(x, 239 - j, Dither(leaves, 0.2 + j / 30.0, x, j));
    }
}

// The road out of town at dusk: the sun gone behind the hills, the first stars, the town's
// windows lit. Character creation shows the same picture under its texts, so it stays dark.
void RoadAway(Pic p) {
    const std::vector<Color> sky = Ramp({0x0c0a22, 0x1e1640, 0x3a2658, 0x7a3c62, 0xc0684e, 0xe8a060}, 12);
    Sky(p, sky, 0, 132, 0.0, 0.92);
    Stars(p, 60, 0.004, 417, 0.8);
    Clouds(p, 40, 112, 70, 9, 411, 0.6, Ramp({0x2a1e44, 0x6a3a5e, 0xc07060, 0xf0b070}, 5), 5, 1 / 160.0);
    Glow(p, 236, 130, 70, 0xffa050, 0.45);
    const std::vector<Color> farHills = Ramp({0x120e24, 0x201a38, 0x30284a}, 4);
    Ridge(p, 128, 30, 80, 412, farHills, 0.9, 0.5);
    Skyline(p, 132, 416, 0x0e0c1c, 0x5a4a6a, 0.35, 0xffc860, 4, 12);
    const std::vector<Color> green = Ramp({0x060c0a, 0x0e1e16, 0x1a3222, 0x2e4a2a}, 8);
    Ridge(p, 150, 22, 50, 413, green, 0.85, 0.3);
    // Fields in stripes and the road winding away to the horizon, catching the last light.
    const std::vector<Color> road = Ramp({0x2a2028, 0x4a3a3a, 0x7a5e4a}, 4);
    for (int y = 160; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double depth = (y - 150) / 90.0;
            // The bend fades as the road comes nearer: its middle is at about x 210 on row 160 and
            // x 140 at the bottom, while the half width grows from 5 to 30.
            double along = 160 + std::sin(depth * 3 + 1) * 60 * (1 - depth) - 20 * depth;
            double half = 2 + depth * 28;
            double stripe = std::sin((x - 160) / (4 + depth * 30) + depth * 8);
            Color c = Dither(green, 0.35 + stripe * 0.12 + (1 - depth) * 0.15, x, y);
            if (std::fabs(x - along) < half) c = Dither(road, 0.75 - depth * 0.4, x, y);
            p.Set(x, y, c);
        }
    Tree(p, 40, 190, 18, green, 0x060406, 414);
    Tree(p, 282, 178, 12, green, 0x060406, 415);
    for (int i = 0; i < 6; ++i) Pine(p, 220 + i * 9, 150 + (i % 2) * 2, 14 + (i % 3) * 3, 0x040806, 0x0e1a12);
    // A signpost by the road with a small lantern hung on it.
    p.Fill(226, 190, 3, 34, 0x140a06);
    p.Fill(214, 192, 28, 7, 0x2a1a10);
    p.Fill(214, 192, 28, 1, 0x6a4a30);
    p.Fill(236, 199, 4, 5, 0xffd070);
    // Put on last so that the lantern's light also falls on the post, the board and the ground
    // around it.
    Glow(p, 238, 201, 14, 0xffb050, 0.6);
}

void StarrySky(Pic p) {
    const std::vector<Color> sky = Ramp({0x02030a, 0x080c24, 0x142040, 0x243460}, 10);
    Sky(p, sky, 0, 240, 0.0, 0.9);
    // The river of stars across the sky.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Zero along a slanting line from about row 49 at the left edge to row 224 at the
            // right. The band falls to 0.37 of its strength forty rows away from it.
            double along = (x - 20) * 0.55 - y + 60;
            double band = std::exp(-along * along / 1600.0);
            double n = Fractal(x / 30.0, y / 30.0, 421, 5);
            if (band * n > 0.12) p.Blend(x, y, n > 0.6 ? 0xf0e8ff : 0x6a70c0, (band * n - 0.12) * 1.8);
            // Extra stars crowd along the band, with a threshold of up to 0.08 at its middle; the
            // even field laid over the sky afterwards uses at most 0.008.
            if (Hash(x, y, 422) < band * 0.08) p.Set(x, y, 0xffffff);
        }
    Stars(p, 200, 0.008, 423, 0.3);
    // A falling star.
    for (int i = 0; i < 50; ++i) {
        int x = 230 + i, y = 30 + i / 2;
        p.Blend(x, y, 0xffffff, 1 - i / 50.0);
        p.Blend(x, y + 1, 0xa0c0ff, (1 - i / 50.0) * 0.5);
    }
    Glow(p, 230, 30, 6, 0xffffff, 0.9);
    // The hill with a lone tree, and the two of them sitting beneath it.
    const std::vector<Color> hill = Ramp({0x020308, 0x080a14, 0x141a2a}, 4);
    for (int x = 0; x < 320; ++x) {
        // A bell-shaped rise of 34 rows around x 110 brings the ground to about row 168, where the
        // tree and the two figures are set. Changing the hill means moving them.
        int crest = 200 - static_cast<int>(34 * std::exp(-std::pow((x - 110) / 90.0, 2))) +
                    static_cast<int>(Fractal(x / 20.0, 0, 424, 3) * 6);
        for (int y = crest; y < 240; ++y) p.Set(x, y, Dither(hill, 0.6 - (y - crest) / 40.0, x, y));
        p.Set(x, crest, 0x2a3458);
    }
    const std::vector<Color> dark = Ramp({0x020308, 0x060810, 0x0c1020}, 3);
    Tree(p, 120, 168, 22, dark, 0x020308, 425);
    TwoFigures(p, 138, 168, 0x020308, 0x4a5a90);
}

}  // namespace

void DrawStaffRollBackground(Canvas& c) {
    // Just the top of each region is used, so every region must be a full 320 by 240 band at the
    // sheet's left edge. The braces fill Pic's members in order, canvas first and then top.
    // Separate bands share no pixels, so the order of these calls does not affect the result.
    TownAtDawn(Pic{c, kRegionRollTownAtDawn.rect.top});
    GuildBoard(Pic{c, kRegionRollGuildBoard.rect.top});
    LabyrinthGate(Pic{c, kRegionRollLabyrinthGate.rect.top});
    UpperHalls(Pic{c, kRegionRollUpperHalls.rect.top});
    FaeForest(Pic{c, kRegionRollFaeForest.rect.top});
    OldWorks(Pic{c, kRegionRollOldWorks.rect.top});
    MarketByDay(Pic{c, kRegionRollMarketByDay.rect.top});
    SealedFloors(Pic{c, kRegionRollSealedFloors.rect.top});
    DeepFloors(Pic{c, kRegionRollDeepFloors.rect.top});
    MirageMansion(Pic{c, kRegionRollMirageMansion.rect.top});
    ShiftingMaze(Pic{c, kRegionRollShiftingMaze.rect.top});
    KingsRoad(Pic{c, kRegionRollKingsRoad.rect.top});
    SealedThrone(Pic{c, kRegionRollSealedThrone.rect.top});
    BellTower(Pic{c, kRegionRollBellTower.rect.top});
    EclipseEnds(Pic{c, kRegionRollEclipseEnds.rect.top});
    Riverside(Pic{c, kRegionRollRiverside.rect.top});
    RoadAway(Pic{c, kRegionRollRoadAway.rect.top});
    StarrySky(Pic{c, kRegionRollStarrySky.rect.top});
}
