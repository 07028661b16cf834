#include "tests/campaign/campaign_player.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/balance_sim.h"
#include "battle/battle_records.h"
#include "battle/battle_state.h"
#include "battle/commands.h"
#include "battle/skill_ids.h"
#include "content/chapters.h"
#include "content/facilities.h"
#include "content/items.h"
#include "content/kings_road.h"
#include "content/map_objects.h"
#include "content/script_check.h"
#include "content/shops.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "content/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/floor_select.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/camp_menu.h"
#include "menu/items_screen.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/status_equip.h"
#include "menu/status_screen.h"
#include "menu/town_select.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/journey/keyed_play.h"

namespace campaign {

namespace {

using keyed::Cell;
using keyed::On;
using keyed::Press;

// ---- what the player knows and keeps ---------------------------------------------------------

const int kHallMap = 1;             // the great hall under the town
const Cell kSisterCell{25, 5};      // she heals whoever comes back up
const Cell kHallTownStairs{23, 23};  // up into the town's square

const int kHubRowStory = 0, kHubRowFree = 1, kHubRowTown = 2;

struct Player {
    bool verbose = false;
    Style style = Style::kPlain;
    Report report;
    int stretch = -1;              // index into report.stretches, -1 none
    // The diary's counts when the stretch began.
    int victoriesAtStart = 0, wipesAtStart = 0;
    int secondsAtStart = 0;
    int namedLevel = 0;            // the level the game last named for what lies ahead, 0 none
    std::set<std::pair<int, int>> talked;  // (map, slot) spoken to or opened
    std::set<std::pair<int, int>> traps;   // (map, column * 100 + row) that threw the party about
    int front = 0;                 // the deepest map the chapter has reached
    std::string stop;              // why the play cannot go on
    // How often each question (its message) was answered in this stretch, and how often the
    // player meant to fight a guardian and was let go without its battle.
    std::map<int, int> answers;
    int fightsNotStarted = 0;
    bool talking = false;          // speaking to someone (the road's walk does not stop for more)
    bool pacing = false;           // walking to and fro to train for a named level
    int battleNoted = -1;          // the diary's count of the last battle noted while pacing
};
Player P;

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
    if (!P.verbose) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

int PlaySeconds() {
    const GeneralBlock& b = g_generalBlock;
    return b.nPlayHours * 3600 + b.nPlayMinutes * 60 + b.nPlaySeconds;
}

bool Stopped() { return !P.stop.empty(); }
void Stop(const std::string& why) {
    if (P.stop.empty()) P.stop = why + " (at " + keyed::Where() + ")";
    Log("STOP: %s\n", P.stop.c_str());
}

// ---- the party ---------------------------------------------------------------------------------

std::vector<int> PartySlots() {
    std::vector<int> slots;
    for (int s = 0; s < kRosterCount && slots.size() < kPartySize; ++s)
        if (g_roster[s].nPresent == 1) slots.push_back(s);
    return slots;
}

int HeroLevel() { return g_roster[0].nLevel; }

std::vector<int> PartyLevels() {
    std::vector<int> levels;
    for (int s : PartySlots()) levels.push_back(g_roster[s].nLevel);
    return levels;
}

int PartyLevel() { return MeanLevel(PartyLevels()); }

bool Dead(const UnitRecord& u) { return u.nAilment[kAilmentDeath] != 0 || u.nHp <= 0; }

// The share of its HP the member has left, 0..1.
double HpShare(const UnitRecord& u) {
    const int max = GetMaxHp(&u);
    return Dead(u) || max <= 0 ? 0.0 : static_cast<double>(u.nHp) / max;
}

// Whether any member is down or below the share of its HP.
bool Hurt(double share) {
    for (int s : PartySlots())
        if (HpShare(g_roster[s]) < share) return true;
    return false;
}

// Whether any member who casts (its weapon costs SP) has spent more of its SP than the share.
bool Spent(double share) {
    for (int s : PartySlots()) {
        const UnitRecord& u = g_roster[s];
        const int max = GetMaxSp(&u);
        const bool casts = u.nWeapon >= 0 && u.nWeapon < kWeaponCount && g_weaponTable[u.nWeapon].nSpCost > 0;
        if (casts && max > 0 && u.nSp < share * max) return true;
    }
    return false;
}

// The armour set a member wears, told by its body armour: 0 none, 1 clothes, 2 leather, 3 chain,
// 4 the deep's mithril and better (the balance table's sets).
int ArmourOf(const UnitRecord& u) {
    for (int e : u.nEquip) {
        if (e < 0 || e >= GetInventoryCapacity()) continue;
        const int item = g_inventory[e].nItem;
        if (item < 0 || g_itemTable[item].nKind != kItemKindBody) continue;
        const int price = g_itemTable[item].nBuyPrice;
        return price >= 1000 ? 4 : price >= 300 ? 3 : price >= 100 ? 2 : 1;
    }
    return 0;
}

std::vector<int> GearOf(const UnitRecord& u) {
    std::vector<int> gear;
    for (int e : u.nEquip)
        if (e >= 0 && e < GetInventoryCapacity() && g_inventory[e].nItem > 0) gear.push_back(g_inventory[e].nItem);
    return gear;
}

int ArmourSet() {
    int best = 0;
    for (int s : PartySlots()) best = std::max(best, ArmourOf(g_roster[s]));
    return best;
}

// The party as it meets a fight, for the report's line and the simulator.
void NoteParty(Stretch& s) {
    s.party.clear();
    s.levels.clear();
    s.armours.clear();
    s.gear.clear();
    for (int r : PartySlots()) {
        s.party.push_back(g_roster[r].nId);
        s.levels.push_back(g_roster[r].nLevel);
        s.armours.push_back(ArmourOf(g_roster[r]));
        s.gear.push_back(GearOf(g_roster[r]));
    }
    s.armour = ArmourSet();
}

// ---- stretches of the report ---------------------------------------------------------------------

Stretch& Current() { return P.report.stretches[static_cast<size_t>(P.stretch)]; }

void CloseStretch() {
    if (P.stretch < 0) return;
    Stretch& s = Current();
    const keyed::Diary& d = keyed::TheDiary();
    s.battlesWon = d.victories - P.victoriesAtStart;
    s.wipes = d.wipes - P.wipesAtStart;
    s.gameSeconds = PlaySeconds() - P.secondsAtStart;
    Log("== %s: arrived Lv %d, guardian %s at Lv %d (%d tries, %s), %d battles won, %d wipes, %d grinding\n",
        s.name.c_str(), s.arrivalLevel, s.guardian.c_str(), s.guardianLevel, s.tries, s.won ? "won" : "not won",
        s.battlesWon, s.wipes, s.grindBattles);
    P.stretch = -1;
}

void OpenStretch(const std::string& name) {
    CloseStretch();
    Stretch s;
    s.name = name;
    s.arrivalLevel = HeroLevel();
    s.arrivalLevels = PartyLevels();
    P.report.stretches.push_back(s);
    P.stretch = static_cast<int>(P.report.stretches.size()) - 1;
    const keyed::Diary& d = keyed::TheDiary();
    P.victoriesAtStart = d.victories;
    P.wipesAtStart = d.wipes;
    P.secondsAtStart = PlaySeconds();
    P.namedLevel = 0;
    P.answers.clear();
    P.fightsNotStarted = 0;
    Log("== %s begins at Lv %d, %d gold\n", name.c_str(), HeroLevel(), g_generalBlock.nGold);
}

// ---- reading: a level named in what the game says ---------------------------------------------------

// "レベル５" or "レベル 12" in a line: the number after it, 0 when there is none.
int LevelNamedIn(const char* line) {
    static const char kWord[] = "レベル";  // CP932, like every literal here
    const char* p = std::strstr(line, kWord);
    if (!p) return 0;
    p += std::strlen(kWord);
    int value = 0, digits = 0;
    for (;;) {
        const unsigned char c0 = static_cast<unsigned char>(p[0]), c1 = static_cast<unsigned char>(p[1]);
        if (c0 == ' ') {
            ++p;
        } else if (c0 >= '0' && c0 <= '9') {
            value = value * 10 + (c0 - '0');
            ++digits;
            ++p;
        } else if (c0 == 0x82 && c1 >= 0x4F && c1 <= 0x58) {  // ０..９
            value = value * 10 + (c1 - 0x4F);
            ++digits;
            p += 2;
        } else {
            break;
        }
    }
    return digits > 0 && value >= 1 && value <= 180 ? value : 0;
}

// The first words of each ending's last scene.
const int kEndingAWords = 1578, kEndingBWords = 330, kTrueEndingWords = 340;

void ReadMessage(int id) {
    if (id == kEndingAWords) P.report.endingA = true;
    if (id == kEndingBWords) P.report.endingB = true;
    if (id == kTrueEndingWords) P.report.trueEnding = true;
    if (id < 0 || id >= kMessageCount) return;
    const MessageRecord& m = g_messages[id];
    for (int line = 0; line < kMessageLines; ++line) {
        const int level = LevelNamedIn(m.szLines[line]);
        if (level > 0) {
            P.namedLevel = level;
            if (P.stretch >= 0 && Current().tries == 0) {
                Current().namedLevel = level;
                Current().namedMessage = id;
            }
            Log("   the game names level %d (message %d)\n", level, id);
        }
    }
}

// ---- choices -------------------------------------------------------------------------------------

// The lines of the choice on screen (the story window's two or three answers).
std::vector<std::string> ChoiceLines() {
    std::vector<std::string> lines;
    if (!keyed::StoryOpen() || g_nStoryState != 2) return lines;
    const int pc = g_nEventPc;
    if (g_nEventSlot < 0 || g_nEventSlot >= kObjectSlots || pc < 0 || pc + 1 >= kScriptWords) return lines;
    const int* w = g_objects[g_nEventSlot].nScript;
    if (w[pc] != kChoice2 && w[pc] != kChoice3) return lines;
    const int id = w[pc + 1];
    if (id < 0 || id >= kMessageCount) return lines;
    const int count = w[pc] == kChoice3 ? 3 : 2;
    for (int k = 0; k < count; ++k) lines.push_back(g_messages[id].szLines[k]);
    return lines;
}

int IndexOf(const std::vector<std::string>& lines, const char* text) {
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == text) return static_cast<int>(k);
    return -1;
}

// What the player wants from the next "go home" circle: go, or pass it by.
bool g_wantHome = false;
// Whether the player wants into the mansion now.
bool g_readyForMansion = false;

// The line the player wants from the next scene menu (a guild desk's, the one between floors);
// empty: the first.
std::string g_menuWish;

// Answers a scene's menu: the wished line when it is there.
bool ChooseFromMenu() {
    if (keyed::StoryOpen() || keyed::ScriptWord() != kDestinationMenu || g_nBackgroundStage != 1) return false;
    int line = 0;
    if (!g_menuWish.empty() && g_nMenuMessage >= 0 && g_nMenuMessage < kMessageCount) {
        for (int k = 0; k < g_nMenuLines && k < kMessageLines; ++k)
            if (g_menuWish == g_messages[g_nMenuMessage].szLines[k]) line = k;
    }
    keyed::MoveTo(g_nMenuCursor, line + 1);
    harness::Tap(kKeyZ, 1);
    return true;
}

// A question asked more often than this in one stretch stops the play.
const int kAnswersAtMost = 200;

// Answers the choice on screen as the player means to.
void Choose() {
    if (ChooseFromMenu()) return;
    const std::vector<std::string> lines = ChoiceLines();
    int answer = -1;  // -1: decide where the cursor starts
    if (!lines.empty()) {
        if (IndexOf(lines, "戦う") >= 0) {
            // Fight when the game has not said what it takes, or when the party has it.
            const bool ready = P.namedLevel == 0 || PartyLevel() >= P.namedLevel;
            if (P.namedLevel > 0) answer = ready ? IndexOf(lines, "戦う") : 1 - IndexOf(lines, "戦う");
        } else if (IndexOf(lines, "記憶する") >= 0) {
            answer = IndexOf(lines, "やめておく");
        } else if (IndexOf(lines, "戻る") >= 0) {
            answer = g_wantHome ? IndexOf(lines, "戻る") : IndexOf(lines, "やめておく");
        } else if (IndexOf(lines, "館に入る") >= 0) {
            answer = g_readyForMansion ? IndexOf(lines, "館に入る") : IndexOf(lines, "町で準備をする");
        }
    }
    if (answer >= 0 && keyed::StoryOpen() && g_nStoryState == 2) {
        keyed::MoveTo(g_nStoryCursor, answer);
    }
    // A question that keeps coming back means the answer does not do what the player meant.
    if (!lines.empty() && g_nEventSlot >= 0 && g_nEventSlot < kObjectSlots) {
        const int question = g_objects[g_nEventSlot].nScript[g_nEventPc + 1];
        if (++P.answers[question] > kAnswersAtMost) {
            Stop("question " + std::to_string(question) + " (" + harness::ToUtf8(lines[0].c_str()) + " / " +
                 harness::ToUtf8(lines[1].c_str()) + ") answered " + std::to_string(kAnswersAtMost) +
                 " times in one stretch");
            return;
        }
    }
    harness::Tap(kKeyZ, 1);
}

// ---- fighting ------------------------------------------------------------------------------------

// A medicine in the bag for a member who runs low: the smallest that makes up what is missing,
// else the largest; in a fight none when the best in the bag would mend less than half of the
// member's strength (a turn spent on a herb for a veteran is a blow not struck), or would get a
// fallen member up only to fall again. Before a guardian, whatever mends.
int MedicineFor(const UnitRecord& u, bool beforeGuardian = false) {
    const int max = GetMaxHp(&u);
    if (Dead(u)) return HasItem(kItemSmellingSalts) && max < 200 ? kItemSmellingSalts : -1;
    const int missing = max - u.nHp;
    const int kinds[] = {kItemHerb, kItemFineHerb, kItemElixir};
    int chosen = -1;
    for (int item : kinds)
        if (HasItem(item) && g_itemTable[item].nHp >= missing) {
            chosen = item;
            break;
        }
    for (int k = 2; k >= 0 && chosen < 0; --k)
        if (HasItem(kinds[k])) chosen = kinds[k];
    if (chosen >= 0 && !beforeGuardian && g_itemTable[chosen].nHp * 2 < max) return -1;
    return chosen;
}

// What the member whose turn it is does: -1 attack; otherwise {command, party slot, item}.
struct Plan {
    int command = -1;
    int slot = -1;
    int item = -1;
};
Plan g_plan;

int HealLevel(const UnitRecord& u) { return GetPackedValue(u.nSkillLevels, kSkillHeal); }

Plan PlanTurn() {
    Plan plan;
    const int actor = g_nActor;
    if (actor < 0 || actor >= kPartySize) return plan;
    // The member most in need: down first, then the lowest share below a quarter.
    int worst = -1;
    double worstShare = 0.25;
    for (int s = 0; s < kPartySize; ++s) {
        const UnitRecord& u = g_combatants[s];
        if (u.nPresent != 1) continue;
        const double share = HpShare(u);
        if (Dead(u)) {
            if (worst < 0 || !Dead(g_combatants[worst])) worst = s, worstShare = -1;
        } else if (share < worstShare) {
            worst = s;
            worstShare = share;
        }
    }
    if (worst < 0) return plan;
    const UnitRecord& me = g_combatants[actor];
    const int heal = HealLevel(me);
    if (!Dead(g_combatants[worst]) && g_commandTable[9].nEnabled == 1 && heal >= 1 && me.nSp >= heal) {
        plan.command = 9;
        plan.slot = worst;
        return plan;
    }
    const int item = MedicineFor(g_combatants[worst]);
    if (item >= 0) {
        plan.command = 8;
        plan.slot = worst;
        plan.item = item;
    }
    return plan;
}

// The direction key that moves the heal cursor onto a party slot (0 front, 1 top, 2 bottom,
// 3 back).
int HealKey(int slot) {
    switch (slot) {
        case 1: return kKeyUp;
        case 2: return kKeyDown;
        case 3: return kKeyRight;
        default: return kKeyLeft;
    }
}

// The roster row of the battle's party slot (the battle's party is the roster's first four
// present members, in order).
int RosterRowOf(int partySlot) {
    const std::vector<int> rows = PartySlots();
    return partySlot >= 0 && partySlot < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(partySlot)] : -1;
}

// One frame of the items screen's member list: a step toward the member on roster row `row`, or
// decide once the cursor is on it (true then).
bool MemberCursorFrame(int row) {
    const int column = row / kItemListRows, line = row % kItemListRows;
    if (g_nItemsMemberColumn != column) {
        harness::Tap(column > g_nItemsMemberColumn ? kKeyRight : kKeyLeft, 1);
    } else if (g_nItemsMemberRow != line) {
        harness::Tap(line > g_nItemsMemberRow ? kKeyDown : kKeyUp, 1);
    } else {
        harness::Tap(kKeyZ, 1);
        return true;
    }
    return false;
}

// One frame of the battle's items screen: the medicine tab, the planned item, the member.
void ItemsFrame() {
    harness::Release(kKeySpace);
    // A plan the list cannot carry out is given up: back out to the command menu.
    static int frames = 0;
    static int lastState = -1;
    frames = g_nItemsState == lastState ? frames + 1 : 0;
    lastState = g_nItemsState;
    if (frames > 300) {
        Log("   gives up on the items: state %d tab %d row %d column %d page %d, item %d for slot %d\n", g_nItemsState,
            g_nItemsTab, g_nItemsRow, g_nItemsColumn, g_nItemsPage, g_plan.item, g_plan.slot);
        frames = 0;
        g_plan.item = -1;
        harness::Tap(kKeyX, 1);
        return;
    }
    switch (g_nItemsState) {
        case kItemsTab: {
            if (g_itemTabKinds[g_nItemsTab < kItemSortTab ? g_nItemsTab : 0] != kItemKindConsumable ||
                g_nItemsTab == kItemSortTab) {
                harness::Tap(g_nItemsTab > 0 ? kKeyLeft : kKeyRight, 1);
            } else {
                harness::Tap(kKeyZ, 1);
            }
            return;
        }
        case kItemsList: {
            int want = -1;
            for (int k = 0; k < kInventoryCapacity && g_itemList[k].nItem != -1; ++k)
                if (g_itemList[k].nItem == g_plan.item) {
                    want = k;
                    break;
                }
            const int at = ItemCursorIndex();
            if (want < 0) {
                harness::Tap(kKeyX, 1);  // nothing to use after all: back out
            } else if (at == want) {
                harness::Tap(kKeyZ, 1);
            } else if (want / kItemListPageSize != g_nItemsPage || (want % kItemListPageSize) / kItemListRows != g_nItemsColumn) {
                // Across columns and pages from the top row, which every filled column has.
                harness::Tap(g_nItemsRow > 0 ? kKeyUp : want > at ? kKeyRight : kKeyLeft, 1);
            } else {
                harness::Tap(want % kItemListRows > g_nItemsRow ? kKeyDown : kKeyUp, 1);
            }
            return;
        }
        case kItemsMember: {
            const int row = RosterRowOf(g_plan.slot);
            if (row < 0) {
                harness::Tap(kKeyX, 1);
            } else {
                MemberCursorFrame(row);
            }
            return;
        }
        case kItemsUsing:
        case kItemsRefusal:
            harness::Tap(kKeyZ, 1);
            return;
        default:
            harness::RunFrame();
            return;
    }
}

// The command grid: command c sits at x = (c - 1) % 3, y = 2 - (c - 1) / 3.
void CommandFrame() {
    static int planned = -1;  // the actor the plan was made for
    if (planned != g_nActor || g_nCommandMenuState != 2) {
        g_plan = PlanTurn();
        planned = g_nActor;
    }
    const int want = g_plan.command < 0 ? 5 : g_plan.command;
    if (g_nCommand == want) {
        harness::Tap(kKeyZ, 1);
        planned = -1;
        return;
    }
    const int x = (want - 1) % 3, y = 2 - (want - 1) / 3;
    if (y < g_nCommandY) {
        harness::Tap(kKeyUp, 1);
    } else if (y > g_nCommandY) {
        harness::Tap(kKeyDown, 1);
    } else {
        harness::Tap(x > g_nCommandX ? kKeyRight : kKeyLeft, 1);
    }
}

void NoteSpecialFight();
int g_specialLine = -1;
// The hunt for each floor's stranger: the game time and the battles since only it was left.
struct Hunt {
    int seconds = 0;
    int battles = 0;
};
Hunt g_strangerHunt[kGeneratedFloors];
Hunt g_strangerHuntDone;  // the report's line of the chaser or stranger being fought
int g_deadAtVictory = 0, g_victoriesSeen = 0, g_heroDeadAtVictory = 0;
void FightFrame() {
    static int lastPhase = -1;
    // A training battle: the party's level when it began.
    if (P.pacing && P.stretch >= 0 && keyed::TheDiary().battles != P.battleNoted) {
        P.battleNoted = keyed::TheDiary().battles;
        Current().grindBattleLevels.push_back(PartyLevel());
    }
    if (g_nBattlePhase == kPhaseVictory && lastPhase != kPhaseVictory) {
        ++g_victoriesSeen;
        for (int s = 0; s < kPartySize; ++s)
            if (g_combatants[s].nPresent == 1 && Dead(g_combatants[s])) {
                ++g_deadAtVictory;
                if (s == 0) ++g_heroDeadAtVictory;
            }
    }
    if (g_nBattlePhase == kPhaseCountdown && lastPhase != kPhaseCountdown) NoteSpecialFight();
    if (g_nBattlePhase == kPhaseWiped && lastPhase != kPhaseWiped && P.verbose) {
        std::string foes;
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
            if (g_combatants[s].nPresent == 1) foes += " " + harness::ToUtf8(g_combatants[s].szName);
        Log("   the party fell on map %d (Lv %d) to:%s\n", g_nMapId, PartyLevel(), foes.c_str());
    }
    if (g_specialLine >= 0 && g_nBattlePhase == kPhaseVictory && lastPhase != kPhaseVictory &&
        (g_nChaserInBattle >= 1 || g_nStrangerInBattle >= 1 || g_nFloorBossBattle >= 1))
        P.report.specials[static_cast<size_t>(g_specialLine)].won = true;
    lastPhase = g_nBattlePhase;
    if (On(kScreenItems) && g_nItemsFromBattle == 1) {
        ItemsFrame();
        return;
    }
    harness::Hold(kKeySpace);
    const bool menuUp = g_nBattlePhase == kPhaseCommand && g_nCommandMenuState == 2;
    if (menuUp) {
        CommandFrame();
    } else if (g_nBattlePhase == kPhaseTarget && g_nHealMode == 1) {
        if (g_nTarget == g_plan.slot) {
            harness::Tap(kKeyZ, 1);
        } else {
            harness::Tap(HealKey(g_plan.slot), 1);
        }
    } else if (g_nBattlePhase == kPhaseTarget) {
        const bool standing = g_nTarget >= 0 && g_nTarget < kCombatantCount && IsPresentAlive(g_nTarget);
        harness::Tap(standing ? kKeyZ : kKeyRight, 1);
    } else if (g_nBattlePhase == kPhaseVictory || g_nBattlePhase == kPhaseWiped || g_nBattlePhase == kPhaseMessage) {
        // Decide hurries the count of the spoils, and then leaves the banner.
        harness::Tap(kKeyZ, 6);
    } else {
        harness::RunFrame();
    }
}

// ---- reading on ----------------------------------------------------------------------------------

// Plays on (messages, fights, counts, choices answered the player's way) until `done`.
bool PlayOn(const std::function<bool()>& done, int limit = 60000) {
    const bool ok = keyed::ReadOn(done, limit);
    if (!ok) {
        std::string screens;
        for (int id = 0; id < kScreenIdLimit; ++id)
            if (On(id)) screens += " " + std::to_string(id);
        Log("   screens on:%s; overlay %d, popup? walking %d, moving %d, step done %d\n", screens.c_str(), g_nEventOverlay,
            keyed::Walking() ? 1 : 0, g_nPlayerMoving, g_nStepDone);
        if (g_nTouchSlot > 0 && g_nTouchSlot < kObjectSlots) {
            const EventRecord& o = g_objects[g_nTouchSlot];
            Log("   touch slot %d: %s present %d at (%d, %d) walk-onto %d kind %d move %d done %d, pc %d slot %d, script %d %d %d %d\n",
                g_nTouchSlot, harness::ToUtf8(o.szName).c_str(), o.nPresent, o.nX / 16, o.nY / 16, o.nWalkOnto, o.nKind, o.nMoveType,
                o.nDone, g_nEventPc, g_nEventSlot, o.nScript[0], o.nScript[1], o.nScript[2], o.nScript[3]);
            Stop("stuck on the object in touch slot " + std::to_string(g_nTouchSlot));
        }
    }
    if (!ok && On(kScreenBattle))
        Log("   stuck in battle: phase %d, menu %d, actor %d, command %d (%d,%d), plan %d slot %d item %d, target %d heal %d\n",
            g_nBattlePhase, g_nCommandMenuState, g_nActor, g_nCommand, g_nCommandX, g_nCommandY, g_plan.command,
            g_plan.slot, g_plan.item, g_nTarget, g_nHealMode);
    if (!ok && On(kScreenItems))
        Log("   stuck in the items: state %d tab %d row %d column %d page %d, plan %d slot %d item %d\n", g_nItemsState,
            g_nItemsTab, g_nItemsRow, g_nItemsColumn, g_nItemsPage, g_plan.command, g_plan.slot, g_plan.item);
    return ok;
}

// Plays on until the player stands somewhere the game waits for a key (a choice is answered on
// the way).
bool Settle(int limit = 60000) {
    int still = 0;
    return keyed::ReadOn(
        [&] {
            still = keyed::Standing() && !keyed::AtChoice() ? still + 1 : 0;
            return still >= 3;
        },
        limit);
}

// ---- the map: objects, ways and walking ------------------------------------------------------------

enum class Thing { kNothing, kChest, kLockedChest, kPerson, kFighter, kGuardian, kStone, kCircle, kWay, kTownWay,
                   kGoal, kShopDoor, kTrap };

struct ScriptFacts {
    bool battle = false;
    bool leavesToScene = false;
    bool shop = false;
    bool touchTrap = false;
};
void Visit(const int* command, void* context) {
    auto* f = static_cast<ScriptFacts*>(context);
    if (command[0] == kBattle) f->battle = true;
    if (command[0] == kLeave && command[1] == kScreenEventScene) f->leavesToScene = true;
    if (command[0] == kOpenShop) f->shop = true;
    if (command[0] == kTouchTrap) f->touchTrap = true;
}

ScriptFacts FactsOf(const EventRecord& o) {
    ScriptFacts f;
    int script[kScriptWords];
    std::memcpy(script, o.nScript, sizeof script);
    if (o.nKind == 4) script[kLastScriptWord] = 0;
    VisitScriptCommands(script, kScriptHostMap, Visit, &f);
    return f;
}

Thing Classify(const EventRecord& o) {
    if (o.nPresent != 1) return Thing::kNothing;
    const int* w = o.nScript;
    const int* after = w[0] == kSound ? w + 2 : w;
    if (o.nWalkOnto == 1) {
        if (after[0] == kLeave && after[1] == kScreenDungeon) return Thing::kWay;
        if (after[0] == kLeave && after[1] == kScreenEventScene) return Thing::kTownWay;
        if (after[0] == kMissionClear) return Thing::kGoal;
        return Thing::kTrap;
    }
    if (o.nKind != 2) return Thing::kNothing;
    if (w[0] == kSound && w[1] == kSeChest) return Thing::kChest;
    if (w[0] == kMessage && w[1] == 291) return Thing::kLockedChest;
    if (w[0] == kMessage && w[1] == 430) return Thing::kStone;
    if (w[0] == kMessage && w[1] == 482) return Thing::kCircle;
    const ScriptFacts f = FactsOf(o);
    if (f.battle && (o.nSpriteRow == mini::kGuardian || f.leavesToScene)) return Thing::kGuardian;
    if (f.battle) return Thing::kFighter;
    if (f.shop) return Thing::kShopDoor;
    return Thing::kPerson;
}

Cell CellOf(const EventRecord& o) { return {o.nX / 16, o.nY / 16}; }

// Where a walk-onto way leads: {map, column, row}; map -1 when it is not a way.
struct Dest {
    int map = -1;
    Cell cell{-1, -1};
};
Dest WayDest(const EventRecord& o) {
    const int* w = o.nScript[0] == kSound ? o.nScript + 2 : o.nScript;
    Dest d;
    if (w[0] != kLeave || w[1] != kScreenDungeon) return d;
    d.map = w[2];
    d.cell = {-w[3], -w[4]};
    return d;
}

// Where the party stands: a fixed map, or a floor of 虹の迷宮 (whose floors share map slot 0).
int Floor() { return g_nMapId == 0 ? 1000 + g_nFloor : g_nMapId; }

bool IsTrapCell(Cell c) { return P.traps.count({Floor(), c.first * 100 + c.second}) != 0; }

// Whether a step onto the cell would be taken.
bool Open(Cell c) {
    if (!keyed::Open(c)) return false;
    return !IsTrapCell(c);
}

// The same-floor ways (circles that carry the party across the floor): from cell to cell.
std::map<Cell, Cell> Warps() {
    std::map<Cell, Cell> warps;
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (Classify(o) != Thing::kWay) continue;
        const Dest d = WayDest(o);
        if (d.map == g_nMapId && g_nMapId != 0) warps[CellOf(o)] = d.cell;
    }
    return warps;
}

// The shortest way from here to any of the goal cells, over open cells and the floor's own
// circles; the cells to step on, in order (a circle's cell is followed by where it leads).
std::vector<Cell> Route(const std::vector<Cell>& goals) {
    const int cols = keyed::MapColumns(), rows = keyed::MapRows();
    auto index = [cols](Cell c) { return static_cast<size_t>(c.second * cols + c.first); };
    std::vector<Cell> back(static_cast<size_t>(cols * rows), {-1, -1});
    std::vector<char> goal(static_cast<size_t>(cols * rows), 0);
    for (Cell g : goals)
        if (g.first >= 0 && g.second >= 0 && g.first < cols && g.second < rows) goal[index(g)] = 1;
    const std::map<Cell, Cell> warps = Warps();
    const Cell from = keyed::Here();
    std::queue<Cell> open;
    open.push(from);
    back[index(from)] = from;
    Cell found{-1, -1};
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop();
        if (goal[index(c)] && c != from) {
            found = c;
            break;
        }
        if (goal[index(c)] && c == from) {
            found = c;
            break;
        }
        auto warp = warps.find(c);
        if (warp != warps.end() && c != from) {
            const Cell n = warp->second;
            if (n.first >= 0 && n.second >= 0 && n.first < cols && n.second < rows && back[index(n)].first == -1) {
                back[index(n)] = c;
                open.push(n);
            }
            continue;  // stepping onto a circle always carries the party on
        }
        for (int k = 0; k < 4; ++k) {
            const Cell n{c.first + dx[k], c.second + dy[k]};
            if (n.first < 0 || n.second < 0 || n.first >= cols || n.second >= rows) continue;
            if (back[index(n)].first != -1) continue;
            const bool isGoal = goal[index(n)] != 0;
            if (!isGoal && (!Open(n) || (keyed::LeadsAway(n) && warps.find(n) == warps.end()))) continue;
            if (isGoal && !keyed::Open(n) && !keyed::LeadsAway(n)) {
                // A goal someone stands on is reached from beside it (the caller asks for cells
                // beside people), so a blocked goal is never stepped onto.
                continue;
            }
            back[index(n)] = c;
            open.push(n);
        }
    }
    std::vector<Cell> way;
    if (found.first < 0) return way;
    for (Cell c = found; c != from; c = back[index(c)]) way.push_back(c);
    return {way.rbegin(), way.rend()};
}

std::vector<Cell> Beside(Cell c) {
    return {{c.first + 1, c.second}, {c.first - 1, c.second}, {c.first, c.second + 1}, {c.first, c.second - 1}};
}

bool Adjacent(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1; }

// One step toward the next cell; what comes of it (a fight, a message, a circle) is played through
// until the party walks again or has left the floor. A step that lands somewhere unexpected marks
// the cell as a trap to walk round.
void Step(Cell next) {
    const int map = Floor();
    const Cell before = keyed::Here();
    keyed::StepWith(keyed::KeyToward(before, next));
    if (!keyed::Walking() && On(kScreenDungeon) && Floor() == map) PlayOn([&] { return keyed::Walking() || Floor() != map || !On(kScreenDungeon); });
    const Cell after = keyed::Here();
    if (Floor() == map && g_nMapId != 0 && after != before && after != next && Adjacent(before, next)) {
        const std::map<Cell, Cell> warps = Warps();
        if (warps.find(next) == warps.end()) {
            P.traps.insert({map, next.first * 100 + next.second});
            Log("   a trap at (%d, %d) on map %d threw the party to (%d, %d)\n", next.first, next.second, map, after.first,
                after.second);
        }
    }
}

bool TalkTo(int slot);

// Someone not yet spoken to who stands right beside the party, -1 none.
int PersonBeside() {
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (Classify(o) == Thing::kPerson && P.talked.count({Floor(), slot}) == 0 && Adjacent(keyed::Here(), CellOf(o)))
            return slot;
    }
    return -1;
}

// On the road, the player speaks to whoever it passes.
bool SpeakInPassing() {
    if (P.style != Style::kRoad || P.talking || !keyed::Walking()) return false;
    const int slot = PersonBeside();
    if (slot < 0) return false;
    Log("   speaks in passing to %s at (%d, %d) on map %d\n", harness::ToUtf8(g_objects[slot].szName).c_str(),
        CellOf(g_objects[slot]).first, CellOf(g_objects[slot]).second, g_nMapId);
    if (!TalkTo(slot)) P.talked.insert({Floor(), slot});
    return true;
}

// Walks until the party stands on one of the goal cells (or has left the floor, or the way is
// shut, or `enough` holds). Battles on the way are fought.
bool WalkToAny(const std::vector<Cell>& goals, int maxSteps = 800, const std::function<bool()>& enough = nullptr) {
    const int map = Floor();
    for (int steps = 0; steps < maxSteps && !Stopped(); ++steps) {
        if (enough && enough()) return false;
        if (!On(kScreenDungeon) || Floor() != map) return false;
        if (!keyed::Walking()) {
            if (!PlayOn([&] { return keyed::Walking() || Floor() != map || !On(kScreenDungeon); })) return false;
            continue;
        }
        if (SpeakInPassing()) continue;
        if (std::find(goals.begin(), goals.end(), keyed::Here()) != goals.end()) return true;
        const std::vector<Cell> way = Route(goals);
        if (way.empty()) return false;
        Step(way.front());
    }
    return std::find(goals.begin(), goals.end(), keyed::Here()) != goals.end();
}

// Walks up beside the object in the slot, faces it and presses decide; plays on until the party
// walks again, has left the floor, or stands somewhere off it.
bool TalkTo(int slot) {
    const int map = Floor();
    struct Talking {
        bool was = P.talking;
        Talking() { P.talking = true; }
        ~Talking() { P.talking = was; }
    } talking;
    for (int tries = 0; tries < 4; ++tries) {
        const EventRecord& o = g_objects[slot];
        if (o.nPresent != 1) return false;
        const Cell at = CellOf(o);
        if (!WalkToAny(Beside(at))) return false;
        if (Floor() != map || !keyed::Walking()) return false;
        const Cell now = CellOf(g_objects[slot]);
        if (!Adjacent(keyed::Here(), now)) continue;  // it walked off
        harness::Tap(keyed::KeyToward(keyed::Here(), now), 4);
        if (!keyed::Walking()) break;
        harness::Tap(kKeyZ, 2);
        P.talked.insert({map, slot});
        for (int round = 0; round < 4; ++round) {
            PlayOn([&] {
                return keyed::Walking() || Floor() != map || (!On(kScreenDungeon) && keyed::Standing() && !keyed::AtChoice());
            });
            harness::RunFrames(20);
            if (!On(kScreenDungeon) || Floor() != map || keyed::Walking()) break;
        }
        return true;
    }
    return false;
}

// Walks onto a way (stairs, a circle to elsewhere) and plays on until the next floor stands.
bool TakeWay(int slot) {
    const int map = Floor();
    const Cell at = CellOf(g_objects[slot]);
    for (int tries = 0; tries < 4; ++tries) {
        if (Floor() != map || !On(kScreenDungeon)) return true;
        if (!keyed::Walking()) PlayOn([&] { return keyed::Walking() || Floor() != map || !On(kScreenDungeon); });
        if (!Adjacent(keyed::Here(), at)) {
            std::vector<Cell> beside;
            for (Cell c : Beside(at))
                if (Open(c) && !keyed::LeadsAway(c)) beside.push_back(c);
            if (!WalkToAny(beside)) continue;
        }
        if (Floor() != map || !On(kScreenDungeon)) return true;
        const int key = keyed::KeyToward(keyed::Here(), at);
        harness::Hold(key);
        for (int f = 0; f < 8 && !g_nPlayerMoving && keyed::Walking(); ++f) harness::RunFrame();
        harness::Release(key);
        PlayOn([&] { return (keyed::Walking() && (Floor() != map || keyed::Here() != at)) ||
                            (!On(kScreenDungeon) && keyed::Standing()); },
               3000);
    }
    return Floor() != map || !On(kScreenDungeon);
}

// ---- the maps as a whole: which way leads where ------------------------------------------------------

// The ways out of a map (from the object banks and the floor states as they stand now): the
// destination maps, and for the live map the slot that leads there.
std::vector<int> WaysOut(int map) {
    std::vector<int> out;
    auto add = [&](const EventRecord& o) {
        if (o.nPresent != 1 || o.nWalkOnto != 1) return;
        const Dest d = WayDest(o);
        if (d.map > 0 && d.map != map) out.push_back(d.map);
        if (o.nKind == 2 && o.nScript[0] == kMessage && o.nScript[1] == 482) out.push_back(kHallMap);
    };
    for (int i = 0; i < kBankObjects; ++i) {
        const EventRecord& o = g_objectBanks[map][i];
        add(o);
        if (o.nPresent == 1 && o.nKind == 2 && o.nScript[0] == kMessage && o.nScript[1] == 482) out.push_back(kHallMap);
    }
    for (int i = 0; i < kFloorStateCount; ++i) add(g_floorStates[map][i]);
    return out;
}

// The next map on the way from `from` to `to` over stairs and circles; -1 when there is none.
int NextMapToward(int from, int to) {
    if (from == to) return from;
    std::map<int, int> back;
    std::queue<int> open;
    open.push(from);
    back[from] = from;
    while (!open.empty()) {
        const int m = open.front();
        open.pop();
        if (m == to) break;
        for (int n : WaysOut(m)) {
            if (n <= 0 || n >= kMapSlots || back.count(n)) continue;
            back[n] = m;
            open.push(n);
        }
    }
    if (!back.count(to)) return -1;
    int m = to;
    while (back[m] != from) m = back[m];
    return m;
}

// The live slot of the way (or circle home) that leads to `map`, -1 none.
int SlotLeadingTo(int map) {
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (Classify(o) == Thing::kWay && WayDest(o).map == map) return slot;
        if (map == kHallMap && Classify(o) == Thing::kCircle) return slot;
    }
    return -1;
}

bool GoOneMap(int next) {
    const int slot = SlotLeadingTo(next);
    if (slot < 0) return false;
    if (Classify(g_objects[slot]) == Thing::kCircle) {
        g_wantHome = true;
        TalkTo(slot);
        g_wantHome = false;
        PlayOn([] { return keyed::Walking(); });
        return g_nMapId == next;
    }
    return TakeWay(slot) && g_nMapId == next;
}

// Walks from floor to floor to the map; false when no stairs or circle lead there.
bool WalkToMap(int map) {
    for (int hops = 0; hops < 20 && g_nMapId != map && !Stopped(); ++hops) {
        if (!On(kScreenDungeon)) return false;
        const int next = NextMapToward(g_nMapId, map);
        if (next < 0) return false;
        if (!GoOneMap(next)) {
            PlayOn([] { return keyed::Walking() || !On(kScreenDungeon); });
            if (g_nMapId != next) return false;
        }
    }
    return g_nMapId == map;
}

// ---- the hub and the town ------------------------------------------------------------------------

bool AtHub() { return On(kScreenScenarioHub) && keyed::Standing(); }

bool ToHubMenu() {
    for (int press = 0; press < 8 && !keyed::AtHubMenu(); ++press) {
        if (keyed::AtTownSelect()) {
            if (!keyed::ChooseFacility(199)) return false;  // メインメニューに戻る
            Settle();
            continue;
        }
        if (On(kScreenScenarioHub) && g_nHubState == kHubBonus) {
            Press(kKeyZ);  // a bonus announced: read, and on to the menu
            Settle();
            continue;
        }
        if (On(kScreenCampMenu) || On(kScreenScenarioHub)) {
            Press(kKeyX);
            Settle();
            continue;
        }
        Settle();
    }
    return keyed::AtHubMenu();
}

// From the dungeon up to the town's square and on to the hub's main menu.
bool DungeonToHub() {
    Settle();
    if (!On(kScreenDungeon)) return ToHubMenu();
    if (!WalkToMap(kHallMap)) {
        Log("   cannot walk up to the hall (at %s)\n", keyed::Where().c_str());
        return false;
    }
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        if (Classify(g_objects[slot]) != Thing::kTownWay) continue;
        if (!TakeWay(slot)) Log("   the way up to the town was not taken (at %s)\n", keyed::Where().c_str());
        Settle();
        if (!ToHubMenu()) Log("   not at the hub's menu (at %s)\n", keyed::Where().c_str());
        return keyed::AtHubMenu();
    }
    Log("   no way up to the town on map %d\n", g_nMapId);
    return false;
}

// The chapter the main-story list holds, -1 none.
int OpenChapter() {
    for (int f : {kFacilityChapter1, kFacilityChapter2, kFacilityChapter3, kFacilityChapter4, kFacilityChapter5,
                  kFacilityChapter6, kFacilityChapter7, kFacilityChapter8, kFacilityChapter9, kFacilityChapter10,
                  kFacilityMansion, kFacilityLastChapter})
        if (g_generalBlock.nFacilityFlags[f] == 1) return f;
    return -1;
}

bool EnterFromHub(int facility, int row) {
    if (!ToHubMenu()) return false;
    if (!keyed::ChooseMenuRow(row)) return false;
    if (!keyed::ChooseFacility(facility)) return false;
    Settle();
    return true;
}

// ---- shopping and gear ---------------------------------------------------------------------------

int Price(int item) { return item >= 0 && item < kItemCount ? g_itemTable[item].nBuyPrice : 0; }

// The item the member wears in an equipment word, -1 none.
int Worn(const UnitRecord& u, int word) {
    const int e = u.nEquip[word];
    return e >= 0 && e < GetInventoryCapacity() ? g_inventory[e].nItem : -1;
}

// The equipment word a gear kind goes to (head 0, body 1, feet 2): the tab's slot table.
int WordOfKind(int kind) {
    for (int k = 1; k < kEquipSlots; ++k)
        if (g_equipSlotKinds[k] == kind) return g_equipSlotIndices[k];
    return -1;
}

// Unworn pieces of a kind in the bag.
int SpareOf(int item) {
    int spare = 0;
    for (int e = 0; e < GetInventoryCapacity(); ++e)
        if (g_inventory[e].nItem == item && g_inventory[e].nHolder == -1) spare += std::max(1, g_inventory[e].nCount);
    return spare;
}

bool AtShopMenu() { return On(kScreenShop) && g_nShopState == kShopMenu && keyed::Standing(); }

bool BuyOne(int place) {
    if (!AtShopMenu() || !keyed::MoveTo(g_nShopMenuCursor, kShopMenuBuy)) return false;
    Press(kKeyZ);
    Settle();
    if (g_nShopState != kShopBuy || !keyed::MoveTo(g_nShopGoodsCursor, place)) return false;
    Press(kKeyZ);
    Settle();
    const bool refused = g_nShopState == kShopRefusal;
    if (refused) {
        Press(kKeyZ);
        Settle();
    }
    Press(kKeyX);
    Settle();
    return !refused && AtShopMenu();
}

// Sells the first unworn piece of the item through the shop's 売る.
bool SellOne(int item) {
    if (!AtShopMenu() || !keyed::MoveTo(g_nShopMenuCursor, kShopMenuSell)) return false;
    Press(kKeyZ);
    Settle();
    if (!On(kScreenItems)) return false;
    const int kind = g_itemTable[item].nKind;
    for (int turn = 0; turn < 2 * kItemTabCount && (g_nItemsTab >= kItemSortTab || g_itemTabKinds[g_nItemsTab] != kind); ++turn)
        Press(g_nItemsTab >= kItemSortTab ? kKeyLeft : kKeyRight);
    int index = -1;
    for (int k = 0; k < kInventoryCapacity && g_itemList[k].nItem != -1 && index < 0; ++k)
        if (g_itemList[k].nItem == item && g_itemList[k].nHolder == -1) index = k;
    if (index < 0) {
        Press(kKeyX);
        Settle();
        return false;
    }
    Press(kKeyZ);
    Settle();
    for (int k = 0; k < index % kItemListRows; ++k) Press(kKeyDown);
    if ((index % kItemListPageSize) >= kItemListRows) Press(kKeyRight);
    Press(kKeyZ);
    Settle();
    if (On(kScreenItems)) {
        Press(kKeyX);
        Press(kKeyX);
        Settle();
    }
    return AtShopMenu();
}

// The gold kept back for medicines when gear is bought.
int Reserve() { return 40 + 4 * HeroLevel() * HeroLevel() / 4; }

// In a shop, as a plain player shops: sells what is only worth coin, buys a better piece of
// gear for whoever lacks it (the dearest the purse allows, keeping something for medicines),
// then tops up the medicines.
void ShopHere() {
    PlayOn([] { return AtShopMenu() || !On(kScreenShop); }, 3000);
    Log("   in shop %d with %d gold (at the menu %d, state %d)\n", g_nShopId, g_generalBlock.nGold, AtShopMenu() ? 1 : 0,
        g_nShopState);
    if (!AtShopMenu()) return;
    const ShopRecord& shop = ShopTable()[g_nShopId];
    if (SpareOf(kItemSilverPouch) > 0) SellOne(kItemSilverPouch);
    // Gear, kind by kind, member by member.
    for (int kind : {kItemKindBody, kItemKindHead, kItemKindFoot}) {
        const int word = WordOfKind(kind);
        if (word < 0) continue;
        for (int s : PartySlots()) {
            const int worn = Worn(g_roster[s], word);
            int best = -1;
            for (int k = 0; k < kShopGoods; ++k) {
                const int item = shop.nGoods[k];
                if (item <= 0 || g_itemTable[item].nKind != kind) continue;
                if (Price(item) <= Price(worn) || Price(item) > g_generalBlock.nGold - Reserve()) continue;
                if (best < 0 || Price(item) > Price(shop.nGoods[best])) best = k;
            }
            // A spare piece in the bag as good as the best on sale is worn instead.
            if (best >= 0) {
                int spareBetter = 0;
                for (int e = 0; e < GetInventoryCapacity(); ++e) {
                    const InventoryEntry& entry = g_inventory[e];
                    if (entry.nItem > 0 && entry.nHolder == -1 && g_itemTable[entry.nItem].nKind == kind &&
                        Price(entry.nItem) >= Price(shop.nGoods[best]))
                        spareBetter = 1;
                }
                if (!spareBetter) {
                    Log("   buys %s for %s (%d gold)\n", harness::ToUtf8(g_itemTable[shop.nGoods[best]].szName).c_str(),
                        harness::ToUtf8(g_roster[s].szName).c_str(), Price(shop.nGoods[best]));
                    BuyOne(best);
                }
            }
        }
    }
    // A ring of protection for whoever wears no trinket yet.
    for (int k = 0; k < kShopGoods; ++k) {
        if (shop.nGoods[k] != kItemWardRing) continue;
        int bare = 0;
        for (int s : PartySlots()) {
            bool ring = false;
            for (int w = 0; w < kEquipSlotCount; ++w) {
                const int item = Worn(g_roster[s], w);
                if (item > 0 && g_itemTable[item].nKind == kItemKindAccessory) ring = true;
            }
            bare += ring ? 0 : 1;
        }
        for (int n = SpareOf(kItemWardRing); n < bare && Price(kItemWardRing) <= g_generalBlock.nGold - Reserve(); ++n)
            if (!BuyOne(k)) break;
    }
    // Medicines: herbs, and the better ones once they are on sale.
    struct Stock {
        int item;
        int want;
    };
    const Stock stocks[] = {{kItemHerb, 8}, {kItemFineHerb, 6}, {kItemElixir, 4}, {kItemSmellingSalts, 2}};
    for (const Stock& st : stocks) {
        int place = -1;
        for (int k = 0; k < kShopGoods; ++k)
            if (shop.nGoods[k] == st.item) place = k;
        if (place < 0) continue;
        for (int n = CountItem(st.item); n < st.want && Price(st.item) <= g_generalBlock.nGold - 20; ++n)
            if (!BuyOne(place)) break;
    }
}

bool LeaveShop() {
    PlayOn([] { return AtShopMenu() || !On(kScreenShop); }, 3000);
    if (!AtShopMenu() || !keyed::MoveTo(g_nShopMenuCursor, kShopMenuLeave)) return false;
    Press(kKeyZ);
    Settle();
    return !On(kScreenShop);
}

// From the status screen's member list: wears, slot by slot, the dearest spare piece that is
// better than the slot's.
void DressMember(int row) {
    Log("   dresses row %d: status %d state %d member %d\n", row, On(kScreenStatus) ? 1 : 0, g_nStatusState, g_nStatusMember);
    if (!On(kScreenStatus) || g_nStatusState != kStatusBrowse) return;
    for (int i = 0; i < 24 && g_nStatusMember != row; ++i) Press(g_nStatusMember < row ? kKeyDown : kKeyUp);
    if (g_nStatusMember != row) return;
    Press(kKeyZ);  // into the 装備 tab's slots
    Settle();
    Log("   into the slots: state %d tab %d\n", g_nStatusState, g_nStatusTab);
    if (g_nStatusState != kStatusEquipSlot) return;
    for (int slot = 1; slot < kEquipSlots; ++slot) {
        const int kind = g_equipSlotKinds[slot];
        const int worn = Worn(g_roster[row], g_equipSlotIndices[slot]);
        // Of the trinkets, the plain player only puts on a ring of protection where none is worn.
        bool trinketWorn = false;
        for (int w = 0; w < kEquipSlotCount; ++w) {
            const int item = Worn(g_roster[row], w);
            if (item > 0 && g_itemTable[item].nKind == kItemKindAccessory) trinketWorn = true;
        }
        if (kind == kItemKindAccessory && (trinketWorn || SpareOf(kItemWardRing) == 0)) continue;
        int bestItem = -1;
        for (int e = 0; e < GetInventoryCapacity(); ++e) {
            const InventoryEntry& entry = g_inventory[e];
            if (entry.nItem <= 0 || entry.nHolder != -1 || g_itemTable[entry.nItem].nKind != kind) continue;
            if (kind == kItemKindAccessory && entry.nItem != kItemWardRing) continue;
            if (Price(entry.nItem) > Price(worn) && (bestItem < 0 || Price(entry.nItem) > Price(bestItem)))
                bestItem = entry.nItem;
        }
        if (bestItem < 0) continue;
        Log("   wears %s\n", harness::ToUtf8(g_itemTable[bestItem].szName).c_str());
        keyed::MoveTo(g_nEquipSlot, slot, 10);
        Press(kKeyZ);
        Settle();
        if (g_nStatusState != kStatusEquipList) continue;
        // The list: rows of the slot's kind, twelve a page.
        int index = -1;
        for (int k = 0; k < kInventoryCapacity && g_equipList[k].nItem != -1; ++k)
            if (g_equipList[k].nItem == bestItem && g_equipList[k].nHolder == -1) {
                index = k;
                break;
            }
        if (index >= 0) {
            for (int i = 0; i < 50 && g_nEquipListPage != index / kEquipListRows; ++i)
                Press(g_nEquipListPage < index / kEquipListRows ? kKeyRight : kKeyLeft);
            keyed::MoveTo(g_nEquipListCursor, index % kEquipListRows, 20);
            Press(kKeyZ);
            Settle();
            if (g_nStatusState == kStatusEquipMessage) {
                Press(kKeyZ);
                Settle();
            }
        }
        if (g_nStatusState == kStatusEquipList) {
            Press(kKeyX);
            Settle();
        }
    }
    Press(kKeyX);  // back to the member list
    Settle();
}

// From the town select: the camp menu's 装備, every member dressed, back to the town select.
void DressParty() {
    if (!keyed::AtTownSelect()) return;
    Press(kKeyX);
    Settle();
    if (!On(kScreenCampMenu) || !keyed::MoveTo(g_nCampMenuCursor, kCampEquipment)) return;
    Press(kKeyZ);
    Settle();
    for (int s : PartySlots()) DressMember(s);
    for (int i = 0; i < 4 && !keyed::AtTownSelect(); ++i) {
        Press(kKeyX);
        Settle();
    }
}

// The town's shops that sell what the player buys, in turn; then dressed, and back to the hub.
void VisitTheTown() {
    if (keyed::AtTownSelect() || (ToHubMenu() && keyed::ChooseMenuRow(kHubRowTown))) {
        // The chapel first, when anyone is hurt.
        bool chapel = false;
        for (int i = 0; i < g_nTownCount; ++i)
            if (g_townList[i].nId == kFacilityChapel) chapel = true;
        if (chapel && (Hurt(0.99) || Spent(0.99)) && keyed::ChooseFacility(kFacilityChapel)) Settle();
    }
    if (!ToHubMenu() || !keyed::ChooseMenuRow(kHubRowTown) || !keyed::AtTownSelect()) {
        Log("   cannot reach the town select (at %s)\n", keyed::Where().c_str());
        return;
    }
    Log("   in the town with %d gold\n", g_generalBlock.nGold);
    for (int facility : {kFacilityItemShop, kFacilityArmourShop, kFacilityMarket}) {
        bool listed = false;
        for (int i = 0; i < g_nTownCount; ++i)
            if (g_townList[i].nId == facility) listed = true;
        if (!listed) continue;
        if (!keyed::ChooseFacility(facility)) continue;
        Settle();
        ShopHere();
        LeaveShop();
        if (!keyed::AtTownSelect()) Settle();
    }
    DressParty();
    ToHubMenu();
}

// ---- resting ---------------------------------------------------------------------------------------

int SlotOfPersonAt(Cell c) {
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (o.nPresent == 1 && CellOf(o) == c) return slot;
    }
    return -1;
}

// From the dungeon: the camp menu's 道具, a medicine for each member who needs one, while there
// are medicines; back on foot.
void UseMedicines(bool beforeGuardian = false) {
    if (!keyed::Walking()) return;
    Press(kKeyX);
    Settle();
    if (!On(kScreenCampMenu) || !keyed::MoveTo(g_nCampMenuCursor, kCampItems)) return;
    Press(kKeyZ);
    Settle();
    for (int use = 0; use < 20 && On(kScreenItems); ++use) {
        int member = -1, item = -1;
        for (int s : PartySlots()) {
            if (HpShare(g_roster[s]) >= 0.8) continue;
            item = MedicineFor(g_roster[s], beforeGuardian);
            if (item >= 0) {
                member = s;
                break;
            }
        }
        if (member < 0) break;
        g_plan.item = item;
        g_plan.slot = -1;
        // The same steps as in a fight, member by roster row.
        for (int f = 0; f < 400 && On(kScreenItems); ++f) {
            if (g_nItemsState == kItemsMember) {
                if (MemberCursorFrame(member)) break;
                continue;
            }
            ItemsFrame();
        }
        for (int f = 0; f < 300 && On(kScreenItems) && g_nItemsState == kItemsUsing; ++f) harness::Tap(kKeyZ, 1);
    }
    for (int i = 0; i < 6 && !keyed::Walking(); ++i) {
        Press(kKeyX);
        Settle();
    }
}

// The hub's entry (facility, and the main menu's row of its list) that comes back down to a
// map of the deep, when no stairs lead there.
int g_chapterFacility = -1;
int g_chapterRow = 0;

// Up to the great hall's sister, healed, and back to the map the party stood on. A fight on the
// way, or a fall, is played through and the walk taken up again.
bool Rest() {
    const int map = g_nMapId;
    const Cell where = keyed::Here();
    Log("   rests (map %d, Lv %d)\n", map, HeroLevel());
    if (NextMapToward(map, kHallMap) < 0) {
        // No stairs and no circle lead up from here: the medicines in the bag must do.
        UseMedicines();
        return !Hurt(0.4);
    }
    for (int attempt = 0; attempt < 8 && (Hurt(0.99) || Spent(0.99)) && !Stopped(); ++attempt) {
        Settle();
        if (!On(kScreenDungeon)) continue;
        if (g_nMapId != kHallMap) {
            WalkToMap(kHallMap);
            continue;
        }
        const int sister = SlotOfPersonAt(kSisterCell);
        if (sister < 0) {
            Log("   no sister in the hall\n");
            return false;
        }
        TalkTo(sister);
    }
    if (Hurt(0.99)) {
        Log("   still hurt after the hall (at %s)\n", keyed::Where().c_str());
        return false;
    }
    if (map == kHallMap) return true;
    for (int attempt = 0; attempt < 6 && g_nMapId != map && !Stopped(); ++attempt) {
        Settle();
        if (!On(kScreenDungeon)) continue;
        if (WalkToMap(map)) break;
        if (g_nMapId != kHallMap && NextMapToward(g_nMapId, map) >= 0) continue;
        // No stairs lead back down: up into the town, and down again by the chapter's entry.
        if (g_chapterFacility < 0 || !DungeonToHub()) {
            Log("   cannot get up to the hub (at %s)\n", keyed::Where().c_str());
            continue;
        }
        if (!EnterFromHub(g_chapterFacility, g_chapterRow)) {
            Log("   cannot go back in from the hub (at %s)\n", keyed::Where().c_str());
            return false;
        }
    }
    if (g_nMapId != map) {
        Log("   not back on map %d (at %s)\n", map, keyed::Where().c_str());
        return false;
    }
    WalkToAny({where}, 400);
    return true;
}

// ---- the floor's goals ---------------------------------------------------------------------------

bool CanOpen(const EventRecord& o) {
    // The locked chest's key and its lock level are words 4 and 5 of its script.
    const int key = o.nScript[4], level = o.nScript[5];
    int best = 0;
    for (int s : PartySlots()) best = std::max(best, GetPackedValue(g_roster[s].nSkillLevels, kSkillLockpicking));
    return (key > 0 && key < kItemCount && HasItem(key)) || level <= best;
}

// The nearest thing on this floor still worth a visit: a chest not yet opened, someone not yet
// spoken to, a trader; -1 none. Fights (a cage's guards) only when the party is fit.
int NextThing(bool fit) {
    int best = -1;
    size_t bestLength = SIZE_MAX;
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        const Thing t = Classify(o);
        bool wanted = false;
        switch (t) {
            case Thing::kChest: wanted = o.nDone == 0; break;
            case Thing::kLockedChest: wanted = o.nDone == 0 && CanOpen(o); break;
            case Thing::kPerson:
            case Thing::kShopDoor: wanted = P.talked.count({Floor(), slot}) == 0; break;
            case Thing::kFighter: wanted = fit; break;
            default: break;
        }
        // On the road only the fights that stand in its way are sought out.
        if (P.style == Style::kRoad && t != Thing::kFighter) wanted = false;
        if (!wanted) continue;
        const std::vector<Cell> route = Route(Beside(CellOf(o)));
        if (route.empty() && !Adjacent(keyed::Here(), CellOf(o))) continue;
        if (route.size() < bestLength) {
            best = slot;
            bestLength = route.size();
        }
    }
    return best;
}

int GuardianSlot() {
    for (int slot = 1; slot < kObjectSlots; ++slot)
        if (Classify(g_objects[slot]) == Thing::kGuardian) return slot;
    return -1;
}

// The way on: to the deepest map the floor's stairs reach (or a map not seen yet).
int WayOn() {
    int best = -1, bestMap = g_nMapId;
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (Classify(o) != Thing::kWay) continue;
        const Dest d = WayDest(o);
        if (d.map > bestMap && !Route({CellOf(o)}).empty()) {
            best = slot;
            bestMap = d.map;
        }
    }
    return best;
}

// Whether random battles come on the map.
bool HasEncounters(int map) {
    return map >= 0 && map < kMapSlots && g_floorRecords[map].groups[0].nUnits[0] != -1;
}

// Paces back and forth on this floor until the party has the level, resting when hurt.
void GrindTo(int level) {
    if (PartyLevel() >= level) return;
    Log("   grinds to Lv %d (now %d)\n", level, PartyLevel());
    const int battles = keyed::TheDiary().battles;
    const int seconds = PlaySeconds();
    const int guardianMap = g_nMapId;
    // No monster walks the guardian's own hall (a throne): the floor before it, where they do.
    if (!HasEncounters(g_nMapId)) {
        for (int m = g_nMapId - 1; m > kHallMap; --m) {
            if (!HasEncounters(m) || NextMapToward(g_nMapId, m) < 0) continue;
            WalkToMap(m);
            break;
        }
    }
    const int map = g_nMapId;
    const Cell home = keyed::Here();
    // A cell some steps away on open floor to pace to.
    Cell far = home;
    {
        const int cols = keyed::MapColumns(), rows = keyed::MapRows();
        std::map<Cell, int> dist;
        std::queue<Cell> open;
        open.push(home);
        dist[home] = 0;
        while (!open.empty()) {
            const Cell c = open.front();
            open.pop();
            if (dist[c] > dist[far] && dist[c] <= 10) far = c;
            if (dist[c] >= 10) continue;
            for (Cell n : Beside(c)) {
                if (n.first < 0 || n.second < 0 || n.first >= cols || n.second >= rows || dist.count(n)) continue;
                if (!Open(n) || keyed::LeadsAway(n)) continue;
                dist[n] = dist[c] + 1;
                open.push(n);
            }
        }
    }
    for (int trip = 0; trip < 4000 && PartyLevel() < level && !Stopped(); ++trip) {
        if (!On(kScreenDungeon)) Settle();
        if (g_nMapId != map) {
            if (!WalkToMap(map) && !Rest()) {
                Stop("cannot get back to grind");
                break;
            }
        }
        // Hurt while training: the medicines in the bag first, the long way up to the sister
        // only when they do not do.
        if (Hurt(0.5)) UseMedicines();
        if (Hurt(0.5)) Rest();
        P.pacing = true;
        WalkToAny({trip % 2 == 0 ? far : home}, 60, [&] { return PartyLevel() >= level; });
        P.pacing = false;
    }
    if (g_nMapId != guardianMap) WalkToMap(guardianMap);
    if (P.stretch >= 0) {
        Current().grindBattles += keyed::TheDiary().battles - battles;
        Current().grindSeconds += PlaySeconds() - seconds;
    }
}

// The halls past the throne, as the report names them.
std::string HallName(int map) {
    switch (map) {
        case 42: return "星の回廊";
        case 43: return "古の王墓";
        case 44: return "玉座の間";
        default: return std::to_string(map);
    }
}

void NoteGuardian(int slot) {
    if (P.stretch < 0) return;
    Stretch& s = Current();
    if (s.tries == 0) {
        s.guardian = harness::ToUtf8(g_objects[slot].szName);
        s.guardianLevel = HeroLevel();
        NoteParty(s);
        s.guardianMap = g_nMapId;
    }
    s.tries += 1;
}

// Fights the guardian: fit first; when the game has named a level and the party lacks it, it
// grinds there first. True when it fell.
bool FaceGuardian(int slot) {
    const int map = g_nMapId;
    const Cell at = CellOf(g_objects[slot]);
    if (P.namedLevel > PartyLevel()) GrindTo(P.namedLevel);
    if (Stopped()) return false;
    if (g_nMapId != map && !WalkToMap(map)) return false;
    // Beside it first (a battle on the way is not its fight); a battle on the way that cost the
    // party sends it back to rest.
    int guardian = slot;
    for (int attempt = 0;; ++attempt) {
        if (Hurt(0.9) || Spent(0.6)) Rest();
        if (Hurt(0.8)) UseMedicines();
        if (g_nMapId != map && !WalkToMap(map)) return false;
        guardian = SlotOfPersonAt(at) >= 0 ? SlotOfPersonAt(at) : slot;
        if (!WalkToAny(Beside(CellOf(g_objects[guardian])))) return false;
        if (g_nMapId != map || !keyed::Walking() || g_objects[guardian].nPresent != 1) return false;
        // Someone met on the last steps named a level the party lacks: it trains first.
        if (P.namedLevel > PartyLevel()) {
            GrindTo(P.namedLevel);
            if (Stopped() || PartyLevel() < P.namedLevel) return false;
            continue;
        }
        // Scratches are mended from the bag where it stands; a fall or a deep wound sends it
        // back to rest.
        if (attempt == 3 || !(Hurt(0.65) || Spent(0.4))) {
            if (Hurt(0.8)) UseMedicines(true);
            break;
        }
    }
    const int wipes = keyed::TheDiary().wipes;
    const int battles = keyed::TheDiary().battles;
    const bool leavesToScene = FactsOf(g_objects[guardian]).leavesToScene;
    NoteGuardian(guardian);
    Log("   faces %s at Lv %d\n", harness::ToUtf8(g_objects[guardian].szName).c_str(), HeroLevel());
    for (int s : PartySlots())
        Log("     %d: HP %d/%d SP %d/%d\n", g_roster[s].nId, g_roster[s].nHp, GetMaxHp(&g_roster[s]), g_roster[s].nSp, GetMaxSp(&g_roster[s]));
    const bool meansToFight = P.namedLevel == 0 || PartyLevel() >= P.namedLevel;
    TalkTo(guardian);
    Settle();
    if (keyed::TheDiary().battles == battles) {
        if (P.stretch >= 0) Current().tries -= 1;  // turned back before the fight
        // The player answered to fight, and the game let it go without one.
        if (meansToFight && ++P.fightsNotStarted >= 3)
            Stop(harness::ToUtf8(g_objects[guardian].szName) + ": answered to fight three times, and no fight began");
        return false;
    }
    const bool won = keyed::TheDiary().wipes == wipes;
    if (won && P.stretch >= 0) Current().won = true;
    if (!won && P.stretch >= 0) Current().guardianLosses += 1;
    // A guardian of the way on, with no scene after it: the next stretch begins here.
    if (won && !leavesToScene && On(kScreenDungeon) && P.stretch >= 0) {
        const std::string venture = Current().name.substr(0, Current().name.find(' '));
        OpenStretch(venture + " " + harness::ToUtf8(HallName(map + 1).c_str()));
    }
    return won;
}

// Back to the deepest floor the chapter had reached (after a fall, which wakes the party in the
// great hall): by the stairs, or up into the town and down by the chapter's entry.
bool BackToFront() {
    Log("   goes back down to map %d\n", P.front);
    for (int attempt = 0; attempt < 4 && !Stopped(); ++attempt) {
        Settle();
        if (On(kScreenDungeon) && WalkToMap(P.front)) return true;
        if (g_chapterFacility < 0 || !DungeonToHub()) continue;
        if (!EnterFromHub(g_chapterFacility, g_chapterRow)) continue;
        Settle();
        if (On(kScreenDungeon) && WalkToMap(P.front)) return true;
    }
    return On(kScreenDungeon) && g_nMapId == P.front;
}

// One move on the floor toward its goal. False when nothing is left to do here.
bool FloorMove() {
    if (!keyed::Walking()) {
        Settle();
        return On(kScreenDungeon);
    }
    if (g_nMapId > P.front) P.front = g_nMapId;
    if (g_nMapId < P.front) {
        if (!BackToFront()) Stop("cannot get back down to map " + std::to_string(P.front));
        return true;
    }
    static int restlessFloor = -1;  // a floor where resting did not help: on as the party is
    if (Hurt(0.4) && restlessFloor != Floor()) {
        if (!Rest()) restlessFloor = Floor();
        return true;
    }
    if (!Hurt(0.4)) restlessFloor = -1;
    if (SpeakInPassing()) return true;
    const int thing = NextThing(!Hurt(0.7));
    if (thing >= 0) {
        Log("   visits %s at (%d, %d) on map %d\n", harness::ToUtf8(g_objects[thing].szName).c_str(), CellOf(g_objects[thing]).first,
            CellOf(g_objects[thing]).second, g_nMapId);
        if (!TalkTo(thing)) P.talked.insert({Floor(), thing});
        if (On(kScreenShop)) {
            ShopHere();
            LeaveShop();
            Settle();
        }
        return true;
    }
    const int guardian = GuardianSlot();
    if (guardian >= 0) {
        FaceGuardian(guardian);
        return true;
    }
    const int way = WayOn();
    if (way >= 0) {
        TakeWay(way);
        return true;
    }
    return false;
}

// ---- the story -----------------------------------------------------------------------------------

std::string FacilityName(int facility) {
    for (int i = 0; i < kFacilityCount; ++i)
        if (FacilityTable()[i].nId == facility) return harness::ToUtf8(FacilityTable()[i].szName);
    return "?";
}

// Plays what a hub entry starts (a chapter, the king's road) until `over`: in from the hub
// (after the town), on the floors, and back in from the hub whenever the party comes up.
void PlayVenture(int facility, int row, const std::string& name, const std::function<bool()>& over) {
    g_chapterFacility = facility;
    g_chapterRow = row;
    P.front = 0;
    if (!On(kScreenDungeon)) {
        VisitTheTown();
        OpenStretch(name);
        if (!EnterFromHub(facility, row)) {
            Stop("cannot enter " + name);
            return;
        }
    } else {
        OpenStretch(name);
    }
    for (int moves = 0; moves < 20000 && !Stopped() && !over(); ++moves) {
        if (On(kScreenDungeon)) {
            if (!FloorMove()) Stop("nothing left to do on the floor");
            continue;
        }
        if (AtHub() || keyed::AtTownSelect()) {
            // Back in the town before the end (a way up, a question answered "not yet"): down
            // again.
            if (!EnterFromHub(facility, row)) Stop("cannot go back into " + name);
            continue;
        }
        Settle();
    }
    CloseStretch();
    Settle();
}

void PlayChapter(int facility) {
    PlayVenture(facility, kHubRowStory, FacilityName(facility),
                [facility] { return g_generalBlock.nFacilityFlags[facility] != 1; });
}

// 王の中の王への道, from the free scenarios, to the king of kings' fall and back to the hub.
void PlayKingsRoad(const char* name, const bool& ending) {
    PlayVenture(kFacilityKingsRoad, kHubRowFree, harness::ToUtf8(name) + " " + harness::ToUtf8(HallName(kMapKingsRoad).c_str()),
                [&ending] { return ending && AtHub(); });
}

// ---- 虹の迷宮 ------------------------------------------------------------------------------------

const FloorRecord& RainbowFloor(int f) { return GeneratedFloorBank()[0][f]; }
uint32_t Table(int table, int f) { return g_progressTables.tables[table][0][f]; }

// What the true ending asks of a floor: its fierce ones all beaten, its chaser and its stranger.
bool FierceLeft(int f) { return static_cast<int>(Table(7, f)) < RainbowFloor(f).nFierceTotal; }
bool ChaserLeft(int f) { return RainbowFloor(f).nChaser >= 1 && Table(5, f) == 0; }
bool StrangerLeft(int f) { return RainbowFloor(f).nStranger >= 1 && Table(6, f) == 0; }
bool FloorDone(int f) { return Table(2, f) != 0 && !FierceLeft(f) && !ChaserLeft(f) && !StrangerLeft(f); }
bool AllFloorsDone() {
    for (int f = 0; f < kGeneratedFloors; ++f)
        if (!FloorDone(f)) return false;
    return true;
}

bool OnRainbowFloor() { return On(kScreenDungeon) && g_nMapId == 0 && g_nGeneratedDungeon == 0; }

int MedicineCount() { return CountItem(kItemHerb) + CountItem(kItemFineHerb) + CountItem(kItemElixir); }

// The reach a floor belongs to, as the report names it.
std::string ReachName(int f) {
    static const char* const kNames[] = {"1-10", "11-20", "21-30", "31-40", "41-45", "46-50"};
    const int reach = f >= 45 ? 5 : f / 10;
    return "虹の迷宮 " + std::string(kNames[reach]) + "階";
}

// The special fights of the floor met on the way (a chaser, a stranger), each a line of its own.
void NoteSpecialFight() {
    if (On(kScreenBattle) && g_nBattlePhase == kPhaseCountdown && g_nStrangerInBattle >= 1 && g_nMapId == 0 &&
        g_nFloor >= 0 && g_nFloor < kGeneratedFloors) {
        // The hunt for it is over: its time goes on its line (below, when the line is made).
        g_strangerHuntDone = g_strangerHunt[g_nFloor];
    }
    if (!On(kScreenBattle) || g_nBattlePhase != kPhaseCountdown) return;
    static int noted = -1;  // the battle already noted
    if (keyed::TheDiary().battles == noted) return;
    noted = keyed::TheDiary().battles;
    if (g_nChaserInBattle < 1 && g_nStrangerInBattle < 1 && g_nFloorBossBattle < 1) return;
    if (g_nMapId != 0) return;
    const int f = g_nFloor;
    char name[96];
    std::snprintf(name, sizeof name, "虹の迷宮 %d階 %s", f + 1,
                  g_nChaserInBattle >= 1 ? "追跡者" : g_nStrangerInBattle >= 1 ? "異邦人" : "ボス");
    const std::string utf8 = harness::ToUtf8(name);
    for (size_t k = 0; k < P.report.specials.size(); ++k)
        if (P.report.specials[k].name == utf8) g_specialLine = static_cast<int>(k);
    if (g_specialLine < 0 || P.report.specials[static_cast<size_t>(g_specialLine)].name != utf8) {
        Stretch line;
        line.name = utf8;
        line.arrivalLevel = line.guardianLevel = HeroLevel();
        const int id = g_nChaserInBattle >= 1   ? RainbowFloor(f).nChaser
                       : g_nStrangerInBattle >= 1 ? RainbowFloor(f).nStranger
                                                  : RainbowFloor(f).nFloorBoss;
        if (id > 0) line.guardian = harness::ToUtf8(g_unitDefinitions[id].szName);
        NoteParty(line);
        line.rainbowFloor = f;
        line.rainbowFight = g_nChaserInBattle >= 1 ? 1 : g_nStrangerInBattle >= 1 ? 2 : 0;
        if (line.rainbowFight == 2) {
            line.grindSeconds = g_strangerHuntDone.seconds;
            line.grindBattles = g_strangerHuntDone.battles;
        }
        P.report.specials.push_back(line);
        g_specialLine = static_cast<int>(P.report.specials.size()) - 1;
    }
    P.report.specials[static_cast<size_t>(g_specialLine)].tries += 1;
}

// One move on a floor of 虹の迷宮: the gold box, the hunt for what the floor still holds, the
// stairs.
void RainbowFloorMove() {
    if (!keyed::Walking()) {
        Settle();
        return;
    }
    const int f = g_nFloor;
    if (Hurt(0.4)) UseMedicines();
    const EventRecord& chest = g_objects[kChestSlot];
    if (Classify(chest) == Thing::kChest && chest.nDone == 0 && P.talked.count({Floor(), kChestSlot}) == 0) {
        if (!TalkTo(kChestSlot)) P.talked.insert({Floor(), kChestSlot});
        return;
    }
    // The time spent waiting for the floor's stranger alone (its fierce ones and its chaser
    // beaten): the grind the desk's word about the strangers asks for.
    static int huntFloor = -1, huntSince = 0, huntBattles = 0;
    const bool strangerOnly = !FierceLeft(f) && !ChaserLeft(f) && StrangerLeft(f);
    if (strangerOnly && huntFloor != f) {
        huntFloor = f;
        huntSince = PlaySeconds();
        huntBattles = keyed::TheDiary().battles;
    }
    if (strangerOnly) {
        g_strangerHunt[f].seconds = PlaySeconds() - huntSince;
        g_strangerHunt[f].battles = keyed::TheDiary().battles - huntBattles;
    }
    if (FierceLeft(f) || ChaserLeft(f) || (StrangerLeft(f) && !FierceLeft(f))) {
        // Hunt: pace about the floor; random battles bring the fierce ones and the stranger, the
        // steps and the turns bring the chaser.
        static Cell far{-1, -1};
        static int floorOfFar = -1;
        if (floorOfFar != Floor() || keyed::Here() == far || far.first < 0) {
            const int cols = keyed::MapColumns(), rows = keyed::MapRows();
            std::vector<Cell> cells;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < cols; ++x)
                    if (Open({x, y}) && !keyed::LeadsAway({x, y})) cells.push_back({x, y});
            if (!cells.empty()) far = cells[static_cast<size_t>(std::rand()) % cells.size()];
            floorOfFar = Floor();
        }
        if (!WalkToAny({far}, 40)) far = {-1, -1};
        return;
    }
    const EventRecord& goal = g_objects[kGoalSlot];
    if (Classify(goal) == Thing::kGoal) {
        TakeWay(kGoalSlot);
        Settle();
        return;
    }
    Stop("no stairs on the floor");
}

// From the hub's main menu (or the town) to the guild's desk: the floor select of the record,
// and down to the floor the party had reached, or the desk's way down to the first floor.
void DownFromTheGuild() {
    VisitTheTown();
    if (!ToHubMenu() || !keyed::ChooseMenuRow(kHubRowTown) || !keyed::AtTownSelect()) {
        Stop("cannot reach the town");
        return;
    }
    // The highest floor whose stairs were reached and that can be entered directly.
    int resume = -1;
    for (int f = 0; f < kGeneratedFloors; ++f)
        if (Table(2, f) != 0 && !FierceLeft(f)) resume = f;
    g_menuWish = resume < 0 ? "虹の迷宮へ向かう" : "虹の迷宮の記録を見る";
    if (!keyed::ChooseFacility(1)) {
        Stop("no guild in the town");
        return;
    }
    PlayOn([] { return On(kScreenFloorSelect) || OnRainbowFloor(); });
    g_menuWish.clear();
    if (On(kScreenFloorSelect)) {
        PlayOn([] { return g_nFloorSelectState == 20 && g_nFloorSelectStep == 22; }, 600);
        for (int i = 0; i < 12 && g_nFloorSelectGroup != resume / 10; ++i)
            Press(g_nFloorSelectGroup < resume / 10 ? kKeyRight : kKeyLeft);
        keyed::MoveTo(g_nFloorSelectPos, resume % 10, 12);
        Log("   the record: down to floor %d\n", resume + 1);
        Press(kKeyZ);
        PlayOn([] { return OnRainbowFloor() && keyed::Walking(); });
    }
    Settle();
}

// 虹の迷宮 from the first floor to the fiftieth, every floor's fierce ones, chasers and
// strangers beaten; home between floors when hurt or short of medicines.
void PlayRainbow() {
    g_chapterFacility = -1;
    int reach = -1;
    for (int moves = 0; moves < 200000 && !Stopped(); ++moves) {
        if (AllFloorsDone() && Table(2, kGeneratedFloors - 1) != 0 && !OnRainbowFloor() && (AtHub() || keyed::AtTownSelect()))
            break;
        if (OnRainbowFloor()) {
            const int r = g_nFloor >= 45 ? 5 : g_nFloor / 10;
            if (r != reach) {
                reach = r;
                OpenStretch(harness::ToUtf8(ReachName(g_nFloor).c_str()));
            }
            RainbowFloorMove();
            continue;
        }
        if (On(kScreenEventScene) && keyed::ScriptWord() == kDestinationMenu && g_nBackgroundStage == 1) {
            // Between floors: on down, or home to rest and buy.
            const bool home = Hurt(0.6) || MedicineCount() < 4;
            g_menuWish = home ? "転移陣で町へ戻る" : "さらに下の階へ進む";
            Choose();
            g_menuWish.clear();
            Settle();
            continue;
        }
        if (On(kScreenDungeon)) {
            // Woken in the great hall after a fall: up into the town.
            if (!DungeonToHub()) Stop("cannot get from the great hall to the hub");
            continue;
        }
        if (AtHub() || keyed::AtTownSelect()) {
            DownFromTheGuild();
            continue;
        }
        Settle();
    }
    CloseStretch();
}

}  // namespace

Report Play(Goal goal, unsigned seed, bool verbose, Style style) {
    P = Player{};
    P.style = style;
    for (Hunt& h : g_strangerHunt) h = Hunt{};
    g_strangerHuntDone = Hunt{};
    g_deadAtVictory = g_victoriesSeen = g_heroDeadAtVictory = 0;
    g_specialLine = -1;
    P.verbose = verbose;
    harness::ResetToTitle(seed);
    keyed::Quiet();
    keyed::Diary& diary = keyed::TheDiary();
    diary = keyed::Diary{};
    diary.fight = FightFrame;
    diary.choose = Choose;
    diary.read = ReadMessage;
    // With HORTENSIO_SHOTS set, a picture of the words that name a level and of the town's
    // doors opening, as a player reads them on the way.
    if (std::getenv("HORTENSIO_SHOTS")) {
        for (int id : {418, 580, 581, 582, 583, 584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 1107, 1108,
                       1304, 1305, 1334, 1335, 1529})
            diary.shots[id] = "campaign_words_" + std::to_string(id);
    }

    if (!keyed::PlayTheOpening()) Stop("the opening did not reach the hub");
    g_readyForMansion = true;
    while (!Stopped()) {
        const int chapter = OpenChapter();
        if (chapter < 0) break;
        PlayChapter(chapter);
    }
    if (!Stopped() && !P.report.endingA) Stop("no chapter left, but ending A was not seen");
    if (!Stopped() && goal != Goal::kEndingA) {
        Settle();
        PlayKingsRoad("王の中の王への道", P.report.endingB);
        if (!Stopped() && !P.report.endingB) Stop("the king's road did not end in ending B");
    }
    if (!Stopped() && goal == Goal::kTrueEnding) {
        PlayRainbow();
        if (!Stopped()) PlayVenture(kFacilityKingsRoad, kHubRowFree, harness::ToUtf8("王の中の王への道 (ふたたび)"),
                                    [] { return P.report.trueEnding && AtHub(); });
        if (!Stopped() && !P.report.trueEnding) Stop("the king of kings fell again, but it was not the true ending");
    }
    CloseStretch();
    Log("victories %d, members down at the victory %d, the hero %d\n", g_victoriesSeen, g_deadAtVictory, g_heroDeadAtVictory);
    P.report.stoppedAt = P.stop;
    P.report.playSeconds = PlaySeconds();
    diary.fight = nullptr;
    diary.choose = nullptr;
    diary.read = nullptr;
    harness::ReleaseAll();
    keyed::Loud();
    return P.report;
}

void AddSimulatorOdds(Report& report, int seeds) {
    const std::vector<BalanceCase> cases = BalanceCases();
    auto odds = [&](Stretch& s) {
        if (s.party.empty()) return;
        const BalanceCase* found = nullptr;
        for (const BalanceCase& c : cases) {
            if (s.guardianMap > 0 && c.kind == BalanceCase::kGuardian && c.guardian && c.map == s.guardianMap) found = &c;
            if (s.rainbowFloor >= 0 && c.generatedFloor == s.rainbowFloor) {
                const BalanceCase::Kind want = s.rainbowFight == 1   ? BalanceCase::kChaser
                                               : s.rainbowFight == 2 ? BalanceCase::kStranger
                                                                     : BalanceCase::kReachBoss;
                if (c.kind == want) found = &c;
            }
        }
        if (!found) return;
        std::vector<RoadMember> party;
        for (size_t k = 0; k < s.party.size(); ++k)
            party.push_back({s.party[k], s.levels[k], k < s.armours.size() ? s.armours[k] : 0,
                             k < s.gear.size() ? s.gear[k] : std::vector<int>{}});
        s.simulatorWins = RunBalanceCaseWithParty(*found, party, seeds).WinPercent();
    };
    for (Stretch& s : report.stretches) odds(s);
    for (Stretch& s : report.specials) odds(s);
}

std::string FormatReport(const Report& report) {
    std::string text =
        "| stretch | Lv on arrival (hero, mean) | Lv at guardian (hero, mean) | named Lv | won | lost on the way | lost at the guardian | grinding (battles, game time) | game time | guardian | tries | result | party on arrival (levels) | party at the guardian (unit:level/armour) | simulator |\n"
        "|---|---:|---:|---:|---:|---:|---:|---|---:|---|---:|---|---|---|---:|\n";
    char line[1024];
    std::vector<Stretch> lines = report.stretches;
    lines.insert(lines.end(), report.specials.begin(), report.specials.end());
    for (const Stretch& s : lines) {
        std::string party;
        for (size_t k = 0; k < s.party.size(); ++k)
            party += (k ? ", " : "") + std::to_string(s.party[k]) + ":" + std::to_string(s.levels[k]) + "/" +
                     std::to_string(k < s.armours.size() ? s.armours[k] : 0);
        std::string arrival;
        for (int level : s.arrivalLevels) arrival += (arrival.empty() ? "" : "/") + std::to_string(level);
        // "hero, mean", or "-" where the line has no party (a reach of 虹の迷宮 has no guardian,
        // a chaser or stranger is met on the way).
        auto levels = [](int hero, const std::vector<int>& members) {
            return hero > 0 && !members.empty() ? std::to_string(hero) + ", " + std::to_string(MeanLevel(members))
                                              : std::string("-");
        };
        const std::string sim = s.simulatorWins >= 0 ? std::to_string(s.simulatorWins) + "%" : "-";
        std::snprintf(line, sizeof line,
                      "| %s | %s | %s | %s | %d | %d | %d | %d, %d:%02d | %d:%02d | %s | %d | %s | %s | %s | %s |\n",
                      s.name.c_str(), levels(s.arrivalLevel, s.arrivalLevels).c_str(),
                      levels(s.guardianLevel, s.levels).c_str(), s.namedLevel > 0 ? std::to_string(s.namedLevel).c_str() : "-",
                      s.battlesWon, s.wipes - s.guardianLosses, s.guardianLosses, s.grindBattles, s.grindSeconds / 60,
                      s.grindSeconds % 60, s.gameSeconds / 60, s.gameSeconds % 60,
                      s.guardian.empty() ? "-" : s.guardian.c_str(), s.tries, s.won ? "won" : "-", arrival.c_str(),
                      party.c_str(), sim.c_str());
        text += line;
    }
    std::snprintf(line, sizeof line, "\nending A %s, ending B %s, true ending %s; play time %d:%02d:%02d%s%s\n",
                  report.endingA ? "yes" : "no", report.endingB ? "yes" : "no", report.trueEnding ? "yes" : "no",
                  report.playSeconds / 3600, report.playSeconds / 60 % 60, report.playSeconds % 60,
                  report.stoppedAt.empty() ? "" : "; stopped: ", report.stoppedAt.c_str());
    text += line;
    return text;
}

}  // namespace campaign
