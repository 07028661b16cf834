// Where the specials' pictures are: the effect animation each special plays, the 16 x 16 icon
// of a lasting special, and the layout of the special tree on the status screen's 特異 tab. The
// content, the draw code and the picture generator all read this header, so that the three
// never disagree.
#pragma once

#include "frame/effect_animations.h"
#include "frame/sheet_regions.h"

// The four full-width bands (kFxSpecialFireBand.. in frame/effect_animations.h) at the foot of
// the at16 sheet: the specials that sweep the whole field.

// The battle effect animation of a special, -1 none (the tints and the quake show those).
constexpr int SpecialAnimationOf(int id) {
    constexpr int kById[42] = {
        kFxSpecialFireBand, -1, -1, kFxFireSpell, kFxSpecialLavaBand,                  // 火
        kFxWaterSpell, kFxArcaneSpell, kFxSpecialMistBand, kFxCastAura, -1,            // 水
        kFxWindSpell, kFxWindSpell, -1, kFxWindSpell, kFxWindSpell,                    // 風
        kFxEarthSpell, -1, kFxEarthSpell, kFxCastAura, kFxSpecialQuakeBand,            // 土
        kFxThunderSpell, kFxThunderSpell, kFxThunderSpell, kFxThunderSpell, kFxThunderSpell,  // 雷
        kFxHealSkill, kFxLightSpell, -1, kFxLightSpell, kFxLightSpell,                 // 光
        kFxDarkSpell, kFxPoisonTick, -1, kFxDarkSpell, kFxDarkSpell,                   // 闇
        -1, -1,                                                                        // 無
        kFxCastAura, kFxCastAura, kFxCastAura, kFxCastAura, kFxCastAura,               // ディス・ヒート
    };
    return id >= 0 && id < 42 ? kById[id] : -1;
}

// The icons of the lasting specials: 16 x 16 cells on the window sheet, twelve to a row from
// kRegionSpecialIcon.
const int kSpecialIconSize = 16;
const int kSpecialIconsPerRow = 12;
constexpr bool SpecialHasIcon(int id) {
    constexpr int kLasting[] = {0, 1, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 18, 22, 24, 26, 28, 29, 34, 37, 38, 39, 40, 41};
    for (int s : kLasting)
        if (s == id) return true;
    return false;
}
constexpr void SpecialIconOf(int id, int* pX, int* pY) {
    if (!SpecialHasIcon(id)) {
        *pX = *pY = -1;
        return;
    }
    *pX = kRegionSpecialIcon.rect.left + kSpecialIconSize * (id % kSpecialIconsPerRow);
    *pY = kRegionSpecialIcon.rect.top + kSpecialIconSize * (id / kSpecialIconsPerRow);
}

// The tree on the tab's background (the panel at (1, 19), 221 x 175): eight blocks, four to a
// row, one per element in element order; each block has the element's name on top and its
// nodes below (root, two branches, one more under each branch).
const int kSpecialTreeLeft = 1;
const int kSpecialTreeTop = 19;
const int kSpecialTreeWidth = 221;
const int kSpecialTreeHeight = 175;
const int kSpecialTreeBlockWidth = 55;
const int kSpecialTreeBlockHeight = 87;
const int kSpecialTreeLabelHeight = 14;
const int kSpecialTreeLevelStep = 24;
const int kSpecialTreeBranchDx = 13;
const int kSpecialTreeNodeSize = 10;

// The top-left corner of a learnable special's node in the tree (ids 0..36; -1 for others):
// element e's root on top of its block, its two branches a level below, one more under each
// branch; the two of no element one under the other.
constexpr void SpecialTreeNodeOf(int id, int* pX, int* pY) {
    *pX = *pY = -1;
    if (id < 0 || id > 36) return;
    const int e = id < 35 ? id / 5 : 7;
    const int k = id < 35 ? id % 5 : id - 35;
    const int cx = kSpecialTreeLeft + kSpecialTreeBlockWidth * (e % 4) + kSpecialTreeBlockWidth / 2;
    const int top = kSpecialTreeTop + kSpecialTreeBlockHeight * (e / 4) + kSpecialTreeLabelHeight;
    const int half = kSpecialTreeNodeSize / 2;
    int x = cx - half;
    int level = e == 7 ? k : k == 0 ? 0 : k <= 2 ? 1 : 2;
    if (e != 7 && k > 0) x += k % 2 == 1 ? -kSpecialTreeBranchDx : kSpecialTreeBranchDx;
    *pX = x;
    *pY = top + kSpecialTreeLevelStep * level;
}
