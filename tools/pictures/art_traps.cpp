// The trap animations (wanaanime.enc): one row of 64 x 48 cells per trap, played once in the
// middle of the screen over the map when the party springs the trap. The order of the rows is
// the order of dungeon/trap_animations.cpp:
//   0 spikes   1 warp circle   2 poison mist   3 falling rocks   4 draining rune
//   5 needles  6 fire jet      7 pitfall       8 alarm bell      9 arrows
#include <cmath>

#include "tools/pictures/art_topics.h"

using art::Canvas;
using art::Color;
using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;
const int kCellW = 64, kCellH = 48;

// The popup draws a cell at (128, 96) of the screen, so the party's cell (160, 112)-(176, 128)
// lies at (32, 16)-(48, 32) of the cell. Traps are drawn around (32, 40) and moved by this much
// to stand on the party's cell.
const int kShiftX = 8, kShiftY = -8;

// One cell drawn on its own canvas, outlined, then copied into its place in the sheet.
struct Cell {
    // Pixels still holding kSheetKey count as empty throughout: painters test for that colour and
    // Put skips it, so no drawn colour may equal the key.
    Canvas c{kCellW, kCellH, kSheetKey};
    // Copies the finished picture 8 columns right and 8 rows up, so a trap standing at (32, 40)
    // lands at (40, 32). The picture's top 8 rows and rightmost 8 columns fall outside the cell
    // and are lost; art that must show belongs at x below 56 and y from 8 on.
    void Put(Canvas& sheet, int row, int frame) {
        // The outline is made on the private canvas before copying, so it cannot react to
        // neighbouring cells of the sheet.
        Outline(c, 0, 0, kCellW, kCellH, kInk);
        for (int y = 0; y < kCellH; ++y)
            for (int x = 0; x < kCellW; ++x) {
                int sx = x - kShiftX, sy = y - kShiftY;
                if (sx < 0 || sy < 0 || sx >= kCellW || sy >= kCellH || c.Get(sx, sy) == kSheetKey) continue;
                sheet.Set(kCellW * frame + x, kCellH * row + y, c.Get(sx, sy));
            }
    }
};

// Filled, it takes the pixels whose scaled distance d is at most 1. As a ring, `width` is measured
// along the shorter radius and grows along the longer one: 22 x 5.5 with width 1 reaches 1 pixel
// inward at the top but 4 at the sides. Both radii must be above zero, since they divide.
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, Color col, bool ring = false, double width = 1.2) {
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            double d = std::sqrt(dx * dx + dy * dy);
            if (ring ? std::fabs(d - 1) * std::min(rx, ry) < width : d <= 1) c.Set(x, y, col);
        }
}

void Spark(Canvas& c, int x, int y, int size, Color col) {
    for (int k = -size; k <= size; ++k) {
        c.Set(x + k, y, col);
        c.Set(x, y + k, col);
    }
    c.Set(x, y, 0xffffff);
}

// A floor plate the trap springs from, seen from the front.
void Plate(Canvas& c, Color body) {
    Ellipse(c, 32, 40, 24, 6, Mix(body, kInk, 0.5));
    Ellipse(c, 32, 39, 22, 5, body);
    // The holes sit at x = 14, 23, 32, 41 and 50, the same columns Spikes uses for its points;
    // change the spacing in both places.
    for (int k = -2; k <= 2; ++k) Ellipse(c, 32 + 9 * k, 39, 1.6, 1, kInk);
}

void Spikes(Canvas& sheet) {
    // Height of the middle spike per frame: hidden at first, full at frame 4, then sinking back.
    const int heights[8] = {0, 6, 18, 28, 30, 26, 12, 3};
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        Plate(cell.c, 0x6a6a74);
        for (int k = -2; k <= 2; ++k) {
            // Each step away from the middle costs two rows, so frame 4 gives 26, 28, 30, 28, 26.
            // In frame 7 the outer pair comes to -1 and is skipped.
            int h = heights[f] - std::abs(k) * 2;
            if (h <= 0) continue;
            int bx = 32 + 9 * k;
            for (int j = 0; j < h; ++j) {
                // Tapers the spike in whole pixels. At h = 30 the half width is 2 for rows 0 to
                // 10, 1 for rows 11 to 20 and 0 above, so it narrows from five pixels to three to
                // one.
                int half = 1 + (j * 3) / (h + 1);
                half = 3 - half < 0 ? 0 : 3 - half;
                for (int i = -half; i <= half; ++i)
                    cell.c.Set(bx + i, 39 - j, i < 0 ? 0xf0f4ff : i == 0 ? 0xc0c8dc : 0x7c84a0);
            }
        }
        // The sparks flash in the tallest frame only, the large one on the tip of the middle
        // spike, which then reaches row 39 - 29 = 10.
        if (f == 4) {
            Spark(cell.c, 32, 10, 5, 0xfff0a0);
            Spark(cell.c, 18, 16, 3, 0xffffff);
            Spark(cell.c, 46, 14, 3, 0xffffff);
        }
        cell.Put(sheet, 0, f);
    }
}

void WarpCircle(Canvas& sheet) {
    for (int f = 0; f < 10; ++f) {
        Cell cell;
        // The circle opens by quarters and is full from frame 3, the frame in which the pillar
        // begins.
        double grow = std::min(1.0, (f + 1) / 4.0);
        Ellipse(cell.c, 32, 40, 23 * grow, 6 * grow, Mix(0x1a2a60, 0x3060c0, grow));
        Ellipse(cell.c, 32, 40, 23 * grow, 6 * grow, 0x80e0ff, true, 1.0);
        Ellipse(cell.c, 32, 40, 17 * grow, 4.2 * grow, 0xc0f8ff, true, 0.8);
        // Runes turning around the rim.
        for (int k = 0; k < 8; ++k) {
            double a = k * kPi / 4 + f * 0.35;
            int x = static_cast<int>(32 + std::cos(a) * 19 * grow), y = static_cast<int>(40 + std::sin(a) * 5.2 * grow);
            cell.c.Set(x, y, 0xffffff);
        }
        // The pillar of light that takes the party.
        if (f >= 3 && f <= 8) {
            // Strength of the pillar: 1/3, 2/3, 1, 1, 2/3, 1/3 over frames 3 to 8, which makes the
            // half width 7, 10, 14, 14, 10, 7.
            double k = f <= 5 ? (f - 2) / 3.0 : (9 - f) / 3.0;
            int half = static_cast<int>(4 + 10 * k);
            for (int y = 2; y < 40; ++y)
                for (int x = 32 - half; x <= 32 + half; ++x) {
                    double edge = std::fabs(x - 32.0) / half;
                    if (edge > 1) continue;
                    // Empty pixels start from a plain blue, because blending with the key colour
                    // would leave its tint in the light.
                    Color base = cell.c.Get(x, y) == kSheetKey ? 0x3070d0 : cell.c.Get(x, y);
                    cell.c.Set(x, y, Mix(base, 0xe8ffff, (1 - edge) * (0.5 + 0.5 * k)));
                }
        }
        for (int s = 0; s < 5; ++s) {
            // Each spark climbs 5 rows a frame and wraps after 38; the 9-row offset per spark
            // keeps them from rising in one line.
            double h = std::fmod(s * 9.0 + f * 5.0, 38.0);
            Spark(cell.c, 14 + s * 9, static_cast<int>(38 - h), 1, 0xc0ffff);
        }
        cell.Put(sheet, 1, f);
    }
}

void PoisonMist(Canvas& sheet) {
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        // The cloud swells from 0.3 to about 1.18 of its nominal size over the eight frames, while
        // its centre rises 1.5 rows a frame.
        double size = 0.3 + f / 8.0;
        for (int k = 0; k < 7; ++k) {
            double a = k * 2 * kPi / 7 + f * 0.2;
            double cx = 32 + std::cos(a) * 14 * size, cy = 30 - f * 1.5 + std::sin(a) * 6 * size;
            // The hash takes only the puff's index, not the frame, so each puff keeps its own
            // proportion and does not flicker as it grows.
            double r = (6 + Hash(k, 0, 7) * 4) * size;
            Ellipse(cell.c, cx, cy, r, r * 0.8, Mix(0x2a6a18, 0x90e040, 0.3 + 0.1 * (k % 3)));
            Ellipse(cell.c, cx - r * 0.3, cy - r * 0.3, r * 0.4, r * 0.3, 0xc8ff90);
        }
        for (int b = 0; b < 5; ++b) {
            double y = 44 - std::fmod(b * 7.0 + f * 4.0, 40.0);
            Ellipse(cell.c, 16 + b * 8, y, 1.8, 1.8, 0xb0ff70, true, 0.8);
        }
        // The last two frames thin the cloud by clearing every other pixel in a checkerboard, with
        // the opposite half cleared in frame 7. This has to happen before Put, which outlines
        // whatever is left.
        if (f >= 6)
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x)
                    if (cell.c.Get(x, y) != kSheetKey && (x + y) % 2 == f % 2) cell.c.Set(x, y, kSheetKey);
        cell.Put(sheet, 2, f);
    }
}

void Rock(Canvas& c, double cx, double cy, double r, int seed) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double a = std::atan2(dy, dx);
            // The radius swings between 0.6 r and r in three lobes around the centre, and the seed
            // turns the lobes so that rocks differ.
            double rr = r * (0.8 + 0.2 * std::sin(a * 3 + seed));
            if (dx * dx + dy * dy > rr * rr) continue;
            double lit = (-dx - dy) / (r * 2);
            c.Set(x, y, Mix(0x4a4036, 0xb8a88e, 0.45 + lit));
        }
}

void FallingRocks(Canvas& sheet) {
    // Column, starting row and radius of each rock. The different rows above the cell make them
    // arrive one after another.
    const double start[4][3] = {{20, -6, 6}, {38, -16, 8}, {50, -2, 5}, {28, -26, 5}};
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        for (int k = 0; k < 4; ++k) {
            double y = start[k][1] + f * 9.0;
            // Stops the fall at the floor, on row 38 or 39 by turns. Rock 0 is at row 30 in frame
            // 4, would reach 39 in frame 5 and is held at 38.
            if (y > 38) y = 38 + (k % 2);
            Rock(cell.c, start[k][0], y, start[k][2], k);
        }
        if (f >= 4) {
            double s = (f - 3) / 4.0;
            for (int k = 0; k < 6; ++k) {
                // The angles run from pi to 2 pi, where the sine is zero or negative, so the dust
                // fans out sideways and upwards from row 42.
                double a = kPi + k * kPi / 5;
                Ellipse(cell.c, 32 + std::cos(a) * 22 * s, 42 + std::sin(a) * 6 * s, 4 * s + 1, 2.5 * s + 1, 0xa89878);
            }
        }
        cell.Put(sheet, 3, f);
    }
}

void DrainRune(Canvas& sheet) {
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        Ellipse(cell.c, 32, 40, 22, 5.5, 0x2a0a40);
        Ellipse(cell.c, 32, 40, 22, 5.5, Mix(0x8030c0, 0xe090ff, f % 2 ? 0.6 : 0.2), true, 1.0);
        for (int k = 0; k < 6; ++k) {
            double a = k * kPi / 3;
            cell.c.Line(32, 40, static_cast<int>(32 + std::cos(a) * 20), static_cast<int>(40 + std::sin(a) * 5), 0xb060ff);
        }
        // Blue motes of the party's magic spiral down into the rune.
        for (int m = 0; m < 10; ++m) {
            // Phase of the mote's fall, from 0 at the top to 1 at the rune. It gains 1/8 a frame,
            // so eight frames make one full turn of the cycle. For m = 0 in frame 4, t is 0.5, the
            // orbit has shrunk to 11 and its centre is at row 23.
            double t = std::fmod(m / 10.0 + f / 8.0, 1.0);
            double a = m * 2.4 + t * 6;
            double r = 22 * (1 - t);
            int x = static_cast<int>(32 + std::cos(a) * r), y = static_cast<int>(8 + t * 30 + std::sin(a) * r * 0.25);
            Ellipse(cell.c, x, y, 1.6, 1.6, 0x60c0ff);
            cell.c.Set(x, y, 0xe0ffff);
        }
        cell.Put(sheet, 4, f);
    }
}

// (x, y) is the front end of the shaft, with the head three pixels ahead of it and the feathers at
// the back. `dir` multiplies each step, so it must be 1 (flying right) or -1.
void Dart(Canvas& c, int x, int y, int dir, Color shaft) {
    for (int i = 0; i < 12; ++i) {
        c.Set(x - dir * i, y, shaft);
        c.Set(x - dir * i, y + 1, Mix(shaft, kInk, 0.4));
    }
    for (int k = 0; k < 3; ++k) {
        c.Set(x + dir * (1 + k), y, 0xf0f4ff);
        c.Set(x + dir * (1 + k), y + 1, 0xa0a8b8);
    }
    for (int k = 0; k < 3; ++k) {
        c.Set(x - dir * (10 + k), y - 1, 0xe03030);
        c.Set(x - dir * (10 + k), y + 2, 0xa01818);
    }
}

void Needles(Canvas& sheet) {
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        for (int k = 0; k < 3; ++k) {
            // The darts move 6 pixels a frame and stop at 24 in frame 4, when the spark appears.
            // Darts from the right fly 5 rows lower than their partners, so the two sides pass
            // between each other.
            int travel = std::min(f * 6, 24);
            Dart(cell.c, 4 + travel + k * 3, 14 + k * 10, 1, 0x8a6a3a);
            Dart(cell.c, 59 - travel - k * 3, 19 + k * 10, -1, 0x8a6a3a);
        }
        if (f >= 4) Spark(cell.c, 32, 24, f - 2, 0xfff0a0);
        cell.Put(sheet, 5, f);
    }
}

void FireJet(Canvas& sheet) {
    const std::vector<Color> fire = Ramp({0x801000, 0xe04010, 0xff9020, 0xfff080, 0xffffff}, 8);
    const int heights[8] = {2, 10, 24, 36, 40, 34, 18, 6};
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        Plate(cell.c, 0x5a4a44);
        int h = heights[f];
        for (int y = 39 - h; y < 40; ++y) {
            double k = (39.0 - y) / (h + 1);
            // The flame narrows to about a fifth of its base width at the tip. The sine ripples
            // its edge by up to 2 pixels, and the frame number shifts the ripple so that the fire
            // licks.
            double half = 9 * (1 - k * 0.8) + 2 * std::sin(y * 0.8 + f);
            for (int x = static_cast<int>(32 - half); x <= static_cast<int>(32 + half); ++x) {
                // Heat picks the place on the ramp: 1 at the base's middle, falling towards the
                // tip and the sides.
                double t = 1 - k * 0.7 - std::fabs(x - 32.0) / (half + 1) * 0.4;
                cell.c.Set(x, y, Dither(fire, t, x, y));
            }
        }
        cell.Put(sheet, 6, f);
    }
}

void Pitfall(Canvas& sheet) {
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        Ellipse(cell.c, 32, 38, 26, 7, 0x5a5048);
        // Cracks spread, then the floor falls away into the dark.
        for (int k = 0; k < 6; ++k) {
            double a = k * kPi / 3 + 0.3;
            // Cracks lengthen by 8 pixels a frame to 24 in frame 3; the 0.27 below flattens them
            // to the proportions of the floor ellipse.
            double len = std::min(1.0, f / 3.0) * 24;
            cell.c.Line(32, 38, static_cast<int>(32 + std::cos(a) * len), static_cast<int>(38 + std::sin(a) * len * 0.27), kInk);
        }
        if (f >= 3) {
            // The hole opens in thirds over frames 3 to 5. It is painted over the cracks, which
            // are longer than its radius of 22 and so still show at its sides.
            double s = std::min(1.0, (f - 2) / 3.0);
            Ellipse(cell.c, 32, 38, 22 * s, 6 * s, 0x0a0608);
            Ellipse(cell.c, 32, 37, 22 * s, 5 * s, 0x1a1014, true, 0.8);
        }
        if (f >= 4)
            for (int k = 0; k < 4; ++k) Rock(cell.c, 20 + k * 8, 30 + (f - 4) * 4 + k % 2 * 3, 2.2, k);
        cell.Put(sheet, 7, f);
    }
}

void AlarmBell(Canvas& sheet) {
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        // Runs 0, 0.35, 0, -0.35 and repeats, so the eight frames hold two full swings.
        double swing = std::sin(f * kPi / 2) * 0.35;
        for (int y = 8; y < 34; ++y) {
            double k = (y - 8) / 26.0;
            double half = 4 + 10 * k * k;
            // The bell leans about row 6: the farther a row lies below it, the more it shifts. The
            // clapper at row 36 uses swing * 30 to stay on the same line.
            double shift = swing * (y - 6);
            for (int x = static_cast<int>(32 + shift - half); x <= static_cast<int>(32 + shift + half); ++x) {
                double lit = (x - (32 + shift - half)) / (2 * half);
                cell.c.Set(x, y, Mix(0xfff0a0, 0x8a5a10, lit));
            }
        }
        Ellipse(cell.c, 32 + swing * 30, 36, 3, 3, 0x6a4a10);
        for (int x = 29; x <= 35; ++x) cell.c.Set(x, 6, 0x6a4a10);
        for (int side = -1; side <= 1; side += 2)
            for (int r = 0; r < 2; ++r) {
                // Two arcs of sound on each side, pushed out 2 pixels in odd frames so that they
                // pulse.
                double rad = 16 + r * 6 + (f % 2) * 2;
                for (int a = -30; a <= 30; a += 6) {
                    double ang = a * kPi / 180;
                    cell.c.Set(static_cast<int>(32 + side * std::cos(ang) * rad), static_cast<int>(22 + std::sin(ang) * rad), 0xffffff);
                }
            }
        cell.Put(sheet, 8, f);
    }
}

void Arrows(Canvas& sheet) {
    for (int f = 0; f < 8; ++f) {
        Cell cell;
        for (int k = 0; k < 3; ++k) {
            int x = -12 + f * 10 + k * 7;
            // Arrows stop at 52, 50 and 48, so their heads end up staggered. The top arrow is at
            // 48 in frame 6, would be at 58 in frame 7 and is held at 52.
            if (x > 52) x = 52 - k * 2;
            int y = 12 + k * 11;
            for (int i = 0; i < 20; ++i) {
                cell.c.Set(x - i, y, 0xa06a30);
                cell.c.Set(x - i, y + 1, 0x6a4018);
            }
            for (int i = 0; i < 4; ++i) {
                cell.c.Set(x + i, y, 0xf0f4ff);
                cell.c.Set(x + i, y + 1, 0xc0c8d4);
                // The two barbs start three rows off the shaft and close by one row per column
                // until they meet it at i = 3.
                cell.c.Set(x + i - 1, y - (3 - i), 0xd0d8e4);
                cell.c.Set(x + i - 1, y + 1 + (3 - i), 0x9aa2b2);
            }
            for (int f2 = 0; f2 < 4; ++f2) {
                cell.c.Set(x - 16 - f2, y - 1 - f2 / 2, 0xf0e8d8);
                cell.c.Set(x - 16 - f2, y + 2 + f2 / 2, 0xd8d0c0);
            }
            if (x < 50)
                for (int i = 20; i < 28; i += 3) cell.c.Set(x - i, y, 0x6080a0);
        }
        if (f >= 6) Spark(cell.c, 54, 22, 4, 0xfff0a0);
        cell.Put(sheet, 9, f);
    }
}

}  // namespace

// Each painter writes a fixed row, so the calls may come in any order. The sheet needs 640 x 480
// pixels for the ten rows and the warp circle's ten frames, and should hold the key colour
// beforehand, as empty pixels are not written.
void DrawTrapAnimations(Canvas& c) {
    Spikes(c);
    WarpCircle(c);
    PoisonMist(c);
    FallingRocks(c);
    DrainRune(c);
    Needles(c);
    FireJet(c);
    Pitfall(c);
    AlarmBell(c);
    Arrows(c);
}
