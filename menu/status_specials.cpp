// The 特異 tab: the grid of specials, learning with a tome in camp, choosing in battle.
#include "menu/status_specials.h"

#include <cstdio>
#include <cstring>

#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "data/inventory.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/status_screen.h"

// Both modes run on this one state: the question and learned states belong to camp, testing and
// refusal to the battle. Each update's default case sends a state it does not handle back to
// browsing.
int g_nSpecialListState = kSpecialListOutside;
// Row and page together name the special under the cursor (CurrentId). Cancelling out of the list
// keeps them, so the next visit can open at the same place if the member has learned that special.
int g_nSpecialListRow = 0;
int g_nSpecialListPage = 0;
const int g_nSpecialPageCount = 8;
char g_szSpecialRefusal[81];

// Indexed by refusal number, so the order matters: CheckSpecialUsable gives 1, 2 and 6, RefusalOf
// adds 3, 4, 7 and 8, and DrawTreeMark draws 5 for a special without a place in the tree.
const char* const g_specialRefusalTexts[kSpecialRefusalCount] = {
    "",
    "会得していない特異技能です",
    "コストが不足しています",
    "この特異は会得しているだけで効果があります",
    "この特異は特殊戦闘時は使用できません",
    "この特異はスキルツリーが存在しません",
    "この特異を発動できる体調ではありません",
    "ディス・ヒート効果中に追加攻撃が可能となります",
    "対象が存在しません",
};

namespace {

const int kLearnWaitFrames = 90;
const int kPartyPlaces = 4;
const int kTypeHeat = 37;
const int kTypePrayer = 28;
const int kTypePlaceholder = 42;
const int kTypePetal = 35;
const int kTypeFlower = 36;
const int kTypeEscape = 27;
const int kTypeTerror = 30;
const int kTypePersecution = 33;
// Layout of the tab.
const int kCostLabelX = 130, kCostLabelY = 4;
const int kCostIconX = 154, kCostIconY = 6, kCostIconStep = 9;
const int kRowX = 230, kRowY = 26, kRowStep = 16;
const int kCursorX = 227, kCursorY = 25;
const int kTextX = 8, kTextY = 198, kTextStep = 14;
const int kPageX = 256, kPageY = 182;
const int kNoTreeX = 1, kNoTreeY = 19, kNoTreeTextY = 110;
const int kBannerY = 112;
const int kMenuCursorAnimation = 2;
const int kMenuBlinkAnimation = 6;
const int kMenuHighlightAnimation = 8;

bool Pressed(int button) { return g_nButtonPressed[button] != 0; }
int CurrentId() { return g_nSpecialListPage * kSpecialsPerPage + g_nSpecialListRow; }
bool InBattleMode() { return g_nStatusState == kStatusSpecialChoice; }

// InBattleMode reads g_nStatusState, so it is put back to kStatusEnter as the screen is handed
// over. Callers set g_nSpecialState first, which tells the battle how the choice ended.
void BackToBattle() {
    g_nStatusState = kStatusEnter;
    g_nSpecialListState = kSpecialListOutside;
    SwitchToScreen(kScreenStatus, kScreenBattle);
}

// ---- Camp mode ------------------------------------------------------------------------------------

void CampBrowse() {
    if (Pressed(kButtonCancel)) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusBrowse;
        g_nSpecialListState = kSpecialListOutside;
        return;
    }
    if (Pressed(kButtonDecide)) {
        const int id = CurrentId();
        if (!CanLearnSpecial(&StatusMember(), id)) return;
        // Prepared now for DrawLearnedBanner, which shows it once the special has been learned.
        SetSpecialLearnMessage(id);
        g_nStatusCounter = 0;
        AskStatusQuestion(kSpecialLearnQuestion);
        g_nSpecialListState = kSpecialListQuestion;
        return;
    }
    MoveSpecialGridCursor();
}

void CampAnswer() {
    const StatusAnswer answer = StepStatusAnswer(kSeSpecialLearned);
    if (answer == kAnswerNo) g_nSpecialListState = kSpecialListBrowse;
    if (answer != kAnswerYes) return;
    // StepStatusAnswer leaves the counter at 1 on the first yes frame, and each later frame adds
    // one here: the 90th pass makes it 91 and ends the wait.
    g_nStatusCounter += 1;
    if (g_nStatusCounter <= kLearnWaitFrames) return;
    UnitRecord& u = StatusMember();
    PlaySe(kSeLevelUp);
    // The tome is spent at the end of the wait, so answering no costs nothing. The cursor moves in
    // the browse state, not during the question, so CurrentId is still the special that was asked
    // about.
    RemoveItem(FindItem(GetElementTomeItem(&u)));
    RaiseSpecialLevel(CurrentId(), &u);
    g_nStatusCounter = 0;
    g_nSpecialListState = kSpecialListLearned;
}

// ---- Battle mode ----------------------------------------------------------------------------------

// The first refusal of the chain for the special under the cursor, 0 when it can be used.
int RefusalOf(int id) {
    const SpecialRecord* r = SpecialOf(id);
    if (!r) return 1;
    // The same test greys names in DrawRows. The checks after it run on decide, so a name drawn
    // white can still be refused with 3, 4, 7 or 8.
    const int usable = CheckSpecialUsable(id, g_nSpecialActor);
    if (usable != 0) return usable;
    if (r->nType == kTypePlaceholder) return 7;
    if (!CheckSpecialPartyRequirement(id)) return 8;
    if (r->nType == kTypePetal || r->nType == kTypeFlower) return 3;
    const bool special = g_nBattleKind != 0 || g_nChaserInBattle >= 1;
    if (special && (r->nType == kTypePersecution || r->nType == kTypeTerror || r->nType == kTypeEscape)) return 4;
    return 0;
}

void BattleTest() {
    const int id = CurrentId();
    const int refusal = RefusalOf(id);
    if (refusal != 0) {
        std::snprintf(g_szSpecialRefusal, sizeof g_szSpecialRefusal, "%s", g_specialRefusalTexts[refusal]);
        PlaySe(kSeBuzzer);
        g_nSpecialListState = kSpecialListRefusal;
        return;
    }
    PlaySe(kSeDecide);
    g_nSpecialChosen = id;
    g_nSpecialState = kSpecialStateFirstTarget;
    BackToBattle();
}

// ---- Draw -----------------------------------------------------------------------------------------

void DrawCostIcons() {
    const SpecialRecord* r = SpecialOf(CurrentId());
    if (!r || r->nElement < 0 || r->nElement >= kElementCount) return;
    // A cost of 3 puts gems at x 154, 163 and 172; the element picks the sheet row, 8 pixels
    // apart.
    for (int j = 0; j < r->nCost; ++j)
        DrawRegion(kCostIconX + kCostIconStep * j, kCostIconY, Shifted(kRegionElementPip, 0, 8 * r->nElement));
}

void DrawRows(const UnitRecord& member) {
    const bool battle = InBattleMode();
    for (int i = 0; i < kSpecialsPerPage; ++i) {
        const int id = g_nSpecialListPage * kSpecialsPerPage + i;
        if (id >= g_nSpecialCount) break;
        const int y = kRowY + kRowStep * i;
        if (IsSpecialLearned(&member, id)) {
            const bool usable = !battle || CheckSpecialUsable(id, g_nSpecialActor) == 0;
            StatusText(kRowX, y, usable ? kTextWhite : kTextGrey, "%s", g_specialTable[id].szName);
        } else if (!battle && CanLearnSpecial(&member, id)) {
            StatusText(kRowX, y, kTextWhite, "会得可能!!");
        } else {
            StatusText(kRowX, y, kTextGrey, "？？？");
        }
    }
}

void DrawDescription(const UnitRecord& member) {
    const int id = CurrentId();
    const SpecialRecord* r = SpecialOf(id);
    // In camp a special that can be learned shows its text before the tome is spent; in battle it
    // stays hidden until learned, as in DrawRows.
    const bool known = IsSpecialLearned(&member, id) || (!InBattleMode() && CanLearnSpecial(&member, id));
    for (int j = 0; j < kSpecialTextLines; ++j) {
        const char* line = known && r ? r->szText[j] : (j == 0 ? "？？？？？？？？？？？？？" : "");
        DrawShadowedText(g_nFont10b, kTextX, kTextY + kTextStep * j, line, 255, 255, 255);
    }
}

void DrawTreeMark() {
    const SpecialRecord* r = SpecialOf(CurrentId());
    if (r && r->nTreeX != -1) {
        AdvanceAnimation(&g_menuAnimations[kMenuHighlightAnimation]);
        const int c = MenuCell(kMenuHighlightAnimation);
        DrawRegion(r->nTreeX - 1, r->nTreeY - 1, Shifted(kRegionSpecialTreeHighlight, 12 * c, 0));
        return;
    }
    DrawRegionBlend(kNoTreeX, kNoTreeY, kRegionSpecialNoTreePanel, 1, 128);
    const char* text = g_specialRefusalTexts[5];
    // Centres by bytes over 44 columns of 5 pixels: 36 bytes give (44 - 36) / 2 * 5 = 20. The cast
    // keeps the subtraction signed; in strlen's unsigned type a text over 44 bytes would wrap to a
    // huge value.
    const int x = (44 - static_cast<int>(std::strlen(text))) / 2 * 5;
    DrawText(g_nFont10, x + 1, kNoTreeTextY + 1, text, 0, 0, 100);
    DrawText(g_nFont10, x, kNoTreeTextY, text, 100, 100, 250);
}

void DrawLearnedBanner() {
    AdvanceAnimation(&g_menuAnimations[kMenuBlinkAnimation]);
    DrawRegionBlend(0, kBannerY, kRegionSpecialLearnedStrip, 1, 156);
    const int x = (40 - static_cast<int>(std::strlen(g_szSpecialLearnMessage))) / 2 * 8;
    static const int kColours[3][3] = {{255, 255, 255}, {255, 0, 255}, {255, 255, 0}};
    const int c = MenuCell(kMenuBlinkAnimation) % 3;
    DrawText(g_nFontFace14, x, kBannerY + 1, g_szSpecialLearnMessage, 0, 0, 0);
    DrawText(g_nFontFace14, x, kBannerY, g_szSpecialLearnMessage, kColours[c][0], kColours[c][1], kColours[c][2]);
}

}  // namespace

void ResetSpecialListState() {
    g_nSpecialListState = kSpecialListOutside;
    g_nSpecialListRow = 0;
    g_nSpecialListPage = 0;
    g_szSpecialRefusal[0] = '\0';
}

// Returns 0 when usable, otherwise an index into g_specialRefusalTexts; a missing combatant or
// record counts as not learned. It reads the dark matter without spending it, so drawing can call
// it each frame.
int CheckSpecialUsable(int id, int slot) {
    const UnitRecord* u = Combatant(slot);
    const SpecialRecord* r = SpecialOf(id);
    if (!u || !r || !IsSpecialLearned(u, id)) return 1;
    // A cost of 3 with 2 of that element's matter is refused, and exactly 3 is enough. An element
    // outside the table skips the cost check.
    if (r->nElement >= 0 && r->nElement < kElementCount && r->nCost > g_nDarkMatter[r->nElement]) return 2;
    // -1 means no lower limit; a minimum of 5 refuses condition 4 and allows 5.
    if (r->nMinCondition != -1 && r->nMinCondition > u->nCondition) return 6;
    return 0;
}

// Here 1 means the requirement is met, the reverse of CheckSpecialUsable, where 0 is the good
// answer. Two types need at least two party members present and not dead; with one standing this
// gives 0 and RefusalOf answers 8. Other types and unknown ids pass.
int CheckSpecialPartyRequirement(int id) {
    const SpecialRecord* r = SpecialOf(id);
    if (!r || (r->nType != kTypeHeat && r->nType != kTypePrayer)) return 1;
    int standing = 0;
    for (int s = 0; s < kPartyPlaces; ++s)
        if (IsPresent(s) && g_combatants[s].nAilment[kAilmentDeath] != 1) ++standing;
    return standing >= 2 ? 1 : 0;
}

// Moves the cursor to the lowest learned id, unless the given one is learned already. With no unit
// or nothing learned the cursor stays. Row and page are the remainder and quotient of the id, the
// reverse of CurrentId.
void FocusFirstLearnedSpecial(int id, const UnitRecord* u) {
    if (!u || IsSpecialLearned(u, id)) return;
    for (int k = 0; k < g_nSpecialCount; ++k) {
        if (!IsSpecialLearned(u, k)) continue;
        g_nSpecialListRow = k % kSpecialsPerPage;
        g_nSpecialListPage = k / kSpecialsPerPage;
        return;
    }
}

void MoveSpecialGridCursor() {
    if (IsDirUp(g_nDirection)) {
        if (g_nSpecialListRow > 0) {
            g_nSpecialListRow -= 1;
            PlaySe(kSeTick);
        }
    } else if (IsDirDown(g_nDirection)) {
        if (g_nSpecialListRow < kSpecialsPerPage - 1 && CurrentId() + 1 < g_nSpecialCount) {
            g_nSpecialListRow += 1;
            PlaySe(kSeTick);
        }
    } else if (IsDirLeft(g_nDirection)) {
        if (g_nSpecialListPage >= 1) {
            g_nSpecialListPage -= 1;
            PlaySe(kSePageTurn);
        }
    } else if (IsDirRight(g_nDirection)) {
        if ((g_nSpecialListPage + 1) * kSpecialsPerPage < g_nSpecialCount) {
            g_nSpecialListPage += 1;
            PlaySe(kSePageTurn);
            // A short last page may not reach the cursor's row: with three specials on it, row 3
            // is past the end and the cursor goes to row 0. Turning left needs no such check, as
            // the earlier pages are full.
            if (CurrentId() >= g_nSpecialCount) g_nSpecialListRow = 0;
        }
    }
}

void UpdateSpecialList() {
    switch (g_nSpecialListState) {
        case kSpecialListOutside:
            FocusFirstLearnedSpecial(CurrentId(), &StatusMember());
            g_nSpecialListState = kSpecialListBrowse;
            break;
        case kSpecialListBrowse: CampBrowse(); break;
        case kSpecialListQuestion: CampAnswer(); break;
        case kSpecialListLearned:
            if (Pressed(kButtonDecide) || Pressed(kButtonCancel)) {
                PlaySe(kSeCancel);
                g_nSpecialListState = kSpecialListBrowse;
            }
            break;
        default: g_nSpecialListState = kSpecialListBrowse; break;
    }
}

void UpdateSpecialChoice() {
    switch (g_nSpecialListState) {
        case kSpecialListOutside:
            FocusFirstLearnedSpecial(CurrentId(), Combatant(g_nSpecialActor));
            g_nStatusTab = kStatusTabSpecials;
            // The panel draws the roster row g_nStatusMember while the usability checks read
            // Combatant(g_nSpecialActor), so the actor's battle slot and roster row have to be the
            // same unit.
            g_nStatusMember = static_cast<short>(g_nSpecialActor);
            g_nSpecialListState = kSpecialListBrowse;
            break;
        case kSpecialListBrowse:
            MoveSpecialGridCursor();
            if (Pressed(kButtonDecide)) {
                g_nSpecialListState = kSpecialListTesting;
            } else if (Pressed(kButtonCancel)) {
                PlaySe(kSeCancel);
                g_nSpecialState = kSpecialStateCancelled;
                BackToBattle();
            }
            break;
        case kSpecialListTesting: BattleTest(); break;
        case kSpecialListRefusal:
            if (Pressed(kButtonDecide) || Pressed(kButtonCancel)) {
                PlaySe(kSeCancel);
                g_nSpecialListState = kSpecialListBrowse;
            }
            break;
        default: g_nSpecialListState = kSpecialListBrowse; break;
    }
}

void OpenSpecialChoice(int actor) {
    g_nSpecialActor = actor;
    g_nStatusState = kStatusSpecialChoice;
    // Starting from outside makes the first update focus the cursor and set the tab and member for
    // this actor before input is read.
    g_nSpecialListState = kSpecialListOutside;
    SwitchToScreen(kScreenBattle, kScreenStatus);
}

void DrawSpecialTreeNodes() {
    const UnitRecord& member = StatusMember();
    for (int id = 0; id < kLearnableSpecialCount; ++id) {
        const SpecialRecord& r = g_specialTable[id];
        if (r.nTreeX == -1) continue;
        if (CanLearnSpecial(&member, id)) {
            DrawRegion(r.nTreeX, r.nTreeY, kRegionSpecialNodeLearnable);
            if (MenuCell(kMenuCursorAnimation) == 0) DrawRegion(r.nTreeX + 1, r.nTreeY + 1, kRegionSpecialSpark);
        } else if (!IsSpecialLearned(&member, id)) {
            // A learned special gets no mark at all, so what is already drawn at its place stays
            // visible.
            DrawRegion(r.nTreeX, r.nTreeY, kRegionSpecialNodeHidden);
        }
    }
}

void DrawSpecialCostIcons() { DrawCostIcons(); }

void DrawSpecialPanel() {
    DrawMemberName();
    // Until the list is entered, the tab shows the member list beside the tree; the grid with its
    // cursor and description is drawn from then on.
    if (g_nSpecialListState == kSpecialListOutside) {
        DrawMemberList(MenuCell(kMenuCursorAnimation));
        DrawSpecialTreeNodes();
        return;
    }
    const UnitRecord& member = StatusMember();
    // The label in the small face, so that it ends where the cost's gems begin.
    DrawShadowedText(g_nFont8, kCostLabelX, kCostLabelY, "コスト", kTextWhite.r, kTextWhite.g, kTextWhite.b);
    DrawSpecialCostIcons();
    DrawRows(member);
    DrawRegion(kCursorX, kCursorY + kRowStep * g_nSpecialListRow,
               Shifted(kRegionRowCursor, 96 * MenuCell(kMenuCursorAnimation), 0));
    DrawDescription(member);
    StatusText(kPageX, kPageY, kTextWhite, "%2d / %2d", g_nSpecialListPage + 1, g_nSpecialPageCount);
    // Nodes come before the highlight, which starts one pixel up and left of its node and would
    // otherwise be partly covered.
    DrawSpecialTreeNodes();
    DrawTreeMark();
    if (InBattleMode() && g_nSpecialListState == kSpecialListRefusal) DrawStatusMessage(g_szSpecialRefusal);
    if (!InBattleMode() && g_nSpecialListState == kSpecialListLearned) DrawLearnedBanner();
}
