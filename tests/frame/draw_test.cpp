// Drawing services: numbers from digit cells, grade letters, gauge lengths, animation
// stepping and sprite draws, seen through the kit's trace; whole pictures of text and panels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Returns copies, so the list stays usable after the trace is cleared or grows.
std::vector<KitTraceEntry> Images() {
    std::vector<KitTraceEntry> out;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage) out.push_back(e);
    return out;
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // When this assertion fails, gtest skips the test body, so the tests can rely on fonts and
        // sheets being loaded.
        ASSERT_TRUE(harness::StartGame());
        // Starting the game may draw, and the tests count entries, so they begin with an empty
        // trace.
        KitTraceClear();
    }
};

TEST_F(DrawTest, NumbersAreRightAlignedDigitCells) {
    ASSERT_GE(g_nMojiSheet, 0);
    struct Case {
        int value;
        std::vector<int> cells;  // digit drawn in each shown place, left to right
        int firstPlace;
    };
    // A number has ten places, 0 to 9 from the left, and leading zeros are not drawn. So 1005
    // starts at place 6 and 1234567890 at place 0. Zero still shows one digit, and a negative
    // value is drawn as 0.
    const Case cases[] = {
        {0, {0}, 9},
        {7, {7}, 9},
        {1005, {1, 0, 0, 5}, 6},
        {1234567890, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 0},
        {-5, {0}, 9},
    };
    for (const Case& c : cases) {
        KitTraceClear();
        // DrawNumber has no value argument; it draws the digits that SplitDigits stored last, so
        // the split has to come first.
        SplitDigits(c.value);
        DrawNumber(16, 2, 10, 20, 18, 304);
        std::vector<KitTraceEntry> drawn = Images();
        ASSERT_EQ(drawn.size(), c.cells.size()) << c.value;
        for (size_t k = 0; k < drawn.size(); ++k) {
            int place = c.firstPlace + static_cast<int>(k);
            int d = c.cells[k];
            EXPECT_EQ(drawn[k].handle, g_nMojiSheet);
            // The arguments give a cell width of 16, row 2, origin 10, 20, a row height of 18 and
            // the digits at y 304 of the sheet. Positions are doubled for the window, so the
            // single digit 7 at place 9 is drawn at x 308, y 112.
            EXPECT_EQ(drawn[k].x, 2 * (10 + place * 16)) << c.value;
            EXPECT_EQ(drawn[k].y, 2 * (20 + 18 * 2)) << c.value;
            EXPECT_EQ(drawn[k].w, 32);
            // An image entry's text is its source rectangle as left, top, width and height in
            // sheet pixels, not doubled. Digit 5 is cut from 80,304,16,16.
            EXPECT_EQ(drawn[k].text, std::to_string(16 * d) + ",304,16,16") << c.value;
        }
    }
}

TEST_F(DrawTest, GradeBorders) {
    // Each pair of neighbours stands on both sides of a border. Between S from 100 up and G from
    // -75 down, every grade spans 29 values, for example B from 42 to 70.
    const std::pair<int, const char*> attribute[] = {
        {100, "S"}, {99, "A"}, {71, "A"}, {70, "B"}, {42, "B"}, {41, "C"}, {13, "C"}, {12, "D"},
        {0, "D"},   {-16, "D"}, {-17, "E"}, {-45, "E"}, {-46, "F"}, {-74, "F"}, {-75, "G"}, {-500, "G"}};
    for (auto& a : attribute) EXPECT_STREQ(AttributeGradeOf(a.first).letter, a.second) << a.first;
    // Here a multiple of ten still belongs to the lower grade: 60 is A and 61 is S, while 0 and
    // below are G.
    const std::pair<int, const char*> rate[] = {{61, "S"}, {60, "A"}, {51, "A"}, {50, "B"}, {41, "B"}, {40, "C"},
                                                {31, "C"}, {30, "D"}, {21, "D"}, {20, "E"}, {11, "E"}, {10, "F"},
                                                {1, "F"},  {0, "G"},  {-3, "G"}};
    for (auto& r : rate) EXPECT_STREQ(RateGradeOf(r.first).letter, r.second) << r.first;
    GradeLetter s = AttributeGradeOf(100);
    EXPECT_EQ(s.r, 0);
    EXPECT_EQ(s.g, 255);
    EXPECT_EQ(s.b, 255);
    GradeLetter f = RateGradeOf(5);
    EXPECT_EQ(f.b, 128);
}

TEST_F(DrawTest, GradeLetterIsDrawnWithAShadow) {
    DrawAttributeGrade(100, 50, 60);
    std::vector<KitTraceEntry> texts;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText) texts.push_back(e);
    ASSERT_EQ(texts.size(), 2u);
    // The position 50, 60 is doubled to 100, 120. The black shadow lies 2 pixels right and down,
    // and it comes first so that the letter covers it.
    EXPECT_EQ(texts[0].x, 102);
    EXPECT_EQ(texts[0].y, 122);
    EXPECT_EQ(texts[0].color, KitMakeColor(0, 0, 0));
    EXPECT_EQ(texts[1].x, 100);
    EXPECT_EQ(texts[1].color, KitMakeColor(0, 255, 255));
    EXPECT_EQ(texts[1].text, "S");
    EXPECT_EQ(texts[1].handle, g_nFont10);
}

// The length is value * length / max rounded down, so 6 of 7 on 59 gives 50. It is held between 0
// and the full length: 150 of 100 stays at 60 and -4 gives 0. A max of 0 gives 0 rather than a
// division by zero.
TEST(ScaleGauge, Lengths) {
    const int cases[][4] = {
        // max, value, length, expected
        {100, 50, 60, 30}, {100, 150, 60, 60}, {3, 1, 52, 17}, {100, 0, 60, 0}, {100, 100, 60, 60},
        {7, 6, 59, 50},    {0, 5, 60, 0},      {100, -4, 60, 0}, {1000000, 1, 60, 0},
    };
    for (auto& c : cases) EXPECT_EQ(ScaleGauge(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
}

// The two arrays run in parallel: a cell is shown from its tick on. The -1 is the end mark, and
// its tick, 81, is where the sequence starts over.
AnimationRecord TitlePrompt() {
    AnimationRecord a;
    std::memset(&a, 0, sizeof(a));
    a.id = 2;
    a.tick = -1;  // as every compiled-in record starts: the first step makes it 0
    const int cells[] = {0, 1, 2, 1, 0, -1};
    const int ticks[] = {0, 20, 40, 60, 80, 81};
    for (int k = 0; k < 6; ++k) {
        a.cells[k] = cells[k];
        a.ticks[k] = ticks[k];
    }
    a.sheetY = 352;
    a.cellWidth = 80;
    a.cellHeight = 16;
    return a;
}

// The first step brings the tick from -1 to 0, so frame n of the first loop is tick n. Tick 81 is
// the end mark, which still shows cell 0 and sets the tick back to -1, so frame 82 is tick 0
// again.
TEST(Animation, TitlePromptLoopsEvery82Frames) {
    AnimationRecord a = TitlePrompt();
    std::vector<int> seen;
    for (int frame = 0; frame < 164; ++frame) {
        AdvanceAnimation(&a);
        seen.push_back(a.cell);
    }
    const std::pair<int, int> checks[] = {{0, 0},  {19, 0}, {20, 1}, {39, 1}, {40, 2}, {60, 1},
                                          {79, 1}, {80, 0}, {81, 0}, {82, 0}, {102, 1}, {122, 2}};
    for (auto& c : checks) EXPECT_EQ(seen[static_cast<size_t>(c.first)], c.second) << "frame " << c.first;
    for (int f = 0; f < 82; ++f) EXPECT_EQ(seen[static_cast<size_t>(f)], seen[static_cast<size_t>(f + 82)]) << f;
}

// After 81 steps the tick is 80, one short of the end mark. Step 82 reaches it, clears playing and
// rewinds the tick, ready for another start.
TEST(Animation, OneShotClearsPlayingAtTheEnd) {
    AnimationRecord a = TitlePrompt();
    a.playing = 1;
    for (int f = 0; f < 81; ++f) AdvanceAnimation(&a);
    EXPECT_EQ(a.playing, 1);
    AdvanceAnimation(&a);
    EXPECT_EQ(a.playing, 0);
    EXPECT_EQ(a.tick, -1);
}

// After 45 steps the tick is 44, inside cell 2, which runs from 40 to 59. The step that notices
// the new sequence already shows the first cell at tick 0, and position then points to the next
// entry, 1. Twenty more steps reach tick 20 and cell 1.
TEST(Animation, ChangedSequenceRestartsAtTheFirstCell) {
    AnimationRecord a = TitlePrompt();
    for (int f = 0; f < 45; ++f) AdvanceAnimation(&a);
    EXPECT_EQ(a.cell, 2);
    a.sequence = 1;
    AdvanceAnimation(&a);
    EXPECT_EQ(a.cell, 0);
    EXPECT_EQ(a.position, 1);
    EXPECT_EQ(a.tick, 0);
    for (int f = 0; f < 20; ++f) AdvanceAnimation(&a);
    EXPECT_EQ(a.cell, 1);
}

TEST(Animation, UnitSequencesAndEndFlags) {
    std::vector<unsigned char> unit(2084, 0);
    // The unit is handled as raw bytes, and the offsets count bytes. A sequence takes 60 bytes in
    // each table, 15 words of 4, so +60 is the first entry of sequence 1. Entries not written stay
    // 0 from the buffer.
    auto word = [&](int offset) -> int32_t* { return reinterpret_cast<int32_t*>(unit.data() + offset); };
    // Sequence 0: cells 3, 4 at ticks 0, 5, loop at 10. Sequence 1: cell 7 at 0, end at 3.
    *word(kUnitAnimCells + 0) = 3;
    *word(kUnitAnimCells + 4) = 4;
    *word(kUnitAnimCells + 8) = -1;
    *word(kUnitAnimTicks + 4) = 5;
    *word(kUnitAnimTicks + 8) = 10;
    *word(kUnitAnimCells + 60) = 7;
    *word(kUnitAnimCells + 64) = -1;
    *word(kUnitAnimTicks + 64) = 3;
    *word(kUnitAnimTick) = -1;
    UnitRecord* u = reinterpret_cast<UnitRecord*>(unit.data());
    // Six steps take the tick from -1 to 5, where the second cell begins.
    for (int f = 0; f < 6; ++f) AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimCell), 4);
    *word(kUnitAnimEndFlags + 0) = 1;
    *word(kUnitAnimEndFlags + 4) = 1;
    *word(kUnitAnimSequence) = 1;
    // Changing the sequence restarts at once, as with the other records, so this single step
    // already shows cell 7.
    AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimCell), 7);
    EXPECT_EQ(*word(kUnitAnimEndFlags + 0), 0) << "the left sequence's end flag is cleared";
    EXPECT_EQ(*word(kUnitAnimEndFlags + 4), 1);
    // Ticks 1, 2 and 3 follow, and 3 is the end mark of sequence 1.
    for (int f = 0; f < 3; ++f) AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimEndFlags + 4), 0) << "reaching the end mark clears its flag";
    EXPECT_EQ(*word(kUnitAnimTick), -1);
    *word(kUnitAnimSequence) = 9;  // no such sequence: nothing moves
    AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimTick), -1);
}

// DrawRect doubles position and size, the unscaled draw keeps both, and the scaled one multiplies
// the doubled values: with 1.5, x 10 becomes 30 and the 52 by 3 cut becomes 156 by 9. A negative
// edge or handle draws nothing, so five calls leave three entries.
TEST_F(DrawTest, SpriteHelpersDoubleAndRefuseNegativeRectangles) {
    ASSERT_GE(g_nWindowSheet, 0);
    SpriteDrawer* d = GetSpriteDrawer();
    d->DrawRect(10, 20, g_nWindowSheet, {0, 912, 320, 976});
    d->DrawRectUnscaled(10, 20, g_nWindowSheet, {0, 704, 52, 707});
    d->DrawRectScaled(10, 20, g_nWindowSheet, {0, 704, 52, 707}, 1.5);
    d->DrawRect(10, 20, g_nWindowSheet, {-1, 0, 10, 10});
    d->DrawRect(10, 20, -1, {0, 0, 10, 10});
    std::vector<KitTraceEntry> drawn = Images();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].x, 20);
    EXPECT_EQ(drawn[0].y, 40);
    EXPECT_EQ(drawn[0].w, 640);
    EXPECT_EQ(drawn[0].h, 128);
    EXPECT_EQ(drawn[1].x, 10);
    EXPECT_EQ(drawn[1].w, 52);
    EXPECT_EQ(drawn[2].x, 30);
    EXPECT_EQ(drawn[2].y, 60);
    EXPECT_EQ(drawn[2].w, 156);
    EXPECT_EQ(drawn[2].h, 9);
}

TEST_F(DrawTest, BlendIsResetAfterABlendedDraw) {
    harness::Pictures pictures;
    KitSetBlendMode(0, 0);
    KitClearScreen(nullptr);
    GetSpriteDrawer()->DrawRectBlend(0, 0, g_nWindowSheet, {0, 912, 320, 976}, 1, 10);
    // A box drawn afterwards must be opaque.
    KitDrawBox(0, 0, 4, 4, KitMakeColor(200, 100, 50), 1);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(px[0], 0xC86432u);
}

// ---- Whole pictures: a golden frame of Japanese text in the game fonts, and a test screen
// built from the generated sheets (panels, digits, gauges, the title prompt, grades).
void DrawTextSample() {
    // Blend, brightness and background are all set here, so the picture does not depend on what
    // was drawn before it.
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    KitClearScreen(nullptr);
    KitDrawBox(0, 0, 640, 480, KitMakeColor(40, 60, 110), 1);
    DrawText(g_nFontFace16, 8, 6, "ホルテンシオ　紫陽花の迷宮", 255, 255, 255);
    DrawText(g_nFontFace14, 8, 30, "冒険の記録をつけますか？", 255, 255, 0);
    DrawText(g_nFont10Edge, 8, 54, "ＨＰ　１２３／４５６　力が上がった！", 255, 255, 255);
    DrawText(g_nFont12BoldEdge, 8, 70, "宝箱を見つけた", 0, 255, 255);
    DrawText(g_nFont10BoldEdge, 8, 88, "道具　装備　状態　隊列", 255, 128, 0);
    // The shadow is the same text in black, one pixel right and down, drawn first so that the
    // white text lies over it.
    DrawText(g_nFont10, 9, 105, "影付きの文字", 0, 0, 0);
    DrawText(g_nFont10, 8, 104, "影付きの文字", 255, 255, 255);
    DrawText(g_nFont8, 8, 122, "小さな文字　0123456789 ABCxyz", 255, 255, 255);
}


TEST(Screens, JapaneseTextWithEdgesMatchesTheGoldenFrame) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    DrawTextSample();
    EXPECT_TRUE(harness::MatchesGolden("text_edges.png"));
}

// The golden frame tells a wrong face or size from the right one: the smallest font one size
// larger changes far more pixels than the comparison allows.
TEST(Screens, TheTextGoldenFrameRefusesAFontOneSizeLarger) {
    if (std::getenv("HORTENSIO_UPDATE_GOLDEN")) GTEST_SKIP() << "the golden frames are being rewritten";
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    // DrawTextSample reads the font from the global, so swapping the handle is enough to change
    // one line of the picture. The old handle is kept because later tests use the same global.
    const int kept = g_nFont8;
    g_nFont8 = KitCreateFont(nullptr, 18, 5, 0, -1, -1, 0, -1);  // the game's is 16
    ASSERT_GE(g_nFont8, 0);
    DrawTextSample();
    // The text is already drawn by now, so the larger font can be deleted before the comparison.
    KitDeleteFont(g_nFont8);
    g_nFont8 = kept;
    EXPECT_GT(harness::DifferenceFromGolden("text_edges.png"), harness::kGoldenPixelsAllowed);
}

TEST(Screens, TestScreenFromTheGeneratedSheets) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    ASSERT_GE(g_nWindowSheet, 0);
    KitSetBlendMode(0, 0);
    KitClearScreen(nullptr);
    SpriteDrawer* d = GetSpriteDrawer();
    // Sheet rectangles are in game units that DrawRect doubles, so 320 by 240 covers the whole 640
    // by 480 window.
    d->DrawRect(0, 0, g_nOverlayPicture, {0, 0, 320, 240});
    d->DrawRectBlend(40, 40, g_nBackgroundSheet, {0, 4560, 320, 4800}, 1, 168);
    d->DrawRectBlend(2, 2, g_nWindowSheet, {0, 1152, 128, 1286}, 1, 128);
    d->DrawRect(2, 2, g_nWindowSheet, {0, 1286, 128, 1420});
    DrawText(g_nFont10Edge, 12, 10, "ホルテンシオ", 255, 255, 255);
    DrawText(g_nFont10, 12, 28, "ＨＰ", 255, 255, 255);
    DrawText(g_nFont10, 12, 46, "ＳＰ", 255, 255, 255);
    SplitDigits(456);
    // The x is that of the first of ten places, so a short number starts far to the right of it.
    // The ten places end at -60 + 160 = 100, and 456 fills the last three, from 52.
    DrawNumber(16, 0, -60, 24, 0, 304);
    SplitDigits(78);
    // With cells 8 wide the ten places end at 24 + 80 = 104, and 78 starts at 88.
    DrawNumber(8, 0, 24, 48, 0, 40);
    // 300 of 456 on a length of 59 gives 38 lit units; the SP bar below has 60 of 78 on 51, which
    // gives 39.
    int hp = ScaleGauge(456, 300, 59);
    // A bar is built from the back: the frame, the empty strip over its full length, then the lit
    // strip cut to the scaled length. In another order the empty strip would hide the lit one.
    d->DrawRect(40, 42, g_nWindowSheet, {0, 720, 61, 723});
    d->DrawRect(41, 43, g_nWindowSheet, {1, 727, 60, 728});
    d->DrawRect(41, 43, g_nWindowSheet, {1, 723, 1 + hp, 724});
    int sp = ScaleGauge(78, 60, 51);
    d->DrawRect(40, 60, g_nWindowSheet, {0, 704, 52, 707});
    d->DrawRect(41, 61, g_nWindowSheet, {1, 708, 1 + sp, 709});
    d->DrawRect(8, 76, g_nWindowSheet, {96, 480, 187, 494});
    DrawText(g_nFont10, 14, 78, "装備を変える", 0, 255, 255);
    DrawAttributeGrade(100, 100, 78);
    DrawRateGrade(45, 110, 78);
    d->DrawRectBlend(0, 176, g_nWindowSheet, {0, 912, 320, 976}, 1, 128);
    d->DrawRect(0, 176, g_nWindowSheet, {0, 976, 320, 1040});
    DrawText(g_nFontFace14, 10, 186, "紫陽花の迷宮へようこそ。", 255, 255, 255);
    // A face picture that did not load has a negative handle and is left out, so the test runs
    // without it.
    if (g_facePictures[0] >= 0) d->DrawRect(250, 178, g_facePictures[0], {0, 0, 64, 64});
    AnimationRecord prompt{};
    const int cells[] = {0, 1, 2, 1, 0, -1};
    const int ticks[] = {0, 20, 40, 60, 80, 81};
    for (int k = 0; k < 6; ++k) {
        prompt.cells[k] = cells[k];
        prompt.ticks[k] = ticks[k];
    }
    prompt.tick = -1;
    // Forty-five steps end on tick 44, so the prompt shows cell 2, cut from x 160 to 240 of the
    // sheet.
    for (int f = 0; f < 45; ++f) AdvanceAnimation(&prompt);
    d->DrawRect(120, 150, g_nMojiSheet, {80 * prompt.cell, 352, 80 * prompt.cell + 80, 368});
    d->DrawRectBlend(200, 4, g_nEffectSheet, {0, 480, 320, 720}, 2, 96);

    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    harness::SaveShot("sheets_test_screen");
    int keyPixels = 0;
    // Two shades of magenta are counted, the full FF00FF and the slightly different FE01FE.
    for (uint32_t p : px) keyPixels += (p == 0xFE01FEu || p == 0xFF00FFu) ? 1 : 0;
    EXPECT_EQ(keyPixels, 0) << "a colour key showed through";
    // The HP bar: lit up to its scaled length, the empty colour after it.
    uint32_t lit = px[static_cast<size_t>(2 * 43) * 640 + 2 * (41 + hp - 1)];
    uint32_t empty = px[static_cast<size_t>(2 * 43) * 640 + 2 * (41 + hp + 1)];
    // Only the green channel is compared, with a wide gap between the two limits, so small changes
    // to the sheet's colours do not break the test.
    EXPECT_GT((lit >> 8) & 0xFF, 150u);
    EXPECT_LT((empty >> 8) & 0xFF, 80u);
}

}  // namespace
