// The 技術 tab of the status screen: the member's skills with their levels and caps, and
// raising one skill level at a time for the party's Skill Points after a yes/no question.
// A member's levels and caps are packed fields of the unit record (data/packed_digits.h):
// skills 0..36 in the low field of their word, 37..73 in the middle field of word id - 37.
#pragma once

#include "battle/battle_records.h"

// Values of g_nSkillListState.
enum SkillListState {
    kSkillListOutside = 0,
    kSkillListBrowse = 1,
    kSkillListMessage = 2,
    kSkillListQuestion = 3,   // the question, then one frame before the level rises
};

const int kSkillListRows = 12;        // rows shown at once
const int kSkillQuestion = 298;       // "raise this skill?" in the story window
const int kSkillMessageSize = 51;

// One row of the list; an empty row is {-1, -1, -1, 0}.
struct SkillListEntry {
    int nSkill;
    int nCap;
    int nLevel;
    int nUsed;
};

// ---- Skill list state -------------------------------------------------------------------------
extern SkillListEntry g_skillList[kSkillCount];
extern int g_nSkillListState;
extern int g_nSkillListScroll;     // first row shown
extern int g_nSkillListCursor;     // row of the cursor
extern char g_szSkillMessage[kSkillMessageSize];
void ResetSkillListState();

// Every row empty.
void ClearSkillList();
// The skills of roster row member whose cap or level is at least 1, in id order.
void BuildSkillList(int member);
// The skill id of a list row, -1 for an empty row or one outside the list.
int GetSkillListId(int row);
// Skill Points for the next level: (level + 16 - cap) * base cost. A high cap makes each
// level cheaper.
int ComputeSkillCost(int baseCost, int level, int cap);

// Status state 40.
void UpdateSkillList();
void DrawSkillPanel();
