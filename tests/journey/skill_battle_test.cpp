// A battle on the real game loop where the skills show: a party of four against the bandit
// chief, who counters, and a poison mushroom, fought by the party on its own. The banners, a
// counter-attack, a poisoned member's turn-start damage and a stun all happen, in view.
#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/skill_ids.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "tests/harness/harness.h"

namespace {

const int kChief = 116;     // 野盗のかしら: 強打 and 反撃
const int kMushroom = 123;  // どくダケ: 毒撃

void StartSkillBattle(unsigned seed) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(seed);
    g_nScreenActive[kScreenTitleMenu] = 0;
    const int cast[] = {kHeroUnitId, kPartnerUnitId, 11, 5};
    for (int s = 0; s < 4; ++s) {
        CopyUnitDefinition(&g_roster[s], cast[s]);
        g_roster[s].nPresent = 1;
        ApplyWeaponBonus(&g_roster[s]);
        g_roster[s].nBase[kStatHit] = 120;
        g_roster[s].nBonus[kStatHp] = 400;  // long enough a fight to see everything
        g_roster[s].nHp = GetMaxHp(&g_roster[s]);
    }
    g_nMapId = 2;
    g_nBattleKind = 1;
    g_nAutoBattle = 1;
    g_eventEnemyIds[0] = kChief;
    g_eventEnemyIds[1] = kMushroom;
    for (int i = 2; i < kEventEnemyCount; ++i) g_eventEnemyIds[i] = -1;
    g_nBattlePhase = kPhaseSetup;
    ActivateScreen(kScreenBattle);
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 300));
    // Sharp-eyed foes whose skills come often, as stunnable as the floor's own monsters.
    for (int s : {4, 5}) {
        g_combatants[s].nBase[kStatTechnique] = 300;
        g_combatants[s].nBase[kStatHit] = 150;
        g_combatants[s].nBase[kStatPower] = 30;  // they hurt, but the party lasts
        g_combatants[s].nHp = g_combatants[s].nBase[kStatHp] = 3000;
        g_battleStatus[s].nStunMax = 100;
    }
}

TEST(SkillBattleJourney, BannersACounterAPoisonedMemberAndAStunAllShow) {
    StartSkillBattle(31);
    bool banner = false, counter = false, poisonTick = false, stun = false;
    int poisonFrames = 0;
    ASSERT_TRUE(harness::RunUntil(
        [&] {
            // A member whose turn began with the poison's bite is given its commands; it
            // attacks the first foe standing.
            if (g_nBattlePhase == kPhaseCommand) {
                for (int s = 4; s < kCombatantCount && g_nBattlePhase == kPhaseCommand; ++s) {
                    if (!IsPresentAlive(s)) continue;
                    g_nTarget = s;
                    g_nBattlePhase = kPhaseSkillRolls;
                }
            }
            if (g_nBattlePhase == kPhaseSkillBanner && g_nBattlePhaseFrame == 30) {
                if (!banner && !g_nCountering) harness::SaveShot("skill_banner");
                if (!counter && g_nCountering) harness::SaveShot("skill_counter");
                banner = banner || !g_nCountering;
                counter = counter || g_nCountering;
            }
            // The bubbles of the poison over a member at its turn start, then its loss.
            if (g_nBattlePhase == kPhaseEffect && g_nEffectAnimation == kFxPoisonTick && g_nStatusDamageTurn)
                poisonFrames += 1;
            if (!poisonTick && poisonFrames == 10) {
                harness::SaveShot("skill_poison_tick");
                poisonTick = true;
            }
            if (!stun && (g_battleStatus[4].nStunned || g_battleStatus[5].nStunned) && g_nBattlePhase == kPhaseCountdown) {
                harness::SaveShot("skill_stun");
                stun = true;
            }
            return banner && counter && poisonTick && stun;
        },
        20000))
        << "banner " << banner << " counter " << counter << " poison " << poisonTick << " stun " << stun;
    EXPECT_TRUE(IsAnyPartyMemberAlive());
    EXPECT_GE(g_combatants[0].nHp, 1) << "the hero stood through it";
}

}  // namespace
