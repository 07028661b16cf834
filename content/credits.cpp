// The credits: the game, its people, the team that made it and the tools it is built with,
// with their licences. The cues: the pictures of the journey, from the town at dawn down the
// labyrinth and back to the night over モルヴェンハル.
#include "content/credits.h"

#include "content/content_text.h"
#include "frame/sheet_regions.h"

#include <cstring>

namespace {

// Filled in place by BuildCredits and handed out by CreditTable as a plain pointer, so callers do
// not own it.
CreditLine g_credits[kCreditLineCount];
// Index of the next free row of g_credits; Line moves it on and nothing sets it back.
int g_nCreditsWritten = 0;

template <size_t N>
void Line(CreditKind kind, const char (&text)[N]) {
    // A line past the eightieth is dropped without an error. BuildCredits writes 69, so eleven
    // more fit before lines at the end of the roll start to vanish.
    if (g_nCreditsWritten >= kCreditLineCount) return;
    CreditLine& line = g_credits[g_nCreditsWritten++];
    line.nKind = kind;
    // SetText clears the whole field before it copies. Under g++ a literal longer than 84 bytes
    // with its NUL stops the build; that check needs N, which is why the text comes in as an array
    // reference and not as a pointer.
    SetText(line.szText, text);
}

template <size_t N>
void Title(const char (&text)[N]) { Line(kCreditTitle, text); }
template <size_t N>
void Heading(const char (&text)[N]) { Line(kCreditHeading, text); }
template <size_t N>
void Name(const char (&text)[N]) { Line(kCreditName, text); }
// A note is drawn under the line before it.
template <size_t N>
void Note(const char (&text)[N]) { Line(kCreditNote, text); }

// The order of the calls is the order of the rows. This must run once only, as CreditTable sees
// to: the row counter is not reset here, so a second run would clear the table and then go on
// writing at row 69.
void BuildCredits() {
    // Zero is kCreditEmpty, so rows that no call reaches draw nothing and take no space.
    std::memset(g_credits, 0, sizeof g_credits);
    Title("ホルテンシオ");
    Note("月蝕の迷宮の町　モルヴェンハルの物語");
    Heading("制作");
    Name("ホルテンシオ制作チーム");

    Title("登場人物");
    Name("ホルテンシオ");
    Note("姉をさがしてモルヴェンハルに来た若き剣士");
    Name("リゼル");
    Note("迷宮の古い話にくわしい、口の悪い魔術師");
    Name("ガルヴァン");
    Note("冒険者ギルド「灯火亭」の騎士");
    Name("セシリア");
    Note("町の礼拝堂の修道女");
    Name("ゴルド");
    Note("十階で目を覚ました古の守護機兵");
    Name("ピコ");
    Note("陽気でちゃっかり者の盗賊");
    Name("エルネ");
    Note("恩を返しにきた妖精の射手");
    Name("冒険者");
    Note("ギルドの帳面から生まれた、あなたの仲間");
    Heading("舞台");
    Name("月蝕の迷宮");
    Name("蜃気楼の館");
    Name("王の中の王への道");

    Title("スタッフ");
    Heading("ホルテンシオ制作チーム");
    Name("企画・監督");
    Name("シナリオ・テキスト");
    Name("キャラクター・世界設定");
    Name("プログラム");
    Name("グラフィック・ドット絵");
    Name("音楽・効果音");
    Name("迷宮設計・マップ");
    Name("戦闘バランス調整");
    Name("テストプレイ・品質管理");
    Note("ホルテンシオ制作チームのみんなで作りました");

    Title("使用した道具");
    Heading("ライブラリ");
    Name("SDL2");
    Note("Simple DirectMedia Layer　zlib License");
    Name("SDL2_image");
    Note("zlib License");
    Name("SDL2_mixer");
    Note("zlib License");
    Name("SDL2_ttf");
    Note("zlib License");
    Name("FluidSynth");
    Note("GNU Lesser General Public License 2.1");
    Heading("フォント");
    Name("IPAゴシック・IPA明朝");
    Note("IPAフォントライセンスv1.0　Debian fonts-ipafont");
    Name("モトヤLマルベリ3等幅");
    Note("Apache License 2.0　Debian fonts-motoya-l-maruberi");
    Heading("サウンドフォント");
    Name("TimGM6mb");
    Note("GNU General Public License 2　Debian timgm6mb-soundfont");
    Heading("音楽の書き出し");
    Name("FluidSynth・LAME");
    Note("LAME　GNU Lesser General Public License");
    Heading("開発環境");
    Name("Debian GNU/Linux");
    Name("GCC・Clang・CMake・Ninja");
    Name("GoogleTest・libFuzzer");

    Title("スペシャルサンクス");
    Name("モルヴェンハルの町のみなさん");
    Name("冒険者ギルド「灯火亭」");
    Name("そして、遊んでくれたあなた");

    Title("ありがとうございました");
    // The lines left over stay empty.
}

// The pictures of the background sheet, in the order they are shown.
const SheetRegion kCuePictures[kStaffRollCueCount] = {
    kRegionRollTownAtDawn,  kRegionRollGuildBoard,   kRegionRollLabyrinthGate, kRegionRollUpperHalls,
    kRegionRollFaeForest,   kRegionRollOldWorks,     kRegionRollMarketByDay,   kRegionRollSealedFloors,
    kRegionRollDeepFloors,  kRegionRollMirageMansion, kRegionRollShiftingMaze, kRegionRollKingsRoad,
    kRegionRollSealedThrone, kRegionStreetAtDusk,    kRegionRollBellTower,     kRegionRollEclipseEnds,
    kRegionLabyrinthRock,   kRegionRollRiverside,    kRegionRollRoadAway,      kRegionRollStarrySky,
    kRegionTitleNight,
};

}  // namespace

const CreditLine* CreditTable() {
    // The initialiser of a function-local static runs once, on the first call, even if several
    // threads arrive together; later calls go straight to the return.
    static const bool built = [] {
        BuildCredits();
        return true;
    }();
    (void)built;
    return g_credits;
}

const StaffRollCue* StaffRollCueTable() {
    static StaffRollCue cues[kStaffRollCueCount];
    static const bool built = [] {
        // Only the top edge of each region is kept, since a cue is a band of fixed size. Both
        // unused words are set to -1.
        for (int i = 0; i < kStaffRollCueCount; ++i) cues[i] = StaffRollCue{kCuePictures[i].rect.top, {-1, -1}};
        return true;
    }();
    (void)built;
    return cues;
}
