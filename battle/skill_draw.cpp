/*
 * Draws the skill name banner, the stun and stagger marks and the weapon-sense burst from state
 * that the battle update has left behind. The banner's place is computed afresh from the phase
 * frame and the side of the attacker, so nothing about it is stored here. The marks use one
 * animation record per kind for all slots: StepStunMarks advances them and DrawStunMark only
 * draws. The burst is advanced by its own draw function.
 */
#include "battle/skill_draw.h"

#include <initializer_list>

#include "battle/battle_state.h"
#include "battle/skill_triggers.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/images.h"

namespace {

const int kBannerY = 216;
const int kBannerRiseFrames = 16;   // speed 1, 2, .. 16
const int kBannerFallEnd = 24;      // speed -1 .. -8 after the peak
const int kPartyBannerRight = 348;
const int kEnemyBannerLeft = -43;
const int kStunMarkRise = 8;

// The cell of an animation record on the at16 sheet.
SheetRect CellOf(const AnimationRecord& a) {
    return {a.cell * a.cellWidth, a.sheetY, a.cell * a.cellWidth + a.cellWidth, a.sheetY + a.cellHeight};
}

// Side of the unit that attacks in this action; without an actor, the other side from the
// target (an ailment or the prayer took the target down).
int AttackerSide() {
    int side = SideOf(g_nActor);
    if (side != -1) return side;
    side = SideOf(g_nTarget);
    return side == -1 ? 0 : 1 - side;
}

// The counter belongs here because TryCounterAttack swaps the roles before its banner, so the unit
// striking back is already the actor. A first strike swaps only after its banner and therefore
// counts as the defender's.
bool IsAttackerSkill(int skill) { return skill <= kSkillLastStatus || skill == kSkillCounter; }

}  // namespace

int BannerDistance(int frame) {
    if (frame > kBannerSkipFrame) return 0;
    int d = 0;
    // Frame 2 gives 1 + 2 + 3 = 6. Frame 16 adds nothing, and frame 20 gives 136 - (1 + 2 + 3 + 4)
    // = 126.
    for (int f = 0; f <= frame; ++f) {
        if (f < kBannerRiseFrames) {
            d += f + 1;
        } else if (f > kBannerRiseFrames && f <= kBannerFallEnd) {
            d -= f - kBannerRiseFrames;
        }
    }
    return d;
}

int BannerX(int skill, int frame) {
    const int d = BannerDistance(frame);
    int side = AttackerSide();
    if (!IsAttackerSkill(skill)) side = 1 - side;
    // The two sides slide in opposite directions: at the resting distance of 100 the party's
    // banner stands at x 248 and the enemies' at 57.
    return side == 0 ? kPartyBannerRight - d : d + kEnemyBannerLeft;
}

void DrawSkillBanner() {
    if (g_nBattlePhase != kPhaseSkillBanner) return;
    const int skill = g_nBannerSkill;
    if (skill < 0 || skill >= kSkillCount || !g_skillTriggered[skill] || g_szBannerText[0] == 0) return;
    // The update has already counted this frame.
    const int frame = g_nBattlePhaseFrame > 0 ? g_nBattlePhaseFrame - 1 : 0;
    const int x = BannerX(skill, frame);
    if (IsAttackerSkill(skill)) {
        // The copy one pixel to the right and below must be drawn first, so that the second one
        // covers it and leaves only an edge.
        DrawText(g_nFontFace16, x + 1, kBannerY + 1, g_szBannerText, 0, 0, 255);
        DrawText(g_nFontFace16, x, kBannerY, g_szBannerText, 0, 255, 255);
    } else {
        DrawText(g_nFontFace16, x + 1, kBannerY + 1, g_szBannerText, 255, 0, 0);
        DrawText(g_nFontFace16, x, kBannerY, g_szBannerText, 255, 255, 0);
    }
}

void DrawEffectAtUnit(int animation, int slot, int dy) {
    if (animation < 0 || animation >= kEffectAnimationCount || !IsSlot(slot)) return;
    const AnimationRecord& a = g_effectAnimations[animation];
    if (a.cell < 0 || a.cellWidth <= 0) return;
    const UnitRecord& u = g_combatants[slot];
    const BattleStatusRecord& s = g_battleStatus[slot];
    const int cw = u.nCellWidth, ch = u.nCellHeight;
    const int left = s.nX + cw / 2 - u.nAnchorX / 2 - a.cellWidth / 2 + a.offsetX;
    // The animation's y offset grows with the unit in whole steps: a height less anchor of 48
    // multiplies it by 1, 96 by 2 + 1 = 3, and anything below 48 drops it.
    const int top = s.nY + ch / 2 - u.nAnchorY / 2 - a.cellHeight / 2 +
                    ((ch - u.nAnchorY) / 48 + (ch - u.nAnchorY) / 96) * a.offsetY + dy;
    g_spriteDrawer.DrawRectBlend(left, top, g_nAt16Sheet, CellOf(a), 2, 255);
}

void StepStunMarks() {
    for (int id : {kFxStun, kFxStagger}) {
        // Every marked slot shares these records, so stepping them in DrawStunMark would speed
        // them up with the number of marked units.
        AnimationRecord& a = g_effectAnimations[id];
        a.playing = 1;   // the marks loop while anybody needs them
        AdvanceAnimation(&a);
    }
}

void DrawStunMark(int slot) {
    const BattleStatusRecord* s = SlotStatus(slot);
    if (!s || !IsPresentAlive(slot)) return;
    if (s->nStunned) DrawEffectAtUnit(kFxStun, slot, -kStunMarkRise);
    if (s->nStaggered) DrawEffectAtUnit(kFxStagger, slot, 0);
}

void DrawIntuitionEffect() {
    AnimationRecord& a = g_menuAnimations[kMenuIntuitionBurst];
    const UnitRecord* u = Combatant(g_nActor);
    if (!a.playing || !u) return;
    AdvanceAnimation(&a);
    // The step may have ended the animation, so its state is tested again before the cell is
    // drawn.
    if (!a.playing || a.cell < 0) return;
    const BattleStatusRecord& s = g_battleStatus[g_nActor];
    g_spriteDrawer.DrawRectBlend(s.nX + s.nSpriteOffsetX + a.offsetX, s.nY + s.nSpriteOffsetY - 6 + a.offsetY,
                                 g_nAt16Sheet, CellOf(a), 2, 255);
}
