// Experience rows of the characters.
#pragma once

// The curve value of character nUnitId (100..110; 0 outside 1..86). The unit definitions
// carry the same value.
int GetUnitCurveValue(int nUnitId);
// Total EXP to reach nLevel (2..181) on a curve of value nCurveValue; 0 for level 1.
int ComputeCurveExp(int nCurveValue, int nLevel);

struct UnitRecord;
// The unit raised from its level to nLevel the way the level-ups raise it: each level adds its
// gains, and the growth rolls add them once more at their average (gain x growth / 100, summed
// over the levels and rounded). Its EXP becomes that of the level; HP and SP are made full.
// Nothing changes for a level at or below the unit's own.
void RaiseToLevel(UnitRecord* pUnit, int nLevel);
