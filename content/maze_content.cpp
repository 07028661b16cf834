// The shifting floors (虹の迷宮) in play: the guild's desk that sends the party down and
// shows the floor record, the scene after each floor's stairs and the one at the very bottom,
// the royal examiner's test with its tokens on the first floors, and the traps of the
// labyrinth's fixed floors (messages 1100..1199).
//
// The guild's scene of the town list (content/hub_content.cpp) is given a desk here: after the
// receptionist's greeting the party can go down, look at the record, or hear of the exam.
//
// Scene bank 1 holds the desk and the way between floors; the mission clear hands over to
// [1][5] after a floor and to [5][14] after the last one.
#include <cstring>
#include <string>
#include <initializer_list>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/facilities.h"
#include "content/floors.h"
#include "content/map_objects.h"
#include "data/inventory.h"
#include "content/objectives.h"
#include "content/script_words.h"
#include "content/story_content.h"
#include "data/unit.h"
#include "dungeon/evaluation.h"
#include "dungeon/mission_clear.h"
#include "frame/frame_step.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

const int kShifting = kGeneratedMapBase;  // the request of generated dungeon 0
const int kDesk = 0, kDescend = 1, kRecord = 2, kExamNews = 3, kGoodbye = 4;
const int kGoOn = 6, kRecordBetween = 7, kGoHome = 8, kBetweenMenu = 9;
const int kBackToTown = 0;
const int kBackToFree = 2;
// Home from the labyrinth: the hub's main menu, which starts afresh (the mission clear has set
// the party to resume on the main-story list; the main menu forgets that).
const int kBackToHubMenu = 10;
const int kFacilityGuild = 1;
const int kFacilityExam = 55;
const int kBandGuild = kRegionGuildHall.rect.top;
const int kBandDepths = kRegionLabyrinthDepths.rect.top;
const int kGreeting = 740;  // the receptionist's welcome (content/hub_content.cpp)

enum Map { kMapB1 = 2, kMapB2 = 3, kMapB3 = 4 };

// Trap animations (dungeon/trap_animations.cpp).
enum Trap { kSpikes = 0, kWarpCircle = 1, kPoisonMist = 2, kFallingRocks = 3, kDrainRune = 4, kArrows = 9 };

void Store(ContentSet& set, int bank, int index, std::initializer_list<int> words) {
    EventRecord& r = set.sceneEvents[bank][index];
    r.nId = index;
    r.nPresent = 1;
    SetScript(r, words);
}

void Messages(ContentSet& set) {
    Message(set, 1100, kMireilleCalm, kFaceMireille, 0, "「ほかに、ご用はありますか？」");
    Message(set, 1101, -1, 0, 0, "虹の迷宮へ向かう", "虹の迷宮の記録を見る", "王都の試験官について聞く",
            "何でもない");
    Message(set, 1102, kMireilleCalm, kFaceMireille, 0, "「月蝕の迷宮のさらに下には、",
            "　訪れるたびに形と色を変える『虹の迷宮』が",
            "　あるんです。転移陣で入口へお送りしますね」");
    Message(set, 1103, kMireilleWorried, kFaceMireille, 0, "「階段に着けば、その階は達成です。",
            "　追跡者の足音が聞こえたら、迷わず逃げて！」");
    // The levels of the reaches, from the table the balance of the floors is built on.
    std::string reaches[4] = {"「目安は、パーティの平均で",
                              "　一階からレベル％、十一階から％、",
                              "　二十一階から％、三十一階から％、",
                              "　四十一階から％、四十六階から％です」"};
    int next = 0;
    for (std::string& line : reaches)
        while (line.find("％") != std::string::npos && next < 6) line = WithNamedLevel(line, kReachLevels[next++]);
    content_detail::StoreMessage(set, 1107, kMireilleCalm, kFaceMireille, 0,
                                 {reaches[0].c_str(), reaches[1].c_str(), reaches[2].c_str(), reaches[3].c_str()});
    Message(set, 1108, kMireilleCalm, kFaceMireille, 0, "「それから、二十階と三十四階と四十九階には、",
            "　凶暴な魔物をみんな倒した人の前にだけ、",
            "　さすらう異邦人が現れるといううわさです」");
    Message(set, 1104, kMireilleCalm, kFaceMireille, 0, "「王都から、試験官の方が来ています。",
            "　腕試しのつもりで、受けてみてはどうですか？",
            "　自由シナリオの一覧から会いに行けますよ」");
    Message(set, 1105, kMireilleSmiling, kFaceMireille, 0, "「いってらっしゃい。ご無事で！」");
    Message(set, 1106, kMireilleSmiling, kFaceMireille, 0, "「はじめての方ですね。",
            "　冒険者として登録しておきました。",
            "　これがギルドの登録証です」");

    Message(set, 1110, -1, 0, 0, "階段を下りきると、足もとで転移陣が光った。",
            "ここから町へ戻ることもできそうだ。");
    Message(set, 1111, -1, 0, 0, "さらに下の階へ進む", "虹の迷宮の記録を見る", "転移陣で町へ戻る");
    Message(set, 1112, -1, 0, 0, "転移陣の光に包まれ、ギルドの広間へ戻った。");
    Message(set, 1115, -1, 0, 0, "五十の階を下りた先に、静かな広間があった。",
            "床には、古い王家の紋章が刻まれている。");
    Message(set, 1116, -1, 0, 9, "ホルテンシオ「ここが、虹の迷宮の底……」",
            "＃＃＃「紋章の先にも、まだ道が続いてる。",
            "　でも今日はここまで。一度町へ戻るわよ」");
    Message(set, 1117, -1, 0, 0, "虹の迷宮の最下層に到達した！");

    Message(set, 1120, -1, 0, 0, "ギルドの奥の机で、王都の試験官が",
            "書類を広げている。胸に王家の紋章が光る。");
    Message(set, 1121, -1, 0, 0, "試験官「魔王討伐支援制度の試験へようこそ。",
            "　王都は、迷宮の底で目を覚ましつつある",
            "　魔の王に備える冒険者を探している」");
    Message(set, 1122, -1, 0, 0, "試験官「地下１階から３階に、試験札を",
            "　一枚ずつ置いてきた。拾ってきたまえ。",
            "　旅の備えも見せてもらう。試験は一度きりだ」");
    Message(set, 1123, -1, 0, 0, "試験を受ける", "また今度にする");
    Message(set, 1124, -1, 0, 0, "試験官「では、拝見しよう」");
    Message(set, 1125, -1, 0, 0, "試験官「結果は王都に伝えておく。",
            "　この評価に見合う働きを期待しているぞ」");
    Message(set, 1126, -1, 0, 0, "試験官「準備ができたら、いつでも来なさい」");
    Message(set, 1127, -1, 0, 0, "試験官「君の試験はもう済んでいる。",
            "　王都からの知らせを待つといい」");
    Message(set, 1130, -1, 0, 0, "王家の紋章が刻まれた試験札を見つけた。",
            "ギルドの試験官に見せれば、評価してもらえる。");
}

// The guild's desk and the way between the shifting floors.
void Scenes(ContentSet& set) {
    const int B = kNextFloorSceneBank;
    // The guild of the town list: the greeting, then the desk. The exam is listed once heard of.
    // On the first visit the party is registered and given its card.
    Store(set, kHubSceneBankTown, HubSceneIndex(kFacilityGuild),
          {kBackground, kBandGuild, 2,
           kPlayMidi, kMidiGuild, 1,
           kMessage, kGreeting, kMessageEnd,
           kIfHasItem, kItemNotUsable,
           kMessage, 1106, kMessageEnd,
           kGiveItem, kItemNotUsable, kMessage, 48, kMessageEnd, kEnd,
           kSound, kSeItemFound, kMessage, 290, kMessageEnd,
           kContinue, kContinueScene, B, kDesk,
           kLabelIfHasItem,
           kContinue, kContinueScene, B, kDesk});
    Store(set, B, kDesk,
          {kMessage, 1100, kMessageEnd,
           kDestinationMenu, 1101, B, kDescend, B, kRecord, B, kExamNews, B, kGoodbye});
    Store(set, B, kDescend,
          {kMessage, 1102, 1103, 1107, 1108, kMessageEnd,
           kLeaveGenerated,
           kLeave, kScreenDungeon, kShifting, 0, 0});
    // The record's own tune stops when it is left: the desk's plays again.
    Store(set, B, kRecord, {kFloorSelect, kShifting, kPlayMidi, kMidiGuild, 1, kContinue, kContinueScene, B, kDesk});
    Store(set, B, kExamNews,
          {kMessage, 1104, kMessageEnd,
           kProgressWord, kProgressFacility, kFacilityExam, 1,
           kContinue, kContinueScene, B, kDesk});
    Store(set, B, kGoodbye, {kMessage, 1105, kMessageEnd, kEnd, kBackToTown});

    // After each floor's stairs: on down, the record, or home through the guild's circle.
    Store(set, B, kNextFloorSceneIndex,
          {kBackground, kBandDepths, 2,
           kMessage, 1110, kMessageEnd,
           kContinue, kContinueScene, B, kBetweenMenu});
    Store(set, B, kBetweenMenu,
          {kPlayMidi, kMidiFloorSelect, 1,
           kDestinationMenu, 1111, B, kGoOn, B, kRecordBetween, B, kGoHome});
    Store(set, B, kGoOn, {kLeave, kScreenDungeon, kShifting, 0, 0});
    Store(set, B, kRecordBetween, {kFloorSelect, kShifting, kContinue, kContinueScene, B, kBetweenMenu});
    Store(set, B, kGoHome, {kMessage, 1112, kMessageEnd, kLeaveGenerated, kEnd, kBackToHubMenu});

    // The bottom of the fiftieth floor.
    Store(set, kLastFloorSceneBank, kLastFloorSceneIndex,
          {kBackground, kBandDepths, 2,
           kPlayMidi, kMidiGuardian, 1,
           kMessage, 1115, 1116, 1117, kMessageEnd,
           kLeaveGenerated,
           kEnd, kBackToHubMenu});

    // The royal examiner: once per game, scored on the sheet of the exam's objective set.
    Store(set, kHubSceneBankFree, HubSceneIndex(kFacilityExam),
          {kBackground, kBandGuild, 2,
           kPlayMidi, kMidiGuild, 1,
           kIfSavedDone, kExamTakenMap, kExamTakenState, 1,
           kMessage, 1120, 1121, 1122, kMessageEnd,
           kChoice2, 1123,
           kChoiceFirst,
           kMessage, 1124, kMessageEnd,
           kEvaluation, kExamObjectiveSet,
           kSetState, kExamTakenMap, kExamTakenState, 0, 1, kStateDone,
           kMessage, 1125, kMessageEnd, kEnd, kBackToFree,
           kChoiceSecond,
           kMessage, 1126, kMessageEnd, kEnd, kBackToFree,
           kLabelIfSavedDone,
           kMessage, 1127, kMessageEnd, kEnd, kBackToFree});
}

EventRecord Object(const char* name, int column, int row) {
    EventRecord r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.szName, name, sizeof r.szName - 1);
    r.nX = 16 * column;
    r.nY = 16 * row;
    r.nPresent = 1;
    return r;
}

// A hidden trap: stepped on, it springs (it is never talked to and never drawn).
EventRecord Trap(const char* name, int column, int row, std::initializer_list<int> script) {
    EventRecord r = Object(name, column, row);
    r.nWalkOnto = 1;
    r.nMoveType = -1;
    SetScript(r, script);
    return r;
}

void Traps(ContentSet& set) {
    AppendObject(set, kMapB1, Trap("罠：槍", 19, 5, {kTouchTrap, 2, kSpikes, kTrapHp, -12, 0, 0}));
    AppendObject(set, kMapB1, Trap("罠：吸魔の印", 26, 18, {kTouchTrap, 2, kDrainRune, kTrapSp, -6, 0, 0}));
    // B2's warp trap throws the party back to the floor's first room.
    AppendObject(set, kMapB2, Trap("罠：転移", 20, 18, {kTouchTrap, 1, kWarpCircle, kScreenDungeon, kMapB2, -4, -3}));
    AppendObject(set, kMapB2, Trap("罠：落石", 33, 9, {kTouchTrap, 2, kFallingRocks, kTrapHp, -18, 0, 0}));
    AppendObject(set, kMapB3, Trap("罠：毒霧", 20, 14, {kTouchTrap, 3, kPoisonMist, kAilmentPoison, 0, 0, 0}));
    AppendObject(set, kMapB3, Trap("罠：矢", 27, 19, {kTouchTrap, 2, kArrows, kTrapHp, -24, 0, 0}));
    AppendObject(set, kMapB3, Trap("罠：吸魔の印", 30, 8, {kTouchTrap, 2, kDrainRune, kTrapSp, -10, 0, 0}));
}

// The exam's tokens: talked to, they are picked up and leave their floor for good.
void Tokens(ContentSet& set) {
    const int cells[3][2] = {{17, 24}, {41, 24}, {6, 16}};
    for (int k = 0; k < 3; ++k) {
        EventRecord r = Object("試験札", cells[k][0], cells[k][1]);
        r.nSpriteColumn = kRegionExamToken.rect.left / 16;
        r.nSpriteRow = kRegionExamToken.rect.top / 16;
        r.nKind = 2;
        SetScript(r, {kMessage, 1130, kMessageEnd, kRemoveObject, kEnd, 0});
        AppendState(set, kExamTokens[k].nMap, kExamTokens[k].nState, r);
    }
}

}  // namespace

void BuildMazeContent(ContentSet& set) {
    Messages(set);
    Scenes(set);
    Traps(set);
    Tokens(set);
}
