// dungeon art.
#include "tools/pictures/art_topics.h"

using art::Canvas;

void DrawDungeonMinichr(Canvas&) {}
void DrawDungeonTiles(Canvas&) {}
void DrawDungeonBackground(Canvas&) {}
void DrawDungeonEffect(Canvas&) {}
void DrawDungeonWindow(Canvas&) {}
