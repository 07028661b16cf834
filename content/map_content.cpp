// The labyrinth's map objects: people, chests, stairs and warps, and what they say.
//
// Sprites are cells of the small-character sheet (content/map_objects.h names them).
#include <cstring>
#include <string>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/map_objects.h"
#include "content/items.h"
#include "content/script_words.h"
#include "data/inventory.h"
#include "frame/frame_step.h"
#include "frame/sound_ids.h"

namespace {

const int kFacilityKnightTale = 89;  // the story scene of the guild knight
// Floor states of B1: the three chests, the adventurer's memory (only its done word, never
// placed), the bandits (content/chapters.h), then the exam's token (content/objectives.h).
const int kB1AdventurerMemory = 3;

// One of the three bandits who bar the way down on B1; the other two go with it.
EventRecord BanditOfTheGang(const char* name, Place at, int other1, int other2) {
    // The party may turn back before the fight: リゼル then says plainly what it takes. The
    // choice starts on turning back, so that decide pressed on through their talk is no fight.
    return Person(name, at, 1, mini::kBandit, 0,
                  {kMessage, 413, 414, kMessageEnd,
                   kChoice2, 407,
                   kChoiceFirst,
                   kMessage, 409, kMessageEnd, kEnd, 0,
                   kChoiceSecond,
                   kBattle, kUnitBandit, kUnitBanditGuard, kUnitBandit, -1, -1, -1, -1, -1, -1,
                   kMessage, 415, 416, kMessageEnd,
                   kSetState, kMapB1, other1, 0, 0, kStateHide,
                   kSetState, kMapB1, other2, 0, 0, kStateHide,
                   kRemoveObject,
                   kLeave, kScreenEventScene, ChapterSceneBank(1), kChapterClosingScene, 0});
}

void BuildChestMessages(ContentSet& set) {
    Message(set, 48, -1, -1, 0, "荷物が多すぎて持ちきれません");
    Message(set, 290, -1, -1, 10, "を手に入れた");
    Message(set, 291, -1, -1, 0, "宝箱には鍵が掛かっている……");
    Message(set, 292, -1, -1, 0, "＠＠＠を使って開錠しますか？");
    Message(set, 293, -1, -1, 0, "はい", "いいえ");
    Message(set, 294, -1, -1, 0, "開錠の技で開けてみますか？");
    Message(set, 295, -1, -1, 0, "はい", "いいえ");
}

void BuildTalk(ContentSet& set) {
    // Map 1: the labyrinth's mouth under the town.
    Message(set, 400, -1, -1, 0, "門番", "「ここから先が月蝕の迷宮だ。",
            "　階段を下りれば魔物が出る。無理はするなよ」");
    Message(set, 401, -1, -1, 0, "老鉱夫", "「わしは若い頃、この広間を掘った一人でな。",
            "　下の階は入り組んでおる。宝箱を見落とすな」");
    Message(set, 402, -1, -1, 0, "行商人", "「薬草は多めに持っていくといい。",
            "　地下１階の奥に、錠前付きの宝箱があるとか」");
    Message(set, 403, -1, -1, 0, "礼拝堂の修道女", "「倒れた冒険者は、この場所に運ばれてきます。",
            "　どうか命を粗末になさらないで」");
    Message(set, 404, -1, -1, 0, "行商人", "「おや、初めて潜るのかい。",
            "　餞別だ、これを持っていきな」");
    Message(set, 405, -1, -1, 0, "礼拝堂の修道女", "「傷ついた方は、こちらへ。",
            "　癒しの祈りをささげましょう」");
    Message(set, 406, -1, -1, 9, "みんなの傷がすっかり癒えた！");
    // Map 2: B1.
    Message(set, 410, -1, -1, 0, "新米冒険者", "「はあ、はあ……スライムに追い回されたよ。",
            "　西の部屋の宝箱に、鍵が入っているらしい」");
    Message(set, 411, -1, -1, 0, "新米冒険者", "「地下２階への階段は、北東の広い部屋だよ。",
            "　鍵のかかった宝箱も、そこにあったな」");
    Message(set, 412, -1, -1, 0, "新米冒険者", "「そういえば、ギルドのガルヴァンさんが",
            "　あんたを探してたよ。一度顔を出したら？」");
    Message(set, 413, -1, -1, 0, "野盗の用心棒", "「ここから先は、通行料をいただくぜ。",
            "　払えねえなら、腕ずくで払ってもらう！」");
    Message(set, 414, -1, -1, 9, "＃＃＃「三人がかり？　なめられたものね」");
    Message(set, 415, -1, -1, 0, "野盗の用心棒", "「ぐっ……青二才と思って甘く見たか。",
            "　おい、引き上げだ！」");
    Message(set, 416, -1, -1, 0, "野盗たちは、階段の奥の闇へ逃げ去った。");
    Message(set, 417, -1, -1, 0, "新米冒険者", "「階段へ続く道に、野盗がたむろしてるんだ。",
            "　通行料をよこせって……気をつけなよ」");
    // Before the bandits: the choice, and what リゼル says when the party turns back.
    Message(set, 407, -1, -1, 0, "今は引き返す", "戦う");
    // She names the level the beaten adventurer names (kNamedLevels).
    const std::string rizelLevel = WithNamedLevel("　パーティの平均でレベル％になるまで鍛えて、", NamedLevelOf(kMapB1));
    content_detail::StoreMessage(set, 409, -1, -1, 9,
                                 {"＃＃＃「……三人相手じゃ、今は分が悪いわね。", rizelLevel.c_str(),
                                  "　傷は大広間の修道女さんに診てもらいましょ」"});
    // Beside the way to the bandits, one they beat.
    WriteNamedLevelMessage(set, 418, "傷ついた冒険者", "「野盗どもは三人がかりだ。パーティの平均で",
                           "　レベル％になるまで、この階で腕を磨け」");
    Message(set, 419, -1, -1, 0, "傷ついた冒険者", "「傷を負ったら、大広間の修道女さんへ。",
            "　北西の階段を上がれば、すぐそこだ」");
    // Save points.
    Message(set, 430, -1, -1, 0, "記憶の石碑が青く光っている。", "ここまでの出来事を、書に記憶しますか？");
    Message(set, 431, -1, -1, 0, "記憶する", "やめておく");
    // Map 3: B2.
    Message(set, 420, -1, -1, 0, "見回りの騎士", "「ホルテンシオ殿か。姉君の噂は聞いている。",
            "　地下３階からは空気が変わる。気を抜くな」");
    Message(set, 421, -1, -1, 0, "見回りの騎士", "「南西の魔法陣は、東の小部屋へ通じている」");
    // B2: ピコ in the bandits' cage, and the centipede.
    Message(set, 422, -1, -1, 0, "檻の中の少年", "「おーい、そこの人！　ここから出してくれよ！",
            "　野盗の連中に、お宝ごと閉じこめられたんだ」");
    Message(set, 423, -1, -1, 0, "まよいの野盗", "「なんだ、てめえら！",
            "　そいつはおれたちの獲物だ。手を出すな！」");
    Message(set, 424, -1, -1, 0, "ピコ", "「やるじゃん！　おいらはピコ。鍵開けなら",
            "　町いちばんさ。この檻も……ほいっと」");
    Message(set, 425, -1, -1, 0, "ピコ", "「助けてもらった礼だ。しばらく付き合うよ。",
            "　鍵のかかった宝箱は、おいらにまかせな！」");
    Message(set, 426, -1, -1, 9, "ピコが仲間に加わった！");
    Message(set, 427, -1, -1, 0, "ガリガリ、ガリガリ……。",
            "大きなムカデが、通路の岩をかじっている。");
    Message(set, 428, -1, -1, 9, "＃＃＃「こいつが回廊の岩を食べてたのね。",
            "　階段へ行くには、どかすしかないわ！」");
    // Map 4: B3, the forest floor.
    Message(set, 440, -1, -1, 0, "古い立て札には、こう刻まれている。", "『霧の深い日は、泉のほとりで待て。",
            "　霧が晴れれば、道はおのずと見える』");
    Message(set, 441, -1, -1, 0, "下へ続く階段は、崩れた岩でふさがれている。",
            "今はまだ、この先へは進めないようだ。");
    Message(set, 442, -1, -1, 0, "森の旅人", "「迷宮の中に森があるなんて、驚いたろう？",
            "　ここには妖精が住んでいるそうだ。", "　借りを返したがっている、弓使いの妖精がな」");
}

}  // namespace

void BuildMapContent(ContentSet& set) {
    BuildChestMessages(set);
    BuildTalk(set);

    SetObjects(set, kMapMouth,
               {
                   TownExit({23, 23}),
                   Way("地下１階への階段", {23, 1}, mini::kStairsDown, kSeDoor, kMapB1, {3, 2}),
                   Person("門番", {21, 19}, 1, 9, 0, {kMessage, 400, kMessageEnd, kEnd, 0}),
                   Person("老鉱夫", {12, 12}, 1, 0, 0, {kMessage, 401, kMessageEnd, kEnd, 0}, 2),
                   // The pedlar gives a herb the first time; the unplaced floor state [1][0]
                   // remembers it. With a full pack the gift waits for the next talk.
                   Person("行商人", {31, 10}, 1, 3, 4,
                          {kIfSavedDone, kMapMouth, 0, 1,
                           kMessage, 404, kMessageEnd,
                           kGiveItem, 1, kMessage, 48, kMessageEnd, kEnd,
                           kSetState, kMapMouth, 0, 0, 1, kStateDone,
                           kSound, kSeCoin, kMessage, 290, kMessageEnd, kEnd, 0,
                           kLabelIfSavedDone, kMessage, 402, kMessageEnd, kEnd, 0}),
                   // She heals the party whenever it comes back up to the hall.
                   Person("修道女", {25, 5}, 1, 4, 0,
                          {kMessage, 405, kMessageEnd, kSound, kSeHeal, kHealParty,
                           kMessage, 406, 403, kMessageEnd, kEnd, 0}),
               },
               {});

    SetObjects(set, kMapB1,
               {
                   Way("地上への階段", {3, 1}, mini::kStairsUp, kSeDoor, kMapMouth, {23, 2}),
                   Way("地下２階への階段", {43, 2}, mini::kStairsDown, kSeDoor, kMapB2, {2, 2}),
                   MemoryStone("地下１階・記憶の石碑", {6, 2}),
                   // He passes on the knight's message once; the unplaced floor state [2][3]
                   // remembers it, so that the hub announces the knight's tale only once.
                   Person("新米冒険者", {34, 13}, 1, 8, 0,
                          {kIfSavedDone, kMapB1, kB1AdventurerMemory, 1,
                           kMessage, 410, 411, 412, 417, kMessageEnd,
                           kSetState, kMapB1, kB1AdventurerMemory, 0, 1, kStateDone,
                           kBonusFacility, kFacilityKnightTale, 1, 0, 0, 0, 0, kEnd, 0,
                           kLabelIfSavedDone, kMessage, 410, 411, 417, kMessageEnd, kEnd, 0}),
                   // In the corner beside the narrow way the bandits hold, on the road to them.
                   Person("傷ついた冒険者", {32, 8}, 1, mini::kWarrior, 0, {kMessage, 418, 419, kMessageEnd, kEnd, 0}),
               },
               {
                   {0, Chest("鍵の宝箱", {9, 13}, kItemBronzeKey)},
                   {1, Chest("薬草の宝箱", {15, 23}, 1)},
                   {2, LockedChest("錠前の宝箱", {38, 4}, kItemBronzeKey, 3, 121)},
                   // The bandits across the narrow way to the stairs down: whichever is
                   // talked to, all three fight, all three go, and the chapter closes.
                   {kStateBanditGuard, BanditOfTheGang("野盗の用心棒", {35, 6}, kStateBanditLeft, kStateBanditRight)},
                   {kStateBanditLeft, BanditOfTheGang("まよいの野盗", {34, 6}, kStateBanditGuard, kStateBanditRight)},
                   {kStateBanditRight, BanditOfTheGang("まよいの野盗", {36, 6}, kStateBanditGuard, kStateBanditLeft)},
               });

    // B2: the bandits' cage with ピコ inside, and the rock-eating centipede in the narrow way to
    // the stairs down.
    SetObjects(set, kMapB2,
               {
                   Way("地下１階への階段", {1, 1}, mini::kStairsUp, kSeDoor, kMapB1, {42, 2}),
                   Way("地下３階への階段", {48, 1}, mini::kStairsDown, kSeDoor, kMapB3, {6, 2}),
                   Way("魔法陣", {1, 24}, mini::kCircle, kSeWarp, kMapB2, {44, 15}),
                   Way("魔法陣", {46, 13}, mini::kCircle, kSeWarp, kMapB2, {2, 24}),
                   Person("見回りの騎士", {20, 8}, 1, mini::kWarrior, 0,
                          {kMessage, 420, 421, 580, kMessageEnd, kEnd, 0}),
                   MemoryStone("地下２階・記憶の石碑", {7, 2}),
               },
               {
                   {0, Chest("上薬草の宝箱", {6, 14}, 2)},
                   // Talked to, the cage's guards come back: two bandits, then ピコ joins.
                   {kStatePicoCage,
                    Person("ピコ", {33, 13}, 1, mini::kPico, 0,
                           {kMessage, 422, 423, kMessageEnd,
                            kBattle, kUnitBandit, kUnitBandit, -1, -1, -1, -1, -1, -1, -1,
                            kMessage, 424, 425, kMessageEnd,
                            kReturnOrJoin, kUnitPico,
                            kMessage, 426, kMessageEnd,
                            kRemoveObject, kEnd, 0})},
                   // The floor's guardian: the fight, then the chapter's closing scene.
                   {kStateCentipede,
                    Person("岩喰いの大ムカデ", {42, 7}, 1, mini::kGuardian, 0,
                           {kMessage, 427, 428, kMessageEnd,
                            kBattle, -1, kUnitCentipede, -1, -1, -1, -1, -1, -1, -1,
                            kRemoveObject,
                            kLeave, kScreenEventScene, ChapterSceneBank(2), kChapterClosingScene, 0})},
               });

    // B3, the forest floor: a sign by the stairs, a traveller in the glade, two chests in the
    // far rooms, and the stairs down, blocked by a fall of rock until the centipede's tunnel
    // opens them.
    SetObjects(set, kMapB3,
               {
                   Way("地下２階への階段", {6, 1}, mini::kStairsUp, kSeDoor, kMapB2, {47, 1}),
                   Person("古い立て札", {9, 1}, mini::kSign.nColumn, mini::kSign.nRow, 0,
                          {kMessage, 440, kMessageEnd, kEnd, 0}, 0),
                   Person("森の旅人", {27, 5}, 1, mini::kArcher, 0, {kMessage, 442, kMessageEnd, kEnd, 0}),
                   MemoryStone("地下３階・記憶の石碑", {3, 2}),
               },
               {
                   {0, Chest("指輪の宝箱", {28, 23}, kItemWardRing)},
                   {1, Chest("雫の宝箱", {48, 12}, kItemManaDrop)},
                   {kStateFallenRock,
                    Person("崩れた階段", {49, 2}, mini::kFallenRock.nColumn, mini::kFallenRock.nRow, 0,
                           {kMessage, 441, kMessageEnd, kEnd, 0}, 0)},
                   {kStateStairsToGrove, Hidden(Way("地下４階への階段", {49, 2}, mini::kStairsDown,
                                                    kSeDoor, kMapGrove, {3, 2}))},
               });
}
