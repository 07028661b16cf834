// Whole battles with random line-ups, random skills and random keys, through the game's frame
// step (every screen's update and draw, the items and status screens a command opens
// included): each battle must end in a victory, an escape or a wiped party, and must never
// stand still. A battle that does names its seed, its phase and its actor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/skill_ids.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "content/battle_sprites.h"
#include "content/exp_curves.h"
#include "dungeon/map_model.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// The soak's own dice (the game's rand drives the battle itself).
struct Dice {
    uint32_t state;
    int Below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    }
    bool OneIn(int n) { return Below(n) == 0; }
};

const int kCast[] = {32, 35, 11, 12, 1, 2, 5, 31, 80};
// Foes that strike twice (双牙) come up often: a charmed one may fell itself with its first blow.
const int kTwinFangFoes[] = {109, 114};
const int kMaxFrames = 12000;     // a battle still going by then is left (foes may be out of reach)
const int kStillFrames = 400;     // frames without any change: the battle stands still
const int kActionFrames = 3000;   // frames of one action (from one count-down to the next) at most
const int kAwayFrames = 3000;     // frames on the items or status screen at most

// The skills a member or a foe may be given: the attack and defence skills, the ailments'
// counters (魅眼 most of all), the counter, the revivals and the heal.
const int kSoakSkills[] = {kSkillPowerBlow,   kSkillOneBlow,   kSkillPierce,     kSkillTwinFang,  kSkillTrident,
                           kSkillMagicBurst,  kSkillChainMagic, kSkillPoison,    kSkillCharmEye,  kSkillCharmEye,
                           kSkillFirstStrike, kSkillForesight, kSkillCounter,    kSkillRegenerate, kSkillRevive,
                           kSkillQigong,      kSkillHeal};

void GiveSkills(Dice& d, UnitRecord& u, int count) {
    for (int k = 0; k < count; ++k) {
        const int skill = kSoakSkills[d.Below(static_cast<int>(sizeof kSoakSkills / sizeof kSoakSkills[0]))];
        SetPackedValue(u.nSkillLevels, skill, 1 + d.Below(9));
    }
}

// The roster: one to four members of the cast at random levels, with random skills and a few
// learned specials.
void MakeParty(Dice& d) {
    ClearRoster();
    const int members = 1 + d.Below(4);
    for (int slot = 0; slot < members; ++slot) {
        UnitRecord& u = g_roster[slot];
        CopyUnitDefinition(&u, kCast[d.Below(static_cast<int>(sizeof kCast / sizeof kCast[0]))]);
        u.nPresent = 1;
        RaiseToLevel(&u, 1 + d.Below(30));
        ApplyWeaponBonus(&u);
        u.nHp = GetMaxHp(&u);
        u.nSp = GetMaxSp(&u);
        GiveSkills(d, u, d.Below(5));
        if (d.OneIn(2)) SetPackedValue(u.nSkillLevels, kSkillCharmEye, 5 + d.Below(5));
        for (int k = d.Below(4); k > 0; --k) SetPackedDigit(u.nSkillLevels, d.Below(37));
    }
}

// The foes of an event battle: small ones in slots 4..11, now and then a large one in its slot.
void MakeFoes(Dice& d) {
    for (int& id : g_eventEnemyIds) id = -1;
    std::vector<int> small, large;
    for (const BattleSpriteSlot& s : kBattleSprites) {
        if (s.nUnitId < kFirstMonsterId) continue;
        if (s.nCellWidth == 32) small.push_back(s.nUnitId);
        if (s.nCellWidth > 64) large.push_back(s.nUnitId);
    }
    const int count = 1 + d.Below(5);
    for (int k = 0; k < count; ++k) {
        const int slot = 4 + d.Below(8);
        const bool twin = d.OneIn(2);
        g_eventEnemyIds[slot - 4] = twin ? kTwinFangFoes[d.Below(2)] : small[d.Below(static_cast<int>(small.size()))];
    }
    if (d.OneIn(6)) g_eventEnemyIds[12 - 4] = large[d.Below(static_cast<int>(large.size()))];
}

// After the set-up: the foes get random skills, lower hit points (so that the battle stays
// short and a foe can fell itself), now and then a charm, and the pool a few points.
void StirFoes(Dice& d) {
    for (int slot = kFirstEnemySlot; slot < kCombatantCount; ++slot) {
        UnitRecord& u = g_combatants[slot];
        if (!u.nPresent) continue;
        GiveSkills(d, u, d.Below(4));
        if (d.OneIn(2)) SetPackedValue(u.nSkillLevels, kSkillTwinFang, 1 + d.Below(9));
        u.nHp = 1 + d.Below(u.nHp > 60 ? 60 : u.nHp);
        if (d.OneIn(3)) u.nAilment[kAilmentCharm] = 1 + d.Below(20);
        RecomputeHpBar(slot);
    }
    for (int e = 0; e < 8; ++e) g_nDarkMatter[e] = d.Below(4);
}

// What the battle is doing, in numbers that change whenever it moves on: its phases and their
// counters, the turn order, every unit's place and hit points, the actor's animation.
std::vector<int> Fingerprint() {
    std::vector<int> f = {g_nBattlePhase,      g_nBattlePhaseFrame, g_nActor,       g_nTarget,
                          g_nCommandMenuState, g_nCommandMenuFrame, g_nCommand,     g_nEffectState,
                          g_nSpecialState,     g_nShownGold,        g_nShownExp,    g_nShownSkillPoints,
                          g_nExtraAttacks};
    for (int s = 0; s < kCombatantCount; ++s) {
        const BattleStatusRecord& b = g_battleStatus[s];
        const UnitRecord& u = g_combatants[s];
        f.insert(f.end(), {u.nPresent, u.nHp, b.nWait, b.nX, b.nY, b.nDeathFade});
    }
    if (IsSlot(g_nActor)) f.insert(f.end(), {g_combatants[g_nActor].nCell, g_combatants[g_nActor].nTick});
    if (g_nEffectAnimation >= 0 && g_nEffectAnimation < kEffectAnimationCount)
        f.push_back(g_effectAnimations[g_nEffectAnimation].tick);
    return f;
}

// The keys a restless player presses: decide most, the arrows, cancel, the third button.
const int kKeys[] = {kKeyZ, kKeyZ, kKeyZ, kKeyZ, kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyX, kKeyC};

// The animations as loaded: each battle starts from them, so that a seed plays the same
// battle alone as after the others.
AnimationRecord s_effectsAsLoaded[kEffectAnimationCount];
AnimationRecord s_menuAsLoaded[kMenuAnimationCount];

// One battle of the seed; an empty string when it ended, else what went wrong.
std::string PlayBattle(unsigned seed) {
    Dice d{seed * 2654435761u + 7u};
    harness::ResetToTitle(seed);
    std::memcpy(g_effectAnimations, s_effectsAsLoaded, sizeof g_effectAnimations);
    std::memcpy(g_menuAnimations, s_menuAsLoaded, sizeof g_menuAnimations);
    g_nScreenActive[kScreenTitleMenu] = 0;
    MakeParty(d);
    MakeFoes(d);
    // Now and then an ordinary encounter of the first floor instead, where 退却 is allowed.
    g_nBattleKind = d.OneIn(4) ? 0 : 1;
    g_nMapId = 2;
    g_nBattlePhase = kPhaseSetup;
    g_nScreenActive[kScreenBattle] = 1;
    int key = -1, hold = 0, still = 0, away = 0, action = 0;
    bool stirred = false;
    std::vector<int> last;
    std::string stuck;
    for (int frame = 0; frame < kMaxFrames && stuck.empty(); ++frame) {
        if (hold-- <= 0) {
            if (key != -1) harness::Release(key);
            // Away from the battle (the items or the status screen) the player soon backs out.
            const bool elsewhere = !g_nScreenActive[kScreenBattle];
            key = d.OneIn(6) ? -1 : elsewhere && d.OneIn(2) ? kKeyX : kKeys[d.Below(static_cast<int>(sizeof kKeys / sizeof kKeys[0]))];
            if (key != -1) harness::Hold(key);
            hold = 1 + d.Below(12);
        }
        KitTraceClear();
        RunGameFrame();
        if (!stirred && g_nBattlePhase == kPhaseCountdown) {
            StirFoes(d);
            stirred = true;
        }
        if (g_nBattlePhase == kPhaseVictory || g_nBattlePhase == kPhaseEscaped || g_nBattlePhase == kPhaseWiped) {
            harness::ReleaseAll();
            return "";
        }
        if (!g_nScreenActive[kScreenBattle]) {
            // The items or the status screen (or a fade) has the keys.
            if (++away > kAwayFrames) stuck = "never comes back from another screen";
            continue;
        }
        away = 0;
        action = g_nBattlePhase == kPhaseCountdown ? 0 : action + 1;
        if (action > kActionFrames) stuck = "is caught in one action";
        const std::vector<int> now = Fingerprint();
        still = now == last ? still + 1 : 0;
        last = now;
        if (still >= kStillFrames) stuck = "stands still";
    }
    harness::ReleaseAll();
    if (stuck.empty()) return "";  // a long battle, still moving
    std::ostringstream why;
    why << "seed " << seed << ": the battle " << stuck << " in phase " << g_nBattlePhase << " (actor " << g_nActor
        << ", target " << g_nTarget << "; screens on:";
    for (int id = 0; id < kScreenIdLimit; ++id)
        if (g_nScreenActive[id]) why << ' ' << id;
    why << ")";
    return why.str();
}

TEST(BattleSoak, SeededBattlesWithRandomLineUpsAndKeysAlwaysEnd) {
    ASSERT_TRUE(harness::StartGame());
    std::memcpy(s_effectsAsLoaded, g_effectAnimations, sizeof s_effectsAsLoaded);
    std::memcpy(s_menuAsLoaded, g_menuAnimations, sizeof s_menuAsLoaded);
    KitSetDrawingOff(1);
    // HORTENSIO_BATTLE_SEED=<n> plays that one battle alone, as it plays in the whole run.
    unsigned first = 1, count = 60;
    if (const char* one = std::getenv("HORTENSIO_BATTLE_SEED")) {
        first = static_cast<unsigned>(std::strtoul(one, nullptr, 10));
        count = 1;
    }
    int stuck = 0;
    for (unsigned seed = first; seed < first + count && stuck < 3; ++seed) {
        const std::string why = PlayBattle(seed);
        if (!why.empty()) {
            ADD_FAILURE() << why;
            ++stuck;
        }
    }
    KitSetDrawingOff(0);
}

}  // namespace
