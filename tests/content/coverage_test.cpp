// Coverage of the content: following the scripts from a new game (the walk of
// tests/content/campaign_walk.h), every script command is used by a script they lead to, every
// special can be learned, every weapon development can be paid for, every item can be had
// somewhere, the shifting floors have their fierce individuals, chasers and strangers, and every
// free scenario is a real scene with a way out. Which screens and places a player reaches is
// proved by playing with the keys (tests/journey/ways_home_test.cpp, town_keys_test.cpp).
//
// Each failure names what is missing, so that it is easy to fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/special_records.h"
#include "content/chapters.h"
#include "battle/specials.h"
#include "content/facilities.h"
#include "content/floors.h"
#include "content/items.h"
#include "content/script_check.h"
#include "content/shops.h"
#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script_commands.h"
#include "frame/frame_step.h"
#include "frame/screen_table.h"
#include "menu/camp_menu.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "tests/content/campaign_walk.h"
#include "tests/content/content_checks.h"
#include "tests/harness/harness.h"

namespace {

const int kCreatedAdventurer = 80;
const int kFreeScenarioCategory = kFacilityFreeScenario;

// Items nobody can have, each with its reason.
const std::map<int, const char*> kNotObtainable = {};

std::string ItemName(int id) { return std::to_string(id) + " " + harness::ToUtf8(g_itemTable[id].szName); }
std::string Utf8(const char* cp932) { return harness::ToUtf8(cp932); }

bool IsUsedItem(int id) { return g_itemTable[id].nKind != kItemKindNone && !IsNoData(g_itemTable[id].szName); }

// Everything a player can buy or be given along the campaign.
std::set<int> ObtainableItems(const ScriptWalk& r) {
    std::set<int> items = r.items;
    for (int shop : r.shops) {
        if (!IsOpenableShop(shop)) continue;
        for (int good : ShopTable()[shop].nGoods)
            if (good > 0) items.insert(good);
    }
    return items;
}

// The members a party can hold: the companions who join, and the adventurer the hub's
// character creation makes.
std::set<int> PartyUnits(const ScriptWalk& r) {
    std::set<int> units = r.units;
    units.insert(kCreatedAdventurer);
    return units;
}

class Coverage : public ::testing::Test {
protected:
    void SetUp() override { harness::ResetToTitle(); }
};

// The words of the command table that no script of the walk runs.
std::string UnusedCommands(const ScriptWalk& r) {
    std::ostringstream unused;
    for (int i = 0; i < g_nScriptCommandCount; ++i)
        if (!r.words.count(g_scriptCommands[i].word)) unused << g_scriptCommands[i].word << " ";
    return unused.str();
}

TEST_F(Coverage, EveryScriptCommandIsUsedByAScriptAPlayerReaches) {
    EXPECT_EQ(UnusedCommands(WalkTheScripts()), "") << "script commands (words of event/script_commands.h) that no script of the walk runs";
}

// A special is learned by a member whose dominant element is the special's: with that
// element's tome, or in battle when the member's element is strong enough for the mana roll.
std::string UnlearnableSpecials(const ScriptWalk& r) {
    std::set<int> items = ObtainableItems(r);
    std::set<int> party = PartyUnits(r);
    // The elements the party's members can lean on. The created adventurer chooses its own:
    // any of the seven from the creation's attribute points, or none at all.
    std::set<int> elements;
    std::set<int> inBattle;  // elements whose specials a member can learn in battle
    for (int unit : party) {
        if (unit == kCreatedAdventurer) {
            for (int e = 0; e < kElementCount; ++e) elements.insert(e), inBattle.insert(e);
            continue;
        }
        const UnitRecord& u = g_unitDefinitions[unit];
        int e = GetDominantElement(&u);
        elements.insert(e);
        if (u.nElement[e] > 0) inBattle.insert(e);
    }
    std::ostringstream missing;
    for (int id = 0; id < kLearnableSpecialCount; ++id) {
        const SpecialRecord& s = g_specialTable[id];
        if (IsNoData(s.szName)) continue;
        int tome = kElementTomeFirst + s.nElement;
        bool byTome = elements.count(s.nElement) && items.count(tome);
        if (!byTome && !inBattle.count(s.nElement)) missing << id << " " << Utf8(s.szName) << "; ";
        if (!items.count(tome)) missing << "tome " << ItemName(tome) << " (for " << Utf8(s.szName) << "); ";
    }
    // The five ディス・ヒート are carried from birth: some member must carry each.
    for (int id = kSpecialFirstHeat; id <= kSpecialLastHeat; ++id) {
        bool carried = false;
        for (int unit : party)
            if (GetPackedDigit(g_unitDefinitions[unit].nSkillLevels, id) >= 1) carried = true;
        if (!carried) missing << id << " " << Utf8(g_specialTable[id].szName) << " (carried by no member); ";
    }
    return missing.str();
}

TEST_F(Coverage, EverySpecialCanBeLearned) {
    EXPECT_EQ(UnlearnableSpecials(WalkTheScripts()), "") << "specials no member can learn";
}

// Every improved form a member's weapon can grow into is reached from some member's weapon, and
// its material can be had.
std::string UnpayableDevelopments(const ScriptWalk& r) {
    std::set<int> items = ObtainableItems(r);
    std::set<int> reached;
    std::vector<int> open;
    for (int unit : PartyUnits(r)) open.push_back(g_unitDefinitions[unit].nWeapon);
    while (!open.empty()) {
        int w = open.back();
        open.pop_back();
        if (w < 0 || w >= kWeaponCount || !reached.insert(w).second) continue;
        for (int t : g_weaponTable[w].nDevelopTargets) open.push_back(t);
    }
    std::ostringstream missing;
    for (int w = 0; w < kWeaponCount; ++w) {
        const WeaponRecord& weapon = g_weaponTable[w];
        bool isForm = false;
        for (int v = 0; v < kWeaponCount; ++v)
            for (int t : g_weaponTable[v].nDevelopTargets) isForm |= t == w;
        if (!isForm) continue;
        if (!reached.count(w)) missing << "weapon " << w << " " << Utf8(weapon.szName) << " is no member's; ";
        int material = weapon.nDevelopItem;
        if (material > 0 && !items.count(material))
            missing << "weapon " << w << " " << Utf8(weapon.szName) << " needs " << ItemName(material) << "; ";
    }
    return missing.str();
}

TEST_F(Coverage, EveryWeaponDevelopmentCanBePaid) {
    EXPECT_EQ(UnpayableDevelopments(WalkTheScripts()), "") << "weapon developments that cannot be paid";
}

std::string UnobtainableItems(const ScriptWalk& r, int* had) {
    std::set<int> items = ObtainableItems(r);
    std::ostringstream missing;
    *had = 0;
    for (int id = 1; id < kItemCount; ++id) {
        if (!IsUsedItem(id)) continue;
        if (items.count(id)) {
            ++*had;
            if (kNotObtainable.count(id)) missing << ItemName(id) << " is listed as unobtainable but can be had; ";
        } else if (!kNotObtainable.count(id)) {
            missing << ItemName(id) << "; ";
        }
    }
    return missing.str();
}

TEST_F(Coverage, EveryItemCanBeHadSomewhere) {
    int had = 0;
    EXPECT_EQ(UnobtainableItems(WalkTheScripts(), &had), "")
        << "items no shop, chest, drop, reward or script gives (or list them with a reason)";
    EXPECT_GE(had, 85);
}

bool IsMonster(int unit) {
    return unit >= kFirstMonsterId && unit < kUnitDefinitionCount && !IsNoData(g_unitDefinitions[unit].szName);
}

// The shifting floors: fierce individuals on every floor past the first, a chaser in each reach,
// a boss at each reach's end, and the three strangers the true ending asks for.
TEST_F(Coverage, TheShiftingFloorsHaveTheirFierceChasersAndStrangers) {
    ScriptWalk r = WalkTheScripts();
    ASSERT_FALSE(r.generated.empty()) << "no script leads to a generated dungeon";
    std::ostringstream missing;
    std::set<int> strangers;
    const FloorRecord(&bank)[kMapSlots][kGeneratedFloors] = GeneratedFloorBank();
    for (int d : r.generated) {
        const int reachEnds[] = {9, 19, 29, 39, 44, 49};
        int reachStart = 0;
        for (int end : reachEnds) {
            bool chaser = false, boss = false;
            for (int floor = reachStart; floor <= end; ++floor) {
                const FloorRecord& f = bank[d][floor];
                if (floor > 0 && f.nFierceTotal < 1) missing << "floor " << floor + 1 << ": no fierce individuals; ";
                bool foes = false;
                for (const auto& g : f.groups)
                    for (int unit : g.nUnits)
                        if (unit >= 0) {
                            foes = true;
                            if (!IsMonster(unit)) missing << "floor " << floor + 1 << ": group unit " << unit << "; ";
                        }
                if (!foes) missing << "floor " << floor + 1 << ": no encounter groups; ";
                if (f.nChaser > 0) {
                    chaser = IsMonster(f.nChaser);
                    if (!chaser) missing << "floor " << floor + 1 << ": chaser " << f.nChaser << " is no monster; ";
                    if (f.nChaserDrop > 0 && !IsUsedItem(f.nChaserDrop)) missing << "floor " << floor + 1 << ": chaser drop; ";
                }
                if (f.nFloorBoss > 0) boss = floor == end && IsMonster(f.nFloorBoss);
                if (f.nStranger > 0) {
                    if (IsMonster(f.nStranger)) strangers.insert(f.nStranger);
                    else missing << "floor " << floor + 1 << ": stranger " << f.nStranger << " is no monster; ";
                }
            }
            if (!chaser) missing << "floors " << reachStart + 1 << "-" << end + 1 << ": no chaser; ";
            if (!boss) missing << "floor " << end + 1 << ": no boss at the reach's end; ";
            reachStart = end + 1;
        }
    }
    for (int s : {293, 294, 295})
        if (!strangers.count(s)) missing << "stranger " << s << " walks no floor; ";
    EXPECT_EQ(missing.str(), "") << "the shifting floors lack";
}

// Every free scenario tells something and returns to the free list on each of its ways out;
// scenes it continues into count as part of it.
TEST_F(Coverage, EveryFreeScenarioIsARealSceneWithAWayOut) {
    ScriptWalk r = WalkTheScripts();
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    std::ostringstream faults;
    int scenarios = 0;
    for (int id = 1; id < kFacilityCount; ++id) {
        const FacilityRecord& f = table[id];
        if (f.nCategory != kFreeScenarioCategory) continue;
        ++scenarios;
        if (!r.facilities.count(id)) faults << id << ": never opened; ";
        if (f.nDestScreen != kScreenEventScene || !IsSceneEvent(f.nEventScene, f.nEventStep)) {
            faults << id << ": no scene; ";
            continue;
        }
        struct Seen {
            int lines = 0, backgrounds = 0, exits = 0, wrongExits = 0, rewards = 0;
            std::set<std::pair<int, int>> next;
        } seen;
        std::set<std::pair<int, int>> done;
        std::vector<std::pair<int, int>> todo = {{f.nEventScene, f.nEventStep}};
        while (!todo.empty()) {
            auto s = todo.back();
            todo.pop_back();
            if (!IsSceneEvent(s.first, s.second) || !done.insert(s).second) continue;
            const int* script = g_sceneEvents[s.first][s.second].nScript;
            std::vector<char> error(128, '\0');
            if (!CheckScript(script, kScriptHostScene, error.data(), error.size()))
                faults << id << ": scene [" << s.first << "][" << s.second << "] " << error.data() << "; ";
            seen.next.clear();
            VisitScriptCommands(
                script, kScriptHostScene,
                [](const int* c, void* context) {
                    Seen& v = *static_cast<Seen*>(context);
                    if (c[0] == kMessage)
                        for (int k = 1; k < kScriptPageWords && c[k] > 0; ++k) v.lines += g_messages[c[k]].nLineCount;
                    if (c[0] == kBackground || c[0] == kBackgroundHigh) ++v.backgrounds;
                    // What the party takes home: an item, a stat, rest, a fight, the exam, a companion
                    // (or a way down: the adventure is the scenario).
                    for (int w : {kGiveItem, kRaiseStat, kHealParty, kBattle, kEvaluation, kJoin, kReturnOrJoin})
                        if (c[0] == w) ++v.rewards;
                    if (c[0] == kEnd) ++(c[1] == 2 ? v.exits : v.wrongExits);
                    if (c[0] == kLeave && c[1] == kScreenDungeon) ++v.exits, ++v.rewards;  // down to an adventure
                    if (c[0] == kContinue && c[1] == kContinueScene) v.next.insert({c[2], c[3]});
                    if (c[0] == kLeave && c[1] == kScreenEventScene) v.next.insert({c[2], c[3]});
                    if (c[0] == kRoulette)
                        for (int k = 0; k < 10 && 3 + 2 * k < kScriptPageWords && c[2 + 2 * k] != -1; ++k)
                            v.next.insert({c[2 + 2 * k], c[3 + 2 * k]});
                    if (c[0] == kDestinationMenu)
                        for (int k = 0; k < g_messages[c[1]].nLineCount && 3 + 2 * k < kScriptPageWords; ++k)
                            v.next.insert({c[2 + 2 * k], c[3 + 2 * k]});
                },
                &seen);
            for (auto n : seen.next) todo.push_back(n);
        }
        if (seen.lines < 3) faults << id << ": tells only " << seen.lines << " lines; ";
        if (seen.backgrounds == 0) faults << id << ": shows no place; ";
        if (seen.exits == 0) faults << id << ": never returns to the free list; ";
        if (seen.rewards == 0) faults << id << ": gives the party nothing; ";
        if (seen.wrongExits > 0) faults << id << ": " << seen.wrongExits << " way(s) out leave for another list; ";
    }
    EXPECT_EQ(faults.str(), "") << "free scenarios";
    EXPECT_GE(scenarios, 8);
}

// The hub draws ten rows of a list. Every free scenario a player can open counts, except one that
// only the end of another free scenario opens where that one closes its own row: it takes the
// row the other gives up.
TEST_F(Coverage, TheFreeListNeverHoldsMoreThanItsTenRows) {
    ScriptWalk r = WalkTheScripts();
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    struct Opening {
        int opens[kFacilityCount] = {};
        int closes[kFacilityCount] = {};
    };
    // Which facilities each scene of the walk opens and closes.
    std::map<std::pair<int, int>, Opening> byScene;
    for (auto scene : r.scenes) {
        if (!IsSceneEvent(scene.first, scene.second)) continue;
        VisitScriptCommands(
            g_sceneEvents[scene.first][scene.second].nScript, kScriptHostScene,
            [](const int* c, void* context) {
                Opening& o = *static_cast<Opening*>(context);
                if (c[0] == kProgressWord && c[1] == kProgressFacility && c[2] >= 0 && c[2] < kFacilityCount)
                    (c[3] == 1 ? o.opens : o.closes)[c[2]] = 1;
            },
            &byScene[scene]);
    }
    std::ostringstream rows;
    int count = 0;
    for (int id : r.facilities) {
        if (table[id].nCategory != kFreeScenarioCategory) continue;
        bool takesAnothersRow = !IsOpenedWhileHeld(id);
        int openers = 0;
        for (const auto& entry : byScene) {
            if (!entry.second.opens[id]) continue;
            ++openers;
            bool freeScene = entry.first.first == kHubSceneBankFree;
            int self = -1;
            for (int g = 0; g < kFacilityCount; ++g)
                if (table[g].nCategory == kFreeScenarioCategory && HubSceneIndex(g) == entry.first.second) self = g;
            if (!freeScene || self < 0 || self == id || !entry.second.closes[self]) takesAnothersRow = false;
        }
        if (openers > 0 && takesAnothersRow) continue;
        ++count;
        rows << id << " ";
    }
    EXPECT_LE(count, kHubListRows) << "free scenarios that can be open at once: " << rows.str();
}

// The check itself finds a talk that is gone and a reward that was taken away.
TEST_F(Coverage, TheCheckFindsALostCourierAndAnUngivenCore) {
    ASSERT_EQ(UnusedCommands(WalkTheScripts()), "");
    // The courier of 地下2階 is the one talk that counts the party's steps.
    for (int i = 0; i < g_floorRecords[kMapB2].nObjectCount; ++i) {
        int* script = g_objectBanks[kMapB2][i].nScript;
        if (script[0] == kStepCountTalk) std::fill(script, script + kScriptWords, 0);
    }
    // The machine's side story gives the colossus' core, which its last arm is forged with.
    int* story = g_sceneEvents[kHubSceneBankFree][HubSceneIndex(57)].nScript;
    for (int w = 0; w + 1 < kScriptPageWords; ++w)
        if (story[w] == kGiveItem && story[w + 1] == kItemGiantCore) story[w + 1] = kItemHerb;
    ScriptWalk r = WalkTheScripts();
    EXPECT_NE(UnusedCommands(r).find(std::to_string(kStepCountTalk)), std::string::npos);
    int had = 0;
    EXPECT_NE(UnobtainableItems(r, &had).find(std::to_string(kItemGiantCore)), std::string::npos);
    EXPECT_NE(UnpayableDevelopments(r).find("needs " + std::to_string(kItemGiantCore)), std::string::npos);
}

}  // namespace
