// The story: the opening and the chapters' scene events, their messages.
#include "content/story_content.h"

#include "content/content_set.h"
#include "content/facilities.h"
#include "content/items.h"
#include "content/script_words.h"
#include "data/record_files.h"
#include "data/unit.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

// Scene backgrounds (bands of the background sheet).
const int kBandStreet = kRegionStreetAtDusk.rect.top;
const int kBandGuild = kRegionGuildAtDusk.rect.top;
const int kBandDawn = kRegionRollTownAtDawn.rect.top;
const int kBandMarket = kRegionRollMarketByDay.rect.top;
const int kBandStars = kRegionRollStarrySky.rect.top;

void OpeningMessages(ContentSet& set) {
    Message(set, 1, kNoFace, 0, 1,
            "月蝕の迷宮の町　モルヴェンハル", "", "――秋の終わり、日暮れ");
    Message(set, 2, kCalm, kFaceHero, 0,
            "「ここがモルヴェンハル……。", "　姉さんが最後に手紙をくれた町だ。",
            "　迷宮の入口の上に、町があるなんて」");
    Message(set, 3, kStrong, kFaceHero, 0,
            "「姉さんが帰らなくなって、もう半年。", "　誰か、行方を知っている人が",
            "　きっといるはずだ」");
    Message(set, 4, kNoFace, 0, 2,
            "　モルヴェンハル。",
            "　迷宮の口をふさぐように建つ、",
            "　石と(ひ)灯の町。",
            "",
            "　人々は迷宮の宝を持ち帰って暮らし、",
            "　同じだけ、迷宮を恐れている。",
            "",
            "　五十の階を重ねる(げっしょく)月蝕の迷宮。",
            "　その深みで、ひとりの冒険者が消えた。",
            "　ホルテンシオの、たったひとりの姉が。");
    Message(set, 5, kNoFace, 0, 1,
            "冒険者ギルド", "", "――同じ夜");
    Message(set, 6, kCalm, kFaceGalvan, 0,
            "「セレスタの弟だと？　……そうか。", "　あいつは腕の立つ冒険者だった。",
            "　半年前、深い階へ降りたきりだ」");
    Message(set, 7, kStrong, kFaceHero, 0,
            "「姉さんを探しに行きます。", "　迷宮に入る許しをください！」");
    Message(set, 8, kStrong, kFaceRizel, 0,
            "「やめときなさいよ。剣が振れるだけの",
            "　素人が降りたら、三階で骨になるわ」");
    Message(set, 9, kCalm, kFaceHero, 0,
            "「……君は？」");
    Message(set, 10, kCalm, kFaceRizel, 0,
            "「リゼル。魔術師よ。迷宮の古い話なら", "　このギルドの誰より詳しいわ。",
            "　で、どうするの？　それでも行く？」");
    // The choice: its lines are the three answers.
    Message(set, 11, kStrong, kFaceHero, 0,
            "「行く。姉さんは必ず見つけ出す」", "「……手伝ってくれないか？」",
            "「骨になるのは君のほうかもな」");
    Message(set, 12, kCalm, kFaceRizel, 0,
            "「ふうん、頑固ね。",  "　そういうの、嫌いじゃないわ」");
    Message(set, 13, kCalm, kFaceRizel, 0,
            "「……素直に頼めるのは、", "　悪くない心がけね」");
    Message(set, 14, kStrong, kFaceRizel, 0,
            "「言ってくれるじゃない。いいわ、", "　どっちが先に音を上げるか勝負よ」");
    Message(set, 15, kCalm, kFaceGalvan, 0,
            "「決まりだな。リゼルを連れて行け。", "　依頼はギルドの掲示板から選べる。",
            "　まずは浅い階で腕を磨くことだ」");
    Message(set, 16, kCalm, kFaceRizel, 0,
            "「あんたの姉さんの手がかりは、", "　きっと迷宮の奥にあるわ。",
            "　足を引っ張ったら置いていくからね」");
    Message(set, 17, kStrong, kFaceHero, 0,
            "「ああ。よろしく頼む、リゼル」");
    Message(set, 18, kNoFace, 0, 1,
            "メインストーリー「月蝕の迷宮」と", "", "町の施設が選べるようになった");
    Message(set, 19, kNoFace, 0, 0,
            "ゴゴゴゴ……と、足もとの石畳が揺れた。",
            "町の下で、迷宮が寝返りを打ったかのように。");
    Message(set, 20, kCalm, kFaceGalvan, 0,
            "「その前に、この帳面に組む相手の名を", "　書いておけ。ギルドの決まりだ」");
    // The names the register accepts for the partner.
    Message(set, 21, kNoFace, 0, 0, "リゼル", "りぜる", "Rizel", "rizel", "RIZEL");
    Message(set, 22, kStrong, kFaceRizel, 0,
            "「ちょっと、リゼルよ！　リ・ゼ・ル！", "　人の名前くらい一度で覚えなさい」");
    Message(set, 23, kCalm, kFaceRizel, 0,
            "「……ちゃんと覚えてたのね。", "　ま、合格にしといてあげる」");
    Message(set, 24, kNoFace, 0, 9, "＃＃＃が仲間に加わった！");
    Message(set, 25, kCalm, kFaceGalvan, 0,
            "「持っていけ、ギルドからの餞別だ。", "　薬草と、銀貨の小袋だ。袋ごと町の店に",
            "　売れば、そのまま路銀になる」");
    Message(set, 26, kNoFace, 0, 9, "薬草を３つと、銀貨の小袋を受け取った！");
}

// The end of the story (messages 380..399): the last scene at dawn, then, after the staff roll,
// the closing scene in the spring town.
void EndingMessages(ContentSet& set) {
    Message(set, 380, kNoFace, 0, 1,
            "月蝕の迷宮の町　モルヴェンハル", "", "――夜明け");
    Message(set, 381, kCalm, kFaceHero, 0,
            "「……朝だ。", "　迷宮の外の空って、", "　こんなに広かったんだな」");
    Message(set, 382, kCalm, kFaceRizel, 0,
            "「なに感傷にひたってるのよ。", "　……でもまあ、悪くない朝ね」");
    Message(set, 383, kStrong, kFaceHero, 0,
            "「ありがとう、リゼル。ここまで来られたのは、", "　みんなのおかげだ」");
    Message(set, 384, kStrong, kFaceRizel, 0,
            "「お礼なら、ギルドの酒場でおごりなさい。", "　話はそれからよ」");
    Message(set, 390, kNoFace, 0, 1,
            "それから", "", "――モルヴェンハル、春");
    Message(set, 391, kNoFace, 0, 2,
            "　月蝕の迷宮は、今も町の下で眠っている。",
            "　人々は迷宮の宝を持ち帰って暮らし、",
            "　同じだけ、迷宮を恐れている。",
            "",
            "　けれど灯火亭の掲示板には、",
            "　今日も新しい依頼が貼り出される。",
            "",
            "　降りていく者がいるかぎり、",
            "　迷宮の物語は終わらない。");
    Message(set, 392, kCalm, kFaceGalvan, 0,
            "「よう、今日も潜るのか。", "　掲示板に新しい依頼が出てるぞ」");
    Message(set, 393, kStrong, kFaceHero, 0,
            "「もちろん。行こう、リゼル！」");
    Message(set, 394, kCalm, kFaceRizel, 0,
            "「はいはい。置いていかれないでよね」");
    Message(set, 395, kNoFace, 0, 9, "この冒険は、記録に刻まれた。");
}

}  // namespace

void BuildStoryContent(ContentSet& set) {
    // The answers of a direct question.
    Message(set, 289, kNoFace, 0, 0, "はい", "いいえ");

    OpeningMessages(set);
    // The opening: arrival, the guild, the choice, then the main-story list of the hub.
    // Each answer of the choice runs its own line and the shared ending.
    // The new-game route closes every facility; the opening opens the first ones again: the
    // guild, the weapon shop, the item shop, the labyrinth, the free scenarios, the first
    // chapter and the way back from the town. The other shops open as the story goes on. Then
    // the story itself runs from scene [0][2].
    SetScript(set.sceneEvents[0][1],
              {kProgressWord, kProgressFacility, 1, 1,
               kProgressWord, kProgressFacility, kFacilityWeaponShop, 1,
               kProgressWord, kProgressFacility, kFacilityItemShop, 1,
               kProgressWord, kProgressFacility, 20, 1,
               kProgressWord, kProgressFacility, 51, 1,
               kProgressWord, kProgressFacility, 52, 1,
               kProgressWord, kProgressFacility, 53, 1,
               kProgressWord, kProgressFacility, 54, 1,
               kProgressWord, kProgressFacility, 61, 1,
               kProgressWord, kProgressFacility, 62, 1,
               kProgressWord, kProgressFacility, 19, 1,
               kContinue, kContinueScene, 0, 2});
    // The street at dusk, a rumble from below, a fade to black into the guild hall.
    SetScript(set.sceneEvents[0][2],
              {kBackground, kBandStreet, 2,
               kPlayMidi, kMidiTownStreet, 1,
               kMessage, 1, kMessageEnd,
               kWait, 30,
               kMessage, 2, 3, kMessageEnd,
               kQuake, 1, 40, 0, 0,
               kMessage, 19, kMessageEnd,
               kMessage, 4, kMessageEnd,
               kBackground, kBandGuild, 1,
               kPlayMidi, kMidiGuild, 1,
               kMessage, 5, kMessageEnd,
               kMessage, 6, 7, 8, 9, 10, kMessageEnd,
               kContinue, kContinueScene, 0, 3});
    // The choice; every answer goes on to the guild's register.
    SetScript(set.sceneEvents[0][3],
              {kProgressWord, kProgressFacility, kFacilityFirstChapter, 1,
               kProgressWord, kProgressFacility, kFacilityTownReturn, 1,
               kChoice3, 11,
               kChoiceFirst, kMessage, 12, 15, kMessageEnd, kContinue, kContinueScene, 0, 4,
               kChoiceSecond, kMessage, 13, 15, kMessageEnd, kContinue, kContinueScene, 0, 4,
               kChoiceThird, kMessage, 14, 15, kMessageEnd, kContinue, kContinueScene, 0, 4});
    // The partner's name goes into the register once; Rizel answers whether it was right.
    SetScript(set.sceneEvents[0][4],
              {kMessage, 20, kMessageEnd,
               kNameEntry, 21,
               kMessage, 22, kMessageEnd, kContinue, kContinueScene, 0, 5,
               kLabelNameEntry,
               kMessage, 23, kMessageEnd, kContinue, kContinueScene, 0, 5});
    // リゼル agrees to come and joins the party; the knight sends them off with a few herbs and
    // a pouch of coins for the shops (the bag of a new game is empty, so nothing can fail).
    SetScript(set.sceneEvents[0][5],
              {kMessage, 16, 17, kMessageEnd,
               kReturnOrJoin, kPartnerUnitId,
               kMessage, 24, 25, kMessageEnd,
               kGiveItem, kItemHerb, kMessage, 48, kMessageEnd, kEnd,
               kGiveItem, kItemHerb, kMessage, 48, kMessageEnd, kEnd,
               kGiveItem, kItemHerb, kMessage, 48, kMessageEnd, kEnd,
               kGiveItem, kItemSilverPouch, kMessage, 48, kMessageEnd, kEnd,
               kSound, kSeCoin,
               kMessage, 26, 18, kMessageEnd, kEnd, kReturnMainStory});

    EndingMessages(set);
    // The last scene of the story: the party back on the surface at dawn; the ending theme
    // starts and the staff roll follows at once.
    SetScript(set.sceneEvents[kClosingSceneBank][kLastSceneIndex],
              {kBackground, kBandDawn, 1,
               kPlayMidi, kMidiGuild, 1,
               kMessage, 380, kMessageEnd,
               kMessage, 381, 382, 383, 384, kMessageEnd,
               kStopMusic, 1,
               kPlayMp3, kMp3StaffRoll, 1,
               kWait, 30,
               kStaffRoll});
    // The closing scene after the staff roll: a word under the night sky, then the town in
    // spring and the guild's knight, and the way back to the main-story list. After the true
    // ending the game is dated as finished here, so that the next staff roll may be cut short.
    SetScript(set.sceneEvents[kClosingSceneBank][kClosingSceneIndex],
              {kStopMusic, 1,
               kBackground, kBandStars, 1,
               kMessage, 390, kMessageEnd,
               kMessage, 391, kMessageEnd,
               kBackground, kBandMarket, 1,
               kPlayMidi, kMidiTownStreet, 1,
               kMessage, 392, 393, 394, kMessageEnd,
               kIfSavedDone, kTrueEndingMarkMap, kTrueEndingMark, 1,
               kMessage, 395, kMessageEnd,
               kEnd, kReturnMainStory,
               kLabelIfSavedDone,
               kStampTime, kTimeTrueEnding,
               kMessage, 395, kMessageEnd,
               kEnd, kReturnMainStory});
}
