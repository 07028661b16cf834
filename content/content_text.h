// Small helpers for writing content tables: fixed-width text fields filled from literals,
// with the length checked when the table is compiled.
#pragma once

#include <cstddef>
#include <cstring>

// Copies a literal into a fixed text field; the literal (with its NUL) must fit.
template <size_t D, size_t N>
inline void SetText(char (&dst)[D], const char (&src)[N]) {
    static_assert(N <= D, "text does not fit its field");
    std::memset(dst, 0, D);
    std::memcpy(dst, src, N);
}

// Copies a literal into a text field that starts at pDst and holds nSize bytes; the literal
// must fit a field of nMax bytes (nMax <= nSize).
template <size_t nMax, size_t N>
inline void SetTextAt(char* pDst, const char (&src)[N]) {
    static_assert(N <= nMax, "text does not fit its field");
    std::memcpy(pDst, src, N);
}
