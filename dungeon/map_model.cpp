/*
 * Holds the map state that floor entry, the maze and the mission clear share, and tells floor
 * tiles from walls. The tile answer starts as a list of inclusive id ranges, which is expanded on
 * first use into one value per id, so that a later lookup costs a bounds check and an array read.
 * A reset returns the party's place and progress to their starting values but does not touch floor
 * records or terrain.
 */
#include "dungeon/map_model.h"

#include <cstring>

// Not a plain copy of the loaded data: EnterGeneratedFloor writes the carved width and height into
// the record after LoadFloorInfo.
FloorRecord g_floorRecords[kMapSlots];
int32_t g_terrain[kMapSlots][kMapRows][kMapCols];
// Holds object slot numbers by [row][column]. PlaceMaze writes 0 where a mark gets no object, so 0
// stands for an empty cell.
uint32_t g_occupancy[kMapRows][kMapCols];
ProgressTables g_progressTables;
// Either a map slot 0..49 or a request of 10000 + d, which EnterGeneratedFloor reduces to d.
int g_nMapId = 0;
int g_nFloor = 0;
int g_nGeneratedDungeon = -1;
int g_nDungeonState = 0;
int g_nScrollX = 0;
int g_nScrollY = 0;
int g_nPartyBaseX = 0;
int g_nPartyBaseY = 0;
int g_nCurrentFieldMusic = -1;

namespace {

// The floor tiles of the map tile sheet, as inclusive ranges; every other tile is a wall.
const int kFloorRanges[][2] = {
    {140, 140},
    {142, 143},
    {280, 280},
    {282, 283},
    {420, 420},
    {422, 423},
    {560, 560},
    {562, 563},
    {700, 700},
    {702, 703},
    {840, 840},
    {842, 843},
    {980, 980},
    {982, 983},
    {1120, 1120},
    {1122, 1123},
    {1260, 1260},
    {1262, 1263},
    {1400, 1400},
    {1402, 1403},
    {1540, 1540},
    {1542, 1543},
    {1680, 1680},
    {1682, 1683},
    {1723, 1725},
    {1743, 1748},
    {1763, 1765},
    {1783, 1784},
    {1803, 1804},
    {1823, 1824},
    {1840, 1840},
    {1843, 1843},
    {1980, 1982},
    {2163, 2165},
    {2183, 2188},
    {2203, 2205},
    {2223, 2224},
    {2243, 2244},
    {2263, 2264},
    {2280, 2280},
    {2283, 2283},
    {2420, 2422},
    {2603, 2605},
    {2623, 2628},
    {2643, 2645},
    {2663, 2664},
    {2683, 2684},
    {2703, 2704},
    {2720, 2720},
    {2723, 2723},
    {2860, 2862},
    {3043, 3045},
    {3063, 3068},
    {3083, 3085},
    {3103, 3104},
    {3123, 3124},
    {3143, 3144},
    {3160, 3160},
    {3163, 3163},
    {3300, 3302},
    {3483, 3485},
    {3503, 3508},
    {3523, 3525},
    {3543, 3544},
    {3563, 3564},
    {3583, 3584},
    {3600, 3600},
    {3603, 3603},
    {3740, 3742},
    {3923, 3925},
    {3943, 3948},
    {3963, 3965},
    {3983, 3984},
    {4003, 4004},
    {4023, 4024},
    {4040, 4042},
    {4180, 4182},
    {4322, 4322},
    {4326, 4326},
    {4342, 4346},
    {4363, 4365},
    {4383, 4388},
    {4403, 4405},
    {4423, 4424},
    {4443, 4444},
    {4463, 4464},
    {4480, 4481},
    {4483, 4483},
    {4603, 4608},
    {4620, 4622},
    {4828, 4836},
    {4841, 4841},
    {4848, 4856},
    {4868, 4876},
    {4888, 4896},
    {4908, 4916},
    {4918, 4918},
    {4921, 4921},
    {4924, 4924},
    {4928, 4936},
    {4944, 4944},
    {5029, 5029},
    {5032, 5032},
    {5035, 5035},
    {5038, 5038},
    {5149, 5149},
    {5152, 5152},
    {5155, 5155},
    {5158, 5158},
    {5234, 5236},
    {5260, 5276},
    {5280, 5293},
    {5300, 5316},
    {5480, 5482},
    {5487, 5487},
    {5500, 5502},
    {5504, 5504},
    {5507, 5507},
    {5509, 5511},
    {5520, 5522},
    {5524, 5524},
    {5527, 5527},
    {5628, 5636},
    {5641, 5641},
    {5648, 5656},
    {5668, 5676},
    {5688, 5696},
    {5708, 5716},
    {5718, 5718},
    {5721, 5721},
    {5724, 5724},
    {5728, 5736},
    {5744, 5744},
    {5829, 5829},
    {5832, 5832},
    {5835, 5835},
    {5838, 5838},
    {5949, 5949},
    {5952, 5952},
    {5955, 5955},
    {5958, 5958},
    {6080, 6119},
    {6129, 6131},
    {6136, 6138},
    {6280, 6282},
    {6287, 6287},
    {6300, 6302},
    {6304, 6304},
    {6307, 6307},
    {6309, 6311},
    {6320, 6322},
    {6324, 6324},
    {6327, 6327}
};

// Every id starts as wall, then the ranges overwrite their ids with floor, so an id missing from
// the list stays solid. The fill does not check its index: a range must end below kTileCount.
struct TileAttributeTable {
    uint32_t values[kTileCount];
    TileAttributeTable() {
        for (uint32_t& v : values) v = kTileWall;
        for (const auto& r : kFloorRanges) {
            for (int id = r[0]; id <= r[1]; ++id) values[id] = kTileFloor;
        }
    }
};

// The local static is built at the first call, so a lookup does not depend on the order in which
// globals are initialised.
const TileAttributeTable& Attributes() {
    static const TileAttributeTable table;
    return table;
}

}  // namespace

uint32_t TileAttribute(int tileId) {
    if (tileId < 0 || tileId >= kTileCount) return kTileWall;
    return Attributes().values[tileId];
}

// A page borrowed by a generated floor is not put back here; RestoreBorrowedSlot does that.
void ResetMapState() {
    std::memset(g_occupancy, 0, sizeof g_occupancy);
    std::memset(&g_progressTables, 0, sizeof g_progressTables);
    g_nMapId = 0;
    g_nFloor = 0;
    g_nGeneratedDungeon = -1;
    g_nDungeonState = 0;
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nPartyBaseX = 0;
    g_nPartyBaseY = 0;
    g_nCurrentFieldMusic = -1;
}

// Base (-5, -7) is cell (5, 7) and passes. A baseX of -79 is the last column, while -80 or 1 is
// off the map.
bool IsPartyBase(int baseX, int baseY) {
    return baseX <= 0 && baseX > -kMapCols && baseY <= 0 && baseY > -kMapRows;
}
