#include "frame/effect_animations.h"

namespace {

// A record that shows cells 0..count-1 of a 32x32 strip at sheet row y, `ticks` frames each,
// then stops.
AnimationRecord Strip(int id, int y, int count, int ticks, int sound, int blend) {
    AnimationRecord a{};
    a.id = id;
    a.tick = -1;
    a.sheetY = y;
    a.cellWidth = 32;
    a.cellHeight = 32;
    a.soundEffect = sound;
    a.blendKind = blend;
    for (int k = 0; k < 15; ++k) a.cells[k] = -1;
    if (count > 14) count = 14;
    for (int k = 0; k < count; ++k) {
        a.cells[k] = k;
        a.ticks[k] = k * ticks;
    }
    a.ticks[count] = count * ticks;  // the end mark's tick stops the record
    a.cell = 0;
    return a;
}

struct Table {
    AnimationRecord records[kEffectAnimationCount];
    Table() {
        // Every record ends: rows of eight cells, four frames each, down the sheet.
        for (int i = 0; i < kEffectAnimationCount; ++i) records[i] = Strip(i, (i % 32) * 32, 8, 4, -1, i % 2 == 0 ? 1 : -1);
    }
};

}  // namespace

AnimationRecord g_effectAnimations[kEffectAnimationCount];

namespace {
struct Init {
    Init() {
        static Table table;
        for (int i = 0; i < kEffectAnimationCount; ++i) g_effectAnimations[i] = table.records[i];
    }
} s_init;
}  // namespace
