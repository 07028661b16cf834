// New game set-up: the whole live state of a fresh game.
#pragma once

#include <cstdio>

// Puts every live table into the state of a new game (progress block, progress tables,
// roster with the hero, empty inventory, terrain pages from the map file, the content set).
void InitNewGame();
// Copies this edition's content set into the live tables.
void CopyContentSet();
// dungeon -1: restores the 50 live floor records of the fixed maps; dungeon d: copies the
// generated floor [d][floor] into live record d. Out-of-range values do nothing.
void LoadFloorInfo(int dungeon, int floor);
// Reads the dungeon map file into the terrain pages; returns the number of pages read. Only
// whole pages are used; a missing file is the message box, and a missing or short file one
// line naming it on standard error.
int LoadDungeonMapFile(const char* path);
// The pages of an open map file, from its start: whole pages only, at most one per map slot.
int ReadDungeonMapPages(std::FILE* f);

extern const char kDungeonMapPath[];
