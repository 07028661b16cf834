// A date for the time records of a test, as a stamp made at that moment would hold it.
#pragma once

#include "data/record_files.h"

namespace harness {

inline TimeRecord Date(int year, int month, int day, int hour, int minute, int second) {
    TimeRecord r{};
    r.nYear = year - 1900;
    r.nMonth = month - 1;
    r.nDay = day;
    r.nHour = hour;
    r.nMinute = minute;
    r.nSecond = second;
    return r;
}

}  // namespace harness
