/*
 * Holds the state that the battle's phases share, and the slot helpers that read it. A static
 * object runs ResetBattleState once at start-up, which gives every global here its idle value and
 * has the specials, battle-end and skill-trigger code reset theirs. SetupBattle later reads the
 * settings at the top (battle kind, line-up, forced party and music) and sets again just the part
 * of the state a new battle needs. The helpers check the slot first, so a slot of -1, the idle
 * actor or target, gives null, false, 0 or -1 instead of an array access.
 */
#include "battle/battle_state.h"

#include <cstring>

#include "battle/battle_draw.h"
#include "battle/battle_end.h"
#include "battle/battle_setup.h"
#include "battle/skill_triggers.h"
#include "battle/specials.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "platform/kit.h"

int g_nChaserInBattle = 0;
int g_nBattleKind = 0;
// Indexed by slot minus kFirstEnemySlot, so entry 8 fills slot 12, the large enemy's place. An id
// of -1 leaves its slot empty.
int g_eventEnemyIds[kEventEnemyCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
int g_nReviveOption = 0;
int g_nReviveUnitId = -1;
int g_nAutoBattle = 0;
int g_nForcedParty = 0;
int g_forcedPartyIds[kPartySize] = {-1, -1, -1, -1};
int g_nForcedMusic = 0;
int g_nForcedMusicKind = -1;
int g_nForcedMusicId = -1;
int g_nBattleBgYOverride = -1;

// Clears the overrides alone: battle kind, enemy line-up and chaser flag keep their values, and
// ResetBattleState clears those itself. The "none" values are -1 because 0 is a usable music kind
// and a usable background row.
void ClearBattleEventSettings() {
    g_nReviveOption = 0;
    g_nReviveUnitId = -1;
    g_nAutoBattle = 0;
    g_nForcedParty = 0;
    for (int& id : g_forcedPartyIds) id = -1;
    g_nForcedMusic = 0;
    g_nForcedMusicKind = -1;
    g_nForcedMusicId = -1;
    g_nBattleBgYOverride = -1;
}

BattleStatusRecord g_battleStatus[kCombatantCount];
int g_nBattlePhase;
int g_nBattlePhaseFrame;
int g_nActor;
int g_nTarget;
int g_nWaitOwner;
int g_targetFlags[kTargetFlagCount];
int g_skillTriggered[kSkillCount];
int g_nBannerSkill;
int g_nCounterState;
int g_nCountering;
int g_nExtraAttacks;
int g_nSacrifice;
int g_nPendingWait;
int g_nPendingHpChange;
int g_nHpBefore;
int g_nNumberStyle;
int g_nHealMode;
int g_nHitResult;
int g_nMissed;
int g_nCritical;
int g_nIntuition;
int g_nWeaponMagicReady;
int g_nWeaponMagicUsed;
int g_nStatusDamageTurn;
int g_nCharge;
int g_nChargeCount;
int g_nWonGold, g_nWonExp, g_nWonSkillPoints;
int g_nShownGold, g_nShownExp, g_nShownSkillPoints;
int g_nBattleMusic;
int g_nBattleBgY;
// BackupParty writes just the slots present in the roster; the others keep what an earlier battle
// left.
UnitRecord g_partyBackup[kPartySize];
int g_nEventBattleMarker;
int g_nFixedPartyInBattle;
// Keeps its value from battle to battle when the leader's level is below every group's minimum, so
// it must always be a valid group index.
int g_nEncounterGroup;
int g_weaponEffects[4];
int g_nEffectState;
int g_nEffectReturnPhase;
int g_nEffectSlot;
int g_nEffectAnimation;
int g_nMessageReturnPhase;
int g_nMessageKind;
int g_nHpChangeStarted;
int g_nHealGrown;
int g_nEscapeFadeStarted;
int g_nReviveSlot;
int g_nCommandMenuState;
int g_nCommandMenuFrame;
int g_commandSlideX[kCommandCount];
int g_commandSlideY[kCommandCount];
int g_nCommandX, g_nCommandY;
int g_nCommand;
int g_nLastCommand;
int g_commandGrid[3][3];
int g_nLastHealTarget;
int g_nActorSavedX, g_nActorSavedY;
int g_nNumberBounce;
double g_dBounceFall, g_dBounceRise, g_dBounceNextRise;
int g_nBounceActive;
int g_damageDigits[10];
int g_damageDigitShown[10];
int g_nDamageNumberX;
// These need -1 from the start: ResetBattleState frees them before any image exists, and a 0 would
// reach KitDeleteImage as if it were a handle.
int g_nBattleBgBand = -1, g_nBattleBgWindow = -1, g_nBattleBgFiltered = -1;

void ResetBattleState() {
    g_nChaserInBattle = 0;
    g_nBattleKind = 0;
    for (int& id : g_eventEnemyIds) id = -1;
    ClearBattleEventSettings();
    FreeBattleBackground();
    ResetSpecialState();
    ResetBattleEndState();
    // Also runs during static initialization, which works because the templates are constant data.
    for (int s = 0; s < kCombatantCount; ++s) g_battleStatus[s] = g_battleStatusTemplates[s];
    g_nBattlePhase = kPhaseSetup;
    g_nBattlePhaseFrame = 0;
    g_nBannerFrame = g_nBannerSpeed = g_nBannerDistance = 0;
    g_nActor = g_nTarget = g_nWaitOwner = -1;
    std::memset(g_targetFlags, 0, sizeof g_targetFlags);
    std::memset(g_skillTriggered, 0, sizeof g_skillTriggered);
    g_nBannerSkill = g_nCounterState = g_nCountering = g_nExtraAttacks = 0;
    g_nSacrifice = g_nPendingWait = 0;
    g_nPendingHpChange = g_nHpBefore = 0;
    g_nNumberStyle = kNumberDamage;
    g_nHealMode = 0;
    g_nHitResult = g_nMissed = g_nCritical = g_nIntuition = 0;
    g_nWeaponMagicReady = 0;
    g_nWeaponMagicUsed = -1;
    g_nStatusDamageTurn = g_nCharge = g_nChargeCount = 0;
    g_nWonGold = g_nWonExp = g_nWonSkillPoints = 0;
    g_nShownGold = g_nShownExp = g_nShownSkillPoints = 0;
    g_nBattleMusic = -1;
    g_nBattleBgY = 0;
    std::memset(g_partyBackup, 0, sizeof g_partyBackup);
    g_nEventBattleMarker = 0;
    g_nFixedPartyInBattle = 0;
    g_nEncounterGroup = 0;
    std::memset(g_weaponEffects, 0, sizeof g_weaponEffects);
    g_nEffectState = g_nEffectReturnPhase = 0;
    g_nEffectSlot = -1;
    g_nEffectAnimation = -1;
    g_nMessageReturnPhase = g_nMessageKind = 0;
    g_nHpChangeStarted = 0;
    g_nHealGrown = 0;
    g_nEscapeFadeStarted = 0;
    g_nReviveSlot = -1;
    g_nCommandMenuState = g_nCommandMenuFrame = 0;
    std::memset(g_commandSlideX, 0, sizeof g_commandSlideX);
    std::memset(g_commandSlideY, 0, sizeof g_commandSlideY);
    // Cursor, command and grid must agree on the centre cell: x = 1, y = 1 gives command 1 + 7 - 3
    // = 5, kCommandAttack.
    g_nCommandX = g_nCommandY = 1;
    g_nCommand = g_nLastCommand = kCommandAttack;
    std::memset(g_commandGrid, 0, sizeof g_commandGrid);
    g_commandGrid[1][1] = 1;
    g_nLastHealTarget = 0;
    g_nActorSavedX = g_nActorSavedY = 0;
    g_nNumberBounce = 0;
    g_dBounceFall = g_dBounceRise = g_dBounceNextRise = 0.0;
    g_nBounceActive = 0;
    std::memset(g_damageDigits, 0, sizeof g_damageDigits);
    std::memset(g_damageDigitShown, 0, sizeof g_damageDigitShown);
    g_nDamageNumberX = 0;
    ResetSkillTriggerState();
}

namespace {
struct InitialState {
    InitialState() { ResetBattleState(); }
} s_initialState;
}  // namespace

// ---- Slot helpers ---------------------------------------------------------------------------

UnitRecord* Combatant(int slot) { return IsSlot(slot) ? &g_combatants[slot] : nullptr; }

BattleStatusRecord* SlotStatus(int slot) { return IsSlot(slot) ? &g_battleStatus[slot] : nullptr; }

bool IsPresent(int slot) { return IsSlot(slot) && g_combatants[slot].nPresent == 1; }

// False for an invalid slot too, so a false result does not prove a living unit; IsPresentAlive
// does.
bool IsKnockedOut(int slot) { return IsSlot(slot) && g_combatants[slot].nAilment[kAilmentDeath] != 0; }

bool IsPresentAlive(int slot) { return IsPresent(slot) && !IsKnockedOut(slot); }

// The -1 for an invalid slot matches neither side, but two invalid slots compare as equal.
int SideOf(int slot) { return IsSlot(slot) ? g_battleStatus[slot].nSide : -1; }

bool HasAilment(int slot, int ailment) {
    return IsSlot(slot) && ailment >= 0 && ailment < kAilmentCount && g_combatants[slot].nAilment[ailment] >= 1;
}

int SkillLevel(int slot, int skill) {
    return IsSlot(slot) ? GetPackedValue(g_combatants[slot].nSkillLevels, skill) : 0;
}

// Null means a bad slot or a weapon number outside the table; weapon 0 still returns a record.
const WeaponRecord* WeaponOf(int slot) {
    if (!IsSlot(slot)) return nullptr;
    int w = g_combatants[slot].nWeapon;
    return w >= 0 && w < kWeaponCount ? &g_weaponTable[w] : nullptr;
}

// Adds the battle buff to the effective stat without clamping: 30 with a buff of -10 gives 20, and
// a larger penalty can go below zero. Buffs end with the battle, as SetupBattle copies the
// templates over them.
int TotalStat(int slot, int stat) {
    if (!IsSlot(slot) || stat < 0 || stat >= kStatCount) return 0;
    return GetEffectiveStat(&g_combatants[slot], stat) + g_battleStatus[slot].p_enchant[stat];
}

// The bar is stored, not derived when drawn, so call this after each change of nWait; SetupBattle
// does so after ApplyFirstStrike.
void RecomputeWaitBar(int slot) {
    if (BattleStatusRecord* s = SlotStatus(slot)) s->nWaitBar = ScaleGauge(kWaitBarFull, s->nWait, kWaitBarLength);
}

// Depends on maximum HP as well as current HP, so a change to either makes the stored bar stale.
void RecomputeHpBar(int slot) {
    if (BattleStatusRecord* s = SlotStatus(slot))
        s->nHpBar = ScaleGauge(GetMaxHp(&g_combatants[slot]), g_combatants[slot].nHp, kHpBarLength);
}

void RecomputeSpBar(int slot) {
    if (BattleStatusRecord* s = SlotStatus(slot))
        s->nSpBar = ScaleGauge(GetMaxSp(&g_combatants[slot]), g_combatants[slot].nSp, kSpBarLength);
}

// Tests held state, so it stays true on every frame while a button is down; a caller that wants
// one action per press must track that itself.
bool IsDecideHeld() { return (g_nPadButtons & kPadDecide) != 0 || g_nZHeld != 0 || g_nSkipHeld != 0; }
