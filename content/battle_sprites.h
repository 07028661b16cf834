// Where every unit's battle sprite lies on the unit sheet (chr64.enc, 960 x 1536). A unit's
// cell k is drawn from ((column + k) * width, row * height), so a strip of n cells covers
// x (column * width) .. ((column + n) * width) and y (row * height) .. ((row + 1) * height).
// The unit definitions take their sprite fields from this table and the picture generator
// paints each strip where the table puts it, so the two cannot disagree.
//
// The sheet is cut in three bands, each a whole number of rows of its cell height:
//   y    0 ..  575  rows 0..11 of 48:  the cast (rows 0..3, two members a row) and the
//                   monsters of random battles (rows 4..11, five a row)
//   y  576 ..  767  rows 9..11 of 64:  the guardian machine and the 64 x 64 bosses (the demon
//                   general, the king of kings)
//   y  768 .. 1535  rows 8..15 of 96:  the 144 x 96 bosses and the 96 x 96 chasers; the last
//                   row of 96 (y 1440) holds rows 30 and 31 of 48, the other looks of the
//                   adventurer made at the guild
// This header holds data only: the game and the generator both include it.
#pragma once

// The cells of a party member's strip, in this order. The party faces left.
enum PartyCell {
    kPartyIdle0 = 0,      // standing
    kPartyIdle1,          // standing, breathing in
    kPartyRun0,           // the dash towards the foe
    kPartyRun1,
    kPartyWindup,         // weapon drawn back
    kPartyStrike,         // the blow lands (the attack strikes on this cell)
    kPartyFollow,         // follow-through
    kPartyChargeWindup,   // the charged second swing: weapon raised high
    kPartyChargeStrike,   // ... and brought down (strikes on this cell)
    kPartyCrouch,         // before the leap home
    kPartyLeap,           // in the air
    kPartyLand,           // landing, knees bent
    kPartyRise,           // standing up from the landing
    kPartyKneel,          // on one knee: the first cell of the revival
    kPartyCellCount
};

// The cells of a monster's strip. Monsters face right.
enum MonsterCell {
    kMonsterIdle0 = 0,
    kMonsterIdle1,
    kMonsterIdle2,
    kMonsterWindup,       // gathering itself
    kMonsterStrike,       // the attack strikes on this cell
    kMonsterRecover,      // after the blow
    kMonsterCellCount
};

// The anchor is how far left and up of its place a sprite is drawn (0, 0: the place is the
// cell's top-left corner). A party member larger than 32 x 48 is raised by its height beyond
// 48, so that its feet stand on the line of the others (and the pointer under the acting
// member falls at its feet), and moved left as far as it takes to stay clear of the screen's
// right edge in the rear place (280 + 64 - 24 = 320).
struct BattleSpriteSlot {
    int nUnitId;
    int nCellWidth, nCellHeight;
    int nColumn, nRow;
    int nCellCount;
    int nAnchorX = 0, nAnchorY = 0;
};

constexpr int kChr64Width = 960;
constexpr int kChr64Height = 1536;

// Five monster strips to a row of 48, from row 4.
constexpr int MonsterColumn(int nIndex) { return (nIndex % 5) * kMonsterCellCount; }
constexpr int MonsterRow(int nIndex) { return 4 + nIndex / 5; }

inline constexpr BattleSpriteSlot kBattleSprites[] = {
    // The cast, 32 x 48.
    {32, 32, 48, 0, 0, kPartyCellCount},    // ホルテンシオ
    {35, 32, 48, 14, 0, kPartyCellCount},   // リゼル
    {11, 32, 48, 0, 1, kPartyCellCount},    // ガルヴァン
    {12, 32, 48, 14, 1, kPartyCellCount},   // ガルヴァン, risen again
    {1, 32, 48, 0, 2, kPartyCellCount},     // セシリア
    {5, 32, 48, 14, 2, kPartyCellCount},    // ピコ
    {31, 32, 48, 0, 3, kPartyCellCount},    // エルネ
    {80, 32, 48, 14, 3, kPartyCellCount},   // the adventurer made at the guild
    // The guardian machine, 64 x 64, row 9 of 64 (y 576).
    {2, 64, 64, 0, 9, kPartyCellCount, 24, 16},  // ゴルド
    // Monsters of random battles, 32 x 48, in id order.
    {100, 32, 48, MonsterColumn(0), MonsterRow(0), kMonsterCellCount},
    {101, 32, 48, MonsterColumn(1), MonsterRow(1), kMonsterCellCount},
    {102, 32, 48, MonsterColumn(2), MonsterRow(2), kMonsterCellCount},
    {103, 32, 48, MonsterColumn(3), MonsterRow(3), kMonsterCellCount},
    {104, 32, 48, MonsterColumn(4), MonsterRow(4), kMonsterCellCount},
    {105, 32, 48, MonsterColumn(5), MonsterRow(5), kMonsterCellCount},
    {106, 32, 48, MonsterColumn(6), MonsterRow(6), kMonsterCellCount},
    {107, 32, 48, MonsterColumn(7), MonsterRow(7), kMonsterCellCount},
    {108, 32, 48, MonsterColumn(8), MonsterRow(8), kMonsterCellCount},
    {109, 32, 48, MonsterColumn(9), MonsterRow(9), kMonsterCellCount},
    {110, 32, 48, MonsterColumn(10), MonsterRow(10), kMonsterCellCount},
    {111, 32, 48, MonsterColumn(11), MonsterRow(11), kMonsterCellCount},
    {113, 32, 48, MonsterColumn(12), MonsterRow(12), kMonsterCellCount},
    {114, 32, 48, MonsterColumn(13), MonsterRow(13), kMonsterCellCount},
    {115, 32, 48, MonsterColumn(14), MonsterRow(14), kMonsterCellCount},
    {116, 32, 48, MonsterColumn(15), MonsterRow(15), kMonsterCellCount},
    {117, 32, 48, MonsterColumn(16), MonsterRow(16), kMonsterCellCount},
    {118, 32, 48, MonsterColumn(17), MonsterRow(17), kMonsterCellCount},
    {119, 32, 48, MonsterColumn(18), MonsterRow(18), kMonsterCellCount},
    {120, 32, 48, MonsterColumn(19), MonsterRow(19), kMonsterCellCount},
    {121, 32, 48, MonsterColumn(20), MonsterRow(20), kMonsterCellCount},
    {122, 32, 48, MonsterColumn(21), MonsterRow(21), kMonsterCellCount},
    {123, 32, 48, MonsterColumn(22), MonsterRow(22), kMonsterCellCount},
    {124, 32, 48, MonsterColumn(23), MonsterRow(23), kMonsterCellCount},
    {125, 32, 48, MonsterColumn(24), MonsterRow(24), kMonsterCellCount},
    {126, 32, 48, MonsterColumn(25), MonsterRow(25), kMonsterCellCount},
    {127, 32, 48, MonsterColumn(26), MonsterRow(26), kMonsterCellCount},
    {128, 32, 48, MonsterColumn(27), MonsterRow(27), kMonsterCellCount},
    {129, 32, 48, MonsterColumn(28), MonsterRow(28), kMonsterCellCount},
    {130, 32, 48, MonsterColumn(29), MonsterRow(29), kMonsterCellCount},
    {131, 32, 48, MonsterColumn(30), MonsterRow(30), kMonsterCellCount},
    {132, 32, 48, MonsterColumn(31), MonsterRow(31), kMonsterCellCount},
    {133, 32, 48, MonsterColumn(32), MonsterRow(32), kMonsterCellCount},
    {134, 32, 48, MonsterColumn(33), MonsterRow(33), kMonsterCellCount},
    {135, 32, 48, MonsterColumn(34), MonsterRow(34), kMonsterCellCount},
    {136, 32, 48, MonsterColumn(35), MonsterRow(35), kMonsterCellCount},
    // The three wanderers of the shifting floors.
    {293, 32, 48, MonsterColumn(36), MonsterRow(36), kMonsterCellCount},
    {294, 32, 48, MonsterColumn(37), MonsterRow(37), kMonsterCellCount},
    {295, 32, 48, MonsterColumn(38), MonsterRow(38), kMonsterCellCount},
    // The demon general, 64 x 64, row 10 of 64 (y 640): an event boss for slot 5.
    {137, 64, 64, 0, 10, kMonsterCellCount},
    // The king of kings, 64 x 64, row 11 of 64 (y 704): the last guardian of the road, slot 5.
    {144, 64, 64, 0, 11, kMonsterCellCount},
    // Floor and story bosses, 144 x 96, one a row of 96 from y 768: slot 12's size.
    {112, 144, 96, 0, 8, kMonsterCellCount},   // the first floor boss
    {141, 144, 96, 0, 9, kMonsterCellCount},
    {142, 144, 96, 0, 10, kMonsterCellCount},
    {143, 144, 96, 0, 11, kMonsterCellCount},
    {138, 144, 96, 0, 12, kMonsterCellCount},  // the sealed king
    // The chasers of the shifting floors, 96 x 96.
    {139, 96, 96, 0, 13, kMonsterCellCount},
    {140, 96, 96, 0, 14, kMonsterCellCount},
};

// The adventurer made at the guild looks as the player chose at creation: one strip per look,
// in the order of the looks' faces. The first is unit 80's own slot above.
inline constexpr BattleSpriteSlot kHeroAppearanceSprites[] = {
    {80, 32, 48, 14, 3, kPartyCellCount},
    {80, 32, 48, 0, 30, kPartyCellCount},
    {80, 32, 48, 14, 30, kPartyCellCount},
    {80, 32, 48, 0, 31, kPartyCellCount},
};

constexpr int kBattleSpriteCount = static_cast<int>(sizeof(kBattleSprites) / sizeof(kBattleSprites[0]));

// The story's own guardians wear the strip of the monster they are met as: {unit, the unit
// whose strip it wears}. The generator paints each strip once, for the unit that owns it.
struct BattleSpriteAlias {
    int nUnitId;
    int nLooksLike;
};
inline constexpr BattleSpriteAlias kBattleSpriteAliases[] = {
    {150, 130}, {151, 129},              // the sister's camp: the ghosts
    {152, 133}, {153, 132},              // the deep's gate: the vanguard
    {154, 135}, {155, 139}, {156, 134},  // the great stairs: the shades and their chaser
    {157, 140},                          // the shifting hall: the chaser
    {158, 137}, {159, 134},              // the mansion: the general and his shades
    {161, 140},                          // the starlit gallery: its guardian, the chaser it remembers
    {163, 137},                          // the old kings' tomb: the general's echo
    {174, 125}, {175, 128}, {176, 118},  // the sealed crypt's dead and sentries, met at the
    {177, 126}, {178, 129}, {179, 127},  // level of the party that comes down to them
    {180, 131}, {181, 127}, {182, 130},  // the deep's gate and the great stairs: its monsters
    {183, 132}, {184, 134}, {185, 133},  // at the level of the party the road brings
    {186, 134}, {187, 135},              // the shifting corridor's shades, likewise
    {164, 139}, {165, 140},              // 虹の迷宮: the chasers of the first, third, fourth
    {166, 140}, {167, 140},              // and fifth reaches
    {168, 141}, {169, 142}, {170, 143},  // 虹の迷宮: the reaches' bosses, the labyrinth's
    {171, 137}, {172, 137}, {173, 138},  // echoes of the old road's guardians
};

// The slot of a unit (or of the unit it looks like), or nullptr when it has no battle sprite.
constexpr const BattleSpriteSlot* FindBattleSprite(int nUnitId) {
    for (const BattleSpriteAlias& a : kBattleSpriteAliases) {
        if (a.nUnitId == nUnitId) nUnitId = a.nLooksLike;
    }
    for (const BattleSpriteSlot& s : kBattleSprites) {
        if (s.nUnitId == nUnitId) return &s;
    }
    return nullptr;
}
