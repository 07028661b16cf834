// Journeys on the real game loop: a script on the first floor starts a battle (-5) that the
// party fights on its own (-10005 2) to victory, and one whose enemy wipes the party out. The
// encounter transition, the fades and the battle's phases all run as in the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/commands.h"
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
#include "menu/battle_result.h"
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

// Image draws of the last frame from the digit sheet rows of the HP-change number (8x8 cells).
int DigitCellsDrawn(int style) {
    int n = 0;
    for (const KitTraceEntry& e : KitTraceEntries()) {
        int x, y, w, h;
        if (e.kind != kTraceImage || std::sscanf(e.text.c_str(), "%d,%d,%d,%d", &x, &y, &w, &h) != 4) continue;
        if (w == 8 && h == 8 && y == style + 40 && x % 8 == 0 && x < 80) ++n;
    }
    return n;
}

bool DrewImage(const char* sourceRect) {
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.text == sourceRect) return true;
    return false;
}

bool DrewTextStarting(const std::string& utf8Start, const std::string& utf8Part) {
    for (const std::string& t : harness::DrawnTexts())
        if (t.rfind(utf8Start, 0) == 0 && t.find(utf8Part) != std::string::npos) return true;
    return false;
}

// Decide, once the keyboard takes a button again (a press locks the buttons for a while).
void PressDecide() {
    ASSERT_TRUE(harness::RunUntil([] { return g_nKeyButtonRepeat == 0; }, 30));
    harness::Tap(kKeyZ, 0);
}

// A direction key, once the keyboard takes a direction again.
void PressDirection(int key) {
    ASSERT_TRUE(harness::RunUntil([] { return g_nKeyDirRepeat == 0; }, 30));
    harness::Tap(key, 0);
}

bool MenuWaits() {
    return g_nBattlePhase == kPhaseCommand && g_nCommandMenuState == 2 && g_nActor >= 0 && g_nActor < 4;
}

TEST(BattleJourney, AScriptBattleIsFoughtWithTheKeysThroughTheCommandMenu) {
    WalkOnTheFirstFloor(23);
    Talk({kBattle, 100, 103, -1, -1, -1, -1, -1, -1, -1, kEnd, 0});
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 600));
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 120));
    EXPECT_EQ(g_nAutoBattle, 0);

    bool sawHelp = false, sawEvade = false, sawTarget = false, sawDamage = false, sawGolden = false;
    int commands = 0, strikeFrames = 0;
    for (int frame = 0; frame < 30000 && g_nBattlePhase != kPhaseVictory; ++frame) {
        if (MenuWaits()) {
            harness::RunFrame();
            if (!MenuWaits()) continue;
            sawHelp = sawHelp || harness::Drew(u8"攻撃：通常攻撃を行います");
            if (commands == 0) harness::SaveShot("battle_menu");
            if (!sawEvade) {
                // One step right: 回避, with the foes' chances of missing shown over them.
                PressDirection(kKeyRight);
                EXPECT_EQ(g_nCommand, kCommandEvade);
                harness::RunFrame();
                EXPECT_TRUE(harness::Drew(u8"回避：回避の態勢をとります"));
                sawEvade = DrewTextStarting(u8"回避", u8"％");
                harness::SaveShot("battle_evade");
                PressDirection(kKeyLeft);
                EXPECT_EQ(g_nCommand, kCommandAttack);
            }
            PressDecide();
            EXPECT_EQ(g_nBattlePhase, kPhaseTarget);
            ++commands;
            continue;
        }
        if (g_nBattlePhase == kPhaseTarget && g_nHealMode == 0) {
            harness::RunFrame();
            if (g_nBattlePhase != kPhaseTarget) continue;
            if (!sawTarget) harness::SaveShot("battle_target");
            sawTarget = sawTarget || DrewTextStarting(u8"命中", u8"％");
            PressDecide();
            continue;
        }
        // The blows are rendered, for the golden frame of the first one's damage.
        std::unique_ptr<harness::Pictures> pictures;
        if (!sawGolden && (g_nBattlePhase == kPhaseStrike || g_nBattlePhase == kPhaseHpChange))
            pictures = std::make_unique<harness::Pictures>();
        harness::RunFrame();
        if (g_nBattlePhase == kPhaseStrike && SideOf(g_nTarget) == 1 && ++strikeFrames == 4) harness::SaveShot("battle_strike");
        if (g_nBattlePhase == kPhaseHpChange && SideOf(g_nTarget) == 1 && DigitCellsDrawn(g_nNumberStyle) > 0) {
            sawDamage = true;
            if (!sawGolden && g_nNumberBounce <= -6) {
                sawGolden = true;
                harness::SaveShot("battle_blow");
                EXPECT_TRUE(harness::MatchesGolden("battle_blow.png"));
            }
        }
    }
    ASSERT_EQ(g_nBattlePhase, kPhaseVictory) << "the battle is won";
    harness::RunFrame();
    EXPECT_TRUE(DrewImage("0,288,48,16")) << "the victory banner";
    harness::SaveShot("battle_keys_won");
    EXPECT_GE(commands, 2);
    EXPECT_TRUE(sawHelp);
    EXPECT_TRUE(sawEvade);
    EXPECT_TRUE(sawTarget);
    EXPECT_TRUE(sawDamage);
    EXPECT_TRUE(sawGolden);
}

TEST(BattleJourney, DecideHeldThroughTheVictoryLeavesTheResultWindowUpUntilItIsPressedAgain) {
    // A player who fights holding decide (it hurries the blows along) still holds it when the
    // battle is won: the key's repeats must not carry the experience window off unseen.
    WalkOnTheFirstFloor(24);
    const int expBefore = g_roster[0].nExp;
    Talk({kBattle, 100, -1, -1, -1, -1, -1, -1, -1, -1, kEnd, 0});
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 600));
    ASSERT_TRUE(harness::HoldUntil(kKeyZ, [] { return g_nScreenActive[kScreenBattleResult] == 1; }, 30000))
        << "fought to the end with decide held";
    // Still held: several of the key's repeats go by, and the window stays at its first pause.
    harness::Hold(kKeyZ);
    for (int f = 0; f < 120; ++f) {
        harness::RunFrame();
        ASSERT_EQ(g_nScreenActive[kScreenBattleResult], 1) << "frame " << f << " with decide held";
        ASSERT_EQ(g_nResultState, kResultFirstPause) << "frame " << f << " with decide held";
    }
    harness::SaveShot("battle_result_held");
    harness::Release(kKeyZ);
    harness::RunFrames(2);
    EXPECT_EQ(g_nResultState, kResultFirstPause);
    // A new press (once the key's repeat has run out) goes on: the count, then the way back to
    // the floor.
    ASSERT_TRUE(harness::RunUntil([] { return g_nKeyButtonRepeat <= 1; }, 30));
    harness::Tap(kKeyZ, 25);
    EXPECT_NE(g_nResultState, kResultFirstPause);
    ASSERT_TRUE(harness::RunUntil(
        [] {
            if (g_nScreenActive[kScreenBattleResult] == 1 && g_nKeyButtonRepeat == 0) harness::Tap(kKeyZ, 1);
            return g_nScreenActive[kScreenDungeon] == 1;
        },
        3000));
    EXPECT_GT(g_roster[0].nExp, expBefore) << "the EXP was counted in";
}

}  // namespace
