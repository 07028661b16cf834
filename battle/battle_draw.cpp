/*
 * Draws one frame of the battle from the shared battle globals and moves on the animations it
 * shows. DrawBattle clears the per-frame step marks and then runs the steps from back to front;
 * each step tests the battle phase itself and returns when it has nothing to show. Sprites,
 * cursors and effects advance inside these steps, so a frame that is not drawn also holds back
 * their animation. The skill banner and the command icons keep their movement in globals from one
 * frame to the next. Positions come from the unit and status records, mostly through UnitAnchor
 * and CursorPoint.
 */
#include "battle/battle_draw.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/combat.h"
#include "battle/motion.h"
#include "battle/special_draw.h"
#include "battle/specials.h"
#include "data/stats.h"
#include "dungeon/dungeon_draw.h"
#include "dungeon/encounters.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/sheet_regions.h"

// The row length is fixed, so a message must fit in kBattleMessageSize bytes with its terminator.
// DrawBattle centres it by its byte count.
const char g_battleMessages[kBattleMessageCount][kBattleMessageSize] = {
    "回復スキルを使用するSPが足りません",
};

int g_nBannerFrame = 0, g_nBannerSpeed = 0, g_nBannerDistance = 0;

namespace {

// Slots in drawing order: back rows first, so that nearer units overlap farther ones.
const int kDrawOrder[kCombatantCount] = {1, 4, 8, 0, 5, 9, 12, 2, 6, 10, 3, 7, 11};
// Grid offsets of each command's icon, as on a numeric keypad (0 and 5 in the centre).
const int kIconDx[kCommandCount] = {0, -16, 0, 16, -16, 0, 16, -16, 0, 16};
// Together with kIconDx this serves twice: as the icon's offset on the screen and as its offset
// from the centre icon on the sheet. The sheet therefore has to hold the icons in the same keypad
// layout. Command 1, for example, is at (-16, 16), the lower left in both.
const int kIconDy[kCommandCount] = {0, 16, 16, 16, 0, 0, 0, -16, -16, -16};

// The kMenu constants index g_menuAnimations, a different table from the g_effectAnimations that
// StepEffect guards. Nothing limits these to one step a frame, so each must be advanced from a
// single place.
const int kMenuTargetCursor = 1;
const int kMenuFloat = 2;
const int kMenuDeathMark = 5;
const int kMenuPointer = 8;
const int kMenuCommandCursor = 9;
const int kFastForwardEffectSteps = 5;
const int kSlideStep = 8;
const int kWideSprite = 96;
const int kPanelRow = 12;
// Caps the points counted for one element, while kMaxPips limits the whole column across the
// elements.
const int kMaxPipPoints = 31;
const int kMaxPips = 30;
const int kStatusIconsShown = 6;  // 死亡 has no icon in the battle

const unsigned char kWhite[3] = {255, 255, 255};

// Set-B effects stepped in this frame: each at most once per drawn frame.
bool s_stepped[kEffectAnimationCount];

// Checked before g_effectAnimations is indexed, since effect ids can be -1 or otherwise out of
// range.
bool ValidEffect(int id) { return id >= 0 && id < kEffectAnimationCount; }
bool EffectPlaying(int id) { return ValidEffect(id) && g_effectAnimations[id].playing != 0; }

// Several draw steps, units or weapon slots may show the same effect in one frame. The mark lets
// only the first call advance it, whatever its `times`, so three stunned units do not run the stun
// animation three times as fast.
void StepEffect(int id, int times = 1) {
    if (!ValidEffect(id) || s_stepped[id]) return;
    s_stepped[id] = true;
    for (int k = 0; k < times; ++k) AdvanceAnimation(&g_effectAnimations[id]);
}

bool IsPartySlot(int slot) { return slot >= 0 && slot < kPartySize; }

const UnitRecord& U(int slot) { return g_combatants[slot]; }
const BattleStatusRecord& S(int slot) { return g_battleStatus[slot]; }

// Works on its own copy of the region, so the shared constants stay whole. A width of zero or less
// gives an empty region instead of an inverted one, which the gauges rely on when they pass a bar
// length minus one.
SheetRegion CutWidth(SheetRegion r, int width) {
    r.rect.right = r.rect.left + (width > 0 ? width : 0);
    return r;
}

// One cell of an animation record of the at16 sheet at (x, y); additive or plain.
void DrawCell(int x, int y, const AnimationRecord& a, bool additive) {
    // A negative cell means there is no picture to show; without this test it would give a
    // rectangle left of the sheet.
    if (a.cell < 0 || a.cellWidth <= 0 || a.cellHeight <= 0) return;
    // The cells of an animation lie side by side in one row from x 0: cell 3 at width 32 covers x
    // 96 to 128, at the row sheetY.
    SheetRect r{a.cell * a.cellWidth, a.sheetY, a.cell * a.cellWidth + a.cellWidth, a.sheetY + a.cellHeight};
    if (additive) {
        GetSpriteDrawer()->DrawRectBlend(x, y, g_nAt16Sheet, r, 2, 255);
    } else {
        DrawSpriteRect(GetSpriteDrawer(), x, y, g_nAt16Sheet, r);
    }
}

// A set-B cell at the unit anchor of the slot, additive.
void DrawUnitAnimation(int animation, int slot, int dy = 0) {
    if (!ValidEffect(animation) || !IsSlot(slot)) return;
    DrawPoint p = UnitAnchor(animation, slot);
    DrawCell(p.x, p.y + dy, g_effectAnimations[animation], true);
}

void Shadowed(int font, int x, int y, const char* text, const unsigned char* rgb) {
    DrawShadowedText(font, x, y, text, rgb[0], rgb[1], rgb[2]);
}

// The top-left corner of the target cursor over a slot.
DrawPoint CursorPoint(int slot) {
    // Centres the 32-pixel cursor on the unit, hence the 16 taken off. It must agree with the
    // width used in DrawCursorAndChance.
    const UnitRecord& u = U(slot);
    const BattleStatusRecord& s = S(slot);
    return {s.nX + u.nCellWidth / 2 - u.nAnchorX / 2 - 16, s.nY + s.nSpriteOffsetY};
}

// Draws the cursor's current cell without advancing it, because it may be called for many targets
// in one frame; DrawHitChance advances it once beforehand. A null label leaves the cursor without
// a percentage.
void DrawCursorAndChance(int x, int y, const char* label, int chance) {
    const AnimationRecord& a = g_menuAnimations[kMenuTargetCursor];
    DrawRegion(x, y, Shifted(kRegionTargetCursor, 32 * a.cell, 0));
    if (!label) return;
    char text[32];
    std::snprintf(text, sizeof text, "%s%3d％", label, chance);
    Shadowed(g_nFont10, x, y, text, kWhite);
}

// The range test comes first, so IsPresent is not asked about an actor that is no party slot.
bool PartyActing() { return IsPartySlot(g_nActor) && IsPresent(g_nActor); }

// True when the readied weapon magic strikes a group and is not a heal. DrawHitChance then marks
// each flagged target instead of g_nTarget alone.
bool AllFoeMagic() { return g_nWeaponMagicReady != 0 && WeaponReachesAll(g_nActor) && g_nHealMode == 0; }

// ---- The field and the sprites ----------------------------------------------------------------

bool AttackMotion(int slot) {
    // During the swing and the strike the actor's sprite advances even if its sequence is not
    // flagged as playing.
    return slot == g_nActor && (g_nBattlePhase == kPhaseSwing || g_nBattlePhase == kPhaseStrike);
}

void StepSprite(int slot) {
    UnitRecord& u = g_combatants[slot];
    // Under a time stop only its owner keeps moving; the other sprites hold their present cell but
    // are still drawn.
    if (IsTimeStopOn() && slot != g_nTimeStopOwner) return;
    const bool playing = u.nSequence >= 0 && u.nSequence < kSequenceCount && u.nPlaying[u.nSequence] != 0;
    if (!playing && !AttackMotion(slot)) return;
    // Holding decide adds a second step in the frame, so attack motions run at double speed. Other
    // phases keep the normal speed.
    if (IsDecideHeld() && (g_nBattlePhase == kPhaseSwing || g_nBattlePhase == kPhaseStrike)) AdvanceUnitAnimation(&u);
    AdvanceUnitAnimation(&u);
}

void DrawStunMark(int slot) {
    const BattleStatusRecord& s = S(slot);
    if (s.nStunned) DrawUnitAnimation(kFxStun, slot, -8);
    if (s.nStaggered) DrawUnitAnimation(kFxStagger, slot);
}

void DrawStanceMark(int slot) {
    // The acting unit shows no stance mark.
    if (slot == g_nActor) return;
    const BattleStatusRecord& s = S(slot);
    // The stance marks have no animation of their own and borrow the stun effect's anchor.
    // Changing that effect's cell size or offset moves them too.
    DrawPoint p = UnitAnchor(kFxStun, slot);
    if (s.nGuard) DrawRegionBlend(p.x + 16, p.y + 24, kRegionGuardMark, 2, 255);
    if (s.nEvade) DrawRegionBlend(p.x + 16, p.y + 24, kRegionEvadeMark, 2, 255);
}

void DrawSprite(int slot) {
    const UnitRecord& u = U(slot);
    const BattleStatusRecord& s = S(slot);
    // A dying unit sinks into the ground: nDeathFade rows are cut from the bottom of its cell and
    // the rest is drawn that much lower, so the lower edge stays put. With a 48-pixel cell and a
    // fade of 10, the top 38 rows are drawn 10 pixels down. Once the fade reaches the cell height
    // nothing is drawn.
    const int fade = s.nDeathFade;
    if (u.nCellWidth <= 0 || u.nCellHeight - fade <= 0 || u.nCell < 0) return;
    // Winged units share one float animation, so they bob in step; its cell number is used
    // directly as the offset in pixels.
    const int bob = HasSpecialFlag(kSpecialWings, slot) ? g_menuAnimations[kMenuFloat].cell : 0;
    const int left = (u.nSpriteColumn + u.nCell) * u.nCellWidth;
    const int top = u.nSpriteRow * u.nCellHeight;
    SheetRect r{left, top, left + u.nCellWidth, top + u.nCellHeight - fade};
    DrawSpriteRect(GetSpriteDrawer(), g_nQuakeX + s.nX - u.nAnchorX, g_nQuakeY + s.nY - u.nAnchorY + fade + bob,
                   g_nChr64Sheet, r);
}

// ---- The status icons -----------------------------------------------------------------------

void DrawDarkMatterPips() {
    // The count is not reset between elements, so their pips form a single column going up. Two
    // points of the first element and one of the second stand at y 204, 195 and 186, each with its
    // own element's picture.
    int p = 0;
    for (int e = 0; e < kElementCount; ++e) {
        for (int k = 0; k < g_nDarkMatter[e] && k < kMaxPipPoints; ++k) {
            p += 1;
            if (p < kMaxPips) DrawRegion(310, 213 - 9 * p, Shifted(kRegionElementPip, 0, 8 * e));
        }
    }
}

void DrawStatusIcons(int slot) {
    if (!IsSlot(slot)) return;
    const bool party = SideOf(slot) == 0;
    // One row of icons along the bottom, counted from 1: the party's specials, then the
    // statuses (leftward from x 319 for the party, rightward from x -14 for the enemies).
    int n = 1;
    if (party) DrawDarkMatterPips();
    // The special icons take the first places and the returned count is where the statuses go on.
    // With n at 1 a party icon stands at x 302 and the next at 285; for an enemy it is 3 and then
    // 20.
    if (party) n = DrawSpecialIcons(slot, n);
    for (int k = 0; k < kStatusIconsShown; ++k) {
        if (!HasStatus(k, slot)) continue;
        const StatusRecord& st = g_statusTable[k];
        const int x = party ? 319 - 17 * n : -14 + 17 * n;
        DrawRegion(x, 223, SheetRegion{kSheetWindow, {st.nIconX, st.nIconY, st.nIconX + 16, st.nIconY + 16}});
        char text[16];
        // The number above the icon is the ailment's remaining count from the unit record.
        std::snprintf(text, sizeof text, " %2d　", U(slot).nAilment[k]);
        Shadowed(g_nFont10, x, 213, text, kWhite);
        n += 1;
    }
}

}  // namespace

// ---- Helpers ----------------------------------------------------------------------------------

int HasStatus(int status, int slot) { return HasAilment(slot, status) ? 1 : 0; }

// A range test, so the effect ids from kFxPoisonTick to kFxHealSkill must stay together.
// DrawActionEffect ignores any other id left in g_nEffectAnimation.
int IsUnitEffectAnimation(int id) { return id >= kFxPoisonTick && id <= kFxHealSkill ? 1 : 0; }

// Centres the animation's cell on the unit and adds the record's own offset. An invalid animation
// or slot gives (0, 0), which looks like a real position, so callers check first where it matters.
DrawPoint UnitAnchor(int animation, int slot) {
    if (!ValidEffect(animation) || !IsSlot(slot)) return {0, 0};
    const AnimationRecord& a = g_effectAnimations[animation];
    const UnitRecord& u = U(slot);
    const BattleStatusRecord& s = S(slot);
    // The vertical offset grows with the sprite's height above its anchor line, in whole steps:
    // with 48 pixels below the anchor row the factor is 1, with 96 it is 2 + 1 = 3, and under 48
    // it is 0, so offsetY then has no effect.
    const int below = u.nCellHeight - u.nAnchorY;
    return {s.nX + u.nCellWidth / 2 - u.nAnchorX / 2 - a.cellWidth / 2 + a.offsetX,
            s.nY + u.nCellHeight / 2 - u.nAnchorY / 2 - a.cellHeight / 2 + (below / 48 + below / 96) * a.offsetY};
}

// ---- The steps --------------------------------------------------------------------------------

void DrawPartyPanel() {
    if (g_nBattlePhase == kPhaseVictory) return;
    DrawRegionBlend(0, 0, kRegionLowerPanelFill, 1, 128);
    DrawRegion(0, 0, kRegionLowerPanelFrame);
    // Stops at the first empty slot, so the party has to fill its slots from 0 without gaps; a
    // member behind a gap would not be listed.
    for (int slot = 0; slot < kPartySize && IsPresent(slot); ++slot) {
        const UnitRecord& u = U(slot);
        const BattleStatusRecord& s = S(slot);
        const int y = kPanelRow * slot;
        if (slot == g_nActor) {
            DrawShadowedText(g_nFont10, 4, y + 2, u.szName, 0, 255, 255);
        } else {
            Shadowed(g_nFont10, 4, y + 2, u.szName, kWhite);
        }
        char line[96];
        std::snprintf(line, sizeof line, "%s %2d　%s %4d%s%4d　%s %3d%s%3d", "Lv", u.nLevel, "HP", u.nHp, "/", GetMaxHp(&u),
                      "SP", u.nSp, "/", GetMaxSp(&u));
        Shadowed(g_nFont10, 84, y + 3, line, kWhite);
        DrawRegion(84, y + 12, kRegionWaitGaugeFrame);
        // The bar fields are used as widths in pixels, already scaled elsewhere. The HP and SP
        // fills take one off, and an empty bar's -1 becomes 0 in CutWidth.
        DrawRegion(84, y + 13, CutWidth(kRegionWaitGaugeFill, s.nWaitBar));
        DrawRegion(119, y + 12, kRegionHpGaugeFrame);
        DrawRegion(120, y + 13, kRegionHpGaugeEmpty);
        DrawRegion(120, y + 13, CutWidth(kRegionHpGaugeFill, s.nHpBar - 1));
        DrawRegion(188, y + 12, kRegionSpGaugeFrame);
        DrawRegion(189, y + 13, CutWidth(kRegionSpGaugeFill, s.nSpBar - 1));
        // Pips close up to the left while their picture still follows the ailment's index: with
        // only ailments 1 and 4 active, they stand at x 240 and 248.
        int n = 0;
        for (int k = 0; k < kAilmentCount; ++k) {
            if (u.nAilment[k] < 1) continue;
            DrawRegion(240 + 8 * n, y + 5, Shifted(kRegionAilmentPip, 8 * k, 0));
            n += 1;
        }
    }
    // The pointer under the member whose command is awaited.
    if (PartyActing() && g_nStatusDamageTurn == 0 && g_skillTriggered[kSkillQigong] == 0 &&
        g_nBattlePhase < kPhaseSwing) {
        AnimationRecord& a = g_menuAnimations[kMenuPointer];
        AdvanceAnimation(&a);
        DrawRegion(S(g_nActor).nX, S(g_nActor).nY + 48, Shifted(kRegionActorPointer, 27 * a.cell, 0));
    }
}

void DrawCombatants() {
    // Advanced before the loop, because the units share these animations; inside it the float
    // would move once per unit, as it has no guard like StepEffect's.
    StepEffect(kFxStun);
    StepEffect(kFxStagger);
    AdvanceAnimation(&g_menuAnimations[kMenuFloat]);
    for (int slot : kDrawOrder) {
        // Units that are absent or dead are neither drawn nor stepped, so the sprite animation of
        // a fallen unit stands still.
        if (!IsSlot(slot) || !IsPresentAlive(slot)) continue;
        if (g_nBattlePhase == kPhaseEscaped && SideOf(slot) == 0) continue;  // the party has fled
        StepSprite(slot);
        DrawSprite(slot);
        DrawStunMark(slot);
        DrawStanceMark(slot);
    }
}

void DrawActionEffect() {
    const int id = g_nEffectAnimation;
    if (!IsUnitEffectAnimation(id) || !EffectPlaying(id)) return;
    // The effect is stepped before it is drawn. Holding decide moves it five steps in this one
    // frame, so some of its cells are never seen.
    StepEffect(id, IsDecideHeld() ? kFastForwardEffectSteps : 1);
    DrawUnitAnimation(id, g_nEffectSlot);
}

void DrawReviveEffect() {
    if (g_nBattlePhase != kPhaseReviveEvent || !EffectPlaying(kFxRevive) || !IsSlot(g_nReviveSlot)) return;
    StepEffect(kFxRevive);
    const AnimationRecord& a = g_effectAnimations[kFxRevive];
    const UnitRecord& u = U(g_nReviveSlot);
    const BattleStatusRecord& s = S(g_nReviveSlot);
    DrawCell(s.nX - u.nAnchorX + a.offsetX, s.nY - u.nAnchorY + a.offsetY, a, true);
}

void DrawHitChance() {
    // The special's target choice brings its own cursor with the specials.
    if (g_nBattlePhase != kPhaseTarget) return;
    // Advanced once here, ahead of the loop, so that all cursors of a group attack show the same
    // cell at the normal speed.
    AdvanceAnimation(&g_menuAnimations[kMenuTargetCursor]);
    if (AllFoeMagic()) {
        for (int slot = 0; slot < kCombatantCount; ++slot) {
            if (g_targetFlags[slot] != 1) continue;
            const BattleStatusRecord& s = S(slot);
            DrawCursorAndChance(s.nX + s.nSpriteOffsetX, s.nY + s.nSpriteOffsetY, "命中", GetHitChance(g_nActor, slot));
        }
        return;
    }
    if (!IsPresent(g_nTarget)) return;
    DrawPoint p = CursorPoint(g_nTarget);
    // A heal shows the cursor alone; the null label keeps the hit chance from being printed.
    DrawCursorAndChance(p.x, p.y, g_nHealMode ? nullptr : "命中", GetHitChance(g_nActor, g_nTarget));
}

void DrawActorTargetIcons() {
    // Either slot may be unset at this point: DrawStatusIcons returns at once for a number that is
    // no slot.
    DrawStatusIcons(g_nActor);
    DrawStatusIcons(g_nTarget);
}

void DrawSpecialOverlays() {
    // The lasting overlays on units (charm and poison included) and the special in use.
    DrawActiveSpecials();
}

void DrawCommandMenu() {
    // The slide below runs only while the menu is shown, so the icons do not use up their way in
    // while it is closed.
    if (g_nBattlePhase != kPhaseCommand || !PartyActing() || g_nCommandMenuState == 0) return;
    const BattleStatusRecord& a = S(g_nActor);
    for (int k = 0; k < kCommandCount; ++k) {
        // The icons slide in from their opening places, 8 pixels a frame.
        for (int* v : {&g_commandSlideX[k], &g_commandSlideY[k]}) {
            // The last step is shortened so that the icon lands exactly on 0 and does not swing
            // around it: an offset of 20 goes to 12, 4 and 0. Negative offsets mirror this.
            if (*v > 0) *v = *v > kSlideStep ? *v - kSlideStep : 0;
            if (*v < 0) *v = *v < -kSlideStep ? *v + kSlideStep : 0;
        }
        // A command that cannot be chosen now keeps its place, greyed: no gap in the grid.
        const SheetRegion& icon = g_commandTable[k].nEnabled != 0 ? kRegionCommandCentre : kRegionCommandCentreDimmed;
        DrawRegion(a.nX + kIconDx[k] + g_commandSlideX[k], a.nY + kIconDy[k] + 16 + g_commandSlideY[k],
                   Shifted(icon, kIconDx[k], kIconDy[k]));
    }
    AnimationRecord& cursor = g_menuAnimations[kMenuCommandCursor];
    AdvanceAnimation(&cursor);
    // Grid row 0 is the top row, the places of commands 7 to 9, since an icon's y is the actor's
    // plus 16 plus kIconDy. Each marked cell gets a cursor, so a selection can cover several
    // places.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (g_commandGrid[r][c]) DrawRegion(a.nX - 16 + 16 * c, a.nY + 16 * r, Shifted(kRegionCommandCursor, 16 * cursor.cell, 0));
    // The help text reads g_commandTable, so with no valid command chosen it ends here, after the
    // icons and cursors are drawn.
    if (g_nCommand < 0 || g_nCommand >= kCommandCount) return;
    char help[128];
    std::snprintf(help, sizeof help, "%s：%s", g_commandTable[g_nCommand].szName, g_commandTable[g_nCommand].szHelp);
    // Centring counts 8 pixels a byte on a line of 40: 24 bytes start at (40 - 24) / 2 * 8 = 64.
    // Text over 41 bytes would start left of the screen.
    Shadowed(g_nFontFace14, CalcCenterOffset(40, static_cast<int>(std::strlen(help)), 2), 223, help, kWhite);
}

void DrawTargetName() {
    if (g_nBattlePhase != kPhaseTarget || g_nHealMode || !IsPresent(g_nTarget)) return;
    char text[48];
    if (S(g_nTarget).nFierce) {
        std::snprintf(text, sizeof text, "凶暴な%s", U(g_nTarget).szName);
        DrawShadowedText(g_nFontFace14, 4, 54, text, 255, 150, 150);
    } else {
        std::snprintf(text, sizeof text, "%s", U(g_nTarget).szName);
        Shadowed(g_nFontFace14, 4, 54, text, kWhite);
    }
}

void DrawSkillBanner() {
    const int skill = g_nBannerSkill;
    // Leaving the banner phase clears the movement, so the next banner starts outside the screen
    // again and not at the old one's resting place.
    if (g_nBattlePhase != kPhaseSkillBanner || skill < 0 || skill >= kSkillCount || !g_skillTriggered[skill]) {
        g_nBannerFrame = g_nBannerSpeed = g_nBannerDistance = 0;
        return;
    }
    // The names fly in from both sides, overshoot and settle.
    g_nBannerFrame += 1;
    const int f = g_nBannerFrame;
    // The speed climbs from 1 to 16 in the first 16 frames, which adds up to a distance of 136.
    // The next 8 frames take back 1 to 8, together 36, and the name rests at 100. For the party
    // that is x 212 at the furthest and 248 at rest.
    if (f <= 16) {
        g_nBannerSpeed += 1;
    } else if (f <= 24) {
        g_nBannerSpeed = -(f - 16);
    } else {
        g_nBannerSpeed = 0;
    }
    g_nBannerDistance += g_nBannerSpeed;
    if (f == 16) g_nBannerSpeed = 0;
    // If the phase lasts beyond frame 58, the movement starts over and the name flies in again.
    // This frame is already drawn at distance 0, at the starting place.
    if (f > 58) g_nBannerFrame = g_nBannerSpeed = g_nBannerDistance = 0;
    const int x = SkillBannerX(skill, g_nBannerDistance);
    const char* name = g_skillTable[skill].szName;
    if (IsAttackerSkill(skill)) {
        DrawText(g_nFontFace16, x + 1, 217, name, 0, 0, 255);
        DrawText(g_nFontFace16, x, 216, name, 0, 255, 255);
    } else {
        DrawText(g_nFontFace16, x + 1, 217, name, 255, 0, 0);
        DrawText(g_nFontFace16, x, 216, name, 255, 255, 0);
    }
}

int SkillBannerX(int skill, int distance) {
    // A name comes in on the side of the unit whose skill it is: the attacker's skills on the
    // attacker's side, the defender's on the defender's; the party's from the right, the
    // enemies' from the left. So a unit that rises again after its ailment felled it (no
    // attacker), or after it struck itself under a charm, shows its name on its own side.
    const bool attackerSkill = IsAttackerSkill(skill);
    const int owner = attackerSkill ? g_nActor : g_nTarget;
    const int other = attackerSkill ? g_nTarget : g_nActor;
    const bool partySide = IsSlot(owner) ? SideOf(owner) == 0 : SideOf(other) == 1;
    return partySide ? 348 - distance : distance - 43;
}

void SettleSkillBanner(int restDistance, int frame) {
    // The three values belong together: `frame` must be from 25 to 58 for the banner to stay at
    // rest. With 30, the next draw counts 29 up to 30 and keeps the speed at 0; at 24 or less the
    // draw would add a speed again, and above 58 it would start over.
    g_nBannerDistance = restDistance;
    g_nBannerSpeed = 0;
    g_nBannerFrame = frame - 1;  // the draw counts this frame itself
}

void DrawAllFoeEffect() {
    const WeaponRecord* w = WeaponOf(g_nActor);
    if (g_nWeaponMagicReady && WeaponReachesAll(g_nActor)) {
        // Group magic uses only this one effect, and the function returns here even if it is not
        // playing, so the single-target effects below do not appear with it.
        const int id = g_weaponEffects[1];
        if (!EffectPlaying(id)) return;
        const AnimationRecord& a = g_effectAnimations[id];
        for (int slot = 0; slot < kCombatantCount; ++slot) {
            if (g_targetFlags[slot] != 1) continue;
            const UnitRecord& u = U(slot);
            const BattleStatusRecord& s = S(slot);
            SheetRect r{32 * a.cell, a.sheetY, 32 * a.cell + 32, a.sheetY + 32};
            GetSpriteDrawer()->DrawRectBlend(s.nX + u.nCellWidth / 2 - u.nAnchorX / 2 - a.cellWidth / 2 + a.offsetX,
                                             s.nY + s.nSpriteOffsetY + a.offsetY, g_nAt16Sheet, r, 2, 255);
        }
        // Stepped after the loop, so every target shows the same cell in this frame.
        StepEffect(id);
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        const int id = g_weaponEffects[k];
        if (!EffectPlaying(id) || !IsSlot(g_nTarget)) continue;
        // g_weaponEffects counts from 1 and the weapon's own list from 0, hence k - 1. An entry
        // the weapon leaves at -1 is skipped, except for the default hit, which may stand in such
        // a place. Without a weapon this test does not apply.
        if (w && w->nEffects[k - 1] == -1 && id != kFxDefaultHit) continue;
        DrawPoint p = UnitAnchor(id, g_nTarget);
        DrawCell(p.x, p.y, g_effectAnimations[id], g_effectAnimations[id].blendKind == 1);
        // Two entries with the same effect id still advance it only once in the frame, through the
        // mark in StepEffect.
        StepEffect(id);
    }
}

void DrawWeaponEffect() {
    const WeaponRecord* w = WeaponOf(g_nActor);
    if (!w) return;
    const UnitRecord& u = U(g_nActor);
    const BattleStatusRecord& s = S(g_nActor);
    for (int k = 0; k < 2; ++k) {
        // These play on the attacker, placed from the corner of its sprite and not from
        // UnitAnchor, so the offsets in their records are relative to that corner.
        const int id = w->nSecondEffects[k];
        if (!EffectPlaying(id)) continue;
        const AnimationRecord& a = g_effectAnimations[id];
        DrawCell(s.nX - u.nAnchorX + a.offsetX, s.nY - u.nAnchorY + a.offsetY, a, true);
        StepEffect(id);
    }
}

void DrawIntuitionEffect() {
    AnimationRecord& a = g_menuAnimations[kMenuIntuitionBurst];
    // The animation's own playing flag decides whether the burst shows; no phase is tested, so it
    // can run on across a change of phase.
    if (a.playing == 0 || !IsSlot(g_nActor)) return;
    AdvanceAnimation(&a);
    const BattleStatusRecord& s = S(g_nActor);
    DrawCell(s.nX + s.nSpriteOffsetX + a.offsetX, s.nY + s.nSpriteOffsetY - 6 + a.offsetY, a, a.blendKind == 1);
}

void DrawBattleMessage() {
    // The learned special's light over the actor, and its text in the strip.
    DrawSpecialLearned();
}

void DrawDeathFade() {
    // Only enemies get the death mark. Sprites exactly 96 pixels wide take it at a fixed 32 pixels
    // further down, the others by their own offset.
    if (g_nBattlePhase != kPhaseDeath || SideOf(g_nTarget) != 1) return;
    AnimationRecord& a = g_menuAnimations[kMenuDeathMark];
    AdvanceAnimation(&a);
    const BattleStatusRecord& s = S(g_nTarget);
    const int y = U(g_nTarget).nCellWidth == kWideSprite ? s.nY + 32 + s.nSpriteOffsetY : s.nY + 4 * s.nSpriteOffsetY;
    DrawRegion(s.nX + s.nSpriteOffsetX, y, Shifted(kRegionDeathMark, 32 * a.cell, 0));
}

void DrawEvadeChance() {
    if (g_nBattlePhase != kPhaseCommand || g_nCommand != kCommandEvade || !PartyActing()) return;
    for (int slot = 0; slot < kCombatantCount; ++slot) {
        if (!IsPresentAlive(slot) || SideOf(slot) == SideOf(g_nActor)) continue;
        DrawPoint p = CursorPoint(slot);
        char text[32];
        // Here the foe is the attacker and the party member the target, the reverse of
        // DrawHitChance. The evade chance is what the foe's hit chance leaves: 70 gives 30.
        std::snprintf(text, sizeof text, "%s%3d％", "回避", 100 - GetHitChance(slot, g_nActor));
        Shadowed(g_nFont10, p.x, p.y, text, kWhite);
    }
}

void DrawDamageNumber() {
    if (g_nBattlePhase != kPhaseHpChange || !g_nHpChangeStarted || !IsSlot(g_nTarget)) return;
    // Runs after the combatants have been drawn, so a change it makes to the quake offsets reaches
    // the sprites in the next frame.
    if (g_nBounceActive) UpdateBattleQuake();
    const UnitRecord& u = U(g_nTarget);
    const BattleStatusRecord& s = S(g_nTarget);
    const int y = s.nY - 8 + u.nCellHeight - u.nAnchorY + g_nNumberBounce;
    for (int i = 0; i < 10; ++i) {
        // Digits that are not shown still keep their 8-pixel column, so the others stay in place
        // as digits appear.
        if (!g_damageDigitShown[i]) continue;
        const int d = g_damageDigits[i];
        // The region is first cut to one digit and then moved: digit 7 is taken 56 pixels to the
        // right, and g_nNumberStyle selects the row of the sheet by its pixel offset.
        DrawRegion(s.nX + 8 * i - g_nDamageNumberX, y, Shifted(CutWidth(kRegionDigitsDamage, 8), 8 * d, g_nNumberStyle));
    }
}

void DrawVictoryBanner() {
    if (g_nBattlePhase != kPhaseVictory) return;
    DrawRegion(130, 32, kRegionVictoryBanner);
    DrawRegion(130, 64, kRegionVictorySpoils);
    DrawRegion(64, 80, kRegionLabelGold);
    DrawRegion(64, 96, kRegionLabelExp);
    DrawRegion(64, 112, kRegionLabelSkillPoints);
    const int values[3] = {g_nShownGold, g_nShownExp, g_nShownSkillPoints};
    for (int k = 0; k < 3; ++k) {
        // DrawNumber is not given the value, so SplitDigits must come directly before it for each
        // row. The rows at y 80, 96 and 112 match the three labels above.
        SplitDigits(values[k]);
        DrawNumber(16, 0, 80, 80 + 16 * k, 0, kRegionDigitsLarge.rect.top);
    }
}

void DrawBattleChaserGauge() {
    if (g_nCommand == kCommandGather) return;  // the element pool's pips stand there
    // The gauge is left out once a chaser is in the battle, or where none can be met.
    if (g_nChaserInBattle >= 1 || !CanMeetChaser()) return;
    DrawChaserGauge();
}

void DrawBattle() {
    // Has to come before every step: a mark left from the previous frame would stop StepEffect,
    // and phases waiting for an effect to end would wait on.
    std::memset(s_stepped, 0, sizeof s_stepped);
    DrawSpecialBattleField();
    DrawPartyPanel();
    DrawCombatants();
    DrawActionEffect();
    DrawReviveEffect();
    DrawHitChance();
    DrawActorTargetIcons();
    DrawSpecialOverlays();
    DrawCommandMenu();
    DrawTargetName();
    DrawSkillBanner();
    DrawAllFoeEffect();
    DrawWeaponEffect();
    DrawIntuitionEffect();
    DrawBattleMessage();
    DrawDeathFade();
    DrawEvadeChance();
    DrawDamageNumber();
    DrawVictoryBanner();
    DrawBattleChaserGauge();
    // The closing words are drawn last, over everything else, and at most one of them shows in a
    // frame. The escape's success also waits until no fade-in is requested.
    if (g_nBattlePhase == kPhaseEscaped && g_nFadeInRequest == 0) {
        DrawRegion(114, 80, kRegionEscapeWord);
        DrawRegion(176, 80, kRegionEscapeSucceeded);
    } else if (g_nBattlePhase == kPhaseEscapeFailed) {
        DrawRegion(114, 80, kRegionEscapeWord);
        DrawRegion(176, 80, kRegionEscapeFailed);
    } else if (g_nBattlePhase == kPhaseWiped) {
        Shadowed(g_nFontFace14, 112, 112, "全滅した……", kWhite);
    } else if (g_nBattlePhase == kPhaseMessage) {
        DrawRegionBlend(0, 112, SheetRegion{kSheetBackground, {0, 0, 320, 18}}, 1, 156);
        // A message kind out of range falls back to message 0, so the table is not read past its
        // end.
        const int kind = g_nMessageKind >= 0 && g_nMessageKind < kBattleMessageCount ? g_nMessageKind : 0;
        const char* text = g_battleMessages[kind];
        DrawShadowedText(g_nFontFace14, CalcCenterOffset(40, static_cast<int>(std::strlen(text)), 2), 112, text, 255, 100,
                         100);
    }
}
