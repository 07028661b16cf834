// Party, item and battle commands of the event scripts, and the roster operations under them.
// Every operand that names a table entry (item, unit definition, map, popup, music track) is
// checked first: a command with a bad operand is a non-command word and is reported.
#include "event/party_commands.h"

#include <cstring>
#include <initializer_list>

#include "battle/battle_state.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/operand_math.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/sound_ids.h"

namespace {

// Operand of the leave and return commands that picks the whole roster instead of one unit id.
const int kAllMembers = -9999;
const int kStatAwakening = 4;

// Word i after the position in the slot's script, 0 past the page.
int WordOf(int slot, int i) {
    // The slot comes from the caller because ApplyTrapHpSp is also run for the touched slot.
    int index = g_nEventPc + i;
    return InRange(index, 0, kLastScriptWord) ? g_objects[slot].nScript[index] : 0;
}

// A template names a unit definition that exists (record 0 is the empty one).
bool IsTemplate(int tmpl) {
    return InRange(tmpl, 1, kUnitDefinitionCount - 1) && g_unitDefinitions[tmpl].nId != 0;
}

// An enemy place: -1 empty or a unit definition.
bool IsEnemyOrNone(int id) { return id == -1 || IsTemplate(id); }

bool IsFixedMap(int map) { return InRange(map, 0, kMapCount - 1); }

// The running object's done word, and the floor state behind a group-2 slot.
void MarkRunningObjectDone() {
    // Slot 52 on map 7, for example, also marks g_floorStates[7][2], the copy that is saved. Other
    // slots are marked in the live table alone, as is everything while g_nMapId is no fixed map.
    int slot = g_nEventSlot;
    g_objects[slot].nDone = 1;
    if (slot >= kFloorStateSlot && slot < kFloorStateSlot + kFloorStateCount && IsFixedMap(g_nMapId))
        g_floorStates[g_nMapId][slot - kFloorStateSlot].nDone = 1;
}

bool RunningObjectDone() { return g_objects[g_nEventSlot].nDone != 0; }

// ---- items -------------------------------------------------------------------------------

int GiveItem(int setDone) {
    // The command is six words: the command itself, the item, and a four-word failure block at
    // words 2 to 5. All six must fit, since either outcome moves the cursor within or past them.
    if (!Fits(6)) return Fault("give: failure block past the page");
    if (!InRange(Op(1), 1, kItemCount - 1)) return Fault("give: item out of range");
    // A chest that has been opened says nothing more.
    if (setDone && RunningObjectDone()) return 0;
    // Moves the cursor itself, whether or not the item found room, so the result is 1 in both
    // cases.
    GiveEventItem(setDone);
    return 1;
}

}  // namespace

// Neither reads nor sets the done word, so the same object can give again on a later run.
int RunGiveItem(int) { return GiveItem(0); }

int RunGiveItemOnce(int) { return GiveItem(1); }

int RunTakeItem(int) {
    if (!Fits(2)) return Fault("take: operand past the page");
    int item = Op(1);
    if (!InRange(item, 0, kItemCount - 1)) return Fault("take: item out of range");
    // An item the party does not carry is no fault: nothing is removed and the script goes on past
    // the command.
    int entry = FindItem(item);
    if (entry >= 0) RemoveItem(entry);
    g_nEventPc += 2;
    return 1;
}

int RunLockedChest(int) {
    if (!Fits(11)) return Fault("locked chest: operands past the page");
    int key = Op(1), level = Op(2);
    if (!InRange(key, 1, kItemCount - 1)) return Fault("locked chest: key out of range");
    if (RunningObjectDone()) return 0;
    // A used last entry counts as a full inventory, which relies on the entries being packed
    // towards the front. The test comes before the lock, so a full party is told so whatever its
    // skill or keys.
    if (g_inventory[GetInventoryCapacity() - 1].nItem != -1) {
        // No room for what the chest holds: say so (words 3, 4) and end (word 5).
        OpenStoryWindow();
        g_nEventPc += 2;
        return 1;
    }
    g_nItemMessageMode = 0;
    // Skill is tried before the key, so a party able to pick the lock has no key counted. A level
    // 3 lock opens at skill 3 or more; with nobody present the best skill is -1, and even level 0
    // needs a key.
    if (level <= GetBestPartySkill(kSkillLockpicking)) {
        g_nItemMessageMode = 2;
        OpenStoryWindow();
        g_nEventPc += 7;
        return 1;
    }
    // The key is only counted here, not taken from the inventory; count and item are left in
    // globals beside message mode 1.
    g_nChestKeyCount = CountItem(key);
    if (g_nChestKeyCount >= 1) {
        g_nItemMessageMode = 1;
        g_nChestKeyItem = key;
        OpenStoryWindow();
        g_nEventPc += 5;
        return 1;
    }
    g_nItemMessageMode = 0;
    EndMapEvent();
    return 1;
}

// ---- members ------------------------------------------------------------------------------

int RunJoin(int) {
    if (!Fits(6)) return Fault("join: operands past the page");
    int tmpl = Op(1);
    if (!IsTemplate(tmpl)) return Fault("join: no such unit");
    // Reactivation goes first so that a unit who left comes back with its old record, and one
    // already present is not added twice. If the roster has no free slot the unit is not added,
    // yet the script still moves on.
    if (!ReactivateRosterUnit(tmpl)) AddUnitFromTemplate(tmpl);
    g_nEventPc += 6;
    return 1;
}

int RunReturnOrJoin(int) {
    if (!Fits(2)) return Fault("join: operand past the page");
    int tmpl = Op(1);
    if (!IsTemplate(tmpl)) return Fault("join: no such unit");
    if (!ReactivateRosterUnit(tmpl) && !IsUnitInRoster(tmpl)) AddUnitFromTemplate(tmpl);
    g_nEventPc += 2;
    return 1;
}

namespace {

// -10007 (present 0) and -10077 (present 1).
int SetMembersPresent(int present) {
    // Leaving only clears nPresent; the record keeps its unit id, so ReactivateRosterUnit can find
    // it again.
    if (!Fits(2)) return Fault("members: operand past the page");
    int id = Op(1);
    // Unit id 0 marks a free slot: making free slots present would put empty members in the party.
    if (id != kAllMembers && !IsTemplate(id)) return Fault("members: no such unit");
    for (UnitRecord& unit : g_roster) {
        // With kAllMembers, leaving may touch free slots, as they are absent anyway, while
        // returning passes over records with unit id 0.
        bool chosen = id == kAllMembers ? (present == 0 || unit.nId != 0) : unit.nId == id;
        if (chosen) unit.nPresent = present;
    }
    g_nEventPc += 2;
    // Changing nPresent may open holes between members; this closes them and corrects the holders
    // of worn items.
    CompactRoster(kRosterCount);
    return 1;
}

}  // namespace

int RunMembersLeave(int) { return SetMembersPresent(0); }

int RunMembersReturn(int) { return SetMembersPresent(1); }

int RunRaiseStat(int) {
    if (!Fits(5)) return Fault("raise: operands past the page");
    int id = Op(1), stat = Op(2), amount = Op(3);
    if (!InRange(amount, -kMaxScriptAmount, kMaxScriptAmount)) return Fault("raise: amount out of range");
    // Starts at the first roster record, so an id that no record carries changes that record's
    // stats.
    UnitRecord* member = &g_roster[0];
    for (UnitRecord& unit : g_roster) {
        if (unit.nId == id) {
            member = &unit;
            break;
        }
    }
    // HP, SP and awakening change the member's base value, not the current HP or SP. Skill Points
    // belong to the whole party, so the id has no bearing on them. Any other stat changes nothing,
    // but the five words are still passed over.
    switch (stat) {
        case kStatAwakening:
        case kStatHp:
        case kStatSp:
            member->nBase[stat] = SaturatingAdd(member->nBase[stat], amount);
            break;
        case kSkillPointsStat:
            g_generalBlock.nSkillPoints = SaturatingAdd(g_generalBlock.nSkillPoints, amount);
            break;
        default:
            break;
    }
    g_nEventPc += 5;
    return 1;
}

int RunHealParty(int) {
    HealParty();
    g_nEventPc += 1;
    // Unlike the commands that end the pass, this lets the touch runner go straight on to the next
    // command in the same pass.
    return kScriptGoesOn;
}

// ---- traps and battles ------------------------------------------------------------------------

int RunTrapPopup(int) {
    if (!Fits(11)) return Fault("trap: operands past the page");
    int k = Op(1), popup = Op(2), f = Op(10);
    if (!InRange(popup, 0, kTrapPopupCount - 1)) return Fault("trap: popup out of range");
    if (k == 2 && !InRange(Op(4), -kMaxScriptAmount, kMaxScriptAmount)) return Fault("trap: amount out of range");
    // Checked before any effect, so a trap marked done neither hurts nor shows its popup again.
    if (RunningObjectDone()) return 0;
    // Reads kind and amount from words 3 and 4 at g_nEventPc, so the cursor must still stand on
    // the command.
    if (k == 2) ApplyTrapHpSp(g_nEventSlot);
    // Word 10 settles what becomes of the object: 1 takes it off the map in the live table, 2
    // leaves it there but done, including its saved floor state. Other values leave the trap ready
    // to spring again.
    if (f == 1) {
        g_objects[g_nEventSlot].nPresent = 0;
    } else if (f == 2) {
        MarkRunningObjectDone();
    }
    OpenEventPopup(popup, g_nEventSlot);
    return 1;
}

int RunBattleOptions(int) {
    if (!Fits(7)) return Fault("battle options: operands past the page");
    int sel = Op(1), a = Op(2), b = Op(3), c = Op(4), d = Op(5);
    // Each option is left in globals for a battle to come; nothing starts here. An unknown
    // selector sets nothing and its seven words are skipped.
    switch (sel) {
        case 1:
            if (!IsTemplate(a)) return Fault("battle options: no such unit");
            g_nReviveUnitId = a;
            g_nReviveOption = 1;
            break;
        case 2:
            g_nAutoBattle = 1;
            break;
        case 3: {
            const int ids[4] = {a, b, c, d};
            // All four ids are checked before the first is stored, so a fault leaves the earlier
            // forced party whole. -1 stands for an empty place.
            for (int id : ids)
                if (!IsEnemyOrNone(id)) return Fault("battle options: no such unit");
            for (int i = 0; i < 4; ++i) g_forcedPartyIds[i] = ids[i];
            g_nForcedParty = 1;
            break;
        }
        case 4:
            // The kind is tested first because it picks the table that limits the id: 0 for MIDI,
            // 1 for MP3.
            if (!InRange(a, 0, 1) || !InRange(b, 0, (a == 0 ? kMidiCount : kMp3Count) - 1))
                return Fault("battle options: music out of range");
            g_nForcedMusicKind = a;
            g_nForcedMusicId = b;
            g_nForcedMusic = 1;
            break;
        case 5:
            // -1 means no override, and RunEventBattle then takes the map from its own word 10.
            if (a < -1) return Fault("battle options: background out of range");
            g_nBattleBgYOverride = a;
            break;
        default:
            break;
    }
    g_nEventPc += 7;
    return 1;
}

namespace {

int RunEventBattle(int slot, int mode) {
    // In a scene the command has an eleventh word, the map; on a map it ends after the nine
    // enemies.
    int len = mode == g_nRunModeMap ? 10 : 11;
    if (g_nEventPc + len - 1 > kLastScriptWord) {
        ReportScriptFault("battle: enemies past the page", slot, g_nEventPc, kBattle);
        return 0;
    }
    for (int i = 0; i < kEventEnemyCount; ++i) {
        if (!IsEnemyOrNone(WordOf(slot, 1 + i))) {
            ReportScriptFault("battle: no such enemy", slot, g_nEventPc, kBattle);
            return 0;
        }
    }
    int map = WordOf(slot, 10);
    // The map word matters only in a scene without a background override. On a map, word 10
    // already belongs to the next command, so its value is read but not used.
    bool setMap = mode == g_nRunModeScene && g_nBattleBgYOverride == -1;
    if (setMap && !IsFixedMap(map)) {
        ReportScriptFault("battle: map out of range", slot, g_nEventPc, kBattle);
        return 0;
    }
    // Everything has been checked by now, so a faulty command changes no battle or scene state.
    for (int i = 0; i < kEventEnemyCount; ++i) g_eventEnemyIds[i] = WordOf(slot, 1 + i);
    if (mode == g_nRunModeMap) {
        g_nDungeonState = 1;
    } else {
        // State 0 with resume 1 makes UpdateEventScene keep the cursor when the scene returns,
        // instead of reloading the event and starting at word 0.
        g_nSceneResume = 1;
        g_nSceneState = 0;
        if (setMap) g_nMapId = map;
    }
    // Moved past the command before leaving, so the script resumes behind the battle and does not
    // fight it again.
    g_nEventPc += len;
    StartEncounterTransition(mode == g_nRunModeMap ? kScreenDungeon : kScreenEventScene);
    g_nBattleKind = 1;
    return 1;
}

int StartFloorBattle() {
    // Each battle uses up one of the floor's quota; once it is gone the command returns 0 and
    // starts nothing.
    if (g_nFloorBattleQuota < 1) return 0;
    g_nFloorBattleQuota -= 1;
    // Unlike an event battle, the script is dropped: cursor and slot go to 0, so nothing resumes
    // afterwards.
    g_nEventPc = 0;
    g_nEventSlot = 0;
    g_nStepsSinceBattle = 0;
    StartEncounterTransition(kScreenDungeon);
    g_nDungeonState = 1;
    g_nTalkPending = 0;
    return 1;
}

// Swaps two roster records and re-points their worn entries.
void SwapRosterSlots(int a, int b) {
    UnitRecord kept = g_roster[a];
    g_roster[a] = g_roster[b];
    g_roster[b] = kept;
    // An inventory entry names its holder by roster slot, so after the records move, each worn
    // entry must be given the new slot. Equip values outside the inventory, such as -1, are
    // skipped.
    for (int slot : {a, b}) {
        for (int e : g_roster[slot].nEquip)
            if (InRange(e, 0, GetInventoryCapacity() - 1)) g_inventory[e].nHolder = slot;
    }
}

}  // namespace

int RunBattle(int place) { return RunBattleCommand(g_nEventSlot, RunModeOf(place)); }

int RunFloorBattle(int place) { return RunBattleCommand(g_nEventSlot, RunModeOf(place)); }

void GiveEventItem(int setDone) {
    int item = Op(1);
    // From word 10, a full inventory sends the cursor to 12, the failure block, and a successful
    // gift to 16, behind it. The done word stays clear on failure, so a chest can be tried again.
    if (!AddItem(item)) {
        g_nEventPc += 2;  // onto the failure block: its message, then the end
        return;
    }
    if (item == kFastWalkItem) g_nFastWalk = 1;
    // Cleared first because strncpy writes no closing NUL when the name fills the whole count.
    std::memset(g_itemNameText, 0, sizeof g_itemNameText);
    std::strncpy(g_itemNameText, g_itemTable[item].szName, sizeof g_itemTable[item].szName - 1);
    if (setDone) MarkRunningObjectDone();
    g_nEventPc += 6;
}

int RunBattleCommand(int slot, int mode) {
    // Slot and cursor are checked here because the command word is read straight from the table.
    if (!InRange(slot, 0, kObjectSlots - 1) || !InRange(g_nEventPc, 0, kLastScriptWord)) return 0;
    switch (g_objects[slot].nScript[g_nEventPc]) {
        case kBattle: return RunEventBattle(slot, mode);
        // Floor battles exist only on a map; in a scene the word returns 0.
        case kFloorBattle: return mode == g_nRunModeMap ? StartFloorBattle() : 0;
        default: return 0;
    }
}

void ApplyTrapHpSp(int slot) {
    if (!InRange(slot, 0, kObjectSlots - 1)) return;
    int kind = WordOf(slot, 3), amount = WordOf(slot, 4);
    for (int i = 0; i < kPartySize; ++i) {
        UnitRecord& unit = g_roster[i];
        // Absent and dead members are passed over, so a healing amount cannot revive anyone.
        if (unit.nPresent != 1 || unit.nAilment[kAilmentDeath] != 0) continue;
        if (kind == kTrapHp) unit.nHp = SaturatingAdd(unit.nHp, amount);
        if (kind == kTrapSp) unit.nSp = SaturatingAdd(unit.nSp, amount);
        int maxHp = GetMaxHp(&unit), maxSp = GetMaxSp(&unit);
        // A trap cannot kill: 30 HP with an amount of -50 gives -20, which becomes 1. A positive
        // amount stops at the maximum, so 90 of 100 HP plus 25 gives 100.
        if (unit.nHp <= 0) {
            unit.nHp = 1;
        } else {
            if (unit.nHp > maxHp) unit.nHp = maxHp;
        }
        // The SP is kept within its range whatever became of the HP.
        if (unit.nSp > maxSp) unit.nSp = maxSp;
        if (unit.nSp < 0) unit.nSp = 0;
    }
}

int GetBestPartySkill(int skill) {
    // Stays -1 when no one is present, which is below a skill level of 0. Every present roster
    // member counts, not just the first kPartySize.
    int best = -1;
    for (const UnitRecord& unit : g_roster) {
        if (unit.nPresent != 1) continue;
        int level = GetPackedValue(unit.nSkillLevels, skill);
        if (level > best) best = level;
    }
    return best;
}

void CompactRoster(int count) {
    // Records from count on are left where they are, even if present.
    if (count > kRosterCount) count = kRosterCount;
    for (int i = 0; i < count; ++i) {
        if (g_roster[i].nPresent == 1) continue;
        // Every present member behind the hole passes through it; the last one swapped in is
        // the first of them, so they come out in front in their old order.
        for (int j = count - 1; j > i; --j)
            if (g_roster[j].nPresent == 1) SwapRosterSlots(i, j);
    }
}

int ReactivateRosterUnit(int tmpl) {
    if (!IsTemplate(tmpl)) return 0;
    // The template is a record number in g_unitDefinitions; the roster is searched by the unit id
    // stored in that record.
    int unitId = g_unitDefinitions[tmpl].nId;
    for (UnitRecord& unit : g_roster) {
        if (unit.nId != unitId) continue;
        // Already present counts as success, which keeps RunJoin from adding a second copy.
        if (unit.nPresent == 1) return 1;
        unit.nPresent = 1;
        // May move the record to another slot, after which unit refers to whatever was swapped in,
        // so it is not used again.
        CompactRoster(kRosterCount);
        return 1;
    }
    return 0;
}

int IsUnitInRoster(int unitId) { return RosterHasUnit(unitId); }

int AddUnitFromTemplate(int tmpl) {
    if (!IsTemplate(tmpl)) return 0;
    for (UnitRecord& unit : g_roster) {
        // A free slot has unit id 0. An absent member still has its id, so its record is not
        // overwritten.
        if (unit.nPresent == 1 || unit.nId != 0) continue;
        CopyUnitDefinition(&unit, tmpl);
        unit.nPresent = 1;
        // Must come before compacting, which can swap the new unit out of this slot.
        ApplyWeaponBonus(&unit);
        CompactRoster(kRosterCount);
        return 1;
    }
    // No free slot: the roster is unchanged.
    return 0;
}
