// The score-records screen as the player opens it from the title: the titles of the four
// records, the dates of those reached, the deepest floor of the rainbow labyrinth, and the way
// back to the title.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/record_files.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound_ids.h"
#include "menu/records_screen.h"
#include "menu/title_menu.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/records_fixture.h"
#include "tests/harness/scratch_dir.h"

namespace {

const unsigned kWhite = 0xFFFFFF;

class RecordsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("records-screen");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        ResetRecordsScreenState();
        g_nScreenActive[kScreenTitleMenu] = 0;
    }
    void TearDown() override {
        harness::ReleaseAll();
        scratch_.reset();
        ResetRecordState();
    }

    // Writes the two files as earlier plays left them.
    void WriteFiles(std::initializer_list<std::pair<int, TimeRecord>> stamps, int bestFloor) {
        SetRecordPaths();
        for (const auto& s : stamps) g_timeRecords[s.first] = s.second;
        g_scoreBlock.words[0] = bestFloor;
        ASSERT_EQ(WriteTimeFile(g_timeRecordPath), 1);
        ASSERT_EQ(SaveScoreRecords(), 1);
        ResetRecordState();  // the screen reads them back itself
    }

    void Open() {
        g_nScreenActive[kScreenRecords] = 1;
        ASSERT_TRUE(harness::RunUntil([] { return g_nRecordsScreenState == 2; }, 60));
        harness::RunFrame();
    }

    // The text at logical (x, y) in white with its black shadow one pixel right and below.
    static void ExpectLine(const char* utf8, int x, int y) {
        SCOPED_TRACE(utf8);
        const KitTraceEntry* e = harness::TextDrawn(utf8, kWhite);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->x, 2 * x);
        EXPECT_EQ(e->y, 2 * y);
        const KitTraceEntry* shadow = harness::TextDrawn(utf8, 0);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->x, 2 * x + 2);
        EXPECT_EQ(shadow->y, 2 * y + 2);
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST_F(RecordsScreenTest, ShowsEachTitleTheDatesReachedAndTheDeepestFloor) {
    WriteFiles({{1, harness::Date(2025, 4, 1, 8, 30, 5)}, {4, harness::Date(2025, 6, 12, 22, 4, 59)}}, 11);
    Open();
    ExpectLine(u8"起動日時", 8, 22);
    ExpectLine(u8"2025/04/01 08:30:05", 144, 22);
    ExpectLine(u8"ノーマルエンディングＡ", 8, 36);
    ExpectLine(u8"ノーマルエンディングＢ", 8, 50);
    ExpectLine(u8"真エンディングクリア", 8, 64);
    ExpectLine(u8"2025/06/12 22:04:59", 144, 64);
    ExpectLine(u8"虹の迷宮", 8, 144);
    ExpectLine(u8"12 階まで到達", 196, 144);
    // The two records not reached show their titles only: two dates in all.
    int dates = 0;
    for (const std::string& t : harness::DrawnTexts())
        if (t.size() == 19 && t[4] == '/') ++dates;
    EXPECT_EQ(dates, 4) << "two dates, each with its shadow";
}

TEST_F(RecordsScreenTest, WithoutFilesNothingIsDatedAndTheFirstFloorShows) {
    Open();
    ExpectLine(u8"起動日時", 8, 22);
    ExpectLine(u8" 1 階まで到達", 196, 144);
    for (const std::string& t : harness::DrawnTexts()) EXPECT_EQ(t.find('/'), std::string::npos) << t;
}

TEST_F(RecordsScreenTest, DecideOrCancelReturnsToTheTitle) {
    for (int key : {kKeyZ, kKeyX}) {
        SCOPED_TRACE(key);
        g_nScreenActive[kScreenTitleMenu] = 0;
        Open();
        harness::RunFrames(20);
        EXPECT_EQ(g_nScreenActive[kScreenRecords], 1) << "the screen waits for a key";
        harness::Hold(key);
        harness::RunFrame();
        harness::Release(key);
        EXPECT_EQ(harness::SoundsPlayed(kSeCancel), 1);
        EXPECT_EQ(g_nScreenActive[kScreenRecords], 0);
        EXPECT_EQ(g_nRecordsScreenState, 0);
        ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenTitleMenu] == 1; }, 60));
        harness::RunFrames(40);
        ResetTitleMenuState();
    }
}

TEST_F(RecordsScreenTest, LooksFinished) {
    harness::Pictures pictures;
    WriteFiles({{1, harness::Date(2025, 4, 1, 8, 30, 5)}, {2, harness::Date(2025, 5, 20, 19, 2, 44)}}, 23);
    Open();
    harness::SaveShot("records_screen");
    // The panel sits behind the lines: the pixel left of the first title is not black.
    EXPECT_NE(harness::PixelAt(2 * 6, 2 * 26) & 0xFFFFFF, 0u);
}

}  // namespace
