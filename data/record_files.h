// The two record files kept across every save: the time records (dated stamps: the first start
// of the game and the endings reached) and the score block (the best floor reached in each
// generated dungeon and the best totals of the evaluation sheets). Both files are masked like
// the slot files and written the same crash-safe way: the new bytes go to a temporary file
// beside the old one, which is replaced only once they are all on the disk.
#pragma once

#include <cstddef>
#include <cstdint>

const int kTimeRecordCount = 50;    // time records 0..49
const int kRecordTitleCount = 20;
const int kRecordTitleBytes = 61;
const int kRecordPathBytes = 61;
const int kScoreWords = 220;
const int kScoreFloorWords = 70;    // score words 0..69: the best floor index per map number
const int kTimeFileBytes = 1800;
const int kScoreFileBytes = 880;

// The stamps the titles name.
enum TimeRecordId : int {
    kTimeFirstStart = 1,  // 起動日時
    kTimeEndingA = 2,
    kTimeEndingB = 3,
    kTimeTrueEnding = 4,  // the game has been finished: the staff roll may be cut short
};

// A date and time in the order of the C library's broken-down local time. Year word 0 = empty.
struct TimeRecord {
    int32_t nSecond;
    int32_t nMinute;
    int32_t nHour;
    int32_t nDay;            // day of the month, 1..31
    int32_t nMonth;          // 0..11
    int32_t nYear;           // years since 1900
    int32_t nWeekday;        // 0..6, Sunday 0
    int32_t nYearDay;        // 0..365
    int32_t nDaylightSaving;
};
static_assert(sizeof(TimeRecord) == 36, "TimeRecord is saved raw");
static_assert(offsetof(TimeRecord, nYear) == 20, "layout");
static_assert(kTimeRecordCount * sizeof(TimeRecord) == kTimeFileBytes, "time file");

// Words 0..69: the highest floor index reached, by map number; words 70..219: a best total per
// record index (evaluation set s at 70 + s + 1).
struct ScoreBlock {
    int32_t words[kScoreWords];
};
static_assert(sizeof(ScoreBlock) == kScoreFileBytes, "ScoreBlock is saved raw");

// The word of the best total of evaluation set s.
inline int EvaluationScoreWord(int set) { return kScoreFloorWords + set + 1; }

// ---- Record files state ---------------------------------------------------------------------
extern char g_timeRecordPath[kRecordPathBytes];
extern char g_scoreRecordPath[kRecordPathBytes];
extern TimeRecord g_timeRecords[kTimeRecordCount];
extern ScoreBlock g_scoreBlock;
extern char g_recordTitles[kRecordTitleCount][kRecordTitleBytes];
extern int g_nRecordShownFirst;  // the records screen shows records first..end-1
extern int g_nRecordShownEnd;

// Every record empty, no paths, no titles (a test's fresh start; the program starts this way).
void ResetRecordState();

// The local date and time of now.
void GetCurrentDateTime(TimeRecord* record);
// The two paths, the titles and the range the records screen shows.
void SetRecordPaths();

// Reads the whole time file: 1 read; 0 when it is missing or damaged (wrong size, a date out of
// range), and the records in memory stay as they were.
int LoadTimeRecords();
int ReadTimeFile(const char* path);
// Record i = now, then the whole time file is written: 1, or 0 when writing failed (the old file
// is left whole) or i is not a record.
int StampTimeRecord(int i);
int WriteTimeFile(const char* path);
// Script command -800 n: the paths, the time file read again, and record n stamped only when
// it is still empty. 0 when n is not a record.
int StampTimeRecordIfEmpty(int n);

// The score file, read and written whole the same way.
int LoadScoreRecords();
int SaveScoreRecords();
int ReadScoreFile(const char* path);
int WriteScoreFile(const char* path);

// The two moments that keep a best score: a floor of generated dungeon `map` cleared (its best
// floor rises to `floor`), and an evaluation sheet of set `set` totalled (score record set + 1
// rises to `total`). Each reads the score file, raises the word when the new value is higher and
// writes the file; 1 when the file now holds a new best.
int RecordBestFloor(int map, int floor);
int RecordBestEvaluation(int set, int total);

// "YYYY/MM/DD hh:mm:ss" of a record.
void FormatTimeStamp(const TimeRecord& record, char* out, size_t size);

// ---- checks, shared with the fuzz target ----------------------------------------------------
// Unmasks a file of `size` bytes into the records and checks them; false (and *out unchanged)
// for a wrong size or a value out of range.
bool ParseTimeFile(const unsigned char* data, size_t size, TimeRecord* out);
bool ParseScoreFile(const unsigned char* data, size_t size, ScoreBlock* out);
