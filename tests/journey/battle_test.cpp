// Journeys on the real game loop: a script on the first floor starts a battle (-5) that the
// party fights on its own (-10005 2) to victory, and one whose enemy wipes the party out. The
// encounter transition, the fades and the battle's phases all run as in the game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/battle_state.h"
#include "content/script_words.h"
#include "data/general_block.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/harness/harness.h"
#include "tests/journey/first_floor.h"

namespace {

const int kScriptSlot = 60;  // a live object slot the first floor leaves unused

using journey::Walking;

using journey::WalkOnTheFirstFloor;

// What talking to an object with this script does.
void Talk(std::initializer_list<int> words) {
    ASSERT_TRUE(SetScript(g_objects[kScriptSlot], words));
    g_objects[kScriptSlot].nPresent = 1;
    g_nEventSlot = kScriptSlot;
    g_nEventPc = 0;
    g_nTalkPending = 1;
}

TEST(BattleJourney, AScriptBattleOnTheFirstFloorIsFoughtToVictory) {
    WalkOnTheFirstFloor(21);
    Talk({kBattleOptions, 2, 0, 0, 0, 0, 0, kBattle, 100, 103, -1, -1, -1, -1, -1, -1, -1, kEnd, 0});

    ASSERT_TRUE(harness::RunUntil([] { return g_nEncounterTransition == 1; }, 60)) << "the transition starts";
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 600)) << "the battle comes";
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 120));
    harness::SaveShot("battle_start");
    EXPECT_EQ(g_combatants[4].nId, 100);
    EXPECT_EQ(g_combatants[5].nId, 103);
    EXPECT_EQ(g_combatants[1].nId, 35);
    EXPECT_TRUE((g_nBattleMusic >= 40 && g_nBattleMusic <= 56) || (g_nBattleMusic >= 82 && g_nBattleMusic <= 89))
        << "an event battle plays one of the battle tracks";

    // Fought out frame by frame: every phase of an attack is seen, and both enemies fall.
    std::vector<bool> seen(32, false);
    ASSERT_TRUE(harness::RunUntil(
        [&] {
            if (g_nBattlePhase < 32) seen[static_cast<size_t>(g_nBattlePhase)] = true;
            return g_nBattlePhase == kPhaseVictory;
        },
        20000))
        << "the battle is won";
    harness::SaveShot("battle_won");
    for (int phase : {kPhaseTurnStart, kPhaseSkillRolls, kPhaseSkillBanner, kPhaseSwing, kPhaseStrike, kPhaseResolve,
                      kPhaseShake, kPhaseHpChange, kPhaseKillCheck, kPhaseDeath, kPhaseAfterAction})
        EXPECT_TRUE(seen[static_cast<size_t>(phase)]) << "phase " << phase;
    for (int s : {4, 5}) {
        EXPECT_EQ(g_combatants[s].nPresent, 0) << s;
        EXPECT_EQ(g_combatants[s].nAilment[kAilmentDeath], 1) << s;
    }
    EXPECT_GE(g_combatants[0].nHp, 1);
}

TEST(BattleJourney, AnEnemyTooStrongForThePartyWipesItOut) {
    WalkOnTheFirstFloor(22);
    // The floor boss against a party that can barely stand.
    for (int s : {0, 1}) g_roster[s].nHp = 1;
    Talk({kBattleOptions, 2, 0, 0, 0, 0, 0, kBattle, 112, -1, -1, -1, -1, -1, -1, -1, -1, kEnd, 0});
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 600));
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 120));
    EXPECT_EQ(g_combatants[4].nId, 112);
    // The party strikes on its own, but the boss, sure of aim, outlasts it. Holding Z hurries
    // the shakes and numbers along.
    g_combatants[4].nHp = 99999;
    g_combatants[4].nBase[kStatHp] = 99999;
    g_battleStatus[4].p_enchant[kStatHit] = 500;
    harness::Hold(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseWiped; }, 20000))
        << "the party falls; phase " << g_nBattlePhase << " actor " << g_nActor << " target " << g_nTarget
        << " hp " << g_combatants[0].nHp << "/" << g_combatants[1].nHp << "/" << g_combatants[4].nHp;
    harness::Release(kKeyZ);
    for (int s : {0, 1}) EXPECT_EQ(g_combatants[s].nAilment[kAilmentDeath], 1) << s;
    EXPECT_EQ(g_roster[0].nHp, 1) << "the roster is only changed when the battle ends";
}

}  // namespace
