// Front-desk art: rudu's archive behind the help screen, the guild's register behind the
// formation, the help list's cursor, and the other looks of the adventurer made at the guild on
// the unit sheet. (Character creation shows the
// staff roll's road at dusk: the two share their band.)
#include <cmath>
#include <vector>

#include "content/battle_sprites.h"
#include "tools/pictures/art_topics.h"
#include "tools/pictures/humanoid.h"

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;

const std::vector<Color> kWood = Ramp({0x140a06, 0x2e1a0e, 0x50301a, 0x7a4c28, 0xa0703c}, 10);
const std::vector<Color> kBrass = Ramp({0x3a2108, 0x8a5a1c, 0xd8a840, 0xfff0b0}, 6);

// Warm light falling off from a point: mixes every pixel of the band towards the lamp's colour.
void Glow(Canvas& c, int top, double cx, double cy, double radius, Color light, double strength) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double d = std::hypot(x - cx, y - cy) / radius;
            if (d >= 1.0) continue;
            double t = (1.0 - d) * (1.0 - d) * strength;
            c.Set(x, top + y, Mix(c.Get(x, top + y), light, t));
        }
}

// Darkens the band towards its edges.
void Vignette(Canvas& c, int top, double amount) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = (x - 160) / 170.0, dy = (y - 120) / 140.0;
            double t = std::min(1.0, dx * dx + dy * dy) * amount;
            c.Set(x, top + y, Mix(c.Get(x, top + y), 0x040204, t));
        }
}

void WoodPlanks(Canvas& c, int top, int x0, int y0, int w, int h, double base, int seed) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            double grain = Fractal(x / 3.0, y / 40.0, seed, 3);
            double t = base + (grain - 0.5) * 0.25;
            if ((x - x0) % 23 == 0) t -= 0.2;  // the seams between planks
            c.Set(x, top + y, Dither(kWood, t, x, y));
        }
}

// ---- rudu's archive --------------------------------------------------------------------------

// A shelf of books: spines of varied height, width and colour with gold bands, on a plank.
void BookRow(Canvas& c, int top, int x0, int x1, int shelfY, int seed) {
    static const Color kSpines[] = {0x6a1a1a, 0x1a3a6a, 0x2a5a2a, 0x5a3a1a, 0x4a1a5a, 0x7a5a1a, 0x1a4a4a, 0x3a3a3a};
    int x = x0 + 1;
    int n = 0;
    while (x < x1 - 2) {
        const double h0 = Hash(n, shelfY, seed);
        const int w = 3 + static_cast<int>(h0 * 4);
        if (x + w > x1 - 1) break;
        const int h = 14 + static_cast<int>(Hash(n, shelfY + 7, seed) * 9);
        const bool leaning = Hash(n, 3, seed + shelfY) < 0.08;
        const Color body = kSpines[static_cast<int>(Hash(n, 11, seed) * 8) % 8];
        const std::vector<Color> ramp = Ramp({Mix(body, 0x000000, 0.55), body, Mix(body, 0xffe0b0, 0.35)}, 5);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int px = x + i + (leaning ? j / 5 - 2 : 0);
                double t = 0.65 - std::fabs(i - w / 2.0) / (w + 1.0) - j * 0.005;
                c.Set(px, top + shelfY - 1 - j, Dither(ramp, t, px, j));
            }
        // Gold bands across the spine, and a dark edge between books.
        for (int i = 0; i < w; ++i) {
            c.Set(x + i, top + shelfY - 4, Mix(kBrass[3], body, 0.3));
            if (h > 17) c.Set(x + i, top + shelfY - h + 3, Mix(kBrass[3], body, 0.3));
        }
        for (int j = 0; j < h; ++j) c.Set(x + w, top + shelfY - 1 - j, kInk);
        x += w + 1;
        if (Hash(n, 5, seed) < 0.1) x += 4 + static_cast<int>(Hash(n, 6, seed) * 6);  // a gap
        ++n;
    }
    // The plank, lit along its front edge.
    for (int i = x0; i < x1; ++i) {
        c.Set(i, top + shelfY, kWood[7]);
        c.Set(i, top + shelfY + 1, kWood[5]);
        c.Set(i, top + shelfY + 2, kWood[3]);
        c.Set(i, top + shelfY + 3, kInk);
    }
}

void Bookcase(Canvas& c, int top, int x0, int x1, int y0, int y1, int seed) {
    WoodPlanks(c, top, x0, y0, x1 - x0, y1 - y0, 0.22, seed);
    for (int y = y0 + 26; y < y1 - 4; y += 27) BookRow(c, top, x0 + 3, x1 - 3, y, seed + y);
    // The case's sides.
    for (int y = y0; y < y1; ++y) {
        for (int k = 0; k < 3; ++k) {
            c.Set(x0 + k, top + y, kWood[6 - k * 2]);
            c.Set(x1 - 1 - k, top + y, kWood[2 + k]);
        }
        c.Set(x0 + 3, top + y, kInk);
        c.Set(x1 - 4, top + y, kInk);
    }
}

// A round window onto the night with the eclipsed moon over the town's roofs.
void RoundWindow(Canvas& c, int top, int cx, int cy, int r) {
    const std::vector<Color> sky = Ramp({0x060818, 0x141a40, 0x2a3468}, 6);
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            double d = std::hypot(x, y);
            if (d > r + 4) continue;
            if (d > r) {
                c.Set(cx + x, top + cy + y, Dither(kBrass, 0.75 - (x + y) / (4.0 * r), x, y));
                continue;
            }
            c.Set(cx + x, top + cy + y, Dither(sky, 0.7 - (y + r) / (2.4 * r), cx + x, cy + y));
            if (Hash(x, y, 41) < 0.012) c.Set(cx + x, top + cy + y, 0xfff8e0);
        }
    // The eclipse: a dark disc ringed with violet light.
    for (int y = -9; y <= 9; ++y)
        for (int x = -9; x <= 9; ++x) {
            double d = std::hypot(x, y);
            int px = cx + 8 + x, py = top + cy - 8 + y;
            if (d <= 6.0) c.Set(px, py, 0x0a0612);
            else if (d <= 7.5) c.Set(px, py, Mix(0xb080ff, 0xffffff, Hash(x, y, 9) * 0.5));
            else if (d <= 9.0) c.Set(px, py, Mix(c.Get(px, py), 0x6040a0, 0.5));
        }
    // Roofs in silhouette along the bottom of the glass.
    for (int x = -r; x <= r; ++x) {
        int roof = cy + r - 10 + static_cast<int>(5 * std::fabs(std::sin(x * 0.21))) - (x % 17 == 0 ? 5 : 0);
        for (int y = roof; y <= cy + r; ++y)
            if (std::hypot(x, y - cy) <= r) c.Set(cx + x, top + y, x % 9 == 3 && y == roof + 3 ? 0xffc860 : 0x0a0810);
    }
    // Mullions: a cross of lead.
    for (int k = -r; k <= r; ++k) {
        if (std::fabs(k) > r) continue;
        c.Set(cx + k, top + cy, kInk);
        c.Set(cx, top + cy + k, kInk);
    }
    for (double a = 0; a < 2 * kPi; a += 0.01) {
        c.Set(cx + static_cast<int>(std::lround((r + 4) * std::cos(a))), top + cy + static_cast<int>(std::lround((r + 4) * std::sin(a))), kInk);
        c.Set(cx + static_cast<int>(std::lround(r * std::cos(a))), top + cy + static_cast<int>(std::lround(r * std::sin(a))), kInk);
    }
}

// The reading desk: a slab with an open book, a candle, a quill in its pot and a book pile.
void ReadingDesk(Canvas& c, int top) {
    const int y0 = 176;
    for (int y = y0; y < 240; ++y)
        for (int x = 40; x < 280; ++x) {
            double t = y < y0 + 5 ? 0.85 - (y - y0) * 0.08 : 0.35 + Fractal(x / 30.0, y / 3.0, 77, 2) * 0.2 - (y - y0) * 0.004;
            c.Set(x, top + y, Dither(kWood, t, x, y));
        }
    c.Fill(40, top + y0 - 1, 240, 1, kInk);
    // The open book: two pale pages with lines of writing.
    for (int side = 0; side < 2; ++side) {
        const int bx = side == 0 ? 122 : 162;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 36; ++x) {
                int px = bx + x, py = y0 - 8 + y;
                double bend = side == 0 ? x / 36.0 : 1.0 - x / 36.0;
                c.Set(px, top + py - static_cast<int>(bend * 3), Mix(0xe8dcb8, 0xb8a880, (1.0 - bend) * 0.4));
            }
        for (int line = 0; line < 5; ++line)
            for (int x = 4; x < 32; x += 1)
                if (Hash(x, line, side + 3) < 0.7)
                    c.Set(bx + x, top + y0 - 5 + line * 4 - static_cast<int>((side == 0 ? x / 36.0 : 1.0 - x / 36.0) * 3), 0x5a4a3a);
    }
    c.Fill(158, top + y0 - 11, 4, 24, 0x5a3a20);  // the spine
    // A pile of books on the left.
    static const Color kCovers[] = {0x6a1a1a, 0x1a3a6a, 0x2a5a2a, 0x5a3a1a};
    for (int b = 0; b < 4; ++b) {
        int bx = 52 + b * 2 - (b % 2) * 3, by = y0 - 6 - b * 6, bw = 44 - b * 4;
        c.Fill(bx, top + by, bw, 6, kCovers[b]);
        c.Fill(bx, top + by, bw, 1, Mix(kCovers[b], 0xffffff, 0.3));
        c.Fill(bx + 2, top + by + 2, bw - 4, 2, 0xe8dcb8);
        c.Frame(bx, top + by, bw, 6, kInk);
    }
    // The candle on a brass dish, and its flame.
    c.Fill(224, top + y0 - 3, 18, 3, kBrass[2]);
    c.Fill(224, top + y0 - 3, 18, 1, kBrass[4]);
    c.Fill(229, top + y0 - 22, 8, 19, 0xf0e8d0);
    c.Fill(229, top + y0 - 22, 2, 19, 0xfffff0);
    c.Fill(235, top + y0 - 22, 2, 19, 0xc8c0a8);
    c.Set(233, top + y0 - 23, kInk);
    for (int y = 0; y < 9; ++y) {
        int half = y < 3 ? y / 2 : (9 - y) / 3 + 1;
        for (int x = -half; x <= half; ++x)
            c.Set(233 + x, top + y0 - 33 + y, y > 5 && x == 0 ? 0xffffff : (std::abs(x) == half ? 0xff8020 : 0xffe060));
    }
    // The quill in an inkpot.
    c.Fill(196, top + y0 - 9, 10, 9, 0x1a1a2a);
    c.Fill(197, top + y0 - 9, 8, 2, 0x3a3a5a);
    for (int k = 0; k < 22; ++k) {
        int qx = 201 + k / 2, qy = y0 - 10 - k;
        c.Set(qx, top + qy, 0xf0f0f0);
        if (k > 6) {
            c.Set(qx - 1, top + qy, 0xd8d8e0);
            c.Set(qx + 1, top + qy + 1, 0xc0c0d0);
        }
    }
}

void Archive(Canvas& c, int top) {
    // The back wall between the cases: dark plaster.
    const std::vector<Color> wall = Ramp({0x120c10, 0x2a1e1c, 0x3e2e28}, 6);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            c.Set(x, top + y, Dither(wall, 0.35 + Fractal(x / 18.0, y / 18.0, 61, 3) * 0.3, x, y));
    Bookcase(c, top, 0, 104, 0, 200, 71);
    Bookcase(c, top, 216, 320, 0, 200, 73);
    RoundWindow(c, top, 160, 58, 36);
    // A banner of the guild under the window: the lamp of 灯火亭 on blue.
    for (int y = 104; y < 150; ++y)
        for (int x = 140; x < 180; ++x) {
            int bottom = 150 - std::abs(x - 160) / 2;
            if (y >= bottom) continue;
            c.Set(x, top + y, Dither(Ramp({0x0c1430, 0x1a2a60, 0x2c4690}, 5), 0.6 - std::fabs(x - 160) / 60.0, x, y));
        }
    c.Fill(138, top + 102, 44, 3, kBrass[3]);
    c.Fill(158, top + 114, 4, 16, kBrass[3]);
    c.Fill(155, top + 112, 10, 3, kBrass[2]);
    c.Fill(156, top + 128, 8, 3, kBrass[2]);
    c.Disc(160, top + 121, 3.2, 0xffe070);
    // A ladder against the right case.
    for (int y = 20; y < 196; ++y) {
        int lx = 228 + (196 - y) / 12;
        c.Set(lx, top + y, kWood[7]);
        c.Set(lx + 1, top + y, kWood[5]);
        c.Set(lx + 16, top + y, kWood[7]);
        c.Set(lx + 17, top + y, kWood[5]);
        if (y % 18 == 0) c.Fill(lx + 2, top + y, 14, 2, kWood[6]);
    }
    ReadingDesk(c, top);
    Glow(c, top, 233, 140, 140, 0xffb860, 0.45);
    Vignette(c, top, 0.6);
}

// ---- The guild's register behind the formation -----------------------------------------------

// A page of the register: dark leather under the names, ruled between its rows of 12 pixels,
// the first `warmRows` rows (the fighting places) tinted warm and closed by a brass rule, a
// brass edge.
void RegisterPage(Canvas& c, int top, int x0, int y0, int w, int rows, int warmRows, int seed) {
    const std::vector<Color> leather = Ramp({0x0c0a14, 0x181424, 0x241c30}, 8);
    const std::vector<Color> warm = Ramp({0x1a0e0a, 0x2e1a12, 0x3e2418}, 8);
    const int h = 12 * rows + 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int row = (y - 2) / 12;
            const double t = 0.45 + (Fractal((x0 + x) / 9.0, (y0 + y) / 5.0, seed, 3) - 0.5) * 0.5;
            c.Set(x0 + x, top + y0 + y, Dither(row < warmRows ? warm : leather, t, x0 + x, y0 + y));
        }
    for (int r = 1; r < rows; ++r) {
        const Color rule = r == warmRows ? kBrass[2] : 0x2e2a40;
        for (int x = 2; x < w - 2; ++x)
            if (r == warmRows || (x / 2) % 2 == 0) c.Set(x0 + x, top + y0 + 2 + 12 * r, rule);
    }
    // A thin brass edge, lit along the top and left, in shadow along the bottom and right.
    for (int x = 0; x < w; ++x) {
        c.Set(x0 + x, top + y0, kBrass[3]);
        c.Set(x0 + x, top + y0 + h - 1, kBrass[1]);
    }
    for (int y = 0; y < h; ++y) {
        c.Set(x0, top + y0 + y, kBrass[3]);
        c.Set(x0 + w - 1, top + y0 + y, kBrass[1]);
    }
}

void Register(Canvas& c, int top) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const double grain = Fractal(x / 3.0, y / 40.0, 71, 3);
            double t = 0.12 + (grain - 0.5) * 0.16;
            if (x % 29 == 0) t -= 0.1;
            c.Set(x, top + y, Dither(kWood, t, x, y));
        }
    RegisterPage(c, top, 2, 1, 158, 10, 4, 5);    // the fighting four, then the first reserves
    RegisterPage(c, top, 196, 1, 122, 10, 0, 6);  // the other reserves
    // The lower panel for the instruction and the place's description.
    RegisterPage(c, top, 2, 176, 316, 5, 0, 7);
    Vignette(c, top, 0.35);
}

// ---- The help list's cursor: a small gem in three glow stages ---------------------------------

void HelpCursor(Canvas& c) {
    const SheetRegion& r = kRegionHelpCursor;
    static const char* const kShape[5] = {"..X...", ".XXX..", "XXXXX.", ".XXX..", "..X..."};
    const Color glow[3][3] = {{0x1a6a7a, 0x40b0c0, 0x90e0f0}, {0x2a8a9a, 0x60d8e8, 0xc0f8ff}, {0x40b0c0, 0x90f0ff, 0xffffff}};
    for (int stage = 0; stage < 3; ++stage)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                if (kShape[y][x] != 'X') continue;
                const bool edge = x == 0 || kShape[y][x - 1] != 'X' || kShape[y][x + 1] != 'X' || y == 0 || y == 4;
                const Color col = edge ? glow[stage][0] : (x + y < 4 ? glow[stage][2] : glow[stage][1]);
                c.Set(r.rect.left + 6 * stage + x, r.rect.top + y, col);
            }
}

// ---- The adventurer's other looks on the unit sheet ------------------------------------------

using fig::Hair;
using fig::MatOf;
using fig::MatOf4;
using fig::Outfit;

// Every look carries the template's weapon, a sword.
fig::Look AdventurerBase() {
    fig::Look k = fig::CastLook();
    k.weapon = fig::Weapon::kSword;
    return k;
}

void LookStrip(Canvas& sheet, const BattleSpriteSlot& s, const fig::Look& k) {
    fig::PaintStripAt(sheet, s.nCellWidth, s.nCellHeight, s.nColumn, s.nRow, s.nCellCount, true,
                      [&](Canvas& one, int cell) { fig::DrawPartyCell(one, k, cell); });
}

}  // namespace

void DrawFrontBackground(Canvas& c) {
    Archive(c, kRegionHelpBackground.rect.top);
    Register(c, kRegionFormationBackground.rect.top);
}

void DrawFrontWindow(Canvas& c) { HelpCursor(c); }

void DrawFrontChr64(Canvas& c) {
    {  // Look 1: a red-haired girl in a green tunic and a short cape.
        fig::Look k = AdventurerBase();
        k.hair = MatOf4(0x5a1208, 0xa83018, 0xe06030, 0xf8a060);
        k.top = MatOf(0x3a7a3a);
        k.cloak = MatOf(0x7a5a2a);
        k.legs = MatOf(0x4a3a2a);
        k.eye = 0x2a5a2a;
        k.cape = true;
        k.hair_style = Hair::kLong;
        k.outfit = Outfit::kRanger;
        LookStrip(c, kHeroAppearanceSprites[1], k);
    }
    {  // Look 2: a silver-haired youth in a dark blue coat.
        fig::Look k = AdventurerBase();
        k.skin = MatOf4(0x9a7060, 0xe8c8b0, 0xfff0e0, 0xffffff);
        k.hair = MatOf4(0x5a6070, 0xa0a8b8, 0xd8e0ec, 0xffffff);
        k.top = MatOf(0x1a2a5a);
        k.cloak = MatOf(0x2a1a4a);
        k.legs = MatOf(0x202838);
        k.eye = 0x6a2a8a;
        k.cape = true;
        k.hair_style = Hair::kShort;
        k.outfit = Outfit::kTunic;
        LookStrip(c, kHeroAppearanceSprites[2], k);
    }
    {  // Look 3: a fair-haired girl with a ponytail in light mail.
        fig::Look k = AdventurerBase();
        k.skin = MatOf4(0x80482c, 0xc08058, 0xe0a880, 0xf0c8a0);
        k.hair = MatOf4(0x8a6010, 0xd0a030, 0xf0d870, 0xfff8c0);
        k.top = MatOf(0x8a94a8);
        k.legs = MatOf(0x5a3a2a);
        k.eye = 0x1a4a8a;
        k.hair_style = Hair::kPonytail;
        k.outfit = Outfit::kArmor;
        LookStrip(c, kHeroAppearanceSprites[3], k);
    }
}
