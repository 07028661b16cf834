// The battle screen's parts on the window sheet (window.enc) and the moji sheet (moji.enc):
// gauges, status pips and icons, element pips, the command icons with their cursor and the
// stance marks, the target cursor, the actor's pointer, the death mark, the chaser gauge; the
// four rows of small digits, the victory and escape banners and the reward labels.
// The party panel's fill and frame are the shared lower panel of the hub (window 0,1040 and
// 0,1094), drawn by the menus' style.
#include <cmath>

#include "frame/sheet_regions.h"
#include "tools/pictures/art_topics.h"
#include "tools/pictures/figure.h"

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;

// Draws a small picture from rows of characters: '.' see-through, other letters by the map.
void Glyph(Canvas& c, int x, int y, std::initializer_list<const char*> rows, std::initializer_list<std::pair<char, Color>> map) {
    int j = 0;
    for (const char* row : rows) {
        for (int i = 0; row[i]; ++i) {
            for (const auto& m : map)
                if (m.first == row[i]) c.Set(x + i, y + j, m.second);
        }
        ++j;
    }
}

// ---- Gauges ---------------------------------------------------------------------------------

void Gauges(Canvas& c) {
    // The wait gauge: a thin frame and a bar that fills amber.
    const SheetRect& frame = kRegionWaitGaugeFrame.rect;
    c.Fill(frame.left, frame.top, kRegionWaitGaugeFrame.Width(), kRegionWaitGaugeFrame.Height(), kInk);
    for (int i = frame.left + 1; i < frame.right - 1; ++i) c.Set(i, frame.top + 1, 0x20283a);
    const SheetRect& fill = kRegionWaitGaugeFill.rect;
    const int w = kRegionWaitGaugeFill.Width();
    for (int i = 0; i < w; ++i) c.Set(fill.left + i, fill.top, Mix(0xa06010, 0xffe070, i / (w - 1.0)));
}

// ---- Status pips (8 x 8) and icons (16 x 16) ------------------------------------------------

// The seven ailments in order: 猛毒 麻痺 石化 凍傷 封魔 魅了 死亡.
void Pips(Canvas& c) {
    const int x = kRegionAilmentPip.rect.left, y = kRegionAilmentPip.rect.top;
    // 猛毒: a purple drop.
    Glyph(c, x, y, {"...k....", "..kpk...", ".kpPpk..", "kpPwPpk.", "kpPPPpk.", "kpppppk.", ".kpppk..", "..kkk..."},
          {{'k', kInk}, {'p', 0x8030b0}, {'P', 0xc060f0}, {'w', 0xffe0ff}});
    // 麻痺: a yellow bolt.
    Glyph(c, x + 8, y, {"...kkkk.", "..kyyk..", ".kyyk...", "kyyyyyk.", "kkkyyk..", "..kyk...", ".kyk....", ".kk....."},
          {{'k', kInk}, {'y', 0xffe040}});
    // 石化: a grey stone.
    Glyph(c, x + 16, y, {"..kkkk..", ".kwggdk.", "kwgggddk", "kgggdddk", "kggdddDk", "kgddDDDk", ".kdDDDk.", "..kkkk.."},
          {{'k', kInk}, {'w', 0xe0e0e0}, {'g', 0xb0b0b8}, {'d', 0x808088}, {'D', 0x585860}});
    // 凍傷: an ice crystal.
    Glyph(c, x + 24, y, {"...c....", ".c.c.c..", "..ccc...", "cccwccc.", "..ccc...", ".c.c.c..", "...c....", "........"},
          {{'c', 0x80e0ff}, {'w', 0xffffff}});
    // 封魔: a sealed book, crossed.
    Glyph(c, x + 32, y, {"kkkkkkk.", "kbbbbrk.", "kbrbrbk.", "kbbrbbk.", "kbrbrbk.", "krbbbbk.", "kkkkkkk.", "........"},
          {{'k', kInk}, {'b', 0x4060c0}, {'r', 0xff5050}});
    // 魅了: a pink heart.
    Glyph(c, x + 40, y, {"........", ".kk.kk..", "kppkppk.", "kpwpppk.", "kpppppk.", ".kpppk..", "..kpk...", "...k...."},
          {{'k', kInk}, {'p', 0xff70b0}, {'w', 0xffe0f0}});
    // 死亡: a small skull.
    Glyph(c, x + 48, y, {".kkkkk..", "kwwwwwk.", "kwkwkwk.", "kwwwwwk.", ".kwkwk..", ".kwwwk..", "..kkk...", "........"},
          {{'k', kInk}, {'w', 0xe8e0d0}});
}

// A 16 x 16 status icon: a round badge in the ailment's colour with its pip drawn large.
void Badge(Canvas& c, int x, int y, Color ring, Color fill) {
    fig::SetRim(false);
    fig::Ball(c, x + 7.5, y + 7.5, 7.2, 7.2, fig::MatOf4(Mix(fill, 0x000000, 0.5), fill, Mix(fill, 0xffffff, 0.35), Mix(fill, 0xffffff, 0.6)));
    for (int a = 0; a < 64; ++a) {
        double t = a * 2 * kPi / 64;
        c.Set(x + static_cast<int>(std::lround(7.5 + std::cos(t) * 7.2)), y + static_cast<int>(std::lround(7.5 + std::sin(t) * 7.2)), ring);
    }
    Outline(c, x, y, 16, 16, kInk);
}

void Enlarged(Canvas& c, int sx, int sy, int x, int y) {
    // The 8 x 8 pip at (sx, sy) grown to 12 x 12 in the middle of the badge, its outline left out.
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i) {
            Color p = c.Get(sx + i * 8 / 12, sy + j * 8 / 12);
            if (p == c.key || p == kInk) continue;
            c.Set(x + i, y + j, p);
        }
}

void StatusIcons(Canvas& c) {
    // Each ailment's badge, its pip grown inside; the icons stand 16 apart, 封魔's a row lower.
    const Color kRing[7] = {0xe0a0ff, 0xfff0a0, 0xe0e0e0, 0xc0f0ff, 0xffb0b0, 0xffc0e0, 0xf0e8d8};
    const Color kFill[7] = {0x401860, 0x5a4a10, 0x404048, 0x103a5a, 0x1a2450, 0x5a1838, 0x202028};
    for (int k = 0; k < 7; ++k) {
        SheetRegion icon = k == 4 ? kRegionAilmentIconSealed : Shifted(kRegionAilmentIcon, 16 * k, 0);
        Badge(c, icon.rect.left, icon.rect.top, kRing[k], kFill[k]);
        SheetRegion pip = Shifted(kRegionAilmentPip, 8 * k, 0);
        Enlarged(c, pip.rect.left, pip.rect.top, icon.rect.left + 2, icon.rect.top + 2);
    }
}

// ---- Element pips (8 x 8 at x 312): fire water wind earth thunder light dark none ------------

void ElementPips(Canvas& c) {
    const int x = kRegionElementPip.rect.left, y = kRegionElementPip.rect.top;
    Glyph(c, x, y, {"...r....", "..ror...", ".royor..", "royyyor.", "royWyor.", ".royor..", "..rrr...", "........"},
          {{'r', 0xc02010}, {'o', 0xff7020}, {'y', 0xffd040}, {'W', 0xfff8e0}});
    Glyph(c, x, y + 8, {"...b....", "..bcb...", ".bcccb..", "bccwccb.", "bcccccb.", "bcccccb.", ".bcccb..", "..bbb..."},
          {{'b', 0x1850c0}, {'c', 0x50a0ff}, {'w', 0xe0f4ff}});
    Glyph(c, x, y + 16, {"..ggg...", ".g...g..", "g..gg.g.", "g.g..g..", "g.g.....", ".g..gg..", "..gg..g.", "........"},
          {{'g', 0x60e070}});
    Glyph(c, x, y + 24, {"...d....", "..dDd...", ".dDbDd..", "dDbbbDd.", ".dbbbd..", "..dbd...", "...d....", "........"},
          {{'d', 0x5a3410}, {'D', 0xc08040}, {'b', 0x906020}});
    Glyph(c, x, y + 32, {"....yy..", "...yy...", "..yy....", ".yyyyy..", "...yy...", "..yy....", ".yy.....", ".y......"},
          {{'y', 0xfff040}});
    Glyph(c, x, y + 40, {"...w....", "...w....", ".wwWww..", "wwWWWww.", ".wwWww..", "...w....", "...w....", "........"},
          {{'w', 0xfff8d0}, {'W', 0xffffff}});
    Glyph(c, x, y + 48, {"..pppp..", ".pPp....", "pPp.....", "pPp.....", "pPp.....", ".pPp....", "..pppp..", "........"},
          {{'p', 0x6020a0}, {'P', 0xb070ff}});
    Glyph(c, x, y + 56, {"..ggg...", ".g...g..", "g.....g.", "g..w..g.", "g.....g.", ".g...g..", "..ggg...", "........"},
          {{'g', 0xa8a8b8}, {'w', 0xffffff}});
}

// ---- Cursors and marks ----------------------------------------------------------------------

void TargetCursor(Canvas& c) {
    // Four corner brackets that close in and glow brighter over four cells. The top band of the
    // cell stays clear: the chance to hit ("命中 %") is written there, at the cell's top-left.
    const int kLabelBand = 12;
    for (int cell = 0; cell < 4; ++cell) {
        const SheetRect cellRect = Shifted(kRegionTargetCursor, 32 * cell, 0).rect;
        const int x0 = cellRect.left, y0 = cellRect.top;
        int in = cell;  // how far the corners have moved in
        Color col = Mix(0xff6030, 0xfff0a0, cell / 3.0);
        Color hot = Mix(0xffc060, 0xffffff, cell / 3.0);
        for (int corner = 0; corner < 4; ++corner) {
            int sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
            int cx = corner % 2 ? x0 + 31 - in : x0 + in, cy = corner / 2 ? y0 + 31 - in : y0 + kLabelBand + in;
            // Arms of 7 across and 5 down: the frame is wider than it is tall.
            for (int k = 0; k < 7; ++k) {
                for (int w = 0; w < 2; ++w) {
                    c.Set(cx + sx * k, cy + sy * w, k < 2 ? hot : col);
                    if (k < 5) c.Set(cx + sx * w, cy + sy * k, k < 2 ? hot : col);
                }
            }
        }
        // A small diamond in the middle of the brackets.
        Glyph(c, x0 + 14, y0 + (kLabelBand + 31) / 2 - 1, {".y..", "yWy.", ".y.."}, {{'y', col}, {'W', hot}});
        Outline(c, x0, y0, 32, 32, kInk);
    }
}

void ActorPointer(Canvas& c) {
    // A gold arrow pointing up at the acting member, bobbing over four cells (27 x 6).
    for (int cell = 0; cell < 4; ++cell) {
        const SheetRect cellRect = Shifted(kRegionActorPointer, 27 * cell, 0).rect;
        const int x0 = cellRect.left, y0 = cellRect.top;
        int bob = cell == 0 ? 0 : cell == 3 ? 2 : 1;
        Color body = Mix(0xd08020, 0xfff080, 0.3 + cell / 5.0);
        for (int j = 0; j < 4; ++j) {
            for (int i = -j - 1; i <= j + 1; ++i) {
                bool edge = i == -j - 1 || i == j + 1 || j == 3;
                c.Set(x0 + 13 + i, y0 + bob + j, edge ? kInk : j == 0 ? 0xffffff : body);
            }
        }
    }
}

void DeathMark(Canvas& c) {
    // A red-violet ring on the ground where a foe fades, flaring then breaking up (32 x 16).
    for (int cell = 0; cell < 4; ++cell) {
        const SheetRect cellRect = Shifted(kRegionDeathMark, 32 * cell, 0).rect;
        const int x0 = cellRect.left, y0 = cellRect.top;
        double r = 8 + cell * 2.2;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 32; ++i) {
                double ex = (i + 0.5 - 16) / r, ey = (j + 0.5 - 9) / (r * 0.42);
                double d = std::sqrt(ex * ex + ey * ey);
                if (std::fabs(d - 1) < 0.18 && Hash(i, j, cell * 5) > cell * 0.18) {
                    c.Set(x0 + i, y0 + j, Mix(0xff4070, 0x6010a0, d * 0.5 + cell * 0.15));
                }
            }
        // Sparks rising.
        for (int s = 0; s < 5; ++s) {
            int sx = x0 + 6 + static_cast<int>(Hash(s, cell, 9) * 20), sy = y0 + 8 - cell * 2 - static_cast<int>(Hash(s, 1, 9) * 5);
            if (sy >= y0) c.Set(sx, sy, cell < 2 ? 0xffc0e0 : 0xc060ff);
        }
    }
}

// ---- Commands -------------------------------------------------------------------------------

// A button plate: deep blue with a lighter rim; the glyph is bright so that the additive stance
// marks (cut from the same cells) show only the glyph. Drawn 14 wide, leaving the first and
// last columns of the cell empty.
void Plate(Canvas& c, int x, int y) {
    for (int j = 1; j < 15; ++j)
        for (int i = 1; i < 15; ++i) {
            bool corner = (i == 1 || i == 14) && (j == 1 || j == 14);
            if (corner) continue;
            Color col = (i == 1 || j == 1) ? 0x3a4a88 : (i == 14 || j == 14) ? 0x0a0c20 : Mix(0x1a2050, 0x0e1030, j / 14.0);
            c.Set(x + i, y + j, col);
        }
}

void CommandIcons(Canvas& c) {
    const std::initializer_list<std::pair<char, Color>> kMap = {
        {'w', 0xffffff}, {'s', 0xc8d4f0}, {'d', 0x7080a8}, {'g', 0xf0c040}, {'G', 0xa07018}, {'r', 0xff5030},
        {'R', 0xa02010}, {'c', 0x60e0ff}, {'C', 0x2080c0}, {'v', 0xc080ff}, {'V', 0x6030b0}, {'e', 0x60e060},
        {'E', 0x208030}, {'b', 0x8a5a2a}, {'B', 0x5a3414}, {'y', 0xfff080}};
    // Command k's cell: the centre moved by its direction on the keypad, 16 pixels a step.
    auto Icon = [&](int dx, int dy, std::initializer_list<const char*> rows) {
        const SheetRect r = Shifted(kRegionCommandCentre, 16 * dx, 16 * dy).rect;
        Plate(c, r.left, r.top);
        Glyph(c, r.left + 2, r.top + 2, rows, kMap);
        Outline(c, r.left, r.top, 16, 16, kInk);
    };
    // 7 特異: a star of power.
    Icon(-1, -1, {"...........", ".....y.....", ".....v.....", "..v.vVv.v..", "...vVwVv...", ".yvVwwwVvy.", "...vVwVv...",
                   "..v.vVv.v..", ".....v.....", ".....y.....", "..........."});
    // 8 道具: a potion flask.
    Icon(0, -1, {"....bbb....", "....sBs....", "....s.s....", "...s...s...", "..s.rrr.s..", ".s.rRrrr.s.", ".srRrrwrrs.",
                    ".srrrrrrrs.", "..srrrrrs..", "...sssss...", "..........."});
    // 9 回復: a green cross in a soft light.
    Icon(1, -1, {"...........", "....eee....", "....ewe....", "....ewe....", ".eeeewEeee.", ".ewwwwwwwE.", ".eEEEwEEEE.",
                    "....ewE....", "....ewE....", "....eEE....", "..........."});
    // 4 捨身: a sword wreathed in flame.
    Icon(-1, 0, {".........r.", "...r....rgs", "..rgr..rgs.", "..rg..rgs..", "...r.rgs...", "....rgs.r..", "..Gsgs.rg..",
                   "...GG.rgr..", "..G.G..r...", ".G.........", "..........."});
    // 5 攻撃: a sword.
    Icon(0, 0, {".........ws", "........wsd", ".......wsd.", "......wsd..", ".....wsd...", "..g.wsd....", "...gsd.....",
                    "...Gg......", "..G.Gg.....", ".B.........", "..........."});
    // 6 回避: a swift dash of wind.
    Icon(1, 0, {"...........", "...ccccc...", "..c.....c..", ".....cccwc.", "...cc....c.", "..c..ccwc..", ".......c...",
                    ".cccwccc...", "...........", "..cccc.....", "..........."});
    // 1 蓄積: a crystal gathering light.
    Icon(-1, 1, {".....y.....", ".y...c...y.", ".....c.....", "....cCc....", "...cCwCc...", "..cCwwCCc..", "...cCCCc...",
                   "....cCc....", ".....c.....", ".y...c...y.", "..........."});
    // 2 防御: a shield.
    Icon(0, 1, {"...........", ".sssssssss.", ".swwwgwwsd.", ".swsssgsd..", ".swssgggd..", ".swsssgsd..", "..swssgsd..",
                    "...swsgd...", "....ssd....", ".....d.....", "..........."});
    // 3 退却: an arrow turning back.
    Icon(1, 1, {"...........", "...r.......", "..rr.......", ".rrrrrrrr..", "rrwwwwwwrr.", ".rrrrrrrwr.", "..rr....wr.",
                    "...r....wr.", "......rrr..", "...........", "..........."});
}

// The greyed grid: every icon of the grid once more, its colours taken out and darkened, with
// the outline kept, so that a command that cannot be chosen keeps its place on the menu.
void DimmedCommandIcons(Canvas& c) {
    const SheetRect& from = kRegionCommandGrid.rect;
    const SheetRect& to = kRegionCommandGridDimmed.rect;
    for (int j = 0; j < from.bottom - from.top; ++j)
        for (int i = 0; i < from.right - from.left; ++i) {
            const Color p = c.Get(from.left + i, from.top + j);
            if (p == c.key) continue;
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            const int grey = (r * 30 + g * 59 + b * 11) / 100;
            const int v = 18 + grey * 45 / 100;
            c.Set(to.left + i, to.top + j, (static_cast<Color>(v) << 16) | (static_cast<Color>(v) << 8) | static_cast<Color>(v + 8));
        }
}

void CommandCursor(Canvas& c) {
    // A frame of light around one icon, three glow stages (16 x 16 at x 16 c, y 3056).
    for (int cell = 0; cell < 3; ++cell) {
        const SheetRect cellRect = Shifted(kRegionCommandCursor, 16 * cell, 0).rect;
        const int x0 = cellRect.left, y0 = cellRect.top;
        Color col = Mix(0x40a0ff, 0xe0ffff, cell / 2.0);
        Color hot = Mix(0xa0e0ff, 0xffffff, cell / 2.0);
        for (int i = 0; i < 16; ++i) {
            bool corner = i < 4 || i > 11;
            c.Set(x0 + i, y0, corner ? hot : col);
            c.Set(x0 + i, y0 + 15, corner ? hot : col);
            c.Set(x0, y0 + i, corner ? hot : col);
            c.Set(x0 + 15, y0 + i, corner ? hot : col);
        }
        if (cell > 0) {
            for (int i = 1; i < 15; i += 13) {
                c.Set(x0 + i, y0 + 1, hot);
                c.Set(x0 + 1, y0 + i, hot);
                c.Set(x0 + 14, y0 + i, hot);
                c.Set(x0 + i, y0 + 14, hot);
            }
        }
    }
}

// ---- The chaser gauge -----------------------------------------------------------------------

void ChaserGauge(Canvas& c) {
    // The frame: dark iron with three red eyes at the top; its inner column is covered by the
    // back and the bar.
    const SheetRect& f = kRegionChaserGaugeFrame.rect;
    const int fw = kRegionChaserGaugeFrame.Width(), fh = kRegionChaserGaugeFrame.Height();
    for (int j = 0; j < fh; ++j)
        for (int i = 0; i < fw; ++i) {
            bool outer = i == 0 || i == fw - 1 || j == 0 || j == fh - 1;
            bool inner = i >= 3 && i < fw - 3 && j >= 3 && j < fh - 2;
            Color col = outer ? kInk : inner ? 0x080408 : Mix(0x5a3a4a, 0x2a1a24, i / (fw - 1.0));
            if (!outer && !inner && (i == 1 || j == 1)) col = 0x8a6070;
            c.Set(f.left + i, f.top + j, col);
        }
    for (int k = 0; k < 3; ++k) c.Set(f.left + 2 + k * 4, f.top + 2, 0xc04040);
    // The back of the column, with faint notches.
    const SheetRect& b = kRegionChaserGaugeBack.rect;
    c.Fill(b.left, b.top, kRegionChaserGaugeBack.Width(), kRegionChaserGaugeBack.Height(), 0x1a0810);
    for (int j = b.top; j < b.bottom; j += 8) c.Fill(b.left, j, kRegionChaserGaugeBack.Width(), 1, 0x2a1018);
    // The bar: a deep red at the bottom to a burning orange at the top.
    const SheetRect& r = kRegionChaserGaugeBar.rect;
    for (int j = r.top; j < r.bottom; ++j)
        for (int i = r.left; i < r.right; ++i) {
            double t = static_cast<double>(r.bottom - j) / kRegionChaserGaugeBar.Height();
            Color col = Mix(0x901020, 0xffa040, t);
            if (i == r.left) col = Mix(col, 0xffffff, 0.3);
            if (i == r.right - 1) col = Mix(col, 0x000000, 0.35);
            c.Set(i, j, col);
        }
}

}  // namespace

void DrawBattleWindow(Canvas& c) {
    Gauges(c);
    Pips(c);
    StatusIcons(c);
    ElementPips(c);
    TargetCursor(c);
    ActorPointer(c);
    DeathMark(c);
    CommandIcons(c);
    DimmedCommandIcons(c);
    CommandCursor(c);
    ChaserGauge(c);
}

// ---- Moji: digits, banners, labels ----------------------------------------------------------

namespace {

// An 8 x 8 digit row at y: thick pixel digits in a two-tone fill with an ink edge.
void DigitRow(Canvas& c, int y, Color top, Color bottom) {
    static const char* kDigits[10][7] = {
        {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
        {"..##.", ".###.", "..##.", "..##.", "..##.", "..##.", ".####"},
        {".###.", "##.##", "...##", "..##.", ".##..", "##...", "#####"},
        {"####.", "...##", "...##", ".###.", "...##", "...##", "####."},
        {"...##", "..###", ".#.##", "#..##", "#####", "...##", "...##"},
        {"#####", "##...", "####.", "...##", "...##", "##.##", ".###."},
        {".###.", "##...", "####.", "##.##", "##.##", "##.##", ".###."},
        {"#####", "...##", "..##.", "..##.", ".##..", ".##..", ".##.."},
        {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###."},
        {".###.", "##.##", "##.##", ".####", "...##", "...##", ".###."},
    };
    for (int d = 0; d < 10; ++d) {
        for (int j = 0; j < 7; ++j)
            for (int i = 0; i < 5; ++i)
                if (kDigits[d][j][i] == '#') c.Set(8 * d + 1 + i, y + j, Mix(top, bottom, j / 6.0));
        Outline(c, 8 * d, y, 8, 8, 0x000000);
    }
}

// A word in the rounded face with an ink edge and a two-tone fill, centred in its region.
void Word(Canvas& c, const std::string& text, const SheetRegion& r, int size, Color top, Color bottom) {
    int tw = TextWidth(text, kRoundFont, size, true);
    Text(c, text, kRoundFont, size, r.rect.left + (r.Width() - tw) / 2, r.rect.top + (r.Height() - size) / 2 - 1, top, kInk, true,
         bottom);
}

}  // namespace

void DrawBattleMoji(Canvas& c) {
    // Damage (white to red), healing (green), turn-start ailment damage (violet), critical (gold).
    DigitRow(c, kRegionDigitsDamage.rect.top, 0xffffff, 0xffa0a0);
    DigitRow(c, kRegionDigitsHealing.rect.top, 0xe0ffe0, 0x40e060);
    DigitRow(c, kRegionDigitsAilment.rect.top, 0xf0d0ff, 0xb060ff);
    DigitRow(c, kRegionDigitsCritical.rect.top, 0xffffa0, 0xff8010);
    // The victory banner in two parts, the reward labels, the escape words.
    Word(c, "勝利！", kRegionVictoryBanner, 14, 0xfff8c0, 0xf0a020);
    Word(c, "戦利品", kRegionVictorySpoils, 13, 0xfff0d0, 0xe0b060);
    Word(c, "ゴールド", kRegionLabelGold, 11, 0xfff4a0, 0xe0b030);
    Word(c, "経験値", kRegionLabelExp, 12, 0xe0ffe0, 0x60d080);
    Word(c, "スキルＰ", kRegionLabelSkillPoints, 11, 0xe0f0ff, 0x70b0ff);
    Word(c, "退却", kRegionEscapeWord, 14, 0xe0f0ff, 0x60a0e0);
    Word(c, "成功！", kRegionEscapeSucceeded, 14, 0xfff8c0, 0xf0a020);
    Word(c, "失敗…", kRegionEscapeFailed, 14, 0xffd0d0, 0xc04040);
}

