// The ways home, checked on the real frame loop: from every place a player can be left standing
// (after the opening, which is also where a chapter's closing scene leaves the player, at the
// mansion's gate, at the great hall's way to the town, after a load, after a fall, after a shop,
// the evaluation sheet or a mission clear), a few keys lead to
// the hub's main menu or the town select, and cancel never sends the player back and forth
// between two screens for ever without passing one of them.
//
// Each place is reached by playing: keys from the title, or the route's own screens run from the
// state the step before leaves. From there the check tries every sequence of up to six presses of
// cancel, decide and down (shortest first, a sequence that comes back to a place already seen
// goes no further) and names the place and the keys when none leads home.
//
// A floor of the labyrinth is a place the player walks out of: the check walks it with the arrow
// keys, as the route leaves the party there, and goes on from wherever the way out leads.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/chapters.h"
#include "content/facilities.h"
#include "content/story_content.h"
#include "frame/screen_table.h"
#include "tests/harness/scratch_dir.h"
#include "tests/journey/keyed_play.h"

namespace {

using keyed::AtHome;
using keyed::On;
using keyed::PlayTheOpening;
using keyed::Press;
using keyed::Where;

const unsigned kSeed = 3737;

// ---- the places -----------------------------------------------------------------------------


struct Place {
    const char* name;
    std::function<bool()> reach;  // plays from the title to the place; false when it cannot
};

const int kFacilityGuild = 1;
const int kFacilityLabyrinth = 20;  // the town's 月蝕の迷宮
const int kFacilityRumours = 53;    // 小話　灯火亭のうわさ
const int kFacilityExam = 55;       // 王都の試験
const int kHubRowStory = 0, kHubRowFree = 1, kHubRowTown = 2, kHubRowSave = 3, kHubRowCreation = 4;
// Lines of the guild desk's menu and of the menu between the shifting floors.
const int kDeskDown = 1, kDeskExam = 3, kDeskGoodbye = 4;

// The cell of the way on this floor that leads to the floor `map`.
keyed::Cell WayDownTo(int map) {
    for (int slot = 1; slot < kObjectSlots; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (o.nPresent == 1 && o.nScript[2] == kLeave && o.nScript[3] == kScreenDungeon && o.nScript[4] == map)
            return {o.nX / 16, o.nY / 16};
    }
    return {-1, -1};
}

// The opening's end, then cancel until the hub's main menu.
bool ToHubMenu() {
    if (!PlayTheOpening()) return false;
    for (int press = 0; press < 4 && !keyed::AtHubMenu(); ++press) {
        Press(kKeyX);
        keyed::Arrive();
    }
    return keyed::AtHubMenu();
}

bool ToTown() { return ToHubMenu() && keyed::ChooseMenuRow(kHubRowTown) && keyed::AtTownSelect(); }

// Walks the party from where it stands on the great hall out through the way up to the town,
// and on until the player stands somewhere.
bool OutThroughTheWayUp() {
    if (g_nMapId != kMapMouth || !keyed::Walking()) return false;
    // The way up: the hall's way out that leads to no floor of the labyrinth.
    keyed::Cell way = {-1, -1};
    for (int slot = 1; slot < kObjectSlots && way.first < 0; ++slot) {
        const EventRecord& o = g_objects[slot];
        if (o.nPresent == 1 && o.nWalkOnto == 1 && o.nScript[2] == kLeave && o.nScript[3] != kScreenDungeon)
            way = {o.nX / 16, o.nY / 16};
    }
    return way.first >= 0 && keyed::WalkOut(way, [] { return !On(kScreenDungeon) && keyed::Standing(); });
}

// The first chapter chosen from the list after the opening: its opening scene, the great hall.
bool IntoTheGreatHall() {
    return PlayTheOpening() && keyed::ChooseFacility(kFacilityChapter1) && keyed::Arrive() && keyed::Walking() &&
           g_nMapId == kMapMouth;
}

// A chapter's guardian has fallen: the floor hands the party over to the chapter's closing scene
// as the guardian's talk does, and the scene plays to its end.
std::function<bool()> AfterTheClosingOf(int chapter) {
    return [chapter] {
        if (!IntoTheGreatHall()) return false;
        g_nSceneBank = ChapterSceneBank(chapter);
        g_nSceneIndex = kChapterClosingScene;
        g_nDungeonState = 0;
        FadeToScreen(kScreenDungeon, kScreenEventScene);
        return keyed::Arrive(60000);
    };
}

// Down the great hall's stairs to the first floor and up to its memory stone; the journey written
// into the first book; then back to the title through the camp menu and the book loaded.
bool LoadedOnTheFirstFloor() {
    if (!IntoTheGreatHall()) return false;
    keyed::WalkOut(WayDownTo(kMapB1), [] { return g_nMapId == kMapB1 && keyed::Walking(); });
    if (g_nMapId != kMapB1) return false;
    keyed::Cell stone = keyed::CellOf(kSavePoint, 1);
    if (stone.first < 0 || !keyed::WalkUpTo(stone, {stone.first, stone.second + 1})) return false;
    Press(kKeyZ);
    if (!keyed::Arrive() || !keyed::Answer(0) || !keyed::SaveInBook(0)) return false;
    Press(kKeyX);
    if (!keyed::Arrive() || !keyed::Walking()) return false;
    Press(kKeyX);
    return keyed::Arrive() && keyed::CampToTitle() && keyed::LoadBook(0) && keyed::Arrive();
}

// From the first floor, loaded as above onto the cell below the stone, up its stairs and out of
// the great hall.
bool UpFromTheLoadedFloor() {
    if (!LoadedOnTheFirstFloor() || g_nMapId != kMapB1 || !keyed::Walking()) return false;
    const keyed::Cell stone = keyed::CellOf(kSavePoint);
    if (keyed::Here() != keyed::Cell(stone.first, stone.second + 1)) return false;
    const keyed::Cell stairsUp = WayDownTo(kMapMouth);
    return stairsUp.first >= 0 && keyed::WalkOut(stairsUp, [] { return g_nMapId == kMapMouth && keyed::Walking(); }) &&
           OutThroughTheWayUp();
}

// The journey written into the first book at the hub; then the title reached through the camp
// menu of the town select or of the great hall, and the book loaded.
bool LoadedAfterAHubSave(bool fromTheTown) {
    if (!ToHubMenu() || !keyed::ChooseMenuRow(kHubRowSave) || !keyed::SaveInBook(0)) return false;
    Press(kKeyX);
    if (!keyed::Arrive() || !keyed::AtHubMenu()) return false;
    if (fromTheTown) {
        if (!keyed::ChooseMenuRow(kHubRowTown)) return false;
    } else if (!keyed::ChooseMenuRow(kHubRowStory) || !keyed::ChooseFacility(kFacilityChapter1) || !keyed::Arrive()) {
        return false;
    }
    Press(kKeyX);
    return keyed::Arrive() && keyed::CampToTitle() && keyed::LoadBook(0) && keyed::Arrive();
}

// The bandits of the first floor met by a party that only guards: it falls and wakes in the
// great hall, and walks out of it.
bool AfterAFall() {
    if (!IntoTheGreatHall()) return false;
    keyed::WalkOut(WayDownTo(kMapB1), [] { return g_nMapId == kMapB1 && keyed::Walking(); });
    keyed::Cell blade = {-1, -1};
    for (int slot = kFloorStateSlot; slot < kObjectSlots && blade.first < 0; ++slot)
        if (slot - kFloorStateSlot == kStateBanditGuard && g_objects[slot].nPresent == 1)
            blade = {g_objects[slot].nX / 16, g_objects[slot].nY / 16};
    if (blade.first < 0 || !keyed::WalkUpTo(blade, {blade.first, blade.second + 1})) return false;
    const int wipes = keyed::TheDiary().wipes;
    keyed::TheDiary().holdBack = true;
    Press(kKeyZ);
    // Their question starts on 今は引き返す: the player goes down to 戦う.
    const auto fight = [] { harness::Tap(g_nStoryCursor < 1 ? kKeyDown : kKeyZ, 1); };
    if (!keyed::ReadOn([] { return g_nMapId == kMapMouth && keyed::Walking(); }, 60000, fight)) return false;
    return keyed::TheDiary().wipes > wipes && OutThroughTheWayUp();
}

// The town's 月蝕の迷宮: the great hall from the town, and out again.
bool BackFromTheTownsLabyrinth() {
    return ToTown() && keyed::ChooseFacility(kFacilityLabyrinth) && keyed::Arrive() && OutThroughTheWayUp();
}

// A shop of the town: in, and out through its farewell.
bool AfterAShop() {
    if (!ToTown() || !keyed::ChooseFacility(kFacilityItemShop) || !keyed::Arrive() || !On(kScreenShop)) return false;
    Press(kKeyX);
    return keyed::Arrive();
}

// The guild's desk, as the town's guild leads to it.
bool AtTheGuildDesk() { return ToTown() && keyed::ChooseFacility(kFacilityGuild) && keyed::Arrive(); }

// The examiner heard of at the desk, met from the free list, the exam taken: the evaluation
// sheet, then where its scene returns.
bool AfterTheEvaluationSheet() {
    if (!AtTheGuildDesk() || !keyed::Answer(kDeskExam) || !keyed::Answer(kDeskGoodbye) || !keyed::AtTownSelect())
        return false;
    if (!keyed::ChooseFacility(kFacilityTownReturn) || !keyed::Arrive() || !keyed::ChooseMenuRow(kHubRowFree)) return false;
    if (!keyed::ChooseFacility(kFacilityExam) || !keyed::Arrive()) return false;
    return keyed::Answer(0);  // 試験を受ける
}

// Down from the desk to the first shifting floor, across it to its stairs: the mission clear,
// then the scene between floors.
bool AfterAMissionClear() {
    if (!AtTheGuildDesk() || !keyed::Answer(kDeskDown) || !keyed::Walking()) return false;
    keyed::Cell stairs = keyed::CellOf(kMissionClear);
    return stairs.first >= 0 && keyed::WalkOut(stairs, [] { return keyed::Standing() && !On(kScreenDungeon); }, 60000);
}

bool AfterAFreeScenario() {
    return ToHubMenu() && keyed::ChooseMenuRow(kHubRowFree) && keyed::ChooseFacility(kFacilityRumours) &&
           keyed::Arrive(60000);
}

std::vector<Place> Places() {
    std::vector<Place> places = {
        {"after the opening", PlayTheOpening},
        {"out of the great hall after the first chapter opens", [] { return IntoTheGreatHall() && OutThroughTheWayUp(); }},
        {"out of the great hall after a fall", AfterAFall},
        {"out of the great hall entered from the town", BackFromTheTownsLabyrinth},
        {"out of the great hall after loading a book written at a memory stone", UpFromTheLoadedFloor},
        {"after loading a hub book from the great hall", [] { return LoadedAfterAHubSave(false); }},
        {"after loading a hub book from the town", [] { return LoadedAfterAHubSave(true); }},
        {"after a shop", AfterAShop},
        {"at the guild desk", AtTheGuildDesk},
        {"after the evaluation sheet", AfterTheEvaluationSheet},
        {"after a mission clear", AfterAMissionClear},
        {"after a free scenario", AfterAFreeScenario},
        {"on the save screen", [] { return ToHubMenu() && keyed::ChooseMenuRow(kHubRowSave); }},
        {"in character creation", [] { return ToHubMenu() && keyed::ChooseMenuRow(kHubRowCreation); }},
        // A chapter's closing scene leaves the player on the main-story list, the place after the
        // opening (Chapters.EachClosingHandsTheListOnToTheNextChapter checks each), and the last
        // one leads there through the staff roll (EndingJourney). The tenth asks first, at the
        // mansion's gate: a place of its own.
        {"at the mansion gate after the tenth chapter", AfterTheClosingOf(10)},
    };
    return places;
}

// ---- the search -----------------------------------------------------------------------------

const int kKeys[] = {kKeyX, kKeyZ, kKeyDown};
const char* KeyName(int key) { return key == kKeyX ? "X" : key == kKeyZ ? "Z" : "Down"; }

std::string KeysText(const std::vector<int>& keys) {
    std::string text;
    for (int k : keys) text += std::string(text.empty() ? "" : " ") + KeyName(k);
    return text.empty() ? "(none)" : text;
}

// What tells two places apart for the search: the screen, the cursors and the words that decide
// where cancel and the resumes lead.
std::string Signature() {
    const GeneralBlock& b = g_generalBlock;
    std::ostringstream s;
    s << Where() << "|" << g_nHubCursor << "," << g_nCampMenuCursor << "," << g_nTownCursor << "," << g_nShopMenuCursor
      << "," << g_nStoryCursor << "," << g_nYesNoCursor << "," << g_nMenuCursor << "," << g_nSaveScreenCursor << ","
      << g_nLoadScreenCursor << "|" << b.nResumeHubList1 << b.nResumeHubList2 << b.nResumeHub << b.nSavedInDungeon << "|"
      << g_nFromHub << g_nFromTownSelect << g_nFromDungeon;
    return s.str();
}

// Places the search goes no further from: a floor (walked out of, not keyed out of) and the
// title (the game left).
bool BeyondTheSearch() { return keyed::Walking() || On(kScreenTitleMenu); }

// From the title to the place, then the keys; the place after them, settled.
bool Replay(const Place& place, const std::vector<int>& keys) {
    harness::ResetToTitle(kSeed);
    keyed::Quiet();
    keyed::TheDiary() = keyed::Diary{};
    if (!place.reach() || !keyed::Arrive()) return false;
    for (int key : keys) {
        Press(key);
        if (!keyed::Arrive()) return false;
    }
    return true;
}

struct Way {
    bool found = false;
    std::vector<int> keys;
    std::string start;
    std::vector<std::string> tried;  // the places seen, for the report
};

Way FindTheWayHome(const Place& place, size_t maxKeys = 6) {
    Way way;
    std::set<std::string> seen;
    std::vector<std::vector<int>> queue = {{}};
    for (size_t next = 0; next < queue.size(); ++next) {
        const std::vector<int> keys = queue[next];
        if (!Replay(place, keys)) {
            way.tried.push_back(KeysText(keys) + ": the place could not be reached (" + Where() + ")");
            continue;
        }
        if (keys.empty()) way.start = Where();
        if (AtHome()) {
            way.found = true;
            way.keys = keys;
            return way;
        }
        if (!seen.insert(Signature()).second) continue;
        way.tried.push_back(KeysText(keys) + " -> " + Where());
        if (BeyondTheSearch() || keys.size() >= maxKeys) continue;
        for (int key : kKeys) {
            std::vector<int> longer = keys;
            longer.push_back(key);
            queue.push_back(longer);
        }
    }
    return way;
}

// Cancel pressed again and again from the place: the places it passes, until home, a floor or
// the eighth press. `goesRound` tells whether it came back to a place it had left for another
// (a screen where cancel does nothing is no circle: the player decides there).
std::vector<std::string> CancelChain(const Place& place, bool* goesRound, bool* reachesHome) {
    std::vector<std::string> chain;
    *goesRound = *reachesHome = false;
    if (!Replay(place, {})) return chain;
    chain.push_back(Where());
    for (int press = 0; press < 8; ++press) {
        if (AtHome()) *reachesHome = true;
        if (AtHome() || BeyondTheSearch()) return chain;
        Press(kKeyX);
        keyed::Arrive();
        const std::string here = Where();
        for (size_t k = 0; k + 1 < chain.size(); ++k)
            if (chain[k] == here && chain.back() != here) *goesRound = true;
        chain.push_back(here);
    }
    *reachesHome = AtHome();
    return chain;
}

std::string Joined(const std::vector<std::string>& parts, const char* between) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : between) + p;
    return text;
}

// A play from the title; the books written on the way go into a folder of the test's own.
template <typename Base>
class KeyedPlay : public Base {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("ways-home");
        ASSERT_TRUE(scratch_->ok());
    }
    void TearDown() override {
        harness::ReleaseAll();
        keyed::Loud();
        scratch_.reset();
    }
    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

class WaysHome : public KeyedPlay<::testing::TestWithParam<Place>> {};

TEST_P(WaysHome, AFewKeysLeadHomeAndCancelNeverGoesRoundInCircles) {
    const Place& place = GetParam();
    const auto started = std::chrono::steady_clock::now();
    bool goesRound = false, cancelLeadsHome = false;
    std::vector<std::string> chain = CancelChain(place, &goesRound, &cancelLeadsHome);
    ASSERT_FALSE(chain.empty()) << place.name << ": the place could not be reached with the keys; stopped at " << Where();
    EXPECT_FALSE(goesRound) << place.name << ": cancel goes round without passing home: " << Joined(chain, " -> X -> ");
    Way way;
    way.start = chain.front();
    if (cancelLeadsHome) {
        way.found = true;
        way.keys.assign(chain.size() - 1, kKeyX);
    } else {
        way = FindTheWayHome(place);
    }
    EXPECT_TRUE(way.found) << place.name << ": standing on " << way.start
                           << ", no keys of up to six presses of X, Z and Down lead to the hub's main menu or the "
                              "town select. Tried:\n  "
                           << Joined(way.tried, "\n  ");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: from %s home with %s; cancel: %s (%.1f s)\n", place.name, way.start.c_str(), KeysText(way.keys).c_str(),
                Joined(chain, " -> ").c_str(), seconds);
}

INSTANTIATE_TEST_SUITE_P(Places, WaysHome, ::testing::ValuesIn(Places()), harness::CaseName());

// ---- every screen -----------------------------------------------------------------------------

class ScreenTour : public KeyedPlay<::testing::Test> {};

// Plays a part of the tour from the title; the screens it passes are kept.
void Tour(const char* part, const std::function<bool()>& play) {
    harness::ResetToTitle(kSeed);
    keyed::Quiet();
    keyed::TheDiary() = keyed::Diary{};
    EXPECT_TRUE(play()) << part << ": stopped at " << Where();
}

// A camp menu's entry opened and left again with cancel.
bool InAndOutOfCampEntry(int entry) {
    if (!On(kScreenCampMenu) || !keyed::MoveTo(g_nCampMenuCursor, entry)) return false;
    Press(kKeyZ);
    if (!keyed::Arrive() || On(kScreenCampMenu)) return false;
    for (int press = 0; press < 3 && !On(kScreenCampMenu); ++press) {
        Press(kKeyX);
        keyed::Arrive();
    }
    return On(kScreenCampMenu);
}

// Every screen of the game's table is reached with the keys: the title's entries, the opening,
// the hub and the camp menu's entries and the story's end here; the town, its shops, the book,
// character creation, the desk's record, a mission clear and the fights in the town's journeys.
TEST_F(ScreenTour, EveryScreenIsReachedWithTheKeys) {
    keyed::SeenScreens().clear();
    Tour("the title's entries", [] {
        for (int entry = 1; entry <= 4; ++entry) {
            harness::RunFrames(40);
            Press(kKeyZ);
            if (!keyed::MoveTo(g_nTitleCursor, entry)) return false;
            Press(kKeyZ);
            if (!keyed::Arrive() || On(kScreenTitleMenu)) return false;
            Press(kKeyX);
            if (!keyed::Arrive() || !On(kScreenTitleMenu)) return false;
        }
        return true;
    });
    Tour("the camp menu's entries", [] {
        if (!PlayTheOpening()) return false;
        Press(kKeyX);
        if (!keyed::Arrive()) return false;
        for (int entry = 0; entry < kCampEntryCount - 1; ++entry)
            if (CampEntryScreen(entry) != kScreenNone && !InAndOutOfCampEntry(entry)) return false;
        return true;
    });
    Tour("the story's end", AfterTheClosingOf(12));
    std::set<int> reached = keyed::SeenScreens();
    reached.insert(std::begin(keyed::kScreensOfTheTownJourneys), std::end(keyed::kScreensOfTheTownJourneys));
    std::ostringstream missing;
    for (int id = 0; id < kScreenIdLimit; ++id)
        if (IsScreenBuilt(id) && !reached.count(id)) missing << id << " ";
    EXPECT_EQ(missing.str(), "") << "screens the keys never reach";
}

}  // namespace
