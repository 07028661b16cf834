/*
 * Lets the player rearrange the roster by choosing one member, then another, and exchanging their
 * slots. UpdateFormation runs a small state machine: entering starts the fade and repairs the
 * remembered cursors, the first choice leads to the second, and the second performs the swap and
 * returns to the first. Each choice has its own row and column, which DrawFormation reads together
 * with the state to place the cursors and pick the texts. Items record their holder by slot
 * number, so a swap has to update the inventory along with the roster.
 */
#include "menu/formation.h"

#include <cstring>

#include "content/content_text.h"
#include "data/inventory.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"

namespace {

// Rows 0..3 are the battle positions; the others are the reserve. Labels of rows 7..19 are
// never shown.
template <size_t A, size_t B, size_t C>
FormationPosition Position(const char (&label)[A], const char (&line1)[B], const char (&line2)[C]) {
    // Zeroing the record leaves the third text line empty; DrawFormation prints three lines
    // although only two are set here.
    FormationPosition p{};
    SetText(p.szLabel, label);
    SetText(p.szLines[0], line1);
    SetText(p.szLines[1], line2);
    return p;
}

const FormationPosition* BuildPositions() {
    static FormationPosition table[kRosterCount];
    table[0] = Position("前衛", "戦闘時に１番前に陣取る", "敵の攻撃を１番受けやすい");
    table[1] = Position("右衛", "戦闘時に上部に陣取る", "");
    table[2] = Position("左衛", "戦闘時に下部に陣取る", "");
    table[3] = Position("後衛", "戦闘時に後ろに陣取る", "敵の攻撃を最も受けにくい");
    for (int i = kPartySize; i < kRosterCount; ++i) table[i] = Position("", "控え", "");
    return table;
}

}  // namespace

const FormationPosition* const g_formationPositions = BuildPositions();

const char* const g_formationPrompts[3] = {
    "",
    "配置変更するメンバーを選択してください",
    "入れ替え先を選択してください",
};

int g_nFormationState = kFormationEnter;
int g_nFormationRow = 0;
int g_nFormationColumn = 0;
int g_nFormationRow2 = 0;
int g_nFormationColumn2 = 0;

namespace {

const int kCursorAnimation = 2;  // the menus' cursor blink of set A

void Leave() {
    // Going back to the enter state makes the next visit fade in and check the cursors again.
    g_nFormationState = kFormationEnter;
    FadeToScreen(kScreenFormation, kScreenCampMenu);
}

// After the party has changed (a member left, another game was loaded) a remembered cursor may
// stand where nobody is; it moves onto the last member so that no empty slot can be chosen.
void KeepOnMember(int& row, int& column) {
    if (IsFormationSlotSelectable(FormationSlot(row, column))) return;
    // Searches from the end, so the last member is found first. Slots run down one column before
    // the next: with ten rows, slot 13 would be row 3 of column 1. Without any member the cursor
    // falls back to the first slot.
    for (int slot = kRosterCount - 1; slot >= 0; --slot) {
        if (!IsFormationSlotSelectable(slot)) continue;
        row = slot % kFormationRows;
        column = slot / kFormationRows;
        return;
    }
    row = 0;
    column = 0;
}

// One step of a cursor; a step onto a slot without a member is taken back silently. Returns
// whether a direction was acted on (that ends the frame's work).
bool MoveCursor(int& row, int& column) {
    const int oldRow = row, oldColumn = column;
    if (IsDirUp(g_nDirection) && row > 0) {
        row -= 1;
    } else if (IsDirDown(g_nDirection) && row < kFormationRows - 1) {
        row += 1;
    } else if (g_nDirection == 4 && column > 0) {
        column -= 1;
    } else if (g_nDirection == 6 && column < kFormationColumns - 1) {
        column += 1;
    } else {
        // A push against the edge of the grid also ends here, so the caller still looks at the
        // buttons in that frame.
        return false;
    }
    if (IsFormationSlotSelectable(FormationSlot(row, column))) {
        PlaySe(kSeTick);
    } else {
        row = oldRow;
        column = oldColumn;
    }
    return true;
}

void DrawNames() {
    for (int slot = 0; slot < kRosterCount; ++slot) {
        const UnitRecord& u = g_roster[slot];
        if (u.nPresent != 1) continue;
        char name[sizeof u.szName + 1];
        std::memcpy(name, u.szName, sizeof u.szName);
        name[sizeof u.szName] = '\0';
        // The two columns are 164 pixels apart, the same distance DrawCursor uses, which keeps the
        // arrow 12 pixels left of the names.
        const int x = slot < kFormationRows ? 48 : 212;
        DrawShadowedText(g_nFont10, x, 4 + 12 * (slot % kFormationRows), name, 255, 255, 255);
    }
}

void DrawCursor(int row, int column, int cell) {
    DrawRegion(36 + 164 * column, 7 + 12 * row, Shifted(kRegionRowArrow, kRegionRowArrow.Width() * cell, 0));
}

}  // namespace

bool IsFormationSlotSelectable(int slot) {
    if (slot < 0 || slot >= kRosterCount) return false;
    return g_roster[slot].nPresent == 1 && g_roster[slot].nId != 0;
}

void SwapFormationSlots(int a, int b) {
    if (a < 0 || a >= kRosterCount || b < 0 || b >= kRosterCount) return;
    UnitRecord scratch = g_roster[a];
    g_roster[a] = g_roster[b];
    g_roster[b] = scratch;
    // Holders are slot numbers, so they are exchanged too and the items stay with their owners.
    // When slots 1 and 4 are swapped, an item held by 1 becomes held by 4 and the reverse.
    const int capacity = GetInventoryCapacity();
    for (int i = 0; i < capacity; ++i) {
        int& holder = g_inventory[i].nHolder;
        if (holder == a) {
            holder = b;
        } else if (holder == b) {
            holder = a;
        }
    }
}

void ResetFormationState() {
    g_nFormationState = kFormationEnter;
    g_nFormationRow = g_nFormationColumn = 0;
    g_nFormationRow2 = g_nFormationColumn2 = 0;
}

void UpdateFormation() {
    if (g_nFormationState == kFormationEnter) {
        g_nFadeInRequest = 1;
        KeepOnMember(g_nFormationRow, g_nFormationColumn);
        KeepOnMember(g_nFormationRow2, g_nFormationColumn2);
        g_nFormationState = kFormationFirst;
        return;
    }
    // Input waits until the fade-in request raised on entry is no longer pending.
    if (g_nFadeInRequest == 1) return;

    const bool first = g_nFormationState == kFormationFirst;
    // References let the same movement and decision code serve both choices while each cursor
    // keeps its own position.
    int& row = first ? g_nFormationRow : g_nFormationRow2;
    int& column = first ? g_nFormationColumn : g_nFormationColumn2;
    if (MoveCursor(row, column)) return;

    if (g_nButtonPressed[kButtonDecide]) {
        // Only a member can be chosen; a cursor never rests anywhere else, but a slot emptied
        // behind it must not be moved into the party.
        if (!IsFormationSlotSelectable(FormationSlot(row, column))) return;
        if (first) {
            g_nFormationState = kFormationSecond;
        } else {
            // Choosing the same slot twice is allowed and simply leaves the roster and the holders
            // as they were.
            SwapFormationSlots(FormationSlot(g_nFormationRow, g_nFormationColumn),
                               FormationSlot(g_nFormationRow2, g_nFormationColumn2));
            g_nFormationState = kFormationFirst;
        }
        PlaySe(kSeDecide);
        return;
    }
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        if (first) {
            Leave();
        } else {
            g_nFormationState = kFormationFirst;
        }
    }
}

void DrawFormation() {
    DrawRegion(0, 0, kRegionFormationBackground);
    DrawRegion(kFormationPlateX, kFormationPlateY, kRegionFormationPlateCover);
    AnimationRecord* blink = &g_menuAnimations[kCursorAnimation];
    // Advanced once per draw and shared by both cursors, so they blink in step.
    AdvanceAnimation(blink);

    for (int i = 0; i < kFormationLabelRows; ++i)
        DrawShadowedText(g_nFont10, 4, 4 + 12 * i, g_formationPositions[i].szLabel, 255, 255, 255);
    const int state = g_nFormationState;
    if (state >= 0 && state <= kFormationSecond)
        DrawShadowedText(g_nFont10, 4, 182, g_formationPrompts[state], 255, 255, 255);
    const int described = state == kFormationFirst ? FormationSlot(g_nFormationRow, g_nFormationColumn)
                                                   : FormationSlot(g_nFormationRow2, g_nFormationColumn2);
    if (described >= 0 && described < kRosterCount) {
        for (int k = 0; k < 3; ++k)
            DrawShadowedText(g_nFont10, 4, 200 + 12 * k, g_formationPositions[described].szLines[k], 255, 255, 255);
    }
    DrawNames();
    // The first cursor stays visible during the second choice to show which member is about to be
    // moved.
    if (state == kFormationFirst || state == kFormationSecond) DrawCursor(g_nFormationRow, g_nFormationColumn, blink->cell);
    if (state == kFormationSecond) DrawCursor(g_nFormationRow2, g_nFormationColumn2, blink->cell);
}
