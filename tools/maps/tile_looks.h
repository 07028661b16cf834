// The looks of the labyrinth's authored maps: which cells of the map tile sheet (16x16 cells,
// 20 to a sheet row, tile t at column t % 20 of row t / 20) a look's floors, walls and water
// use. The map compiler picks each cell's tile from its neighbours; the picture generator
// draws these cells. Floors are cells the tile attribute table marks as floor; every other
// cell of a look is a wall to the walk rules.
//
// A map file names its look ("look b1") and draws with these characters:
//   #  wall          .  floor         ,  worn floor    :  inlaid floor
//   ~  water         T  a pillar or tree standing on the floor           (space) nothing
//   =  carpet (looks that have one: its border follows the carpet's outline)
//   [_]  the look's great feature, three cells of a wall front with floor below: the crypts'
//        sealed door, the mansion's gate seen from the deep, the great mirror, the throne
#pragma once

struct TileLook {
    const char* name;  // the map file's word
    int floors[3];     // plain, worn, inlaid
    int shadows[3];    // the same three floors in the shadow at the foot of a wall
    int wallRow;       // the first of the three sheet rows that hold its walls and water
    int carpet;        // the first of its sixteen carpet cells (floors), 0 when it has none
};

// Offsets of a look's walls and water from the first cell of its wall rows.
enum TileLookCell {
    // The top of a wall seen from above, by what lies around it: + 1 open above, + 2 open to
    // the right, + 4 a wall face below, + 8 open to the left.
    kLookTop = 0,
    kLookTopPlainB = 16,  // two more plain tops, mixed in by position
    kLookTopPlainC = 17,
    // The lit front of a wall with floor below it: + 1 open to the left, + 2 open to the right,
    // + 4 open above (a wall one cell thick shows its top above its front).
    kLookFace = 20,
    kLookFaceDecorA = 28,  // two more plain fronts, mixed in by position (a lamp, a worn patch)
    kLookFaceDecorB = 29,
    // Water, by its banks: + 1 above, + 2 right, + 4 below, + 8 left is not water.
    kLookWater = 40,
    kLookPillar = 56,  // the obstacle of the look: a pillar, a tree
    kLookCells = 57,
    // The look's great feature on a wall front, left, middle and right (looks of the deep).
    kLookFeatureLeft = 57,
    kLookFeatureMiddle = 58,
    kLookFeatureRight = 59,
};

// A carpet cell by its border: + 1 the carpet ends above, + 2 to the right, + 4 below, + 8 to
// the left.
inline constexpr int kCarpetCells = 16;

// The great hall under the town, the first floors, the moss-grown second floor and the misty
// forest floor; then the deep reaches: the sealed crypts' grey-blue stone, the demons' red rock
// lit by embers, the Mirage Mansion's pale marble halls (mirrors and red carpets) and the
// sealed king's hall in black and gold.
inline constexpr TileLook kTileLooks[] = {
    {"hall", {140, 142, 143}, {4620, 4621, 4622}, 225, 0},
    {"b1", {1980, 1981, 1982}, {2420, 2421, 2422}, 93, 0},
    {"b2", {2860, 2861, 2862}, {3300, 3301, 3302}, 137, 0},
    {"b3", {3740, 3741, 3742}, {4180, 4181, 4182}, 181, 0},
    {"sealed", {2163, 2164, 2165}, {2183, 2184, 2185}, 96, 0},
    {"deep", {2603, 2604, 2605}, {2623, 2624, 2625}, 100, 0},
    {"mansion", {3043, 3044, 3045}, {3063, 3064, 3065}, 103, 5260},
    {"throne", {3483, 3484, 3485}, {3503, 3504, 3505}, 115, 5300},
};
inline constexpr int kTileLookCount = sizeof(kTileLooks) / sizeof(kTileLooks[0]);

inline constexpr int LookCell(const TileLook& look, int offset) { return 20 * look.wallRow + offset; }
