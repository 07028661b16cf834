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

enum FloorKind { kSlabs, kFlagstones, kCobbles, kForestFloor, kCryptFlags, kEmberRock, kMarble, kBlackMarble };
enum WallKind { kAshlar, kRoughStone, kMossyStone, kEarthBank, kMagmaRock, kPanelled, kGildedAshlar };
enum PillarKind { kColumn, kBrokenColumn, kMossyColumn, kTree, kGiltColumn, kStalagmite };
enum DecorKind {
    kWallLamp, kBanner, kTorch, kCrack, kGlowCaps, kSeep, kIvy, kHollow,
    kWard, kNiche, kEmberVein, kMirror, kSealBanner,
};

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
    std::vector<Color> carpet;  // the carpet's cloth, dark to light (looks that have one)
    Color trim = 0;             // the carpet's border
};

const std::vector<LookStyle>& Styles() {
    static const std::vector<LookStyle> kStyles = {
        // The great hall under the town: smooth warm slabs, dressed blocks, lamps and banners.
        {"hall", kSlabs, kAshlar, kColumn, kWallLamp, kBanner,
         Ramp({0x2c241e, 0x5c4e40, 0x8a7862, 0xb4a184, 0xd2c2a2}, 6),
         Ramp({0x120e0c, 0x241e1a, 0x3a322a, 0x52473c}, 5),
         Ramp({0x2e261e, 0x5a4c3c, 0x8c7a62, 0xb8a484, 0xdccaa6}, 6),
         Ramp({0x081428, 0x163c68, 0x2c6aa2, 0x62a4d8, 0xc4ecff}, 6), 0xcdb894, 0xf0c050,
         Ramp({0x1e3418, 0x3a6a2a, 0x70a040}, 5), {}, 0},
        // The first floor: rough-cut flagstones and blocks, torches in the walls.
        {"b1", kFlagstones, kRoughStone, kBrokenColumn, kTorch, kCrack,
         Ramp({0x1e1a18, 0x3e3834, 0x5e5650, 0x7e746a, 0x9c9184}, 6),
         Ramp({0x0c0a0a, 0x1c1917, 0x2e2a26, 0x433d37}, 5),
         Ramp({0x262220, 0x48403a, 0x6c6258, 0x928676, 0xb6a992}, 6),
         Ramp({0x040a14, 0x0c2440, 0x1e4a74, 0x4680b0, 0xa8d4f0}, 6), 0x9a9080, 0x70c8ff,
         Ramp({0x1c2a16, 0x34502a, 0x5a7a3c}, 5), {}, 0},
        // The second floor: damp cobbles and moss, green-grey stone, glowing fungus.
        {"b2", kCobbles, kMossyStone, kMossyColumn, kGlowCaps, kSeep,
         Ramp({0x141a16, 0x2c3630, 0x46524a, 0x627066, 0x808e82}, 6),
         Ramp({0x080c0a, 0x141c16, 0x222c24, 0x343f35}, 5),
         Ramp({0x1c221e, 0x38423a, 0x56625a, 0x76847a, 0x98a698}, 6),
         Ramp({0x04100c, 0x0c2a22, 0x1a4c3e, 0x38806a, 0x98d8c0}, 6), 0x8a9a8a, 0x60f0e0,
         Ramp({0x122a10, 0x2a5a20, 0x4e8a30, 0x8ac050}, 5), {}, 0},
        // The forest floor: grass and earth, canopies for walls, earthen banks with roots.
        {"b3", kForestFloor, kEarthBank, kTree, kIvy, kHollow,
         Ramp({0x16220e, 0x2a4016, 0x42601e, 0x5e7e2a, 0x82a03c}, 6),
         Ramp({0x06120a, 0x102a16, 0x1c4222, 0x2c5e30, 0x468a40}, 5),
         Ramp({0x1e160e, 0x3a2c1c, 0x5a4630, 0x7a6244, 0x9a8060}, 6),
         Ramp({0x041614, 0x0a302c, 0x145a50, 0x2e8a7a, 0x8ad0c0}, 6), 0x7aa048, 0xff90d0,
         Ramp({0x0e2a12, 0x22501e, 0x3e7a2c, 0x6aa83c, 0xa8d860}, 5), {}, 0},
        // The sealed crypts: cold grey-blue flagstones and dressed blocks, pale wards glowing
        // in the walls, burial niches, still black water.
        {"sealed", kCryptFlags, kAshlar, kColumn, kWard, kNiche,
         Ramp({0x20242c, 0x343a46, 0x464e5c, 0x5a6272, 0x767f90}, 6),
         Ramp({0x0a0c12, 0x161a22, 0x242a36, 0x363e4c}, 5),
         Ramp({0x1e222c, 0x3a4252, 0x586274, 0x7c869a, 0xa6b0c2}, 6),
         Ramp({0x04080e, 0x0e1a2a, 0x1e3246, 0x3e5a74, 0x90aac4}, 6), 0x9aa6ba, 0x8ad8ff,
         Ramp({0x1a2420, 0x2e3e36, 0x4a5e50}, 5), {}, 0},
        // The demons' deep: dark red rock split by glowing seams, braziers, pools of fire.
        {"deep", kEmberRock, kMagmaRock, kStalagmite, kTorch, kEmberVein,
         Ramp({0x160606, 0x2e0e0c, 0x4a1a14, 0x682a1e, 0x8a3e2a}, 6),
         Ramp({0x050101, 0x0c0303, 0x160605, 0x220a08}, 5),
         Ramp({0x1e0806, 0x3a120c, 0x5a2016, 0x7a3222, 0x9c4a30}, 6),
         Ramp({0x400800, 0x8a1a04, 0xd04010, 0xff8a20, 0xffe080}, 6), 0xa85a40, 0xff8a24,
         Ramp({0x1a1614, 0x3a3230, 0x5e5450}, 5), {}, 0},
        // The Mirage Mansion: pale marble, panelled walls hung with mirrors and sconces, red
        // carpets with gold borders, a clear pool.
        {"mansion", kMarble, kPanelled, kColumn, kMirror, kWallLamp,
         Ramp({0x7e7e88, 0xa4a4ae, 0xc2c2ca, 0xd8d8de, 0xeeeef2}, 6),
         Ramp({0x0a1418, 0x142430, 0x203844, 0x2e4c5a}, 5),
         Ramp({0x5e5e6a, 0x8e8e9a, 0xb4b4be, 0xd2d2da, 0xf0f0f4}, 6),
         Ramp({0x0c2030, 0x1e4a66, 0x3a7aa0, 0x7ab8d8, 0xd8f4ff}, 6), 0xe8d8a8, 0xe8c060,
         Ramp({0x1e3418, 0x3a6a2a, 0x70a040}, 5),
         Ramp({0x3a0810, 0x6a1020, 0x9a1c2e, 0xc02c40}, 5), 0xe0b850},
        // The sealed king's hall: black stone and black marble ruled in gold, gold sconces,
        // black banners with the seal, a crimson carpet to the throne.
        {"throne", kBlackMarble, kGildedAshlar, kGiltColumn, kWallLamp, kSealBanner,
         Ramp({0x0c0a10, 0x1a1620, 0x2a2432, 0x3c3448, 0x544a62}, 6),
         Ramp({0x030204, 0x0a080c, 0x141018, 0x1e1a24}, 5),
         Ramp({0x0c0a0e, 0x1a161e, 0x2a2430, 0x3c3444, 0x544a5c}, 6),
         Ramp({0x06020c, 0x160830, 0x2a1060, 0x5030a0, 0xb090ff}, 6), 0xc8a048, 0xf0c040,
         Ramp({0x2a2008, 0x5a4418, 0x9a7a30}, 5),
         Ramp({0x1a0610, 0x3a0c20, 0x5e1434, 0x842048}, 5), 0xf0c850},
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

// Dark red rock in broken plates; a few of the cracks between them glow with embers.
void EmberRock(Cell& c, const LookStyle& s, int seed) {
    Regions r = Mosaic(2, seed, 0.9);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            int st = r.At(i, j);
            if (st < 0) {
                c.Set(i, j, s.ground[0]);
                continue;
            }
            double t = 0.54 + (Hash(st, 3, seed) - 0.5) * 0.16 + (TileFractal(i, j, seed + 2) - 0.5) * 0.3;
            bool edgeUp = r.At(i, j - 1) != st || r.At(i - 1, j) != st;
            bool edgeDown = r.At(i, j + 1) != st || r.At(i + 1, j) != st;
            if (edgeUp) t += 0.14;
            else if (edgeDown) t -= 0.12;
            c.Set(i, j, Shade(s.ground, t, i, j));
        }
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            if (r.At(i, j) >= 0) continue;
            double n = TileNoise(i, j, 4, seed + 5);
            if (n > 0.7) c.Set(i, j, Mix(s.accent, s.ground[0], 0.55 - (n - 0.7) * 1.2));
        }
}

// Pale marble in a checker of four squares a cell, each square with its own faint veins.
void Marble(Cell& c, const LookStyle& s, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            bool dark = ((i / 8) + (j / 8)) % 2 == 1;
            double v = std::sin((i * 0.7 + j * 0.45) + TileFractal(i, j, seed + (dark ? 3 : 0)) * 5.0);
            double t = (dark ? 0.42 : 0.72) + v * 0.06;
            if (std::fabs(v) > 0.97) t -= 0.14;  // a vein
            Color px = Shade(s.ground, t, i, j);
            if (i % 8 == 7 || j % 8 == 7) px = Mix(px, s.ground[0], 0.35);  // the fine joint
            if ((i % 8 == 0 || j % 8 == 0) && !dark) px = Mix(px, 0xffffff, 0.2);
            c.Set(i, j, px);
        }
}

// One polished black slab a cell, ruled in gold along its upper and left edges (so that the
// slabs make a golden grid), with a soft gleam across it.
void BlackMarble(Cell& c, const LookStyle& s, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double t = 0.35 + (TileFractal(i, j, seed) - 0.5) * 0.25;
            int d = i + j;
            if (d > 9 && d < 14) t += 0.18;  // the gleam
            c.Set(i, j, Shade(s.ground, t, i, j));
        }
    for (int k = 0; k < 16; ++k) {
        c.Set(k, 0, Mix(s.ground[3], s.ground[2], 0.5));
        c.Set(0, k, Mix(s.ground[3], s.ground[2], 0.5));
        c.Set(k, 15, s.ground[0]);
        c.Set(15, k, s.ground[0]);
    }
    // A gold stud where four slabs meet.
    c.Set(0, 0, Mix(s.accent, 0xffffff, 0.3));
    c.Set(15, 0, s.accent);
    c.Set(0, 15, s.accent);
    c.Set(15, 15, Mix(s.accent, 0x4a3008, 0.4));
    c.Set(1, 0, Mix(s.accent, s.ground[2], 0.5));
    c.Set(0, 1, Mix(s.accent, s.ground[2], 0.5));
}

void DrawFloor(Cell& c, const LookStyle& s, int seed) {
    switch (s.floor) {
        case kSlabs: Slabs(c, s, seed); break;
        case kFlagstones:
        case kCryptFlags: Flagstones(c, s, seed); break;
        case kCobbles: Cobbles(c, s, seed); break;
        case kForestFloor: ForestFloor(c, s, seed); break;
        case kEmberRock: EmberRock(c, s, seed); break;
        case kMarble: Marble(c, s, seed); break;
        case kBlackMarble: BlackMarble(c, s, seed); break;
    }
}

// The worn floor: scuffs and cracks on stone, a carpet of moss, flowers in the grass.
void Wear(Cell& c, const LookStyle& s, int seed) {
    switch (s.floor) {
        case kSlabs:
        case kFlagstones:
        case kCryptFlags:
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
        case kEmberRock:
            // Ash blown along the way, with cinders still glowing in it.
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double n = TileFractal(i, j, seed + 9);
                    if (n > 0.45) c.Tint(i, j, Shade(s.green, 0.3 + (n - 0.45) * 0.8, i, j), 0.55);
                }
            for (int k = 0; k < 4; ++k) {
                int i = 1 + static_cast<int>(Hash(k, 4, seed) * 14), j = 1 + static_cast<int>(Hash(k, 5, seed) * 14);
                c.Set(i, j, s.accent);
                c.Set(i + 1, j, Mix(s.accent, s.ground[0], 0.6));
            }
            break;
        case kMarble:
            // Polished to a mirror: the light of the hall lies across it in a pale band.
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    int d = (i + 16 - j) % 16;
                    if (d < 4) c.Tint(i, j, 0xffffff, 0.35 - d * 0.07);
                    else if (d > 13) c.Tint(i, j, 0xd8f0ff, 0.12);
                }
            break;
        case kBlackMarble:
            // Gold dust on the black stone.
            for (int k = 0; k < 6; ++k) {
                int i = 2 + static_cast<int>(Hash(k, 4, seed) * 12), j = 2 + static_cast<int>(Hash(k, 5, seed) * 12);
                c.Set(i, j, k % 2 ? s.accent : Mix(s.accent, s.ground[2], 0.5));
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
        case kBlackMarble: {
            // A plate of gold, engraved with a lozenge whose points meet its neighbours', so
            // that a dais of them reads as one golden floor.
            const std::vector<Color> gold = Ramp({0x4a3008, 0x8a6418, 0xc89a30, 0xf0c850, 0xfff0b0}, 6);
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double d = std::fabs(i - 7.5) + std::fabs(j - 7.5);
                    double t = 0.5 + (TileFractal(i, j, seed + 4) - 0.5) * 0.2 + (15 - i - j) * 0.01;
                    if (d > 6.6 && d < 7.6) t -= 0.3;
                    if (i == 0 || j == 0) t += 0.2;
                    if (i == 15 || j == 15) t -= 0.35;
                    c.Set(i, j, Shade(gold, t, i, j));
                }
            break;
        }
        case kCryptFlags: {
            // A ward line: a ring with four spokes out to the middles of the sides, so that
            // a field of them joins into one glowing seal.
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double r = std::sqrt((i - 7.5) * (i - 7.5) + (j - 7.5) * (j - 7.5));
                    if (r < 6.5) c.Tint(i, j, s.accent, 0.12 * (1 - r / 6.5));
                    bool ring = r > 4.3 && r < 5.3;
                    bool spoke = ((i == 7 || i == 8) && (j < 3 || j > 12)) || ((j == 7 || j == 8) && (i < 3 || i > 12));
                    if (ring || spoke) c.Set(i, j, Mix(s.accent, s.ground[2], (i + j < 15) ? 0.2 : 0.45));
                }
            c.Set(7, 7, s.accent);
            c.Set(8, 8, Mix(s.accent, s.ground[2], 0.4));
            break;
        }
        case kEmberRock: {
            // A sigil ring burnt into the rock.
            bool gold = false;
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    double r = std::sqrt((i - 7.5) * (i - 7.5) + (j - 7.5) * (j - 7.5));
                    if (r > 4.4 && r < 5.6) c.Set(i, j, (i + j < 15) ? s.accent : Mix(s.accent, 0x401000, 0.45));
                    else if (r < 4.4 && !gold) c.Tint(i, j, s.accent, 0.18 * (1 - r / 4.4));
                    else if (r < 2.0 && gold) c.Set(i, j, Mix(s.accent, 0xffffff, 0.3 - r * 0.1));
                }
            for (int k = 0; k < 4; ++k) {  // four spokes out to the cell's sides
                int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int t = 6; t < 8; ++t) c.Set(7 + dx[k] * t + (dx[k] > 0), 7 + dy[k] * t + (dy[k] > 0), s.accent);
            }
            break;
        }
        case kMarble:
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
    if (s.wall == kAshlar || s.wall == kGildedAshlar) {
        courses = {{from, 5, {3, 11}}, {from + 5, 5, {7, 15}}, {from + 10, 5, {3, 11}}};
    } else {
        courses = {{from, 4, {5, 12}}, {from + 4, 5, {1, 8}}, {from + 9, 4, {4, 13}}, {from + 13, 4, {9}}};
    }
    Regions r = Masonry(courses);
    for (int j = from; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(i, j, s.face[1]);
    Bevel(c, r, s.face, 3, seed, from, 14);
    for (int j = from; j < 14; ++j)
        for (int i = 0; i < 16; ++i) {
            if (r.At(i, j) >= 0) continue;
            if (s.wall == kMagmaRock && TileNoise(i, j, 4, seed + 7) > 0.5)
                c.Set(i, j, Mix(s.accent, s.face[0], 0.35 + (TileNoise(i, j, 2, seed + 8)) * 0.4));  // embers in the joints
            if (s.wall == kGildedAshlar && r.At(i, j - 1) >= 0 && r.At(i, j + 1) < 0)
                c.Set(i, j, Mix(s.accent, s.face[0], 0.45));  // gold along the courses
        }
    // The lower courses lie deeper in the gloom.
    for (int j = from; j < 14; ++j)
        for (int i = 0; i < 16; ++i) c.Darken(i, j, (j - from) * 0.012);
    // The foot: a darker plinth, and the deepest shade where the wall meets the floor.
    for (int i = 0; i < 16; ++i) {
        c.Set(i, 14, Mix(s.face[1], s.face[0], 0.3));
        c.Set(i, 15, Mix(s.face[0], kInk, 0.4));
    }
}

// Pale marble panelling: plain marble above a gilt rail, an inset panel below it, a dark skirting.
void Panelling(Cell& c, const LookStyle& s, int from, int seed) {
    for (int j = from; j < 14; ++j)
        for (int i = 0; i < 16; ++i) {
            double v = std::sin(i * 0.5 + j * 0.9 + TileFractal(i, j, seed) * 4.0);
            double t = 0.62 + v * 0.05 - (j - from) * 0.01;
            if (std::fabs(v) > 0.98) t -= 0.12;
            c.Set(i, j, Shade(s.face, t, i, j));
        }
    int rail = from + (14 - from) / 3;
    for (int i = 0; i < 16; ++i) {
        c.Set(i, rail - 1, Mix(s.accent, 0xffffff, 0.3));
        c.Set(i, rail, s.accent);
        c.Set(i, rail + 1, Mix(s.accent, 0x5a3a10, 0.5));
    }
    // The inset panel: shaded on its upper and left inner edges, lit on the lower and right.
    int top = rail + 3, bottom = 12;
    if (bottom - top >= 2) {
        for (int i = 2; i <= 13; ++i) {
            c.Set(i, top, s.face[1]);
            c.Set(i, bottom, s.face[4]);
        }
        for (int j = top; j <= bottom; ++j) {
            c.Set(2, j, s.face[1]);
            c.Set(13, j, s.face[4]);
        }
    }
    for (int i = 0; i < 16; ++i) {
        c.Set(i, 14, Mix(s.face[1], s.face[0], 0.5));
        c.Set(i, 15, Mix(s.face[0], kInk, 0.5));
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
        case kWard: {
            // A sealing ward cut into the stone, still glowing: a ring, a cross, a soft halo.
            int cx = 8, cy = from + 6;
            for (int j = from; j < 14; ++j)
                for (int i = 0; i < 16; ++i) {
                    double d = std::sqrt((i - cx) * (i - cx) + (j - cy) * (j - cy));
                    if (d < 6.5) c.Tint(i, j, s.accent, (1 - d / 6.5) * 0.3);
                    if (d > 3.4 && d < 4.4) c.Set(i, j, Mix(s.accent, 0xffffff, i + j < cx + cy ? 0.4 : 0.0));
                }
            for (int k = -2; k <= 2; ++k) {
                c.Set(cx + k, cy, s.accent);
                c.Set(cx, cy + k, s.accent);
            }
            c.Set(cx, cy, 0xffffff);
            break;
        }
        case kNiche: {
            // A burial niche: a dark arched recess with a skull resting in it.
            for (int j = from + 2; j <= 12; ++j)
                for (int i = 3; i <= 12; ++i) {
                    double dx = (i - 7.5) / 4.5, dy = (j - (from + 6.0)) / 4.0;
                    if (j < from + 6 && dx * dx + dy * dy > 1) continue;
                    bool edge = i == 3 || i == 12 || (j < from + 6 && dx * dx + dy * dy > 0.7);
                    c.Set(i, j, edge ? s.face[0] : Mix(kInk, s.face[0], 0.3));
                }
            for (int i = 3; i <= 12; ++i) c.Set(i, 13, s.face[4]);  // the lit sill
            const char* skull[4] = {".###.", "#####", "#.#.#", ".###."};
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 5; ++i)
                    if (skull[j][i] == '#') c.Set(6 + i, 9 + j, j == 0 || i == 0 ? 0xe8e4d4 : 0xb8b2a0);
            break;
        }
        case kEmberVein: {
            // A glowing crack running down the rock.
            int x = 8;
            for (int j = from; j < 15; ++j) {
                for (int i = 0; i < 16; ++i) {
                    int d = std::abs(i - x);
                    if (d < 4) c.Tint(i, j, s.accent, 0.3 - d * 0.07);
                }
                c.Set(x, j, Mix(s.accent, 0xfff0a0, 0.4));
                c.Set(x + 1, j, s.accent);
                x += (j % 3 == 0) ? 1 : (j % 5 == 0 ? -1 : 0);
                if (x > 12) x = 12;
            }
            break;
        }
        case kMirror: {
            // A tall mirror in a gilt frame, catching a pale light.
            int x0 = 4, x1 = 11, y0 = from + 1, y1 = 13;
            for (int j = y0; j <= y1; ++j)
                for (int i = x0; i <= x1; ++i) {
                    bool frame = i == x0 || i == x1 || j == y0 || j == y1;
                    Color px;
                    if (frame) px = (i == x0 || j == y0) ? Mix(s.accent, 0xffffff, 0.3) : Mix(s.accent, 0x5a3a10, 0.4);
                    else {
                        double t = 0.35 + (j - y0) * 0.03;
                        px = Shade(s.water, t, i, j);
                        int d = (i - x0) + (j - y0);
                        if (d == 5 || d == 6 || d == 10) px = Mix(px, 0xffffff, 0.6);
                    }
                    c.Set(i, j, px);
                }
            c.Set((x0 + x1) / 2, y0 - 1, s.accent);
            break;
        }
        case kSealBanner: {
            // A black banner on a gold rod, the king's seal in gold on it.
            for (int i = 3; i <= 12; ++i) c.Set(i, from, s.accent);
            for (int j = from + 1; j <= 13; ++j)
                for (int i = 4; i <= 11; ++i) {
                    if (j == 13 && i % 2 == 1) continue;
                    c.Set(i, j, i == 4 ? 0x2a2030 : i == 11 ? 0x060408 : 0x141018);
                }
            for (int j = from + 1; j <= 12; ++j) {
                c.Set(5, j, Mix(s.accent, 0x141018, 0.4));
                c.Set(10, j, Mix(s.accent, 0x141018, 0.6));
            }
            int cy = from + (13 - from) / 2;
            for (int j = cy - 2; j <= cy + 2; ++j)
                for (int i = 6; i <= 9; ++i) {
                    double d = std::sqrt((i - 7.5) * (i - 7.5) + (j - cy) * (j - cy));
                    if (d > 1.2 && d < 2.4) c.Set(i, j, s.accent);
                }
            c.Set(7, cy, 0xfff0b0);
            c.Set(8, cy, s.accent);
            break;
        }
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
    } else if (s.wall == kPanelled) {
        Panelling(c, s, from, seed);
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
    if (s.pillar == kStalagmite) {
        // A spire of rock rising from the floor, lit on its left, an ember seam up its side.
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                double half = 1.0 + j * 0.38;
                double dx = i + 0.5 - 8;
                if (std::fabs(dx) > half) continue;
                double t = 0.55 - dx / half * 0.3 + (TileNoise(i, j, 4, seed + 6) - 0.5) * 0.2;
                set(i, j, Shade(s.face, t, i, j));
            }
        for (int j = 6; j < 15; ++j) set(8 + (j % 4 == 0 ? 1 : 0), j, Mix(s.accent, s.face[1], 0.35));
        set(8, 0, s.face[4]);
    } else if (s.pillar == kTree) {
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
        if (s.pillar == kGiltColumn) {  // a gold capital and base
            for (int i = 2; i < 14; ++i) {
                Color gold = i < 8 ? Mix(s.accent, 0xffffff, 0.25) : Mix(s.accent, 0x4a3008, 0.4);
                set(i, top, gold);
                set(i, top + 1, Mix(gold, 0x4a3008, 0.3));
                set(i, 14, gold);
                set(i, 15, Mix(gold, 0x4a3008, 0.5));
            }
            for (int j = top + 2; j < 14; ++j) set(7, j, Mix(s.accent, s.face[2], 0.6));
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

// ---- Carpets ------------------------------------------------------------------------------

// A carpet cell: the cloth with a small lattice of diamonds, and on each side where the carpet
// ends a border of trim with a dark edge (mask: + 1 above, + 2 right, + 4 below, + 8 left).
void CarpetCell(Cell& c, const LookStyle& s, int mask, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double t = 0.5 + (TileNoise(i, j, 4, seed) - 0.5) * 0.12;
            int d = std::abs((i % 8) - 4) + std::abs((j % 8) - 4);
            Color px = Shade(s.carpet, t, i, j);
            if (d == 3) px = Mix(px, s.trim, 0.35);
            if (d == 0) px = Mix(px, s.trim, 0.6);
            c.Set(i, j, px);
        }
    Color edge = Mix(s.carpet[0], kInk, 0.5), trimDark = Mix(s.trim, s.carpet[0], 0.45);
    auto band = [&](bool horizontal, int at, int inward) {
        for (int k = 0; k < 16; ++k) {
            int a = at, b = at + inward, d = at + 2 * inward;
            if (horizontal) {
                c.Set(k, a, edge);
                c.Set(k, b, k % 4 == 1 ? 0xfff0c0 : s.trim);
                c.Set(k, d, trimDark);
            } else {
                c.Set(a, k, edge);
                c.Set(b, k, k % 4 == 1 ? 0xfff0c0 : s.trim);
                c.Set(d, k, trimDark);
            }
        }
    };
    if (mask & 1) band(true, 0, 1);
    if (mask & 4) band(true, 15, -1);
    if (mask & 8) band(false, 0, 1);
    if (mask & 2) band(false, 15, -1);
    // Where two borders meet, the outer corner is the dark edge and the inner corner trim.
    const int corners[4][4] = {{1, 8, 0, 0}, {1, 2, 15, 0}, {4, 8, 0, 15}, {4, 2, 15, 15}};
    for (const auto& k : corners) {
        if (!(mask & k[0]) || !(mask & k[1])) continue;
        int x = k[2], y = k[3], dx = x == 0 ? 1 : -1, dy = y == 0 ? 1 : -1;
        c.Set(x, y, edge);
        c.Set(x + dx, y + dy, s.trim);
    }
}

// ---- Great features -----------------------------------------------------------------------

// Three wall fronts side by side (48 x 16) with the look's great feature set into them.
struct Wide {
    Color p[16][48];
    void Set(int i, int j, Color c) {
        if (i >= 0 && j >= 0 && i < 48 && j < 16) p[j][i] = c;
    }
    Color Get(int i, int j) const { return p[j][i]; }
};

void SealedDoor(Wide& w, const LookStyle& s) {
    // A double door of dark stone under a round arch, a ward glowing across its seam.
    for (int j = 1; j < 16; ++j)
        for (int i = 8; i < 40; ++i) {
            double dx = (i - 23.5) / 15.5, dy = (j - 9.0) / 8.0;
            if (j < 9 && dx * dx + dy * dy > 1) continue;
            bool rim = j < 9 ? dx * dx + dy * dy > 0.78 : (i < 10 || i > 37);
            Color px = rim ? (i < 24 ? s.face[4] : s.face[2]) : Shade(s.face, 0.22 + (i % 8 == 0 ? -0.08 : 0), i, j);
            if (!rim && (i == 23 || i == 24)) px = s.face[0];
            w.Set(i, j, px);
        }
    for (int j = 3; j < 15; ++j)
        for (int i = 12; i < 36; ++i) {
            double r = std::sqrt((i - 23.5) * (i - 23.5) + (j - 9.0) * (j - 9.0));
            if (r > 4.2 && r < 5.2) w.Set(i, j, Mix(s.accent, 0xffffff, 0.2));
            else if (r < 7) w.Set(i, j, Mix(w.Get(i, j), s.accent, 0.18 * (1 - r / 7)));
        }
    for (int k = -3; k <= 3; ++k) w.Set(23 + k + (k > 0), 9, s.accent);
    for (int i = 8; i < 40; ++i) w.Set(i, 15, Mix(s.face[0], kInk, 0.4));
}

void MansionGate(Wide& w, const LookStyle& s) {
    // Seen from the deep: a pale marble arch with gilt edges, the mirage shimmering in it.
    const std::vector<Color> marble = Ramp({0x8a8a96, 0xb8b8c2, 0xdcdce2, 0xf6f6fa}, 6);
    const std::vector<Color> haze = Ramp({0x3a2a50, 0x6a5a90, 0xa0a0d8, 0xe0e8ff}, 6);
    for (int j = 0; j < 16; ++j)
        for (int i = 4; i < 44; ++i) {
            double dx = (i - 23.5) / 19.5, dy = (j - 10.0) / 10.0;
            if (j < 10 && dx * dx + dy * dy > 1) continue;
            double ix = (i - 23.5) / 14.0, iy = (j - 11.0) / 9.0;
            bool opening = (j >= 11 ? std::fabs(ix) < 1 : ix * ix + iy * iy < 1);
            Color px;
            if (opening) {
                double t = 0.3 + 0.35 * std::sin(i * 0.5 + j * 0.25) * std::sin(j * 0.7) + (15 - j) * 0.02;
                px = Shade(haze, t, i, j);
            } else {
                px = Shade(marble, 0.55 + (i < 24 ? 0.2 : -0.1) - j * 0.015, i, j);
                if ((i == 4 || i == 43) || (j < 10 && dx * dx + dy * dy > 0.9)) px = Mix(s.accent, 0xf0e0b0, 0.5);
            }
            w.Set(i, j, px);
        }
    w.Set(23, 1, 0xfff0b0);
    w.Set(24, 1, 0xe8c060);
}

void GreatMirror(Wide& w, const LookStyle& s) {
    // A mirror as wide as a hall door, in a heavy gilt frame with a crest; its glass shows a
    // pale room, and a light figure stands faint in it.
    for (int j = 0; j < 16; ++j)
        for (int i = 5; i < 43; ++i) {
            bool frame = i < 8 || i > 39 || j < 3 || j > 13;
            Color px;
            if (frame) {
                bool lit = i < 8 || j < 3;
                px = lit ? Mix(s.accent, 0xffffff, (i + j) % 5 == 0 ? 0.5 : 0.2) : Mix(s.accent, 0x5a3a10, 0.45);
                if (i == 5 || j == 0 || i == 42 || j == 15) px = Mix(s.accent, 0x3a2408, 0.6);
            } else {
                double t = 0.55 + (j - 3) * 0.025 - std::fabs(i - 24) * 0.008;
                px = Shade(s.water, t, i, j);
                int d = (i - 8) + (j - 3);
                if (d % 13 == 4 || d % 13 == 5) px = Mix(px, 0xffffff, 0.45);
            }
            w.Set(i, j, px);
        }
    // The faint figure in the glass.
    for (int j = 5; j < 14; ++j)
        for (int i = 22; i < 27; ++i) {
            bool head = j < 8 && std::abs(i - 24) <= 1;
            bool body = j >= 8 && std::abs(i - 24) <= (j - 6) / 2;
            if (head || body) w.Set(i, j, Mix(w.Get(i, j), 0xfff6fa, 0.5));
        }
    for (int i = 20; i < 29; ++i) w.Set(i, 0, s.accent);
    w.Set(24, 1, 0xfff0c0);
}

void Throne(Wide& w, const LookStyle& s) {
    // A high-backed throne of black stone and gold against the wall, drapes to either side.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 48; ++i) {
            bool drape = (i >= 2 && i < 12) || (i >= 36 && i < 46);
            if (!drape) continue;
            int fold = (i % 5);
            Color px = Shade(s.carpet, 0.35 + (fold == 1 ? 0.35 : fold == 3 ? -0.2 : 0.1), i, j);
            if (j == 0) px = s.accent;
            w.Set(i, j, px);
        }
    for (int j = 0; j < 16; ++j)
        for (int i = 15; i < 33; ++i) {
            double back = std::fabs(i - 23.5);
            bool seat = j >= 9 && back < 8.5;
            bool tall = j < 9 && back < 6.5 - (j < 3 ? (3 - j) * 1.2 : 0);
            if (!seat && !tall) continue;
            bool edge = (tall && back > 5.4 - (j < 3 ? (3 - j) * 1.2 : 0)) || (seat && (back > 7.5 || j == 9));
            Color px = edge ? (i < 24 ? Mix(s.accent, 0xffffff, 0.25) : s.accent) : Shade(s.face, 0.3 + (i < 24 ? 0.1 : 0), i, j);
            if (seat && j >= 11 && j <= 12 && back < 6.5) px = Shade(s.carpet, 0.7, i, j);  // the cushion
            w.Set(i, j, px);
        }
    // The seal on the back.
    for (int j = 2; j < 8; ++j)
        for (int i = 20; i < 28; ++i) {
            double r = std::sqrt((i - 23.5) * (i - 23.5) + (j - 4.5) * (j - 4.5));
            if (r > 1.6 && r < 2.6) w.Set(i, j, s.accent);
        }
    w.Set(23, 4, 0xfff0b0);
}

void DrawFeature(Canvas& canvas, const TileLook& look, const LookStyle& s, int seed) {
    void (*paint)(Wide&, const LookStyle&) = nullptr;
    const std::string name = s.name;
    if (name == "sealed") paint = SealedDoor;
    if (name == "deep") paint = MansionGate;
    if (name == "mansion") paint = GreatMirror;
    if (name == "throne") paint = Throne;
    if (!paint) return;
    Wide w;
    for (int k = 0; k < 3; ++k) {
        Cell c;
        WallFace(c, s, 0, seed + 30 + k, -1);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) w.Set(16 * k + i, j, c.p[j][i]);
    }
    paint(w, s);
    for (int k = 0; k < 3; ++k) {
        Cell c;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) c.p[j][i] = w.Get(16 * k + i, j);
        Put(canvas, LookCell(look, kLookFeatureLeft + k), c);
    }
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
    DrawFeature(canvas, look, s, seed);
    if (look.carpet == 0 || s.carpet.empty()) return;
    for (int mask = 0; mask < kCarpetCells; ++mask) {
        Cell c;
        CarpetCell(c, s, mask, seed + 60);
        Put(canvas, look.carpet + mask, c);
    }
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
