// title art.
#include "tools/pictures/art_topics.h"

using art::Canvas;

void DrawTitleMoji(Canvas&) {}
void DrawTitleBackground(Canvas&) {}
