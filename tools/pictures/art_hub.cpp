// hub art.
#include "tools/pictures/art_topics.h"

using art::Canvas;

void DrawHubFlmap(Canvas&) {}
void DrawHubBackground(Canvas&) {}
void DrawHubWindow(Canvas&) {}
void DrawHubMoji(Canvas&) {}
