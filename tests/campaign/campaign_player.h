// The campaign player: plays the whole game from a new game with the keys only, through the real
// frame loop, headless, as a plain player plays it. It walks each floor to its next goal, opening
// the chests and talking to the people on its way; fights each battle from the command menu
// (attack; a medicine or a healer's 回復 when a member runs low); rests with the great hall's
// sister when hurt; buys better gear when the shops have it and the purse allows; and grinds only
// where someone in the game has named a level, and only up to that level.
//
// It reads the game's state (the map, the places of stairs and people, the party) to choose its
// way, and acts through the keys alone. Each stretch of the story (a chapter, the mansion, the
// king's road, a reach of 虹の迷宮) becomes one line of its report.
#pragma once

#include <string>
#include <vector>

namespace campaign {

enum class Goal { kEndingA, kEndingB, kTrueEnding };

// How the player walks: a plain player visits every chest and everyone on a floor on the way to
// its goal; one who keeps to the road walks the shortest way to the stairs and the guardian, and
// speaks only to people who stand beside the cells it steps on.
enum class Style { kPlain, kRoad };

// One stretch of the story, from its start to its guardian's fall.
struct Stretch {
    std::string name;          // UTF-8
    int arrivalLevel = 0;      // the hero's level when the stretch began
    std::vector<int> arrivalLevels;  // every member's level when the stretch began, front first
    int guardianLevel = 0;     // the hero's level at the guardian's first try
    int battlesWon = 0;
    int wipes = 0;             // battles lost: every loss wipes the party out
    int guardianLosses = 0;    // of them, the tries at the guardian that were lost
    int grindBattles = 0;      // battles fought while grinding to a named level
    int gameSeconds = 0;       // play time the stretch took
    int grindSeconds = 0;      // play time the grinding took
    // The party's mean level (as MeanLevel in battle/balance_sim.h counts it) when each grinding battle began.
    std::vector<int> grindBattleLevels;
    std::string guardian;      // UTF-8, "" when the stretch has none
    int tries = 0;             // fights against the guardian
    bool won = false;
    int namedLevel = 0;        // a level someone in the game named for it, 0 none
    int namedMessage = -1;     // the message that named it
    std::vector<int> party;    // unit ids at the guardian, front first
    std::vector<int> levels;   // their levels
    std::vector<int> armours;  // the armour set each wore (0 none, 1 clothes .. 4 the deep's)
    std::vector<std::vector<int>> gear;  // the items each wore
    int armour = 0;            // the best armour set the party wore (0 none .. 4)
    // Where the guardian stands, for the balance table: a fixed map, or a floor of 虹の迷宮 and
    // which of its fights (0 the boss, 1 the chaser, 2 the stranger).
    int guardianMap = -1;
    int rainbowFloor = -1;
    int rainbowFight = 0;
    int simulatorWins = -1;    // percent the balance table's fights give this party, -1 not asked
};

struct Report {
    std::vector<Stretch> stretches;
    std::vector<Stretch> specials;  // the chasers and strangers of 虹の迷宮, each fought where met
    bool endingA = false;
    bool endingB = false;
    bool trueEnding = false;
    std::string stoppedAt;     // where and why the play stopped short; "" when it reached its goal
    int playSeconds = 0;       // the game's own clock at the end
};

// Plays from the title to the goal. The game must have been started (harness::StartGame), and
// the working folder must be a scratch one: the play writes books and records.
Report Play(Goal goal, unsigned seed, bool verbose, Style style = Style::kPlain);

// Fights each guardian of the report again in the balance table's simulator (plain attacks,
// no medicine) with the party the play brought to it, `seeds` times; fills simulatorWins. It
// uses the battle tables: call it after the play.
void AddSimulatorOdds(Report& report, int seeds);

// The report as a Markdown table (UTF-8).
std::string FormatReport(const Report& report);

}  // namespace campaign
