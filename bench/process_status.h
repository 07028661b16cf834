// What the system says of this process, for the benches that print its memory.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status in kilobytes ("VmRSS", the resident memory now; "VmHWM", its
// peak); -1 when the system does not say.
inline long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::char_traits<char>::length(field);
    while (std::getline(status, line)) {
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    }
    return -1;
}

inline long ResidentKilobytes() { return StatusKilobytes("VmRSS"); }

}  // namespace bench
