#include "battle/balance_sim.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "battle/battle_draw.h"
#include "battle/battle_end.h"
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "content/chapters.h"
#include "content/content_set.h"
#include "content/exp_curves.h"
#include "content/floors.h"
#include "content/items.h"
#include "content/map_objects.h"
#include "content/script_check.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script_commands.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "platform/kit.h"

namespace {

// Frames after which a fight counts as lost (a stalemate): far beyond any real battle.
const int kFrameLimit = 400000;
// The map slot a generated floor's record is put in while its fights run.
const int kGeneratedSlot = 0;
// The guardians are also fought this many levels under theirs.
const int kLevelsUnder = 3;

// Each member's weapon family: the first weapon, then the forms a player develops it into.
struct WeaponLine {
    int unit;
    int forms[4];
};
const WeaponLine kWeaponLines[] = {
    {32, {1, 2, 7, 90}},   {35, {10, 11, 14, 91}}, {5, {20, 21, 23, 92}}, {31, {30, 31, 33, 93}},
    {1, {40, 41, 43, 94}}, {2, {50, 50, 51, 52}},  {11, {4, 60, 62, 95}}, {12, {4, 60, 62, 95}},
    {80, {1, 2, 7, 90}},
};

// What the shops (and later the deep's chests) put on a member, by armour set.
const std::vector<std::vector<int>> kArmourSets = {
    {},
    {kItemTravellersClothes, kItemClothHood},
    {kItemLeatherArmour, kItemLeatherCap, kItemLeatherBoots},
    {kItemChainMail, kItemIronHelm, kItemIronLegguards, kItemWardRing},
    {kItemMithrilMail, kItemMithrilHelm, kItemMithrilGreaves, kItemWardRing},
};

const char* MapName(int map) {
    switch (map) {
        case 1: return "迷宮入口";
        case 2: return "地下1階";
        case 3: return "地下2階";
        case 4: return "地下3階";
        case 5: return "地下4階 古木の庭";
        case 6: return "地下5階 昇降機";
        case 7: return "地下10階 古の工房";
        case 32: return "地下21階 封印の墓所";
        case 33: return "地下24階 墓所の回廊";
        case 34: return "地下27階 姉の野営地";
        case 35: return "地下31階 深層の入口";
        case 36: return "地下35階 大階段";
        case 37: return "地下40階 揺らぐ回廊";
        case 38: return "地下44階 館の門";
        case 39: return "館 一階";
        case 40: return "館 二階";
        case 41: return "封印の間";
        case 42: return "星の回廊";
        case 43: return "古の王墓";
        case 44: return "王の中の王の玉座";
        default: return nullptr;
    }
}

std::string MapLabel(int map) {
    if (const char* name = MapName(map)) return name;
    char text[32];
    std::snprintf(text, sizeof text, "マップ%d", map);
    return text;
}

// A unit the content defines (the unused rows keep their blank name).
bool IsUnit(int id) {
    return id >= 1 && id < kUnitDefinitionCount && std::strcmp(g_unitDefinitions[id].szName, "NODATA") != 0;
}

std::string UnitName(int id) { return IsUnit(id) ? g_unitDefinitions[id].szName : "?"; }

// "A + 2 B": the named units in order of first appearance, with their counts.
std::string Lineup(const std::vector<int>& ids) {
    std::vector<std::pair<int, int>> counts;
    for (int id : ids) {
        if (!IsUnit(id)) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [id](const std::pair<int, int>& c) { return c.first == id; });
        if (it == counts.end()) {
            counts.push_back({id, 1});
        } else {
            it->second += 1;
        }
    }
    std::string text;
    for (const auto& [id, n] : counts) {
        if (!text.empty()) text += " + ";
        if (n > 1) text += std::to_string(n) + " ";
        text += UnitName(id) + " (" + std::to_string(g_unitDefinitions[id].nLevel) + ")";
    }
    return text;
}

// The names met in an encounter group, each once.
std::string GroupFoes(const FloorRecord::EncounterGroup& g) {
    std::vector<int> ids;
    for (int id : g.nUnits)
        if (IsUnit(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += "・";
        text += UnitName(id);
    }
    return text;
}

// The event battles a floor's scripts start: each distinct line-up once, with the member a
// battle option before it lets rise again (-1 none).
struct FoundBattle {
    std::vector<int> ids;
    int revive;
    bool guardian;
    bool operator==(const FoundBattle& o) const { return ids == o.ids && revive == o.revive; }
};
// A guardian is drawn as one, or its fall leads into a chapter's closing scene; a fight of
// someone else (the cage's guards) is a skirmish on the way.
struct BattleFinder {
    std::vector<FoundBattle> battles;
    int revive = -1;
    bool guardian = false;
    static void Visit(const int* command, void* context) {
        auto* self = static_cast<BattleFinder*>(context);
        if (command[0] == kBattleOptions && command[1] == 1) self->revive = command[2];
        if (command[0] == kLeave && command[1] == kScreenEventScene) {
            for (FoundBattle& b : self->battles)
                if (b.ids == self->lastIds) b.guardian = true;
        }
        if (command[0] != kBattle) return;
        FoundBattle found{std::vector<int>(command + 1, command + 1 + kEventEnemyCount), self->revive, self->guardian};
        self->lastIds = found.ids;
        self->revive = -1;
        auto same = std::find(self->battles.begin(), self->battles.end(), found);
        if (same == self->battles.end()) {
            self->battles.push_back(found);
        } else {
            same->guardian = same->guardian || found.guardian;
        }
    }
    void Scan(const EventRecord& record) {
        int script[kScriptWords];
        std::memcpy(script, record.nScript, sizeof script);
        if (record.nKind == 4) script[kLastScriptWord] = 0;  // a kind-4 object keeps its item there
        revive = -1;
        guardian = record.nSpriteRow == mini::kGuardian;
        lastIds.clear();
        VisitScriptCommands(script, kScriptHostMap, Visit, this);
    }
    std::vector<int> lastIds;
};

const FloorRecord& FloorOf(const BalanceCase& c) {
    if (c.generatedFloor >= 0) return GeneratedFloorBank()[0][c.generatedFloor];
    return GetContentSet().floors[c.map];
}

// A lone boss stands where the floor's own code would put it: a 64-pixel-tall one in slot 5,
// any other in slot 12.
std::vector<int> LoneBoss(int id) {
    std::vector<int> ids(kEventEnemyCount, -1);
    const bool tall = IsUnit(id) && g_unitDefinitions[id].nCellHeight == 64;
    ids[tall ? 1 : kEventEnemyCount - 1] = id;
    return ids;
}

void EquipArmour(UnitRecord& u, int rosterSlot, int set, const std::vector<int>& gear = {}) {
    if (gear.empty() && (set <= 0 || set >= static_cast<int>(kArmourSets.size()))) return;
    int slot = 0;
    for (int item : gear.empty() ? kArmourSets[set] : gear) {
        if (item <= 0 || item >= kItemCount || slot >= kEquipSlotCount) continue;
        InventoryEntry entry{item, -1, 0, 0, -1, slot};
        EquipItem(&u, &entry, g_itemTable, rosterSlot, slot);
        ++slot;
    }
    for (int& e : u.nEquip) e = -1;  // the scratch entries are gone; the bonuses stay
}

// The table's party of the stage: every member at the level, in the stage's armour.
std::vector<RoadMember> TableParty(const BalanceStage& stage, int level) {
    std::vector<RoadMember> party;
    for (int id : stage.party) party.push_back({id, level, stage.armour});
    return party;
}

// The party of the pace table (every member at the level, the stage's gear), or the one the
// road brings (each member at its own level in its own armour, the weapons as found).
void PrepareParty(const BalanceStage& stage, int level, bool road, const std::vector<RoadMember>* own = nullptr) {
    ClearRoster();
    std::vector<RoadMember> members;
    if (own) {
        members = *own;
        road = true;
    } else if (road && !stage.road.empty()) {
        members = stage.road;
    } else {
        members = TableParty(stage, level);
        road = false;
    }
    int slot = 0;
    for (const RoadMember& m : members) {
        if (slot >= kPartySize || !IsUnit(m.unit)) continue;
        UnitRecord& u = g_roster[slot];
        CopyUnitDefinition(&u, m.unit);
        u.nPresent = 1;
        RaiseToLevel(&u, m.level);
        if (!road) {
            for (const WeaponLine& line : kWeaponLines) {
                if (line.unit != m.unit) continue;
                u.nWeapon = line.forms[std::clamp(stage.weaponForm, 0, 3)];
            }
            if (u.nWeapon >= 0 && u.nWeapon < kWeaponCount)
                u.nWeaponLevel = std::min(stage.weaponLevel, g_weaponTable[u.nWeapon].nMaxLevel);
        }
        ApplyWeaponBonus(&u);
        EquipArmour(u, slot, m.armour, m.gear);
        u.nHp = GetMaxHp(&u);
        u.nSp = GetMaxSp(&u);
        ++slot;
    }
}

struct FightResult {
    bool won;
    int turns;
    int hp, maxHp;
    int exp, gold;
};

FightResult Fight(const BalanceCase& c, int seed) {
    ResetBattleState();
    ResetEncounterState();
    for (AnimationRecord& a : g_effectAnimations) a.playing = 0;
    if (c.group >= 0) {
        FloorRecord floor = FloorOf(c);
        floor.nFierceTotal = -1;  // plain groups: no fierce individual, no stranger
        floor.nStranger = -1;
        floor.nChaser = -1;
        // The case's group is the one met, whatever the leader's level would choose.
        for (int g = 0; g < kEncounterGroupCount; ++g) floor.groups[g].nMinLevel = g == c.group ? 1 : 999;
        g_nMapId = c.generatedFloor >= 0 ? kGeneratedSlot : c.map;
        g_floorRecords[g_nMapId] = floor;
        g_nBattleKind = 0;
    } else {
        g_nMapId = c.generatedFloor >= 0 ? kGeneratedSlot : c.map;
        g_floorRecords[g_nMapId] = FloorOf(c);
        g_nBattleKind = 1;
        for (int i = 0; i < kEventEnemyCount; ++i)
            g_eventEnemyIds[i] = i < static_cast<int>(c.enemies.size()) ? c.enemies[i] : -1;
    }
    g_nAutoBattle = 1;
    if (IsUnit(c.reviveUnit)) {
        g_nReviveOption = 1;
        g_nReviveUnitId = c.reviveUnit;
    }
    g_nScreenActive[kScreenBattle] = 1;
    std::srand(static_cast<unsigned>(seed));
    g_nBattlePhase = kPhaseSetup;
    UpdateBattle();
    g_nFadeInRequest = 0;
    FightResult r{false, 0, 0, 0, 0, 0};
    for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) {
        if (!IsPresent(s)) continue;
        r.exp += g_combatants[s].nExp;
        r.gold += g_combatants[s].nGoldReward;
    }
    g_nPadButtons = kPadDecide;  // every banner and count hurried along
    for (int i = 0; i < kFrameLimit && g_nBattlePhase != kPhaseVictory && g_nBattlePhase != kPhaseWiped; ++i) {
        UpdateBattle();
        ClearButtonPresses();
        // The draw steps the animations that the action's phases wait on (nothing reaches the
        // screen); the count-down waits on none, so its frames go undrawn.
        if (g_nBattlePhase != kPhaseCountdown) DrawBattle();
    }
    g_nPadButtons = 0;
    r.won = g_nBattlePhase == kPhaseVictory;
    for (int s = 0; s < kPartySize; ++s) {
        if (!IsPresent(s)) continue;
        r.turns = std::max(r.turns, g_battleStatus[s].T);
        r.maxHp += GetMaxHp(&g_combatants[s]);
        if (r.won) r.hp += std::max(0, g_combatants[s].nHp);
    }
    return r;
}

std::string Fixed(double v, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    return text;
}

}  // namespace

const std::vector<BalanceStage>& BalanceStages() {
    // The shifting floors are met at the levels the guild's desk names for their reaches: their
    // groups, bosses, chasers and strangers by a party whose every member has that level.
    // The table: the party the story gives (hero, リゼル, ピコ, エルネ: the first four to join, whom
    // a plain player keeps in front), every member at the level the people on the way name for
    // the guardian (content/chapters.h, kNamedLevels), the weapons as found, the armour the
    // shops sell by then. The road: the same party as the keyed campaign player reaches each
    // guardian (tests/campaign), the median of its plays.
    static const std::vector<BalanceStage> stages = {
        // name                  arrival (the road's mean) guardian (the named level) form wlv armour party, road
        {"第一章", 1, 5, 0, 0, 0, {32, 35},
         {{32, 5, 0}, {35, 5, 0}}, {{32, 1, 0}, {35, 1, 0}}},
        {"第二章", 6, 7, 0, 0, 0, {32, 35, 5},
         {{32, 8, 0}, {35, 8, 0}, {5, 7, 0}}, {{32, 6, 0}, {35, 6, 0}}},
        {"第三章", 9, 11, 0, 0, 0, {32, 35, 5},
         {{32, 14, 1}, {35, 14, 0}, {5, 14, 0}}, {{32, 9, 1}, {35, 9, 0}, {5, 8, 0}}},
        {"第四章", 14, 14, 0, 0, 1, {32, 35, 5, 31},
         {{32, 18, 3}, {35, 18, 1}, {5, 18, 0}, {31, 16, 0}}, {{32, 15, 3}, {35, 15, 1}, {5, 15, 0}, {31, 12, 0}}},
        {"第五章", 19, 21, 0, 0, 2, {32, 35, 5, 31},
         {{32, 27, 3}, {35, 27, 3}, {5, 28, 2}, {31, 27, 0}}, {{32, 18, 3}, {35, 18, 3}, {5, 18, 2}, {31, 17, 0}}},
        {"第六章", 25, 25, 0, 0, 3, {32, 35, 5, 31},
         {{32, 29, 3}, {35, 29, 3}, {5, 29, 3}, {31, 29, 2}}, {{32, 28, 3}, {35, 28, 3}, {5, 28, 3}, {31, 27, 2}}},
        {"第七章", 27, 27, 0, 0, 3, {32, 35, 5, 31},
         {{32, 32, 3}, {35, 33, 3}, {5, 33, 3}, {31, 33, 3}}, {{32, 29, 3}, {35, 30, 3}, {5, 30, 3}, {31, 30, 3}}},
        {"第八章", 30, 30, 0, 0, 3, {32, 35, 5, 31},
         {{32, 33, 3}, {35, 35, 3}, {5, 35, 3}, {31, 35, 3}}, {{32, 32, 3}, {35, 34, 3}, {5, 34, 3}, {31, 33, 3}}},
        {"第九章", 33, 33, 0, 0, 3, {32, 35, 5, 31},
         {{32, 36, 3}, {35, 38, 3}, {5, 39, 3}, {31, 40, 3}}, {{32, 34, 3}, {35, 35, 3}, {5, 36, 3}, {31, 36, 3}}},
        {"第十章", 36, 36, 0, 0, 3, {32, 35, 5, 31},
         {{32, 37, 3}, {35, 39, 3}, {5, 42, 3}, {31, 43, 3}}, {{32, 36, 3}, {35, 38, 3}, {5, 41, 3}, {31, 41, 3}}},
        {"蜃気楼の館", 38, 41, 0, 0, 3, {32, 35, 5, 31},
         {{32, 39, 3}, {35, 42, 3}, {5, 49, 3}, {31, 49, 3}}, {{32, 37, 3}, {35, 40, 3}, {5, 43, 3}, {31, 44, 3}}},
        {"終章", 42, 43, 0, 0, 3, {32, 35, 5, 31},
         {{32, 39, 3}, {35, 43, 3}, {5, 51, 3}, {31, 51, 3}}, {{32, 39, 3}, {35, 42, 3}, {5, 51, 3}, {31, 50, 3}}},
        {"王の中の王への道 星の回廊", 44, 44, 0, 0, 3, {32, 35, 5, 31},
         {{32, 40, 3}, {35, 43, 3}, {5, 53, 3}, {31, 52, 3}}, {{32, 40, 3}, {35, 43, 3}, {5, 52, 3}, {31, 51, 3}}},
        {"王の中の王への道 古の王墓", 46, 46, 0, 0, 3, {32, 35, 5, 31},
         {{32, 41, 3}, {35, 45, 3}, {5, 56, 3}, {31, 55, 3}}, {{32, 40, 3}, {35, 43, 3}, {5, 53, 3}, {31, 53, 3}}},
        {"王の中の王への道 玉座の間", 48, 48, 0, 0, 3, {32, 35, 5, 31},
         {{32, 41, 3}, {35, 46, 3}, {5, 58, 3}, {31, 57, 3}}, {{32, 41, 3}, {35, 45, 3}, {5, 57, 3}, {31, 56, 3}}},
        {"揺らぐ迷宮 1-10", kReachLevels[0], kReachLevels[0], 0, 0, 2, {32, 35, 5, 31}, {}},
        {"揺らぐ迷宮 11-20", kReachLevels[1], kReachLevels[1], 0, 0, 3, {32, 35, 5, 31}, {}},
        {"揺らぐ迷宮 21-30", kReachLevels[2], kReachLevels[2], 0, 0, 3, {32, 35, 5, 31}, {}},
        {"揺らぐ迷宮 31-40", kReachLevels[3], kReachLevels[3], 0, 0, 3, {32, 35, 5, 31}, {}},
        {"揺らぐ迷宮 41-45", kReachLevels[4], kReachLevels[4], 0, 0, 3, {32, 35, 5, 31}, {}},
        {"揺らぐ迷宮 46-50", kReachLevels[5], kReachLevels[5], 0, 0, 3, {32, 35, 5, 31}, {}},
    };
    return stages;
}

int StageOfMap(int map) {
    switch (map) {
        case 1: case 2: return 0;
        case 3: return 1;
        case 4: case 5: return 2;
        case 6: case 7: return 3;
        case 32: case 33: return 4;
        case 34: return 5;
        case 35: return 6;
        case 36: return 7;
        case 37: return 8;
        case 38: return 9;
        case 39: case 40: return 10;
        case 41: return 11;
        case 42: return 12;
        case 43: return 13;
        case 44: return 14;
        default: return -1;
    }
}

int ArrivalLevel(int map) {
    const int stage = StageOfMap(map);
    if (stage < 0) return 1;
    // A chapter's later floors are reached some levels on.
    switch (map) {
        case 5: return 11;
        case 7: return 15;
        case 33: return 22;
        case 40: return 40;
        default: return BalanceStages()[static_cast<size_t>(stage)].arrival;
    }
}

// The story's stages come first; the shifting floors' after them.
const int kStoryStages = 15;
int StageOfGeneratedFloor(int floor) { return kStoryStages + (floor >= 45 ? 5 : floor / 10); }

std::vector<BalanceCase> BalanceCases() {
    std::vector<BalanceCase> cases;
    const ContentSet& set = GetContentSet();
    const std::vector<BalanceStage>& stages = BalanceStages();
    // The fixed floors of the story, in the order the story reaches them.
    std::vector<int> maps;
    for (int m = 1; m < kMapSlots; ++m)
        if (StageOfMap(m) >= 0) maps.push_back(m);
    std::stable_sort(maps.begin(), maps.end(), [](int a, int b) { return StageOfMap(a) < StageOfMap(b); });
    for (int m : maps) {
        const int stage = StageOfMap(m);
        const FloorRecord& floor = set.floors[m];
        for (int g = 0; g < kEncounterGroupCount; ++g) {
            const FloorRecord::EncounterGroup& group = floor.groups[g];
            if (GroupFoes(group).empty()) continue;
            BalanceCase c;
            c.label = MapLabel(m) + " 群れ" + std::to_string(g);
            c.foes = GroupFoes(group);
            c.stage = stage;
            c.level = std::max(ArrivalLevel(m), group.nMinLevel);
            c.map = m;
            c.group = g;
            cases.push_back(c);
        }
        BattleFinder finder;
        for (const EventRecord& r : set.floorStates[m]) finder.Scan(r);
        for (const EventRecord& r : set.mapPoints[m]) finder.Scan(r);
        for (const FoundBattle& battle : finder.battles) {
            BalanceCase c;
            c.label = MapLabel(m);
            c.foes = Lineup(battle.ids);
            c.reviveUnit = battle.revive;
            c.guardian = battle.guardian;
            c.stage = stage;
            c.level = stages[stage].guardian;
            c.kind = BalanceCase::kGuardian;
            c.map = m;
            c.enemies = battle.ids;
            cases.push_back(c);
        }
    }
    // The shifting floors, reach by reach: the groups of its first floor, then its boss, its
    // chaser and its stranger wherever they stand.
    std::set<int> seenStrangers;
    for (int first : {0, 10, 20, 30, 40, 45}) {
        const int stage = StageOfGeneratedFloor(first);
        const int last = first == 40 ? 44 : first == 45 ? 49 : first + 9;
        const FloorRecord& head = GeneratedFloorBank()[0][first];
        for (int g = 0; g < kEncounterGroupCount; ++g) {
            if (GroupFoes(head.groups[g]).empty()) continue;
            BalanceCase c;
            c.label = std::string(stages[stage].name) + " 群れ" + std::to_string(g);
            c.foes = GroupFoes(head.groups[g]);
            c.stage = stage;
            c.level = std::max(stages[stage].arrival, head.groups[g].nMinLevel);
            c.generatedFloor = first;
            c.group = g;
            cases.push_back(c);
        }
        for (int f = first; f <= last; ++f) {
            const FloorRecord& floor = GeneratedFloorBank()[0][f];
            auto special = [&](int id, const char* what, BalanceCase::Kind kind) {
                if (!IsUnit(id)) return;
                BalanceCase c;
                c.label = std::string(stages[stage].name) + " " + what + " (" + std::to_string(f + 1) + "階)";
                c.enemies = LoneBoss(id);
                c.foes = Lineup(c.enemies);
                c.stage = stage;
                c.level = stages[stage].guardian;
                c.kind = kind;
                c.generatedFloor = f;
                cases.push_back(c);
            };
            special(floor.nFloorBoss, "ボス", BalanceCase::kReachBoss);
            special(floor.nChaser, "追跡者", BalanceCase::kChaser);
            if (seenStrangers.insert(floor.nStranger).second) special(floor.nStranger, "異邦人", BalanceCase::kStranger);
        }
    }
    for (BalanceCase& c : cases) {
        for (int id : c.enemies)
            if (IsUnit(id)) c.strongest = std::max(c.strongest, g_unitDefinitions[id].nLevel);
        if (c.kind == BalanceCase::kGuardian) c.label += c.guardian ? " 守護者" : " 小競り合い";
        if (IsUnit(c.reviveUnit)) c.label += " (" + UnitName(c.reviveUnit) + "復活あり)";
    }
    return cases;
}

// The fights are silent: while they run, the loaded sounds and tracks are put aside (a battle
// starts its music at every set-up, which would cost more than the fight).
class Silence {
public:
    Silence() {
        std::memcpy(se_, g_seHandles, sizeof se_);
        std::memcpy(mp3_, g_mp3Handles, sizeof mp3_);
        std::memcpy(midi_, g_midiHandles, sizeof midi_);
        for (int& h : g_seHandles) h = -1;
        for (int& h : g_mp3Handles) h = -1;
        for (int& h : g_midiHandles) h = -1;
    }
    ~Silence() {
        std::memcpy(g_seHandles, se_, sizeof se_);
        std::memcpy(g_mp3Handles, mp3_, sizeof mp3_);
        std::memcpy(g_midiHandles, midi_, sizeof midi_);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    int se_[kSeCount];
    int mp3_[kMp3Count];
    int midi_[kMidiCount];
};

namespace {

BalanceOutcome RunCase(const BalanceCase& c, int level, bool road, int seeds, int firstSeed,
                       const std::vector<RoadMember>* own = nullptr) {
    BalanceOutcome out;
    const BalanceStage& stage = BalanceStages()[static_cast<size_t>(c.stage)];
    Silence silence;
    KitSetDrawingOff(1);
    double turns = 0, hp = 0, exp = 0, gold = 0;
    for (int k = 0; k < seeds; ++k) {
        PrepareParty(stage, level, road, own);
        FightResult r = Fight(c, firstSeed + k);
        out.fights += 1;
        out.wins += r.won ? 1 : 0;
        turns += r.turns;
        hp += r.maxHp > 0 ? 100.0 * r.hp / r.maxHp : 0;
        exp += r.exp;
        gold += r.gold;
    }
    KitSetDrawingOff(0);
    ResetBattleState();
    ClearRoster();
    if (out.fights > 0) {
        out.turns = turns / out.fights;
        out.hpLeft = hp / out.fights;
        out.exp = exp / out.fights;
        out.gold = gold / out.fights;
    }
    return out;
}

}  // namespace

BalanceOutcome RunBalanceCase(const BalanceCase& c, int level, int seeds, int firstSeed) {
    return RunCase(c, level, false, seeds, firstSeed);
}

BalanceOutcome RunBalanceCaseWithParty(const BalanceCase& c, const std::vector<RoadMember>& party, int seeds,
                                       int firstSeed) {
    return RunCase(c, c.level, true, seeds, firstSeed, &party);
}

BalanceOutcome RunBalanceCaseOnRoad(const BalanceCase& c, int seeds, int firstSeed) {
    // The road's members bring their own levels; the case's level is that of the table party
    // that stands in for a stage without a road.
    return RunCase(c, c.level, true, seeds, firstSeed);
}

std::string RoadLevels(const BalanceStage& stage) {
    std::string text;
    for (const RoadMember& m : stage.road) text += (text.empty() ? "" : "/") + std::to_string(m.level);
    return text;
}

std::vector<RoadMember> RoadPartyAtMean(const BalanceStage& stage, int mean) {
    if (stage.road.empty()) return TableParty(stage, mean);
    std::vector<RoadMember> party = stage.road;
    const int shift = mean - RoadMeanLevel(stage);
    for (RoadMember& m : party) m.level = std::max(1, m.level + shift);
    return party;
}

int NamedLevelOfCase(const BalanceCase& c) {
    if (c.generatedFloor >= 0) {
        const int reach = c.stage - kStoryStages;
        return reach >= 0 && reach < 6 ? kReachLevels[reach] : 0;
    }
    return c.guardian ? NamedLevelOf(c.map) : 0;
}

BalanceOutcome RunBalanceCaseAtMean(const BalanceCase& c, int mean, int seeds, int firstSeed) {
    const BalanceStage& stage = BalanceStages()[static_cast<size_t>(c.stage)];
    return RunBalanceCaseWithParty(c, RoadPartyAtMean(stage, mean), seeds, firstSeed);
}

std::string BalanceNamedLevelsMarkdown(int seeds) {
    std::string text = "| where | foes (level) | named Lv | party at it | wins at the named Lv | wins from 3 under to 3 over | lowest Lv won 50% |\n";
    text += "|---|---|---:|---|---:|---|---:|\n";
    for (const BalanceCase& c : BalanceCases()) {
        const int named = NamedLevelOfCase(c);
        if (named <= 0 || c.kind == BalanceCase::kEncounter) continue;
        const BalanceStage& stage = BalanceStages()[static_cast<size_t>(c.stage)];
        std::string sweep;
        int lowest = 0;
        int atNamed = 0;
        for (int level = named - 3; level <= named + 3; ++level) {
            if (level < 1) continue;
            const int won = RunBalanceCaseAtMean(c, level, seeds).WinPercent();
            if (level == named) atNamed = won;
            if (won >= 50 && lowest == 0) lowest = level;
            if (won < 50) lowest = 0;  // the lowest level from which on every level wins
            sweep += (sweep.empty() ? "" : " ") + std::to_string(level) + ":" + std::to_string(won) + "%";
        }
        std::string party;
        for (const RoadMember& m : RoadPartyAtMean(stage, named))
            party += (party.empty() ? "" : "/") + std::to_string(m.level);
        const std::string line = "| " + c.label + " | " + c.foes + " | " + std::to_string(named) + " | " + party + " | " +
                                 std::to_string(atNamed) + "% | " + sweep + " | " +
                                 (lowest > 0 ? std::to_string(lowest) : "-") + " |";
        text += KitCp932ToUtf8(line.c_str()) + "\n";
    }
    return text;
}

std::vector<RoadMember> PartyMeetingGroup(const BalanceCase& c) {
    const BalanceStage& stage = BalanceStages()[static_cast<size_t>(c.stage)];
    if (stage.arriving.empty()) return TableParty(stage, c.level);
    std::vector<RoadMember> party = stage.arriving;
    const int behind = c.level - party.front().level;
    if (behind > 0)
        for (RoadMember& m : party) m.level += behind;
    return party;
}

int MeanLevel(const std::vector<int>& levels) {
    int sum = 0;
    for (int level : levels) sum += level;
    const int n = static_cast<int>(levels.size());
    return n > 0 ? (sum + n / 2) / n : 0;
}

int RoadMeanLevel(const BalanceStage& stage) {
    if (stage.road.empty()) return stage.guardian;
    std::vector<int> levels;
    for (const RoadMember& m : stage.road) levels.push_back(m.level);
    return MeanLevel(levels);
}

std::string BalanceTableMarkdown(int seeds, bool onlyBosses, bool onlyRoad) {
    std::string text;
    text += "| where | foes (level) | party | Lv | wins | turns | HP left | EXP each | gold | fights a level |\n";
    text += "|---|---|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const BalanceCase& c : BalanceCases()) {
        if (onlyBosses && (c.kind == BalanceCase::kEncounter || (c.kind == BalanceCase::kGuardian && !c.guardian))) continue;
        const BalanceStage& stage = BalanceStages()[static_cast<size_t>(c.stage)];
        std::vector<int> levels = {c.level};
        // A guardian is also fought a few levels under its own, to show it is a real fight, and
        // by the party the road brings (level -1 below).
        if (c.kind != BalanceCase::kEncounter && c.strongest >= c.level - 2 && c.level - kLevelsUnder >= 1)
            levels.push_back(c.level - kLevelsUnder);
        if (c.guardian && !stage.road.empty()) levels.push_back(-1);
        if (onlyRoad) levels = c.guardian && !stage.road.empty() ? std::vector<int>{-1} : std::vector<int>{};
        for (int level : levels) {
            const bool road = level < 0;
            const bool group = c.kind == BalanceCase::kEncounter;
            BalanceOutcome o = road    ? RunBalanceCaseOnRoad(c, seeds)
                               : group ? RunBalanceCaseWithParty(c, PartyMeetingGroup(c), seeds)
                                       : RunBalanceCase(c, level, seeds);
            if (road) level = RoadMeanLevel(stage);
            const int members = static_cast<int>(std::min<size_t>(stage.party.size(), kPartySize));
            const double each = members > 0 ? o.exp / members : 0;
            const int span = ComputeCurveExp(100, level + 1) - ComputeCurveExp(100, level);
            std::string party;
            for (int id : stage.party) party += (party.empty() ? "" : "・") + UnitName(id);
            std::string where = c.label;
            std::string levelText = std::to_string(level);
            if (road || group) {
                if (road) where += " (道中)";
                const std::vector<RoadMember> meeting = road ? stage.road : PartyMeetingGroup(c);
                party.clear();
                levelText.clear();
                for (const RoadMember& m : meeting) {
                    party += (party.empty() ? "" : "・") + UnitName(m.unit);
                    levelText += (levelText.empty() ? "" : "/") + std::to_string(m.level);
                }
            } else if (level != c.level) {
                where += " (3 Lv 下)";
            }
            const std::string line = "| " + where + " | " + c.foes + " | " + party + " | " + levelText +
                                     " | " + std::to_string(o.WinPercent()) + "% | " + Fixed(o.turns, 1) + " | " +
                                     Fixed(o.hpLeft, 0) + "% | " + Fixed(each, 0) + " | " + Fixed(o.gold, 0) + " | " +
                                     (each > 0 ? Fixed(span / each, 1) : "-") + " |";
            text += KitCp932ToUtf8(line.c_str()) + "\n";
        }
    }
    return text;
}

namespace {

// The foes a random encounter places on average: slot 5 always, the others now and then.
double MeanEncounterSize() {
    double n = 0;
    for (int slot : {5, 6, 4, 7, 10, 8, 11, 9}) n += slot == 5 ? 1.0 : (100 / (2 * slot)) / 100.0;
    return n;
}

// The mean EXP and gold of one unit drawn from a group.
void GroupRewards(const FloorRecord::EncounterGroup& g, double* exp, double* gold) {
    double e = 0, m = 0;
    int n = 0;
    for (int id : g.nUnits) {
        if (!IsUnit(id)) continue;
        e += g_unitDefinitions[id].nExp;
        m += g_unitDefinitions[id].nGoldReward;
        ++n;
    }
    *exp = n > 0 ? e / n : 0;
    *gold = n > 0 ? m / n : 0;
}

}  // namespace

std::string BalancePaceMarkdown() {
    std::string text;
    text += "| chapter | floors | Lv | EXP to climb | EXP a fight (each) | gold a fight | guardian EXP (each) | fights | gold won |\n";
    text += "|---|---|---|---:|---:|---:|---:|---:|---:|\n";
    const ContentSet& set = GetContentSet();
    const std::vector<BalanceStage>& stages = BalanceStages();
    std::vector<BalanceCase> cases = BalanceCases();
    double carried = 0;  // the last guardian's EXP, which pays for the next climb first
    for (int stage = 0; stage < kStoryStages; ++stage) {
        const BalanceStage& st = stages[static_cast<size_t>(stage)];
        const int members = static_cast<int>(std::min<size_t>(st.party.size(), kPartySize));
        // The party climbs from its arrival to the guardian's level, fighting the groups of
        // the chapter's floors that its level meets, the guardian's EXP counted at the end.
        const double need = ComputeCurveExp(100, st.guardian) - ComputeCurveExp(100, st.arrival);
        double guardianExp = 0, guardianGold = 0;
        for (const BalanceCase& c : cases) {
            if (c.stage != stage || c.kind != BalanceCase::kGuardian) continue;
            for (int id : c.enemies) {
                if (!IsUnit(id)) continue;
                guardianExp += g_unitDefinitions[id].nExp / static_cast<double>(members);
                guardianGold += g_unitDefinitions[id].nGoldReward;
            }
        }
        std::string floors;
        double fights = 0, gold = 0, have = carried, sumExp = 0, sumGold = 0;
        carried = guardianExp;
        int samples = 0;
        // Level by level: the groups the floors of the chapter hold at that level, in turn.
        for (int level = st.arrival; level < st.guardian; ++level) {
            double e = 0, g = 0;
            int n = 0;
            for (int m = 1; m < kMapSlots; ++m) {
                if (StageOfMap(m) != stage || ArrivalLevel(m) > level) continue;
                const FloorRecord& f = set.floors[m];
                int group = -1;
                for (int k = 0; k < kEncounterGroupCount; ++k)
                    if (level >= f.groups[k].nMinLevel && !GroupFoes(f.groups[k]).empty()) group = k;
                if (group < 0) continue;
                double ge, gg;
                GroupRewards(f.groups[group], &ge, &gg);
                e += ge;
                g += gg;
                ++n;
            }
            if (n == 0) continue;
            const double each = MeanEncounterSize() * e / n / members, purse = MeanEncounterSize() * g / n;
            const double span = ComputeCurveExp(100, level + 1) - ComputeCurveExp(100, level);
            // The last guardian's share pays for the first levels.
            double left = span;
            if (have > 0) {
                const double used = std::min(have, left);
                have -= used;
                left -= used;
            }
            if (left > 0) {
                fights += left / each;
                gold += left / each * purse;
            }
            sumExp += each;
            sumGold += purse;
            ++samples;
        }
        for (int m = 1; m < kMapSlots; ++m)
            if (StageOfMap(m) == stage && MapName(m)) floors += std::string(floors.empty() ? "" : "、") + MapName(m);
        const std::string line = "| " + std::string(st.name) + " | " + floors + " | " + std::to_string(st.arrival) + "→" +
                                 std::to_string(st.guardian) + " | " + Fixed(need, 0) + " | " +
                                 Fixed(samples ? sumExp / samples : 0, 0) + " | " + Fixed(samples ? sumGold / samples : 0, 0) +
                                 " | " + Fixed(guardianExp, 0) + " | " + Fixed(fights, 0) + " | " +
                                 Fixed(gold + guardianGold, 0) + " |";
        text += KitCp932ToUtf8(line.c_str()) + "\n";
    }
    return text;
}
