// Playing with the keys on the real frame loop, shared by the town's keyed journey and the check
// of the ways home: where the player stands, reading on through scenes and messages, walking a
// floor to a cell, fighting what comes, and looking at a screen.
//
// Nothing here writes the game's state: it only reads it to decide which key a player would press
// next. Plays run with the drawing off (Quiet); Read and Look draw one frame when a test wants the
// texts or a picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_records.h"
#include "battle/battle_state.h"
#include "data/general_block.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/battle_result.h"
#include "menu/camp_menu.h"
#include "menu/items_screen.h"
#include "menu/save_screens.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/status_screen.h"
#include "menu/title_menu.h"
#include "menu/town_select.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace keyed {

using Cell = std::pair<int, int>;  // column, row

// ---- drawing -------------------------------------------------------------------------------

// The MIDI tracks put aside while a play is quiet: a long play starts hundreds of tracks, and
// nobody listens to them.
struct SetAsideTracks {
    bool aside = false;
    int handles[kMidiCount];
};
inline SetAsideTracks& TheSetAsideTracks() {
    static SetAsideTracks tracks;
    return tracks;
}

// Frames run without drawing (the logic only) and without music.
inline void Quiet() {
    KitSetDrawingOff(1);
    SetAsideTracks& t = TheSetAsideTracks();
    if (t.aside) return;
    StopMusic();
    std::memcpy(t.handles, g_midiHandles, sizeof t.handles);
    for (int& h : g_midiHandles) h = -1;
    t.aside = true;
}
// Back to drawing and music, for the tests that run after.
inline void Loud() {
    KitSetDrawingOff(0);
    SetAsideTracks& t = TheSetAsideTracks();
    if (!t.aside) return;
    std::memcpy(g_midiHandles, t.handles, sizeof t.handles);
    t.aside = false;
}

// Quiet for as long as it lives: a test that stops on a failed assertion leaves the tests after
// it drawing and with their music.
struct QuietPlay {
    QuietPlay() { Quiet(); }
    ~QuietPlay() { Loud(); }
    QuietPlay(const QuietPlay&) = delete;
    QuietPlay& operator=(const QuietPlay&) = delete;
};

// The texts one more frame draws (traced, nothing rendered).
inline std::vector<std::string> Read() {
    KitTraceEnable(1);
    KitTestMuteDrawing(1);
    harness::RunFrame();
    std::vector<std::string> texts = harness::DrawnTexts();
    KitSetDrawingOff(1);
    return texts;
}

inline bool Shows(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// With HORTENSIO_SHOTS set, draws one more frame and keeps it as <name>.png.
inline void Look(const std::string& name) {
    if (!std::getenv("HORTENSIO_SHOTS")) return;
    KitSetDrawingOff(0);
    harness::RunFrame();
    harness::SaveShot(name);
    KitSetDrawingOff(1);
}

// ---- where the player stands -----------------------------------------------------------------

inline bool Fading() { return g_nFadeOutRequest == 1 || g_nFadeInRequest == 1; }
inline bool On(int screen) { return g_nScreenActive[screen] == 1; }
inline bool StoryOpen() { return On(kScreenStoryWindow); }

inline bool AtHubMenu() { return On(kScreenScenarioHub) && g_nHubState == kHubMenu && !Fading(); }
inline bool AtTownSelect() { return On(kScreenTownSelect) && g_nTownState == 1 && !Fading(); }
// Home: the hub's main menu or the town select.
inline bool AtHome() { return AtHubMenu() || AtTownSelect(); }

inline bool Walking() {
    return On(kScreenDungeon) && g_nDungeonState == 2 && !Fading() && g_nTalkPending == 0 && !StoryOpen() &&
           g_nTouchSlot == 0;
}
inline Cell Here() { return {PartyColumn(), PartyRow()}; }

// The word the running scene or talk stands on.
inline int ScriptWord() {
    if (g_nEventSlot < 0 || g_nEventSlot >= kObjectSlots || g_nEventPc < 0 || g_nEventPc >= kScriptWords) return 0;
    return g_objects[g_nEventSlot].nScript[g_nEventPc];
}

// A place where the game waits for the player to choose: a choice or a question in the story
// window, a scene's destination menu, the register's name entry.
inline bool AtChoice() {
    if (StoryOpen()) return g_nStoryState == 2 || g_nStoryState == 10;
    if (On(kScreenEventScene) && g_nSceneState == 1 && !Fading()) {
        if (ScriptWord() == kDestinationMenu && g_nBackgroundStage == 1) return true;
        if (ScriptWord() == kNameEntry && g_nNameStage == 1) return true;
    }
    return false;
}

inline std::string Where() {
    char text[160];
    const GeneralBlock& b = g_generalBlock;
    std::string where;
    if (On(kScreenBattle)) {
        where = "a battle";
    } else if (On(kScreenBattleResult)) {
        where = "the battle result";
    } else if (On(kScreenScenarioHub)) {
        switch (g_nHubState) {
            case kHubMenu: where = "the hub's main menu"; break;
            case kHubMainList: where = b.nResumeHubList1 ? "the main-story list (resumed)" : "the main-story list"; break;
            case kHubFreeList: where = "the free-scenario list"; break;
            case kHubBonus: where = "the hub's bonus announcement"; break;
            default: where = "the hub (state " + std::to_string(g_nHubState) + ")"; break;
        }
    } else if (On(kScreenTownSelect)) {
        where = "the town select";
    } else if (On(kScreenCampMenu)) {
        where = "the camp menu";
    } else if (On(kScreenItems)) {
        where = "the items screen";
    } else if (On(kScreenStatus)) {
        where = "the status screen";
    } else if (On(kScreenFormation)) {
        where = "the formation screen";
    } else if (On(kScreenOptions)) {
        where = "the options screen";
    } else if (On(kScreenHelp)) {
        where = "the help screen";
    } else if (On(kScreenShop)) {
        where = "the shop";
    } else if (On(kScreenEventScene)) {
        std::snprintf(text, sizeof text, "scene [%d][%d]", g_nSceneBank, g_nSceneIndex);
        where = text;
    } else if (On(kScreenDungeon)) {
        std::snprintf(text, sizeof text, "floor %d at (%d, %d)", g_nMapId, PartyColumn(), PartyRow());
        where = text;
    } else if (On(kScreenTitleMenu)) {
        where = "the title";
    } else if (On(kScreenSave)) {
        where = "the save screen";
    } else if (On(kScreenLoad)) {
        where = "the load screen";
    } else if (On(kScreenCharacterCreation)) {
        where = "character creation";
    } else if (On(kScreenMissionClear)) {
        where = "the mission clear";
    } else if (On(kScreenFloorSelect)) {
        where = "the floor select";
    } else if (On(kScreenStaffRoll)) {
        where = "the staff roll";
    } else {
        where = "no screen";
    }
    if (StoryOpen()) {
        std::snprintf(text, sizeof text, " under message %d", g_nStoryMessage);
        where += text;
    }
    return where;
}

// The screens a play has stood on or passed through since the set was last cleared (noted at
// every key pressed and every frame read on).
inline std::set<int>& SeenScreens() {
    static std::set<int> seen;
    return seen;
}
inline void NoteScreens() {
    for (int id = 0; id < kScreenIdLimit; ++id)
        if (On(id)) SeenScreens().insert(id);
}

// The screens the town's keyed journeys (town_keys_test.cpp) reach, each checked there by the
// journey that passes it; the tour of every screen (ways_home_test.cpp) does not play them again.
const int kScreensOfTheTownJourneys[] = {kScreenTownSelect, kScreenShop,   kScreenSave,          kScreenCharacterCreation,
                                         kScreenFloorSelect, kScreenMissionClear, kScreenBattle, kScreenBattleResult};

// ---- keys ----------------------------------------------------------------------------------

// A key tapped as a player taps it: once the last press has stopped repeating (a button repeats
// after 20 frames, a direction after 10), held for a frame, then let go.
inline void Press(int key) {
    const bool direction = key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight;
    for (int f = 0; f < 30 && (direction ? g_nKeyDirRepeat : g_nKeyButtonRepeat) > 1; ++f) harness::RunFrame();
    NoteScreens();
    harness::Tap(key, 2);
    NoteScreens();
}

// ---- reading on ----------------------------------------------------------------------------

// What a play met on the way.
struct Diary {
    bool holdBack = false;  // the party only guards: it never strikes a blow
    int battles = 0;
    int victories = 0;
    int wipes = 0;
    std::vector<int> seen;  // message ids, each once per window
    int hpAtStart = 0;      // the hero's HP when the last battle began
    std::map<int, std::string> shots;  // messages to keep a picture of when their page is shown
    // A player of its own: one frame of a fight (instead of FightFrame), the answer to a choice
    // nobody else answers (instead of decide on the first), and a look at every message shown.
    std::function<void()> fight;
    std::function<void()> choose;
    std::function<void(int)> read;
};

inline Diary& TheDiary() {
    static Diary diary;
    return diary;
}

// One frame of a fight as a player fights it: the skip key held, decide on 攻撃 when a member's
// command menu is up (or on 防御, below 攻撃, for a party that holds back), decide on the target
// (or the right key past a foe that has fallen), decide on the victory banner and on the wiped
// banner.
inline void FightFrame() {
    harness::Hold(kKeySpace);
    const bool menuUp = g_nBattlePhase == kPhaseCommand && g_nCommandMenuState == 2;
    if (menuUp && TheDiary().holdBack && g_nCommand != kCommandGuard && g_nCommandY < 2) {
        harness::Tap(kKeyDown, 1);
    } else if (menuUp) {
        harness::Tap(kKeyZ, 1);
    } else if (g_nBattlePhase == kPhaseTarget) {
        const bool standing = g_nTarget >= 0 && g_nTarget < kCombatantCount && IsPresentAlive(g_nTarget);
        harness::Tap(standing ? kKeyZ : kKeyRight, 1);
    } else if ((g_nBattlePhase == kPhaseVictory && g_nShownExp == g_nWonExp) || g_nBattlePhase == kPhaseWiped) {
        harness::Tap(kKeyZ, 1);
    } else {
        harness::RunFrame();
    }
}

inline bool Saw(int message) {
    for (int m : TheDiary().seen)
        if (m == message) return true;
    return false;
}

// Reads on until `done`: the skip key held and decide on every message, on the battle result's
// counting and on a level-up's status page; fights with the battle keys. A choice is answered by
// `choose` (nullptr: decide, the first answer). False when `done` never held.
inline bool ReadOn(const std::function<bool()>& done, int limit = 20000,
                   const std::function<void()>& choose = nullptr) {
    Diary& diary = TheDiary();
    bool fought = false, wiped = false, won = false;
    int lastTap = -100;
    for (int frame = 0; frame < limit; ++frame) {
        NoteScreens();
        if (done()) {
            harness::ReleaseAll();
            return true;
        }
        if (StoryOpen() && (diary.seen.empty() || diary.seen.back() != g_nStoryMessage)) {
            diary.seen.push_back(g_nStoryMessage);
            if (diary.read) diary.read(g_nStoryMessage);
        }
        if (StoryOpen() && diary.shots.count(g_nStoryMessage)) {
            // The skip key would page past it: let go, let the page be typed, and look.
            harness::Release(kKeySpace);
            for (int f = 0; f < 400 && g_nStoryPageDone == 0; ++f) harness::RunFrame();
            Look(diary.shots[g_nStoryMessage]);
            diary.shots.erase(g_nStoryMessage);
        }
        if (On(kScreenBattle)) {
            if (!fought) {
                ++diary.battles;
                diary.hpAtStart = g_roster[0].nHp;
            }
            fought = true;
            if (g_nBattlePhase == kPhaseWiped && !wiped) ++diary.wipes;
            wiped = g_nBattlePhase == kPhaseWiped;
            if (g_nBattlePhase == kPhaseVictory && !won) ++diary.victories;
            won = won || g_nBattlePhase == kPhaseVictory;
            if (diary.fight) {
                diary.fight();
            } else {
                FightFrame();
            }
            continue;
        }
        // The items screen the battle's 道具 opened belongs to the fight.
        if (On(kScreenItems) && g_nItemsFromBattle == 1 && diary.fight) {
            diary.fight();
            continue;
        }
        fought = wiped = won = false;
        if (AtChoice() && !Fading()) {
            harness::Release(kKeySpace);
            if (frame - lastTap < 22) {
                harness::RunFrame();
                continue;
            }
            if (choose) {
                choose();
            } else if (diary.choose) {
                diary.choose();
            } else {
                harness::Tap(kKeyZ, 1);
            }
            lastTap = frame;
            continue;
        }
        // Screens that wait for decide between their steps: a message, a result's count, a
        // level-up's page, the mission clear, a scene's roulette or sheet, the staff roll's end.
        const bool waiting = StoryOpen() || On(kScreenBattleResult) || On(kScreenStatus) ||
                             (On(kScreenMissionClear) && !Fading()) || (On(kScreenEventScene) && !Fading()) ||
                             On(kScreenStaffRoll);
        harness::Hold(kKeySpace);
        const bool typing = StoryOpen() && g_nStoryPageDone == 0;  // the page is read once it is shown
        if (waiting && !typing && frame - lastTap >= 22) {
            harness::Tap(kKeyZ, 1);
            lastTap = frame;
        } else {
            harness::RunFrame();
        }
    }
    harness::ReleaseAll();
    std::printf("read on, stuck at %s (dungeon state %d, talk %d, touch %d, fades %d%d)\n", Where().c_str(),
                g_nDungeonState, g_nTalkPending, g_nTouchSlot, g_nFadeOutRequest, g_nFadeInRequest);
    return done();
}

// Whether the player stands somewhere the game waits for a key: no fade, no scene running on
// its own, no message to read on, no fight, no count of a result.
inline bool Standing() {
    if (Fading() || On(kScreenBattle) || On(kScreenBattleResult) || On(kScreenMissionClear) || On(kScreenStaffRoll))
        return false;
    if (On(kScreenItems) && g_nItemsFromBattle == 1) return false;  // a fight's 道具
    if (On(kScreenScenarioHub) && (g_nHubState == kHubWaitFade || g_nHubState == kHubEnter)) return false;
    if (StoryOpen() || On(kScreenEventScene)) return AtChoice();
    if (On(kScreenDungeon)) return Walking();
    if (On(kScreenStatus) && (g_nStatusState == kStatusLevelUp || g_nStatusState == kStatusLevelUpShow ||
                              g_nStatusState == kStatusSpecialChoice))
        return false;  // a level gained after a fight, or a special chosen in one
    if (On(kScreenLoad) && g_nLoadScreenState != 1) return false;
    if (On(kScreenSave) && g_nSaveScreenState != 1) return false;
    for (int id = 0; id < kScreenIdLimit; ++id)
        if (id != kScreenStoryWindow && On(id)) return true;
    return false;  // between two screens
}

// Reads on (messages, fights, counts) until the player stands somewhere for a few frames.
inline bool Arrive(int limit = 20000) {
    int still = 0;
    return ReadOn(
        [&] {
            still = Standing() ? still + 1 : 0;
            return still >= 3;
        },
        limit, [] { harness::RunFrame(); });  // a choice is the player's, not answered here
}

// ---- choosing -----------------------------------------------------------------------------

// Moves a cursor with the up and down keys until it stands on `target`.
inline bool MoveTo(const int& cursor, int target, int limit = 24) {
    for (int i = 0; i < limit && cursor != target; ++i) Press(cursor < target ? kKeyDown : kKeyUp);
    return cursor == target;
}

// Decides on a row of the hub's main menu (0 メインストーリー ... 4 キャラメイク).
inline bool ChooseMenuRow(int row) {
    if (!AtHubMenu() || !MoveTo(g_nHubCursor, row)) return false;
    Press(kKeyZ);
    return Arrive();
}

// Decides on a facility of the list on screen (a hub list or the town select).
inline bool ChooseFacility(int facility) {
    const bool town = On(kScreenTownSelect);
    const FacilityRecord* list = town ? g_townList : g_hubList;
    const int& cursor = town ? g_nTownCursor : g_nHubCursor;
    int row = -1;
    for (int i = 0; i < kFacilityCount && row < 0; ++i)
        if (list[i].nId == facility && list[i].nDestScreen != kScreenNone) row = i;
    if (row < 0 || !MoveTo(cursor, row)) return false;
    Press(kKeyZ);
    return true;
}

// Answers the choice or question in the story window (0 the first answer), or decides on a line
// of a scene's destination menu (1 the first line).
inline bool Answer(int choice) {
    if (StoryOpen() && g_nStoryState == 10 && !MoveTo(g_nYesNoCursor, choice)) return false;
    if (StoryOpen() && g_nStoryState == 2 && !MoveTo(g_nStoryCursor, choice)) return false;
    if (!StoryOpen() && ScriptWord() == kDestinationMenu && !MoveTo(g_nMenuCursor, choice)) return false;
    Press(kKeyZ);
    return Arrive();
}

// From the title: a new game, the opening read through with the partner's name typed into the
// guild's register, until the hub stands still.
inline bool PlayTheOpening() {
    harness::RunFrames(40);
    Press(kKeyZ);
    Press(kKeyZ);
    bool named = false;
    int still = 0;
    return ReadOn(
        [&] {
            still = On(kScreenScenarioHub) && Standing() ? still + 1 : 0;
            return still >= 3;
        },
        30000,
        [&] {
            if (!named && g_nNameStage == 1) {
                KitTestTypeText(u8"リゼル");
                KitTestPressTextKey(1);
                named = true;
                harness::RunFrame();
            } else {
                harness::Tap(kKeyZ, 1);
            }
        });
}

// From the camp menu's タイトルへ to the title, the question answered はい.
inline bool CampToTitle() {
    if (!On(kScreenCampMenu) || !MoveTo(g_nCampMenuCursor, kCampEntryCount - 1)) return false;
    Press(kKeyZ);
    if (!Arrive()) return false;
    return Answer(0) && On(kScreenTitleMenu);
}

// Writes the journey into a book (0 the first) on the save screen, and stands on the screen again.
inline bool SaveInBook(int book) {
    if (!On(kScreenSave) || !MoveTo(g_nSaveScreenCursor, book)) return false;
    Press(kKeyZ);
    return Arrive() && g_nSaveScreenState == 1;
}

// From the title's key prompt through つづきから into a book, until the game it holds is on.
inline bool LoadBook(int book) {
    if (!On(kScreenTitleMenu)) return false;
    harness::RunFrames(40);
    Press(kKeyZ);  // the prompt opens the menu
    if (!MoveTo(g_nTitleCursor, 1)) return false;  // つづきから
    Press(kKeyZ);
    if (!Arrive() || !On(kScreenLoad) || !MoveTo(g_nLoadScreenCursor, book)) return false;
    Press(kKeyZ);
    return Arrive() && !On(kScreenLoad);
}

// The cell of the first object on the floor whose script holds `word` among its first words.
inline Cell CellOf(int word, int slotsFrom = 1) {
    for (int slot = slotsFrom; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (o.nPresent != 1) continue;
        for (int w = 0; w < 8; ++w)
            if (o.nScript[w] == word) return {o.nX / 16, o.nY / 16};
    }
    return {-1, -1};
}

// ---- walking -------------------------------------------------------------------------------

const int kPartyMark = 99;  // the party's own cell on the occupancy grid

inline int MapColumns() { return g_floorRecords[g_nMapId].nWidth > 0 ? g_floorRecords[g_nMapId].nWidth : kMapCols; }
inline int MapRows() { return g_floorRecords[g_nMapId].nHeight > 0 ? g_floorRecords[g_nMapId].nHeight : kMapRows; }

// Whether a step onto the cell would be taken: floor under it and nobody standing there (or
// something walked onto, like stairs).
inline bool Open(Cell c) {
    if (c.first < 0 || c.second < 0 || c.first >= MapColumns() || c.second >= MapRows()) return false;
    const int tile = g_terrain[g_nMapId][c.second][c.first];
    const uint32_t v = g_occupancy[c.second][c.first];
    if (v == static_cast<uint32_t>(kPartyMark)) return true;
    if (v >= static_cast<uint32_t>(kObjectSlots)) return false;
    const EventRecord& o = g_objects[v];
    const bool onto = o.nWalkOnto == 1 && o.nPresent == 1;
    return onto || (tile != -1 && TileAttribute(tile) != kTileWall && (o.nPresent != 1 || v == 0));
}

// Whether a cell leads off the floor (stairs, circles, the way to the town, a floor's goal):
// never walked across on the way somewhere else.
inline bool LeadsAway(Cell c) {
    const uint32_t v = g_occupancy[c.second][c.first];
    if (v == 0 || v >= static_cast<uint32_t>(kObjectSlots)) return false;
    const EventRecord& o = g_objects[v];
    if (o.nPresent != 1 || o.nWalkOnto != 1) return false;
    const int* w = o.nScript[0] == kSound ? o.nScript + 2 : o.nScript;
    return w[0] == kLeave || w[0] == kMissionClear;
}

// The shortest way over open cells from here to `to`; empty when there is none.
inline std::vector<Cell> WayTo(Cell to) {
    const Cell from = Here();
    std::vector<std::vector<Cell>> back(static_cast<size_t>(MapRows()),
                                        std::vector<Cell>(static_cast<size_t>(MapColumns()), {-1, -1}));
    std::queue<Cell> open;
    open.push(from);
    back[static_cast<size_t>(from.second)][static_cast<size_t>(from.first)] = from;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!open.empty()) {
        Cell c = open.front();
        open.pop();
        if (c == to) break;
        for (int k = 0; k < 4; ++k) {
            Cell n{c.first + dx[k], c.second + dy[k]};
            if (!Open(n) || (n != to && LeadsAway(n))) continue;
            Cell& b = back[static_cast<size_t>(n.second)][static_cast<size_t>(n.first)];
            if (b.first != -1) continue;
            b = c;
            open.push(n);
        }
    }
    std::vector<Cell> way;
    if (back[static_cast<size_t>(to.second)][static_cast<size_t>(to.first)].first == -1) return way;
    for (Cell c = to; c != from; c = back[static_cast<size_t>(c.second)][static_cast<size_t>(c.first)]) way.push_back(c);
    return {way.rbegin(), way.rend()};
}

inline int KeyToward(Cell from, Cell to) {
    if (to.first > from.first) return kKeyRight;
    if (to.first < from.first) return kKeyLeft;
    if (to.second > from.second) return kKeyDown;
    return kKeyUp;
}

// One step with an arrow key: held until the party sets off, then the step runs out. What comes
// of it (a battle, a message) is played through until the party walks again or leaves the floor.
inline void StepWith(int key) {
    const int map = g_nMapId;
    harness::Hold(key);
    for (int f = 0; f < 6 && !g_nPlayerMoving && Walking(); ++f) harness::RunFrame();
    harness::Release(key);
    for (int f = 0; f < 40 && g_nPlayerMoving; ++f) harness::RunFrame();
    harness::RunFrame();
    if (!Walking()) ReadOn([&] { return Walking() || g_nMapId != map || (!On(kScreenDungeon) && Standing()); }, 20000);
}

// Walks to the cell of this floor (the last step may be onto stairs or a way out); battles on the
// way are fought. False when the way is shut or the party left the floor before it got there.
inline bool WalkTo(Cell to, int maxSteps = 400) {
    const int map = g_nMapId;
    for (int steps = 0; steps < maxSteps; ++steps) {
        if (!On(kScreenDungeon) || g_nMapId != map) return false;
        if (Here() == to) return true;
        std::vector<Cell> way = WayTo(to);
        if (way.empty()) {
            std::printf("no way from (%d, %d) to (%d, %d) on floor %d\n", PartyColumn(), PartyRow(), to.first, to.second,
                        g_nMapId);
            return false;
        }
        const Cell before = Here();
        StepWith(KeyToward(Here(), way.front()));
        if (Here() == before && std::getenv("KEYED_DEBUG"))
            std::printf("no step from (%d, %d) toward (%d, %d): occupancy %u, walking %d, repeat %d\n", before.first,
                        before.second, way.front().first, way.front().second,
                        g_occupancy[way.front().second][way.front().first], Walking() ? 1 : 0, g_nKeyDirRepeat);
    }
    return Here() == to;
}

// Walks next to a cell that leads away (stairs, the way to the town), steps onto it and plays on
// until `arrived` (which sees every frame from the step on).
inline bool WalkOut(Cell way, const std::function<bool()>& arrived, int limit = 6000) {
    std::vector<Cell> path = WayTo(way);
    if (path.empty()) return false;
    if (path.size() >= 2 && !WalkTo(path[path.size() - 2])) return false;
    const int key = KeyToward(Here(), way);
    harness::Hold(key);
    for (int f = 0; f < 6 && !g_nPlayerMoving && Walking(); ++f) harness::RunFrame();
    harness::Release(key);
    return ReadOn(arrived, limit);
}

// Walks next to someone and turns to face them.
inline bool WalkUpTo(Cell person, Cell standAt) {
    if (!WalkTo(standAt)) return false;
    harness::Tap(KeyToward(standAt, person), 4);
    return Walking() && Here() == standAt;
}

}  // namespace keyed
