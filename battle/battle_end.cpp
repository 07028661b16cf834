/*
 * Settles how a battle finishes and what the party takes out of it. Rewards pile up in the g_nWon
 * totals as enemies fall; StartVictory then splits the experience, and the victory banner climbs
 * to the totals before the result screen or the event scene takes over. Escape and defeat both
 * bring the party back to the roster and return to the dungeon, defeat at a price. A wipe may
 * first be turned into the revive event, which swaps a fallen member for another form;
 * UndoReviveEvent must run after the roster is filled, so that the member goes back as it fell.
 */
#include "battle/battle_end.h"

#include <cstring>

#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "battle/skill_ids.h"
#include "battle/specials.h"
#include "data/general_block.h"
#include "data/stats.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "event/operand_math.h"
#include "event/script.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/in_range.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "platform/kit.h"

UnitRecord g_reviveBackup[kPartySize];
int g_reviveUsed[kPartySize];
int g_nReviveState = 0;
int g_nReviveFrame = 0;
int g_nReviveReturnPhase = 0;
int g_nResultAutoBattle = 0;

namespace {

const int kCountUpLongest = 600;    // frames the victory banner stays by itself
const int kCountUpDecideFrom = 10;  // decide leaves it from this frame on
const int kEscapeFrames = 120;
const int kWipedLongest = 1000;
const int kWipedDecideFrom = 120;
const int kWipedBrightness = 100;
const int kReviveRiseFrames = 121;
const int kReviveSequence = 3;
const int kReviveAnimation = 19;

bool Decided() { return g_nButtonPressed[kButtonDecide] != 0; }

// The divisor of the 素質 and 幸運 bonuses at skill level L: 16 / L, at least 1.
int BonusDivisor(int level) {
    // Callers pass a level of at least 1, as 0 would divide by zero. Level 3 gives 5, a bonus of
    // one fifth; level 20 gives 0, raised to 1, a bonus of the full reward.
    int q = 16 / level;
    return q < 1 ? 1 : q;
}

// One count of the victory banner towards its total; true while it still climbs.
bool CountTowards(int& shown, int total) {
    if (shown >= total) return false;
    shown += 1;
    return true;
}

void StartEffect(int id) {
    if (!InRange(id, 0, kEffectAnimationCount - 1)) return;
    g_effectAnimations[id].playing = 1;
}

void PlayEffectSound(int id) {
    if (InRange(id, 0, kEffectAnimationCount - 1) && g_effectAnimations[id].soundEffect != -1)
        PlaySe(g_effectAnimations[id].soundEffect);
}

}  // namespace

void ResetBattleEndState() {
    std::memset(g_reviveBackup, 0, sizeof g_reviveBackup);
    for (int& used : g_reviveUsed) used = 0;
    g_nReviveState = 0;
    g_nReviveFrame = 0;
    g_nReviveReturnPhase = 0;
    g_nResultAutoBattle = 0;
}

// ---- The party's copies ---------------------------------------------------------------------

void WriteBackParty() {
    if (g_nFixedPartyInBattle) return;  // the battle slots are not the roster's members
    for (int s = 0; s < kPartySize; ++s)
        if (g_roster[s].nPresent == 1) g_roster[s] = g_combatants[s];
}

void RestorePartyFromBackup() {
    for (int s = 0; s < kPartySize; ++s)
        if (g_roster[s].nPresent == 1) g_roster[s] = g_partyBackup[s];
}

void ReturnPartyToRoster() {
    if (g_nFixedPartyInBattle) {
        RestorePartyFromBackup();
    } else {
        WriteBackParty();
    }
}

int SplitAmongLivingMembers(int amount) {
    if (amount <= 0) return 0;  // nothing won stays nothing
    int living = 0;
    for (int s = 0; s < kPartySize; ++s)
        if (IsPresentAlive(s)) ++living;
    // The remainder is dropped: 100 among 3 gives 33 each. 2 among 4 would give 0 and is raised to
    // 1. With nobody standing the amount stays undivided, which also avoids a division by zero.
    int share = living > 0 ? amount / living : amount;
    return share < 1 ? 1 : share;
}

int IsAnyPartyMemberAlive() {
    for (int s = 0; s < kPartySize; ++s)
        if (IsPresentAlive(s)) return 1;
    return 0;
}

// ---- Kill rewards and victory -------------------------------------------------------------------

void CountKillRewards(int actor, int target) {
    const UnitRecord* d = Combatant(target);
    if (!d) return;
    UnitRecord* a = Combatant(actor);
    // Without an actor record, as after ailment damage, just the base rewards below are counted.
    if (a) {
        const int aptitude = SkillLevel(actor, kSkillAptitude);
        // The bonus comes on top of the base reward added below: 90 experience at level 3 adds 90
        // / 5 = 18 here, 108 in the end.
        if (aptitude >= 1) g_nWonExp = SaturatingAdd(g_nWonExp, static_cast<int>(d->nExp / static_cast<double>(BonusDivisor(aptitude))));
        const int fortune = SkillLevel(actor, kSkillFortune);
        if (fortune >= 1) g_nWonGold = SaturatingAdd(g_nWonGold, static_cast<int>(d->nGoldReward / static_cast<double>(BonusDivisor(fortune))));
    }
    // (The gold-doubling special adds the enemy's gold once more while it is on; it comes with
    // the specials.)
    g_nWonExp = SaturatingAdd(g_nWonExp, d->nExp);
    g_nWonGold = SaturatingAdd(g_nWonGold, d->nGoldReward);
    g_nWonSkillPoints = SaturatingAdd(g_nWonSkillPoints, d->nSpReward);
    if (InRange(d->nRace, 0, kRaceCount - 1)) g_generalBlock.nDefeatsByRace[d->nRace] += 1;
    if (a) RaiseCondition(a);
}

void StartVictory() {
    // Nothing of the last action may carry over, since the battle ends without passing through
    // EndAction.
    g_nStatusDamageTurn = 0;
    g_nSacrifice = 0;
    g_nCounterState = 0;
    g_nExtraAttacks = 0;
    g_nCountering = 0;
    SetActorNextWait();
    // Only experience is divided here; gold and Skill Points stay totals for the whole party.
    g_nWonExp = SplitAmongLivingMembers(g_nWonExp);
    ApplyBattleEndConditionBonus();
    // A battle music of -1 leaves whatever is playing alone. Otherwise a chaser's tune goes before
    // the event tune, and the ordinary one comes last.
    if (g_nBattleMusic != -1) {
        StopMusic();
        if (g_nChaserInBattle >= 1) {
            PlayMp3Ex(kMp3ChaserVictory, 1);
        } else if (g_nBattleKind != 0) {
            PlayMidi(kMidiEventVictory);
        } else {
            PlayMp3Ex(kMp3Victory, 1);
        }
    }
    g_nBattlePhaseFrame = 0;
    g_nBattlePhase = kPhaseVictory;
}

void UpdateVictoryCountUp() {
    if (g_nShownGold < g_nWonGold || g_nShownExp < g_nWonExp || g_nShownSkillPoints < g_nWonSkillPoints)
        PlaySe(kSeTally);
    bool climbing = CountTowards(g_nShownGold, g_nWonGold);
    // This call stands left of the || because short-circuiting would otherwise hold the counter
    // back until the one before it was done.
    climbing = CountTowards(g_nShownExp, g_nWonExp) || climbing;
    climbing = CountTowards(g_nShownSkillPoints, g_nWonSkillPoints) || climbing;
    // Decide jumps to the totals. The same press cannot also close the banner, because the frame
    // count starts at 1 below and closing needs 10.
    if (Decided()) {
        g_nShownGold = g_nWonGold;
        g_nShownExp = g_nWonExp;
        g_nShownSkillPoints = g_nWonSkillPoints;
    }
    const bool done = g_nShownGold >= g_nWonGold && g_nShownExp >= g_nWonExp && g_nShownSkillPoints >= g_nWonSkillPoints;
    if (!done) return;
    g_nBattlePhaseFrame += 1;
    if (g_nBattlePhaseFrame >= kCountUpLongest || (g_nBattlePhaseFrame >= kCountUpDecideFrom && Decided())) {
        g_nBattlePhaseFrame = 0;
        g_nBattlePhase = kPhaseLeaveVictory;
    }
}

void UpdateLeaveAfterVictory() {
    EndAllSpecialEffects();
    g_nBattleKind = 0;
    g_nBattlePhase = kPhaseSetup;
    // The result screen learns of an auto battle from this copy: the options end below.
    g_nResultAutoBattle = g_nAutoBattle;
    // A scene waiting to resume after an auto or forced-party battle gets the party back as it was
    // before, with nothing won. Otherwise the winnings are kept for the result screen.
    if ((g_nAutoBattle || g_nForcedParty) && g_nSceneResume) {
        RestorePartyFromBackup();
        StopMusic();
        g_nWonExp = g_nWonGold = g_nWonSkillPoints = 0;
        FadeToScreen(kScreenBattle, kScreenEventScene);
    } else {
        SwitchToScreen(kScreenBattle, kScreenBattleResult);
    }
    ClearBattleEventSettings();
}

// ---- Escape ---------------------------------------------------------------------------------------

void UpdateEscape() {
    g_nBattlePhaseFrame += 1;
    if (g_nBattlePhaseFrame < kEscapeFrames) return;
    if (g_nChaserInBattle >= 1) {
        g_nChaserInBattle = 0;
        g_nChaserGauge = 0;
        AddChaserGauge(0);
    }
    // Enemies escaped from count for nothing.
    g_nStrangerInBattle = 0;
    g_nFierceInBattle = 0;
    EndAllSpecialEffects();
    // The write-back may put a revived form into the roster; UndoReviveEvent then replaces it with
    // the fallen member. In the other order the revived form would stay.
    ReturnPartyToRoster();
    UndoReviveEvent();
    g_nWonExp = g_nWonGold = g_nWonSkillPoints = 0;
    g_nBattlePhase = kPhaseSetup;
    g_nEscapeFadeStarted = 0;
    g_nBattlePhaseFrame = 0;
    FadeToScreen(kScreenBattle, kScreenDungeon);
    if (g_nBattleMusic != -1) ResumeFloorMusic();
    ClearBattleEventSettings();
}

void UpdateEscapeFailed() {
    g_nBattlePhaseFrame += 1;
    if (g_nBattlePhaseFrame < kEscapeFrames) return;
    g_nBattlePhaseFrame = 0;
    g_nBattlePhase = kPhaseCountdown;
}

// ---- The wipe and the defeat ----------------------------------------------------------------------

void HandlePartyWiped(int returnPhase) {
    if (g_nReviveOption) {
        for (int s = 0; s < kPartySize; ++s) {
            // The first member with the scripted unit id decides. If StartReviveEvent refuses it,
            // because it has already risen or is not unit 11, the search ends and the defeat
            // follows.
            if (!IsPresent(s) || g_combatants[s].nId != g_nReviveUnitId) continue;
            if (StartReviveEvent(s, returnPhase)) return;
            break;
        }
    }
    g_nBattlePhase = kPhaseWiped;
    g_nBattlePhaseFrame = 0;
    StopMusic();
    PlayMidiEx(kMidiDefeat, 1);
    // The fade words follow the darkened screen, so that the defeat's fade-out starts from it.
    g_nBrightness = kWipedBrightness;
    KitSetBrightness(kWipedBrightness, kWipedBrightness, kWipedBrightness);
}

void UpdatePartyWiped() {
    g_nBattlePhaseFrame += 1;
    // Decide is ignored for the first 119 frames; without it the defeat goes on at frame 1000.
    if (g_nBattlePhaseFrame >= kWipedLongest || (g_nBattlePhaseFrame >= kWipedDecideFrom && Decided())) {
        ExitBattleDefeated();
        g_nBattlePhaseFrame = 0;
    }
}

void ExitBattleDefeated() {
    ResetFloorSpecialState();
    g_generalBlock.nGold /= 2;
    // The tenth is rounded down: 95 points lose 9, and fewer than 10 lose none.
    g_generalBlock.nSkillPoints -= g_generalBlock.nSkillPoints / 10;
    if (g_generalBlock.nGold < 0) g_generalBlock.nGold = 0;
    if (g_generalBlock.nSkillPoints < 0) g_generalBlock.nSkillPoints = 0;
    g_nEventPc = 0;
    g_nBattlePhase = kPhaseSetup;
    g_nBattleKind = 0;
    g_nScrollX = g_nScrollY = 0;
    g_nDungeonState = 0;  // the floor is entered afresh
    FadeToScreen(kScreenBattle, kScreenDungeon);
    EndAllSpecialEffects();
    if (g_nFixedPartyInBattle) {
        RestorePartyFromBackup();
    } else {
        WriteBackParty();
        // These two come after WriteBackParty, which would otherwise overwrite them with the
        // values of the battle slot.
        g_roster[0].nHp = 1;
        g_roster[0].nAilment[kAilmentDeath] = 0;
    }
    UndoReviveEvent();
    g_nMapId = kDefeatMap;
    // The party base is stored negated, so column 23 and row 4 become -23 and -4.
    g_nPartyBaseX = -kDefeatColumn;
    g_nPartyBaseY = -kDefeatRow;
    HealParty();
    g_nEventPc = 0;
    g_nEventSlot = 0;
    g_nSceneResume = 0;
    ClearBattleEventSettings();
}

// ---- The revive event -------------------------------------------------------------------------------

int StartReviveEvent(int slot, int returnPhase) {
    // The slot is checked before it indexes anything. g_reviveUsed allows one rising per slot, so
    // a second wipe in the same battle leads to the defeat; a return of 0 has changed nothing.
    if (!InRange(slot, 0, kPartySize - 1) || g_combatants[slot].nId != kReviveUnitId || g_reviveUsed[slot]) return 0;
    g_reviveUsed[slot] = 1;
    g_nBattlePhase = kPhaseReviveEvent;
    g_nReviveState = 0;
    g_nReviveFrame = 0;
    g_nReviveReturnPhase = returnPhase;
    g_nReviveSlot = slot;
    return 1;
}

void UpdateReviveEvent(int slot) {
    if (!InRange(slot, 0, kPartySize - 1)) {
        // Nobody to raise: the battle goes on where it stood, which finds the party down.
        g_nBattlePhase = g_nReviveReturnPhase;
        return;
    }
    UnitRecord& u = g_combatants[slot];
    if (g_nReviveState == 0) {
        if (u.nId != kReviveUnitId) {
            g_nBattlePhase = g_nReviveReturnPhase;
            return;
        }
        // The fallen record must be saved before the definition overwrites it, as UndoReviveEvent
        // puts this copy back into the roster.
        g_reviveBackup[slot] = u;
        CopyUnitDefinition(&u, kRevivedFormUnitId);
        u.nPresent = 1;
        ApplyWeaponBonus(&u);
        RecomputeHpBar(slot);
        RecomputeSpBar(slot);
        g_nReviveState = 1;
        u.nSequence = kReviveSequence;
        u.nPlaying[kReviveSequence] = 1;
        StartEffect(kReviveAnimation);
        PlaySe(kSeRevive);
        PlayEffectSound(kReviveAnimation);
        PlaySe(kSeRevive);
        PlayEffectSound(kReviveAnimation);
        return;
    }
    g_nReviveFrame += 1;
    // Both must hold: the motion has stopped and at least 121 frames have passed. A longer motion
    // extends the wait.
    if (u.nPlaying[kReviveSequence] != 0 || g_nReviveFrame < kReviveRiseFrames) return;
    g_nBattlePhase = g_nReviveReturnPhase;
    g_nReviveState = 0;
    g_nReviveFrame = 0;
    u.nSequence = 0;
    u.nPlaying[0] = 1;
}

void UndoReviveEvent() {
    // Clearing each flag as it is handled makes a further call leave the roster alone, so escape
    // and defeat can both call this without knowing whether anyone rose.
    for (int s = 0; s < kPartySize; ++s) {
        if (!g_reviveUsed[s]) continue;
        // A fixed party's member never was the roster's.
        if (g_roster[s].nPresent == 1 && !g_nFixedPartyInBattle) g_roster[s] = g_reviveBackup[s];
        g_reviveUsed[s] = 0;
    }
    g_nReviveOption = 0;
    g_nReviveUnitId = -1;
    g_nReviveSlot = -1;
}

// ---- Shared ends ------------------------------------------------------------------------------------

void ResumeFloorMusic() {
    // With a map outside the table, or a floor with neither tune, the music playing now goes on.
    if (!InRange(g_nMapId, 0, kMapSlots - 1)) return;
    const FloorRecord& floor = g_floorRecords[g_nMapId];
    if (floor.nFieldMidi != -1) {
        StopMusic();
        PlayMidi(floor.nFieldMidi);
    } else if (floor.nFieldMp3 != -1) {
        StopMusic();
        PlayMp3(floor.nFieldMp3);
    }
}
