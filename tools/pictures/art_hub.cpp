// hub art: the illustrated map of モルヴェンハル (by day for the main story and the town, by
// night for the free scenarios), the hub's backdrop and menu picture, and the backgrounds of
// the hub's scenes (guild hall, chapel, night street, the labyrinth's depths).
#include <cmath>
#include <string>
#include <vector>

#include "tools/pictures/art_topics.h"
#include "tools/pictures/bust.h"

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
constexpr double kPi = 3.14159265358979;

Color Night(Color c, bool night) { return night ? Mix(c, 0x0a1030, 0.62) : c; }

void House(Canvas& c, int x, int y, int w, int h, Color roof, bool night, int seed) {
    Color wall = Night(0xd8c8a0, night);
    c.Fill(x, y + h / 3, w, h - h / 3, wall);
    c.Frame(x, y + h / 3, w, h - h / 3, kInk);
    for (int j = 0; j <= h / 3; ++j) {
        int inset = (h / 3 - j) * w / (2 * (h / 3 + 1));
        c.Fill(x + inset, y + j, w - 2 * inset, 1, Night(j % 3 == 0 ? Mix(roof, 0, 0.25) : roof, night));
        c.Set(x + inset, y + j, kInk);
        c.Set(x + w - 1 - inset, y + j, kInk);
    }
    for (int wx = x + 3; wx + 2 < x + w - 2; wx += 5) {
        bool lit = night ? Hash(wx, y, seed) < 0.7 : false;
        c.Fill(wx, y + h / 3 + 3, 2, 3, lit ? 0xffd860 : Night(0x503828, night));
    }
}

// A place's name on the map. At 10 pixels the rounded face fills the many strokes of 冒 into a
// block; at 12 its 日 and 目 keep every bar apart.
void Label(Canvas& c, const std::string& text, int cx, int y, bool night) {
    const int size = 12;
    int w = TextWidth(text, kRoundFont, size);
    Text(c, text, kRoundFont, size, cx - w / 2, y, night ? 0xffe8a0 : 0xfff8e0, kInk);
}

// A compass rose in the top right corner, on the grass outside the wall: the lists lie over
// the map's left side and the descriptions along its bottom, and neither reaches it.
void CompassRose(Canvas& c, int top, bool night) {
    const int w = 32, h = 42, cx = 16, cy = 26;
    Canvas rose(w, h, c.key);
    // A ring behind the points.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d >= 6.5 && d < 8.0) rose.Set(x, y, Night(x + y < cx + cy ? 0xd8b060 : 0x8a6a30, night));
        }
    // Eight points, the four winds long and the others short, each split along its spine into a
    // lit half and a shaded half (light from the upper left); north in red, the rest in brass.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;  // 0 = north, clockwise
        const double dx = std::sin(a), dy = -std::cos(a);
        const int length = k == 0 ? 13 : k % 2 == 0 ? 10 : 6;
        const double width = k % 2 == 0 ? 3.6 : 2.2;
        const Color lit = Night(k == 0 ? 0xf06048 : 0xf8e0a0, night);
        const Color shade = Night(k == 0 ? 0x982418 : 0xa07830, night);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double px = x - cx, py = y - cy;
                const double along = px * dx + py * dy, across = px * -dy + py * dx;
                if (along < -0.5 || along > length) continue;
                if (std::fabs(across) > width * (1.0 - along / length) + 0.3) continue;
                // The half towards the upper left, (-1, -1), catches the light.
                rose.Set(x, y, across * (dy - dx) > 0 ? lit : shade);
            }
    }
    rose.Disc(cx, cy, 1.6, Night(0xfff0b0, night));
    Outline(rose, 0, 0, w, h, kInk);
    const int lw = TextWidth("北", kRoundFont, 10);
    Text(rose, "北", kRoundFont, 10, cx - lw / 2, 0, night ? 0xffe8a0 : 0xfff8e0, kInk);
    c.Blit(rose, 288, top + 2);
}

void TownMap(Canvas& c, int top, bool night) {
    const std::vector<Color> grass = Ramp({0x2c4a1c, 0x4a7a2c, 0x7aa848, 0xa8c868}, 8);
    const std::vector<Color> stone = Ramp({0x3a3630, 0x6a6458, 0x9a9080, 0xc8c0ac}, 6);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            c.Set(x, top + y, Night(Dither(grass, 0.25 + Fractal(x / 40.0, y / 40.0, 31, 3) * 0.6, x, y), night));
    // The town wall: a ring of stone with four towers.
    const double cx = 205, cy = 112;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = (x - cx) / 118.0, dy = (y - cy) / 100.0;
            double r = std::sqrt(dx * dx + dy * dy);
            if (r < 1.0) c.Set(x, top + y, Night(Dither(stone, 0.45 + Noise(x / 6.0, y / 6.0, 4) * 0.3, x, y), night));
            if (r >= 1.0 && r < 1.07) c.Set(x, top + y, Night(Dither(stone, 0.2 + (r - 1.0) * 6, x, y), night));
            if (r >= 1.07 && r < 1.09) c.Set(x, top + y, kInk);
        }
    // Cobbled streets crossing at the labyrinth's square.
    Color road = Night(0xb8a478, night);
    for (int t = -4; t <= 4; ++t) {
        c.Line(90, top + 112 + t, 320, top + 112 + t, road);
        c.Line(205 + t, top + 10, 205 + t, top + 235, road);
    }
    for (int x = 90; x < 320; x += 4) c.Set(x, top + 108, Night(0x907c58, night));
    // The labyrinth's mouth: a dark pit ringed by a low wall and eclipse light.
    for (int y = -30; y <= 30; ++y)
        for (int x = -36; x <= 36; ++x) {
            double r = std::sqrt((x / 36.0) * (x / 36.0) + (y / 30.0) * (y / 30.0));
            if (r > 1.0) continue;
            Color col = r > 0.86 ? Night(0x8a8070, night)
                        : r > 0.78 ? 0x7040c0
                                   : Mix(0x000000, 0x301050, std::max(0.0, r - 0.2));
            if (r > 0.78 && r <= 0.86) col = Mix(0x9060ff, 0xe0c0ff, Hash(x, y, 5) * 0.6);
            c.Set(static_cast<int>(cx) + x, top + static_cast<int>(cy) + y, col);
        }
    c.Disc(cx - 6, top + cy - 4, 7, 0x000000);
    c.Disc(cx - 3, top + cy - 6, 6, 0x402070);  // the eclipse: a ringed dark moon in the pit
    c.Disc(cx - 2, top + cy - 5, 5, 0x000000);
    // The guild, the chapel, the market and homes.
    // The guild stands clear of the lists the hub and the town select lay over the map's left
    // side (130 pixels wide), and so does its name.
    House(c, 148, top + 18, 44, 34, 0x285090, night, 1);
    c.Fill(168, top + 6, 2, 14, kInk);
    c.Fill(170, top + 6, 10, 6, 0xc03030);  // the guild's banner
    House(c, 250, top + 18, 34, 38, 0xe8e0d0, night, 2);
    c.Fill(265, top + 2, 4, 18, Night(0xe8e0d0, night));
    c.Fill(263, top + 6, 8, 2, 0xf0c040);  // the chapel's spire and sign
    for (int i = 0; i < 4; ++i) {
        int sx = 238 + i * 16, sy = top + 140 + (i % 2) * 6;
        c.Fill(sx, sy + 6, 12, 8, Night(0x8a6040, night));
        for (int k = 0; k < 12; ++k) c.Fill(sx + k, sy, 1, 6, (k / 3) % 2 ? 0xf0f0e0 : (i % 2 ? 0x3070c0 : 0xc03838));
        c.Frame(sx, sy, 12, 14, kInk);
    }
    House(c, 140, top + 128, 26, 22, 0xa04028, night, 3);
    House(c, 160, top + 160, 22, 20, 0x804030, night, 4);
    House(c, 292, top + 80, 20, 20, 0x406080, night, 5);
    House(c, 240, top + 70, 22, 20, 0xa04028, night, 6);
    House(c, 140, top + 70, 24, 22, 0x806030, night, 7);
    // Trees outside the wall.
    for (int i = 0; i < 18; ++i) {
        int tx = static_cast<int>(Hash(i, 1, 9) * 90), ty = static_cast<int>(Hash(i, 2, 9) * 230);
        c.Disc(tx, top + ty, 5, Night(0x1c3a14, night));
        c.Disc(tx - 1, top + ty - 1, 4, Night(0x3a6a24, night));
    }
    // Lamps along the streets at night.
    if (night)
        for (int x = 100; x < 320; x += 22) {
            c.Disc(x, top + 103, 2, 0xffe080);
            c.Disc(x + 11, top + 121, 2, 0xffe080);
        }
    Label(c, "冒険者ギルド", 170, top + 54, night);
    Label(c, "礼拝堂", 267, top + 58, night);
    Label(c, "市場", 268, top + 158, night);
    Label(c, "月蝕の迷宮", 205, top + 144, night);  // between the home and the stalls below the pit
    CompassRose(c, top, night);
    c.Frame(0, top, 320, 240, kInk);
}

void Stonework(Canvas& c, int top, const std::vector<Color>& ramp, int seed) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            int row = y / 16, bx = (x + (row % 2) * 12) / 24;
            bool mortar = y % 16 == 0 || (x + (row % 2) * 12) % 24 == 0;
            double t = 0.35 + Hash(bx, row, seed) * 0.25 + Noise(x / 5.0, y / 5.0, seed) * 0.15;
            if (mortar) t = 0.08;
            c.Set(x, top + y, Dither(ramp, t * (0.5 + 0.5 * (1.0 - std::fabs(x - 160) / 320.0)), x, y));
        }
}

void Lamp(Canvas& c, int x, int y) {
    for (int r = 18; r > 0; r -= 3) c.Disc(x, y, r, Mix(0x402010, 0xffc060, 1.0 - r / 20.0));
    c.Disc(x, y, 3, 0xfff8d0);
}

void Moon(Canvas& c, int x, int y) {
    c.Disc(x, y, 12, 0xf4f0d8);
    c.Disc(x + 5, y - 3, 11, 0x101838);
}

// The town's rooftops against the sky, a lit window here and there, the chapel's spire.
void Rooftops(Canvas& c, int top) {
    for (int x = 0; x < 320; ++x) {
        int h = 40 + static_cast<int>(Hash(x / 22, 0, 7) * 40);
        if (x / 22 == 7) h = 110;  // the chapel's spire
        for (int y = 240 - h; y < 240; ++y) c.Set(x, top + y, 0x0a0a14);
        if (x % 22 > 6 && x % 22 < 10 && Hash(x / 22, 1, 8) < 0.6) c.Fill(x, top + 240 - h + 12, 1, 4, 0xffc850);
    }
}

const std::vector<Color>& NightSky() {
    static const std::vector<Color> kSky = Ramp({0x04040c, 0x0c1030, 0x1c2858}, 8);
    return kSky;
}

// Night over the town's roofs: the sky brightening towards the horizon, stars, the moon.
void NightSkyline(Canvas& c, int top) {
    Gradient(c, 0, top, 320, 240, NightSky(), 0.1, 0.8);
    for (int i = 0; i < 60; ++i)
        c.Set(static_cast<int>(Hash(i, 3, 2) * 320), top + static_cast<int>(Hash(i, 4, 2) * 140), 0xd0d8ff);
    Moon(c, 270, top + 40);
    Rooftops(c, top);
}

// The hub's backdrop (band 0): night over the town's roofs, dark enough for any text. Its top
// rows (kRegionHubNotice) double as the banner of the bonus announcement, laid over the middle
// of the screen at half strength: a ribbon of dark cloth with gold trim where the
// announcement's line falls, and below it only plain sky of the same shade as the sky it is
// laid over, so that no moon or star shows through as a ghost. The ribbon's height of that
// plain sky (kRegionBackdropSky) covers the ribbon where the backdrop is shown as a picture.
void HubBackdrop(Canvas& c, int top) {
    const int notice = kRegionHubNotice.Height();
    for (int y = 0; y < 240; ++y) {
        double t = y < 180 ? 0.3 : 0.3 + (y - 180) / 60.0 * 0.4;
        for (int x = 0; x < 320; ++x) c.Set(x, top + y, Dither(NightSky(), t, x, y));
    }
    const std::vector<Color> cloth = Ramp({0x05060f, 0x0a0d26, 0x161c46}, 6);
    for (int y = 0; y < 24; ++y) {
        double sheen = 1.0 - std::fabs(y - 10) / 12.0;
        for (int x = 0; x < 320; ++x) {
            Color px = Dither(cloth, 0.25 + 0.5 * sheen, x, y);
            int dx = (x + (y / 8) * 6) % 12 - 6, dy = y % 8 - 4;
            if (y > 3 && y < 20 && std::abs(dx) + std::abs(dy) == 2) px = Mix(px, 0x3a4480, 0.3);
            c.Set(x, top + y, px);
        }
    }
    for (int x = 0; x < 320; ++x) {
        c.Set(x, top + 1, 0xc8a050);
        c.Set(x, top + 2, 0x6a4a1c);
        c.Set(x, top + 21, 0x6a4a1c);
        c.Set(x, top + 22, 0xc8a050);
        c.Set(x, top + 23, 0x2a1c0c);
    }
    for (int i = 0; i < 60; ++i)
        c.Set(static_cast<int>(Hash(i, 3, 2) * 320), top + notice + 4 + static_cast<int>(Hash(i, 4, 2) * 74), 0xd0d8ff);
    Moon(c, 270, top + notice + 20);
    Rooftops(c, top);
}

// The hub's menu picture (band 1): the night skyline with a panel behind the rows.
// The hub's main menu and the battle result both stand on this band: a wide glass panel over
// the town at night, roomy enough for the result's four members. The town's name is not part
// of it (a battle far below the town ends on it too): the hub draws it (kRegionHubCaption).
void HubMenuPicture(Canvas& c, int top) {
    NightSkyline(c, top);
    const std::vector<Color> glass = Ramp({0x0b0c24, 0x1a2150, 0x2c3a7a}, 6);
    int x = 16, y = top + 24, w = 288, h = 182;
    Gradient(c, x, y, w, h, glass, 0.9, 0.2);
    c.Frame(x, y, w, h, kInk);
    c.Frame(x + 1, y + 1, w - 2, h - 2, 0xd8a840);
    c.Frame(x + 3, y + 3, w - 6, h - 6, 0x8a5a1c);
}

// The guild's desk (the hub's guild scenes): ミレイユ behind the counter under the desk's sign,
// the pigeonholes of letters behind her, the notice board of requests on the right and the
// guild's banner on the left. The portraits stand at the left and right edges and the menus
// over the left half, so she stands right of the middle. The counter's top lies above the story
// window; its front under the window has only upright seams, so no band shows through the
// window under its lines.
const int kDeskCounterTop = 148;

void GuildBanner(Canvas& c, int top, int x, int y, int w, int h) {
    // A red cloth hung from a rod, its lower edge cut in a swallowtail, the guild's crest in gold:
    // a sword across a shield.
    c.Fill(x - 4, top + y - 3, w + 8, 3, 0x6a4020);
    c.Fill(x - 4, top + y - 3, w + 8, 1, 0xb07838);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int notch = std::abs(i - w / 2) * 12 / w;
            if (j > h - 12 + notch) continue;
            const double fold = std::sin(i / 4.0) * 0.18 - j / double(h) * 0.2;
            c.Set(x + i, top + y + j, Mix(0x7a141c, 0xd0403a, 0.5 + fold - (i > w - 4 ? 0.25 : 0)));
        }
    const int cx = x + w / 2, cy = y + h / 2 - 6;
    for (int j = -9; j <= 9; ++j)
        for (int i = -8; i <= 8; ++i) {
            const int half = j < 2 ? 8 : 8 - (j - 2);  // straight sides, then a point
            if (std::abs(i) > half) continue;
            const bool rim = j == -9 || std::abs(i) == half;
            c.Set(cx + i, top + cy + j, rim ? 0xe8c860 : Mix(0x1a2a5a, 0x3a5a9a, 0.5 - (i + j) / 30.0));
        }
    c.Line(cx - 9, top + cy + 9, cx + 9, top + cy - 9, 0xe0e4f0);  // the sword across it
    c.Line(cx - 8, top + cy + 9, cx + 9, top + cy - 8, 0x9098b0);
    c.Fill(cx - 7, top + cy + 3, 4, 2, 0xe8c860);
    Outline(c, x - 5, top + y - 4, w + 10, h + 8, kInk);
}

void NoticeBoard(Canvas& c, int top, int x, int y, int w, int h) {
    c.Fill(x, top + y, w, h, 0x5a3a1c);
    for (int j = 2; j < h - 2; ++j)
        for (int i = 2; i < w - 2; ++i)
            c.Set(x + i, top + y + j, Mix(0x8a6a3c, 0xb08a50, Noise(i / 3.0, j / 3.0, 41)));  // cork
    c.Frame(x, top + y, w, h, kInk);
    c.Frame(x + 1, top + y + 1, w - 2, h - 2, 0x9a6a34);
    const int papers[][4] = {{5, 5, 16, 20}, {24, 4, 14, 17}, {41, 7, 17, 22}, {6, 29, 18, 21}, {28, 25, 15, 19}, {45, 33, 14, 18}};
    int k = 0;
    for (const auto& p : papers) {
        const Color paper = Mix(0xf0e6c8, 0xc8b48a, Hash(k, 2, 43));
        c.Fill(x + p[0], top + y + p[1], p[2], p[3], paper);
        c.Fill(x + p[0] + p[2] - 1, top + y + p[1] + 1, 1, p[3] - 1, Mix(paper, 0x403020, 0.4));
        for (int l = 0; l < p[3] / 4 - 1; ++l)
            c.Fill(x + p[0] + 2, top + y + p[1] + 5 + l * 4, p[2] - 5 - (l % 2) * 3, 1, 0x6a5a48);
        c.Set(x + p[0] + p[2] / 2, top + y + p[1] + 1, k % 2 ? 0xc03020 : 0x3050a0);  // pins
        if (k == 2) c.Disc(x + p[0] + p[2] - 5, top + y + p[1] + p[3] - 5, 2.2, 0xb02020);  // a sealed request
        ++k;
    }
}

void Pigeonholes(Canvas& c, int top, int x, int y, int cols, int rows) {
    const int cw = 14, ch = 12;
    const int w = cols * cw + 4, h = rows * ch + 4;
    c.Fill(x, top + y, w, h, 0x6a4424);
    c.Frame(x, top + y, w, h, kInk);
    for (int r = 0; r < rows; ++r)
        for (int q = 0; q < cols; ++q) {
            const int hx = x + 2 + q * cw, hy = y + 2 + r * ch;
            c.Fill(hx + 1, top + hy + 1, cw - 2, ch - 2, 0x24140a);
            c.Fill(hx + 1, top + hy + 1, cw - 2, 1, 0x140a04);
            const double what = Hash(q, r, 47);
            if (what < 0.35) {  // letters standing in it
                c.Fill(hx + 2, top + hy + 4, cw - 5, ch - 6, 0xe8dcc0);
                c.Fill(hx + 4, top + hy + 3, cw - 8, ch - 5, 0xf8f0dc);
            } else if (what < 0.7) {  // rolled scrolls
                c.Disc(hx + 4.5, top + hy + ch - 4, 2.3, 0xe0d0a8);
                c.Disc(hx + 9.5, top + hy + ch - 4, 2.3, 0xd0bc90);
                c.Set(hx + 4, top + hy + ch - 5, 0x8a6a3a);
                c.Set(hx + 9, top + hy + ch - 5, 0x8a6a3a);
            }
        }
}

void GuildHall(Canvas& c, int top) {
    // Timber walls, lit from the lamps over the desk.
    GuildTimber(c, top, kDeskCounterTop, 200, 50, 12);
    // The ceiling's beams.
    for (int b = 0; b < 3; ++b) c.Fill(0, top + 4 + b * 5, 320, 2, 0x140804);
    c.Fill(0, top + 20, 320, 5, 0x2a160a);
    c.Fill(0, top + 20, 320, 1, 0x6a4020);
    c.Fill(0, top + 25, 320, 1, kInk);
    GuildBanner(c, top, 56, 40, 40, 84);
    NoticeBoard(c, top, 252, 38, 62, 62);
    Pigeonholes(c, top, 170, 52, 5, 4);
    // The desk's sign hung from the beam: 受付.
    const std::string sign = "受付";
    const int sw = TextWidth(sign, kRoundFont, 12) + 12, sx = 208 - sw / 2;
    c.Line(sx + 4, top + 26, sx + 4, top + 30, kInk);
    c.Line(sx + sw - 5, top + 26, sx + sw - 5, top + 30, kInk);
    c.Fill(sx, top + 30, sw, 17, 0x3a2410);
    c.Frame(sx, top + 30, sw, 17, kInk);
    c.Frame(sx + 1, top + 31, sw - 2, 15, 0x9a6a34);
    Text(c, sign, kRoundFont, 12, sx + 6, top + 32, 0xfff0c0, kInk);
    // A lamp hung over the desk and its light.
    c.Line(140, top + 26, 140, top + 36, kInk);
    c.Fill(135, top + 36, 11, 10, 0xffe0a0);
    c.Fill(137, top + 38, 7, 6, 0xfff8e0);
    c.Frame(134, top + 35, 13, 12, kInk);
    DitheredGlow(c, top, 140, 41, 80, 0xffd890, 0.4);
    // ミレイユ at the desk.
    portrait::Bust(c, 176, top + 92, portrait::ReceptionistLook(), portrait::kSmile);
    // The counter: a lit top, then its front down to the floor in upright panels.
    DrawCounter(c, top, kDeskCounterTop, Ramp({0x1a0c06, 0x4a2812, 0x8a5428, 0xd09a58}, 8), 23);
    // On the counter: the open register with a quill in its inkpot, a brass bell, papers.
    c.Fill(112, top + 140, 40, 10, 0xf0e6c8);
    c.Fill(131, top + 140, 2, 10, 0xb8a47c);
    for (int l = 0; l < 3; ++l) {
        c.Fill(115, top + 142 + l * 3, 13, 1, 0x7a6a58);
        c.Fill(135, top + 142 + l * 3, 12 - l * 3, 1, 0x7a6a58);
    }
    c.Frame(111, top + 139, 42, 12, kInk);
    c.Fill(160, top + 142, 7, 7, 0x1a1a2a);
    c.Frame(159, top + 141, 9, 9, kInk);
    c.Line(164, top + 141, 170, top + 128, 0xf0f0f0);  // the quill
    c.Line(165, top + 141, 171, top + 129, 0xc8c8d0);
    c.Disc(96, top + 145, 4, 0xd8a840);  // the bell
    c.Disc(95, top + 143, 1.5, 0xfff0b0);
    c.Fill(95, top + 139, 2, 2, 0xb08830);
    Outline(c, 90, top + 137, 13, 13, kInk);
    for (int p = 0; p < 3; ++p) {
        c.Fill(246 + p, top + 143 - p * 2, 26, 2, Mix(0xf0e6c8, 0xc8b48a, p / 3.0));
        c.Fill(246 + p, top + 145 - p * 2, 26, 1, 0x8a7a60);
    }
}

void Chapel(Canvas& c, int top) {
    const std::vector<Color> stone = Ramp({0x141018, 0x3a3440, 0x6a6070, 0x9a90a0}, 8);
    Stonework(c, top, stone, 14);
    // A tall stained-glass window with an arched top.
    for (int y = 20; y < 170; ++y)
        for (int x = 120; x < 200; ++x) {
            double dx = (x - 160) / 40.0, dy = (y - 60) / 40.0;
            if (y < 60 && dx * dx + dy * dy > 1.0) continue;
            int cell = (x / 10 + y / 12) % 4;
            const Color glass[4] = {0xc03040, 0x3060d0, 0xf0c040, 0x40a060};
            Color col = (x % 10 == 0 || y % 12 == 0) ? kInk : glass[cell];
            c.Set(x, top + y, col);
        }
    for (int y = 170; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double light = std::max(0.0, 1.0 - std::fabs(x - 160 - (y - 170) * 0.3) / 60.0);
            c.Set(x, top + y, Mix(c.Get(x, top + y), 0xfff0c0, light * 0.35));
        }
}

void NightStreet(Canvas& c, int top) {
    NightSkyline(c, top);
    for (int i = 0; i < 5; ++i) House(c, 10 + i * 64, top + 96, 54, 84, i % 2 ? 0x602818 : 0x283a60, true, 20 + i);
    const std::vector<Color> cobble = Ramp({0x1a1814, 0x3a342a, 0x5a5040}, 5);
    for (int y = 180; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            bool seam = (x + (y / 8) * 5) % 14 == 0 || y % 8 == 0;
            c.Set(x, top + y, seam ? 0x100e0a : Dither(cobble, 0.4 + Hash(x / 14, y / 8, 3) * 0.4, x, y));
        }
    Lamp(c, 80, top + 150);
    Lamp(c, 240, top + 150);
}

void LabyrinthDepths(Canvas& c, int top) {
    const std::vector<Color> stone = Ramp({0x06040c, 0x1c1430, 0x3a2c5a, 0x5a4a80}, 8);
    Stonework(c, top, stone, 17);
    // A corridor vanishing towards an eclipse glow.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = (x - 160) / 160.0, dy = (y - 110) / 120.0;
            double r = std::sqrt(dx * dx + dy * dy);
            if (r < 0.35) c.Set(x, top + y, Mix(0x000000, c.Get(x, top + y), r / 0.35));
            double ring = std::fabs(r - 0.18);
            if (ring < 0.02) c.Set(x, top + y, Mix(0xc080ff, 0x6030a0, ring / 0.02));
        }
    for (int i = 0; i < 40; ++i) {
        double a = Hash(i, 0, 4) * 2 * kPi, d = 40 + Hash(i, 1, 4) * 100;
        c.Set(160 + static_cast<int>(std::cos(a) * d), top + 110 + static_cast<int>(std::sin(a) * d * 0.7), 0xa070ff);
    }
}

}  // namespace

void DrawHubFlmap(Canvas& c) {
    TownMap(c, kRegionTownMapByDay.rect.top, false);  // the main story's and the town select's map
    TownMap(c, kRegionTownMapByNight.rect.top, true);  // the free scenarios' map: the same town by night
}

void DrawHubBackground(Canvas& c) {
    HubBackdrop(c, kRegionBackdrop.rect.top);
    HubMenuPicture(c, kRegionHubMenuPicture.rect.top);
    GuildHall(c, kRegionGuildHall.rect.top);
    Chapel(c, kRegionChapel.rect.top);
    NightStreet(c, kRegionNightStreet.rect.top);
    LabyrinthDepths(c, kRegionLabyrinthDepths.rect.top);
}

void DrawHubWindow(Canvas&) {}
// The town's name that the hub's main menu shows under its panel.
void DrawHubMoji(Canvas& c) {
    const SheetRect& r = kRegionHubCaption.rect;
    Text(c, "モルヴェンハル", kRoundFont, 12, r.left + 1, r.top + 1, 0xfff0c0, kInk);
}
