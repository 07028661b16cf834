// The dungeon screen's picture: the floor banner of a generated floor, or the map with its
// background, terrain, objects, the party, the chaser gauge and the count of fierce monsters.
#pragma once

// The walking frame shared by the party and the walking objects is menu animation 0
// (g_menuAnimations[0]), stepped once per map draw.

// Draws the dungeon screen; also used by the encounter transition beneath its strips.
void DrawDungeon();

// The chaser gauge in the top-right corner: its frame, its dark back and the bar of the chaser's
// approach (0..96 pixels from the bottom). The battle screen shows it too.
void DrawChaserGauge();
