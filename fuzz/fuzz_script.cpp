// Random words run as scripts: the input fills the scratch slot, a map slot and a floor-state
// slot, sets the starting cursor, and the interpreter runs a bounded number of calls in the
// dungeon's and the scene's mode, then the touch runner on the floor-state slot. The words come
// mostly from the command table. The sanitizers catch any access outside the tables and any
// arithmetic that overflows.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/general_block.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "battle/battle_state.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "menu/shop.h"
#include "event/staging.h"
#include "dungeon/dungeon.h"
#include "dungeon/touch_script.h"
#include "frame/frame_step.h"

namespace {

// The command words of the table and the labels turn up more often than plain random values,
// and so do the words near the table edges.
int Interesting(uint32_t raw) {
    static const int kEdges[] = {
        kMessageEnd, kChoiceFirst, kChoiceSecond, kChoiceThird, kLabelIfSavedDone, kLabelIfSavedPresent,
        kLabelIfHasItem, kLabelIfCondition, kLabelNameEntry, 0, 1, 2, 3, 4, 5, 7, 9, 10, 14, 15, 16, 29,
        30, 49, 50, 64, 65, 69, 70, 74, 75, 100, 149, 150, 199, 200, 3000, 10000, 10049, 10050,
        0x7fffffff, -0x7fffffff - 1,
    };
    const int edges = static_cast<int>(sizeof kEdges / sizeof kEdges[0]);
    if ((raw & 3) == 0) return static_cast<int>(raw);
    int pick = static_cast<int>((raw >> 2) % static_cast<uint32_t>(g_nScriptCommandCount + edges));
    return pick < g_nScriptCommandCount ? g_scriptCommands[pick].word : kEdges[pick - g_nScriptCommandCount];
}

void FillScript(EventRecord& record, const uint8_t*& data, size_t& size) {
    std::memset(record.nScript, 0, sizeof record.nScript);
    for (int i = 0; i < kScriptPageWords && size >= 4; ++i) {
        uint32_t raw;
        std::memcpy(&raw, data, 4);
        data += 4;
        size -= 4;
        record.nScript[i] = Interesting(raw);
    }
}

int Take(const uint8_t*& data, size_t& size) {
    if (size == 0) return 0;
    int v = static_cast<int8_t>(*data);
    ++data;
    --size;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool bReady = false;
    if (!bReady) {
        ClearEventTables();
        g_nScriptFaultReport = 0;
        bReady = true;
    }
    ResetGeneralBlock();
    ResetScriptState();
    ResetScriptHostState();
    ResetCampMenuState();
    ResetShopState();
    ResetBattleState();
    ResetMapState();
    ResetDungeonState();
    ResetEventPopupState();
    ResetStagingState();
    g_generalBlock.nSceneEventsEnabled = 1;
    g_nMapId = 3;
    g_nFloor = 2;
    int mode = Take(data, size) & 1;
    g_nEventSlot = Take(data, size);  // may start outside the table on purpose
    g_nEventPc = Take(data, size);
    g_nPlayerFacing = Take(data, size);
    g_objects[55].nX = Take(data, size) * 16;
    g_objects[55].nY = Take(data, size) * 16;
    g_objects[55].nStepDx = Take(data, size);
    FillScript(g_objects[0], data, size);
    FillScript(g_objects[55], data, size);
    FillScript(g_sceneEvents[1][1], data, size);
    for (int call = 0; call < 300; ++call) {
        RunEventScript(mode);
        if (call % 50 == 49) mode ^= 1;
    }
    g_nEventPage = 0;
    g_nEventPc = Take(data, size) & 0x7f;  // may lie past the page on purpose
    for (int call = 0; call < 20; ++call) {
        g_nTouchSlot = 55;
        RunTouchScript(g_nRunModeMap);
    }
    ResumeAfterScreen();
    return 0;
}
