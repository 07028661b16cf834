// The balance check: seeded battles fought headless by the real battle code, the party acting
// on its own with plain attacks, at the levels the story's floors bring it to. Each row of the
// table is one kind of fight (a floor's encounter group, a guardian, a reach's boss or chaser)
// fought over many seeds; it reports how often the party wins, in how many turns, and with
// how much of its HP left.
#pragma once

#include <string>
#include <vector>

// One member of the party the road brings: the unit, its level and the armour set it wears.
struct RoadMember {
    int unit;
    int level;
    int armour;            // 0 none, 1..4 the armour sets of the shops and the deep
    std::vector<int> gear = {};  // the items worn, when known (then instead of the set)
};

// Where a fight stands in the story: the levels the party has on arrival and on reaching the
// guardian, and what it carries by then (the pace table); and the party a player who fights
// only what the road brings reaches the guardian with (the keyed campaign player's, the median
// of its plays): its members in their places, each at its own level, wearing what the shops
// sold them, the weapons as found.
struct BalanceStage {
    const char* name;      // as the table shows it
    int arrival;           // party level on arrival
    int guardian;          // party level on reaching the guardian
    int weaponForm;        // 0 the first weapon, 1..3 its developed forms
    int weaponLevel;
    int armour;            // 0 none, 1..4 the armour sets of the shops and the deep
    std::vector<int> party;  // unit ids, front first
    std::vector<RoadMember> road;  // empty: the road is the table
    // The party the road brings onto the stage's first floor (the campaign player's median on
    // arrival); empty: the table's party at the arrival level.
    std::vector<RoadMember> arriving = {};
};

// The stages of the story in order (the chapters, the mansion, the last chapter, the road
// beyond it), then the six reaches of the shifting floors.
const std::vector<BalanceStage>& BalanceStages();
// The stage of a fixed map (1..49), -1 for none.
int StageOfMap(int map);
// The party level on arrival at a fixed map: its stage's, or a few levels on for a chapter's
// later floors.
int ArrivalLevel(int map);
// The stage of a generated floor 0..49.
int StageOfGeneratedFloor(int floor);

// One row of the table.
struct BalanceCase {
    std::string label;       // where the fight is, in the game's text encoding
    std::string foes;        // whom it is against (with each foe's level)
    int stage = 0;
    int level = 1;           // party level
    int strongest = 0;       // the level of the strongest foe of a line-up
    enum Kind { kEncounter, kGuardian, kReachBoss, kChaser, kStranger };
    Kind kind = kEncounter;  // a floor's group, an event battle on a fixed floor, or a shifting
                             // floor's boss, chaser (a hunter to run from) or stranger
    int map = -1;            // fixed map slot of the fight, or -1
    int generatedFloor = -1; // generated floor 0..49, or -1
    int group = -1;          // the floor's encounter group, or -1 for the line-up below
    std::vector<int> enemies;  // battle slots 4..12 in order, -1 leaves one empty
    int reviveUnit = -1;     // the member the battle lets rise once when the party falls
    bool guardian = false;   // a guardian: drawn as one, or its fall closes a chapter
};

struct BalanceOutcome {
    int fights = 0;
    int wins = 0;
    double turns = 0;        // mean turns the party took (its busiest member's)
    double hpLeft = 0;       // mean party HP left at the end, percent of the whole (0 when lost)
    double exp = 0;          // mean EXP and gold the fight is worth (the foes' rewards in full)
    double gold = 0;
    int WinPercent() const { return fights > 0 ? (100 * wins + fights / 2) / fights : 0; }
};

// Every row: each fixed floor's encounter groups, each event battle placed on a fixed floor
// (the guardians, read from the floors' scripts), each reach of the shifting floors with its
// groups, its boss and its chaser, and the strangers that exist.
std::vector<BalanceCase> BalanceCases();
// The party of the case's stage at `level` fights the case `seeds` times, seeds firstSeed on.
// The battle tables are left as a fresh battle leaves them; drawing is off meanwhile.
BalanceOutcome RunBalanceCase(const BalanceCase& c, int level, int seeds, int firstSeed = 1);
// The same with the party the road brings (the stage's road; its table party when it has none).
BalanceOutcome RunBalanceCaseOnRoad(const BalanceCase& c, int seeds, int firstSeed = 1);
// The same with a party of one's own (a play's party at the guardian), the weapons as found.
BalanceOutcome RunBalanceCaseWithParty(const BalanceCase& c, const std::vector<RoadMember>& party, int seeds,
                                       int firstSeed = 1);
// The road's levels as the table shows them ("30/30/34/33"), and their mean.
std::string RoadLevels(const BalanceStage& stage);
int RoadMeanLevel(const BalanceStage& stage);
// The party's level as a player reads a named level against it: the members' mean, rounded.
int MeanLevel(const std::vector<int>& levels);
// The party the road brings to the stage, every member moved by the same number of levels so
// that their mean (as a player reads it off the camp menu, rounded) is `mean`; a stage without a
// road: its table party, every member at `mean`.
std::vector<RoadMember> RoadPartyAtMean(const BalanceStage& stage, int mean);
// The level the game names for the case's fight: the party's mean level someone on the way names
// before a story guardian, or the one the guild's desk names for a reach of 虹の迷宮; 0 none.
int NamedLevelOfCase(const BalanceCase& c);
// The party that meets a floor's group: the one the road brings onto the stage, every member
// moved up together when the group only comes once the front member has a higher level (or the
// floor lies deeper in the stage); a stage without a road: the table's party at the case's level.
std::vector<RoadMember> PartyMeetingGroup(const BalanceCase& c);
// The case fought by the stage's party at that mean (RoadPartyAtMean).
BalanceOutcome RunBalanceCaseAtMean(const BalanceCase& c, int mean, int seeds, int firstSeed = 1);
// Every fight whose level the game names: the party at the named level, and at each level from
// three under to three over it, and the lowest level from which on it is won at least half the
// time. UTF-8 Markdown.
std::string BalanceNamedLevelsMarkdown(int seeds);
// The whole table in Markdown: every case at its level over `seeds` fights, the guardians (and
// the reach bosses and chasers that stand up to the party) also three levels under theirs, and
// every guardian with the party the road brings. UTF-8.
// With onlyBosses, the guardians, reach bosses, chasers and strangers alone; with onlyRoad, the
// guardians with the party the road brings alone.
std::string BalanceTableMarkdown(int seeds, bool onlyBosses = false, bool onlyRoad = false);
// The pace of the story in Markdown (UTF-8): for each chapter, the EXP the party climbs from
// its arrival to its guardian's level, what a fight on its floors brings each member and the
// purse, and the fights that takes (the guardian's own EXP paying for the last of it).
std::string BalancePaceMarkdown();
