// The shifting floors' art: the maze tilesets of the auto-tiler's two groups, the rock seen past
// the walls of each reach, the floor select's hall and panels, the mission clear's sky and
// banner, the examiner's board, the floor select's arrows and the exam token.
//
// An auto tileset with base b (sheet row R = b / 20, column 0) is seen from above, lit from the
// upper left: the floor b; wall tops (the "roof") with a rim where they meet the floor above
// (b-119), left (b-100) or right (b-98) and their corners (b-120, b-118); the roof's front
// edge over a wall face (b-79, with a side rim b-80 / b-78); the small corner notches where two
// rims meet at a diagonal (b-103, b-101, b-63, b-61); and the wall's face, two cells high, under
// the front edge (b-58 upper, b-38 lower, standing on the floor). Every piece repeats every 16
// pixels, so any run of them joins without a seam.
//
// A simple tileset (base b) has only its floor, the cliff under a walkway (b+160) and the lip
// behind it (b+200): the rest is the void of its background band.
#include <cmath>
#include <vector>

#include "tools/pictures/art_topics.h"
#include "tools/pictures/sheets.h"

using art::Canvas;
using art::Color;
using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;

// Value noise that repeats every px by py lattice cells, for pictures that tile.
double PeriodicNoise(double x, double y, int px, int py, int seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto h = [&](int i, int j) { return Hash(((i % px) + px) % px, ((j % py) + py) % py, seed); };
    double a = h(xi, yi), b = h(xi + 1, yi), c = h(xi, yi + 1), d = h(xi + 1, yi + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double PeriodicFractal(double x, double y, int px, int py, int seed, int octaves) {
    double sum = 0, amp = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += PeriodicNoise(x, y, px, py, seed + 31 * o) * amp;
        total += amp;
        x *= 2;
        y *= 2;
        px *= 2;
        py *= 2;
        amp *= 0.5;
    }
    return sum / total;
}

// ---- Auto tilesets -----------------------------------------------------------------------

enum RoofKind { kSlabRoof, kPlateRoof, kCarvedRoof, kBasaltRoof, kMarbleRoof };
enum FaceKind { kSeamFace, kPanelFace, kWardFace, kMagmaFace, kWainscotFace };
enum FloorKind { kSlateFloor, kGratingFloor, kFlagFloor, kRockFloor, kCheckerFloor };

struct MazeStyle {
    int base;
    RoofKind roof;
    FaceKind face;
    FloorKind floor;
    std::vector<Color> top;    // the roof, dark to light
    Color rim;                 // the lit rim where a roof meets open floor
    Color rimShade;            // the shaded rim on its right
    std::vector<Color> wall;   // the face, dark to light
    std::vector<Color> ground; // the floor, dark to light
    Color glow;                // seams, runes, embers, trim
};

const std::vector<MazeStyle>& Styles() {
    static const std::vector<MazeStyle> kStyles = {
        // 揺らぐ石の回廊: indigo stone that shifts, cyan light in its seams.
        {1260, kSlabRoof, kSeamFace, kSlateFloor, Ramp({0x05071a, 0x0c1230, 0x161f46}, 5), 0x8aa6e8, 0x03050e,
         Ramp({0x141a34, 0x26305a, 0x3a4a82, 0x5a6ea8, 0x8296cc}, 6), Ramp({0x222a44, 0x323d62, 0x46537e, 0x5c6a98, 0x7482b0}, 6),
         0x48e4ff},
        // 古の工房: the dwarves' iron plates and brass.
        {1400, kPlateRoof, kPanelFace, kGratingFloor, Ramp({0x08080a, 0x15161a, 0x24262c}, 5), 0xe0b450, 0x040404,
         Ramp({0x24262c, 0x3a3e48, 0x565c68, 0x7a808c, 0xa2a8b2}, 6), Ramp({0x34363c, 0x4a4d55, 0x62666f, 0x7c808a, 0x989ca4}, 6),
         0xffc040},
        // 封印の階: cold carved stone, violet wards.
        {1540, kCarvedRoof, kWardFace, kFlagFloor, Ramp({0x0a0812, 0x151222, 0x221d36}, 5), 0xc4bce0, 0x06050a,
         Ramp({0x22202e, 0x383448, 0x524e68, 0x726e8c, 0x9a96b0}, 6), Ramp({0x322f3e, 0x45415a, 0x5a5672, 0x706c8a, 0x8a86a2}, 6),
         0xb070ff},
        // 深層: basalt, embers in the cracks.
        {1680, kBasaltRoof, kMagmaFace, kRockFloor, Ramp({0x0a0303, 0x180909, 0x280f0c}, 5), 0xd0805c, 0x050101,
         Ramp({0x1e0c08, 0x361610, 0x52241a, 0x703628, 0x924e38}, 6), Ramp({0x3a1c16, 0x52281e, 0x6a3628, 0x824634, 0x9a5a44}, 6),
         0xff8a24},
        // 蜃気楼の館: marble halls, gilt trim.
        {1840, kMarbleRoof, kWainscotFace, kCheckerFloor, Ramp({0x081418, 0x10242c, 0x1c3640}, 5), 0xf0dca0, 0x040a0c,
         Ramp({0x3a3228, 0x6a5e4c, 0x9a8c74, 0xc8bc9e, 0xece2c8}, 6), Ramp({0x1a2a30, 0x2c4650, 0x9a9484, 0xd8d0b8}, 4),
         0xe8c060},
    };
    return kStyles;
}

int TileX(int id) { return 16 * (id % 20); }
int TileY(int id) { return 16 * (id / 20); }

// The roof seen from above: a texture that repeats every 16 pixels.
Color RoofTexel(const MazeStyle& s, int i, int j, int x, int y) {
    double t = 0.45;
    switch (s.roof) {
        case kSlabRoof: {
            // Two slabs with a faint seam, a few lighter flecks.
            bool seam = (i == 7 && j < 8) || (j == 8) || (i == 12 && j > 8);
            t = 0.5 + (Noise(i / 3.0, j / 3.0, s.base) - 0.5) * 0.35;
            if (seam) t = 0.15;
            if (Hash(i, j, s.base + 3) > 0.96) t = 0.85;
            break;
        }
        case kPlateRoof: {
            // An iron plate: raised diamond tread, rivets at the corners.
            bool rivet = (i == 2 || i == 13) && (j == 2 || j == 13);
            t = ((i + j) % 4 == 0 && (i - j + 16) % 4 == 0) ? 0.8 : 0.4;
            t += (Noise(i / 4.0, j / 4.0, s.base) - 0.5) * 0.2;
            if (rivet) return s.glow == 0 ? s.top.back() : Mix(s.top.back(), 0xc0c4cc, 0.5);
            break;
        }
        case kCarvedRoof: {
            // Square flags with a carved ring.
            double dx = i - 7.5, dy = j - 7.5, r = std::sqrt(dx * dx + dy * dy);
            t = 0.45 + (Noise(i / 2.5, j / 2.5, s.base) - 0.5) * 0.3;
            if (r > 4.2 && r < 5.2) t = 0.2;
            if (r > 5.2 && r < 5.9) t = 0.7;
            break;
        }
        case kBasaltRoof: {
            // Basalt columns seen end-on, one hairline crack with an ember glow.
            double n = Noise(i / 2.0, j / 2.0, s.base);
            t = 0.35 + n * 0.4;
            if ((i + j) % 8 == 0 && (i / 8 + j / 8) % 2 == 0) t = 0.12;
            bool crack = j == 5 + i / 3 && i > 3 && i < 11;
            if (crack) return Mix(s.top[0], s.glow, 0.6);
            break;
        }
        case kMarbleRoof: {
            // Dark marble with pale veins.
            double v = std::sin((i + j * 0.6 + Noise(i / 3.0, j / 3.0, s.base) * 5) * 0.9);
            t = 0.45 + v * 0.12;
            if (std::fabs(v) > 0.96) t = 0.9;
            break;
        }
    }
    return Dither(s.top, t, x, y);
}

// Rims: the side or sides of a roof cell that meet open floor, its front edge over a face,
// and the small corner notches.
struct Rims {
    bool top, left, right, front;
    bool notchTopLeft, notchTopRight, notchFrontLeft, notchFrontRight;
};

void RimTop(Canvas& c, int x, int y, const MazeStyle& s, int from, int to) {
    for (int i = from; i <= to; ++i) {
        c.Set(x + i, y, kInk);
        c.Set(x + i, y + 1, s.rim);
        c.Set(x + i, y + 2, Mix(s.rim, s.top[2], 0.55));
    }
}

void RimLeft(Canvas& c, int x, int y, const MazeStyle& s, int from, int to) {
    for (int j = from; j <= to; ++j) {
        c.Set(x, y + j, kInk);
        c.Set(x + 1, y + j, s.rim);
        c.Set(x + 2, y + j, Mix(s.rim, s.top[2], 0.6));
    }
}

void RimRight(Canvas& c, int x, int y, const MazeStyle& s, int from, int to) {
    for (int j = from; j <= to; ++j) {
        c.Set(x + 15, y + j, kInk);
        c.Set(x + 14, y + j, s.rimShade);
        c.Set(x + 13, y + j, Mix(s.rimShade, s.top[1], 0.5));
    }
}

// The front edge: the roof's lip catches the light, then the ledge's dark underside.
void RimFront(Canvas& c, int x, int y, const MazeStyle& s, int from, int to) {
    for (int i = from; i <= to; ++i) {
        c.Set(x + i, y + 13, Mix(s.rim, s.top[2], 0.5));
        c.Set(x + i, y + 14, s.rim);
        c.Set(x + i, y + 15, kInk);
    }
}

void PaintRoof(Canvas& c, int id, const MazeStyle& s, const Rims& r) {
    int x = TileX(id), y = TileY(id);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(x + i, y + j, RoofTexel(s, i, j, x + i, y + j));
    if (r.top) RimTop(c, x, y, s, 0, 15);
    if (r.front) RimFront(c, x, y, s, 0, 15);
    if (r.left) RimLeft(c, x, y, s, r.top ? 1 : 0, 15);
    if (r.right) RimRight(c, x, y, s, r.top ? 1 : 0, 15);
    if (r.left && r.top) c.Set(x + 1, y + 1, Mix(s.rim, 0xffffff, 0.3));
    if (r.right && r.top) {
        c.Set(x + 15, y, kInk);
        c.Set(x + 14, y + 1, Mix(s.rim, s.rimShade, 0.5));
    }
    if (r.front && (r.left || r.right)) {
        int edge = r.left ? 0 : 15;
        c.Set(x + edge, y + 15, kInk);
        c.Set(x + edge, y + 14, kInk);
    }
    // Notches: the two rims of the neighbouring cells meet in this corner.
    if (r.notchTopLeft) {
        c.Set(x, y, kInk);
        c.Set(x + 1, y, kInk);
        c.Set(x, y + 1, kInk);
        c.Set(x + 1, y + 1, s.rim);
    }
    if (r.notchTopRight) {
        c.Set(x + 15, y, kInk);
        c.Set(x + 14, y, kInk);
        c.Set(x + 15, y + 1, kInk);
        c.Set(x + 14, y + 1, s.rimShade);
    }
    if (r.notchFrontLeft) {
        c.Set(x, y + 15, kInk);
        c.Set(x + 1, y + 15, kInk);
        c.Set(x, y + 14, kInk);
        c.Set(x + 1, y + 14, s.rim);
    }
    if (r.notchFrontRight) {
        c.Set(x + 15, y + 15, kInk);
        c.Set(x + 14, y + 15, kInk);
        c.Set(x + 15, y + 14, kInk);
        c.Set(x + 14, y + 14, s.rimShade);
    }
}

// The wall's face, two cells high: v runs 0..31 from under the roof's ledge to the floor.
Color FaceTexel(const MazeStyle& s, int i, int v, int x, int y) {
    const std::vector<Color>& w = s.wall;
    double t = 0.5;
    if (v < 2) return Mix(w[0], kInk, v == 0 ? 0.6 : 0.2);  // the shadow under the ledge
    if (v >= 29) return v == 31 ? Mix(w[0], kInk, 0.5) : w[0];  // the foot of the wall
    switch (s.face) {
        case kSeamFace: {
            // Courses of cut blocks; some mortar seams glow with the shifting light.
            int course = (v - 2) / 7, row = (v - 2) % 7;
            int col = (i + (course % 2) * 8) % 16;
            bool mortar = row == 6 || col == 0;
            t = 0.55 + (Hash(course, (i + (course % 2) * 8) / 16, s.base) - 0.5) * 0.2 +
                (Noise(i / 3.0, v / 3.0, s.base + 5) - 0.5) * 0.2;
            if (row == 0) t += 0.2;
            if (row == 5) t -= 0.15;
            if (col == 1) t += 0.1;
            if (mortar) {
                bool lit = (course == 1 && row == 6) || (course == 2 && col == 0 && (i / 8) % 2 == 0);
                return lit ? Mix(s.glow, w[1], std::fabs(std::sin(i * 0.7)) * 0.5) : w[0];
            }
            break;
        }
        case kPanelFace: {
            // Riveted iron panels with a brass pipe along the middle.
            bool frame = i == 0 || i == 15 || v == 2 || v == 28;
            t = 0.45 + (Noise(i / 4.0, v / 4.0, s.base) - 0.5) * 0.2 - v * 0.004;
            if (frame) t = 0.25;
            if ((i == 2 || i == 13) && (v == 5 || v == 25)) t = 0.95;
            if (v >= 13 && v <= 17) {
                double k = 1.0 - std::fabs(v - 15) / 2.5;
                return Mix(0x5a3a10, s.glow, 0.35 + 0.55 * k);
            }
            if (v == 18) return w[0];
            break;
        }
        case kWardFace: {
            // Large carved blocks; a ward rune glows in the lower course.
            int course = v < 15 ? 0 : 1, row = v < 15 ? v - 2 : v - 15;
            bool mortar = row == 12 || row == 13 || i == 0 || i == 15;
            t = 0.5 + (Noise(i / 3.0, v / 3.0, s.base + course) - 0.5) * 0.25;
            if (row == 0) t += 0.25;
            if (mortar) t = 0.12;
            if (course == 1) {
                double dx = i - 7.5, dy = v - 21.0, r = std::sqrt(dx * dx + dy * dy);
                if (r > 3.2 && r < 4.3) return Mix(s.glow, w[2], 0.25);
                if (std::fabs(dx) < 0.6 && std::fabs(dy) < 2.5) return s.glow;
            }
            break;
        }
        case kMagmaFace: {
            // Rough rock with a crack of embers running across.
            double n = Noise(i / 2.5, v / 2.5, s.base);
            t = 0.3 + n * 0.5 - v * 0.006;
            double crackY = 16 + 4 * std::sin(i * kPi / 8);
            double d = std::fabs(v - crackY);
            if (d < 0.8) return Mix(s.glow, 0xffe080, 0.4);
            if (d < 1.8) return Mix(s.glow, w[1], 0.45);
            break;
        }
        case kWainscotFace: {
            // Papered wall with a gilt rail, dark wood wainscot below.
            if (v < 14) {
                bool stripe = (i % 8) < 2;
                t = stripe ? 0.8 : 0.65;
                if ((i % 8) == 5 && (v % 6) == 3) return s.glow;
            } else if (v < 17) {
                return v == 15 ? s.glow : Mix(s.glow, 0x6a4a18, 0.5);
            } else {
                bool panel = i == 1 || i == 14 || v == 18 || v == 27;
                return panel ? Mix(0x2a1a10, s.glow, 0.3) : Dither(Ramp({0x1e120a, 0x3a2414, 0x5a3a22}, 4),
                                                                    0.5 + (Noise(i / 2.0, v / 6.0, 9) - 0.5) * 0.4, x, y);
            }
            break;
        }
    }
    return Dither(w, t, x, y);
}

void PaintFace(Canvas& c, int upperId, int lowerId, const MazeStyle& s) {
    for (int part = 0; part < 2; ++part) {
        int id = part == 0 ? upperId : lowerId;
        int x = TileX(id), y = TileY(id);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) c.Set(x + i, y + j, FaceTexel(s, i, 16 * part + j, x + i, y + j));
    }
}

Color FloorTexel(const MazeStyle& s, int i, int j, int x, int y) {
    const std::vector<Color>& g = s.ground;
    double t = 0.5;
    switch (s.floor) {
        case kSlateFloor: {
            // Large slate slabs, bevelled: lit on their top and left edges, dark on the others;
            // a rune dot glints in one of them.
            int si = i % 8, sj = j % 8;
            t = 0.5 + (Noise(i / 3.0, j / 3.0, s.base + 11) - 0.5) * 0.25;
            if (si == 0 || sj == 0) t = 0.8;
            if (si == 7 || sj == 7) t = 0.15;
            if (i == 12 && j == 11) return Mix(s.glow, g[3], 0.45);
            break;
        }
        case kGratingFloor: {
            // Checker plate with a seam every 8 pixels.
            bool seam = i % 8 == 7 || j % 8 == 7;
            bool bump = ((i / 2 + j / 2) % 2 == 0) && (i % 2 == 0) && (j % 2 == 1);
            t = 0.5 + (Noise(i / 4.0, j / 4.0, s.base + 11) - 0.5) * 0.25;
            if (bump) t += 0.25;
            if (seam) return g[0];
            break;
        }
        case kFlagFloor: {
            bool seam = i == 15 || j == 15 || (j == 7 && i < 9) || (i == 8 && j > 7);
            t = 0.55 + (Fractal(i / 4.0, j / 4.0, s.base + 11, 2) - 0.5) * 0.4;
            if (i == 0 || j == 0 || (j == 8 && i < 8) || (i == 9 && j > 8)) t += 0.15;
            if (seam) return g[0];
            break;
        }
        case kRockFloor: {
            t = 0.4 + (Noise(i / 2.5, j / 2.5, s.base + 11) - 0.5) * 0.5;
            if (Hash(i, j, s.base + 13) > 0.975) return Mix(s.glow, g[1], 0.4);
            break;
        }
        case kCheckerFloor: {
            // Marble squares of two colours.
            bool light = ((i / 8) + (j / 8)) % 2 == 0;
            double vein = std::sin((i + j) * 0.8 + Noise(i / 3.0, j / 3.0, s.base) * 4);
            t = light ? 0.8 + vein * 0.06 : 0.28 + vein * 0.06;
            if (i % 8 == 7 || j % 8 == 7) t -= 0.12;
            break;
        }
    }
    return Dither(g, t, x, y);
}

void PaintFloor(Canvas& c, int id, const MazeStyle& s) {
    int x = TileX(id), y = TileY(id);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(x + i, y + j, FloorTexel(s, i, j, x + i, y + j));
}

void PaintAutoTileset(Canvas& c, const MazeStyle& s) {
    int b = s.base;
    PaintFloor(c, b, s);
    //                             top    left   right  front  nTL    nTR    nFL    nFR
    PaintRoof(c, b - 120, s, Rims{true, true, false, false, false, false, false, false});
    PaintRoof(c, b - 119, s, Rims{true, false, false, false, false, false, false, false});
    PaintRoof(c, b - 118, s, Rims{true, false, true, false, false, false, false, false});
    PaintRoof(c, b - 103, s, Rims{false, false, false, false, false, false, false, true});
    PaintRoof(c, b - 101, s, Rims{false, false, false, false, false, false, true, false});
    PaintRoof(c, b - 100, s, Rims{false, true, false, false, false, false, false, false});
    PaintRoof(c, b - 98, s, Rims{false, false, true, false, false, false, false, false});
    PaintRoof(c, b - 80, s, Rims{false, true, false, true, false, false, false, false});
    PaintRoof(c, b - 79, s, Rims{false, false, false, true, false, false, false, false});
    PaintRoof(c, b - 78, s, Rims{false, false, true, true, false, false, false, false});
    PaintRoof(c, b - 63, s, Rims{false, false, false, false, false, true, false, false});
    PaintRoof(c, b - 61, s, Rims{false, false, false, false, true, false, false, false});
    PaintFace(c, b - 58, b - 38, s);
}

// ---- The simple tileset: causeways over the void -------------------------------------------

void PaintCauseway(Canvas& c, int b) {
    const std::vector<Color> stone = Ramp({0x1a1424, 0x3a3048, 0x5e5470, 0x8a80a0, 0xb8b0cc}, 6);
    const Color gold = 0xd8b048;
    // The walkway: worn slabs with a gilt inlay line along the middle.
    int x = TileX(b), y = TileY(b);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            bool seam = i == 15 || j == 15 || (i == 7 && j < 15);
            double t = 0.55 + (Noise(i / 3.0, j / 3.0, 61) - 0.5) * 0.3;
            if (i == 0 || j == 0 || i == 8) t += 0.15;
            Color p = seam ? stone[1] : Dither(stone, t, x + i, y + j);
            if ((j == 3 || j == 12) && i % 4 == 1) p = Mix(gold, p, 0.4);
            c.Set(x + i, y + j, p);
        }
    // Under the walkway: its cut edge, then rough rock that breaks off into the void.
    x = TileX(b + 160);
    y = TileY(b + 160);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            int ragged = 9 + static_cast<int>(4 * Noise(i / 3.0, 0.5, 63)) + (i % 5 == 2 ? 2 : 0);
            if (j > ragged) continue;
            Color p;
            if (j == 0) p = stone[4];
            else if (j < 3) p = stone[3];
            else p = Dither(stone, 0.45 - j * 0.03 + (Noise(i / 2.0, j / 2.0, 64) - 0.5) * 0.3, x + i, y + j);
            if (j == ragged) p = kInk;
            c.Set(x + i, y + j, p);
        }
    // Behind the walkway: a low parapet with gilt caps, the void above it.
    x = TileX(b + 200);
    y = TileY(b + 200);
    for (int j = 9; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            Color p;
            if (j == 9) p = kInk;
            else if (j == 10) p = (i % 8 == 3 || i % 8 == 4) ? gold : stone[4];
            else if (j < 14) p = Dither(stone, 0.6 - (j - 10) * 0.08, x + i, y + j);
            else p = stone[1];
            c.Set(x + i, y + j, p);
        }
}

// ---- Backgrounds -------------------------------------------------------------------------

// Rock that tiles: a band repeated 6 x 6 behind the map and scrolled with it.
void RockBand(Canvas& c, const SheetRegion& band, const std::vector<Color>& ramp, Color vein, int seed) {
    int top = band.rect.top;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double n = PeriodicFractal(x / 20.0, y / 20.0, 16, 12, seed, 3);
            double t = 0.2 + n * 0.6;
            Color p = Dither(ramp, t, x, y);
            // A glint of ore here and there.
            if (Hash(x, y, seed + 7) > 0.9985) p = Mix(p, vein, 0.8);
            c.Set(x, top + y, p);
        }
}

void VoidBand(Canvas& c, const SheetRegion& band) {
    int top = band.rect.top;
    const std::vector<Color> sky = Ramp({0x030208, 0x0a0616, 0x1c0e30, 0x3a1a50}, 6);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double n = PeriodicFractal(x / 40.0, y / 40.0, 8, 6, 81, 4);
            Color p = Dither(sky, std::pow(n, 2.2) * 1.4, x, y);
            double h = Hash(x, y, 83);
            if (h > 0.997) p = 0xfff8e8;
            else if (h > 0.992) p = Mix(p, 0xa0a0ff, 0.6);
            c.Set(x, top + y, p);
        }
}

void Backgrounds(Canvas& c) {
    RockBand(c, kRegionShiftingRock, Ramp({0x04060e, 0x0a0e1e, 0x121a32}, 5), 0x1e4a7a, 71);
    RockBand(c, kRegionOldWorksRock, Ramp({0x060606, 0x0e0e10, 0x1a1a1e}, 5), 0x3a2a14, 72);
    RockBand(c, kRegionSealedRock, Ramp({0x06040a, 0x0e0a16, 0x1a1426}, 5), 0x3a2060, 73);
    RockBand(c, kRegionDeepRock, Ramp({0x080202, 0x140606, 0x220c08}, 5), 0x6a1e08, 74);
    RockBand(c, kRegionMansionRock, Ramp({0x04080a, 0x0a1418, 0x12222a}, 5), 0x2a5a64, 75);
    VoidBand(c, kRegionKingsRoadVoid);
}

// ---- The floor select's hall ---------------------------------------------------------------

// A maze's plan drawn on the wall: a small labyrinth of glowing lines.
void MazePlan(Canvas& c, int x0, int y0, int cols, int rows, int cell, Color line, int seed) {
    std::vector<int> seen(static_cast<size_t>(cols * rows), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    uint32_t r = static_cast<uint32_t>(seed);
    auto next = [&r] {
        r = r * 1103515245u + 12345u;
        return (r >> 16) & 0x7fff;
    };
    // Walls everywhere, opened where the walk goes.
    std::vector<int> right(static_cast<size_t>(cols * rows), 1), down(static_cast<size_t>(cols * rows), 1);
    while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        int opts[4], n = 0;
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
            int nx = cx + dx[d], ny = cy + dy[d];
            if (nx >= 0 && ny >= 0 && nx < cols && ny < rows && !seen[static_cast<size_t>(ny * cols + nx)]) opts[n++] = d;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        int d = opts[next() % n];
        int nx = cx + dx[d], ny = cy + dy[d];
        if (d == 0) right[static_cast<size_t>(cy * cols + cx)] = 0;
        if (d == 1) right[static_cast<size_t>(cy * cols + nx)] = 0;
        if (d == 2) down[static_cast<size_t>(cy * cols + cx)] = 0;
        if (d == 3) down[static_cast<size_t>(ny * cols + cx)] = 0;
        seen[static_cast<size_t>(ny * cols + nx)] = 1;
        stack.push_back({nx, ny});
    }
    c.Frame(x0, y0, cols * cell + 1, rows * cell + 1, line);
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < cols; ++cx) {
            int px = x0 + cx * cell, py = y0 + cy * cell;
            if (right[static_cast<size_t>(cy * cols + cx)]) c.Line(px + cell, py, px + cell, py + cell, line);
            if (down[static_cast<size_t>(cy * cols + cx)]) c.Line(px, py + cell, px + cell, py + cell, line);
        }
}

void Glow(Canvas& c, int top, double cx, double cy, double radius, Color colour, double strength) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            if (x < 0 || x >= 320 || y < 0 || y >= 240) continue;
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
            if (d >= 1) continue;
            double k = (1 - d) * (1 - d) * strength;
            c.Set(x, top + y, Mix(c.Get(x, top + y), colour, k));
        }
}

void FloorSelectHall(Canvas& c) {
    int top = kRegionFloorSelectHall.rect.top;
    const std::vector<Color> wall = Ramp({0x02030a, 0x080c1e, 0x121a36, 0x1c2850}, 8);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = 0.75 - y / 300.0 + (Fractal(x / 50.0, y / 30.0, 91, 3) - 0.5) * 0.25;
            c.Set(x, top + y, Dither(wall, t, x, y));
        }
    // Stone courses of the hall's wall.
    for (int y = 20; y < 200; y += 22)
        for (int x = 0; x < 320; ++x) c.Set(x, top + y, Mix(c.Get(x, top + y), 0x000000, 0.5));
    // The plan of the shifting labyrinth, glowing faintly behind the panels.
    Canvas plan(320, 240, kSheetKey);
    MazePlan(plan, 92, 16, 17, 13, 13, 0x2a6a9a, 17);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (plan.Get(x, y) != kSheetKey) c.Set(x, top + y, Mix(c.Get(x, top + y), 0x58c8ff, 0.3));
    // Lamps on the pillars at the sides, and a floor of worn flags.
    for (int side = 0; side < 2; ++side) {
        int px = side == 0 ? 6 : 300;
        for (int y = 0; y < 210; ++y)
            for (int x = px; x < px + 14; ++x)
                c.Set(x, top + y, Dither(Ramp({0x06080e, 0x141a2a, 0x26304a}, 4), 0.3 + (x - px) / 40.0, x, y));
        Glow(c, top, px + 7, 60, 34, 0xffb050, 0.55);
        c.Disc(px + 7, top + 60, 2.5, 0xfff0b0);
    }
    for (int y = 210; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            bool seam = (y - 210) % 10 == 0 || ((x + (y - 210) / 10 * 12) % 24) == 0;
            c.Set(x, top + y, seam ? 0x05060c : Dither(Ramp({0x0c1020, 0x1a2240, 0x283458}, 4), 0.4 + (y - 210) / 60.0, x, y));
        }
}

// ---- The mission clear's sky and banner --------------------------------------------------------

void MissionClearSky(Canvas& c) {
    int top = kRegionMissionClearSky.rect.top;
    const std::vector<Color> sky = Ramp({0x06081c, 0x14205a, 0x3a3c8a, 0xb07a50, 0xffd890}, 10);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = x - 160, dy = y - 132, r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            double rays = std::pow(std::fabs(std::sin(a * 9 + 0.3)), 8) * 0.25;
            double t = 0.9 - r / 230.0 + rays * (1 - r / 300.0) + (Noise(a * 5, r / 40.0, 95) - 0.5) * 0.1;
            c.Set(x, top + y, Dither(sky, t, x, y));
        }
    for (int k = 0; k < 70; ++k) {
        int x = static_cast<int>(Hash(k, 1, 96) * 320), y = static_cast<int>(Hash(k, 2, 96) * 240);
        double d = std::sqrt((x - 160.0) * (x - 160.0) + (y - 132.0) * (y - 132.0));
        if (d < 90) continue;
        c.Set(x, top + y, 0xfff8e0);
        if (k % 5 == 0) {
            c.Set(x - 1, top + y, 0xa0a0d0);
            c.Set(x + 1, top + y, 0xa0a0d0);
            c.Set(x, top + y - 1, 0xa0a0d0);
            c.Set(x, top + y + 1, 0xa0a0d0);
        }
    }
}

void MissionBanner(Canvas& c) {
    const SheetRect& r = kRegionMissionBanner.rect;
    const int h = kRegionMissionBanner.Height();
    const std::vector<Color> cloth = Ramp({0x3a0610, 0x8a1424, 0xc8283a, 0xf06060}, 6);
    const Color gold = 0xf0c050, goldDark = 0x7a5010;
    // A ribbon across the width with notched ends; under it, the words in small gold letters.
    const int top = 2, bottom = h - 14, mid = (top + bottom) / 2;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 320; ++x) {
            int notch = std::abs(y - mid);
            if (x < 12 - notch / 2 || x > 307 + notch / 2) continue;
            double t = 0.75 - std::fabs(y - (mid - 4)) / 40.0;
            Color p = Dither(cloth, t, x, y);
            if (y == top + 2 || y == bottom - 3) p = gold;
            if (y == top + 3 || y == bottom - 4) p = goldDark;
            if (y == top || y == bottom - 1) p = kInk;
            c.Set(r.left + x, r.top + y, p);
        }
    Outline(c, r.left, r.top, 320, h, kInk);
    const std::string word = "ミッションクリア！";
    int w = TextWidth(word, kRoundFont, 34, true);
    Text(c, word, kRoundFont, 34, r.left + 160 - w / 2, r.top + 7, 0xfff8d0, kInk, true, 0xf0a020);
    const std::string small = "MISSION  CLEAR";
    int ws = TextWidth(small, kRoundFont, 12);
    Text(c, small, kRoundFont, 12, r.left + 160 - ws / 2, r.top + bottom - 1, gold, kInk);
}

// ---- The floor select's panels and the examiner's board --------------------------------------

void MissionPanels(Canvas& c) {
    for (const SheetRegion* p : {&kRegionMissionPanelNormal, &kRegionMissionPanelHigh, &kRegionFloorListPanel}) {
        DrawPanelFill(c, *p);
        // The frame over the fill, drawn into the same rectangle.
        Canvas frame(p->Width(), p->Height(), kSheetKey);
        DrawPanelFrame(frame, 0, 0, p->Width(), p->Height());
        for (int y = 0; y < p->Height(); ++y)
            for (int x = 0; x < p->Width(); ++x)
                if (frame.Get(x, y) != kSheetKey) c.Set(p->rect.left + x, p->rect.top + y, frame.Get(x, y));
    }
    const SheetRect& s = kRegionRefusalStrip.rect;
    for (int y = 0; y < kRegionRefusalStrip.Height(); ++y)
        for (int x = 0; x < 320; ++x) {
            Color p = Mix(0x30040c, 0x080104, std::fabs(y - 5.5) / 6.0);
            if (y == 0 || y == 11) p = 0x801828;
            c.Set(s.left + x, s.top + y, p);
        }
    const int dim = kRegionMissionDimmer.rect.top;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) c.Set(x, dim + y, Dither(Ramp({0x020206, 0x06081a}, 2), 0.3, x, y));
}

void ExaminerBoard(Canvas& c) {
    int top = kRegionEvaluationSheet.rect.top;
    const std::vector<Color> slate = Ramp({0x0a1a14, 0x12281e, 0x1c382a}, 5);
    const std::vector<Color> wood = Ramp({0x2a1408, 0x5a3418, 0x8a5a2c, 0xb88848}, 6);
    for (int y = 4; y < 236; ++y)
        for (int x = 4; x < 316; ++x) {
            bool frame = x < 11 || x >= 309 || y < 11 || y >= 229;
            Color p;
            if (frame) {
                double t = 0.5 + (Noise(x / 6.0, y / 1.5, 101) - 0.5) * 0.6;
                if (x < 6 || y < 6) t += 0.3;
                if (x >= 314 || y >= 234) t -= 0.3;
                p = Dither(wood, t, x, y);
            } else {
                p = Dither(slate, 0.5 + (Fractal(x / 30.0, y / 20.0, 103, 3) - 0.5) * 0.5, x, y);
            }
            c.Set(x, top + y, p);
        }
    c.Frame(4, top + 4, 312, 232, kInk);
    c.Frame(11, top + 11, 298, 218, kInk);
    // The royal crest, faint in the middle of the board.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = (x - 160) / 46.0, dy = (y - 130) / 56.0;
            double shield = dx * dx + (dy > 0 ? dy * dy * 1.4 : dy * dy * 0.3);
            if (shield < 1 && shield > 0.86) c.Set(x, top + y, Mix(c.Get(x, top + y), 0x5a8a6a, 0.5));
            if (std::fabs(dx) < 0.05 && std::fabs(dy) < 0.8) c.Set(x, top + y, Mix(c.Get(x, top + y), 0x5a8a6a, 0.4));
            if (std::fabs(dy + 0.2) < 0.04 && std::fabs(dx) < 0.6) c.Set(x, top + y, Mix(c.Get(x, top + y), 0x5a8a6a, 0.4));
        }
    // A brass plate under the heading and chalk rules under the rows and the totals.
    for (int x = 16; x < 200; ++x)
        for (int y = 44; y < 47; ++y) c.Set(x, top + y, y == 44 ? 0xe8c060 : 0x8a6a20);
    for (int i = 0; i < 10; ++i)
        for (int x = 36; x < 300; x += 2) c.Set(x, top + 75 + 11 * i, 0x2e5040);
    for (int x = 180; x < 304; ++x) c.Set(x, top + 201, 0x6a9a80);
}

// ---- Small pieces ------------------------------------------------------------------------------

void Arrow(Canvas& c, const SheetRegion& r, int stage, bool left, Color from, Color to) {
    const int x = r.rect.left, y = r.rect.top;
    Color body = Mix(from, to, stage / 2.0);
    for (int j = 0; j < 5; ++j) {
        int half = j < 3 ? j : 4 - j;
        for (int i = 0; i <= half; ++i) c.Set(left ? x + 4 - i : x + 1 + i, y + j, body);
        c.Set(left ? x + 3 - half : x + 2 + half, y + j, kInk);
        c.Set(left ? x + 5 : x, y + j, kInk);
    }
}

void ExamToken(Canvas& c) {
    int x = kRegionExamToken.rect.left, y = kRegionExamToken.rect.top;
    // A wooden stand holding a tablet with the royal seal.
    for (int j = 12; j < 15; ++j)
        for (int i = 3; i < 13; ++i) c.Set(x + i, y + j, j == 12 ? 0x8a5a2c : 0x5a3418);
    for (int j = 2; j < 12; ++j)
        for (int i = 4; i < 12; ++i) c.Set(x + i, y + j, Mix(0xf0e6c8, 0xb8a880, (j - 2) / 12.0));
    for (int i = 5; i < 11; ++i) c.Set(x + i, y + 4, 0x8a7a60);
    for (int i = 5; i < 9; ++i) c.Set(x + i, y + 6, 0x8a7a60);
    c.Disc(x + 8.5, y + 9.5, 2.2, 0xc01828);
    c.Set(x + 8, y + 9, 0xff6060);
    Outline(c, x, y, 16, 16, kInk);
}

}  // namespace

void DrawMazeTiles(Canvas& c) {
    for (const MazeStyle& s : Styles()) PaintAutoTileset(c, s);
    PaintCauseway(c, 6085);  // the last reach's tileset (content/deep_floors.cpp)
}

void DrawMazeBackground(Canvas& c) {
    Backgrounds(c);
    FloorSelectHall(c);
    MissionClearSky(c);
    MissionPanels(c);
    ExaminerBoard(c);
}

void DrawMazeMoji(Canvas& c) { MissionBanner(c); }

void DrawMazeWindow(Canvas& c) {
    for (int s = 0; s < 3; ++s) {
        Arrow(c, Shifted(kRegionLeftArrow, 6 * s, 0), s, true, 0x40a0d0, 0xe0ffff);
        Arrow(c, Shifted(kRegionHelpArrow, 6 * s, 0), s, false, 0x40a040, 0xc0ffc0);
        Arrow(c, Shifted(kRegionMissionPointer, 6 * s, 0), s, false, 0xc09020, 0xfff0a0);
    }
}

void DrawMazeMinichr(Canvas& c) { ExamToken(c); }
