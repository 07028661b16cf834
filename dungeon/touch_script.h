// Touch scripts: the script of an object the party steps onto (doors, stairs, warps, traps,
// healing spots, goals) runs when the step has finished.
#pragma once

#include "dungeon/event_popup.h"  // the popup that the trap command opens

// One pass over the script of slot g_nTouchSlot at g_nEventPc.
void RunTouchScript(int mode);
// The end of a touch: cursor 0, touch slot 0, walking again, talk off.
void EndTouch();
// The touch runner's own command, kTouchTrap (a row of event/script_commands.cpp).
int RunTouchTrap(int place);
