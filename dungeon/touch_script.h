// Touch scripts: the script of an object the party steps onto (doors, stairs, warps, traps,
// healing spots, goals) runs when the step has finished.
#pragma once

// The event popup's words (traps); the popup screen reads and clears them.
extern int g_nEventPopupId;
extern int g_nEventPopupLock;    // 1: the dungeon runs no input and no scripts
extern int g_nEventPopupPhase;
extern int g_nEventPopupSlot;   // the slot whose script opened the popup; only its words are read

// One pass over the script of slot g_nTouchSlot at g_nEventPc.
void RunTouchScript(int mode);
// The end of a touch: cursor 0, touch slot 0, walking again, talk off.
void EndTouch();
