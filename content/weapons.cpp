// Weapons: each member's weapon family with its improved forms, and the monsters' own attacks.
#include <cstring>
#include <initializer_list>

#include "content/content_text.h"
#include "content/items.h"
#include "data/stats.h"
#include "frame/effect_animations.h"

// Fills the global weapon table once, while the program's static objects are being initialised, so
// that game code can look a weapon up by its number. BuildWeapons resets the whole table, then
// writes the members' families and the monsters' attacks into it. Each entry starts with a call
// that blanks its slot, sets the basic data and returns a reference to it; small helpers then add
// text, timing and, for members' weapons, development data through that reference. That first call
// has to come first, because it wipes what the slot held. Development links are plain table
// numbers, so renumbering a weapon means changing the lists that point to it.
WeaponRecord g_weaponTable[kWeaponCount];

namespace {

// Decides which hit effect a weapon gets and whether its wielder glows. It is independent of the
// element: 炎の剣 is kPhysical with kFire, and 賢者の杖 is kMagic with kNone.
enum Means { kPhysical = 0, kMagic = 1 };
// Counted up from 0, so kNone is 7 and a zeroed record would read as kFire. That is why Blank sets
// the element explicitly.
enum Element { kFire = 0, kWater, kWind, kEarth, kThunder, kLight, kDark, kNone };
// Weapon types, as the status screen names them: 短剣, 剣, 槍, 槌, 弓, 拳, 銃. A staff is swung
// like a mace and claws strike like fists.
enum Type { kDagger = 0, kSword = 1, kSpear = 2, kMace = 3, kBow = 4, kFist = 5, kGun = 6 };
// The same value as kMace, so nWeaponType alone cannot tell a staff from a mace. Code that needs
// the difference must also look at nAttackMeans, as Weapon does when it picks the cross cut.
constexpr int kStaff = kMace;
// Also only an alias: a claw matches every test for kFist, including the one in Weapon that gives
// the middle effect slot kFxHeavySlash.
constexpr int kClaw = kFist;

// Bonus order: 力, 魔力, 速さ, 命中, 技, 知識.
struct Bonus {
    // Read by position, so a number in the wrong column silently raises another ability. Entries
    // may be negative: 長弓 takes 1 from 速さ.
    int n[kWeaponBonusCount];
};

// Puts a slot into its empty state: zero everywhere, then the fields for which zero would carry a
// meaning. nId is not range-checked and must be from 0 to kWeaponCount - 1.
void Blank(int nId) {
    WeaponRecord& w = g_weaponTable[nId];
    // Must stay ahead of the assignments below, which it would otherwise erase. Clearing raw bytes
    // also requires WeaponRecord to remain a plain data type, without members such as std::string.
    std::memset(&w, 0, sizeof(w));
    w.nId = nId;
    SetText(w.szName, "ＮＯＤＡＴＡ");
    w.nMaxLevel = 2;
    w.nElement = kNone;
    for (int k = 0; k < 3; ++k) {
        // -1 stands for no second effect. Physical weapons keep it, and Weapon replaces it for
        // magic ones.
        w.nSecondEffects[k] = -1;
        w.nSequenceValues[k] = 1;
    }
    // Zero would not do as "no form", since 0 is itself a valid table number.
    for (int& t : w.nDevelopTargets) t = -1;
    // The gold-only value that Cost also accepts. Starting weapons do not call Cost, so they stay
    // at price 0 with no material.
    w.nDevelopItem = -1;
}

// Builds the basic record and returns a reference into the table for the other helpers to
// complete. The name is taken as an array reference, not a pointer, so its size is still part of
// the type when it reaches SetText.
template <size_t N>
WeaponRecord& Weapon(int nId, const char (&szName)[N], int nMeans, int nElement, int nType,
                     int nReach, int nMaxLevel, const Bonus& base, const Bonus& step) {
    // Repeated even though BuildWeapons has already blanked the table: if one number is used
    // twice, the later weapon replaces the earlier one whole and no stale forms or cost survive.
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
    // Fills all three slots first, so the next line has only the exception to write. Swapping the
    // two would lose the cross cut.
    for (int k = 0; k < 3; ++k) w.nEffects[k] = nHit;
    // 鉄の剣 ends up with its sword hit in slots 0 and 2 and kFxHeavySlash in slot 1. The test for
    // kPhysical keeps staffs out, since their type equals kMace. Daggers, spears, bows and guns
    // keep one effect in all three slots.
    if (nMeans == kPhysical && (nType == kSword || nType == kMace || nType == kFist)) w.nEffects[1] = kFxHeavySlash;
    if (nMeans == kMagic) {
        for (int k = 0; k < 3; ++k) w.nSecondEffects[k] = kFxCastAura;
    }
    return w;
}

// Up to three description lines of 40 bytes each.
template <size_t A, size_t B = 1, size_t C = 1>
void Describe(WeaponRecord& w, const char (&a)[A], const char (&b)[B] = "", const char (&c)[C] = "") {
    // szDesc is one buffer cut into three fixed slots of 41 bytes, 40 for text and one for the
    // terminator. They start at 0, 41 and 82, so the buffer needs at least 123 bytes, and the
    // offsets must change together with the slot size.
    SetTextAt<41>(w.szDesc, a);
    // b and c may be left out. The template gives B and C a default of 1 because the compiler
    // cannot deduce an array size from a default argument.
    SetTextAt<41>(w.szDesc + 41, b);
    SetTextAt<41>(w.szDesc + 82, c);
}

// The improved forms a weapon develops into (改良Ａ to 改良Ｄ, in this order).
void Forms(WeaponRecord& w, std::initializer_list<int> targets) {
    int k = 0;
    for (int t : targets) {
        // Targets past the fourth are dropped. Slots that are not reached keep the -1 from Blank,
        // so {2, 5, 6} is stored as 2, 5, 6, -1. A second call with a shorter list would leave the
        // tail of the first in place.
        if (k < 4) w.nDevelopTargets[k++] = t;
    }
}

// What developing into this weapon takes: gold, and a material (-1: gold only). A material of
// the important kind is shown and needed but kept.
void Cost(WeaponRecord& w, int nPrice, int nItem) {
    // Because the cost belongs to the result, a form that several weapons lead to costs the same
    // from each of them: 暁の剣 takes 6000 whether it is made from weapon 3, 7, 8 or 9.
    w.nDevelopPrice = nPrice;
    w.nDevelopItem = nItem;
}

// The stagger is in wait units: a struck unit stays staggered until its own speed has run it
// down, and blows that land meanwhile fill its stun gauge by the stun value (and the gap in
// 精神力). A normal foe is stunned at 100, a boss at 400.
void Timing(WeaponRecord& w, int nSpCost, int nDelay, int nStagger, int nStun) {
    w.nSpCost = nSpCost;
    // May be negative, as with -50 for 疾風の剣 and -200 for 隼の短剣, so the field must stay signed.
    w.nDelay = nDelay;
    w.nStagger = nStagger;
    // Leaving the 精神力 gap aside, 鉄の剣 with 20 needs five counted blows to bring a normal foe to 100
    // and twenty to bring a boss to 400; 機兵の豪腕 with 50 needs two and eight.
    w.nStun = nStun;
}

// The monsters' own ways of fighting. No bonuses: a monster's numbers are its own. The hit
// effect is chosen by what the blow looks like.
template <size_t N>
WeaponRecord& MonsterWeapon(int nId, const char (&szName)[N], int nMeans, int nElement, int nType, int nReach,
                            int nEffect) {
    // Goes through Weapon so that blanking and the casting glow work as they do for members'
    // weapons. The level limit of 2 is the same one Blank gives.
    WeaponRecord& w = Weapon(nId, szName, nMeans, nElement, nType, nReach, 2, {{0, 0, 0, 0, 0, 0}},
                             {{0, 0, 0, 0, 0, 0}});
    // Overwrites what Weapon chose, including the cross cut in slot 1 for sword, mace and fist
    // types. 牙 therefore shows kFxBite in all three slots. The glow in nSecondEffects is left
    // alone, so magic attacks keep it.
    for (int k = 0; k < 3; ++k) w.nEffects[k] = nEffect;
    return w;
}

// Fills numbers 206 to 221. None of these entries calls Forms or Cost, so their development
// targets stay at -1 and nothing can be made from them.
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
        WeaponRecord& w = MonsterWeapon(209, "錆びた槍", kPhysical, kNone, kSpear, 0, kFxThrust);
        Describe(w, "番兵の腕に据えられた古い槍。");
        Timing(w, 0, 150, 1200, 14);
    }
    {
        WeaponRecord& w = MonsterWeapon(210, "野盗の短刀", kPhysical, kNone, kDagger, 0, kFxStab);
        Describe(w, "刃こぼれした短刀。");
        Timing(w, 0, 0, 800, 8);
    }
    {
        // An element does not make an attack magic: this one is kPhysical with kEarth, so it gets
        // no casting glow and costs no SP.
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
        // The first of the monsters' magic attacks. kMagic brings the glow from Weapon, and unlike
        // the physical attacks in this function these carry an SP cost, here 2.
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
        // Passing kFxHeavySlash puts the cross cut in all three slots, where a member's sword has
        // it only in the middle one.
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

// Builds the whole table in one pass. The order of the weapon blocks does not matter, because
// Forms stores numbers and does not look at the target record; only the blanking loop has to run
// before them.
void BuildWeapons() {
    // The numbers used below have gaps, such as 17 to 19. This loop leaves those slots as ＮＯＤＡＴＡ
    // with targets of -1, where plain zeroed memory would point to weapon 0. kWeaponCount must be
    // above 221, the highest literal number used.
    for (int id = 0; id < kWeaponCount; ++id) Blank(id);
    // Each member's weapon grows with its owner: at full proficiency it can be developed into
    // one of its improved forms, and every family ends in one weapon made from the old smiths'
    // plans. Price and material sit on the form they make.
    //                                                       力  魔  速  命  技  知
    // ---- 剣: ホルテンシオ and the guild's new adventurers ---------------------------------------
    {
        // Root of the sword family. It leads to 2, 5 and 6; 2 leads to 3 and 7, 5 to 8, 6 to 9,
        // and these four all meet at 90. The level limit rises along the way from 8 to 10, 12 and
        // 13.
        WeaponRecord& w = Weapon(1, "鉄の剣", kPhysical, kNone, kSword, 0, 8,
                                 {{8, 0, 0, 2, 0, 0}}, {{2, 0, 0, 1, 0, 0}});
        Describe(w, "ありふれた鉄の片手剣。", "手入れが行き届いている。");
        Timing(w, 0, 0, 1000, 20);
        // The position in the list decides the slot: 2 becomes 改良Ａ, 5 改良Ｂ and 6 改良Ｃ, while 改良Ｄ
        // stays empty. Reordering the list changes which letter stands for which sword.
        Forms(w, {2, 5, 6});
    }
    {
        WeaponRecord& w = Weapon(2, "鋼の剣", kPhysical, kNone, kSword, 0, 10,
                                 {{14, 0, 0, 3, 1, 0}}, {{3, 0, 0, 1, 0, 0}});
        Describe(w, "よく鍛えられた鋼の剣。", "迷宮の硬い甲羅も断つ。");
        Timing(w, 0, 0, 1200, 24);
        Forms(w, {3, 7});
        Cost(w, 300, kItemSteelIngot);
    }
    {
        WeaponRecord& w = Weapon(5, "炎の剣", kPhysical, kFire, kSword, 0, 10,
                                 {{13, 2, 0, 3, 0, 0}}, {{3, 1, 0, 1, 0, 0}});
        Describe(w, "刀身に紅玉を埋めこんだ剣。", "振るうと炎がほとばしる。");
        Timing(w, 0, 0, 1200, 24);
        Forms(w, {8});
        Cost(w, 400, kItemRubyShard);
    }
    {
        WeaponRecord& w = Weapon(6, "疾風の剣", kPhysical, kWind, kSword, 0, 10,
                                 {{11, 0, 3, 4, 1, 0}}, {{2, 0, 1, 1, 0, 0}});
        Describe(w, "羽根のように軽い細身の剣。", "風をまとって素早く斬る。");
        Timing(w, 0, -50, 1000, 20);
        Forms(w, {9});
        Cost(w, 400, kItemGaleFeather);
    }
    {
        WeaponRecord& w = Weapon(3, "月影の剣", kPhysical, kLight, kSword, 0, 12,
                                 {{20, 2, 1, 4, 2, 1}}, {{3, 1, 0, 1, 1, 0}});
        Describe(w, "月の光を宿すと伝わる剣。", "闇に潜むものに強い。");
        Timing(w, 0, 0, 1400, 28);
        Forms(w, {90});
        // The route 1, 2, 3, 90 costs 300 + 1500 + 6000 = 7800 gold in all; going through 7
        // instead of 3 makes it 8100, and the routes through 5 or 6 come to 8400 each.
        Cost(w, 1500, kItemMoonstone);
    }
    {
        WeaponRecord& w = Weapon(7, "ミスリルの剣", kPhysical, kNone, kSword, 0, 12,
                                 {{22, 0, 2, 5, 2, 0}}, {{3, 0, 1, 1, 1, 0}});
        Describe(w, "銀より軽く鋼より硬い剣。", "ドワーフの技で鍛えられた。");
        Timing(w, 0, 0, 1400, 28);
        Forms(w, {90});
        Cost(w, 1800, kItemMithrilShard);
    }
    {
        WeaponRecord& w = Weapon(8, "焔王の剣", kPhysical, kFire, kSword, 0, 12,
                                 {{24, 4, 0, 4, 1, 0}}, {{4, 1, 0, 1, 0, 0}});
        Describe(w, "火竜の鱗で鍛え直した剣。", "斬った跡がいつまでも燃える。");
        Timing(w, 0, 50, 1600, 32);
        Forms(w, {90});
        Cost(w, 2000, kItemDragonScale);
    }
    {
        WeaponRecord& w = Weapon(9, "天翔の剣", kPhysical, kWind, kSword, 0, 12,
                                 {{20, 0, 5, 6, 2, 0}}, {{3, 0, 1, 1, 1, 0}});
        Describe(w, "大鷲の羽根を柄に巻いた剣。", "空を翔けるように斬りこむ。");
        Timing(w, 0, -100, 1200, 24);
        Forms(w, {90});
        Cost(w, 2000, kItemEagleFeather);
    }
    {
        // End of the family: there is no call to Forms, so all four targets stay at -1.
        WeaponRecord& w = Weapon(90, "暁の剣", kPhysical, kLight, kSword, 0, 13,
                                 {{30, 4, 3, 8, 4, 2}}, {{4, 1, 1, 1, 1, 0}});
        Describe(w, "夜明けの光を鍛えこんだ剣。", "名工の図面からよみがえった。", "闇を払う力を持つという。");
        Timing(w, 0, 0, 1800, 36);
        Cost(w, 6000, kItemSmithsPlans);
    }
    // ---- 杖: リゼル. A staff is swung like a mace but works by magic --------------------------
    {
        // The staffs are the members' kMagic weapons, and their SP cost grows with the form: 3
        // here, then 6, 10 and 12 along 11, 14 and 91. Each of the three branches keeps its own
        // element until they join at 91.
        WeaponRecord& w = Weapon(10, "樫の杖", kMagic, kFire, kStaff, 0, 8,
                                 {{1, 8, 0, 2, 0, 1}}, {{0, 2, 0, 0, 0, 1}});
        Describe(w, "樫の枝を削った魔術師の杖。", "小さな炎を呼ぶ。");
        Timing(w, 3, 0, 600, 12);
        Forms(w, {11, 12, 13});
    }
    {
        WeaponRecord& w = Weapon(11, "紅蓮の杖", kMagic, kFire, kStaff, 2, 10,
                                 {{1, 14, 0, 3, 0, 2}}, {{0, 3, 0, 0, 0, 1}});
        Describe(w, "先端に紅い石をはめた杖。", "炎が敵の群れを包む。");
        Timing(w, 6, 100, 800, 16);
        Forms(w, {14});
        Cost(w, 400, kItemRubyShard);
    }
    {
        WeaponRecord& w = Weapon(12, "氷晶の杖", kMagic, kWater, kStaff, 1, 10,
                                 {{1, 13, 0, 3, 0, 2}}, {{0, 3, 0, 0, 0, 1}});
        Describe(w, "氷の結晶をいただく杖。", "凍てつく吹雪を呼ぶ。");
        Timing(w, 4, 0, 800, 20);
        Forms(w, {15});
        Cost(w, 400, kItemIceCrystal);
    }
    {
        WeaponRecord& w = Weapon(13, "雷鳴の杖", kMagic, kThunder, kStaff, 1, 10,
                                 {{1, 15, 0, 2, 0, 1}}, {{0, 3, 0, 0, 0, 1}});
        Describe(w, "雷鳥の尾羽を結んだ杖。", "稲妻が敵を打つ。");
        Timing(w, 5, 50, 600, 28);
        Forms(w, {16});
        Cost(w, 450, kItemThunderbirdPlume);
    }
    {
        // Reach is set anew for each form and can change on developing: 0 for weapon 10, 2 for 11
        // and 4 here. The descriptions of 14 and 15 speak of striking all the foes, so text and
        // reach should be changed together.
        WeaponRecord& w = Weapon(14, "劫火の杖", kMagic, kFire, kStaff, 4, 12,
                                 {{2, 20, 0, 4, 0, 3}}, {{0, 4, 0, 0, 0, 1}});
        Describe(w, "火竜の鱗を焼きこんだ杖。", "炎が敵のすべてを包む。");
        Timing(w, 10, 200, 1000, 20);
        Forms(w, {91});
        Cost(w, 1800, kItemDragonScale);
    }
    {
        WeaponRecord& w = Weapon(15, "蒼海の杖", kMagic, kWater, kStaff, 4, 12,
                                 {{2, 19, 0, 4, 0, 4}}, {{0, 4, 0, 0, 0, 1}});
        Describe(w, "人魚の涙を閉じこめた杖。", "大波が敵のすべてをさらう。");
        Timing(w, 9, 150, 1000, 24);
        Forms(w, {91});
        Cost(w, 1800, kItemMermaidTear);
    }
    {
        WeaponRecord& w = Weapon(16, "天雷の杖", kMagic, kThunder, kStaff, 3, 12,
                                 {{2, 21, 0, 3, 0, 3}}, {{0, 4, 0, 0, 0, 1}});
        Describe(w, "星のかけらを宿した杖。", "天から雷が降りそそぐ。");
        Timing(w, 9, 150, 800, 36);
        Forms(w, {91});
        Cost(w, 1900, kItemStarFragment);
    }
    {
        // Magic without an element, so SpellHitEffect has to accept kNone. For this staff its
        // result is what the player sees, whereas 王の御手 replaces it with an effect of its own.
        WeaponRecord& w = Weapon(91, "賢者の杖", kMagic, kNone, kStaff, 4, 13,
                                 {{3, 28, 1, 6, 0, 5}}, {{0, 5, 0, 0, 0, 1}});
        Describe(w, "いにしえの賢者が使った杖。", "あらゆる力を魔力に変える。");
        Timing(w, 12, 150, 1200, 28);
        Cost(w, 6000, kItemSmithsPlans);
    }
    // ---- 短剣: ピコ ------------------------------------------------------------------------------
    {
        // All the daggers have a negative delay, from -100 to -200, with low stagger and stun
        // beside the swords. The two branches, 21 to 23 and 22 to 24, meet at 92, and either way
        // costs 500 + 1600 + 6000 = 8100 gold.
        WeaponRecord& w = Weapon(20, "盗賊の短剣", kPhysical, kNone, kDagger, 0, 8,
                                 {{5, 0, 4, 3, 2, 0}}, {{1, 0, 1, 1, 0, 0}});
        Describe(w, "軽くて扱いやすい短剣。", "素早い手数で攻める。");
        Timing(w, 0, -100, 600, 8);
        Forms(w, {21, 22});
    }
    {
        WeaponRecord& w = Weapon(21, "風切りの短剣", kPhysical, kWind, kDagger, 0, 10,
                                 {{9, 0, 6, 4, 3, 0}}, {{2, 0, 1, 1, 0, 0}});
        Describe(w, "風の刻印を刻んだ短剣。", "振るうたびに風が鳴る。");
        Timing(w, 0, -150, 800, 10);
        Forms(w, {23});
        Cost(w, 500, kItemGaleFeather);
    }
    {
        WeaponRecord& w = Weapon(22, "黒曜の短剣", kPhysical, kDark, kDagger, 0, 10,
                                 {{8, 0, 5, 4, 4, 0}}, {{2, 0, 1, 1, 1, 0}});
        Describe(w, "黒曜石を削りだした短剣。", "刃に闇の力が宿る。");
        Timing(w, 0, -100, 800, 16);
        Forms(w, {24});
        Cost(w, 500, kItemObsidian);
    }
    {
        WeaponRecord& w = Weapon(23, "隼の短剣", kPhysical, kWind, kDagger, 0, 12,
                                 {{13, 0, 9, 6, 4, 0}}, {{2, 0, 1, 1, 1, 0}});
        Describe(w, "隼の速さを持つという短剣。", "目にも止まらぬ二の太刀。");
        Timing(w, 0, -200, 800, 12);
        Forms(w, {92});
        Cost(w, 1600, kItemEagleFeather);
    }
    {
        WeaponRecord& w = Weapon(24, "影縫いの短剣", kPhysical, kDark, kDagger, 0, 12,
                                 {{12, 0, 7, 6, 6, 1}}, {{2, 0, 1, 1, 1, 0}});
        Describe(w, "影を地面に縫いとめる短剣。", "斬られた者は足がすくむ。");
        Timing(w, 0, -150, 1000, 20);
        Forms(w, {92});
        Cost(w, 1600, kItemStarFragment);
    }
    {
        WeaponRecord& w = Weapon(92, "月蝕の短剣", kPhysical, kDark, kDagger, 0, 13,
                                 {{18, 2, 12, 9, 8, 2}}, {{3, 0, 1, 1, 1, 0}});
        Describe(w, "月蝕の夜に鍛えられた短剣。", "迷宮の名を負う、盗賊の夢。");
        Timing(w, 0, -200, 1200, 24);
        Cost(w, 6000, kItemSmithsPlans);
    }
    // ---- 弓: エルネ ------------------------------------------------------------------------------
    {
        // Reach is 1 on this bow and on the branch through 31 and 33, but 2 on the branch through
        // 32 and 34. Both end in 93, which has reach 2, so the first branch gains it only at the
        // last step.
        WeaponRecord& w = Weapon(30, "狩人の弓", kPhysical, kNone, kBow, 1, 8,
                                 {{6, 0, 0, 6, 1, 0}}, {{1, 0, 0, 2, 0, 0}});
        Describe(w, "森の狩人が使う短弓。", "狙いを外しにくい。");
        Timing(w, 0, 0, 600, 12);
        Forms(w, {31, 32});
    }
    {
        WeaponRecord& w = Weapon(31, "妖精の弓", kPhysical, kWind, kBow, 1, 10,
                                 {{9, 2, 2, 9, 2, 0}}, {{2, 0, 0, 2, 0, 0}});
        Describe(w, "精霊樹の枝をしならせた弓。", "妖精の歌が矢を導く。");
        Timing(w, 0, -50, 600, 12);
        Forms(w, {33});
        Cost(w, 450, kItemSpiritBranch);
    }
    {
        WeaponRecord& w = Weapon(32, "長弓", kPhysical, kNone, kBow, 2, 10,
                                 {{11, 0, -1, 8, 2, 0}}, {{2, 0, 0, 2, 0, 0}});
        Describe(w, "背丈ほどもある大きな弓。", "矢が敵の列を貫く。");
        Timing(w, 0, 100, 800, 16);
        Forms(w, {34});
        // Gold only: the -1 is passed on purpose, because Cost has no default for the material. 鉄鎚
        // and 騎士団の大剣 are made the same way.
        Cost(w, 450, -1);
    }
    {
        WeaponRecord& w = Weapon(33, "月弓", kPhysical, kLight, kBow, 1, 12,
                                 {{14, 3, 2, 12, 3, 1}}, {{2, 1, 0, 2, 0, 0}});
        Describe(w, "三日月の形をした白い弓。", "月の光が矢となって飛ぶ。");
        Timing(w, 0, -50, 800, 16);
        Forms(w, {93});
        Cost(w, 1600, kItemMoonstone);
    }
    {
        WeaponRecord& w = Weapon(34, "剛弓", kPhysical, kNone, kBow, 2, 12,
                                 {{17, 0, -1, 11, 3, 0}}, {{3, 0, 0, 2, 0, 0}});
        Describe(w, "ミスリルの弦を張った強弓。", "引ける者はめったにいない。");
        Timing(w, 0, 100, 1200, 20);
        Forms(w, {93});
        Cost(w, 1600, kItemMithrilShard);
    }
    {
        WeaponRecord& w = Weapon(93, "星穿ちの弓", kPhysical, kLight, kBow, 2, 13,
                                 {{22, 3, 2, 16, 5, 2}}, {{3, 1, 0, 2, 1, 0}});
        Describe(w, "星をも射抜くと歌われる弓。", "放った矢は光の尾を引く。");
        Timing(w, 0, 0, 1200, 24);
        Cost(w, 6000, kItemSmithsPlans);
    }
    // ---- 槌: セシリア ----------------------------------------------------------------------------
    {
        // Physical, yet it raises 力 and 魔力 alike. The branch through 41 and 43 keeps both and the
        // light element; the one through 42 and 44 gives up 魔力 and some 速さ for more 力 and stun.
        // They rejoin at 94.
        WeaponRecord& w = Weapon(40, "祈りの鎚矛", kPhysical, kLight, kMace, 0, 8,
                                 {{5, 5, 0, 1, 0, 2}}, {{1, 1, 0, 0, 0, 1}});
        Describe(w, "礼拝堂で清められた鎚矛。", "不死の者を打ち払う。");
        Timing(w, 0, 0, 1000, 24);
        Forms(w, {41, 42});
    }
    {
        WeaponRecord& w = Weapon(41, "清めの鎚矛", kPhysical, kLight, kMace, 0, 10,
                                 {{8, 8, 0, 2, 0, 3}}, {{2, 1, 0, 0, 0, 1}});
        Describe(w, "聖銀を打ちこんだ鎚矛。", "触れた穢れを清める。");
        Timing(w, 0, 0, 1200, 28);
        Forms(w, {43});
        Cost(w, 450, kItemHolySilver);
    }
    {
        WeaponRecord& w = Weapon(42, "鉄鎚", kPhysical, kNone, kMace, 0, 10,
                                 {{12, 0, -1, 1, 0, 0}}, {{3, 0, 0, 0, 0, 0}});
        Describe(w, "重い鉄の頭をつけた戦鎚。", "力まかせに叩きつぶす。");
        Timing(w, 0, 150, 1600, 36);
        Forms(w, {44});
        Cost(w, 400, -1);
    }
    {
        WeaponRecord& w = Weapon(43, "聖光の鎚矛", kPhysical, kLight, kMace, 0, 12,
                                 {{12, 12, 0, 3, 0, 4}}, {{2, 2, 0, 0, 0, 1}});
        Describe(w, "月光石が淡く光る鎚矛。", "祈りの言葉が力に変わる。");
        Timing(w, 0, 0, 1400, 32);
        Forms(w, {94});
        Cost(w, 1600, kItemMoonstone);
    }
    {
        WeaponRecord& w = Weapon(44, "岩砕きの大槌", kPhysical, kEarth, kMace, 0, 12,
                                 {{18, 0, -2, 2, 0, 0}}, {{4, 0, 0, 0, 0, 0}});
        Describe(w, "ミスリルで頭を固めた大槌。", "岩の魔物も一撃で砕く。");
        Timing(w, 0, 200, 2000, 44);
        Forms(w, {94});
        Cost(w, 1800, kItemMithrilShard);
    }
    {
        WeaponRecord& w = Weapon(94, "天罰の鎚", kPhysical, kLight, kMace, 0, 13,
                                 {{20, 16, 0, 4, 1, 5}}, {{3, 2, 0, 0, 0, 1}});
        Describe(w, "天の裁きを下すという鎚。", "振るう者の信仰が重さになる。");
        Timing(w, 0, 50, 1800, 40);
        Cost(w, 6000, kItemSmithsPlans);
    }
    // ---- 拳: ゴルド ------------------------------------------------------------------------------
    {
        // A single chain, 50 to 51 to 52, with no choice of branch. It starts at level limit 10
        // where the other families start at 8 or 9, and costs 800 + 2400 = 3200 gold in all.
        WeaponRecord& w = Weapon(50, "機兵の豪腕", kPhysical, kEarth, kFist, 0, 10,
                                 {{18, 0, -3, 0, 0, 0}}, {{3, 0, 0, 0, 1, 0}});
        Describe(w, "守護機兵の鋼の腕そのもの。", "岩をも砕く。");
        Timing(w, 0, 300, 2500, 50);
        Forms(w, {51});
    }
    {
        WeaponRecord& w = Weapon(51, "鋼鉄の豪腕", kPhysical, kEarth, kFist, 0, 12,
                                 {{24, 0, -3, 1, 1, 0}}, {{3, 0, 0, 0, 1, 0}});
        Describe(w, "鋼の地金で打ち直した腕。", "錆びつかず、よくしなる。");
        Timing(w, 0, 300, 2800, 56);
        Forms(w, {52});
        Cost(w, 800, kItemSteelIngot);
    }
    {
        WeaponRecord& w = Weapon(52, "巨兵の剛腕", kPhysical, kEarth, kFist, 0, 13,
                                 {{32, 0, -2, 2, 2, 0}}, {{4, 0, 0, 0, 1, 0}});
        Describe(w, "古の巨兵の核を組みこんだ腕。", "城門すら一撃で砕く。");
        Timing(w, 0, 300, 3200, 64);
        // The last form of this chain takes kItemGiantCore, while the other families end with
        // kItemSmithsPlans.
        Cost(w, 2400, kItemGiantCore);
    }
    // ---- 大剣: ガルヴァン ------------------------------------------------------------------------
    {
        // Numbered among the one-handed swords but a family of its own: no list of theirs leads to
        // 4. Its type is kSword too, so only the numbers set it apart, such as a delay of 200 and
        // 速さ of -2.
        WeaponRecord& w = Weapon(4, "ギルドの大剣", kPhysical, kNone, kSword, 0, 9,
                                 {{16, 0, -2, 1, 0, 0}}, {{3, 0, 0, 0, 0, 0}});
        Describe(w, "ギルド騎士に授けられる両手剣。", "重いが一撃が鋭い。");
        Timing(w, 0, 200, 2000, 36);
        Forms(w, {60, 61});
    }
    {
        WeaponRecord& w = Weapon(60, "騎士団の大剣", kPhysical, kNone, kSword, 0, 10,
                                 {{22, 0, -2, 2, 1, 0}}, {{3, 0, 0, 1, 0, 0}});
        Describe(w, "騎士団に伝わる幅広の大剣。", "盾ごと敵を断ち割る。");
        Timing(w, 0, 200, 2200, 40);
        Forms(w, {62});
        Cost(w, 600, -1);
    }
    {
        WeaponRecord& w = Weapon(61, "雷光の大剣", kPhysical, kThunder, kSword, 0, 10,
                                 {{20, 2, -2, 2, 0, 0}}, {{3, 1, 0, 0, 0, 0}});
        Describe(w, "雷鳥の尾羽を鍔に飾った大剣。", "斬りつけると雷がはしる。");
        Timing(w, 0, 200, 2000, 44);
        // Both branches already meet at 62, one step before the final form. The way through 60
        // costs 600 + 2200 + 7000 = 9800 gold, and the way through 61 costs 9900.
        Forms(w, {62});
        Cost(w, 700, kItemThunderbirdPlume);
    }
    {
        WeaponRecord& w = Weapon(62, "不屈の大剣", kPhysical, kLight, kSword, 0, 12,
                                 {{30, 2, -1, 3, 2, 0}}, {{4, 0, 0, 1, 0, 0}});
        Describe(w, "倒れても立ち上がる者の剣。", "持ち主の意志で重さが変わる。");
        Timing(w, 0, 200, 2600, 48);
        Forms(w, {95});
        Cost(w, 2200, kItemHolySilver);
    }
    {
        // Elements are not inherited: this form is kNone although 62, which it is made from, is
        // kLight.
        WeaponRecord& w = Weapon(95, "英雄の大剣", kPhysical, kNone, kSword, 0, 13,
                                 {{38, 3, 0, 5, 3, 1}}, {{4, 1, 0, 1, 1, 0}});
        Describe(w, "名もなき英雄が振るった大剣。", "刃こぼれひとつしたことがない。");
        Timing(w, 0, 150, 3000, 56);
        Cost(w, 7000, kItemSmithsPlans);
    }
    // ---- The monsters ----------------------------------------------------------------------------
    {
        // Calls Weapon directly, not MonsterWeapon, so it keeps the default effects: the fist hit
        // in slots 0 and 2 and kFxHeavySlash in slot 1. kWeaponNatural must not fall within 206 to
        // 221, or the call below would replace this entry.
        WeaponRecord& w = Weapon(kWeaponNatural, "爪牙", kPhysical, kNone, kClaw, 0, 2,
                                 {{0, 0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0}});
        Describe(w, "魔物の牙と爪。");
        Timing(w, 0, 0, 800, 8);
    }
    // Has to come after the blanking loop at the top, which would otherwise wipe these entries.
    BuildMonsterWeapons();
}

// The comma runs BuildWeapons and then yields true, so the table is filled during static
// initialisation without an explicit call. Initialisers in other source files must not read the
// table, since their order relative to this one is not fixed. For the same reason, the functions
// called while building must not rely on objects that other files initialise at run time.
[[maybe_unused]] const bool s_bBuilt = (BuildWeapons(), true);

}  // namespace
