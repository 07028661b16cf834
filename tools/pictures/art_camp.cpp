// Camp art: the camp menu's campfire picture with the frames of its three windows, the plain
// panel its windows are cut from, the items screen's two pictures (the lists, choosing a
// member), the EXP gauge, and the five shops with their keepers behind the counter.
#include "tools/pictures/art_topics.h"
#include "tools/pictures/bust.h"
#include "tools/pictures/sheets.h"

#include <algorithm>
#include <cmath>

using namespace art;
using namespace portrait;

namespace {

constexpr Color kInk = 0x08060c;
const std::vector<Color> kGlass = Ramp({0x070818, 0x121840, 0x24306a}, 6);
const std::vector<Color> kBrass = Ramp({0x3a2108, 0x8a5a1c, 0xd8a840, 0xfff0b0}, 6);

// ---- Shared pieces ------------------------------------------------------------------------------

// A brass border two pixels wide just outside the rectangle (x, y, w, h), ink outside it.
void OuterBorder(Canvas& c, int x, int y, int w, int h) {
    c.Frame(x - 3, y - 3, w + 6, h + 6, kInk);
    for (int i = x - 2; i < x + w + 2; ++i) {
        c.Set(i, y - 2, kBrass[4]);
        c.Set(i, y - 1, kBrass[2]);
        c.Set(i, y + h, kBrass[1]);
        c.Set(i, y + h + 1, kBrass[3]);
    }
    for (int j = y - 2; j < y + h + 2; ++j) {
        c.Set(x - 2, j, kBrass[4]);
        c.Set(x - 1, j, kBrass[2]);
        c.Set(x + w, j, kBrass[1]);
        c.Set(x + w + 1, j, kBrass[3]);
    }
    // Gem studs on the corners.
    const int cx[2] = {x - 2, x + w}, cy[2] = {y - 2, y + h};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            c.Fill(cx[a], cy[b], 2, 2, 0x60d0ff);
            c.Set(cx[a], cy[b], 0xe0ffff);
        }
}

// Indigo glass, darker at the bottom, for the panels of the items screen.
void Glass(Canvas& c, int x, int y, int w, int h, double top, double bottom) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            double t = top + (bottom - top) * j / (h > 1 ? h - 1 : 1);
            t += (Fractal((x + i) / 24.0, (y + j) / 12.0, 7, 3) - 0.5) * 0.25;
            c.Set(x + i, y + j, Dither(kGlass, t, x + i, y + j));
        }
}

// A framed glass panel inside (x, y, w, h).
void Panel(Canvas& c, int x, int y, int w, int h) {
    Glass(c, x, y, w, h, 0.55, 0.2);
    DrawPanelFrame(c, x, y, w, h);
}

// A small plate under a short text (a tab name, a page count).
void Plate(Canvas& c, int x, int y, int w, int h) {
    Glass(c, x, y, w, h, 0.7, 0.35);
    c.Frame(x, y, w, h, kInk);
    for (int i = x + 1; i < x + w - 1; ++i) {
        c.Set(i, y + 1, kBrass[3]);
        c.Set(i, y + h - 2, kBrass[1]);
    }
    for (int j = y + 1; j < y + h - 1; ++j) {
        c.Set(x + 1, j, kBrass[3]);
        c.Set(x + w - 2, j, kBrass[1]);
    }
}

// Warm light added around (cx, cy), fading out at radius r.
void Glow(Canvas& c, int top, double cx, double cy, double r, Color light, double strength) {
    for (int y = static_cast<int>(cy - r); y < cy + r; ++y)
        for (int x = static_cast<int>(cx - r); x < cx + r; ++x) {
            if (x < 0 || x >= 320 || y < 0 || y >= 240) continue;
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
            if (d >= 1.0) continue;
            double a = (1.0 - d) * (1.0 - d) * strength;
            // Steps of light, ordered-dithered between them, so the glow keeps the pixel look.
            static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            double step = std::floor(a * 8 + kBayer[y & 3][x & 3] / 16.0) / 8.0;
            c.Set(x, top + y, Mix(c.Get(x, top + y), light, std::min(0.75, step)));
        }
}

// Rough cave stone in a ramp, in relief lit from the upper left and warmed towards (lx, ly).
void CaveStone(Canvas& c, int top, const std::vector<Color>& ramp, double lx, double ly, int seed) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double h = Fractal(x / 26.0, y / 17.0, seed, 4);
            double relief = h - Fractal((x + 2) / 26.0, (y + 2) / 17.0, seed, 4);
            double d = std::sqrt((x - lx) * (x - lx) + (y - ly) * (y - ly));
            double t = 0.12 + h * 0.22 + relief * 3.0 + std::max(0.0, 1.0 - d / 240.0) * 0.3;
            c.Set(x, top + y, Dither(ramp, t, x, y));
        }
}

// Planks of a wooden wall in a ramp.
void WoodWall(Canvas& c, int top, int y0, int y1, const std::vector<Color>& ramp, int seed) {
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 320; ++x) {
            bool seam = x % 22 == 0;
            double grain = Fractal(x / 30.0, y / 3.0, seed, 3);
            double t = 0.22 + grain * 0.3 + Hash(x / 22, 0, seed) * 0.1 - (seam ? 0.2 : 0);
            c.Set(x, top + y, Dither(ramp, t, x, y));
        }
}

// Stone blocks of a wall in a ramp.
void Blocks(Canvas& c, int top, int y0, int y1, const std::vector<Color>& ramp, int seed) {
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 320; ++x) {
            int row = y / 14, bx = (x + (row % 2) * 13) / 26;
            bool mortar = y % 14 == 0 || (x + (row % 2) * 13) % 26 == 0;
            double t = mortar ? 0.05 : 0.2 + Hash(bx, row, seed) * 0.2 + Noise(x / 4.0, y / 4.0, seed) * 0.12;
            c.Set(x, top + y, Dither(ramp, t, x, y));
        }
}

// The counter across the bottom of a shop: a lit top edge from y0, the front down to 240.
void Counter(Canvas& c, int top, int y0, const std::vector<Color>& ramp, int seed) {
    for (int y = y0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double t;
            if (y < y0 + 6) {
                t = 0.85 - (y - y0) * 0.06;
            } else {
                t = 0.32 - (y - y0 - 6) / 200.0;
                if ((x + 3) % 64 < 2) t -= 0.15;  // panel seams of the front
            }
            t += (Fractal(x / 40.0, y / 3.0, seed, 2) - 0.5) * 0.18;
            c.Set(x, top + y, Dither(ramp, t, x, y));
        }
    c.Fill(0, top + y0 + 6, 320, 1, kInk);
    c.Fill(0, top + y0 - 1, 320, 1, Mix(ramp[0], kInk, 0.5));
}

// The plaque behind the gold at the top right, so the amount reads in every state.
void GoldPlaque(Canvas& c, int top) {
    Plate(c, 216, top + 1, 102, 17);
}

// A shelf board with a row of small things on it.
void Shelf(Canvas& c, int top, int x, int y, int w, Color board) {
    c.Fill(x, top + y, w, 3, board);
    c.Fill(x, top + y + 3, w, 1, kInk);
}

void Bottle(Canvas& c, int top, int x, int y, Color glass) {
    c.Fill(x, top + y - 10, 6, 10, glass);
    c.Fill(x + 2, top + y - 14, 2, 4, Mix(glass, 0xffffff, 0.3));
    c.Set(x + 1, top + y - 8, 0xffffff);
    c.Set(x + 1, top + y - 7, Mix(glass, 0xffffff, 0.6));
    c.Frame(x - 1, top + y - 11, 8, 11, kInk);
    c.Fill(x + 1, top + y - 15, 4, 1, 0x6a4a2a);  // cork
}

void Book(Canvas& c, int top, int x, int y, int h, Color spine) {
    c.Fill(x, top + y - h, 5, h, spine);
    c.Fill(x, top + y - h + 2, 5, 1, Mix(spine, 0xffe090, 0.6));
    c.Fill(x, top + y - 4, 5, 1, Mix(spine, 0xffe090, 0.6));
    c.Set(x + 1, top + y - h + 1, Mix(spine, 0xffffff, 0.4));
    c.Fill(x + 5, top + y - h, 1, h, kInk);
}

// A keeper behind the counter: the bust with its shoulders going under the counter's edge.
void Keeper(Canvas& c, int top, int x, int y, const Look& look, Expression e) { Bust(c, x, top + y, look, e); }

// ---- The plain panel and the camp ---------------------------------------------------------------

void PlainPanel(Canvas& c) {
    const int top = kRegionCampMembersPanel.rect.top;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = 0.22 + (Fractal(x / 30.0, y / 18.0, 41, 3) - 0.5) * 0.2;
            c.Set(x, top + y, Dither(kGlass, t, x, y));
        }
}

void CampFire(Canvas& c, int top, int cx, int base) {
    // Logs crossed under the flames, stones around them.
    for (int s = 0; s < 9; ++s) {
        double a = s / 9.0 * 3.14159 * 2;
        int sx = cx + static_cast<int>(std::cos(a) * 17), sy = base + static_cast<int>(std::sin(a) * 5);
        c.Disc(sx, top + sy, 3.2, Mix(0x3a3a44, 0x8a8a96, 0.5 + 0.5 * std::sin(a - 2.2)));
    }
    c.Line(cx - 13, top + base + 2, cx + 12, top + base - 4, 0x4a2a10);
    c.Line(cx - 13, top + base + 1, cx + 12, top + base - 5, 0x6a3a18);
    c.Line(cx - 12, top + base - 5, cx + 13, top + base + 2, 0x5a3214);
    c.Line(cx - 12, top + base - 4, cx + 13, top + base + 1, 0x7a4620);
    const std::vector<Color> fire = Ramp({0x801008, 0xe04010, 0xffa020, 0xfff0a0}, 8);
    for (int y = base - 44; y < base; ++y)
        for (int x = cx - 14; x <= cx + 14; ++x) {
            double h = (base - y) / 44.0;
            double width = 14 * (1.0 - h) * (0.7 + 0.3 * Noise(x / 3.0, y / 5.0, 61));
            double flick = std::sin(x * 0.9 + y * 0.35) * 2.5 * h;
            if (std::fabs(x - cx + flick) > width) continue;
            double t = 1.0 - h * 0.9 - std::fabs(x - cx) / 16.0;
            c.Set(x, top + y, Dither(fire, t, x, y));
        }
    for (int i = 0; i < 10; ++i) {  // sparks
        int sx = cx - 14 + static_cast<int>(Hash(i, 0, 63) * 28), sy = base - 40 - static_cast<int>(Hash(i, 1, 63) * 30);
        c.Set(sx, top + sy, i % 2 ? 0xffd060 : 0xff8030);
    }
}

void CampBackground(Canvas& c) {
    const int top = kRegionCampBackground.rect.top;
    const std::vector<Color> rock = Ramp({0x050408, 0x14121e, 0x2a2434, 0x4a3a40, 0x80604a}, 10);
    const int fx = 262, fy = 230;
    CaveStone(c, top, rock, fx, fy, 83);
    // The floor: packed earth lit by the fire.
    const std::vector<Color> earth = Ramp({0x0a0806, 0x2a1c12, 0x5a3a20, 0x9a6a3a}, 8);
    for (int y = 204; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double d = std::sqrt((x - fx) * (x - fx) * 0.6 + (y - fy) * (y - fy) * 3.0);
            double t = 0.1 + std::max(0.0, 1.0 - d / 160.0) * 0.6 + (Noise(x / 6.0, y / 3.0, 85) - 0.5) * 0.15;
            c.Set(x, top + y, Dither(earth, t, x, y));
        }
    // A bedroll and a pack beside the fire.
    for (int y = 218; y < 236; ++y)
        for (int x = 160; x < 226; ++x) {
            double ex = (x - 193) / 33.0, ey = (y - 227) / 9.0;
            if (ex * ex + ey * ey > 1.0) continue;
            Color roll = (x / 6) % 2 ? 0x6a2a24 : 0x8a3a2c;
            c.Set(x, top + y, Mix(roll, 0xffa050, std::max(0.0, (x - 160) / 200.0)));
        }
    c.Fill(296, top + 206, 18, 22, 0x5a4020);
    c.Fill(298, top + 203, 14, 4, 0x7a5a30);
    c.Frame(295, top + 205, 20, 24, kInk);
    c.Fill(300, top + 214, 10, 2, 0x2a1a0a);
    CampFire(c, top, fx, fy);
    Glow(c, top, fx, fy - 12, 120, 0xffa050, 0.45);
    // The windows' frames: the entries, the party's totals and the members.
    OuterBorder(c, 2, top + 2, 86, 112);
    OuterBorder(c, 2, top + 120, 86, 104);
    OuterBorder(c, 112, top + 2, 212, 196);
    // Inside the members' window: a frame for each face and a rule between members.
    for (int i = 0; i < 4; ++i) {
        const int y0 = 48 * i;
        c.Frame(118, top + y0 + 5, 36, 36, kBrass[1]);
        c.Frame(119, top + y0 + 6, 34, 34, kInk);
        if (i > 0)
            for (int x = 116; x < 318; ++x) c.Set(x, top + y0 + 1, x % 4 == 0 ? kBrass[2] : kBrass[1]);
    }
}

// ---- The items screen ------------------------------------------------------------------------------

void ItemsBackground(Canvas& c) {
    const int top = kRegionItemsBackground.rect.top;
    Glass(c, 0, top, 320, 240, 0.15, 0.05);
    // The tabs: eight plates under the tab names.
    for (int t = 0; t < 8; ++t) Plate(c, 4 + 30 * t, top + 2, 30, 15);
    // The list: two columns of ten rows.
    Panel(c, 0, top + 19, 320, 160);
    for (int col = 0; col < 2; ++col)
        for (int r = 0; r < 10; ++r) {
            const int x = 6 + 164 * col, y = top + 24 + 15 * r;
            if (r % 2 == 0)
                for (int j = 0; j < 14; ++j)
                    for (int i = 0; i < 146; ++i) c.Set(x + i, y + j, Mix(c.Get(x + i, y + j), 0x3040a0, 0.18));
        }
    for (int y = top + 23; y < top + 174; ++y) c.Set(160, y, y % 3 == 0 ? kBrass[1] : kBrass[0]);
    // The page count and the description.
    Plate(c, 128, top + 178, 56, 14);
    Panel(c, 0, top + 192, 320, 48);
}

void ItemsMembersBackground(Canvas& c) {
    const int top = kRegionItemsMembersBackground.rect.top;
    Glass(c, 0, top, 320, 240, 0.15, 0.05);
    Panel(c, 0, top + 1, 320, 165);
    for (int r = 0; r < 10; ++r) {
        const int y = top + 5 + 16 * r;
        if (r % 2 == 0)
            for (int j = 0; j < 15; ++j)
                for (int i = 4; i < 316; ++i) c.Set(i, y + j, Mix(c.Get(i, y + j), 0x3040a0, 0.18));
    }
    Plate(c, 128, top + 166, 56, 14);
    Panel(c, 0, top + 180, 320, 60);
    for (int x = 8; x < 312; ++x) c.Set(x, top + 196, x % 4 == 0 ? kBrass[2] : kBrass[1]);
}

// ---- The shops --------------------------------------------------------------------------------------

void WeaponShop(Canvas& c) {
    const int top = kRegionShopWeapons.rect.top;
    const std::vector<Color> stone = Ramp({0x060406, 0x1c1416, 0x3a2a26, 0x6a4a38}, 8);
    Blocks(c, top, 0, 240, stone, 101);
    // The forge at the back left: a brick hearth with a deep orange mouth.
    c.Fill(16, top + 70, 80, 96, 0x2a1410);
    for (int y = 70; y < 166; y += 8)
        for (int x = 16 + ((y / 8) % 2) * 8; x < 96; x += 16) c.Frame(x, top + y, 16, 8, 0x180a08);
    for (int y = 112; y < 160; ++y)
        for (int x = 30; x < 82; ++x) {
            double t = 1.0 - (y - 112) / 60.0 - std::fabs(x - 56) / 40.0 + Noise(x / 4.0, y / 4.0, 103) * 0.3;
            c.Set(x, top + y, Mix(0x401008, 0xffb030, std::max(0.0, std::min(1.0, t))));
        }
    c.Frame(29, top + 111, 54, 50, kInk);
    Glow(c, top, 56, 140, 110, 0xff7020, 0.5);
    // Shields and crossed blades on the back wall.
    const Color shields[3] = {0x8a2a20, 0x2a4a8a, 0x6a6a72};
    for (int s = 0; s < 3; ++s) {
        int sx = 140 + s * 34, sy = 56;
        c.Disc(sx, top + sy, 13, kInk);
        c.Disc(sx, top + sy, 12, shields[s]);
        c.Disc(sx, top + sy, 4, 0xd8a840);
        c.Disc(sx - 4, top + sy - 5, 3, Mix(shields[s], 0xffffff, 0.35));
    }
    for (int k = 0; k < 2; ++k) {
        int x0 = k == 0 ? 240 : 300, x1 = k == 0 ? 300 : 240;
        c.Line(x0, top + 34, x1, top + 94, 0xc8d0e0);
        c.Line(x0 + 1, top + 34, x1 + 1, top + 94, 0x8088a0);
        c.Fill(x1 - 2, top + 90, 6, 6, 0xd8a840);
    }
    // The anvil in front of the forge.
    c.Fill(60, top + 150, 44, 8, 0x3a3a44);
    c.Fill(70, top + 158, 24, 10, 0x2a2a34);
    c.Fill(60, top + 150, 44, 2, 0x8a8a9a);
    c.Frame(59, top + 149, 46, 10, kInk);
    // The smith: a grey-bearded man in a leather apron.
    Look smith = Person({0x8a4a30, 0xc07a50, 0xe8a878}, {0x4a4a50, 0x8a8a92, 0xc8c8d0}, {0x3a2010, 0x6a3a1a, 0x9a6030},
                        0x302018, kCropped, 0xb08040);
    Keeper(c, top, 222, 100, smith, kFrown);
    for (int y = 137; y < 156; ++y)  // the beard, from the cheeks to the chest
        for (int x = 238; x < 272; ++x) {
            double ex = (x - 254) / 16.0, ey = (y - 137) / 19.0;
            if (ex * ex + ey * ey > 1.0 || (y < 142 && std::abs(x - 254) < 5)) continue;
            c.Set(x, top + y, Mix(0x7a7a84, 0xd8d8e0, 0.35 + 0.5 * Hash(x / 2, y, 105) - ex * 0.2));
        }
    c.Fill(250, top + 141, 9, 2, 0x5a3a2a);  // the mouth inside the beard
    const std::vector<Color> wood = Ramp({0x140a06, 0x3a2012, 0x6a4024, 0xa87040}, 8);
    Counter(c, top, 168, wood, 107);
    c.Fill(120, top + 158, 30, 10, 0x5a5a64);  // an ingot and a hammer on the counter
    c.Fill(120, top + 158, 30, 2, 0xa0a0b0);
    c.Frame(119, top + 157, 32, 11, kInk);
    c.Fill(168, top + 161, 26, 3, 0x6a4020);
    c.Fill(188, top + 156, 8, 12, 0x4a4a54);
    GoldPlaque(c, top);
}

void ArmourShop(Canvas& c) {
    const int top = kRegionShopArmour.rect.top;
    const std::vector<Color> wood = Ramp({0x100806, 0x2e1a10, 0x5a3620, 0x8a5a34}, 8);
    WoodWall(c, top, 0, 240, wood, 111);
    // A mannequin in mail on the left, helmets on a shelf, hides on the right.
    c.Fill(52, top + 146, 5, 22, 0x3a2410);  // the stand's pole and foot
    c.Fill(40, top + 164, 29, 4, 0x3a2410);
    for (int y = 72; y < 148; ++y) {
        int half = y < 82 ? 14 + (y - 72) : y < 118 ? 24 - (y - 82) / 4 : 15 + (y - 118) / 4;
        for (int x = 54 - half; x <= 54 + half; ++x) {
            double lit = 0.55 - (x - 54) / 40.0 - (y - 72) / 300.0;
            bool ring = (x + (y % 4 < 2 ? 0 : 1)) % 3 == 0 || y % 4 == 0;
            c.Set(x, top + y, ring ? 0x3a3e4a : Mix(0x6a7280, 0xd8e0ea, lit));
        }
    }
    c.Fill(34, top + 112, 41, 4, 0x6a4020);  // a belt with a buckle
    c.Fill(51, top + 111, 6, 6, 0xd8a840);
    for (int y = 50; y < 72; ++y)  // a helmet on the stand
        for (int x = 40; x <= 68; ++x) {
            double ex = (x - 54) / 14.0, ey = (y - 72) / 22.0;
            if (ex * ex + ey * ey <= 1.0) c.Set(x, top + y, Mix(0x5a626e, 0xe0e8f0, 0.5 - ex * 0.4 - ey * 0.3));
        }
    c.Fill(40, top + 68, 29, 3, 0xd8a840);
    Outline(c, 20, top + 40, 72, 132, kInk);
    Shelf(c, top, 110, 60, 90, 0x2a160a);
    for (int h = 0; h < 3; ++h) {
        int hx = 122 + h * 28;
        for (int y = 44; y < 60; ++y)
            for (int x = hx - 10; x <= hx + 10; ++x) {
                double ex = (x - hx) / 10.0, ey = (y - 60) / 16.0;
                if (ex * ex + ey * ey <= 1.0) c.Set(x, top + y, Mix(0x6a707a, 0xd0d8e0, 0.5 - ex * 0.4 - ey * 0.2));
            }
        c.Fill(hx - 10, top + 57, 21, 2, 0xd8a840);
    }
    Outline(c, 108, top + 38, 96, 26, kInk);
    for (int k = 0; k < 2; ++k) {
        int hx = 236 + k * 40;
        for (int y = 30; y < 96; ++y)
            for (int x = hx; x < hx + 30; ++x)
                if (std::fabs(x - hx - 15) < 13 - std::fabs(y - 62) / 6.0)
                    c.Set(x, top + y, Mix(k ? 0x7a5a30 : 0x5a7a4a, 0x2a1a0a, Noise(x / 5.0, y / 5.0, 113) * 0.5));
    }
    Glow(c, top, 160, 30, 150, 0xffd080, 0.3);
    // The keeper: a broad-shouldered woman in a headscarf.
    Look keeper = Person({0x9a5a38, 0xd08a60, 0xf0b890}, {0x6a1a1a, 0xa03028, 0xd86048}, {0x2a3a2a, 0x4a6a3a, 0x7a9a5a},
                         0x3a2a10, kHood, 0xe0c060);
    Keeper(c, top, 190, 100, keeper, kSmile);
    const std::vector<Color> counter = Ramp({0x180c06, 0x40220e, 0x70401c, 0xb07838}, 8);
    Counter(c, top, 168, counter, 115);
    c.Fill(96, top + 156, 36, 12, 0x6a4020);  // a folded leather hide and boots on the counter
    c.Fill(96, top + 156, 36, 2, 0x9a6a3a);
    c.Frame(95, top + 155, 38, 13, kInk);
    GoldPlaque(c, top);
}

void ItemShop(Canvas& c) {
    const int top = kRegionShopItems.rect.top;
    const std::vector<Color> wood = Ramp({0x0c0806, 0x24160c, 0x4a2e18, 0x7a5028}, 8);
    WoodWall(c, top, 0, 240, wood, 121);
    // Shelves of bottles on both sides; herbs hanging from a beam.
    const Color glass[5] = {0x40a060, 0x8040a0, 0xc08030, 0x3080c0, 0xc04040};
    for (int s = 0; s < 3; ++s) {
        Shelf(c, top, 8, 58 + s * 32, 120, 0x2a1608);
        for (int b = 0; b < 10; ++b) Bottle(c, top, 12 + b * 12, 58 + s * 32, glass[(b + s * 2) % 5]);
    }
    c.Fill(0, top + 22, 320, 5, 0x1a0e06);
    for (int h = 0; h < 9; ++h) {
        int hx = 150 + h * 18;
        c.Line(hx, top + 27, hx, top + 34, 0x3a2a10);
        for (int y = 34; y < 52; ++y)
            for (int x = hx - 4; x <= hx + 4; ++x)
                if (std::fabs(x - hx) < 4 - (y - 34) / 6.0 && Hash(x, y, 123) < 0.8)
                    c.Set(x, top + y, Mix(0x2a5a1a, 0x7aa040, Hash(x, y, 124)));
    }
    // Lamps: the shop's name is its trade.
    const int lamps[4][2] = {{160, 64}, {206, 80}, {252, 64}, {298, 80}};
    for (const auto& l : lamps) {
        c.Line(l[0], top + 27, l[0], top + l[1] - 8, kInk);
        c.Fill(l[0] - 5, top + l[1] - 8, 11, 12, 0xfff0b0);
        c.Fill(l[0] - 3, top + l[1] - 6, 7, 8, 0xffffff);
        c.Frame(l[0] - 6, top + l[1] - 9, 13, 14, 0x3a2a10);
        c.Fill(l[0] - 4, top + l[1] + 5, 9, 2, 0x3a2a10);
        Glow(c, top, l[0], l[1] - 2, 60, 0xffd890, 0.4);
    }
    // The keeper: a young woman with her hair tied back.
    Look girl = Person({0xc07a58, 0xf0b890, 0xffe2c8}, {0x3a1a0a, 0x7a3a18, 0xb0683a}, {0x2a2a5a, 0x4a4a8a, 0x8080c0},
                       0x2a5a3a, kPonytail, 0xf0d070);
    Keeper(c, top, 200, 100, girl, kSmile);
    const std::vector<Color> counter = Ramp({0x140a06, 0x38200e, 0x6a4020, 0xa87040}, 8);
    Counter(c, top, 168, counter, 125);
    for (int b = 0; b < 3; ++b) Bottle(c, top, 60 + b * 14, 167, glass[b]);  // bottles on the counter
    c.Fill(120, top + 160, 24, 8, 0x5a7a3a);                                // a basket of herbs
    c.Frame(119, top + 159, 26, 9, kInk);
    GoldPlaque(c, top);
}

void BookShop(Canvas& c) {
    const int top = kRegionShopBooks.rect.top;
    const std::vector<Color> wood = Ramp({0x06060c, 0x161420, 0x2e2632, 0x504050}, 8);
    WoodWall(c, top, 0, 240, wood, 131);
    // Tall shelves of books, a round window with the moon between them.
    const Color spines[6] = {0x6a1a1a, 0x1a3a6a, 0x2a5a2a, 0x5a4a1a, 0x4a2a5a, 0x6a5a4a};
    for (int side = 0; side < 2; ++side) {
        int x0 = side == 0 ? 6 : 214;
        c.Fill(x0 - 2, top + 20, 104, 150, 0x1a1014);
        for (int s = 0; s < 5; ++s) {
            int y = 48 + s * 30;
            Shelf(c, top, x0, y, 100, 0x3a2418);
            for (int b = 0; b < 16; ++b) {
                int h = 18 + static_cast<int>(Hash(b, s + side * 7, 133) * 8);
                Book(c, top, x0 + 2 + b * 6, y, h, spines[(b * 7 + s + side) % 6]);
            }
        }
        c.Frame(x0 - 3, top + 19, 106, 152, kInk);
    }
    for (int y = 30; y < 110; ++y)
        for (int x = 120; x < 200; ++x) {
            double d = std::sqrt((x - 160) * (x - 160) + (y - 70) * (y - 70));
            if (d > 38) continue;
            Color night = Dither(Ramp({0x040818, 0x101c48, 0x28407a}, 6), 0.8 - (y - 30) / 90.0, x, y);
            c.Set(x, top + y, d > 35 ? 0x3a2a20 : night);
        }
    c.Line(160, top + 32, 160, top + 108, 0x3a2a20);
    c.Line(122, top + 70, 198, top + 70, 0x3a2a20);
    c.Disc(178, top + 52, 7, 0xf4f0d8);
    c.Disc(181, top + 50, 6, 0x18244e);
    // Candles on the counter; the keeper, an old scholar with a grey crop.
    Look scholar = Person({0x9a6a50, 0xd0a080, 0xf0d0b0}, {0x6a6a72, 0xa8a8b0, 0xe0e0e8}, {0x1a1a3a, 0x2a2a5a, 0x4a4a8a},
                          0x405080, kCropped, 0xc0a050);
    Keeper(c, top, 128, 100, scholar, kNeutral);
    for (int g = 0; g < 2; ++g) {  // round spectacles
        int gx = 128 + (g == 0 ? 23 : 36), gy = 100 + 29;
        c.Frame(gx - 1, top + gy - 1, 7, 6, 0xd8b040);
    }
    const std::vector<Color> counter = Ramp({0x0a0608, 0x24161a, 0x44282a, 0x6a4438}, 8);
    Counter(c, top, 168, counter, 135);
    for (int k = 0; k < 2; ++k) {
        int cx = k == 0 ? 70 : 246;
        c.Fill(cx, top + 150, 5, 18, 0xf0e8d0);
        c.Fill(cx + 1, top + 144, 3, 6, 0xffc040);
        c.Set(cx + 2, top + 143, 0xfff0a0);
        c.Frame(cx - 1, top + 149, 7, 19, kInk);
        Glow(c, top, cx + 2, 146, 50, 0xffc870, 0.5);
    }
    c.Fill(96, top + 158, 26, 10, 0x6a1a1a);  // an open tome
    c.Fill(98, top + 158, 22, 2, 0xe8dcc0);
    c.Frame(95, top + 157, 28, 11, kInk);
    GoldPlaque(c, top);
}

void Market(Canvas& c) {
    const int top = kRegionShopMarket.rect.top;
    // Night sky over the roofs, a striped awning, lanterns on a string.
    const std::vector<Color> sky = Ramp({0x04040c, 0x0c1030, 0x1c2858}, 8);
    Gradient(c, 0, top, 320, 120, sky, 0.8, 0.15);
    for (int i = 0; i < 40; ++i)
        c.Set(static_cast<int>(Hash(i, 3, 141) * 320), top + static_cast<int>(Hash(i, 4, 141) * 60), 0xd0d8ff);
    const std::vector<Color> wall = Ramp({0x08060a, 0x1c1418, 0x3a2a2a, 0x5a4438}, 8);
    Blocks(c, top, 60, 240, wall, 143);
    for (int x = 0; x < 320; ++x) {
        int sag = static_cast<int>(6 * std::sin((x % 80) / 80.0 * 3.14159));
        for (int y = 14; y < 40 + sag; ++y) c.Set(x, top + y, (x / 20) % 2 ? 0xa02828 : 0xe8d8b0);
        c.Set(x, top + 40 + sag, kInk);
        c.Set(x, top + 41 + sag, kInk);
    }
    for (int l = 0; l < 6; ++l) {
        int lx = 24 + l * 54, ly = 58 + (l % 2) * 6;
        c.Line(lx, top + 42, lx, top + ly - 7, kInk);
        c.Disc(lx, top + ly, 7, 0xe06030);
        c.Disc(lx - 2, top + ly - 2, 3, 0xffd080);
        c.Fill(lx - 3, top + ly - 8, 7, 2, kInk);
        Glow(c, top, lx, ly, 46, 0xff9050, 0.4);
    }
    // Crates of wares on a trestle behind the stall.
    c.Fill(4, top + 146, 128, 4, 0x4a2e14);
    c.Fill(4, top + 150, 128, 1, kInk);
    c.Fill(12, top + 150, 4, 18, 0x3a2410);
    c.Fill(120, top + 150, 4, 18, 0x3a2410);
    for (int k = 0; k < 4; ++k) {
        int cx = 8 + k * 31, cy = 122 - (k % 2) * 8;
        c.Fill(cx, top + cy, 26, 146 - cy, 0x6a4a24);
        c.Frame(cx, top + cy, 26, 146 - cy, kInk);
        c.Line(cx, top + cy, cx + 25, top + 145, 0x3a2410);
        for (int f = 0; f < 5; ++f)
            c.Disc(cx + 5 + f * 4, top + cy - 2, 3, f % 2 ? 0xd04030 : 0xe0a020);  // fruit heaped on top
    }
    // The merchant under a travelling hood.
    Look merchant = Person({0x8a5030, 0xc08058, 0xe0a880}, {0x3a2a10, 0x6a5020, 0xa08040}, {0x4a1a3a, 0x7a2a5a, 0xb05a8a},
                           0x2a2010, kHood, 0xe0c050);
    Keeper(c, top, 212, 100, merchant, kSmile);
    const std::vector<Color> stall = Ramp({0x120a06, 0x3a220e, 0x6a4020, 0xa06a34}, 8);
    Counter(c, top, 168, stall, 145);
    for (int k = 0; k < 5; ++k) c.Disc(70 + k * 9, top + 163, 4, k % 2 ? 0xd04030 : 0xe0a020);
    GoldPlaque(c, top);
}

// ---- Window sheet: the EXP gauge (the ailment pips are the battle's) -------------------------------

void ExpGauge(Canvas& c) {
    const SheetRect f = kRegionExpGaugeFrame.rect;
    c.Fill(f.left, f.top, f.right - f.left, f.bottom - f.top, kInk);
    for (int i = f.left + 1; i < f.right - 1; ++i) c.Set(i, f.top + 1, 0x283048);
    const SheetRect g = kRegionExpGaugeFill.rect;
    for (int i = g.left; i < g.right; ++i) c.Set(i, g.top, Mix(0x806010, 0xfff090, (i - g.left) / double(g.right - g.left - 1)));
}

}  // namespace

void DrawCampBackground(Canvas& c) {
    PlainPanel(c);
    CampBackground(c);
    ItemsBackground(c);
    ItemsMembersBackground(c);
    WeaponShop(c);
    ArmourShop(c);
    ItemShop(c);
    BookShop(c);
    Market(c);
}

void DrawCampWindow(Canvas& c) { ExpGauge(c); }
