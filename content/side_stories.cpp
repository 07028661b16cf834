// The side stories and training of the hub's free list, and the people of the upper floors who
// are there for the curious: a courier who teaches the quick step, merchants and a smith on the
// tenth floor, a monsters' nest, an incense burner that keeps the monsters away, and a chest
// that is not what it seems. Messages 800..899 (the hub's), 660..689 (map talk) and the
// greetings of shops 6 to 8.
//
// Free scenarios:
//   51 訓練 剣の型         ガルヴァン's lesson: Skill Points and his old sash; once
//   52 訓練 魔法のいろは   リゼル's lesson on the elements: SP for both, her old necklace; once
//   53 灯火亭のうわさ      soup for the whole party, and a rumour of the labyrinth; any time
//   54 礼拝堂の鐘          the bell at dusk, a blessing and a charm; once
//   56 外伝 森への里帰り   エルネ visits her forest (opened when she joins); once
//   57 外伝 機兵の目覚め   ゴルド is mended at the works (opened by 56); once
//   58 外伝 名工の図面     the smith's plans for a star fragment (opened by 57); until done
//   61 迷子の子猫          the girl's kitten, found at the well; once
//   62 月夜の見張り塔      the blue light over the labyrinth, and the old courier's feather; once
// A told-once scenario closes its own row, so that the list stays within its ten rows.
#include <initializer_list>
#include <vector>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/facilities.h"
#include "content/items.h"
#include "content/map_objects.h"
#include "content/script_words.h"
#include "content/shops.h"
#include "content/story_content.h"
#include "data/unit.h"
#include "event/party_commands.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

const int kFree = kHubSceneBankFree;
const int kBackToFree = 2;
const int kHero = 32;

// The free scenarios of this file.
const int kSwordLesson = 51, kMagicLesson = 52, kTavernRumours = 53, kChapelBell = 54;
const int kErneHome = 56, kGoldMended = 57, kSmithsPlans = 58, kLostKitten = 61, kMoonlitTower = 62;
// Scenes of the free bank past the list's own: the four rumours and the kitten found.
const int kRumourScenes = 40, kKittenFound = 44;

const int kBandGuild = kRegionGuildHall.rect.top;
const int kBandChapel = kRegionChapel.rect.top;
const int kBandNight = kRegionNightStreet.rect.top;
const int kBandSquare = kRegionRollMarketByDay.rect.top;
const int kBandBellTower = kRegionRollBellTower.rect.top;
const int kBandStars = kRegionRollStarrySky.rect.top;
const int kBandForest = kRegionRollFaeForest.rect.top;
const int kBandWorks = kRegionRollOldWorks.rect.top;
const int kBandSmithy = kRegionShopWeapons.rect.top;

// Trap animations of the event popup (dungeon/trap_animations.cpp).
const int kPoisonMistPopup = 2;

// A script put together piece by piece.
struct Words {
    std::vector<int> w;
    Words& operator()(std::initializer_list<int> more) {
        w.insert(w.end(), more);
        return *this;
    }
    // The item, its "pack is full" block, and "<item>を手に入れた".
    Words& Give(int item) {
        return (*this)({kGiveItem, item, kMessage, 48, kMessageEnd, kEnd,
                        kSound, kSeItemFound, kMessage, 290, kMessageEnd});
    }
    Words& Tell(std::initializer_list<int> messages) {
        w.push_back(kMessage);
        w.insert(w.end(), messages);
        w.push_back(kMessageEnd);
        return *this;
    }
    // A told-once scenario closes its row and returns to the free list.
    Words& CloseAndReturn(int facility) {
        return (*this)({kProgressWord, kProgressFacility, facility, 0, kEnd, kBackToFree});
    }
};

void Store(ContentSet& set, int bank, int index, const Words& words) {
    EventRecord& r = set.sceneEvents[bank][index];
    r.nId = index;
    r.nPresent = 1;
    SetScript(r, words.w);
}

void StoreFree(ContentSet& set, int facility, const Words& words) { Store(set, kFree, HubSceneIndex(facility), words); }

// ---- Training -------------------------------------------------------------------------------

void SwordLesson(ContentSet& set) {
    Message(set, 800, kCalm, kFaceGalvan, 0, "「剣は腕で振るな、腰で振れ。",
            "　攻める前に、まず守りを固めること。", "　倒れなければ、次の一手が打てる」");
    Message(set, 801, kStrong, kFaceGalvan, 0, "「よし、打ちこんでこい！」");
    Message(set, 802, kNoFace, 0, 0, "木剣と木剣が、何度もぶつかり合った。",
            "ホルテンシオは日が暮れるまで型をくり返した。");
    Message(set, 803, kNoFace, 0, 1, "スキルポイントが３０増えた！");
    Message(set, 804, kCalm, kFaceGalvan, 0, "「筋は悪くない。これを持っていけ。",
            "　若いころの俺が締めていた帯だ。",
            "　転んでも、すぐに立てるようになる」");
    StoreFree(set, kSwordLesson,
              Words()({kBackground, kBandGuild, 2, kPlayMidi, kMidiGuild, 1})
                  .Tell({800, 801})({kHits, kSePlainBlow, 5, 14, 14, 24, 14, 40})
                  .Tell({802})({kSound, kSeSkillUp, kRaiseStat, kHero, kSkillPointsStat, 30, 0})
                  .Tell({803, 804})
                  .Give(kItemBreakfallSash)
                  .CloseAndReturn(kSwordLesson));
}

void MagicLesson(ContentSet& set) {
    Message(set, 810, kCalm, kFaceRizel, 0, "「いい？　属性は八つ。火、水、風、土、",
            "　雷、光、闇、そして無。",
            "　まずは見てなさい。これが火」");
    Message(set, 815, kCalm, kFaceRizel, 0, "「そしてこれが水」");
    Message(set, 811, kCalm, kFaceRizel, 0, "「火は水に弱くて、光と闇は互いに強い。",
            "　敵の色をよく見て、使う技を選ぶこと」");
    Message(set, 814, kStrong, kFaceRizel, 0, "「……ちょっと、寝てないでしょうね？」");
    Message(set, 812, kNoFace, 0, 9, "二人は魔力の扱いを、夜ふけまで練習した。",
            "＃＃＃とホルテンシオの最大ＳＰが上がった！");
    Message(set, 813, kCalm, kFaceRizel, 0, "「合格よ。ごほうびに私のお古をあげる。",
            "　水の力をやわらげてくれる首飾りよ」");
    StoreFree(set, kMagicLesson,
              Words()({kBackground, kBandGuild, 2})
                  .Tell({810})({kEffectAnimation, 1, 1, kFxFireSpell, 144, 96})
                  .Tell({815})({kEffectAnimation, 1, 1, kFxWaterSpell, 144, 96})
                  .Tell({811, 814})
                  ({kRaiseStat, kPartnerUnitId, kStatSp, 5, 0, kRaiseStat, kHero, kStatSp, 3, 0,
                    kSound, kSeSkillUp})
                  .Tell({812, 813})
                  .Give(kItemWaterMirror)
                  .CloseAndReturn(kMagicLesson));
}

// ---- Small stories ----------------------------------------------------------------------------

void TavernRumours(ContentSet& set) {
    Message(set, 820, kNoFace, 0, 0, "灯火亭の女将が、大きな鍋をかきまぜている。",
            "「さあさあ、今夜のスープだよ。",
            "　迷宮帰りには、これがいちばんさ」");
    Message(set, 821, kNoFace, 0, 1, "温かいスープで、みんなの疲れが取れた！");
    Message(set, 822, kNoFace, 0, 0, "酒場のあちこちで、うわさ話が聞こえる。",
            "（決定キーを押して、耳をかたむける相手を",
            "　決めよう）");
    Message(set, 823, kNoFace, 0, 0, "鉱夫のうわさ", "飛脚のうわさ", "冒険者のうわさ", "吟遊詩人のうわさ");
    Message(set, 824, kNoFace, 0, 0, "鉱夫「十階の古い工房にな、ドワーフの",
            "　鍛冶師が住みついてるらしいぜ。",
            "　武器を鍛える石を、売ってくれるそうだ」");
    Message(set, 825, kNoFace, 0, 0, "飛脚「地下２階に、俺の兄貴分がいるんだ。",
            "　たっぷり歩いたやつには、足の運びの",
            "　コツを教えてくれるってさ」");
    Message(set, 826, kNoFace, 0, 0, "冒険者「虹の迷宮の深みには、ごくまれに",
            "　名のある手練れが現れるって話だ。",
            "　三人いて、みな『さすらう者』と呼ばれてる」");
    Message(set, 827, kNoFace, 0, 0, "吟遊詩人「追跡者から逃げきれぬなら、",
            "　剣をとるほかありません。",
            "　打ち負かせば、宝を落としていくとか」");
    StoreFree(set, kTavernRumours,
              Words()({kBackground, kBandNight, 2})
                  .Tell({820})({kSound, kSeHeal, kHealParty})
                  .Tell({821, 822})
                  ({kRoulette, 823, kFree, kRumourScenes, kFree, kRumourScenes + 1, kFree, kRumourScenes + 2,
                    kFree, kRumourScenes + 3, -1}));
    for (int k = 0; k < 4; ++k)
        Store(set, kFree, kRumourScenes + k, Words()({kBackground, kBandNight, 2}).Tell({824 + k})({kEnd, kBackToFree}));
}

void ChapelBell(ContentSet& set) {
    Message(set, 830, kNoFace, 0, 0, "夕暮れ、礼拝堂の鐘楼に上った。",
            "セシリア「鐘を鳴らすところ、",
            "　見ていきませんか？」");
    Message(set, 831, kNoFace, 0, 0, "セシリア「迷宮に降りた人たちが、",
            "　帰り道を見失わないように鳴らすんです。",
            "　三度鳴るのは、『帰っておいで』の合図」");
    Message(set, 832, kNoFace, 0, 0, "鐘の余韻が消えると、セシリアは",
            "みんなのために祈りをささげてくれた。",
            "旅の疲れが、すっと消えていく。");
    Message(set, 833, kNoFace, 0, 0, "セシリア「これは礼拝堂の聖印です。",
            "　光が、きっとあなたたちを守ります」");
    StoreFree(set, kChapelBell,
              Words()({kBackground, kBandBellTower, 2})
                  .Tell({830})({kTimedSounds, kSeChapelBell, 3, 20, 80, 80})
                  .Tell({831})({kStopSound, kSeChapelBell,
                                kCrossFade, 1, 10, 2, kBandChapel, kRegionFlashHoly.rect.top, 30, 0, 0})
                  .Tell({832})({kSound, kSeHeal, kHealParty})
                  .Tell({833})
                  .Give(kItemHolySeal)
                  .CloseAndReturn(kChapelBell));
}

void LostKitten(ContentSet& set) {
    Message(set, 840, kNoFace, 0, 0, "広場の女の子が、目を赤くしている。",
            "「ミケがいなくなっちゃったの。",
            "　いっしょに探してくれる？」");
    Message(set, 841, kNoFace, 0, 0, "古井戸のほうを探す", "市場のほうを探す");
    Message(set, 842, kNoFace, 0, 0, "耳をすますと、古井戸のほうから",
            "かぼそい鳴き声がした。");
    Message(set, 843, kNoFace, 0, 0, "市場の屋台の下をのぞいたが、いない。",
            "……そのとき、古井戸のほうから",
            "かぼそい鳴き声が聞こえた。");
    Message(set, 844, kNoFace, 0, 0, "ミケは、井戸のふちで丸くなっていた。",
            "女の子「ミケ！　よかったあ……」");
    Message(set, 845, kNoFace, 0, 0, "女の子「お兄ちゃん、ありがとう！",
            "　これ、あたしの宝物。あげるね」");
    StoreFree(set, kLostKitten,
              Words()({kBackground, kBandSquare, 2})
                  .Tell({840})({kChoice2, 841, kChoiceFirst})
                  .Tell({842})({kContinue, kContinueScene, kFree, kKittenFound, kChoiceSecond})
                  .Tell({843})({kContinue, kContinueScene, kFree, kKittenFound}));
    Store(set, kFree, kKittenFound,
          Words()({kBackground, kBandSquare, 2}).Tell({844, 845}).Give(kItemFourLeaf).CloseAndReturn(kLostKitten));
}

void MoonlitTower(ContentSet& set) {
    Message(set, 850, kNoFace, 0, 0, "月の明るい夜。見張り塔の上で、老兵ボルクが",
            "迷宮の口をじっと見つめている。",
            "ボルク「今夜あたり、上がるかもしれんぞ」");
    Message(set, 851, kNoFace, 0, 0, "迷宮の口から、青い光が三度、",
            "夜空へ向かって立ちのぼった。");
    Message(set, 855, kNoFace, 0, 0, "ボルク「……見たか。あれが迷宮の息じゃ。",
            "　光るたびに、下の階は形を変える」");
    Message(set, 852, kNoFace, 0, 0, "ふっと、塔のランプが消えた。",
            "ボルク「おっと、油が切れたわい」",
            "暗闇の中で、老兵は昔話を始めた。");
    Message(set, 853, kNoFace, 0, 0, "ボルク「わしは若いころ、迷宮の伝令での。",
            "　この羽根を持って、階から階へ走った」");
    Message(set, 856, kNoFace, 0, 0, "雲が流れ、月明かりが塔を照らした。",
            "ボルクの手に、白い羽根が光っている。",
            "ボルク「わしにはもう用がない。持っていけ」");
    Message(set, 854, kNoFace, 0, 1, "迷宮の中を、速く歩けるようになった！");
    StoreFree(set, kMoonlitTower,
              Words()({kBackground, kBandStars, 2})
                  .Tell({850})({kFlashes, kSeMagicLight, 3, 20, 30, 20, 30, 30, 50})
                  .Tell({851, 855})({kBackgroundHigh, kBandStars, 2})
                  .Tell({852, 853})({kOverlayPicture, 1, 0, kWait, 50, kOverlayPicture, 2, 0,
                                     kBackground, kBandStars, 1})
                  .Tell({856})
                  .Give(kItemFastWalking)
                  .Tell({854})
                  .CloseAndReturn(kMoonlitTower));
}

// ---- The companions' side stories ---------------------------------------------------------------

void ErneGoesHome(ContentSet& set) {
    Message(set, 860, kNoFace, 0, 0, "エルネ「ねえ、一度だけ森に帰ってもいい？",
            "　長老さまに、あなたたちのことを",
            "　話しておきたいの」");
    Message(set, 861, kNoFace, 0, 0, "エルネは霧の森の奥へ、",
            "ひとりで帰っていった。");
    Message(set, 862, kNoFace, 0, 0, "翌朝。森の入口で待っていると、",
            "エルネが両手いっぱいの荷物を抱えて",
            "戻ってきた。",
            "エルネ「長老さまから、おみやげよ！」");
    Message(set, 863, kNoFace, 0, 1, "エルネがパーティに戻った！");
    Message(set, 864, kNoFace, 0, 0, "エルネ「精霊樹の枝は、弓を作るのに",
            "　使えるわ。大事にしてね」");
    Message(set, 866, kNoFace, 0, 0, "エルネ「そうそう、ゴルドの体、ずいぶん",
            "　きしんでたわね。工房で診てもらったら？」");
    Message(set, 865, kNoFace, 0, 1, "外伝「機兵の目覚め」が", "", "選べるようになった");
    StoreFree(set, kErneHome,
              Words()({kBackground, kBandForest, 2})
                  .Tell({860})({kMembersLeave, kUnitErne})
                  .Tell({861})({kDarken, 6, kWait, 40, kBrighten, 6})
                  .Tell({862})({kJoin, kUnitErne, 0, 0, 0, 0})
                  .Tell({863})
                  .Give(kItemSpiritBranch)
                  .Give(kItemEarthRing)
                  .Tell({864, 866})({kProgressWord, kProgressFacility, kGoldMended, 1})
                  .Tell({865})
                  .CloseAndReturn(kErneHome));
}

void GoldMended(ContentSet& set) {
    Message(set, 870, kNoFace, 0, 0, "ゴルドは、まだ十階の工房で眠っている。",
            "先に工房へ行ってみよう。");
    Message(set, 871, kNoFace, 0, 0, "十階の工房。ゴルドが古い炉の前に立つと、",
            "炉に火が入り、工房じゅうの歯車が",
            "いっせいに回りはじめた。");
    Message(set, 872, kNoFace, 0, 0, "ゴルド「……胸ノ核、交換、完了。",
            "　駆動音、正常。長ク眠リスギタ」",
            "ゴルドの胸から、古い核が外れて転がった。");
    Message(set, 873, kNoFace, 0, 1, "ゴルドがパーティに戻った！");
    Message(set, 874, kNoFace, 0, 0, "ゴルド「古イ核ハ、腕ノ改造ニ使エル。",
            "　町ノ鉄槌堂ノ親方ガ、名工ノ図面ヲ",
            "　持ッテイル。会イニ行クトイイ」");
    Message(set, 875, kNoFace, 0, 1, "外伝「名工の図面」が", "", "選べるようになった");
    StoreFree(set, kGoldMended,
              Words()({kBackground, kBandWorks, 2,
                       kIfCondition, kConditionRosterHas, kUnitGold, 0, 0, 0})
                  .Tell({870})({kEnd, kBackToFree, kLabelIfCondition})
                  .Tell({871})({kMembersLeave, kUnitGold,
                                kTimedSounds, kSeQuakeRumble, 3, 10, 40, 40,
                                kQuake, 1, 40, 0, 0,
                                kEffectAnimation, 1, 1, kFxThunderSpell, 144, 96,
                                kStopSound, kSeQuakeRumble})
                  .Tell({872})({kMembersReturn, kUnitGold})
                  .Tell({873})
                  .Give(kItemGiantCore)
                  .Tell({874, 875})
                  ({kProgressWord, kProgressFacility, kSmithsPlans, 1})
                  .CloseAndReturn(kGoldMended));
}

void SmithsPlans(ContentSet& set) {
    Message(set, 880, kNoFace, 0, 0, "鉄槌堂の親方が、金床の前で腕を組んでいる。",
            "親方「……名工の図面か。",
            "　見せてやってもいいが、条件がある」");
    Message(set, 881, kNoFace, 0, 0, "親方「星のかけらを一つ持ってこい。",
            "　十階の鍛冶師なら、売っているはずだ」");
    Message(set, 882, kNoFace, 0, 0, "親方「……本物の星のかけらだ。",
            "　いいだろう。少し待っていろ」");
    Message(set, 883, kNoFace, 0, 0, "親方は星のかけらを炉にくべると、",
            "古い図面の写しに、何かを書き加えた。",
            "親方「最後の鍛え方だ。なくすなよ」");
    StoreFree(set, kSmithsPlans,
              Words()({kBackground, kBandSmithy, 2, kIfHasItem, kItemStarFragment})
                  .Tell({880, 881})({kEnd, kBackToFree, kLabelIfHasItem})
                  .Tell({880, 882})({kTakeItem, kItemStarFragment, kHits, kSePlainBlow, 4, 16, 16, 16, 40})
                  .Tell({883})
                  .Give(kItemSmithsPlans)
                  .CloseAndReturn(kSmithsPlans));
}

// ---- The people of the upper floors -------------------------------------------------------------

// The courier on 地下2階: what he says follows the steps the party has walked in the labyrinth.
// His talk jumps to the message steps at words 13, 22 and 32.
EventRecord Courier() {
    EventRecord r = Person("飛脚のトビ", {44, 2}, 1, mini::kWarrior, 0, {});
    const int steps[][5] = {{0, 660, kMessageEnd, kEnd, 0},
                            {13, 661, kMessageEnd, kEnd, 0},
                            {22, 662, kMessageEnd, kEnd, 0},
                            {32, 663, kMessageEnd, kEnd, 0}};
    for (const auto& s : steps) {
        r.nScript[s[0]] = s[0] == 0 ? kStepCountTalk : kMessage;
        for (int k = 1; k < 5; ++k) r.nScript[s[0] + k] = s[k];
    }
    return r;
}

void FloorPeople(ContentSet& set) {
    Message(set, 660, -1, -1, 0, "飛脚のトビ", "「迷宮を走り回るのが、おれの仕事さ。",
            "　あんたも、もっと歩いて足を慣らしな。",
            "　たっぷり歩いたら、コツを教えてやるよ」");
    Message(set, 661, -1, -1, 0, "飛脚のトビ", "「おっ、だいぶ足が慣れてきたな。",
            "　あと少しだ。もうひと回りしてきな」");
    Message(set, 662, -1, -1, 0, "飛脚のトビ", "「いい足取りだ！　コツを教えよう。",
            "　かかとを上げて、つま先で床を蹴るんだ」",
            "足取りが軽くなった！");
    Message(set, 663, -1, -1, 0, "飛脚のトビ", "「その羽根……見張り塔のボルクじいさんのか。",
            "　それがあれば、おれの出る幕はないな」");
    AppendObject(set, kMapB2, Courier());

    // A nest of the floor's monsters: poked, it always has some to fight.
    Message(set, 665, -1, -1, 0, "岩の割れ目から、うなり声が聞こえる。",
            "魔物の巣になっているようだ。");
    Message(set, 666, -1, -1, 0, "巣をつつく", "そっとしておく");
    AppendObject(set, kMapB3,
                 Person("魔物の巣", {26, 21}, mini::kMonsterNest.nColumn, mini::kMonsterNest.nRow, 0,
                        {kMessage, 665, kMessageEnd, kChoice2, 666,
                         kChoiceFirst, kSound, kSeEncounter, kFloorBattle,
                         kChoiceSecond, kEnd, 0},
                        0));

    // Two chests in the grove's far hall: one holds a charm, the other a trap.
    Message(set, 667, -1, -1, 0, "古びた宝箱だ。ふたに、妙な穴が開いている。");
    AppendState(set, kMapGrove, 8, Chest("宝箱", {34, 1}, kItemThunderCharm));
    {
        EventRecord trap = Chest("穴の開いた宝箱", {45, 2}, 0);
        SetScript(trap, {kMessage, 667, kMessageEnd,
                         kSound, kSeTrapSprung,
                         kTrapPopup, 2, kPoisonMistPopup, kTrapHp, -15, 0, 0, 0, 0, 0, 2});
        AppendState(set, kMapGrove, 9, trap);
    }

    // The dwarves' incense burner on 地下5階: lit, it keeps the monsters off this floor.
    Message(set, 670, -1, -1, 0, "ドワーフの香炉が置いてある。",
            "魔物よけの香が、まだ少し残っている。");
    Message(set, 671, -1, -1, 0, "香を焚く", "やめておく");
    Message(set, 672, -1, -1, 0, "甘い煙が、階じゅうに広がっていく。",
            "この階を出るまで、魔物は寄ってこないだろう。");
    AppendObject(set, kMapLift,
                 Person("魔よけの香炉", {2, 4}, mini::kIncenseBurner.nColumn, mini::kIncenseBurner.nRow, 0,
                        {kMessage, 670, kMessageEnd, kChoice2, 671,
                         kChoiceFirst, kSound, kSeHeal, kEncountersOff, kMessage, 672, kMessageEnd, kEnd, 0,
                         kChoiceSecond, kEnd, 0},
                        0));
    AppendState(set, kMapLift, 9, Chest("宝箱", {13, 21}, kItemDarkBeads));

    // The tenth floor's traders: a dwarf smith, a travelling outfitter, a merchant back from the deep.
    Message(set, 675, -1, -1, 0, "ドワーフの鍛冶師", "「地金に石、竜の鱗。",
            "　武器を鍛え直す材料なら、ここにある」");
    Message(set, 676, -1, -1, 0, "旅の装具商", "「こんな所までようこそ。",
            "　深く潜るなら、装備を見ていきな」");
    Message(set, 677, -1, -1, 0, "深層帰りの商人", "「深い階で拾い集めた逸品だ。",
            "　値は張るが、命には代えられんだろう？」");
    AppendObject(set, kMapWorks,
                 Person("ドワーフの鍛冶師", {9, 1}, 1, mini::kOldMan, 4,
                        {kMessage, 675, kMessageEnd, kSound, kSeDoor, kOpenShop, kShopSmithy}));
    AppendObject(set, kMapWorks,
                 Person("旅の装具商", {1, 4}, 1, mini::kMerchant, 6,
                        {kMessage, 676, kMessageEnd, kSound, kSeDoor, kOpenShop, kShopOutfitter}));
    AppendObject(set, kMapWorks,
                 Person("深層帰りの商人", {4, 18}, 1, mini::kMerchant, 0,
                        {kMessage, 677, kMessageEnd, kSound, kSeDoor, kOpenShop, kShopDeepTrader}));

    // Their greetings: welcome, again, farewell.
    const int smith = kShopGreetingMessages + 10 * kShopSmithy;
    Message(set, smith, -1, -1, 0, "ドワーフの鍛冶師", "「人間の客とは珍しい。ゆっくり見ていけ」");
    Message(set, smith + 1, -1, -1, 0, "ドワーフの鍛冶師", "「ほかにも要るか？」");
    Message(set, smith + 2, -1, -1, 0, "ドワーフの鍛冶師", "「よい鋼には、よい使い手が要る」");
    const int outfitter = kShopGreetingMessages + 10 * kShopOutfitter;
    Message(set, outfitter, -1, -1, 0, "旅の装具商", "「さあ、見ていっておくれ」");
    Message(set, outfitter + 1, -1, -1, 0, "旅の装具商", "「ほかにも見ていくかい？」");
    Message(set, outfitter + 2, -1, -1, 0, "旅の装具商", "「気をつけて行きなよ」");
    const int trader = kShopGreetingMessages + 10 * kShopDeepTrader;
    Message(set, trader, -1, -1, 0, "深層帰りの商人", "「どれも深い階の品だ。目が高いね」");
    Message(set, trader + 1, -1, -1, 0, "深層帰りの商人", "「ほかには？」");
    Message(set, trader + 2, -1, -1, 0, "深層帰りの商人", "「生きて帰れよ。また売りに来る」");
}

}  // namespace

void BuildSideStories(ContentSet& set) {
    SwordLesson(set);
    MagicLesson(set);
    TavernRumours(set);
    ChapelBell(set);
    LostKitten(set);
    MoonlitTower(set);
    ErneGoesHome(set);
    GoldMended(set);
    SmithsPlans(set);
    FloorPeople(set);
}
