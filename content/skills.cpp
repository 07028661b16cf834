// The 74 skills (技術): trigger values, Skill Point costs and the three lines the status screen
// shows for each. Skills 0..30 act in battle; 31..33 and 56..60 act elsewhere; the rest are
// traits and talents that mark a character without changing any number.
#include "battle/battle_records.h"
#include "content/content_text.h"
#include "data/stats.h"

// Fills the skill table during static initialization and offers a lookup from skill number to
// name. The constructor of Table passes each skill's number, texts and values to Skill, directly
// or through Trait, and Skill writes them to the record at that index, so a record's position and
// its nId agree. Build runs that constructor and then publishes SkillName through
// g_pfnGetSkillName. The array has to stand above s_build, because objects in one source file are
// initialized in the order of their definitions.
SkillRecord g_skillTable[kSkillCount];

namespace {

// Categories (read by no rule; they sort the skills for the reader).
enum { kOther = 0, kCombat = 10, kCounterCategory = 11, kRevival = 50, kRegeneration = 60, kReward = 71 };
// Stat kinds of the trigger roll.
enum { kTech = 0, kKnow = 1, kBoth = 9, kNoStat = -1 };

// The brace lists fill these by position, and as all eight are ints, two swapped values would
// still compile. In {kCombat, kSkillUseStatus, 150, kBoth, 4, 1, 1, 5} the cost is 4, the power 1,
// the uses per level 1 and the threshold 5.
struct Values {
    int nCategory, nUseKind, nBaseChance, nStatKind, nCost, nPower, nUsesPerLevel, nThreshold;
};

struct Table {
    SkillRecord* records;

    // The array references let the compiler deduce the size of each text, terminator included, and
    // SetText receives a real array. A plain const char pointer would not compile here.
    template <size_t N, size_t A, size_t B, size_t C>
    void Skill(int id, const char (&szName)[N], const Values& v, const char (&a)[A], const char (&b)[B],
               const char (&c)[C]) {
        // id goes straight into the index, so it must lie between 0 and kSkillCount - 1. A second
        // call with the same id would replace the first skill.
        SkillRecord& s = records[id];
        s.nId = id;
        SetText(s.szName, szName);
        SetText(s.szText[0], a);
        SetText(s.szText[1], b);
        SetText(s.szText[2], c);
        // The values are copied one by one, so several skills can share one local Values that is
        // gone once the constructor ends.
        s.nCategory = v.nCategory;
        s.nUseKind = v.nUseKind;
        s.nBaseChance = v.nBaseChance;
        s.nStatKind = v.nStatKind;
        s.nLevelUpCost = v.nCost;
        s.nPower = v.nPower;
        s.nUsesPerLevel = v.nUsesPerLevel;
        s.nStatusThreshold = v.nThreshold;
    }

    // A trait or a talent: no roll, no number of its own.
    template <size_t N, size_t B>
    void Trait(int id, const char (&szName)[N], int nCost, const char (&b)[B]) {
        // Just the name, the cost and the middle line vary from trait to trait; the first and
        // third lines are fixed here. A skill that needs its own trigger text has to call Skill
        // itself, as 56 to 60 do.
        Skill(id, szName, {kOther, kSkillUseUnlimited, 0, kNoStat, nCost, 0, 0, 0}, "【発動条件】常に身についている", b,
              "戦いの数字には表れない、その人となりの力");
    }

    // The calls below write the numbers 0 to 73 once each, in rising order. The Table object can
    // be thrown away afterwards, since records points at the global array.
    Table() : records(g_skillTable) {
        //        category      use                trig kind   cost pow uses thr
        const Values attack{kCombat, kSkillUseUnlimited, 150, kTech, 3, 1, 0, 0};
        // A limited skill carries uses per level where the unlimited attack set above carries
        // power. With 1 use per level, a skill at level 3 can act three times in a battle, as its
        // third text line puts it.
        const Values limitedTech{kCombat, kSkillUseLimited, 150, kTech, 5, 0, 1, 0};
        // Shared by skills 7 to 11, whose texts roll on technique and knowledge together. No
        // number in the record says which kind of foe is meant, so the five are told apart by
        // skill number and text alone.
        const Values slayer{kCombat, kSkillUseUnlimited, 150, kBoth, 3, 1, 0, 0};
        Skill(0, "強打", attack, "【発動条件】物理攻撃のとき、技で判定", "【効　　果】攻撃力にレベル分を上乗せする",
              "レベルが高いほど発動しやすく、威力も増す");
        Skill(1, "一撃", limitedTech, "【発動条件】物理攻撃のとき、技で判定",
              "【効　　果】相手の残りＨＰと同じだけの傷を負わせる", "スキルレベル１につき戦闘ごとに１回まで");
        Skill(2, "貫通", limitedTech, "【発動条件】物理攻撃のとき、技で判定",
              "【効　　果】守りを無視し、力そのままの傷を負わせる", "スキルレベル１につき戦闘ごとに１回まで");
        Skill(3, "双牙", limitedTech, "【発動条件】物理攻撃のとき、技で判定", "【効　　果】続けてもう一度攻撃する",
              "スキルレベル１につき戦闘ごとに１回まで");
        // Has its own list instead of limitedTech because the second extra blow raises the cost
        // from 5 to 8. The other numbers are the same.
        Skill(4, "三叉", {kCombat, kSkillUseLimited, 150, kTech, 8, 0, 1, 0}, "【発動条件】物理攻撃のとき、技で判定",
              "【効　　果】続けてさらに二度攻撃する", "スキルレベル１につき戦闘ごとに１回まで");
        // The magical counterpart of skill 0: the same numbers, but rolled on knowledge instead of
        // technique.
        Skill(5, "暴魔", {kCombat, kSkillUseUnlimited, 150, kKnow, 3, 1, 0, 0}, "【発動条件】魔法攻撃のとき、知識で判定",
              "【効　　果】魔力にレベル分を上乗せする", "レベルが高いほど発動しやすく、威力も増す");
        Skill(6, "連魔", {kCombat, kSkillUseLimited, 150, kKnow, 6, 0, 1, 0}, "【発動条件】魔法攻撃のとき、知識で判定",
              "【効　　果】続けてもう一度魔法で攻撃する", "スキルレベル１につき戦闘ごとに１回まで");
        Skill(7, "人殺", slayer, "【発動条件】人間を攻撃したとき、技と知識で判定", "【効　　果】人間に与える傷が大きくなる",
              "スキルレベル１２で傷は二倍になる");
        Skill(8, "妖殺", slayer, "【発動条件】妖魔を攻撃したとき、技と知識で判定", "【効　　果】妖魔に与える傷が大きくなる",
              "スキルレベル１２で傷は二倍になる");
        Skill(9, "魔狩", slayer, "【発動条件】魔族を攻撃したとき、技と知識で判定", "【効　　果】魔族に与える傷が大きくなる",
              "スキルレベル１２で傷は二倍になる");
        Skill(10, "粉砕", slayer, "【発動条件】機械を攻撃したとき、技と知識で判定", "【効　　果】機械に与える傷が大きくなる",
              "スキルレベル１２で傷は二倍になる");
        Skill(11, "解呪", slayer, "【発動条件】不死を攻撃したとき、技と知識で判定", "【効　　果】不死に与える傷が大きくなる",
              "スキルレベル１２で傷は二倍になる");
        // Skills 12 to 17 stand in the order of the ailments 0 to 5 in g_statusTable, so 12 goes
        // with poison and 17 with charm. The last number is the threshold of the build-up that the
        // text describes, from 4 for frost to 9 for stone and charm.
        Skill(12, "毒撃", {kCombat, kSkillUseStatus, 150, kBoth, 4, 1, 1, 5}, "【発動条件】攻撃のとき、技と知識で判定",
              "【効　　果】相手に毒を溜め、溜まりきると猛毒にする", "レベルが高いほど少ない回数で効く");
        Skill(13, "痺撃", {kCombat, kSkillUseStatus, 150, kBoth, 4, 1, 1, 8}, "【発動条件】攻撃のとき、技と知識で判定",
              "【効　　果】相手にしびれを溜め、溜まりきると麻痺させる", "レベルが高いほど少ない回数で効く");
        Skill(14, "石眼", {kCombat, kSkillUseStatus, 150, kBoth, 5, 1, 1, 9}, "【発動条件】攻撃のとき、技と知識で判定",
              "【効　　果】にらみを重ね、溜まりきると石化させる", "レベルが高いほど少ない回数で効く");
        Skill(15, "凍撃", {kCombat, kSkillUseStatus, 150, kBoth, 4, 1, 1, 4}, "【発動条件】攻撃のとき、技と知識で判定",
              "【効　　果】冷気を溜め、溜まりきると凍傷にする", "レベルが高いほど少ない回数で効く");
        Skill(16, "封魔", {kCombat, kSkillUseStatus, 150, kBoth, 5, 1, 1, 6}, "【発動条件】攻撃のとき、技と知識で判定",
              "【効　　果】呪いを溜め、溜まりきると魔法を封じる", "レベルが高いほど少ない回数で効く");
        Skill(17, "魅眼", {kCombat, kSkillUseStatus, 150, kBoth, 6, 1, 1, 9}, "【発動条件】攻撃のとき、技と知識で判定",
              "【効　　果】まなざしを重ね、溜まりきると魅了する", "レベルが高いほど少ない回数で効く");
        Skill(18, "先制", {kCombat, kSkillUseLimited, 150, kTech, 6, 0, 1, 0}, "【発動条件】攻撃を受けるとき、技で判定",
              "【効　　果】相手より先に攻撃をしかける", "スキルレベル１につき戦闘ごとに１回まで");
        Skill(19, "受身", {kCombat, kSkillUseUnlimited, 175, kTech, 3, 1, 0, 0},
              "【発動条件】物理攻撃を受けるとき、技で判定", "【効　　果】守りをレベル分だけ固める",
              "レベルが高いほど発動しやすく、守りも固い");
        Skill(20, "見切", limitedTech, "【発動条件】攻撃を受けるとき、技で判定", "【効　　果】攻撃を完全に見切ってかわす",
              "スキルレベル１につき戦闘ごとに１回まで");
        // Power is the factor on the level. At level 4 the text's rule adds 4 x 3 = 12 to the
        // defence, where skill 19 with power 1 adds 4.
        Skill(21, "鉄壁", {kCombat, kSkillUseUnlimited, 175, kTech, 5, 3, 0, 0},
              "【発動条件】物理攻撃を受けるとき、技で判定", "【効　　果】守りをレベルの三倍だけ固める",
              "レベルが高いほど発動しやすく、守りも固い");
        Skill(22, "障壁", {kCombat, kSkillUseUnlimited, 175, kKnow, 3, 1, 0, 0},
              "【発動条件】魔法攻撃を受けるとき、知識で判定", "【効　　果】魔法への守りをレベル分だけ固める",
              "レベルが高いほど発動しやすく、守りも固い");
        Skill(23, "物無", limitedTech, "【発動条件】物理攻撃を受けるとき、技で判定",
              "【効　　果】物理攻撃の傷を０にする", "スキルレベル１につき戦闘ごとに１回まで");
        Skill(24, "精無", {kCombat, kSkillUseLimited, 150, kKnow, 5, 0, 1, 0},
              "【発動条件】状態異常の攻撃を受けるとき、知識で判定", "【効　　果】状態異常を寄せつけない",
              "スキルレベル１につき戦闘ごとに１回まで");
        Skill(25, "魔無", {kCombat, kSkillUseLimited, 150, kKnow, 5, 0, 1, 0},
              "【発動条件】魔法攻撃を受けるとき、知識で判定", "【効　　果】魔法攻撃の傷を０にする",
              "スキルレベル１につき戦闘ごとに１回まで");
        Skill(26, "反撃", {kCounterCategory, kSkillUseLimited, 150, kBoth, 5, 0, 1, 0},
              "【発動条件】攻撃を受けて倒れなかったとき", "【効　　果】すかさず攻撃し返す", "スキルレベル１につき戦闘ごとに１回まで");
        // The two revivals have the highest base chance in the table, 250. They share all their
        // numbers except the cost, 8 here and 12 for the full recovery of skill 28.
        Skill(27, "再生", {kRevival, kSkillUseLimited, 250, kBoth, 8, 0, 1, 0}, "【発動条件】倒されたとき、技と知識で判定",
              "【効　　果】ＨＰ１で立ち上がる（封魔の間は働かない）", "スキルレベル１につき戦闘ごとに１回まで");
        Skill(28, "復活", {kRevival, kSkillUseLimited, 250, kBoth, 12, 0, 1, 0},
              "【発動条件】倒されたとき、技と知識で判定", "【効　　果】ＨＰが全快して立ち上がる（封魔の間は不可）",
              "スキルレベル１につき戦闘ごとに１回まで");
        // The factor of five stands in the text alone, as the power here is 0. Editing this record
        // therefore does not change how much is healed, and a change of the rule needs the text
        // changed with it.
        Skill(29, "気功", {kRegeneration, kSkillUseUnlimited, 0, kBoth, 4, 0, 0, 0},
              "【発動条件】自分の番が来たとき（封魔の間は不可）", "【効　　果】ＨＰをレベルの五倍だけ回復する",
              "レベルが高いほど回復量が増える");
        Skill(30, "回復", {kRegeneration, kSkillUseUnlimited, 0, kBoth, 4, 0, 0, 0},
              "【発動条件】戦闘中のコマンド「回復」で使う", "【効　　果】仲間のＨＰを回復する。ＳＰをレベル分使う",
              "スキルレベル９になると倒れた仲間も起こせる");
        Skill(31, "素質", {kReward, kSkillUseUnlimited, 0, kNoStat, 5, 0, 0, 0}, "【発動条件】敵を倒したとき",
              "【効　　果】得られる経験値が増える", "レベルが高いほど多く増える");
        Skill(32, "幸運", {kReward, kSkillUseUnlimited, 0, kNoStat, 5, 0, 0, 0}, "【発動条件】敵を倒したとき",
              "【効　　果】得られるお金が増える", "レベルが高いほど多く増える");
        Skill(33, "開錠", {kOther, kSkillUseUnlimited, 0, kNoStat, 4, 0, 0, 0},
              "【発動条件】鍵の掛かった宝箱を調べたとき", "【効　　果】鍵がなくても錠を外せる",
              "仲間の誰かが錠と同じレベル以上なら開く");

        Trait(34, "罠避", 3, "【効　　果】罠の気配に敏い、用心深い性分");
        Trait(35, "交渉", 3, "【効　　果】口がうまく、人との駆け引きに長ける");
        Trait(36, "転移", 3, "【効　　果】迷宮の抜け道を嗅ぎ分ける勘");
        Trait(37, "背水", 3, "【効　　果】追いつめられるほど腹がすわる");
        Trait(38, "骨断", 3, "【効　　果】肉を切らせて骨を断つ覚悟");
        Trait(39, "虎穴", 3, "【効　　果】危険の中にこそ飛びこむ度胸");
        Trait(40, "覚醒", 3, "【効　　果】眠れる力を秘めた器");
        Trait(41, "暴走", 3, "【効　　果】一度火がつくと止まらない気性");
        Trait(42, "断絶", 3, "【効　　果】迷いを断ち切る強い意志");
        Trait(43, "予知", 3, "【効　　果】胸騒ぎがよく当たる");
        Trait(44, "骨頂", 3, "【効　　果】ここぞという時に本領を発揮する");
        Trait(45, "気骨", 3, "【効　　果】何があっても筋を曲げない");
        Trait(46, "抗体", 3, "【効　　果】病にも毒にも負けない丈夫な体");
        Trait(47, "秘孔", 3, "【効　　果】急所を知りつくした手さばき");
        Trait(48, "初見", 3, "【効　　果】初めての相手にも臆さない");
        Trait(49, "速攻", 3, "【効　　果】考えるより先に体が動く");
        Trait(50, "百中", 3, "【効　　果】狙った的を外さない集中力");
        Trait(51, "神速", 3, "【効　　果】目にもとまらぬ身のこなし");
        Trait(52, "鋼錬", 3, "【効　　果】武具の手入れを欠かさない几帳面さ");
        Trait(53, "魔錬", 3, "【効　　果】魔力の流れを読む感覚");
        Trait(54, "装合", 3, "【効　　果】どんな装備もすぐに使いこなす");
        Trait(55, "錬装", 3, "【効　　果】古い武具の癖を見抜く目");
        // Skills 56 to 60 hold the same zeros as a trait but cost 4 instead of 3. They call Skill
        // because each one names its own trigger.
        Skill(56, "戒律", {kOther, kSkillUseUnlimited, 0, kNoStat, 4, 0, 0, 0}, "【発動条件】敵の攻撃で傷を負ったとき",
              "【効　　果】気を引きしめ、体調が少し上がる", "スキルレベル１から働く");
        Skill(57, "温和", {kOther, kSkillUseUnlimited, 0, kNoStat, 4, 0, 0, 0}, "【発動条件】戦闘に勝ったとき",
              "【効　　果】ほかの仲間の体調が少し上がる", "スキルレベル１から働く");
        Skill(58, "合理", {kOther, kSkillUseUnlimited, 0, kNoStat, 4, 0, 0, 0}, "【発動条件】弱点の属性で攻撃したとき",
              "【効　　果】弱点を突いた傷がさらに大きくなる", "スキルレベル１から働く");
        Skill(59, "奔放", {kOther, kSkillUseUnlimited, 0, kNoStat, 4, 0, 0, 0}, "【発動条件】体調が元に戻るとき",
              "【効　　果】いつもより少し良い体調から始まる", "スキルレベル１から働く");
        Skill(60, "協調", {kOther, kSkillUseUnlimited, 0, kNoStat, 4, 0, 0, 0}, "【発動条件】攻撃のとき",
              "【効　　果】立っている仲間ひとりにつき傷が５％増す", "スキルレベル１から働く");
        Trait(61, "天才", 3, "【効　　果】何事もすぐに身につける才");
        Trait(62, "反骨", 3, "【効　　果】強い者にほど立ち向かう気概");
        Trait(63, "可憐", 3, "【効　　果】守ってあげたくなる可憐さ");
        Trait(64, "妖艶", 3, "【効　　果】人を惑わす妖しい魅力");
        Trait(65, "薄命", 3, "【効　　果】どこか儚げな影をまとう");
        Trait(66, "豪胆", 3, "【効　　果】ものに動じない太い肝");
        Trait(67, "正義", 3, "【効　　果】弱きを助けずにはいられない心");
        Trait(68, "廃人", 3, "【効　　果】何かに没頭すると寝食を忘れる");
        Trait(69, "冷静", 3, "【効　　果】どんな時も落ち着いている");
        Trait(70, "博識", 3, "【効　　果】古い言い伝えにまで通じている");
        Trait(71, "慧眼", 3, "【効　　果】物事の本質を見抜く目");
        Trait(72, "負嫌", 3, "【効　　果】負けず嫌いで、あきらめが悪い");
        Trait(73, "主役", 3, "【効　　果】なぜか物語の中心にいる");
    }
};

const char* SkillName(int nSkill) {
    // Numbers outside the table, such as -1, give an empty string, so a caller can print the
    // result without a null check.
    if (nSkill < 0 || nSkill >= kSkillCount) return "";
    // Points into the table itself, so the caller must not free it, and it stays valid as long as
    // the program runs.
    return g_skillTable[nSkill].szName;
}

// Fills the table once at start-up; the equip messages then name skills from it.
struct Build {
    Build() {
        // Constructing this object is what fills the table. It comes before the pointer is set, so
        // that a name asked for through the pointer is already there.
        Table table;
        g_pfnGetSkillName = SkillName;
    }
} s_build;

}  // namespace
