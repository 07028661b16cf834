/*
 * Keeps dated stamps and best scores in two masked files, each mirrored whole by one global block
 * in memory. An update sets the paths, loads the file over its block, changes one word or record
 * and writes the whole block back. A load replaces the block only after the size and every value
 * pass the checks, so a missing or damaged file leaves memory as it was. The read and write
 * templates carry both files; only the block type and its check differ.
 */
#include "data/record_files.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/save_files.h"
#include "dungeon/map_model.h"
#include "frame/in_range.h"
#include "platform/kit.h"

char g_timeRecordPath[kRecordPathBytes];
char g_scoreRecordPath[kRecordPathBytes];
TimeRecord g_timeRecords[kTimeRecordCount];
ScoreBlock g_scoreBlock;
char g_recordTitles[kRecordTitleCount][kRecordTitleBytes];
int g_nRecordShownFirst = 1;
int g_nRecordShownEnd = 5;

namespace {

const char kEditionTag[] = "YKT";
// Far above any total an evaluation sheet gives, far below what a sum of them can hold.
const int kScoreLimit = 999999999;

// Year word 0 stands for "no stamp", so a cleared record passes whatever its other words hold.
// Second 60 is let in for a leap second.
bool CheckDate(const TimeRecord& r) {
    if (r.nYear == 0) return true;  // empty: the other words are never shown
    // Years 1901..9999 keep the stamp at four digits.
    return InRange(r.nYear, 1, 9999 - 1900) && InRange(r.nMonth, 0, 11) && InRange(r.nDay, 1, 31) &&
           InRange(r.nHour, 0, 23) && InRange(r.nMinute, 0, 59) && InRange(r.nSecond, 0, 60) &&
           InRange(r.nWeekday, 0, 6) && InRange(r.nYearDay, 0, 365) && InRange(r.nDaylightSaving, -1, 1);
}

bool CheckScores(const ScoreBlock& b) {
    for (int i = 0; i < kScoreWords; ++i) {
        // Words 0..69 hold floor indexes and the rest hold totals, hence two limits. One word out
        // of range rejects the whole file.
        const int high = i < kScoreFloorWords ? kGeneratedFloors - 1 : kScoreLimit;
        if (!InRange(b.words[i], 0, high)) return false;
    }
    return true;
}

// Unmasks `size` bytes into a scratch copy of T, checks it, and only then copies it out.
template <typename T>
bool ParseRecordFile(const unsigned char* data, size_t size, T* out, bool (*check)(const T&)) {
    if (data == nullptr || out == nullptr || size != sizeof(T)) return false;
    T parsed;
    std::memcpy(&parsed, data, sizeof parsed);
    // The mask is an XOR, so the same call that masks on writing unmasks here.
    ApplySaveMask(reinterpret_cast<unsigned char*>(&parsed), sizeof parsed);
    if (!check(parsed)) return false;
    std::memcpy(out, &parsed, sizeof parsed);
    return true;
}

bool CheckTimeRecords(const TimeRecord (&records)[kTimeRecordCount]) {
    for (const TimeRecord& r : records)
        if (!CheckDate(r)) return false;
    return true;
}

// A missing file returns 0 quietly; a damaged one is named on standard error and ignored.
template <typename T>
int ReadRecordFile(const char* path, size_t size, bool (*parse)(const unsigned char*, size_t, T*), T* out) {
    if (path == nullptr || path[0] == '\0') return 0;
    // The spare byte exposes an overlong file: ReadWholeFile asks for size + 1 bytes, so a score
    // file of 900 bytes gives n = 881, which fails the exact size test instead of passing as 880.
    static unsigned char bytes[kTimeFileBytes + 1];
    static_assert(kScoreFileBytes <= kTimeFileBytes, "one buffer serves both files");
    long n = ReadWholeFile(path, bytes, size);
    // -1 means there is no such file; any other negative result is a failed open or read and is
    // reported below.
    if (n == -1) return 0;
    if (n < 0 || !parse(bytes, static_cast<size_t>(n), out)) {
        std::fprintf(stderr, "%s: damaged record file, ignored\n", path);
        return 0;
    }
    return 1;
}

// The block masked into a copy, then written beside the file and put in its place.
int WriteRecordFile(const char* path, const void* block, size_t size) {
    if (path == nullptr || path[0] == '\0') return 0;
    static unsigned char bytes[kTimeFileBytes];
    // Masking works on a copy because the live block must stay readable after the write.
    std::memcpy(bytes, block, size);
    ApplySaveMask(bytes, size);
    if (KitWriteTempFile(path, bytes, size) != 1) return 0;
    return KitCommitTempFile(path) == 1 ? 1 : 0;
}

// N counts the closing zero, so the copy ends the text and a title too long for its row fails to
// compile. The index is not checked: i must be below kRecordTitleCount.
template <size_t N>
void SetTitle(int i, const char (&text)[N]) {
    static_assert(N <= kRecordTitleBytes, "a title holds 60 bytes");
    std::memcpy(g_recordTitles[i], text, N);
}

}  // namespace

// Touches memory only. With the paths empty, reads and writes through them return 0 until
// SetRecordPaths runs.
void ResetRecordState() {
    std::memset(g_timeRecordPath, 0, sizeof g_timeRecordPath);
    std::memset(g_scoreRecordPath, 0, sizeof g_scoreRecordPath);
    std::memset(g_timeRecords, 0, sizeof g_timeRecords);
    std::memset(&g_scoreBlock, 0, sizeof g_scoreBlock);
    std::memset(g_recordTitles, 0, sizeof g_recordTitles);
    g_nRecordShownFirst = 1;
    g_nRecordShownEnd = 5;
}

void GetCurrentDateTime(TimeRecord* record) {
    if (record == nullptr) return;
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    record->nSecond = t.tm_sec;
    record->nMinute = t.tm_min;
    record->nHour = t.tm_hour;
    record->nDay = t.tm_mday;
    record->nMonth = t.tm_mon;
    record->nYear = t.tm_year;
    record->nWeekday = t.tm_wday;
    record->nYearDay = t.tm_yday;
    // The C library allows any positive value for daylight saving; it is folded to 1 because
    // CheckDate accepts only -1..1 when the file is read back.
    record->nDaylightSaving = t.tm_isdst > 0 ? 1 : t.tm_isdst < 0 ? -1 : 0;
}

void SetRecordPaths() {
    std::snprintf(g_timeRecordPath, sizeof g_timeRecordPath, "material/Data/%s_MorvenhalTimeData", kEditionTag);
    std::snprintf(g_scoreRecordPath, sizeof g_scoreRecordPath, "material/Data/%s_MorvenhalScoreData", kEditionTag);
    std::memset(g_recordTitles, 0, sizeof g_recordTitles);
    SetTitle(kTimeFirstStart, "起動日時");
    SetTitle(kTimeEndingA, "ノーマルエンディングＡ");
    SetTitle(kTimeEndingB, "ノーマルエンディングＢ");
    SetTitle(kTimeTrueEnding, "真エンディングクリア");
    g_nRecordShownFirst = 1;
    g_nRecordShownEnd = 5;
}

bool ParseTimeFile(const unsigned char* data, size_t size, TimeRecord* out) {
    using Records = TimeRecord[kTimeRecordCount];
    // The cast gives the template the whole array as its type, so sizeof covers all 50 records
    // (1800 bytes); out must have room for that many.
    return ParseRecordFile<Records>(data, size, reinterpret_cast<Records*>(out), CheckTimeRecords);
}

bool ParseScoreFile(const unsigned char* data, size_t size, ScoreBlock* out) {
    return ParseRecordFile<ScoreBlock>(data, size, out, CheckScores);
}

int ReadTimeFile(const char* path) { return ReadRecordFile<TimeRecord>(path, kTimeFileBytes, ParseTimeFile, g_timeRecords); }

int WriteTimeFile(const char* path) { return WriteRecordFile(path, g_timeRecords, kTimeFileBytes); }

int LoadTimeRecords() { return ReadTimeFile(g_timeRecordPath); }

// Does not load first: the other 49 records are written as they stand in memory, so the paths and
// the file's records must already be in place. The new stamp stays in memory even when the write
// fails.
int StampTimeRecord(int i) {
    if (!InRange(i, 0, kTimeRecordCount - 1)) return 0;
    GetCurrentDateTime(&g_timeRecords[i]);
    return WriteTimeFile(g_timeRecordPath);
}

int StampTimeRecordIfEmpty(int n) {
    if (!InRange(n, 0, kTimeRecordCount - 1)) return 0;
    SetRecordPaths();
    LoadTimeRecords();
    // The result of the write is dropped; the 1 returned below says only that n is a valid record.
    if (g_timeRecords[n].nYear == 0) StampTimeRecord(n);
    return 1;
}

int ReadScoreFile(const char* path) { return ReadRecordFile<ScoreBlock>(path, kScoreFileBytes, ParseScoreFile, &g_scoreBlock); }

int WriteScoreFile(const char* path) { return WriteRecordFile(path, &g_scoreBlock, kScoreFileBytes); }

int LoadScoreRecords() { return ReadScoreFile(g_scoreRecordPath); }

int SaveScoreRecords() { return WriteScoreFile(g_scoreRecordPath); }

int RecordBestFloor(int map, int floor) {
    if (!InRange(map, 0, kScoreFloorWords - 1) || !InRange(floor, 0, kGeneratedFloors - 1)) return 0;
    SetRecordPaths();
    LoadScoreRecords();
    // A tie is no new best and skips the write: with 4 stored, floor 4 returns 0 and floor 5 is
    // saved.
    if (g_scoreBlock.words[map] >= floor) return 0;
    g_scoreBlock.words[map] = floor;
    return SaveScoreRecords();
}

int RecordBestEvaluation(int set, int total) {
    const int word = EvaluationScoreWord(set);
    // The top set is 220 - 70 - 2 = 148, whose word is 70 + 148 + 1 = 219, the last one in the
    // block.
    if (!InRange(set, 0, kScoreWords - kScoreFloorWords - 2) || !InRange(total, 0, kScoreLimit)) return 0;
    SetRecordPaths();
    LoadScoreRecords();
    if (g_scoreBlock.words[word] >= total) return 0;
    g_scoreBlock.words[word] = total;
    return SaveScoreRecords();
}

// Year 124 and month 0 print as 2024/01. A dated record that passes CheckDate takes 19 characters,
// so 20 bytes hold it with its end. An empty record would print as 1900/01/00, so test nYear
// first.
void FormatTimeStamp(const TimeRecord& r, char* out, size_t size) {
    std::snprintf(out, size, "%04d/%02d/%02d %02d:%02d:%02d", r.nYear + 1900, r.nMonth + 1, r.nDay, r.nHour,
                  r.nMinute, r.nSecond);
}
