#include "battle/battle_setup.h"

#include <cstdlib>
#include <initializer_list>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/specials.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "frame/draw.h"
#include "frame/effects.h"
#include "frame/enc.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/sound.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"
#include "platform/kit.h"

const char kBattleBackgroundPath[] = "material/picture/enc/batlhaikei.enc";

namespace {

const int kScreenW = 320;
const int kScreenH = 240;
// Enemy slots of a random encounter in the order they are filled; slot 5 always is.
const int kEncounterSlots[8] = {5, 6, 4, 7, 10, 8, 11, 9};
const int kAlwaysFilledSlot = 5;
const int kLargeEnemySlot = 12;

// A unit a battle can place: a definition other than the empty record 0.
bool IsUnitId(int id) { return id >= 1 && id < kUnitDefinitionCount; }

const FloorRecord* CurrentFloor() {
    return g_nMapId >= 0 && g_nMapId < kMapSlots ? &g_floorRecords[g_nMapId] : nullptr;
}

// A combatant made from a unit definition, present, at its first sequence.
void PlaceUnit(int slot, int unitId) {
    CopyUnitDefinition(&g_combatants[slot], unitId);
    g_combatants[slot].nPresent = 1;
    g_combatants[slot].nSequence = 0;
}

void PlaceParty() {
    g_nFixedPartyInBattle = g_nForcedParty ? 1 : 0;
    for (int s = 0; s < kPartySize; ++s) {
        g_combatants[s].nPresent = 0;
        if (g_nForcedParty) {
            if (IsUnitId(g_forcedPartyIds[s])) PlaceUnit(s, g_forcedPartyIds[s]);
        } else if (g_roster[s].nPresent == 1) {
            g_combatants[s] = g_roster[s];
            g_combatants[s].nSequence = 0;
        }
    }
}

// An encounter group: the lowest leader level of each group decides; the last group whose
// level the leader has wins, and the previous battle's group stays when none does.
void ChooseEncounterGroup(const FloorRecord& floor) {
    int level = g_roster[0].nLevel;
    for (int g = 0; g < kEncounterGroupCount; ++g)
        if (level >= floor.groups[g].nMinLevel) g_nEncounterGroup = g;
}

// Draws words of the group until one names a unit; -1 for a group that names none.
int DrawEncounterUnit(const FloorRecord::EncounterGroup& group) {
    bool any = false;
    for (int id : group.nUnits) any = any || IsUnitId(id);
    if (!any) return -1;
    for (;;) {
        int id = group.nUnits[std::rand() % kEncounterGroupUnits];
        if (IsUnitId(id)) return id;
    }
}

void PlaceRandomEncounter() {
    const FloorRecord* floor = CurrentFloor();
    if (floor) ChooseEncounterGroup(*floor);
    for (int slot : kEncounterSlots) {
        g_combatants[slot].nPresent = 0;
        bool fill = slot == kAlwaysFilledSlot || std::rand() % 100 < 100 / (2 * slot);
        if (!fill || !floor) continue;
        int id = DrawEncounterUnit(floor->groups[g_nEncounterGroup]);
        if (id < 0) continue;
        PlaceUnit(slot, id);
        if (RollFierce()) MakeFierceEnemy(slot);
    }
    for (int slot = kFirstEnemySlot; slot < kLargeEnemySlot; ++slot)
        if (g_combatants[slot].nPresent != 1 && RollStranger()) PlaceStrangerEnemy(slot);
}

void PlaceEventEnemies() {
    for (int slot = kFirstEnemySlot; slot < kCombatantCount; ++slot) {
        g_combatants[slot].nPresent = 0;
        int id = g_eventEnemyIds[slot - kFirstEnemySlot];
        if (!IsUnitId(id)) continue;
        PlaceUnit(slot, id);
        g_battleStatus[slot].nStunMax = kEventEnemyStunMax;
    }
    g_nEventBattleMarker = 1;
}

void StartBattleMusic() {
    g_nBattleMusic = -1;
    const bool forced = g_nForcedMusic && g_nForcedMusicId >= 0 &&
                        ((g_nForcedMusicKind == 0 && g_nForcedMusicId < kMidiCount) ||
                         (g_nForcedMusicKind == 1 && g_nForcedMusicId < kMp3Count));
    const FloorRecord* floor = CurrentFloor();
    if (forced) {
        StopMusic();
        g_nBattleMusic = g_nForcedMusicId;
        if (g_nForcedMusicKind == 0) {
            PlayMidi(g_nForcedMusicId);
        } else {
            PlayMp3(g_nForcedMusicId);
        }
    } else if (g_nBattleKind != 0 || g_nChaserInBattle >= 1) {
        StopMusic();
        g_nBattleMusic = PlayRandomBattleMusic();
    } else if (floor && floor->nBattleMidi >= 0 && floor->nBattleMidi < kMidiCount) {
        StopMusic();
        PlayMidi(floor->nBattleMidi);
        g_nBattleMusic = floor->nBattleMidi;
    } else if (floor && floor->nBattleMp3 >= 0 && floor->nBattleMp3 < kMp3Count) {
        StopMusic();
        PlayMp3(floor->nBattleMp3);
        g_nBattleMusic = floor->nBattleMp3;
    }
    // Otherwise the field music goes on.
}

bool AnyEnemyPresent() {
    for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
        if (IsPresent(s)) return true;
    return false;
}

}  // namespace

void SetupBattle() {
    const FloorRecord* floor = CurrentFloor();
    g_nBattleBgY = g_nBattleBgYOverride != -1 ? g_nBattleBgYOverride : floor ? floor->nBattleBackgroundY : 0;

    InitDarkMatterPool();
    EndAllSpecialEffects();

    for (int s = 0; s < kCombatantCount; ++s) {
        g_battleStatus[s] = g_battleStatusTemplates[s];
        CopyUnitDefinition(&g_combatants[s], 0);
    }
    BackupParty();
    PlaceParty();
    GainStartDarkMatter();
    g_nFierceInBattle = 0;

    if (g_nBattleKind == 0 && g_nChaserInBattle < 1) PlaceRandomEncounter();
    g_nEventBattleMarker = 0;
    if (g_nChaserInBattle >= 1) {
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) g_combatants[s].nPresent = 0;
        PlaceChaserEnemy(kAlwaysFilledSlot);
        PlaceChaserEnemy(kLargeEnemySlot);
    } else if (g_nBattleKind != 0) {
        PlaceEventEnemies();
    }

    for (int s = 0; s < kCombatantCount; ++s) {
        g_battleStatus[s].nWait = 1000;
        ApplyFirstStrike(s);
        RecomputeWaitBar(s);
        RecomputeHpBar(s);
        RecomputeSpBar(s);
    }

    g_nWonGold = g_nWonExp = g_nWonSkillPoints = 0;
    g_nShownGold = g_nShownExp = g_nShownSkillPoints = 0;
    g_nHealMode = g_nStatusDamageTurn = g_nSacrifice = 0;
    g_nCounterState = g_nExtraAttacks = g_nCountering = 0;
    g_nActor = g_nTarget = g_nWaitOwner = -1;
    // A new battle starts with no action in flight: no charged strike is counted, no skill is
    // left triggered, no phase counter runs.
    g_nCharge = g_nChargeCount = 0;
    g_nPendingWait = 0;
    for (int& t : g_skillTriggered) t = 0;
    g_nBattlePhaseFrame = 0;
    g_nHpChangeStarted = 0;
    g_nHealGrown = 0;
    g_nEffectState = 0;
    g_nEscapeFadeStarted = 0;
    g_nBattlePhase = kPhaseCountdown;
    g_nFadeInRequest = 1;

    StartBattleMusic();

    if (!IsAnyPartyMemberAlive()) {
        HandlePartyWiped(kPhaseCountdown);
    } else if (!AnyEnemyPresent()) {
        // Nobody to fight (an empty line-up or group): the battle is won at once.
        StartVictory();
    }
}

void BackupParty() {
    for (int s = 0; s < kPartySize; ++s)
        if (g_roster[s].nPresent == 1) g_partyBackup[s] = g_roster[s];
}

int PlayRandomBattleMusic() {
    int track;
    if (std::rand() % 3 != 0) {
        track = kMidiBattle1 + std::rand() % kMidiBattleTracks;
        PlayMidi(track);
    } else {
        track = kMp3Battle1 + std::rand() % kMp3BattleTracks;
        PlayMp3(track);
    }
    return track;
}

// ---- The filtered background -------------------------------------------------------------------

namespace {

// The band of the sheet, its 320x240 window and a drawable image filtered from it: the band is
// cut from the sheet already loaded (and made ready on the way into the battle), so a special
// move does not unpack the file again. Where the kit keeps no pixels of a sheet that large for
// the filters (a renderer other than the software one), the band is read from the file alone.
void MakeFilteredBackground(int filter, int p1, int p2) {
    g_nBattleBgFiltered = KitCreateDrawableImage(kScreenW, kScreenH);
    if (g_nBattleBgFiltered == -1) return;
    g_nBattleBgBand = KitCreateSubImage(0, g_nBattleBgY, kScreenW, kScreenH, g_nBattleBgSheet);
    g_nBattleBgWindow = KitCreateSubImage(0, 0, kScreenW, kScreenH, g_nBattleBgBand);
    if (g_nBattleBgWindow != -1 && KitFilterImage(g_nBattleBgWindow, g_nBattleBgFiltered, filter, p1, p2, 0) == 0)
        return;
    for (int* h : {&g_nBattleBgWindow, &g_nBattleBgBand}) {
        KitDeleteImage(*h, 0);
        *h = -1;
    }
    g_nBattleBgBand = LoadEncImageBand(kBattleBackgroundPath, g_nBattleBgY, kScreenH);
    g_nBattleBgWindow = KitCreateSubImage(0, 0, kScreenW, kScreenH, g_nBattleBgBand);
    if (g_nBattleBgWindow != -1) KitFilterImage(g_nBattleBgWindow, g_nBattleBgFiltered, filter, p1, p2, 0);
}

}  // namespace

void LoadBattleBackground(int hue) { MakeFilteredBackground(4, hue, 0); }

void LoadTintedBattleBackground(int cb, int cr) { MakeFilteredBackground(0, cb, cr); }

void DrawBattleBackground() {
    if (g_nBattleBgFiltered == -1) return;
    if (g_nQuakeActive) KitDrawImageStretched(0, 0, 640, 480, g_nBattleBgFiltered, 1);
    KitDrawImageStretched(2 * g_nQuakeX, 2 * g_nQuakeY, 640, 480, g_nBattleBgFiltered, 1);
}

void FreeBattleBackground() {
    for (int* h : {&g_nBattleBgFiltered, &g_nBattleBgWindow, &g_nBattleBgBand}) {
        KitDeleteImage(*h, 0);
        *h = -1;
    }
}

void DrawBattleField() {
    const SheetRegion band = BattleBand(g_nBattleBgY);
    if (g_nQuakeActive) DrawRegion(0, 0, band);
    DrawRegion(g_nQuakeX, g_nQuakeY, band);
}
