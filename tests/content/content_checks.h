// Checks shared by the content table tests: a text ends inside its field, a record is the
// "NODATA" dummy.
#pragma once

#include <cstddef>
#include <cstring>

template <size_t N>
bool Terminated(const char (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

inline bool IsNoData(const char* sz) { return std::strcmp(sz, "NODATA") == 0 || std::strcmp(sz, "ＮＯＤＡＴＡ") == 0; }
