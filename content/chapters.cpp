// The main story's chapters: each chapter's opening scene (the hub's entry, told once, then
// straight down to its floor), the objects and talk of the floors it adds, and the closing scene
// that runs when its guardian falls: who joins, what opens in the town, and the next chapter on
// the hub's list.
//
// Messages: chapter 1 1300..1324, chapter 2 1325..1349, chapter 3 1350..1374, chapter 4
// 1375..1399, chapter 5 1400..1424, chapter 6 1425..1449, chapter 7 1450..1474; the talk of
// 地下4階 450..459, 地下5階 460..469, 地下10階 470..479, 地下21階 480..489, 地下24階
// 490..499, 地下27階 500..509, 地下31階 510..519.
#include "content/chapters.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "content/content_set.h"
#include "content/facilities.h"
#include "content/items.h"
#include "content/map_objects.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "frame/frame_step.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

// Scene backgrounds (bands of the background sheet).
const int kBandLabyrinthGate = kRegionRollLabyrinthGate.rect.top;
// A script names a background by the top of its region on the sheet, as the word after
// kBackground. Only that top is kept here, so moving a region on the sheet moves the band in each
// scene that uses the constant.
const int kBandUpperHalls = kRegionRollUpperHalls.rect.top;
const int kBandFaeForest = kRegionRollFaeForest.rect.top;
const int kBandOldWorks = kRegionRollOldWorks.rect.top;
const int kBandMarket = kRegionRollMarketByDay.rect.top;
const int kBandChapel = kRegionChapel.rect.top;
const int kBandSealed = kRegionRollSealedFloors.rect.top;
const int kBandDeep = kRegionRollDeepFloors.rect.top;
const int kBandShifting = kRegionRollShiftingMaze.rect.top;
const int kBandGuild = kRegionGuildHall.rect.top;
const int kBandMansion = kRegionRollMirageMansion.rect.top;
const int kBandThrone = kRegionRollSealedThrone.rect.top;

// The word after kEnd in the closing scenes and at the gate's second answer. Scripts of objects on
// a floor end with kEnd, 0 instead, so the two endings must not be swapped when a script is
// copied.
const int kBackToStory = 1;
// It shares the bank with kChapterClosingScene, so the two numbers must differ. Two scripts
// continue into it: the chapter's closing scene and the hub's entry once the guardian has fallen.
const int kMansionQuestion = 2;  // the scene of chapter 10's bank that asks at the gate

// The words that name the level a guardian ahead asks for (content/chapters.h, kNamedLevels).
void LevelWords(ContentSet& set) {
    // The message number is the key: WriteNamedLevelMessage looks it up in kNamedLevels and puts
    // that row's level in place of the ％. A number without a row there would show "０". The talkers
    // of the floors below name 581 to 590 in their scripts, after their own words, so the numbers
    // have to agree in the table, here and in those scripts.
    WriteNamedLevelMessage(set, 580, "見回りの騎士", "「大ムカデに挑むなら、パーティの平均で",
                           "　レベル％はほしい。この階で腕を磨け」");
    WriteNamedLevelMessage(set, 581, "森の冒険者", "「古木は手ごわいぞ。パーティの平均で",
                           "　レベル％はないと、庭の奥は危ないぞ」");
    WriteNamedLevelMessage(set, 582, "傷ついた冒険者", "「あの巨兵に勝つには、パーティの平均で",
                           "　レベル％はいる。この階で鍛えていけ……」");
    WriteNamedLevelMessage(set, 583, "墓守の老人", "「骨の竜に挑むなら、パーティの平均で",
                           "　レベル％はなければ、近づかんことじゃ」");
    WriteNamedLevelMessage(set, 584, "妖魔の子", "「亡霊はこわいよ。パーティの平均が",
                           "　レベル％くらいないと、やられちゃう」");
    WriteNamedLevelMessage(set, 585, "傷ついた斥候", "「あの悪魔には、パーティの平均で",
                           "　レベル％はないと歯が立たねえ……」");
    WriteNamedLevelMessage(set, 586, "大階段の番人", "「影どもに挑むなら、パーティの平均で",
                           "　レベル％はほしいところじゃ」");
    WriteNamedLevelMessage(set, 587, "迷いこんだ冒険者", "「あの追跡者……パーティの平均で",
                           "　レベル％はないと、追いつかれて終わりだ」");
    WriteNamedLevelMessage(set, 588, "門の前の老騎士", "「魔将に挑むなら、パーティの平均で",
                           "　レベル％はほしい。門の前で腕を磨け」");
    WriteNamedLevelMessage(set, 589, "幻の商人", "「館の主に会うなら、パーティの平均で",
                           "　レベル％はないと相手にならんよ」");
    WriteNamedLevelMessage(set, 590, "玉座の前の碑文", "『王に挑む者よ。パーティの平均が",
                           "　レベル％に満たぬなら、影を退け力を示せ』");
}

// A chapter's opening: the first time its band, music and messages, then the floor; later
// entries go straight down. Stored as the hub's scene of the chapter's facility.
// Words in "then" run once, after the messages (a companion joining).
void ChapterOpening(ContentSet& set, int facility, int chapter, int band, int midi,
                    std::initializer_list<int> messages, int map, Place start,
                    std::initializer_list<int> then = {}) {
    // The script is put together here first, because its length depends on the two lists. It takes
    // 29 fixed words plus the messages and the words of "then", and must fit in kScriptPageWords.
    // Chapter 1 with six messages takes 35; chapter 5 with five messages and eleven extra words
    // takes 45.
    int words[kScriptPageWords] = {};
    int n = 0;
    // The test comes first: once the chapter's mark on kMarksMap is done (the 1), the script jumps
    // to kLabelIfSavedDone near its end and skips all the words between. The mark is found by
    // chapter number, so each caller needs a number of its own; the mansion uses 11 and the last
    // chapter 12.
    for (int w : std::initializer_list<int>{kIfSavedDone, kMarksMap, chapter, 1, kBackground, band, 2, kPlayMidi, midi, 1, kMessage})
        words[n++] = w;
    // The messages play in the order of the list, whatever their numbers are.
    for (int m : messages) words[n++] = m;
    words[n++] = kMessageEnd;
    // These words stand before the done mark and before the label, so a later entry jumps over
    // them. That is what keeps a companion from being joined again each time the chapter is
    // chosen.
    for (int w : then) words[n++] = w;
    // The mark is set before kLeave, since the script goes no further once the party is sent to
    // the floor. The same kLeave stands again behind the label for later entries. The cell is
    // written negated: a start of {23, 21} becomes -23, -21, and scripts written by hand, such as
    // HomeCircle's, keep the same sign.
    for (int w : std::initializer_list<int>{kSetState, kMarksMap, chapter, 0, 1, kStateDone,
                  kLeave, kScreenDungeon, map, -start.nColumn, -start.nRow,
                  kLabelIfSavedDone,
                  kLeave, kScreenDungeon, map, -start.nColumn, -start.nRow})
        words[n++] = w;
    // The scene's place in the bank comes from the facility, not from the chapter number. Another
    // script can therefore continue into an opening by the same index, as the mansion's gate does
    // with HubSceneIndex(kFacilityMansion).
    EventRecord& r = set.sceneEvents[kHubSceneBankStory][HubSceneIndex(facility)];
    r.nId = HubSceneIndex(facility);
    r.nPresent = 1;
    // Only the n words built above are written; words further on in the page keep what they held
    // before.
    for (int i = 0; i < n; ++i) r.nScript[i] = words[i];
}

// ---- Chapter 1: 迷宮の入口 ---------------------------------------------------------------

void ChapterOne(ContentSet& set) {
    // The first time down: the gate under the town, then the foot of the great hall, where the
    // gatekeeper and the pedlar wait and the stairs to the first floor stand at the far end.
    Message(set, 1306, kNoFace, 0, 1, "第一章　迷宮の入口", "", "――月蝕の迷宮　入口の大広間");
    Message(set, 1307, kNoFace, 0, 0, "町の広場の石段を下りると、",
            "ひんやりとした風が吹き上げてきた。", "その奥に、月蝕の迷宮が口を開けている。");
    Message(set, 1308, kCalm, kFaceRizel, 0, "「ここが迷宮の入口の大広間。",
            "　奥の階段を下りれば、もう地下１階よ」");
    Message(set, 1309, kCalm, kFaceRizel, 0, "「最初の階には、野盗がうろついてるって噂。",
            "　魔物を相手に、まずは腕を慣らしなさい」");
    Message(set, 1310, kStrong, kFaceHero, 0, "「わかった。傷を負ったら、",
            "　広間の修道女さんに診てもらおう。", "　……行こう、リゼル！」");
    Message(set, 1311, kCalm, kFaceRizel, 0, "「支度がまだなら、",
            "　南の階段から町へ上がれるわ。", "　餞別の袋は、店で路銀に替えなさいよ」");
    // 1311, about supplies and the stairs to the town, is played before 1310, so that the hero's
    // "let us go" is the last line before the floor.
    ChapterOpening(set, kFacilityChapter1, 1, kBandLabyrinthGate, kMidiLabyrinthMouth,
                   {1306, 1307, 1308, 1309, 1311, 1310}, kMapMouth, {23, 21});

    Message(set, 1300, kNoFace, 0, 0, "野盗たちの足音が遠ざかると、",
            "階段の前の通路に、静けさが戻った。");
    Message(set, 1301, kCalm, kFaceRizel, 0, "「ふうん、やるじゃない。", "　素人にしては、だけど」");
    Message(set, 1302, kCalm, kFaceHero, 0, "「……見てくれ、リゼル。階段の柱に",
            "　小さな月の印が刻んである」");
    Message(set, 1303, kCalm, kFaceRizel, 0, "「あんたの姉さんの印？",
            "　……この先へ進んだってことね」");
    Message(set, 1304, kNoFace, 0, 0, "町に戻ると、礼拝堂の鐘が鳴っていた。",
            "癒し手のセシリアが、傷ついた冒険者の", "手当てを引き受けてくれるという。",
            "野盗がいなくなったと聞いて、", "防具屋のおかみも店を開けた。");
    Message(set, 1305, kNoFace, 0, 1, "町の「礼拝堂」「防具屋」と闘技場、", "第二章「苔むす回廊」が",
            "選べるようになった");
    // Each group kProgressWord, kProgressFacility, facility, value switches one entry of the town:
    // 1 puts it on, 0 takes it off. This closing puts on the chapel, the armour shop, the arena
    // and chapter 2 and takes off chapter 1. Caption 1305 names the same entries, so a change to
    // the groups needs a change to the caption as well.
    StoreScene(set, ChapterSceneBank(1), kChapterClosingScene,
               {kBackground, kBandUpperHalls, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 1300, 1301, 1302, 1303, kMessageEnd,
                kBackground, kBandChapel, 2,
                kMessage, 1304, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityChapel, 1,
                kProgressWord, kProgressFacility, kFacilityArmourShop, 1,
                kProgressWord, kProgressFacility, kFacilityArena, 1,
                kProgressWord, kProgressFacility, kFacilityChapter1, 0,
                kProgressWord, kProgressFacility, kFacilityChapter2, 1,
                kMessage, 1305, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapter 2: 苔むす回廊 ---------------------------------------------------------------

void ChapterTwo(ContentSet& set) {
    Message(set, 1325, kNoFace, 0, 1, "第二章　苔むす回廊", "", "――月蝕の迷宮　地下２階");
    Message(set, 1326, kCalm, kFaceRizel, 0,
            "「地下２階は古い回廊よ。壁じゅう苔だらけで、", "　足もとも滑るから気をつけて」");
    Message(set, 1327, kCalm, kFaceHero, 0,
            "「ギルドで聞いたんだ。この階の回廊が、", "　何かに食い荒らされて崩れてるって」");
    Message(set, 1328, kCalm, kFaceRizel, 0,
            "「それに、野盗が冒険者を檻に閉じこめてるって", "　噂もあるわ。……厄介な階ね」");
    Message(set, 1329, kStrong, kFaceHero, 0, "「姉さんも、この道を通ったはずだ。", "　行こう、リゼル！」");
    ChapterOpening(set, kFacilityChapter2, 2, kBandUpperHalls, kMidiFloorB2, {1325, 1326, 1327, 1328, 1329},
                   kMapB2, {5, 3});

    Message(set, 1330, kNoFace, 0, 0, "大ムカデは、地ひびきを立てて倒れた。",
            "そのあとには、岩をくりぬいた長い穴が", "ぽっかりと口を開けていた。");
    Message(set, 1331, kCalm, kFaceRizel, 0, "「見て、この穴……下の階まで続いてる。",
            "　地下３階の、崩れた階段の先よ」");
    Message(set, 1332, kStrong, kFaceHero, 0, "「これで、もっと下へ行ける。",
            "　姉さんに、一歩近づいたんだ」");
    Message(set, 1333, kNoFace, 0, 0, "ピコ「おーい、待ってくれよ！",
            "　檻の鍵、自分で開けてきたぜ。", "　おいらも連れてってくれ！」");
    Message(set, 1335, kNoFace, 0, 0, "町では、迷宮の古い書物を商う店が",
            "看板を掲げていた。", "書を読めば、新しい特異技を覚えられるという。");
    Message(set, 1334, kNoFace, 0, 1, "町の「魔導書店」と", "第三章「霧の森層」が", "選べるようになった");
    // The closing is split over two scenes of this bank. With ピコ already in the roster the script
    // jumps to kLabelIfCondition; otherwise he speaks, joins, and his cage on kMapB2 is hidden so
    // that he is not found there again. Both ways continue into scene kChapterClosingScene + 1.
    // The states of kMapB3 are set before the test, because the way down must open in either case.
    const int bank = ChapterSceneBank(2);
    // The centipede's tunnel clears the blocked stairs of 地下3階. ピコ catches up if the party
    // passed his cage by.
    StoreScene(set, bank, kChapterClosingScene,
               {kBackground, kBandUpperHalls, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 1330, 1331, 1332, kMessageEnd,
                kSetState, kMapB3, kStateFallenRock, 0, 0, kStateHide,
                kSetState, kMapB3, kStateStairsToGrove, 0, 0, kStateShow,
                kIfCondition, kConditionRosterHas, kUnitPico, 0, 0, 0,
                kMessage, 1333, 426, kMessageEnd,
                kReturnOrJoin, kUnitPico,
                kSetState, kMapB2, kStatePicoCage, 0, 0, kStateHide,
                kContinue, kContinueScene, bank, kChapterClosingScene + 1,
                kLabelIfCondition,
                kContinue, kContinueScene, bank, kChapterClosingScene + 1});
    // The part both ways share. The progress words stand only here, so the town changes alike
    // whether ピコ had been freed before or joins now. A third way added to the first scene must
    // also continue here, or chapter 3 would not be opened.
    StoreScene(set, bank, kChapterClosingScene + 1,
               {kProgressWord, kProgressFacility, kFacilityChapter2, 0,
                kProgressWord, kProgressFacility, kFacilityChapter3, 1,
                kProgressWord, kProgressFacility, kFacilityBookShop, 1,
                kBackground, kBandMarket, 2,
                kMessage, 1335, kMessageEnd,
                kMessage, 1334, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapter 3: 霧の森層 -----------------------------------------------------------------

void GroveTalk(ContentSet& set) {
    Message(set, 450, -1, -1, 0, "古い立て札には、こう刻まれている。", "『古木の根は、庭のすべてを喰らう。",
            "　北の庭へ、ひとりで入るべからず』");
    Message(set, 451, -1, -1, 0, "迷い妖精", "「古木さまが、弓使いのエルネをつかまえたの。",
            "　根っこの檻で、もう三日も出られないの」");
    Message(set, 452, -1, -1, 0, "森喰らいの古木", "「……ヒトノ、ニオイ……。",
            "　ミンナ、ワガ、ネニ、ナレ……」");
    Message(set, 453, -1, -1, 9, "＃＃＃「木がしゃべった！？　構えて！」");
    Message(set, 454, -1, -1, 0, "森の冒険者", "「この先が北の庭、古木の根城だ。",
            "　霧の中で、仲間とはぐれちまった……」");
}

// The floor's objects come in two lists. Those of the second carry a state number, by which
// scripts can name them with kSetState, map, number; within one map the numbers must differ, so
// kStateOldTree has to keep clear of 0, 1 and 3. The stairs back from kMapLift arrive at {40, 2},
// the cell next to the stairs down at {40, 1} and not on them.
void GroveObjects(ContentSet& set) {
    // The guardian's script shows the pattern of the later ones: talk, kBattle with nine places
    // for enemies where -1 leaves a place empty, then kRemoveObject, then kLeave to the chapter's
    // closing scene. The removal has to come before kLeave, which ends the script on this floor;
    // otherwise the guardian would still stand there on the next visit.
    SetObjects(set, kMapGrove,
               {
                   Way("地下３階への階段", {2, 1}, mini::kStairsUp, kSeDoor, kMapB3, {48, 2}),
                   Way("地下５階への階段", {40, 1}, mini::kStairsDown, kSeDoor, kMapLift, {3, 2}),
                   Person("古い立て札", {8, 1}, mini::kSign.nColumn, mini::kSign.nRow, 0,
                          {kMessage, 450, kMessageEnd, kEnd, 0}, 0),
                   MemoryStone("地下４階・記憶の石碑", {7, 3}),
                   Person("迷い妖精", {18, 14}, 1, mini::kChild, 0, {kMessage, 451, kMessageEnd, kEnd, 0}, 2),
                   Person("森の冒険者", {38, 10}, 1, mini::kArcher, 4, {kMessage, 454, 581, kMessageEnd, kEnd, 0}),
               },
               {
                   {0, Chest("毒消し草の宝箱", {15, 22}, 6)},
                   {1, Chest("帽子の宝箱", {44, 22}, 101)},
                   {kStateOldTree,
                    Person("森喰らいの古木", {39, 8}, 1, mini::kGuardian, 0,
                           {kMessage, 452, 453, kMessageEnd,
                            kBattle, -1, kUnitOldTree, -1, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(3), kChapterClosingScene, 0})},
                   {3, LockedChest("錠前の宝箱", {10, 24}, kItemBronzeKey, 3, 141)},
               });
}

void ChapterThree(ContentSet& set) {
    Message(set, 1350, kNoFace, 0, 1, "第三章　霧の森層", "", "――月蝕の迷宮　地下３階");
    Message(set, 1351, kNoFace, 0, 0, "大ムカデの掘った穴を抜けると、",
            "崩れていた階段の先に、", "白い霧の立ちこめる森が広がっていた。");
    Message(set, 1352, kCalm, kFaceRizel, 0, "「この下が古木の庭。森の妖魔たちが",
            "　『森喰らい』と呼んで恐れている木があるの」");
    Message(set, 1353, kCalm, kFaceHero, 0, "「森の旅人が言ってた弓使いの妖精も、",
            "　そこにいるのかもしれないな」");
    // The chapter starts on kMapB3, while its guardian stands a floor further down on kMapGrove.
    // The way between them is the stairs that chapter 2's closing scene shows when it sets
    // kStateStairsToGrove.
    ChapterOpening(set, kFacilityChapter3, 3, kBandFaeForest, kMidiFloorB3, {1350, 1351, 1352, 1353},
                   kMapB3, {6, 3});
    GroveTalk(set);
    GroveObjects(set);

    Message(set, 1354, kNoFace, 0, 0, "古木は、乾いた音を立てて崩れおちた。",
            "根の檻がほどけ、中から", "弓を背負った妖精の少女が転がり出る。");
    Message(set, 1355, kNoFace, 0, 0, "エルネ「いたた……。あっ、あなた！",
            "　町はずれの森で、ケガをした私を", "　助けてくれた人間でしょう？」");
    Message(set, 1356, kCalm, kFaceHero, 0, "「……ああ、あのときの！　君だったのか」");
    Message(set, 1357, kNoFace, 0, 0, "エルネ「妖精は借りを忘れないの。",
            "　今度は私が、あなたを助ける番よ」");
    Message(set, 1358, kNoFace, 0, 0, "エルネ「それに、月の印の剣士の話……",
            "　森の仲間から聞いたことがあるわ。",
            "　あなたのお姉さんのことじゃない？」");
    Message(set, 1359, kNoFace, 0, 9, "エルネが仲間に加わった！");
    Message(set, 1360, kNoFace, 0, 1, "第四章「眠れる機械」が", "", "選べるようになった");
    // エルネ joins before caption 1359 announces her. Besides the chapters, this scene takes the
    // square and the tavern off the town's list and puts the old well on. Chapter 5 later trades
    // the well for the graveyard, chapter 8 the graveyard for the watchtower, and the last chapter
    // the watchtower for the city gate, so each closing has to take off what the one before it put
    // on.
    StoreScene(set, ChapterSceneBank(3), kChapterClosingScene,
               {kBackground, kBandFaeForest, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 1354, 1355, 1356, 1357, 1358, kMessageEnd,
                kReturnOrJoin, kUnitErne,
                kMessage, 1359, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityErneHome, 1,
                kProgressWord, kProgressFacility, kFacilityChapter3, 0,
                kProgressWord, kProgressFacility, kFacilityChapter4, 1,
                kProgressWord, kProgressFacility, kFacilitySquare, 0,
                kProgressWord, kProgressFacility, kFacilityTavern, 0,
                kProgressWord, kProgressFacility, kFacilityOldWell, 1,
                kMessage, 1360, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapter 4: 眠れる機械 ---------------------------------------------------------------

void LiftAndWorksTalk(ContentSet& set) {
    Message(set, 460, -1, -1, 0, "老鉱夫", "「この昇降機はドワーフの仕事でな。",
            "　乗れば、一気に十階の工房まで下りられる」");
    Message(set, 461, -1, -1, 0, "傷ついた冒険者", "「十階の工房には近づくな……。",
            "　でかい番兵が、通る者を叩きつぶすんだ」");
    Message(set, 470, -1, -1, 0, "古代の巨兵", "「……侵入者、確認。工房ヲ、守ル。",
            "　排除、開始」");
    Message(set, 471, -1, -1, 9, "＃＃＃「ドワーフの番兵ね。まだ動くなんて！」");
    Message(set, 472, -1, -1, 0, "ほこりをかぶった機械が、", "ひざを抱えて眠っている。");
    Message(set, 473, -1, -1, 0, "壁の刻み文字", "『工房の守り手は二つ。ひとつは門を守り、",
            "　ひとつは眠りて、月の印の主を待つ』");
}

// Two floors joined by the lift. Each end sends the party to a cell near the other end, not onto
// it: {39, 20} leads to {3, 2} on kMapWorks, beside its lift at {2, 1}, and that one leads back to
// {38, 20}. If an end is moved, the target written in the other map's list has to move with it.
void LiftAndWorksObjects(ContentSet& set) {
    SetObjects(set, kMapLift,
               {
                   Way("地下４階への階段", {2, 1}, mini::kStairsUp, kSeDoor, kMapGrove, {40, 2}),
                   Way("昇降機", {39, 20}, mini::kCircle, kSeWarp, kMapWorks, {3, 2}),
                   MemoryStone("地下５階・記憶の石碑", {8, 2}),
                   Person("老鉱夫", {41, 20}, 1, mini::kOldMan, 4, {kMessage, 460, kMessageEnd, kEnd, 0}),
                   Person("傷ついた冒険者", {42, 16}, 1, mini::kWarrior, 0, {kMessage, 461, 582, kMessageEnd, kEnd, 0}),
               },
               {
                   {0, Chest("上薬草の宝箱", {20, 20}, 2)},
                   {1, LockedChest("錠前の宝箱", {42, 2}, kItemBronzeKey, 4, 122)},
                   {2, Chest("木の実の宝箱", {8, 15}, 41)},
               });
    // The sleeping machine has a state number although its own script only shows a message,
    // because chapter 4's closing scene hides it by kStateSleepingGold after ゴルド has joined. On
    // this floor it cannot be woken by talking to it.
    SetObjects(set, kMapWorks,
               {
                   Way("昇降機", {2, 1}, mini::kCircle, kSeWarp, kMapLift, {38, 20}),
                   MemoryStone("地下１０階・記憶の石碑", {7, 2}),
                   Person("壁の刻み文字", {19, 11}, mini::kSign.nColumn, mini::kSign.nRow, 0,
                          {kMessage, 473, kMessageEnd, kEnd, 0}, 0),
               },
               {
                   {0, Chest("泉水の宝箱", {33, 20}, 5)},
                   {1, LockedChest("錠前の宝箱", {2, 19}, kItemBronzeKey, 5, 161)},
                   {kStateColossus,
                    Person("古代の巨兵", {39, 10}, 1, mini::kGuardian, 0,
                           {kMessage, 470, 471, kMessageEnd,
                            kBattle, -1, kUnitColossus, -1, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(4), kChapterClosingScene, 0})},
                   {kStateSleepingGold,
                    Person("眠る機械", {41, 3}, 1, mini::kGold, 0, {kMessage, 472, kMessageEnd, kEnd, 0}, 0)},
               });
}

void ChapterFour(ContentSet& set) {
    Message(set, 1375, kNoFace, 0, 1, "第四章　眠れる機械", "", "――月蝕の迷宮　地下５階");
    Message(set, 1376, kNoFace, 0, 0, "古木の庭の下は、石を組んだ広間だった。",
            "ドワーフが迷宮を掘っていた頃の", "古い昇降機が、今も動いているという。");
    Message(set, 1377, kCalm, kFaceRizel, 0, "「昇降機で十階まで下りられるわ。",
            "　そこには、ドワーフの古い工房があるの」");
    Message(set, 1378, kCalm, kFaceHero, 0, "「灯火亭で聞いた。十階で、",
            "　大きな機械が動いたって……」");
    // The start cell {3, 2} is the one the stairs from the grove lead to, so entering from the hub
    // and walking down arrive at the same place.
    ChapterOpening(set, kFacilityChapter4, 4, kBandOldWorks, kMidiFloorB1, {1375, 1376, 1377, 1378},
                   kMapLift, {3, 2});
    LiftAndWorksTalk(set);
    LiftAndWorksObjects(set);

    Message(set, 1379, kNoFace, 0, 0, "巨兵は火花を散らし、", "静かに動きを止めた。");
    // Numbered after the others but played second: the closing runs 1379, 1386, 1380, so the
    // machine gets up before ゴルド gives its name.
    Message(set, 1386, kNoFace, 0, 0,
            "十階の奥。ほこりをかぶった巨体が、",
            "低いうなりを上げて立ち上がった。",
            "胸に刻まれたドワーフの紋が、青く光る。",
            "「……侵入者、ではない。認証、完了」",
            "古の守護機械は、静かにひざをついた。");
    Message(set, 1380, kNoFace, 0, 0, "ゴルド「ワタシハ、ゴルド。工房ノ守護機兵。",
            "　アナタノ、剣ノ、月ノ印……。", "　同ジ印ヲ持ツ者ガ、以前ココヲ通ッタ」");
    Message(set, 1381, kStrong, kFaceHero, 0, "「姉さんだ！　姉さんの印だ！",
            "　ゴルド、姉さんはどこへ行ったんだ？」");
    Message(set, 1382, kNoFace, 0, 0, "ゴルド「ソノ者ハ、深イ墓所ヘ向カッタ。",
            "　ワタシモ、共ニ行コウ。ソレガ、約束」");
    Message(set, 1383, kNoFace, 0, 9, "ゴルドが仲間に加わった！");
    Message(set, 1384, kNoFace, 0, 0, "町に戻ると、広場に旅の商人たちが",
            "露店を開いていた。十階の工房の話を", "聞きつけて、品物を売りに来たらしい。");
    Message(set, 1385, kNoFace, 0, 1, "町に「露店市場」が開き、", "", "第五章「封じられた墓所」が選べるようになった");
    // kReturnOrJoin and the hiding of kStateSleepingGold belong together: without the second, the
    // party would find the machine still asleep on kMapWorks while ゴルド walks with them. The
    // background then changes to the market before 1384, which tells of the stalls, and the
    // market's progress word follows.
    StoreScene(set, ChapterSceneBank(4), kChapterClosingScene,
               {kBackground, kBandOldWorks, 2,
                kPlayMidi, kMidiGuardian, 1,
                kMessage, 1379, 1386, 1380, 1381, 1382, kMessageEnd,
                kReturnOrJoin, kUnitGold,
                kSetState, kMapWorks, kStateSleepingGold, 0, 0, kStateHide,
                kMessage, 1383, kMessageEnd,
                kBackground, kBandMarket, 2,
                kMessage, 1384, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityMarket, 1,
                kProgressWord, kProgressFacility, kFacilityChapter4, 0,
                kProgressWord, kProgressFacility, kFacilityChapter5, 1,
                kMessage, 1385, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapter 5: 封じられた墓所 -------------------------------------------------------------

void CryptTalk(ContentSet& set) {
    Message(set, 480, -1, -1, 0, "さまよう騎士の霊", "「……生きた者が、なぜここへ来た。",
            "　奥で骨の竜が、封印を破ろうとしている」");
    Message(set, 481, -1, -1, 0, "古い碑文", "『ここに迷宮の死者を封ず。",
            "　灯を絶やすな、祈りを絶やすな』");
    // 482 and 483 are the question and the answers of HomeCircle. They are stored with the crypt's
    // talk, but the circles on the other floors read them too, so neither may be reworded for this
    // floor alone.
    Message(set, 482, -1, -1, 0, "帰還の魔法陣が、淡く光っている。", "町の下の大広間へ戻りますか？");
    // The lines are the two answers of kChoice2 in order: the first belongs to the words after
    // kChoiceFirst, which lead home, the second to those after kChoiceSecond, which stay.
    // Exchanging the lines without the script would make each answer do the other's work.
    Message(set, 483, -1, -1, 0, "戻る", "やめておく");
    // 484 to 487 are spoken by the trail in each hall that has one, not only in the crypt, so
    // their text must not name a floor.
    Message(set, 484, -1, -1, 0, "道しるべの石に、月の印が刻まれている。",
            "まだ新しい傷だ。", "ホルテンシオ「姉さんの印だ……！」");
    Message(set, 485, -1, -1, 0, "月の印の髪留めが、落ちている。",
            "ホルテンシオ「姉さんのだ。", "　この階も、通っていったんだな」");
    Message(set, 486, -1, -1, 0, "ゆらめく人影が、こちらを振り向いた。",
            "？？？「……ホル……テンシオ……？」");
    Message(set, 487, -1, -1, 0, "手をのばすと、人影は霧のように消えた。",
            "＃＃＃「今の……迷宮が見せた幻？", "　それとも……」");
    Message(set, 490, -1, -1, 0, "封印の骨竜", "「ゴオオオ……！", "　生者ノ、熱ガ、憎イ……！」");
    Message(set, 491, -1, -1, 0, "セシリア", "「迷える魂よ、鎮まりなさい……！",
            "　みなさん、私が支えます。行きましょう！」");
    Message(set, 492, -1, -1, 0, "墓守の老人", "「わしは墓所の灯を守っておる。",
            "　骨の竜は、回廊の北の奥におるぞ」");
}

}  // namespace

// Defined outside the unnamed namespace, so that other files can place the same circle. It asks
// 482 and then branches: the first answer plays the warp sound and leaves for kMapMouth, with the
// target cell negated as in ChapterOpening; the second just ends. Only the circle's own cell
// differs between floors, so the caller must pick one that no stairs use.
EventRecord HomeCircle(Place at) {
    return Person("帰還の魔法陣", at, mini::kCircle.nColumn, mini::kCircle.nRow, 0,
                  {kMessage, 482, kMessageEnd,
                   kChoice2, 483,
                   kChoiceFirst, kSound, kSeWarp, kLeave, kScreenDungeon, kMapMouth, -23, -4,
                   kChoiceSecond, kEnd, 0}, 0);
}

namespace {

// The sister's trail (her mark on a waystone, her hair clip, her mirage): hidden until the
// trail comes to this hall. Her mirage fades when it is
// spoken to, and shows again wherever the trail moves next.
StateAt Trail(int map, int state, Place at) {
    // The map matters only to the mirage, whose script sets its own state again. The default takes
    // in each state that is not one of the two named above it, so a new kind of trail needs its
    // own case or it would appear as the sister's mirage. All three start out hidden.
    switch (state) {
        case kStateFootprints:
            return {state, Hidden(Person("月の印の石", at, mini::kSign.nColumn, mini::kSign.nRow, 0,
                                         {kMessage, 484, kMessageEnd, kEnd, 0}, 0))};
        case kStateDropped:
            return {state, Hidden(Person("姉の落とし物", at, mini::kChest.nColumn + 1, mini::kChest.nRow, 0,
                                         {kMessage, 485, kMessageEnd, kEnd, 0}, 0))};
        default:
            // Taken off the floor when spoken to, she is someone to talk to again (not a cell to
            // step onto) wherever the trail shows her next.
            return {state, Hidden(Person("姉の幻", at, 1, mini::kTownGirl, 0,
                                         {kMessage, 486, 487, kMessageEnd, kRemoveObject,
                                          kSetState, map, state, 0, 0, kStateWalkOnto, kEnd, 0}, 4))};
    }
}

// At each entry to a hall of the deep, the trail moves on to other halls.
EventRecord TrailMover() {
    // A hall that places Trail objects also needs one of these in its first list, as the crypt
    // floors, the camp, the deep gate and BuildDeepHall with a trail have. It shows no message;
    // kMoveRoamer is its whole script. Without it, entering that hall would not move the trail on.
    EventRecord r = MapObject("足跡の移ろい", {0, 0}, 0, 0);
    r.nMoveType = -1;
    r.nKind = 3;
    SetScript(r, {kMoveRoamer});
    return r;
}

// Both crypt floors carry the three trail states, so the chests' numbers, from 3 up, and
// kStateBoneDragon must stay clear of them. No stairs lead up from kMapCrypt: the party comes in
// through the chapter's opening and can go home by the circle, which stands at {2, 1}.
void CryptObjects(ContentSet& set) {
    SetObjects(set, kMapCrypt,
               {
                   TrailMover(),
                   HomeCircle({2, 1}),
                   Way("地下２４階への階段", {52, 25}, mini::kStairsDown, kSeDoor, kMapCryptWay, {3, 2}),
                   MemoryStone("地下２１階・記憶の石碑", {8, 2}),
                   Person("さまよう騎士の霊", {28, 2}, 1, mini::kGuard, 0, {kMessage, 480, kMessageEnd, kEnd, 0}),
                   Person("古い碑文", {24, 10}, mini::kSign.nColumn, mini::kSign.nRow, 0,
                          {kMessage, 481, kMessageEnd, kEnd, 0}, 0),
               },
               {
                   Trail(kMapCrypt, kStateFootprints, {3, 10}),
                   Trail(kMapCrypt, kStateDropped, {19, 27}),
                   Trail(kMapCrypt, kStateMirage, {50, 14}),
                   {3, Chest("霊薬の宝箱", {53, 16}, 3)},
                   {4, Chest("鈴の宝箱", {2, 28}, 10)},
                   {5, LockedChest("錠前の宝箱", {49, 2}, kItemBronzeKey, 6, 102)},
               });
    // Here the stairs up take the cell {2, 1} that holds the circle in the other crypt floor, so
    // the circle stands at {8, 1}. The guardian's reply 491 is spoken by セシリア, who has joined in
    // the chapter's opening.
    SetObjects(set, kMapCryptWay,
               {
                   TrailMover(),
                   Way("地下２１階への階段", {2, 1}, mini::kStairsUp, kSeDoor, kMapCrypt, {51, 25}),
                   HomeCircle({8, 1}),
                   MemoryStone("地下２４階・記憶の石碑", {7, 3}),
                   Person("墓守の老人", {8, 11}, 1, mini::kOldMan, 0, {kMessage, 492, 583, kMessageEnd, kEnd, 0}),
               },
               {
                   Trail(kMapCryptWay, kStateFootprints, {24, 9}),
                   Trail(kMapCryptWay, kStateDropped, {30, 20}),
                   Trail(kMapCryptWay, kStateMirage, {55, 22}),
                   {3, Chest("泉水の宝箱", {55, 28}, 5)},
                   {4, Chest("万能薬の宝箱", {3, 30}, 13)},
                   {kStateBoneDragon,
                    Person("封印の骨竜", {41, 4}, 1, mini::kGuardian, 0,
                           {kMessage, 490, 491, kMessageEnd,
                            kBattle, -1, kUnitBoneDragon, -1, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(5), kChapterClosingScene, 0})},
               });
}

void ChapterFive(ContentSet& set) {
    Message(set, 1400, kNoFace, 0, 1, "第五章　封じられた墓所", "", "――モルヴェンハル　礼拝堂");
    Message(set, 1401, kNoFace, 0, 0, "ゴルドの話を聞いたセシリアが、",
            "礼拝堂の奥から古い地図を持ってきた。");
    Message(set, 1402, kNoFace, 0, 0, "セシリア「二十一階の墓所は、昔の人々が",
            "　迷宮の死者を封じた場所です」");
    Message(set, 1403, kNoFace, 0, 0, "セシリア「その封印がゆるんで、死者たちが",
            "　さまよい出していると聞きました。", "　私も、ご一緒させてください」");
    Message(set, 1404, kCalm, kFaceRizel, 0, "「癒し手が来てくれるなら心強いわ。",
            "　墓所の死者には、祈りがいちばん効くもの」");
    Message(set, 1405, kNoFace, 0, 9, "セシリアが仲間に加わった！");
    Message(set, 1406, kNoFace, 0, 0, "ゴルドの案内で、昇降機のさらに下、",
            "ドワーフの隠し通路を抜けていく。", "冷たい霧の向こうに、墓所の扉が見えた。");
    // The words after the messages let セシリア join, announce it with 1405, then change the
    // background from the chapel to the sealed floors for 1406. 1405 and 1406 are kept out of the
    // message list because they have to come after the join and after the change of background.
    ChapterOpening(set, kFacilityChapter5, 5, kBandChapel, kMidiLetter, {1400, 1401, 1402, 1403, 1404},
                   kMapCrypt, {4, 3},
                   {kReturnOrJoin, kUnitCecilia,
                    kMessage, 1405, kMessageEnd,
                    kBackground, kBandSealed, 2,
                    kMessage, 1406, kMessageEnd});
    CryptTalk(set);
    CryptObjects(set);

    Message(set, 1407, kNoFace, 0, 0, "骨竜は崩れおち、墓所に静けさが戻った。",
            "セシリアの祈りの声が、", "回廊の奥までしみわたっていく。");
    Message(set, 1408, kNoFace, 0, 0, "セシリア「死者たちは、眠りにつきました。",
            "　……あら、この壁の奥は？」");
    Message(set, 1409, kNoFace, 0, 0, "崩れた壁の奥に、小さな野営の跡があった。",
            "焚き火の灰と、月の印を刻んだ水筒。");
    Message(set, 1410, kStrong, kFaceHero, 0, "「姉さんの水筒だ……！",
            "　姉さんは、ここで夜を明かしたんだ」");
    Message(set, 1411, kCalm, kFaceRizel, 0, "「灰はまだ新しいわ。半年も前じゃない。",
            "　……あんたの姉さん、生きてるかもしれない」");
    Message(set, 1412, kNoFace, 0, 1, "第六章「姉の足跡」が", "", "選べるようになった");
    // The old well that chapter 3 put on is taken off and the graveyard put on. The tavern is
    // taken off again although chapter 3 already did so; this way it does not stand beside the
    // graveyard, whatever its state was when the chapter began.
    StoreScene(set, ChapterSceneBank(5), kChapterClosingScene,
               {kBackground, kBandSealed, 2,
                kPlayMidi, kMidiLetter, 1,
                kMessage, 1407, 1408, 1409, 1410, 1411, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityChapter5, 0,
                kProgressWord, kProgressFacility, kFacilityChapter6, 1,
                kProgressWord, kProgressFacility, kFacilityOldWell, 0,
                kProgressWord, kProgressFacility, kFacilityTavern, 0,
                kProgressWord, kProgressFacility, kFacilityGraveyard, 1,
                kMessage, 1412, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapter 6: 姉の足跡 -----------------------------------------------------------------

void CampTalk(ContentSet& set) {
    Message(set, 500, -1, -1, 0, "妖魔の子", "「月の印のお姉ちゃん？　ぼくを、",
            "　ここの泉まで連れてきてくれたんだ」");
    Message(set, 501, -1, -1, 0, "妖魔の子", "「お姉ちゃんは、北の野営地で休んでから",
            "　もっと下へ行ったよ。でも今は、亡霊が……」");
    Message(set, 502, -1, -1, 0, "うらみの亡霊", "「カエセ……カエセ……。",
            "　ワレラノ、眠リヲ……カエセ……」");
    Message(set, 503, -1, -1, 9, "＃＃＃「野営地に居ついた亡霊ね。",
            "　どいてもらうわよ！」");
}

// No Way stands in this list, so the circle at {2, 1} is what leads home. The guardian has
// company: the three enemy places are filled with the grudge ghost between two wailing ghosts, and
// the six after them stay -1 to make up the nine that kBattle takes.
void CampObjects(ContentSet& set) {
    SetObjects(set, kMapCamp,
               {
                   TrailMover(),
                   HomeCircle({2, 1}),
                   MemoryStone("地下２７階・記憶の石碑", {8, 2}),
                   Person("妖魔の子", {22, 15}, 1, mini::kChild, 0, {kMessage, 500, 501, 584, kMessageEnd, kEnd, 0}),
               },
               {
                   Trail(kMapCamp, kStateFootprints, {18, 11}),
                   Trail(kMapCamp, kStateDropped, {3, 27}),
                   Trail(kMapCamp, kStateMirage, {46, 13}),
                   {kStateGrudgeGhost,
                    Person("うらみの亡霊", {35, 3}, 1, mini::kGuardian, 0,
                           {kMessage, 502, 503, kMessageEnd,
                            kBattle, kUnitWailingGhost, kUnitGrudgeGhost, kUnitWailingGhost, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(6), kChapterClosingScene, 0})},
                   {4, Chest("霊薬の宝箱", {45, 1}, 3)},
                   {5, Chest("果実の宝箱", {43, 27}, 42)},
                   {6, LockedChest("錠前の宝箱", {2, 22}, kItemBronzeKey, 7, 164)},
               });
}

// The chapter adds no companion, so its opening passes no extra words; with four messages the
// script is 33 words long.
void ChapterSix(ContentSet& set) {
    Message(set, 1425, kNoFace, 0, 1, "第六章　姉の足跡", "", "――月蝕の迷宮　地下２７階");
    Message(set, 1426, kNoFace, 0, 0, "墓所の先は、揺らぐ迷宮の深みだった。",
            "ゴルドの記憶と、壁に残る月の印を頼りに、", "一行は二十七階の古い野営地をめざす。");
    Message(set, 1427, kCalm, kFaceRizel, 0, "「野営地は、昔の冒険者が作った休み場よ。",
            "　あんたの姉さんも、きっと寄ったはず」");
    Message(set, 1428, kStrong, kFaceHero, 0, "「姉さんが何を見たのか、",
            "　この目で確かめたいんだ」");
    ChapterOpening(set, kFacilityChapter6, 6, kBandDeep, kMidiLetter, {1425, 1426, 1427, 1428},
                   kMapCamp, {4, 3});
    CampTalk(set);
    CampObjects(set);

    Message(set, 1429, kNoFace, 0, 0, "亡霊たちが消えると、野営地の奥に",
            "古い革の手帳が残されていた。");
    Message(set, 1430, kNoFace, 0, 2,
            "　――セレスタの手帳より――",
            "",
            "　二十七階。迷子の妖魔の子を、",
            "　ようやく泉まで送りとどけた。",
            "",
            "　隊とははぐれてしまったけれど、",
            "　呼ぶ声は、さらに下から聞こえる。",
            "　霧の向こうの館。そこに、誰かがいる。",
            "",
            "　ホルテンシオ、ごめんね。必ず帰るから。");
    Message(set, 1431, kStrong, kFaceHero, 0, "「姉さん……。必ず見つける。",
            "　館だろうと、どこだろうと」");
    Message(set, 1432, kCalm, kFaceRizel, 0, "「霧の向こうの館……蜃気楼の館ね。",
            "　迷宮のいちばん底にあるっていう」");
    Message(set, 1433, kNoFace, 0, 1, "第七章「魔族の斥候」が", "", "選べるようになった");
    // The page of the notebook, 1430, has a kMessage group of its own between the narration and
    // the answers to it. The progress words follow only after all the talk, just before the
    // caption that names chapter 7.
    StoreScene(set, ChapterSceneBank(6), kChapterClosingScene,
               {kBackground, kBandDeep, 2,
                kPlayMidi, kMidiLetter, 1,
                kMessage, 1429, kMessageEnd,
                kMessage, 1430, kMessageEnd,
                kMessage, 1431, 1432, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityChapter6, 0,
                kProgressWord, kProgressFacility, kFacilityChapter7, 1,
                kMessage, 1433, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapter 7: 魔族の斥候 ---------------------------------------------------------------

void DeepGateTalk(ContentSet& set) {
    Message(set, 510, -1, -1, 0, "傷ついた斥候", "「魔族の先遣隊が、北の大広間に陣を張った。",
            "　あれを町へ行かせちゃならねえ……」");
    Message(set, 511, -1, -1, 0, "しんえんの悪魔", "「人の子か。ちょうどよい。",
            "　将軍への手土産に、その首をもらおう」");
    Message(set, 512, -1, -1, 0, "ガルヴァン", "「若いのは下がっていろ！",
            "　この盾がある限り、一歩も通さん！」");
}

// The order in the guardian's script matters: kBattleOptions has to stand before the kBattle it is
// meant for. Reply 512 is spoken by ガルヴァン and the options name kUnitKnight; both rely on the
// chapter's opening, where he joins before the party is sent to this floor.
void DeepGateObjects(ContentSet& set) {
    SetObjects(set, kMapDeepGate,
               {
                   TrailMover(),
                   HomeCircle({2, 1}),
                   MemoryStone("地下３１階・記憶の石碑", {8, 2}),
                   Person("傷ついた斥候", {8, 10}, 1, mini::kGuard, 0, {kMessage, 510, 585, kMessageEnd, kEnd, 0}),
               },
               {
                   Trail(kMapDeepGate, kStateFootprints, {10, 14}),
                   Trail(kMapDeepGate, kStateDropped, {44, 21}),
                   Trail(kMapDeepGate, kStateMirage, {27, 12}),
                   // The vanguard: ガルヴァン takes the front, and if he falls he rises again.
                   {kStateVanguard,
                    Person("しんえんの悪魔", {47, 4}, 1, mini::kGuardian, 0,
                           {kMessage, 511, 512, kMessageEnd,
                            kBattleOptions, 1, kUnitKnight, 0, 0, 0, 0,
                            kBattle, kUnitFireImp, kUnitAbyssDemon, kUnitFireImp, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(7), kChapterClosingScene, 0})},
                   {4, Chest("泉水の宝箱", {57, 1}, 5)},
                   {5, Chest("万能薬の宝箱", {2, 29}, 13)},
                   {6, LockedChest("錠前の宝箱", {44, 11}, kItemBronzeKey, 8, 165)},
               });
}

void ChapterSeven(ContentSet& set) {
    Message(set, 1450, kNoFace, 0, 1, "第七章　魔族の斥候", "", "――モルヴェンハル　冒険者ギルド");
    Message(set, 1451, kCalm, kFaceGalvan, 0, "「深層から、魔族の斥候が上がってきている。",
            "　三十一階で、ギルドの見張りがやられた」");
    Message(set, 1452, kStrong, kFaceGalvan, 0, "「俺も行く。町を守るのは騎士の務めだ。",
            "　……それに、あいつの弟を放ってはおけん」");
    Message(set, 1453, kStrong, kFaceHero, 0, "「ガルヴァンさん……。", "　よろしくお願いします！」");
    Message(set, 1454, kNoFace, 0, 9, "ガルヴァンが仲間に加わった！");
    // kUnitKnight is the unit that caption 1454 calls ガルヴァン. The join and its caption are passed
    // as extra words, so they run on the first entry only, after the four messages in the guild
    // hall.
    ChapterOpening(set, kFacilityChapter7, 7, kBandGuild, kMidiGuild, {1450, 1451, 1452, 1453},
                   kMapDeepGate, {4, 3},
                   {kReturnOrJoin, kUnitKnight,
                    kMessage, 1454, kMessageEnd});
    DeepGateTalk(set);
    DeepGateObjects(set);

    Message(set, 1455, kNoFace, 0, 0, "悪魔は黒い霧となって消え、",
            "小悪魔たちは深層へ逃げ帰っていった。");
    Message(set, 1456, kCalm, kFaceGalvan, 0, "「……ふう。年寄りには、こたえるわい。",
            "　だが、まだまだ若いのには負けんぞ」");
    Message(set, 1457, kCalm, kFaceRizel, 0, "「魔族がここまで上がってくるなんて。",
            "　深層で、何かが起きてるわ」");
    Message(set, 1458, kStrong, kFaceHero, 0, "「姉さんの手帳にあった館……。",
            "　きっと、そこにつながっているんだ」");
    Message(set, 1459, kNoFace, 0, 1, "第八章「深層への階段」が", "", "選べるようになった");
    StoreScene(set, ChapterSceneBank(7), kChapterClosingScene,
               {kBackground, kBandDeep, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 1455, 1456, 1457, 1458, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityChapter7, 0,
                kProgressWord, kProgressFacility, kFacilityChapter8, 1,
                kMessage, 1459, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- Chapters 8 to 10: down to the mansion's gate ------------------------------------------

// A hall of the deep with one guardian in its far hall: the circle home, a memory stone, the
// sister's trail (on the halls that have it), someone to talk to, two chests and the guardian,
// whose fall runs the chapter's closing scene.
struct DeepHall {
    // The floor whose object lists are replaced. The circle at {2, 1} and the stone at {8, 2} are
    // fixed in BuildDeepHall, so both cells must be free on this map, also of the chests, the
    // talker and the guardian.
    int map;
    // Picks the bank of the closing scene through ChapterSceneBank. It must be the number given to
    // DeepClosing or StoreScene for the same chapter, or the guardian's fall would lead to another
    // chapter's scene.
    int chapter;
    const char* stone;
    Place talker;
    const char* talkerName;
    // The row of the talker's figure, one of the mini:: names such as mini::kOldMan; the column is
    // fixed at 1.
    int talkerRow;
    int talk;
    int levelTalk;        // the words that name the guardian's level
    Place chests[2];
    // Paired with the chests by index: items[0] lies in the chest at chests[0]. Chapter 8, for
    // example, puts item 3 at {10, 11} and item 13 at {47, 16}.
    int items[2];
    Place guardian;
    const char* guardianName;
    int guardianTalk;     // two messages: the guardian's, then the party's
    // -1 leaves a place empty. Chapter 8 fills all three; chapters 9 and 10 give {-1, guardian,
    // -1}, so the guardian stands alone in the middle place.
    int enemies[3];       // the first three of the battle's nine
    // When false, the hall gets neither the trail objects nor the TrailMover, and trailCells is
    // not read.
    bool trail;
    Place trailCells[3];  // where the waystone, the hair clip and the mirage show
};

// Builds the guardian and the talker once, then hands them to one of two lists that differ only in
// the trail. The guardian's script reads guardianTalk and the number after it, so the reply must
// be stored directly behind the guardian's words: 521 brings 522 with it, and 527 brings 528.
void BuildDeepHall(ContentSet& set, const DeepHall& h) {
    EventRecord guardian = Person(h.guardianName, h.guardian, 1, mini::kGuardian, 0,
                                  {kMessage, h.guardianTalk, h.guardianTalk + 1, kMessageEnd,
                                   kBattle, h.enemies[0], h.enemies[1], h.enemies[2], -1, -1, -1, -1, -1, -1,
                                   kRemoveObject,
                                   kLeave, kScreenEventScene, ChapterSceneBank(h.chapter), kChapterClosingScene, 0});
    EventRecord talker =
        Person(h.talkerName, h.talker, 1, h.talkerRow, 0, {kMessage, h.talk, h.levelTalk, kMessageEnd, kEnd, 0});
    // The two ways must stay alike in the state numbers: kStateDeepGuardian for the guardian and 4
    // and 5 for the chests, with or without a trail. Chapter 10, which has no trail, relies on it,
    // since its hub scene asks for the guardian by kStateDeepGuardian.
    if (h.trail) {
        SetObjects(set, h.map, {TrailMover(), HomeCircle({2, 1}), MemoryStone(h.stone, {8, 2}), talker},
                   {Trail(h.map, kStateFootprints, h.trailCells[0]), Trail(h.map, kStateDropped, h.trailCells[1]),
                    Trail(h.map, kStateMirage, h.trailCells[2]),
                    {kStateDeepGuardian, guardian},
                    {4, Chest("宝箱", h.chests[0], h.items[0])},
                    {5, Chest("宝箱", h.chests[1], h.items[1])}});
    } else {
        SetObjects(set, h.map, {HomeCircle({2, 1}), MemoryStone(h.stone, {8, 2}), talker},
                   {{kStateDeepGuardian, guardian},
                    {4, Chest("宝箱", h.chests[0], h.items[0])},
                    {5, Chest("宝箱", h.chests[1], h.items[1])}});
    }
}

// The closing of a chapter of the deep: its messages, then the next chapter on the list.
// Words in "town" change what the town offers (a one-visit place in the tavern's stead).
void DeepClosing(ContentSet& set, int chapter, int band, int midi, std::initializer_list<int> messages,
                 int facility, int next, int caption, std::initializer_list<int> town = {}) {
    // The script takes 21 fixed words plus the messages and the words of "town", and must fit in
    // kScriptPageWords. Chapter 8 with two messages and three town groups of four words comes to
    // 35; chapter 9 with two messages and none comes to 23.
    int words[kScriptPageWords] = {};
    int n = 0;
    for (int w : std::initializer_list<int>{kBackground, band, 2, kPlayMidi, midi, 1, kMessage}) words[n++] = w;
    for (int m : messages) words[n++] = m;
    for (int w : std::initializer_list<int>{kMessageEnd,
                                            kProgressWord, kProgressFacility, facility, 0,
                                            kProgressWord, kProgressFacility, next, 1})
        words[n++] = w;
    // These words stand outside any message group, after the chapters have been switched and
    // before the caption. They must be whole groups, such as kProgressWord, kProgressFacility,
    // facility, value, because the script reads straight on into the kMessage of the caption.
    for (int w : town) words[n++] = w;
    for (int w : std::initializer_list<int>{kMessage, caption, kMessageEnd, kEnd, kBackToStory}) words[n++] = w;
    // The place a guardian's kLeave names: the bank of the chapter and scene kChapterClosingScene.
    // As in ChapterOpening, only the words built are written.
    EventRecord& r = set.sceneEvents[ChapterSceneBank(chapter)][kChapterClosingScene];
    r.nId = kChapterClosingScene;
    r.nPresent = 1;
    for (int i = 0; i < n; ++i) r.nScript[i] = words[i];
}

// Three messages for each hall, in a fixed order: the talker, the guardian, the party's reply. 520
// to 522 belong to chapter 8, 523 to 525 to chapter 9 and 526 to 528 to chapter 10. BuildDeepHall
// gets the reply by adding one to the guardian's number, so nothing may be put between those two.
void DeepTalk(ContentSet& set) {
    Message(set, 520, -1, -1, 0, "大階段の番人", "「この階段を下りて、戻った者はおらん。",
            "　影が、降りる者のあとをつけてくるのじゃ」");
    Message(set, 521, -1, -1, 0, "影の追跡者", "「…………。", "　ミツケタ。ニガサナイ」");
    Message(set, 522, -1, -1, 0, "ガルヴァン", "「こいつが、あとをつけてきた影か！",
            "　迎え撃つぞ！」");
    Message(set, 523, -1, -1, 0, "迷いこんだ冒険者", "「道が……道が、歩くたびに変わるんだ。",
            "　北の広間から、重い足音が聞こえる……」");
    Message(set, 524, -1, -1, 0, "深淵の追跡者", "「ニガサナイ。", "　ドコマデモ、ドコマデモ……」");
    Message(set, 525, -1, -1, 9, "＃＃＃「しつこいわね！", "　ここで決着をつけるわよ！」");
    Message(set, 526, -1, -1, 0, "門の前の老騎士", "「わしはこの門を、ずっと見張ってきた。",
            "　黒い鎧の将が、門の前から動かんのじゃ」");
    Message(set, 527, -1, -1, 0, "魔将ヴォルグラス", "「この先は、王の眠りを守る館。",
            "　人の子が踏み入ってよい場所ではない」");
    Message(set, 528, -1, -1, 0, "ホルテンシオ", "「姉さんは、この先にいるんだ。",
            "　どいてもらう！」");
}

void ChapterEight(ContentSet& set) {
    // The story's messages keep the step of 25 numbers per chapter: chapter 8 starts at 1300 + 25
    // * 7 = 1475, chapter 9 at 1500, chapter 10 at 1525, the mansion at 1550 and the last chapter
    // at 1575.
    Message(set, 1475, kNoFace, 0, 1, "第八章　深層への階段", "", "――月蝕の迷宮　地下３５階");
    Message(set, 1476, kNoFace, 0, 0, "誰も戻らなかったという、深層への大階段。",
            "仲間たちは、それぞれの武器を確かめた。");
    Message(set, 1477, kStrong, kFaceHero, 0, "「行こう。みんなで帰るために」");
    ChapterOpening(set, kFacilityChapter8, 8, kBandDeep, kMidiFloorB1, {1475, 1476, 1477},
                   kMapGreatStairs, {4, 3});
    // The values follow the order of DeepHall's members, without names, so a member added in the
    // middle of the struct shifts the meaning of those after it in all three halls. 520 is the
    // talker's own message and 586 the one with the guardian's level, spoken right after it.
    BuildDeepHall(set, {kMapGreatStairs, 8, "地下３５階・記憶の石碑", {26, 3}, "大階段の番人", mini::kOldMan, 520, 586,
                        {{10, 11}, {47, 16}}, {3, 13}, {26, 37}, "影の追跡者", 521,
                        {kUnitLostShade, kUnitShadowChaser, kUnitRovingShade}, true, {{4, 14}, {7, 27}, {44, 21}}});
    Message(set, 1478, kNoFace, 0, 0, "影は、音もなくほどけて消えた。",
            "けれど、大階段の下から", "もっと重い足音が聞こえてくる。");
    Message(set, 1479, kCalm, kFaceRizel, 0, "「今のは、追っ手の先ぶれにすぎないわ。",
            "　本命は、もっと下にいる」");
    Message(set, 1480, kNoFace, 0, 1, "第九章「揺らぐ迷宮」が", "", "選べるようになった");
    // Taken as they stand, the extra words remove the graveyard that chapter 5 put on, remove the
    // tavern, and put the watchtower on.
    DeepClosing(set, 8, kBandDeep, kMidiEventVictory, {1478, 1479}, kFacilityChapter8, kFacilityChapter9, 1480,
                {kProgressWord, kProgressFacility, kFacilityGraveyard, 0,
                 kProgressWord, kProgressFacility, kFacilityTavern, 0,
                 kProgressWord, kProgressFacility, kFacilityWatchtower, 1});
}

void ChapterNine(ContentSet& set) {
    Message(set, 1500, kNoFace, 0, 1, "第九章　揺らぐ迷宮", "", "――月蝕の迷宮　地下４０階");
    Message(set, 1501, kNoFace, 0, 0, "一歩進むたびに、背後の通路が形を変える。",
            "そして、重い足音がついてくる。");
    Message(set, 1502, kCalm, kFaceRizel, 0, "「振り向かないで。", "　追いつかれる前に、迎え撃つのよ」");
    ChapterOpening(set, kFacilityChapter9, 9, kBandShifting, kMidiFloorB2, {1500, 1501, 1502},
                   kMapShiftingWay, {4, 3});
    BuildDeepHall(set, {kMapShiftingWay, 9, "地下４０階・記憶の石碑", {34, 18}, "迷いこんだ冒険者", mini::kWarrior, 523, 587,
                        {{2, 11}, {53, 14}}, {5, 165}, {37, 3}, "深淵の追跡者", 524,
                        {-1, kUnitAbyssChaser, -1}, true, {{6, 11}, {8, 29}, {41, 27}}});
    Message(set, 1503, kNoFace, 0, 0, "深淵の追跡者は、", "霧のように崩れおちた。");
    Message(set, 1504, kNoFace, 0, 0, "セシリア「あの影……", "　誰かに操られていたようでした。",
            "　館を守る者の、手先なのかもしれません」");
    Message(set, 1505, kNoFace, 0, 1, "第十章「館の門」が", "", "選べるようになった");
    // Without the last argument the town keeps its places; only the entries of chapters 9 and 10
    // change.
    DeepClosing(set, 9, kBandShifting, kMidiEventVictory, {1503, 1504}, kFacilityChapter9, kFacilityChapter10, 1505);
}

// The opening is written out instead of using ChapterOpening, as it needs a test more.
// kIfSavedPresent with 0 jumps when the guardian is gone and must come before kIfSavedDone: by
// then the chapter's mark is done too, and with the tests exchanged the party would be sent down
// to the empty gate and not asked about the mansion. The start -4, -3 is written negated by hand.
void ChapterTen(ContentSet& set) {
    Message(set, 1525, kNoFace, 0, 1, "第十章　館の門", "", "――月蝕の迷宮　地下４４階");
    Message(set, 1526, kNoFace, 0, 0, "霧の向こうに、ゆらめく館の門が見える。",
            "門の前に、黒い鎧の将が立ちはだかっていた。");
    // Once the gate's guardian has fallen, choosing the chapter asks about the mansion again.
    StoreScene(set, kHubSceneBankStory, HubSceneIndex(kFacilityChapter10),
               {kIfSavedPresent, kMapMansionGate, kStateDeepGuardian, 0,
                kIfSavedDone, kMarksMap, 10, 1,
                kBackground, kBandDeep, 2,
                kPlayMidi, kMidiFloorB3, 1,
                kMessage, 1525, 1526, kMessageEnd,
                kSetState, kMarksMap, 10, 0, 1, kStateDone,
                kLeave, kScreenDungeon, kMapMansionGate, -4, -3,
                kLabelIfSavedDone,
                kLeave, kScreenDungeon, kMapMansionGate, -4, -3,
                kLabelIfSavedPresent,
                kContinue, kContinueScene, ChapterSceneBank(10), kMansionQuestion});
    // The trail is off and its cells are left empty with {}. The chapter's number 10 leads the
    // guardian's fall to this chapter's closing scene, which goes on to the question.
    BuildDeepHall(set, {kMapMansionGate, 10, "地下４４階・記憶の石碑", {39, 6}, "門の前の老騎士", mini::kGuard, 526, 588,
                        {{26, 24}, {49, 27}}, {13, 42}, {35, 2}, "魔将ヴォルグラス", 527,
                        {-1, kUnitDemonGeneral, -1}, false, {}});
    Message(set, 1527, kNoFace, 0, 0, "ヴォルグラスは膝をつき、", "霧の中へと身を引いた。",
            "「……館の中で、待っているぞ。人の子よ」");
    Message(set, 1528, kNoFace, 0, 0, "館の扉が、音もなく開いた。",
            "ここに入れば、しばらく町へは戻れない。");
    // The gate names what the mansion asks: its master is the guardian of 館 二階.
    std::string mansion[3] = {"「館の主に挑むのは、パーティの平均が", "　レベル％になってからにしましょう。",
                              "　まだなら、町で出直してもいいのよ」"};
    // The level is looked up by the map of the mansion's upper floor, not by message number, so
    // that row of kNamedLevels decides what リゼル says. A map without a row would give "０".
    mansion[1] = WithNamedLevel(mansion[1], NamedLevelOf(kMapMansion2));
    // The texts go in through StoreMessage as a list of pointers because the middle line is put
    // together at run time. The array lives until the call is over, so the pointers stay good
    // while it runs.
    content_detail::StoreMessage(set, 1529, kCalm, kFaceRizel, 0, {mansion[0].c_str(), mansion[1].c_str(), mansion[2].c_str()});
    Message(set, 1530, kNoFace, 0, 0, "館に入りますか？");
    // The closing leaves the progress words alone. Chapter 10 is taken off the list and the
    // mansion put on only behind the first answer of the question; with the second, chapter 10
    // stays, and choosing it again leads back to the question. The first answer then continues
    // into the hub scene that TheMansion stores, so the mansion opens just as it does from the
    // list.
    StoreScene(set, ChapterSceneBank(10), kChapterClosingScene,
               {kBackground, kBandDeep, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 1527, kMessageEnd,
                kContinue, kContinueScene, ChapterSceneBank(10), kMansionQuestion});
    // The question at the open gate: in (the mansion keeps the party until its end), or back to
    // the town to prepare, with the chapter left on the list to ask again.
    StoreScene(set, ChapterSceneBank(10), kMansionQuestion,
               {kBackground, kBandMansion, 2,
                kPlayMidi, kMidiLetter, 1,
                kMessage, 1528, 1529, 1530, kMessageEnd,
                kChoice2, 1553,
                kChoiceFirst,
                kProgressWord, kProgressFacility, kFacilityChapter10, 0,
                kProgressWord, kProgressFacility, kFacilityMansion, 1,
                kContinue, kContinueScene, kHubSceneBankStory, HubSceneIndex(kFacilityMansion),
                kChoiceSecond, kEnd, kBackToStory});
}

// ---- The Mirage Mansion --------------------------------------------------------------------

void MansionTalk(ContentSet& set) {
    Message(set, 530, -1, -1, 0, "幻の町娘", "「いらっしゃい、モルヴェンハルへ。",
            "　……あら？　あなた、本物の人？」");
    Message(set, 531, -1, -1, 0, "幻の商人", "「この館は、訪れた者の心から",
            "　景色を写しとるのさ。わしも、写しの一人」");
    Message(set, 532, -1, -1, 0, "魔将ヴォルグラス", "「ここまで来たか、人の子よ。",
            "　だが、あの鏡の娘は渡さぬ！」");
    Message(set, 533, -1, -1, 0, "ホルテンシオ", "「姉さんを返してもらう！」");
}

void MansionObjects(ContentSet& set) {
    // The circles home lead back to the great hall under the town: a party that went in too weak
    // is not shut in (the hub keeps the town closed until the mansion's end, and its entry on the
    // list takes the party back in).
    SetObjects(set, kMapMansion1,
               {
                   HomeCircle({2, 1}),
                   Way("二階への階段", {44, 2}, mini::kStairsUp, kSeDoor, kMapMansion2, {3, 2}),
                   MemoryStone("蜃気楼の館・記憶の石碑", {8, 2}),
                   Person("幻の町娘", {19, 12}, 1, mini::kTownGirl, 0, {kMessage, 530, kMessageEnd, kEnd, 0}),
                   Person("幻の商人", {4, 2}, 1, mini::kMerchant, 0, {kMessage, 531, 589, kMessageEnd, kEnd, 0}),
               },
               {
                   {0, Chest("宝箱", {2, 13}, 13)},
                   {1, Chest("宝箱", {47, 21}, 42)},
               });
    // The stairs down hold {2, 1}, so the circle is at {6, 1} on this floor. The guardian waits
    // between two shades, and his fall leads to bank 11, the number under which TheMansion stores
    // its closing.
    SetObjects(set, kMapMansion2,
               {
                   Way("一階への階段", {2, 1}, mini::kStairsDown, kSeDoor, kMapMansion1, {44, 3}),
                   HomeCircle({6, 1}),
                   MemoryStone("館の二階・記憶の石碑", {8, 2}),
               },
               {
                   {kStateMansionGuardian,
                    Person("魔将ヴォルグラス", {27, 2}, 1, mini::kGuardian, 2,
                           {kMessage, 532, 533, kMessageEnd,
                            kBattle, kUnitMansionShade, kUnitMansionGeneral, kUnitMansionShade, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(11), kChapterClosingScene, 0})},
                   {1, Chest("宝箱", {15, 18}, 3)},
                   {2, Chest("宝箱", {38, 17}, 5)},
               });
}

// The mansion is treated as chapter 11: that number names its mark on kMarksMap and its scene
// bank, though its text calls it no chapter. Its opening is reached in two ways, from the hub's
// entry and from the first answer at the gate, and the mark lets its two messages play only the
// first time.
void TheMansion(ContentSet& set) {
    Message(set, 1550, kNoFace, 0, 1, "蜃気楼の館", "", "――迷宮の底");
    Message(set, 1551, kNoFace, 0, 0, "館の中は、町の広場とそっくりの景色だった。",
            "ただ、どこにも人の気配がない。");
    // The two answers to the question at the gate, read by the kChoice2 in ChapterTen. The first
    // line enters the mansion, the second goes back to the town, in the order of kChoiceFirst and
    // kChoiceSecond there.
    Message(set, 1553, kNoFace, 0, 0, "館に入る", "町で準備をする");
    // The mansion is open only while the party is inside (the gate asked first): its entry on
    // the list, after a fall, takes the party back in.
    ChapterOpening(set, kFacilityMansion, 11, kBandMansion, kMidiLetter, {1550, 1551}, kMapMansion1, {4, 3});
    MansionTalk(set);
    MansionObjects(set);

    Message(set, 1554, kNoFace, 0, 0, "ヴォルグラスが倒れると、",
            "広間の奥の大きな鏡が、白く光りだした。");
    Message(set, 1555, kNoFace, 0, 0, "鏡の中に、眠るように目を閉じた",
            "ひとりの女性が映っている。");
    Message(set, 1556, kStrong, kFaceHero, 0, "「姉さん！！」");
    Message(set, 1557, kNoFace, 0, 0, "セレスタ「……ホルテンシオ？", "　ほんとうに、あなたなの……？」");
    Message(set, 1558, kNoFace, 0, 0, "セレスタ「わたしは、この鏡に封じられたの。",
            "　王の眠りを守るための、人柱として」",
            "「鏡を割るには、王の封印を解くしかない」");
    Message(set, 1559, kStrong, kFaceHero, 0, "「だったら、王のところへ行く。",
            "　待ってて、姉さん。必ず助ける！」");
    Message(set, 1560, kNoFace, 0, 1, "終章「封じられし王」が", "", "選べるようになった");
    // The mansion's entry goes off the list in the same scene that puts the last chapter on, so
    // the list still holds a way on for the party.
    StoreScene(set, ChapterSceneBank(11), kChapterClosingScene,
               {kBackground, kBandMansion, 2,
                kPlayMidi, kMidiLetter, 1,
                kMessage, 1554, 1555, 1556, 1557, 1558, 1559, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityMansion, 0,
                kProgressWord, kProgressFacility, kFacilityLastChapter, 1,
                kMessage, 1560, kMessageEnd,
                kEnd, kBackToStory});
}

// ---- 終章: 封じられし王 -------------------------------------------------------------------

void TheLastChapter(ContentSet& set) {
    Message(set, 1575, kNoFace, 0, 1, "終章　封じられし王", "", "――封印の間");
    Message(set, 1576, kNoFace, 0, 0, "鏡の裏の階段を下りると、",
            "冷たい石の玉座が待っていた。");
    Message(set, 1577, kCalm, kFaceRizel, 0, "「ここが、迷宮のいちばん底……。",
            "　みんな、覚悟はいい？」");
    // The opening's mark on kMarksMap is separate from the king's own done state on
    // kMapSealedThrone: the first only skips these three messages, the second skips the battle.
    ChapterOpening(set, kFacilityLastChapter, 12, kBandThrone, kMidiGuardian, {1575, 1576, 1577},
                   kMapSealedThrone, {4, 3});
    Message(set, 540, -1, -1, 0, "封じられし王", "「よくぞ来た。姉と同じ目をした若者よ。",
            "　わが眠りを覚ますは、なにゆえか」");
    Message(set, 541, -1, -1, 0, "ホルテンシオ", "「姉さんを、鏡から返してもらうためだ！」");
    Message(set, 542, -1, -1, 0, "膝をついた王の手から、紋章がこぼれ落ちた。",
            "紋章は、さらに深い闇を指して光っている。");
    // The king's done state is set right after the battle, before kGiveItem. If the pack is full,
    // the words after kGiveItem show message 48 and end the script, so kRemoveObject is not
    // reached and the king stays; the next talk jumps to kLabelIfSavedDone and tries the gift
    // again without a fight. With room, the script goes on at kSound. The gift and the leaving are
    // written twice, once in each way, and must be changed together.
    SetObjects(set, kMapSealedThrone,
               {
                   HomeCircle({2, 1}),
                   MemoryStone("封印の間・記憶の石碑", {8, 2}),
                   Person("玉座の前の碑文", {26, 14}, mini::kSign.nColumn, mini::kSign.nRow, 0,
                          {kMessage, 590, kMessageEnd, kEnd, 0}, 0),
               },
               {
                   {kStateKing,
                    Person("封じられし王", {27, 3}, 1, mini::kGuardian, 0,
                           // Won once, the battle is not fought again: the king leaves his
                           // crest, and a pack too full to carry it asks for another word.
                           {kIfSavedDone, kMapSealedThrone, kStateKing, 1,
                            kMessage, 540, 541, kMessageEnd,
                            kBattle, -1, kUnitSealedKing, -1, -1, -1, -1, -1, -1, -1,
                            kSetState, kMapSealedThrone, kStateKing, 0, 1, kStateDone,
                            kMessage, 542, kMessageEnd,
                            kGiveItem, kItemKingsCrest, kMessage, 48, kMessageEnd, kEnd,
                            kSound, kSeCoin, kMessage, 290, kMessageEnd,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(12), kChapterClosingScene, 0,
                            kLabelIfSavedDone,
                            kMessage, 542, kMessageEnd,
                            kGiveItem, kItemKingsCrest, kMessage, 48, kMessageEnd, kEnd,
                            kSound, kSeCoin, kMessage, 290, kMessageEnd,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(12), kChapterClosingScene, 0})},
               });

    Message(set, 1578, kNoFace, 0, 0, "王は静かに玉座へ身を沈めた。",
            "「……見事だ。封印は、そなたらに託そう」");
    Message(set, 1579, kNoFace, 0, 0, "遠くで、鏡の割れる澄んだ音がした。",
            "やがて、階段を駆けおりてくる足音。");
    Message(set, 1580, kNoFace, 0, 0, "セレスタ「ホルテンシオ！」");
    Message(set, 1581, kStrong, kFaceHero, 0, "「姉さん……！　おかえり」");
    Message(set, 1582, kNoFace, 0, 0, "セレスタ「……ただいま。", "　大きくなったね、ホルテンシオ」");
    // Ending A: the cleared mark on the hub, the ending's date, then the last scene and the roll.
    StoreScene(set, ChapterSceneBank(12), kChapterClosingScene,
               {kBackground, kBandThrone, 2,
                kPlayMidi, kMidiEventVictory, 1,
                kMessage, 1578, 1579, 1580, 1581, 1582, kMessageEnd,
                kProgressWord, kProgressFacility, kFacilityLastChapter, 0,
                kProgressWord, kProgressFacility, kFacilityCleared, 1,
                kProgressWord, kProgressFacility, kFacilityWatchtower, 0,
                kProgressWord, kProgressFacility, kFacilityTavern, 0,
                kProgressWord, kProgressFacility, kFacilityCityGate, 1,
                kStampTime, kTimeEndingA,
                kContinue, kContinueScene, kClosingSceneBank, kLastSceneIndex});
}

}  // namespace

// Looks a level up by map and returns the first row that fits.
int NamedLevelOf(int map) {
    for (const NamedLevel& n : kNamedLevels)
        if (n.nMap == map) return n.nLevel;
    // A map without a row gives 0, which a caller cannot tell from a real level; put into a text
    // it becomes "０".
    return 0;
}

// Returns a copy of the line with the first ％ replaced by the level; a line without the mark comes
// back unchanged. The level must not be negative, since a minus sign is no digit for the loop
// below.
std::string WithNamedLevel(const std::string& line, int level) {
    // The level in full-width digits (CP932: 0x82 0x4F is "０").
    std::string digits;
    // Each digit becomes two bytes. For level 25 the '2' gives 0x82 0x51 and the '5' gives 0x82
    // 0x54, that is "２５".
    for (char c : std::to_string(level)) {
        digits += static_cast<char>(0x82);
        digits += static_cast<char>(0x4F + (c - '0'));
    }
    // The mark is compared as bytes, and the digits above are fixed CP932 bytes, so this literal
    // and the texts passed in must be compiled as CP932 too. In another encoding the digits would
    // not match the text around them.
    static const char kMark[] = "％";
    std::string out = line;
    const size_t at = out.find(kMark);
    // The mark is one character but more than one byte, so its length is measured and not taken as
    // 1; otherwise a stray byte would stay behind the digits. The line may grow: a level of two
    // digits is one full-width character longer than the mark it replaces.
    if (at != std::string::npos) out.replace(at, std::strlen(kMark), digits);
    return out;
}

void WriteNamedLevelMessage(ContentSet& set, int message, const char* speaker, const char* line1, const char* line2) {
    int level = 0;
    // The search goes by message number here, where NamedLevelOf goes by map. It does not stop at
    // a match, so with two rows for one message the last would count. With no row the level stays
    // 0.
    for (const NamedLevel& n : kNamedLevels)
        if (n.nMessage == message) level = n.nLevel;
    // Both lines go through the replacement, so a caller may put the ％ in either one. The results
    // are kept in named strings because the call below takes their c_str(), which must stay valid
    // until it returns.
    const std::string a = WithNamedLevel(line1, level), b = WithNamedLevel(line2, level);
    content_detail::StoreMessage(set, message, -1, -1, 0, {speaker, a.c_str(), b.c_str()});
}

// Scripts hold message numbers and scene indexes, and some point to another chapter's part: the
// circles use 482 from the crypt's talk, and the gate of chapter 10 uses 1553 and the opening
// stored by TheMansion. All the steps must therefore have run before any of these scenes is
// played.
void BuildChapterContent(ContentSet& set) {
    LevelWords(set);
    ChapterOne(set);
    ChapterTwo(set);
    ChapterThree(set);
    ChapterFour(set);
    ChapterFive(set);
    ChapterSix(set);
    ChapterSeven(set);
    // Called once by itself, because its messages serve the three halls of chapters 8 to 10; the
    // chapters before and after store their floors' talk from within their own functions.
    DeepTalk(set);
    ChapterEight(set);
    ChapterNine(set);
    ChapterTen(set);
    TheMansion(set);
    TheLastChapter(set);
}
