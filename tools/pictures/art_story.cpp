// Story art: the speakers' portraits on the face sheet (one row per speaker, one column per
// expression) and the scene bands of the opening (a town street at dusk, the guild hall).
#include "tools/pictures/art_topics.h"
#include "tools/pictures/bust.h"

#include <cmath>

using namespace art;
using namespace portrait;

namespace {

constexpr Color kInk = 0x08060c;
constexpr Color kKey = 0xFE01FE;

int Tone(double d) { return d > 0.42 ? 0 : d < -0.5 ? 2 : 1; }

}  // namespace

void GuildTimber(Canvas& c, int top, int height, double lightX, double lightY, int seed) {
    const std::vector<Color> wood = Ramp({0x1c0e08, 0x4a2814, 0x7a4a24, 0xb07a40}, 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 320; ++x) {
            double plank = std::fabs(std::sin(x / 14.0 * 3.14159));
            double grain = Fractal(x / 30.0, y / 4.0, seed, 3);
            double light = std::exp(-(std::pow((x - lightX) / 150.0, 2) + std::pow((y - lightY) / 140.0, 2)));
            double t = 0.1 + light * 0.55 + grain * 0.2 - (plank < 0.08 ? 0.2 : 0);
            c.Set(x, top + y, Dither(wood, t, x, y));
        }
}

namespace portrait {

// A head-and-shoulders bust in a 64x64 cell at (ox, oy): cel shading in three tones lit from
// the upper left, ink outline.
void Bust(Canvas& sheet, int ox, int oy, const Look& k, Expression e) {
    Canvas c(64, 64, kKey);
    // Shoulders and clothes with a collar.
    for (int y = 44; y < 64; ++y)
        for (int x = 2; x < 62; ++x) {
            double ex = (x - 32) / 30.0, ey = (y - 68) / 22.0;
            if (ex * ex + ey * ey > 1.0) continue;
            int t = Tone(ex * 0.9 + ey * 0.2);
            if (std::abs(x - 32) < 7 - (y - 44) / 4 && y < 52) t = 2;  // collar opening lit
            c.Set(x, y, k.cloth[t]);
        }
    for (int y = 47; y < 64; ++y) {  // trim down the front
        c.Set(31, y, k.trim);
        c.Set(32, y, Mix(k.trim, kInk, 0.3));
    }
    if (k.hair_style == kHelmet) {  // pauldrons
        c.Disc(10, 52, 8, k.cloth[1]);
        c.Disc(54, 52, 8, k.cloth[0]);
        c.Disc(9, 50, 3, k.cloth[2]);
    }
    const Color* skin = k.skin;
    c.Fill(28, 40, 8, 7, skin[0]);  // neck
    // Face.
    for (int y = 14; y < 48; ++y)
        for (int x = 16; x < 48; ++x) {
            double ex = (x - 32) / 14.0, ey = (y - 30) / 16.5;
            if (ex * ex + ey * ey <= 1.0) c.Set(x, y, skin[Tone(ex * 0.75 + ey * 0.35)]);
        }
    if (k.machine) {  // seams and a visor band
        c.Fill(18, 27, 28, 7, 0x1a2028);
        c.Line(32, 14, 32, 26, skin[0]);
        c.Line(22, 40, 42, 40, skin[0]);
        for (int x = 21; x < 44; x += 4) c.Set(x, 44, skin[0]);
    }
    if (k.ears) {
        for (int i = 0; i < 7; ++i) {
            c.Set(16 - i, 28 - i, skin[1]);
            c.Set(16 - i, 29 - i, skin[0]);
            c.Set(47 + i, 28 - i, skin[1]);
            c.Set(47 + i, 29 - i, skin[0]);
        }
    }
    // Hair by style.
    for (int y = 2; y < 64; ++y)
        for (int x = 4; x < 60; ++x) {
            double ex = (x - 32) / 19.0, ey = (y - 24) / 18.5;
            double r = ex * ex + ey * ey;
            bool on = false;
            int fringe = 19 + static_cast<int>(5 * std::fabs(std::sin((x - 12) * 0.42)));
            switch (k.hair_style) {
                case kShort:
                    on = r <= 1.0 && (y < fringe || ((x < 18 || x > 45) && y < 36));
                    break;
                case kPlainShort:
                    on = r <= 1.0 && (y < 20 + (x % 6 < 3 ? 2 : 0) || ((x < 18 || x > 45) && y < 30));
                    break;
                case kLongBangs:
                    on = (r <= 1.0 && (y < fringe - 1 || x < 19 || x > 44)) ||
                         ((x < 19 || x > 44) && x > 9 && x < 55 && y >= 24 && y < 58);
                    break;
                case kCropped:
                    on = r <= 0.92 && y < 17;
                    break;
                case kPonytail:
                    on = (r <= 1.0 && (y < fringe || ((x < 18 || x > 45) && y < 32))) ||
                         (std::pow((x - 50) / 6.0, 2) + std::pow((y - 30) / 14.0, 2) <= 1.0);
                    break;
                case kVeil:
                case kHood:
                    on = (r <= 1.12 && (y < 17 || x < 19 || x > 44)) ||
                         ((x < 19 || x > 44) && x > 7 && x < 57 && y >= 24 && y < 60);
                    break;
                case kHelmet:
                    on = r <= 1.08 && (y < 19 || ((x < 18 || x > 45) && y < 38));
                    break;
            }
            if (!on) continue;
            int t = Tone(ex * 0.7 + ey * 0.5);
            if (k.hair_style != kHelmet && k.hair_style != kVeil && k.hair_style != kHood && (x + y / 2) % 7 == 0 &&
                y > 6)
                t = t > 0 ? t - 1 : 0;
            c.Set(x, y, k.hair[t]);
        }
    if (k.hair_style == kHelmet) {  // a brass brow band and a nose guard
        c.Fill(14, 17, 36, 2, k.trim);
        c.Fill(31, 19, 2, 8, k.hair[1]);
    }
    if (k.hair_style == kVeil) c.Fill(18, 16, 28, 2, 0xf4f0e8);  // white band of the veil
    if (k.ribbon) {  // a bow at the top right of the head: two loops, the knot, two tails
        const Color shade = Mix(k.ribbon, 0x6a7090, 0.45);
        for (int d = 1; d <= 4; ++d) {
            const int half = (d + 1) / 2;
            for (int j = -half; j <= half; ++j) {
                c.Set(46 - d, 11 + j, j < 0 ? k.ribbon : shade);
                c.Set(49 + d, 11 + j, j < 0 ? k.ribbon : shade);
            }
        }
        c.Fill(46, 10, 4, 3, Mix(k.ribbon, kInk, 0.2));
        c.Line(46, 13, 44, 18, shade);
        c.Line(49, 13, 51, 17, shade);
    }
    if (k.hat) {  // a wide brim and a bent point
        for (int y = 0; y < 16; ++y) {
            int half = (16 - y) * 3 / 4 + 2;
            int cx = 32 + (y < 6 ? (6 - y) * 2 : 0);
            for (int x = cx - half; x <= cx + half; ++x) c.Set(x, y, k.cloth[x < cx ? 2 : 1]);
        }
        c.Fill(6, 15, 52, 3, k.cloth[1]);
        c.Fill(8, 15, 48, 1, k.cloth[2]);
        c.Fill(20, 12, 24, 2, k.trim);
    }
    // Eyes, brows, mouth by expression.
    if (!k.machine) {
        for (int s = 0; s < 2; ++s) {
            int x = s == 0 ? 23 : 36;
            c.Fill(x, 29, 5, 4, 0xffffff);
            c.Fill(x + 1, 28, 3, 5, k.eyes);
            c.Fill(x + 2, 30, 1, 3, Mix(k.eyes, 0xffffff, 0.4));
            c.Set(x + 1, 29, 0xffffff);
            c.Fill(x, 28, 5, 1, kInk);
            Color brow = Mix(k.hair[0], kInk, 0.3);
            if (e == kFrown) {  // brows pulled down toward the middle
                c.Line(x, s == 0 ? 24 : 26, x + 4, s == 0 ? 26 : 24, brow);
            } else {
                c.Fill(x, 25, 5, 1, brow);
            }
        }
        c.Set(33, 35, skin[0]);
        c.Set(33, 36, skin[0]);
        if (e == kSmile) {
            c.Line(29, 39, 30, 40, 0x9a4a3a);
            c.Fill(31, 41, 3, 1, 0x9a4a3a);
            c.Line(34, 40, 35, 39, 0x9a4a3a);
        } else if (e == kFrown) {
            c.Fill(29, 41, 6, 1, 0x7a3a2a);
        } else {
            c.Fill(30, 40, 4, 1, 0x9a4a3a);
        }
        c.Set(22, 37, Mix(skin[1], 0xff8080, 0.4));
        c.Set(41, 37, Mix(skin[1], 0xff8080, 0.4));
        if (e == kScar) {
            c.Line(38, 24, 43, 36, 0xa05040);
            c.Line(39, 24, 44, 36, 0x703020);
        }
    } else {
        Color glow = e == kFrown ? 0xff6040 : 0x60f0ff;
        c.Fill(22, 29, 6, 3, glow);
        c.Fill(36, 29, 6, 3, glow);
        c.Set(23, 30, 0xffffff);
        c.Set(37, 30, 0xffffff);
    }
    Outline(c, 0, 0, 64, 64, kInk);
    sheet.Blit(c, ox, oy);
}

Look ReceptionistLook() {
    // Blue-black hair worn long with a white bow, the guild's red coat with gold trim.
    Look k = Person({0xc07a58, 0xf0b890, 0xffe2c8}, {0x0e0e1c, 0x24263e, 0x4a4e72}, {0x4a0e14, 0x8e2026, 0xcc4c42},
                    0x2a7a8a, kLongBangs, 0xe8c860);
    k.ribbon = 0xf4f0f0;
    return k;
}

Look Person(std::initializer_list<Color> skin, std::initializer_list<Color> hair,
            std::initializer_list<Color> cloth, Color eyes, Hair style, Color trim) {
    Look k{};
    auto fill = [](Color* dst, std::initializer_list<Color> src) {
        int i = 0;
        for (Color c : src) dst[i++] = c;
    };
    fill(k.skin, skin);
    fill(k.hair, hair);
    fill(k.cloth, cloth);
    k.eyes = eyes;
    k.hair_style = style;
    k.trim = trim;
    return k;
}

}  // namespace portrait

namespace {

const std::initializer_list<Color> kFair = {0xc07a58, 0xf0b890, 0xffe2c8};
const std::initializer_list<Color> kTan = {0x8a5030, 0xc08058, 0xe0a880};

// ---- Scene bands ----------------------------------------------------------------------------

void StreetAtDusk(Canvas& c, int top) {
    const std::vector<Color> sky = Ramp({0x1a1030, 0x5a2850, 0xd05a40, 0xffb060}, 10);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) c.Set(x, top + y, Dither(sky, 0.95 - y / 150.0, x, y));
    // Rows of houses on both sides, receding toward the labyrinth gate at the far end.
    const std::vector<Color> stone = Ramp({0x140c18, 0x2c2030, 0x4a3a48, 0x705a60}, 6);
    for (int side = 0; side < 2; ++side)
        for (int h = 0; h < 5; ++h) {
            int w = 46 - h * 6, x0 = side == 0 ? h * 26 : 320 - h * 26 - w;
            int roof = 40 + h * 14 + static_cast<int>(Hash(h, side, 3) * 10);
            int bottom = 200 - h * 8;
            for (int y = roof; y < bottom; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    double t = 0.25 + 0.35 * Fractal(x / 9.0, y / 6.0, 5 + h, 2) - h * 0.03;
                    c.Set(x, top + y, Dither(stone, side == 0 ? t : t - 0.08, x, y));
                }
            for (int i = 0; i < w / 2 + 4; ++i)  // a pointed roof
                for (int j = 0; j < (w / 2 + 4 - i) / 2; ++j) {
                    c.Set(x0 + w / 2 - i, top + roof - j, 0x201420);
                    c.Set(x0 + w / 2 + i, top + roof - j, 0x180e18);
                }
            // Lit windows.
            for (int wy = roof + 10; wy < bottom - 20; wy += 22)
                for (int wx = x0 + 6; wx < x0 + w - 10; wx += 16) {
                    if (Hash(wx, wy, 9) < 0.3) continue;
                    c.Fill(wx, top + wy, 6, 8, 0xffc860);
                    c.Fill(wx, top + wy, 6, 2, 0xfff0b0);
                    c.Frame(wx - 1, top + wy - 1, 8, 10, 0x0c0810);
                }
        }
    // The gate of the labyrinth at the end of the street, a dark arch.
    for (int y = 110; y < 172; ++y)
        for (int x = 136; x < 184; ++x) {
            double ex = (x - 160) / 24.0, ey = (y - 132) / 22.0;
            bool arch = y >= 132 ? std::abs(x - 160) < 24 : ex * ex + ey * ey <= 1.0;
            if (arch) c.Set(x, top + y, std::abs(x - 160) > 19 || y < 116 ? 0x3a3040 : 0x06040a);
        }
    // Cobbled street.
    const std::vector<Color> cobble = Ramp({0x1a1418, 0x3a2e30, 0x6a5048, 0xa07860}, 6);
    for (int y = 172; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double depth = (y - 172) / 68.0;
            double u = (x - 160) / (0.3 + depth) / 30.0, v = 1.0 / (0.2 + depth) * 3;
            double stone_edge = std::min(std::fabs(std::sin(u * 3.14)), std::fabs(std::sin(v * 3.14)));
            double glow = std::exp(-std::pow((x - 160) / 120.0, 2)) * 0.3;
            c.Set(x, top + y, Dither(cobble, 0.2 + depth * 0.35 + glow + (stone_edge < 0.15 ? -0.25 : 0), x, y));
        }
    // Street lamps with halos.
    for (int l = 0; l < 2; ++l) {
        int x = l == 0 ? 70 : 250;
        c.Fill(x, top + 120, 3, 80, 0x100a10);
        for (int y = 95; y < 145; ++y)
            for (int i = -25; i <= 25; ++i) {
                double d = std::sqrt(i * i + (y - 118) * (y - 118)) / 25.0;
                if (d < 1.0 && Hash(x + i, y, 2) < (1.0 - d) * 0.6)
                    c.Set(x + 1 + i, top + y, Mix(c.Get(x + 1 + i, top + y), 0xffd080, 0.5));
            }
        c.Fill(x - 3, top + 112, 9, 10, 0xffe0a0);
        c.Frame(x - 4, top + 111, 11, 12, kInk);
    }
}

void GuildHall(Canvas& c, int top) {
    // Timber walls, a long counter, a notice board and a hanging lamp.
    GuildTimber(c, top, 240, 160, 60, 17);
    // Beams.
    for (int b = 0; b < 3; ++b) c.Fill(0, top + 10 + b * 4, 320, 2, 0x140804);
    c.Fill(0, top + 24, 320, 6, 0x2a160a);
    // Notice board with papers.
    c.Fill(196, top + 52, 96, 64, 0x3a2410);
    c.Frame(196, top + 52, 96, 64, kInk);
    c.Frame(198, top + 54, 92, 60, 0x8a5a2c);
    for (int i = 0; i < 7; ++i) {
        int px = 204 + (i % 4) * 21, py = 60 + (i / 4) * 26 + static_cast<int>(Hash(i, 1, 4) * 6);
        c.Fill(px, top + py, 16, 20, Mix(0xe8dcc0, 0xc0a880, Hash(i, 2, 4)));
        for (int l = 0; l < 4; ++l) c.Fill(px + 2, top + py + 4 + l * 4, 10 - (l % 2) * 3, 1, 0x605040);
        c.Set(px + 7, top + py + 1, 0xc03020);
    }
    // Shelves of bottles on the left.
    for (int s = 0; s < 3; ++s) {
        c.Fill(12, top + 50 + s * 26, 90, 3, 0x2a1608);
        for (int b = 0; b < 8; ++b) {
            Color glass = b % 3 == 0 ? 0x40a060 : b % 3 == 1 ? 0x8040a0 : 0xc08030;
            int bx = 16 + b * 11, by = 50 + s * 26;
            c.Fill(bx, top + by - 12, 6, 12, glass);
            c.Fill(bx + 2, top + by - 16, 2, 4, glass);
            c.Set(bx + 1, top + by - 10, 0xffffff);
            c.Frame(bx - 1, top + by - 13, 8, 13, kInk);
        }
    }
    // The counter.
    const std::vector<Color> top_wood = Ramp({0x2a1408, 0x6a3a18, 0xb07030, 0xe0a860}, 6);
    for (int y = 150; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = y < 160 ? 0.8 - (y - 150) / 20.0 : 0.3 - (y - 160) / 260.0;
            t += (Fractal(x / 40.0, y / 3.0, 23, 2) - 0.5) * 0.2;
            c.Set(x, top + y, Dither(top_wood, t, x, y));
        }
    c.Fill(0, top + 160, 320, 1, kInk);
    // Hanging lamp and its glow.
    c.Line(160, top + 30, 160, top + 40, kInk);
    c.Fill(154, top + 40, 13, 10, 0xffe0a0);
    c.Frame(153, top + 39, 15, 12, kInk);
    for (int y = 20; y < 110; ++y)
        for (int x = 100; x < 220; ++x) {
            double d = std::sqrt((x - 160) * (x - 160) + (y - 45) * (y - 45)) / 60.0;
            if (d < 1.0 && Hash(x, y, 31) < (1.0 - d) * 0.35) c.Set(x, top + y, Mix(c.Get(x, top + y), 0xffd890, 0.35));
        }
    // A mug and a candle on the counter.
    c.Fill(60, top + 138, 12, 14, 0x8a6a4a);
    c.Frame(59, top + 137, 14, 15, kInk);
    c.Fill(250, top + 134, 5, 18, 0xf0e8d0);
    c.Fill(251, top + 129, 3, 5, 0xffc040);
    c.Frame(249, top + 133, 7, 19, kInk);
}

}  // namespace

void DrawStoryMoji(Canvas&) {}

void DrawStoryBackground(Canvas& c) {
    StreetAtDusk(c, kRegionStreetAtDusk.rect.top);
    GuildHall(c, kRegionGuildAtDusk.rect.top);
}

// The window, the choice bar and the speaker highlight of the story window are drawn with the
// shared menu panels.
void DrawStoryWindow(Canvas&) {}

void DrawStoryKao(Canvas& c) {
    // Row 0: ホルテンシオ, auburn hair, teal cloak.
    Look hero = Person(kFair, {0x4a2410, 0x8a4c1c, 0xc8843a}, {0x123a40, 0x1e6a68, 0x4aa898}, 0x1a3a80, kShort, 0xd8a840);
    Bust(c, 0, 0, hero, kNeutral);
    Bust(c, 64, 0, hero, kFrown);
    Bust(c, 128, 0, hero, kSmile);
    // Row 1: リゼル, silver-violet hair under a wide mage hat, plum robe.
    Look rizel = Person(kFair, {0x4a3a6a, 0x9080c0, 0xd8d0f0}, {0x2a0c30, 0x5a1a5a, 0x9a3a8a}, 0x8a1a3a, kLongBangs,
                        0xe0c050);
    rizel.hat = true;
    Bust(c, 0, 64, rizel, kSmile);
    Bust(c, 64, 64, rizel, kFrown);
    Bust(c, 128, 64, rizel, kNeutral);
    // Row 2: ガルヴァン, the guild knight, grey-streaked hair and steel; column 1 after his fall.
    Look knight = Person(kTan, {0x2a2a30, 0x5a5a66, 0x9a9aa8}, {0x2a3040, 0x5a6478, 0xa0aac0}, 0x3a2a1a, kCropped,
                         0xc09030);
    Bust(c, 0, 128, knight, kNeutral);
    Look fallen = knight;
    fallen.hair_style = kHelmet;
    fallen.hair[0] = 0x3a4050;
    fallen.hair[1] = 0x7a8498;
    fallen.hair[2] = 0xc8d0e0;
    Bust(c, 64, 128, fallen, kScar);
    // Row 3: セシリア, the chapel's healer in a white veil.
    Look healer = Person(kFair, {0xa8a098, 0xe0dcd0, 0xffffff}, {0x1a2a50, 0x2a4a8a, 0x6a8ad0}, 0x2a6a4a, kVeil, 0xf0d070);
    Bust(c, 0, 192, healer, kSmile);
    // Row 4: ゴルド, the guardian machine with a brass plate face.
    Look machine = Person({0x6a4a18, 0xb08a3a, 0xe8c870}, {0x3a3020, 0x6a5a3a, 0xa08a5a}, {0x2a2a2a, 0x4a4a50, 0x8a8a90},
                          0x60f0ff, kHelmet, 0x40c0d0);
    machine.machine = true;
    Bust(c, 0, 256, machine, kNeutral);
    // Row 5: ピコ, the cheerful thief under a green hood.
    Look thief = Person(kFair, {0x1a3a10, 0x3a6a20, 0x6aa040}, {0x2a1a0a, 0x5a3a1a, 0x8a6030}, 0x6a3a10, kHood, 0xc0c0c0);
    Bust(c, 0, 320, thief, kSmile);
    // Row 6: エルネ, the fae archer, pale green hair in a ponytail, pointed ears.
    Look archer = Person({0xa09070, 0xe0d0b0, 0xfff4e0}, {0x2a6a3a, 0x5aa86a, 0xa8e0a0}, {0x1a3a1a, 0x3a6a2a, 0x7aa050},
                         0xc08020, kPonytail, 0xe0e0a0);
    archer.ears = true;
    Bust(c, 0, 384, archer, kNeutral);
    // Row 7: the adventurer made at the guild, plain brown hair, leather.
    Look rookie = Person(kTan, {0x2a1a0a, 0x5a3a1a, 0x8a6a3a}, {0x3a2410, 0x6a4420, 0xa07040}, 0x2a2a2a, kPlainShort,
                         0x8a8a8a);
    Bust(c, 0, 448, rookie, kNeutral);
    // Row 8: ルドゥ, the book fairy of the guild's archive: honey hair, pointed ears, an ink-blue
    // smock; calm, smiling and puzzled.
    Look guide = Person(kFair, {0x7a4a10, 0xc89030, 0xf0d070}, {0x141a40, 0x28347a, 0x5a6ac0}, 0x3a7a3a, kLongBangs,
                        0xe0c870);
    guide.ears = true;
    const int guideTop = kRegionGuideFace.rect.top, guideCell = kRegionGuideFace.Width();
    Bust(c, 0, guideTop, guide, kNeutral);
    Bust(c, guideCell, guideTop, guide, kSmile);
    Bust(c, 2 * guideCell, guideTop, guide, kFrown);
    // Row 9: ミレイユ, the guild's receptionist: smiling, calm, worried.
    const Look receptionist = ReceptionistLook();
    const SheetRect& desk = kRegionReceptionistFace.rect;
    Bust(c, desk.left, desk.top, receptionist, kSmile);
    Bust(c, desk.left + 64, desk.top, receptionist, kNeutral);
    Bust(c, desk.left + 128, desk.top, receptionist, kFrown);

    // The four looks offered when an adventurer is made at the guild, in the order of their
    // strips on the unit sheet: the plain rookie, a red-haired girl in green, a silver-haired
    // youth in dark blue, a fair-haired girl in light mail.
    const int top = kRegionHeroAppearance.rect.top;
    const int cell = kRegionHeroAppearance.Height();
    Bust(c, 0, top, rookie, kNeutral);
    Look ranger = Person(kFair, {0x5a1208, 0xa83018, 0xe06030}, {0x1a4a1a, 0x3a7a3a, 0x6aaa5a}, 0x2a5a2a, kLongBangs,
                         0xa07a3a);
    Bust(c, 0, top + cell, ranger, kSmile);
    Look youth = Person({0xb89080, 0xe8c8b0, 0xfff0e0}, {0x5a6070, 0xa0a8b8, 0xd8e0ec}, {0x0e1a3a, 0x1a2a5a, 0x3a4a8a},
                        0x6a2a8a, kShort, 0x8a7ab0);
    Bust(c, 0, top + 2 * cell, youth, kNeutral);
    Look mailed = Person(kTan, {0x8a6010, 0xd0a030, 0xf0d870}, {0x4a5468, 0x8a94a8, 0xc8d0e0}, 0x1a4a8a, kPonytail,
                         0xd0b050);
    Bust(c, 0, top + 3 * cell, mailed, kSmile);
}

void DrawStoryChr64(Canvas&) {}
