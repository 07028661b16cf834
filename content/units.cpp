// Unit definitions: the cast of the story and the monsters of the labyrinth. The companions who
// join on the way come at about the level the party has by then, so that they fight beside it.
//
// Monsters come in families, each with two or three ranks told apart by colour and name:
//   upper floors (B1..B5)   スライム, ネズミ, コウモリ, オオカミ, 野盗, 番兵; the first floor
//                           boss 岩喰いの大ムカデ
//   the fae forest          妖精, キノコ, the third ranks of the bats and wolves; 森喰らいの古木
//   the old works           番兵 (ranks two and three); 古代の巨兵
//   the sealed floors       骸骨, 亡霊; 封印の骨竜
//   the deep                悪魔
//   the mirage mansion and  影; 魔将ヴォルグラス guards the mansion, 封じられし王 waits at
//   the road to the king    the end of the road
//   the shifting floors     the chasers 影の追跡者 and 深淵の追跡者
// A monster's numbers follow from its level and its family's leanings, so that the ranks of a
// family and the families of an area stay in step with the party's growth.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "battle/skill_ids.h"
#include "content/battle_sprites.h"
#include "content/content_text.h"
#include "content/exp_curves.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"

UnitRecord g_unitDefinitions[kUnitDefinitionCount];

namespace {

enum Race { kHuman = 0, kFae = 1, kDemon = 2, kMachine = 3, kUndead = 4, kUnknown = 5 };

// Stats in the record's order: 力 体力 魔力 魔法耐性 精神力 速さ 命中 回避 知識 技 運 HP SP.
struct Stats {
    int n[kStatCount];
};

// A blank record with every default a definition carries.
void Blank(int nId) {
    UnitRecord& u = g_unitDefinitions[nId];
    std::memset(&u, 0, sizeof(u));
    u.nId = nId;
    SetText(u.szName, "NODATA");
    SetText(u.szJob, "NODATA");
    u.nLevel = 1;
    u.nSide = nId >= kFirstMonsterId ? 1 : 0;
    u.nCurveValue = GetUnitCurveValue(nId);
    u.nCondition = kConditionNormal;
    u.nWeapon = kWeaponNatural;
    for (int& e : u.nEquip) e = -1;
    for (int& s : u.nSpareSlots) s = -1;
    u.nCellWidth = 32;
    u.nCellHeight = 48;
    u.nTick = -1;  // the first animation step makes it 0, the tick of the first cell
    for (int s = 0; s < kSequenceCount; ++s) {
        for (int k = 0; k < kSequenceLength; ++k) u.nCells[s][k] = -1;
        u.nTicks[s][0] = 60;
        u.nStrikeCells[s] = -1;
        u.nPoseCells[s] = -1;
    }
    u.nSpare2080 = 1;
}

// One sequence: its cells and the tick at which each becomes current; the last tick (beside
// the end mark) is where the sequence ends.
void Sequence(UnitRecord& u, int s, std::initializer_list<int> cells, std::initializer_list<int> ticks) {
    int k = 0;
    for (int c : cells) u.nCells[s][k++] = c;
    u.nCells[s][k] = -1;
    k = 0;
    for (int t : ticks) u.nTicks[s][k++] = t;
}

// The party's motions. Sequence 1 dashes at the foe (x steps to the left, y steps towards its
// line while the run cells show), winds up and strikes; sequence 2 is the charged second swing;
// sequence 3 rises from one knee. The step lists are read by list position, which runs one
// ahead of the cell shown, so the run's steps cover the positions of both readings.
void PartyMotions(UnitRecord& u) {
    Sequence(u, 0, {kPartyIdle0, kPartyIdle1}, {0, 36, 72});
    Sequence(u, 1, {kPartyRun0, kPartyRun1, kPartyRun0, kPartyRun1, kPartyRun0, kPartyWindup, kPartyStrike, kPartyFollow},
             {0, 4, 8, 12, 16, 20, 26, 38, 50});
    Sequence(u, 2, {kPartyChargeWindup, kPartyChargeStrike, kPartyFollow}, {0, 10, 22, 34});
    Sequence(u, 3, {kPartyKneel, kPartyCrouch, kPartyRise, kPartyIdle0}, {0, 50, 80, 100, 120});
    for (int k = 0; k < kSequenceLength; ++k) {
        u.nStepX[1][k] = k <= 5 ? -12 : k <= 7 ? -2 : 0;
        u.nStepY[1][k] = k <= 5 ? 4 : 0;
    }
    u.nStrikeCells[0] = kPartyStrike;
    u.nStrikeCells[1] = kPartyChargeStrike;
    u.nPoseCells[0] = kPartyCrouch;
    u.nPoseCells[1] = kPartyLeap;
    u.nPoseCells[2] = kPartyLand;
    u.nPoseCells[3] = kPartyRise;
}

// Monsters breathe, bob or flap through three cells, then gather themselves and strike; they
// only step forward a little, so they have no steps.
void MonsterMotions(UnitRecord& u, int nIdleTicks) {
    const int t = nIdleTicks;
    Sequence(u, 0, {kMonsterIdle0, kMonsterIdle1, kMonsterIdle2, kMonsterIdle1}, {0, t, 2 * t, 3 * t, 4 * t});
    Sequence(u, 1, {kMonsterWindup, kMonsterStrike, kMonsterRecover}, {0, 12, 24, 36});
    Sequence(u, 2, {kMonsterWindup, kMonsterStrike, kMonsterRecover}, {0, 16, 28, 40});
    Sequence(u, 3, {kMonsterRecover, kMonsterIdle0}, {0, 30, 60});
    u.nStrikeCells[0] = kMonsterStrike;
    u.nStrikeCells[1] = kMonsterStrike;
}

// Sprite fields from the unit sheet's layout. Sprites are placed by their top-left corner
// (anchor 0, 0): the battle's home positions are the corners of a 32 x 48 cell, and slot 12's
// corner (8, 80) leaves room for a 144 x 96 boss. A member larger than 32 x 48 has the anchor
// its sprite slot gives, so that it stays on the screen in every place. The number margin
// centres the damage digits under the cell.
void Sprite(UnitRecord& u, int nFaceX, int nFaceY) {
    const BattleSpriteSlot* s = FindBattleSprite(u.nId);
    u.nAnchorX = 0;
    u.nAnchorY = 0;
    if (s) {
        u.nCellWidth = s->nCellWidth;
        u.nCellHeight = s->nCellHeight;
        u.nSpriteColumn = s->nColumn;
        u.nSpriteRow = s->nRow;
        u.nAnchorX = s->nAnchorX;
        u.nAnchorY = s->nAnchorY;
    }
    u.nNumberMargin = 8;
    u.nPortraitX = nFaceX;
    u.nPortraitY = nFaceY;
}

void SetStats(UnitRecord& u, const Stats& base, const Stats& gain, const Stats& growth) {
    for (int i = 0; i < kStatCount; ++i) {
        u.nBase[i] = base.n[i];
        u.nGain[i] = gain.n[i];
        u.nGrowth[i] = growth.n[i];
    }
    u.nHp = base.n[kStatHp];
    u.nSp = base.n[kStatSp];
}

void SetElements(UnitRecord& u, const int (&nValues)[kElementCount]) {
    for (int e = 0; e < kElementCount; ++e) u.nElement[e] = nValues[e];
}

// The skills a companion brings when it joins, {skill, level}.
void Skills(UnitRecord& u, std::initializer_list<std::pair<int, int>> skills) {
    for (const auto& [skill, level] : skills) SetPackedValue(u.nSkillLevels, skill, level);
}

// Skill caps of skills 0..36 (low fields of the cap words).
void SetCaps(UnitRecord& u, int nCap) {
    for (int w = 0; w < 37; ++w) u.nSkillCaps[w] = nCap;
}

template <size_t N, size_t M>
UnitRecord& Character(int nId, const char (&szName)[N], const char (&szJob)[M], int nRace,
                      int nWeapon) {
    Blank(nId);
    UnitRecord& u = g_unitDefinitions[nId];
    SetText(u.szName, szName);
    SetText(u.szJob, szJob);
    u.nRace = nRace;
    u.nWeapon = nWeapon;
    u.nNextExp = ComputeCurveExp(u.nCurveValue, 2);
    PartyMotions(u);
    SetCaps(u, 5);
    return u;
}

void BuildCast() {
    //                     力  体  魔  魔耐 精  速  命  回  知  技  運  HP  SP
    {
        UnitRecord& u = Character(32, "ホルテンシオ", "剣士", kHuman, 1);
        SetText(u.szNote, "行方知れずの姉を探してモルヴェンハルへ来た若い剣士。");
        SetStats(u, {{10, 8, 3, 4, 6, 8, 92, 6, 4, 6, 5, 42, 10}},
                 {{2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 2}},
                 {{50, 40, 10, 20, 30, 30, 30, 25, 20, 30, 25, 50, 20}});
        SetElements(u, {0, 0, 0, 0, 0, 0, 0, 0});
        Sprite(u, 0, 0);
        SetCaps(u, 9);
    }
    {
        UnitRecord& u = Character(35, "リゼル", "魔術師", kHuman, 10);
        SetText(u.szNote, "迷宮の言い伝えに詳しい、口の悪い魔術師。");
        SetStats(u, {{4, 4, 11, 9, 8, 7, 88, 7, 9, 5, 6, 30, 28}},
                 {{1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 4, 5}},
                 {{15, 15, 55, 40, 30, 25, 20, 30, 40, 20, 25, 30, 50}});
        SetElements(u, {20, -10, 0, 0, 0, 0, 0, 0});
        Sprite(u, 0, 64);
        Skills(u, {{kSkillReason, 1}, {kSkillMagicBurst, 1}});
    }
    {
        UnitRecord& u = Character(11, "ガルヴァン", "ギルド騎士", kHuman, 4);
        SetText(u.szNote, "ギルドに長く仕える古参の騎士。");
        SetStats(u, {{13, 13, 2, 6, 9, 5, 90, 4, 5, 5, 4, 60, 6}},
                 {{2, 3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 9, 1}},
                 {{45, 55, 5, 25, 30, 15, 25, 15, 15, 20, 15, 60, 10}});
        Sprite(u, 0, 128);
        Skills(u, {{kSkillQigong, 1}, {kSkillBreakfall, 1}, {kSkillCounter, 1}});
    }
    {
        UnitRecord& u = Character(12, "ガルヴァン", "不屈の騎士", kHuman, 4);
        SetText(u.szNote, "倒れてなお立ち上がった騎士。");
        // Risen from his fall, he can set a comrade's blood alight: the five ディス・ヒート.
        for (int id = 37; id <= 41; ++id) SetPackedDigit(u.nSkillLevels, id);
        SetStats(u, {{16, 16, 2, 8, 12, 6, 94, 5, 6, 6, 5, 80, 8}},
                 {{3, 3, 0, 1, 2, 1, 1, 1, 1, 1, 1, 10, 1}},
                 {{50, 60, 5, 30, 40, 15, 25, 15, 15, 20, 15, 60, 10}});
        Sprite(u, 64, 128);
        Skills(u, {{kSkillQigong, 2}, {kSkillBreakfall, 2}, {kSkillCounter, 2}, {kSkillRegenerate, 1}});
    }
    {
        UnitRecord& u = Character(1, "セシリア", "修道女", kHuman, 40);
        SetText(u.szNote, "町の礼拝堂で傷ついた冒険者を癒やす修道女。");
        SetStats(u, {{5, 6, 9, 11, 10, 6, 86, 6, 10, 4, 7, 34, 24}},
                 {{1, 1, 2, 2, 2, 1, 1, 1, 2, 1, 1, 5, 4}},
                 {{15, 25, 45, 50, 45, 20, 20, 25, 45, 15, 30, 35, 45}});
        SetElements(u, {0, 0, 0, 0, 0, 30, -20, 0});
        Sprite(u, 0, 192);
        Skills(u, {{kSkillHeal, 3}, {kSkillBarrier, 1}, {kSkillHarmony, 1}});
        RaiseToLevel(&u, 18);  // she joins at the start of chapter 5
    }
    {
        UnitRecord& u = Character(2, "ゴルド", "守護機兵", kMachine, 50);
        SetText(u.szNote, "ドワーフが造った古い守護機械。十階で目を覚ます。");
        SetStats(u, {{17, 18, 0, 4, 5, 3, 88, 2, 3, 6, 2, 90, 0}},
                 {{3, 3, 0, 1, 1, 0, 1, 0, 0, 1, 0, 12, 0}},
                 {{55, 60, 0, 20, 10, 10, 20, 5, 10, 25, 5, 65, 0}});
        SetElements(u, {10, -30, 0, 20, -40, 0, 0, 0});
        Sprite(u, 0, 256);
        Skills(u, {{kSkillIronWall, 2}, {kSkillPowerBlow, 1}});
        RaiseToLevel(&u, 17);  // he wakes at the end of chapter 4
    }
    {
        UnitRecord& u = Character(5, "ピコ", "盗賊", kHuman, 20);
        SetText(u.szNote, "陽気でよくしゃべる盗賊。鍵開けが得意。");
        SetStats(u, {{8, 5, 3, 4, 5, 12, 96, 11, 6, 10, 10, 36, 12}},
                 {{1, 1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 5, 2}},
                 {{30, 20, 10, 15, 20, 55, 40, 50, 25, 45, 50, 35, 20}});
        Sprite(u, 0, 320);
        Skills(u, {{kSkillFortune, 2}, {kSkillLockpicking, 2}, {kSkillFirstStrike, 1}});
        RaiseToLevel(&u, 5);  // freed in chapter 2
    }
    {
        UnitRecord& u = Character(31, "エルネ", "妖精の射手", kFae, 30);
        SetText(u.szNote, "主人公に借りがある妖精の弓使い。");
        SetStats(u, {{9, 5, 6, 8, 7, 11, 100, 9, 7, 9, 6, 34, 16}},
                 {{2, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 5, 3}},
                 {{35, 15, 25, 30, 25, 45, 55, 40, 30, 30, 25, 35, 30}});
        SetElements(u, {-10, 0, 30, 0, -10, 0, 0, 0});
        Sprite(u, 0, 384);
        Skills(u, {{kSkillAptitude, 1}, {kSkillForesight, 1}, {kSkillHarmony, 1}});
        RaiseToLevel(&u, 12);  // she joins at the end of chapter 3
    }
    {
        UnitRecord& u = Character(80, "冒険者", "駆け出し", kHuman, 1);
        SetStats(u, {{7, 7, 7, 7, 7, 7, 86, 7, 7, 7, 7, 40, 16}},
                 {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 3}},
                 {{30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 40, 30}});
        Sprite(u, 0, 448);
        SetCaps(u, 0);
    }
}

// ---- Monsters -----------------------------------------------------------------------------

// A family's leanings: each stat in percent of the standard monster of the same level, the
// weapon its ranks fight with, how fast it idles, and its rewards in percent.
struct Family {
    int nPercent[kStatCount];
    int nWeapon;
    int nIdleTicks;
    int nExpPercent, nGoldPercent;
};

// Monster weapons (content/weapons.cpp).
enum MonsterWeapon {
    kWeaponClaw = kWeaponNatural,  // 爪牙
    kWeaponSlam = 206,             // 体当たり
    kWeaponFang = 207,             // 牙
    kWeaponSpear = 209,            // 錆びた槍
    kWeaponBanditKnife = 210,      // 野盗の短刀
    kWeaponSpores = 211,           // 胞子
    kWeaponBoneSword = 212,        // 骨の剣
    kWeaponFaeLight = 213,         // 妖精の光
    kWeaponDuskLight = 214,        // 宵闇の光
    kWeaponChill = 215,            // 亡者の冷気
    kWeaponHellfire = 216,         // 悪魔の火
    kWeaponShadowClaw = 217,       // 影の爪
    kWeaponJaws = 218,             // 大顎
    kWeaponGeneralBlade = 219,     // 魔将の大剣
    kWeaponKingsHand = 220,        // 王の御手
    kWeaponGiantFist = 221,        // 巨兵の拳
};

//                                  力   体   魔  魔耐  精  速   命  回   知   技  運   HP   SP
const Family kSlime = {{85, 90, 60, 90, 80, 80, 100, 60, 60, 70, 100, 100, 40}, kWeaponSlam, 14, 100, 90};
const Family kRat = {{85, 70, 0, 60, 70, 140, 100, 140, 50, 110, 120, 80, 0}, kWeaponFang, 8, 100, 90};
const Family kBat = {{80, 60, 60, 90, 80, 160, 100, 180, 60, 100, 110, 75, 60}, kWeaponFang, 5, 100, 90};
const Family kWolf = {{110, 90, 0, 70, 90, 130, 105, 110, 70, 110, 100, 110, 0}, kWeaponFang, 9, 110, 90};
const Family kBandit = {{105, 100, 40, 80, 100, 100, 105, 100, 100, 110, 120, 105, 40}, kWeaponBanditKnife, 12, 100, 200};
const Family kSentry = {{110, 150, 0, 70, 60, 60, 95, 40, 40, 90, 60, 130, 0}, kWeaponSpear, 16, 110, 150};
const Family kFaeFolk = {{60, 60, 130, 130, 110, 130, 100, 160, 130, 100, 110, 80, 120}, kWeaponFaeLight, 7, 120, 100};
const Family kMushroom = {{90, 100, 80, 100, 100, 60, 95, 50, 80, 90, 80, 120, 60}, kWeaponSpores, 13, 100, 80};
const Family kSkeleton = {{110, 110, 0, 60, 90, 90, 100, 80, 60, 100, 80, 100, 0}, kWeaponBoneSword, 12, 100, 110};
const Family kGhost = {{50, 60, 120, 140, 120, 110, 100, 160, 120, 100, 100, 85, 140}, kWeaponChill, 10, 110, 100};
const Family kFiend = {{110, 100, 110, 110, 110, 110, 105, 110, 110, 110, 110, 110, 100}, kWeaponHellfire, 9, 110, 120};
const Family kShade = {{100, 80, 100, 120, 120, 120, 105, 150, 100, 120, 120, 95, 100}, kWeaponShadowClaw, 10, 115, 100};
// Bosses fight alone or nearly so: many times the hit points, a little above the rest.
const Family kBoss = {{115, 95, 115, 115, 115, 100, 105, 80, 115, 115, 100, 500, 200}, kWeaponJaws, 14, 300, 300};

// The standard monster of a level: what a party of that level can take on two or three at a
// time. Rewards grow with the experience curve, so a level takes about the same number of
// battles all through the game.
double StandardStat(int nStat, int L) {
    const double l = L;
    switch (nStat) {
        case kStatPower: return 12 + 4.2 * l + 0.02 * l * l;
        case kStatVitality: return 2 + 2.2 * l;
        case kStatMagic: return 6 + 2.2 * l;
        case kStatMagicDefence: return 2 + 1.8 * l;
        case kStatSpirit: return 3 + 1.5 * l;
        case kStatSpeed: return 3 + 1.0 * l;
        case kStatHit: return 78 + 1.2 * l;
        case kStatEvasion: return 2 + 0.6 * l;
        case kStatKnowledge: return 2 + 1.0 * l;
        case kStatTechnique: return 3 + 1.0 * l;
        case kStatLuck: return 2 + 0.6 * l;
        case kStatHp: return 14 + 7 * l + 0.2 * l * l;
        default: return 4 + 1.5 * l;  // SP
    }
}

int Percent(double v, int nPercent) { return static_cast<int>(std::lround(v * nPercent / 100.0)); }

// What beating a monster of a family at a level gives.
void SetRewards(UnitRecord& u, const Family& f, int nLevel) {
    const double l = nLevel;
    u.nExp = Percent(2 * l * l * l + 8 * l * l + 8 * l + 8, f.nExpPercent);
    u.nGoldReward = Percent(4 + 3 * l + 0.12 * l * l, f.nGoldPercent);
    u.nSpReward = 1 + nLevel / 4;
}

struct Foe {
    UnitRecord* u;
    Foe& Elements(const int (&nValues)[kElementCount]) {
        SetElements(*u, nValues);
        return *this;
    }
    Foe& Skill(int nSkill, int nLevel) {
        SetPackedValue(u->nSkillLevels, nSkill, nLevel);
        return *this;
    }
    Foe& Resist(int nAilment, int nPercent) {
        u->nResistance[nAilment] = nPercent;
        return *this;
    }
    Foe& Weapon(int nWeapon) {
        u->nWeapon = nWeapon;
        return *this;
    }
    // A guardian fought below (or above) the level its rewards are paid at: the pace of the
    // story counts on its rewards.
    Foe& Rewards(const Family& f, int nLevel) {
        SetRewards(*u, f, nLevel);
        return *this;
    }
    Foe& Hp(int nPercent) {
        u->nBase[kStatHp] = u->nHp = std::max(1, u->nBase[kStatHp] * nPercent / 100);
        return *this;
    }
    // Guards less well (体力 and 魔法耐性 in percent): a party a little short of its level still
    // hurts it, and the fight is decided by the party's staying power rather than by a threshold.
    Foe& Defence(int nPercent) {
        u->nBase[kStatVitality] = u->nBase[kStatVitality] * nPercent / 100;
        u->nBase[kStatMagicDefence] = u->nBase[kStatMagicDefence] * nPercent / 100;
        return *this;
    }
};

// A monster of a family at a level: its numbers follow from them.
Foe MonsterNamed(int nId, const char* szName, const Family& f, int nRace, int nLevel) {
    Blank(nId);
    UnitRecord& u = g_unitDefinitions[nId];
    std::memset(u.szName, 0, sizeof u.szName);
    std::strncpy(u.szName, szName, sizeof u.szName - 1);
    SetText(u.szJob, "モンスター");
    u.nRace = nRace;
    u.nLevel = nLevel;
    for (int i = 0; i < kStatCount; ++i) u.nBase[i] = Percent(StandardStat(i, nLevel), f.nPercent[i]);
    if (u.nBase[kStatHp] < 1) u.nBase[kStatHp] = 1;
    u.nHp = u.nBase[kStatHp];
    u.nSp = u.nBase[kStatSp];
    SetRewards(u, f, nLevel);
    u.nWeapon = f.nWeapon;
    MonsterMotions(u, f.nIdleTicks);
    Sprite(u, 320, 5952);  // monsters have no portrait: a blank corner of the face sheet
    return Foe{&u};
}

template <size_t N>
Foe Monster(int nId, const char (&szName)[N], const Family& f, int nRace, int nLevel) {
    CONTENT_TEXT_FITS(N <= sizeof(UnitRecord::szName), "text does not fit its field");
    return MonsterNamed(nId, szName, f, nRace, nLevel);
}

// A guardian of the story met as a monster of the labyrinth: the unit `of` (its name, look,
// elements, skills, resistances and weapon) with the numbers of a unit of its family at
// `nLevel`, its hit points scaled by nHpPercent; its rewards stay those of `of`, which the
// pace of the story counts on.
Foe Echo(int nId, int of, const Family& f, int nLevel, int nHpPercent = 100) {
    const UnitRecord source = g_unitDefinitions[of];
    Foe foe = MonsterNamed(nId, source.szName, f, source.nRace, nLevel);
    UnitRecord& u = *foe.u;
    std::memcpy(u.nElement, source.nElement, sizeof u.nElement);
    std::memcpy(u.nSkillLevels, source.nSkillLevels, sizeof u.nSkillLevels);
    std::memcpy(u.nResistance, source.nResistance, sizeof u.nResistance);
    u.nWeapon = source.nWeapon;
    foe.Hp(nHpPercent);
    u.nExp = source.nExp;
    u.nGoldReward = source.nGoldReward;
    u.nSpReward = source.nSpReward;
    return foe;
}

void BuildMonsters() {
    //                                                     火   水   風   土   雷   光   闇   無
    // スライム: jelly of the upper floors; the red ones burn.
    Monster(100, "みどりスライム", kSlime, kFae, 1).Elements({-20, 30, 0, 0, -20, 0, 0, 0});
    Monster(101, "あおスライム", kSlime, kFae, 3).Elements({-20, 50, 0, 0, -40, 0, 0, 0})
        .Skill(kSkillBreakfall, 1);
    Monster(102, "べにスライム", kSlime, kFae, 6).Elements({50, -40, 0, 0, 0, 0, 0, 0})
        .Skill(kSkillRegenerate, 1).Weapon(kWeaponSlam);
    // ネズミ: quick and many.
    Monster(103, "ほらあなネズミ", kRat, kFae, 1).Elements({0, 0, -10, 10, 0, 0, 0, 0});
    Monster(104, "キバネズミ", kRat, kFae, 3).Elements({0, 0, -10, 20, 0, 0, 0, 0})
        .Skill(kSkillFirstStrike, 1);
    Monster(105, "テツキバネズミ", kRat, kFae, 6).Elements({0, 0, -20, 30, -20, 0, 0, 0})
        .Skill(kSkillFirstStrike, 1).Skill(kSkillPoison, 2);
    // コウモリ: hard to hit, children of the dark.
    Monster(106, "ヤミコウモリ", kBat, kFae, 2).Elements({0, 0, 10, 0, 0, -30, 40, 0});
    Monster(107, "チスイコウモリ", kBat, kFae, 5).Elements({0, 0, 10, 0, 0, -40, 50, 0})
        .Skill(kSkillForesight, 1);
    Monster(113, "ツキクイコウモリ", kBat, kFae, 12).Elements({0, 0, 20, 0, -20, -40, 60, 0})
        .Skill(kSkillForesight, 2).Skill(kSkillNumb, 3);
    // オオカミ: they hunt in the upper halls and the forest.
    Monster(108, "めいきゅうオオカミ", kWolf, kFae, 4).Elements({-20, 0, 20, 0, 0, 0, 0, 0})
        .Skill(kSkillFirstStrike, 1);
    Monster(109, "はいいろオオカミ", kWolf, kFae, 7).Elements({-20, 20, 20, 0, 0, 0, 0, 0})
        .Skill(kSkillFirstStrike, 1).Skill(kSkillTwinFang, 1);
    Monster(114, "ギンガミオオカミ", kWolf, kFae, 14).Elements({-20, 0, 40, 0, 0, 20, -20, 0})
        .Skill(kSkillFirstStrike, 2).Skill(kSkillTwinFang, 2);
    // 野盗: lost adventurers turned to robbery; they carry coin.
    Monster(110, "まよいの野盗", kBandit, kHuman, 4);
    Monster(115, "野盗の用心棒", kBandit, kHuman, 7).Rewards(kBandit, 6).Skill(kSkillPowerBlow, 2).Skill(kSkillBreakfall, 1);
    Monster(116, "野盗のかしら", kBandit, kHuman, 12).Elements({10, 0, 0, 0, 0, 0, 0, 0})
        .Skill(kSkillPowerBlow, 3).Skill(kSkillCounter, 2);
    // 番兵: the dwarves' old sentries, still on their rounds.
    Monster(111, "さびた番兵", kSentry, kMachine, 5).Elements({0, -20, 0, 20, -50, 0, 0, 10})
        .Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    Monster(117, "工房の番兵", kSentry, kMachine, 18).Elements({10, -20, 0, 30, -50, 0, 0, 10})
        .Skill(kSkillIronWall, 2).Skill(kSkillNullMagic, 1).Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    Monster(118, "はがねの番兵", kSentry, kMachine, 23).Elements({20, -10, 0, 40, -30, 0, 0, 15})
        .Skill(kSkillIronWall, 3).Skill(kSkillCounter, 1).Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    // 妖精: the forest's tricksters, who fight with light.
    Monster(119, "いたずら妖精", kFaeFolk, kFae, 10).Elements({-30, 0, 40, 0, 0, 30, -30, 0})
        .Skill(kSkillNullSpirit, 1);
    Monster(120, "まどわし妖精", kFaeFolk, kFae, 13).Elements({-30, 0, 40, 0, 0, 30, -30, 0})
        .Skill(kSkillCharmEye, 3);
    Monster(121, "よいやみ妖精", kFaeFolk, kFae, 17).Elements({-30, 0, 30, 0, 0, -20, 40, 0})
        .Skill(kSkillCharmEye, 3).Skill(kSkillSeal, 3).Weapon(kWeaponDuskLight);
    // キノコ: the forest floor walks.
    Monster(122, "おどりダケ", kMushroom, kFae, 9).Elements({-50, 20, 0, 30, 0, 0, 0, 0});
    Monster(123, "どくダケ", kMushroom, kFae, 12).Elements({-50, 20, 0, 30, 0, 0, 0, 0})
        .Skill(kSkillPoison, 3).Resist(kAilmentPoison, 100);
    Monster(124, "しびれダケ", kMushroom, kFae, 16).Elements({-50, 30, 0, 30, 20, 0, 0, 0})
        .Skill(kSkillNumb, 5).Resist(kAilmentParalysis, 100);
    // 骸骨: the dead soldiers of the sealed floors; they pull themselves together again.
    Monster(125, "ほねの兵士", kSkeleton, kUndead, 24).Elements({-30, 0, 0, 0, 0, -60, 50, 0})
        .Skill(kSkillRegenerate, 1).Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    Monster(126, "のろいのほね兵士", kSkeleton, kUndead, 28).Elements({-30, 0, 0, 0, 0, -60, 50, 0})
        .Skill(kSkillRegenerate, 2).Skill(kSkillSeal, 3).Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    Monster(127, "くろがねの骸骨騎士", kSkeleton, kUndead, 33).Elements({-20, 0, 0, 20, 0, -50, 60, 10})
        .Skill(kSkillRegenerate, 2).Skill(kSkillCounter, 2).Skill(kSkillIronWall, 2)
        .Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    // 亡霊: blows pass through them; light drives them off.
    Monster(128, "さまよう亡霊", kGhost, kUndead, 26).Elements({0, 30, 0, 0, 0, -80, 70, 40})
        .Skill(kSkillFrost, 2).Resist(kAilmentPoison, 100);
    Monster(129, "なげきの亡霊", kGhost, kUndead, 30).Elements({0, 40, 0, 0, 0, -80, 70, 40})
        .Skill(kSkillFrost, 3).Skill(kSkillCharmEye, 4).Resist(kAilmentPoison, 100);
    Monster(130, "うらみの亡霊", kGhost, kUndead, 35).Elements({20, 20, 0, 0, 0, -80, 80, 50})
        .Skill(kSkillFrost, 4).Skill(kSkillNullPhysical, 2).Resist(kAilmentPoison, 100);
    // 悪魔: the deep's own; fire in their hands.
    Monster(131, "つのの小悪魔", kFiend, kDemon, 31).Elements({50, -30, 0, 0, 0, -50, 40, 0})
        .Skill(kSkillMagicBurst, 2);
    Monster(132, "ほのおの小悪魔", kFiend, kDemon, 33).Elements({80, -50, 0, 0, 0, -50, 40, 0})
        .Skill(kSkillMagicBurst, 3).Skill(kSkillBarrier, 2);
    Monster(133, "しんえんの悪魔", kFiend, kDemon, 37).Elements({50, -30, 0, 0, 0, -60, 70, 0})
        .Skill(kSkillMagicBurst, 4).Skill(kSkillBarrier, 3).Skill(kSkillRevive, 1);
    // 影: nobody knows what they are; they move before the eye does.
    Monster(134, "ゆらぐ影", kShade, kUnknown, 38).Elements({0, 0, 0, 0, 0, -50, 60, 30})
        .Skill(kSkillForesight, 2).Skill(kSkillFirstStrike, 2);
    Monster(135, "まよいの影", kShade, kUnknown, 44).Elements({0, 0, 0, 0, 0, -50, 60, 30})
        .Skill(kSkillForesight, 3).Skill(kSkillPierce, 2).Skill(kSkillStoneEye, 4);
    Monster(136, "うつろの影", kShade, kUnknown, 48).Elements({0, 0, 0, 0, 0, -40, 70, 40})
        .Skill(kSkillForesight, 4).Skill(kSkillPierce, 3).Skill(kSkillFirstStrike, 3);

    // Bosses.
    Monster(112, "岩喰いの大ムカデ", kBoss, kFae, 9).Elements({-20, 0, 0, 40, -20, 0, 0, 0})
        .Skill(kSkillPoison, 3).Skill(kSkillBreakfall, 2);
    Monster(141, "森喰らいの古木", kBoss, kFae, 15).Elements({-60, 40, 0, 40, 0, 20, 0, 10})
        .Weapon(kWeaponSlam).Skill(kSkillNumb, 5).Skill(kSkillRegenerate, 1);
    Monster(142, "古代の巨兵", kBoss, kMachine, 18).Rewards(kBoss, 20).Hp(85).Elements({20, -20, 0, 50, -50, 0, 0, 20})
        .Weapon(kWeaponGiantFist).Skill(kSkillIronWall, 4).Skill(kSkillPowerBlow, 4)
        .Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    Monster(143, "封印の骨竜", kBoss, kUndead, 24).Rewards(kBoss, 24).Hp(125).Elements({-20, 20, 0, 0, 0, -60, 60, 20})
        .Skill(kSkillFrost, 4).Skill(kSkillRevive, 1).Resist(kAilmentPoison, 100).Resist(kAilmentCharm, 100);
    Monster(137, "魔将ヴォルグラス", kBoss, kDemon, 49).Rewards(kBoss, 52).Defence(50).Elements({50, 0, 0, 0, 0, -40, 60, 10})
        .Weapon(kWeaponGeneralBlade).Skill(kSkillCounter, 4).Skill(kSkillPowerBlow, 5).Skill(kSkillBarrier, 3);
    Monster(138, "封じられし王", kBoss, kUnknown, 64).Rewards(kBoss, 53).Defence(30).Hp(60).Elements({30, 30, 30, 30, 30, -30, 80, 30})
        .Weapon(kWeaponKingsHand).Skill(kSkillMagicBurst, 5).Skill(kSkillBarrier, 4).Skill(kSkillRevive, 1)
        .Resist(kAilmentCharm, 100).Resist(kAilmentStone, 100);
    // 王の中の王: the first king, who waits at the end of the road beneath the sealed one.
    Monster(144, "王の中の王", kBoss, kUnknown, 79).Rewards(kBoss, 57).Defence(25).Hp(40).Elements({30, 30, 30, 30, 30, 0, 40, 20})
        .Weapon(kWeaponKingsHand).Skill(kSkillMagicBurst, 6).Skill(kSkillBarrier, 5).Skill(kSkillCounter, 4)
        .Skill(kSkillRevive, 1).Resist(kAilmentCharm, 100).Resist(kAilmentStone, 100).Resist(kAilmentPoison, 100);
    // The chasers: they fight alone, but not as long as a boss.
    Monster(139, "影の追跡者", kBoss, kUnknown, 23).Rewards(kBoss, 20).Elements({0, 0, 0, 0, 0, -40, 50, 20})
        .Weapon(kWeaponShadowClaw).Skill(kSkillFirstStrike, 3).Skill(kSkillTwinFang, 2);
    Monster(140, "深淵の追跡者", kBoss, kUnknown, 60).Rewards(kBoss, 45).Defence(55).Elements({0, 0, 0, 0, 0, -50, 70, 30})
        .Weapon(kWeaponShadowClaw).Skill(kSkillFirstStrike, 4).Skill(kSkillTwinFang, 3).Skill(kSkillPierce, 2);
    // The general and the kings too: their fights are kept to a few minutes.
    for (int id : {139, 140, 137, 138, 144}) {
        UnitRecord& u = g_unitDefinitions[id];
        u.nBase[kStatHp] = u.nHp = u.nBase[kStatHp] * 3 / 5;
    }
    // さすらう者: three wanderers of the shifting floors, met once each and seldom, who fight
    // beside the floor's monsters; the true ending waits for all three to be beaten.
    Monster(293, "さすらいの剣豪", kBandit, kHuman, 30).Elements({10, 10, 10, 10, 10, 10, 10, 10})
        .Weapon(kWeaponGeneralBlade).Skill(kSkillCounter, 3).Skill(kSkillPowerBlow, 3).Skill(kSkillFirstStrike, 2);
    Monster(294, "名もなき魔導師", kGhost, kHuman, 54).Rewards(kGhost, 44).Elements({30, 30, 30, 30, 30, 0, 0, 20})
        .Weapon(kWeaponHellfire).Skill(kSkillMagicBurst, 4).Skill(kSkillBarrier, 3).Skill(kSkillSeal, 3);
    Monster(295, "仮面の旅人", kShade, kUnknown, 62).Rewards(kShade, 58).Elements({20, 20, 20, 20, 20, -20, 50, 30})
        .Weapon(kWeaponShadowClaw).Skill(kSkillForesight, 4).Skill(kSkillPierce, 3).Skill(kSkillCounter, 3);
}

// The guardians of the story's turns, each with the numbers of the party the road brings there
// (tools/balance_sim prints how they fare; content/battle_sprites.h gives their looks).
void BuildGuardians() {
    const int kBossHp = 60;  // the general, the kings and the chasers: fights of a few minutes
    Echo(150, 130, kGhost, 38);             // うらみの亡霊, the sister's camp
    Echo(151, 129, kGhost, 28);             // なげきの亡霊, at its side
    Echo(152, 133, kFiend, 37);             // しんえんの悪魔, the vanguard at the deep's gate
    Echo(153, 132, kFiend, 29);             // ほのおの小悪魔, at its side
    Echo(154, 135, kShade, 39);             // まよいの影, the great stairs
    Echo(155, 139, kBoss, 20, kBossHp);     // 影の追跡者, the chaser's first showing
    Echo(156, 134, kShade, 32);             // ゆらぐ影
    Echo(157, 140, kBoss, 37, kBossHp);     // 深淵の追跡者, the shifting hall
    Echo(158, 137, kBoss, 56, 40).Defence(50);     // 魔将ヴォルグラス, at the sister's mirror
    Echo(159, 134, kShade, 39, 50);             // ゆらぐ影, his guard
    Echo(161, 140, kBoss, 63, 40).Defence(40);     // 深淵の追跡者, the gallery's guardian
    Echo(163, 137, kBoss, 71, 40).Defence(40);     // ヴォルグラスの残響
    // The sealed crypt's dead (第五章, 地下21階 and 地下24階), met as the party comes down from the
    // machine's workshop: the crypt's skeletons, ghosts and sentries at its level, each worth
    // what the monster it is counts for.
    Echo(174, 125, kSkeleton, 17).Rewards(kSkeleton, 30);  // ほねの兵士
    Echo(175, 128, kGhost, 18).Rewards(kGhost, 32);        // さまよう亡霊
    Echo(176, 118, kSentry, 17).Rewards(kSentry, 29);      // はがねの番兵
    Echo(177, 126, kSkeleton, 20).Rewards(kSkeleton, 34);  // のろいのほね兵士
    Echo(178, 129, kGhost, 21).Rewards(kGhost, 36);        // なげきの亡霊
    Echo(179, 127, kSkeleton, 23).Rewards(kSkeleton, 38);  // くろがねの骸骨騎士
    // The deep's gate and the great stairs (第七章 and 第八章, 地下31階 and 地下35階): its demons,
    // dead and shades at the level of the party that comes down from the sister's camp.
    Echo(180, 131, kFiend, 28);             // つのの小悪魔
    Echo(181, 127, kSkeleton, 29);          // くろがねの骸骨騎士
    Echo(182, 130, kGhost, 30);             // うらみの亡霊
    Echo(183, 132, kFiend, 30);             // ほのおの小悪魔
    Echo(184, 134, kShade, 32);             // ゆらぐ影
    Echo(185, 133, kFiend, 34);             // しんえんの悪魔
    // The shifting corridor (第九章, 地下40階): the shades at the level of the party the great
    // stairs send down.
    Echo(186, 134, kShade, 35);             // ゆらぐ影
    Echo(187, 135, kShade, 38);             // まよいの影
    // 虹の迷宮, reach by reach, at the levels the guild's desk names for them (content/floors.h).
    Echo(164, 139, kBoss, 16, kBossHp);     // 影の追跡者, floor 6
    Echo(165, 140, kBoss, 28, 55);     // 深淵の追跡者, floor 26
    Echo(166, 140, kBoss, 41, kBossHp).Defence(70);     // 深淵の追跡者, floor 36
    Echo(167, 140, kBoss, 47, kBossHp).Defence(70);     // 深淵の追跡者, floor 43
    Echo(168, 141, kBoss, 17);              // 森喰らいの古木, floor 10
    Echo(169, 142, kBoss, 22, 85);              // 古代の巨兵, floor 20
    Echo(170, 143, kBoss, 27);              // 封印の骨竜, floor 30
    Echo(171, 137, kBoss, 43, kBossHp).Defence(70);     // 魔将ヴォルグラス, floor 40
    Echo(172, 137, kBoss, 54, kBossHp).Defence(50);     // 魔将ヴォルグラス, floor 45
    Echo(173, 138, kBoss, 64, kBossHp).Defence(35);     // 封じられし王, floor 50
}

void BuildUnits() {
    for (int id = 0; id < kUnitDefinitionCount; ++id) Blank(id);
    BuildCast();
    BuildMonsters();
    BuildGuardians();
}

[[maybe_unused]] const bool s_bBuilt = (BuildUnits(), true);

}  // namespace
