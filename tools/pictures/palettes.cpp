/*
 * Supplies the colour ramps of the game's areas and paints 16 by 16 wall, floor and water tiles
 * with them. A caller picks a palette from the list and hands it to a tile painter with a position
 * and a seed. The painter works out a brightness t for a pixel and Dither turns it into a ramp
 * colour. Texture and dithering use canvas coordinates, so one seed can look different at another
 * position.
 */
#include <cmath>

#include "tools/pictures/art.h"

namespace art {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. An area's position in it is its index, so reordering the rows changes which palette
// an index gives.
const std::vector<AreaPalette>& AreaPalettes() {
    static const std::vector<AreaPalette> kAreas = {
        {"上層　石と灯火", Ramp({0x1c1814, 0x5a5048, 0x9a8e80, 0xd0c4b0}, 5), Ramp({0x24201c, 0x4e4438, 0x807060}, 4),
         Ramp({0x0c1828, 0x1e4870, 0x4a88b8}, 4), Ramp({0x6a3008, 0xe09030, 0xfff0a0}, 3)},
        {"妖精の森", Ramp({0x0c1a10, 0x2a5030, 0x5a8a48, 0xa8c878}, 5), Ramp({0x1a1408, 0x4a3a20, 0x7a6838}, 4),
         Ramp({0x06201e, 0x1a6058, 0x58b0a0}, 4), Ramp({0x803060, 0xe070b0, 0xffd0f0}, 3)},
        {"古の工房", Ramp({0x101418, 0x38444e, 0x6a7a86, 0xaab8c0}, 5), Ramp({0x1a1a1c, 0x3a3a40, 0x60606a}, 4),
         Ramp({0x101a08, 0x3a5a10, 0x80a030}, 4), Ramp({0x5a3c08, 0xd0a030, 0xfff4b0}, 3)},
        {"封印の階", Ramp({0x120e1a, 0x3e3450, 0x7a6e90, 0xc8c0d8}, 5), Ramp({0x141018, 0x30283a, 0x54486a}, 4),
         Ramp({0x100818, 0x3a1e58, 0x7a50a8}, 4), Ramp({0x305060, 0x80d0e0, 0xe8ffff}, 3)},
        {"深層", Ramp({0x140606, 0x4a1414, 0x883020, 0xc87050}, 5), Ramp({0x100808, 0x2e1410, 0x502a20}, 4),
         Ramp({0x401000, 0xc04010, 0xffc040}, 4), Ramp({0x400818, 0xc02040, 0xff90a0}, 3)},
        {"蜃気楼の館", Ramp({0x141a1e, 0x4a5c64, 0x90a8b0, 0xe8f0f0}, 5), Ramp({0x2a2420, 0x5e5248, 0x9a8a78}, 4),
         Ramp({0x082028, 0x207080, 0x70d0e0}, 4), Ramp({0x604818, 0xe8c060, 0xffffe0}, 3)},
        {"王の中の王への道", Ramp({0x08060c, 0x241c30, 0x4a3c5a, 0x84749a}, 5), Ramp({0x0c0a10, 0x221c2a, 0x3e3448}, 4),
         Ramp({0x06040a, 0x28103a, 0x6a2a90}, 4), Ramp({0x5a4008, 0xd8b040, 0xfff6c0}, 3)},
        {"揺らぐ迷路", Ramp({0x080c1c, 0x1e2a58, 0x3c5496, 0x7c98d8}, 5), Ramp({0x0a0c14, 0x1a2030, 0x2e3850}, 4),
         Ramp({0x041020, 0x0e3860, 0x2a80c0}, 4), Ramp({0x105060, 0x40e0ff, 0xe0ffff}, 3)},
    };
    return kAreas;
}

void DrawWallTile(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    // Two courses of bricks, offset by half a brick, with dark mortar and lit top edges.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            int course = j / 8, row = j % 8;
            // The second course shifts by four pixels: i = 3 gives col 7, a joint, so its half
            // bricks at the left and right edges meet when tiles stand side by side.
            int col = (i + (course % 2) * 4) % 8;
            Color px;
            if (row == 7 || col == 7) {
                px = p.wall[0];
            } else {
                int brick = (i + (course % 2) * 4) / 8 + course * 3;
                // With both random terms at their middle, t is 0.45; the top left pixel of a brick
                // rises to 0.82 and its lower edge falls to 0.25.
                double t = 0.45 + (Hash(brick, seed, 31) - 0.5) * 0.25 + (Noise((x + i) / 3.0, (y + j) / 3.0, seed) - 0.5) * 0.3;
                if (row == 0) t += 0.25;
                if (col == 0) t += 0.12;
                if (row == 6 || col == 6) t -= 0.2;
                px = Dither(p.wall, t, x + i, y + j);
            }
            c.Set(x + i, y + j, px);
        }
}

void DrawFloorTile(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    // Four worn flagstones with cracks here and there.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            bool seam = (i % 8 == 7) || (j % 8 == 7);
            double t = 0.5 + (Fractal((x + i) / 5.0, (y + j) / 5.0, seed + 3, 2) - 0.5) * 0.6;
            if (i % 8 == 0 || j % 8 == 0) t += 0.15;
            Color px = seam ? p.floor[0] : Dither(p.floor, t, x + i, y + j);
            // Cracks are single pixels in the seam colour, picked by a hash of the position.
            if (!seam && Hash(x + i, y + j, seed + 9) > 0.985) px = p.floor[0];
            c.Set(x + i, y + j, px);
        }
}

void DrawWaterTile(Canvas& c, int x, int y, const AreaPalette& p, int seed) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            // The inner sine bends the wave fronts from row to row, and the seed shifts its phase.
            double wave = std::sin((i + x) * 0.8 + std::sin((j + y) * 0.9 + seed) * 1.5);
            double t = 0.35 + wave * 0.2 + (j < 2 ? 0.2 : 0);
            Color px = Dither(p.water, t, x + i, y + j);
            // Glints sit on wave crests in rows 1, 5, 9 and 13, which keeps them as short separate
            // dashes.
            if (wave > 0.93 && (j % 4) == 1) px = p.water.back();
            c.Set(x + i, y + j, px);
        }
}

}  // namespace art
