/*
 * Rebuilds the live game for a new start and loads the tables it is played on. The set-up runs in
 * stages: progress and module states are reset, the hero is placed in a cleared roster, the
 * inventory is emptied, and then the terrain and the content set are loaded. Single floor records
 * can be swapped for generated ones and all of them put back from the same content set.
 */
#include "data/new_game.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "battle/battle_state.h"
#include "content/content_set.h"
#include "content/floors.h"
#include "content/objectives.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/auto_tile.h"
#include "dungeon/dungeon.h"
#include "dungeon/evaluation.h"
#include "dungeon/floor_select.h"
#include "dungeon/generated_floor.h"
#include "dungeon/mission_clear.h"
#include "dungeon/maze.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "frame/input.h"
#include "menu/battle_result.h"
#include "menu/camp_menu.h"
#include "menu/items_screen.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/status_screen.h"
#include "menu/town_select.h"
#include "frame/message_window.h"
#include "platform/kit.h"

const char kDungeonMapPath[] = "material/etc/Map/MapDataYKT";

namespace {
// A map cell takes four bytes in the file.
const int kPageBytes = kMapRows * kMapCols * 4;
}

int ReadDungeonMapPages(std::FILE* f) {
    static unsigned char page[kPageBytes];
    int pages = 0;
    for (int p = 0; p < kMapSlots; ++p) {
        // A short page is dropped before any cell is decoded, so terrain page p keeps its old
        // content.
        if (std::fread(page, 1, kPageBytes, f) != static_cast<size_t>(kPageBytes)) break;
        for (int i = 0; i < kMapRows * kMapCols; ++i) {
            const unsigned char* b = page + 4 * i;
            // The bytes are joined low byte first, whatever the machine's own order: 1, 2, 0, 0
            // gives 1 + 2 * 256 = 513. Unsigned arithmetic keeps the top byte from being shifted
            // into a sign bit.
            uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
            g_terrain[p][i / kMapCols][i % kMapCols] = static_cast<int32_t>(v);
        }
        ++pages;
    }
    return pages;
}

int LoadDungeonMapFile(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "hortensio: %s: %s\n", path, std::strerror(errno));
        ShowMessageWindow("ダンジョン情報のファイルオープンに失敗。配置先のディレクトリが削除された可能性があります。",
                          "CreateFileエラー");
        return 0;
    }
    int pages = ReadDungeonMapPages(f);
    const bool failed = std::ferror(f) != 0;
    // Taken before fclose, which may change errno.
    const int error = errno;
    std::fclose(f);
    // Only the pages read in full are used; the others keep what they held.
    if (failed) {
        std::fprintf(stderr, "hortensio: %s: cannot be read past map page %d (%s)\n", path, pages, std::strerror(error));
    } else if (pages < kMapSlots) {
        std::fprintf(stderr, "hortensio: %s: holds %d of the %d map pages\n", path, pages, kMapSlots);
    }
    return pages;
}

void CopyContentSet() {
    const ContentSet& set = GetContentSet();
    std::memcpy(g_floorRecords, set.floors, sizeof(g_floorRecords));
    // The size here is that of the set's array, while floor records and objectives are sized by
    // the live table. The bytes are copied raw, so both sides must share one layout.
    std::memcpy(g_objectBanks, set.mapPoints, sizeof(set.mapPoints));
    std::memcpy(g_floorStates, set.floorStates, sizeof(set.floorStates));
    std::memcpy(g_sceneEvents, set.sceneEvents, sizeof(set.sceneEvents));
    std::memcpy(g_messages, set.messages, sizeof(set.messages));
    // The set's hook: this edition loads its evaluation sheets' objectives.
    std::memcpy(g_objectives, ObjectiveTable(), sizeof(g_objectives));
}

void LoadFloorInfo(int dungeon, int floor) {
    if (dungeon == -1) {
        std::memcpy(g_floorRecords, GetContentSet().floors, sizeof(g_floorRecords));
        return;
    }
    if (dungeon < 0 || dungeon >= kMapSlots || floor < 0 || floor >= kGeneratedFloors) return;
    // Only one live record changes: LoadFloorInfo(3, 2) puts generated floor [3][2] into record 3
    // and leaves the other dungeons alone.
    g_floorRecords[dungeon] = GeneratedFloorBank()[dungeon][floor];
}

void InitNewGame() {
    ResetGeneralBlock();
    // The world of the last game goes; the screens, the fades and the input stay with the
    // screen that starts the new game.
    ResetMapState();
    ResetDungeonState();
    ResetGeneratedFloorState();
    ResetFloorSelectState();
    ResetMissionClearState();
    ResetEvaluationState();
    ResetMazeState();
    ResetAutoTileState();
    ResetEventPopupState();
    ResetScriptState();
    ResetScriptHostState();
    ResetEventSceneState();
    ResetStoryWindowState();
    ResetStagingState();
    ResetEffectsState();
    ResetHubState();
    ResetTownSelectState();
    ResetStatusScreenState();
    ResetCampMenuState();
    ResetItemsState();
    ResetShopState();
    ResetBattleState();
    ResetBattleResultState();
    g_nPadMode = IsJoypadPresent() ? 1 : 0;
    // With a joypad present the keyboard mode is left as it was.
    if (g_nPadMode == 0) g_nKeyboardMode = 1;
    ClearRoster();
    // Follows ClearRoster, so that the hero is written into an already cleared roster.
    CopyUnitDefinition(&g_roster[0], 32);
    g_roster[0].nPresent = 1;
    for (UnitRecord& u : g_roster) ApplyWeaponBonus(&u);
    ResetInventory();
    // The page count is not looked at, so a missing or short file does not stop the set-up.
    LoadDungeonMapFile(kDungeonMapPath);
    CopyContentSet();
    // The first start of the game is dated once and kept from then on.
    SetRecordPaths();
    LoadTimeRecords();
    // Year 0 stands for a date not yet stamped; with any other year the stored first start is
    // kept.
    if (g_timeRecords[kTimeFirstStart].nYear == 0) StampTimeRecord(kTimeFirstStart);
}
