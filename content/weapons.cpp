// Weapons: the blades, staves and bows of the early game and the monsters' plain attack.
#include <cstring>

#include "content/content_text.h"
#include "content/items.h"
#include "data/stats.h"

WeaponRecord g_weaponTable[kWeaponCount];

namespace {

enum Means { kPhysical = 0, kMagic = 1 };
enum Element { kFire = 0, kWater, kWind, kEarth, kThunder, kLight, kDark, kNone };
enum Type { kSword = 0, kStaff = 1, kDagger = 2, kBow = 3, kMace = 4, kFist = 5, kClaw = 6 };

// Bonus order: 力, 魔力, 速さ, 命中, 技, 知識.
struct Bonus {
    int n[kWeaponBonusCount];
};

void Blank(int nId) {
    WeaponRecord& w = g_weaponTable[nId];
    std::memset(&w, 0, sizeof(w));
    w.nId = nId;
    SetText(w.szName, "ＮＯＤＡＴＡ");
    w.nMaxLevel = 2;
    w.nElement = kNone;
    for (int k = 0; k < 3; ++k) {
        w.nSecondEffects[k] = -1;
        w.nSequenceValues[k] = 1;
    }
    for (int& t : w.nDevelopTargets) t = -1;
    w.nDevelopItem = -1;
}

template <size_t N>
WeaponRecord& Weapon(int nId, const char (&szName)[N], int nMeans, int nElement, int nType,
                     int nReach, int nMaxLevel, const Bonus& base, const Bonus& step) {
    Blank(nId);
    WeaponRecord& w = g_weaponTable[nId];
    SetText(w.szName, szName);
    w.nAttackMeans = nMeans;
    w.nElement = nElement;
    w.nWeaponType = nType;
    w.nReach = nReach;
    w.nMaxLevel = nMaxLevel;
    for (int k = 0; k < kWeaponBonusCount; ++k) {
        w.nBaseBonus[k] = base.n[k];
        w.nLevelStep[k] = step.n[k];
    }
    for (int k = 0; k < 3; ++k) w.nEffects[k] = nType;
    return w;
}

// Up to three description lines of 40 bytes each.
template <size_t A, size_t B = 1, size_t C = 1>
void Describe(WeaponRecord& w, const char (&a)[A], const char (&b)[B] = "", const char (&c)[C] = "") {
    SetTextAt<41>(w.szDesc, a);
    SetTextAt<41>(w.szDesc + 41, b);
    SetTextAt<41>(w.szDesc + 82, c);
}

void Develop(WeaponRecord& w, int nTarget, int nPrice, int nItem) {
    w.nDevelopTargets[0] = nTarget;
    w.nDevelopPrice = nPrice;
    w.nDevelopItem = nItem;
}

void Timing(WeaponRecord& w, int nSpCost, int nDelay, int nStagger, int nStun) {
    w.nSpCost = nSpCost;
    w.nDelay = nDelay;
    w.nStagger = nStagger;
    w.nStun = nStun;
}

void BuildWeapons() {
    for (int id = 0; id < kWeaponCount; ++id) Blank(id);
    //                                                    力  魔  速  命  技  知
    {
        WeaponRecord& w = Weapon(1, "鉄の剣", kPhysical, kNone, kSword, 0, 8,
                                 {{8, 0, 0, 2, 0, 0}}, {{2, 0, 0, 1, 0, 0}});
        Describe(w, "ありふれた鉄の片手剣。", "手入れが行き届いている。");
        Timing(w, 0, 0, 10, 10);
        Develop(w, 2, 300, kItemSteelIngot);
    }
    {
        WeaponRecord& w = Weapon(2, "鋼の剣", kPhysical, kNone, kSword, 0, 10,
                                 {{14, 0, 0, 3, 1, 0}}, {{3, 0, 0, 1, 0, 0}});
        Describe(w, "よく鍛えられた鋼の剣。", "迷宮の硬い甲羅も断つ。");
        Timing(w, 0, 0, 12, 12);
        Develop(w, 3, 1200, -1);
    }
    {
        WeaponRecord& w = Weapon(3, "月影の剣", kPhysical, kLight, kSword, 0, 12,
                                 {{20, 2, 1, 4, 2, 1}}, {{3, 1, 0, 1, 1, 0}});
        Describe(w, "月の光を宿すと伝わる剣。", "闇に潜むものに強い。");
        Timing(w, 0, 0, 14, 14);
    }
    {
        WeaponRecord& w = Weapon(4, "ギルドの大剣", kPhysical, kNone, kSword, 0, 9,
                                 {{16, 0, -2, 1, 0, 0}}, {{3, 0, 0, 0, 0, 0}});
        Describe(w, "ギルド騎士に授けられる両手剣。", "重いが一撃が鋭い。");
        Timing(w, 0, 200, 20, 18);
    }
    {
        WeaponRecord& w = Weapon(10, "樫の杖", kMagic, kFire, kStaff, 0, 8,
                                 {{1, 8, 0, 2, 0, 1}}, {{0, 2, 0, 0, 0, 1}});
        Describe(w, "樫の枝を削った魔術師の杖。", "小さな炎を呼ぶ。");
        Timing(w, 3, 0, 6, 6);
        Develop(w, 11, 400, kItemRubyShard);
    }
    {
        WeaponRecord& w = Weapon(11, "紅蓮の杖", kMagic, kFire, kStaff, 2, 10,
                                 {{1, 14, 0, 3, 0, 2}}, {{0, 3, 0, 0, 0, 1}});
        Describe(w, "先端に紅い石をはめた杖。", "炎が敵の群れを包む。");
        Timing(w, 6, 100, 8, 8);
    }
    {
        WeaponRecord& w = Weapon(20, "盗賊の短剣", kPhysical, kNone, kDagger, 0, 8,
                                 {{5, 0, 4, 3, 2, 0}}, {{1, 0, 1, 1, 0, 0}});
        Describe(w, "軽くて扱いやすい短剣。", "素早い手数で攻める。");
        Timing(w, 0, -100, 6, 4);
        Develop(w, 21, 500, kItemGaleFeather);
    }
    {
        WeaponRecord& w = Weapon(21, "風切りの短剣", kPhysical, kWind, kDagger, 0, 10,
                                 {{9, 0, 6, 4, 3, 0}}, {{2, 0, 1, 1, 0, 0}});
        Describe(w, "風の刻印を刻んだ短剣。", "振るうたびに風が鳴る。");
        Timing(w, 0, -150, 8, 5);
    }
    {
        WeaponRecord& w = Weapon(30, "狩人の弓", kPhysical, kNone, kBow, 1, 8,
                                 {{6, 0, 0, 6, 1, 0}}, {{1, 0, 0, 2, 0, 0}});
        Describe(w, "森の狩人が使う短弓。", "狙いを外しにくい。");
        Timing(w, 0, 0, 6, 6);
    }
    {
        WeaponRecord& w = Weapon(40, "祈りの鎚矛", kPhysical, kLight, kMace, 0, 8,
                                 {{5, 5, 0, 1, 0, 2}}, {{1, 1, 0, 0, 0, 1}});
        Describe(w, "礼拝堂で清められた鎚矛。", "不死の者を打ち払う。");
        Timing(w, 0, 0, 10, 12);
    }
    {
        WeaponRecord& w = Weapon(50, "機兵の豪腕", kPhysical, kEarth, kFist, 0, 13,
                                 {{18, 0, -3, 0, 0, 0}}, {{3, 0, 0, 0, 1, 0}});
        Describe(w, "守護機兵の鋼の腕そのもの。", "岩をも砕く。");
        Timing(w, 0, 300, 25, 25);
    }
    {
        WeaponRecord& w = Weapon(kWeaponNatural, "爪牙", kPhysical, kNone, kClaw, 0, 2,
                                 {{0, 0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0}});
        Describe(w, "魔物の牙と爪。");
        Timing(w, 0, 0, 8, 8);
    }
}

[[maybe_unused]] const bool s_bBuilt = (BuildWeapons(), true);

}  // namespace
