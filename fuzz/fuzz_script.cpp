// Random words run as scripts: the input fills the scratch slot, a map slot and a floor-state
// slot, sets the starting cursor, and the interpreter runs a bounded number of calls in the
// dungeon's and the scene's mode; some inputs also step onto the floor-state object, so its
// words run through the touch runner. The sanitizers catch any access outside the tables and
// any arithmetic that overflows.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/general_block.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "dungeon/dungeon.h"
#include "dungeon/touch_script.h"
#include "frame/frame_step.h"

namespace {

// Words near the opcodes and the table edges turn up more often than plain random values.
int Interesting(uint32_t raw) {
    static const int kWords[] = {
        -1, -2, -3, -4, -5, -6, -8, -9, -10, -11, -12, -13, -15, -16, -21, -29, -30, -31, -32,
        -33, -34, -50, -51, -70, -80, -81, -90, -91, -99, -104, -115, -130, -140, -150, -151,
        -160, -170, -180, -190, -200, -230, -500, -600, -601, -700, -701, -702, -750, -790, -800,
        -999, -1003, -9999, -10000, -10001, -10004, -10005, -10007, -10050, -10077, -10080,
        -10081, -10700, -10777, -20000, -30000, -40000, -40001, 0, 1, 2, 3, 4, 5, 7, 9, 10, 14,
        15, 16, 29, 30, 49, 50, 64, 65, 69, 70, 74, 75, 100, 149, 150, 199, 200, 3000, 10000,
        10049, 10050, 0x7fffffff, -0x7fffffff - 1,
    };
    const int count = static_cast<int>(sizeof kWords / sizeof kWords[0]);
    if ((raw & 3) != 0) return kWords[(raw >> 2) % count];
    return static_cast<int>(raw);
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
    g_generalBlock.nSceneEventsEnabled = 1;
    g_nMapId = 3;
    g_nFloor = 2;
    g_nRoamerRotation = 0;
    int flags = Take(data, size);
    int mode = flags & 1;
    bool touch = (flags & 2) != 0;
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
        if (touch && call % 3 == 0) {
            if (g_nTouchSlot == 0) g_nTouchSlot = 55;
            RunTouchScript(mode);
        } else {
            RunEventScript(mode);
        }
        if (call % 50 == 49) mode ^= 1;
    }
    ResumeAfterScreen();
    return 0;
}
