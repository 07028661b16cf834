// The event popup: a small overlay of the dungeon that plays a trap's animation in the middle of
// the screen, then carries the party elsewhere (a warp trap) or shows for three seconds what the
// trap cost the party. The trap commands open it (-20 in touch scripts, -21 in event scripts);
// it runs after the screens beneath it. While it holds its lock the dungeon takes no input; its
// update always gives the lock back, so a trap never freezes the dungeon.
#pragma once

#include "frame/draw.h"

const int kTrapPopupCount = 10;       // trap animations 0..9
const int kTrapMessageFrames = 180;   // the loss message stays three seconds
const int kEventPopupTextBytes = 71;

// ---- Event popup state ------------------------------------------------------------------------
// Its active flag is g_nEventPopupActive (frame/frame_step.h).
extern int g_nEventPopupId;      // the trap animation, an index into g_trapAnimations
extern int g_nEventPopupLock;    // 1: the dungeon runs no input and no scripts
extern int g_nEventPopupPhase;   // 0 the animation, 1 the loss message
extern int g_nEventPopupSlot;    // the slot whose script opened the popup; only its words are read
extern int g_nEventPopupTimer;   // frames of the loss message
extern char g_eventPopupText[kEventPopupTextBytes];

// The trap animations (64 x 48 cells of the trap sheet, one row each): the compiled-in table and
// the live copies that the popup steps.
extern const AnimationRecord kTrapAnimationTable[kTrapPopupCount];
extern AnimationRecord g_trapAnimations[kTrapPopupCount];

// No popup, no lock, every trap animation at its start.
void ResetEventPopupState();

// Opens the popup on trap animation `popup` for the script of `slot` at g_nEventPc (the trap
// commands call it after applying what the trap does).
void OpenEventPopup(int popup, int slot);

void UpdateEventPopup();
void DrawEventPopup();
// The loss message ("-30 のダメージを受けた") of kind 18 (HP) or 19 (SP); starts phase 1 and gives
// the dungeon its input back while it shows.
void ShowDamagePopup(int kind, int amount);
// Ends the popup and gives back the lock and the script cursor.
void CloseEventPopup();
