// The game's own message window: how a notice is cut into the window's lines, notices asked for
// together shown one after another, and the game standing still below an open window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/general_block.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/message_window.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/save_screens.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

std::vector<std::string> Lines(const char* text, int maxLines = 2) {
    char lines[4][kNoticeLineBytes + 1];
    const int count = SplitMessageLines(text, lines, maxLines);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(harness::ToUtf8(lines[i]));
    return out;
}

TEST(MessageWindow, ATextIsCutIntoLinesOfWholeCharacters) {
    const std::string sixty(60, 'a');
    // One byte and thirty two-byte characters: the thirtieth would straddle byte 60.
    std::string straddling = "x", firstLine = "x";
    for (int i = 0; i < 30; ++i) straddling += "記";
    for (int i = 0; i < 29; ++i) firstLine += u8"記";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"one short line", "警告です", {u8"警告です"}},
        {"exactly a line", sixty, {sixty}},
        {"one byte over", sixty + "b", {sixty, "b"}},
        {"a character that would straddle the end", straddling, {firstLine, u8"記"}},
        {"after the full stop", "ダンジョン情報のファイルオープンに失敗。配置先のディレクトリが削除された可能性があります。",
         {u8"ダンジョン情報のファイルオープンに失敗。", u8"配置先のディレクトリが削除された可能性があります。"}},
        {"cut after the last line", sixty + sixty + "c", {sixty, sixty}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text.c_str()), c.lines) << c.name;
}

class MessageWindowFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
    }
    void TearDown() override {
        harness::ReleaseAll();
        ResetMessageWindowState();
    }
};

TEST_F(MessageWindowFrames, NoticesShowOneAfterAnotherOnceEach) {
    ShowMessageWindow("一つ目", "A");
    ShowMessageWindow("二つ目", "B");
    ShowMessageWindow("一つ目", "A");  // already waiting: not again
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"一つ目"));
    EXPECT_FALSE(harness::Drew(u8"二つ目"));
    harness::Tap(kKeyZ, 20);
    EXPECT_EQ(harness::ToUtf8(MessageWindowText()), u8"二つ目");
    harness::Tap(kKeyZ, 20);
    EXPECT_EQ(IsMessageWindowOpen(), 0) << "the repeated notice was not kept";
    // More than the queue holds: the rest are named on standard error and dropped.
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < kMessageWindowQueue + 1; ++i) ShowMessageWindow(std::string(1, static_cast<char>('a' + i)).c_str(), "");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not shown: e"), std::string::npos) << err;
}

// While a notice is up the game below stands still: the play clock, every screen's update (here
// the save screen's wait after セーブしました, which would run out by itself) and the keys, of which
// the decide that closes the notice is the notice's alone. Once it is closed, all goes on.
TEST_F(MessageWindowFrames, TheGameBelowStandsStillUntilTheWindowIsClosed) {
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nScreenActive[kScreenSave] = 1;
    g_nSaveScreenState = 3;
    g_nSaveScreenWait = 61;  // past the point where decide ends it
    ShowMessageWindow("テスト", "警告");
    const GeneralBlock before = g_generalBlock;
    harness::RunFrames(150);
    harness::Tap(kKeyDown, 10);
    EXPECT_EQ(IsMessageWindowOpen(), 1);
    EXPECT_EQ(g_nSaveScreenWait, 61) << "the screen's wait waits";
    EXPECT_EQ(g_nSaveScreenState, 3);
    EXPECT_EQ(g_generalBlock.nPlayFrames, before.nPlayFrames) << "the play clock waits";
    EXPECT_EQ(g_generalBlock.nPlaySeconds, before.nPlaySeconds);
    harness::Hold(kKeyZ);
    harness::RunFrame();
    harness::Release(kKeyZ);
    EXPECT_EQ(IsMessageWindowOpen(), 0);
    EXPECT_EQ(harness::SoundsPlayed(kSeTalk), 1);
    EXPECT_EQ(g_nSaveScreenState, 3) << "the decide that closed the notice did not end the wait";
    harness::RunFrames(5);
    EXPECT_EQ(g_nSaveScreenWait, 66) << "and runs again";
    EXPECT_NE(g_generalBlock.nPlayFrames, before.nPlayFrames);
    g_nScreenActive[kScreenSave] = 0;
    ResetSaveScreenState();
}

// The notice stands over any screen; its panel is solid, so that no text of the screen below
// shows between its lines. Drawn over a white and over a black screen, the panel's pixels are the
// same.
TEST_F(MessageWindowFrames, NothingOfTheScreenBelowShowsThroughThePanel) {
    harness::Pictures pictures;
    ShowMessageWindow("ジョイパットが接続されていません", "警告");
    std::vector<uint32_t> panels[2];
    const unsigned backgrounds[2] = {0xFFFFFFu, 0x000000u};
    for (int i = 0; i < 2; ++i) {
        KitClearScreen(nullptr);
        KitDrawBox(0, 0, 640, 480, backgrounds[i], 1);
        DrawMessageWindow();
        std::vector<uint32_t> pixels;
        ASSERT_EQ(KitReadPixels(pixels), 0);
        // The panel's inside, from below its top edge to above its bottom edge.
        for (int y = 190; y < 290; ++y)
            for (int x = 8; x < 632; ++x) panels[i].push_back(pixels[static_cast<size_t>(y) * 640 + x]);
    }
    ASSERT_FALSE(panels[0].empty());
    EXPECT_TRUE(panels[0] == panels[1]) << "the screen below shows through the notice's panel";
}

}  // namespace
