// Battle effect cells on the at16 sheet: every strip of frame/effect_animations.h, painted
// where its record looks for it. The effects are drawn additively, so they are made of light:
// bright cores, coloured halos that fade towards black, nothing dark that matters.
#include <cmath>
#include <functional>

#include "frame/effect_animations.h"
#include "tools/pictures/art_topics.h"

using namespace art;

namespace {

// Colour of an unpainted pixel. Paint fills each cell with it before the painter runs, and Add
// keeps it out of the colours it writes.
constexpr Color kKey = 0xFF00FF;
constexpr double kPi = 3.14159265358979;

// Adds light to a pixel: the brighter of what is there and the new colour, channel by channel.
void Add(Canvas& c, int x, int y, Color col) {
    // Painters may draw past the cell's edge: rings and sparks often do late in a strip, and the
    // part outside is dropped here.
    if (!c.In(x, y)) return;
    Color p = c.Get(x, y);
    // An unpainted pixel counts as black. Otherwise the key's full red and blue would win the
    // maximum and tint the first light magenta.
    if (p == kKey) p = 0x000000;
    Color q = Rgb(std::max(R(p), R(col)), std::max(G(p), G(col)), std::max(B(p), B(col)));
    // Light that comes out exactly as the key would read as unpainted, so its green goes up by one
    // step, which the eye cannot see.
    if (q == kKey) q = 0xFF01FF;
    // Black adds nothing, so the pixel keeps the key. This lets halos and fully faded colours end
    // without leaving a black fringe in the cell.
    if (q == 0x000000) return;
    c.Set(x, y, q);
}

// Scales col towards black, which is the same as dimming it when the effect is drawn additively.
// The clamp lets callers pass plain ramps such as 1.2 - t, which start above 1, or ramps that dip
// below 0.
Color Fade(Color col, double t) { return Mix(0x000000, col, std::clamp(t, 0.0, 1.0)); }

// A soft dot: a white-hot core inside the colour, fading out to radius r.
void Dot(Canvas& c, double x, double y, double r, Color col, double power = 1.0) {
    for (int j = static_cast<int>(y - r - 1); j <= static_cast<int>(y + r + 1); ++j)
        for (int i = static_cast<int>(x - r - 1); i <= static_cast<int>(x + r + 1); ++i) {
            // Distance from the pixel's centre as a share of the radius. The floor of 0.5 avoids a
            // division by zero and lets very thin dots still catch a pixel.
            double d = std::sqrt((i + 0.5 - x) * (i + 0.5 - x) + (j + 0.5 - y) * (j + 0.5 - y)) / std::max(0.5, r);
            if (d > 1) continue;
            double t = (1 - d) * power;
            // With power 1 the centre has t = 1 and goes 0.75 of the way to white; at d = 0.25 it
            // is pure col, and beyond that it dims to black at the rim. Whitening depends on power
            // and not on how dark col is, so a power of 0.75 or less gives no white core.
            Color cc = t > 0.75 ? Mix(col, 0xffffff, (t - 0.75) * 3) : Fade(col, t / 0.75);
            Add(c, i, j, cc);
        }
}

// A glowing line from a to b, width w.
void Beam(Canvas& c, double x0, double y0, double x1, double y1, double w, Color col, double power = 1.0) {
    double len = std::hypot(x1 - x0, y1 - y0);
    // Dots sit at most half a pixel apart, so even thin beams have no gaps. The + 1 keeps steps
    // above zero for a beam of no length. Overlapping dots do not build up brightness, because Add
    // takes the maximum instead of a sum.
    int steps = static_cast<int>(len * 2) + 1;
    for (int s = 0; s <= steps; ++s) {
        double t = static_cast<double>(s) / steps;
        Dot(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, w, col, power);
    }
}

// A ring of light.
void Ring(Canvas& c, double x, double y, double r, double w, Color col, double power = 1.0, double squash = 1.0) {
    for (int j = static_cast<int>(y - r * squash - w - 1); j <= static_cast<int>(y + r * squash + w + 1); ++j)
        for (int i = static_cast<int>(x - r - w - 1); i <= static_cast<int>(x + r + w + 1); ++i) {
            // Dividing dy by squash turns the circle into an ellipse: r = 11 with squash 0.3
            // reaches 11 pixels sideways but only 3.3 up and down, like a ring lying on the
            // ground. The band's thickness shrinks vertically by the same factor. squash must not
            // be zero.
            double dx = i + 0.5 - x, dy = (j + 0.5 - y) / squash;
            double d = std::fabs(std::sqrt(dx * dx + dy * dy) - r) / std::max(0.5, w);
            if (d > 1) continue;
            double t = (1 - d) * power;
            Add(c, i, j, t > 0.8 ? Mix(col, 0xffffff, (t - 0.8) * 3) : Fade(col, t / 0.8));
        }
}

// Sparks flying out from the centre: count sparks at distance r, each a short streak.
void Sparks(Canvas& c, double x, double y, double r, int count, Color col, int seed, double len = 3, double power = 1.0) {
    for (int s = 0; s < count; ++s) {
        // The hash is keyed by spark and seed and not by frame, so a spark keeps its direction
        // while the caller raises r from frame to frame, and it seems to fly. With Hash taken as 0
        // to 1, the distance lies between 0.7 r and 1.2 r.
        double a = Hash(s, 1, seed) * 2 * kPi, rr = r * (0.7 + Hash(s, 2, seed) * 0.5);
        double sx = x + std::cos(a) * rr, sy = y + std::sin(a) * rr;
        // The streak trails back from the spark's head towards the centre.
        Beam(c, sx, sy, sx - std::cos(a) * len, sy - std::sin(a) * len, 0.8, col, power);
    }
}

// A star burst: n spikes of length r.
void Star(Canvas& c, double x, double y, double r, int n, Color col, double rot = 0, double power = 1.0) {
    for (int k = 0; k < n; ++k) {
        double a = rot + k * 2 * kPi / n;
        // Odd spikes are shorter, so n = 8 gives four long and four short ones in turn. Keep n
        // even, as the calls here do; an odd n would put two long spikes side by side where the
        // circle closes.
        double len = r * (k % 2 ? 0.55 : 1.0);
        Beam(c, x, y, x + std::cos(a) * len, y + std::sin(a) * len, 1.0, col, power);
    }
    Dot(c, x, y, r * 0.35, col, power);
}

// A curved slash: an arc of a circle, thick in the middle and thin at the ends.
void Slash(Canvas& c, double cx, double cy, double r, double a0, double a1, double w, Color col, double power = 1.0) {
    // The step count is fixed whatever the arc's length. The longest arcs here, about 51 pixels,
    // leave some 0.85 pixels between dots; a much longer one would begin to show beads.
    int steps = 60;
    for (int s = 0; s <= steps; ++s) {
        double t = static_cast<double>(s) / steps;
        double a = a0 + (a1 - a0) * t;
        // Zero at both ends and w at the middle; the floor of 0.6 below keeps the tips visible.
        // Since y grows downwards, a rising angle runs clockwise on the sheet.
        double width = w * std::sin(t * kPi);
        Dot(c, cx + std::cos(a) * r, cy + std::sin(a) * r, std::max(0.6, width), col, power);
    }
}

// Each effect is a function of the cell canvas, the frame and the frame count.
using Painter = std::function<void(Canvas&, int k, int n)>;

// Looks up the strip's record and runs the painter once per cell. An id without a record paints
// nothing and raises no error. Each cell is drawn on a canvas of its own, so light that overruns
// it is cut off there and cannot spill into the neighbouring frame.
void Paint(Canvas& sheet, int id, const Painter& paint) {
    const EffectStrip* s = FindEffectStrip(id);
    if (!s) return;
    for (int k = 0; k < s->nCellCount; ++k) {
        Canvas cell(s->nCellWidth, s->nCellHeight, kKey);
        paint(cell, k, s->nCellCount);
        // nFirstCell counts in cells of this strip's own width: with a first cell of 4 and a width
        // of 32, frame 2 lands at x = 192. nSheetY is already in pixels.
        sheet.Blit(cell, (s->nFirstCell + k) * s->nCellWidth, s->nSheetY);
    }
}

// Runs from 0 on the first frame to 1 on the last, so painters keep their timing when a strip's
// cell count changes. A strip of one cell gets 1, which also avoids dividing by zero.
double Phase(int k, int n) { return n > 1 ? static_cast<double>(k) / (n - 1) : 1.0; }

// ---- Weapon hits ----------------------------------------------------------------------------

void Hits(Canvas& sheet) {
    Paint(sheet, kFxDefaultHit, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        if (k == 0) Dot(c, 16, 16, 6, 0xffffe0);
        else {
            // The colour ramp ends at 0.2 and the power at 0.5, so the last frame still shows a
            // faint star. It turns by 0.2 radians a frame.
            Star(c, 16, 16, 5 + t * 10, 8, Fade(0xffe080, 1.2 - t), k * 0.2, 1.0 - t * 0.5);
            Ring(c, 16, 16, 4 + t * 11, 1.2, Fade(0xffa040, 1 - t * 0.8));
            Sparks(c, 16, 16, 6 + t * 10, 6, Fade(0xfff0c0, 1 - t), 3);
        }
    });
    Paint(sheet, kFxSlash, [](Canvas& c, int k, int n) {
        // A crescent sweeping from upper right to lower left, then its trail fading.
        double t = Phase(k, n);
        // The sweep is complete at t = 0.45 or so. On the first frame reach is 0, both angles
        // agree and the whole slash collapses into one bright spot at its starting point.
        double reach = std::min(1.0, t * 2.2);
        double a0 = -0.3 * kPi, a1 = a0 + reach * 1.25 * kPi;
        // Goes by frame number first, so the first three frames have full power; after that it
        // falls with t to 0.16 on the last one.
        double power = k < 3 ? 1.0 : 1.0 - (t - 0.3) * 1.2;
        Slash(c, 18, 12, 13, a0, a1, 2.8, 0xa0d0ff, power);
        Slash(c, 18, 12, 13, a0, a1, 1.2, 0xffffff, power);
        if (k >= 2) Sparks(c, 12, 20, 6 + t * 8, 5, Fade(0xc0e0ff, 1.1 - t), 11);
    });
    Paint(sheet, kFxStaffBlow, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        Ring(c, 16, 16, 3 + t * 12, 1.5, Fade(0xe0c080, 1 - t * 0.7));
        Star(c, 16, 16, 4 + t * 6, 4, Fade(0xfff0c0, 1 - t), kPi / 4);
        if (k > 1) {
            for (int s = 0; s < 3; ++s) {
                // 2.1 radians is close to a third of a turn, which spaces the three little stars
                // evenly on a flat orbit above the point of impact.
                double a = s * 2.1 + t * 3;
                Star(c, 16 + std::cos(a) * (7 + t * 6), 12 + std::sin(a) * 5, 2.2, 4, Fade(0xffff80, 1.2 - t));
            }
        }
    });
    Paint(sheet, kFxStab, [](Canvas& c, int k, int n) {
        // Two quick thrusts, crossing.
        double t = Phase(k, n);
        // The first thrust ends at t = 1/3, just as the second begins; the second ends at 2/3.
        // Their paths cross near x = 12, y = 17, which is why the sparks below start from 10, 17.
        double p1 = std::min(1.0, t * 3), p2 = std::clamp(t * 3 - 1, 0.0, 1.0);
        // A hold followed by a linear fade, a shape many painters here use. The slope is about 1 /
        // (1 - threshold), here 1 / 0.4 = 2.5, so brightness leaves 1 without a jump and reaches 0
        // at t = 1. Change the threshold and the slope together.
        double fade = t < 0.6 ? 1.0 : (1 - t) * 2.5;
        Beam(c, 30, 10, 30 - p1 * 26, 10 + p1 * 10, 0.9, Fade(0xe0f0ff, fade));
        if (p2 > 0) Beam(c, 30, 24, 30 - p2 * 26, 24 - p2 * 10, 0.9, Fade(0xe0f0ff, fade));
        if (k >= 2) Sparks(c, 10, 17, 4 + t * 6, 6, Fade(0xfff0a0, fade), 21);
    });
    Paint(sheet, kFxArrow, [](Canvas& c, int k, int n) {
        // The arrow streaks in from the right, strikes, and its light fades.
        double t = Phase(k, n);
        if (k < 2) {
            // The tip is at x = 20 on the first frame and x = 8 on the second, with the shaft
            // trailing 14 pixels to the right.
            double x = 32 - (k + 1) * 12;
            Beam(c, x, 15, x + 14, 13, 0.8, 0xfff0c0);
            Dot(c, x, 15, 2, 0xffffff);
        } else {
            // Ends at about 0.13 and not at zero, so the stuck arrow is still faintly visible on
            // the last frame.
            double f = 1.0 - (t - 0.33) * 1.3;
            Beam(c, 12, 16, 24, 14, 0.7, Fade(0xd0b080, f));
            Star(c, 11, 16, 4 + (k - 2) * 2.5, 6, Fade(0xffe0a0, f));
            Ring(c, 11, 16, 3 + (k - 2) * 3, 1, Fade(0xffc060, f));
        }
    });
    Paint(sheet, kFxCrush, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = 1 - t * 0.85;
        Dot(c, 16, 16, 9 - t * 6, Fade(0xffd080, f));
        Ring(c, 16, 16, 4 + t * 12, 2, Fade(0xff9030, f));
        for (int s = 0; s < 6; ++s) {
            double a = s * kPi / 3 + 0.3;
            Beam(c, 16, 16, 16 + std::cos(a) * (6 + t * 10), 16 + std::sin(a) * (6 + t * 10), 0.7, Fade(0xffe0a0, f));
        }
    });
    Paint(sheet, kFxPunch, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = 1 - t * 0.9;
        Star(c, 14, 16, 6 + t * 8, 10, Fade(0xfff0a0, f), 0.3);
        // Speed lines from the right.
        for (int s = 0; s < 4; ++s) {
            double y = 8 + s * 5;
            // The lines shrink from 8 pixels to nothing against the right edge as the blow spends
            // itself.
            Beam(c, 31, y, 31 - 8 * (1 - t), y, 0.6, Fade(0xffffff, f));
        }
    });
    Paint(sheet, kFxClaw, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        for (int s = 0; s < 3; ++s) {
            // Each claw starts 1/7 of the strip after the one before, and the last is fully drawn
            // at t = 0.57, just before the fade sets in at 0.6.
            double p = std::clamp(t * 3.5 - s * 0.5, 0.0, 1.0);
            // A beam of no length would still draw a dot, so a claw that has not started must be
            // skipped.
            if (p <= 0) continue;
            double x0 = 24 + s * 3 - 4, y0 = 4;
            double fade = t < 0.6 ? 1.0 : (1 - t) * 2.5;
            Beam(c, x0, y0, x0 - p * 16, y0 + p * 24, 1.1, Fade(0xff6050, fade));
            Beam(c, x0, y0, x0 - p * 16, y0 + p * 24, 0.5, Fade(0xffe0e0, fade));
        }
    });
    Paint(sheet, kFxHeavySlash, [](Canvas& c, int k, int n) {
        // Two great crescents crossing, then a flash where they meet.
        double t = Phase(k, n);
        // The first crescent is complete at t = 0.33; the second runs from 0.27 to 0.6, so both
        // stand in full before the fade at 0.65.
        double p1 = std::min(1.0, t * 3), p2 = std::clamp(t * 3 - 0.8, 0.0, 1.0);
        double f = t < 0.65 ? 1.0 : (1 - t) * 2.8;
        Slash(c, 19, 13, 11, -0.4 * kPi, -0.4 * kPi + p1 * 1.15 * kPi, 2.2, Fade(0x80c0ff, f));
        Slash(c, 19, 13, 11, -0.4 * kPi, -0.4 * kPi + p1 * 1.15 * kPi, 0.9, Fade(0xffffff, f));
        if (p2 > 0) {
            // Mirror image of the first crescent about x = 16: the centre moves from 19 to 13, and
            // the angle -0.4 pi becomes pi + 0.4 pi and runs backwards.
            Slash(c, 13, 13, 11, 1.4 * kPi, 1.4 * kPi - p2 * 1.15 * kPi, 2.2, Fade(0xffb060, f));
            Slash(c, 13, 13, 11, 1.4 * kPi, 1.4 * kPi - p2 * 1.15 * kPi, 0.9, Fade(0xffffff, f));
        }
        if (k >= 4) {
            Star(c, 16, 18, 5 + (k - 4) * 2, 8, Fade(0xfff0c0, f), 0.3);
            Sparks(c, 16, 18, 6 + (k - 4) * 2.5, 8, Fade(0xffffff, f), 31);
        }
    });
    Paint(sheet, kFxBite, [](Canvas& c, int k, int n) {
        // Fangs close from above and below.
        double t = Phase(k, n);
        // Distance of the fang tips from the middle line: 12 pixels at first, zero from t = 0.4.
        // The star below appears once it is under 2, that is after t = 1/3.
        double gap = 12 * (1 - std::min(1.0, t * 2.5));
        double f = t < 0.6 ? 1.0 : (1 - t) * 2.5;
        for (int s = 0; s < 4; ++s) {
            double x = 7 + s * 6;
            Beam(c, x, 16 - gap - 6, x + 1, 16 - gap, 1.0, Fade(0xffffff, f));
            Beam(c, x + 3, 16 + gap + 6, x + 2, 16 + gap, 1.0, Fade(0xffffff, f));
        }
        if (gap < 2) Star(c, 16, 16, 5 + t * 6, 8, Fade(0xff8060, f));
    });
    Paint(sheet, kFxSting, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = 1 - t * 0.8;
        double p = std::min(1.0, t * 3);
        Beam(c, 30, 16, 30 - p * 18, 16, 0.7, Fade(0xe0ffe0, f));
        if (k >= 2) {
            for (int s = 0; s < 7; ++s) {
                // The droplets leave from 12, 16, where the sting's 18 pixel beam stops, and sag
                // by (t - 0.3) * 6 as they spread.
                double a = Hash(s, 1, 41) * 2 * kPi, r = (t - 0.3) * 14 * (0.5 + Hash(s, 2, 41));
                Dot(c, 12 + std::cos(a) * r, 16 + std::sin(a) * r * 0.7 + (t - 0.3) * 6, 1.6, Fade(0xa0ff60, f));
            }
        }
    });
    Paint(sheet, kFxSlam, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = 1 - t * 0.85;
        Dot(c, 16, 18, 8 - t * 3, Fade(0xffe0b0, k == 0 ? 1 : f * 0.6));
        for (int s = 0; s < 8; ++s) {  // dust puffs rolling outwards along the ground
            // Even and odd puffs go to opposite sides, and adding s staggers them. Late in the
            // strip the outer ones leave the cell: s = 7 at t = 1 is 23 pixels from the centre.
            double side = s % 2 ? 1 : -1, r = 4 + t * 12 + s;
            Dot(c, 16 + side * r, 24 - (s % 3), 2.5 + t * 2, Fade(0xc0a080, f * 0.8));
        }
    });
    Paint(sheet, kFxThrust, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = t < 0.5 ? 1.0 : (1 - t) * 2;
        double p = std::min(1.0, t * 2.5);
        Beam(c, 31, 15, 31 - p * 24, 16, 1.2, Fade(0xc0e0ff, f));
        Beam(c, 31, 15, 31 - p * 24, 16, 0.5, Fade(0xffffff, f));
        // The tip has arrived at x = 7, y = 16 by t = 0.4, and only then does the star burst
        // there.
        if (p >= 1) Star(c, 7, 16, 4 + t * 4, 6, Fade(0xfff0c0, f));
    });
    Paint(sheet, kFxMaul, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = 1 - t * 0.8;
        Dot(c, 16, 16, 12 - t * 8, Fade(0xffc080, f));
        Ring(c, 16, 16, 5 + t * 12, 2.2, Fade(0xff7030, f));
        Ring(c, 16, 16, 2 + t * 8, 1.0, Fade(0xffe0a0, f));
        Sparks(c, 16, 16, 6 + t * 12, 10, Fade(0xffd080, f), 51, 4);
    });
    Paint(sheet, kFxSpores, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        for (int s = 0; s < 16; ++s) {
            double a = Hash(s, 1, 61) * 2 * kPi, r = t * 14 * (0.4 + Hash(s, 2, 61));
            Dot(c, 16 + std::cos(a) * r, 18 + std::sin(a) * r * 0.8 - t * 6, 1.4 + Hash(s, 3, 61), Fade(s % 3 ? 0xd0f060 : 0xfff0a0, f * 0.9));
        }
    });
}

// ---- Spells by element (32 x 32) ------------------------------------------------------------

void Spells(Canvas& sheet) {
    Paint(sheet, kFxFireSpell, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        Dot(c, 16, 20 - t * 4, 4 + t * 8, Fade(0xff6010, f));
        for (int s = 0; s < 9; ++s) {  // tongues of flame rising
            double x = 6 + s * 2.5 + std::sin(s * 1.7 + k) * 2;
            // Each tongue has its own fixed height and reaches it at t = 0.5. Only the root's
            // wobble and the tip's sway depend on the frame, so the flames flicker without
            // changing places.
            double h = (6 + Hash(s, 1, 71) * 12) * std::min(1.0, t * 2);
            Beam(c, x, 26, x + std::sin(k + s) * 2, 26 - h, 1.6, Fade(s % 2 ? 0xffa030 : 0xff5010, f));
            Dot(c, x + std::sin(k + s) * 2, 26 - h, 1.2, Fade(0xffe080, f));
        }
        if (k < 3) Dot(c, 16, 18, 6 - k, 0xfff0c0);
    });
    Paint(sheet, kFxWaterSpell, [](Canvas& c, int k, int n) {
        // Ice shards grow inward, gleam, then shatter outwards.
        double t = Phase(k, n);
        double f = t < 0.75 ? 1.0 : (1 - t) * 4;
        for (int s = 0; s < 6; ++s) {
            double a = s * kPi / 3 + 0.2;
            // The inner ends close in from 15 to about 7 pixels, then fly out to 20.5 at t = 1.
            // The second branch starts at 7 so that the turn does not show as a jump; keep the two
            // in step when changing either.
            double r0 = t < 0.55 ? 15 - t * 14 : 7 + (t - 0.55) * 30, r1 = r0 + 6;
            Beam(c, 16 + std::cos(a) * r0, 16 + std::sin(a) * r0, 16 + std::cos(a) * r1, 16 + std::sin(a) * r1, 1.3, Fade(0x80d0ff, f));
            Dot(c, 16 + std::cos(a) * r0, 16 + std::sin(a) * r0, 1.2, Fade(0xe0ffff, f));
        }
        if (k >= 4 && k <= 6) Star(c, 16, 16, 8, 6, 0xe0ffff, 0);
    });
    Paint(sheet, kFxWindSpell, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        for (int s = 0; s < 3; ++s) {
            // The three arcs start about a third of a turn apart on ever wider radii and spin 5
            // radians over the strip.
            double r = 4 + s * 4 + t * 3, a0 = t * 5 + s * 2.1;
            Slash(c, 16, 16, r, a0, a0 + 2.2, 1.4, Fade(s == 1 ? 0xc0ffd0 : 0x60e080, f));
        }
        if (k > 2) Sparks(c, 16, 16, 10 + t * 5, 6, Fade(0xe0fff0, f), 81);
    });
    Paint(sheet, kFxEarthSpell, [](Canvas& c, int k, int n) {
        // Stones burst up from the ground and fall.
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        for (int s = 0; s < 7; ++s) {
            double vx = (Hash(s, 1, 91) - 0.5) * 20, vy = 18 + Hash(s, 2, 91) * 14;
            // A throw under gravity, with y growing downwards. A stone with vy = 32 peaks 11.6
            // pixels above the ground at t = 0.73; one with vy = 18 is back at ground level at t =
            // 0.82.
            double x = 16 + vx * t, y = 28 - vy * t + 22 * t * t;
            Dot(c, x, y, 2.2, Fade(0xd09050, f));
            Dot(c, x - 0.5, y - 0.5, 0.9, Fade(0xffe0b0, f));
        }
        Dot(c, 16, 28, 9 * (1 - t) + 2, Fade(0xc08040, f * 0.6));
    });
    Paint(sheet, kFxThunderSpell, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = t < 0.65 ? 1.0 : (1 - t) * 2.8;
        if (k < 6) {
            double x = 16, y = 0;
            for (int s = 0; s < 7; ++s) {
                // The integer division k / 2 keeps each bolt shape for two frames, so frames 0 to
                // 5 show three different bolts. Seven steps of 4.5 pixels reach y = 31.5, the foot
                // of the cell.
                double nx = 16 + (Hash(s, k / 2, 101) - 0.5) * 12, ny = y + 4.5;
                Beam(c, x, y, nx, ny, 1.6, Fade(0x8080ff, f));
                Beam(c, x, y, nx, ny, 0.6, Fade(0xffffff, f));
                x = nx;
                y = ny;
            }
        }
        if (k >= 2) Dot(c, 16, 28, 7, Fade(0xe0e0ff, f));
        if (k >= 3) Sparks(c, 16, 28, 6 + t * 8, 8, Fade(0xffff80, f), 103);
    });
    Paint(sheet, kFxLightSpell, [](Canvas& c, int k, int n) {
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        // A pillar of light and a star.
        for (int x = 10; x < 22; ++x) {
            double d = std::fabs(x + 0.5 - 16) / 6;
            // Writes the pixels directly, since a pillar needs a smooth falloff across its width
            // and none along its height. It grows to full strength by t = 1/3 and stays at 0.7 or
            // below, so that the star stands out.
            for (int y = 0; y < 32; ++y) Add(c, x, y, Fade(0xfff4c0, (1 - d) * f * std::min(1.0, t * 3) * 0.7));
        }
        Star(c, 16, 16, 6 + t * 9, 8, Fade(0xffffe0, f), t);
    });
    Paint(sheet, kFxDarkSpell, [](Canvas& c, int k, int n) {
        // A dark vortex closes in, then bursts.
        double t = Phase(k, n);
        double f = t < 0.75 ? 1.0 : (1 - t) * 4;
        if (t < 0.6) {
            for (int s = 0; s < 3; ++s) {
                // The arcs tighten by 16 pixels per unit of t while the negative angle turns them
                // anticlockwise. At t = 0.6 the other branch takes over with a ring that starts at
                // radius 0 and ends at 14.
                double r = 14 - t * 16 + s * 3, a0 = -t * 6 + s * 2;
                Slash(c, 16, 16, std::max(2.0, r), a0, a0 + 2.5, 1.3, Fade(0xa040ff, f));
            }
            Dot(c, 16, 16, 3, 0x6020c0);
        } else {
            Ring(c, 16, 16, (t - 0.6) * 35, 2, Fade(0xc060ff, f));
            Dot(c, 16, 16, 6, Fade(0xe0a0ff, f));
        }
    });
    Paint(sheet, kFxArcaneSpell, [](Canvas& c, int k, int n) {
        // A rune circle turns and flares.
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        Ring(c, 16, 16, 11, 1, Fade(0xff60ff, f));
        Ring(c, 16, 16, 7, 0.8, Fade(0x80a0ff, f));
        for (int s = 0; s < 6; ++s) {
            double a = t * 4 + s * kPi / 3;
            Dot(c, 16 + std::cos(a) * 11, 16 + std::sin(a) * 11, 1.6, Fade(0xffffff, f));
        }
        if (k >= 4) Star(c, 16, 16, 4 + (k - 4) * 3, 8, Fade(0xffc0ff, f), 0.4);
    });
}

// ---- Effects on a unit (32 x 48) ------------------------------------------------------------

void OnUnit(Canvas& sheet) {
    Paint(sheet, kFxPoisonTick, [](Canvas& c, int k, int n) {
        // Violet bubbles rise and pop over the body.
        double t = Phase(k, n);
        Dot(c, 16, 26, 12, Fade(0x6010a0, 0.5 * (1 - t * 0.6)));
        for (int s = 0; s < 8; ++s) {
            // Bubbles rise from y = 44 to 8 and wrap back to the bottom. The hashed offset gives
            // each its own start, so they do not travel in a row.
            double x = 6 + Hash(s, 1, 111) * 20, y = 44 - std::fmod(t * 30 + Hash(s, 2, 111) * 30, 36);
            double r = 1.5 + Hash(s, 3, 111) * 2;
            Ring(c, x, y, r, 0.6, 0xd080ff, 0.9);
            Add(c, static_cast<int>(x - r * 0.4), static_cast<int>(y - r * 0.4), 0xffe0ff);
        }
    });
    Paint(sheet, kFxFrostbite, [](Canvas& c, int k, int n) {
        // Frost creeps over the body, crystals glint (loops as the frozen overlay).
        double t = Phase(k, n);
        for (int y = 8; y < 46; ++y)
            for (int x = 4; x < 28; ++x) {
                // The frame is part of the seed, so the frost pattern is a new one in each frame
                // and shimmers. Only noise above 0.62 shows, which leaves patches and not a film.
                double v = Noise(x / 3.0, y / 3.0, 121 + k);
                if (v > 0.62) Add(c, x, y, Fade(0x60b0ff, (v - 0.62) * 2.2));
            }
        for (int s = 0; s < 4; ++s) {
            // The frame is also in these hashes, so the glints jump to new places each time; k + 9
            // keeps y from reusing the value that x has just taken.
            double x = 6 + Hash(s, k, 122) * 20, y = 10 + Hash(s, k + 9, 122) * 32;
            Star(c, x, y, 3, 4, 0xe0ffff, 0.785, 0.9);
        }
        Ring(c, 16, 44, 10 + t * 2, 1, 0x80d0ff, 0.6, 0.3);
    });
    Paint(sheet, kFxKikou, [](Canvas& c, int k, int n) {
        // Golden-green breath: rings climb the body and motes rise.
        double t = Phase(k, n);
        double f = t < 0.8 ? 1.0 : (1 - t) * 5;
        for (int r = 0; r < 2; ++r) {
            // The two rings start at y = 44 and 26 and each wraps after climbing 40 pixels.
            double y = 44 - std::fmod(t * 40 + r * 18, 40);
            Ring(c, 16, y, 11, 1.0, Fade(0xc0ff80, f), 1.0, 0.3);
        }
        for (int s = 0; s < 8; ++s) {
            double x = 5 + Hash(s, 1, 131) * 22, y = 46 - std::fmod(t * 50 + Hash(s, 2, 131) * 40, 44);
            Dot(c, x, y, 1.5, Fade(0xfff0a0, f));
        }
    });
    Paint(sheet, kFxHealSkill, [](Canvas& c, int k, int n) {
        // Green-white light falls like snow, crosses glint, a ring at the feet.
        double t = Phase(k, n);
        double f = t < 0.8 ? 1.0 : (1 - t) * 5;
        Dot(c, 16, 26, 13, Fade(0x30a050, 0.45 * f));
        for (int s = 0; s < 10; ++s) {
            // Here y grows with t, so the motes fall; they wrap over the full cell height of 48.
            double x = 4 + Hash(s, 1, 141) * 24, y = std::fmod(t * 60 + Hash(s, 2, 141) * 48, 48);
            Dot(c, x, y, 1.3, Fade(0xc0ffd0, f));
        }
        for (int s = 0; s < 3; ++s) {
            double x = 8 + s * 8, y = 14 + Hash(s, k, 142) * 20;
            Beam(c, x - 2.5, y, x + 2.5, y, 0.6, Fade(0xffffff, f));
            Beam(c, x, y - 2.5, x, y + 2.5, 0.6, Fade(0xffffff, f));
        }
        Ring(c, 16, 44, 8 + t * 6, 1.2, Fade(0x80ffa0, f), 1.0, 0.3);
    });
    Paint(sheet, kFxCastAura, [](Canvas& c, int k, int n) {
        // A magic circle at the feet and sparks rising from it.
        double t = Phase(k, n);
        double f = t < 0.7 ? 1.0 : (1 - t) * 3.3;
        Ring(c, 16, 43, 12, 1.0, Fade(0x8080ff, f), 1.0, 0.32);
        Ring(c, 16, 43, 8, 0.8, Fade(0xc080ff, f), 1.0, 0.32);
        for (int s = 0; s < 6; ++s) {
            double a = t * 3 + s * kPi / 3;
            // The orbit of 10 by 3.2 pixels has the same 0.32 flattening as the circles on the
            // ground, so the sparks start out in their plane before rising 18 pixels.
            double x = 16 + std::cos(a) * 10, y = 43 + std::sin(a) * 3.2 - t * 18;
            Dot(c, x, y, 1.3, Fade(0xd0c0ff, f));
        }
    });
    Paint(sheet, kFxGravity, [](Canvas& c, int k, int n) {
        // Dark rings pressing down onto the unit.
        double t = Phase(k, n);
        for (int r = 0; r < 3; ++r) {
            // Three rings 12 pixels apart share a lap of 36, so they stay evenly spaced while they
            // sink from y = 8 towards 44 and start again at the top.
            double y = std::fmod(t * 36 + r * 12, 36) + 8;
            Ring(c, 16, y, 12, 1.0, Fade(0x8040c0, 0.8), 1.0, 0.3);
        }
    });
    Paint(sheet, kFxArmourDecay, [](Canvas& c, int k, int n) {
        // Rust flakes falling from the unit.
        double t = Phase(k, n);
        for (int s = 0; s < 10; ++s) {
            double x = 5 + Hash(s, 1, 151) * 22, y = std::fmod(t * 40 + Hash(s, 2, 151) * 44, 44) + 2;
            Dot(c, x, y, 1.2, 0xd08040, 0.8);
        }
    });
    Paint(sheet, kFxStun, [](Canvas& c, int k, int n) {
        // Three stars circling over the head (32 x 16, loops).
        for (int s = 0; s < 3; ++s) {
            // Divides by n and not n - 1, unlike Phase: frame n would equal frame 0, so the loop
            // closes without showing one position twice.
            double a = k * 2 * kPi / n + s * 2 * kPi / 3;
            double x = 16 + std::cos(a) * 11, y = 8 + std::sin(a) * 3.5;
            // A positive sine is the lower half of the orbit, the side nearer the viewer, and gets
            // the brighter yellow.
            Star(c, x, y, 2.6, 4, std::sin(a) > 0 ? 0xffff60 : 0xc0a020, 0.0);
        }
    });
    Paint(sheet, kFxStagger, [](Canvas& c, int k, int n) {
        // A dazed swirl (32 x 16, loops).
        double a0 = k * 2 * kPi / n;
        Slash(c, 16, 8, 6, a0, a0 + 4.2, 1.0, 0x80c0ff, 0.9);
        // A white point at the leading end of the arc shows which way the swirl turns.
        Dot(c, 16 + std::cos(a0 + 4.2) * 6, 8 + std::sin(a0 + 4.2) * 6, 1.2, 0xffffff);
    });
    Paint(sheet, kFxCharm, [](Canvas& c, int k, int n) {
        // Pink hearts drifting up and around (32 x 32, loops).
        for (int s = 0; s < 3; ++s) {
            double a = k * 2 * kPi / n + s * 2.1;
            double x = 16 + std::cos(a) * 9, y = 20 - std::fmod(k * 3.0 + s * 7, 16);
            // Two dots side by side and one below make the heart; the single pale pixel after them
            // is its highlight.
            Dot(c, x - 1.2, y, 1.6, 0xff70c0);
            Dot(c, x + 1.2, y, 1.6, 0xff70c0);
            Dot(c, x, y + 1.6, 1.5, 0xff70c0);
            Add(c, static_cast<int>(x - 1), static_cast<int>(y - 1), 0xffe0f0);
        }
    });
}

// ---- Larger moments -------------------------------------------------------------------------

void Moments(Canvas& sheet) {
    Paint(sheet, kFxRevive, [](Canvas& c, int k, int n) {
        // A column of light pours down, feathers fall, and it bursts at the end (48 x 64).
        double t = Phase(k, n);
        double grow = std::min(1.0, t * 2.5);
        double f = t < 0.8 ? 1.0 : (1 - t) * 5;
        for (int x = 8; x < 40; ++x) {
            double d = std::fabs(x + 0.5 - 24) / 12;
            // Columns more than 12 pixels from the middle get no light, so the pillar covers x =
            // 12 to 35.
            if (d > 1) continue;
            for (int y = 0; y < static_cast<int>(64 * grow); ++y) Add(c, x, y, Fade(0xfff0c0, (1 - d) * 0.75 * f));
        }
        for (int s = 0; s < 6; ++s) {
            double x = 12 + Hash(s, 1, 161) * 24 + std::sin(t * 8 + s) * 3, y = std::fmod(t * 70 + Hash(s, 2, 161) * 64, 64);
            Beam(c, x - 2, y, x + 2, y + 1, 0.8, Fade(0xffffff, f));
        }
        if (k >= n - 4) {
            // Takes the last four frames whatever the strip's length, and b runs 0, 1/3, 2/3, 1
            // over them. The 3.0 keeps the division from truncating.
            double b = (k - (n - 4)) / 3.0;
            Ring(c, 24, 44, 6 + b * 18, 1.6, Fade(0xfff8d0, 1 - b * 0.6), 1.0, 0.45);
            Star(c, 24, 30, 8 + b * 12, 8, Fade(0xffffe0, 1 - b * 0.5), b);
        }
    });
    Paint(sheet, kFxSpecialLearned, [](Canvas& c, int k, int n) {
        // A golden star burst with turning rays (48 x 48).
        double t = Phase(k, n);
        double f = t < 0.75 ? 1.0 : (1 - t) * 4;
        Star(c, 24, 24, 8 + t * 14, 12, Fade(0xffd040, f), t * 2);
        Ring(c, 24, 24, 4 + t * 18, 1.4, Fade(0xfff0a0, f));
        Sparks(c, 24, 24, 10 + t * 12, 10, Fade(0xffffff, f), 171);
    });
    // This strip's id is an offset within the menu set, but it goes through the same lookup as the
    // others.
    Paint(sheet, kStripMenuSet + kMenuIntuitionBurst, [](Canvas& c, int k, int n) {
        // The flash of a weapon's sense awakening: cyan rays and a ring (64 x 64).
        double t = Phase(k, n);
        double f = t < 0.6 ? 1.0 : (1 - t) * 2.5;
        if (k == 0) Dot(c, 32, 32, 10, 0xffffff);
        Star(c, 32, 32, 10 + t * 20, 16, Fade(0x60e0ff, f), 0.2);
        Ring(c, 32, 32, 6 + t * 24, 2, Fade(0xc0ffff, f));
        Ring(c, 32, 32, 3 + t * 14, 1, Fade(0xffffff, f));
    });
}

// ---- The specials' bands: full-width sweeps of light across the field -----------------------

void SpecialBands(Canvas& sheet) {
    // 引火する炎: a wall of flame runs along the ground, tongues licking up from it.
    Paint(sheet, kFxSpecialFireBand, [](Canvas& c, int k, int) {
        // Unlike the painters above, the bands work from the frame number alone, and their
        // coordinates are fixed for a field 320 pixels wide. Steps of 2 are enough here because
        // each tongue has a radius of 1.4; x % 4 alternates the two flame colours.
        for (int x = 0; x < 320; x += 2) {
            double h = 10 + 14 * Fractal(x * 0.06 + k * 1.7, k * 0.9, 301, 3) + 6 * std::sin(x * 0.11 + k * 2.2);
            Beam(c, x, 46, x + std::sin(x * 0.3 + k) * 2, 46 - h, 1.4, x % 4 ? 0xff6018 : 0xffa030, 0.9);
        }
        for (int s = 0; s < 26; ++s) {
            double x = Hash(s, k, 302) * 320, y = 8 + Hash(s, k, 303) * 26;
            Dot(c, x, y, 1.2 + Hash(s, 3, 304), 0xffe080);
        }
    });
    // 精神停滞: a cold mist rolls across, with glittering frost.
    Paint(sheet, kFxSpecialMistBand, [](Canvas& c, int k, int) {
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 320; ++x) {
                // Adding 0.8 per frame to a coordinate scaled by 0.03 slides the mist about 27
                // pixels to the left each frame.
                double t = Fractal(x * 0.03 + k * 0.8, y * 0.08, 311, 4);
                // Zero at the top and bottom rows and 1 midway, so the mist thins out there and
                // shows no hard edge.
                double edge = std::sin(y / 47.0 * kPi);
                if (t * edge > 0.3) Add(c, x, y, Fade(0x60a8ff, (t * edge - 0.3) * 3.2));
            }
        for (int s = 0; s < 30; ++s) Star(c, Hash(s, k, 312) * 320, 6 + Hash(s, k, 313) * 36, 2.5, 4, 0xc0f0ff);
    });
    // 荒れ狂う溶岩口: the ground splits and lava bursts up in columns.
    Paint(sheet, kFxSpecialLavaBand, [](Canvas& c, int k, int) {
        Beam(c, 0, 44, 320, 44, 2.2, 0xff4010);
        for (int s = 0; s < 7; ++s) {
            double x = 20 + s * 46 + Hash(s, 1, 321) * 10;
            // A low first spurt, then more than twice the height from the second frame on. The
            // column's place and its share of the height are fixed by s, so only its width and
            // sparks go on changing.
            double h = (k == 0 ? 18 : 40) * (0.6 + Hash(s, 2, 321) * 0.4);
            Beam(c, x, 46, x, 46 - h, 5 + 2 * k, 0xff5010);
            Dot(c, x, 46 - h, 7 + 2 * k, 0xffb040);
            Sparks(c, x, 46 - h, 8 + 6 * k, 6, 0xffd070, s * 7 + k, 3);
        }
    });
    // 崩壊する大地: cracks run across the ground and rocks fly up in dust.
    Paint(sheet, kFxSpecialQuakeBand, [](Canvas& c, int k, int) {
        double x = 0, y = 40;
        while (x < 320) {
            // Each piece of the crack advances by at least 6 pixels, with Hash taken as 0 to 1,
            // and this is what ends the loop. The frame is in the hash for the step, so the crack
            // breaks differently each time.
            double nx = x + 6 + Hash(static_cast<int>(x), k, 331) * 10, ny = 36 + Hash(static_cast<int>(x), 2, 331) * 10;
            Beam(c, x, y, nx, ny, 1.6, 0xffc070);
            x = nx;
            y = ny;
        }
        for (int s = 0; s < 16; ++s) {
            // A rock climbs by its own fixed amount of 8 to 20 pixels per frame, with its dust 6
            // pixels beneath it.
            double rx = 10 + s * 20 + Hash(s, 1, 332) * 8, ry = 40 - (k + 1) * (8 + Hash(s, 2, 332) * 12);
            Dot(c, rx, ry + 6, 6, 0x906030, 0.8);
            Dot(c, rx, ry, 2.5 + Hash(s, 3, 332) * 2, 0xf0c080, 1.0);
        }
    });
}

}  // namespace

// Paints the effect strips onto the whole sheet c. The groups share no state, and each strip's
// place comes from its own record, so a new effect needs both a record and a Paint call in one of
// them.
void DrawBattleEffects(Canvas& c) {
    Hits(c);
    Spells(c);
    OnUnit(c);
    Moments(c);
    SpecialBands(c);
}
