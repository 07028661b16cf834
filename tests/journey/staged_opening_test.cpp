// The opening through the real frame loop: the street and guild pictures come in through fades,
// the rumble shakes the picture, and the register asks for the partner's name on the overlay.
// With HORTENSIO_SHOTS naming a folder, the moments are saved as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "content/story_content.h"
#include "data/general_block.h"
#include "data/new_game.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// The last frame drew the scene's picture at the quake's offset.
bool DrewShakenPicture() {
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.handle == g_nBackgroundSheet && e.x == 2 * g_nQuakeX && e.y == 2 * g_nQuakeY)
            return true;
    return false;
}

TEST(StagedOpening, FadesPicturesShakeAndTheNameEntry) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    InitNewGame();
    ResetStagingState();
    g_nSceneState = 0;
    g_nSceneBank = kOpeningSceneBank;
    g_nSceneIndex = kOpeningSceneIndex;
    g_nNextScreen = kScreenEventScene;
    g_nFadeOutRequest = 1;
    std::set<int> bands;
    std::set<std::string> shots;
    bool shook = false, darkBetween = false, promptSeen = false;
    int lastBand = -1;
    for (int frame = 0; frame < 9000 && g_nScreenActive[kScreenScenarioHub] == 0; ++frame) {
        if (g_nEventOverlay == 1 && g_nNameStage == 1) {
            harness::RunFrame();
            promptSeen = harness::Drew(u8"※キーボード入力");
            KitTestTypeText(u8"リゼ");
            KitTestComposeText(u8"る");
            harness::RunFrame();
            harness::SaveShot("name_entry");
            KitTestComposeText("");
            KitTestTypeText(u8"ル");
            KitTestPressTextKey(1);
            harness::RunFrame();
            continue;
        }
        if (g_nScreenActive[kScreenStoryWindow] == 1) {
            if (g_nStoryState == 2) {
                harness::Tap(kKeyZ, 20);
                continue;
            }
            if (g_nStoryPageDone == 1 || (g_nStoryState == 1 && g_storyVisible[g_nStoryPageLine + g_nStoryLine] == kStoryLineText)) {
                harness::Tap(kKeyZ, 20);
                continue;
            }
        }
        // The shaking picture is rendered, to see it cover the screen's edge.
        std::unique_ptr<harness::Pictures> pictures;
        if (g_nQuakeActive == 1) pictures = std::make_unique<harness::Pictures>();
        harness::RunFrame();
        if (g_nScreenActive[kScreenEventScene] == 1) {
            if (g_nSceneBgY != lastBand) {
                if (lastBand == 20 * 240 && g_nBrightness < 30) darkBetween = true;
                lastBand = g_nSceneBgY;
                bands.insert(g_nSceneBgY);
            }
            if (g_nFadeInRequest == 1 && g_nBrightness > 100 && g_nBrightness < 160 && !shots.count("fade" + std::to_string(g_nSceneBgY))) {
                shots.insert("fade" + std::to_string(g_nSceneBgY));
                harness::SaveShot("fade_in_band_" + std::to_string(g_nSceneBgY / 240));
            }
            if (g_nQuakeActive == 1 && g_nQuakeX < 0 && DrewShakenPicture()) {
                shook = true;  // the picture moved left, laid over itself: no black edge
                EXPECT_NE(harness::PixelAt(636, 10), 0u);
                if (!shots.count("quake")) {
                    shots.insert("quake");
                    harness::SaveShot("quake");
                }
            }
        }
    }
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 1) << "the opening reached the hub";
    EXPECT_TRUE(bands.count(20 * 240)) << "the street";
    EXPECT_TRUE(bands.count(21 * 240)) << "the guild hall";
    EXPECT_TRUE(darkBetween) << "black between the street and the guild";
    EXPECT_TRUE(shook);
    EXPECT_TRUE(promptSeen);
    EXPECT_STREQ(g_szTypedName, "リゼル");
}

}  // namespace
