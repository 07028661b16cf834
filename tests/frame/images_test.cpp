// The sheets, the face and the overlay picture loaded at start-up, with their sizes.
#include <gtest/gtest.h>

#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

TEST(Images, SheetsAndFaceLoadAtStartUp) {
    ASSERT_TRUE(harness::StartGame());
    const int sheets[] = {g_nChr64Sheet, g_nMiniChrSheet, g_nBattleBgSheet, g_nMojiSheet, g_nAt16Sheet,
                          g_nBackgroundSheet, g_nFloorMapSheet, g_nWindowSheet, g_nTrapAnimSheet, g_nFaceSheet,
                          g_nEffectSheet, g_nOverlayPicture, g_mapTiles[0], g_mapTiles[7499], g_facePictures[0]};
    for (int h : sheets) EXPECT_GE(h, 0);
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
