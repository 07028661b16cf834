// dungeon art: the map tiles of the labyrinth and the small-character sheet.
//
// Map tiles (new_map_ex.enc, 16x16 cells, tile t at (16*(t%20), 16*(t/20))). Area k (0..7, one
// palette each) has its floor row R = 7k + 7, base b = 20R:
//   b      floor                b+2  floor with moss and cracks   b+3  laid flagstones
//   b-20   wall (stone blocks)  b-19 water
//   rows R-6..R-2, columns 0, 1, 2, 17, 19: wall pieces for generated floors (all join).
// The authored maps are drawn in looks of their own (art_dungeon_looks.cpp); the great hall's
// look takes over 140, 142 and 143.
//
// Small characters (minichr.enc, 16x16 cells, 20 across). A walking figure fills one row:
//   column 1 + facing + step, facing 0 down, 2 up, 4 left, 6 right, step 0 or 1
//   (columns 1-2 down, 3-4 up, 5-6 left, 7-8 right; a figure that only turns uses 1, 3, 5, 7).
//   row 0  町の老人        row 1  町娘            row 2  子ども          row 3  商人
//   row 4  神官            row 5  宿の女将        row 6  冒険者 (戦士)   row 7  冒険者 (魔法使い)
//   row 8  冒険者 (弓使い) row 9  衛兵
//   row 10 ピコ            row 11 エルネ          row 12 ゴルド          row 13 セシリア
//   row 14 野盗            row 15 魔物の影 (a floor's guardian, waiting in the dark)
//   row 50 ホルテンシオ (the party on the map)     row 51 リゼル
// Objects (still, column + 1 when done):
//   (0,27) stairs down      (1,27) stairs up        (12,27) door, upper half
//   (0,28) goal stairs      (2,28)/(3,28) chest shut/open
//   (4,28)/(5,28) locked chest shut/open            (6,28)/(7,28) gold box shut/open
//   (8,28) sign             (9,28) magic circle (warp)   (12,28) door, lower half
//   (10,28) memory stone (a save point)
//   (11,28) stairs down blocked by fallen rock
#include <cmath>
#include <initializer_list>

#include "tools/pictures/art_topics.h"

using art::Canvas;
using art::Color;
using namespace art;

namespace {

constexpr Color kInk = 0x100c14;

// ---- Tiles --------------------------------------------------------------------------------

void StoneWall(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    // Two courses of cut blocks; each block lit along its top edge and dark at its base.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            int course = j / 8, row = j % 8;
            int shift = (course % 2) * 5;
            int col = (i + shift) % 8;
            int block = (i + shift) / 8 + course * 3 + seed * 7;
            Color px;
            if (row == 7 || col == 7) {
                px = p.wall[0];
            } else {
                double t = 0.3 + (Hash(block, seed, 17) - 0.5) * 0.18 +
                           (Noise((x + i) / 2.5, (y + j) / 2.5, seed + block) - 0.5) * 0.25;
                if (row == 0) t = 0.62;
                else if (row == 1) t += 0.08;
                if (col == 0) t += 0.1;
                if (row == 6) t = 0.08;
                if (col == 6) t -= 0.15;
                px = Dither(p.wall, t, x + i, y + j);
                if (row > 1 && row < 6 && Hash(x + i, y + j, seed + 5) > 0.96) px = p.wall[1];
            }
            c.Set(x + i, y + j, px);
        }
}

void MossFloor(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    DrawFloorTile(c, x, y, p, seed);
    Color moss1 = Mix(p.floor[1], 0x3a6a2a, 0.6), moss2 = Mix(p.floor[2], 0x6a9a40, 0.6);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double n = Noise((x + i) / 3.0, (y + j) / 3.0, seed + 40);
            if (n > 0.7 && Hash(x + i, y + j, seed + 41) > 0.45)
                c.Set(x + i, y + j, (n > 0.74 && ((i + j) % 2 == 0)) ? moss2 : moss1);
        }
    // A hairline crack in one stone.
    c.Set(x + 3, y + 11, p.floor[0]);
    c.Set(x + 4, y + 10, p.floor[0]);
    c.Set(x + 5, y + 10, p.floor[0]);
    c.Set(x + 6, y + 9, p.floor[0]);
}

void Flagstones(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    // Large laid slabs with a worn inlay: a rune ring in the middle of the tile.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            bool seam = (j == 15) || (i == 15) || (j == 7 && i < 11) || (i == 10 && j > 7);
            double t = 0.62 + (Fractal((x + i) / 4.0, (y + j) / 4.0, seed + 11, 2) - 0.5) * 0.4;
            if (j == 0 || i == 0 || (j == 8 && i < 10) || (i == 11 && j > 7)) t += 0.2;
            c.Set(x + i, y + j, seam ? p.floor[0] : Dither(p.floor, t, x + i, y + j));
        }
    for (int a = 0; a < 24; ++a) {
        double ang = a * 6.2831853 / 24;
        int px = static_cast<int>(std::lround(7.5 + std::cos(ang) * 4.5));
        int py = static_cast<int>(std::lround(7.5 + std::sin(ang) * 4.5));
        c.Set(x + px, y + py, Mix(p.floor[0], p.accent[0], 0.4));
    }
}

void Water(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    DrawWaterTile(c, x, y, p, seed);
    // Glints on the surface.
    const int glints[][2] = {{3, 4}, {11, 9}, {6, 13}};
    for (auto& g : glints) {
        c.Set(x + g[0], y + g[1], p.water.back());
        c.Set(x + g[0] + 1, y + g[1], p.water.back());
        c.Set(x + g[0] + 2, y + g[1], Mix(p.water.back(), p.water[2], 0.5));
    }
}

// Floors are lifted towards the light stone of the area so that they read against the walls.
void Lighten(Canvas& c, int id, const AreaPalette& p) {
    int x = 16 * (id % 20), y = 16 * (id / 20);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) c.Set(x + i, y + j, Mix(c.Get(x + i, y + j), p.wall[3], 0.3));
}

void Tile(Canvas& c, int id, void (*draw)(Canvas&, int, int, const AreaPalette&, int), const AreaPalette& p,
          int seed) {
    draw(c, 16 * (id % 20), 16 * (id / 20), p, seed);
}

// ---- Small characters ---------------------------------------------------------------------

struct Look {
    Color hair, skin, body, trim, legs;
    bool hood;    // the head is wrapped in the body's hood colour
    bool beard;
    bool weapon;  // a blade or staff at the side
    Color weaponColor;
};

void Box(Canvas& c, int x, int y, int x0, int y0, int x1, int y1, Color col) {
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i) c.Set(x + i, y + j, col);
}

// One walking figure in a 16x16 cell: facing 0 down, 1 up, 2 left, 3 right; step 0 or 1.
void Walker(Canvas& c, int x, int y, const Look& k, int facing, int step) {
    int bob = step;  // the body dips on the second step
    Color shade = Mix(k.body, kInk, 0.35);
    Color hairShade = Mix(k.hair, kInk, 0.3);
    // Legs.
    int l = step == 0 ? 1 : 0, r = step == 0 ? 0 : 1;
    if (facing >= 2) {
        Box(c, x, y, 6, 12, 7, 14 - l, k.legs);
        Box(c, x, y, 8, 12, 9, 14 - r, Mix(k.legs, kInk, 0.3));
    } else {
        Box(c, x, y, 5, 12, 6, 14 - l, k.legs);
        Box(c, x, y, 9, 12, 10, 14 - r, k.legs);
    }
    // Body (a cloak that widens at the hem).
    Box(c, x, y, 4, 8 + bob, 11, 12, k.body);
    Box(c, x, y, 3, 11, 12, 12, shade);
    if (facing == 0) {
        Box(c, x, y, 7, 8 + bob, 8, 12, k.trim);  // clasp line
    } else if (facing == 1) {
        Box(c, x, y, 4, 9 + bob, 11, 12, Mix(k.body, 0xffffff, 0.08));
    } else {
        Box(c, x, y, facing == 2 ? 10 : 4, 8 + bob, facing == 2 ? 11 : 5, 12, shade);
    }
    // Arms.
    if (facing < 2) {
        Box(c, x, y, 3, 9 + bob, 3, 11 - step, shade);
        Box(c, x, y, 12, 9 + bob, 12, 10 + step, shade);
        c.Set(x + 3, y + 12 - step, k.skin);
        c.Set(x + 12, y + 11 + step, k.skin);
    } else {
        int ax = facing == 2 ? 6 : 9;
        Box(c, x, y, ax, 9 + bob, ax, 11, shade);
        c.Set(x + ax, y + 12, k.skin);
    }
    if (k.weapon) {
        if (facing == 0) Box(c, x, y, 13, 7 + bob, 13, 12, k.weaponColor);
        if (facing == 1) Box(c, x, y, 2, 6 + bob, 2, 11, k.weaponColor);
        if (facing == 2) Box(c, x, y, 11, 6 + bob, 11, 11, k.weaponColor);
        if (facing == 3) Box(c, x, y, 4, 6 + bob, 4, 11, k.weaponColor);
    }
    // Head.
    int hy = bob;
    Color headWrap = k.hood ? k.body : k.hair;
    Color wrapShade = k.hood ? shade : hairShade;
    Box(c, x, y, 4, 1 + hy, 11, 7 + hy, headWrap);
    if (k.hood) {
        Box(c, x, y, 5, 0 + hy, 10, 0 + hy, headWrap);
        if (facing == 1) c.Set(x + 8, y + 0 + hy, wrapShade);
    }
    switch (facing) {
        case 0:
            Box(c, x, y, 5, 4 + hy, 10, 7 + hy, k.skin);
            if (!k.hood) Box(c, x, y, 5, 3 + hy, 10, 3 + hy, k.hair);
            c.Set(x + 6, y + 5 + hy, kInk);
            c.Set(x + 9, y + 5 + hy, kInk);
            c.Set(x + 5, y + 6 + hy, Mix(k.skin, 0xff6060, 0.3));
            c.Set(x + 10, y + 6 + hy, Mix(k.skin, 0xff6060, 0.3));
            if (k.beard) Box(c, x, y, 6, 7 + hy, 9, 8 + hy, 0xe8e4dc);
            break;
        case 1:
            Box(c, x, y, 5, 6 + hy, 10, 7 + hy, wrapShade);
            break;
        case 2:
            Box(c, x, y, 4, 4 + hy, 8, 7 + hy, k.skin);
            c.Set(x + 5, y + 5 + hy, kInk);
            if (k.beard) Box(c, x, y, 4, 7 + hy, 7, 8 + hy, 0xe8e4dc);
            break;
        default:
            Box(c, x, y, 7, 4 + hy, 11, 7 + hy, k.skin);
            c.Set(x + 10, y + 5 + hy, kInk);
            if (k.beard) Box(c, x, y, 8, 7 + hy, 11, 8 + hy, 0xe8e4dc);
            break;
    }
    // Highlight on the hair or hood.
    c.Set(x + 6, y + 1 + hy, Mix(headWrap, 0xffffff, 0.4));
    c.Set(x + 7, y + 1 + hy, Mix(headWrap, 0xffffff, 0.3));
}

void WalkerRow(Canvas& c, int row, const Look& k) {
    for (int facing = 0; facing < 4; ++facing)
        for (int step = 0; step < 2; ++step) {
            int x = 16 * (1 + 2 * facing + step), y = 16 * row;
            Walker(c, x, y, k, facing, step);
            Outline(c, x, y, 16, 16, kInk);
        }
}

// ---- Objects ------------------------------------------------------------------------------

void Chest(Canvas& c, int col, int row, Color wood, Color band, bool open, bool locked) {
    int x = 16 * col, y = 16 * row;
    Color dark = Mix(wood, kInk, 0.45), light = Mix(wood, 0xffffff, 0.25);
    Box(c, x, y, 2, 8, 13, 14, wood);
    Box(c, x, y, 2, 14, 13, 14, dark);
    Box(c, x, y, 4, 8, 4, 14, band);
    Box(c, x, y, 11, 8, 11, 14, band);
    if (open) {
        Box(c, x, y, 2, 3, 13, 6, dark);      // the lid stands up behind
        Box(c, x, y, 2, 3, 13, 3, light);
        Box(c, x, y, 3, 7, 12, 8, 0x1a1008);  // the dark inside
        c.Set(x + 6, y + 7, 0xffe070);
        c.Set(x + 9, y + 8, 0xfff4c0);
    } else {
        Box(c, x, y, 2, 5, 13, 8, light);
        Box(c, x, y, 2, 8, 13, 8, dark);
        Box(c, x, y, 4, 5, 4, 8, band);
        Box(c, x, y, 11, 5, 11, 8, band);
        if (locked) {
            Box(c, x, y, 6, 8, 9, 11, 0xa0a8b8);
            Box(c, x, y, 7, 6, 8, 7, 0xa0a8b8);
            c.Set(x + 7, y + 10, kInk);
        } else {
            Box(c, x, y, 7, 8, 8, 10, 0xf0c040);
        }
    }
    Outline(c, x, y, 16, 16, kInk);
}

// A stairwell seen from above. Down: the steps sink away northwards into the dark, each tread
// lit along its near edge. Up: the steps climb northwards towards the light, their risers
// facing us. Stone side walls, lit on the left, frame the steps.
void Stairs(Canvas& c, int col, int row, bool down, Color glow) {
    int x = 16 * col, y = 16 * row;
    const Color stoneLight = 0xb4a890, stone = 0x8a7e6c, stoneDark = 0x4e463c, depth = 0x0c0a0c;
    // Side walls and the far lip.
    Box(c, x, y, 0, 0, 15, 15, stone);
    Box(c, x, y, 0, 0, 1, 15, stoneLight);
    Box(c, x, y, 14, 0, 15, 15, stoneDark);
    Box(c, x, y, 0, 0, 15, 1, stoneLight);
    if (down) {
        Box(c, x, y, 3, 2, 12, 15, depth);
        // Four treads from the nearest (bottom, brightest) to the farthest.
        for (int s = 0; s < 4; ++s) {
            int bottom = 15 - 3 * s;
            double t = 1.0 - s * 0.26;
            Color tread = Mix(depth, 0xa09684, t), edge = Mix(depth, 0xd8ccb4, t);
            Box(c, x, y, 3, bottom - 2, 12, bottom, tread);
            Box(c, x, y, 3, bottom - 2, 12, bottom - 2, edge);
            Box(c, x, y, 3, bottom - 1, 3, bottom, Mix(tread, 0xffffff, 0.1));
            Box(c, x, y, 12, bottom - 2, 12, bottom, Mix(tread, depth, 0.3));
        }
        // The inner faces of the side walls fall into shadow as they go down.
        for (int j = 2; j < 16; ++j) {
            double t = 0.3 + 0.5 * (j - 2) / 13.0;
            c.Set(x + 2, y + j, Mix(depth, stone, t));
            c.Set(x + 13, y + j, Mix(depth, stoneDark, t));
        }
    } else {
        // Four steps rising to a lit landing at the top.
        Box(c, x, y, 3, 1, 12, 3, 0xe8dcc4);
        for (int s = 0; s < 4; ++s) {
            int top = 4 + 3 * s;
            double t = 0.95 - s * 0.16;
            Color tread = Mix(stoneDark, 0xe0d4bc, t), riser = Mix(stoneDark, 0xa89c86, t);
            Box(c, x, y, 3, top, 12, top, tread);
            Box(c, x, y, 3, top + 1, 12, top + 2, riser);
            Box(c, x, y, 3, top + 2, 12, top + 2, Mix(riser, stoneDark, 0.4));
        }
        for (int j = 1; j < 16; ++j) {
            c.Set(x + 2, y + j, stoneLight);
            c.Set(x + 13, y + j, Mix(stoneDark, 0x000000, 0.3));
        }
        // An arrow worn into the landing shows the way up.
        c.Set(x + 7, y + 1, stoneDark);
        c.Set(x + 8, y + 1, stoneDark);
        c.Set(x + 6, y + 2, stoneDark);
        c.Set(x + 9, y + 2, stoneDark);
    }
    if (glow != 0) {
        c.Frame(x, y, 16, 16, glow);
        c.Set(x + 7, y + 14, 0xffffff);
        c.Set(x + 8, y + 14, glow);
    }
    c.Frame(x, y, 16, 16, glow != 0 ? glow : kInk);
}

// Boulders in a cell at (x, y): each {centre x, centre y, radius}, lit from the top-left between
// the two colours, with a dark rim on the shadowed side.
struct Boulder {
    double x, y, r;
};
void Boulders(Canvas& c, int x, int y, std::initializer_list<Boulder> rocks, Color dark, Color light, Color rim) {
    for (const Boulder& r : rocks) {
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                double dx = i + 0.5 - r.x, dy = j + 0.5 - r.y;
                double d = std::sqrt(dx * dx + dy * dy);
                if (d > r.r) continue;
                double lit = (-dx - dy) / (r.r * 1.5);
                Color px = Mix(dark, light, 0.45 + lit * 0.5);
                if (d > r.r - 0.9 && dx + dy > 0) px = rim;
                c.Set(x + i, y + j, px);
            }
    }
}

// Stairs down choked with fallen rock: the well, and boulders heaped in it.
void BlockedStairs(Canvas& c, int col, int row) {
    Stairs(c, col, row, true, 0);
    int x = 16 * col, y = 16 * row;
    Boulders(c, x, y, {{6, 6, 3.2}, {10, 5, 2.6}, {5, 11, 2.8}, {10, 11, 3.4}, {8, 8.5, 2.4}}, 0x4a4238, 0xb0a490,
             0x2a2420);
    c.Set(x + 12, y + 14, 0x8a7e6c);
    c.Set(x + 3, y + 3, 0x8a7e6c);
}

void Sign(Canvas& c, int col, int row) {
    int x = 16 * col, y = 16 * row;
    Box(c, x, y, 7, 8, 8, 15, 0x5a3a1c);
    Box(c, x, y, 2, 2, 13, 8, 0x9a6a34);
    Box(c, x, y, 2, 2, 13, 2, 0xc89858);
    for (int i = 4; i <= 11; i += 2) c.Set(x + i, y + 5, 0x3a2410);
    Outline(c, x, y, 16, 16, kInk);
}

// The dwarves' incense burner: a bronze bowl on three legs, a thread of sweet smoke above it.
void IncenseBurner(Canvas& c, int col, int row) {
    int x = 16 * col, y = 16 * row;
    for (int leg : {4, 7, 11}) Box(c, x, y, leg, 11, leg, 14, 0x5a3a18);
    for (int j = 7; j <= 11; ++j) {
        int inset = (j - 7) / 2;
        for (int i = 3 + inset; i <= 12 - inset; ++i) {
            double t = 0.3 + 0.55 * (12 - i) / 9.0;
            c.Set(x + i, y + j, Mix(0x6a4418, 0xe0b050, t));
        }
    }
    Box(c, x, y, 3, 7, 12, 7, 0xf0d080);
    Box(c, x, y, 6, 6, 9, 6, 0xff8030);  // the embers
    const int smoke[][2] = {{8, 5}, {7, 4}, {7, 3}, {8, 2}, {9, 1}, {9, 0}};
    for (const auto& p : smoke) c.Set(x + p[0], y + p[1], 0xd8d0e8);
    c.Set(x + 6, y + 1, 0xb0a8c8);
    Outline(c, x, y, 16, 16, kInk);
}

// A monsters' nest: a crack between heaped rocks, red eyes watching from the dark inside.
void MonsterNest(Canvas& c, int col, int row) {
    int x = 16 * col, y = 16 * row;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            double ex = (i + 0.5 - 8) / 3.2, ey = (j + 0.5 - 7.5) / 5.0;
            if (ex * ex + ey * ey < 1) c.Set(x + i, y + j, 0x140c10);
        }
    Boulders(c, x, y, {{4, 10, 3.6}, {12, 10, 3.6}, {8, 13, 3.2}, {3, 5, 2.6}, {13, 5, 2.6}}, 0x3a3430, 0x9a8c78,
             0x201a18);
    for (int eye : {6, 9}) {
        c.Set(x + eye, y + 7, 0xff3020);
        c.Set(x + eye, y + 8, 0xa01810);
    }
}

// A warp circle cut into the floor: two glowing rings and a star of runes.
void MagicCircle(Canvas& c, int col, int row) {
    int x = 16 * col, y = 16 * row;
    for (int j = 0; j < 16; ++j) {
        for (int i = 0; i < 16; ++i) {
            double dx = i - 7.5, dy = j - 7.5;
            double r = std::sqrt(dx * dx + dy * dy);
            if (r > 7.6) continue;
            Color px = 0x1a2440;
            if (r > 6.2) px = (i + j) % 2 ? 0x60d0ff : 0xa0f0ff;
            else if (r > 3.6 && r < 4.6) px = 0x4090e0;
            else if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 0.6 && r < 6.2) px = 0x80c0ff;
            else if (r < 1.5) px = 0xffffff;
            c.Set(x + i, y + j, px);
        }
    }
}

// A save point: a rounded stone tablet on a plinth with a glowing open book carved into it.
void MemoryStone(Canvas& c, int col, int row) {
    int x = 16 * col, y = 16 * row;
    // Plinth.
    Box(c, x, y, 2, 13, 13, 14, 0x5a5660);
    Box(c, x, y, 2, 13, 13, 13, 0x8a8690);
    // Tablet with a rounded top, lit from the left.
    for (int j = 1; j <= 12; ++j) {
        int inset = j == 1 ? 3 : (j == 2 ? 2 : 0);
        for (int i = 4 + inset; i <= 11 - inset; ++i) {
            double t = 0.35 + 0.5 * (11 - i) / 7.0 - 0.02 * j;
            c.Set(x + i, y + j, Mix(0x3a4458, 0xb8c4d8, t));
        }
    }
    // The open book: two pages and a spine, glowing cyan.
    Box(c, x, y, 5, 5, 7, 8, 0x70e0ff);
    Box(c, x, y, 8, 5, 10, 8, 0x70e0ff);
    Box(c, x, y, 5, 5, 7, 5, 0xd0f8ff);
    Box(c, x, y, 8, 5, 10, 5, 0xd0f8ff);
    Box(c, x, y, 7, 4, 8, 9, 0x2080c0);
    c.Set(x + 6, y + 7, 0x3090d0);
    c.Set(x + 9, y + 7, 0x3090d0);
    // Sparkles of the memory held inside.
    c.Set(x + 7, y + 2, 0xffffff);
    c.Set(x + 3, y + 9, 0xa0f0ff);
    c.Set(x + 12, y + 6, 0xa0f0ff);
    Outline(c, x, y, 16, 16, kInk);
}

void Door(Canvas& c, int col, int row, bool upper) {
    int x = 16 * col, y = 16 * row;
    Color stone = 0x7a7068, wood = 0x7a4a24, woodDark = 0x4a2a10;
    if (upper) {
        Box(c, x, y, 0, 4, 15, 15, stone);
        Box(c, x, y, 3, 4, 12, 4, 0xa89a8c);
        Box(c, x, y, 2, 7, 13, 15, wood);
        Box(c, x, y, 4, 6, 11, 6, wood);
        for (int i = 5; i <= 11; i += 3) Box(c, x, y, i, 7, i, 15, woodDark);
        Box(c, x, y, 2, 10, 13, 10, 0x2a2a30);
    } else {
        Box(c, x, y, 0, 0, 15, 15, stone);
        Box(c, x, y, 2, 0, 13, 15, wood);
        for (int i = 5; i <= 11; i += 3) Box(c, x, y, i, 0, i, 15, woodDark);
        Box(c, x, y, 2, 5, 13, 5, 0x2a2a30);
        Box(c, x, y, 11, 8, 12, 9, 0xe0b040);  // the ring
        Box(c, x, y, 0, 15, 15, 15, 0x3a3430);
    }
}

}  // namespace

void DrawDungeonMinichr(Canvas& c) {
    const Color skin = 0xf0c8a0;
    const Look looks[] = {
        {0xd8d8d8, skin, 0x6a5a48, 0xa08060, 0x3a3028, false, true, false, 0},           // old man
        {0x8a4a20, skin, 0xc06070, 0xf0e0c0, 0x5a3040, false, false, false, 0},          // town girl
        {0xe0a040, skin, 0x4a90c0, 0xf0f0f0, 0x3a4a60, false, false, false, 0},          // child
        {0x4a3020, skin, 0x4a7a3a, 0xe0c060, 0x3a2a18, false, false, false, 0},          // merchant
        {0xf0f0e8, skin, 0xe8e4d8, 0xd0a030, 0x8a8478, true, false, true, 0xd0a030},     // priest
        {0x6a2a18, skin, 0xa05a3a, 0xf0e8d8, 0x4a2a1a, false, false, false, 0},          // innkeeper
        {0x3a2a20, skin, 0x8a8c94, 0xc0a050, 0x4a4a50, false, false, true, 0xd0d8e0},    // warrior
        {0x5a3a7a, skin, 0x4a3a8a, 0xe0c060, 0x2a2040, true, false, true, 0x8a6a3a},     // mage
        {0x4a6a2a, skin, 0x5a7a3a, 0xa08050, 0x3a3020, false, false, true, 0x8a5a2a},    // archer
        {0x2a2a3a, skin, 0x3a4a7a, 0xd0d0d8, 0x2a2a3a, false, false, true, 0xc0c8d0},    // guard
    };
    for (int row = 0; row < 10; ++row) WalkerRow(c, row, looks[row]);
    // The companions who join on the way down, a bandit, and the shape a floor's guardian
    // shows on the map.
    const Look story[] = {
        {0xc06a20, skin, 0x3a8a4a, 0xe0d070, 0x4a3a28, false, false, true, 0xb0b8c0},    // ピコ
        {0xf0e8a0, skin, 0x6aa860, 0xf0f0d0, 0x3a5a30, false, false, true, 0x9a6a30},    // エルネ
        {0x8a6a3a, 0xa08050, 0xa07840, 0x60d0ff, 0x5a4a30, false, false, false, 0},      // ゴルド
        {0xe8d8b0, skin, 0xf0f0f4, 0x7080d0, 0xa0a0b0, true, false, true, 0xe0c060},     // セシリア
        {0x2a2018, skin, 0x6a4a2a, 0x8a2a20, 0x3a3020, false, true, true, 0xa0a0a8},     // 野盗
        {0x1a1020, 0x402030, 0x24142c, 0xe02030, 0x140a18, true, false, false, 0},       // 魔物の影
    };
    for (int i = 0; i < 6; ++i) WalkerRow(c, 10 + i, story[i]);
    // ホルテンシオ: a young swordsman, chestnut hair, blue cloak, a sword at his side.
    WalkerRow(c, kRegionPartyWalker.rect.top / 16, Look{0x7a4a22, skin, 0x2a5ab0, 0xe8d890, 0x2a2a40, false, false, true, 0xe0e8f0});
    // リゼル: a spell-caster in a red hood.
    WalkerRow(c, 51, Look{0xe0b060, skin, 0xb02a30, 0xf0e0b0, 0x4a2030, true, false, true, 0x9a6a3a});

    Stairs(c, 0, 27, true, 0);
    Stairs(c, 1, 27, false, 0);
    Stairs(c, 0, 28, true, 0x80e0ff);
    Chest(c, 2, 28, 0x9a5a24, 0xc89a40, false, false);
    Chest(c, 3, 28, 0x9a5a24, 0xc89a40, true, false);
    Chest(c, 4, 28, 0x4a5a7a, 0xa0a8b8, false, true);
    Chest(c, 5, 28, 0x4a5a7a, 0xa0a8b8, true, true);
    Chest(c, 6, 28, 0xc09020, 0xfff0a0, false, false);
    Chest(c, 7, 28, 0xc09020, 0xfff0a0, true, false);
    Sign(c, 8, 28);
    MagicCircle(c, 9, 28);
    MemoryStone(c, 10, 28);
    BlockedStairs(c, 11, 28);
    IncenseBurner(c, 13, 28);
    MonsterNest(c, 15, 28);
    Door(c, 12, 27, true);
    Door(c, 12, 28, false);
}

void DrawDungeonTiles(Canvas& c) {
    const auto& areas = AreaPalettes();
    for (size_t k = 0; k < areas.size(); ++k) {
        const AreaPalette& p = areas[k];
        int seed = static_cast<int>(k) * 13 + 1;
        int base = 140 * static_cast<int>(k + 1);
        int row = base / 20;
        for (int r = row - 6; r <= row - 2; ++r)
            for (int col : {0, 1, 2, 17, 19}) Tile(c, 20 * r + col, StoneWall, p, seed + r);
        Tile(c, base - 20, StoneWall, p, seed);
        Tile(c, base - 19, Water, p, seed);
        Tile(c, base, DrawFloorTile, p, seed);
        Tile(c, base + 2, MossFloor, p, seed + 2);
        Tile(c, base + 3, Flagstones, p, seed + 3);
        for (int id : {base, base + 2, base + 3}) Lighten(c, id, p);
    }
    DrawDungeonLooks(c);
}

// Band 22 (rows 5280..5519): the dark rock behind the labyrinth's maps, seen past the walls'
// outer edge.
void DrawDungeonBackground(Canvas& c) {
    const int top = kRegionLabyrinthRock.rect.top;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            double n = Noise(x / 9.0, y / 9.0, 71) * 0.6 + Noise(x / 3.0, y / 3.0, 72) * 0.4;
            Color px = n > 0.62 ? 0x1c1820 : n > 0.45 ? 0x141218 : 0x0c0a10;
            if (Hash(x, y, 73) > 0.995) px = 0x2a2630;
            c.Set(x, top + y, px);
        }
    }
}
void DrawDungeonEffect(Canvas&) {}
void DrawDungeonWindow(Canvas&) {}
