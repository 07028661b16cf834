// Status screen art: the four tab pictures (能力, 技術, 特異, 装備) and the weapon mode's picture.
// Each is a dark ledger desk with glass panels in brass frames laid where the screen writes
// its texts: the name plate, the tab bar (the picture's own tab lit), the face frame, the
// element column, the stat rows, the member list, the skill list, the special chart, the slot
// rows, the proficiency track and the gold box.
#include "tools/pictures/art_topics.h"
#include "tools/pictures/sheets.h"

#include <cmath>
#include <string>

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
const std::vector<Color> kDesk = Ramp({0x05040a, 0x0e0c1c, 0x1c1830}, 6);
const std::vector<Color> kDeep = Ramp({0x04050e, 0x0a0e26, 0x141c44}, 6);
const std::vector<Color> kBrass = Ramp({0x3a2108, 0x8a5a1c, 0xd8a840, 0xfff0b0}, 6);
const std::vector<Color> kStar = Ramp({0x101838, 0x3050a0, 0x90b8ff, 0xf0f4ff}, 6);

const int kW = 320, kH = 240;

// The desk behind the panels: a dark wood grain, barely there.
void Desk(Canvas& c) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double grain = std::sin(y / 3.0 + Fractal(x / 60.0, y / 9.0, 41, 3) * 5.0) * 0.5 + 0.5;
            c.Set(x, y, Dither(kDesk, 0.25 + grain * 0.35, x, y));
        }
}

// A two-pixel brass frame: ink outside, a lit line and a shaded line inside. Parts that fall
// outside the picture are cut, so a panel can run off an edge.
void Frame(Canvas& c, int x, int y, int w, int h) {
    c.Frame(x, y, w, h, kInk);
    for (int i = x + 1; i < x + w - 1; ++i) {
        c.Set(i, y + 1, kBrass[4]);
        c.Set(i, y + h - 2, kBrass[2]);
    }
    for (int j = y + 1; j < y + h - 1; ++j) {
        c.Set(x + 1, j, kBrass[4]);
        c.Set(x + w - 2, j, kBrass[2]);
    }
    for (int i = x + 2; i < x + w - 2; ++i) {
        c.Set(i, y + 2, Mix(c.Get(i, y + 2), kInk, 0.5));
    }
    // A small gem on each corner that shows.
    const int cx[2] = {x + 1, x + w - 2}, cy[2] = {y + 1, y + h - 2};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) c.Set(cx[a], cy[b], 0x7fe0ff);
}

// A glass panel in a brass frame.
void Panel(Canvas& c, int x, int y, int w, int h) {
    DrawPanelFill(c, x, y, w, h);
    Frame(c, x, y, w, h);
}

// A darker inset inside a panel (the face, the element column, the gold box): deep glass with a
// thin brass line.
void Inset(Canvas& c, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            double t = 0.55 - 0.35 * j / (h > 1 ? h - 1 : 1) + (Noise((x + i) / 9.0, (y + j) / 9.0, 43) - 0.5) * 0.2;
            c.Set(x + i, y + j, Dither(kDeep, t, x + i, y + j));
        }
    c.Frame(x, y, w, h, kInk);
    for (int i = x + 1; i < x + w - 1; ++i) c.Set(i, y + h - 1, kBrass[2]);
    for (int j = y + 1; j < y + h; ++j) c.Set(x + w - 1, j, kBrass[2]);
}

// Faint bands under every other row of a list, so a row can be followed across.
void Rows(Canvas& c, int x, int y, int w, int step, int count) {
    for (int r = 0; r < count; r += 2)
        for (int j = y + r * step; j < y + (r + 1) * step; ++j)
            for (int i = x; i < x + w; ++i) c.Set(i, j, Mix(c.Get(i, j), 0x8090d0, 0.07));
}

// A thin brass rule with fading ends.
void Rule(Canvas& c, int x, int y, int w) {
    for (int i = 0; i < w; ++i) {
        double fade = std::fmin(1.0, std::fmin(i, w - 1 - i) / 8.0);
        c.Set(x + i, y, Mix(c.Get(x + i, y), kBrass[3], 0.8 * fade));
        c.Set(x + i, y + 1, Mix(c.Get(x + i, y + 1), kInk, 0.6 * fade));
    }
}

// The plate under the member's name.
void NamePlate(Canvas& c) {
    for (int j = 0; j < 18; ++j)
        for (int i = 0; i < 122; ++i) c.Set(i, j, Dither(kDeep, 0.75 - j * 0.03, i, j));
    c.Frame(-1, -1, 124, 19, kInk);
    for (int i = 0; i < 121; ++i) c.Set(i, 16, kBrass[3]);
    for (int j = 0; j < 17; ++j) c.Set(121, j, kBrass[3]);
    // A brass leaf at the plate's end.
    for (int j = 0; j < 9; ++j) {
        const int half = j < 5 ? j : 8 - j;
        for (int i = -half; i <= half; ++i) c.Set(112 + i, 4 + j, i == -half || i == half ? kInk : kBrass[3 + (j < 4)]);
    }
}

// The tab bar: six plates behind the tab row's labels (every 30 pixels from 126); the plate of
// this picture's own tab is lit and opens onto the panels below; the two closed tabs are dim.
void TabBar(Canvas& c, int lit) {
    for (int j = 0; j < 18; ++j)
        for (int i = 122; i < kW; ++i) c.Set(i, j, Dither(kDesk, 0.2 + j * 0.01, i, j));
    for (int i = 122; i < kW; ++i) {
        c.Set(i, 16, kBrass[2]);
        c.Set(i, 17, kInk);
    }
    for (int k = 0; k < 6; ++k) {
        const int x = 126 + 30 * k, w = 28, y = 1, h = 16;
        const bool on = k == lit;
        const bool closed = k >= 4;
        for (int j = y + 1; j < y + h; ++j)
            for (int i = x + 1; i < x + w - 1; ++i) {
                double t = on ? 0.85 - (j - y) * 0.03 : closed ? 0.15 : 0.45 - (j - y) * 0.02;
                c.Set(i, j, Dither(on ? Ramp({0x141c44, 0x2c3a7a, 0x5060b0}, 6) : kDeep, t, i, j));
            }
        for (int i = x + 1; i < x + w - 1; ++i) c.Set(i, y, on ? kBrass[5] : closed ? kBrass[0] : kBrass[2]);
        for (int j = y; j < y + h; ++j) {
            c.Set(x, j, kInk);
            c.Set(x + w - 1, j, kInk);
        }
        if (on)
            for (int i = x + 1; i < x + w - 1; ++i) {
                c.Set(i, 16, Dither(Ramp({0x141c44, 0x2c3a7a, 0x5060b0}, 6), 0.4, i, 16));
                c.Set(i, 17, Dither(Ramp({0x141c44, 0x2c3a7a, 0x5060b0}, 6), 0.35, i, 17));
            }
    }
}

// The frame of the 64 x 64 face at (4, 26).
void FaceFrame(Canvas& c) {
    Inset(c, 3, 25, 66, 66);
    c.Frame(2, 24, 68, 68, kInk);
    for (int i = 3; i < 69; ++i) {
        c.Set(i, 24, kBrass[4]);
        c.Set(i, 91, kBrass[2]);
    }
    for (int j = 25; j < 91; ++j) {
        c.Set(2, j, kBrass[4]);
        c.Set(69, j, kBrass[2]);
    }
}

// The member list on the right: twelve rows from y 26, 16 apart.
void MemberListPanel(Canvas& c, int bottom) {
    Panel(c, 225, 18, 98, bottom - 18);
    Rows(c, 228, 25, 92, 16, 12);
}

// A small picture drawn on its own key-coloured canvas, shaded, outlined, then laid on.
void LayOn(Canvas& c, Canvas& sprite, int x, int y, Color light, Color dark) {
    Shade(sprite, 0, 0, sprite.w, sprite.h, light, dark);
    Outline(sprite, 0, 0, sprite.w, sprite.h, kInk);
    c.Blit(sprite, x, y);
}

// The crest under the stats: a brass shield with a sword and a staff crossed behind it.
void Crest(Canvas& c, int cx, int cy) {
    Canvas s(48, 32, c.key);
    const std::vector<Color> steel = Ramp({0x4a5068, 0x9aa4c0, 0xe8f0ff}, 5);
    for (int t = 0; t < 40; ++t) {  // the sword, lower left to upper right
        const int x = 4 + t, y = 28 - t * 24 / 40;
        s.Set(x, y, steel[3]);
        s.Set(x, y - 1, steel[2]);
    }
    s.Fill(8, 22, 5, 2, kBrass[3]);  // its guard
    for (int t = 0; t < 40; ++t) {  // the staff, lower right to upper left
        const int x = 43 - t, y = 28 - t * 24 / 40;
        s.Set(x, y, 0x8a5a2c);
        s.Set(x, y - 1, 0xb07a3c);
    }
    s.Disc(5, 4, 2.6, 0x60d0ff);  // the staff's stone
    for (int y = 4; y < 30; ++y) {  // the shield
        const int half = y < 18 ? 11 : 11 - (y - 18);
        for (int x = 24 - half; x < 24 + half; ++x) {
            const bool rim = x <= 24 - half + 1 || x >= 24 + half - 2 || y <= 5;
            s.Set(x, y, rim ? kBrass[4] : Dither(Ramp({0x1a2450, 0x2c3a7a, 0x4a5aa0}, 5), 0.7 - y * 0.02, x, y));
        }
    }
    for (int y = 9; y < 24; ++y) s.Set(24, y, kBrass[3]);  // a cross on the shield
    for (int x = 18; x < 31; ++x) s.Set(x, 13, kBrass[3]);
    LayOn(c, s, cx - 24, cy - 16, 0xfff0c0, 0x100818);
}

// An anvil on a block with a smith's hammer leaning on it and a few sparks.
void Anvil(Canvas& c, int x, int y) {
    Canvas s(48, 36, c.key);
    const std::vector<Color> iron = Ramp({0x202430, 0x4a5060, 0x8a92a8, 0xd0d8e8}, 6);
    for (int j = 0; j < 6; ++j)  // the face and the horn
        for (int i = (j < 3 ? 0 : 4); i < 36; ++i) s.Set(i + 4, 12 + j, Dither(iron, 0.8 - j * 0.08, i, j));
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6 - j; ++i) s.Set(i, 13 + j, iron[3 - j / 2]);
    for (int j = 0; j < 6; ++j)  // the waist
        for (int i = 14 + j / 2; i < 34 - j / 2; ++i) s.Set(i, 18 + j, Dither(iron, 0.45, i, j));
    for (int j = 0; j < 4; ++j)  // the foot
        for (int i = 10 - j; i < 38 + j; ++i) s.Set(i, 24 + j, Dither(iron, 0.55 - j * 0.05, i, j));
    for (int j = 0; j < 6; ++j)  // the wooden block
        for (int i = 8; i < 40; ++i) s.Set(i, 28 + j, Dither(Ramp({0x3a2010, 0x6a4020, 0x9a6a3a}, 5), 0.6 - (i % 7 == 0) * 0.3, i, j));
    for (int j = 0; j < 14; ++j) {  // the hammer: a handle and its head
        s.Set(40 - j / 3, 26 - j, 0x8a5a2c);
        s.Set(41 - j / 3, 26 - j, 0xb07a3c);
    }
    s.Fill(32, 8, 11, 5, iron[2]);
    s.Fill(33, 8, 9, 1, iron[4]);
    LayOn(c, s, x, y, 0xffffff, 0x000000);
    const int sparks[][2] = {{-3, 6}, {-6, 2}, {-1, 0}, {-8, 8}, {2, 3}};
    for (auto& p : sparks) {
        c.Set(x + 12 + p[0], y + 6 + p[1], 0xffe070);
        c.Set(x + 12 + p[0] + 1, y + 6 + p[1], 0xff9030);
    }
}

// A faint armour stand pressed into a panel like a watermark: a helmet, a breastplate on its
// pole and a pair of greaves, in light lines the texts can be read over.
void ArmourWatermark(Canvas& c, int cx, int top) {
    auto ink = [&c](int x, int y) { c.Set(x, y, Mix(c.Get(x, y), 0xc0c8f0, 0.16)); };
    for (int y = 0; y < 22; ++y) {  // the helmet
        const double half = y < 12 ? std::sqrt(144.0 - (12 - y) * (12 - y)) : 12;
        ink(cx - static_cast<int>(half), top + y);
        ink(cx + static_cast<int>(half), top + y);
    }
    for (int x = -12; x <= 12; ++x) ink(cx + x, top + 21);
    for (int x = -7; x <= 7; ++x) ink(cx + x, top + 12);  // the visor
    for (int y = 22; y < 150; ++y) ink(cx, top + y);          // the pole
    for (int y = 0; y < 56; ++y) {  // the breastplate
        const int half = y < 8 ? 14 + y : y < 40 ? 22 - (y - 8) / 6 : 17 - (y - 40);
        ink(cx - half, top + 30 + y);
        ink(cx + half, top + 30 + y);
    }
    for (int x = -22; x <= 22; ++x) ink(cx + x, top + 30 + (x < 0 ? -x : x) / 4);
    for (int x = -2; x <= 2; ++x) ink(cx + x, top + 86);
    for (int side = -1; side <= 1; side += 2)  // the greaves
        for (int y = 0; y < 40; ++y) {
            ink(cx + side * 6, top + 100 + y);
            ink(cx + side * 14, top + 100 + y);
        }
    for (int x = -26; x <= 26; ++x) ink(cx + x, top + 150);  // the stand's foot
}

void Finish(Canvas& c, Canvas& band, int top) { c.Blit(band, 0, top); }

// ---- The four tabs ------------------------------------------------------------------------------

void AbilityBand(Canvas& band) {
    Desk(band);
    NamePlate(band);
    TabBar(band, 0);
    Panel(band, -3, 18, 126, 225);
    FaceFrame(band);
    Inset(band, 84, 20, 37, 98);             // the element column
    Rule(band, 6, 92, 72);
    Rule(band, 4, 145, 110);                 // above HP and SP
    Rule(band, 4, 177, 110);                 // above the attack lines
    Rule(band, 4, 221, 110);                 // above EXP
    Panel(band, 123, 18, 103, 188);          // the eleven stats
    Rows(band, 126, 25, 97, 16, 11);
    MemberListPanel(band, 243);
    Crest(band, 174, 223);
}

void SkillsBand(Canvas& band) {
    Desk(band);
    NamePlate(band);
    TabBar(band, 1);
    Panel(band, -3, 18, 78, 158);
    FaceFrame(band);
    Inset(band, 2, 97, 68, 32);              // the Skill Point box
    Panel(band, 73, 18, 153, 158);           // the skill list: twelve rows, 11 apart
    Rows(band, 76, 25, 147, 11, 12);
    // The pip track of every row, so empty places still read as places.
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 16; ++k) {
            const int x = 112 + 3 * k, y = 26 + 11 * r + 3;
            band.Set(x + 1, y + 5, Mix(band.Get(x + 1, y + 5), kInk, 0.35));
        }
    MemberListPanel(band, 176);
    Panel(band, -3, 176, 326, 67);           // under the description box
    Rule(band, 20, 207, 280);
}

void SpecialsBand(Canvas& band) {
    Desk(band);
    NamePlate(band);
    TabBar(band, 2);
    // The chart of the specials: a deep night sky with faint stars and a grid of guide lines;
    // the specials' own nodes and branches are painted over it where their records place them.
    Panel(band, -3, 18, 227, 178);
    Inset(band, 1, 19, 221, 175);
    for (int y = 20; y < 193; ++y)
        for (int x = 2; x < 221; ++x) {
            if (Hash(x, y, 47) < 0.012) band.Set(x, y, Dither(kStar, 0.3 + Hash(x, y, 48) * 0.7, x, y));
            if ((x - 2) % 24 == 0 || (y - 20) % 24 == 0) band.Set(x, y, Mix(band.Get(x, y), 0x3050a0, 0.18));
        }
    MemberListPanel(band, 196);
    Rows(band, 228, 25, 92, 16, 10);
    Panel(band, -3, 194, 326, 49);           // the description
}

void EquipmentBand(Canvas& band) {
    Desk(band);
    NamePlate(band);
    TabBar(band, 3);
    Panel(band, -3, 18, 126, 225);
    FaceFrame(band);
    Inset(band, 79, 20, 42, 98);             // the element column, with room for the arrows
    Rule(band, 6, 92, 72);
    Rule(band, 3, 131, 118);                 // above the eight slots
    Rows(band, 1, 134, 120, 13, 8);
    Panel(band, 123, 18, 103, 225);          // the thirteen stats compared
    Rows(band, 126, 25, 97, 16, 13);
    ArmourWatermark(band, 174, 44);
    MemberListPanel(band, 243);
    Inset(band, 250, 226, 64, 14);           // the page count
}

// ---- The weapon mode ----------------------------------------------------------------------------

void WeaponBand(Canvas& band) {
    Desk(band);
    NamePlate(band);
    Panel(band, -3, 18, 130, 172);           // the weapon, its proficiency and its four forms
    Rule(band, 6, 50, 116);
    Rule(band, 6, 80, 116);
    Rule(band, 6, 110, 116);
    Rule(band, 6, 140, 116);
    // The proficiency track: a groove under the sixteen pips.
    Inset(band, 64, 38, 52, 10);
    Panel(band, 126, -3, 197, 192);          // the weapon's numbers
    Rows(band, 129, 3, 108, 15, 12);
    Inset(band, 237, 1, 82, 66);             // gold and material
    Panel(band, -3, 190, 326, 53);           // the description
    Anvil(band, 268, 150);
}

}  // namespace

void DrawStatusBackground(Canvas& c) {
    const SheetRegion bands[4] = {kRegionStatusAbility, kRegionStatusSkills, kRegionStatusSpecials,
                                  kRegionStatusEquipment};
    void (*painters[4])(Canvas&) = {AbilityBand, SkillsBand, SpecialsBand, EquipmentBand};
    for (int t = 0; t < 4; ++t) {
        Canvas band(kW, kH, c.key);
        painters[t](band);
        Finish(c, band, bands[t].rect.top);
    }
    Canvas weapon(kW, kH, c.key);
    WeaponBand(weapon);
    Finish(c, weapon, kRegionWeaponPanel.rect.top);
}
