// Whole pictures: a golden frame of Japanese text in the game fonts, and a test screen built
// from the generated sheets (panels, digits, gauges, the title prompt, grades).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "frame/draw.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

void DrawTextSample() {
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    KitClearScreen(nullptr);
    // The ground is not black, so the black pixels counted later come from the text edges and the
    // shadow.
    KitDrawBox(0, 0, 640, 480, KitMakeColor(40, 60, 110), 1);
    DrawText(g_nFontFace16, 8, 6, "ホルテンシオ　紫陽花の迷宮", 255, 255, 255);
    DrawText(g_nFontFace14, 8, 30, "冒険の記録をつけますか？", 255, 255, 0);
    DrawText(g_nFont10Edge, 8, 54, "ＨＰ　１２３／４５６　力が上がった！", 255, 255, 255);
    DrawText(g_nFont12BoldEdge, 8, 70, "宝箱を見つけた", 0, 255, 255);
    DrawText(g_nFont10BoldEdge, 8, 88, "道具　装備　状態　隊列", 255, 128, 0);
    // The shadow goes first, one unit right and down, so that the white copy lands on top of it.
    DrawText(g_nFont10, 9, 105, "影付きの文字", 0, 0, 0);
    DrawText(g_nFont10, 8, 104, "影付きの文字", 255, 255, 255);
    DrawText(g_nFont8, 8, 122, "小さな文字　0123456789 ABCxyz", 255, 255, 255);
}


TEST(Screens, JapaneseTextWithEdgesMatchesTheGoldenFrame) {
    ASSERT_TRUE(harness::StartGame());
    DrawTextSample();
    std::vector<uint32_t> drawn;
    ASSERT_EQ(KitReadPixels(drawn), 0);
    int different = harness::CompareWithGolden("text_edges.png", 48);
    // A run that has just written the golden frame has nothing to compare with, so it skips, and
    // the black pixel count below is not reached either.
    if (different == -2) GTEST_SKIP() << "golden frame written";
    ASSERT_GE(different, 0) << "tests/golden/text_edges.png (write it with HORTENSIO_UPDATE_GOLDEN=1)";
    // The limit is 307200 / 200 = 1536 pixels, which leaves room for small differences in how the
    // letters are rendered.
    EXPECT_LT(different, 640 * 480 / 200) << "pixels differing from the golden frame";
    // The edges are really there: black pixels around white letters on the blue ground.
    int black = 0;
    for (uint32_t p : drawn) black += p == 0 ? 1 : 0;
    EXPECT_GT(black, 2000);
}

TEST(Screens, TestScreenFromTheGeneratedSheets) {
    ASSERT_TRUE(harness::StartGame());
    ASSERT_GE(g_nWindowSheet, 0);
    KitSetBlendMode(0, 0);
    KitClearScreen(nullptr);
    SpriteDrawer* d = GetSpriteDrawer();
    d->DrawRect(0, 0, g_nOverlayPicture, {0, 0, 320, 240});
    d->DrawRectBlend(40, 40, g_nBackgroundSheet, {0, 4560, 320, 4800}, 1, 168);
    // Each panel is a blended layer with an opaque layer of the same size over it; swapping them
    // would tint the opaque one.
    d->DrawRectBlend(2, 2, g_nWindowSheet, {0, 1152, 128, 1286}, 1, 128);
    d->DrawRect(2, 2, g_nWindowSheet, {0, 1286, 128, 1420});
    DrawText(g_nFont10Edge, 12, 10, "ホルテンシオ", 255, 255, 255);
    DrawText(g_nFont10, 12, 28, "ＨＰ", 255, 255, 255);
    DrawText(g_nFont10, 12, 46, "ＳＰ", 255, 255, 255);
    SplitDigits(456);
    // The negative x makes up for the unused leading places: the 4 of 456 falls in place 7, at -60
    // + 7 * 16 = 52.
    DrawNumber(16, 0, -60, 24, 0, 304);
    SplitDigits(78);
    DrawNumber(8, 0, 24, 48, 0, 288);
    // 300 of 456 over 59 is 17700 / 456, so hp is 38. The empty bar is drawn first and the lit
    // slice then covers its left 38 columns, one unit inside the frame.
    int hp = ScaleGauge(456, 300, 59);
    d->DrawRect(40, 42, g_nWindowSheet, {0, 720, 61, 723});
    d->DrawRect(41, 43, g_nWindowSheet, {1, 727, 60, 728});
    d->DrawRect(41, 43, g_nWindowSheet, {1, 723, 1 + hp, 724});
    // 60 of 78 over 51 gives 39 lit columns.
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
    if (g_facePictures[0] >= 0) d->DrawRect(250, 178, g_facePictures[0], {0, 0, 64, 64});
    AnimationRecord prompt{};
    const int cells[] = {0, 1, 2, 1, 0, -1};
    const int ticks[] = {0, 20, 40, 60, 80, 81};
    for (int k = 0; k < 6; ++k) {
        prompt.cells[k] = cells[k];
        prompt.ticks[k] = ticks[k];
    }
    prompt.tick = -1;
    // 45 steps from tick -1 end at tick 44, so the prompt shows cell 2, cut from x 160 to 240 of
    // the sheet.
    for (int f = 0; f < 45; ++f) AdvanceAnimation(&prompt);
    d->DrawRect(120, 150, g_nMojiSheet, {80 * prompt.cell, 352, 80 * prompt.cell + 80, 368});
    d->DrawRectBlend(200, 4, g_nEffectSheet, {0, 480, 320, 720}, 2, 96);

    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    // The picture is saved for viewing only; the checks use the pixels already read into px.
    mkdir("screens", 0755);
    KitSavePng("screens/draw_test_screen.png");
    int keyPixels = 0;
    // The sheets' key colours must not reach the screen, so even one exact match fails the test.
    for (uint32_t p : px) keyPixels += (p == 0xFE01FEu || p == 0xFF00FFu) ? 1 : 0;
    EXPECT_EQ(keyPixels, 0) << "a colour key showed through";
    // The HP bar: lit up to its scaled length, the empty colour after it.
    uint32_t lit = px[static_cast<size_t>(2 * 43) * 640 + 2 * (41 + hp - 1)];
    // With hp at 38 the samples are columns 78, the last lit one, and 80, which leaves one column
    // between them. Both coordinates are doubled to reach the 640-wide pixel rows.
    uint32_t empty = px[static_cast<size_t>(2 * 43) * 640 + 2 * (41 + hp + 1)];
    // Shifting by 8 picks the green channel, which is bright in the lit colour and dark in the
    // empty one.
    EXPECT_GT((lit >> 8) & 0xFF, 150u);
    EXPECT_LT((empty >> 8) & 0xFF, 80u);
}

}  // namespace
