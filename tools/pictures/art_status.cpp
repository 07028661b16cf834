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
    Panel(c, 223, 18, 100, bottom - 18);
    Rows(c, 226, 25, 94, 16, 12);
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
    Panel(band, 123, 18, 102, 188);          // the eleven stats
    Rows(band, 126, 25, 96, 16, 11);
    MemberListPanel(band, 243);
    // Under the stats, a quiet crest: a sword across an open ledger.
    for (int i = 0; i < 60; ++i) {
        band.Set(144 + i, 224 - i / 6, Mix(band.Get(144 + i, 224 - i / 6), kBrass[2], 0.5));
        band.Set(144 + i, 225 - i / 6, Mix(band.Get(144 + i, 225 - i / 6), kInk, 0.5));
    }
    Rule(band, 132, 226, 80);
}

void SkillsBand(Canvas& band) {
    Desk(band);
    NamePlate(band);
    TabBar(band, 1);
    Panel(band, -3, 18, 78, 158);
    FaceFrame(band);
    Inset(band, 2, 97, 68, 32);              // the Skill Point box
    Panel(band, 73, 18, 152, 158);           // the skill list: twelve rows, 11 apart
    Rows(band, 76, 25, 146, 11, 12);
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
    Rows(band, 226, 25, 94, 16, 10);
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
    Panel(band, 123, 18, 102, 225);          // the thirteen stats compared
    Rows(band, 126, 25, 96, 16, 13);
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
    // An anvil and a hammer in the corner under the numbers' last row.
    const int ax = 272, ay = 168;
    band.Fill(ax, ay, 30, 5, 0x4a4a58);
    band.Fill(ax + 8, ay + 5, 14, 6, 0x3a3a48);
    band.Fill(ax + 4, ay + 11, 22, 3, 0x2a2a38);
    band.Fill(ax - 4, ay + 1, 6, 2, 0x4a4a58);
    for (int i = 0; i < 30; ++i) band.Set(ax + i, ay, 0x8a8a9a);
    band.Fill(ax + 12, ay - 12, 2, 11, 0x6a4420);
    band.Fill(ax + 8, ay - 15, 10, 4, 0x7a7a8a);
    band.Set(ax + 9, ay - 15, 0xc0c0d0);
    Outline(band, ax - 6, ay - 17, 40, 34, kInk);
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
