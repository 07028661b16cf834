// Touch scripts: the script of an object the party steps onto (doors, stairs, warps, traps,
// healing spots, goals) runs when the step has finished.
#pragma once

// ---- Event popup state ------------------------------------------------------------------------
// The event popup's words (traps); the popup screen reads and clears them, and takes them over
// into its own header when it is written.
extern int g_nEventPopupId;
extern int g_nEventPopupLock;    // 1: the dungeon runs no input and no scripts
extern int g_nEventPopupPhase;
extern int g_nEventPopupSlot;   // the slot whose script opened the popup; only its words are read
const int kTrapPopupCount = 10;  // popups 0..9

// No popup, no lock.
void ResetEventPopupState();

// One pass over the script of slot g_nTouchSlot at g_nEventPc.
void RunTouchScript(int mode);
// The end of a touch: cursor 0, touch slot 0, walking again, talk off.
void EndTouch();
// The touch runner's own command, kTouchTrap (a row of event/script_commands.cpp).
int RunTouchTrap(int place);
