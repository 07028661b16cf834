// Experience rows of the characters.
#pragma once

// The curve value of character nUnitId (100..110; 0 outside 1..86). The unit definitions
// carry the same value.
int GetUnitCurveValue(int nUnitId);
// Total EXP to reach nLevel (2..181) on a curve of value nCurveValue; 0 for level 1.
int ComputeCurveExp(int nCurveValue, int nLevel);
