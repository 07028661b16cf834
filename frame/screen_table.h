// The fixed orders of the update and draw passes. Each entry names the flag it runs under
// and the function it calls; a screen that is not built yet has no function.
#pragma once

#include "frame/frame_step.h"

struct PassEntry {
    int* pFlag;
    ScreenFunc fn;
};

// Update order, then draw order, each ending with {nullptr, nullptr}.
extern PassEntry g_updatePass[];
extern PassEntry g_drawPass[];

// Whether a screen is built: its update is in the update pass. Menus refuse the entries that
// lead to a screen that is not built yet.
bool IsScreenBuilt(int id);
