// Title art: the logo, caption, key prompt and entry labels on the text-picture sheet, and the
// night view of Morvenhal over the mouth of the labyrinth on the background sheet.
#include "tools/pictures/art_topics.h"

#include <cmath>
#include <string>

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;

// ---- Logo -----------------------------------------------------------------------------------

// The rows and columns of a canvas that hold drawn pixels.
struct Box {
    int left, top, right, bottom;  // inclusive
};
Box InkBox(const Canvas& c) {
    Box b{c.w, c.h, -1, -1};
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!c.IsKey(x, y)) {
                if (x < b.left) b.left = x;
                if (y < b.top) b.top = y;
                if (x > b.right) b.right = x;
                if (y > b.bottom) b.bottom = y;
            }
    return b;
}

// A small four-pointed glint.
void Glint(Canvas& c, int x, int y, int arm) {
    for (int k = -arm; k <= arm; ++k) {
        Color col = std::abs(k) <= 1 ? 0xffffff : std::abs(k) <= arm / 2 ? 0xfff0b0 : 0xd09040;
        c.Set(x + k, y, col);
        c.Set(x, y + k, col);
    }
    c.Set(x - 1, y - 1, 0xfff8d0);
    c.Set(x + 1, y + 1, 0xfff8d0);
    c.Set(x + 1, y - 1, 0xfff8d0);
    c.Set(x - 1, y + 1, 0xfff8d0);
}

void DrawLogo(Canvas& c, int top) {
    const int kW = 320, kH = 56;
    // The name: gold from pale top to burnt bottom, shaded, a shine stripe, two outlines.
    Canvas name(kW, 48, c.key);
    const std::string word = "ホルテンシオ";
    int size = 40;
    while (size > 20 && TextWidth(word, kMinchoFont, size, true) > 270) --size;
    const int w = TextWidth(word, kMinchoFont, size, true);
    Text(name, word, kMinchoFont, size, (kW - w) / 2, -2, 0xfffbe0, 0xFFFFFFFF, true, 0xb05a10);
    Box b = InkBox(name);
    const int h = b.bottom - b.top + 1;
    // Gradient over the letters: cream, gold, amber, a darker rim at the feet.
    const std::vector<Color> gold = Ramp({0x6a2808, 0xb86418, 0xf0b038, 0xffe890, 0xfffff0}, 9);
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
            if (name.IsKey(x, y)) continue;
            // Light at the top, a bright seam just above the middle as on polished metal, then
            // darker toward the feet.
            const double rel = static_cast<double>(y - b.top) / h;
            const double seam = std::exp(-std::pow((rel - 0.45) / 0.05, 2.0));
            double t = rel < 0.5 ? 0.92 - rel * 0.6 + seam * 0.3 : 0.62 - (rel - 0.5) * 1.0;
            name.Set(x, y, Dither(gold, t, x, y));
        }
    Shade(name, 0, 0, kW, 48, 0xfffff0, 0x501800);
    // A diagonal shine across the letters.
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
            if (name.IsKey(x, y)) continue;
            int d = (x - b.left) + (y - b.top) * 2;
            if ((d % 90) >= 20 && (d % 90) < 24) name.Set(x, y, Mix(name.Get(x, y), 0xffffff, 0.75));
        }
    Outline(name, 0, 0, kW, 48, 0x7a1c10);
    Outline(name, 0, 0, kW, 48, 0x240810);
    // A drop shadow one step down-right, under everything.
    Canvas shadow(kW, kH, c.key);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < kW; ++x)
            if (!name.IsKey(x, y)) shadow.Set(x + 2, y + 2, 0x05030a);
    c.Blit(shadow, 0, top);
    c.Blit(name, 0, top);
    Box nb = InkBox(name);

    // The subtitle under the name, flanked by thin rules.
    const std::string sub = "月蝕の迷宮";
    const int sw = TextWidth(sub, kMinchoFont, 11);
    const int sy = top + nb.bottom + 1;
    Text(c, sub, kMinchoFont, 11, (kW - sw) / 2, sy - 1, 0xe8e4ff, kInk, false, 0x9890c8);
    for (int x = 0; x < 44; ++x) {
        Color col = Mix(0x302850, 0xc8c0f0, x / 44.0);
        c.Set((kW - sw) / 2 - 50 + x, sy + 6, col);
        c.Set((kW + sw) / 2 + 49 - x, sy + 6, col);
    }
    c.Set((kW - sw) / 2 - 5, sy + 6, 0xffffff);
    c.Set((kW + sw) / 2 + 4, sy + 6, 0xffffff);
    Glint(c, nb.left + 4, top + nb.top + 3, 4);
    Glint(c, nb.right - 3, top + nb.bottom - 8, 3);
}

// ---- Prompt, labels, caption ----------------------------------------------------------------

void DrawPrompt(Canvas& c) {
    const SheetRegion& first = kRegionTitlePrompt;
    c.Fill(first.rect.left, first.rect.top, 3 * first.Width(), first.Height(), c.key);
    const std::string prompt = "Ｚキーで開始";
    const int w = TextWidth(prompt, kRoundFont, 12);
    for (int s = 0; s < 3; ++s) {
        Canvas cell(80, 16, c.key);
        const double t = s / 2.0;
        Color top = Mix(0x8a8070, 0xffffff, t);
        Color bottom = Mix(0x6a5030, 0xffc850, t);
        Text(cell, prompt, kRoundFont, 12, (80 - w) / 2, 1, top, kInk, false, bottom);
        if (s > 0) Outline(cell, 0, 0, 80, 16, Mix(0x201018, 0x905018, t));
        if (s == 2) {
            Glint(cell, 2, 8, 2);
            Glint(cell, 77, 8, 2);
        }
        c.Blit(cell, Shifted(first, first.Width() * s, 0).rect.left, first.rect.top);
    }
}

// A menu label plate 48 x 16: dark glass, or lit brass when the entry is under the cursor.
void Label(Canvas& c, int x, int y, const std::string& text, bool lit) {
    const std::vector<Color> glass = Ramp({0x0a0a1e, 0x1c2048, 0x2a3068}, 5);
    const std::vector<Color> glow = Ramp({0x301808, 0x7a4414, 0xc88a30}, 5);
    for (int j = 1; j < 15; ++j)
        for (int i = 1; i < 47; ++i) {
            double t = 0.75 - j / 16.0 * 0.6;
            c.Set(x + i, y + j, Dither(lit ? glow : glass, t, x + i, y + j));
        }
    c.Frame(x, y + 1, 48, 14, lit ? 0xffe8a0 : 0x4a4e78);
    c.Set(x, y + 1, c.key);
    c.Set(x + 47, y + 1, c.key);
    c.Set(x, y + 14, c.key);
    c.Set(x + 47, y + 14, c.key);
    const int w = TextWidth(text, kGothicFont, 9);
    Text(c, text, kGothicFont, 9, x + (48 - w) / 2, y + 3, lit ? 0xffffff : 0xb8bcd8, lit ? 0x401808 : kInk, false,
         lit ? 0xffe070 : 0x8088b0);
}

void DrawLabels(Canvas& c) {
    const char* first[3] = {"はじめから", "つづきから", "オプション"};
    const char* second[2] = {"記録の変換", "記録の閲覧"};
    for (int k = 0; k < 3; ++k) {
        Label(c, kRegionTitleEntries.rect.left, kRegionTitleEntries.rect.top + 16 * k, first[k], false);
        Label(c, kRegionTitleEntryLit.rect.left, kRegionTitleEntryLit.rect.top + 16 * k, first[k], true);
    }
    for (int j = 0; j < 2; ++j) {
        Label(c, kRegionTitleMoreEntries.rect.left, kRegionTitleMoreEntries.rect.top + 16 * j, second[j], false);
        Label(c, kRegionTitleMoreEntryLit.rect.left, kRegionTitleMoreEntryLit.rect.top + 16 * j, second[j], true);
    }
}

// The copyright line under the title: a hand-set copyright mark (the font's own is a blot at
// this size) and the year and name in crisp 10-pixel type.
void DrawCaption(Canvas& c) {
    static const char* const kMark[9] = {
        "..#####..", ".#.....#.", "#..###..#", "#.#.....#", "#.#.....#",
        "#.#.....#", "#..###..#", ".#.....#.", "..#####..",
    };
    const Color fill = 0xc8c4d8;
    const std::string text = "2026 ホルテンシオ";
    const int size = 10, markWidth = 9, gap = 4;
    const int w = markWidth + gap + TextWidth(text, kGothicFont, size);
    const SheetRect& r = kRegionTitleCaption.rect;
    const int x = r.left + (kRegionTitleCaption.Width() - w) / 2, y = r.top;
    Canvas mark(markWidth + 2, 11, c.key);
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < markWidth; ++i)
            if (kMark[j][i] == '#') mark.Set(i + 1, j + 1, fill);
    for (int j = 0; j < 11; ++j)
        for (int i = 0; i < markWidth + 2; ++i) {
            if (!mark.IsKey(i, j)) continue;
            bool near = false;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di)
                    if (!mark.IsKey(i + di, j + dj) && mark.Get(i + di, j + dj) == fill) near = true;
            if (near) mark.Set(i, j, kInk);
        }
    c.Blit(mark, x - 1, y + 2);
    Text(c, text, kGothicFont, size, x + markWidth + gap, y + 1, fill, kInk);
}

// ---- Background: Morvenhal by night under the eclipse -----------------------------------------

// Height of a ridge line at x: smooth noise between lo and hi.
double Ridge(int x, double scale, int seed, double lo, double hi) {
    return lo + (hi - lo) * Fractal(x / scale, 0.5, seed, 4);
}

void DrawNightView(Canvas& c, int top) {
    const int kW = 320, kH = 240;
    const std::vector<Color> sky = Ramp({0x04030c, 0x0c0a24, 0x1c1640, 0x3a2456, 0x6a3858}, 12);
    const std::vector<Color> far = Ramp({0x0e0c22, 0x1a1636, 0x2a2248}, 5);
    const std::vector<Color> near = Ramp({0x06050e, 0x0c0a1a, 0x141026}, 4);
    const std::vector<Color> fog = Ramp({0x1a1838, 0x40406a, 0x8088a8}, 6);
    const double moonX = 262, moonY = 92, moonR = 17;

    // Sky: dark at the zenith, a wine-red haze at the horizon, a halo around the moon.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double t = std::pow(y / 170.0, 1.6) * 0.85;
            double dx = x - moonX, dy = y - moonY, r = std::sqrt(dx * dx + dy * dy);
            t += 0.45 * std::exp(-r / 38.0);
            t += (Fractal(x / 80.0, y / 18.0, 31, 3) - 0.5) * 0.12;
            c.Set(x, top + y, Dither(sky, t, x, y));
        }
    // Stars, fewer toward the horizon and the moon.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < kW; ++x) {
            double h = Hash(x, y, 77);
            double dx = x - moonX, dy = y - moonY;
            if (dx * dx + dy * dy < 50 * 50) continue;
            if (h > 0.9965 - y * 0.00001) c.Set(x, top + y, h > 0.9992 ? 0xffffff : 0x9898c8);
        }
    for (int k = 0; k < 6; ++k) {  // a few bright ones with a cross
        int sx = static_cast<int>(Hash(k, 1, 78) * 300) + 10, sy = static_cast<int>(Hash(k, 2, 78) * 80) + 64;
        if (std::hypot(sx - moonX, sy - moonY) < 50) continue;
        c.Set(sx, top + sy, 0xffffff);
        c.Set(sx - 1, top + sy, 0x7078b0);
        c.Set(sx + 1, top + sy, 0x7078b0);
        c.Set(sx, top + sy - 1, 0x7078b0);
        c.Set(sx, top + sy + 1, 0x7078b0);
    }

    // The eclipse: a red-gold corona, the black disc, a thin bright rim and the diamond glint.
    const std::vector<Color> corona = Ramp({0x3a1838, 0x8a2a30, 0xd86030, 0xffc070, 0xfff4d8}, 10);
    for (int y = -50; y <= 50; ++y)
        for (int x = -50; x <= 50; ++x) {
            double r = std::sqrt(x * x + y * y);
            if (r < moonR || r > 48) continue;
            double a = std::atan2(y, x);
            double streak = 0.5 + 0.5 * std::sin(a * 9 + Noise(a * 3, 0, 5) * 4);
            double t = std::exp(-(r - moonR) / (5.0 + 6.0 * streak)) * 1.05;
            if (t < 0.12) continue;
            int px = static_cast<int>(moonX) + x, py = static_cast<int>(moonY) + y;
            Color base = c.Get(px, top + py);
            Color glow = Dither(corona, t, px, py);
            c.Set(px, top + py, t > 0.35 ? glow : Mix(base, glow, t * 2.2));
        }
    c.Disc(moonX, moonY, moonR + 0.8, 0xffe0a0);
    c.Disc(moonX, moonY, moonR, 0x0a0610);
    // The moon's face barely visible in the shadow: a dim crescent of earthshine.
    for (int y = -16; y <= 16; ++y)
        for (int x = -16; x <= 16; ++x) {
            double r = std::sqrt(x * x + y * y);
            if (r > moonR - 1.2) continue;
            double lit = (x + y) / 40.0 + (Noise(x / 5.0, y / 5.0, 9) - 0.5) * 0.4;
            if (lit > 0.35 && ((x + y) & 1)) c.Set(static_cast<int>(moonX) + x, top + static_cast<int>(moonY) + y, 0x2a1a28);
        }
    Glint(c, static_cast<int>(moonX - moonR * 0.62), top + static_cast<int>(moonY + moonR * 0.72), 5);

    // Far mountains, then the cliff with the labyrinth's mouth, in layers with haze between.
    for (int x = 0; x < kW; ++x) {
        int ridge = static_cast<int>(Ridge(x, 60, 41, 118, 160));
        for (int y = ridge; y < kH; ++y) {
            double t = 0.2 + 0.6 * (1.0 - (y - ridge) / 60.0);
            c.Set(x, top + y, Dither(far, t, x, y));
        }
    }
    // The great cliff: rises toward the middle, a hollow arch cut into it.
    const double gateX = 160, gateY = 196, gateW = 30, gateH = 44;
    for (int x = 0; x < kW; ++x) {
        double d = std::fabs(x - gateX) / 160.0;
        int ridge = static_cast<int>(150 + 40 * d * d + (Fractal(x / 18.0, 2.0, 43, 3) - 0.5) * 14);
        for (int y = ridge; y < kH; ++y) {
            double rock = Fractal(x / 10.0, y / 6.0, 44, 3);
            double t = 0.15 + 0.5 * rock * (1.0 - (y - ridge) / 80.0);
            c.Set(x, top + y, Dither(near, t, x, y));
        }
        // Moonlit rim on the ridge.
        if (x > 120) c.Set(x, top + ridge, Mix(0x141026, 0x7a4a58, (x - 120) / 200.0));
    }
    // The mouth: an arch of darkness with a cold green breath from below, pillars at its sides.
    const std::vector<Color> breath = Ramp({0x020304, 0x06201c, 0x10503a, 0x40b078, 0xb0ffd0}, 10);
    for (int y = static_cast<int>(gateY - gateH); y < kH; ++y)
        for (int x = static_cast<int>(gateX - gateW); x <= static_cast<int>(gateX + gateW); ++x) {
            double nx = (x - gateX) / gateW, ny = (y - (gateY - gateH + gateW)) / gateW;
            bool inside = (y >= gateY - gateH + gateW) ? std::fabs(nx) < 1.0 : nx * nx + ny * ny < 1.0;
            if (!inside) continue;
            double depth = (y - (gateY - gateH)) / (kH - (gateY - gateH));
            double t = 0.05 + 0.6 * depth * depth * (1.0 - std::fabs(nx) * 0.8);
            t += (Noise(x / 6.0, y / 4.0, 51) - 0.5) * 0.15;
            c.Set(x, top + y, Dither(breath, t, x, y));
        }
    for (int side = -1; side <= 1; side += 2) {  // pillars with carved bands
        int px = static_cast<int>(gateX + side * (gateW + 3));
        for (int y = static_cast<int>(gateY - gateH + 10); y < kH; ++y)
            for (int i = -3; i <= 3; ++i) {
                Color col = i == -side * 3 ? 0x4a3c58 : (y % 12 == 0) ? 0x2a2238 : 0x181424;
                c.Set(px + i, top + y, col);
            }
    }
    // The arch's keystone and ring of stones.
    for (double a = 0; a <= kPi; a += 0.01) {
        for (int k = 0; k < 4; ++k) {
            double r = gateW + 1 + k;
            int x = static_cast<int>(gateX + std::cos(a) * r), y = static_cast<int>(gateY - gateH + gateW - std::sin(a) * r);
            int stone = static_cast<int>(a / kPi * 11);
            c.Set(x, top + y, k == 3 ? 0x0c0a14 : (stone % 2 ? 0x3a3048 : 0x2c2438));
        }
    }
    c.Fill(static_cast<int>(gateX) - 3, top + static_cast<int>(gateY - gateH) - 5, 7, 7, 0x4a3c58);
    c.Set(static_cast<int>(gateX), top + static_cast<int>(gateY - gateH) - 2, 0x70f0b0);

    // Morvenhal: houses, towers and a chapel on both shoulders of the cliff, windows lit.
    struct House {
        int x, w, h, roof;  // roof 0 gable, 1 spire, 2 flat with chimney
    };
    const House houses[] = {
        {2, 16, 38, 0},   {16, 10, 58, 1},  {26, 20, 30, 0},  {44, 14, 44, 2},  {56, 18, 28, 0},
        {72, 12, 66, 1},  {84, 20, 34, 0},  {102, 14, 24, 2}, {206, 14, 26, 0}, {218, 18, 36, 0},
        {234, 10, 62, 1}, {244, 22, 30, 0}, {264, 14, 46, 2}, {276, 20, 34, 0}, {294, 12, 54, 1},
        {304, 18, 28, 0},
    };
    const Color wall = 0x07060f;
    for (const House& hs : houses) {
        double d = std::fabs(hs.x + hs.w / 2.0 - gateX) / 160.0;
        int ground = static_cast<int>(150 + 40 * d * d) + 8;
        int roofTop = ground - hs.h;
        c.Fill(hs.x, top + roofTop, hs.w, hs.h + 4, wall);
        if (hs.roof == 0) {
            for (int k = 0; k <= hs.w / 2 + 1; ++k)
                for (int i = hs.x - 1 + k; i <= hs.x + hs.w - k; ++i) c.Set(i, top + roofTop - k, wall);
        } else if (hs.roof == 1) {
            for (int k = 0; k < hs.w * 2; ++k) {
                int half = hs.w / 2 - k / 4;
                if (half < 0) break;
                for (int i = hs.x + hs.w / 2 - half; i <= hs.x + hs.w / 2 + half - (hs.w % 2 ? 0 : 1); ++i)
                    c.Set(i, top + roofTop - k, wall);
            }
            int tipX = hs.x + hs.w / 2;
            c.Set(tipX, top + roofTop - hs.w * 2, 0x181428);
        } else {
            c.Fill(hs.x + hs.w - 5, top + roofTop - 6, 3, 6, wall);
            for (int s = 0; s < 6; ++s)  // a thread of smoke
                c.Set(hs.x + hs.w - 4 + static_cast<int>(std::sin(s * 0.9) * 2), top + roofTop - 8 - s * 3, 0x2a2848);
        }
        // Rim light from the moon on the right-hand edges.
        for (int y = roofTop; y < ground; ++y) c.Set(hs.x + hs.w - 1, top + y, 0x1c1630);
        // Windows: warm, a few dark, in a 2 x n grid.
        for (int row = 0; row * 8 + 6 < hs.h - 4; ++row)
            for (int col = 0; col < (hs.w >= 16 ? 3 : 1); ++col) {
                int wx = hs.w >= 16 ? hs.x + 3 + col * ((hs.w - 6) / 2) - (col == 2 ? 2 : 0) : hs.x + hs.w / 2 - 1;
                int wy = roofTop + 5 + row * 8;
                double h = Hash(wx, wy, 61);
                if (h < 0.45) continue;
                Color lamp = h > 0.85 ? 0xffe8a0 : 0xf0a040;
                c.Set(wx, top + wy, lamp);
                c.Set(wx + 1, top + wy, lamp);
                c.Set(wx, top + wy + 1, Mix(lamp, 0x803010, 0.4));
                c.Set(wx + 1, top + wy + 1, Mix(lamp, 0x803010, 0.4));
                // Soft glow around the window.
                for (int gy = -2; gy <= 3; ++gy)
                    for (int gx = -2; gx <= 3; ++gx) {
                        int qx = wx + gx, qy = wy + gy;
                        if (c.Get(qx, top + qy) == wall && ((qx + qy) & 1)) c.Set(qx, top + qy, 0x2a1608);
                    }
            }
    }

    // Low mist over the town and the gate.
    for (int y = 150; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double m = Fractal(x / 50.0, y / 9.0, 71, 4);
            double band = std::exp(-std::pow((y - 200) / 22.0, 2));
            double t = m * band * 1.2 - 0.35;
            if (t <= 0) continue;
            Color base = c.Get(x, top + y);
            Color f = Dither(fog, t, x, y);
            if (Hash(x, y, 72) < t * 1.6) c.Set(x, top + y, Mix(base, f, 0.55));
        }

    // The road down to the gate, with lamp posts and their pools of light.
    for (int y = 212; y < kH; ++y) {
        double half = 4 + (y - 212) * 1.6;
        for (int x = static_cast<int>(gateX - half); x <= static_cast<int>(gateX + half); ++x) {
            double t = 0.3 + 0.4 * Hash(x / 3, y / 2, 81);
            c.Set(x, top + y, Dither(Ramp({0x0a0a16, 0x1a1a2c, 0x2a2a40}, 4), t, x, y));
        }
    }
    // Two lamp posts at the head of the road, each a lantern in a soft pool of light.
    const int lamps[2][2] = {{112, 196}, {208, 196}};
    const std::vector<Color> lampGlow = Ramp({0x000000, 0x3a1c08, 0x8a4a14, 0xf0a040}, 8);
    for (const auto& l : lamps) {
        int lx = l[0], ly = l[1];
        for (int gy = -14; gy <= 14; ++gy)
            for (int gx = -14; gx <= 14; ++gx) {
                double r = std::sqrt(gx * gx + gy * gy * 1.4);
                if (r > 14) continue;
                double s = 1.0 - r / 14.0;
                Color g = Dither(lampGlow, s * 0.9, lx + gx, ly + gy);
                Color base = c.Get(lx + gx, top + ly + gy);
                // Add the glow's light to what lies under it.
                c.Set(lx + gx, top + ly + gy, Rgb(R(base) + R(g) / 2, G(base) + G(g) / 2, B(base) + B(g) / 2));
            }
        for (int y = ly + 3; y < ly + 24; ++y) {
            c.Set(lx, top + y, 0x06050c);
            c.Set(lx + 1, top + y, 0x1a1420);
        }
        c.Fill(lx - 2, top + ly + 22, 6, 2, 0x06050c);
        c.Fill(lx - 2, top + ly - 3, 6, 1, 0x06050c);  // lantern roof
        c.Fill(lx - 1, top + ly - 2, 4, 5, 0xffd890);
        c.Set(lx, top + ly, 0xffffff);
        c.Set(lx + 1, top + ly - 4, 0x06050c);
    }
    // Bats against the corona.
    const int bats[3][2] = {{236, 70}, {284, 80}, {250, 120}};
    for (const auto& bt : bats) {
        int bx = bt[0], by = bt[1];
        c.Set(bx, top + by, kInk);
        c.Set(bx - 1, top + by - 1, kInk);
        c.Set(bx + 1, top + by - 1, kInk);
        c.Set(bx - 2, top + by - 1, kInk);
        c.Set(bx + 2, top + by - 1, kInk);
        c.Set(bx - 3, top + by, kInk);
        c.Set(bx + 3, top + by, kInk);
    }
    // Darken the corners a little, like a lens.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double dx = (x - 160) / 160.0, dy = (y - 120) / 120.0;
            double v = dx * dx + dy * dy;
            if (v > 0.9 && ((x + y) & 1) == 0) c.Set(x, top + y, Mix(c.Get(x, top + y), 0x000000, (v - 0.9) * 0.8));
        }
}

}  // namespace

void DrawTitleMoji(Canvas& c) {
    DrawLogo(c, kRegionTitleLogo.rect.top);
    DrawPrompt(c);
    DrawLabels(c);
    DrawCaption(c);
}

void DrawTitleBackground(Canvas& c) { DrawNightView(c, kRegionTitleNight.rect.top); }
