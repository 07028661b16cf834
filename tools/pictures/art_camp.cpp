// Camp art: the camp menu's campfire picture with the frames of its three windows, the plain
// panel its windows are cut from, the items screen's two pictures (the lists, choosing a
// member), the EXP gauge, and the five shops with their keepers behind the counter.
#include "tools/pictures/art_topics.h"
#include "tools/pictures/bust.h"
#include "tools/pictures/sheets.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    DitheredGlow(c, top, fx, fy - 12, 120, 0xffa050, 0.45);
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

// Every shop is laid out alike: a frieze across the top (the shop's sign and its brightest
// wares), the back wall in shadow with the board where the goods are listed, the keeper on the
// right behind the counter, and the counter low down: its top, seen from above, holds a few
// wares, and its front is where descriptions and greetings are read.
const int kFriezeBottom = 28;
// The board reaches down past the tenth row of goods (y 32 + 14 * 9, eleven rows high with its
// shadow) and the rule under it; the counter's top begins there.
const int kCounterTop = 174;
// The counter's top, from the board down to its front's edge; the descriptions' first line
// (y 196) lies on the front below it.
const int kWorktop = 16;
const int kKeeperX = 276, kKeeperY = kCounterTop - 64;  // the head clear of the goods' "held" column
// The wares on the counter stand on its top, under the goods' rows and above the descriptions,
// from here rightwards, clear of the name a greeting's window shows at its left; nothing on the
// counter rises above kCounterTop.
const int kCounterPropsX = 150;
const int kWaresFoot = kCounterTop + kWorktop - 2;  // the wares fill the rows above this one

// Sinks the back wall into shadow so that the list of goods reads over it.
void Shadow(Canvas& c, int top, int x, int y, int w, int h, double amount) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            double edge = std::min(1.0, (j - y) / 10.0);  // softly under the frieze
            c.Set(i, top + j, Mix(c.Get(i, top + j), 0x05030a, amount * edge));
        }
}

// The board the goods are listed on: a dark panel hung from the frieze's beam, framed down its
// sides, sinking behind the counter, with faint rules under the rows of goods. Each shop has
// its own: a smith's iron plate, a stretched hide, a chalk slate, a lacquered panel, a canvas.
enum class Board { kIron, kHide, kSlate, kLacquer, kCanvas };
struct BoardLook {
    Board kind;
    std::vector<Color> face;   // dark to light, all dark enough for white letters
    std::vector<Color> frame;  // the side rails
    Color rule;                // the faint rules and the nail heads
    int seed;
};
// The rows of goods (the shop's list draws them at y 32 + 14 k from x 16 on) end before the
// keeper's shoulders; the board reaches a little further, under the keeper.
const int kBoardLeft = 1, kBoardRight = 290;
const int kGoodsTop = 32, kGoodsStep = 14, kGoodsEnd = 282;

void PriceBoard(Canvas& c, int top, const BoardLook& look) {
    const int y0 = kFriezeBottom + 1, y1 = kCounterTop;
    const int left = kBoardLeft + 3, right = kBoardRight - 3;
    // Rows of the gaps between the goods: the rules, the rivets and the lacing sit there.
    auto gap = [&](int y) { return y >= kGoodsTop + 12 && (y - kGoodsTop - 12) % kGoodsStep == 0 && y < y1 - 2; };
    for (int y = y0; y < y1; ++y)
        for (int x = left; x < right; ++x) {
            // Broad light from the lamps above, falling off downwards and into the corners; only
            // slow changes of light, so that the letters over it read evenly.
            const double fx = (x - left) / double(right - left), fy = (y - y0) / double(y1 - y0);
            double t = 0.5 - 0.25 * fy - 0.35 * std::pow(std::fabs(fx - 0.5) * 2, 4);
            t += (Fractal(x / 40.0, y / 20.0, look.seed, 3) - 0.5) * 0.3;
            const int px = (x - left) % 48;
            switch (look.kind) {
                case Board::kIron:  // plates with bevelled seams
                    t += px == 0 ? -0.45 : px == 1 ? 0.3 : px == 47 ? -0.15 : 0;
                    t += (Hash(x, y / 3, look.seed) - 0.5) * 0.08;  // brushed
                    break;
                case Board::kHide:  // mottled, stitched a little inside its edge
                    t += (Noise(x / 6.0, y / 6.0, look.seed + 1) - 0.5) * 0.3;
                    if ((x == left + 3 || x == right - 4) && y % 4 < 2) t = 0.95;
                    break;
                case Board::kSlate:  // chalk wiped across in long strokes
                    t += (Fractal(x / 70.0 + y / 50.0, y / 8.0, look.seed + 2, 2) - 0.5) * 0.4;
                    break;
                case Board::kLacquer:  // boards with a sheen across them
                    if ((x - left) % 36 == 0) t = 0.0;
                    t += 0.18 * std::exp(-std::pow((x - left - (y - y0) * 0.8 - 60) / 30.0, 2));
                    break;
                case Board::kCanvas:  // coarse weave in soft folds
                    t += ((x + y) % 2 ? 0.05 : -0.05) + std::sin(x / 11.0) * 0.16;
                    break;
            }
            if (y < y0 + 4) t -= 0.1 * (y0 + 4 - y);  // in the beam's shadow
            c.Set(x, top + y, Dither(look.face, std::max(0.0, std::min(1.0, t)), x, y));
        }
    // Faint rules between the rows of goods; on the iron, rivets where they cross a seam.
    for (int y = y0; y < y1; ++y) {
        if (!gap(y)) continue;
        for (int x = left + 5; x < kGoodsEnd; ++x) {
            if (look.kind == Board::kSlate && Hash(x / 3, y, look.seed) > 0.8) continue;  // chalk skips
            c.Set(x, top + y, Mix(c.Get(x, top + y), look.rule, 0.18));
        }
        if (look.kind == Board::kIron)
            for (int x = left + 48; x < right; x += 48) {
                c.Set(x + 2, top + y, look.rule);
                c.Set(x + 3, top + y + 1, look.face[0]);
            }
    }
    // The side rails, lit from the left; nails, and on the hide the lacing that holds it.
    for (int y = y0; y < y1; ++y) {
        c.Set(kBoardLeft, top + y, kInk);
        c.Set(kBoardLeft + 1, top + y, look.frame[2]);
        c.Set(kBoardLeft + 2, top + y, look.frame[1]);
        c.Set(right, top + y, look.frame[1]);
        c.Set(right + 1, top + y, look.frame[0]);
        c.Set(kBoardRight - 1, top + y, kInk);
        if (look.kind == Board::kHide && gap(y))
            for (int i = 0; i < 3; ++i) {
                c.Set(left + i, top + y + i, look.rule);
                c.Set(right - 1 - i, top + y + i, Mix(look.rule, kInk, 0.4));
            }
    }
    for (int y : {y0 + 6, y1 - 10}) {
        c.Set(kBoardLeft + 1, top + y, look.rule);
        c.Set(right, top + y, look.rule);
    }
}

// The frieze: a beam along the bottom of the top strip.
void FriezeBeam(Canvas& c, int top, Color wood) {
    c.Fill(0, top + kFriezeBottom - 4, 320, 4, wood);
    c.Fill(0, top + kFriezeBottom - 4, 320, 1, Mix(wood, 0xffe0a0, 0.3));
    c.Fill(0, top + kFriezeBottom, 320, 1, kInk);
}

// The frieze's left part lies under the shop's menu, which is see-through: it stays plain. The
// sign with the shop's name hangs just right of it; the right edge of the wall, beside the
// keeper, is the one place of the wall the list of goods never covers.
const int kSignX = 104;
const int kWallEdgeX = 290;

// A hanging sign with the shop's name; returns where it ends.
int ShopSign(Canvas& c, int top, const std::string& name, Color board, Color letters) {
    const int w = TextWidth(name, kRoundFont, 12) + 14;
    c.Line(kSignX + 6, top, kSignX + 6, top + 3, kInk);
    c.Line(kSignX + w - 7, top, kSignX + w - 7, top + 3, kInk);
    c.Fill(kSignX, top + 3, w, 20, board);
    c.Frame(kSignX, top + 3, w, 20, kInk);
    c.Frame(kSignX + 1, top + 4, w - 2, 18, Mix(board, 0xffe0a0, 0.35));
    Text(c, name, kRoundFont, 12, kSignX + 7, top + 6, letters, kInk);
    return kSignX + w;
}

// A round shield hung on the wall.
void Shield(Canvas& c, int top, int x, int y, int r, Color face) {
    c.Disc(x, top + y, r + 1, kInk);
    c.Disc(x, top + y, r, face);
    c.Disc(x, top + y, r / 3 + 1, 0xd8a840);
    c.Disc(x - r / 3, top + y - r / 2, r / 4 + 1, Mix(face, 0xffffff, 0.35));
}

void WeaponShop(Canvas& c) {
    const int top = kRegionShopWeapons.rect.top;
    const std::vector<Color> stone = Ramp({0x060406, 0x1c1416, 0x3a2a26, 0x6a4a38}, 8);
    Blocks(c, top, 0, 240, stone, 101);
    Shadow(c, top, 0, kFriezeBottom, 320, kCounterTop - kFriezeBottom, 0.55);
    // The frieze: the sign and crossed blades; shields on the wall's edge above the smith.
    FriezeBeam(c, top, 0x3a2012);
    const int signEnd = ShopSign(c, top, "鉄槌堂", 0x3a2a22, 0xffd890);
    for (int k = 0; k < 2; ++k) {
        int x0 = signEnd + (k == 0 ? 12 : 44), x1 = signEnd + (k == 0 ? 44 : 12);
        c.Line(x0, top + 3, x1, top + 23, 0xc8d0e0);
        c.Line(x0 + 1, top + 3, x1 + 1, top + 23, 0x8088a0);
        c.Fill(x1 - 2, top + 21, 5, 4, 0xd8a840);
    }
    Shield(c, top, 304, 48, 11, 0x8a2a20);
    Shield(c, top, 304, 78, 11, 0x2a4a8a);
    // The goods on a riveted iron plate, black with soot.
    PriceBoard(c, top, {Board::kIron, Ramp({0x060608, 0x16161c, 0x2c2c36}, 8), Ramp({0x18181e, 0x4a4a56, 0x8a8a9a}, 3),
                        0x9a9aaa, 104});
    // The forge's glow from below the counter, on its edge.
    DitheredGlow(c, top, 40, kCounterTop + 8, 60, 0xff7020, 0.35, kCounterTop);
    // The smith: a grey-bearded man in a leather apron.
    Look smith = Person({0x8a4a30, 0xc07a50, 0xe8a878}, {0x4a4a50, 0x8a8a92, 0xc8c8d0}, {0x3a2010, 0x6a3a1a, 0x9a6030},
                        0x302018, kCropped, 0xb08040);
    Keeper(c, top, kKeeperX, kKeeperY, smith, kFrown);
    const int bx = kKeeperX + 32, by = kKeeperY + 37;
    for (int y = by; y < by + 19; ++y)  // the beard, from the cheeks to the chest
        for (int x = bx - 16; x < bx + 16; ++x) {
            double ex = (x - bx) / 16.0, ey = (y - by) / 19.0;
            if (ex * ex + ey * ey > 1.0 || (y < by + 5 && std::abs(x - bx) < 5)) continue;
            c.Set(x, top + y, Mix(0x7a7a84, 0xd8d8e0, 0.35 + 0.5 * Hash(x / 2, y, 105) - ex * 0.2));
        }
    c.Fill(bx - 4, top + by + 4, 9, 2, 0x5a3a2a);  // the mouth inside the beard
    const std::vector<Color> wood = Ramp({0x140a06, 0x3a2012, 0x6a4024, 0xa87040}, 8);
    DrawCounter(c, top, kCounterTop, wood, 107, kWorktop);
    const int w = kWaresFoot;
    const int ax = kCounterPropsX;
    c.Fill(ax, top + w - 10, 44, 8, 0x3a3a44);  // the anvil
    c.Fill(ax + 10, top + w - 2, 24, 2, 0x2a2a34);
    c.Fill(ax, top + w - 10, 44, 2, 0x8a8a9a);
    c.Frame(ax - 1, top + w - 11, 46, 10, kInk);
    c.Fill(ax + 64, top + w - 6, 30, 5, 0x5a5a64);  // an ingot and a hammer
    c.Fill(ax + 64, top + w - 6, 30, 1, 0xa0a0b0);
    c.Frame(ax + 63, top + w - 7, 32, 7, kInk);
    c.Fill(ax + 102, top + w - 4, 22, 3, 0x6a4020);
    c.Fill(ax + 120, top + w - 9, 7, 9, 0x4a4a54);
    GoldPlaque(c, top);
}

void ArmourShop(Canvas& c) {
    const int top = kRegionShopArmour.rect.top;
    const std::vector<Color> wood = Ramp({0x100806, 0x2e1a10, 0x5a3620, 0x8a5a34}, 8);
    WoodWall(c, top, 0, 240, wood, 111);
    Shadow(c, top, 0, kFriezeBottom, 320, kCounterTop - kFriezeBottom, 0.55);
    // The frieze: the sign and two helmets on the beam; a shield on the wall's edge.
    FriezeBeam(c, top, 0x2a160a);
    const int signEnd = ShopSign(c, top, "鱗と革", 0x4a2e18, 0xffe0b0);
    for (int h = 0; h < 2; ++h) {
        int hx = signEnd + 18 + h * 24;
        for (int y = 9; y < 24; ++y)
            for (int x = hx - 9; x <= hx + 9; ++x) {
                double ex = (x - hx) / 9.0, ey = (y - 24) / 15.0;
                if (ex * ex + ey * ey <= 1.0) c.Set(x, top + y, Mix(0x6a707a, 0xd0d8e0, 0.5 - ex * 0.4 - ey * 0.2));
            }
        c.Fill(hx - 9, top + 21, 19, 2, h % 2 ? 0xd8a840 : 0xa04030);
        Outline(c, hx - 11, top + 7, 23, 18, kInk);
    }
    Shield(c, top, 304, 62, 12, 0x6a4a2a);
    DitheredGlow(c, top, 170, 12, 100, 0xffd080, 0.25);
    // The goods on a dark hide stretched in a frame, stitched along its edge.
    PriceBoard(c, top, {Board::kHide, Ramp({0x0c0604, 0x22140a, 0x3c2616}, 8), Ramp({0x3a2010, 0x6a4020, 0xa87040}, 3),
                        0xb08858, 112});
    // The keeper: a broad-shouldered woman in a headscarf.
    Look keeper = Person({0x9a5a38, 0xd08a60, 0xf0b890}, {0x6a1a1a, 0xa03028, 0xd86048}, {0x2a3a2a, 0x4a6a3a, 0x7a9a5a},
                         0x3a2a10, kHood, 0xe0c060);
    Keeper(c, top, kKeeperX, kKeeperY, keeper, kSmile);
    const std::vector<Color> counter = Ramp({0x180c06, 0x40220e, 0x70401c, 0xb07838}, 8);
    DrawCounter(c, top, kCounterTop, counter, 115, kWorktop);
    const int w = kWaresFoot;
    c.Fill(kCounterPropsX, top + w - 10, 34, 10, 0x6a4020);  // a folded hide
    c.Fill(kCounterPropsX, top + w - 10, 34, 2, 0x9a6a3a);
    c.Frame(kCounterPropsX - 1, top + w - 11, 36, 11, kInk);
    for (int b = 0; b < 2; ++b) {  // a pair of boots
        c.Fill(200 + b * 12, top + w - 12, 8, 12, 0x4a2a14);
        c.Fill(200 + b * 12, top + w - 4, 12, 4, 0x4a2a14);
        c.Frame(199 + b * 12, top + w - 13, 10, 13, kInk);
    }
    GoldPlaque(c, top);
}

void ItemShop(Canvas& c) {
    const int top = kRegionShopItems.rect.top;
    const std::vector<Color> wood = Ramp({0x0c0806, 0x24160c, 0x4a2e18, 0x7a5028}, 8);
    WoodWall(c, top, 0, 240, wood, 121);
    const Color glass[5] = {0x40a060, 0x8040a0, 0xc08030, 0x3080c0, 0xc04040};
    Shadow(c, top, 0, kFriezeBottom, 320, kCounterTop - kFriezeBottom, 0.6);
    // The frieze: the sign and the lamps the shop is named for; herbs drying on the wall's edge.
    FriezeBeam(c, top, 0x1a0e06);
    const int signEnd = ShopSign(c, top, "灯り屋", 0x3a2410, 0xfff0b0);
    for (int l = 0; l < 3; ++l) {
        int lx = signEnd + 14 + l * 16, ly = 14;
        c.Fill(lx - 4, top + ly - 6, 9, 11, 0xfff0b0);
        c.Fill(lx - 2, top + ly - 4, 5, 7, 0xffffff);
        c.Frame(lx - 5, top + ly - 7, 11, 13, 0x3a2a10);
        DitheredGlow(c, top, lx, ly, 30, 0xffd890, 0.45);
    }
    for (int h = 0; h < 2; ++h) {
        int hx = 298 + h * 12;
        c.Line(hx, top + 28, hx, top + 36, 0x3a2a10);
        for (int y = 36; y < 70; ++y)
            for (int x = hx - 5; x <= hx + 5; ++x)
                if (std::fabs(x - hx) < 5 - (y - 36) / 8.0 && Hash(x, y, 123) < 0.8)
                    c.Set(x, top + y, Mix(0x2a5a1a, 0x7aa040, Hash(x, y, 124)));
    }
    // A short shelf of bottles on the wall's edge, under the herbs.
    Shelf(c, top, 292, 92, 28, 0x3a2010);
    for (int b = 0; b < 2; ++b) Bottle(c, top, 297 + b * 12, 92, glass[b + 2]);
    // The goods chalked on a slate in a wooden frame.
    PriceBoard(c, top, {Board::kSlate, Ramp({0x080c0a, 0x16221c, 0x2a3a32}, 8), Ramp({0x3a2410, 0x6a4424, 0xa87844}, 3),
                        0xd8e4d8, 122});
    // The keeper: a young woman with her hair tied back.
    Look girl = Person({0xc07a58, 0xf0b890, 0xffe2c8}, {0x3a1a0a, 0x7a3a18, 0xb0683a}, {0x2a2a5a, 0x4a4a8a, 0x8080c0},
                       0x2a5a3a, kPonytail, 0xf0d070);
    Keeper(c, top, kKeeperX, kKeeperY, girl, kSmile);
    const std::vector<Color> counter = Ramp({0x140a06, 0x38200e, 0x6a4020, 0xa87040}, 8);
    DrawCounter(c, top, kCounterTop, counter, 125, kWorktop);
    const int w = kWaresFoot;
    for (int b = 0; b < 2; ++b) Bottle(c, top, kCounterPropsX + b * 10, w, glass[b]);  // bottles on the counter
    c.Fill(kCounterPropsX + 22, top + w - 12, 9, 12, 0xfff0b0);                       // a lamp for sale
    c.Frame(kCounterPropsX + 21, top + w - 13, 11, 13, 0x3a2a10);
    DitheredGlow(c, top, kCounterPropsX + 26, w - 7, 40, 0xffd890, 0.4, kCounterTop);
    GoldPlaque(c, top);
}

void BookShop(Canvas& c) {
    const int top = kRegionShopBooks.rect.top;
    const std::vector<Color> wood = Ramp({0x06060c, 0x161420, 0x2e2632, 0x504050}, 8);
    WoodWall(c, top, 0, 240, wood, 131);
    Shadow(c, top, 0, kFriezeBottom, 320, kCounterTop - kFriezeBottom, 0.6);
    // The frieze: the sign and a round window with the moon; a star chart on the wall's edge.
    FriezeBeam(c, top, 0x2a1a14);
    const int signEnd = ShopSign(c, top, "月読文庫", 0x1a1a3a, 0xe0e8ff);
    const int wx = signEnd + 22, wy = 13;
    c.Disc(wx, top + wy, 11, 0x3a2a20);
    c.Disc(wx, top + wy, 9, 0x101c48);
    c.Line(wx - 9, top + wy, wx + 9, top + wy, 0x3a2a20);
    c.Line(wx, top + wy - 9, wx, top + wy + 9, 0x3a2a20);
    c.Disc(wx + 4, top + wy - 4, 3, 0xf4f0d8);
    c.Disc(wx + 6, top + wy - 5, 3, 0x101c48);
    c.Fill(292, top + 36, 24, 40, 0xd8ccb0);
    c.Frame(291, top + 35, 26, 42, kInk);
    for (int k = 0; k < 9; ++k) c.Set(295 + static_cast<int>(Hash(k, 1, 137) * 18), top + 40 + static_cast<int>(Hash(k, 2, 137) * 32), 0x2a3a8a);
    c.Line(297, top + 44, 309, top + 60, 0x8a6a4a);
    c.Line(309, top + 60, 301, top + 70, 0x8a6a4a);
    // A few books lying on the wall's ledge under the chart.
    const Color spines[3] = {0x6a1a1a, 0x1a3a6a, 0x5a4a1a};
    Shelf(c, top, 292, 96, 28, 0x3a2418);
    for (int b = 0; b < 3; ++b) Book(c, top, 295 + b * 7, 96, 12 + b * 2, spines[b]);
    // The goods on boards of dark lacquer edged in silver.
    PriceBoard(c, top, {Board::kLacquer, Ramp({0x05050c, 0x10142a, 0x222a4a}, 8), Ramp({0x2a2a3a, 0x6a6a88, 0xc0c0dc}, 3),
                        0xa0b0e0, 132});
    // The keeper: an old scholar with a grey crop and round spectacles.
    Look scholar = Person({0x9a6a50, 0xd0a080, 0xf0d0b0}, {0x6a6a72, 0xa8a8b0, 0xe0e0e8}, {0x1a1a3a, 0x2a2a5a, 0x4a4a8a},
                          0x405080, kCropped, 0xc0a050);
    Keeper(c, top, kKeeperX, kKeeperY, scholar, kNeutral);
    for (int g = 0; g < 2; ++g) c.Frame(kKeeperX + (g == 0 ? 22 : 35), top + kKeeperY + 28, 7, 6, 0xd8b040);
    const std::vector<Color> counter = Ramp({0x0a0608, 0x24161a, 0x44282a, 0x6a4438}, 8);
    DrawCounter(c, top, kCounterTop, counter, 135, kWorktop);
    const int w = kWaresFoot;
    {  // a candle stub
        const int cx = kCounterPropsX + 28;
        c.Fill(cx, top + w - 8, 5, 8, 0xf0e8d0);
        c.Fill(cx + 1, top + w - 13, 3, 5, 0xffc040);
        c.Set(cx + 2, top + w - 14, 0xfff0a0);
        c.Frame(cx - 1, top + w - 9, 7, 9, kInk);
        DitheredGlow(c, top, cx + 2, w - 11, 40, 0xffc870, 0.45, kCounterTop);
    }
    const int tx = kCounterPropsX - 2;  // an open tome
    c.Fill(tx + 1, top + w - 10, 24, 10, 0x6a1a1a);
    c.Fill(tx + 3, top + w - 10, 20, 2, 0xe8dcc0);
    c.Line(tx + 13, top + w - 10, tx + 13, top + w - 1, 0x3a0a0a);
    c.Frame(tx, top + w - 11, 26, 11, kInk);
    GoldPlaque(c, top);
}

void Market(Canvas& c) {
    const int top = kRegionShopMarket.rect.top;
    // A night street: the wall of the houses behind the stall, in the shadow.
    const std::vector<Color> wall = Ramp({0x08060a, 0x1c1418, 0x3a2a2a, 0x5a4438}, 8);
    Blocks(c, top, 0, 240, wall, 143);
    Shadow(c, top, 0, kFriezeBottom, 320, kCounterTop - kFriezeBottom, 0.55);
    // The frieze: the sign, then the stall's striped awning with its lanterns.
    FriezeBeam(c, top, 0x2a1a10);
    const int signEnd = ShopSign(c, top, "露店市場", 0x5a1a1a, 0xfff0c0);
    for (int x = signEnd + 4; x < 320; ++x) {
        int sag = static_cast<int>(4 * std::sin(((x - signEnd) % 54) / 54.0 * 3.14159));
        for (int y = 0; y < 20 + sag; ++y) c.Set(x, top + y, ((x - signEnd) / 12) % 2 ? 0xa02828 : 0xe8d8b0);
        c.Set(x, top + 20 + sag, kInk);
        c.Set(x, top + 21 + sag, kInk);
    }
    for (int l = 0; l < 3; ++l) {
        int lx = signEnd + 30 + l * 54, ly = 22;
        c.Disc(lx, top + ly, 5, 0xe06030);
        c.Disc(lx - 1, top + ly - 2, 2, 0xffd080);
        c.Fill(lx - 2, top + ly - 6, 5, 2, kInk);
        DitheredGlow(c, top, lx, ly, 34, 0xff9050, 0.4);
    }
    // A crate of wares on the wall's edge, and the goods on a canvas hung under the awning.
    c.Fill(292, top + 70, 26, 30, 0x6a4a24);
    c.Frame(292, top + 70, 26, 30, kInk);
    c.Line(292, top + 70, 317, top + 99, 0x3a2410);
    PriceBoard(c, top, {Board::kCanvas, Ramp({0x0a0806, 0x1e160e, 0x362a1c}, 8), Ramp({0x4a3418, 0x8a6a3a, 0xc8a868}, 3),
                        0xc8a868, 142});
    // The merchant under a travelling hood.
    Look merchant = Person({0x8a5030, 0xc08058, 0xe0a880}, {0x3a2a10, 0x6a5020, 0xa08040}, {0x4a1a3a, 0x7a2a5a, 0xb05a8a},
                           0x2a2010, kHood, 0xe0c050);
    Keeper(c, top, kKeeperX, kKeeperY, merchant, kSmile);
    const std::vector<Color> stall = Ramp({0x120a06, 0x3a220e, 0x6a4020, 0xa06a34}, 8);
    DrawCounter(c, top, kCounterTop, stall, 145, kWorktop);
    for (int k = 0; k < 4; ++k) c.Disc(kCounterPropsX + 4 + k * 9, top + kWaresFoot - 5, 4, k % 2 ? 0xd04030 : 0xe0a020);  // fruit
    GoldPlaque(c, top);
}

// A trader's room: a town shop's room under the trader's own sign, which hangs over the old one.
void TraderShop(Canvas& c, const SheetRegion& room, const SheetRegion& band, const std::string& name, Color board,
                Color letters) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) c.Set(x, band.rect.top + y, c.Get(x, room.rect.top + y));
    ShopSign(c, band.rect.top, name, board, letters);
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

void DrawCounter(Canvas& c, int top, int y0, const std::vector<Color>& ramp, int seed, int depth) {
    const int lip = std::max(0, depth - 6);  // where the lit front edge begins
    for (int y = y0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double t;
            if (y < y0 + lip) {
                t = 0.45 + 0.12 * (y - y0) / lip;  // the top, in the wall's shadow at the back
            } else if (y < y0 + depth) {
                t = 0.85 - (y - y0 - lip) * 0.06;
            } else {
                t = 0.32 - (y - y0 - depth) / 200.0;
                if ((x + 3) % 64 < 2) t -= 0.15;  // panel seams of the front
            }
            t += (Fractal(x / 40.0, y / 3.0, seed, 2) - 0.5) * 0.18;
            c.Set(x, top + y, Dither(ramp, t, x, y));
        }
    c.Fill(0, top + y0 + depth, 320, 1, kInk);
    c.Fill(0, top + y0 - 1, 320, 1, Mix(ramp[0], kInk, 0.5));
}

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
    TraderShop(c, kRegionShopWeapons, kRegionShopSmithy, "ドワーフの鍛冶場", 0x2a2a34, 0xffc870);
    TraderShop(c, kRegionShopArmour, kRegionShopOutfitter, "旅の装具商", 0x3a4a2a, 0xf0f0c0);
    TraderShop(c, kRegionShopMarket, kRegionShopDeepTrader, "深層帰りの商人", 0x2a1a3a, 0xe0d0ff);
}

void DrawCampWindow(Canvas& c) { ExpGauge(c); }
