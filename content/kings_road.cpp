// 王の中の王への道: below the sealed throne a stair leads into a starlit dark, to the first king
// who built the labyrinth and dreams it still. Three halls (the starlit gallery, the old kings'
// tomb, the throne), the labyrinth's echoes of the people and guardians it remembers, and at
// the end the king of kings. His fall is ending B; once the party has walked all fifty shifting
// floors and laid the three strangers to rest, it is the true ending.
//
// Messages: the endings 330..359, the halls' talk 560..579, the road's opening 1600..1624
// (and the hub's 725).
#include "content/kings_road.h"

#include "content/chapters.h"

#include "content/facilities.h"
#include "content/items.h"
#include "content/map_objects.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "data/record_files.h"
#include "frame/frame_step.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

const int kBandRoad = kRegionRollKingsRoad.rect.top;
const int kBandTownAtDawn = kRegionRollTownAtDawn.rect.top;
const int kBandRiverside = kRegionRollRiverside.rect.top;
const int kBandNightStreet = kRegionNightStreet.rect.top;

const int kKingsBattleMusic = kMidiBattle1 + 16;

const Place kRoadStart{4, 3};

// ---- The opening on the hub ----------------------------------------------------------------

// Told once (the crest warms in the hand, the stair below the throne), then straight down.
void RoadOpening(ContentSet& set) {
    Message(set, 1600, kNoFace, 0, 1, "王の中の王への道", "", "――迷宮の底の、さらに下");
    Message(set, 1601, kNoFace, 0, 0, "封印の間の玉座の裏に、",
            "星空のような闇へ下りる階段があった。");
    Message(set, 1602, kCalm, kFaceRizel, 0, "「迷宮を築いた、いちばん最初の王……。",
            "　そんなのが、まだ眠ってるっていうの？」");
    Message(set, 1603, kStrong, kFaceHero, 0, "「確かめよう。迷宮が揺らぎつづける理由も、",
            "　きっとこの先にある」");
    StoreScene(set, kHubSceneBankFree, HubSceneIndex(kFacilityKingsRoad),
               {kIfSavedDone, kMapKingsRoad, kMarkRoadTold, 1,
                kBackground, kBandRoad, 2,
                kPlayMidi, kMidiKingsRoad, 1,
                kMessage, 1600, kMessageEnd,
                kMessage, 725, 1601, 1602, 1603, kMessageEnd,
                kSetState, kMapKingsRoad, kMarkRoadTold, 0, 1, kStateDone,
                kLeave, kScreenDungeon, kMapKingsRoad, -kRoadStart.nColumn, -kRoadStart.nRow,
                kLabelIfSavedDone,
                kLeave, kScreenDungeon, kMapKingsRoad, -kRoadStart.nColumn, -kRoadStart.nRow});
}

// ---- The halls ---------------------------------------------------------------------------------

void RoadTalk(ContentSet& set) {
    Message(set, 560, -1, -1, 0, "王都の民の残響", "「王さまは、星の下で待っておられるの。",
            "　いちばん古くて、いちばん強い王さま」");
    Message(set, 561, -1, -1, 0, "旅の騎士の残響", "「揺らぐ五十の階を歩き、三人の異邦人を",
            "　鎮めた者だけが、王のまことの言葉を聞く」");
    Message(set, 562, -1, -1, 0, "星を数える子の残響", "「ひとつ、ふたつ……星がいっぱい。",
            "　でもね、ここは空じゃなくて迷宮の底なの」");
    Message(set, 563, -1, -1, 0, "星影の番人", "「…………。", "　紋章ヲ持ツ者ヨ。チカラヲ、示セ」");
    Message(set, 564, -1, -1, 0, "ホルテンシオ", "「道をあけてもらう！」");
    Message(set, 565, -1, -1, 0, "古い碑文", "『ここに眠るは、迷宮を築きし王たち。",
            "　最初の王は、いまも玉座にあり』");
    Message(set, 566, -1, -1, 0, "墓守の残響", "「わしは千年、この墓を守ってきた。",
            "　……いや、守っているつもりの影じゃよ」");
    Message(set, 567, -1, -1, 0, "王妃の残響", "「あの方は、ずっと待っているのです。",
            "　迷宮を終わらせてくれる者を」");
    Message(set, 568, -1, -1, 0, "ヴォルグラスの残響", "「……人の子よ、また会ったな。",
            "　迷宮が覚えているわが姿、越えてゆけ」");
    Message(set, 569, -1, -1, 0, "＃＃＃", "「迷宮の記憶ってわけね。",
            "　何度だって倒してあげるわ！」");
    Message(set, 570, -1, -1, 0, "王に仕えた騎士の残響", "「王は、迷宮そのものだ。",
            "　王が眠れば、迷宮もまた眠るだろう」");
    Message(set, 571, -1, -1, 0, "王の中の王", "「……封じられし王を越えてきたか。",
            "　わが名は忘れられた。迷宮の最初の王よ」");
    Message(set, 572, -1, -1, 0, "ホルテンシオ", "「迷宮を、終わらせに来た！」");
    Message(set, 573, -1, -1, 0, "王の中の王", "「ならば、その剣で示すがよい！」");
    WriteNamedLevelMessage(set, 591, "王都の民の残響", "「奥の番人は星の影をまとっているの。",
                           "　パーティの平均でレベル％はほしいわ」");
    WriteNamedLevelMessage(set, 592, "墓守の残響", "「王墓の奥の残響に挑むなら、",
                           "　パーティの平均でレベル％はほしいのう」");
    WriteNamedLevelMessage(set, 593, "王に仕えた騎士の残響", "「王に剣を向けるなら、パーティの平均で",
                           "　レベル％はなくては話にならぬ」");
}

// A guardian of the way down: its words, its battle, and it is gone for good.
EventRecord RoadGuardian(const char* name, Place at, int talk, int reply, const int (&enemies)[3]) {
    return Person(name, at, 1, mini::kGuardian, 4,
                  {kMessage, talk, reply, kMessageEnd,
                   kBattle, enemies[0], enemies[1], enemies[2], -1, -1, -1, -1, -1, -1,
                   kRemoveObject, kEnd, 0});
}

EventRecord Talker(const char* name, Place at, int row, int message, int move = 4, int levelWords = -1) {
    if (levelWords >= 0) return Person(name, at, 1, row, 0, {kMessage, message, levelWords, kMessageEnd, kEnd, 0}, move);
    return Person(name, at, 1, row, 0, {kMessage, message, kMessageEnd, kEnd, 0}, move);
}

void StarlitGallery(ContentSet& set) {
    SetObjects(set, kMapKingsRoad,
               {
                   HomeCircle({2, 1}),
                   MemoryStone("星の回廊・記憶の石碑", {8, 2}),
                   Way("古の王墓への階段", {42, 11}, mini::kStairsDown, kSeDoor, kMapKingsTomb, {3, 2}),
                   Talker("王都の民の残響", {23, 6}, mini::kTownGirl, 560, 4, 591),
                   Talker("旅の騎士の残響", {26, 2}, mini::kWarrior, 561),
                   Talker("星を数える子の残響", {12, 11}, mini::kChild, 562, 2),
               },
               {
                   {kStateRoadGuardian, RoadGuardian("星影の番人", {40, 12}, 563, 564, {-1, 161, -1})},
                   {4, Chest("宝箱", {27, 6}, kItemElixir)},
                   {5, LockedChest("錠前の宝箱", {39, 4}, kItemBronzeKey, 8, kItemDragonMail)},
                   {6, Chest("宝箱", {31, 8}, kItemSunFruit)},
               });
}

void KingsTomb(ContentSet& set) {
    SetObjects(set, kMapKingsTomb,
               {
                   Way("星の回廊への階段", {2, 1}, mini::kStairsUp, kSeDoor, kMapKingsRoad, {42, 12}),
                   HomeCircle({6, 1}),
                   MemoryStone("古の王墓・記憶の石碑", {8, 2}),
                   Way("玉座の間への階段", {42, 13}, mini::kStairsDown, kSeDoor, kMapKingsThrone, {3, 2}),
                   Person("古い碑文", {28, 2}, mini::kSign.nColumn, mini::kSign.nRow, 0,
                          {kMessage, 565, kMessageEnd, kEnd, 0}, 0),
                   Talker("墓守の残響", {18, 9}, mini::kOldMan, 566, 4, 592),
                   Talker("王妃の残響", {25, 14}, mini::kTownGirl, 567),
               },
               {
                   {kStateRoadGuardian, RoadGuardian("ヴォルグラスの残響", {41, 13}, 568, 569, {-1, 163, -1})},
                   {4, Chest("宝箱", {39, 5}, kItemPanacea)},
                   {5, LockedChest("錠前の宝箱", {32, 2}, kItemBronzeKey, 9, kItemDragonHelm)},
                   {6, Chest("宝箱", {8, 14}, kItemSpiritAmulet)},
               });
}

// The throne: the king of kings. His fall gives ending B, and he waits again for the party's
// next visit; with every shifting floor walked and the strangers laid to rest it is the true
// ending, and the throne stays empty.
void Throne(ContentSet& set) {
    SetObjects(set, kMapKingsThrone,
               {
                   Way("古の王墓への階段", {2, 1}, mini::kStairsUp, kSeDoor, kMapKingsTomb, {40, 13}),
                   HomeCircle({6, 1}),
                   MemoryStone("玉座の間・記憶の石碑", {8, 2}),
                   Talker("王に仕えた騎士の残響", {14, 10}, mini::kGuard, 570, 4, 593),
               },
               {
                   {kStateKingOfKings,
                    Person("王の中の王", {22, 3}, 1, mini::kGuardian, 0,
                           {kMessage, 571, 572, 573, kMessageEnd,
                            kBattleOptions, 4, 0, kKingsBattleMusic, 0, 0, 0,
                            kBattle, -1, kUnitKingOfKings, -1, -1, -1, -1, -1, -1, -1,
                            kIfCondition, kConditionAllFloorsAndStrangers, 0, 0, 0, 0,
                            kLeave, kScreenEventScene, kKingsRoadSceneBank, kSceneEndingB, 0,
                            kLabelIfCondition,
                            kRemoveObject,
                            kLeave, kScreenEventScene, kKingsRoadSceneBank, kSceneTrueEnding, 0})},
               });
}

// ---- The endings -------------------------------------------------------------------------------

// Ending B: the king kneels, points to what is left undone, and the story's last scene at dawn
// runs on into the staff roll.
void EndingB(ContentSet& set) {
    Message(set, 330, kNoFace, 0, 0, "王の中の王は膝をつき、", "やがて、静かに笑った。");
    Message(set, 331, kNoFace, 0, 0, "王の中の王「見事だ、若き剣士よ。", "　だが、迷宮はまだ眠らぬ」");
    Message(set, 332, kNoFace, 0, 0, "王の中の王「揺らぐ五十の階を歩きとおし、",
            "　さまよう三つの影を鎮めたなら……", "　そのとき、まことの終わりを見せよう」");
    Message(set, 333, kCalm, kFaceRizel, 0, "「……消えちゃった。", "　まだ終わりじゃないってことね」");
    Message(set, 334, kStrong, kFaceHero, 0, "「ああ。でも今は、町へ帰ろう。", "　姉さんが待ってる」");
    StoreScene(set, kKingsRoadSceneBank, kSceneEndingB,
               {kBackground, kBandRoad, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 330, 331, 332, 333, 334, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityCleared, 1,
                kStampTime, kTimeEndingB,
                kContinue, kContinueScene, kClosingSceneBank, kLastSceneIndex});
}

// The true ending: the king wakes from the dream that is the labyrinth; a month later the sister
// and the hero by the river, the tavern's night, then the ending theme and the staff roll. The
// mark set here lets the closing scene date the finished game.
void TrueEnding(ContentSet& set) {
    Message(set, 340, kNoFace, 0, 0, "王の中の王は剣をおさめ、", "玉座からゆっくりと立ち上がった。");
    Message(set, 341, kNoFace, 0, 0, "王の中の王「五十の階も、三つの影も、", "　そなたらは越えてきたのだな」");
    Message(set, 342, kNoFace, 0, 0, "王の中の王「迷宮は、わが見た夢だった。",
            "　人を呼び、試し、形を変えつづける夢……", "　もう、目覚めてよいころだ」");
    Message(set, 343, kNoFace, 0, 0, "王の姿は、星の光となってほどけていった。",
            "迷宮の底から、長いため息のような", "あたたかい風が吹きあがった。");
    Message(set, 344, kNoFace, 0, 1, "月蝕の迷宮の町　モルヴェンハル", "", "――それから、ひと月");
    Message(set, 345, kNoFace, 0, 0, "迷宮は、揺らぐのをやめた。",
            "ギルドの地図は、もう書き直されなくなった。");
    Message(set, 346, kNoFace, 0, 0, "セレスタ「ホルテンシオ、見て。", "　川の向こうまで、春の花が咲いてる」");
    Message(set, 347, kCalm, kFaceHero, 0, "「姉さん。……帰ってきてくれて、", "　本当によかった」");
    Message(set, 348, kNoFace, 0, 0, "セレスタ「迎えに来てくれたのは、あなたよ。",
            "　……ありがとう、小さな剣士さん」");
    Message(set, 349, kStrong, kFaceHero, 0, "「もう小さくないって！」");
    Message(set, 350, kCalm, kFaceRizel, 0, "「はいはい、姉弟げんかはそこまで。",
            "　灯火亭で、みんなが待ってるわよ」");
    Message(set, 351, kCalm, kFaceGalvan, 0, "「今夜はわしのおごりだ。", "　迷宮を眠らせた英雄たちにな！」");
    Message(set, 352, kNoFace, 0, 0, "その夜、灯火亭の明かりは", "朝まで消えることがなかった。");
    StoreScene(set, kKingsRoadSceneBank, kSceneTrueEnding,
               {kBackground, kBandRoad, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 340, 341, 342, kMessageEnd,
                kQuake, 1, 40, 0, 0,
                kMessage, 343, kMessageEnd,
                kSetState, kTrueEndingMarkMap, kTrueEndingMark, 0, 1, kStateDone,
                kProgressWord, kProgressFacility, kFacilityCleared, 1,
                kContinue, kContinueScene, kKingsRoadSceneBank, kSceneTrueEndingTown});
    StoreScene(set, kKingsRoadSceneBank, kSceneTrueEndingTown,
               {kBackground, kBandTownAtDawn, 1,
                kPlayMidi, kMidiTownStreet, 1,
                kMessage, 344, kMessageEnd,
                kMessage, 345, kMessageEnd,
                kBackground, kBandRiverside, 1,
                kPlayMidi, kMidiLetter, 1,
                kMessage, 346, 347, 348, 349, kMessageEnd,
                kBackground, kBandNightStreet, 1,
                kMessage, 350, 351, 352, kMessageEnd,
                kStopMusic, 1,
                kPlayMp3, kMp3StaffRoll, 1,
                kWait, 30,
                kStaffRoll});
}

}  // namespace

void BuildKingsRoad(ContentSet& set) {
    RoadOpening(set);
    RoadTalk(set);
    StarlitGallery(set);
    KingsTomb(set);
    Throne(set);
    EndingB(set);
    TrueEnding(set);
}
