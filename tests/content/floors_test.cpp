// The floors' battle fields: encounter groups name monsters, the first group of a floor with
// monsters is always met, the battle band lies on the battle sheet and the music is loaded.
#include <gtest/gtest.h>

#include "content/floors.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "frame/sound_files.h"
#include "tests/content/content_checks.h"

namespace {

const int kBattleSheetHeight = 2400;

TEST(Floors, EncounterGroupsAndBattleFields) {
    for (int map = 0; map < kMapSlots; ++map) {
        SCOPED_TRACE(map);
        const FloorRecord& f = FixedFloorRecords()[map];
        bool monsters = false;
        for (const FloorRecord::EncounterGroup& g : f.groups) {
            for (int id : g.nUnits) {
                if (id == -1) continue;
                ASSERT_GE(id, kFirstMonsterId);
                ASSERT_LT(id, kUnitDefinitionCount);
                EXPECT_FALSE(IsNoData(g_unitDefinitions[id].szName)) << id;
                EXPECT_EQ(g_unitDefinitions[id].nSide, 1);
                monsters = true;
            }
        }
        if (!monsters) continue;
        EXPECT_NE(f.groups[0].nUnits[0], -1) << "the walk rolls encounters only when word 0 names one";
        EXPECT_EQ(f.groups[0].nMinLevel, 1);
        EXPECT_EQ(f.nBattleBackgroundY % 240, 0);
        EXPECT_GE(f.nBattleBackgroundY, 0);
        EXPECT_LE(f.nBattleBackgroundY + 240, kBattleSheetHeight);
        EXPECT_TRUE(f.nBattleMidi != -1 || f.nBattleMp3 != -1);
        if (f.nBattleMidi != -1) {
            EXPECT_NE(MidiFilePath(f.nBattleMidi), nullptr);
        }
        if (f.nBattleMp3 != -1) {
            EXPECT_NE(Mp3FilePath(f.nBattleMp3), nullptr);
        }
    }
}

}  // namespace
