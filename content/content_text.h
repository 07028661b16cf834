// Small helpers for writing content tables: fixed-width text fields filled from literals,
// with the length checked when the table is compiled.
//
// The game is built with g++, which stores literals as CP932. The fuzz build uses clang, which
// keeps them in UTF-8, where Japanese texts are longer: there the check is off and a text that
// does not fit is cut (the fuzzers never show texts).
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__clang__)
#define CONTENT_TEXT_FITS(cond, message)
#else
#define CONTENT_TEXT_FITS(cond, message) static_assert(cond, message)
#endif

// Copies a literal into a fixed text field; the literal (with its NUL) must fit.
template <size_t D, size_t N>
inline void SetText(char (&dst)[D], const char (&src)[N]) {
    CONTENT_TEXT_FITS(N <= D, "text does not fit its field");
    std::memset(dst, 0, D);
    std::memcpy(dst, src, N <= D ? N : D - 1);
}

// Copies a literal into a text field that starts at pDst; the literal must fit a field of
// nMax bytes.
template <size_t nMax, size_t N>
inline void SetTextAt(char* pDst, const char (&src)[N]) {
    CONTENT_TEXT_FITS(N <= nMax, "text does not fit its field");
    if (N <= nMax) {
        std::memcpy(pDst, src, N);
    } else {
        std::memcpy(pDst, src, nMax - 1);
        pDst[nMax - 1] = '\0';
    }
}
