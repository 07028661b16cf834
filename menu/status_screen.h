// The status screen: one party member at a time beside the roster list, with four tabs:
// 能力 (level, stats, HP and SP, attack, element grades), 技術 (skill levels bought with Skill
// Points), 特異 (specials) and 装備 (gear, and from the weapon slot the weapon's proficiency and
// development). It opens from the camp menu with a fade, from the battle result to show a
// level-up, and from the battle to choose a special; each way has its own way back.
//
// The tabs live in their own files: menu/status_equip (装備), menu/status_weapon (the weapon
// mode), menu/status_skills (技術) and menu/status_specials (特異).
#pragma once

#include "data/unit.h"
#include "menu/battle_result.h"

enum StatusTab : short {
    kStatusTabAbility = 0,
    kStatusTabSkills = 1,
    kStatusTabSpecials = 2,
    kStatusTabEquipment = 3,
};
const int kStatusTabLast = 3;  // the two "＊＊" tabs after it cannot be chosen

// Values of g_nStatusState.
enum StatusState {
    kStatusEnter = 0,            // first frame of a camp-menu visit
    kStatusBrowse = 2,           // member list and tab row
    kStatusEquipSlot = 10,       // 装備: the slot cursor
    kStatusEquipList = 11,       //       the item list
    kStatusEquipMessage = 12,    //       a message under the list
    kStatusWeapon = 30,          // the weapon mode
    kStatusWeaponReturn = 31,    // back from it to the 装備 tab
    kStatusSkills = 40,          // 技術: the skill list
    kStatusLevelUp = 100,        // the level-up display begins
    kStatusLevelUpShow = 101,    // the level-up display
    kStatusSpecialList = 1000,   // 特異 from the camp menu
    kStatusSpecialChoice = 2000, // 特異 from the battle: choosing a special to use
};

const int kStatusListRows = 12;         // rows of the member list
const int kLevelUpDisplayEnd = 1000;    // frames the level-up display stays by itself
const int kLevelUpDecideFrom = 120;     // decide closes it from this frame on

// ---- Status screen state ----------------------------------------------------------------------
extern int g_nStatusState;
extern short g_nStatusTab;       // the camp menu writes 3 for its 装備 entry
extern short g_nStatusMember;    // roster row shown; the battle result and the battle write it
extern int g_nStatusMemberTop;   // first row of the member list
extern int g_nStatusCounter;     // waits of the level-up display and of the questions
extern int g_nSpecialActor;      // battle slot choosing a special (written by the battle)
// Everything above back to its start, and the tabs' own state (equipment list, weapon mode,
// skill list, special list) with it.
void ResetStatusScreenState();

// The battle result's words the level-up display reads (g_levelUpGains) and hands back through
// (g_nResultState) are in menu/battle_result.h.

// ---- Tables shared with other screens ------------------------------------------------------------
extern const char* const g_statLabels[kStatCount];     // 力 .. SP, in stat order
extern const char* const g_raceNames[kRaceCount];      // 人間 .. 不明
// The race's name, "" for a race outside the table.
const char* RaceName(int race);
extern const char* const g_conditionTierNames[9];      // 即倒寸前 .. トランス
extern const char* const g_attackMeansNames[2];        // 物理, 魔法
extern const char* const g_elementNames[kElementCount];  // 火 .. 無

void UpdateStatusScreen();
void DrawStatusScreen();

// The battle result shows member's level-up: the 能力 tab of that member with its gains, until
// decide (after 120 frames) or 1000 frames; then the battle result runs again at its state 3.
// No fade either way.
void OpenLevelUpDisplay(int member);

// Attack power: strength and its bonus for physical means (0), magic and its bonus for magic
// means (1), 0 for anything else.
int ComputeAttackPower(int strength, int strengthBonus, int magic, int magicBonus, int means);

// ---- Panel pieces shared by the tabs (all of g_roster[g_nStatusMember]) --------------------------
struct TextColor {
    int r, g, b;
};
constexpr TextColor kTextWhite{255, 255, 255};
constexpr TextColor kTextGrey{155, 155, 155};
constexpr TextColor kTextCyan{0, 255, 255};
constexpr TextColor kTextRed{255, 0, 0};

// The member shown (row g_nStatusMember, kept inside the roster).
UnitRecord& StatusMember();
// A text of the screen: black one pixel right and below, then in its colour; printf-style.
void StatusText(int x, int y, TextColor color, const char* format, ...) __attribute__((format(printf, 4, 5)));
// The member's name at the top left, in the bold face.
void DrawMemberName();
// A refusal or a result over the middle of the screen: the dark strip and the text in red.
// x < 0 centres it (64 - length) / 2 * 5, clamped at the left edge.
void DrawStatusMessage(const char* text, int x = -1);
// A message in the panel at the foot of the screen, clear of the lists above it, centred like
// the strip's text.
void DrawStatusMessageInPanel(const char* text);
// A yes/no question in the story window (its message id); StatusQuestionOpen is true until the
// player has answered, then g_nYesNoCursor holds the answer (0 yes).
void AskStatusQuestion(int message);
bool StatusQuestionOpen();
// One frame of a question's answer and of the wait after a yes, on g_nStatusCounter:
// waiting while the window is open; no (the cancel sound played, the counter back to 0);
// the first frame after a yes (startSe played unless -1, the counter set to 1); then yes on
// every later frame, the counter left for the caller to run on.
enum StatusAnswer { kAnswerWaiting, kAnswerNo, kAnswerYesBegins, kAnswerYes };
StatusAnswer StepStatusAnswer(int startSe);
// The current cell of menu animation n (set A), stepped by the draw.
int MenuCell(int n);

void DrawMemberList(int cell);
void DrawMemberFace();
void DrawLevelLine();
void DrawRaceLine();
void DrawJobLine();
void DrawConditionLine();
void DrawAttributeLabel();
void DrawAttributeGauges();
void DrawAbilityPanel();
