// The title menu as a player meets it: the key prompt, the five entries, the cursor and the
// routes out, read from the screen flags, fades, sounds and pictures of each frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "frame/frame_step.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/title_menu.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Times sound effect `id` was started in the last frame.
int Played(int id) {
    int n = 0;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceSound && e.handle == g_seHandles[id]) ++n;
    return n;
}

// Whether the last frame drew the moji-sheet rectangle at logical (x, y).
bool DrewMoji(int left, int top, int width, int height, int x, int y) {
    const std::string src = std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
                            std::to_string(height);
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.handle == g_nMojiSheet && e.text == src && e.x == 2 * x && e.y == 2 * y)
            return true;
    return false;
}

// Frames after a press until the keyboard's repeat lets the next one through.
const int kRepeatGap = 21;

// Waits out the key repeat, then one frame with the key held (released afterwards); the trace
// keeps that frame.
void Press(int code) {
    harness::RunFrames(kRepeatGap);
    harness::Hold(code);
    harness::RunFrame();
    harness::Release(code);
}

class TitleMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        ASSERT_GT(g_seHandles[kSeStart], 0);
        ASSERT_GT(g_seHandles[kSeCursor], 0);
        harness::RunFrames(30);  // fade in, prompt showing
    }
    void OpenMenu() {
        Press(kKeyZ);
        ASSERT_EQ(g_nTitleMenuState, 2);
    }
    void MoveTo(int entry) {
        for (int i = 0; i < entry; ++i) {
            Press(kKeyDown);
        }
        ASSERT_EQ(g_nTitleCursor, entry);
    }
};

TEST_F(TitleMenu, PromptWaitsForDecideWhichOnlyOpensTheMenu) {
    EXPECT_EQ(g_nTitleMenuState, 1);
    EXPECT_EQ(g_nFadeInRequest, 0);
    harness::RunFrame();
    const int c = g_menuAnimations[2].cell;
    EXPECT_TRUE(DrewMoji(80 * c, 352, 80, 16, 124, 120)) << "prompt cell " << c;
    EXPECT_TRUE(DrewMoji(0, 808, 320, 56, 0, 4));  // logo
    EXPECT_TRUE(DrewMoji(0, 448, 108, 14, 110, 220));  // caption
    EXPECT_FALSE(DrewMoji(0, 368, 48, 48, 140, 140));

    // Cancel and directions do nothing while the prompt shows.
    Press(kKeyX);
    Press(kKeyDown);
    EXPECT_EQ(g_nTitleMenuState, 1);
    EXPECT_EQ(Played(kSeCursor), 0);

    Press(kKeyZ);
    EXPECT_EQ(Played(kSeStart), 1);
    EXPECT_EQ(g_nTitleMenuState, 2);
    EXPECT_EQ(g_nTitleCursor, 0);
    EXPECT_EQ(g_nNextScreen, -1);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 1);
    harness::RunFrames(30);
    EXPECT_EQ(g_nTitleMenuState, 2);
    EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 1);
    // The five labels with the first one lit.
    EXPECT_TRUE(DrewMoji(0, 368, 48, 48, 140, 140));
    EXPECT_TRUE(DrewMoji(48, 368, 48, 16, 140, 140));
    EXPECT_TRUE(DrewMoji(96, 368, 48, 32, 140, 188));
}

TEST_F(TitleMenu, CursorStopsAtBothEndsWithoutSound) {
    OpenMenu();
    struct Step {
        int key, cursor, sounds;
    };
    const Step steps[] = {
        {kKeyUp, 0, 0},   {kKeyDown, 1, 1}, {kKeyDown, 2, 1}, {kKeyDown, 3, 1}, {kKeyDown, 4, 1},
        {kKeyDown, 4, 0}, {kKeyUp, 3, 1},   {kKeyX, 3, 0},
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(g_nTitleCursor, s.cursor) << "key " << s.key;
        EXPECT_EQ(Played(kSeCursor), s.sounds) << "key " << s.key;
        EXPECT_EQ(g_nTitleMenuState, 2);
    }
    // Entries 3 and 4 light up in the second column.
    EXPECT_TRUE(DrewMoji(144, 368, 48, 16, 140, 188));
    Press(kKeyDown);
    harness::RunFrame();
    EXPECT_TRUE(DrewMoji(144, 384, 48, 16, 140, 204));
    EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 1);
}

TEST_F(TitleMenu, EachEntryRoutesToItsScreen) {
    struct Route {
        int entry, screen;
    };
    const Route routes[] = {{1, kScreenLoad}, {2, kScreenOptions}, {3, kScreenConvert}, {4, kScreenRecords}};
    for (const Route& r : routes) {
        SCOPED_TRACE(r.entry);
        harness::ResetToTitle();
        g_nTitleMenuState = 0;
        harness::RunFrames(30);
        OpenMenu();
        MoveTo(r.entry);
        const GeneralBlock before = g_generalBlock;
        Press(kKeyZ);
        EXPECT_EQ(Played(kSeStart), 1);
        EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 0);
        EXPECT_EQ(g_nNextScreen, r.screen);
        EXPECT_EQ(g_nTitleMenuState, 0);
        harness::RunFrames(40);  // the fade-out ends and the destination is switched on
        EXPECT_EQ(g_nFadeOutRequest, 0);
        EXPECT_EQ(g_nScreenActive[r.screen], 1);
        EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 0);
        // Only a new game touches the progress block (the play clock runs on).
        EXPECT_EQ(0, std::memcmp(&before.nStepCounter, &g_generalBlock.nStepCounter,
                                 sizeof(GeneralBlock) - offsetof(GeneralBlock, nStepCounter)));
    }
}

TEST_F(TitleMenu, NewGameStartsFreshEveryTimeAndAsksForTheOpening) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Traces of a played game.
        g_generalBlock.nGold = 12345;
        g_generalBlock.nFacilityFlags[7] = 1;
        g_generalBlock.nResumeHubList1 = 0;
        CopyUnitDefinition(&g_roster[3], 32);
        g_roster[3].nPresent = 1;
        ASSERT_EQ(AddItem(1), 1);
        g_terrain[0][0][0] = -77;
        g_nSceneBank = 5;
        g_nSceneIndex = 9;

        g_nScreenActive[kScreenTitleMenu] = 1;
        g_nScreenActive[kScreenEventScene] = 0;
        g_nTitleMenuState = 0;
        g_nNextScreen = -1;
        harness::RunFrames(30);
        OpenMenu();
        Press(kKeyZ);
        EXPECT_EQ(Played(kSeStart), 1);
        EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 0);
        EXPECT_EQ(g_nTitleMenuState, 0);
        EXPECT_EQ(g_nFadeOutRequest + g_nFadeDone, 1);
        EXPECT_EQ(g_nNextScreen, kScreenEventScene);
        EXPECT_EQ(g_nSceneBank, 0);
        EXPECT_EQ(g_nSceneIndex, 1);
        EXPECT_EQ(g_generalBlock.nResumeHubList1, 1);
        EXPECT_EQ(g_generalBlock.nGold, 0);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(g_generalBlock.nFacilityFlags[i], 0) << i;
        EXPECT_EQ(g_roster[0].nPresent, 1);
        EXPECT_EQ(g_roster[3].nPresent, 0);
        EXPECT_EQ(CountItem(1), 0);
        EXPECT_NE(g_terrain[0][0][0], -77) << "the map pages are read again";
        harness::RunFrames(40);
        EXPECT_EQ(g_nScreenActive[kScreenEventScene], 1);
    }
}

// The opened menu as a picture: the night town, the logo, the caption and the two columns of
// labels with the fourth entry lit.
TEST_F(TitleMenu, OpenedMenuMatchesTheGoldenFrame) {
    harness::Pictures pictures;
    OpenMenu();
    MoveTo(3);
    harness::RunFrame();
    harness::SaveShot("title_menu");
    EXPECT_TRUE(harness::MatchesGolden("title_menu.png"));
}

}  // namespace
