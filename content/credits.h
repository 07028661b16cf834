// The staff roll's content: the credit lines that scroll up at the end of the story and the
// background cues that change under them.
#pragma once

#include <cstddef>
#include <cstdint>

const int kCreditLineCount = 80;
const int kCreditTextBytes = 84;
const int kStaffRollCueCount = 21;

enum CreditKind : uint32_t {
    kCreditEmpty = 0,     // nothing drawn, no space taken
    kCreditTitle = 1,     // a large green title with wide space above
    kCreditHeading = 2,   // a cyan heading
    kCreditName = 10,     // a white line
    kCreditNote = 11,     // a small blue note under the line before it, taking no space
};

struct CreditLine {
    uint32_t nKind;                 // CreditKind
    char szText[kCreditTextBytes];  // CP932
};
static_assert(sizeof(CreditLine) == 88, "CreditLine is a fixed record");
static_assert(offsetof(CreditLine, szText) == 4, "layout");

// A background of the roll: the top of a 320x240 band of the background sheet (-1 none).
struct StaffRollCue {
    int32_t nBandY;
    int32_t nUnused[2];  // -1
};
static_assert(sizeof(StaffRollCue) == 12, "StaffRollCue is a fixed record");

// The tables (built on first use).
const CreditLine* CreditTable();      // kCreditLineCount lines
const StaffRollCue* StaffRollCueTable();  // kStaffRollCueCount cues
