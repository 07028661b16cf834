// The 特異 tab of the status screen: the member's specials on eight pages of ten beside the
// special tree. From the camp menu a member learns the special under the cursor with a tome of
// its dominant element, after a question; opened by the battle, the same list is the acting
// member's choice of a special, with a refusal for what cannot be used now, and the choice (or
// the cancel) is handed back to the battle.
#pragma once

#include "data/unit.h"

// Values of g_nSpecialListState. From the camp menu: 0 outside the list, 1 browsing,
// 2 learning question and wait, 3 learned banner. From the battle: 0 entry, 1 browsing,
// 2 testing the choice, 100 refusal.
enum SpecialListState {
    kSpecialListOutside = 0,
    kSpecialListBrowse = 1,
    kSpecialListQuestion = 2,
    kSpecialListLearned = 3,
    kSpecialListTesting = 2,
    kSpecialListRefusal = 100,
};

const int kSpecialsPerPage = 10;
const int kSpecialRefusalCount = 9;
const int kSpecialLearnQuestion = 286;   // "learn this special?" in the story window

// ---- Special list state -----------------------------------------------------------------------
extern int g_nSpecialListState;
extern int g_nSpecialListRow;    // 0..9, kept between visits and between the two modes
extern int g_nSpecialListPage;   // 0..7
extern const int g_nSpecialPageCount;  // 8 pages of ten
extern char g_szSpecialRefusal[81];    // the refusal shown in the battle's choice
extern const char* const g_specialRefusalTexts[kSpecialRefusalCount];
void ResetSpecialListState();

// Status state 1000: the list from the camp menu.
void UpdateSpecialList();
// Status state 2000: the battle's choice.
void UpdateSpecialChoice();
// The battle opens the choice for its acting member: no fade, the battle waits with its flag off.
void OpenSpecialChoice(int actor);
void DrawSpecialPanel();

// The refusal code of a special for the combatant in a battle slot: 1 not learned, 2 the pool
// holds too little, 6 the condition is too low, 0 usable.
int CheckSpecialUsable(int id, int slot);
// 0 when a special that needs a comrade (ディス・ヒート, the prayer) has fewer than two members
// standing in the party places; 1 otherwise.
int CheckSpecialPartyRequirement(int id);
// When the unit has not learned the special under the cursor, the cursor goes to its first
// learned special (it stays when the unit knows none).
void FocusFirstLearnedSpecial(int id, const UnitRecord* u);
// One frame of the cursor: up and down over the rows, left and right over the pages.
void MoveSpecialGridCursor();
void DrawSpecialTreeNodes();
void DrawSpecialCostIcons();
