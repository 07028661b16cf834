// Arbitrary system data files: refused, or five headers each blank or passing the header check
// (levels and time in range, texts of valid Shift-JIS ending inside their fields), whose
// summaries the screens can show. Most inputs go straight to the parser; one in
// sixteen goes through the file reader as a real file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/save_files.h"
#include "menu/save_screens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_system_data-" + std::to_string(getpid());
    static unsigned char bytes[kSystemDataBytes + 1];
    // Short inputs are mostly stretched to the file's length, so the reader looks inside them.
    size_t n = size < sizeof bytes ? size : sizeof bytes;
    std::memset(bytes, 0, sizeof bytes);
    std::memcpy(bytes, data, n);
    if (size > 0 && (data[0] & 15) != 0) n = kSystemDataBytes;

    ClearSlotHeaders();
    int ok;
    if (size > 0 && (data[0] >> 4) == 15) {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 0;
        std::fwrite(bytes, 1, n, f);
        std::fclose(f);
        ok = ReadSystemData(path.c_str());
    } else {
        ok = ParseSystemData(bytes, n, g_slotHeaders) ? 1 : 0;
    }
    if (ok != (n == kSystemDataBytes ? 1 : 0)) std::abort();
    for (int k = 0; k < kSlotHeaderCount; ++k) {
        const SlotHeader& h = g_slotHeaders[k];
        if (!std::memchr(h.szPlace, 0, sizeof h.szPlace)) std::abort();
        for (int m = 0; m < kRosterCount; ++m)
            if (!std::memchr(h.szNames[m], 0, sizeof h.szNames[m])) std::abort();
        if (!CheckSlotHeader(h)) std::abort();
    }
    // The screens' own summary (no window here: the draws format and go nowhere).
    SetSlotCount();
    for (int k = 0; k < kSlotHeaderCount; ++k) DrawSlotInfo(k);
    return 0;
}
