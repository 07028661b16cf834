// The battle's own records: the per-combatant battle status, the skills (技術), the battle
// commands and the ailments, with the thirteen slot templates a battle starts from.
#pragma once

#include <cstddef>

#include "battle/skill_ids.h"
#include "data/unit.h"

enum {
    kSkillCount = 74,
    kSkillNameSize = 5,
    kSkillTextSize = 81,
    kSkillTextLines = 3,
    kCommandCount = 10,
    kCommandNameSize = 5,
    kCommandHelpSize = 81,
    kStatusCount = 7,
    kStatusNameSize = 5,
    kElementNone = 7,
};

// Use kinds of a skill.
enum { kSkillUseUnlimited = 0, kSkillUseLimited = 10, kSkillUseStatus = 100 };

// Command numbers; the grid cell (x, y) holds command x + 7 - 3y.
enum CommandId {
    kCommandAttackPlain = 0,  // 攻撃, not on the grid
    kCommandGather = 1,       // 蓄積
    kCommandGuard = 2,        // 防御
    kCommandRetreat = 3,      // 退却
    kCommandSacrifice = 4,    // 捨身
    kCommandAttack = 5,       // 攻撃, the centre
    kCommandEvade = 6,        // 回避
    kCommandSpecial = 7,      // 特異
    kCommandItem = 8,         // 道具
    kCommandHeal = 9,         // 回復
};

// The per-combatant battle state. Thirteen templates, one per slot, are copied into the live
// records at every battle start.
struct BattleStatusRecord {
    int nSlot;                    // +0
    int nX, nY;                   // +4   sprite position (logical pixels)
    int nHomeX, nHomeY;           // +12  where the sprite stands at rest
    int nSpriteOffsetX;           // +20  added where cursors, texts and effects go over the unit
    int nSpriteOffsetY;           // +24
    int nWait;                    // +28  the unit acts when it reaches 0
    int nHpBar;                   // +32  0..60
    int nSpBar;                   // +36  0..52
    int nWaitBar;                 // +40  0..24
    int nDeathFade;               // +44  frames of a dying enemy's fade
    int nSide;                    // +48  0 party, 1 enemy
    int nSpare52;                 // +52
    int nMotionCount;             // +56  frames of the leap and the landing pose
    int nStaggerTime;             // +60  positive while staggered
    int nStunGauge;               // +64
    int nStunMax;                 // +68
    int H;                        // +72  intuition successes in this battle
    int HM;                       // +76  intuition successes allowed per battle
    int M;                        // +80  specials learned in this battle
    int Mx;                       // +84  specials that may be learned per battle
    int T;                        // +88  turns started in this battle
    int nRegenInterval;           // +92  wait units per point of the prayer regeneration
    int nRegenCount;              // +96
    int nSpare100;                // +100
    double dLeapSpeed;            // +104 vertical speed of the return leap
    int nGuard;                   // +112 防御 stance on
    int nEvade;                   // +116 回避 stance on
    int nStaggered;               // +120
    int nStunned;                 // +124
    int nLeaping;                 // +128
    int nLanding;                 // +132
    int nSpare136;                // +136
    int nSkillCounters[kSkillCount];   // +140 limited-skill uses, or status hits received
    int p_enchant[kStatCount];         // +436 stat buffs, base-stat order
    int zp[kElementCount];             // +488 element points
    int nReversedElement;              // +520
    int nReversedPoints;               // +524
    int nFierce;                       // +528 a fierce individual stands in this slot
    int nSpare532;                     // +532
};
static_assert(sizeof(BattleStatusRecord) == 536, "BattleStatusRecord is a fixed record");
static_assert(offsetof(BattleStatusRecord, nWait) == 28, "layout");
static_assert(offsetof(BattleStatusRecord, nSide) == 48, "layout");
static_assert(offsetof(BattleStatusRecord, nStunMax) == 68, "layout");
static_assert(offsetof(BattleStatusRecord, T) == 88, "layout");
static_assert(offsetof(BattleStatusRecord, dLeapSpeed) == 104, "layout");
static_assert(offsetof(BattleStatusRecord, nGuard) == 112, "layout");
static_assert(offsetof(BattleStatusRecord, nLanding) == 132, "layout");
static_assert(offsetof(BattleStatusRecord, nSkillCounters) == 140, "layout");
static_assert(offsetof(BattleStatusRecord, p_enchant) == 436, "layout");
static_assert(offsetof(BattleStatusRecord, zp) == 488, "layout");
static_assert(offsetof(BattleStatusRecord, nReversedElement) == 520, "layout");
static_assert(offsetof(BattleStatusRecord, nFierce) == 528, "layout");

// The 体力 and 回避 buffs that the guard and evade stances change.
inline int& p_enchant_vit(BattleStatusRecord& s) { return s.p_enchant[kStatVitality]; }
inline int& p_enchant_flee(BattleStatusRecord& s) { return s.p_enchant[kStatEvasion]; }

struct SkillRecord {
    int nId;                                        // +0
    char szName[kSkillNameSize];                    // +4
    char szText[kSkillTextLines][kSkillTextSize];   // +9   condition, effect, level note
    int nCategory;                                  // +252 10 combat, 11 counter, 50 revival,
                                                    //      60 regeneration, 71 reward, 0 others
    int nUseKind;                                   // +256 0 unlimited, 10 per battle, 100 status
    int nBaseChance;                                // +260
    int nStatKind;                                  // +264 0 技, 1 知識, 9 both, -1 none
    int nLevelUpCost;                               // +268 Skill Points per level
    int nPower;                                     // +272 per level
    int nUsesPerLevel;                              // +276 for use kind 10
    int nStatusThreshold;                           // +280 for use kind 100
    int nSpare[21];                                 // +284
};
static_assert(sizeof(SkillRecord) == 368, "SkillRecord is a fixed record");
static_assert(offsetof(SkillRecord, szText) == 9, "layout");
static_assert(offsetof(SkillRecord, nCategory) == 252, "layout");
static_assert(offsetof(SkillRecord, nLevelUpCost) == 268, "layout");
static_assert(offsetof(SkillRecord, nPower) == 272, "layout");
static_assert(offsetof(SkillRecord, nStatusThreshold) == 280, "layout");

struct CommandRecord {
    char szName[kCommandNameSize];   // +0
    char szHelp[kCommandHelpSize];   // +5
    char spare[2];                   // +86
    int nEnabled;                    // +88 written at every turn start
};
static_assert(sizeof(CommandRecord) == 92, "CommandRecord is a fixed record");
static_assert(offsetof(CommandRecord, szHelp) == 5, "layout");
static_assert(offsetof(CommandRecord, nEnabled) == 88, "layout");

struct StatusRecord {
    int nId;              // +0  -1 in the record after the last
    int nHpLoss;          // +4  per turn: percent of maximum HP (猛毒) or points (凍傷)
    int nSpeedReduction;  // +8  percent
    int nTurns;           // +12 given when inflicted; -1 none
    int nIconX;           // +16 16x16 icon on the window sheet
    int nIconY;           // +20
};
static_assert(sizeof(StatusRecord) == 24, "StatusRecord is a fixed record");
static_assert(offsetof(StatusRecord, nTurns) == 12, "layout");

// The slot templates (battle/battle_records.cpp).
extern const BattleStatusRecord g_battleStatusTemplates[kCombatantCount];
// The compiled-in tables (content/skills.cpp, content/battle_commands.cpp,
// content/statuses.cpp), index = id. The commands' enabled flags are the battle's to write.
extern SkillRecord g_skillTable[kSkillCount];
extern CommandRecord g_commandTable[kCommandCount];
extern const StatusRecord g_statusTable[kStatusCount + 1];
extern char g_szStatusNames[kStatusCount][kStatusNameSize];
