/*
 * Draws shaded figures from simple shapes and lays them out as strips of cells on a sprite sheet.
 * Ball, Limb and Poly each hand Paint an inside test and a surface normal; Paint turns the normal
 * into one of a material's four tones by its angle to a single light. The strip painters give a
 * callback a fresh canvas per cell, then copy the result to the sheet, mirrored if asked. The
 * light's side and the rim switch are shared state read while painting, so they must be set before
 * a shape is drawn.
 */
#include "tools/pictures/figure.h"

#include <algorithm>
#include <cmath>

#include "content/battle_sprites.h"

namespace fig {

using art::Mix;
using art::Rgb;

namespace {

// -1 puts the light on the left, 1 on the right.
int s_nLightSide = -1;
bool s_bRim = false;
constexpr Color kRimInk = 0x100c14;

// Light direction, normalised.
void Light(double& lx, double& ly, double& lz) {
    // Rows grow downwards, so the negative y places the light above; positive z points at the
    // viewer.
    lx = 0.55 * s_nLightSide;
    ly = -0.62;
    lz = 0.56;
    double n = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= n;
    ly /= n;
    lz /= n;
}

Color ToneOf(const Mat& m, double nx, double ny, double nz) {
    double lx, ly, lz;
    Light(lx, ly, lz);
    // The cosine of the angle to the light for a unit normal. A surface facing the viewer gives
    // about 0.56 and so gets the body tone, just under the step to the light one.
    double i = nx * lx + ny * ly + nz * lz;
    if (i < 0.08) return m.c[0];
    if (i < 0.58) return m.c[1];
    if (i < 0.9) return m.c[2];
    return m.c[3];
}

// Paints a shape given by an inside test and a normal function over a box.
template <typename Inside, typename Normal>
void Paint(Canvas& c, int x0, int y0, int x1, int y1, const Mat& m, Inside inside, Normal normal) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, c.w - 1);
    y1 = std::min(y1, c.h - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5, py = y + 0.5;
            if (!inside(px, py)) continue;
            Color col;
            // A pixel is rim when one of its four neighbours lies outside the shape. The test asks
            // the shape, not the canvas, so overlapping parts stay separated and a shape cut by
            // the canvas edge gets no rim there.
            if (s_bRim && (!inside(px - 1, py) || !inside(px + 1, py) || !inside(px, py - 1) || !inside(px, py + 1))) {
                col = Mix(m.c[0], kRimInk, 0.45);
            } else {
                double nx, ny, nz;
                normal(px, py, nx, ny, nz);
                col = ToneOf(m, nx, ny, nz);
            }
            c.Set(x, y, col);
        }
}

}  // namespace

Mat MatOf(Color body, double contrast) {
    using art::B;
    using art::G;
    using art::R;
    // The shadow keeps more of the blue than of red and green, which cools it: 0xc08040 gives (92,
    // 59, 57).
    Color cool = Rgb(R(body) * 45 / 100 + 6, G(body) * 42 / 100 + 6, B(body) * 55 / 100 + 22);
    Mat m;
    // Contrast moves shadow and light away from the body colour, and the shadow stops at the full
    // cool tone from 1.25 on. The shine below does not depend on it.
    m.c[0] = Mix(body, cool, std::min(1.0, 0.8 * contrast));
    m.c[1] = body;
    m.c[2] = Mix(body, 0xfff6e0, 0.3 * contrast);
    m.c[3] = Mix(body, 0xffffff, 0.62);
    return m;
}

Mat MatOf4(Color shadow, Color body, Color light, Color shine) { return Mat{{shadow, body, light, shine}}; }

// Zero counts as the right side.
void SetLightSide(int side) { s_nLightSide = side < 0 ? -1 : 1; }
void SetRim(bool on) { s_bRim = on; }

void Ball(Canvas& c, double cx, double cy, double rx, double ry, const Mat& m) {
    if (rx <= 0 || ry <= 0) return;
    auto inside = [&](double x, double y) {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    auto normal = [&](double x, double y, double& nx, double& ny, double& nz) {
        nx = (x - cx) / rx;
        ny = (y - cy) / ry;
        nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    };
    Paint(c, static_cast<int>(cx - rx - 1), static_cast<int>(cy - ry - 1), static_cast<int>(cx + rx + 1),
          static_cast<int>(cy + ry + 1), m, inside, normal);
}

// A rounded limb whose radius runs from r0 to r1. Each pixel is measured against the nearest point
// on the axis; if both ends coincide, t stays 0 and a disc of radius r0 results.
void Limb(Canvas& c, double x0, double y0, double x1, double y1, double r0, double r1, const Mat& m) {
    double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    auto nearest = [&](double x, double y, double& qx, double& qy, double& r) {
        double t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        qx = x0 + vx * t;
        qy = y0 + vy * t;
        r = r0 + (r1 - r0) * t;
    };
    auto inside = [&](double x, double y) {
        double qx, qy, r;
        nearest(x, y, qx, qy, r);
        return (x - qx) * (x - qx) + (y - qy) * (y - qy) <= r * r;
    };
    auto normal = [&](double x, double y, double& nx, double& ny, double& nz) {
        double qx, qy, r;
        nearest(x, y, qx, qy, r);
        nx = (x - qx) / r;
        ny = (y - qy) / r;
        nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    };
    double rm = std::max(r0, r1) + 1;
    Paint(c, static_cast<int>(std::min(x0, x1) - rm), static_cast<int>(std::min(y0, y1) - rm),
          static_cast<int>(std::max(x0, x1) + rm), static_cast<int>(std::max(y0, y1) + rm), m, inside, normal);
}

namespace {

// Even-odd test: a ray to the right flips the answer at each edge it crosses, so doubly covered
// areas become holes. Horizontal edges fail the first condition, which also keeps the division
// from meeting zero.
bool InPoly(const std::vector<Pt>& p, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
    }
    return in;
}

}  // namespace

namespace {

struct Box {
    double x0, y0, x1, y1;
};

// Reads pts[0], so the list must not be empty; both callers turn away fewer than three points
// first.
Box BoundsOf(const std::vector<Pt>& pts) {
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const Pt& p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace

void Poly(Canvas& c, const std::vector<Pt>& pts, const Mat& m) {
    if (pts.size() < 3) return;
    const Box b = BoundsOf(pts);
    double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    // At least 1, so a very thin polygon does not divide by zero.
    double hw = std::max(1.0, (b.x1 - b.x0) / 2), hh = std::max(1.0, (b.y1 - b.y0) / 2);
    auto inside = [&](double x, double y) { return InPoly(pts, x, y); };
    auto normal = [&](double x, double y, double& nx, double& ny, double& nz) {
        nx = (x - cx) / hw * 0.85;
        ny = (y - cy) / hh * 0.85;
        // Towards the corners of the box nx and ny together exceed 1, up to 1.445 in squares; the
        // floor of 0.05 keeps the root real.
        nz = std::sqrt(std::max(0.05, 1.0 - nx * nx - ny * ny));
    };
    Paint(c, static_cast<int>(b.x0 - 1), static_cast<int>(b.y0 - 1), static_cast<int>(b.x1 + 1), static_cast<int>(b.y1 + 1), m,
          inside, normal);
}

void FlatPoly(Canvas& c, const std::vector<Pt>& pts, Color col) {
    if (pts.size() < 3) return;
    const Box b = BoundsOf(pts);
    for (int y = static_cast<int>(b.y0) - 1; y <= static_cast<int>(b.y1) + 1; ++y)
        for (int x = static_cast<int>(b.x0) - 1; x <= static_cast<int>(b.x1) + 1; ++x)
            if (InPoly(pts, x + 0.5, y + 0.5)) c.Set(x, y, col);
}

// Sweeps from a0 to a1 in the direction of growing angle, clockwise on screen. An end below the
// start wraps round: 3 to -3 becomes a span of 0.28 across the left side.
void Arc(Canvas& c, double cx, double cy, double r0, double r1, double a0, double a1, Color col) {
    const double kTwoPi = 6.283185307179586;
    for (int y = static_cast<int>(cy - r1 - 1); y <= static_cast<int>(cy + r1 + 1); ++y)
        for (int x = static_cast<int>(cx - r1 - 1); x <= static_cast<int>(cx + r1 + 1); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
            if (d < r0 || d > r1) continue;
            double a = std::atan2(dy, dx);
            double t = a - a0;
            while (t < 0) t += kTwoPi;
            while (t >= kTwoPi) t -= kTwoPi;
            double span = a1 - a0;
            while (span < 0) span += kTwoPi;
            if (t <= span) c.Set(x, y, col);
        }
}

// End point of a bone, usable as the start of the next. Angle 0 hangs straight down and pi/2
// points right: from (10, 10) with length 8 and angle 0 it gives (10, 18).
Pt Bone(double x, double y, double len, double a) { return {x + len * std::sin(a), y + len * std::cos(a)}; }

Canvas Mirrored(const Canvas& src) {
    Canvas out(src.w, src.h, src.key);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) out.Set(src.w - 1 - x, y, src.Get(x, y));
    return out;
}

void Finish(Canvas& c, Color ink) { art::Outline(c, 0, 0, c.w, c.h, ink); }

void Place(Canvas& sheet, const Canvas& cell, int x, int y) { sheet.Blit(cell, x, y); }

void GroundShadow(Canvas& c, double cx, double cy, double rx, double ry) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // Only empty pixels take the shadow, so it never covers a figure already drawn.
            if (dx * dx + dy * dy > 1 || !c.In(x, y) || !c.IsKey(x, y)) continue;
            if ((x + y) % 2 == 0) c.Set(x, y, 0x0c0a12);
        }
}

void PaintStrip(Canvas& sheet, int nUnitId, bool mirrored, const std::function<void(Canvas&, int)>& draw) {
    const BattleSpriteSlot* s = FindBattleSprite(nUnitId);
    // An unknown unit paints nothing, and the callback is not called.
    if (!s) return;
    PaintStripAt(sheet, s->nCellWidth, s->nCellHeight, s->nColumn, s->nRow, s->nCellCount, mirrored, draw);
}

void PaintStripAt(Canvas& sheet, int nCellWidth, int nCellHeight, int nColumn, int nRow, int nCellCount, bool mirrored,
                  const std::function<void(Canvas&, int)>& draw) {
    for (int cell = 0; cell < nCellCount; ++cell) {
        Canvas one(nCellWidth, nCellHeight, sheet.key);
        // A cell to be mirrored is lit from the right, so that after the flip its light comes from
        // the left like the rest.
        SetLightSide(mirrored ? 1 : -1);
        draw(one, cell);
        // Always goes back to the left, not to the side set before the call; a caller wanting
        // another side must set it again.
        SetLightSide(-1);
        Place(sheet, mirrored ? Mirrored(one) : one, (nColumn + cell) * nCellWidth, nRow * nCellHeight);
    }
}

void Tint(Canvas& c, Color to, double amount) {
    // Empty pixels are left alone, or the key colour would change and the background would become
    // part of the picture.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!c.IsKey(x, y)) c.Set(x, y, Mix(c.Get(x, y), to, amount));
}

}  // namespace fig
