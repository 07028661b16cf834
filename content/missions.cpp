/*
 * Builds two parallel tables, list rows and help pages, where one index means the same mission in
 * both. Line and Help each fill one zeroed record from string literals, and the Tables constructor
 * calls them row by row. Both accessors go through Get, so the first call to either builds both
 * tables and later calls return the same storage.
 */
#include "content/missions.h"

#include <cstring>

#include "content/content_text.h"

namespace {

template <size_t A, size_t B, size_t C>
MissionLine Line(const char (&title)[A], const char (&open)[B], const char (&done)[C]) {
    MissionLine m;
    std::memset(&m, 0, sizeof m);
    SetText(m.szTitle, title);
    SetText(m.szOpen, open);
    SetText(m.szDone, done);
    m.nColour = 255;
    return m;
}

template <size_t G, size_t... N>
MissionHelp Help(const char (&grade)[G], const char (&... lines)[N]) {
    static_assert(sizeof...(N) <= kMissionHelpLines, "a help page holds ten lines");
    // N counts the closing zero byte, so 81 admits 80 bytes of text.
    CONTENT_TEXT_FITS(((N <= 81) && ...), "a help line holds 80 bytes");
    MissionHelp h;
    // The zeros end a full 80-byte line, where strncpy writes no terminator, and leave unused
    // lines empty: a page given three lines has rows 3 to 9 blank.
    std::memset(&h, 0, sizeof h);
    SetText(h.szGrade, grade);
    // The fold copies left to right, so i numbers the lines in argument order.
    int i = 0;
    ((std::strncpy(h.szLines[i++], lines, 80)), ...);
    return h;
}

struct Tables {
    MissionLine lines[kMissionCount];
    MissionHelp helps[kMissionCount];
    Tables()
        : lines{Line("階層到達", "未", "到達済み"),
                Line("ゴールドボックス", "未", "獲得済み"),
                Line("凶暴個体数", "残り ＠ 体", "全撃破済み"),
                Line("フロアボス", "未", "撃破済み"),
                Line("フロアチェイサー", "未", "撃破済み"),
                Line("シークレットストレンジャー", "未", "撃破済み")},
          helps{Help("Ｄ", "階層へ到達したかを確認できる", "階層の階段へ到達することでミッションクリアとなる",
                     "次回から階層情報を閲覧することができるようになる"),
                Help("Ｃ", "階層で発見できる黄金の宝箱のこと", "レアアイテムが入っていることが多い",
                     "１度ゲットすると２回目からは通常の宝箱となる"),
                Help("Ｂ", "階層に棲息する凶暴化したモンスターのこと", "通常のモンスターに混じって出現する",
                     "通常のモンスターよりも報酬は倍以上だが", "凶暴で並みの冒険者では太刀打ちできない",
                     "個体数を残り 0 体にすることで", "階層への直接移動が可能となる"),
                Help("Ａ", "階層の階段に待ち構えるボスモンスターのこと", "討伐しなければその先に進むことができない",
                     "数多の冒険者が最下層へ辿り着けない原因のひとつ"),
                Help("Ｓ", "階層を徘徊する追跡者のこと", "階層に冒険者が入り込むと",
                     "その匂いを嗅ぎつけて徐々に接近して来る", "フロアボスも彼らの徘徊する階層には近づかない",
                     "遭遇してしまったら迷わず逃げよう", "でなければ行方不明者のリストに", "記されることになるだろう……"),
                Help("Ｓ", "階層で極稀にお目にかかれる異邦生物のこと", "その発見例の少なさから",
                     "もはや伝説とされてしまっている", "１０年前に通常モンスターの中に",
                     "まぎれて出現したことがあるという……")} {}
};

const Tables& Get() {
    static const Tables tables;
    return tables;
}

}  // namespace

const MissionLine (&MissionLines())[kMissionCount] { return Get().lines; }

const MissionHelp (&MissionHelps())[kMissionCount] { return Get().helps; }
