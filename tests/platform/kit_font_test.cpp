// The font picker: a face tries its candidate files in turn, passes over the ones that are
// missing or damaged (naming the damaged ones), prefers a font with Japanese letters, and says
// so in one line when none will do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kit.h"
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

}  // namespace
