// The font picker: a face tries its candidate files in turn, passes over the ones that are
// missing or damaged (naming the damaged ones), prefers a font with Japanese letters, and says
// so in one line when none will do. And the rendered-string cache: a string drawn frame after
// frame stays rendered, the steps of a line being typed are let go within a few frames
// instead of piling up for seconds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"

namespace {

const char kGothic[] = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const char kLatinOnly[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontPicker : public ::testing::Test {
protected:
    void SetUp() override {
        if (access(kGothic, R_OK) != 0) GTEST_SKIP() << "IPAGothic is not installed";
    }
    void TearDown() override { KitTestSetFontFiles({}); }

    // Creates a font from these candidates; its handle (or -1) and what was said about it.
    int Create(const std::vector<std::string>& files, std::string* said) {
        KitTestSetFontFiles(files);
        testing::internal::CaptureStderr();
        int font = KitCreateFont(nullptr, 16, 1, 0, -1, -1, 0, -1);
        *said = testing::internal::GetCapturedStderr();
        return font;
    }
};

TEST_F(FontPicker, DamagedFilesArePassedOverAndNamed) {
    harness::TempDir dir;
    std::ifstream in(kGothic, std::ios::binary);
    std::vector<uint8_t> real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string random = dir.Write("random.ttf", harness::RandomBytes(5000, 4));
    const std::string empty = dir.Write("empty.ttf", std::vector<uint8_t>());
    const std::string cut = dir.Write("cut.ttf", std::vector<uint8_t>(real.begin(), real.begin() + 2048));
    std::string said;
    int font = Create({dir.Path("missing.ttf"), random, empty, cut, kGothic}, &said);
    ASSERT_GE(font, 0) << said;
    EXPECT_GT(KitGetStringWidth("あいう", font), 0);
    EXPECT_NE(said.find("hortensio: " + random + ": not a usable font"), std::string::npos) << said;
    EXPECT_NE(said.find("hortensio: " + empty + ": not a usable font"), std::string::npos) << said;
    EXPECT_EQ(said.find("missing.ttf"), std::string::npos) << "a font that is not installed is no fault: " << said;
    KitDeleteFont(font);
}

TEST_F(FontPicker, AFontWithJapaneseLettersWinsOverAnEarlierOneWithout) {
    std::string said;
    int gothicOnly = Create({kGothic}, &said);
    ASSERT_GE(gothicOnly, 0);
    const int width = KitGetStringWidth("日本語の文字", gothicOnly);
    KitDeleteFont(gothicOnly);
    if (access(kLatinOnly, R_OK) != 0) GTEST_SKIP() << "DejaVu Sans is not installed";
    int font = Create({kLatinOnly, kGothic}, &said);
    ASSERT_GE(font, 0);
    EXPECT_EQ(KitGetStringWidth("日本語の文字", font), width);
    KitDeleteFont(font);
    // With nothing better, a font without them still shows the Latin letters.
    font = Create({kLatinOnly}, &said);
    EXPECT_GE(font, 0);
    KitDeleteFont(font);
}

TEST_F(FontPicker, NoUsableFontIsOneLine) {
    harness::TempDir dir;
    const std::string random = dir.Write("random.ttf", harness::RandomBytes(3000, 8));
    std::string said;
    EXPECT_EQ(Create({dir.Path("missing.ttf"), random}, &said), -1);
    EXPECT_NE(said.find("no font could be opened"), std::string::npos) << said;
    // Asking again (the game creates a dozen fonts) adds nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(KitCreateFont(nullptr, 20, 1, 0, -1, -1, 0, -1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(KitFontCache, TypedStepsGoSoonAndSteadyStringsStay) {
    harness::Pictures pictures;  // strings are kept as they are rendered
    ASSERT_TRUE(harness::StartGame());
    for (int i = 0; i < 400; ++i) KitFlipScreen();  // whatever start-up drew has gone
    ASSERT_EQ(KitTestCachedTextCount(), 0);
    const std::string line = "霧の向こうで、古い鐘がひとつ鳴った、石畳は";
    for (int frame = 0; frame < 200; ++frame) {
        DrawText(g_nFontFace14, 8, 8, "見出し", 255, 255, 255);
        // A line typed two bytes a frame, over and over, with its shadow.
        size_t shown = 2 + (2 * static_cast<size_t>(frame)) % line.size();
        std::string typed = line.substr(0, shown);
        DrawText(g_nFontFace14, 9, 41, typed.c_str(), 0, 0, 0);
        DrawText(g_nFontFace14, 8, 40, typed.c_str(), 255, 255, 255);
        KitFlipScreen();
        EXPECT_LE(KitTestCachedTextCount(), 1 + 2 * 12) << "frame " << frame;
    }
    // The typing stops; within a few frames only the heading is left, still rendered.
    for (int frame = 0; frame < 16; ++frame) {
        DrawText(g_nFontFace14, 8, 8, "見出し", 255, 255, 255);
        KitFlipScreen();
    }
    EXPECT_EQ(KitTestCachedTextCount(), 1);
    for (int i = 0; i < 400; ++i) KitFlipScreen();
    EXPECT_EQ(KitTestCachedTextCount(), 0) << "strings not drawn for seconds are let go";
}

}  // namespace
