/*
 * Builds the table of effect animations from the strip list before main runs. ApplyEffectStrip
 * turns one strip into a record's cell and tick lists; Table starts with empty records and applies
 * the strips over them, and Init copies the result to the global array.
 */
#include "frame/effect_animations.h"

// Rewinds the record and replaces all its fields except id, which is left to the caller.
void ApplyEffectStrip(AnimationRecord* a, const EffectStrip& s) {
    if (!a) return;
    a->tick = -1;
    a->position = 0;
    a->sequence = 0;
    a->previousSequence = 0;
    a->offsetX = s.nOffsetX;
    a->offsetY = s.nOffsetY;
    a->reserved = 0;
    a->sheetY = s.nSheetY;
    a->cellWidth = s.nCellWidth;
    a->cellHeight = s.nCellHeight;
    a->soundEffect = s.nSound;
    a->blendKind = s.nBlend;
    for (int k = 0; k < 15; ++k) {
        a->cells[k] = -1;
        a->ticks[k] = 0;
    }
    // At most 14 cells, so that the end mark keeps an entry. First cell 8, three cells and 4 ticks
    // give cells 8, 9, 10 at ticks 0, 4, 8 and the end at 12.
    int n = s.nCellCount < 14 ? s.nCellCount : 14;
    for (int k = 0; k < n; ++k) {
        a->cells[k] = s.nFirstCell + k;
        a->ticks[k] = k * s.nTicks;
    }
    a->ticks[n] = n * s.nTicks;  // the end mark's tick: the record stops (or loops) here
    a->cell = a->cells[0];
    a->playing = 0;
    a->initialised = 0;
}

namespace {

// An id with no strip: it ends on its first step and shows nothing.
AnimationRecord Empty(int id) {
    AnimationRecord a{};
    a.id = id;
    a.tick = -1;
    a.soundEffect = -1;
    a.blendKind = -1;
    for (int k = 0; k < 15; ++k) a.cells[k] = -1;
    a.cell = -1;
    return a;
}

struct Table {
    AnimationRecord records[kEffectAnimationCount];
    Table() {
        // Every id gets a valid record first, so one without a strip can still be stepped.
        for (int i = 0; i < kEffectAnimationCount; ++i) records[i] = Empty(i);
        for (const EffectStrip& s : kEffectStrips) {
            if (s.nId < 0 || s.nId >= kEffectAnimationCount) continue;  // interface-set strips
            ApplyEffectStrip(&records[s.nId], s);
            records[s.nId].id = s.nId;
        }
    }
};

}  // namespace

AnimationRecord g_effectAnimations[kEffectAnimationCount];

namespace {
struct Init {
    // Static initialisers of other source files may run before this one and would still find the
    // array zeroed.
    Init() {
        static Table table;
        for (int i = 0; i < kEffectAnimationCount; ++i) g_effectAnimations[i] = table.records[i];
    }
} s_init;
}  // namespace
