// The trap animations: one row of 64 x 48 cells of the trap sheet each, drawn by
// tools/pictures/art_traps.cpp. Every animation plays once and ends, which ends the popup's
// first phase.
#include "dungeon/event_popup.h"

#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

// Cells 0..count-1 of row `row`, `ticks` frames each; the last cell is held `hold` frames. The
// sound plays as the trap springs.
AnimationRecord Row(int id, int row, int count, int ticks, int hold, int sound) {
    AnimationRecord a{};
    a.id = id;
    a.tick = -1;
    a.sheetY = row * kRegionTrapCell.Height();
    a.cellWidth = kRegionTrapCell.Width();
    a.cellHeight = kRegionTrapCell.Height();
    a.soundEffect = sound;
    a.blendKind = -1;
    for (int k = 0; k < 15; ++k) a.cells[k] = -1;
    for (int k = 0; k < count; ++k) {
        a.cells[k] = k;
        a.ticks[k] = k * ticks;
    }
    a.ticks[count] = (count - 1) * ticks + hold;  // the end mark stops the record
    a.cell = 0;
    return a;
}

}  // namespace

// 0 spikes, 1 warp circle, 2 poison mist, 3 falling rocks, 4 draining rune, 5 needles,
// 6 fire jet, 7 pitfall, 8 alarm bell, 9 arrows.
const AnimationRecord kTrapAnimationTable[kTrapPopupCount] = {
    Row(0, 0, 8, 4, 24, kSeTrapSprung),  Row(1, 1, 10, 5, 20, kSeTrapWarp),  Row(2, 2, 8, 5, 20, kSeMagicDark),
    Row(3, 3, 8, 4, 24, kSeExplosion1),  Row(4, 4, 8, 5, 20, kSeMagicDark),  Row(5, 5, 8, 4, 20, kSeTrapSprung),
    Row(6, 6, 8, 4, 20, kSeMagicFire),   Row(7, 7, 8, 5, 20, kSeImpact2),    Row(8, 8, 8, 4, 24, kSeBuzzer),
    Row(9, 9, 8, 4, 20, kSeTrapSprung),
};
