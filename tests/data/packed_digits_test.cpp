/*
 * Checks helpers that pack small numbers into the decimal digits of an int: two three-digit fields
 * at the bottom, then four single digits. The readers are tried first on bare words, then through
 * flat indexes into an array. The writer tests start from a zeroed array and compare whole words,
 * so a carry into a neighbouring field shows up.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/packed_digits.h"

namespace {

struct ReadCase {
    int v;
    // d9 can only reach 2, because INT_MAX is 2147483647.
    int low, mid, d6, d7, d8, d9;
};

TEST(PackedDigits, ReadersSplitTheWord) {
    const ReadCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {999, 999, 0, 0, 0, 0, 0},
        {1000, 0, 1, 0, 0, 0, 0},
        {999999, 999, 999, 0, 0, 0, 0},
        {1000000 + 1000 + 5, 5, 1, 1, 0, 0, 0},
        {1111999999, 999, 999, 1, 1, 1, 1},
        {2147483647, 647, 483, 7, 4, 1, 2},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(GetPackedLow3(c.v), c.low);
        EXPECT_EQ(GetPackedMid3(c.v), c.mid);
        EXPECT_EQ(GetPackedDigit6(c.v), c.d6);
        EXPECT_EQ(GetPackedDigit7(c.v), c.d7);
        EXPECT_EQ(GetPackedDigit8(c.v), c.d8);
        EXPECT_EQ(GetPackedDigit9(c.v), c.d9);
    }
    // This reader crosses the field border: 9999 is the low field 999 plus the lowest digit of the
    // middle field.
    EXPECT_EQ(GetLowFourDigits(10003), 3);
    EXPECT_EQ(GetLowFourDigits(9999), 9999);
}

// Values 0 to 36 are the low fields and 37 to 73 the middle ones. Single digits run in four blocks
// of 37, so 79 = 74 + 5 is digit 8 of word 5.
TEST(PackedDigits, ArrayIndexMappingAndBorders) {
    std::vector<int> a(kPackedWordCount, 0);
    a[0] = 1000000 + 1000 + 5;       // skill 0 level 5, skill 37 level 1, special 0
    a[36] = 1000000000 + 42;         // skill 36 level 42, special 147
    a[5] = 100000000 + 10000000;     // specials 79 and 42
    EXPECT_EQ(GetPackedValue(a.data(), 0), 5);
    EXPECT_EQ(GetPackedValue(a.data(), 37), 1);
    EXPECT_EQ(GetPackedValue(a.data(), 36), 42);
    EXPECT_EQ(GetPackedValue(a.data(), 73), 0);
    EXPECT_EQ(GetPackedDigit(a.data(), 0), 1);
    EXPECT_EQ(GetPackedDigit(a.data(), 147), 1);
    EXPECT_EQ(GetPackedDigit(a.data(), 42), 1);
    EXPECT_EQ(GetPackedDigit(a.data(), 79), 1);
    EXPECT_EQ(GetPackedDigit(a.data(), 116), 0);
    // 74 and 148 are the first indexes past the end. The 0 returned there looks the same as a
    // stored 0.
    for (int bad : {-1, 74, 1000, INT_MIN}) EXPECT_EQ(GetPackedValue(a.data(), bad), 0) << bad;
    for (int bad : {-1, 148, INT_MAX}) EXPECT_EQ(GetPackedDigit(a.data(), bad), 0) << bad;
    EXPECT_EQ(GetPackedValue(nullptr, 0), 0);
}

TEST(PackedDigits, WritersNeverCarryIntoTheNextField) {
    std::vector<int> a(kPackedWordCount, 0);
    ASSERT_EQ(SetPackedValue(a.data(), 3, 999), 1);
    // A plain increment would give 1000, which reads as low 0 and middle 1.
    EXPECT_EQ(RaisePackedValue(a.data(), 3), 0);
    EXPECT_EQ(a[3], 999);
    ASSERT_EQ(SetPackedValue(a.data(), 40, 998), 1);       // middle field of word 3
    EXPECT_EQ(RaisePackedValue(a.data(), 40), 1);
    EXPECT_EQ(RaisePackedValue(a.data(), 40), 0);
    EXPECT_EQ(a[3], 999999);
    EXPECT_EQ(SetPackedDigit(a.data(), 3), 1);
    EXPECT_EQ(SetPackedDigit(a.data(), 3), 0);             // a second learning changes nothing
    EXPECT_EQ(a[3], 1999999);
    EXPECT_EQ(SetPackedDigit(a.data(), 114), 1);           // digit 9 of word 3
    EXPECT_EQ(a[3], 1001999999);
    EXPECT_EQ(SetPackedDigit(a.data(), 114), 0);
    EXPECT_EQ(GetPackedValue(a.data(), 3), 999);
    EXPECT_EQ(GetPackedValue(a.data(), 40), 999);
}

TEST(PackedDigits, WritersRefuseBadInput) {
    std::vector<int> a(kPackedWordCount, 0);
    EXPECT_EQ(RaisePackedValue(a.data(), -1), 0);
    EXPECT_EQ(RaisePackedValue(a.data(), 74), 0);
    EXPECT_EQ(SetPackedValue(a.data(), 0, 1000), 0);
    EXPECT_EQ(SetPackedValue(a.data(), 0, -1), 0);
    EXPECT_EQ(SetPackedDigit(a.data(), 148), 0);
    EXPECT_EQ(SetPackedDigit(a.data(), -1), 0);
    EXPECT_EQ(RaisePackedValue(nullptr, 0), 0);
    // A refused write must leave the array untouched as well as return 0.
    for (int v : a) EXPECT_EQ(v, 0);
}

// Unlike SetPackedDigit, the add accumulates single digits, so 1 + 1 gives 2.
TEST(PackedDigits, FieldwiseAddStaysInsideEachField) {
    struct Case {
        int word, add, sign, expected;
    };
    const Case cases[] = {
        {5, 1, 1, 6},
        {998, 5, 1, 999},                        // low field saturates, middle untouched
        {3, 5, -1, 0},                           // never below 0, never borrows
        {1000 + 2, 1001, -1, 1},
        {999000, 1000, 1, 999000},
        {1500000000, 1000000000, 1, 1500000000}, // digit 9 of 2 with a large rest would overflow
        {1000000, 1000000, 1, 2000000},
    };
    for (const Case& c : cases) {
        // The add works in place, so the const case is copied first.
        int w = c.word;
        AddPackedFields(&w, c.add, c.sign);
        EXPECT_EQ(w, c.expected) << c.word << " " << c.add << " " << c.sign;
    }
}

}  // namespace
