// Writing the labyrinth's map objects and the story's scenes: people to talk to, stairs and
// circles, chests, memory stones, and the scene events of the chapters.
//
// Sprites are cells of the small-character sheet (16x16 cells, 20 columns; the layout is
// drawn in tools/pictures/art_dungeon.cpp). A person uses the eight cells from its column:
// facing (0 down, 2 up, 4 left, 6 right) + walking frame.
#pragma once

#include <initializer_list>

#include "content/content_set.h"

struct Place {
    int nColumn, nRow;
};

// Cells of the small-character sheet.
namespace mini {
// People: the row of a walking figure (column 1).
const int kOldMan = 0, kTownGirl = 1, kChild = 2, kMerchant = 3, kPriest = 4, kInnkeeper = 5;
const int kWarrior = 6, kMage = 7, kArcher = 8, kGuard = 9;
const int kPico = 10, kErne = 11, kGold = 12, kCecilia = 13, kBandit = 14, kGuardian = 15;
// Things, on rows 27 and 28 (the second cell of a chest is the opened one).
const Place kStairsDown{0, 27}, kStairsUp{1, 27};
const Place kChest{2, 28}, kLockedChest{4, 28}, kSign{8, 28}, kCircle{9, 28}, kStone{10, 28};
const Place kFallenRock{11, 28};
const Place kIncenseBurner{13, 28}, kMonsterNest{15, 28};
}  // namespace mini

// An object at a cell with a sprite, present, everything else 0.
EventRecord MapObject(const char* name, Place at, int spriteCol, int spriteRow);

// Someone to talk to (kind 2). Movement 4 turns to the speaker; 2 wanders; 0 stands as drawn.
EventRecord Person(const char* name, Place at, int spriteCol, int spriteRow, int facing,
                   std::initializer_list<int> script, int moveType = 4);

// Stairs, exits and circles: stepped onto, they take the party to (map, cell).
EventRecord Way(const char* name, Place at, Place sprite, int se, int map, Place to);

// The way back to the town: up into the town's square, and on to the hub's main menu.
EventRecord TownExit(Place at);

// A chest that gives its item once; kept in a floor state so that it stays open.
EventRecord Chest(const char* name, Place at, int item);

// A locked chest: opened with the key item, or by a member whose 開錠 reaches the level.
EventRecord LockedChest(const char* name, Place at, int key, int level, int item);

// A save point: asked first, it opens the save screen; its name is the place the book shows.
EventRecord MemoryStone(const char* name, Place at);

// A hidden trap: stepped on, its touch script runs (it is never talked to and never drawn).
EventRecord HiddenTrap(const char* name, Place at, std::initializer_list<int> script);

// The same object, absent until a script shows it.
EventRecord Hidden(EventRecord record);

// The map's objects (bank records 0..) and its floor states, each at the index given.
struct StateAt {
    int nIndex;
    EventRecord record;
};
void SetObjects(ContentSet& set, int map, std::initializer_list<EventRecord> objects,
                std::initializer_list<StateAt> states);

// One more object after the map's others (bank record), or one more floor state at its own
// index (the states before it that the map does not use stay empty). Content written after a
// map's own file adds to it this way.
void AppendObject(ContentSet& set, int map, const EventRecord& record);
void AppendState(ContentSet& set, int map, int index, const EventRecord& record);

// A scene event: its words from word 0.
void StoreScene(ContentSet& set, int bank, int index, std::initializer_list<int> words);
