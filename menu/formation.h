// The formation screen: the roster as a grid of two columns of ten; the player picks a member,
// then a second one, and the two roster slots change places, each with the equipment it wears.
// The first four slots fight (front, upper, lower and rear positions); the others wait in
// reserve. Opened from the camp menu, which cancel returns to.
#pragma once

#include "data/unit.h"

const int kFormationRows = 10;
const int kFormationColumns = 2;
const int kFormationLabelRows = 7;  // position labels drawn: rows 0..6
const int kFormationLineBytes = 41;

enum FormationState {
    kFormationEnter = 0,
    kFormationFirst = 1,   // choosing the member to move
    kFormationSecond = 2,  // choosing the slot to swap with
};

// A roster slot's position: its label and up to three lines that describe it.
struct FormationPosition {
    char szLabel[5];
    char szLines[3][kFormationLineBytes];
};

// One row per roster slot.
extern const FormationPosition* const g_formationPositions;
// The prompt of each state; the entry state has none.
extern const char* const g_formationPrompts[3];

// ---- Formation state ------------------------------------------------------------------------
extern int g_nFormationState;
// The two cursors: row 0..9 and column 0..1 each, slot = 10 * column + row. They keep their
// place between visits.
extern int g_nFormationRow;
extern int g_nFormationColumn;
extern int g_nFormationRow2;
extern int g_nFormationColumn2;

// State 0 and both cursors on slot 0 (as when the program starts).
void ResetFormationState();

void UpdateFormation();
void DrawFormation();

// The roster slot under a cursor.
inline int FormationSlot(int row, int column) { return kFormationRows * column + row; }
// A member stands in the slot: present and with a unit id.
bool IsFormationSlotSelectable(int slot);
// Exchanges two whole roster records and re-points every inventory entry held by one of the two
// slots to the other, so that worn equipment follows its wearer. The same slot twice changes
// nothing.
void SwapFormationSlots(int a, int b);
