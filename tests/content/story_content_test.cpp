// The opening's messages fit their windows and name faces inside the face sheet.
#include <gtest/gtest.h>

#include "content/story_content.h"
#include "data/new_game.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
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

}  // namespace
