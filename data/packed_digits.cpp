/*
 * Packs six decimal fields into one int: two of three digits at the bottom and four single digits
 * above them. Readers cut a field out by division and remainder; writers add a multiple of the
 * field's unit, so the neighbours stay unchanged. Results that would not fit a non-negative int
 * are refused, except in the field-by-field addition, which limits them instead. Over an array of
 * words, an index runs through one field of all words before it moves to the next field.
 */
#include "data/packed_digits.h"

#include <cstdint>

// 1000000 appears twice because it is both the unit of digit 6 and the upper bound of the middle
// field.
const int g_nPackedDivisors[6] = {1000000000, 100000000, 10000000, 1000000, 1000000, 1000};

int GetPackedLow3(int v) { return v % g_nPackedDivisors[5]; }
// For 1234567890 the low field is 890, the middle field 567, and digits 6 to 9 are 4, 3, 2 and 1.
int GetPackedMid3(int v) { return (v % g_nPackedDivisors[4]) / g_nPackedDivisors[5]; }
int GetPackedDigit6(int v) { return (v / g_nPackedDivisors[3]) % 10; }
int GetPackedDigit7(int v) { return (v / g_nPackedDivisors[2]) % 10; }
int GetPackedDigit8(int v) { return (v / g_nPackedDivisors[1]) % 10; }
int GetPackedDigit9(int v) { return (v / g_nPackedDivisors[0]) % 10; }

int GetPackedValue(const int* pWords, int nIndex) {
    if (pWords == nullptr || nIndex < 0 || nIndex >= kPackedValueCount) return 0;
    if (nIndex < kPackedWordCount) return GetPackedLow3(pWords[nIndex]);
    return GetPackedMid3(pWords[nIndex - kPackedWordCount]);
}

int GetPackedDigit(const int* pWords, int nIndex) {
    if (pWords == nullptr || nIndex < 0 || nIndex >= kPackedDigitCount) return 0;
    // The remainder picks the word and the quotient the digit, so index kPackedWordCount + 2 reads
    // digit 7 of word 2.
    const int v = pWords[nIndex % kPackedWordCount];
    switch (nIndex / kPackedWordCount) {
        case 0: return GetPackedDigit6(v);
        case 1: return GetPackedDigit7(v);
        case 2: return GetPackedDigit8(v);
        default: return GetPackedDigit9(v);
    }
}

int GetLowFourDigits(int v) { return v % 10000; }

namespace {

const int64_t kWordLimit = INT64_C(2147483647);

// Stores a sum worked out in 64 bits when it is a legal word.
int StoreWord(int* pWord, int64_t nSum) {
    if (nSum < 0 || nSum > kWordLimit) return 0;
    *pWord = static_cast<int>(nSum);
    return 1;
}

}  // namespace

int SetPackedValue(int* pWords, int nIndex, int nValue) {
    if (pWords == nullptr || nIndex < 0 || nIndex >= kPackedValueCount) return 0;
    if (nValue < 0 || nValue > kPackedFieldMax) return 0;
    const int nOld = GetPackedValue(pWords, nIndex);
    const bool bLow = nIndex < kPackedWordCount;
    int* pWord = &pWords[bLow ? nIndex : nIndex - kPackedWordCount];
    const int64_t nUnit = bLow ? 1 : 1000;
    // Adding the difference replaces just one field: setting the middle field of 5012 to 7 gives
    // 5012 + (7 - 5) * 1000 = 7012.
    return StoreWord(pWord, static_cast<int64_t>(*pWord) + (nValue - nOld) * nUnit);
}

int RaisePackedValue(int* pWords, int nIndex) {
    if (pWords == nullptr || nIndex < 0 || nIndex >= kPackedValueCount) return 0;
    const int nOld = GetPackedValue(pWords, nIndex);
    if (nOld >= kPackedFieldMax) return 0;
    return SetPackedValue(pWords, nIndex, nOld + 1);
}

int SetPackedDigit(int* pWords, int nIndex) {
    if (pWords == nullptr || nIndex < 0 || nIndex >= kPackedDigitCount) return 0;
    // A digit goes only from 0 to 1; a repeated call returns 0 and adds nothing.
    if (GetPackedDigit(pWords, nIndex) != 0) return 0;
    static const int64_t kUnits[4] = {1000000, 10000000, 100000000, 1000000000};
    int* pWord = &pWords[nIndex % kPackedWordCount];
    // The sum can still be refused: digit 8 of 2060000000 is 0, but 2160000000 exceeds the word
    // limit, so the word stays unchanged.
    return StoreWord(pWord, static_cast<int64_t>(*pWord) + kUnits[nIndex / kPackedWordCount]);
}

void AddPackedFields(int* pWord, int nAdd, int nSign) {
    if (pWord == nullptr || nAdd <= 0 || (nSign != 1 && nSign != -1)) return;
    // Split both words into their six fields, add field by field, then rebuild.
    static const int64_t kUnits[6] = {1, 1000, 1000000, 10000000, 100000000, 1000000000};
    static const int64_t kWidth[6] = {1000, 1000, 10, 10, 10, 10};
    int64_t nOld[6], nDelta[6];
    for (int f = 0; f < 6; ++f) {
        nOld[f] = (static_cast<int64_t>(*pWord) / kUnits[f]) % kWidth[f];
        nDelta[f] = (static_cast<int64_t>(nAdd) / kUnits[f]) % kWidth[f];
    }
    int64_t nResult = 0;
    for (int f = 0; f < 6; ++f) {
        int64_t v = nOld[f] + nSign * nDelta[f];
        // Each field stops at its own ends and never carries or borrows: 999 plus 5 stays 999, and
        // 1002 minus 5 gives 1000.
        if (v < 0) v = 0;
        if (v > kWidth[f] - 1) v = kWidth[f] - 1;
        nResult += v * kUnits[f];
    }
    // Only digit 9 can push the word past 2^31 - 1; lower it until the word fits.
    while (nResult > kWordLimit) nResult -= kUnits[5];
    *pWord = static_cast<int>(nResult);
}
