// The battle-effect records and their strips on the at16 sheet: no two strips share a pixel,
// every record the battle or a weapon names plays and ends (or loops, for the overlays), and
// their sounds are ones the game loads.
#include <gtest/gtest.h>

#include "data/stats.h"
#include "frame/effect_animations.h"
#include "frame/sound_files.h"

namespace {

struct Box {
    int x0, y0, x1, y1;
};

Box StripBox(const EffectStrip& s) {
    return {s.nFirstCell * s.nCellWidth, s.nSheetY, (s.nFirstCell + s.nCellCount) * s.nCellWidth,
            s.nSheetY + s.nCellHeight};
}

TEST(EffectAnimations, StripsLieOnTheSheetApart) {
    for (int a = 0; a < kEffectStripCount; ++a) {
        const EffectStrip& s = kEffectStrips[a];
        SCOPED_TRACE(s.nId);
        Box b = StripBox(s);
        EXPECT_GE(b.y0, 0);
        EXPECT_LE(b.x1, kAt16Width);
        EXPECT_LE(b.y1, kAt16Height);
        EXPECT_LE(s.nCellCount, 14) << "a record holds 14 cells and its end mark";
        for (int c = a + 1; c < kEffectStripCount; ++c) {
            Box o = StripBox(kEffectStrips[c]);
            EXPECT_TRUE(b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0)
                << "overlaps record " << kEffectStrips[c].nId;
        }
        if (s.nSound >= 0) {
            EXPECT_NE(SeFilePath(s.nSound), nullptr) << "sound " << s.nSound;
        }
    }
}

// Steps a copy of the record as the battle does until its playing flag drops.
int FramesToEnd(AnimationRecord a) {
    a.playing = 1;
    for (int f = 1; f <= 1000; ++f) {
        AdvanceAnimation(&a);
        if (a.playing == 0) return f;
    }
    return -1;
}

TEST(EffectAnimations, NamedRecordsPlayTheirStrips) {
    const int named[] = {kFxDefaultHit, kFxPoisonTick, kFxFrostbite, kFxKikou, kFxHealSkill, kFxRevive,
                         kFxCharm, kFxSpecialLearned, kFxStun, kFxStagger, kFxGravity, kFxArmourDecay};
    for (int id : named) {
        SCOPED_TRACE(id);
        const AnimationRecord& a = g_effectAnimations[id];
        const EffectStrip* s = FindEffectStrip(id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(a.id, id);
        EXPECT_EQ(a.sheetY, s->nSheetY);
        EXPECT_EQ(a.cellWidth, s->nCellWidth);
        EXPECT_EQ(a.cells[0], s->nFirstCell);
        int frames = FramesToEnd(a);
        EXPECT_EQ(frames, s->nCellCount * s->nTicks + 1);
    }
    // The intuition burst of the interface set comes from its strip too.
    const EffectStrip* burst = FindEffectStrip(kStripMenuSet + kMenuIntuitionBurst);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(g_menuAnimations[kMenuIntuitionBurst].sheetY, burst->nSheetY);
    EXPECT_GT(FramesToEnd(g_menuAnimations[kMenuIntuitionBurst]), 10);
    // An id without a strip ends on its first step and shows no cell.
    EXPECT_EQ(FramesToEnd(g_effectAnimations[150]), 1);
    EXPECT_EQ(g_effectAnimations[150].cell, -1);
}

TEST(EffectAnimations, EveryWeaponNamesPlayingEffects) {
    for (int id = 0; id < kWeaponCount; ++id) {
        const WeaponRecord& w = g_weaponTable[id];
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(id);
            ASSERT_GE(w.nEffects[k], 0);
            ASSERT_LT(w.nEffects[k], kEffectAnimationCount);
            EXPECT_NE(FindEffectStrip(w.nEffects[k]), nullptr) << "effect " << w.nEffects[k];
            if (w.nSecondEffects[k] != -1) {
                EXPECT_NE(FindEffectStrip(w.nSecondEffects[k]), nullptr);
            }
        }
    }
}

}  // namespace
