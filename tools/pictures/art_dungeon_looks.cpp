// dungeon art: the looks of the authored maps (tools/maps/tile_looks.h). Each look has its
// floors (plain, worn, inlaid) and the same floors in the shadow at a wall's foot, the tops of
// its walls seen from above with a lit rim where they meet open floor, the lit fronts of its
// walls (with lamps and wear mixed in), its water with banks, and its pillar or tree.
//
// Light falls from the upper left: top and left edges are lit, bottom and right edges are in
// shade, and a wall throws its shadow down onto the floor at its foot. Every texture repeats
// every 16 pixels, so that a floor or a wall top joins itself without a seam.
#include <cmath>
#include <string>
#include <vector>

#include "tools/maps/tile_looks.h"
#include "tools/pictures/art_topics.h"

using art::Canvas;
using art::Color;
using namespace art;

namespace {

constexpr Color kInk = 0x100c14;
constexpr double kPi = 3.14159265358979;

enum FloorKind { kSlabs, kFlagstones, kCobbles, kForestFloor };
enum WallKind { kAshlar, kRoughStone, kMossyStone, kEarthBank };
enum PillarKind { kColumn, kBrokenColumn, kMossyColumn, kTree };
enum DecorKind { kWallLamp, kBanner, kTorch, kCrack, kGlowCaps, kSeep, kIvy, kHollow };

struct LookStyle {
    const char* name;
    FloorKind floor;
    WallKind wall;
    PillarKind pillar;
    DecorKind decorA, decorB;
    std::vector<Color> ground;  // floor shades, dark to light
    std::vector<Color> top;     // wall tops
    std::vector<Color> face;    // wall fronts
    std::vector<Color> water;
    Color rim;     // the lit edge of a wall's top
    Color accent;  // inlays, lamps, glowing things
    std::vector<Color> green;   // moss and leaves
};

const std::vector<LookStyle>& Styles() {
    static const std::vector<LookStyle> kStyles = {
        // The great hall under the town: smooth warm slabs, dressed blocks, lamps and banners.
        {"hall", kSlabs, kAshlar, kColumn, kWallLamp, kBanner,
         Ramp({0x2c241e, 0x5c4e40, 0x8a7862, 0xb4a184, 0xd2c2a2}, 6),
         Ramp({0x120e0c, 0x241e1a, 0x3a322a, 0x52473c}, 5),
         Ramp({0x2e261e, 0x5a4c3c, 0x8c7a62, 0xb8a484, 0xdccaa6}, 6),
         Ramp({0x081428, 0x163c68, 0x2c6aa2, 0x62a4d8, 0xc4ecff}, 6), 0xcdb894, 0xf0c050,
         Ramp({0x1e3418, 0x3a6a2a, 0x70a040}, 5)},
        // The first floor: rough-cut flagstones and blocks, torches in the walls.
        {"b1", kFlagstones, kRoughStone, kBrokenColumn, kTorch, kCrack,
         Ramp({0x1e1a18, 0x3e3834, 0x5e5650, 0x7e746a, 0x9c9184}, 6),
         Ramp({0x0c0a0a, 0x1c1917, 0x2e2a26, 0x433d37}, 5),
         Ramp({0x262220, 0x48403a, 0x6c6258, 0x928676, 0xb6a992}, 6),
         Ramp({0x040a14, 0x0c2440, 0x1e4a74, 0x4680b0, 0xa8d4f0}, 6), 0x9a9080, 0x70c8ff,
         Ramp({0x1c2a16, 0x34502a, 0x5a7a3c}, 5)},
        // The second floor: damp cobbles and moss, green-grey stone, glowing fungus.
        {"b2", kCobbles, kMossyStone, kMossyColumn, kGlowCaps, kSeep,
         Ramp({0x141a16, 0x2c3630, 0x46524a, 0x627066, 0x808e82}, 6),
         Ramp({0x080c0a, 0x141c16, 0x222c24, 0x343f35}, 5),
         Ramp({0x1c221e, 0x38423a, 0x56625a, 0x76847a, 0x98a698}, 6),
         Ramp({0x04100c, 0x0c2a22, 0x1a4c3e, 0x38806a, 0x98d8c0}, 6), 0x8a9a8a, 0x60f0e0,
         Ramp({0x122a10, 0x2a5a20, 0x4e8a30, 0x8ac050}, 5)},
        // The forest floor: grass and earth, canopies for walls, earthen banks with roots.
        {"b3", kForestFloor, kEarthBank, kTree, kIvy, kHollow,
         Ramp({0x16220e, 0x2a4016, 0x42601e, 0x5e7e2a, 0x82a03c}, 6),
         Ramp({0x06120a, 0x102a16, 0x1c4222, 0x2c5e30, 0x468a40}, 5),
         Ramp({0x1e160e, 0x3a2c1c, 0x5a4630, 0x7a6244, 0x9a8060}, 6),
         Ramp({0x041614, 0x0a302c, 0x145a50, 0x2e8a7a, 0x8ad0c0}, 6), 0x7aa048, 0xff90d0,
         Ramp({0x0e2a12, 0x22501e, 0x3e7a2c, 0x6aa83c, 0xa8d860}, 5)},
    };
    return kStyles;
}

// ---- A 16x16 cell to draw in ---------------------------------------------------------------

struct Cell {
    Color p[16][16];
    void Set(int i, int j, Color c) {
        if (i >= 0 && j >= 0 && i < 16 && j < 16) p[j][i] = c;
    }
    Color Get(int i, int j) const { return p[j & 15][i & 15]; }
    void Darken(int i, int j, double t) { Set(i, j, Mix(Get(i, j), 0x000000, t)); }
    void Tint(int i, int j, Color c, double t) { Set(i, j, Mix(Get(i, j), c, t)); }
};

void Put(Canvas& canvas, int id, const Cell& cell) {
    int x = 16 * (id % 20), y = 16 * (id / 20);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) canvas.Set(x + i, y + j, cell.p[j][i]);
}

// Value noise that repeats every 16 pixels: a lattice every `step` pixels (a divisor of 16).
double TileNoise(int i, int j, int step, int seed) {
    int n = 16 / step;
    auto h = [&](int a, int b) { return Hash(((a % n) + n) % n, ((b % n) + n) % n, seed); };
    int xi = i / step, yi = j / step;
    double fx = static_cast<double>(i % step) / step, fy = static_cast<double>(j % step) / step;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = h(xi, yi), b = h(xi + 1, yi), c = h(xi, yi + 1), d = h(xi + 1, yi + 1);
    double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

double TileFractal(int i, int j, int seed) {
    return 0.5 * TileNoise(i, j, 8, seed) + 0.3 * TileNoise(i, j, 4, seed + 1) + 0.2 * TileNoise(i, j, 2, seed + 2);
}

Color Shade(const std::vector<Color>& ramp, double t, int i, int j) { return Dither(ramp, t, i, j); }

// ---- Stones: regions shaded as bevelled blocks --------------------------------------------
// A region map gives every pixel a stone number, or -1 for a joint. Each stone is drawn flat in
// its own tone, lit along its upper and left edges and shaded along its lower and right ones.
// The map wraps round, so a stone that leaves the cell on one side goes on at the other.

struct Regions {
    int id[16][16];
    int At(int i, int j) const { return id[j & 15][i & 15]; }
};

// Irregular stones round points jittered on an n x n grid: every pixel belongs to the nearest
// point (measured round the wrap), and where two points are almost equally near lies a joint.
Regions Mosaic(int n, int seed, double joint) {
    std::vector<double> px, py;
    double cell = 16.0 / n;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            px.push_back((a + 0.2 + Hash(a, b, seed) * 0.6) * cell);
            py.push_back((b + 0.2 + Hash(a, b, seed + 1) * 0.6) * cell);
        }
    Regions r;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double best = 1e9, second = 1e9;
            int owner = 0;
            for (size_t k = 0; k < px.size(); ++k) {
                double dx = std::fabs(i + 0.5 - px[k]), dy = std::fabs(j + 0.5 - py[k]);
                if (dx > 8) dx = 16 - dx;
                if (dy > 8) dy = 16 - dy;
                double d = std::sqrt(dx * dx + dy * dy);
                if (d < best) {
                    second = best;
                    best = d;
                    owner = static_cast<int>(k);
                } else if (d < second) {
                    second = d;
                }
            }
            r.id[j][i] = second - best < joint ? -1 : owner;
        }
    return r;
}

// Courses of blocks: each course {top row, height, the columns of its joints}; the course's
// last row is a joint.
struct Course {
    int top, height;
    std::vector<int> joints;
};

Regions Masonry(const std::vector<Course>& courses) {
    Regions r;
    for (auto& row : r.id)
        for (int& v : row) v = -1;
    int stone = 0;
    for (const Course& k : courses) {
        for (int j = k.top; j < k.top + k.height - 1 && j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                bool joint = false;
                int block = 0;
                for (int x : k.joints) {
                    if (i == x) joint = true;
                    if (i > x) ++block;
                }
                if (block == static_cast<int>(k.joints.size())) block = 0;  // wraps into the first
                r.id[j][i] = joint ? -1 : stone + block;
            }
        stone += static_cast<int>(k.joints.size()) + 1;
    }
    return r;
}

// Rounds the stones: a corner pixel with a joint on both outer sides becomes a joint too.
void RoundCorners(Regions& r) {
    Regions copy = r;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            int s = copy.At(i, j);
            if (s < 0) continue;
            bool up = copy.At(i, j - 1) != s, down = copy.At(i, j + 1) != s;
            bool left = copy.At(i - 1, j) != s, right = copy.At(i + 1, j) != s;
            if ((up || down) && (left || right)) r.id[j][i] = -1;
        }
}

// Shades the stones: body tone from the ramp (some stones a step darker or lighter), a lit
// upper and left edge, a shaded lower and right edge.
void Bevel(Cell& c, const Regions& r, const std::vector<Color>& ramp, int body, int seed, int from = 0,
           int to = 16) {
    int last = static_cast<int>(ramp.size()) - 1;
    for (int j = from; j < to; ++j)
        for (int i = 0; i < 16; ++i) {
            int s = r.At(i, j);
            if (s < 0) continue;
            double h = Hash(s, 3, seed);
            int tone = body + (h > 0.75 ? 1 : h < 0.3 ? -1 : 0);
            bool up = j == from || r.At(i, j - 1) != s, left = r.At(i - 1, j) != s;
            bool down = j == to - 1 || r.At(i, j + 1) != s, right = r.At(i + 1, j) != s;
            int k = tone;
            if (up) k = tone + 1;
            else if (left) k = tone + 1;
            else if (down || right) k = tone - 1;
            if (up && left) k = tone + 2;
            if (k < 0) k = 0;
            if (k > last) k = last;
            c.Set(i, j, ramp[static_cast<size_t>(k)]);
        }
}

// ---- Floors -------------------------------------------------------------------------------

void Slabs(Cell& c, const LookStyle& s, int seed) {
    // One polished slab a cell, a little brighter towards its lit corner.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(i, j, s.ground[1]);
    Bevel(c, Masonry({{0, 16, {15}}}), s.ground, 3, seed);
    for (int j = 2; j < 7; ++j)
        for (int i = 2; i < 9 - j; ++i) c.Set(i, j, Dither(s.ground, 0.7, i, j));
}

// Rough-cut flagstones of uneven size.
void Flagstones(Cell& c, const LookStyle& s, int seed) {
    Regions r = Mosaic(2, seed, 1.1);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(i, j, s.ground[1]);
    Bevel(c, r, s.ground, 3, seed);
    // Pits and chips in the stone.
    const int pits[][2] = {{3, 4}, {11, 6}, {6, 12}, {13, 13}};
    for (auto& p : pits)
        if (r.At(p[0], p[1]) >= 0 && r.At(p[0] + 1, p[1]) >= 0) c.Set(p[0], p[1], s.ground[2]);
}

// Rounded cobbles; the gaps between them hold dark earth and moss.
void Cobbles(Cell& c, const LookStyle& s, int seed) {
    Regions r = Mosaic(3, seed, 1.0);
    RoundCorners(r);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            c.Set(i, j, (i * 5 + j * 3) % 7 < 2 ? s.green[1] : Mix(s.ground[0], s.green[0], 0.5));
    Bevel(c, r, s.ground, 3, seed);
}

// Grass over dark earth: soft swells of green, tufts of blades, a patch of bare soil.
void ForestFloor(Cell& c, const LookStyle& s, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double n = 0.7 * TileNoise(i, j, 8, seed) + 0.3 * TileNoise(i, j, 4, seed + 1);
            Color px = Dither(s.ground, 0.5 + (n - 0.5) * 0.35, i, j);
            if (n < 0.24) px = Mix(s.ground[2], 0x4a3420, 0.4);  // bare earth
            c.Set(i, j, px);
        }
    // Tufts: a light blade with a dark root, in little clusters.
    for (int k = 0; k < 8; ++k) {
        int i = static_cast<int>(Hash(k, 1, seed) * 16), j = static_cast<int>(Hash(k, 2, seed) * 16);
        c.Set(i, j, s.ground[5]);
        c.Set(i + 1, j + 1, s.ground[4]);
        c.Set(i - 1, j + 1, s.ground[4]);
        c.Set(i, j + 1, s.ground[1]);
    }
}

void DrawFloor(Cell& c, const LookStyle& s, int seed) {
    switch (s.floor) {
        case kSlabs: Slabs(c, s, seed); break;
        case kFlagstones: Flagstones(c, s, seed); break;
        case kCobbles: Cobbles(c, s, seed); break;
        case kForestFloor: ForestFloor(c, s, seed); break;
    }
}

// The worn floor: scuffs and cracks on stone, a carpet of moss, flowers in the grass.
void Wear(Cell& c, const LookStyle& s, int seed) {
    switch (s.floor) {
        case kSlabs:
        case kFlagstones:
            // Trodden smooth and darker along the way, with a few loose grains.
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double n = TileNoise(i, j, 8, seed + 9);
                    if (n > 0.45) c.Darken(i, j, (n - 0.45) * 0.35);
                }
            for (int k = 0; k < 3; ++k) {
                int i = 1 + static_cast<int>(Hash(k, 4, seed) * 13), j = 1 + static_cast<int>(Hash(k, 5, seed) * 13);
                c.Set(i, j, s.ground[4]);
                c.Set(i + 1, j, s.ground[1]);
            }
            break;
        case kCobbles:
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double m = TileFractal(i, j, seed + 12);
                    if (m > 0.42) c.Set(i, j, Shade(s.green, 0.05 + (m - 0.42) * 0.55, i, j));
                }
            break;
        case kForestFloor: {
            const Color petals[3] = {0xfff4e0, 0xff9ac8, 0xffe060};
            for (int k = 0; k < 9; ++k) {
                int i = 1 + static_cast<int>(Hash(k, 7, seed) * 14), j = 1 + static_cast<int>(Hash(k, 8, seed) * 14);
                Color p = petals[k % 3];
                c.Set(i, j, p);
                c.Set(i - 1, j, Mix(p, s.ground[2], 0.5));
                c.Set(i + 1, j, Mix(p, s.ground[2], 0.5));
                c.Set(i, j - 1, Mix(p, s.ground[2], 0.4));
                c.Set(i, j + 1, s.ground[1]);
            }
            break;
        }
    }
}

// The inlaid floor: a brass star in the hall, a rune ring on the first floor, a still puddle
// among the cobbles, a ring of toadstools in the forest.
void Inlay(Cell& c, const LookStyle& s, int seed) {
    switch (s.floor) {
        case kSlabs:
            // A brass-edged lozenge whose points touch the middle of each side, so that a row
            // of them runs on as a band.
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double d = std::fabs(i - 7.5) + std::fabs(j - 7.5);
                    if (d > 8.0) continue;
                    Color px = d > 6.9 ? (i + j < 16 ? s.accent : Mix(s.accent, 0x6a3a08, 0.5))
                               : d > 5.9 ? Mix(s.ground[1], s.accent, 0.2)
                               : Shade(s.ground, 0.82 - d * 0.04, i, j);
                    c.Set(i, j, px);
                }
            c.Set(7, 7, s.accent);
            c.Set(8, 8, Mix(s.accent, 0x6a3a08, 0.4));
            c.Set(8, 7, 0xfff0c0);
            c.Set(7, 8, s.accent);
            break;
        case kFlagstones: {
            for (int a = 0; a < 40; ++a) {
                double ang = a * 2 * kPi / 40;
                int x = static_cast<int>(std::lround(7.5 + std::cos(ang) * 5.0));
                int y = static_cast<int>(std::lround(7.5 + std::sin(ang) * 5.0));
                c.Set(x, y, s.ground[0]);
                c.Set(x + 1, y + 1, Mix(s.ground[3], s.accent, 0.25));
            }
            // Four runes on the ring, faintly lit.
            const int runes[4][2] = {{7, 2}, {12, 7}, {7, 12}, {2, 7}};
            for (auto& r : runes) {
                c.Set(r[0], r[1], s.accent);
                c.Set(r[0] + 1, r[1], Mix(s.accent, s.ground[2], 0.5));
                c.Set(r[0], r[1] + 1, Mix(s.accent, s.ground[2], 0.6));
            }
            c.Set(7, 7, Mix(s.accent, s.ground[2], 0.3));
            c.Set(8, 8, Mix(s.accent, s.ground[2], 0.5));
            break;
        }
        case kCobbles:
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double dx = (i - 7.5) / 6.0, dy = (j - 8.0) / 4.2;
                    double r = dx * dx + dy * dy + (TileNoise(i, j, 4, seed + 3) - 0.5) * 0.5;
                    if (r > 1.0) continue;
                    Color px = Shade(s.water, 0.35 + (1 - r) * 0.25, i, j);
                    if (j == static_cast<int>(8 - 3 * (1 - r)) && i > 4 && i < 9) px = s.water[4];
                    c.Set(i, j, px);
                }
            break;
        case kForestFloor:
            for (int a = 0; a < 7; ++a) {
                double ang = a * 2 * kPi / 7 + 0.3;
                int x = static_cast<int>(std::lround(7.5 + std::cos(ang) * 5.2));
                int y = static_cast<int>(std::lround(7.5 + std::sin(ang) * 4.6));
                Color cap = a % 2 ? 0xe04040 : 0xf0e8d8;
                c.Set(x, y + 1, 0xe8dcc0);
                c.Set(x - 1, y, cap);
                c.Set(x, y, cap);
                c.Set(x + 1, y, Mix(cap, kInk, 0.35));
                c.Set(x, y - 1, Mix(cap, 0xffffff, 0.4));
            }
            c.Tint(7, 7, s.accent, 0.35);
            c.Tint(8, 8, s.accent, 0.25);
            break;
    }
}

// The shadow a wall throws on the floor at its foot: deep under the wall, gone six rows down.
void FootShadow(Cell& c) {
    const double depth[6] = {0.62, 0.5, 0.38, 0.26, 0.15, 0.07};
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 16; ++i) {
            double t = depth[j];
            // A ragged lower edge, dithered.
            if (j >= 3 && ((i + j) % 2 == 0)) t *= 0.6;
            c.Darken(i, j, t);
        }
}

// ---- Wall tops ----------------------------------------------------------------------------

void RockTop(Cell& c, const LookStyle& s, int seed) {
    // Rough rock seen from above: big lumps, each lit on its upper left, in dark cracks.
    Regions r = Mosaic(2, seed, 0.8);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(i, j, s.top[0]);
    Bevel(c, r, s.top, 1, seed);
}

// A canopy of leaves: clusters lit at their upper left, drawn round the cell's edges so that
// the canopy runs on into the next cell.
void LeafTop(Cell& c, const LookStyle& s, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(i, j, Shade(s.top, 0.15 + TileNoise(i, j, 8, seed) * 0.2, i, j));
    for (int k = 0; k < 7; ++k) {
        double cx = Hash(k, 11, seed) * 16, cy = Hash(k, 12, seed) * 16, r = 2.4 + Hash(k, 13, seed) * 1.6;
        for (int j = -4; j < 20; ++j)
            for (int i = -4; i < 20; ++i)
                for (int oy = -16; oy <= 16; oy += 16)
                    for (int ox = -16; ox <= 16; ox += 16) {
                        double dx = i + 0.5 - cx - ox, dy = j + 0.5 - cy - oy;
                        double d = std::sqrt(dx * dx + dy * dy);
                        if (d > r || i < 0 || j < 0 || i > 15 || j > 15) continue;
                        double lit = (-dx - dy) / (r * 1.4);
                        c.Set(i, j, Shade(s.top, 0.5 + lit * 0.45 - (d / r) * 0.15, i, j));
                        if (d > r - 0.8 && dx + dy > 0) c.Set(i, j, s.top[0]);
                    }
    }
}

// The top of a wall: its texture, then a lit rim on every side that meets open floor, and a
// bright lip where it falls away into a lit front below.
void WallTop(Cell& c, const LookStyle& s, int mask, int seed) {
    if (s.wall == kEarthBank) LeafTop(c, s, seed);
    else RockTop(c, s, seed);
    Color rimLight = s.rim, rimMid = Mix(s.rim, s.top[2], 0.55), sideDark = Mix(s.top[0], kInk, 0.5);
    if (mask & 1) {  // open above
        for (int i = 0; i < 16; ++i) {
            c.Set(i, 0, rimMid);
            c.Set(i, 1, Mix(c.Get(i, 1), rimMid, 0.4));
        }
    }
    if (mask & 8) {  // open to the left
        for (int j = 0; j < 16; ++j) {
            c.Set(0, j, rimLight);
            c.Set(1, j, Mix(c.Get(1, j), rimMid, 0.5));
        }
    }
    if (mask & 2) {  // open to the right: the rock's side falls away in shade
        for (int j = 0; j < 16; ++j) {
            c.Set(15, j, sideDark);
            c.Set(14, j, Mix(c.Get(14, j), rimMid, 0.35));
        }
    }
    if (mask & 4) {  // a front below: the edge catches the light
        for (int i = 0; i < 16; ++i) {
            c.Set(i, 15, rimLight);
            c.Set(i, 14, Mix(c.Get(i, 14), rimMid, 0.5));
        }
        if (mask & 2) c.Set(15, 15, rimMid);
    }
    if ((mask & 1) && (mask & 8)) c.Set(0, 0, Mix(rimLight, 0xffffff, 0.3));
    if (s.wall == kEarthBank && (mask & 5)) {
        // Leaves hang over the canopy's edge.
        for (int i = 0; i < 16; ++i) {
            if (mask & 4 && Hash(i, 21, seed) > 0.55) c.Set(i, 14, s.green[3]);
            if (mask & 1 && Hash(i, 22, seed) > 0.6) c.Set(i, 1, s.green[3]);
        }
    }
}

// ---- Wall fronts --------------------------------------------------------------------------

// Courses of blocks from row `from` down; rows 14 and 15 are the dark foot of the wall.
void Courses(Cell& c, const LookStyle& s, int from, int seed) {
    std::vector<Course> courses;
    if (s.wall == kAshlar) {
        courses = {{from, 5, {3, 11}}, {from + 5, 5, {7, 15}}, {from + 10, 5, {3, 11}}};
    } else {
        courses = {{from, 4, {5, 12}}, {from + 4, 5, {1, 8}}, {from + 9, 4, {4, 13}}, {from + 13, 4, {9}}};
    }
    Regions r = Masonry(courses);
    for (int j = from; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(i, j, s.face[1]);
    Bevel(c, r, s.face, s.wall == kAshlar ? 3 : 3, seed, from, 14);
    // The lower courses lie deeper in the gloom.
    for (int j = from; j < 14; ++j)
        for (int i = 0; i < 16; ++i) c.Darken(i, j, (j - from) * 0.012);
    // The foot: a darker plinth, and the deepest shade where the wall meets the floor.
    for (int i = 0; i < 16; ++i) {
        c.Set(i, 14, Mix(s.face[1], s.face[0], 0.3));
        c.Set(i, 15, Mix(s.face[0], kInk, 0.4));
    }
}

void MossDrips(Cell& c, const LookStyle& s, int from, int seed, double amount) {
    for (int i = 0; i < 16; ++i) {
        int length = static_cast<int>(Hash(i, 31, seed) * 6 * amount);
        if (Hash(i / 2, 32, seed) < 0.35) length = length / 3;
        for (int k = 0; k < length; ++k) c.Set(i, from + k, s.green[k == length - 1 ? 1 : k == 0 ? 3 : 2]);
    }
}

void Roots(Cell& c, const LookStyle& s, int from, int seed) {
    // Earth: a grainy bank with stones in it, roots winding down, leaves over the top.
    for (int j = from; j < 14; ++j)
        for (int i = 0; i < 16; ++i) {
            double t = 0.5 + (TileFractal(i, j, seed + 2) - 0.5) * 0.45 - (j - from) * 0.012;
            c.Set(i, j, Shade(s.face, t, i, j));
        }
    for (int k = 0; k < 2; ++k) {
        int x = 2 + static_cast<int>(Hash(k, 40, seed) * 12), y = from + 3 + static_cast<int>(Hash(k, 41, seed) * 7);
        c.Set(x, y, 0x6a655c);
        c.Set(x + 1, y, 0x58544c);
        c.Set(x, y - 1, 0x7e786c);
        c.Set(x + 1, y + 1, 0x2e2a24);
    }
    for (int k = 0; k < 2; ++k) {
        int x = 3 + static_cast<int>(Hash(k, 42, seed) * 10);
        for (int y = from; y < 13; ++y) {
            c.Set(x, y, 0x2a1a0e);
            c.Set(x - 1, y, Mix(c.Get(x - 1, y), 0x5a4028, 0.5));
            if (Hash(y, 43 + k, seed) > 0.6) x += Hash(y, 45, seed) > 0.5 ? 1 : -1;
        }
    }
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < static_cast<int>(Hash(i, 46, seed) * 3); ++k) c.Set(i, from + k, s.green[3 - k]);
    for (int i = 0; i < 16; ++i) {
        c.Set(i, 14, Mix(s.face[1], 0x1a120a, 0.3));
        c.Set(i, 15, Mix(s.face[0], kInk, 0.4));
    }
}

void Lamp(Cell& c, const LookStyle& s, int x, int y, bool torch) {
    // The warm glow first, then the iron and the flame.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double d = std::sqrt((i - x) * (i - x) + (j - y) * (j - y));
            if (d < 7) c.Tint(i, j, 0xffc870, (1 - d / 7) * 0.55);
        }
    if (torch) {
        for (int k = 0; k < 6; ++k) c.Set(x - 1 + k / 3, y + 2 + k, k < 2 ? 0x3a2a1a : 0x6a4424);
    } else {
        c.Set(x, y + 5, 0x2a2420);
        c.Set(x, y + 4, 0x3a3430);
        c.Set(x - 1, y + 4, 0x2a2420);
        c.Set(x - 2, y + 3, 0x2a2420);
        for (int j = y; j <= y + 3; ++j)
            for (int i = x - 1; i <= x + 1; ++i) c.Set(i, j, j == y || j == y + 3 ? 0x8a6a30 : 0xffe8a0);
    }
    c.Set(x, y - 1, s.accent);
    c.Set(x, y - 2, 0xfff6d0);
    c.Set(x - 1, y, s.accent);
    c.Set(x + 1, y, Mix(s.accent, 0xff6020, 0.4));
    c.Set(x, y, 0xffffff);
    if (torch) c.Set(x, y + 1, 0xff8030);
}

void Decor(Cell& c, const LookStyle& s, DecorKind kind, int from) {
    switch (kind) {
        case kWallLamp: Lamp(c, s, 8, from + 4, false); break;
        case kTorch: Lamp(c, s, 8, from + 3, true); break;
        case kBanner: {
            // The guild's banner: deep red with a brass rod, a pale moon and a fringe.
            for (int i = 3; i <= 12; ++i) c.Set(i, from, 0xb08a40);
            for (int j = from + 1; j <= from + 10; ++j)
                for (int i = 4; i <= 11; ++i) {
                    Color cloth = i == 4 ? 0xc84050 : i == 11 ? 0x601820 : 0x9a2a36;
                    if (j == from + 10 && (i % 2 == 0)) continue;
                    c.Set(i, j, cloth);
                }
            for (int j = from + 1; j <= from + 9; ++j) {
                c.Set(5, j, 0xd8b050);
                c.Set(10, j, 0xa08038);
            }
            c.Set(7, from + 4, 0xf0ecd8);
            c.Set(8, from + 4, 0xf0ecd8);
            c.Set(7, from + 5, 0xf0ecd8);
            c.Set(8, from + 5, 0xb0a890);
            c.Set(6, from + 5, 0xf0ecd8);
            c.Set(7, from + 6, 0xd0c8b0);
            break;
        }
        case kCrack: {
            int x = 9;
            for (int j = from; j < 14; ++j) {
                c.Set(x, j, s.face[0]);
                c.Set(x + 1, j, Mix(s.face[3], 0xffffff, 0.1));
                x += (j % 3 == 0) ? -1 : (j % 4 == 0 ? 1 : 0);
            }
            c.Set(5, 13, s.face[3]);
            c.Set(6, 13, s.face[2]);
            c.Set(11, 13, s.face[3]);
            break;
        }
        case kGlowCaps: {
            const int caps[4][2] = {{5, 11}, {7, 12}, {9, 10}, {11, 12}};
            for (int j = from; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double d = std::sqrt((i - 8) * (i - 8) + (j - 11.5) * (j - 11.5));
                    if (d < 6) c.Tint(i, j, s.accent, (1 - d / 6) * 0.35);
                }
            for (auto& k : caps) {
                c.Set(k[0], k[1] + 1, 0xc0e0d0);
                c.Set(k[0] - 1, k[1], s.accent);
                c.Set(k[0], k[1], Mix(s.accent, 0xffffff, 0.5));
                c.Set(k[0] + 1, k[1], Mix(s.accent, 0x106060, 0.4));
            }
            break;
        }
        case kSeep:
            for (int j = from; j < 15; ++j) {
                c.Darken(7, j, 0.35);
                c.Darken(8, j, 0.45);
                c.Darken(9, j, 0.25);
                if (j % 5 == 2) c.Set(8, j, Mix(s.water[4], s.face[3], 0.4));
            }
            c.Set(8, 15, s.water[3]);
            c.Set(7, 15, s.water[2]);
            c.Set(9, 15, s.water[2]);
            break;
        case kIvy:
            for (int k = 0; k < 3; ++k) {
                int x = 3 + k * 5;
                for (int j = from; j < from + 9 + k; ++j) {
                    c.Set(x, j, s.green[1]);
                    if (j % 2 == 0) c.Set(x + 1, j, s.green[3]);
                    else c.Set(x - 1, j, s.green[2]);
                }
            }
            c.Set(4, from + 5, s.accent);
            c.Set(9, from + 7, 0xfff0f8);
            c.Set(13, from + 4, s.accent);
            break;
        case kHollow:
            for (int j = from + 3; j <= from + 9; ++j)
                for (int i = 5; i <= 11; ++i) {
                    double dx = (i - 8) / 3.6, dy = (j - from - 6.5) / 3.8;
                    if (dx * dx + dy * dy > 1) continue;
                    c.Set(i, j, dx * dx + dy * dy > 0.6 ? 0x1a120a : 0x0a0806);
                }
            c.Set(6, from + 9, 0xe8c870);
            c.Set(7, from + 9, 0xf0dca0);
            c.Set(10, from + 9, 0xe8c870);
            break;
    }
}

// The front of a wall with floor below it: + 1 open to the left, + 2 open to the right, + 4
// open above (the wall's top shows in the upper rows).
void WallFace(Cell& c, const LookStyle& s, int mask, int seed, int decor) {
    int from = 0;
    if (mask & 4) {
        Cell top;
        WallTop(top, s, 1 | 4, seed + 50);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 16; ++i) c.Set(i, j, top.Get(i, j < 4 ? j : 15));
        from = 5;
    }
    if (s.wall == kEarthBank) {
        Roots(c, s, from, seed);
    } else {
        Courses(c, s, from, seed);
        if (s.wall == kMossyStone) MossDrips(c, s, from, seed, 1.0);
    }
    if (from == 0) {
        // The shade under the lip of the top above.
        for (int i = 0; i < 16; ++i) c.Darken(i, 0, 0.35);
    }
    if (decor >= 0) Decor(c, s, static_cast<DecorKind>(decor), from);
    if (mask & 1) {  // the lit corner where the wall turns away to the left
        for (int j = from; j < 15; ++j) {
            c.Set(0, j, Mix(s.face[4], 0xffffff, 0.15));
            c.Tint(1, j, s.face[4], 0.4);
        }
    }
    if (mask & 2) {  // the shaded corner on the right
        for (int j = from; j < 16; ++j) {
            c.Set(15, j, s.face[0]);
            c.Darken(14, j, 0.3);
        }
    }
}

// ---- Water --------------------------------------------------------------------------------

void WaterCell(Cell& c, const LookStyle& s, int banks, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double wave = std::sin(2 * kPi * (2 * i + j) / 16.0 + TileNoise(i, j, 8, seed) * 2.0);
            double t = 0.42 + wave * 0.12 + (TileNoise(i, j, 4, seed + 1) - 0.5) * 0.16;
            Color px = Shade(s.water, t, i, j);
            if (wave > 0.92 && j % 4 == 1) px = s.water[4];
            c.Set(i, j, px);
        }
    Color bank = s.floor == kForestFloor ? s.green[2] : s.ground[4];
    Color bankDark = s.floor == kForestFloor ? s.green[1] : s.ground[2];
    if (banks & 1) {  // the bank above throws a shadow on the water
        for (int i = 0; i < 16; ++i) {
            c.Set(i, 0, bank);
            c.Set(i, 1, bankDark);
            c.Darken(i, 2, 0.45);
            c.Darken(i, 3, 0.25);
        }
    }
    if (banks & 8) {
        for (int j = 0; j < 16; ++j) {
            c.Set(0, j, bank);
            c.Darken(1, j, 0.35);
        }
    }
    if (banks & 2) {
        for (int j = 0; j < 16; ++j) {
            c.Set(15, j, bankDark);
            c.Tint(14, j, s.water[4], 0.25);
        }
    }
    if (banks & 4) {  // a lit rim and a line of foam along the near bank
        for (int i = 0; i < 16; ++i) {
            c.Tint(i, 14, s.water[5], 0.45);
            c.Set(i, 15, bank);
        }
    }
    if (s.floor == kForestFloor && ((banks & 9) == 9 || (banks & 6) == 6)) {
        // A lily pad.
        for (int j = 6; j <= 10; ++j)
            for (int i = 6; i <= 11; ++i) {
                double dx = i - 8.5, dy = j - 8;
                if (dx * dx + dy * dy * 1.4 > 7 || (i >= 9 && j == 8)) continue;
                c.Set(i, j, dx + dy < 0 ? s.green[3] : s.green[2]);
            }
        c.Set(7, 7, 0xffd0e8);
    }
}

// ---- Pillars and trees --------------------------------------------------------------------

void Pillar(Cell& c, const LookStyle& s, int seed) {
    DrawFloor(c, s, seed);
    // The shadow it throws to the lower right.
    for (int j = 9; j < 16; ++j)
        for (int i = 8; i < 16; ++i)
            if (i - 8 + (15 - j) < 9) c.Darken(i, j, 0.35);
    Canvas shape(16, 16, 0xFE01FE);
    auto set = [&](int i, int j, Color col) { shape.Set(i, j, col); };
    if (s.pillar == kTree) {
        for (int j = 10; j < 16; ++j)
            for (int i = 6; i <= 9; ++i) set(i, j, i == 6 ? 0x7a5a38 : i == 9 ? 0x3a2616 : 0x5a3e24);
        set(5, 15, 0x5a3e24);
        set(10, 15, 0x3a2616);
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 16; ++i) {
                double dx = i + 0.5 - 8, dy = j + 0.5 - 6;
                double d = std::sqrt(dx * dx + dy * dy * 1.1);
                if (d > 7.2 + (TileNoise(i, j, 2, seed) - 0.5) * 1.4) continue;
                double lit = (-dx - dy) / 9.0;
                Color leaf = Shade(s.green, 0.35 + lit * 0.6 + (TileNoise(i, j, 4, seed + 3) - 0.5) * 0.3, i, j);
                set(i, j, leaf);
            }
        set(5, 3, s.green[4]);
        set(6, 2, s.green[4]);
        set(4, 5, s.green[4]);
    } else {
        int top = s.pillar == kBrokenColumn ? 4 : 0;
        const double profile[10] = {0.74, 0.88, 0.92, 0.86, 0.76, 0.66, 0.56, 0.46, 0.36, 0.28};
        for (int j = top + 2; j < 14; ++j)
            for (int i = 3; i < 13; ++i) {
                double t = profile[i - 3] - (j > 11 ? 0.05 : 0);
                if (i % 3 == 1 && s.pillar == kColumn) t -= 0.07;
                set(i, j, Shade(s.face, t, i, j));
            }
        // The capital (or the broken top) and the base.
        for (int i = 2; i < 14; ++i) {
            double t = i < 8 ? 0.85 : 0.55;
            if (s.pillar == kBrokenColumn) {
                int h = top + static_cast<int>(Hash(i, 51, seed) * 3);
                for (int j = h; j < top + 2; ++j)
                    if (i > 2 && i < 13) set(i, j, Shade(s.face, j == h ? 0.9 : 0.6, i, j));
            } else {
                set(i, top, Shade(s.face, 0.95, i, top));
                set(i, top + 1, Shade(s.face, t, i, top + 1));
            }
            set(i, 14, Shade(s.face, t - 0.1, i, 14));
            set(i, 15, Shade(s.face, t - 0.3, i, 15));
        }
        if (s.pillar == kMossyColumn) {
            for (int i = 3; i < 13; ++i) {
                int length = static_cast<int>(Hash(i, 52, seed) * 5);
                for (int k = 0; k < length; ++k) set(i, top + 1 + k, s.green[k == 0 ? 3 : 2]);
            }
            set(5, 12, s.green[2]);
            set(6, 13, s.green[1]);
        }
        if (s.pillar == kBrokenColumn) {
            set(2, 15, s.face[3]);
            set(13, 14, s.face[2]);
            set(14, 15, s.face[1]);
        }
    }
    Outline(shape, 0, 0, 16, 16, kInk);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            if (!shape.IsKey(i, j)) c.Set(i, j, shape.Get(i, j));
}

void DrawLook(Canvas& canvas, const TileLook& look, const LookStyle& s, int seed) {
    Cell floors[3];
    for (Cell& f : floors) DrawFloor(f, s, seed);
    Wear(floors[1], s, seed);
    Inlay(floors[2], s, seed);
    for (int k = 0; k < 3; ++k) {
        Put(canvas, look.floors[k], floors[k]);
        Cell shaded = floors[k];
        FootShadow(shaded);
        Put(canvas, look.shadows[k], shaded);
    }
    for (int mask = 0; mask < 16; ++mask) {
        Cell c;
        WallTop(c, s, mask, seed + 20);
        Put(canvas, LookCell(look, kLookTop + mask), c);
    }
    Cell plainB, plainC;
    WallTop(plainB, s, 0, seed + 21);
    WallTop(plainC, s, 0, seed + 22);
    Put(canvas, LookCell(look, kLookTopPlainB), plainB);
    Put(canvas, LookCell(look, kLookTopPlainC), plainC);
    for (int mask = 0; mask < 8; ++mask) {
        Cell c;
        WallFace(c, s, mask, seed + 30, -1);
        Put(canvas, LookCell(look, kLookFace + mask), c);
    }
    Cell decorA, decorB;
    WallFace(decorA, s, 0, seed + 30, s.decorA);
    WallFace(decorB, s, 0, seed + 30, s.decorB);
    Put(canvas, LookCell(look, kLookFaceDecorA), decorA);
    Put(canvas, LookCell(look, kLookFaceDecorB), decorB);
    for (int banks = 0; banks < 16; ++banks) {
        Cell c;
        WaterCell(c, s, banks, seed + 40);
        Put(canvas, LookCell(look, kLookWater + banks), c);
    }
    Cell pillar;
    Pillar(pillar, s, seed);
    Put(canvas, LookCell(look, kLookPillar), pillar);
}

}  // namespace

void DrawDungeonLooks(Canvas& c) {
    const std::vector<LookStyle>& styles = Styles();
    for (const TileLook& look : kTileLooks) {
        for (size_t k = 0; k < styles.size(); ++k) {
            if (std::string(styles[k].name) == look.name) DrawLook(c, look, styles[k], 700 + 37 * static_cast<int>(k));
        }
    }
}
