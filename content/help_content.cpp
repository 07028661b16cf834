// What rudu, the guild's archivist, says on the help screen (greeting, farewell and one message
// per topic), and the two questions of character creation.
#include "content/content_set.h"
#include "frame/sheet_regions.h"

namespace {

// rudu's portraits: a column per expression on her row of the face sheet.
const int kRuduRow = kRegionGuideFace.rect.top;
const int kRuduCalm = kRegionGuideFace.rect.left;
const int kRuduSmile = kRuduCalm + kRegionGuideFace.Width();
const int kRuduPuzzled = kRuduSmile + kRegionGuideFace.Width();
const int kNoFace = -1;

}  // namespace

void BuildHelpContent(ContentSet& set) {
    Message(set, 206, kRuduSmile, kRuduRow, 0,
            "「いらっしゃい、ギルドの書庫へようこそ！",
            "　わたしはルドゥ。冒険に役立つ知恵なら",
            "　なんでも教えてあげる。何が知りたい？」");
    Message(set, 207, kRuduSmile, kRuduRow, 0,
            "「またいつでも聞きにきてね。",
            "　深い階へ降りる前には、冒険の記録を",
            "　忘れずにつけておくこと！　約束だよ」");
    Message(set, 208, kRuduPuzzled, kRuduRow, 0,
            "「えっ、わたしのこと？",
            "　うふふ、そんなことを聞かれたのは",
            "　ひさしぶり。ちょっとだけ教えるね」");
    Message(set, 209, kRuduCalm, kRuduRow, 0,
            "「戦っているとね、ふっと武器が手に",
            "　なじむ瞬間があるの。それが『直感』。",
            "　そのときの一撃は、とびきり強いんだよ」");
    Message(set, 210, kRuduCalm, kRuduRow, 0,
            "「武器は使い込むほど手になじむけど、",
            "　腕のいい職人に頼めば、まったく別の",
            "　武器に生まれ変わらせることもできるの」");
    Message(set, 211, kRuduCalm, kRuduRow, 0,
            "「どんなに強い魔物でも、続けざまに",
            "　打たれたら目を回しちゃう。うまく狙えば",
            "　相手の番をまるごと奪えるんだよ」");
    Message(set, 212, kRuduSmile, kRuduRow, 0,
            "「技術は、体にしみついた戦いの技。",
            "　考えるより先に、体が動いてくれるの。",
            "　鍛えるほど頼もしくなっていくよ」");
    Message(set, 213, kRuduPuzzled, kRuduRow, 0,
            "「特異は、迷宮に満ちる属性の力を",
            "　借りて放つ、とっておきの技。",
            "　ちょっと難しいけど、よく聞いてね」");
    Message(set, 214, kRuduCalm, kRuduRow, 0,
            "「調子のいい日は、剣も軽く感じるでしょ？",
            "　冒険者の体調は、戦いぶりに",
            "　そのまま出るものなの」");
    Message(set, 215, kRuduSmile, kRuduRow, 0,
            "「腕の立つ仲間の中には、ひと振りの",
            "　あとに、すかさずもう一太刀を",
            "　重ねられる人がいるの」");

    // Character creation: registering the new adventurer, and the check of a typed text.
    Message(set, 287, kNoFace, 0, 0,
            "この冒険者をギルドに登録します。",
            "一度登録すると、作り直すことはできません。",
            "よろしいですか？");
    Message(set, 288, kNoFace, 0, 0, "これでよろしいですか？");
}
