// The staff roll: where each kind of credit line goes and the height they take, the pictures
// that change every 300 frames after their fade-in, the last one that stays, the logo that rises
// and stops, the way into the closing scene, and the skip that only a finished game allows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "content/credits.h"
#include "content/story_content.h"
#include "data/general_block.h"
#include "data/record_files.h"
#include "event/event_scene.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "menu/staff_roll.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

class StaffRollTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("staff-roll");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        g_nScreenActive[kScreenTitleMenu] = 0;
        // As script command -9999 leaves it: the roll on, no fade, the destination word set.
        g_nNextScreen = kScreenStaffRoll;
        g_nScreenActive[kScreenStaffRoll] = 1;
    }
    void TearDown() override {
        harness::ReleaseAll();
        scratch_.reset();
        ResetRecordState();
    }
    static void FinishedBefore() { g_timeRecords[kTimeTrueEnding].nYear = 125; }
    // One frame with decide held (released afterwards).
    static void PressDecide() {
        harness::Hold(kKeyZ);
        harness::RunFrame();
        harness::Release(kKeyZ);
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST(CenterOffset, HalvesTowardZero) {
    struct Case {
        int length, width, columns, expected;
    };
    const Case cases[] = {{10, 8, 40, 120}, {11, 8, 40, 112}, {0, 5, 68, 170}, {41, 8, 40, 0}, {43, 8, 40, -8}};
    for (const Case& c : cases) EXPECT_EQ(CenterOffset(c.length, c.width, c.columns), c.expected) << c.length;
}

// Each kind of line: its space above and below, its font, colour and centring; a note sits at
// the running position and takes no space; an empty line is nothing.
TEST_F(StaffRollTest, EachKindOfLineTakesItsPlaceAndTheHeightIsTheirSum) {
    std::memset(g_staffRollCredits, 0, sizeof g_staffRollCredits);
    const struct {
        uint32_t kind;
        const char* text;
    } lines[] = {{kCreditTitle, "TT"}, {kCreditNote, "n1"}, {kCreditHeading, "HHHH"}, {kCreditName, "A"},
                 {kCreditNote, "n2"},  {kCreditEmpty, "x"}, {kCreditName, "BB"}};
    int i = 0;
    for (const auto& l : lines) {
        g_staffRollCredits[i].nKind = l.kind;
        std::strcpy(g_staffRollCredits[i++].szText, l.text);
    }
    g_staffRoll.nStaffRollY = -150;
    KitTraceClear();
    EXPECT_EQ(DrawStaffRollCredits(), 128 + 64 + 56 + 32 + 24 + 24 + 24 + 24);
    EXPECT_EQ(StaffRollCreditsHeight(g_staffRollCredits, kCreditLineCount), 376);

    struct Expected {
        const char* text;
        int x, y, font;
        unsigned color;
    };
    const Expected expected[] = {
        {"TT", (40 - 2) / 2 * 8, 128 - 150, g_nFontFace16, KitMakeColor(0, 255, 0)},
        {"n1", (68 - 2) / 2 * 5, 192 - 150, g_nFont10, KitMakeColor(0, 0, 255)},
        {"HHHH", (46 - 4) / 2 * 7, 248 - 150, g_nFontFace14, KitMakeColor(0, 255, 255)},
        {"A", (46 - 1) / 2 * 7, 304 - 150, g_nFontFace14, KitMakeColor(255, 255, 255)},
        {"n2", (68 - 2) / 2 * 5, 328 - 150, g_nFont10, KitMakeColor(0, 0, 255)},
        {"BB", (46 - 2) / 2 * 7, 352 - 150, g_nFontFace14, KitMakeColor(255, 255, 255)},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        const KitTraceEntry* drawn = harness::TextDrawn(e.text, e.color);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->x, 2 * e.x);
        EXPECT_EQ(drawn->y, 2 * e.y);
        EXPECT_EQ(drawn->handle, e.font);
        const KitTraceEntry* shadow = harness::TextDrawn(e.text, 0);
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->x, 2 * e.x + 2);
    }
    EXPECT_EQ(harness::TextDrawn("x"), nullptr);
}

TEST_F(StaffRollTest, TheGamesCreditsFillTheRollAndEveryPictureIsAJourneyBand) {
    const int height = StaffRollCreditsHeight(CreditTable(), kCreditLineCount);
    // The credits still scroll when the last picture comes (about 21 x 352 frames in) and are
    // gone soon after.
    const int lastPictureFrame = 20 * (kStaffRollCueFrames + 52);
    EXPECT_GT((height + 240) * 2, lastPictureFrame);
    EXPECT_LT((height + 240) * 2, lastPictureFrame + 1200);
    int titles = 0;
    for (int i = 0; i < kCreditLineCount; ++i) {
        const CreditLine& line = CreditTable()[i];
        EXPECT_NE(std::memchr(line.szText, 0, sizeof line.szText), nullptr) << i;
        titles += line.nKind == kCreditTitle ? 1 : 0;
    }
    EXPECT_GE(titles, 3);
    const int bands[kStaffRollCueCount] = {6240, 480,  1920, 2160, 2400,  2640, 1200, 2880, 3120,  3840, 3360,
                                           3600, 4080, 4800, 5760, 12480, 5280, 5520, 4320, 17280, 11280};
    for (int k = 0; k < kStaffRollCueCount; ++k) {
        EXPECT_EQ(StaffRollCueTable()[k].nBandY, bands[k]) << k;
        EXPECT_EQ(StaffRollCueTable()[k].nUnused[0], -1);
    }
}

// Every picture stays 300 frames after its fade-in ends, then fades out into the next; the
// credits fall half a pixel a frame from 240.
TEST_F(StaffRollTest, PicturesChangeEvery300FramesAfterTheirFadeIn) {
    harness::RunFrame();
    EXPECT_EQ(g_staffRoll.nStage, kRollShowing);
    EXPECT_DOUBLE_EQ(g_staffRoll.dScroll, 239.5);
    EXPECT_EQ(g_staffRoll.nStaffRollY, 239);
    EXPECT_EQ(g_staffRoll.nCue, 0);
    EXPECT_EQ(g_staffRoll.nEndPictureY, 240);

    std::vector<int> fadeInEnds = {0}, fadeOutStarts;
    int previousIn = g_nFadeInRequest, previousOut = g_nFadeOutRequest;
    for (int frame = 2; frame < 1200 && g_staffRoll.nCue < 3; ++frame) {
        harness::RunFrame();
        if (previousIn == 1 && g_nFadeInRequest == 0) fadeInEnds.push_back(frame);
        if (previousOut == 0 && g_nFadeOutRequest == 1) fadeOutStarts.push_back(frame);
        previousIn = g_nFadeInRequest;
        previousOut = g_nFadeOutRequest;
        EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 1);
    }
    ASSERT_EQ(g_staffRoll.nCue, 3);
    ASSERT_GE(fadeOutStarts.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fadeOutStarts[k] - fadeInEnds[k], kStaffRollCueFrames) << "cue " << k;
    // The band of the picture shown is drawn at the top-left.
    harness::RunFrames(40);
    bool drewBand = false;
    for (const KitTraceEntry& e : KitTraceEntries())
        drewBand = drewBand || (e.kind == kTraceImage && e.handle == g_nBackgroundSheet && e.x == 0 && e.y == 0 &&
                                e.text == "0,2160,320,240");
    EXPECT_TRUE(drewBand);
}

// The last picture stays while the credits scroll off; then the logo rises to y 4 and stops,
// and only then does a key lead into the closing scene.
TEST_F(StaffRollTest, TheLastPictureStaysTheLogoRisesAndAKeyEndsTheRoll) {
    harness::RunFrame();
    g_staffRoll.nCue = kStaffRollCueCount - 2;
    g_staffRoll.nCueTimer = kStaffRollCueFrames - 1;
    ASSERT_TRUE(harness::RunUntil([] { return g_staffRoll.nStage == kRollLastCue; }, 400));
    EXPECT_EQ(g_staffRoll.nCue, kStaffRollCueCount - 1);
    // Still credits to go: the last picture stays and the logo waits below the screen.
    harness::RunFrames(200);
    EXPECT_EQ(g_staffRoll.nCue, kStaffRollCueCount - 1);
    EXPECT_EQ(g_staffRoll.nEndPictureY, 240);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    // The credits leave the top (the test skips most of their way).
    g_staffRoll.dScroll = -(g_staffRoll.nCreditsHeight - 10);
    ASSERT_TRUE(harness::RunUntil([] { return g_staffRoll.nEndPictureY < 240; }, 40));
    PressDecide();
    EXPECT_EQ(g_staffRoll.nStage, kRollLastCue) << "no key before the logo stops";
    ASSERT_TRUE(harness::RunUntil([] { return g_staffRoll.nEndPictureY == kStaffRollEndPictureStop; }, 500));
    harness::RunFrames(30);
    EXPECT_EQ(g_staffRoll.nEndPictureY, kStaffRollEndPictureStop);
    bool drewLogo = false;
    for (const KitTraceEntry& e : KitTraceEntries())
        drewLogo = drewLogo || (e.kind == kTraceImage && e.handle == g_nMojiSheet && e.y == 8 && e.text == "0,808,320,56");
    EXPECT_TRUE(drewLogo);
    harness::SaveShot("staff_roll_end");

    g_generalBlock.nResumeHubList1 = 0;
    PressDecide();
    EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 0);
    EXPECT_EQ(g_staffRoll.nStage, kRollStart);
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);
    EXPECT_EQ(g_nSceneBank, kClosingSceneBank);
    EXPECT_EQ(g_nSceneIndex, kClosingSceneIndex);
    EXPECT_EQ(g_generalBlock.nResumeHubList1, 1);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 40));
}

// Decide cuts the roll short only after a finished game, and only once the credits have begun
// to pass the top; at any picture.
TEST_F(StaffRollTest, OnlyAFinishedGameMayCutTheRollShort) {
    struct Case {
        const char* name;
        bool finished;
        double scroll;  // set before the frame of the press
        bool skips;
    };
    const Case cases[] = {
        {"not finished, credits passing", false, -100.0, false},
        {"finished, credits not yet at the top", true, 120.0, false},
        {"finished, at the top exactly", true, 0.5, false},
        {"finished, half a pixel past", true, 0.0, true},
        {"finished, credits passing", true, -300.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        ResetRecordState();
        if (c.finished) FinishedBefore();
        g_nScreenActive[kScreenStaffRoll] = 1;
        g_nNextScreen = kScreenStaffRoll;
        harness::RunFrames(30);
        g_staffRoll.nCue = 4;
        g_staffRoll.dScroll = c.scroll;
        PressDecide();
        EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], c.skips ? 0 : 1);
        EXPECT_EQ(g_nNextScreen, c.skips ? kScreenEventScene : kScreenStaffRoll);
        if (c.skips) {
            EXPECT_EQ(g_nSceneIndex, kClosingSceneIndex);
        }
    }
}

}  // namespace
