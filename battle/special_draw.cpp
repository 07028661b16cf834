// The specials in the battle picture.
#include "battle/special_draw.h"

#include <cstring>
#include <initializer_list>

#include "battle/battle_draw.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"

namespace {

// Top of the band that DrawSpecialEffect puts across the field at x 0; no unit's position enters
// into it.
const int kBandY = 88;
const int kIconRight = 319;
const int kIconStep = 17;
const int kIconY = 223;
const int kLearnedStripY = 112;
const int kLearnedStripAlpha = 156;
const int kMenuBlink = 6;
const int kBlendAlpha = 1;
const int kBlendAdd = 2;

bool ValidAnimation(int id) { return id >= 0 && id < kEffectAnimationCount; }

// The current cell of a battle effect animation at logical (x, y): additive unless the record
// asks for a plain draw.
void DrawEffectCell(int id, int x, int y) {
    if (!ValidAnimation(id)) return;
    const AnimationRecord& a = g_effectAnimations[id];
    // A negative cell or an empty width means there is nothing to show, so the record is left
    // before a rectangle is built from it.
    if (a.cell < 0 || a.cellWidth <= 0) return;
    // The cells lie side by side in one row of the sheet, starting at x 0 with sheetY as their
    // top: cell 3 of width 32 is cut from x 96 to 128.
    const SheetRegion cell{kSheetAt16, {a.cell * a.cellWidth, a.sheetY, a.cell * a.cellWidth + a.cellWidth,
                                        a.sheetY + a.cellHeight}};
    if (a.blendKind != -1) DrawRegionBlend(x, y, cell, kBlendAdd, 255);
    else DrawRegion(x, y, cell);
}

// A battle effect animation at a slot's unit anchor: centred on the unit's cell, its own
// offset scaled with the unit's height (the overlays and the special in use).
void DrawUnitAnimation(int id, int slot) {
    // An id of -1 draws nothing, so callers can pass a special's nAnimation without testing it
    // first.
    if (!SlotStatus(slot) || !ValidAnimation(id)) return;
    const DrawPoint p = UnitAnchor(id, slot);
    DrawEffectCell(id, p.x, p.y);
}

// A battle effect animation over a slot's sprite offset (the learned special's burst).
void DrawAtSpriteOffset(int id, int slot) {
    const BattleStatusRecord* s = SlotStatus(slot);
    if (!s || !ValidAnimation(id)) return;
    const AnimationRecord& a = g_effectAnimations[id];
    DrawEffectCell(id, s->nX + s->nSpriteOffsetX + a.offsetX, s->nY + s->nSpriteOffsetY + a.offsetY);
}

// Once the battle is in the escaped phase, only the living units of side 1 keep their overlays.
bool Shown(int slot) {
    if (!IsPresentAlive(slot)) return false;
    return g_nBattlePhase != kPhaseEscaped || SideOf(slot) == 1;
}

void Step(int id) {
    if (ValidAnimation(id)) AdvanceAnimation(&g_effectAnimations[id]);
}

// Draws the current cells without stepping them. One animation may lie over several units, and
// stepping it here would advance it once per unit; DrawActiveSpecials does the stepping
// afterwards.
void DrawOverlays() {
    const int reversal = g_specialTable[kSpecialReversal].nAnimation;
    const int conversion = g_specialTable[kSpecialConversion].nAnimation;
    const int plague = g_specialTable[kSpecialPlague].nAnimation;
    for (int s = 0; s < kCombatantCount; ++s) {
        if (!Shown(s)) continue;
        if (HasSpecialFlag(kSpecialFreeze, s)) DrawUnitAnimation(kFxFrostbite, s);
        // Both armour specials share one overlay. A single test draws it once on a unit that has
        // both, where two additive draws would come out brighter.
        if (HasSpecialFlag(kSpecialArmourDecay, s) || HasSpecialFlag(kSpecialArmourStorm, s))
            DrawUnitAnimation(kFxArmourDecay, s);
        if (HasSpecialFlag(kSpecialGravity, s)) DrawUnitAnimation(kFxGravity, s);
        if (HasAilment(s, kAilmentCharm)) DrawUnitAnimation(kFxCharm, s);
        if (HasSpecialFlag(kSpecialReversal, s)) DrawUnitAnimation(reversal, s);
        if (HasSpecialFlag(kSpecialConversion, s)) DrawUnitAnimation(conversion, s);
        // Poison borrows the plague special's animation, whatever gave the unit the ailment.
        if (HasAilment(s, kAilmentPoison)) DrawUnitAnimation(plague, s);
    }
}

// The special in use, while its animation plays.
void DrawSpecialInUse() {
    if (g_nBattlePhase != kPhaseSpecial || g_nSpecialState != kSpecialStateAnimation) return;
    if (!IsEffectAnimationPlaying(g_nSpecialAnimation)) return;
    const SpecialRecord* r = SpecialOf(g_nSpecialChosen);
    if (!r) return;
    const int type = r->nType;
    // These specials show one band over the field instead of a picture on each unit, so they draw,
    // step and leave before the targeting is looked at.
    if (type == 0 || type == 7 || (type == kSpecialTypeElementDamage && r->nTargeting == kSpecialTargetEveryone)) {
        DrawSpecialEffect();
        Step(g_nSpecialAnimation);
        return;
    }
    switch (r->nTargeting) {
        case kSpecialTargetEveryone:
            for (int s = 0; s < kCombatantCount; ++s)
                if (IsPresentAlive(s)) DrawSpecialEffectOnUnit(s);
            break;
        case kSpecialTargetAllFoes:
            for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
                if (IsPresentAlive(s)) DrawSpecialEffectOnUnit(s);
            break;
        case kSpecialTargetAllAllies:
        case kSpecialTargetOtherAllies:
            for (int s = 0; s < kPartySize; ++s) {
                // The caster is left out here just as RollHitsOn leaves it out of the rolls.
                if (r->nTargeting == kSpecialTargetOtherAllies && s == g_nActor) continue;
                if (IsPresentAlive(s)) DrawSpecialEffectOnUnit(s);
            }
            break;
        default:
            // Targetings with a single unit end up here, self included, because ChooseFirstTarget
            // has set g_nTarget to the actor by then. Plague also poisons its caster, so it is
            // drawn there too.
            DrawSpecialEffectOnUnit(g_nTarget);
            if (type == kSpecialPlague) DrawSpecialEffectOnUnit(g_nActor);
            break;
    }
    // The overlays' own animations step below.
    if (type != kSpecialPlague && type != kSpecialReversal && type != kSpecialConversion) Step(g_nSpecialAnimation);
}

}  // namespace

void DrawActiveSpecials() {
    DrawOverlays();
    DrawSpecialInUse();
    // Ids already stepped in this call. The list below holds seven candidates, so eight places are
    // enough.
    int stepped[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int n = 0;
    for (int id : {g_specialTable[kSpecialReversal].nAnimation, g_specialTable[kSpecialConversion].nAnimation,
                   g_specialTable[kSpecialPlague].nAnimation, static_cast<int>(kFxFrostbite),
                   static_cast<int>(kFxGravity), static_cast<int>(kFxArmourDecay), static_cast<int>(kFxCharm)}) {
        // Two entries may name the same animation, and a second step in one call would run it at
        // double speed. The step is taken even while no unit shows the overlay.
        bool seen = false;
        for (int k = 0; k < n; ++k) seen = seen || stepped[k] == id;
        if (seen || !ValidAnimation(id)) continue;
        stepped[n++] = id;
        Step(id);
    }
}

void DrawSpecialEffect() {
    if (ValidAnimation(g_nSpecialAnimation)) DrawEffectCell(g_nSpecialAnimation, 0, kBandY);
}

void DrawSpecialEffectOnUnit(int slot) { DrawUnitAnimation(g_nSpecialAnimation, slot); }

// The burst and the message are independent: the burst runs in whatever phase it is playing, while
// the strip and its text need learn state 3.
void DrawSpecialLearned() {
    AnimationRecord& burst = g_effectAnimations[kFxSpecialLearned];
    if (burst.playing) {
        Step(kFxSpecialLearned);
        DrawAtSpriteOffset(kFxSpecialLearned, g_nActor);
    }
    if (g_nBattlePhase != kPhaseSpecialLearned || g_nSpecialLearnState != 3) return;
    AnimationRecord& blink = g_menuAnimations[kMenuBlink];
    AdvanceAnimation(&blink);
    DrawRegionBlend(0, kLearnedStripY, kRegionSpecialLearnedStrip, kBlendAlpha, kLearnedStripAlpha);
    const int length = static_cast<int>(std::strlen(g_szSpecialLearnMessage));
    // Centres the text on 40 columns of 8 pixels, counting bytes: a length of 20 gives x 80, and a
    // length of 21 gives 72 because the half column is dropped.
    const int x = (40 - length) / 2 * 8;
    static const int kColours[3][3] = {{255, 255, 255}, {255, 0, 255}, {255, 255, 0}};
    // The blink's cell picks white, magenta or yellow; a cell outside 0..2 falls back to white.
    const int c = blink.cell >= 0 && blink.cell < 3 ? blink.cell : 0;
    // The black copy, one pixel right and down, has to come first so that it lies under the
    // coloured text as a shadow.
    DrawText(g_nFontFace14, x + 1, kLearnedStripY + 1, g_szSpecialLearnMessage, 0, 0, 0);
    DrawText(g_nFontFace14, x, kLearnedStripY, g_szSpecialLearnMessage, kColours[c][0], kColours[c][1], kColours[c][2]);
}

int DrawSpecialIcons(int slot, int n) {
    for (int id = 0; id < g_nSpecialCount; ++id) {
        const SpecialRecord& r = g_specialTable[id];
        // A negative nIconX marks a special without an icon. AlFg belongs to the whole field, so
        // its icon appears for whichever slot is asked about.
        if (r.nIconX < 0 || !(r.AlFg || HasSpecialFlag(id, slot))) continue;
        const SheetRegion icon{kSheetWindow, {r.nIconX, r.nIconY, r.nIconX + 16, r.nIconY + 16}};
        // n grows only when an icon is drawn, which leaves no gaps in the row: n = 2 gives x 319 -
        // 34 = 285.
        DrawRegion(kIconRight - kIconStep * n, kIconY, icon);
        n += 1;
    }
    return n;
}

void DrawSpecialBattleField() {
    // Without a tinted copy (-1) the plain field is drawn, even while a special asks for the tint.
    if (IsSpecialBackgroundOn() && g_nBattleBgFiltered != -1) DrawBattleBackground();
    else DrawBattleField();
}
