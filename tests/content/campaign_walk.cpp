/*
 * Works out what the game's scripts can bring into play from a new game: scenes, maps, items,
 * shops, facilities, units, enemies, messages. WalkTheScripts seeds a ScriptWalk with the opening
 * scene and the hero, then passes over everything reached so far until a pass adds nothing new.
 * Visit is the callback that reads one script command and adds what it names, and those entries
 * give the next pass more scripts to read. Nothing is played and no condition is weighed here, so
 * the result gathers the outcomes of all branches a command lists, and entries are added but not
 * taken away.
 */
#include "tests/content/campaign_walk.h"

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "content/chapters.h"
#include "content/facilities.h"
#include "content/floors.h"
#include "content/items.h"
#include "content/kings_road.h"
#include "content/script_check.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "dungeon/map_model.h"
#include "dungeon/mission_clear.h"
#include "event/event_record.h"
#include "frame/frame_step.h"
#include "menu/scenario_hub.h"

// Pairs of facility and item: holding the second opens the first. WalkTheScripts applies them at
// the top of each pass, since no script command need open such a facility.
const std::pair<int, int> kOpenedWhileHeld[1] = {{kFacilityKingsRoad, kItemKingsCrest}};

bool IsOpenedWhileHeld(int facility) {
    for (auto opened : kOpenedWhileHeld)
        if (opened.first == facility) return true;
    return false;
}

namespace {

// A negative unit marks an empty slot; unit 0 is still added.
void AddEnemy(ScriptWalk& r, int unit) {
    if (unit >= 0) r.Add(r.enemies, unit);
}

// A request is either a fixed map's index or a generated one, stored as its offset from
// kGeneratedMapBase so that it can index the floor bank.
void AddMapRequest(ScriptWalk& r, int request) {
    if (request >= 0 && request < kMapCount) r.Add(r.maps, request);
    if (IsGeneratedMapRequest(request)) r.Add(r.generated, request - kGeneratedMapBase);
}

// c points at one command's words: c[0] says which command it is, and the meaning of the rest
// depends on it. context must be the ScriptWalk handed to VisitScriptCommands.
void Visit(const int* c, void* context) {
    ScriptWalk& r = *static_cast<ScriptWalk*>(context);
    r.Add(r.words, c[0]);
    switch (c[0]) {
        case kMessage:
        case kStepCountTalk:  // the talk's first message step; the others are steps of their own
            for (int k = 1; k < kScriptPageWords && c[k] > 0; ++k) r.Add(r.messages, c[k]);
            break;
        case kGiveItem:
        case kGiveItemOnce:
            if (c[1] > 0) r.Add(r.items, c[1]);
            r.Add(r.messages, c[3]);  // the failure block: the pack is full
            break;
        case kLockedChest:
            for (int k : {3, 6, 7, 8, 9}) r.Add(r.messages, c[k]);
            break;
        case kChoice2:
        case kChoice3:
        case kNameEntry:
            r.Add(r.messages, c[1]);
            break;
        case kRoulette:  // any of its pairs may come up
            r.Add(r.messages, c[1]);
            // Pairs of scene bank and index from c[2] on: k = 0 reads c[2] and c[3], k = 9 reads
            // c[20] and c[21]. A -1 ends the list early, and the bound keeps a pair's second word
            // inside the page.
            for (int k = 0; k < 10 && 3 + 2 * k < kScriptPageWords && c[2 + 2 * k] != -1; ++k)
                r.Add(r.scenes, std::make_pair(c[2 + 2 * k], c[3 + 2 * k]));
            break;
        case kProgressWord:
            // Only a command that sets the facility to 1 counts; closing one takes nothing out of
            // the walk.
            if (c[1] == kProgressFacility && c[3] == 1) r.Add(r.facilities, c[2]);
            break;
        case kBonusFacility:
            if (c[2] == 1) r.Add(r.facilities, c[1]);
            break;
        case kDestinationMenu:  // each line of its message leads to a scene
            r.Add(r.messages, c[1]);
            for (int line = 0; line < g_messages[c[1]].nLineCount && 3 + 2 * line < kScriptPageWords; ++line)
                r.Add(r.scenes, std::make_pair(c[2 + 2 * line], c[3 + 2 * line]));
            break;
        case kContinue:
            if (c[1] == kContinueScene) r.Add(r.scenes, std::make_pair(c[2], c[3]));
            break;
        case kLeave:
            if (c[1] == kScreenEventScene) r.Add(r.scenes, std::make_pair(c[2], c[3]));
            if (c[1] == kScreenDungeon) AddMapRequest(r, c[2]);
            break;
        case kFloorSelect:
            AddMapRequest(r, c[1]);
            break;
        case kOpenShop:
            r.Add(r.shops, c[1]);
            break;
        case kSetState:
            // WalkTheScripts needs these pairs to read the scripts of floor states that are not
            // present from the start.
            if (c[5] == kStateShow) r.Add(r.shownStates, std::make_pair(c[1], c[2]));
            break;
        case kMoveRoamer:  // the sister's trail: states 0..2 of the halls of the deep
            for (int map = kMapCrypt; map < kMapCrypt + 6; ++map)
                for (int state = 0; state < 3; ++state) r.Add(r.shownStates, std::make_pair(map, state));
            break;
        case kJoin:
        case kReturnOrJoin:
        case kMembersReturn:
            r.Add(r.units, c[1]);
            break;
        case kBattleOptions:  // the revive pair: the member rises in his other form
            if (c[1] == 1 && c[2] == kReviveUnitId) r.Add(r.units, kRevivedFormUnitId);
            break;
        case kBattle:
            for (int k = 1; k <= kEventEnemyCount; ++k) AddEnemy(r, c[k]);
            break;
        case kTouchTrap:
            // Only kind 4 is read for foes, in nine slots, c[3] to c[11].
            if (c[1] == 4)
                for (int k = 3; k <= 11; ++k) AddEnemy(r, c[k]);
            break;
        case kStaffRoll:
            r.Add(r.scenes, std::make_pair(kClosingSceneBank, kClosingSceneIndex));
            break;
        default:
            break;
    }
}

void AddGroups(ScriptWalk& r, const FloorRecord& f) {
    for (const auto& g : f.groups)
        for (int unit : g.nUnits) AddEnemy(r, unit);
}

// What a generated floor holds: its chest, gold box, rewards, drops, shop door and foes.
void VisitGeneratedFloor(ScriptWalk& r, const FloorRecord& f) {
    for (int item : {f.nChestItem, f.nGoldBoxItem, f.nFirstClearReward, f.nClearReward, f.nFloorBossDrop, f.nChaserDrop})
        if (item > 0) r.Add(r.items, item);
    if (f.nShopDoor > 0) r.Add(r.shops, f.nShopDoor);
    AddGroups(r, f);
    // Here 0 means none as well, unlike the group slots above, where AddEnemy accepts unit 0.
    for (int unit : {f.nFloorBoss, f.nChaser, f.nStranger})
        if (unit > 0) AddEnemy(r, unit);
}

}  // namespace

// Repeats to a fixed point because one find leads to another. The first pass starts with no
// facilities, so those the opening scene opens are followed only in the second, which adds their
// maps, whose chests may hold an item that opens yet another facility in the third.
ScriptWalk WalkTheScripts() {
    ScriptWalk r;
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    // A new game closes every facility; the opening opens the first ones.
    r.scenes.insert({kOpeningSceneBank, kOpeningSceneIndex});
    r.units.insert(32);  // the hero
    do {
        r.grew = false;
        for (auto opened : kOpenedWhileHeld)
            if (r.items.count(opened.second)) r.Add(r.facilities, opened.first);
        for (int id : std::set<int>(r.facilities)) {
            const FacilityRecord& f = table[id];
            if (f.nDestScreen == kScreenEventScene) r.Add(r.scenes, std::make_pair(f.nEventScene, f.nEventStep));
            if (f.nDestScreen == kScreenDungeon) r.Add(r.maps, f.nDungeon);
            if (f.nDestScreen == kScreenShop && f.nShopId > 0) r.Add(r.shops, f.nShopId);
        }
        // Loops over a copy, because Visit adds to r.scenes while the scripts are read; scenes
        // found now wait for the next pass.
        for (auto s : std::set<std::pair<int, int>>(r.scenes)) {
            // Checked before the pair indexes g_sceneEvents, since scripts may name pairs that are
            // no scene event.
            if (!IsSceneEvent(s.first, s.second)) continue;
            VisitScriptCommands(g_sceneEvents[s.first][s.second].nScript, kScriptHostScene, Visit, &r);
        }
        for (int map : std::set<int>(r.maps)) {
            const FloorRecord& f = g_floorRecords[map];
            AddGroups(r, f);
            for (int i = 0; i < f.nObjectCount; ++i)
                VisitScriptCommands(g_objectBanks[map][i].nScript, kScriptHostMap, Visit, &r);
            // nStateEnd is one past the last state's slot and states begin at kFloorStateSlot, so
            // j counts from 0 as g_floorStates does.
            for (int j = 0; j < f.nStateEnd - kFloorStateSlot; ++j) {
                const EventRecord& o = g_floorStates[map][j];
                // A state absent at first counts once some script shows it; if that script is read
                // later, a further pass comes back for it.
                if (o.nPresent == 1 || r.shownStates.count({map, j}))
                    VisitScriptCommands(o.nScript, kScriptHostMap, Visit, &r);
            }
        }
        const FloorRecord(&bank)[kMapSlots][kGeneratedFloors] = GeneratedFloorBank();
        const EventRecord(&templates)[kGeneratedTemplateCount] = GeneratedFloorTemplates();
        for (int d : std::set<int>(r.generated)) {
            // Keeps a request beyond the bank from indexing outside it.
            if (d < 0 || d >= kMapSlots) continue;
            // The mission clear hands over to the scene between floors and, at the bottom, the last one.
            r.Add(r.scenes, std::make_pair(kNextFloorSceneBank, kNextFloorSceneIndex));
            r.Add(r.scenes, std::make_pair(kLastFloorSceneBank, kLastFloorSceneIndex));
            for (const EventRecord& t : templates) VisitScriptCommands(t.nScript, kScriptHostMap, Visit, &r);
            // Reaching a generated map counts all its floors as reached.
            for (int floor = 0; floor < kGeneratedFloors; ++floor) VisitGeneratedFloor(r, bank[d][floor]);
        }
    } while (r.grew);
    return r;
}
