// Arbitrary system data files through the real reader: refused, or five headers whose texts
// all end inside their fields and whose summaries can be formatted as the screens show them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_system_data-" + std::to_string(getpid());
    // Short inputs are mostly stretched to the file's length, so the reader looks inside them.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] & 15) != 0) bytes.resize(kSystemDataBytes, '\0');
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    ClearSlotHeaders();
    int ok = ReadSystemData(path.c_str());
    if (ok != (bytes.size() == kSystemDataBytes ? 1 : 0)) std::abort();
    for (int k = 0; k < kSlotHeaderCount; ++k) {
        const SlotHeader& h = g_slotHeaders[k];
        if (!std::memchr(h.szPlace, 0, sizeof h.szPlace)) std::abort();
        char line[128];
        std::snprintf(line, sizeof line, "Play Time%4d%s%02d%s%02d", h.nPlayTime[3], ":", h.nPlayTime[2], ":",
                      h.nPlayTime[1]);
        for (int m = 0; m < kRosterCount; ++m) {
            if (!std::memchr(h.szNames[m], 0, sizeof h.szNames[m])) std::abort();
            std::snprintf(line, sizeof line, "Lv%3d %s", h.nLevels[m], h.szNames[m]);
        }
    }
    return 0;
}
