// Arbitrary time-record and score files: refused with the records in memory unchanged, or read
// into records whose dates print as "YYYY/MM/DD hh:mm:ss" and whose best floors are floors, and
// which the records screen can show. The first byte picks the file; one input in sixteen goes
// through the file reader as a real file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/record_files.h"
#include "dungeon/map_model.h"
#include "menu/records_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_record_files-" + std::to_string(getpid());
    if (size == 0) return 0;
    const bool score = (data[0] & 1) != 0;
    const bool viaFile = (data[0] >> 4) == 15;
    const size_t fileBytes = score ? kScoreFileBytes : kTimeFileBytes;
    // Short inputs are mostly stretched to the file's length, so the checks look inside them.
    static unsigned char bytes[kTimeFileBytes + 1];
    size_t n = size - 1 < sizeof bytes ? size - 1 : sizeof bytes;
    std::memset(bytes, 0, sizeof bytes);
    std::memcpy(bytes, data + 1, n);
    if ((data[0] & 6) != 0) n = fileBytes;

    static TimeRecord timesBefore[kTimeRecordCount];
    static ScoreBlock scoresBefore;
    std::memcpy(timesBefore, g_timeRecords, sizeof timesBefore);
    scoresBefore = g_scoreBlock;
    bool ok;
    if (viaFile) {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 0;
        std::fwrite(bytes, 1, n, f);
        std::fclose(f);
        ok = (score ? ReadScoreFile(path.c_str()) : ReadTimeFile(path.c_str())) == 1;
    } else {
        ok = score ? ParseScoreFile(bytes, n, &g_scoreBlock) : ParseTimeFile(bytes, n, g_timeRecords);
    }
    if (ok && n != fileBytes) std::abort();
    if (!ok && (std::memcmp(timesBefore, g_timeRecords, sizeof timesBefore) != 0 ||
                std::memcmp(&scoresBefore, &g_scoreBlock, sizeof scoresBefore) != 0))
        std::abort();
    for (const TimeRecord& r : g_timeRecords) {
        if (r.nYear == 0) continue;
        char text[64];
        FormatTimeStamp(r, text, sizeof text);
        if (std::strlen(text) != 19) std::abort();
    }
    for (int i = 0; i < kScoreFloorWords; ++i)
        if (g_scoreBlock.words[i] < 0 || g_scoreBlock.words[i] >= kGeneratedFloors) std::abort();
    // The screen's own lines (no window here: the draws format and go nowhere).
    SetRecordPaths();
    DrawRecordsScreen();
    return 0;
}
