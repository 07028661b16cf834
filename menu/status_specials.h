// The 特異 tab of the status screen: the member's specials, learnt with a tome from the camp
// menu, and chosen for use when the battle opens the screen for its acting member.
//
// This tab is still a frame: it shows the member list, and both of its lists only go back
// (to the tab row, or to the battle as a cancelled choice). The specials fill it in here.
#pragma once

// Values of g_nSpecialListState. From the camp menu: 0 outside the list, 1 browsing,
// 2 learning, 3 learned banner. From the battle: 0 entry, 1 browsing, 2 testing, 100 refusal.
enum SpecialListState {
    kSpecialListOutside = 0,
    kSpecialListBrowse = 1,
};

const int kSpecialsPerPage = 10;

// ---- Special list state -----------------------------------------------------------------------
extern int g_nSpecialListState;
extern int g_nSpecialListRow;    // 0..9, kept between visits and between the two modes
extern int g_nSpecialListPage;   // 0..7
extern const int g_nSpecialPageCount;  // 8 pages of ten
void ResetSpecialListState();

// Status state 1000: the list from the camp menu.
void UpdateSpecialList();
// Status state 2000: the battle's choice.
void UpdateSpecialChoice();
// The battle opens the choice for its acting member: no fade, the battle waits with its flag off.
void OpenSpecialChoice(int actor);
void DrawSpecialPanel();
