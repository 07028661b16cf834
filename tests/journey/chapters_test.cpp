// The chapters' scenes on the real game loop, read through with the decide key: each chapter's
// opening tells its story once and puts the party on its first floor (a second entry goes
// straight down), and each closing scene brings in its companion, changes the town and hands
// the hub's list on to the next chapter.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "content/chapters.h"
#include "content/facilities.h"
#include "data/general_block.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/scenario_hub.h"
#include "tests/harness/harness.h"
#include "tests/journey/keyed_play.h"

namespace {

// Decide, every few frames, until `done` holds (false when it still does not after `limit`
// frames): each page is read as soon as it can be turned.
bool PressOnUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; frame += 5) {
        if (done()) return true;
        harness::Tap(kKeyZ, 4);
    }
    return done();
}

bool Walking() { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0; }
bool AtTheHub() { return g_nScreenActive[kScreenScenarioHub] == 1; }

// No enemy from an earlier battle is left where the next one's set-up will be looked for.
void ClearEnemies() {
    for (int s = 4; s < kCombatantCount; ++s) g_combatants[s].nId = 0;
}

// A fresh game at the given scene, as a facility of the hub starts it.
void StartAtScene(int bank, int index) {
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHub = 1;
    g_nSceneBank = bank;
    g_nSceneIndex = index;
    ActivateScreen(kScreenEventScene);
}

struct Opening {
    int facility;
    int map;
    int column, row;
    int joins;  // a companion who joins in it, or 0
};

const Opening kOpenings[] = {
    {kFacilityChapter1, kMapMouth, 23, 21, 0},
    {kFacilityChapter2, kMapB2, 5, 3, 0},
    {kFacilityChapter3, kMapB3, 6, 3, 0},
    {kFacilityChapter4, kMapLift, 3, 2, 0},
    {kFacilityChapter5, kMapCrypt, 4, 3, kUnitCecilia},
    {kFacilityChapter6, kMapCamp, 4, 3, 0},
    {kFacilityChapter7, kMapDeepGate, 4, 3, kUnitKnight},
    {kFacilityChapter8, kMapGreatStairs, 4, 3, 0},
    {kFacilityChapter9, kMapShiftingWay, 4, 3, 0},
    {kFacilityChapter10, kMapMansionGate, 4, 3, 0},
    {kFacilityMansion, kMapMansion1, 4, 3, 0},
    {kFacilityLastChapter, kMapSealedThrone, 4, 3, 0},
};

TEST(Chapters, EachOpeningIsToldOnceAndLeadsOntoItsFloor) {
    ASSERT_TRUE(harness::StartGame());
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.facility);
        harness::ResetToTitle(7);
        const FacilityRecord& f = FacilityTable()[o.facility];
        ASSERT_EQ(f.nDestScreen, kScreenEventScene);
        StartAtScene(f.nEventScene, f.nEventStep);
        ASSERT_TRUE(PressOnUntil(Walking, 6000)) << "onto the floor";
        EXPECT_EQ(g_nMapId, o.map);
        EXPECT_EQ(PartyColumn(), o.column);
        EXPECT_EQ(PartyRow(), o.row);
        if (o.joins) {
            EXPECT_EQ(RosterHasUnit(o.joins), 1);
        }
        if (o.facility == kFacilityChapter2) harness::SaveShot("chapter2_first_floor");

        // The second time the chapter is chosen, no key is needed: straight down.
        g_nScreenActive[kScreenDungeon] = 0;
        g_nDungeonState = 0;
        StartAtScene(f.nEventScene, f.nEventStep);
        ASSERT_TRUE(harness::RunUntil(Walking, 600)) << "straight down the second time";
        EXPECT_EQ(g_nMapId, o.map);
    }
}

struct Closing {
    int chapter;
    int closes;
    int opens;
    int joins;                   // 0: nobody
    std::pair<int, int> shown;   // a floor state it shows, or {0, 0}
    int townOpens;               // a town place it opens, or 0
};

const Closing kClosings[] = {
    {1, kFacilityChapter1, kFacilityChapter2, 0, {0, 0}, kFacilityChapel},
    {2, kFacilityChapter2, kFacilityChapter3, kUnitPico, {kMapB3, kStateStairsToGrove}, 0},
    {3, kFacilityChapter3, kFacilityChapter4, kUnitErne, {0, 0}, kFacilityOldWell},
    {4, kFacilityChapter4, kFacilityChapter5, kUnitGold, {0, 0}, kFacilityMarket},
    {5, kFacilityChapter5, kFacilityChapter6, 0, {0, 0}, kFacilityGraveyard},
    {6, kFacilityChapter6, kFacilityChapter7, 0, {0, 0}, 0},
    {7, kFacilityChapter7, kFacilityChapter8, 0, {0, 0}, 0},
    {8, kFacilityChapter8, kFacilityChapter9, 0, {0, 0}, kFacilityWatchtower},
    {9, kFacilityChapter9, kFacilityChapter10, 0, {0, 0}, 0},
    {11, kFacilityMansion, kFacilityLastChapter, 0, {0, 0}, 0},
};

// Each closing leaves the player where the opening of a new game does: on the main-story list,
// from which the check of the ways home (ways_home_test.cpp) finds the way to the main menu.
TEST(Chapters, EachClosingHandsTheListOnToTheNextChapter) {
    ASSERT_TRUE(harness::StartGame());
    for (const Closing& c : kClosings) {
        SCOPED_TRACE(c.chapter);
        harness::ResetToTitle(8);
        g_generalBlock.nFacilityFlags[c.closes] = 1;
        StartAtScene(ChapterSceneBank(c.chapter), kChapterClosingScene);
        ASSERT_TRUE(PressOnUntil(AtTheHub, 8000)) << "back to the hub";
        ASSERT_TRUE(harness::RunUntil([] { return g_nHubState == kHubMainList && g_nFadeInRequest == 0; }, 300))
            << "on the main-story list";
        EXPECT_EQ(g_generalBlock.nFacilityFlags[c.closes], 0);
        EXPECT_EQ(g_generalBlock.nFacilityFlags[c.opens], 1);
        if (c.joins) {
            EXPECT_EQ(RosterHasUnit(c.joins), 1);
        }
        if (c.shown.first) {
            EXPECT_EQ(g_floorStates[c.shown.first][c.shown.second].nPresent, 1);
        }
        if (c.townOpens) {
            EXPECT_EQ(g_generalBlock.nFacilityFlags[c.townOpens], 1);
        }
    }
}

// At the mansion's gate the party is asked: going in opens the mansion (and closes the town
// until its end) and leads straight inside; going back leaves the chapter on the list, and
// choosing it again asks again.
TEST(Chapters, TheMansionsGateAsksFirst) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(10);
    g_generalBlock.nFacilityFlags[kFacilityChapter10] = 1;
    g_floorStates[kMapMansionGate][kStateDeepGuardian].nPresent = 0;  // the guardian has fallen
    StartAtScene(ChapterSceneBank(10), kChapterClosingScene);
    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"町で準備をする"); }, 4000)) << "the question";
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil(AtTheHub, 600)) << "back to prepare";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter10], 1);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityMansion], 0);

    g_nScreenActive[kScreenScenarioHub] = 0;
    const FacilityRecord& f = FacilityTable()[kFacilityChapter10];
    StartAtScene(f.nEventScene, f.nEventStep);
    ASSERT_TRUE(PressOnUntil([&] { return g_nMapId == kMapMansion1 && Walking(); }, 6000)) << "in, this time";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter10], 0);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityMansion], 1);
    EXPECT_EQ(PartyColumn(), 4);
    EXPECT_EQ(PartyRow(), 3);
}

// Every floor's guardian, talked to from the cell below it, has its say and starts its battle.
struct Guardian {
    int map;
    int column, row;
    int enemies[3];  // the first three of the battle's enemies
    int fights;      // the answer of its question that fights (0 the first), or -1: it asks nothing
};

const Guardian kGuardians[] = {
    {kMapB1, 35, 6, {kUnitBandit, kUnitBanditGuard, kUnitBandit}, 1},  // after 今は引き返す
    {kMapB2, 42, 7, {-1, kUnitCentipede, -1}, -1},
    {kMapGrove, 39, 8, {-1, kUnitOldTree, -1}, -1},
    {kMapWorks, 39, 10, {-1, kUnitColossus, -1}, -1},
    {kMapCryptWay, 41, 4, {-1, kUnitBoneDragon, -1}, -1},
    {kMapCamp, 35, 3, {kUnitWailingGhost, kUnitGrudgeGhost, kUnitWailingGhost}, -1},
    {kMapDeepGate, 47, 4, {kUnitFireImp, kUnitAbyssDemon, kUnitFireImp}, -1},
    {kMapGreatStairs, 26, 37, {-1, kUnitShadowChaser, -1}, -1},
    {kMapShiftingWay, 37, 3, {-1, kUnitAbyssChaser, -1}, -1},
    {kMapMansionGate, 35, 2, {-1, kUnitDemonGeneral, -1}, -1},
    {kMapMansion2, 27, 2, {kUnitMansionShade, kUnitMansionGeneral, kUnitMansionShade}, -1},
    {kMapSealedThrone, 27, 3, {-1, kUnitSealedKing, -1}, -1},
};

bool AtQuestion() { return g_nScreenActive[kScreenStoryWindow] == 1 && g_nStoryState == 2; }

TEST(Chapters, EveryGuardianStartsItsBattleWhenTalkedTo) {
    ASSERT_TRUE(harness::StartGame());
    for (const Guardian& g : kGuardians) {
        SCOPED_TRACE(g.map);
        harness::ResetToTitle(11);
        g_nScreenActive[kScreenTitleMenu] = 0;
        g_generalBlock.nResumeHub = 1;
        CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
        g_roster[1].nPresent = 1;
        g_nMapId = g.map;
        PlaceParty(g.column, g.row + 1);
        g_nDungeonState = 0;
        ActivateScreen(kScreenDungeon);
        ASSERT_TRUE(harness::RunUntil(Walking, 400));
        ClearEnemies();
        harness::SaveShot("guardian_" + std::to_string(g.map));
        harness::Tap(kKeyUp);  // turn to face it
        if (g.fights >= 0) {
            ASSERT_TRUE(PressOnUntil(AtQuestion, 3000)) << "its question";
            for (int k = 0; k < g.fights; ++k) harness::Tap(kKeyDown);
            ASSERT_EQ(g_nStoryCursor, g.fights);
        }
        ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 3000)) << "its battle";
        ASSERT_TRUE(harness::RunUntil([] { return g_combatants[5].nId != 0; }, 300)) << "its enemies set up";
        for (int k = 0; k < 3; ++k) {
            if (g.enemies[k] >= 0) {
                EXPECT_EQ(g_combatants[4 + k].nId, g.enemies[k]) << k;
            }
        }
    }
}

// The arena, opened with the chapel, puts the party in a fight on the upper floors' ground.
TEST(Chapters, TheArenaStartsItsFight) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(12);
    const FacilityRecord& f = FacilityTable()[kFacilityArena];
    ASSERT_EQ(f.nDestScreen, kScreenEventScene);
    ClearEnemies();
    StartAtScene(f.nEventScene, f.nEventStep);
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 3000)) << "the fight";
    ASSERT_TRUE(harness::RunUntil([] { return g_combatants[5].nId != 0; }, 300)) << "its enemies set up";
    EXPECT_EQ(g_combatants[4].nId, 108);
    EXPECT_EQ(g_combatants[5].nId, kUnitBandit);
    EXPECT_EQ(g_combatants[6].nId, 108);
}

// The sealed king's fall is ending A: Clear!! on the hub's list, the ending's date, and the
// last scene running on into the staff roll.
TEST(Chapters, TheLastChapterEndsInTheStaffRoll) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(9);
    g_generalBlock.nFacilityFlags[kFacilityLastChapter] = 1;
    StartAtScene(ChapterSceneBank(12), kChapterClosingScene);
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenStaffRoll] == 1; }, 12000)) << "the staff roll";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityLastChapter], 0);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityCleared], 1);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityCityGate], 1);
}

// The sister's mirage on the deep's halls fades when spoken to, and wherever the trail shows her
// next she is someone to talk to again: never a cell the party walks into (where her words would
// run as a trap's and leave the party standing on her for good).
TEST(Chapters, TheSistersMirageSpokenToIsSomeoneToTalkToWhereverSheShowsNext) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(12);
    keyed::QuietPlay quiet;
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nRoamerRotation = 0;  // the trail's first turn shows her on the crypt's long way
    g_nMapId = kMapCryptWay;
    g_nPartyBaseX = -3;
    g_nPartyBaseY = -2;
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil(keyed::Walking, 600));
    const int slot = kFloorStateSlot + kStateMirage;
    ASSERT_EQ(g_objects[slot].nPresent, 1) << "the trail shows her here first";
    const keyed::Cell her{g_objects[slot].nX / 16, g_objects[slot].nY / 16};
    ASSERT_TRUE(keyed::WalkUpTo(her, {her.first, her.second - 1}));
    keyed::Press(kKeyZ);
    ASSERT_TRUE(keyed::ReadOn(keyed::Walking, 3000));
    EXPECT_EQ(g_objects[slot].nPresent, 0) << "she fades";
    EXPECT_EQ(g_floorStates[kMapCryptWay][kStateMirage].nWalkOnto, 0) << "and stays someone to talk to";
    // Shown again (as the trail does on a later entry), she stands in the way and speaks.
    ASSERT_TRUE(SetEventState(1, kMapCryptWay, kStateMirage, 0, 0, 0, kStateShow));
    g_occupancy[her.second][her.first] = static_cast<uint32_t>(slot);
    EXPECT_FALSE(keyed::Open(her)) << "her cell is not walked into";
    keyed::Press(kKeyZ);
    EXPECT_TRUE(keyed::ReadOn([] { return keyed::StoryOpen(); }, 600)) << "she speaks again";
}

}  // namespace

