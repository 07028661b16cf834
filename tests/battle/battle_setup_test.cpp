// The set-up of a battle: who stands where, the random encounter in its draw order, event
// line-ups, fixed parties, starting waits, the music and the cases that must not hang.
#include <cstring>

#include "tests/battle/battle_fixture.h"

#include "battle/battle_end.h"
#include "frame/effects.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

const int kEnemyOrder[8] = {5, 6, 4, 7, 10, 8, 11, 9};

class BattleSetupTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Member(0, 32);
        g_nBattleKind = 0;
    }

    // Encounter group g of map 2 holds only unit id `unit` (one word of 38).
    static void OneUnitGroup(int g, int unit, int minLevel) {
        for (int& u : g_floorRecords[2].groups[g].nUnits) u = -1;
        g_floorRecords[2].groups[g].nUnits[17] = unit;
        g_floorRecords[2].groups[g].nMinLevel = minLevel;
    }
};

// What the set-up must place for a seed: each enemy slot in the fill order rolls (slot 5
// never does), a filled slot then draws group words until one names a unit.
std::vector<int> ReferenceEncounter(unsigned seed, const FloorRecord::EncounterGroup& group, int* nextDraw) {
    std::vector<int> ids(kCombatantCount, -1);
    std::srand(seed);
    for (int slot : kEnemyOrder) {
        bool fill = slot == 5 || std::rand() % 100 < 100 / (2 * slot);
        if (!fill) continue;
        int id;
        do {
            id = group.nUnits[std::rand() % 38];
        } while (id == -1);
        ids[static_cast<size_t>(slot)] = id;
    }
    *nextDraw = std::rand();
    return ids;
}

TEST_F(BattleSetupTest, TheRandomEncounterFillsItsSlotsInOrderWithTheFloorsGroup) {
    const FloorRecord::EncounterGroup& group = g_floorRecords[2].groups[0];
    for (unsigned seed : {1u, 7u, 42u, 1234u, 99991u}) {
        int expectedNext = 0;
        std::vector<int> expected = ReferenceEncounter(seed, group, &expectedNext);
        std::srand(seed);
        ResetBattleState();
        SetUpBattle();
        for (int slot = kFirstEnemySlot; slot < kCombatantCount; ++slot) {
            int id = g_combatants[slot].nPresent == 1 ? g_combatants[slot].nId : -1;
            EXPECT_EQ(id, expected[static_cast<size_t>(slot)]) << "seed " << seed << " slot " << slot;
        }
        // The floor's battle music is a fixed track: nothing else was drawn.
        EXPECT_EQ(std::rand(), expectedNext) << "seed " << seed;
        EXPECT_EQ(g_nBattleMusic, g_floorRecords[2].nBattleMidi);
    }
}

TEST_F(BattleSetupTest, ARandomEncounterAveragesOneAndAHalfEnemiesAndNeverUsesTheLargeSlot) {
    const int battles = 20000;
    int enemies = 0, slot5 = 0;
    std::srand(5);
    for (int b = 0; b < battles; ++b) {
        SetupBattle();
        EXPECT_NE(g_combatants[12].nPresent, 1);
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) enemies += g_combatants[s].nPresent == 1 ? 1 : 0;
        slot5 += g_combatants[5].nPresent == 1 ? 1 : 0;
    }
    EXPECT_EQ(slot5, battles);
    EXPECT_NEAR(static_cast<double>(enemies) / battles, 1.47, 0.03);
}

TEST_F(BattleSetupTest, TheLeadersLevelChoosesTheLastGroupItReaches) {
    OneUnitGroup(0, 100, 1);
    OneUnitGroup(1, 101, 5);
    OneUnitGroup(2, 102, 8);
    const struct {
        int level, unit;
    } cases[] = {{1, 100}, {4, 100}, {5, 101}, {7, 101}, {8, 102}, {40, 102}};
    for (const auto& c : cases) {
        g_roster[0].nLevel = c.level;
        SetupBattle();
        EXPECT_EQ(g_combatants[5].nId, c.unit) << "level " << c.level;
    }
    // No group reached: the group of the previous battle stays.
    OneUnitGroup(0, 100, 50);
    g_roster[0].nLevel = 8;
    SetupBattle();
    g_roster[0].nLevel = 1;
    SetupBattle();
    EXPECT_EQ(g_combatants[5].nId, 102);
}

TEST_F(BattleSetupTest, EventEnemiesAreHardToStunAndRandomOnesAreNot) {
    g_nBattleKind = 1;
    Enemies({100, -1, 103, -1, -1, -1, -1, -1, 112});
    SetUpBattle();
    EXPECT_EQ(g_combatants[4].nId, 100);
    EXPECT_NE(g_combatants[5].nPresent, 1);
    EXPECT_EQ(g_combatants[6].nId, 103);
    EXPECT_EQ(g_combatants[12].nId, 112);
    for (int s : {4, 6, 12}) EXPECT_EQ(g_battleStatus[s].nStunMax, 400) << s;
    EXPECT_EQ(g_nEventBattleMarker, 1);

    g_nBattleKind = 0;
    SetUpBattle();
    EXPECT_EQ(g_battleStatus[5].nStunMax, 100);
    EXPECT_EQ(g_battleStatus[12].nStunMax, 400);
    EXPECT_EQ(g_nEventBattleMarker, 0);
}

TEST_F(BattleSetupTest, EveryoneStartsAtWait1000WithTheirBarsFilled) {
    g_roster[0].nHp = g_roster[0].nHp / 2;
    SetUpBattle();
    const BattleStatusRecord& hero = g_battleStatus[0];
    EXPECT_EQ(hero.nWait, 1000);
    EXPECT_EQ(hero.nWaitBar, 4);  // 24 pixels are full at 5000
    EXPECT_EQ(hero.nHpBar, ScaleGauge(GetMaxHp(&g_combatants[0]), g_combatants[0].nHp, 60));
    EXPECT_EQ(hero.nSpBar, 52);
    EXPECT_EQ(hero.nHomeX, 225);
    EXPECT_EQ(g_battleStatus[5].nHomeX, 58);
    EXPECT_EQ(g_battleStatus[5].nWait, 1000);
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    EXPECT_EQ(g_nActor, -1);
    EXPECT_EQ(g_nWaitOwner, -1);
}

TEST_F(BattleSetupTest, AUnitWithTheFirstStrikeSpecialActsInTheFirstFrame) {
    SetPackedDigit(g_roster[0].nSkillLevels, 35);
    SetUpBattle();
    EXPECT_EQ(g_battleStatus[0].nWait, 0);
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseTurnStart);
    EXPECT_EQ(g_nActor, 0);
}

TEST_F(BattleSetupTest, AFixedPartyFightsInsteadOfTheRosterAndNeverReplacesIt) {
    Member(1, 35);
    g_roster[0].nHp = 7;
    UnitRecord before[kRosterCount];
    std::memcpy(before, g_roster, sizeof before);
    g_nForcedParty = 1;
    const int forced[4] = {11, -1, -1, -1};
    for (int i = 0; i < 4; ++i) g_forcedPartyIds[i] = forced[i];
    g_nBattleKind = 1;
    g_nAutoBattle = 1;
    Enemies({100});
    SetUpBattle();
    EXPECT_EQ(g_combatants[0].nId, 11);
    for (int s = 1; s < kPartySize; ++s) EXPECT_NE(g_combatants[s].nPresent, 1) << s;

    // The fixed member fights the battle out.
    g_combatants[4].nHp = 1;
    g_battleStatus[0].p_enchant[kStatHit] = 300;
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseVictory; }, 3000));
    // The end of the battle clears the options; the copies still never reach the roster.
    ClearBattleEventSettings();
    WriteBackParty();
    EXPECT_EQ(std::memcmp(before, g_roster, sizeof before), 0);
    RestorePartyFromBackup();
    EXPECT_EQ(std::memcmp(before, g_roster, sizeof before), 0);
}

TEST_F(BattleSetupTest, NobodyToFightEndsTheBattleAtOnce) {
    // An event line-up of nothing.
    g_nBattleKind = 1;
    SetUpBattle();
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    // A floor whose groups name nobody (the labyrinth's mouth).
    g_nBattleKind = 0;
    g_nMapId = 1;
    ResetBattleState();
    SetUpBattle();
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    // Ids outside the unit table count as no unit.
    g_nMapId = 2;
    for (int& u : g_floorRecords[2].groups[0].nUnits) u = 5000;
    ResetBattleState();
    SetUpBattle();
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    g_nBattleKind = 1;
    Enemies({-7, 309, 100000, -1});
    ResetBattleState();
    SetUpBattle();
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
}

TEST_F(BattleSetupTest, APartyWithNobodyStandingIsWipedAtTheStart) {
    g_roster[0].nAilment[kAilmentDeath] = 1;
    g_nBattleKind = 1;
    Enemies({100});
    SetUpBattle();
    EXPECT_EQ(g_nBattlePhase, kPhaseWiped);
}

TEST_F(BattleSetupTest, TheMusicFollowsTheOptionThenTheBattleKindThenTheFloor) {
    // Forced: MP3 16 instead of the floor's music.
    g_nForcedMusic = 1;
    g_nForcedMusicKind = 1;
    g_nForcedMusicId = 16;
    SetUpBattle();
    EXPECT_EQ(g_nBattleMusic, 16);
    // A forced track outside the tables is not played; the floor's music is.
    g_nForcedMusicId = 200;
    SetUpBattle();
    EXPECT_EQ(g_nBattleMusic, 40);
    ClearBattleEventSettings();
    // An event battle draws its music: MIDI 40..56 two times in three, else MP3 82..89.
    g_nBattleKind = 1;
    Enemies({100});
    for (unsigned seed = 1; seed < 40; ++seed) {
        std::srand(seed);
        int expected = std::rand() % 3 != 0 ? 40 + std::rand() % 17 : 82 + std::rand() % 8;
        std::srand(seed);
        SetUpBattle();
        EXPECT_EQ(g_nBattleMusic, expected) << seed;
    }
    // A floor without battle music keeps the field music.
    g_nBattleKind = 0;
    g_floorRecords[2].nBattleMidi = -1;
    SetUpBattle();
    EXPECT_EQ(g_nBattleMusic, -1);
    g_floorRecords[2].nBattleMp3 = 85;
    SetUpBattle();
    EXPECT_EQ(g_nBattleMusic, 85);
}

TEST_F(BattleSetupTest, TheBackgroundBandIsTheFloorsUnlessTheScriptChoseOne) {
    g_floorRecords[2].nBattleBackgroundY = 720;
    SetUpBattle();
    EXPECT_EQ(g_nBattleBgY, 720);
    g_nBattleBgYOverride = 480;
    SetUpBattle();
    EXPECT_EQ(g_nBattleBgY, 480);
}

// ---- the filtered background ---------------------------------------------------------------

uint32_t Luma(uint32_t rgb) {
    int y = (1224 * static_cast<int>((rgb >> 16) & 0xFF) + 2404 * static_cast<int>((rgb >> 8) & 0xFF) +
             466 * static_cast<int>(rgb & 0xFF)) /
            4096;
    return static_cast<uint32_t>(y * 0x010101);
}

std::vector<uint32_t> Frame(void (*draw)()) {
    KitClearScreen(nullptr);
    draw();
    std::vector<uint32_t> px;
    EXPECT_EQ(KitReadPixels(px), 0);
    px.resize(640 * 480);
    return px;
}

TEST(BattleBackground, TheFilteredCopyIsTheBattleBandThroughTheFilter) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    KitSetBrightness(255, 255, 255);
    g_nQuakeActive = 0;
    g_nQuakeX = g_nQuakeY = 0;
    g_nBattleBgY = 0;
    std::vector<uint32_t> plain = Frame(DrawBattleField);

    LoadTintedBattleBackground(0, 0);  // no chroma: the luma of each pixel
    EXPECT_GE(g_nBattleBgBand, 0);
    EXPECT_GE(g_nBattleBgWindow, 0);
    EXPECT_GE(g_nBattleBgFiltered, 0);
    std::vector<uint32_t> grey = Frame(DrawBattleBackground);
    for (int y = 0; y < 480; y += 37) {
        for (int x = 0; x < 640; x += 41) {
            size_t i = static_cast<size_t>(y) * 640 + x;
            uint32_t want = Luma(plain[i]), got = grey[i];
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 1)
                    << x << "," << y;
        }
    }
    FreeBattleBackground();
    EXPECT_EQ(g_nBattleBgBand, -1);
    EXPECT_EQ(g_nBattleBgWindow, -1);
    EXPECT_EQ(g_nBattleBgFiltered, -1);

    // A band off the sheet makes no image, and nothing is drawn.
    g_nBattleBgY = 5000;
    LoadBattleBackground(-30);
    EXPECT_EQ(g_nBattleBgFiltered == -1 || g_nBattleBgWindow == -1, true);
    DrawBattleBackground();
    FreeBattleBackground();
}

}  // namespace
