/*
 * Rewrites the solid cells of a maze as wall tiles by testing their neighbours against tables of
 * offsets from the base b. AutoTileMaze starts a run: it sets the base, copies the maze into
 * g_tileLayer and picks the passes for the base's group. The rule passes read g_tileLayer, write
 * g_tileWork and copy it back at the end of a stage, so no cell sees a result of its own stage.
 * AutoTileCorners works in place on what they leave and therefore comes last.
 */
#include "dungeon/auto_tile.h"

#include <cstring>

#include "frame/in_range.h"

const int g_simpleTilesets[kSimpleTilesetCount] = {
    5280, 5281, 5282, 5283, 5284, 5285, 5286, 5287, 5288, 5289, 5290, 5291, 5292, 5293,
    5294, 5295, 5296, 5297, 5298, 5299, 6080, 6081, 6082, 6083, 6084, 6085, 6086, 6087,
    6088, 6089, 6090, 6091, 6092, 6093, 6094, 6095, 6096, 6097, 6098, 6099,
};

const int g_autoTilesets[kAutoTilesetCount] = {
    140, 280, 420, 560, 700, 840, 980, 1120, 1260, 1400,
    1540, 1680, 1840, 2280, 2720, 3160, 3600, 4040, 4480,
};

MazeGrid g_tileLayer;
MazeGrid g_tileWork;
int g_nAutoTileset = 0;

namespace {

// What a position of a pattern asks of its cell.
enum Want : int {
    kAnyCell,   // any value
    kFloor,     // exactly the base b
    kNotFloor,  // anything but b
    kExactly,   // exactly b + offset
};

struct Cell {
    int want;
    int offset;
};

constexpr Cell A{kAnyCell, 0};
constexpr Cell F{kFloor, 0};
constexpr Cell N{kNotFloor, 0};
constexpr Cell E(int offset) { return Cell{kExactly, offset}; }

// A block pattern: the result (b + offset) when the anchor cell holds b and the nine cells of
// the block fit, rows from above to below, each from left to right.
struct BlockPattern {
    int result;
    // The anchor is tested apart from the block because it can lie outside it, as with +3, three
    // rows down.
    int anchorDy, anchorDx;
    Cell block[3][3];
};

// Every centre is N, so floor cells never change and the floor that all rules test stays fixed.
// With b 140, a cell with floor above, left and up-left, and none in the three rows below, has 21
// from the edge rules; the first pattern makes it 20.
const BlockPattern kBlockPatterns[16] = {
    {-120, -1, -1, {{F, F, A}, {F, N, A}, {A, A, A}}},
    {-118, -1, +1, {{A, F, F}, {A, N, F}, {A, A, A}}},
    {-80, +3, 0, {{A, N, A}, {F, N, N}, {F, E(-58), N}}},
    {-78, +3, 0, {{A, N, A}, {N, N, F}, {N, E(-58), F}}},
    {-80, +3, 0, {{A, N, A}, {E(-58), N, N}, {A, E(-58), N}}},
    {-78, +3, 0, {{A, N, A}, {N, N, E(-58)}, {N, E(-58), A}}},
    {-80, +3, 0, {{A, N, A}, {E(-38), N, N}, {A, E(-58), N}}},
    {-78, +3, 0, {{A, N, A}, {N, N, E(-38)}, {N, E(-58), A}}},
    {-100, +1, -1, {{E(-58), N, N}, {N, N, N}, {F, E(-100), N}}},
    {-98, +1, +1, {{N, N, E(-58)}, {N, N, N}, {N, E(-98), F}}},
    {-100, +1, -1, {{E(-58), N, N}, {N, N, N}, {F, E(-80), N}}},
    {-98, +1, +1, {{N, N, E(-58)}, {N, N, N}, {N, E(-78), F}}},
    {-100, +2, -1, {{N, N, N}, {E(-58), N, N}, {E(-38), E(-100), N}}},
    {-98, +2, +1, {{N, N, N}, {N, N, E(-58)}, {N, E(-98), E(-38)}}},
    {-100, +2, -1, {{N, N, N}, {E(-58), N, N}, {E(-38), E(-80), N}}},
    {-98, +2, +1, {{N, N, N}, {N, N, E(-58)}, {N, E(-78), E(-38)}}},
};

// A corner pattern: its result is written in place when the nine cells fit.
struct CornerPattern {
    int result;
    Cell block[3][3];
};

// Every centre is A, so only one vertical and one horizontal neighbour decide, whatever the cell
// itself holds. With b 140 the first pattern wants 61 to the right and 42 below, and gives 37.
const CornerPattern kCornerPatterns[16] = {
    {-103, {{A, A, A}, {A, A, E(-79)}, {A, E(-98), A}}},
    {-103, {{A, A, A}, {A, A, E(-79)}, {A, E(-78), A}}},
    {-103, {{A, A, A}, {A, A, E(-78)}, {A, E(-98), A}}},
    {-103, {{A, A, A}, {A, A, E(-78)}, {A, E(-78), A}}},
    {-63, {{A, E(-98), A}, {A, A, E(-119)}, {A, A, A}}},
    {-63, {{A, E(-98), A}, {A, A, E(-118)}, {A, A, A}}},
    {-63, {{A, E(-118), A}, {A, A, E(-119)}, {A, A, A}}},
    {-63, {{A, E(-118), A}, {A, A, E(-118)}, {A, A, A}}},
    {-101, {{A, A, A}, {E(-79), A, A}, {A, E(-100), A}}},
    {-101, {{A, A, A}, {E(-79), A, A}, {A, E(-80), A}}},
    {-101, {{A, A, A}, {E(-80), A, A}, {A, E(-100), A}}},
    {-101, {{A, A, A}, {E(-80), A, A}, {A, E(-80), A}}},
    {-61, {{A, E(-100), A}, {E(-119), A, A}, {A, A, A}}},
    {-61, {{A, E(-100), A}, {E(-120), A, A}, {A, A, A}}},
    {-61, {{A, E(-120), A}, {E(-119), A, A}, {A, A, A}}},
    {-61, {{A, E(-120), A}, {E(-120), A, A}, {A, A, A}}},
};

// The edge rules: a solid cell takes the result when the neighbour at (dy, dx) is floor; a later
// rule overrides an earlier one.
struct EdgeRule {
    int dy, dx, result;
};

// The order is the priority. With b 140, a cell with floor to its right and directly below first
// gets 42, then 102, and keeps 102.
const EdgeRule kEdgeRules[6] = {
    {0, +1, -98},   // floor to the right
    {0, -1, -100},  // floor to the left
    {-1, 0, -119},  // floor above
    {+3, 0, -79},   // floor three rows below: the top of a wall face
    {+2, 0, -58},   // two rows below: its middle
    {+1, 0, -38},   // directly below: its foot
};

// The simple group's results.
const int kSimpleWallBelowFloor = 160;
const int kSimpleFaceAboveFloor = 200;

int Layer(int row, int column) {
    // Outside the grid counts as solid, so rules that look up to three rows away need no border
    // cases.
    if (!InRange(row, 0, kMapRows - 1) || !InRange(column, 0, kMapCols - 1)) return 0;
    return g_tileLayer[row][column];
}

bool Fits(const Cell& want, int value) {
    int b = g_nAutoTileset;
    switch (want.want) {
        case kFloor: return value == b;
        case kNotFloor: return value != b;
        case kExactly: return value == b + want.offset;
        default: return true;
    }
}

bool BlockFits(const Cell (&block)[3][3], int row, int column) {
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (!Fits(block[j][i], Layer(row - 1 + j, column - 1 + i))) return false;
    return true;
}

bool Contains(const int* list, int count, int b) {
    for (int i = 0; i < count; ++i)
        if (list[i] == b) return true;
    return false;
}

void CopyWorkToLayer() { std::memcpy(g_tileLayer, g_tileWork, sizeof g_tileLayer); }

}  // namespace

void ResetAutoTileState() {
    std::memset(g_tileLayer, 0, sizeof g_tileLayer);
    std::memset(g_tileWork, 0, sizeof g_tileWork);
    g_nAutoTileset = 0;
}

bool IsSimpleTileset(int b) { return Contains(g_simpleTilesets, kSimpleTilesetCount, b); }

bool IsAutoTileset(int b) { return Contains(g_autoTilesets, kAutoTilesetCount, b); }

bool IsSolidBlock(int row, int column) {
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            if (Layer(row + j, column + i) != 0) return false;
    return true;
}

bool MatchCornerPattern(int k, int row, int column) {
    if (!InRange(k, 0, 15)) return false;
    return BlockFits(kCornerPatterns[k].block, row, column);
}

void AutoTileSimple() {
    int b = g_nAutoTileset;
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapCols; ++column) {
            int v = Layer(row, column);
            if (v == 0) {
                // With floor on both sides the second test wins: for b 5280 the cell becomes 5480,
                // not 5440.
                if (Layer(row - 1, column) == b) v = b + kSimpleWallBelowFloor;
                if (Layer(row + 1, column) == b) v = b + kSimpleFaceAboveFloor;
            }
            g_tileWork[row][column] = v;
        }
    CopyWorkToLayer();
}

void AutoTilePass() {
    int b = g_nAutoTileset;
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapCols; ++column) {
            int v = Layer(row, column);
            // Only cells still 0 take an edge, so a second call keeps the pieces already placed.
            if (v == 0) {
                for (const EdgeRule& rule : kEdgeRules)
                    if (Layer(row + rule.dy, column + rule.dx) == b) v = b + rule.result;
            }
            g_tileWork[row][column] = v;
        }
    CopyWorkToLayer();

    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapCols; ++column) {
            int v = Layer(row, column);
            // No early exit: when several patterns fit, the last one in the table decides. The
            // cell's earlier edge piece is replaced.
            for (const BlockPattern& p : kBlockPatterns)
                if (Layer(row + p.anchorDy, column + p.anchorDx) == b && BlockFits(p.block, row, column))
                    v = b + p.result;
            g_tileWork[row][column] = v;
        }
    CopyWorkToLayer();
}

void AutoTileCorners() {
    int b = g_nAutoTileset;
    for (int column = 0; column < kMapCols; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            // Nine zeros fit no corner pattern for a listed auto base: the smallest, 140, with the
            // lowest offset, -120, still asks for 20.
            if (IsSolidBlock(row, column)) continue;
            for (int k = 0; k < 16; ++k)
                if (MatchCornerPattern(k, row, column)) g_tileLayer[row][column] = b + kCornerPatterns[k].result;
        }
}

void AutoTileMaze(int tileset) {
    g_nAutoTileset = tileset;
    // Floor is recognised by equality with the base, so the maze must have been carved with this
    // same tileset number.
    std::memcpy(g_tileLayer, g_mazeCells, sizeof g_tileLayer);
    if (IsSimpleTileset(tileset)) {
        AutoTileSimple();
    } else if (IsAutoTileset(tileset)) {
        AutoTilePass();
        // Offsets -80 and -78 come only from block patterns, never from edge rules. Patterns that
        // ask for them below the cell can first fit in this second pass.
        AutoTilePass();
        AutoTileCorners();
    }
}
