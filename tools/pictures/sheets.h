// The game's sheets: file name, size, colour key and the function that draws the art.
#pragma once

#include <vector>

#include "frame/sheet_regions.h"
#include "tools/pictures/art.h"

// A sheet of the game (its file, size and key in frame/sheet_regions.h) and the function that
// paints it.
struct SheetDef {
    int sheet;  // SheetId
    void (*draw)(art::Canvas&);
};

const std::vector<SheetDef>& AllSheets();
art::Canvas DrawHeroFace();
art::Canvas DrawIcon();

// Shared pieces of the window style, for the sheets that reuse them.
void DrawPanelFill(art::Canvas& c, int x, int y, int w, int h);
void DrawPanelFrame(art::Canvas& c, int x, int y, int w, int h);
// The same over a named region of the window sheet.
void DrawPanelFill(art::Canvas& c, const SheetRegion& region);
void DrawPanelFrame(art::Canvas& c, const SheetRegion& region);
