/*
 * Works out how much total EXP each level costs a character and fills the shared table g_expCurves
 * with it while static objects are initialised. Each character has a percentage that scales one
 * common polynomial, and the table rows and RaiseToLevel both go through ComputeCurveExp, so they
 * agree for equal curve values.
 */
#include "content/exp_curves.h"

#include <cmath>
#include <cstdint>

#include "data/stats.h"
#include "data/unit.h"

namespace {

struct CurveValue {
    int nUnit;
    int nValue;
};

// Slower curves for the stronger companions; every other character row uses 100.
const CurveValue kCurveValues[] = {
    {1, 102},   // セシリア
    {2, 106},   // ゴルド
    {5, 100},   // ピコ
    {11, 108},  // ガルヴァン
    {12, 108},  // ガルヴァン (再起)
    {31, 103},  // エルネ
    {32, 100},  // ホルテンシオ
    {35, 104},  // リゼル
    {80, 101},  // 冒険者
};

// Row 0 belongs to no character: 0, then -1 throughout. In the other rows word 0 is the id, word 1
// the curve value, and word L from 2 up the total EXP for level L.
void BuildCurves() {
    for (int w = 0; w < kExpCurveWordCount; ++w) g_expCurves[0][w] = w == 0 ? 0 : -1;
    for (int id = 1; id < kExpCurveRowCount; ++id) {
        const int nValue = GetUnitCurveValue(id);
        g_expCurves[id][0] = id;
        g_expCurves[id][1] = nValue;
        for (int L = 2; L < kExpCurveWordCount; ++L) g_expCurves[id][L] = ComputeCurveExp(nValue, L);
    }
}

// Initialisers in other source files cannot count on this having run before them.
[[maybe_unused]] const bool s_bBuilt = (BuildCurves(), true);

}  // namespace

ExpCurve g_expCurves[kExpCurveRowCount];

int GetUnitCurveValue(int nUnitId) {
    if (nUnitId < 1 || nUnitId >= kExpCurveRowCount) return 0;
    for (const CurveValue& c : kCurveValues) {
        if (c.nUnit == nUnitId) return c.nValue;
    }
    return 100;
}

int ComputeCurveExp(int nCurveValue, int nLevel) {
    if (nLevel <= 1) return 0;
    // n^4 + 10 n^2 + 17 n with n = L - 1: 28, 90, 222, 484 ... about 10^9 at the cap,
    // scaled by the curve value in percent.
    const int64_t n = nLevel - 1;
    // Value 108 at level 3 gives 90 * 108 / 100 = 97, the fraction cut off. The product needs 64
    // bits: near level 181 it passes 10^11, though the result still fits an int.
    const int64_t nBase = n * n * n * n + 10 * n * n + 17 * n;
    return static_cast<int>(nBase * nCurveValue / 100);
}

void RaiseToLevel(UnitRecord* pUnit, int nLevel) {
    if (!pUnit || nLevel <= pUnit->nLevel) return;
    const int nLevels = nLevel - pUnit->nLevel;
    for (int k = 0; k < kStatCount; ++k) {
        // Gain 1 with growth 50 over 3 levels is 4.5, rounded to 5. Rounding once over the whole
        // span keeps small fractions that rounding at each level would distort.
        const double dGain = pUnit->nGain[k] * nLevels * (1.0 + pUnit->nGrowth[k] / 100.0);
        pUnit->nBase[k] += static_cast<int>(std::lround(dGain));
    }
    pUnit->nLevel = nLevel;
    pUnit->nLevelExp = pUnit->nExp = ComputeCurveExp(pUnit->nCurveValue, nLevel);
    pUnit->nNextExp = ComputeCurveExp(pUnit->nCurveValue, nLevel + 1);
    // Done last, so that the maxima are computed from the raised stats and level.
    pUnit->nHp = GetMaxHp(pUnit);
    pUnit->nSp = GetMaxSp(pUnit);
}
