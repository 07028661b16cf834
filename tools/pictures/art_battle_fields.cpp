// Battle field bands (batlhaikei.enc, 320 x 240 each, stacked): one per area of the labyrinth
// plus two arenas. A floor's battle band word picks band n at y = 240 n:
//   0 上層 (stone halls and lamplight)   1 妖精の森 (the fae forest)   2 古の工房 (the old works)
//   3 封印の階 (the sealed floors)        4 深層 (the deep)              5 蜃気楼の館 (the mirage mansion)
//   6 王の中の王への道 (the road)          7 揺らぐ迷路 (the shifting floors)
//   8 the great cavern of the first floor boss   9 the sealed king's throne hall
// The combatants stand between y 80 and 208, so every band lays its floor from about y 100
// down, keeps the middle lit and lets the edges fall into shadow; the top 54 rows sit under
// the party panel.
#include <cmath>

#include "tools/pictures/art_topics.h"
#include "tools/pictures/figure.h"

using namespace art;

namespace {

// Paints ten scenes, each 320 x 240, one below the other on a single canvas. A scene function gets
// the canvas row where its band starts as top, works in band rows 0 to 239 and adds top when it
// touches the canvas. Nothing but the canvas is shared, and the scenes paint back to front:
// backdrop or wall, floor, then props, with later pixels covering earlier ones. Light and Vignette
// blend with what is already there, so a call to them must follow whatever it should tint, and
// each scene closes with Vignette. DrawBattleFields fixes which scene lands in which band.
constexpr Color kInk = 0x100c14;
constexpr double kPi = 3.14159265358979;

// Lifts pixels towards a colour around a point (lamps, glowing things).
void Light(Canvas& c, int top, double x, double y, double r, Color col, double strength) {
    // Blends pixels towards col with a squared falloff, so the glow sinks fast away from the
    // middle. With strength 0.55 and r 46, as a torch uses, the centre gets 0.55 and a pixel 23
    // away gets 0.55 * 0.25, about 0.14. Calls add up where they overlap.
    for (int j = static_cast<int>(y - r); j <= static_cast<int>(y + r); ++j)
        for (int i = static_cast<int>(x - r); i <= static_cast<int>(x + r); ++i) {
            // Clip to this band, not just to the canvas: the bands touch, so a glow near the top
            // or bottom would otherwise tint the neighbouring scene.
            if (i < 0 || i >= 320 || j < 0 || j >= 240) continue;
            double d = std::sqrt((i - x) * (i - x) + (j - y) * (j - y)) / r;
            // The loops walk a square, and past the radius (1 - d) squared would start to grow
            // again, lighting the corners.
            if (d >= 1) continue;
            double t = strength * (1 - d) * (1 - d);
            if (Hash(i, j, 71) < 0.5) t *= 0.85;  // a little grain
            c.Set(i, top + j, Mix(c.Get(i, top + j), col, t));
        }
}

// Darkens the band towards its edges and corners.
void Vignette(Canvas& c, int top, double strength, Color dark = 0x04030a) {
    // Blends with the finished picture, so call it once and last; a second call would darken the
    // band again.
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 320; ++i) {
            // The centre is at row 135, below the middle of the band, so the top darkens more than
            // the bottom. At strength 0.9, column 160 gets 0.73 on row 0 but about 0.43 on row
            // 239.
            double dx = (i - 160) / 170.0, dy = (j - 135) / 150.0;
            double t = (dx * dx + dy * dy) * strength;
            // The cap leaves at least 15 percent of the picture in the corners, where t can pass
            // 1: at pixel (0, 0) with strength 0.9 it comes to about 1.53.
            if (t > 0) c.Set(i, top + j, Mix(c.Get(i, top + j), dark, std::min(0.85, t)));
        }
}

// A floor seen from above and in front: f(u, v) gives a ramp value for floor coordinates
// (u across, v into the distance); nearer rows are lighter.
template <typename F>
void Floor(Canvas& c, int top, int horizon, const std::vector<Color>& ramp, F f) {
    // Repaints the full width from the horizon row down to row 239, so whatever should stand on
    // the floor has to be drawn after this call. The callback also gets the screen position i, j,
    // for grain that should keep its size instead of shrinking with distance.
    for (int j = horizon; j < 240; ++j) {
        // The 6 keeps z above zero on the horizon row and so bounds v. With the horizon at 104, v
        // runs from 66.7 on that row down to about 2.8 on row 239.
        double z = (j - horizon) + 6.0;
        double v = 400.0 / z;
        for (int i = 0; i < 320; ++i) {
            // Dividing by the same z as v makes lines of constant u meet towards column 160. On
            // the horizon row u spans about -160 to 160, on the last row of a floor starting at
            // 104 about -6.8 to 6.8.
            double u = (i - 160) / z * 6.0;
            double t = f(u, v, i, j) + (j - horizon) / 240.0 * 0.35;
            // Far rows fade to an even tone instead of shimmering.
            double fade = std::min(1.0, z / 34.0);
            // Pulls the pattern towards 0.22 while z is under 34, the first 28 rows. On the
            // horizon row fade is 6 / 34, so a seam of 0.05 comes out near 0.19 and hardly shows.
            t = 0.22 + (t - 0.22) * fade;
            c.Set(i, top + j, Dither(ramp, t, i, j));
        }
    }
}

// Cut-stone courses over a rectangle.
void Bricks(Canvas& c, int top, int x0, int y0, int x1, int y1, const std::vector<Color>& ramp, int bw, int bh, int seed,
            double light = 0.5) {
    // The rectangle is half open: x1 and y1 are not painted. Courses count from y0, but the joints
    // across count from column 0 of the canvas, not from x0.
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            int course = (j - y0) / bh, row = (j - y0) % bh;
            // Odd courses shift by half a brick. With bw 22 that is 11 pixels, so their upright
            // joints fall in the middle of the bricks above and below.
            int col = (i + (course % 2) * bw / 2) % bw;
            // One number per brick, so its tone is even over the whole stone. The step of 41 keeps
            // courses apart as long as a course holds fewer than 41 bricks; at bw 22 there are at
            // most 16.
            int brick = (i + (course % 2) * bw / 2) / bw + course * 41;
            double t;
            // The last row and column of a brick are the mortar. The lines below then light the
            // top and left edge and darken the row just above the mortar, which makes the stone
            // stand out.
            if (row == bh - 1 || col == bw - 1) t = 0.05;
            else {
                t = light + (Hash(brick, seed, 3) - 0.5) * 0.2 + (Noise(i / 4.0, j / 4.0, seed) - 0.5) * 0.2;
                if (row == 0) t += 0.15;
                if (col == 0) t += 0.07;
                if (row == bh - 2) t -= 0.12;
            }
            c.Set(i, top + j, Dither(ramp, t, i, j));
        }
}

// A round pillar: lit on its left.
void Pillar(Canvas& c, int top, int x, int w, int y0, int y1, const std::vector<Color>& ramp, double bright = 0.6) {
    // x is the left edge of the shaft. The capital and base reach 3 pixels further on both sides
    // and replace the first and last 6 rows, so a pillar needs at least 12 rows.
    for (int j = y0; j < y1; ++j)
        for (int i = 0; i < w; ++i) {
            double u = (i + 0.5) / w * 2 - 1;
            // The root gives the roundness of a cylinder and the last term shades the right half.
            // At bright 0.62, u = -0.6 gives about 0.54 and u = 0.6 about 0.39.
            double t = bright * (0.35 + 0.65 * std::sqrt(std::max(0.0, 1 - u * u))) - std::max(0.0, u) * 0.25;
            if (i == 0 || i == w - 1) t = 0.02;
            c.Set(x + i, top + j, Dither(ramp, t, x + i, j));
        }
    // Capital and base.
    for (int k = 0; k < 2; ++k) {
        int y = k == 0 ? y0 : y1 - 6;
        for (int j = 0; j < 6; ++j)
            for (int i = -3; i < w + 3; ++i) c.Set(x + i, top + y + j, Dither(ramp, j == 0 ? 0.85 : j == 5 ? 0.05 : 0.5, x + i, y + j));
    }
}

// A wall torch: bracket, flame and its warm light.
void Torch(Canvas& c, int top, int x, int y) {
    // The light goes first so that the bracket and flame keep their own colours. y is the foot of
    // the flame, which rises to y - 7, while the bracket hangs below from y + 1.
    Light(c, top, x, y, 46, 0xffa040, 0.55);
    c.Fill(x - 1, top + y + 2, 3, 8, 0x2a1a10);
    c.Fill(x - 3, top + y + 1, 7, 2, 0x4a3018);
    for (int j = 0; j < 8; ++j) {
        // Half widths from the foot up are 0, 1, 2, 2, 2, 1, 1, 0: a drop shape with its belly low
        // down.
        int half = j < 3 ? j : (8 - j) / 2;
        for (int i = -half; i <= half; ++i) c.Set(x + i, top + y - j, j < 2 ? 0xfff4c0 : j < 5 ? 0xffb030 : 0xe05010);
    }
}

// Little specks of light drifting (fireflies, embers, motes).
void Motes(Canvas& c, int top, int count, Color col, int seed, int y0 = 0, int y1 = 240) {
    // y0 and y1 are band rows that limit the height of the specks. Scenes call this before
    // Vignette, so specks near the edges dim with the rest.
    for (int k = 0; k < count; ++k) {
        int x = static_cast<int>(Hash(k, 1, seed) * 320), y = y0 + static_cast<int>(Hash(k, 2, seed) * (y1 - y0));
        c.Set(x, top + y, col);
        // Some specks get a half-blended pixel to the right and below, which makes them look
        // larger and softer than the single dots.
        if (Hash(k, 3, seed) < 0.4) {
            c.Set(x + 1, top + y, Mix(col, c.Get(x + 1, top + y), 0.5));
            c.Set(x, top + y + 1, Mix(col, c.Get(x, top + y + 1), 0.5));
        }
    }
}

// Rock facets: a jittered grid of cells, each a stone lit from the upper left, dark in the
// cracks between them. Returns a ramp value for a point (x, y) in cell units.
double RockFacet(double x, double y, int seed) {
    // floor, not a plain cast: coordinates can be negative, as on the cavern floor, and a cast
    // would round -0.5 and 0.5 to the same cell.
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    double d1 = 9, d2 = 9, px = 0, py = 0;
    int best = 0;
    // The nearest stone centre may lie in a neighbouring cell, so all nine cells around the point
    // are searched. The jitter formula puts a centre at 0.15 plus 0.7 times the hash, leaving a
    // margin at the cell borders.
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            double sx = cx + i + 0.15 + Hash(cx + i, cy + j, seed) * 0.7, sy = cy + j + 0.15 + Hash(cx + i, cy + j, seed + 1) * 0.7;
            double d = std::hypot(x - sx, y - sy);
            if (d < d1) {
                // The old nearest distance has to move to d2 before d1 is replaced, or the gap
                // between the two would be lost.
                d2 = d1;
                d1 = d;
                px = sx;
                py = sy;
                // Identifies the stone, so that all its pixels share one base tone below.
                best = (cx + i) * 7919 + (cy + j);
            } else if (d < d2) {
                d2 = d;
            }
        }
    // The two distances are equal on the border between two stones, so a small difference means a
    // crack. Below 0.08 the point is the crack itself, and up to 0.16 it is the darkened rim.
    double edge = d2 - d1;
    if (edge < 0.08) return 0.04;
    double t = 0.3 + Hash(best, 3, seed) * 0.2;
    // Positive when the point lies above and left of its stone's centre. At 0.3 cells left and 0.3
    // up the tone rises by 0.21, on the opposite side it falls by as much.
    t += ((px - x) + (py - y)) * 0.35;  // lit from the upper left
    if (edge < 0.16) t -= 0.12;
    return t;
}

// ---- 0: the upper halls ---------------------------------------------------------------------

void UpperHalls(Canvas& c, int top) {
    // The wall comes first, then archway and pillars over it, then the floor from row 104, and
    // last the lights that tint them all.
    const std::vector<Color> stone = Ramp({0x0c0a0c, 0x2a2420, 0x524638, 0x8a7a62, 0xc0b090}, 9);
    Bricks(c, top, 0, 0, 320, 104, stone, 22, 9, 11, 0.42);
    // A dark archway in the distance.
    for (int j = 30; j < 104; ++j)
        for (int i = 130; i < 190; ++i) {
            double ex = (i - 160) / 30.0, ey = (j - 58) / 28.0;
            // Above row 58 the opening is half an ellipse, 30 wide to each side and 28 high; below
            // it the sides run straight down to the floor.
            if (j >= 58 ? std::fabs(ex) < 1 : ex * ex + ey * ey <= 1) {
                bool rim = std::fabs(ex) > 0.84 || (j < 58 && ex * ex + ey * ey > 0.72);
                // The inside starts almost black at the crown and lightens downwards, from 0.02 on
                // row 30 to about 0.2 on row 103.
                c.Set(i, top + j, rim ? Dither(stone, 0.62, i, j) : Dither(stone, 0.02 + (j - 30) / 400.0, i, j));
            }
        }
    Pillar(c, top, 40, 20, 0, 104, stone, 0.62);
    Pillar(c, top, 260, 20, 0, 104, stone, 0.62);
    // The floor: worn flagstones.
    Floor(c, top, 104, Ramp({0x0e0c0a, 0x2e2820, 0x56483a, 0x8a7860, 0xb8a888}, 8),
          [](double u, double v, int i, int j) {
              // Slabs are 3 units of v deep, and odd rows shift half a slab. For u = 1, v = 7 the
              // row is 2, su is 0.7 and fv is 0.33, so the point lies inside a slab and not in a
              // seam.
              int row = static_cast<int>(std::floor(v / 3));
              double su = u * 0.7 + (row % 2) * 0.5;
              double fu = su - std::floor(su), fv = v / 3 - row;
              bool seam = fu < 0.05 || fv < 0.08;
              double stoneN = Hash(static_cast<int>(std::floor(su)), row, 5);
              return (seam ? 0.05 : 0.28 + stoneN * 0.18) + (Noise(i / 5.0, j / 3.0, 8) - 0.5) * 0.12;
          });
    for (int i = 0; i < 320; ++i) c.Set(i, top + 104, 0x0a0808);
    // The torches follow the wall, pillars and arch, since their glow should fall on them: this
    // one reaches from column 54 to 146 and so catches the left pillar and the arch's rim.
    Torch(c, top, 100, 50);
    Torch(c, top, 220, 50);
    Light(c, top, 160, 170, 150, 0xffd8a0, 0.18);
    Vignette(c, top, 0.9);
}

// ---- 1: the fae forest ----------------------------------------------------------------------

void Forest(Canvas& c, int top) {
    // The night backdrop fills the whole band. Far trunks follow, then the floor that covers their
    // feet, then litter and mushrooms, near trunks, mist and ferns, so that depth comes purely
    // from the drawing order.
    const std::vector<Color> night = Ramp({0x020806, 0x08201a, 0x14402c, 0x2a6a48}, 7);
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 320; ++i) {
            double mist = Fractal(i / 60.0, j / 30.0, 31, 3);
            // The last term is a soft brightening around row 80: 0.22 there, falling to about -0.1
            // at the bottom of the band.
            c.Set(i, top + j, Dither(night, 0.15 + mist * 0.4 + (110 - std::fabs(j - 80.0)) / 500.0, i, j));
        }
    // Light shafts through the canopy.
    for (int s = 0; s < 4; ++s) {
        double x0 = 60 + s * 70 + Hash(s, 1, 9) * 20;
        for (int j = 0; j < 200; ++j)
            for (int i = -8; i <= 8; ++i) {
                // The shaft leans right by 0.35 pixels per row, some 70 pixels over its length.
                // Its strength reaches zero at 8 pixels from the axis and at row 200, so it has no
                // hard edge.
                int x = static_cast<int>(x0 + i + j * 0.35);
                if (x < 0 || x >= 320) continue;
                double t = 0.12 * (1 - std::fabs(i) / 8.0) * (1 - j / 200.0);
                c.Set(x, top + j, Mix(c.Get(x, top + j), 0xc0ffd0, t));
            }
    }
    // Trunks: far ones dark and thin behind the floor; near ones large, standing on it.
    const std::vector<Color> bark = Ramp({0x080604, 0x1e1410, 0x3a2a1c, 0x5a4430, 0x7a6044}, 7);
    // Layer 0 is the far row of seven thin trunks, layer 1 the four near ones. Called twice so
    // that the floor and what lies on it can be painted in between.
    auto Trunks = [&](int layer) {
        for (int t = 0; t < (layer ? 4 : 7); ++t) {
            int w = layer ? 34 + t * 6 : 10 + t % 3 * 4;
            // Near trunks start at columns -8, 32, 250 and 296, which leaves the middle of the
            // scene open for the combatants. Far ones are spread over the width with a little
            // jitter.
            int x = layer ? (t < 2 ? -8 + t * 40 : 250 + (t - 2) * 46) : static_cast<int>(20 + t * 44 + Hash(t, 2, 3) * 16);
            int bottom = layer ? 146 + t * 3 : 112;
            for (int j = 0; j < bottom; ++j) {
                // Near trunks flare into roots over their last rows.
                double flare = layer && j > bottom - 22 ? (j - (bottom - 22)) * 0.7 : 0;
                for (int i = static_cast<int>(-flare); i < w + flare; ++i) {
                    double u = (i + 0.5) / w * 2 - 1;
                    // In the roots i runs outside 0 to w and u leaves the range -1 to 1; the
                    // clamps keep the root from getting a negative argument.
                    double tt = (layer ? 0.6 : 0.25) * (0.4 + 0.6 * std::sqrt(std::max(0.0, 1 - std::min(1.0, u * u)))) -
                                std::max(0.0, u) * 0.2;
                    // Bark: furrows running up the trunk.
                    double furrow = std::fabs(std::sin((x + i) * (layer ? 0.9 : 1.4) + Noise((x + i) / 3.0, j / 14.0, 18 + t) * 3));
                    tt += (furrow - 0.5) * (layer ? 0.3 : 0.15) + (Noise((x + i) / 2.0, j / 9.0, 17 + t) - 0.5) * 0.15;
                    if (i <= -flare + 0.5 || i >= w + flare - 1) tt = 0;
                    if (x + i >= 0 && x + i < 320) c.Set(x + i, top + j, Dither(bark, tt, x + i, j));
                }
            }
        }
    };
    Trunks(0);
    // The forest floor: moss, a worn clearing in the middle, fallen leaves.
    const std::vector<Color> moss = Ramp({0x06100a, 0x14301a, 0x2a5228, 0x4a7a34, 0x7aa04a, 0x9ab860}, 9);
    Floor(c, top, 108, moss, [](double u, double v, int i, int j) {
        // A lighter strip along u = 0 that widens towards the viewer with the perspective. At u =
        // 3 it still adds 0.07 of its 0.12, which is 68 pixels from the middle on the last row.
        double clearing = std::exp(-u * u / 18.0) * 0.12;
        return 0.18 + Fractal(u * 0.6, v * 0.5, 44, 3) * 0.38 + clearing + (Hash(i, j, 4) > 0.93 ? 0.2 : 0);
    });
    for (int k = 0; k < 160; ++k) {  // leaves
        int x = static_cast<int>(Hash(k, 8, 6) * 320), y = 112 + static_cast<int>(Hash(k, 9, 6) * 126);
        Color leaf = Hash(k, 10, 6) < 0.5 ? 0x8a5a20 : 0xa07a30;
        c.Set(x, top + y, leaf);
        // Leaves in the nearer rows are two pixels wide, the second one darker, so they look
        // closer than the single dots behind.
        if (y > 160) c.Set(x + 1, top + y, Mix(leaf, 0x000000, 0.3));
    }
    // Grass tufts and glowing mushrooms.
    for (int k = 0; k < 70; ++k) {
        int x = static_cast<int>(Hash(k, 5, 6) * 320), y = 110 + static_cast<int>(Hash(k, 6, 6) * 128);
        int h = 2 + static_cast<int>(Hash(k, 7, 6) * 4);
        for (int g = -1; g <= 1; ++g) c.Line(x, top + y, x + g * 2, top + y - h, g == 0 ? 0x7ab048 : 0x4a7a2a);
    }
    for (int m = 0; m < 6; ++m) {
        // Three mushrooms stand left and three right, keeping the clearing free. The glow is laid
        // down before cap and stem so that it doesn't wash out their colours.
        double x = m < 3 ? 12 + m * 22 : 250 + (m - 3) * 24, y = 150 + Hash(m, 1, 8) * 60;
        Light(c, top, x, y - 3, 18, 0x60e0ff, 0.35);
        // The cap narrows downwards: its four rows are 7, 6, 5 and 4 pixels wide.
        for (int j = 0; j < 4; ++j) c.Fill(static_cast<int>(x - 3 + j / 2), top + static_cast<int>(y - 6 + j), 7 - j, 1, j < 2 ? 0x80f0ff : 0x40a0c0);
        c.Fill(static_cast<int>(x), top + static_cast<int>(y - 2), 1, 3, 0xd0e8e0);
    }
    // Drawn after the floor, leaves, grass and mushrooms, so the near trunks stand in front of
    // them.
    Trunks(1);
    // Mist where the trees meet the ground.
    for (int j = 84; j < 130; ++j)
        for (int i = 0; i < 320; ++i) {
            // A bell curve around row 108, the horizon, which hides the hard line between backdrop
            // and floor. By row 84 its factor is down to about 0.02, so the loop can start there
            // unseen.
            double t = std::exp(-std::pow((j - 108) / 12.0, 2)) * (0.22 + Noise(i / 40.0, j / 10.0, 16) * 0.2);
            c.Set(i, top + j, Mix(c.Get(i, top + j), 0x4a8a70, t));
        }
    // Ferns in the near corners.
    const std::vector<Color> fern = Ramp({0x04100a, 0x103a18, 0x2a6a28, 0x5a9a40}, 6);
    for (int f = 0; f < 6; ++f) {
        double bx = f < 3 ? 6 + f * 16 : 314 - (f - 3) * 16, by = 239;
        for (int frond = 0; frond < 5; ++frond) {
            // Rows grow downwards, so -kPi / 2 points straight up. The five fronds fan out in
            // steps of 0.35, and the 0.2 tips the left ferns right and the right ones left,
            // towards the scene.
            double a = -kPi / 2 + (frond - 2) * 0.35 + (f < 3 ? 0.2 : -0.2), len = 26 + Hash(f, frond, 15) * 18;
            for (int k = 0; k < len; ++k) {
                double t = k / len;
                // The angle bends further inwards along the frond, and t * t * 14 lets the tip
                // droop by up to 14 rows.
                double x = bx + std::cos(a + t * 0.6 * (f < 3 ? 1 : -1)) * k, y = by + std::sin(a) * k + t * t * 14;
                int half = static_cast<int>(3.5 * std::sin(t * kPi));
                // Colouring just the pixels where k + h is even splits the frond into fine
                // leaflets. The width follows a sine, widest halfway along.
                for (int h = -half; h <= half; ++h)
                    if ((k + h) % 2 == 0 && y >= 0 && y < 240)
                        c.Set(static_cast<int>(x) + h, top + static_cast<int>(y), Dither(fern, 0.3 + t * 0.5 - std::abs(h) * 0.06, k, h));
            }
        }
    }
    Motes(c, top, 60, 0xe0ff80, 13, 20, 200);
    Light(c, top, 160, 165, 140, 0xa0ffc0, 0.12);
    Vignette(c, top, 0.9, 0x010402);
}

// ---- 2: the old works -----------------------------------------------------------------------

void Works(Canvas& c, int top) {
    // Wall plates, pipes, gears and vats overlap in this order. The floor then repaints everything
    // from row 108, cutting the gears off there and covering the part of the vats' glow that falls
    // lower.
    const std::vector<Color> iron = Ramp({0x08090c, 0x1c2026, 0x383e46, 0x5c646e, 0x8a949e}, 8);
    const std::vector<Color> brass = Ramp({0x1c1004, 0x4a3010, 0x8a6020, 0xc89840, 0xf0d080}, 7);
    // Riveted wall plates.
    for (int j = 0; j < 108; ++j)
        for (int i = 0; i < 320; ++i) {
            // Plates are 40 by 27, so eight by four of them fill the 320 by 108 wall exactly. A
            // dark seam, a light bevel beside it and four rivets near the corners make up a plate.
            int pu = i % 40, pv = j % 27;
            double t = 0.35 + (Noise(i / 7.0, j / 7.0, 3) - 0.5) * 0.15;
            if (pu == 0 || pv == 0) t = 0.1;
            if (pu == 1 || pv == 1) t += 0.2;
            if ((pu == 4 || pu == 35) && (pv == 4 || pv == 22)) t = 0.8;
            c.Set(i, top + j, Dither(iron, t, i, j));
        }
    // Pipes along the wall.
    for (int pipe = 0; pipe < 3; ++pipe) {
        int y = 22 + pipe * 24;
        for (int j = -3; j <= 3; ++j)
            for (int i = 0; i < 320; ++i) c.Set(i, top + y + j, Dither(brass, 0.6 - std::fabs(j + 1) * 0.15, i, y + j));
        // The collars stand out one row above and below the pipe, and shift 17 pixels from pipe to
        // pipe so that they don't line up.
        for (int x = 30 + pipe * 17; x < 320; x += 70) c.Fill(x, top + y - 4, 4, 9, brass[1]);
    }
    // Big gears, half sunk in the wall.
    for (int g = 0; g < 2; ++g) {
        double gx = g ? 262 : 52, gy = 74, r = 34;
        for (int j = static_cast<int>(gy - r - 5); j < 108; ++j)
            for (int i = static_cast<int>(gx - r - 5); i <= gx + r + 5; ++i) {
                double dx = i - gx, dy = j - gy, d = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
                // a * 12 / kPi + 12 runs from 0 to 24 around the wheel, and the first half of
                // every 2 units is a tooth, giving 12 teeth. Adding 12 keeps the fmod argument
                // from going negative; g * 0.5 turns the second gear by a quarter of a tooth's
                // pitch.
                double teeth = r + (std::fmod(a * 12 / kPi + 12 + g * 0.5, 2.0) < 1 ? 4 : 0);
                if (d > teeth) continue;
                // From the middle outwards: bright hub to 8, dark groove to 11, the plate, and a
                // second groove between 28 and 31. The plate is lighter at the top through dy.
                double t = d < 8 ? 0.9 : d < 11 ? 0.15 : (d > r - 6 && d < r - 3) ? 0.15 : 0.55 - dy / 120.0;
                // Six dark wedges, each 0.22 of a sixth of the circle or about 13 degrees,
                // confined to the plate between the two grooves.
                if (d > 11 && d < r - 6 && std::fmod(a * 3 / kPi + 6, 1.0) < 0.22) t = 0.08;  // spokes' gaps
                c.Set(i, top + j, Dither(brass, t, i, j));
            }
    }
    // Green vats glowing at the back.
    for (int v = 0; v < 2; ++v) {
        int x = 128 + v * 44;
        c.Fill(x, top + 60, 20, 48, 0x0c1c10);
        for (int j = 64; j < 104; ++j)
            for (int i = x + 2; i < x + 18; ++i) c.Set(i, top + j, Dither(Ramp({0x103a10, 0x40a020, 0xb0ff60}, 5), 0.3 + Noise(i / 3.0, j / 6.0, v) * 0.5, i, j));
        // The frame follows the liquid to keep its outline clean, and the glow comes last so that
        // it tints the glass and the wall around it.
        c.Frame(x, top + 60, 20, 48, 0x3a4048);
        Light(c, top, x + 10, 84, 40, 0x80ff60, 0.2);
    }
    // A grated metal floor.
    Floor(c, top, 108, iron, [](double u, double v, int i, int j) {
        // Bars repeat every half unit of u and every unit of v. What lies between them stays at
        // 0.12, dark enough to look like an opening.
        double fu = u * 2 - std::floor(u * 2), fv = v - std::floor(v);
        bool bar = fu < 0.18 || fv < 0.2;
        return bar ? 0.45 + Noise(i / 6.0, j / 4.0, 9) * 0.1 : 0.12;
    });
    for (int i = 0; i < 320; ++i) c.Set(i, top + 108, 0x06080a);
    Light(c, top, 160, 30, 90, 0xfff0c0, 0.12);
    Light(c, top, 160, 170, 150, 0xd0e0ff, 0.14);
    Motes(c, top, 25, 0xffc060, 21, 0, 120);
    Vignette(c, top, 0.9);
}

// ---- 3: the sealed floors -------------------------------------------------------------------

void Sealed(Canvas& c, int top) {
    const std::vector<Color> stone = Ramp({0x06040a, 0x1a1424, 0x342a46, 0x5a4c74, 0x8a7aa4}, 9);
    Bricks(c, top, 0, 0, 320, 106, stone, 30, 15, 23, 0.38);
    // Seals: rune circles glowing cyan on the wall.
    for (int s = 0; s < 3; ++s) {
        // The middle seal is larger: r is 22 there and 18 for the outer two. The rings, marks and
        // triangle below all scale from r.
        double x = 60 + s * 100, y = 52, r = 18 - (s == 1 ? -4 : 0);
        Light(c, top, x, y, r * 2.2, 0x60d0e0, 0.25);
        fig::Arc(c, x, top + y, r - 1, r, 0, 2 * kPi, 0x90f0ff);
        fig::Arc(c, x, top + y, r - 5, r - 4, 0, 2 * kPi, 0x60c0d0);
        for (int k = 0; k < 8; ++k) {
            // Eight marks 45 degrees apart, set at r - 2.5 between the two rings. Adding s turns
            // the pattern by one radian from seal to seal, so the three don't look stamped.
            double a = k * kPi / 4 + s;
            c.Set(static_cast<int>(x + std::cos(a) * (r - 2.5)), top + static_cast<int>(y + std::sin(a) * (r - 2.5)), 0xe0ffff);
        }
        for (int k = 0; k < 3; ++k) {  // a triangle inside
            // The first corner points straight up, the others follow at 120 degrees. At r - 6 the
            // corners stay inside the inner ring.
            double a0 = k * 2 * kPi / 3 - kPi / 2, a1 = a0 + 2 * kPi / 3;
            c.Line(static_cast<int>(x + std::cos(a0) * (r - 6)), top + static_cast<int>(y + std::sin(a0) * (r - 6)),
                   static_cast<int>(x + std::cos(a1) * (r - 6)), top + static_cast<int>(y + std::sin(a1) * (r - 6)), 0x80e0f0);
        }
    }
    // Hanging chains.
    for (int ch = 0; ch < 4; ++ch) {
        int x = 20 + ch * 93;
        // Two pixels, then an empty row, read as links. The chains end alternately at row 40 and
        // row 60.
        for (int j = 0; j < 40 + ch % 2 * 20; j += 3) {
            c.Set(x, top + j, 0x5a5468);
            c.Set(x + 1, top + j + 1, 0x3a3448);
        }
    }
    // The floor: great slabs with an inlaid seal in the middle.
    Floor(c, top, 106, Ramp({0x040308, 0x141020, 0x2a2240, 0x463a62, 0x6a5a8a}, 8), [](double u, double v, int i, int j) {
        double fu = (u + 0.5) / 2 - std::floor((u + 0.5) / 2), fv = v / 4 - std::floor(v / 4);
        bool seam = fu < 0.04 || fv < 0.05;
        return seam ? 0.06 : 0.32 + (Noise(i / 5.0, j / 3.0, 12) - 0.5) * 0.16;
    });
    // The floor seal, an ellipse in perspective.
    for (int j = 120; j < 236; ++j)
        for (int i = 40; i < 280; ++i) {
            // Scaling both axes makes d equal 1 on an ellipse 120 wide and 48 high to each side.
            // The limits on d scale along, so the outer ring is nearly 5 pixels thick at the sides
            // but about 2 at top and bottom, as a ring lying flat would look.
            double ex = (i - 160) / 120.0, ey = (j - 178) / 48.0;
            double d = std::sqrt(ex * ex + ey * ey);
            // Mixed at 0.55 rather than set, so the seams of the slabs still show through the
            // inlay.
            if (std::fabs(d - 0.95) < 0.02 || std::fabs(d - 0.8) < 0.015) c.Set(i, top + j, Mix(c.Get(i, top + j), 0x60c0d0, 0.55));
        }
    Light(c, top, 160, 178, 120, 0x4080a0, 0.15);
    Motes(c, top, 30, 0xa0f0ff, 33, 0, 220);
    Vignette(c, top, 1.0, 0x020106);
}

// ---- 4: the deep ----------------------------------------------------------------------------

void Deep(Canvas& c, int top) {
    const std::vector<Color> rock = Ramp({0x060202, 0x1e0a08, 0x3a1410, 0x5e2418, 0x8a4028}, 8);
    for (int j = 0; j < 112; ++j)
        for (int i = 0; i < 320; ++i) {
            double n = Fractal(i / 40.0, j / 25.0, 51, 4);
            // Largest where the noise crosses 0.5, and falling off to both sides, which draws
            // winding ridges over the broad tones of the rock.
            double ridge = 1 - std::fabs(Noise(i / 18.0, j / 10.0, 52) * 2 - 1);
            c.Set(i, top + j, Dither(rock, 0.15 + n * 0.45 + ridge * 0.15, i, j));
        }
    // A river of fire far behind, and its glow.
    for (int j = 78; j < 96; ++j)
        for (int i = 0; i < 320; ++i) {
            double wave = std::sin(i / 14.0 + j / 3.0) * 0.5 + 0.5;
            // The far bank of the river: its edge swings between rows 79 and 85, and the rock
            // above it is left as painted.
            if (j < 82 + std::sin(i / 30.0) * 3) continue;
            c.Set(i, top + j, Dither(Ramp({0x801000, 0xe04010, 0xffa030, 0xfff0a0}, 6), 0.35 + wave * 0.4 + (j - 78) / 60.0, i, j));
        }
    // The lamps stand 2 pixels apart with radius 30, so a pixel on row 86 lies within reach of
    // about 30 of them. That is why the strength is just 0.06; changing the step changes the
    // brightness too.
    for (int i = 0; i < 320; i += 2) Light(c, top, i, 86, 30, 0xff6020, 0.06);
    // Obsidian floor with glowing cracks.
    Floor(c, top, 112, Ramp({0x040204, 0x120a0e, 0x24141a, 0x3a2228, 0x5a363a}, 8), [](double u, double v, int i, int j) {
        return 0.25 + Fractal(u * 0.5, v * 0.4, 61, 3) * 0.45;
    });
    for (int k = 0; k < 7; ++k) {
        double x = 20 + Hash(k, 1, 62) * 280, y = 130 + Hash(k, 2, 62) * 100, a = Hash(k, 3, 62) * kPi;
        for (int s = 0; s < 30; ++s) {
            // A crack is a walk of 30 steps whose heading drifts a little at each one. The step
            // down is less than half the step across, to lay the crack flat on the floor, and the
            // dark red pixel beneath gives it depth.
            x += std::cos(a) * 1.2;
            y += std::sin(a) * 0.5;
            a += (Hash(k, s, 63) - 0.5) * 0.8;
            c.Set(static_cast<int>(x), top + static_cast<int>(y), s % 4 ? 0xff6020 : 0xffc060);
            c.Set(static_cast<int>(x), top + static_cast<int>(y) + 1, 0x801808);
        }
    }
    for (int i = 0; i < 320; ++i) c.Set(i, top + 112, 0x0a0406);
    Motes(c, top, 50, 0xffa040, 64, 0, 200);
    Light(c, top, 160, 175, 140, 0xff8060, 0.12);
    Vignette(c, top, 1.0, 0x040000);
}

// ---- 5: the mirage mansion ------------------------------------------------------------------

void Mansion(Canvas& c, int top) {
    const std::vector<Color> marble = Ramp({0x081418, 0x1e3a40, 0x3e6a70, 0x70a0a4, 0xc0e0e0}, 9);
    const std::vector<Color> gold = Ramp({0x3a2808, 0x8a6420, 0xd8b050, 0xfff0b0}, 6);
    for (int j = 0; j < 104; ++j)
        for (int i = 0; i < 320; ++i) {
            // The fractal bends the sine's phase, turning even stripes into wandering marble
            // veins.
            double vein = std::fabs(std::sin(i / 23.0 + Fractal(i / 30.0, j / 30.0, 71, 3) * 5));
            c.Set(i, top + j, Dither(marble, 0.3 + vein * 0.15 - j / 500.0, i, j));
        }
    // Panels with gold trim, tall windows of pale light.
    for (int w = 0; w < 3; ++w) {
        int x = 70 + w * 80;
        for (int j = 14; j < 92; ++j)
            for (int i = x; i < x + 22; ++i) {
                // Above row 26 the window is half an ellipse, 11 wide to each side and 12 high;
                // the rest is a plain rectangle down to the sill.
                double ey = (j - 26) / 12.0, ex = (i - x - 11) / 11.0;
                if (j < 26 && ex * ex + ey * ey > 1) continue;
                c.Set(i, top + j, Dither(Ramp({0x40707a, 0xa0e0e8, 0xf0ffff}, 5), 0.4 + (92 - j) / 160.0, i, j));
            }
        Light(c, top, x + 11, 60, 40, 0xe0ffff, 0.18);
        c.Fill(x - 2, top + 92, 26, 3, gold[2]);
    }
    Pillar(c, top, 20, 22, 0, 104, marble, 0.75);
    Pillar(c, top, 278, 22, 0, 104, marble, 0.75);
    // The gold mouldings come after the pillars and run across their bases, which take up rows 98
    // to 103.
    for (int i = 0; i < 320; ++i) {
        c.Set(i, top + 100, gold[1]);
        c.Set(i, top + 101, gold[3]);
        c.Set(i, top + 103, gold[0]);
    }
    // A chandelier's glow from above.
    Light(c, top, 160, 8, 60, 0xfff0c0, 0.35);
    // Checkered floor.
    Floor(c, top, 104, Ramp({0x0a1214, 0x20343a, 0x486a70, 0x90b8b8, 0xe0f0f0}, 9), [](double u, double v, int i, int j) {
        // The parity of the two tile numbers picks the colour. At v = 5, u = 0.5 gives 0 + 2, a
        // light tile, and u = -0.5 gives -1 + 2, a dark one. A cast in place of floor would join
        // the two tiles at the middle.
        int a = static_cast<int>(std::floor(u * 0.8)) + static_cast<int>(std::floor(v / 2));
        return (a & 1 ? 0.25 : 0.55) + (Noise(i / 8.0, j / 4.0, 74) - 0.5) * 0.1;
    });
    // The mirage: a shimmer in bands.
    for (int j = 104; j < 240; j += 1)
        for (int i = 0; i < 320; ++i) {
            // Lines repeat about every 7 rows and sway by some 2 rows along the width. The part
            // above 0.97 is only about half a row thick, so a line shows in broken pieces.
            double s = std::sin(j * 0.9 + std::sin(i / 20.0) * 2);
            if (s > 0.97) c.Set(i, top + j, Mix(c.Get(i, top + j), 0xffffff, 0.2));
        }
    Light(c, top, 160, 170, 150, 0xe0ffff, 0.12);
    Vignette(c, top, 0.85, 0x02080a);
}

// ---- 6: the road to the king ----------------------------------------------------------------

void Road(Canvas& c, int top) {
    // The void fills the whole band because this scene doesn't use Floor: beside the road nothing
    // else is painted, and the sky stays in view.
    const std::vector<Color> voidR = Ramp({0x020104, 0x0c0618, 0x1c1030, 0x3a2450}, 7);
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 320; ++i) {
            double n = Fractal(i / 80.0, j / 50.0, 81, 4);
            c.Set(i, top + j, Dither(voidR, n * 0.8 - j / 900.0, i, j));
        }
    for (int k = 0; k < 140; ++k) {
        int x = static_cast<int>(Hash(k, 1, 82) * 320), y = static_cast<int>(Hash(k, 2, 82) * 120);
        c.Set(x, top + y, Hash(k, 3, 82) < 0.2 ? 0xffffff : 0x8070b0);
    }
    // Floating ruins: broken pillars drifting.
    const std::vector<Color> ruin = Ramp({0x0a0810, 0x2a2238, 0x4a3c5a, 0x84749a}, 6);
    for (int r = 0; r < 3; ++r) {
        int x = r == 0 ? 30 : r == 1 ? 250 : 120, y = r == 2 ? 20 : 36, h = r == 2 ? 24 : 42;
        Pillar(c, top, x, 14, y, y + h, ruin, 0.5);
        // One dark pixel per column, dropped by a hashed amount, makes the broken lower end look
        // ragged.
        for (int i = 0; i < 14; ++i) c.Set(x + i, top + y + h + static_cast<int>(Hash(i, r, 83) * 4), 0x0a0810);
    }
    // The road: gold-edged slabs running into the distance.
    for (int j = 96; j < 240; ++j) {
        // The same depth formula as in Floor, with the horizon at 96, so the slabs shrink with
        // distance in the same way.
        double z = (j - 96) + 6.0;
        // The road is about 30 pixels wide to each side at the horizon and 258 on the last row. It
        // outgrows the screen on the way, so the gold edge leaves the picture at about row 185.
        double half = 20 + z * 1.6;
        for (int i = 0; i < 320; ++i) {
            double u = (i - 160) / half;
            if (std::fabs(u) > 1.02) continue;
            double v = 400.0 / z;
            double t = 0.35 + (Noise(i / 5.0, j / 3.0, 84) - 0.5) * 0.15 + (j - 96) / 500.0;
            // A dark joint every 2 units of v. On row 130 z is 40 and v is 10, so v / 2 is exactly
            // 5 and the row is a joint.
            if (v / 2 - std::floor(v / 2) < 0.06) t = 0.1;
            Color col = std::fabs(u) > 0.93 ? Dither(Ramp({0x5a4008, 0xd8b040, 0xfff6c0}, 4), 0.5 + (j - 96) / 300.0, i, j)
                                              : Dither(ruin, t, i, j);
            c.Set(i, top + j, col);
        }
    }
    Light(c, top, 160, 60, 70, 0xd0a0ff, 0.25);
    Light(c, top, 160, 180, 130, 0xc0a0ff, 0.1);
    Vignette(c, top, 0.8, 0x010002);
}

// ---- 7: the shifting floors -----------------------------------------------------------------

void Shifting(Canvas& c, int top) {
    const std::vector<Color> blue = Ramp({0x02040c, 0x081430, 0x142a5a, 0x284a90, 0x5a80d0}, 8);
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 320; ++i) c.Set(i, top + j, Dither(blue, 0.2 + Fractal(i / 50.0, j / 50.0, 91, 3) * 0.25, i, j));
    // Walls of blocks at odd depths, edged with cyan light.
    for (int b = 0; b < 14; ++b) {
        // Blocks are painted in number order, so a later one covers an earlier one whatever its
        // shade.
        int w = 18 + static_cast<int>(Hash(b, 1, 92) * 30), h = 20 + static_cast<int>(Hash(b, 2, 92) * 50);
        int x = static_cast<int>(Hash(b, 3, 92) * 300) - 10, y = 8 + static_cast<int>(Hash(b, 4, 92) * 70);
        double shade = 0.3 + Hash(b, 5, 92) * 0.35;
        for (int j = y; j < y + h && j < 104; ++j)
            for (int i = x; i < x + w; ++i) {
                if (i < 0 || i >= 320) continue;
                // Left, top and right sides glow; the bottom has no line, and the loop stops
                // blocks at row 104, where the floor begins.
                bool edge = i == x || j == y || i == x + w - 1;
                c.Set(i, top + j, edge ? 0x60e0ff : Dither(blue, shade + (j - y) / 400.0, i, j));
            }
    }
    // A floor of glowing grid lines.
    Floor(c, top, 104, blue, [](double u, double v, int, int) {
        double fu = u - std::floor(u), fv = v / 2 - std::floor(v / 2);
        return (fu < 0.05 || fv < 0.05) ? 0.95 : 0.22;
    });
    // Recolours the grid by looking for pixels that hold exactly the ramp's last colour, so it
    // must run before Motes, Light or Vignette alter the floor. The cyan is pure at row 104 and
    // about 45 percent blended to blue[2] on the last row.
    for (int j = 104; j < 240; ++j)
        for (int i = 0; i < 320; ++i)
            if (c.Get(i, top + j) == blue.back()) c.Set(i, top + j, Mix(0x40c0ff, blue[2], (j - 104) / 300.0));
    Motes(c, top, 40, 0xa0f0ff, 93);
    Light(c, top, 160, 170, 140, 0x80c0ff, 0.14);
    Vignette(c, top, 0.9, 0x000208);
}

// ---- 8: the great cavern (the first floor boss) ---------------------------------------------

void Cavern(Canvas& c, int top) {
    const std::vector<Color> rock = Ramp({0x08060c, 0x221a22, 0x46342c, 0x74563c, 0xa88058, 0xd8b488}, 10);
    // The far wall: broken rock facets, lit from the hole above the middle.
    for (int j = 0; j < 112; ++j)
        for (int i = 0; i < 320; ++i) {
            // Adds up to 0.18 around column 160, below the hole in the roof, and takes a little
            // away further down.
            double lit = std::exp(-std::pow((i - 160) / 120.0, 2)) * 0.18 - j / 900.0;
            // Stones are about 34 by 20 pixels. The noise added to x bends the cell borders, so
            // the cracks don't follow the grid.
            c.Set(i, top + j, Dither(rock, RockFacet(i / 34.0 + Noise(i / 20.0, j / 20.0, 110) * 0.4, j / 20.0, 101) * 0.8 + lit + (Noise(i / 3.0, j / 3.0, 111) - 0.5) * 0.12, i, j));
        }
    // Stalactites hanging from the roof.
    for (int k = 0; k < 14; ++k) {
        double x = 10 + Hash(k, 1, 103) * 300, len = 12 + Hash(k, 2, 103) * 30, w = 3 + Hash(k, 3, 103) * 5;
        for (int j = 0; j < len; ++j) {
            // Tapers evenly from w at the roof to almost nothing at the tip.
            double half = w * (1 - j / len);
            for (int i = static_cast<int>(x - half); i <= x + half; ++i) {
                // Dividing by at least 1 keeps u small near the tip, where half goes towards zero
                // and the shading would jump.
                double u = (i - x) / std::max(1.0, half);
                c.Set(i, top + j, Dither(rock, 0.4 - u * 0.25 - j / (len * 4), i, j));
            }
        }
    }
    // Great rock columns at both sides.
    for (int side = 0; side < 2; ++side)
        for (int j = 0; j < 150; ++j) {
            double w = 24 + std::sin(j / 9.0 + side) * 4 + (j > 105 ? (j - 105) * 0.6 : 0);
            for (int i = 0; i < w; ++i) {
                // i counts inwards from the screen edge on both sides, but the facets use the real
                // column and another seed, so the right column is no mirror image of the left.
                int x = side ? 319 - i : i;
                double u = static_cast<double>(i) / w;
                // The left column darkens towards the middle and the right one brightens, as if
                // the light came from the left.
                double t = RockFacet(x / 9.0, j / 9.0, 104 + side) * 0.7 + (side ? u * 0.15 - 0.05 : 0.1 - u * 0.1);
                if (i == static_cast<int>(w) - 1) t = 0.02;
                c.Set(x, top + j, Dither(rock, t, x, j));
            }
        }
    // The floor: slabs of rock in perspective.
    Floor(c, top, 112, Ramp({0x0a080c, 0x221c1e, 0x42362c, 0x6c5840, 0x9a8060}, 9),
          [](double u, double v, int i, int j) { return RockFacet(u * 0.35 + 20, v * 0.5, 105) * 0.9 + (Noise(i / 3.0, j / 2.0, 112) - 0.5) * 0.1; });
    for (int i = 0; i < 320; ++i) c.Set(i, top + 112, 0x0a080a);
    // A shaft of light from a hole in the roof onto the middle of the floor, dust in it.
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 320; ++i) {
            // The shaft widens from 26 pixels a side at the top to about 126 at the bottom, and
            // its axis drifts from column 150 to 169. At 0.16 in the middle it merely tints wall
            // and floor.
            double spread = 26 + j * 0.42;
            double d = std::fabs(i - 160 - (j - 120) * 0.08) / spread;
            if (d < 1) c.Set(i, top + j, Mix(c.Get(i, top + j), 0xfff0d0, 0.16 * (1 - d) * (1 - d)));
        }
    Light(c, top, 160, 178, 100, 0xffe8c0, 0.22);
    // Old bones of the ones who came before.
    for (int b = 0; b < 7; ++b) {
        // A bone is a short line rising 2 rows over 6 columns, with a lighter pixel beyond both
        // ends as its knobs. The spots lie on the floor, from row 150 on.
        int x = static_cast<int>(30 + Hash(b, 1, 108) * 260), y = static_cast<int>(150 + Hash(b, 2, 108) * 80);
        c.Line(x, top + y, x + 6, top + y - 2, 0xd8d0b8);
        c.Set(x - 1, top + y, 0xf0e8d0);
        c.Set(x + 7, top + y - 2, 0xf0e8d0);
    }
    Motes(c, top, 40, 0xfff4d0, 109, 0, 200);
    Vignette(c, top, 0.7, 0x030206);
}

// ---- 9: the throne hall ---------------------------------------------------------------------

void Throne(Canvas& c, int top) {
    const std::vector<Color> stone = Ramp({0x040206, 0x140a1a, 0x281630, 0x442a50, 0x6a4a78}, 9);
    Bricks(c, top, 0, 0, 320, 110, stone, 26, 13, 111, 0.35);
    // The empty throne far behind, tall and dark, edged with gold.
    for (int j = 10; j < 106; ++j)
        for (int i = 126; i < 194; ++i) {
            double ex = (i - 160) / 34.0;
            // The top of the backrest widens with each row, from 17 pixels a side on row 10 to
            // nearly the full 34 on row 24; below that the throne has its full width.
            bool back = j > 24 || std::fabs(ex) < 0.5 + (j - 10) / 30.0;
            if (!back) continue;
            bool seat = j > 74;
            // Gold marks the outer 3 pixels or so of both sides and the two rows of the seat's
            // front edge.
            bool edge = std::fabs(std::fabs(ex) - 0.96) < 0.04 || (j > 74 && j < 77);
            c.Set(i, top + j, edge ? 0xc09030 : Dither(stone, seat ? 0.2 : 0.12 + (1 - std::fabs(ex)) * 0.15, i, j));
        }
    // Braziers with violet fire.
    for (int b = 0; b < 2; ++b) {
        int x = b ? 262 : 58;
        Light(c, top, x, 70, 60, 0xc060ff, 0.35);
        c.Fill(x - 6, top + 78, 13, 4, 0x806020);
        c.Fill(x - 2, top + 82, 5, 24, 0x3a2810);
        for (int j = 0; j < 14; ++j) {
            // Half widths go from 2 up to 5 near the foot and then shrink to 0 at the tip. The
            // sine below shifts whole rows by at most one pixel, which makes the flame waver.
            int half = j < 4 ? j + 2 : (14 - j) / 2;
            for (int i = -half; i <= half; ++i)
                c.Set(x + i + static_cast<int>(std::sin(j * 0.7) * 1.5), top + 77 - j, j < 3 ? 0xffe0ff : j < 8 ? 0xd070ff : 0x7020c0);
        }
    }
    // The floor: dark stone with a long red carpet.
    Floor(c, top, 106, Ramp({0x020104, 0x0e0814, 0x1e1228, 0x36243e, 0x56405e}, 8), [](double u, double v, int i, int j) {
        double fv = v / 3 - std::floor(v / 3);
        return (fv < 0.05 ? 0.05 : 0.3) + (Noise(i / 6.0, j / 3.0, 112) - 0.5) * 0.12;
    });
    for (int j = 106; j < 240; ++j) {
        // The depth matches the Floor call above with its horizon at 106, so the carpet's edges
        // run towards the same distance as the slabs. It grows from about 11 pixels a side to 84.
        double z = (j - 106) + 6.0, half = 8 + z * 0.55;
        for (int i = static_cast<int>(160 - half); i <= 160 + half; ++i) {
            bool trim = std::fabs(std::fabs(i - 160.0) - half) < 1.2;
            c.Set(i, top + j, trim ? 0xd0a040 : Dither(Ramp({0x200408, 0x601020, 0x902030}, 4), 0.4 + (j - 106) / 300.0, i, j));
        }
    }
    Light(c, top, 160, 180, 140, 0xff80c0, 0.1);
    Motes(c, top, 30, 0xe0a0ff, 113, 0, 200);
    Vignette(c, top, 1.0, 0x020004);
}

}  // namespace

// Needs a canvas of at least 320 x 2400. The factor in each call is the band number that a floor's
// battle band word picks, so swapping two scenes here changes the background of existing floors.
void DrawBattleFields(Canvas& c) {
    // Keep the calls in rising order: a scene starts by repainting its top rows in full, which
    // covers pixels that the scene above may have set just past its last row.
    UpperHalls(c, 0 * 240);
    Forest(c, 1 * 240);
    Works(c, 2 * 240);
    Sealed(c, 3 * 240);
    Deep(c, 4 * 240);
    Mansion(c, 5 * 240);
    Road(c, 6 * 240);
    Shifting(c, 7 * 240);
    Cavern(c, 8 * 240);
    Throne(c, 9 * 240);
}
