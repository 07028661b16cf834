// Feeds arbitrary bytes to the packed-image unpacker: it must reject or unpack, never read
// or write out of bounds.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frame/enc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    int n = DecompressEnc(data, static_cast<int>(size), nullptr);
    if (n < 0 || n > (1 << 22)) return 0;
    std::vector<unsigned char> out(static_cast<size_t>(n) + 1);
    int got = DecompressEnc(data, static_cast<int>(size), out.data());
    if (got >= 0 && got != n) std::abort();
    return 0;
}
