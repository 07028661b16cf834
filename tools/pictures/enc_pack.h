// The ".enc" packer: the exact inverse of the game's unpacker. Literals are bytes other
// than the escape, the escape itself is stored as the pair (escape, escape), and a repeat
// of earlier output is (escape, distance byte, length) with distance 1..254 and a length
// that never exceeds its distance, so the unpacker's block copy never reads what it writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace encpack {

inline void PutWord(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
    out[at + 2] = static_cast<uint8_t>(v >> 16);
    out[at + 3] = static_cast<uint8_t>(v >> 24);
}

// The byte value used least often, so that few literals need the two-byte form.
inline uint32_t PickEscape(const uint8_t* data, size_t size) {
    size_t count[256] = {};
    for (size_t i = 0; i < size; ++i) count[data[i]]++;
    uint32_t best = 0;
    for (uint32_t v = 1; v < 256; ++v) {
        if (count[v] < count[best]) best = v;
    }
    return best;
}

// Packs `size` bytes. An escape of 256 or more stores every byte as a literal.
inline std::vector<uint8_t> Pack(const uint8_t* data, size_t size, uint32_t escape) {
    constexpr int kWindow = 254;
    constexpr int kMaxLength = 255;
    std::vector<uint8_t> out(12, 0);
    out.reserve(size / 4 + 64);
    const bool refs = escape < 256;
    std::vector<int32_t> head(1 << 16, -1);
    int32_t prev[256];
    auto hashAt = [&](size_t p) {
        return static_cast<uint32_t>((data[p] * 2654435761u) ^ (data[p + 1] * 40503u) ^ (data[p + 2] << 8)) & 0xFFFFu;
    };
    auto insert = [&](size_t p) {
        if (p + 2 >= size) return;
        uint32_t h = hashAt(p);
        prev[p & 255] = head[h];
        head[h] = static_cast<int32_t>(p);
    };
    int32_t candidates[kWindow + 1];
    size_t i = 0;
    while (i < size) {
        int bestLength = 0, bestDistance = 0;
        if (refs && i + 2 < size) {
            int found = 0;
            for (int32_t p = head[hashAt(i)]; p >= 0 && static_cast<int64_t>(i) - p <= kWindow; p = prev[p & 255]) {
                candidates[found++] = p;
                if (found > kWindow) break;
            }
            // Farthest first: a nearer candidate can never beat a length it is shorter than.
            for (int k = found - 1; k >= 0; --k) {
                int distance = static_cast<int>(i - static_cast<size_t>(candidates[k]));
                int limit = distance < kMaxLength ? distance : kMaxLength;
                if (static_cast<size_t>(limit) > size - i) limit = static_cast<int>(size - i);
                if (limit <= bestLength) continue;
                const uint8_t* a = data + i;
                const uint8_t* b = data + candidates[k];
                int length = 0;
                while (length < limit && a[length] == b[length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                }
            }
        }
        if (bestLength >= 4) {
            uint32_t c = static_cast<uint32_t>(bestDistance) < escape ? static_cast<uint32_t>(bestDistance)
                                                                       : static_cast<uint32_t>(bestDistance) + 1;
            out.push_back(static_cast<uint8_t>(escape));
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(static_cast<uint8_t>(bestLength));
            for (int k = 0; k < bestLength; ++k) insert(i + static_cast<size_t>(k));
            i += static_cast<size_t>(bestLength);
        } else {
            uint8_t b = data[i];
            out.push_back(b);
            if (refs && b == escape) out.push_back(b);
            insert(i);
            ++i;
        }
    }
    PutWord(out, 0, static_cast<uint32_t>(size));
    PutWord(out, 4, static_cast<uint32_t>(out.size()));
    PutWord(out, 8, escape);
    return out;
}

inline std::vector<uint8_t> Pack(const std::vector<uint8_t>& data) {
    return Pack(data.data(), data.size(), PickEscape(data.data(), data.size()));
}

}  // namespace encpack
