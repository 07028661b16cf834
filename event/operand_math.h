// Arithmetic on script operands. An operand is any 32-bit word a script holds, so a sum with
// one must not overflow: it stops at the ends of the int range instead.
#pragma once

#include <climits>

inline int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// The largest change a script makes to a stat, the Skill Points or a trap's HP and SP at once;
// a larger operand is a fault.
const int kMaxScriptAmount = 99999;
