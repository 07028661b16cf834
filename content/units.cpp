// Unit definitions: the cast of the story and the monsters of the upper floors.
#include <cstring>

#include "content/content_text.h"
#include "content/exp_curves.h"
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
    for (int s = 0; s < kSequenceCount; ++s) {
        for (int k = 0; k < kSequenceLength; ++k) u.nCells[s][k] = -1;
        u.nTicks[s][0] = 60;
        u.nStrikeCells[s] = -1;
        u.nPoseCells[s] = -1;
    }
    u.nSpare2080 = 1;
}

// The four motion lists: 0 standing, 1 attack, 2 hit, 3 down. Characters also have the
// cells of the leaping attack.
void Motions(UnitRecord& u, bool bPoses) {
    static const int kCells[kSequenceCount][4] = {{0, 1, -1}, {2, 3, 4, -1}, {5, -1}, {6, -1}};
    static const int kTicks[kSequenceCount][4] = {{0, 30, 60}, {0, 6, 12, 24}, {0, 20}, {0, 40}};
    for (int s = 0; s < kSequenceCount; ++s) {
        for (int k = 0; k < 4; ++k) {
            u.nCells[s][k] = kCells[s][k];
            u.nTicks[s][k] = kTicks[s][k];
            if (kCells[s][k] == -1) break;
        }
    }
    u.nStrikeCells[0] = 3;   // the attack strikes on its middle cell
    if (bPoses) {
        u.nPoseCells[0] = 7;
        u.nPoseCells[1] = 8;
        u.nPoseCells[2] = 9;
        u.nPoseCells[3] = 10;
    }
}

void Sprite(UnitRecord& u, int nWidth, int nHeight, int nRow, int nFaceX, int nFaceY) {
    u.nCellWidth = nWidth;
    u.nCellHeight = nHeight;
    u.nSpriteColumn = 0;
    u.nSpriteRow = nRow;
    u.nAnchorX = nWidth / 2;
    u.nAnchorY = nHeight;
    u.nNumberMargin = nWidth / 4;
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
    Motions(u, true);
    SetCaps(u, 5);
    return u;
}

template <size_t N>
UnitRecord& Monster(int nId, const char (&szName)[N], int nRace, int nLevel, int nExp,
                    int nGold, int nSp) {
    Blank(nId);
    UnitRecord& u = g_unitDefinitions[nId];
    SetText(u.szName, szName);
    SetText(u.szJob, "モンスター");
    u.nRace = nRace;
    u.nLevel = nLevel;
    u.nExp = nExp;
    u.nGoldReward = nGold;
    u.nSpReward = nSp;
    Motions(u, false);
    return u;
}

const Stats kNoGrowth = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

void BuildCast() {
    //                     力  体  魔  魔耐 精  速  命  回  知  技  運  HP  SP
    {
        UnitRecord& u = Character(32, "ホルテンシオ", "剣士", kHuman, 1);
        SetText(u.szNote, "行方知れずの姉を探してモルヴェンハルへ来た若い剣士。");
        SetStats(u, {{10, 8, 3, 4, 6, 8, 9, 6, 4, 6, 5, 42, 10}},
                 {{2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 2}},
                 {{50, 40, 10, 20, 30, 30, 30, 25, 20, 30, 25, 50, 20}});
        SetElements(u, {0, 0, 0, 0, 0, 0, 0, 0});
        Sprite(u, 32, 48, 0, 0, 0);
        SetCaps(u, 9);
    }
    {
        UnitRecord& u = Character(35, "リゼル", "魔術師", kHuman, 10);
        SetText(u.szNote, "迷宮の言い伝えに詳しい、口の悪い魔術師。");
        SetStats(u, {{4, 4, 11, 9, 8, 7, 7, 7, 9, 5, 6, 30, 28}},
                 {{1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 4, 5}},
                 {{15, 15, 55, 40, 30, 25, 20, 30, 40, 20, 25, 30, 50}});
        SetElements(u, {20, -10, 0, 0, 0, 0, 0, 0});
        Sprite(u, 32, 48, 1, 0, 64);
    }
    {
        UnitRecord& u = Character(11, "ガルヴァン", "ギルド騎士", kHuman, 4);
        SetText(u.szNote, "ギルドに長く仕える古参の騎士。");
        SetStats(u, {{13, 13, 2, 6, 9, 5, 8, 4, 5, 5, 4, 60, 6}},
                 {{2, 3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 9, 1}},
                 {{45, 55, 5, 25, 30, 15, 25, 15, 15, 20, 15, 60, 10}});
        Sprite(u, 32, 48, 2, 0, 128);
    }
    {
        UnitRecord& u = Character(12, "ガルヴァン", "不屈の騎士", kHuman, 4);
        SetText(u.szNote, "倒れてなお立ち上がった騎士。");
        SetStats(u, {{16, 16, 2, 8, 12, 6, 9, 5, 6, 6, 5, 80, 8}},
                 {{3, 3, 0, 1, 2, 1, 1, 1, 1, 1, 1, 10, 1}},
                 {{50, 60, 5, 30, 40, 15, 25, 15, 15, 20, 15, 60, 10}});
        Sprite(u, 32, 48, 3, 64, 128);
    }
    {
        UnitRecord& u = Character(1, "セシリア", "修道女", kHuman, 40);
        SetText(u.szNote, "町の礼拝堂で傷ついた冒険者を癒やす修道女。");
        SetStats(u, {{5, 6, 9, 11, 10, 6, 6, 6, 10, 4, 7, 34, 24}},
                 {{1, 1, 2, 2, 2, 1, 1, 1, 2, 1, 1, 5, 4}},
                 {{15, 25, 45, 50, 45, 20, 20, 25, 45, 15, 30, 35, 45}});
        SetElements(u, {0, 0, 0, 0, 0, 30, -20, 0});
        Sprite(u, 32, 48, 4, 0, 192);
    }
    {
        UnitRecord& u = Character(2, "ゴルド", "守護機兵", kMachine, 50);
        SetText(u.szNote, "ドワーフが造った古い守護機械。十階で目を覚ます。");
        SetStats(u, {{17, 18, 0, 4, 5, 3, 7, 2, 3, 6, 2, 90, 0}},
                 {{3, 3, 0, 1, 1, 0, 1, 0, 0, 1, 0, 12, 0}},
                 {{55, 60, 0, 20, 10, 10, 20, 5, 10, 25, 5, 65, 0}});
        SetElements(u, {10, -30, 0, 20, -40, 0, 0, 0});
        Sprite(u, 64, 64, 5, 0, 256);
    }
    {
        UnitRecord& u = Character(5, "ピコ", "盗賊", kHuman, 20);
        SetText(u.szNote, "陽気でよくしゃべる盗賊。鍵開けが得意。");
        SetStats(u, {{8, 5, 3, 4, 5, 12, 10, 11, 6, 10, 10, 36, 12}},
                 {{1, 1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 5, 2}},
                 {{30, 20, 10, 15, 20, 55, 40, 50, 25, 45, 50, 35, 20}});
        Sprite(u, 32, 48, 6, 0, 320);
    }
    {
        UnitRecord& u = Character(31, "エルネ", "妖精の射手", kFae, 30);
        SetText(u.szNote, "主人公に借りがある妖精の弓使い。");
        SetStats(u, {{9, 5, 6, 8, 7, 11, 13, 9, 7, 9, 6, 34, 16}},
                 {{2, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 5, 3}},
                 {{35, 15, 25, 30, 25, 45, 55, 40, 30, 30, 25, 35, 30}});
        SetElements(u, {-10, 0, 30, 0, -10, 0, 0, 0});
        Sprite(u, 32, 48, 7, 0, 384);
    }
    {
        UnitRecord& u = Character(80, "冒険者", "駆け出し", kHuman, 1);
        SetStats(u, {{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 40, 16}},
                 {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 3}},
                 {{30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 40, 30}});
        Sprite(u, 32, 48, 8, 0, 448);
        SetCaps(u, 0);
    }
}

void BuildMonsters() {
    int nSpriteRow = 9;
    //                                          種族   Lv  EXP  金  SP
    {
        UnitRecord& u = Monster(100, "みどりスライム", kFae, 1, 4, 3, 1);
        SetStats(u, {{6, 3, 0, 2, 2, 4, 6, 3, 1, 2, 1, 16, 0}}, kNoGrowth, kNoGrowth);
        SetElements(u, {-20, 30, 0, 0, -20, 0, 0, 0});
        Sprite(u, 32, 48, nSpriteRow++, 0, 640);
    }
    {
        UnitRecord& u = Monster(101, "あおスライム", kFae, 3, 9, 6, 1);
        SetStats(u, {{9, 5, 4, 5, 3, 5, 8, 4, 2, 3, 2, 28, 6}}, kNoGrowth, kNoGrowth);
        SetElements(u, {-20, 50, 0, 0, -30, 0, 0, 0});
        Sprite(u, 32, 48, nSpriteRow++, 64, 640);
    }
    {
        UnitRecord& u = Monster(102, "べにスライム", kFae, 6, 20, 14, 2);
        SetStats(u, {{14, 8, 8, 7, 5, 7, 11, 6, 4, 5, 3, 48, 12}}, kNoGrowth, kNoGrowth);
        SetElements(u, {50, -30, 0, 0, 0, 0, 0, 0});
        Sprite(u, 32, 48, nSpriteRow++, 128, 640);
    }
    {
        UnitRecord& u = Monster(103, "ほらあなネズミ", kFae, 1, 5, 4, 1);
        SetStats(u, {{7, 3, 0, 1, 2, 8, 8, 7, 1, 3, 3, 14, 0}}, kNoGrowth, kNoGrowth);
        Sprite(u, 32, 48, nSpriteRow++, 192, 640);
    }
    {
        UnitRecord& u = Monster(104, "キバネズミ", kFae, 3, 10, 7, 1);
        SetStats(u, {{11, 5, 0, 2, 3, 10, 10, 9, 1, 4, 4, 24, 0}}, kNoGrowth, kNoGrowth);
        Sprite(u, 32, 48, nSpriteRow++, 256, 640);
    }
    {
        UnitRecord& u = Monster(105, "テツキバネズミ", kFae, 6, 22, 15, 2);
        SetStats(u, {{16, 9, 0, 3, 4, 12, 12, 10, 2, 6, 5, 42, 0}}, kNoGrowth, kNoGrowth);
        SetElements(u, {0, 0, 0, 20, -20, 0, 0, 0});
        Sprite(u, 32, 48, nSpriteRow++, 320, 640);
    }
    {
        UnitRecord& u = Monster(106, "ヤミコウモリ", kFae, 2, 7, 5, 1);
        SetStats(u, {{8, 3, 2, 4, 3, 12, 9, 12, 2, 3, 3, 18, 4}}, kNoGrowth, kNoGrowth);
        SetElements(u, {0, 0, -20, 0, 0, -30, 40, 0});
        Sprite(u, 32, 48, nSpriteRow++, 0, 704);
    }
    {
        UnitRecord& u = Monster(107, "チスイコウモリ", kFae, 5, 16, 11, 2);
        SetStats(u, {{12, 5, 4, 6, 4, 14, 11, 14, 3, 4, 4, 34, 8}}, kNoGrowth, kNoGrowth);
        SetElements(u, {0, 0, -20, 0, 0, -40, 50, 0});
        Sprite(u, 32, 48, nSpriteRow++, 64, 704);
    }
    {
        UnitRecord& u = Monster(108, "めいきゅうオオカミ", kFae, 4, 14, 10, 2);
        SetStats(u, {{13, 6, 0, 3, 4, 11, 11, 8, 2, 5, 5, 36, 0}}, kNoGrowth, kNoGrowth);
        Sprite(u, 64, 64, nSpriteRow++, 128, 704);
    }
    {
        UnitRecord& u = Monster(109, "はいいろオオカミ", kFae, 7, 28, 18, 3);
        SetStats(u, {{18, 9, 0, 5, 6, 13, 13, 10, 3, 7, 6, 58, 0}}, kNoGrowth, kNoGrowth);
        SetElements(u, {-20, 20, 0, 0, 0, 0, 0, 0});
        Sprite(u, 64, 64, nSpriteRow++, 192, 704);
    }
    {
        UnitRecord& u = Monster(110, "まよいの野盗", kHuman, 4, 15, 25, 2);
        SetStats(u, {{12, 7, 2, 4, 5, 9, 10, 8, 4, 6, 6, 40, 6}}, kNoGrowth, kNoGrowth);
        Sprite(u, 32, 48, nSpriteRow++, 256, 704);
    }
    {
        UnitRecord& u = Monster(111, "さびた番兵", kMachine, 5, 18, 12, 3);
        SetStats(u, {{14, 14, 0, 2, 3, 4, 9, 2, 1, 4, 1, 50, 0}}, kNoGrowth, kNoGrowth);
        SetElements(u, {0, -20, 0, 20, -50, 0, 0, 0});
        Sprite(u, 64, 64, nSpriteRow++, 320, 704);
    }
    {
        // The first floor boss, at the end of floor five.
        UnitRecord& u = Monster(112, "岩喰いの大ムカデ", kFae, 8, 120, 150, 10);
        SetStats(u, {{20, 14, 6, 8, 10, 8, 12, 5, 5, 8, 5, 260, 20}}, kNoGrowth, kNoGrowth);
        SetElements(u, {-20, 0, 0, 40, -20, 0, 0, 0});
        Sprite(u, 144, 96, nSpriteRow++, 0, 768);
    }
}

void BuildUnits() {
    for (int id = 0; id < kUnitDefinitionCount; ++id) Blank(id);
    BuildCast();
    BuildMonsters();
}

[[maybe_unused]] const bool s_bBuilt = (BuildUnits(), true);

}  // namespace
