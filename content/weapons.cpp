// Weapons: the blades, staves and bows of the early game and the monsters' plain attack.
#include <cstring>

#include "content/content_text.h"
#include "content/items.h"
#include "data/stats.h"
#include "frame/effect_animations.h"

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
    // The hit shown on the target: the weapon's own kind of blow, or its element's spell; the
    // charged second swing of a blade or a heavy weapon cuts a cross. A magic weapon also
    // shows its glow on the wielder.
    const int nHit = nMeans == kMagic ? SpellHitEffect(nElement) : WeaponHitEffect(nType);
    for (int k = 0; k < 3; ++k) w.nEffects[k] = nHit;
    if (nMeans == kPhysical && (nType == kSword || nType == kMace || nType == kFist)) w.nEffects[1] = kFxHeavySlash;
    if (nMeans == kMagic) {
        for (int k = 0; k < 3; ++k) w.nSecondEffects[k] = kFxCastAura;
    }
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

// The stagger is in wait units: a struck unit stays staggered until its own speed has run it
// down, and blows that land meanwhile fill its stun gauge by the stun value (and the gap in
// 精神力). A normal foe is stunned at 100, a boss at 400.
void Timing(WeaponRecord& w, int nSpCost, int nDelay, int nStagger, int nStun) {
    w.nSpCost = nSpCost;
    w.nDelay = nDelay;
    w.nStagger = nStagger;
    w.nStun = nStun;
}

// The monsters' own ways of fighting. No bonuses: a monster's numbers are its own. The hit
// effect is chosen by what the blow looks like.
template <size_t N>
WeaponRecord& MonsterWeapon(int nId, const char (&szName)[N], int nMeans, int nElement, int nType, int nReach,
                            int nEffect) {
    WeaponRecord& w = Weapon(nId, szName, nMeans, nElement, nType, nReach, 2, {{0, 0, 0, 0, 0, 0}},
                             {{0, 0, 0, 0, 0, 0}});
    for (int k = 0; k < 3; ++k) w.nEffects[k] = nEffect;
    return w;
}

void BuildMonsterWeapons() {
    {
        WeaponRecord& w = MonsterWeapon(206, "体当たり", kPhysical, kNone, kFist, 0, kFxSlam);
        Describe(w, "体ごとぶつかってくる。");
        Timing(w, 0, 100, 1000, 10);
    }
    {
        WeaponRecord& w = MonsterWeapon(207, "牙", kPhysical, kNone, kClaw, 0, kFxBite);
        Describe(w, "鋭い牙で噛みつく。");
        Timing(w, 0, -50, 800, 8);
    }
    {
        WeaponRecord& w = MonsterWeapon(208, "毒針", kPhysical, kNone, kDagger, 0, kFxSting);
        Describe(w, "毒の滴る針。");
        Timing(w, 0, 0, 600, 6);
    }
    {
        WeaponRecord& w = MonsterWeapon(209, "錆びた槍", kPhysical, kNone, kSword, 0, kFxThrust);
        Describe(w, "番兵の腕に据えられた古い槍。");
        Timing(w, 0, 150, 1200, 14);
    }
    {
        WeaponRecord& w = MonsterWeapon(210, "野盗の短刀", kPhysical, kNone, kDagger, 0, kFxStab);
        Describe(w, "刃こぼれした短刀。");
        Timing(w, 0, 0, 800, 8);
    }
    {
        WeaponRecord& w = MonsterWeapon(211, "胞子", kPhysical, kEarth, kFist, 0, kFxSpores);
        Describe(w, "むせかえる胞子をまき散らす。");
        Timing(w, 0, 100, 600, 10);
    }
    {
        WeaponRecord& w = MonsterWeapon(212, "骨の剣", kPhysical, kNone, kSword, 0, kFxSlash);
        Describe(w, "古びた兵士の剣。");
        Timing(w, 0, 50, 1200, 12);
    }
    {
        WeaponRecord& w = MonsterWeapon(213, "妖精の光", kMagic, kLight, kStaff, 0, kFxLightSpell);
        Describe(w, "目をくらます妖精の光。");
        Timing(w, 2, 0, 400, 6);
    }
    {
        WeaponRecord& w = MonsterWeapon(214, "宵闇の光", kMagic, kDark, kStaff, 0, kFxDarkSpell);
        Describe(w, "夜の色をした妖精の光。");
        Timing(w, 3, 0, 400, 8);
    }
    {
        WeaponRecord& w = MonsterWeapon(215, "亡者の冷気", kMagic, kWater, kStaff, 0, kFxWaterSpell);
        Describe(w, "骨まで凍える冷たい吐息。");
        Timing(w, 3, 100, 600, 8);
    }
    {
        WeaponRecord& w = MonsterWeapon(216, "悪魔の火", kMagic, kFire, kStaff, 0, kFxFireSpell);
        Describe(w, "手のひらに灯る地獄の火。");
        Timing(w, 3, 0, 800, 10);
    }
    {
        WeaponRecord& w = MonsterWeapon(217, "影の爪", kPhysical, kDark, kClaw, 0, kFxClaw);
        Describe(w, "形のない爪。");
        Timing(w, 0, -100, 1000, 12);
    }
    {
        WeaponRecord& w = MonsterWeapon(218, "大顎", kPhysical, kNone, kClaw, 0, kFxMaul);
        Describe(w, "岩をも噛み砕く顎。");
        Timing(w, 0, 200, 2000, 20);
    }
    {
        WeaponRecord& w = MonsterWeapon(219, "魔将の大剣", kPhysical, kDark, kSword, 0, kFxHeavySlash);
        Describe(w, "魔将が振るう黒い大剣。");
        Timing(w, 0, 200, 2400, 24);
    }
    {
        WeaponRecord& w = MonsterWeapon(220, "王の御手", kMagic, kNone, kStaff, 2, kFxArcaneSpell);
        Describe(w, "封じられし王が差し伸べる手。", "すべての者に届く。");
        Timing(w, 4, 300, 1000, 12);
    }
    {
        WeaponRecord& w = MonsterWeapon(221, "巨兵の拳", kPhysical, kEarth, kFist, 0, kFxMaul);
        Describe(w, "城門を打ち破る鋼の拳。");
        Timing(w, 0, 300, 2400, 28);
    }
}

void BuildWeapons() {
    for (int id = 0; id < kWeaponCount; ++id) Blank(id);
    //                                                    力  魔  速  命  技  知
    {
        WeaponRecord& w = Weapon(1, "鉄の剣", kPhysical, kNone, kSword, 0, 8,
                                 {{8, 0, 0, 2, 0, 0}}, {{2, 0, 0, 1, 0, 0}});
        Describe(w, "ありふれた鉄の片手剣。", "手入れが行き届いている。");
        Timing(w, 0, 0, 1000, 20);
        Develop(w, 2, 300, kItemSteelIngot);
    }
    {
        WeaponRecord& w = Weapon(2, "鋼の剣", kPhysical, kNone, kSword, 0, 10,
                                 {{14, 0, 0, 3, 1, 0}}, {{3, 0, 0, 1, 0, 0}});
        Describe(w, "よく鍛えられた鋼の剣。", "迷宮の硬い甲羅も断つ。");
        Timing(w, 0, 0, 1200, 24);
        Develop(w, 3, 1200, -1);
    }
    {
        WeaponRecord& w = Weapon(3, "月影の剣", kPhysical, kLight, kSword, 0, 12,
                                 {{20, 2, 1, 4, 2, 1}}, {{3, 1, 0, 1, 1, 0}});
        Describe(w, "月の光を宿すと伝わる剣。", "闇に潜むものに強い。");
        Timing(w, 0, 0, 1400, 28);
    }
    {
        WeaponRecord& w = Weapon(4, "ギルドの大剣", kPhysical, kNone, kSword, 0, 9,
                                 {{16, 0, -2, 1, 0, 0}}, {{3, 0, 0, 0, 0, 0}});
        Describe(w, "ギルド騎士に授けられる両手剣。", "重いが一撃が鋭い。");
        Timing(w, 0, 200, 2000, 36);
    }
    {
        WeaponRecord& w = Weapon(10, "樫の杖", kMagic, kFire, kStaff, 0, 8,
                                 {{1, 8, 0, 2, 0, 1}}, {{0, 2, 0, 0, 0, 1}});
        Describe(w, "樫の枝を削った魔術師の杖。", "小さな炎を呼ぶ。");
        Timing(w, 3, 0, 600, 12);
        Develop(w, 11, 400, kItemRubyShard);
    }
    {
        WeaponRecord& w = Weapon(11, "紅蓮の杖", kMagic, kFire, kStaff, 2, 10,
                                 {{1, 14, 0, 3, 0, 2}}, {{0, 3, 0, 0, 0, 1}});
        Describe(w, "先端に紅い石をはめた杖。", "炎が敵の群れを包む。");
        Timing(w, 6, 100, 800, 16);
    }
    {
        WeaponRecord& w = Weapon(20, "盗賊の短剣", kPhysical, kNone, kDagger, 0, 8,
                                 {{5, 0, 4, 3, 2, 0}}, {{1, 0, 1, 1, 0, 0}});
        Describe(w, "軽くて扱いやすい短剣。", "素早い手数で攻める。");
        Timing(w, 0, -100, 600, 8);
        Develop(w, 21, 500, kItemGaleFeather);
    }
    {
        WeaponRecord& w = Weapon(21, "風切りの短剣", kPhysical, kWind, kDagger, 0, 10,
                                 {{9, 0, 6, 4, 3, 0}}, {{2, 0, 1, 1, 0, 0}});
        Describe(w, "風の刻印を刻んだ短剣。", "振るうたびに風が鳴る。");
        Timing(w, 0, -150, 800, 10);
    }
    {
        WeaponRecord& w = Weapon(30, "狩人の弓", kPhysical, kNone, kBow, 1, 8,
                                 {{6, 0, 0, 6, 1, 0}}, {{1, 0, 0, 2, 0, 0}});
        Describe(w, "森の狩人が使う短弓。", "狙いを外しにくい。");
        Timing(w, 0, 0, 600, 12);
    }
    {
        WeaponRecord& w = Weapon(40, "祈りの鎚矛", kPhysical, kLight, kMace, 0, 8,
                                 {{5, 5, 0, 1, 0, 2}}, {{1, 1, 0, 0, 0, 1}});
        Describe(w, "礼拝堂で清められた鎚矛。", "不死の者を打ち払う。");
        Timing(w, 0, 0, 1000, 24);
    }
    {
        WeaponRecord& w = Weapon(50, "機兵の豪腕", kPhysical, kEarth, kFist, 0, 13,
                                 {{18, 0, -3, 0, 0, 0}}, {{3, 0, 0, 0, 1, 0}});
        Describe(w, "守護機兵の鋼の腕そのもの。", "岩をも砕く。");
        Timing(w, 0, 300, 2500, 50);
    }
    {
        WeaponRecord& w = Weapon(kWeaponNatural, "爪牙", kPhysical, kNone, kClaw, 0, 2,
                                 {{0, 0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0}});
        Describe(w, "魔物の牙と爪。");
        Timing(w, 0, 0, 800, 8);
    }
    BuildMonsterWeapons();
}

[[maybe_unused]] const bool s_bBuilt = (BuildWeapons(), true);

}  // namespace
