// The specials (特異): 37 that can be learned (five per element, two of no element), the five
// ディス・ヒート that some warriors carry from birth, and the empty records after them. Each
// element's five form a small tree: the root first, two branches on it, and one more on each
// branch. The tree's nodes stand where the status screen's 特異 tab paints them.
#include "battle/special_records.h"
#include "battle/special_art.h"
#include "content/content_text.h"

// Fills the special table in layers during static initialization. Blank resets a record to neutral
// values, Special lays texts, numbers, icon and animation over it, and Points or direct
// assignments add what few specials need. These helpers work on references into g_specialTable, so
// later steps change the record in place. PlaceTrees links the learnable specials at the end,
// because Blank would wipe links and tree positions set earlier. The initializer of s_bBuilt
// starts the whole run.
SpecialRecord g_specialTable[kSpecialRecordCount];
// A literal that is not derived from the array's bound, so a change to kSpecialRecordCount does
// not carry over to it.
const int g_nSpecialCount = 74;

namespace {

// The order matches the blocks of five ids: for a learnable special, id / 5 gives its element.
// Special 23 gives 4, which is kThunder, and 35 and 36 give 7, which is kNone.
enum { kFire = 0, kWater, kWind, kEarth, kThunder, kLight, kDark, kNone };

// A record with every field at its "none" value.
SpecialRecord& Blank(int id) {
    SpecialRecord& r = g_specialTable[id];
    // Clears texts and amounts left from an earlier call; the lines below then set the fields
    // whose neutral value is something else, mostly -1. Zero would not do there, since 0 is a real
    // element, buff kind and special id.
    r = SpecialRecord{};
    r.nId = id;
    r.nElement = kNone;
    r.nType = id;
    r.nTargeting = -1;
    r.nPower = -1;
    r.nBuffKind = -1;
    r.nHitValue = -1;
    r.nHitPercent = -1;
    r.nMinCondition = -1;
    r.nPointElement1 = r.nPointElement2 = -1;
    r.nCasterWait = 1000;
    r.nPrerequisite = -1;
    for (int& f : r.nFollowers) f = -1;
    r.nIconX = r.nIconY = -1;
    r.nTreeX = r.nTreeY = -1;
    r.nAnimation = -1;
    return r;
}

// Filled by position like the columns in BuildSpecials. A type below 1000 belongs to one special
// or one family and equals its first id, while one from 1000 up can serve several: 1001 is the
// level-based damage of 4, 19 and 20, which differ in element or targeting.
struct Numbers {
    int nElement, nType, nTargeting, nPower, nBuffKind, nCost, nCasterWait, nDuration;
};

template <size_t N, size_t A, size_t B, size_t C>
SpecialRecord& Special(int id, const char (&szName)[N], const Numbers& v, const char (&a)[A], const char (&b)[B],
                       const char (&c)[C]) {
    // Has to come first, as it resets the whole record. The reference is returned at the end so
    // that callers can set fields that Numbers lacks.
    SpecialRecord& r = Blank(id);
    SetText(r.szName, szName);
    SetText(r.szText[0], a);
    SetText(r.szText[1], b);
    SetText(r.szText[2], c);
    r.nElement = v.nElement;
    r.nType = v.nType;
    r.nTargeting = v.nTargeting;
    r.nPower = v.nPower;
    r.nBuffKind = v.nBuffKind;
    r.nCost = v.nCost;
    r.nCasterWait = v.nCasterWait;
    r.nDuration = v.nDuration;
    // Replaces the -1 from Blank, so a special hits at 100 percent unless its caller lowers this,
    // as 30 and 33 do with 50.
    r.nHitPercent = 100;
    r.nAnimation = SpecialAnimationOf(id);
    SpecialIconOf(id, &r.nIconX, &r.nIconY);
    return r;
}

// What the two pairs mean depends on the type. In 2 and 32 the second pair is the dark matter
// gained, whereas in 14 and 26 the pairs are changes to elemental resistance. An element of -1
// leaves a pair without one.
void Points(SpecialRecord& r, int e1, int a1, int e2, int a2) {
    r.nPointElement1 = e1;
    r.nPointAmount1 = a1;
    r.nPointElement2 = e2;
    r.nPointAmount2 = a2;
}

// The trees: each element's root, its two branches and one more under each branch; the two of
// no element one after the other. The nodes stand where the status screen's tab paints them.
void PlaceTrees() {
    for (int id = 0; id < kLearnableSpecialCount; ++id) {
        SpecialRecord& r = g_specialTable[id];
        SpecialTreeNodeOf(id, &r.nTreeX, &r.nTreeY);
    }
    // Each link is written in both directions, and the two must agree. For root 10, specials 11
    // and 12 require 10, 13 requires 11 and 14 requires 12. Roots keep the prerequisite -1, and
    // the last two of each five keep no followers.
    for (int root = 0; root < 35; root += kSpecialsPerElement) {
        g_specialTable[root + 1].nPrerequisite = root;
        g_specialTable[root + 2].nPrerequisite = root;
        g_specialTable[root + 3].nPrerequisite = root + 1;
        g_specialTable[root + 4].nPrerequisite = root + 2;
        g_specialTable[root].nFollowers[0] = root + 1;
        g_specialTable[root].nFollowers[1] = root + 2;
        g_specialTable[root + 1].nFollowers[0] = root + 3;
        g_specialTable[root + 2].nFollowers[0] = root + 4;
    }
    g_specialTable[36].nPrerequisite = 35;
    g_specialTable[35].nFollowers[0] = 36;
}

void BuildSpecials() {
    //                 el.      type  target power buff cost wait  duration
    // ---- 火 ----
    Special(0, "引火する炎", {kFire, 0, -1, -1, -1, 1, 1000, 10000}, "戦場に炎を呼び、燃え移らせる",
            "しばらくの間、敵味方すべての与えるダメージが２倍になる", "諸刃の炎。使いどころを見きわめよ");
    Points(Special(1, "火吹き蜥蜴", {kFire, 1005, -1, -1, -1, 2, 300, 20000}, "火を吹く蜥蜴の霊を呼び出す",
                   "しばらくの間、蓄積したダークマターがすべて火に集まる", "発動は素早く、すぐに次の行動へ移れる"),
           -1, 0, kFire, -1);
    Points(Special(2, "蓄積された炎", {kFire, 1000, -1, -1, -1, 2, 1000, 0}, "胸の奥にくすぶる炎をかき集める",
                   "火のダークマターを４つ得る", "火の特異をつなげて使うための種火"),
           kFire, 2, kFire, 4);
    // Power is multiplied by the fire dark matter held: the four that special 2 grants make 4 x 25
    // = 100 damage.
    Points(Special(3, "噴射する灼熱溶岩", {kFire, 1002, 0, 25, -1, 3, 1000, 0}, "地の底から溶岩を噴き上げる",
                   "敵１体に、火のダークマター×２５の火属性ダメージ", "使うと火のダークマターはすべて尽きる"),
           kFire, 0, -1, 0);
    Special(4, "荒れ狂う溶岩口", {kFire, 1001, 3, 10, -1, 3, 1000, 0}, "足もとに溶岩の口を開く",
            "敵味方すべてに、レベル×１０の火属性ダメージ", "味方も自分も巻きこむので注意");
    // ---- 水 ----
    Special(5, "神力暴風雪", {kWater, 5, 0, -1, -1, 1, 1000, 5000}, "吹雪で敵１体を凍りつかせる",
            "凍った敵は、次に受ける雷のダメージが３倍になる", "雷の一撃で砕けば、凍りは解ける");
    Special(6, "水面に映る未来", {kWater, 6, 6, -1, -1, 2, 1000, 10000}, "水面に映る姿を、さかさまに変える",
            "一人の得意な属性を、しばらくの間そのまま弱点に変える", "敵にも味方にも使える");
    Special(7, "精神停滞", {kWater, 7, 2, 1000, -1, 2, 1000, 0}, "冷たい霧で敵の心をにぶらせる",
            "敵すべての行動を遅らせる", "遅れはウェイト１０００ぶん");
    Special(8, "偉人のひらめき", {kWater, 8, 1, 5, -1, 3, 1000, 10000}, "いにしえの賢者の知恵を借りる",
            "しばらくの間、武器の直感がひらめきやすくなる", "戦場全体にはたらく");
    Special(9, "氷結した砂時計", {kWater, 9, -1, -1, -1, 3, 0, 2000}, "砂時計ごと時を凍らせる",
            "しばらくの間、使った者のほかは誰も動けなくなる", "時が止まっている間は音楽もやむ");
    // ---- 風 ----
    {
        SpecialRecord& r = Special(10, "風化破鎧", {kWind, 1004, 0, -100, 103, 1, 1000, 10000},
                                   "風で敵１体の鎧を朽ちさせる", "体力と魔法耐性を０にまで削る",
                                   "素早い敵には当たりにくい（回避１０未満のみ）");
        // Swaps the percentage for an evasion limit: the text lets it hit only foes whose evasion
        // is below 10.
        r.nHitValue = 10;
        r.nHitPercent = -1;
    }
    // Wind damage fed by fire dark matter, which is why the element of the points is kept apart
    // from the element of the special.
    Points(Special(11, "野火を煽る風", {kWind, 1002, 0, 25, -1, 2, 1000, 0}, "風で火の粉をあおり立てる",
                   "敵１体に、火のダークマター×２５の風属性ダメージ", "使うと火のダークマターはすべて尽きる"),
           kFire, 0, -1, 0);
    Special(12, "隔離された空", {kWind, 12, -1, -1, -1, 2, 1000, 5000}, "戦場を風の壁で閉ざす",
            "しばらくの間、誰の攻撃もダメージを与えなくなる", "時を稼ぎ、ダークマターをためるときに");
    Special(13, "粉砕の暴風雨", {kWind, 1004, 3, -50, 103, 3, 1000, 8000}, "嵐で戦場の鎧をすべて砕く",
            "敵味方すべての体力と魔法耐性を半分に削る", "必ず当たる");
    Points(Special(14, "大気の翼", {kWind, 1003, 1, 0, 18, 3, 1000, 10000}, "味方すべてに風の翼を授ける",
                   "宙に浮かび、土属性の攻撃にとても強くなる", "翼は時がたつと消える"),
           kEarth, 180, -1, 0);
    // ---- 土 ----
    Special(15, "盤古幡", {kEarth, 1003, 0, -100, 7, 1, 1000, 10000}, "大地の旗で敵１体を重くする",
            "敵の回避を１００下げる", "重さはしばらく続く");
    Special(16, "起伏した大地", {kEarth, 16, -1, 10, -1, 2, 1000, 8000}, "大地を盛り上げて味方を守る",
            "しばらくの間、味方の受けるダメージが１割へる", "戦場全体にはたらく");
    Special(17, "避けがたい地鳴り", {kEarth, 17, 2, 10000, -1, 1, 0, 0}, "地鳴りで敵の足もとを揺らす",
            "当たった敵すべてをよろめかせる", "使ったあとすぐに動ける");
    // Whether power is a percentage or a number of points depends on the buff kind. By the texts,
    // 50 here raises vitality by half, while 30 with kind 7 in special 24 adds 30 points of
    // evasion.
    Special(18, "地脈の力", {kEarth, 1003, 4, 50, 1, 3, 1000, 5000}, "大地の力を自分の身に通す",
            "自分の体力が半分ほど上がる", "力はしばらく続く");
    Special(19, "崩壊する大地", {kEarth, 1001, 3, 10, -1, 3, 1000, 0}, "足もとの大地を崩す",
            "敵味方すべてに、レベル×１０の土属性ダメージ", "味方も自分も巻きこむので注意");
    // ---- 雷 ----
    Special(20, "天空の雷", {kThunder, 1001, 0, 10, -1, 1, 1000, 0}, "空から雷を落とす",
            "敵１体に、レベル×１０の雷属性ダメージ", "凍った敵には３倍の威力");
    Special(21, "仕組まれた避雷針", {kThunder, 1007, 0, -1, -1, 2, 3000, 0}, "敵１体に雷を呼ぶ針を打つ",
            "雷で敵をしびれさせ、気絶させる", "使ったあとは少し長く待つ");
    Special(22, "電光石火", {kThunder, 1003, 4, 100, 5, 2, 1000, 5000}, "稲妻を身にまとう",
            "自分の速さが２倍になる", "速さはしばらく続く");
    Special(23, "神経を突く豪雷", {kThunder, 1007, 2, -1, -1, 3, 6000, 0}, "豪雷で敵すべての神経を突く",
            "敵すべてを気絶させる", "使ったあとは長く待つ");
    Special(24, "雷虫の電撃走", {kThunder, 1003, 4, 30, 7, 3, 1000, 10000}, "雷虫のように身軽に走る",
            "自分の回避が３０上がる", "身軽さはしばらく続く");
    // ---- 光 ----
    Special(25, "癒しの閃光", {kLight, 1006, 5, -1, -1, 1, 1000, 0}, "やさしい光で傷をいやす",
            "味方１人のＨＰを回復する", "知識とレベルが高いほど、光に強いほどよく効く");
    Points(Special(26, "改心の光", {kLight, 26, 6, -1, -1, 2, 1000, 10000}, "清らかな光で心を照らす",
                   "一人の光への強さを上げ、闇への強さを下げる", "敵にも味方にも使える"),
           kLight, 100, kDark, -50);
    Special(27, "無益な戦", {kLight, 27, -1, -1, -1, 2, 1000, 0}, "争いのむなしさを説く",
            "戦いから必ず逃げられる", "特別な戦いでは使えない");
    Special(28, "束縛された祈り", {kLight, 28, 7, 800, -1, 3, 1000, kSpecialForever}, "身をささげて祈りつづける",
            "ほかの味方のＨＰが少しずつ回復しつづける", "使った者は戦いの終わりまで動けない");
    {
        SpecialRecord& r = Special(29, "高潔なる寄進", {kLight, 1008, 4, -1, -1, 3, 1000, kSpecialForever},
                                   "戦いの恵みを神にささげる", "この戦いで倒した敵の落とすＧＯＬＤが２倍になる",
                                   "効果は戦いの終わりまで続く");
        // Set over the -1 passed above. Kind 0 is a real value and does not mean that there is no
        // buff.
        r.nBuffKind = 0;
    }
    // ---- 闇 ----
    {
        SpecialRecord& r = Special(30, "深淵の恐怖", {kDark, 30, 0, 50, -1, 1, 1000, 0}, "深淵の恐怖を見せつける",
                                   "半分の確率で、敵１体のＨＰを半分にする", "特別な戦いでは使えない");
        r.nHitPercent = 50;
    }
    Special(31, "病魔の感染", {kDark, 31, 0, -1, -1, 2, 1000, 0}, "病魔を呼び、敵と自分をむしばむ",
            "敵１体と自分を猛毒にする", "自分も毒を受けるので注意");
    Points(Special(32, "悪魔の儀式", {kDark, 1000, -1, -1, -1, 2, 1000, 0}, "悪魔の儀式で闇を呼ぶ",
                   "闇のダークマターを５つ得る", "闇の特異をつなげて使うための儀式"),
           kDark, 0, kDark, 5);
    {
        SpecialRecord& r = Special(33, "深淵の迫害", {kDark, 33, 0, 100, -1, 3, 1000, 0}, "深淵に敵を引きずりこむ",
                                   "半分の確率で、敵１体のＨＰを０にする", "特別な戦いでは使えない");
        r.nHitPercent = 50;
    }
    // One buff kind covers both the doubled strength and magic and the halved HP; the record has
    // no separate field for the price.
    Special(34, "血塗られた力", {kDark, 1003, 4, 100, 1300, 3, 1000, 10000}, "自分の血と引きかえに力を得る",
            "力と魔力が２倍になるが、ＨＰが半分になる", "減ったＨＰは戻らない");
    // ---- 無 ----
    Special(35, "水仙の花弁", {kNone, 35, 4, -1, -1, 0, 1000, 0}, "会得しているだけで効果がある",
            "戦いが始まると、誰よりも先に動ける", "使う必要はない");
    Special(36, "水仙の花", {kNone, 36, 4, 1, -1, 0, 1000, 0}, "会得しているだけで効果がある",
            "戦いが始まると、ダークマターを１つ持ちこむ", "使う必要はない");
    // ---- ディス・ヒート: carried from birth, never learned ----
    const Numbers heat{kWind, 37, 8, 0, 0, 1, 1000, 10000};
    {
        // The five share type 37 and the numbers in heat, whose power and buff kind are zeros to
        // be replaced. Each block sets its own pair, and that pair is what tells the five apart.
        SpecialRecord& r = Special(37, "ディス・ヒート", heat, "仲間一人の血をたぎらせる",
                                   "力と魔力が半分ほど上がる", "体調が１１３以上でなければ使えない");
        r.nPower = 50;
        r.nBuffKind = 200;
    }
    {
        SpecialRecord& r = Special(38, "ディス・ヒート", heat, "仲間一人の血をたぎらせる",
                                   "体力と魔法耐性が半分ほど上がる", "体調が１１３以上でなければ使えない");
        r.nPower = 50;
        r.nBuffKind = 103;
    }
    {
        SpecialRecord& r = Special(39, "ディス・ヒート", heat, "仲間一人の血をたぎらせる",
                                   "命中と回避が２０上がる", "体調が１１３以上でなければ使えない");
        r.nPower = 20;
        r.nBuffKind = 607;
    }
    {
        SpecialRecord& r = Special(40, "ディス・ヒート", heat, "仲間一人の血をたぎらせる",
                                   "速さが２倍半になる", "体調が１１３以上でなければ使えない");
        // An increase in percent on top of the normal 100, so 150 gives the two and a half times
        // of the text. Special 22 has 100 with the same kind and doubles the speed.
        r.nPower = 150;
        r.nBuffKind = 5;
    }
    {
        SpecialRecord& r = Special(41, "ディス・ヒート", heat, "仲間一人の血をたぎらせる",
                                   "使った者のレベル×２０だけＨＰを回復する", "体調が１１３以上でなければ使えない");
        r.nPower = 20;
        r.nBuffKind = 13;
    }
    // Has to follow the five calls, since Blank puts the condition back to -1.
    for (int id = 37; id <= 41; ++id) g_specialTable[id].nMinCondition = 113;
    {
        SpecialRecord& r = Blank(42);
        SetText(r.szName, "Ｓ・Ｆ・Ｔ・Ｂ");
        r.nType = 42;
    }
    // These go through Blank alone, so they have a valid id and a name but no icon, animation or
    // tree place.
    for (int id = 43; id < kSpecialRecordCount; ++id) SetText(Blank(id).szName, "ＮＯＤＡＴＡ");
    PlaceTrees();
}

// The comma expression runs the build for its effect and yields true merely to give the constant a
// value. Initializers in other source files have no guaranteed order against this one, so they
// must not read the table.
[[maybe_unused]] const bool s_bBuilt = (BuildSpecials(), true);

}  // namespace
