// The opening's messages fit their windows and name faces inside the face sheet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/story_content.h"
#include "data/new_game.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

TEST(StoryContent, EveryMessageOfTheOpeningFitsItsWindowAndFaces) {
    ASSERT_TRUE(harness::StartGame());
    InitNewGame();
    // The opening's first scene opens the facilities and continues with the story in the next
    // four.
    int checked = 0;
    for (int scene = 1; scene <= 4; ++scene) {
        const int* script = g_sceneEvents[kOpeningSceneBank][kOpeningSceneIndex + scene].nScript;
        for (int w = 0; w + 1 < kScriptPageWords; ++w) {
            if (script[w] != -1 && script[w] != -9 && script[w] != -8) continue;
            for (int k = w + 1; k < kScriptPageWords && script[k] > 0; ++k) {
                const MessageRecord& m = g_messages[script[k]];
                SCOPED_TRACE(script[k]);
                EXPECT_GT(m.nLineCount, 0);
                if (m.nFaceX >= 0) {
                    EXPECT_LE(m.nFaceX + 64, 384) << "inside the face sheet";
                    EXPECT_EQ(m.nFaceX % 64, 0);
                    EXPECT_EQ(m.nFaceY % 64, 0);
                }
                // Window text holds three lines a page; a choice holds its answers on one page.
                if (script[w] != -1) {
                    EXPECT_LE(m.nLineCount, script[w] == -9 ? 3 : 2);
                }
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 19);
}

// Every face a message names is painted on the face sheet: a speaker given a row of the sheet
// that the picture generator never drew would speak beside an empty frame.
TEST(StoryContent, EveryFaceAMessageNamesIsPainted) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    InitNewGame();
    std::set<std::pair<int, int>> faces;
    for (int id = 0; id < kMessageCount; ++id)
        if (g_messages[id].nFaceX >= 0 && g_messages[id].nLineCount > 0) faces.insert({g_messages[id].nFaceX, g_messages[id].nFaceY});
    ASSERT_GE(faces.size(), 10u);
    const unsigned ground = KitMakeColor(0x12, 0x34, 0x56);
    for (const auto& [faceX, faceY] : faces) {
        SCOPED_TRACE(std::to_string(faceX) + "," + std::to_string(faceY));
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
        KitDrawBox(0, 0, 128, 128, ground, 1);
        g_spriteDrawer.DrawRect(0, 0, g_nFaceSheet, {faceX, faceY, faceX + 64, faceY + 64});
        std::vector<uint32_t> px;
        ASSERT_EQ(KitReadPixels(px), 0);
        int painted = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) painted += (px[static_cast<size_t>(y) * 640 + x] & 0xFFFFFF) != 0x123456 ? 1 : 0;
        EXPECT_GT(painted, 128 * 128 / 4) << "an empty cell of the face sheet";
    }
}

}  // namespace
