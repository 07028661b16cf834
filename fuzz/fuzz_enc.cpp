// Feeds arbitrary bytes to the packed-image unpacker: it must reject or unpack, never read
// or write out of bounds; unpacked a piece at a time, or again from its marks, it must agree
// with the whole unpack.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame/enc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    int n = DecompressEnc(data, static_cast<int>(size), nullptr);
    if (n < 0 || n > (1 << 22)) return 0;
    std::vector<unsigned char> out(static_cast<size_t>(n) + 1);
    int got = DecompressEnc(data, static_cast<int>(size), out.data());
    if (got >= 0 && got != n) std::abort();
    // The same file in reads of uneven sizes.
    static EncStream stream;
    if (!EncOpen(&stream, data, static_cast<int>(size))) std::abort();
    std::vector<unsigned char> pieces;
    unsigned char piece[4099];
    for (int k = 0;; ++k) {
        const int want = 1 + (k * 2654435761u) % sizeof(piece);
        const int read = EncRead(&stream, piece, want);
        pieces.insert(pieces.end(), piece, piece + read);
        if (read < want) break;
    }
    const bool sound = EncFinish(&stream);
    if (sound != (got >= 0)) std::abort();
    if (sound && (pieces.size() != static_cast<size_t>(n) ||
                  (!pieces.empty() && std::memcmp(pieces.data(), out.data(), pieces.size()) != 0)))
        std::abort();
    // Unpacked again from marks: any offset reads what the whole unpack holds there.
    if (sound && n > 0) {
        std::vector<EncMark> marks;
        if (!EncOpen(&stream, data, static_cast<int>(size)) || !EncFinishMarking(&stream, &marks)) std::abort();
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t at = static_cast<uint32_t>((k * 2654435761u + size) % static_cast<uint32_t>(n));
            if (!EncSeek(&stream, marks, at)) std::abort();
            const int read = EncRead(&stream, piece, static_cast<int>(sizeof(piece)));
            const int want = static_cast<int>(std::min<size_t>(sizeof(piece), static_cast<size_t>(n) - at));
            if (read != want || std::memcmp(piece, out.data() + at, static_cast<size_t>(read)) != 0) std::abort();
        }
    }
    return 0;
}
