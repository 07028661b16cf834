#include "dungeon/event_popup.h"

#include <cstdio>
#include <cstring>

#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/in_range.h"
#include "frame/sound.h"

int g_nEventPopupId = 0;
int g_nEventPopupLock = 0;
int g_nEventPopupPhase = 0;
int g_nEventPopupSlot = 0;
int g_nEventPopupTimer = 0;
char g_eventPopupText[kEventPopupTextBytes];
AnimationRecord g_trapAnimations[kTrapPopupCount];

namespace {

const int kWarp = 1;
const int kLoss = 2;
const int kLossHp = 18;
const int kLossSp = 19;
const int kPopupX = 128;
const int kPopupY = 96;
const int kMessageX = 8;
const int kMessageY = 224;

// Word i after the trap command of the slot that opened the popup; 0 outside its page.
int Word(int i) {
    int pc = g_nEventPc + i;
    if (!InRange(g_nEventPopupSlot, 0, kObjectSlots - 1) || !InRange(pc, 0, kLastScriptWord)) return 0;
    return g_objects[g_nEventPopupSlot].nScript[pc];
}

AnimationRecord* Animation() {
    return InRange(g_nEventPopupId, 0, kTrapPopupCount - 1) ? &g_trapAnimations[g_nEventPopupId] : nullptr;
}

// The cursor back at slot 0 word 0: the trap's script is over, and so is a talk that ran it.
void ReleaseCursor() {
    g_nEventPc = 0;
    g_nEventSlot = 0;
    g_nTouchSlot = 0;
    g_nTalkPending = 0;
}

// A warp trap stepped on: the party goes where words 3..6 say, through floor entry.
void Warp() {
    int screen = Word(3), map = Word(4);
    if (!IsScreenId(screen) || !IsMapRequest(map)) {
        CloseEventPopup();
        return;
    }
    g_nDungeonState = 0;
    FadeToScreen(kScreenDungeon, screen);
    g_nMapId = map;
    g_nPartyBaseX = Word(5);
    g_nPartyBaseY = Word(6);
    g_nScrollX = 0;
    g_nScrollY = 0;
    CloseEventPopup();
}

// The loss message's end. The trap gave the script position back when its message began and
// the party has been walking since: a talk started meanwhile (a cage opened, a guardian's
// battle) goes on.
void EndLossMessage() {
    g_nEventPopupPhase = 0;
    g_nEventPopupTimer = 0;
    g_nEventPopupActive = 0;
    g_nEventPopupLock = 0;
}

}  // namespace

void ResetEventPopupState() {
    g_nEventPopupActive = 0;
    g_nEventPopupId = 0;
    g_nEventPopupLock = 0;
    g_nEventPopupPhase = 0;
    g_nEventPopupSlot = 0;
    g_nEventPopupTimer = 0;
    g_eventPopupText[0] = '\0';
    for (int i = 0; i < kTrapPopupCount; ++i) g_trapAnimations[i] = kTrapAnimationTable[i];
}

void OpenEventPopup(int popup, int slot) {
    g_nEventPopupId = popup;
    g_nEventPopupActive = 1;
    if (AnimationRecord* a = Animation()) {
        a->playing = 1;
        if (a->soundEffect >= 0) PlaySe(a->soundEffect);  // the trap springs
    }
    g_nEventPopupLock = 1;
    g_nEventPopupPhase = 0;
    g_nEventPopupTimer = 0;
    g_nEventPopupSlot = slot;
}

void ShowDamagePopup(int kind, int amount) {
    long long shown = -static_cast<long long>(amount);
    const char* suffix = kind == kLossHp ? " のダメージを受けた" : kind == kLossSp ? " のＳＰを失った" : "";
    std::snprintf(g_eventPopupText, sizeof g_eventPopupText, "%lld%s", shown, suffix);
    // The dungeon takes input again while the message shows.
    g_nEventPopupLock = 0;
    ReleaseCursor();
    g_nEventPopupPhase += 1;
}

void CloseEventPopup() {
    g_nEventPopupPhase = 0;
    g_nEventPopupTimer = 0;
    ReleaseCursor();
    g_nEventPopupActive = 0;
    g_nEventPopupLock = 0;
}

void UpdateEventPopup() {
    if (g_nEventPopupPhase == 0) {
        AnimationRecord* a = Animation();
        if (a && a->playing == 1) {
            AdvanceAnimation(a);
            return;
        }
        // The animation is over: what the trap does next is in the words of its command. Only a
        // trap stepped on (-20) carries the party off; either command can show what was lost.
        int effect = Word(1);
        if (effect == kWarp && Word(0) == kTouchTrap) {
            Warp();
        } else if (effect == kLoss) {
            ShowDamagePopup(Word(3), Word(4));
        } else {
            CloseEventPopup();
        }
        return;
    }
    // The loss message belongs to the walk: when the dungeon gives way to another screen (a
    // random battle a few steps on, the camp menu, the stairs) it ends rather than standing over
    // the battle's help line or the menu.
    if (g_nScreenActive[kScreenDungeon] == 0) {
        EndLossMessage();
        return;
    }
    g_nEventPopupTimer += 1;
    if (g_nEventPopupTimer > kTrapMessageFrames - 1) EndLossMessage();
}

void DrawEventPopup() {
    if (g_nEventPopupPhase == 0) {
        const AnimationRecord* a = Animation();
        if (a && a->playing == 1)
            DrawRegion(kPopupX, kPopupY, Shifted(kRegionTrapCell, a->cellWidth * a->cell, a->sheetY));
        return;
    }
    DrawShadowedText(g_nFont10, kMessageX, kMessageY, g_eventPopupText, 255, 255, 255);
}
