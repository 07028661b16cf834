// The facility table: what the scenario hub and the town select list and start.
//
// Main story (category 1) leads down 月蝕の迷宮 chapter by chapter; free scenarios (category 2)
// are side stories and training; the town (category 3) holds the places of モルヴェンハル.
// Scenes live in the hub's scene banks (content/hub_content.cpp builds them).
#include "content/facilities.h"

#include "content/content_text.h"

#include <cstring>

#include "content/floors.h"
#include "content/shops.h"
#include "frame/frame_step.h"

namespace {

// Zeroed until the first FacilityTable call runs Build. A record's index is its id.
FacilityRecord g_table[kFacilityCount];

// The start of a record: every int -1, the texts empty.
FacilityRecord& Begin(int id, int category) {
    // The id is not checked, so it must lie below kFacilityCount. Clearing the whole record lets a
    // later call replace an earlier entry without leaving traces of it, which Build relies on.
    FacilityRecord& r = g_table[id];
    std::memset(&r, 0, sizeof r);
    r.nId = id;
    r.nCategory = category;
    r.nEventScene = r.nEventStep = -1;
    r.nReserved240[0] = r.nReserved240[1] = -1;
    r.nDestScreen = kScreenNone;
    r.nDungeon = r.nStartX = r.nStartY = -1;
    r.nReserved264[0] = r.nReserved264[1] = -1;
    r.nShopId = -1;
    return r;
}

// Returns the record it was given, so a call can wrap Begin and its result can be filled further.
// The array sizes let SetText check each text against its field; an empty line is passed as "".
template <size_t A, size_t B, size_t C, size_t D>
FacilityRecord& Texts(FacilityRecord& r, const char (&name)[A], const char (&line1)[B],
                      const char (&line2)[C], const char (&line3)[D]) {
    SetText(r.szName, name);
    SetText(r.szDescription[0], line1);
    SetText(r.szDescription[1], line2);
    SetText(r.szDescription[2], line3);
    return r;
}

// The hub's scene of a record: one bank per category, the index from the id.
int SceneBankOf(int category) {
    // Any category other than the main story and the free scenarios falls through to the town's
    // bank.
    return category == kFacilityMainStory ? kHubSceneBankStory
           : category == kFacilityFreeScenario ? kHubSceneBankFree : kHubSceneBankTown;
}

// The bank comes from the category and the index from the id, so the two must match: id 103 in the
// main story gives the story bank at index 23, but the same id filed under the town would point at
// index 23 of the town's bank.
template <size_t A, size_t B, size_t C, size_t D>
void Scene(int id, int category, const char (&name)[A], const char (&l1)[B], const char (&l2)[C],
           const char (&l3)[D]) {
    FacilityRecord& r = Texts(Begin(id, category), name, l1, l2, l3);
    r.nDestScreen = kScreenEventScene;
    r.nEventScene = SceneBankOf(category);
    r.nEventStep = HubSceneIndex(id);
}

// Looks up where the party starts on the map instead of taking a position from the caller. If no
// start cell names the map, the record keeps its texts but has no destination screen, and its
// dungeon and position stay -1.
template <size_t A, size_t B, size_t C, size_t D>
void Dungeon(int id, int category, int map, const char (&name)[A], const char (&l1)[B],
             const char (&l2)[C], const char (&l3)[D]) {
    FacilityRecord& r = Texts(Begin(id, category), name, l1, l2, l3);
    // The loop does not stop at a match, so if a map has several start cells the last one in the
    // list counts. A cell at column 12, row 7 is stored as -12, -7.
    for (int i = 0; i < g_nMapStartCellCount; ++i) {
        if (g_mapStartCells[i].nMap != map) continue;
        r.nDestScreen = kScreenDungeon;
        r.nDungeon = map;
        // The position words hold the negated cell of the party.
        r.nStartX = -g_mapStartCells[i].nColumn;
        r.nStartY = -g_mapStartCells[i].nRow;
    }
}

// Files the record under the town whatever the shop is. The facility id and the shop id are
// separate numbers: the first picks the table row, the second the stock to open.
template <size_t A, size_t B, size_t C, size_t D>
void Shop(int id, int shop, const char (&name)[A], const char (&l1)[B], const char (&l2)[C],
          const char (&l3)[D]) {
    FacilityRecord& r = Texts(Begin(id, kFacilityTown), name, l1, l2, l3);
    r.nDestScreen = kScreenShop;
    r.nShopId = shop;
}

// Sets texts only, so the destination stays kScreenNone and the entry leads nowhere.
template <size_t A, size_t B, size_t C, size_t D>
void Placeholder(int id, int category, const char (&name)[A], const char (&l1)[B],
                 const char (&l2)[C], const char (&l3)[D]) {
    Texts(Begin(id, category), name, l1, l2, l3);
}

// Works in layers: record 0, then a filler for each other id, then the real entries over the
// filler. The filler loop must come before the entries, or it would wipe them. Ids that no entry
// claims, such as 59, keep category 0 and the filler name.
void Build() {
    // Record 0 fills a list past its entries: every int -1, no name.
    std::memset(&g_table[0], 0xFF, sizeof g_table[0]);
    // The 0xFF fill made every int -1, the id and category included, but it also left the texts
    // without a terminating NUL; clearing them makes them valid empty strings.
    std::memset(g_table[0].szName, 0, sizeof g_table[0].szName);
    std::memset(g_table[0].szDescription, 0, sizeof g_table[0].szDescription);
    for (int id = 1; id < kFacilityCount; ++id)
        Texts(Begin(id, 0), "ＮＯＤＡＴＡ", "", "", "");

    // ---- Main story -------------------------------------------------------------------
    const int S = kFacilityMainStory;
    // Main story ids must lie in 80..129, where HubSceneIndex maps them to 0..49: this one is
    // index 5, and chapter one, id 100, is index 20.
    Scene(85, S, "外伝　姉の手紙",
          "ギルドに預けられていた、姉からの古い手紙。",
          "封を切れば、姉が迷宮へ向かった理由が",
          "少しだけ分かるかもしれない。");
    Scene(89, S, "外伝　古株の騎士",
          "ギルドの古株、騎士ガルヴァンが昔話をする。",
          "かつて姉と同じ隊にいたという彼は、",
          "深い階で何を見たのだろうか。");
    Placeholder(99, S, "Clear!!",
                "月蝕の迷宮の物語は、ここで幕を閉じた。",
                "モルヴェンハルの灯りは、今夜も穏やかだ。", "");
    Scene(100, S, "第一章　迷宮の入口",
            "モルヴェンハルの足元に口を開ける月蝕の迷宮。",
            "姉の足取りを追って、最初の階へ降りよう。",
            "浅い階には冒険者や町の人もいる。");
    Scene(101, S, "第二章　苔むす回廊",
            "湿った苔が石壁をおおう、古い回廊の階。",
            "スライムや獣たちが群れをなしている。",
            "奥の扉の先に、階の主が待つという。");
    Scene(102, S, "第三章　霧の森層",
            "迷宮の中なのに、木々が生い茂る不思議な階。",
            "妖魔たちが霧にまぎれて旅人を惑わせる。",
            "借りを返したいという弓使いの噂がある。");
    Scene(103, S, "第四章　眠れる機械",
          "十階の奥で、古の守護機械が目を覚ました。",
          "敵か、味方か。ドワーフの刻印が光る。", "");
    Scene(104, S, "第五章　封じられた墓所",
          "封印の階に、眠れぬ死者たちがさまよう。",
          "礼拝堂の癒し手が、共に行くと申し出た。", "");
    Scene(105, S, "第六章　姉の足跡",
          "壁に刻まれた印は、たしかに姉のものだ。",
          "姉はこの先へ、ひとりで進んだらしい。", "");
    Scene(106, S, "第七章　魔族の斥候",
          "深層から魔族の斥候が上がってきている。",
          "町に知らせる前に、食い止めなければ。", "");
    Scene(107, S, "第八章　深層への階段",
          "誰も戻らなかったという大階段。",
          "仲間たちと、最後の準備をととのえよう。", "");
    Scene(108, S, "第九章　揺らぐ迷宮",
          "下の階は訪れるたびに形を変えるという。",
          "追跡者の足音が、すぐ後ろに聞こえる。", "");
    Scene(109, S, "第十章　館の門",
          "迷宮の底、霧の向こうに館の門が浮かぶ。",
          "門を守る魔族の将が、剣を抜いた。", "");
    Scene(110, S, "蜃気楼の館",
          "迷宮の下に眠る、幻のような館。",
          "ここに入れば、しばらく町へは戻れない。",
          "すべての準備を終えてから進むこと。");
    Scene(111, S, "終章　封じられし王",
          "封印の奥で、古の王が目を開く。",
          "姉が命をかけて守ったものは何だったのか。", "");

    // ---- Free scenarios -----------------------------------------------------------------
    const int F = kFacilityFreeScenario;
    // Free scenario ids must lie in 50..79 and map to 0..29, so this entry is index 0 of its own
    // bank.
    Scene(50, F, "腕試しの闘技場",
          "ギルド裏の闘技場で、腕自慢が待っている。",
          "勝てば、ちょっとした賞品がもらえるらしい。", "");
    Scene(51, F, "訓練　剣の型",
          "騎士ガルヴァンに、剣の基本を教わる。",
          "攻撃と防御の心得を学ぼう。", "");
    Scene(52, F, "訓練　魔法のいろは",
          "相棒の魔術師による、厳しい魔法講座。",
          "八つの属性と、その相性を覚えよう。", "");
    Scene(53, F, "小話　灯火亭のうわさ",
          "酒場の女将が、迷宮のうわさ話を聞かせてくれる。",
          "役に立つ話も、そうでない話も。", "");
    Scene(54, F, "小話　礼拝堂の鐘",
          "夕暮れに鳴る礼拝堂の鐘には、",
          "古い言い伝えがあるという。", "");
    Scene(55, F, "王都の試験",
          "王都から来た試験官が、冒険者を審査している。",
          "迷宮に置かれた試験札と、旅の備えが評価される。",
          "試験は一度きり。準備を整えてから挑もう。");
    Scene(56, F, "外伝　森への里帰り",
          "エルネが、一度だけ霧の森へ帰りたいという。",
          "妖精の長老が、何かを預けてくれるらしい。", "");
    Scene(57, F, "外伝　機兵の目覚め",
          "ゴルドの体が、ぎしぎしときしんでいる。",
          "十階の工房の炉なら、直せるかもしれない。", "");
    Scene(58, F, "外伝　名工の図面",
          "鉄槌堂の親方が、名工の図面を持っている。",
          "最後の鍛え方を、教えてもらえないだろうか。", "");
    Scene(60, F, "王の中の王への道",
          "王の紋章が、迷宮のさらに下を指し示す。",
          "蜃気楼の館の先、古の王へと続く道。",
          "生半可な腕では、一歩も進めない。");
    Scene(61, F, "小話　迷子の子猫",
          "広場の子どもが、子猫を探して泣いている。",
          "どこかで鳴き声がしないだろうか。", "");
    Scene(62, F, "小話　月夜の見張り塔",
          "見張り塔の老兵は、毎晩迷宮の口を見ている。",
          "彼が見たという、青い光の正体とは。", "");

    // ---- The town -----------------------------------------------------------------------
    const int T = kFacilityTown;
    // Town scenes use ids below 50, and the id itself is the scene index.
    Scene(1, T, "冒険者ギルド",
          "依頼の受付と、冒険者たちの情報交換の場。",
          "受付のミレイユが、いつも笑顔で迎えてくれる。", "");
    Scene(2, T, "礼拝堂",
          "町の人々が祈りをささげる、静かな礼拝堂。",
          "癒し手のセシリアが、旅の無事を祈ってくれる。", "");
    Shop(kFacilityWeaponShop, kShopWeapons, "武器屋「鉄槌堂」",
         "武器を鍛え直す地金や石、盾と籠手の店。",
         "無口な親方が、ひとつひとつ鍛えている。", "");
    Shop(kFacilityArmourShop, kShopArmour, "防具屋「鱗と革」",
         "鎧、兜、靴、指輪。身を守る品がそろう店。",
         "深い階へ行くなら、守りを固めておこう。", "");
    Shop(kFacilityItemShop, kShopItems, "道具屋「灯り屋」",
         "薬草、毒消し、気付け薬。冒険の必需品。",
         "迷宮の中では、補充ができないことも多い。", "");
    Shop(kFacilityBookShop, kShopBooks, "魔導書店「月読文庫」",
         "属性の力を宿す特異書をあつかう古書店。",
         "読めば、新しい特異を会得できるという。", "");
    Scene(18, T, "酒場「灯火亭」",
          "冒険者たちが集まる、にぎやかな酒場。",
          "うわさ話と、温かいスープが名物だ。", "");
    Scene(19, T, "中央広場",
          "ランプの灯る石畳の広場。",
          "行商人や子どもたちで、いつもにぎわっている。", "");
    // The third argument is the map number, not the facility id: the party starts on map 1 at the
    // cell listed for it in g_mapStartCells.
    Dungeon(20, T, 1, "月蝕の迷宮",
            "町の真ん中に口を開ける、五十階の大迷宮。",
            "大広間の階段から、迷宮へ降りる。", "");
    Scene(21, T, "見張り塔",
          "迷宮の口を見下ろす、古い見張り塔。",
          "老兵ボルクが、今夜も番をしている。", "");
    Scene(22, T, "古井戸",
          "もう水の出ない古井戸。",
          "底から冷たい風が吹き上げてくる。", "");
    Scene(23, T, "町はずれの墓地",
          "迷宮で倒れた者たちが眠る墓地。",
          "名もない墓標が、静かに並んでいる。", "");
    Shop(kFacilityMarket, kShopMarket, "露店市場",
         "旅の商人たちが開く、日替わりの露店。",
         "珍しい品が、思わぬ値で並ぶことも。", "");
    Scene(25, T, "城壁の門",
          "モルヴェンハルを囲む城壁の門。",
          "外の街道は、遠い故郷へと続いている。", "");
    FacilityRecord& back = Texts(Begin(199, T), "メインメニューに戻る",
                                 "シナリオ選択のメインメニューに戻ります。", "", "");
    // The only entry here that sets its destination by hand. It needs no scene, dungeon or shop,
    // so those fields keep the -1 from Begin.
    back.nDestScreen = kScreenScenarioHub;
}

}  // namespace

// Ids 0, 50 and 80 all give index 0, so an index means something only together with the bank of
// the same category. Ids below 0 or from 130 up have no scene and give -1, as the return entry 199
// would. Whatever fills the hub's scene banks has to use the same mapping.
int HubSceneIndex(int id) {
    if (id >= 80 && id < 130) return id - 80;  // main story
    if (id >= 50 && id < 80) return id - 50;   // free scenarios
    return id >= 0 && id < 50 ? id : -1;       // town
}

// Returning a reference to the whole array keeps its length in the type, so callers can loop over
// it without a separate count.
const FacilityRecord (&FacilityTable())[kFacilityCount] {
    // Build runs on the first call only, and it reads the map start cells then; changes made to
    // those cells afterwards do not reach the table.
    static const bool built = (Build(), true);
    (void)built;
    return g_table;
}
