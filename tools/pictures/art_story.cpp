// story art.
#include "tools/pictures/art_topics.h"

using art::Canvas;

void DrawStoryMoji(Canvas&) {}
void DrawStoryBackground(Canvas&) {}
void DrawStoryWindow(Canvas&) {}
void DrawStoryKao(Canvas&) {}
void DrawStoryChr64(Canvas&) {}
