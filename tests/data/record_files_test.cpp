// The time-record and score files: what they hold on the disk, that they come back whole, that
// damaged files are ignored, that a failed write keeps the old file, and the moments that stamp
// them (the first start, script command -800, a best floor, a best evaluation).
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/new_game.h"
#include "data/record_files.h"
#include "data/save_files.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/event_record.h"
#include "tests/harness/harness.h"
#include "tests/harness/records_fixture.h"
#include "tests/harness/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using harness::FileBytes;
using harness::WriteBytes;

std::vector<unsigned char> Masked(const void* block, size_t size) {
    std::vector<unsigned char> bytes(static_cast<const unsigned char*>(block),
                                     static_cast<const unsigned char*>(block) + size);
    ApplySaveMask(bytes.data(), bytes.size());
    return bytes;
}

using harness::Date;

class RecordFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("records");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        SetRecordPaths();
    }
    void TearDown() override {
        scratch_.reset();
        ResetRecordState();
    }
    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST_F(RecordFilesTest, PathsAndTitles) {
    EXPECT_STREQ(g_timeRecordPath, "material/Data/YKT_MorvenhalTimeData");
    EXPECT_STREQ(g_scoreRecordPath, "material/Data/YKT_MorvenhalScoreData");
    EXPECT_EQ(harness::ToUtf8(g_recordTitles[1]), u8"起動日時");
    EXPECT_EQ(harness::ToUtf8(g_recordTitles[4]), u8"真エンディングクリア");
    EXPECT_EQ(g_recordTitles[5][0], '\0');
    EXPECT_EQ(g_nRecordShownFirst, 1);
    EXPECT_EQ(g_nRecordShownEnd, 5);
}

TEST_F(RecordFilesTest, FilesAreTheMaskedRecordsAndComeBackWhole) {
    g_timeRecords[2] = Date(2031, 12, 31, 23, 59, 58);
    g_timeRecords[49] = Date(1999, 1, 2, 3, 4, 5);
    g_scoreBlock.words[0] = 17;
    g_scoreBlock.words[69] = 49;
    g_scoreBlock.words[EvaluationScoreWord(0)] = 4200;
    g_scoreBlock.words[kScoreWords - 1] = 7;
    const std::vector<TimeRecord> times(g_timeRecords, g_timeRecords + kTimeRecordCount);
    const ScoreBlock scores = g_scoreBlock;
    ASSERT_EQ(WriteTimeFile(g_timeRecordPath), 1);
    ASSERT_EQ(SaveScoreRecords(), 1);
    // The files are the blocks with every byte masked, and the memory is left unmasked.
    EXPECT_EQ(FileBytes(g_timeRecordPath), Masked(times.data(), kTimeFileBytes));
    EXPECT_EQ(FileBytes(g_scoreRecordPath), Masked(&scores, kScoreFileBytes));
    EXPECT_EQ(0, std::memcmp(g_timeRecords, times.data(), kTimeFileBytes));
    EXPECT_FALSE(fs::exists(std::string(g_timeRecordPath) + ".tmp"));

    std::memset(g_timeRecords, 0, sizeof g_timeRecords);
    std::memset(&g_scoreBlock, 0, sizeof g_scoreBlock);
    EXPECT_EQ(LoadTimeRecords(), 1);
    EXPECT_EQ(LoadScoreRecords(), 1);
    EXPECT_EQ(0, std::memcmp(g_timeRecords, times.data(), kTimeFileBytes));
    EXPECT_EQ(0, std::memcmp(&g_scoreBlock, &scores, kScoreFileBytes));
}

// A missing or damaged file leaves the records in memory as they are.
struct BadFileCase {
    const char* name;
    bool score;       // the score file, else the time file
    int sizeChange;   // bytes added (or cut) from the right size
    int word;         // a word set to `value` before masking, -1 none
    int value;
};

class BadRecordFileTest : public RecordFilesTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadRecordFileTest, IsIgnored) {
    const BadFileCase& c = GetParam();
    const char* path = c.score ? g_scoreRecordPath : g_timeRecordPath;
    const size_t size = c.score ? kScoreFileBytes : kTimeFileBytes;
    if (c.sizeChange != -1000) {
        std::vector<int32_t> words(size / 4 + 2, 0);
        if (!c.score) {
            // A valid first start in record 1 so that only the change damages the file.
            TimeRecord r = Date(2020, 5, 6, 7, 8, 9);
            std::memcpy(&words[9], &r, sizeof r);
        }
        if (c.word >= 0) words[static_cast<size_t>(c.word)] = c.value;
        std::vector<unsigned char> bytes = Masked(words.data(), size + c.sizeChange);
        WriteBytes(path, bytes);
    }
    g_timeRecords[3] = Date(2024, 2, 29, 12, 0, 0);
    g_scoreBlock.words[0] = 5;
    const std::vector<TimeRecord> times(g_timeRecords, g_timeRecords + kTimeRecordCount);
    const ScoreBlock scores = g_scoreBlock;
    EXPECT_EQ(c.score ? LoadScoreRecords() : LoadTimeRecords(), 0);
    EXPECT_EQ(0, std::memcmp(g_timeRecords, times.data(), kTimeFileBytes));
    EXPECT_EQ(0, std::memcmp(&g_scoreBlock, &scores, kScoreFileBytes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordFileTest,
    ::testing::Values(BadFileCase{"time missing", false, -1000, -1, 0},
                      BadFileCase{"time one byte short", false, -1, -1, 0},
                      BadFileCase{"time one byte long", false, 1, -1, 0},
                      BadFileCase{"time empty", false, -kTimeFileBytes, -1, 0},
                      BadFileCase{"time month 12", false, 0, 9 + 4, 12},
                      BadFileCase{"time year past 9999", false, 0, 9 + 5, 8100},
                      BadFileCase{"time hour 24", false, 0, 9 + 2, 24},
                      BadFileCase{"score missing", true, -1000, -1, 0},
                      BadFileCase{"score short", true, -4, -1, 0},
                      BadFileCase{"score long", true, 4, -1, 0},
                      BadFileCase{"score best floor 50", true, 0, 3, 50},
                      BadFileCase{"score best floor negative", true, 0, 0, -1},
                      BadFileCase{"score total negative", true, 0, 70 + 2, -5}),
    harness::CaseName());

TEST_F(RecordFilesTest, AFailedWriteKeepsTheOldFile) {
    g_timeRecords[2] = Date(2030, 1, 1, 0, 0, 0);
    ASSERT_EQ(WriteTimeFile(g_timeRecordPath), 1);
    const std::vector<unsigned char> old = FileBytes(g_timeRecordPath);
    // Something holds the temporary name and cannot be written over.
    fs::create_directory(std::string(g_timeRecordPath) + ".tmp");
    EXPECT_EQ(StampTimeRecord(3), 0);
    fs::remove(std::string(g_timeRecordPath) + ".tmp");
    EXPECT_EQ(FileBytes(g_timeRecordPath), old);
    EXPECT_NE(g_timeRecords[3].nYear, 0) << "the stamp stays in memory";
}

TEST_F(RecordFilesTest, AStampIsNowAndItsTextIsTheDate) {
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(StampTimeRecord(2), 1);
    const std::time_t after = std::time(nullptr);
    std::tm t{};
    const TimeRecord& r = g_timeRecords[2];
    t.tm_year = r.nYear;
    t.tm_mon = r.nMonth;
    t.tm_mday = r.nDay;
    t.tm_hour = r.nHour;
    t.tm_min = r.nMinute;
    t.tm_sec = r.nSecond;
    t.tm_isdst = r.nDaylightSaving;
    const std::time_t stamped = std::mktime(&t);
    EXPECT_GE(stamped, before - 1);
    EXPECT_LE(stamped, after + 1);

    struct Case {
        TimeRecord record;
        const char* text;
    };
    const Case cases[] = {
        {Date(2025, 3, 7, 9, 5, 1), "2025/03/07 09:05:01"},
        {Date(1999, 12, 31, 23, 59, 59), "1999/12/31 23:59:59"},
        {Date(1901, 1, 1, 0, 0, 0), "1901/01/01 00:00:00"},
    };
    for (const Case& c : cases) {
        std::vector<char> text(32, '\0');
        FormatTimeStamp(c.record, text.data(), text.size());
        EXPECT_STREQ(text.data(), c.text);
    }
}

TEST_F(RecordFilesTest, TheFirstStartIsDatedOnceAndKept) {
    ASSERT_FALSE(fs::exists(g_timeRecordPath));
    InitNewGame();
    ASSERT_TRUE(fs::exists(g_timeRecordPath));
    const TimeRecord first = g_timeRecords[kTimeFirstStart];
    EXPECT_NE(first.nYear, 0);
    for (int i = 0; i < kTimeRecordCount; ++i)
        if (i != kTimeFirstStart) {
            EXPECT_EQ(g_timeRecords[i].nYear, 0) << i;
        }

    // A later start (a fresh program: nothing in memory) reads the date back and keeps it.
    const std::vector<unsigned char> file = FileBytes(g_timeRecordPath);
    g_timeRecords[kTimeFirstStart] = Date(1990, 1, 1, 0, 0, 0);
    ResetRecordState();
    InitNewGame();
    EXPECT_EQ(0, std::memcmp(&g_timeRecords[kTimeFirstStart], &first, sizeof first));
    EXPECT_EQ(FileBytes(g_timeRecordPath), file);
}

// -800 n from a script: the file is read first, an empty record is stamped, a dated one kept.
TEST_F(RecordFilesTest, TheScriptCommandStampsOnlyAnEmptyRecord) {
    g_timeRecords[3] = Date(2001, 2, 3, 4, 5, 6);
    ASSERT_EQ(WriteTimeFile(g_timeRecordPath), 1);
    std::memset(g_timeRecords, 0, sizeof g_timeRecords);
    std::memset(g_timeRecordPath, 0, sizeof g_timeRecordPath);

    for (int record : {3, 4}) {
        std::memset(g_objects[0].nScript, 0, sizeof g_objects[0].nScript);
        g_objects[0].nScript[0] = kStampTime;
        g_objects[0].nScript[1] = record;
        g_objects[0].nScript[2] = kEnd;
        g_nEventSlot = 0;
        g_nEventPc = 0;
        ASSERT_EQ(RunStampTime(kInMap), kScriptRan);
        EXPECT_EQ(g_nEventPc, 2);
    }
    const TimeRecord kept = Date(2001, 2, 3, 4, 5, 6);
    EXPECT_EQ(0, std::memcmp(&g_timeRecords[3], &kept, sizeof kept));
    EXPECT_NE(g_timeRecords[4].nYear, 0);
    // Both are on the disk.
    std::memset(g_timeRecords, 0, sizeof g_timeRecords);
    ASSERT_EQ(LoadTimeRecords(), 1);
    EXPECT_EQ(g_timeRecords[3].nYear, 101);
    EXPECT_NE(g_timeRecords[4].nYear, 0);
}

// The best floor of a generated dungeon and the best total of an evaluation set only rise.
TEST_F(RecordFilesTest, BestScoresOnlyRise) {
    struct Step {
        bool floor;  // a floor cleared, else an evaluation totalled
        int which, value, stored, expected;
    };
    const Step steps[] = {
        {true, 0, 3, 1, 3},     {true, 0, 2, 0, 3},    {true, 0, 3, 0, 3},  {true, 0, 12, 1, 12},
        {true, 69, 49, 1, 49},  {true, 70, 5, 0, -1},  {true, 1, 50, 0, 0}, {true, 1, -1, 0, 0},
        {false, 0, 800, 1, 800}, {false, 0, 799, 0, 800}, {false, 148, 1, 1, 1}, {false, 149, 1, 0, -1},
        {false, -1, 9, 0, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.floor ? "floor " : "set ") << s.which << " value " << s.value);
        // Each moment reads the file first: what memory holds in between does not count.
        std::memset(&g_scoreBlock, 0, sizeof g_scoreBlock);
        EXPECT_EQ(s.floor ? RecordBestFloor(s.which, s.value) : RecordBestEvaluation(s.which, s.value), s.stored);
        ASSERT_EQ(LoadScoreRecords(), 1);
        if (s.expected >= 0) {
            EXPECT_EQ(s.floor ? g_scoreBlock.words[s.which] : g_scoreBlock.words[EvaluationScoreWord(s.which)], s.expected);
        }
    }
}

}  // namespace
