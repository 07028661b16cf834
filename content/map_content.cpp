// The labyrinth's map objects: people, chests, stairs and warps, and what they say.
//
// Sprites are cells of the small-character sheet (16x16 cells, 20 columns; the layout is
// drawn in tools/pictures/art_dungeon.cpp). A person uses the eight cells from its column:
// facing (0 down, 2 up, 4 left, 6 right) + walking frame.
//
//   col,row   what
//   1,9       門番 (town guard)             1,0    老鉱夫 (old miner, wanders)
//   1,4       礼拝堂の修道女 (chapel sister) 1,3    行商人 (pedlar)
//   1,8       新米冒険者 (young adventurer)  1,6    見回りの騎士 (a patrolling knight)
//   1,12      まよいの野盗 (a lost bandit)    1,13   野盗の用心棒 (the bandits' hired blade)
//   0,27      stairs down                   1,27   stairs up / the way back to town
//   2,28      chest (3,28 opened)           4,28   locked chest (5,28 opened)
//   9,28      magic circle (warp)           8,28   sign
//   10,28     memory stone (save point)     11,28  stairs blocked by fallen rock
#include <cstring>

#include "content/content_set.h"
#include "content/items.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "data/inventory.h"
#include "frame/frame_step.h"
#include "frame/sound_ids.h"

namespace {

enum Map { kMapMouth = 1, kMapB1 = 2, kMapB2 = 3, kMapB3 = 4 };

const int kFacilityKnightTale = 89;  // the story scene of the guild knight
const int kBanditUnit = 110;         // まよいの野盗
const int kBanditGuardUnit = 115;    // 野盗の用心棒
// Floor states of B1: the three chests, the adventurer's memory (never placed on the map), the
// exam's token (content/objectives.h), then the bandits.
const int kB1AdventurerMemory = 3;
const int kB1BanditGuard = 5;
const int kB1BanditNorth = 6;
const int kB1BanditSouth = 7;

struct Place {
    int nColumn, nRow;
};

EventRecord Record(const char* name, Place at, int spriteCol, int spriteRow) {
    EventRecord r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.szName, name, sizeof r.szName - 1);
    r.nX = 16 * at.nColumn;
    r.nY = 16 * at.nRow;
    r.nSpriteColumn = spriteCol;
    r.nSpriteRow = spriteRow;
    r.nPresent = 1;
    return r;
}

// Someone to talk to.
EventRecord Person(const char* name, Place at, int spriteCol, int spriteRow, int facing,
                   std::initializer_list<int> script, int moveType = 4) {
    EventRecord r = Record(name, at, spriteCol, spriteRow);
    r.nMoveType = moveType;
    r.nFacing = facing;
    r.nKind = 2;
    SetScript(r, script);
    return r;
}

// Stairs, exits and circles: stepped onto, they take the party to (map, cell).
EventRecord Way(const char* name, Place at, Place sprite, int se, int map, Place to) {
    EventRecord r = Record(name, at, sprite.nColumn, sprite.nRow);
    r.nWalkOnto = 1;
    SetScript(r, {kSound, se, kLeave, kScreenDungeon, map, -to.nColumn, -to.nRow});
    return r;
}

// The way back to the town: the screen is chosen from where the party came from.
EventRecord TownExit(Place at) {
    EventRecord r = Record("町への階段", at, 1, 27);
    r.nWalkOnto = 1;
    SetScript(r, {kSound, kSeDoor, kLeave, kScreenTownSelect, 0, 0, 0});
    return r;
}

// A chest that gives its item once; kept in a floor state so that it stays open.
EventRecord Chest(const char* name, Place at, int item) {
    EventRecord r = Record(name, at, 2, 28);
    r.nKind = 2;
    SetScript(r, {kSound, kSeChest, kGiveItemOnce, item, kMessage, 48, kMessageEnd, kEnd,
                  kSound, kSeCoin, kMessage, 290, kMessageEnd, kEnd, 0});
    return r;
}

EventRecord LockedChest(const char* name, Place at, int key, int level, int item) {
    EventRecord r = Record(name, at, 4, 28);
    r.nKind = 2;
    SetScript(r, {kMessage, 291, kMessageEnd,
                  kLockedChest, key, level, 48, kMessageEnd, kEnd, 292, 293, 294, 295,
                  kSound, kSeChest, kGiveItemOnce, item, kMessage, 48, kMessageEnd, kEnd,
                  kSound, kSeCoin, kMessage, 290, kMessageEnd, kEnd, 0});
    return r;
}

// A save point: asked first, it opens the save screen; its name is the place the book shows.
EventRecord MemoryStone(const char* name, Place at) {
    EventRecord r = Record(name, at, 10, 28);
    r.nKind = 2;
    SetScript(r, {kMessage, 430, kMessageEnd,
                  kChoice2, 431, kChoiceFirst, kSavePoint,
                  kChoiceSecond, kEnd, 0});
    return r;
}

void SetObjects(ContentSet& set, int map, std::initializer_list<EventRecord> objects,
                std::initializer_list<EventRecord> states) {
    int i = 0;
    for (const EventRecord& r : objects) set.mapPoints[map][i++] = r;
    set.floors[map].nObjectCount = i;
    int j = 0;
    for (const EventRecord& r : states) set.floorStates[map][j++] = r;
    set.floors[map].nStateEnd = j > 0 ? kFloorStateSlot + j : 0;
}

// A floor state at its own index (after the ones SetObjects placed); the map's states reach
// up to it.
void SetState(ContentSet& set, int map, int index, const EventRecord& r) {
    set.floorStates[map][index] = r;
    if (set.floors[map].nStateEnd < kFloorStateSlot + index + 1) set.floors[map].nStateEnd = kFloorStateSlot + index + 1;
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
    // Map 2: B1.
    Message(set, 410, -1, -1, 0, "新米冒険者", "「はあ、はあ……スライムに追い回されたよ。",
            "　西の部屋の宝箱に、鍵が入っているらしい」");
    Message(set, 411, -1, -1, 0, "新米冒険者", "「地下２階への階段は、北東の広い部屋だよ。",
            "　鍵のかかった宝箱も、そこにあったな」");
    Message(set, 412, -1, -1, 0, "新米冒険者", "「そういえば、ギルドのガルヴァンさんが",
            "　あんたを探してたよ。一度顔を出したら？」");
    Message(set, 413, -1, -1, 0, "新米冒険者", "「北東の階段の前に、野盗がたむろしてるんだ。",
            "　通行料をよこせって……気をつけなよ」");
    // The bandits before the stairs down: the end of the first chapter.
    Message(set, 414, -1, -1, 0, "まよいの野盗", "「へへ、用心棒の旦那に話を通しな」");
    Message(set, 415, -1, -1, 0, "野盗の用心棒", "「ここから下へ行きたきゃ、",
            "　有り金と荷物を全部置いていけ。",
            "　……なんだ、その目は。やる気か？」");
    Message(set, 416, -1, -1, 0, "野盗の用心棒", "「ぐっ……青二才と思って甘く見たか。",
            "　おい、引き上げだ！」");
    Message(set, 417, -1, -1, 0, "野盗たちは、階段の奥の闇へ逃げ去った。");
    // Save points.
    Message(set, 430, -1, -1, 0, "記憶の石碑が青く光っている。", "ここまでの出来事を、書に記憶しますか？");
    Message(set, 431, -1, -1, 0, "記憶する", "やめておく");
    // Map 3: B2.
    Message(set, 420, -1, -1, 0, "見回りの騎士", "「ホルテンシオ殿か。姉君の噂は聞いている。",
            "　地下３階からは空気が変わる。気を抜くな」");
    Message(set, 421, -1, -1, 0, "見回りの騎士", "「南西の魔法陣は、東の小部屋へ通じている」");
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
                   Way("地下１階への階段", {23, 1}, {0, 27}, kSeDoor, kMapB1, {3, 2}),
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
                   Person("修道女", {25, 5}, 1, 4, 0, {kMessage, 403, kMessageEnd, kEnd, 0}),
               },
               {});

    SetObjects(set, kMapB1,
               {
                   Way("地上への階段", {3, 1}, {1, 27}, kSeDoor, kMapMouth, {23, 2}),
                   Way("地下２階への階段", {43, 2}, {0, 27}, kSeDoor, kMapB2, {2, 2}),
                   MemoryStone("地下１階・記憶の石碑", {6, 2}),
                   // He passes on the knight's message once; the unshown floor state [2][3]
                   // remembers it, so that the hub announces the knight's tale only once.
                   Person("新米冒険者", {34, 13}, 1, 8, 0,
                          {kIfSavedDone, kMapB1, kB1AdventurerMemory, 1,
                           kMessage, 410, 411, 412, 413, kMessageEnd,
                           kSetState, kMapB1, kB1AdventurerMemory, 0, 1, kStateDone,
                           kBonusFacility, kFacilityKnightTale, 1, 0, 0, 0, 0, kEnd, 0,
                           kLabelIfSavedDone, kMessage, 410, 411, 413, kMessageEnd, kEnd, 0}),
               },
               {
                   Chest("鍵の宝箱", {9, 13}, kItemBronzeKey),
                   Chest("薬草の宝箱", {15, 23}, 1),
                   LockedChest("錠前の宝箱", {38, 4}, kItemBronzeKey, 3, 121),
               });
    // The adventurer's memory: never shown, it stands (absent) on his own cell.
    EventRecord memory = Record("", {34, 13}, 0, 0);
    memory.nPresent = 0;
    SetState(set, kMapB1, kB1AdventurerMemory, memory);
    // The bandits before the stairs down. Their hired blade picks the fight; beaten, the three
    // are gone for good and the chapter closes in the guild. They leave the stairs' landing
    // cell free for a party coming back up.
    SetState(set, kMapB1, kB1BanditGuard,
             Person("野盗の用心棒", {41, 2}, 1, 13, 4,
                    {kMessage, 415, kMessageEnd,
                     kBattle, kBanditUnit, kBanditGuardUnit, kBanditUnit, -1, -1, -1, -1, -1, -1,
                     kMessage, 416, 417, kMessageEnd,
                     kSetState, kMapB1, kB1BanditNorth, 0, 0, kStateHide,
                     kSetState, kMapB1, kB1BanditSouth, 0, 0, kStateHide,
                     kRemoveObject,
                     kLeave, kScreenEventScene, kFirstChapterSceneBank, kFirstChapterClosingScene, 0},
                    0));
    SetState(set, kMapB1, kB1BanditNorth, Person("まよいの野盗", {41, 1}, 1, 12, 4, {kMessage, 414, kMessageEnd, kEnd, 0}, 0));
    SetState(set, kMapB1, kB1BanditSouth, Person("まよいの野盗", {41, 3}, 1, 12, 4, {kMessage, 414, kMessageEnd, kEnd, 0}, 0));

    SetObjects(set, kMapB2,
               {
                   Way("地下１階への階段", {1, 1}, {1, 27}, kSeDoor, kMapB1, {42, 2}),
                   Way("地下３階への階段", {48, 1}, {0, 27}, kSeDoor, kMapB3, {6, 2}),
                   Way("魔法陣", {1, 24}, {9, 28}, kSeWarp, kMapB2, {44, 15}),
                   Way("魔法陣", {46, 13}, {9, 28}, kSeWarp, kMapB2, {2, 24}),
                   Person("見回りの騎士", {20, 7}, 1, 6, 0,
                          {kMessage, 420, 421, kMessageEnd, kEnd, 0}),
               },
               {
                   Chest("上薬草の宝箱", {6, 14}, 2),
               });

    // B3, the forest floor: a sign by the stairs, a traveller in the glade, two chests in the
    // far rooms, and the stairs down, blocked by a fall of rock for now.
    SetObjects(set, kMapB3,
               {
                   Way("地下２階への階段", {6, 1}, {1, 27}, kSeDoor, kMapB2, {47, 1}),
                   Person("古い立て札", {9, 1}, 8, 28, 0, {kMessage, 440, kMessageEnd, kEnd, 0}, 0),
                   Person("森の旅人", {27, 5}, 1, 8, 0, {kMessage, 442, kMessageEnd, kEnd, 0}),
                   Person("崩れた階段", {49, 2}, 11, 28, 0, {kMessage, 441, kMessageEnd, kEnd, 0}, 0),
               },
               {
                   Chest("指輪の宝箱", {28, 23}, kItemWardRing),
                   Chest("雫の宝箱", {48, 12}, kItemManaDrop),
               });
}
