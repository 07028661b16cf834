// Drawing services: numbers from digit cells, grade letters, gauge lengths, animation
// stepping and sprite draws, seen through the kit's trace.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Copies the image entries out of the trace in drawing order, so a later KitTraceClear leaves the
// result intact.
std::vector<KitTraceEntry> Images() {
    std::vector<KitTraceEntry> out;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage) out.push_back(e);
    return out;
}

// Clears the trace after starting the game, so that counts of drawn entries leave out anything
// traced during start-up.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        KitTraceClear();
    }
};

// A number has ten places, with the units in place 9 and leading zeros left out. 1005 therefore
// starts at place 6, at x = 2 * (10 + 6 * 16) = 212. The row argument 2 moves it down two steps of
// 18, giving y = 2 * (20 + 36) = 112. Zero still shows one digit, and a negative value is drawn as
// 0.
TEST_F(DrawTest, NumbersAreRightAlignedDigitCells) {
    ASSERT_GE(g_nMojiSheet, 0);
    struct Case {
        int value;
        std::vector<int> cells;  // digit drawn in each shown place, left to right
        int firstPlace;
    };
    const Case cases[] = {
        {0, {0}, 9},
        {7, {7}, 9},
        {1005, {1, 0, 0, 5}, 6},
        {1234567890, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 0},
        {-5, {0}, 9},
    };
    for (const Case& c : cases) {
        KitTraceClear();
        // DrawNumber is not given the value: it draws the digits the last SplitDigits left behind,
        // so the two calls must stay paired in this order.
        SplitDigits(c.value);
        DrawNumber(16, 2, 10, 20, 18, 304);
        std::vector<KitTraceEntry> drawn = Images();
        ASSERT_EQ(drawn.size(), c.cells.size()) << c.value;
        for (size_t k = 0; k < drawn.size(); ++k) {
            int place = c.firstPlace + static_cast<int>(k);
            int d = c.cells[k];
            EXPECT_EQ(drawn[k].handle, g_nMojiSheet);
            EXPECT_EQ(drawn[k].x, 2 * (10 + place * 16)) << c.value;
            EXPECT_EQ(drawn[k].y, 2 * (20 + 18 * 2)) << c.value;
            EXPECT_EQ(drawn[k].w, 32);
            // The trace text holds the source rectangle as x, y, width, height; digit 5 is the
            // cell at 80,304.
            EXPECT_EQ(drawn[k].text, std::to_string(16 * d) + ",304,16,16") << c.value;
        }
    }
}

// Values sit on both sides of each border. The attribute grades start at 100 for S and then every
// 29 lower: 71, 42, 13, -16, -45 and -74, with G below that. The rate grades start just above 60,
// 50, 40, 30, 20, 10 and 0.
TEST_F(DrawTest, GradeBorders) {
    const std::pair<int, const char*> attribute[] = {
        {100, "S"}, {99, "A"}, {71, "A"}, {70, "B"}, {42, "B"}, {41, "C"}, {13, "C"}, {12, "D"},
        {0, "D"},   {-16, "D"}, {-17, "E"}, {-45, "E"}, {-46, "F"}, {-74, "F"}, {-75, "G"}, {-500, "G"}};
    for (auto& a : attribute) EXPECT_STREQ(AttributeGradeOf(a.first).letter, a.second) << a.first;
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

// The black copy comes first, one unit right and down before doubling: 2 * (50 + 1) = 102 and 2 *
// (60 + 1) = 122. In the other order the shadow would cover the letter.
TEST_F(DrawTest, GradeLetterIsDrawnWithAShadow) {
    DrawAttributeGrade(100, 50, 60);
    std::vector<KitTraceEntry> texts;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText) texts.push_back(e);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 102);
    EXPECT_EQ(texts[0].y, 122);
    EXPECT_EQ(texts[0].color, KitMakeColor(0, 0, 0));
    EXPECT_EQ(texts[1].x, 100);
    EXPECT_EQ(texts[1].color, KitMakeColor(0, 255, 255));
    EXPECT_EQ(texts[1].text, "S");
    EXPECT_EQ(texts[1].handle, g_nFont10);
}

// The length is value * length / max, rounded down and held between 0 and the full length: 6 of 7
// over 59 is 354 / 7, so 50. A max of 0 gives 0 instead of a division.
TEST(ScaleGauge, Lengths) {
    const int cases[][4] = {
        // max, value, length, expected
        {100, 50, 60, 30}, {100, 150, 60, 60}, {3, 1, 52, 17}, {100, 0, 60, 0}, {100, 100, 60, 60},
        {7, 6, 59, 50},    {0, 5, 60, 0},      {100, -4, 60, 0}, {1000000, 1, 60, 0},
    };
    for (auto& c : cases) EXPECT_EQ(ScaleGauge(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
}

// Each tick is the time at which the cell of the same index starts, and the cell -1 marks the end,
// here at tick 81.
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

// The first step turns tick -1 into 0, so frame n of the first round has tick n. Tick 81 meets the
// end mark, keeps cell 0 on show and puts the tick back to -1, so frame 82 is tick 0 again and
// frame 102 matches frame 20.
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

// After 81 steps the tick is 80 and the record still plays; the 82nd step reaches the end mark,
// which clears playing and rewinds the tick.
TEST(Animation, OneShotClearsPlayingAtTheEnd) {
    AnimationRecord a = TitlePrompt();
    a.playing = 1;
    for (int f = 0; f < 81; ++f) AdvanceAnimation(&a);
    EXPECT_EQ(a.playing, 1);
    AdvanceAnimation(&a);
    EXPECT_EQ(a.playing, 0);
    EXPECT_EQ(a.tick, -1);
}

// 45 steps end at tick 44, within cell 2. The step that notices the new sequence already shows the
// first cell as tick 0, so position points at the next entry, and 20 more steps reach tick 20 and
// cell 1.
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
    // The kUnitAnim offsets count bytes. Each sequence has 60 bytes, or 15 ints, of cells and as
    // many of ticks, but a single int for its end flag.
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
    for (int f = 0; f < 6; ++f) AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimCell), 4);
    *word(kUnitAnimEndFlags + 0) = 1;
    *word(kUnitAnimEndFlags + 4) = 1;
    *word(kUnitAnimSequence) = 1;
    AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimCell), 7);
    EXPECT_EQ(*word(kUnitAnimEndFlags + 0), 0) << "the left sequence's end flag is cleared";
    EXPECT_EQ(*word(kUnitAnimEndFlags + 4), 1);
    for (int f = 0; f < 3; ++f) AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimEndFlags + 4), 0) << "reaching the end mark clears its flag";
    EXPECT_EQ(*word(kUnitAnimTick), -1);
    *word(kUnitAnimSequence) = 9;  // no such sequence: nothing moves
    AdvanceUnitAnimation(u);
    EXPECT_EQ(*word(kUnitAnimTick), -1);
}

// DrawRect doubles position and size, DrawRectUnscaled keeps both, and DrawRectScaled applies its
// factor on top of the doubling: 1.5 makes 3, so x 10 becomes 30 and width 52 becomes 156. The
// last two calls, with a negative edge and a handle of -1, must leave no trace entry, hence three
// from five.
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

// The box overlaps the area just drawn with blend value 10. If that mode stayed set, the first
// pixel would be a mix instead of exactly 200, 100, 50, which reads back as 0xC86432.
TEST_F(DrawTest, BlendIsResetAfterABlendedDraw) {
    KitSetBlendMode(0, 0);
    KitClearScreen(nullptr);
    GetSpriteDrawer()->DrawRectBlend(0, 0, g_nWindowSheet, {0, 912, 320, 976}, 1, 10);
    // A box drawn afterwards must be opaque.
    KitDrawBox(0, 0, 4, 4, KitMakeColor(200, 100, 50), 1);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(px[0], 0xC86432u);
}

TEST_F(DrawTest, SheetsAndFaceLoadAtStartUp) {
    const int sheets[] = {g_nChr64Sheet, g_nMiniChrSheet, g_nBattleBgSheet, g_nMojiSheet, g_nAt16Sheet,
                          g_nBackgroundSheet, g_nFloorMapSheet, g_nWindowSheet, g_nTrapAnimSheet, g_nFaceSheet,
                          g_nEffectSheet, g_nOverlayPicture, g_mapTiles[0], g_mapTiles[7499], g_facePictures[0]};
    for (int h : sheets) EXPECT_GE(h, 0);
    // A face slot without a picture holds -1, which callers can test before drawing.
    EXPECT_EQ(g_facePictures[1], -1);
    int w = 0, h = 0;
    ASSERT_EQ(KitGetImageSize(g_nBackgroundSheet, &w, &h), 0);
    EXPECT_EQ(w, 320);
    EXPECT_GE(h, 17520);
    ASSERT_EQ(KitGetImageSize(g_mapTiles[7499], &w, &h), 0);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    ASSERT_EQ(KitGetImageSize(g_nOverlayPicture, &w, &h), 0);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
}

}  // namespace
