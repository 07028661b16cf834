// The game's sheets: file name, size, colour key and the function that draws the art.
#pragma once

#include <vector>

#include "tools/pictures/art.h"

struct SheetDef {
    const char* file;
    int width, height;
    art::Color key;
    void (*draw)(art::Canvas&);
};

const std::vector<SheetDef>& AllSheets();
art::Canvas DrawHeroFace();
art::Canvas DrawIcon();

// Shared pieces of the window style, for the sheets that reuse them.
void DrawPanelFill(art::Canvas& c, int x, int y, int w, int h);
void DrawPanelFrame(art::Canvas& c, int x, int y, int w, int h);
