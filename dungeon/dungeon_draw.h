// The dungeon screen's picture: the floor banner of a generated floor, or the map with its
// background, terrain, objects, the party, the chaser gauge and the count of fierce monsters.
#pragma once

#include "frame/draw.h"

// The walking frame shared by the party and the walking objects: cell 1 for 21 frames, then
// cell 2 for 20, stepped once per map draw.
extern AnimationRecord g_walkAnimation;

// Draws the dungeon screen; also used by the encounter transition beneath its strips.
void DrawDungeon();
