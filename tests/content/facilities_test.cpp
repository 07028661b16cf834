// The facility table: every usable facility leads to a sound scene, a floor cell or a shop.
#include <gtest/gtest.h>
#include <vector>

#include "content/facilities.h"
#include "content/script_check.h"
#include "content/script_words.h"
#include "data/general_block.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "frame/frame_step.h"
#include "menu/shop.h"
#include "tests/harness/harness.h"

namespace {

// Walks the facility table from a fresh title state and checks that each row's destination exists.
// The destination screen picks which fields matter: scene and step for an event, map and start
// cell for the dungeon, shop id for a shop. Range checks are ASSERTs because the values then index
// arrays; the rest are EXPECTs, so one run reports several bad rows.
TEST(Facilities, EveryUsableFacilityLeadsSomewhereReal) {
    harness::ResetToTitle();  // a new game's scenes and maps
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    // Reads record 0 as plain ints, words 57 to 62, so this depends on the field layout of
    // FacilityRecord.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(reinterpret_cast<const int*>(&table[0])[57 + i], -1);
    // The facilities a new game's template opens all exist.
    for (int id = 0; id < kFacilityCount; ++id) {
        if (g_generalBlockTemplate.nFacilityFlags[id] == 1) {
            EXPECT_NE(table[id].nCategory, 0) << id;
        }
    }
    EXPECT_STREQ(harness::ToUtf8(table[199].szName).c_str(), u8"メインメニューに戻る");
    EXPECT_EQ(table[199].nDestScreen, kScreenScenarioHub);
    for (int id = 1; id < kFacilityCount; ++id) {
        const FacilityRecord& r = table[id];
        EXPECT_EQ(r.nId, id);
        // Rows with category 0 or destination -1 lead nowhere; only their id is checked.
        if (r.nCategory == 0 || r.nDestScreen == -1) continue;
        std::vector<char> error(128, '\0');
        switch (r.nDestScreen) {
            case kScreenEventScene:
                ASSERT_TRUE(r.nEventScene >= 0 && r.nEventScene < kSceneBanks) << id;
                ASSERT_TRUE(r.nEventStep >= 0 && r.nEventStep < kSceneIndices) << id;
                EXPECT_TRUE(CheckScript(g_sceneEvents[r.nEventScene][r.nEventStep].nScript,
                                        kScriptHostScene, error.data(), error.size()))
                    << id << " " << error.data();
                break;
            case kScreenDungeon:
                ASSERT_TRUE(r.nDungeon >= 0 && r.nDungeon < kMapSlots) << id;
                // Start cells are stored negated: nStartX -23 means column 23, and a positive
                // value fails here. The terrain is indexed by row before column, so Y comes first
                // below.
                ASSERT_TRUE(-r.nStartX >= 0 && -r.nStartX < kMapCols && -r.nStartY >= 0 && -r.nStartY < kMapRows) << id;
                EXPECT_EQ(TileAttribute(g_terrain[r.nDungeon][-r.nStartY][-r.nStartX]), 1u) << id;
                break;
            case kScreenShop:
                EXPECT_TRUE(IsOpenableShop(r.nShopId)) << id;
                break;
            default:
                EXPECT_EQ(r.nDestScreen, kScreenScenarioHub) << id;
        }
        // Seen the other way round: a free scenario must open an event scene.
        if (r.nDestScreen != kScreenEventScene) {
            EXPECT_NE(r.nCategory, kFacilityFreeScenario) << id;
        }
    }
}

}  // namespace
