// The campaign's scripts hold together: from a new game, following what the scripts do (the walk
// of tests/content/campaign_walk.h), every chapter, floor, facility and companion is opened or led
// to by some script, every story message is told somewhere, and nothing stands behind an object
// that nothing shows. Whether a player reaches them is for the keyed plays on the real frame loop
// (tests/journey/ways_home_test.cpp, town_keys_test.cpp and the chapters' keyed plays).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "content/chapters.h"
#include "content/facilities.h"
#include "content/items.h"
#include "content/kings_road.h"
#include "content/script_check.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "frame/frame_step.h"
#include "menu/scenario_hub.h"
#include "tests/content/campaign_walk.h"
#include "tests/harness/harness.h"

namespace {

bool HasText(const MessageRecord& m) { return m.nLineCount > 0; }

class ScriptsHoldTogether : public ::testing::Test {
protected:
    void SetUp() override { harness::ResetToTitle(); }
};

TEST_F(ScriptsHoldTogether, EveryFacilityIsOpenedBySomeScript) {
    ScriptWalk r = WalkTheScripts();
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    for (int id = 1; id < kFacilityCount; ++id) {
        if (table[id].nCategory == 0) continue;
        EXPECT_EQ(r.facilities.count(id), 1u) << "facility " << id << " is opened by no script";
    }
    // The chapters come one after the other: each chapter's closing scene opens the next, and
    // the last one opens Clear!!.
    for (int id : {kFacilityChapter2, kFacilityChapter3, kFacilityChapter4, kFacilityChapter5,
                   kFacilityChapter6, kFacilityChapter7, kFacilityChapter8, kFacilityChapter9,
                   kFacilityChapter10, kFacilityMansion, kFacilityLastChapter, kFacilityCleared})
        EXPECT_EQ(r.facilities.count(id), 1u) << id;
    EXPECT_EQ(r.facilities.count(kFacilityChapel), 1u);
    EXPECT_EQ(r.facilities.count(kFacilityMarket), 1u);
}

TEST_F(ScriptsHoldTogether, EveryFloorAndCompanionIsLedToBySomeScript) {
    ScriptWalk r = WalkTheScripts();
    for (int map = 1; map < kMapCount; ++map) {
        if (g_floorRecords[map].nWidth == 0 || map >= kGeneratedMapBase) continue;
        EXPECT_EQ(r.maps.count(map), 1u) << "floor " << map << ": no script leads onto it";
    }
    for (int map : kStoryMaps) EXPECT_EQ(r.maps.count(map), 1u) << map;
    for (int unit : {static_cast<int>(kPartnerUnitId), 11, kUnitPico, kUnitErne, kUnitGold, kUnitCecilia})
        EXPECT_EQ(r.units.count(unit), 1u) << "unit " << unit << ": no script brings it in";
}

TEST_F(ScriptsHoldTogether, NoObjectWaitsForAShowThatNeverComes) {
    ScriptWalk r = WalkTheScripts();
    for (int map : r.maps) {
        const FloorRecord& f = g_floorRecords[map];
        for (int j = 0; j < f.nStateEnd - kFloorStateSlot; ++j) {
            const EventRecord& o = g_floorStates[map][j];
            bool used = o.nScript[0] != 0 || o.nX != 0 || o.nY != 0;
            if (used && o.nPresent == 0) {
                EXPECT_EQ(r.shownStates.count({map, j}), 1u) << "floor state [" << map << "][" << j << "] stays hidden";
            }
        }
    }
}

TEST_F(ScriptsHoldTogether, EveryStorySceneAndMessageIsUsed) {
    ScriptWalk r = WalkTheScripts();
    // Scenes of the chapters written so far, and of the opening and the story's end.
    for (int chapter = 1; chapter <= 12; ++chapter)
        EXPECT_EQ(r.scenes.count({ChapterSceneBank(chapter), kChapterClosingScene}), 1u) << chapter;
    // The end of the story: the last scene with the staff roll, and the closing after it.
    EXPECT_EQ(r.scenes.count({kClosingSceneBank, kLastSceneIndex}), 1u);
    EXPECT_EQ(r.scenes.count({kClosingSceneBank, kClosingSceneIndex}), 1u);
    // The road to the king of kings and its two endings.
    EXPECT_EQ(r.scenes.count({kHubSceneBankFree, HubSceneIndex(kFacilityKingsRoad)}), 1u);
    for (int scene : {kSceneEndingB, kSceneTrueEnding, kSceneTrueEndingTown})
        EXPECT_EQ(r.scenes.count({kKingsRoadSceneBank, scene}), 1u) << scene;
    // Every scene of a chapter bank (and of the road's) is led to by the walk.
    for (int bank = ChapterSceneBank(1); bank <= kKingsRoadSceneBank; ++bank)
        for (int i = 0; i < kSceneIndices; ++i)
            if (g_sceneEvents[bank][i].nScript[0] != 0) {
                EXPECT_EQ(r.scenes.count({bank, i}), 1u) << "scene [" << bank << "][" << i << "]";
            }
    // Messages the story tells: the opening, map talk and the chapters. Each one with text is
    // named by a script of the walk (or, for a chapter still unwritten, by its scene).
    std::ostringstream unused;
    const std::pair<int, int> ranges[] = {{1, 99}, {300, 399}, {400, 699}, {1325, 1624}};
    int told = 0;
    for (auto range : ranges) {
        for (int id = range.first; id <= range.second; ++id) {
            if (!HasText(g_messages[id])) continue;
            if (r.messages.count(id)) {
                ++told;
            } else {
                unused << id << " ";
            }
        }
    }
    EXPECT_EQ(unused.str(), "") << "messages never told";
    EXPECT_GE(told, 80);
}

// The check itself finds a floor nobody leads to and a hidden object nobody shows.
TEST_F(ScriptsHoldTogether, TheCheckFindsALostFloorAndAHiddenStairs) {
    ScriptWalk before = WalkTheScripts();
    ASSERT_EQ(before.maps.count(kMapGrove), 1u);
    // Cut the one way into the grove: the stairs of 地下3階 that the centipede's tunnel shows.
    for (int b = 0; b < kSceneBanks; ++b)
        for (int i = 0; i < kSceneIndices; ++i) {
            int* s = g_sceneEvents[b][i].nScript;
            for (int w = 0; w + 5 < kScriptPageWords; ++w)
                if (s[w] == kSetState && s[w + 1] == kMapB3 && s[w + 2] == kStateStairsToGrove) s[w + 5] = kStateHide;
        }
    ScriptWalk after = WalkTheScripts();
    EXPECT_EQ(after.shownStates.count({kMapB3, kStateStairsToGrove}), 0u);
    EXPECT_EQ(after.maps.count(kMapGrove), 0u) << "the grove is lost with its stairs";
    EXPECT_EQ(after.maps.count(kMapLift), 0u);
}

// The road hangs on the crest: a sealed king who left nothing would lose the road, its halls
// and both of its endings.
TEST_F(ScriptsHoldTogether, TheRoadAndItsEndingsHangOnTheCrest) {
    ScriptWalk before = WalkTheScripts();
    EXPECT_EQ(before.items.count(kItemKingsCrest), 1u);
    EXPECT_EQ(before.facilities.count(kFacilityKingsRoad), 1u);
    for (int map : {kMapKingsRoad, kMapKingsTomb, kMapKingsThrone}) EXPECT_EQ(before.maps.count(map), 1u) << map;
    for (int m = 0; m < kMapCount; ++m)
        for (int j = 0; j < kFloorStateCount; ++j) {
            int* s = g_floorStates[m][j].nScript;
            for (int w = 0; w + 1 < kScriptPageWords; ++w)
                if (s[w] == kGiveItem && s[w + 1] == kItemKingsCrest) s[w + 1] = kItemHerb;
        }
    ScriptWalk after = WalkTheScripts();
    EXPECT_EQ(after.facilities.count(kFacilityKingsRoad), 0u);
    EXPECT_EQ(after.maps.count(kMapKingsRoad), 0u);
    EXPECT_EQ(after.scenes.count({kKingsRoadSceneBank, kSceneEndingB}), 0u);
    EXPECT_EQ(after.scenes.count({kKingsRoadSceneBank, kSceneTrueEnding}), 0u);
}

}  // namespace
