// Feeds arbitrary bytes to the dungeon map file reader, then walks the party over what it read.
// The bytes are read as the file itself (whole pages only) and, repeated, as a whole page, so
// that short inputs still give a full floor of hostile tile ids. The party enters that floor,
// walks and talks for a while by directions and buttons taken from the bytes, and is drawn every
// half step: no tile id may reach outside a table.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/content_set.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_draw.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"

namespace {

const size_t kPageBytes = kMapRows * kMapCols * 4;

void ReadAsMapFile(const uint8_t* data, size_t size) {
    if (size == 0) return;
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f) return;
    ReadDungeonMapPages(f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_nScriptFaultReport = 0;
    CopyContentSet();
    ResetGeneralBlock();
    ClearRoster();
    CopyUnitDefinition(&g_roster[0], 32);
    g_roster[0].nPresent = 1;
    ResetInventory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > kPageBytes * 2) return 0;
    std::memset(g_terrain, 0, sizeof g_terrain);
    ReadAsMapFile(data, size);
    std::vector<uint8_t> page(kPageBytes);
    for (size_t i = 0; i < kPageBytes; ++i) page[i] = data[i % size];
    ReadAsMapFile(page.data(), page.size());

    // What the walk may change: the floor records and floor states (the banks stay as copied).
    const ContentSet& set = GetContentSet();
    std::memcpy(g_floorRecords, set.floors, sizeof g_floorRecords);
    std::memcpy(g_floorStates, set.floorStates, sizeof g_floorStates);
    std::memset(g_nScreenActive, 0, sizeof g_nScreenActive);
    g_nMapId = 0;
    g_nGeneratedDungeon = -1;
    g_nFloor = 0;
    PlaceParty(data[0] % kMapCols, data[size / 2] % kMapRows);
    g_nDungeonState = 0;
    g_nScreenActive[kScreenDungeon] = 1;
    static const int kDirections[] = {0, 2, 4, 6, 8};
    for (int frame = 0; frame < 200; ++frame) {
        const uint8_t b = data[static_cast<size_t>(frame) % size];
        if (!g_nScreenActive[kScreenDungeon]) {
            // Left by stairs or a door: enter whatever the request now names.
            g_nScreenActive[kScreenDungeon] = 1;
            g_nDungeonState = 0;
        }
        g_nScreenActive[kScreenStoryWindow] = 0;
        g_nFadeInRequest = 0;
        g_nDirectionHeld = kDirections[b % 5];
        g_nButtonPressed[0] = (b & 0x40) != 0 && (b & 0x80) != 0;
        UpdateDungeon();
        if (frame % 8 == 7) DrawDungeon();  // every half step: each cell the party passes is drawn around
        g_nButtonPressed[0] = 0;
    }
    return 0;
}
