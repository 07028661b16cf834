// The first two chapters as a new player plays them, with the keys alone: the title's new game,
// the opening with the partner's name typed into the guild's register, the hub, the chapter's
// opening scene, the great hall and the first floor on foot with the arrow keys, the random
// battles fought with the battle keys, a little levelling on the way (back up to the hall to be
// healed when the party is hurt), the bandits across the way to the stairs, and the scene after
// them that opens the chapel and the second chapter; then ピコ freed from the bandits' cage on
// the second floor, the centipede, and on into the third chapter's floor.
//
// Nothing of the game's state is written after the title appears: the test only reads it to
// decide which key a player would press next. The play draws nothing (it reads the game's state,
// not the screen) but where it looks at the texts of a screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "content/chapters.h"
#include "content/facilities.h"
#include "content/items.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/save_files.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/battle_result.h"
#include "menu/save_screens.h"
#include "menu/scenario_hub.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"
#include "tests/journey/keyed_play.h"

namespace {

using Cell = std::pair<int, int>;  // column, row
// The way over a floor's open cells, shared with the town's keyed journey.
using keyed::KeyToward;
using keyed::WayTo;

// The level the hero grinds to on the first floor before facing the bandits.
const int kReadyLevel = 5;

bool Walking() {
    return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0 &&
           g_nFadeOutRequest == 0 && g_nTalkPending == 0 && g_nScreenActive[kScreenStoryWindow] == 0;
}
bool AtTheHub() { return g_nScreenActive[kScreenScenarioHub] == 1 && g_nFadeInRequest == 0; }
bool InBattle() { return g_nScreenActive[kScreenBattle] == 1; }
bool AtQuestion() { return g_nScreenActive[kScreenStoryWindow] == 1 && g_nStoryState == 2; }
Cell Here() { return {PartyColumn(), PartyRow()}; }

// What the player saw and did on the way.
struct Diary {
    int battles = 0;
    int wipes = 0;
    int healed = 0;       // visits to the sister in the great hall
    int messages = 0;     // message windows read
    std::vector<int> seen;  // message ids, in order, each once per window
    std::string levels;     // "level@battle" as the hero grew
    int lastLevel = 1;
};
Diary g_diary;

void NoteMessage() {
    if (g_nScreenActive[kScreenStoryWindow] != 1) return;
    if (g_diary.seen.empty() || g_diary.seen.back() != g_nStoryMessage) {
        g_diary.seen.push_back(g_nStoryMessage);
        ++g_diary.messages;
    }
}

bool Saw(int message) {
    for (int m : g_diary.seen)
        if (m == message) return true;
    return false;
}

// ---- battles -------------------------------------------------------------------------------

// One frame of a fight as a player fights it: the skip key held to hurry the blows along, decide
// on 攻撃 when a member's command menu is up, decide on the target (or the right key past a
// foe that has fallen), decide on the victory banner.
void FightFrame() {
    harness::Hold(kKeySpace);
    const bool menuUp = g_nBattlePhase == kPhaseCommand && g_nCommandMenuState == 2;
    if (menuUp) {
        harness::Tap(kKeyZ, 1);
    } else if (g_nBattlePhase == kPhaseTarget) {
        const bool standing = g_nTarget >= 0 && g_nTarget < kCombatantCount && IsPresentAlive(g_nTarget);
        harness::Tap(standing ? kKeyZ : kKeyRight, 1);
    } else if (g_nBattlePhase == kPhaseVictory && g_nShownExp == g_nWonExp) {
        harness::Tap(kKeyZ, 1);
    } else {
        harness::RunFrame();
    }
}

// Reads on until `done`: decide on every message, on the result's counting and on the
// level-up's status page, the battle keys in a fight. False when `done` never held.
bool PlayOn(const std::function<bool()>& done, int limit) {
    bool fought = false, wiped = false;
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) {
            harness::ReleaseAll();
            return true;
        }
        NoteMessage();
        if (InBattle()) {
            if (!fought) ++g_diary.battles;
            fought = true;
            if (g_nBattlePhase == kPhaseWiped && !wiped) ++g_diary.wipes;
            wiped = g_nBattlePhase == kPhaseWiped;
            FightFrame();
            continue;
        }
        harness::Release(kKeySpace);
        fought = wiped = false;
        if (g_roster[0].nLevel != g_diary.lastLevel) {
            g_diary.lastLevel = g_roster[0].nLevel;
            g_diary.levels += " " + std::to_string(g_diary.lastLevel) + "@" + std::to_string(g_diary.battles);
        }
        const bool waiting = g_nScreenActive[kScreenStoryWindow] == 1 || g_nScreenActive[kScreenBattleResult] == 1 ||
                             g_nScreenActive[kScreenStatus] == 1;
        if (waiting && frame % 6 == 0) {
            harness::Tap(kKeyZ, 1);
        } else {
            harness::RunFrame();
        }
    }
    harness::ReleaseAll();
    std::printf("stuck: screen dungeon %d/%d battle %d/%d result %d/%d story %d/%d scene %d hub %d fade %d%d talk %d map %d at %d,%d\n",
                g_nScreenActive[kScreenDungeon], g_nDungeonState, g_nScreenActive[kScreenBattle], g_nBattlePhase,
                g_nScreenActive[kScreenBattleResult], g_nResultState, g_nScreenActive[kScreenStoryWindow], g_nStoryState,
                g_nScreenActive[kScreenEventScene], g_nScreenActive[kScreenScenarioHub], g_nFadeOutRequest, g_nFadeInRequest,
                g_nTalkPending, g_nMapId, PartyColumn(), PartyRow());
    return done();
}

// ---- walking -------------------------------------------------------------------------------

// One step with an arrow key: held until the party sets off, then the step runs out. Anything
// that comes of it (a battle, a floor change) is played through before the next step.
void StepWith(int key) {
    const Cell from = Here();
    const int map = g_nMapId;
    harness::Hold(key);
    for (int f = 0; f < 6 && !g_nPlayerMoving && Walking(); ++f) harness::RunFrame();
    harness::Release(key);
    for (int f = 0; f < 40 && g_nPlayerMoving; ++f) harness::RunFrame();
    harness::RunFrame();
    if (!Walking() && (Here() != from || g_nMapId != map || InBattle() || g_nScreenActive[kScreenDungeon] == 0 ||
                       g_nDungeonState != 2 || g_nFadeInRequest != 0 || g_nFadeOutRequest != 0)) {
        ASSERT_TRUE(PlayOn(Walking, 20000)) << "back on foot after a step";
    }
}

// Walks to the cell (on this floor); battles on the way are fought. False when the way is shut.
bool WalkTo(Cell to, int maxSteps = 400) {
    const int map = g_nMapId;
    for (int steps = 0; steps < maxSteps; ++steps) {
        if (Here() == to) return true;
        if (g_nMapId != map) return false;
        std::vector<Cell> way = WayTo(to);
        if (way.empty()) {
            std::printf("no way from %d,%d to %d,%d on map %d\n", PartyColumn(), PartyRow(), to.first, to.second, g_nMapId);
            return false;
        }
        StepWith(KeyToward(Here(), way.front()));
        if (::testing::Test::HasFatalFailure()) return false;
    }
    return Here() == to;
}

// Walks next to someone and turns to face them.
bool WalkUpTo(Cell person, Cell standAt) {
    if (!WalkTo(standAt)) return false;
    harness::Tap(KeyToward(standAt, person), 4);
    return Walking() && Here() == standAt;
}

// Talks to whoever the party faces and reads on until it walks again (a talk that starts a
// battle goes on with its script a moment after the party is back on the floor).
bool Talk() {
    harness::Tap(kKeyZ, 2);
    for (int round = 0; round < 4; ++round) {
        if (!PlayOn(Walking, 20000)) return false;
        harness::RunFrames(30);
        if (Walking()) return true;
    }
    return false;
}

// Walks onto stairs and on until the next floor is under the party's feet.
bool TakeStairs(Cell stairs, int nextMap) {
    if (!WalkTo(stairs)) return Here() == stairs || g_nMapId == nextMap;
    return PlayOn([&] { return g_nMapId == nextMap && Walking(); }, 3000);
}

const UnitRecord& Hero() { return g_roster[0]; }
bool Hurt() {
    for (int s = 0; s < 4; ++s) {
        const UnitRecord& u = g_roster[s];
        if (u.nPresent == 1 && (u.nAilment[kAilmentDeath] != 0 || u.nHp * 2 < GetMaxHp(&u))) return true;
    }
    return false;
}

// The great hall: its sister heals, its stairs lead to the first floor.
const Cell kHallStairs{23, 1};
const Cell kSister{25, 5};
const Cell kPedlar{31, 10};
// The first floor: its stairs up and down, and the three bandits across the way to the stairs
// down.
const Cell kFloorStairsUp{3, 1};
const Cell kFloorStairsDown{43, 2};
const Cell kHiredBlade{35, 6};
// The second floor: its stairs up, ピコ in the bandits' cage, the centipede in the narrow way.
const Cell kSecondStairsUp{1, 1};
const Cell kPicoCell{33, 13};
const Cell kCentipede{42, 7};

// Where the party paces for experience: the floor and the two ends of a room near its stairs up.
struct Ground {
    int map;
    Cell ends[2];
};
const Ground kFirstFloorRoom{kMapB1, {{1, 3}, {5, 3}}};
const Ground kSecondFloorRoom{kMapB2, {{2, 3}, {8, 3}}};

// From the great hall (or the first floor) down to the floor `map`.
void BackDownTo(int map) {
    if (g_nMapId == kMapMouth) {
        ASSERT_TRUE(TakeStairs(kHallStairs, kMapB1)) << "down to the first floor";
    }
    if (map == kMapB2 && g_nMapId == kMapB1) {
        ASSERT_TRUE(TakeStairs(kFloorStairsDown, kMapB2)) << "down to the second floor";
    }
}

// From the first or second floor up to the sister in the great hall, healed, and back down.
void HealInTheHall(int backTo = kMapB1) {
    if (g_nMapId == kMapB2) {
        ASSERT_TRUE(TakeStairs(kSecondStairsUp, kMapB1)) << "up to the first floor";
    }
    ASSERT_TRUE(TakeStairs(kFloorStairsUp, kMapMouth)) << "up to the great hall";
    ASSERT_TRUE(WalkUpTo(kSister, {kSister.first, kSister.second + 1}));
    ASSERT_TRUE(Talk());
    EXPECT_FALSE(Hurt()) << "the sister heals the party";
    ++g_diary.healed;
    BackDownTo(backTo);
}

// Records the journey in a book (0 the first) at the floor's memory stone, from the cell below
// it, and walks on.
const Cell kFloorStone{6, 2};
void RecordAtTheStone(Cell stone, int book, const char* stoneName) {
    ASSERT_TRUE(WalkUpTo(stone, {stone.first, stone.second + 1}));
    harness::Tap(kKeyZ, 2);
    ASSERT_TRUE(PlayOn([] { return g_nScreenActive[kScreenSave] == 1 && g_nSaveScreenState == 1 && g_nFadeInRequest == 0; },
                       2000))
        << "記憶する opens the books";
    harness::RunFrames(20);
    for (int k = 0; k < book; ++k) harness::Tap(kKeyDown, 4);
    harness::Tap(kKeyZ, 2);
    ASSERT_EQ(g_nSaveScreenState, 3);
    ASSERT_TRUE(harness::RunUntil([] { return g_nSaveScreenState == 1; }, 200));
    {
        harness::Traced traced;
        harness::RunFrame();
        EXPECT_TRUE(harness::Drew(stoneName)) << "the book names the stone";
    }
    harness::Tap(kKeyX, 2);
    ASSERT_TRUE(PlayOn(Walking, 600)) << "back at the stone";
    EXPECT_EQ(Here(), Cell(stone.first, stone.second + 1));
}

// Paces a room east and west near a floor's stairs up until the hero has the level; back up to
// the sister whenever the party is hurt, and back down after a fall (a fallen party wakes in the
// great hall, healed).
void GrindTo(int level, const Ground& ground = kFirstFloorRoom) {
    for (int trip = 0; trip < 3000 && Hero().nLevel < level; ++trip) {
        if (g_nMapId != ground.map) BackDownTo(ground.map);
        if (::testing::Test::HasFatalFailure()) return;
        if (Hurt()) HealInTheHall(ground.map);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(g_nMapId, ground.map);
        WalkTo(ground.ends[trip % 2]);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Talks to the first floor's guardian from the cell below it and fights until its closing scene
// starts; a party that falls wakes in the great hall, grows a level more and comes back. The
// fight is handed to `atTheFight` the first time, for its checks and a picture.
void BeatTheGuardian(Cell guardian, int level, const std::function<void()>& atTheFight,
                     const Ground& ground = kFirstFloorRoom) {
    bool seen = false;
    for (int attempt = 0; attempt < 3; ++attempt, ++level) {
        GrindTo(level, ground);
        if (::testing::Test::HasFatalFailure()) return;
        if (g_nMapId != ground.map) BackDownTo(ground.map);
        if (::testing::Test::HasFatalFailure()) return;
        if (Hurt()) HealInTheHall(ground.map);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(WalkUpTo(guardian, {guardian.first, guardian.second + 1})) << "before the guardian";
        harness::Tap(kKeyZ, 2);
        // A guardian that asks first (the bandits) starts its question on turning back: the
        // player goes down to the answer that fights.
        ASSERT_TRUE(PlayOn([] { return InBattle() || AtQuestion(); }, 3000)) << "the guardian's talk";
        if (AtQuestion()) {
            EXPECT_EQ(g_nStoryCursor, 0);
            harness::Tap(kKeyDown, 4);
            ASSERT_EQ(g_nStoryCursor, 1) << "戦う";
            harness::Tap(kKeyZ, 2);
        }
        ASSERT_TRUE(PlayOn([] { return InBattle() && g_nBattlePhase == kPhaseCountdown; }, 3000)) << "the guardian's fight";
        if (!seen) atTheFight();
        seen = true;
        const int wipes = g_diary.wipes;
        ASSERT_TRUE(PlayOn([&] { return g_nScreenActive[kScreenEventScene] == 1 || (g_diary.wipes > wipes && Walking()); },
                           60000))
            << "the fight ends";
        if (g_diary.wipes == wipes) return;
    }
    FAIL() << "the guardian was never beaten";
}

void PrintDiary(const char* what, std::chrono::steady_clock::time_point started) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: hero level %d (levels at battles:%s), %d battles, %d wipes, healed %d times, "
                "%d messages, play time %d:%02d:%02d, %.1f s\n",
                what, Hero().nLevel, g_diary.levels.c_str(), g_diary.battles, g_diary.wipes, g_diary.healed, g_diary.messages,
                g_generalBlock.nPlayHours, g_generalBlock.nPlayMinutes, g_generalBlock.nPlaySeconds, seconds);
}

// With HORTENSIO_SAVE_DIR naming a folder, the book written before the bandits is kept there,
// for a person to load and play on from.
void KeepTheBooks() {
    const char* keep = std::getenv("HORTENSIO_SAVE_DIR");
    if (!keep) return;
    for (const char* file : {g_systemDataPath, g_slotPaths[0]}) {
        const std::string path(file);
        const std::vector<unsigned char> bytes = harness::FileBytes(path);
        if (!bytes.empty()) harness::WriteBytes(std::string(keep) + "/" + path.substr(path.rfind('/') + 1), bytes);
    }
}

// The first chapter from the title to the hub that lists the second.
void PlayTheFirstChapter() {
    harness::ResetToTitle(2026);
    g_diary = Diary{};

    // The title: decide opens the menu, decide on ニューゲーム.
    harness::RunFrames(60);
    harness::Tap(kKeyZ, 20);
    harness::Tap(kKeyZ, 2);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 300)) << "the opening starts";

    // The opening: read on, type the partner's name into the register, answer the choice.
    bool named = false;
    ASSERT_TRUE(PlayOn([&] {
        if (!named && g_nEventOverlay == 1 && g_nNameStage == 1) {
            KitTestTypeText(u8"リゼル");
            KitTestPressTextKey(1);
            named = true;
        }
        return AtTheHub();
    }, 20000)) << "the opening ends at the hub";
    EXPECT_TRUE(named) << "the register asked for the partner's name";
    EXPECT_TRUE(Saw(23)) << "リゼル is pleased her name was remembered";
    EXPECT_TRUE(Saw(26)) << "the knight's parting gift";
    EXPECT_EQ(g_roster[1].nId, kPartnerUnitId);
    EXPECT_EQ(CountItem(kItemHerb), 3);
    EXPECT_EQ(CountItem(kItemSilverPouch), 1);

    // The hub opens on the main story's list; the first chapter is its first row.
    {
        harness::Traced traced;
        harness::RunFrames(30);
        ASSERT_EQ(g_nHubState, kHubMainList);
        EXPECT_TRUE(harness::Drew(u8"第一章　迷宮の入口"));
        harness::SaveShot("chapter1_keys_01_hub");
    }
    harness::Tap(kKeyZ, 2);

    // The chapter's opening, then the foot of the great hall.
    ASSERT_TRUE(PlayOn(Walking, 20000)) << "the chapter's opening leads onto the great hall";
    EXPECT_TRUE(Saw(1306) && Saw(1310)) << "the chapter's opening was told";
    EXPECT_EQ(g_nMapId, kMapMouth);
    EXPECT_EQ(Here(), Cell(23, 21));
    EXPECT_EQ(g_floorStates[kMarksMap][1].nDone, 1) << "told once";
    harness::SaveShot("chapter1_keys_02_hall");

    // The pedlar's gift on the way to the stairs.
    ASSERT_TRUE(WalkUpTo(kPedlar, {kPedlar.first, kPedlar.second + 1}));
    ASSERT_TRUE(Talk());
    EXPECT_EQ(CountItem(kItemHerb), 4) << "the pedlar's herb";

    // Down to the first floor.
    ASSERT_TRUE(TakeStairs(kHallStairs, kMapB1)) << "down the stairs";
    EXPECT_EQ(Here(), Cell(3, 2));
    harness::SaveShot("chapter1_keys_03_b1");

    // A little levelling first, a record at the memory stone, then the bandits across the way to
    // the stairs: talk to the hired blade.
    GrindTo(kReadyLevel);
    if (::testing::Test::HasFatalFailure()) return;
    if (Hurt()) HealInTheHall();
    if (::testing::Test::HasFatalFailure()) return;
    RecordAtTheStone(kFloorStone, 0, u8"地下１階・記憶の石碑");
    if (::testing::Test::HasFatalFailure()) return;
    BeatTheGuardian(kHiredBlade, kReadyLevel, [] {
        EXPECT_EQ(g_nBattleKind, 1);
        EXPECT_EQ(g_combatants[4].nId, kUnitBandit);
        EXPECT_EQ(g_combatants[5].nId, kUnitBanditGuard) << "the hired blade";
        EXPECT_EQ(g_combatants[6].nId, kUnitBandit);
        harness::RunFrames(20);
        harness::SaveShot("chapter1_keys_05_bandit_fight");
    });
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_GT(g_diary.battles, 1);
    ASSERT_EQ(g_nScreenActive[kScreenEventScene], 1) << "the bandits were beaten";
    EXPECT_EQ(g_floorStates[kMapB1][kStateBanditGuard].nPresent, 0) << "the hired blade is gone for good";

    // The scene after it: the chapel opens, and the second chapter is listed on the hub.
    ASSERT_TRUE(PlayOn(AtTheHub, 20000)) << "the chapter's closing scene leads back to the hub";
    EXPECT_TRUE(Saw(1300) && Saw(1305));
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapel], 1) << "the chapel opens";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter1], 0);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter2], 1);
    harness::Traced traced;
    harness::RunFrames(30);
    EXPECT_TRUE(harness::Drew(u8"第二章　苔むす回廊"));
    harness::SaveShot("chapter1_keys_06_hub_after");
}

// ---- the second chapter --------------------------------------------------------------------

// The level the hero grinds to on the second floor before facing the centipede.
const int kCentipedeLevel = 7;

// Where the party stood at each turn of the story: every member's level, the battles fought and
// the game's clock.
std::vector<std::string> g_milestones;

void Milestone(const char* what) {
    std::string levels;
    for (int s = 0; s < 4; ++s) {
        const UnitRecord& u = g_roster[s];
        if (u.nPresent != 1) continue;
        levels += (levels.empty() ? "" : ", ") + std::string("unit ") + std::to_string(u.nId) + " L" + std::to_string(u.nLevel);
    }
    char line[512];
    std::snprintf(line, sizeof line, "%-28s levels [%s], %d battles (%d wipes), healed %d times, game time %d:%02d:%02d", what,
                  levels.c_str(), g_diary.battles, g_diary.wipes, g_diary.healed, g_generalBlock.nPlayHours,
                  g_generalBlock.nPlayMinutes, g_generalBlock.nPlaySeconds);
    g_milestones.push_back(line);
}

bool InParty(int unitId) {
    for (int s = 0; s < 4; ++s)
        if (g_roster[s].nPresent == 1 && g_roster[s].nId == unitId) return true;
    return false;
}

// From the hub that lists the second chapter to the one that lists the third, and on into the
// third chapter's opening.
void PlayTheSecondChapter() {
    Milestone("chapter one closed");

    // The second chapter is the main story's first row now.
    ASSERT_EQ(g_nHubState, kHubMainList);
    harness::Tap(kKeyZ, 2);
    ASSERT_TRUE(PlayOn(Walking, 20000)) << "the chapter's opening leads onto the second floor";
    EXPECT_TRUE(Saw(1325) && Saw(1329)) << "the chapter's opening was told";
    ASSERT_EQ(g_nMapId, kMapB2);
    EXPECT_EQ(Here(), Cell(5, 3));
    harness::SaveShot("chapter2_keys_01_b2");
    Milestone("second floor reached");

    // ピコ in the bandits' cage: talk to him from the way above his cell (the way round below
    // crosses the warp trap on the south corridor), beat the two bandits, and he joins.
    if (Hurt()) HealInTheHall(kMapB2);
    if (::testing::Test::HasFatalFailure()) return;
    const int before = g_diary.battles;
    for (int attempt = 0; attempt < 3 && !InParty(kUnitPico); ++attempt) {
        if (g_nMapId != kMapB2) BackDownTo(kMapB2);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(WalkUpTo(kPicoCell, {kPicoCell.first, kPicoCell.second - 1}))
            << "at ピコ's cell; map " << g_nMapId << " at " << PartyColumn() << "," << PartyRow();
        ASSERT_TRUE(Talk());
    }
    EXPECT_GT(g_diary.battles, before) << "the cage's guards fought";
    ASSERT_TRUE(InParty(kUnitPico)) << "ピコ joins";
    EXPECT_TRUE(Saw(424) && Saw(426));
    EXPECT_EQ(g_floorStates[kMapB2][kStatePicoCage].nPresent, 0) << "the cage is empty";
    Milestone("Pico freed");

    // A little levelling in the floor's first room, then the centipede in the narrow way.
    BeatTheGuardian(kCentipede, kCentipedeLevel, [] {
        EXPECT_EQ(g_nBattleKind, 1);
        EXPECT_EQ(g_combatants[5].nId, kUnitCentipede);
        harness::RunFrames(20);
        harness::SaveShot("chapter2_keys_02_centipede");
        Milestone("at the centipede");
    }, kSecondFloorRoom);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(g_nScreenActive[kScreenEventScene], 1) << "the centipede was beaten";
    EXPECT_EQ(g_floorStates[kMapB2][kStateCentipede].nPresent, 0) << "the centipede is gone for good";
    Milestone("centipede beaten");

    // The scene after it: the stairs of the third floor are clear, and the hub lists the third
    // chapter.
    ASSERT_TRUE(PlayOn(AtTheHub, 20000)) << "the chapter's closing scene leads back to the hub";
    EXPECT_TRUE(Saw(1330) && Saw(1334));
    EXPECT_FALSE(Saw(1333)) << "ピコ is already with the party";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter2], 0);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter3], 1);
    {
        harness::Traced traced;
        harness::RunFrames(30);
        ASSERT_EQ(g_nHubState, kHubMainList);
        EXPECT_TRUE(harness::Drew(u8"第三章　霧の森層"));
        harness::SaveShot("chapter2_keys_03_hub_after");
    }

    // The third chapter's opening leads onto the third floor.
    harness::Tap(kKeyZ, 2);
    ASSERT_TRUE(PlayOn(Walking, 20000)) << "the third chapter's opening leads onto the third floor";
    EXPECT_TRUE(Saw(1350) && Saw(1353));
    EXPECT_EQ(g_nMapId, kMapB3);
    EXPECT_EQ(Here(), Cell(6, 3));
    EXPECT_TRUE(InParty(kUnitPico));
    harness::SaveShot("chapter2_keys_04_b3");
    Milestone("third floor reached");
}

TEST(ChapterKeys, ANewPlayerPlaysThroughTheFirstTwoChaptersIntoTheThirdWithTheKeys) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(harness::StartGame());
    // The books are written in a folder of the test's own.
    harness::ScratchWorkingDir scratch("chapter-keys");
    ASSERT_TRUE(scratch.ok());
    harness::NoTrace noTrace;
    g_milestones.clear();
    PlayTheFirstChapter();
    if (HasFatalFailure()) return;
    KeepTheBooks();
    PrintDiary("chapter one with the keys", started);
    PlayTheSecondChapter();
    for (const std::string& line : g_milestones) std::printf("%s\n", line.c_str());
    PrintDiary("chapters one and two with the keys", started);
}

}  // namespace
