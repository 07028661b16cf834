/*
 * Copies built-in unit definitions into working records and turns the experience table into
 * per-unit level bounds. GetLevelExp is the guarded reader of that table, and ApplyExpCurve stores
 * two of its values in the record. GetExpGauge works from those stored fields alone, so they must
 * be refreshed after a level change.
 */
#include "data/unit.h"

#include <cstdint>
#include <cstring>

UnitRecord g_roster[kRosterCount];
UnitRecord g_combatants[kCombatantCount];

int CopyUnitDefinition(UnitRecord* pDest, int nUnitId) {
    if (pDest == nullptr || nUnitId < 0 || nUnitId >= kUnitDefinitionCount) return 0;
    std::memcpy(pDest, &g_unitDefinitions[nUnitId], sizeof(UnitRecord));
    return 1;
}

void ClearRoster() {
    for (int i = 0; i < kRosterCount; ++i) {
        CopyUnitDefinition(&g_roster[i], 0);
        g_roster[i].nPresent = 0;
    }
}

int GetLevelExp(int nUnitId, int nLevel) {
    if (nUnitId < 1 || nUnitId >= kExpCurveRowCount) return -1;
    if (nLevel < 1 || nLevel >= kExpCurveWordCount) return -1;
    // Word 1 of a row is the curve value, not an EXP total.
    if (nLevel == 1) return 0;
    return g_expCurves[nUnitId][nLevel];
}

int ApplyExpCurve(UnitRecord* pUnit) {
    if (pUnit == nullptr) return 0;
    const int nLevel = pUnit->nLevel;
    if (nLevel < 1 || nLevel > kLevelCap) return 0;
    const int nLevelExp = GetLevelExp(pUnit->nId, nLevel);
    const int nNextExp = GetLevelExp(pUnit->nId, nLevel + 1);
    if (nLevelExp < 0 || nNextExp < 0) return 0;
    pUnit->nLevelExp = nLevelExp;
    pUnit->nNextExp = nNextExp;
    return 1;
}

int GetExpGauge(const UnitRecord* pUnit, int nWidth) {
    if (pUnit == nullptr || nWidth <= 0) return 0;
    const int64_t nSpan = static_cast<int64_t>(pUnit->nNextExp) - pUnit->nLevelExp;
    // Level EXP 100, next 300, EXP 150 and width 80 give 50 * 80 / 200 = 20.
    int64_t nInto = static_cast<int64_t>(pUnit->nExp) - pUnit->nLevelExp;
    if (nSpan <= 0) return 0;
    if (nInto < 0) nInto = 0;
    if (nInto > nSpan) nInto = nSpan;
    return static_cast<int>(nInto * nWidth / nSpan);
}
