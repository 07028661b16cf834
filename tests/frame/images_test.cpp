// The sheets, the overlay picture and a portrait of the player's own loaded at start-up, with
// their sizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/sheet_regions.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

TEST(Images, SheetsAndFaceLoadAtStartUp) {
    ASSERT_TRUE(harness::StartGame());
    const int sheets[] = {g_nChr64Sheet, g_nMiniChrSheet, g_nBattleBgSheet, g_nMojiSheet, g_nAt16Sheet,
                          g_nBackgroundSheet, g_nFloorMapSheet, g_nWindowSheet, g_nTrapAnimSheet, g_nFaceSheet,
                          g_nEffectSheet, g_nOverlayPicture, g_mapTiles[0], g_mapTiles[7499]};
    for (int h : sheets) EXPECT_GE(h, 0);
    // The made hero's portrait is a picture of the player's own: loaded when it is there.
    std::FILE* own = std::fopen("material/picture/bmp/Character80FaceEdit.bmp", "rb");
    if (own) std::fclose(own);
    EXPECT_EQ(g_facePictures[0] >= 0, own != nullptr);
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

// The sheets a battle draws from wait packed until the screen goes to a battle; in the frames of
// the way there (31 at the shortest: an ordinary encounter's flash and fade-out) they are unpacked,
// so that the battle's first frame finds them ready. KitPrepareImage(sheet, 1) tells whether rows
// still wait (it then unpacks one band).
TEST(Images, TheBattleSheetsAreReadyWhenTheWayToABattleEnds) {
    ASSERT_TRUE(harness::StartGame());
    harness::Pictures drawn;
    const int sheets[] = {g_nBattleBgSheet, g_nChr64Sheet, g_nWindowSheet, g_nMojiSheet, g_nAt16Sheet, g_nEffectSheet};
    ResetScreenState();
    harness::RunFrames(31);
    EXPECT_GT(KitPrepareImage(g_nEffectSheet, 1), 0) << "frames going nowhere unpack nothing ahead";
    g_nNextScreen = kScreenBattle;
    harness::RunFrames(31);
    g_nNextScreen = kScreenNone;
    for (int sheet : sheets) EXPECT_EQ(KitPrepareImage(sheet, 1), 0) << sheet;
}

}  // namespace

namespace {

// The town map's place names stay readable letters: the 冒 that opens 冒険者ギルド, the
// densest of them, shows the bars of its 日 and 目 apart. Going down through the middle of the
// glyph crosses each bar as a run of letter pixels; filled into a blob, it is one or two runs.
TEST(Images, TheTownMapsGuildLabelKeepsTheBarsOfItsFirstLetterApart) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    KitClearScreen(nullptr);
    DrawRegion(0, 0, kRegionTownMapByDay);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    auto letter = [&](int x, int y) {  // logical pixel of the labels' cream face
        const uint32_t p = px[static_cast<size_t>(2 * y) * 640 + 2 * x];
        return ((p >> 16) & 0xFF) >= 0xF0 && ((p >> 8) & 0xFF) >= 0xE8 && (p & 0xFF) >= 0xC8;
    };
    // The label sits under the guild from y 54, right of the lists laid over the map's left
    // side (130 pixels wide).
    int left = -1;
    for (int x = 100; x < 170 && left < 0; ++x)
        for (int y = 52; y < 70; ++y)
            if (letter(x, y)) {
                left = x;
                break;
            }
    ASSERT_GE(left, 0) << "no label under the guild";
    EXPECT_GE(left, 132) << "the name starts under the hub's list";
    int right = left;
    for (int x = left; x < left + 14; ++x)
        for (int y = 52; y < 70; ++y)
            if (letter(x, y) && x > right && x - right <= 2) right = x;
    const int middle = (left + right) / 2;
    int runs = 0;
    bool in = false;
    for (int y = 50; y < 72; ++y) {
        const bool on = letter(middle, y) || letter(middle + 1, y);
        if (on && !in) ++runs;
        in = on;
    }
    EXPECT_GE(runs, 5) << "冒 from x " << left << " to " << right;
}

}  // namespace
