// Feeds arbitrary bytes to the kit's picture decoding, as a sheet and as a divided sheet, with
// the kit started on SDL's dummy video driver: a picture is refused or comes out within the
// size limits, and nothing reads or writes out of bounds on the way.
#include <cstdint>
#include <cstdlib>

#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // a signal must still stop the fuzzer
    if (KitInit() != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const int n = static_cast<int>(size);
    KitSetTransparentColor(254, 1, 254);
    int image = KitLoadImageFromMemory(data, n, 0, 0, 1, 0);
    if (image >= 0) {
        int w = 0, h = 0;
        if (KitGetImageSize(image, &w, &h) != 0 || w <= 0 || h <= 0 || w > 32768 || h > 32768 ||
            static_cast<long long>(w) * h > 16LL * 1024 * 1024)
            std::abort();
        KitDrawImage(0, 0, image, 1);
        KitDeleteImage(image, 0);
    } else if (KitGetImageError()[0] == '\0') {
        std::abort();  // a refusal always says why
    }
    int cells[4] = {-1, -1, -1, -1};
    if (KitLoadDividedImagesFromMemory(data, n, 4, 2, 2, 2, 2, cells, 1, 0, 0, 0) == 0) {
        for (int cell : cells) KitDeleteImage(cell, 0);
    }
    return 0;
}
