// The scenario hub's and the town's scene events and messages: the chapters' and side stories'
// scenes, and the places of モルヴェンハル. Each scene shows its band, tells its messages and
// returns to the list it was started from.
#include <initializer_list>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/facilities.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "data/stats.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

// Scene backgrounds (bands of the background sheet).
const int kBandGuild = kRegionGuildHall.rect.top;
const int kBandChapel = kRegionChapel.rect.top;
const int kBandStreet = kRegionNightStreet.rect.top;
const int kBandLabyrinth = kRegionLabyrinthDepths.rect.top;
const int kBandMarket = kRegionRollMarketByDay.rect.top;

// Where a scene returns: the two hub lists, the town select, or the hub's main menu (which
// starts afresh: no list is resumed after it).
const int kBackToStory = 1;
const int kBackToFree = 2;
const int kBackToTown = 0;
const int kBackToHubMenu = 10;

// A scene: its band, the staging words before the messages (music, a shake, a wait), the
// messages, and the way back.
void Scene(ContentSet& set, int bank, int facility, int band, int back, std::initializer_list<int> messages,
           std::initializer_list<int> staging = {}) {
    int index = HubSceneIndex(facility);
    if (bank < 0 || bank >= kSceneBanks || index < 0 || index >= kSceneIndices) return;
    EventRecord& r = set.sceneEvents[bank][index];
    r.nId = index;
    r.nPresent = 1;
    int words[kScriptPageWords] = {};
    int n = 0;
    words[n++] = kBackground;
    words[n++] = band;
    words[n++] = 2;
    for (int w : staging) words[n++] = w;
    words[n++] = kMessage;
    for (int m : messages) words[n++] = m;
    words[n++] = kMessageEnd;
    words[n++] = kEnd;
    words[n++] = back;
    for (int i = 0; i < n; ++i) r.nScript[i] = words[i];
}

// A scene with a script of its own instead of the plain band-messages-end form.
void SceneScript(ContentSet& set, int bank, int facility, std::initializer_list<int> words) {
    int index = HubSceneIndex(facility);
    if (bank < 0 || bank >= kSceneBanks || index < 0 || index >= kSceneIndices) return;
    EventRecord& r = set.sceneEvents[bank][index];
    r.nId = index;
    r.nPresent = 1;
    SetScript(r, words);
}

const int kUnitKnight = 11;     // ガルヴァン
const int kFacilityLetter = 85;  // the sister's letter

void StoryScenes(ContentSet& set) {
    const int B = kHubSceneBankStory;
    Message(set, 700, -1, 0, 0,
            "ギルドの受付嬢が、古い封筒を差し出した。",
            "「お姉さんが出発の前に預けていったものです」",
            "見覚えのある、少し右上がりの文字。",
            "『迷宮の底で、誰かが呼んでいる気がするの。",
            "　確かめたら、すぐに帰るから。』",
            "手紙は、そこで終わっていた。");
    Message(set, 701, -1, 0, 0,
            "騎士ガルヴァンは杯を置き、静かに語りだした。",
            "「あいつは強かった。だが、優しすぎた」",
            "",
            "「深い階で、迷子の妖魔を助けに戻ってな。",
            "　それきり、隊とははぐれてしまった」",
            "「あの目は、お前とよく似ている」");
    Scene(set, B, 89, kBandGuild, kBackToStory, {701});
    // The knight walks the first floors with the party for a while; the letter's scene sends
    // him back to the guild.
    Message(set, 711, -1, 0, 0,
            "ガルヴァン「浅い階の歩き方くらいは",
            "　教えてやろう。しばらく同行させてもらうぞ」");
    Message(set, 712, -1, 0, 0, "ガルヴァンが仲間に加わった！");
    // He also sends the party to the armour shop, which opens here.
    Message(set, 715, -1, 0, 0,
            "ガルヴァン「防具屋には話を通しておいた。",
            "　深く潜る前に、守りを固めておけ」");
    Message(set, 716, -1, 0, 1, "防具屋「鱗と革」に行けるようになった");
    SceneScript(set, B, 89,
                {kPlayMidi, kMidiGuild, 1,
                 kBackground, kBandGuild, 2,
                 kMessage, 701, 711, kMessageEnd,
                 kReturnOrJoin, kUnitKnight,
                 kMessage, 712, 715, kMessageEnd,
                 kProgressWord, kProgressFacility, kFacilityArmourShop, 1,
                 kMessage, 716, kMessageEnd,
                 kProgressWord, kProgressFacility, kFacilityLetter, 1,
                 kEnd, kBackToStory});
    Message(set, 713, -1, 0, 0,
            "ガルヴァン「手紙を受け取ったなら、俺の役目は",
            "　ここまでだ。ここから先は、お前たちの旅だ」",
            "「ギルドで待っている。必ず戻ってこい」");
    Message(set, 714, -1, 0, 0, "ガルヴァンがパーティから外れた。");
    // The letter names the old bookshop where the sister bought her tomes; it opens here.
    Message(set, 717, -1, 0, 9,
            "＃＃＃「月読文庫……町はずれの古書店ね。",
            "　特異書を扱ってる店よ。のぞいてみましょ」");
    Message(set, 718, -1, 0, 1, "魔導書店「月読文庫」に行けるようになった");
    SceneScript(set, B, kFacilityLetter,
                {kPlayMidi, kMidiLetter, 1, kWait, 20,
                 kBackground, kBandGuild, 2,
                 kMessage, 700, 717, kMessageEnd,
                 kProgressWord, kProgressFacility, kFacilityBookShop, 1,
                 kMessage, 718, kMessageEnd,
                 kIfCondition, kConditionRosterHas, kUnitKnight, 0, 0, 0,
                 kEnd, kBackToStory,
                 kLabelIfCondition,
                 kMessage, 713, kMessageEnd,
                 kMembersLeave, kUnitKnight,
                 kMessage, 714, kMessageEnd,
                 kEnd, kBackToStory});
    Message(set, 706, -1, 0, 0,
            "誰も戻らなかったという、深層への大階段。",
            "仲間たちは、それぞれの武器を確かめた。",
            "ホルテンシオ「行こう。みんなで帰るために」");
    Scene(set, B, 107, kBandLabyrinth, kBackToStory, {706});
    Message(set, 707, -1, 0, 0,
            "一歩進むたびに、背後の通路が形を変える。",
            "そして、重い足音がついてくる。",
            "振り向いてはいけない。走れ。");
    Scene(set, B, 108, kBandLabyrinth, kBackToStory, {707});
    Message(set, 708, -1, 0, 0,
            "霧の向こうに、ゆらめく館の門が見える。",
            "門の前に、黒い鎧の将が立ちはだかった。",
            "「この先は、王の眠りを守る館。",
            "　人の子が踏み入ってよい場所ではない」");
    Scene(set, B, 109, kBandLabyrinth, kBackToStory, {708});
    Message(set, 709, -1, 0, 0,
            "館の扉が、音もなく開いた。",
            "中は、町の広場とそっくりの景色だった。",
            "ただ、どこにも人の気配がない。",
            "ここに入れば、しばらく町へは戻れない。");
    Scene(set, B, 110, kBandLabyrinth, kBackToStory, {709});
    Message(set, 710, -1, 0, 0,
            "封印の間の奥で、古の王がゆっくりと目を開く。",
            "「よくぞ来た。姉と同じ目をした若者よ」",
            "すべての答えは、この先にある。");
    Scene(set, B, 111, kBandLabyrinth, kBackToStory, {710});
}

const int kUnitArenaWolf = 108;    // めいきゅうオオカミ
const int kUnitArenaBandit = 110;  // まよいの野盗
const int kUnitHero = 32;
const int kMarkArenaPrize = 14;    // done once the arena's prize was given

void FreeScenes(ContentSet& set) {
    const int B = kHubSceneBankFree;
    // The arena: a fight against the upper floors' beasts and a bandit, fought on 地下2階's
    // ground; the first win earns a lasting prize.
    Message(set, 720, -1, 0, 0,
            "ギルド裏の闘技場に、腕自慢が集まっている。",
            "闘技場の主「新入り、一勝負どうだ？",
            "　初めて勝てば、とっておきの賞品をやろう」");
    Message(set, 728, -1, 0, 0, "挑戦する", "やめておく");
    Message(set, 729, -1, 0, 0, "闘技場の主「やるじゃねえか！",
            "　賞品は、わしの秘伝の鍛え方だ」",
            "ホルテンシオの最大ＨＰが１０上がった！");
    Message(set, 730, -1, 0, 0, "闘技場の主「いい腕だ。また来な」");
    Message(set, 731, -1, 0, 0, "今日は見物だけにしておこう。",
            "いつか、この輪の中で勝ってみせる。");
    SceneScript(set, B, 50,
                {kBackground, kBandStreet, 2,
                 kMessage, 720, kMessageEnd,
                 kChoice2, 728,
                 kChoiceFirst,
                 kBattle, kUnitArenaWolf, kUnitArenaBandit, kUnitArenaWolf, -1, -1, -1, -1, -1, -1, kMapB2,
                 kIfSavedDone, kMarksMap, kMarkArenaPrize, 1,
                 kMessage, 729, kMessageEnd,
                 kRaiseStat, kUnitHero, kStatHp, 10, 0,
                 kSetState, kMarksMap, kMarkArenaPrize, 0, 1, kStateDone,
                 kEnd, kBackToFree,
                 kLabelIfSavedDone,
                 kMessage, 730, kMessageEnd, kEnd, kBackToFree,
                 kChoiceSecond,
                 kMessage, 731, kMessageEnd, kEnd, kBackToFree});
    // The training and the small stories are in content/side_stories.cpp.
    Message(set, 725, -1, 0, 0,
            "王の紋章が、手の中で熱を帯びる。",
            "迷宮のさらに下、館の先へと続く道がある。",
            "それは、王の中の王への道。",
            "覚悟のある者だけが、進むことを許される。");
    // 725 opens the road's own scene (content/kings_road.cpp).
}

// A place the story opens for one visit: its scene closes it, and the tavern opens again.
void OneVisitPlace(ContentSet& set, int facility, int message) {
    SceneScript(set, kHubSceneBankTown, facility,
                {kBackground, kBandStreet, 2,
                 kMessage, message, kMessageEnd,
                 kProgressWord, kProgressFacility, facility, 0,
                 kProgressWord, kProgressFacility, kFacilityTavern, 1,
                 kEnd, kBackToTown});
}

void TownScenes(ContentSet& set) {
    const int B = kHubSceneBankTown;
    Message(set, 740, kMireilleSmiling, kFaceMireille, 0,
            "「冒険者ギルドへようこそ！」",
            "「受付のミレイユです。依頼は掲示板に、",
            "　迷宮の情報も、ここに集まってきますよ」",
            "「お姉さんの手がかり、きっと見つかります」");
    Scene(set, B, 1, kBandGuild, kBackToTown, {740});
    Message(set, 741, -1, 0, 0,
            "ステンドグラスの光が、床に色を落としている。",
            "セシリア「旅の無事を、お祈りしますね」",
            "静かな祈りの光に、傷も疲れも癒えていく。");
    Scene(set, B, 2, kBandChapel, kBackToTown, {741}, {kHealParty});
    Message(set, 742, -1, 0, 0,
            "灯火亭は、今夜も冒険者でにぎわっている。",
            "「十階の機械を見たって？　ほらを吹くな」",
            "「いや、本当に動いたんだって！」",
            "温かいスープが、冷えた体にしみた。");
    Scene(set, B, 18, kBandStreet, kBackToTown, {742});
    Message(set, 743, -1, 0, 0,
            "ランプの灯る石畳の広場。",
            "行商人の呼び声と、子どもたちの笑い声。",
            "この町は、迷宮とともに生きている。");
    OneVisitPlace(set, 19, 743);
    Message(set, 744, -1, 0, 0,
            "見張り塔の上から、町じゅうが見渡せる。",
            "老兵ボルク「迷宮の口は、今夜も静かじゃ」",
            "「静かなうちに、よく休んでおくことじゃな」");
    OneVisitPlace(set, 21, 744);
    Message(set, 745, -1, 0, 0,
            "古井戸をのぞきこむと、冷たい風が吹き上げた。",
            "かすかに、水の流れる音がする。",
            "井戸の底は、迷宮につながっているのだろうか。");
    OneVisitPlace(set, 22, 745);
    Message(set, 746, -1, 0, 0,
            "名もない墓標が、静かに並んでいる。",
            "迷宮で倒れた冒険者たちが眠る場所だ。",
            "ホルテンシオは、そっと手を合わせた。");
    OneVisitPlace(set, 23, 746);
    Message(set, 747, -1, 0, 0,
            "城壁の門の外には、長い街道が続いている。",
            "この道を来た日のことを思い出す。",
            "ホルテンシオ「姉さんを見つけるまで帰らない」");
    OneVisitPlace(set, 25, 747);
    // Up the great hall's stairs into the town, and on to the hub's main menu, from where the
    // town, the story and the free scenarios are all one choice away.
    Message(set, 748, -1, 0, 0,
            "大広間の南の石段を上がると、",
            "町の広場に出た。",
            "ギルドで、次の行き先を決めよう。");
    SceneScript(set, B, kTownWayUpScene,
                {kBackground, kBandMarket, 2,
                 kMessage, 748, kMessageEnd,
                 kEnd, kBackToHubMenu});
}

}  // namespace

void BuildHubContent(ContentSet& set) {
    StoryScenes(set);
    FreeScenes(set);
    TownScenes(set);
}
