/*
 * Paints one frame of the dungeon screen from back to front: background, terrain, two groups of
 * objects, the party, then the gauge and the fierce count. The party keeps a fixed place on screen
 * and the map moves around it, so DrawDungeon first turns scroll and party base into one pixel
 * origin for the map layers. The terrain helper indexes by map id unchecked and relies on the
 * range test in DrawDungeon. In the banner state only the text is drawn.
 */
#include "dungeon/dungeon_draw.h"

#include <cstdio>
#include <cstring>

#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "frame/draw.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/script_hosts.h"
#include "frame/images.h"
#include "platform/kit.h"


namespace {

const int kBannerState = 100;
const int kPartyX = 160;
const int kPartyY = 112;
const int kBannerY = 100;
const int kBannerShadowDx = 1;

SheetRect Cell(int col, int row) { return SheetRect{16 * col, 16 * row, 16 * col + 16, 16 * row + 16}; }

void DrawBanner() {
    // Centres by bytes on a line of 44 columns of 7 pixels: 10 bytes give (34 / 2) * 7 = 119.
    int len = static_cast<int>(strnlen(g_floorBannerText, sizeof(g_floorBannerText)));
    int x = ((44 - len) / 2) * 7;
    DrawShadowedText(g_nFontFace14, x, kBannerY, g_floorBannerText, 255, 255, 255, kBannerShadowDx);
}

void DrawBackground(const FloorRecord& floor, int ox, int oy) {
    SheetRect band{0, floor.nBackgroundY, 320, floor.nBackgroundY + 240};
    switch (floor.nBackgroundMode) {
        case 0:
            DrawHubBackdrop();
            break;
        case 1:
            // Repeats the band around the map origin, so it scrolls with the map, while mode 2
            // stays fixed on the screen.
            for (int i = -1; i <= 4; ++i)
                for (int j = -1; j <= 4; ++j)
                    DrawSpriteRect(&g_spriteDrawer, ox + 320 * i, oy + 240 * j, g_nBackgroundSheet, band);
            break;
        case 2:
            DrawSpriteRect(&g_spriteDrawer, 0, 0, g_nBackgroundSheet, band);
            break;
        default:
            break;
    }
}

void DrawTerrain(int ox, int oy, int offX, int offY) {
    // Covers the screen plus a margin for cells partly scrolled in. With base -5 and no scroll,
    // columns -6 to 15 are visited and the party's column 5 lands at x 160.
    for (int col = -11 - offX; col <= 10 - offX; ++col) {
        if (col < 0 || col >= kMapCols) continue;
        for (int row = -8 - offY; row <= 8 - offY; ++row) {
            if (row < 0 || row >= kMapRows) continue;
            int tile = g_terrain[g_nMapId][row][col];
            if (tile <= 0 || tile >= kMapTileCount) continue;  // 0, -1 and stray ids draw nothing
            int x = ox + 16 * col, y = oy + 16 * row;
            KitDrawImageStretched(2 * x, 2 * y, 2 * x + 32, 2 * y + 32, g_mapTiles[tile], 1);
        }
    }
}

// One object; group 1 lifts a turning (type 4) object without steps, group 2 walks it.
void DrawObject(const EventRecord& o, int ox, int oy, int walkFrame, bool turnsInPlace) {
    if (o.nPresent != 1 || o.nMoveType < 0) return;
    int col;
    int lift = 2;
    if (o.nMoveType == 0) {
        col = o.nSpriteColumn + o.nDone;
        lift = 0;
    } else if (o.nMoveType == 4 && turnsInPlace) {
        col = o.nSpriteColumn + o.nFacing;
    } else {
        // The object's own sprite column is not used here; walking frame and facing pick the cell.
        col = walkFrame + o.nFacing;
    }
    DrawSpriteRect(&g_spriteDrawer, ox + o.nX, oy + o.nY - lift, g_nMiniChrSheet, Cell(col, o.nSpriteRow));
}

bool WarpTrapRunning() {
    if (g_nTouchSlot < 0 || g_nTouchSlot >= kObjectSlots) return false;
    // Two script words are read below, so the position must leave room for the second.
    if (g_nEventPc < 0 || g_nEventPc + 1 >= kScriptWords) return false;
    const EventRecord& o = g_objects[g_nTouchSlot];
    return o.nScript[g_nEventPc] == kTouchTrap && o.nScript[g_nEventPc + 1] == 1;
}

void DrawFierceCount() {
    int n = CountRemainingFierce();
    // Zero is still printed; only a negative count hides the line.
    if (n < 0) return;
    char text[64];
    std::snprintf(text, sizeof(text), "凶暴個体残り %d 体", n);
    DrawShadowedText(g_nFont10, 220, 225, text, 255, 255, 255);
}

}  // namespace

void DrawChaserGauge() {
    int bar = g_nChaserGaugeBar;
    if (bar < 0) bar = 0;
    if (bar > 96) bar = 96;
    DrawRegion(305, 4, kRegionChaserGaugeFrame);
    DrawRegionBlend(308, 7, kRegionChaserGaugeBack, 1, 100);
    if (bar > 0) {
        SheetRegion filled = kRegionChaserGaugeBar;
        // Cuts the bar from the top and draws it lower to match, so its foot stays at y 103: a bar
        // of 40 starts at 63.
        filled.rect.top = filled.rect.bottom - bar;
        DrawRegion(308, 103 - bar, filled);
    }
}

void DrawDungeon() {
    if (g_nDungeonState == kBannerState) {
        DrawBanner();
        return;
    }
    if (g_nMapId < 0 || g_nMapId >= kMapSlots) return;
    const FloorRecord& floor = g_floorRecords[g_nMapId];
    int ox = g_nScrollX + kPartyX + 16 * g_nPartyBaseX;
    int oy = g_nScrollY + kPartyY + 16 * g_nPartyBaseY;
    int offX = g_nScrollX / 16 + g_nPartyBaseX;
    int offY = g_nScrollY / 16 + g_nPartyBaseY;

    DrawBackground(floor, ox, oy);
    DrawTerrain(ox, oy, offX, offY);

    AnimationRecord& walk = g_menuAnimations[0];
    AdvanceAnimation(&walk);
    int walkFrame = walk.cell;

    int count = floor.nObjectCount;
    // The loop below includes slot `count` itself, so the limit is the bank's last index.
    if (count > kBankObjects - 1) count = kBankObjects - 1;
    for (int slot = 0; slot <= count; ++slot) DrawObject(g_objects[slot], ox, oy, walkFrame, true);
    int stateEnd = floor.nStateEnd;
    if (stateEnd > kFloorStateSlot + kFloorStateCount) stateEnd = kFloorStateSlot + kFloorStateCount;
    for (int slot = kFloorStateSlot; slot < stateEnd; ++slot) DrawObject(g_objects[slot], ox, oy, walkFrame, false);

    // Drawn after both object groups, so it covers them. Frame 1 facing left (4) shifts the region
    // by 80 pixels.
    if (!WarpTrapRunning())
        DrawRegion(kPartyX, kPartyY - 2, Shifted(kRegionPartyWalker, 16 * (walkFrame + g_nPlayerFacing), 0));

    if (CanMeetChaser()) DrawChaserGauge();
    DrawFierceCount();
}
