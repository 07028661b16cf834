// The messages of the camp menu and the shops: the question before going back to the title,
// and each shopkeeper's welcome, "anything else?" and farewell. A shopkeeper's line starts with
// the speaker's name, as the people of the labyrinth talk.
#include "content/content_set.h"
#include "content/shops.h"
#include "menu/camp_menu.h"

namespace {

// Shop s greets with the messages kShopGreetingMessages + 10 s + (0 welcome, 1 again, 2 farewell).
int Greeting(int shop, int greeting) { return kShopGreetingMessages + 10 * shop + greeting; }

}  // namespace

void BuildCampContent(ContentSet& set) {
    Message(set, kTitleQuestionMessage, -1, -1, 0,
            "タイトル画面に戻りますか？",
            "記録していない冒険は、失われてしまいます。");

    Message(set, Greeting(kShopWeapons, 0), -1, -1, 0, "鍛冶屋の親方",
            "「……鉄槌堂だ。武器は持ち主とともに育つ。",
            "　鍛え直す材料なら、ここでそろえな」");
    Message(set, Greeting(kShopWeapons, 1), -1, -1, 0, "鍛冶屋の親方", "「ほかに用は？」");
    Message(set, Greeting(kShopWeapons, 2), -1, -1, 0, "鍛冶屋の親方", "「……刃こぼれしたら、また来い」");

    Message(set, Greeting(kShopArmour, 0), -1, -1, 0, "防具屋のおかみ",
            "「いらっしゃい！　鱗と革へようこそ。",
            "　身を守る品なら、なんでもそろってるよ」");
    Message(set, Greeting(kShopArmour, 1), -1, -1, 0, "防具屋のおかみ", "「ほかにも見ていくかい？」");
    Message(set, Greeting(kShopArmour, 2), -1, -1, 0, "防具屋のおかみ", "「無事に帰っておいでよ！」");

    Message(set, Greeting(kShopItems, 0), -1, -1, 0, "灯り屋の娘",
            "「いらっしゃいませ、灯り屋です。",
            "　薬草も毒消しも、たっぷりありますよ」");
    Message(set, Greeting(kShopItems, 1), -1, -1, 0, "灯り屋の娘", "「ほかに入り用なものは？」");
    Message(set, Greeting(kShopItems, 2), -1, -1, 0, "灯り屋の娘",
            "「迷宮の灯りが、あなたを守りますように」");

    Message(set, Greeting(kShopBooks, 0), -1, -1, 0, "月読文庫の主",
            "「ほう、客人とは珍しい。ここの書は",
            "　属性の力を宿す特異書じゃ。読む者を選ぶぞ」");
    Message(set, Greeting(kShopBooks, 1), -1, -1, 0, "月読文庫の主", "「ゆっくり選ぶがよい」");
    Message(set, Greeting(kShopBooks, 2), -1, -1, 0, "月読文庫の主", "「書は大事に扱うのじゃぞ」");

    Message(set, Greeting(kShopMarket, 0), -1, -1, 0, "旅の商人",
            "「へい、らっしゃい！　今日の掘り出し物は",
            "　このあたりだよ。見ていっておくれ」");
    Message(set, Greeting(kShopMarket, 1), -1, -1, 0, "旅の商人", "「まだまだあるよ！」");
    Message(set, Greeting(kShopMarket, 2), -1, -1, 0, "旅の商人", "「毎度あり！　また寄っとくれ」");
}
