// Packed decimal words: two three-digit fields and four one-digit flags in one 32-bit word.
// A 37-word array carries 74 three-digit values (skill levels or caps) and 148 one-digit
// flags (learned specials).
#pragma once

enum {
    kPackedWordCount = 37,
    kPackedValueCount = 74,
    kPackedDigitCount = 148,
    kPackedFieldMax = 999,
};

// The divisors of the digit readers: 10^9, 10^8, 10^7, 10^6 (digits 9..6), 10^6 and 1000
// (the two three-digit fields).
extern const int g_nPackedDivisors[6];

int GetPackedLow3(int v);
int GetPackedMid3(int v);
int GetPackedDigit6(int v);
int GetPackedDigit7(int v);
int GetPackedDigit8(int v);
int GetPackedDigit9(int v);
// Value 0..36: the low field of word index; 37..73: the middle field of word index - 37;
// any other index reads nothing and gives 0.
int GetPackedValue(const int* pWords, int nIndex);
// Digit 0..147: digit 6 + index / 37 of word index % 37; any other index gives 0.
int GetPackedDigit(const int* pWords, int nIndex);
// v mod 10000: the map number inside a packed map word.
int GetLowFourDigits(int v);

// Writers. None of them ever carries into a neighbouring field or overflows the word; each
// returns 1 when it changed the word and 0 when it refused (index out of range, field
// already at its limit, digit already set).
// Raises value nIndex (0..73) by one level.
int RaisePackedValue(int* pWords, int nIndex);
// Sets value nIndex (0..73) to nValue (0..999).
int SetPackedValue(int* pWords, int nIndex, int nValue);
// Sets flag nIndex (0..147) to 1.
int SetPackedDigit(int* pWords, int nIndex);
// Adds (nSign = 1) or takes away (nSign = -1) the packed word nAdd field by field: each
// three-digit field stays within 0..999 and each digit within 0..9 (9 is limited so the word
// stays below 2^31). Used word by word for an item's skill additions.
void AddPackedFields(int* pWord, int nAdd, int nSign);
