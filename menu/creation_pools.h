// The four point pools of character creation and the four pages that spend them: Status Point
// (the 13 base stats), Growth Point (the 13 growth values), Attribute Point (the 8 element
// values) and Skill Point (the caps of skills 0..36, a skill's own cost a step). The pools are
// rolled at random; the hero template's values start from fixed bases; each step moves one
// row's value by its rate for one pool point. Values can be lowered below their base, down to
// a floor, to win points back. None of these pools is the party's Skill Points.
#pragma once

#include "data/unit.h"

// ---- CreationPools: the parameters of creation -----------------------------------------------
extern const int g_nCreationTemplate;  // 80: the unit definition creation edits
const int kCreationStatusRows = kStatCount;
const int kCreationGrowthRows = kStatCount;
const int kCreationAttributeRows = kElementCount;
const int kCreationSkillRows = 37;         // skills 0..36
const int kCreationSkillRowsShown = 12;    // rows of the skill page at once
const int kCreationSkillLevelMax = 9;
const int kCreationGrowthLimit = 60;       // a growth value below it may still be raised
const int kCreationAttributeFloor = -100;
const int kCreationLabelBytes = 9;
const int kCreationHelpBytes = 41;

// A row of the Status page: its label and help text (the Growth page shows the same), the
// points one step moves, and the value's maximum, minimum and base.
struct CreationStatusRow {
    char szLabel[kCreationLabelBytes];
    char szHelp[kCreationHelpBytes];
    int nRate;
    int nMax;
    int nMin;
    int nBase;
};

// A row of the Attribute page: its help text, rate, maximum and base.
struct CreationAttributeRow {
    char szHelp[kCreationHelpBytes];
    int nRate;
    int nMax;
    int nBase;
};

extern const CreationStatusRow* const g_creationStatusRows;        // 13 rows, stat order
extern const int g_creationGrowthRates[kCreationGrowthRows];       // base 0, limit 60
extern const CreationAttributeRow* const g_creationAttributeRows;  // 8 rows, element order
extern const char* const g_creationDamageLegend[9];                // the Attribute page's legend

// ---- Creation pool state ----------------------------------------------------------------------
extern int g_nStatusPoint;
extern int g_nGrowthPoint;
extern int g_nAttributePoint;
extern int g_nCreationSkillPoint;
// The pages' cursors; they keep their rows between visits.
extern int g_nCreationStatusRow;     // 0..12
extern int g_nCreationGrowthRow;     // 0..12
extern int g_nCreationAttributeRow;  // 0..7
// The skill page's list: its first visible row and the cursor row.
extern int nSkillListScroll;
extern int selectSkillCar;

// The pools at their first values (20, 5, 35, 1200) and every cursor on its first row.
void ResetCreationPoolState();

// A new roll of the four pools, in this order: Status 16..24, Growth 4..6, Attribute 28..42,
// Skill 960..1440.
void RollCreationPools();
// The template's 13 stats, 13 growth values, 8 element values and 37 skill cap words at their
// bases. Does nothing for a unit outside the definitions.
void InitCreationRecord(int unit);

// One step each; a step that changes nothing plays nothing. A raise is allowed while the value
// is below its maximum and always adds the whole rate.
void RaiseStatusPoint(int row, int unit);
void LowerStatusPoint(int unit);   // the Status page's cursor row
void RaiseGrowthPoint(int unit);   // the Growth page's cursor row
void LowerGrowthPoint(int unit);
void RaiseAttributePoint(int row, int unit);
void LowerAttributePoint(int row, int unit);
void RaiseCreationSkill(int skill, int unit);
void LowerCreationSkill(int skill, int unit);
// The row of a skill on the skill page, or -1 when it has none.
int SkillRowOfId(int id, int unit);
// A skill's cost on the skill page: its level-up cost in Skill Points.
int CreationSkillCost(int skill);

// The page inputs of one frame (cursor, then left/right, which end the frame's work). They
// answer whether the frame's work ended; decide and cancel are the caller's.
bool UpdateStatusPointPage(int unit);
bool UpdateGrowthPointPage(int unit);
bool UpdateAttributePointPage(int unit);
bool UpdateCreationSkillPage(int unit);

void DrawCreationPools();
void DrawCreationStatusWindow(int unit);
void DrawStatusPointPage(int unit);
void DrawGrowthPointPage(int unit);
void DrawAttributePointPage(int unit);
void DrawCreationSkillPage(int unit);
