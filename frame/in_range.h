// The range test every table lookup makes before it reads.
#pragma once

// True when lo <= v <= hi.
inline bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
