/*
 * Builds the records of map objects and stores them in a ContentSet. The builders start from
 * MapObject's zeroed record and set what differs, mostly the script. The storing functions write
 * nId from the slot used. SetObjects sets a map's object count and state end afresh, so it must
 * run before AppendObject and AppendState for that map.
 */
#include "content/map_objects.h"

#include <cstring>

#include "content/facilities.h"
#include "content/script_words.h"
#include "frame/frame_step.h"
#include "frame/sound_ids.h"

EventRecord MapObject(const char* name, Place at, int spriteCol, int spriteRow) {
    EventRecord r;
    // Clearing also ends the name: strncpy fills at most one byte less than the field, so a longer
    // name is cut but keeps its final zero.
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.szName, name, sizeof r.szName - 1);
    r.nX = 16 * at.nColumn;
    r.nY = 16 * at.nRow;
    r.nSpriteColumn = spriteCol;
    r.nSpriteRow = spriteRow;
    r.nPresent = 1;
    return r;
}

EventRecord Person(const char* name, Place at, int spriteCol, int spriteRow, int facing,
                   std::initializer_list<int> script, int moveType) {
    EventRecord r = MapObject(name, at, spriteCol, spriteRow);
    r.nMoveType = moveType;
    r.nFacing = facing;
    r.nKind = 2;
    SetScript(r, script);
    return r;
}

EventRecord Way(const char* name, Place at, Place sprite, int se, int map, Place to) {
    EventRecord r = MapObject(name, at, sprite.nColumn, sprite.nRow);
    r.nWalkOnto = 1;
    // The target cell goes in negated: a way to {3, 2} writes -3, -2, so callers pass plain cells.
    SetScript(r, {kSound, se, kLeave, kScreenDungeon, map, -to.nColumn, -to.nRow});
    return r;
}

EventRecord TownExit(Place at) {
    EventRecord r = MapObject("町への階段", at, mini::kStairsUp.nColumn, mini::kStairsUp.nRow);
    r.nWalkOnto = 1;
    SetScript(r, {kSound, kSeDoor, kLeave, kScreenEventScene, kHubSceneBankTown, kTownWayUpScene, 0});
    return r;
}

EventRecord Chest(const char* name, Place at, int item) {
    EventRecord r = MapObject(name, at, mini::kChest.nColumn, mini::kChest.nRow);
    r.nKind = 2;
    // The words from message 48 to the first kEnd are the full-pack branch; a successful gift goes
    // on at the coin sound.
    SetScript(r, {kSound, kSeChest, kGiveItemOnce, item, kMessage, 48, kMessageEnd, kEnd,
                  kSound, kSeCoin, kMessage, 290, kMessageEnd, kEnd, 0});
    return r;
}

EventRecord LockedChest(const char* name, Place at, int key, int level, int item) {
    EventRecord r = MapObject(name, at, mini::kLockedChest.nColumn, mini::kLockedChest.nRow);
    r.nKind = 2;
    // Prompt 292 with answers 293 offers the key, 294 with 295 the lock-picking skill.
    SetScript(r, {kMessage, 291, kMessageEnd,
                  kLockedChest, key, level, 48, kMessageEnd, kEnd, 292, 293, 294, 295,
                  kSound, kSeChest, kGiveItemOnce, item, kMessage, 48, kMessageEnd, kEnd,
                  kSound, kSeCoin, kMessage, 290, kMessageEnd, kEnd, 0});
    return r;
}

EventRecord MemoryStone(const char* name, Place at) {
    EventRecord r = MapObject(name, at, mini::kStone.nColumn, mini::kStone.nRow);
    r.nKind = 2;
    SetScript(r, {kMessage, 430, kMessageEnd,
                  kChoice2, 431, kChoiceFirst, kSavePoint,
                  kChoiceSecond, kEnd, 0});
    return r;
}

EventRecord HiddenTrap(const char* name, Place at, std::initializer_list<int> script) {
    EventRecord r = MapObject(name, at, 0, 0);
    r.nMoveType = -1;  // never drawn
    r.nWalkOnto = 1;
    SetScript(r, script);
    return r;
}

// Lets two objects share a cell: B3's stairs to the grove wait hidden under the fallen rock at
// {49, 2}.
EventRecord Hidden(EventRecord record) {
    record.nPresent = 0;
    return record;
}

void SetObjects(ContentSet& set, int map, std::initializer_list<EventRecord> objects,
                std::initializer_list<StateAt> states) {
    int i = 0;
    for (const EventRecord& r : objects) {
        // The bank's last slot stays free; objects beyond that are dropped silently.
        if (i >= kBankObjects - 1) break;
        set.mapPoints[map][i] = r;
        set.mapPoints[map][i].nId = i;
        ++i;
    }
    set.floors[map].nObjectCount = i;
    int end = 0;
    for (const StateAt& s : states) {
        if (s.nIndex < 0 || s.nIndex >= kFloorStateCount) continue;
        set.floorStates[map][s.nIndex] = s.record;
        set.floorStates[map][s.nIndex].nId = s.nIndex;
        if (s.nIndex + 1 > end) end = s.nIndex + 1;
    }
    // One past the highest index used, not a count: states 0 and 3 alone give kFloorStateSlot + 4.
    // Without states it is 0.
    set.floors[map].nStateEnd = end > 0 ? kFloorStateSlot + end : 0;
}

void AppendObject(ContentSet& set, int map, const EventRecord& record) {
    int i = set.floors[map].nObjectCount;
    if (i < 0 || i >= kBankObjects - 1) return;
    set.mapPoints[map][i] = record;
    set.mapPoints[map][i].nId = i;
    set.floors[map].nObjectCount = i + 1;
}

void AppendState(ContentSet& set, int map, int index, const EventRecord& record) {
    if (index < 0 || index >= kFloorStateCount) return;
    set.floorStates[map][index] = record;
    set.floorStates[map][index].nId = index;
    // The end only grows, so filling a lower gap keeps the later states in range.
    if (set.floors[map].nStateEnd < kFloorStateSlot + index + 1) set.floors[map].nStateEnd = kFloorStateSlot + index + 1;
}

void StoreScene(ContentSet& set, int bank, int index, std::initializer_list<int> words) {
    if (!IsSceneEvent(bank, index)) return;
    EventRecord& r = set.sceneEvents[bank][index];
    r.nId = index;
    r.nPresent = 1;
    SetScript(r, words);
}
