// Pictures for image tests: a 24-bit BMP file in memory, as the sheets are stored.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pictures/enc_pack.h"

namespace harness {

// A 24-bit BMP file whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
template <typename F>
std::vector<uint8_t> Bmp(int w, int h, F colour) {
    const int rowBytes = (w * 3 + 3) & ~3;
    std::vector<uint8_t> out(54 + static_cast<size_t>(rowBytes) * h, 0);
    out[0] = 'B';
    out[1] = 'M';
    encpack::PutWord(out, 2, static_cast<uint32_t>(out.size()));
    encpack::PutWord(out, 10, 54);
    encpack::PutWord(out, 14, 40);
    encpack::PutWord(out, 18, static_cast<uint32_t>(w));
    encpack::PutWord(out, 22, static_cast<uint32_t>(h));
    out[26] = 1;
    out[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = colour(x, y);
            uint8_t* p = out.data() + 54 + static_cast<size_t>(h - 1 - y) * rowBytes + x * 3;
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c >> 16);
        }
    return out;
}

}  // namespace harness
