/*
 * Runs the result of a won battle as a state machine that UpdateBattleResult advances one step a
 * call. The usual path is start, first pause, purse, EXP, level-ups, item find and leave; with
 * g_nResultAutoBattle set, the first pause goes straight to leaving. The counts run towards the
 * amounts captured at the start plus the g_nWon values, so both must stay as they are until Leave
 * zeroes the won amounts. Counting EXP raises just the counted level; the level-up state later
 * turns its lead over the shown level into stat gains.
 */
#include "menu/battle_result.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "content/floors.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "dungeon/mission_clear.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/in_range.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/camp_menu.h"
#include "menu/status_screen.h"

// Leave puts this back to kResultStart, so the next battle's result begins with a fresh capture.
int g_nResultState = kResultStart;
// Counts the calls spent in the two pauses. Neither pause clears it on entry, so whatever leads
// into one must leave it at 0.
int g_nResultFrame = 0;
int g_nResultItemState = 0;
int g_nResultStartGold = 0;
int g_nResultStartSkillPoints = 0;
int g_resultStartExp[kPartySize];
// The level the counted EXP has reached. It runs ahead of nLevel until the level-ups have been
// shown.
int g_resultCountedLevel[kPartySize];
// The level already granted. Shown 5 against counted 7 means two level-ups are still to come.
int g_resultShownLevel[kPartySize];
// The EXP at which the present bar begins: the member's nLevelExp at first, then the threshold it
// last passed.
int g_resultBarFloor[kPartySize];
int g_resultExpBar[kPartySize];
int g_levelUpGains[kPartySize][kStatCount];
int g_nResultDecideHeld = 0;

namespace {

const int kItemMessageWait = 60;  // frames the item's message ignores input

// A press of decide. The decide still held from the battle (it hurries the blows along, and a
// player often still holds it when the battle is won) does not count: its repeats would carry
// the whole window off within a second. It counts again once it has been let go.
bool Decided() { return g_nButtonPressed[kButtonDecide] != 0 && g_nResultDecideHeld == 0; }

void ResultText(int x, int y, const char* text) { DrawShadowedText(g_nFont10, x, y, text, 255, 255, 255); }

// a + b, held at the largest int.
int Capped(int a, int b) {
    // Added in 64 bits, because two large ints would overflow before the test could hold them.
    long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// A member that fails this test is skipped by CountExp, so its EXP and counted level stay as
// captured.
bool Counts(int m) { return g_roster[m].nPresent == 1 && g_roster[m].nAilment[kAilmentDeath] == 0; }

// Each living member's EXP once everything won is in.
int ExpTarget(int m) { return Capped(g_resultStartExp[m], g_nWonExp); }

// The generated floor's bank record of the current dungeon and floor, for the found items.
const FloorRecord* BankFloor() {
    // Outside the bank there is no record; FindItem takes the null as nothing found.
    if (!InRange(g_nMapId, 0, kMapSlots - 1) || !InRange(g_nFloor, 0, kGeneratedFloors - 1)) return nullptr;
    return &GeneratedFloorBank()[g_nMapId][g_nFloor];
}


// Takes the baseline of the count. Both level arrays start at the member's own level, so a member
// that earns nothing gets no level-up. The bar floor has to be set before CalcExpBarWidth, which
// subtracts it.
void CaptureStart() {
    g_nResultStartGold = g_generalBlock.nGold;
    g_nResultStartSkillPoints = g_generalBlock.nSkillPoints;
    for (int m = 0; m < kPartySize; ++m) {
        const UnitRecord& u = g_roster[m];
        g_resultStartExp[m] = u.nExp;
        g_resultCountedLevel[m] = u.nLevel;
        g_resultShownLevel[m] = u.nLevel;
        g_resultBarFloor[m] = u.nLevelExp;
        g_resultExpBar[m] = 0;
        if (u.nPresent == 1) CalcExpBarWidth(m);
    }
}

void Start() {
    if (g_nChaserInBattle >= 1) {
        StopMusic();
        PlayMp3Ex(kMp3ChaserResult, 1);
    }
    // The capture comes after the two calls before it, so the baseline is the roster as they leave
    // it. When this block is skipped, FirstPause also skips the counting states that would need
    // the baseline.
    if (!g_nResultAutoBattle) {
        ReturnPartyToRoster();
        UndoReviveEvent();
        CaptureStart();
    }
    g_nResultState = kResultFirstPause;
    g_nResultDecideHeld = IsDecideButtonHeld() ? 1 : 0;
    g_nFadeInRequest = 1;
}

// Without a press, calls 1 to 359 return and the 360th goes on.
void FirstPause() {
    g_nResultFrame += 1;
    if (g_nResultFrame <= kResultPauseFrames && !Decided()) return;
    g_nResultFrame = 0;
    g_nResultState = g_nResultAutoBattle ? kResultLeave : kResultPurse;
}

// Adds one gold and one point a call. From 100 gold with 30 won the end is 130: 29 calls play the
// tally sound and the 30th moves on. The ends are built from the captured start, not from the
// climbing purse, or they would move away with it.
void CountPurse() {
    const int goldEnd = Capped(g_nResultStartGold, g_nWonGold);
    const int pointsEnd = Capped(g_nResultStartSkillPoints, g_nWonSkillPoints);
    int& gold = g_generalBlock.nGold;
    int& points = g_generalBlock.nSkillPoints;
    if (gold < goldEnd) gold += 1;
    if (points < pointsEnd) points += 1;
    if (Decided()) {
        gold = goldEnd;
        points = pointsEnd;
    }
    if (gold < goldEnd || points < pointsEnd) {
        PlaySe(kSeTally);
        return;
    }
    // Changes something only when a purse stands above its end; one still below it has returned
    // already.
    gold = goldEnd;
    points = pointsEnd;
    g_nResultState = kResultExp;
}

// One member's EXP in this frame; true while it still climbs.
bool CountMemberExp(int m) {
    UnitRecord& u = g_roster[m];
    // The target is fixed for the whole count, since it rests on the captured EXP and not on
    // u.nExp.
    const int target = ExpTarget(m);
    bool climbed = false;
    if (u.nExp < target) {
        u.nExp += 1;
        climbed = true;
    }
    // Decide jumps to the next threshold (or to the end), so every level's full bar is seen.
    if (Decided()) {
        // With EXP 101, the next threshold at 120 and a target of 150, the first press stops at
        // 120 and the level rises; the next press goes to 150 if the new threshold lies beyond
        // that. At kMaxLevel there is no threshold to stop at, so one press reaches the target.
        const bool threshold = g_resultCountedLevel[m] < kMaxLevel && u.nNextExp > u.nExp;
        const int to = threshold && u.nNextExp < target ? u.nNextExp : target;
        if (to > u.nExp) u.nExp = to;
    }
    if (u.nExp > target) u.nExp = target;
    CalcExpBarWidth(m);
    // An if and not a loop: one call passes at most one threshold, so the bar is refilled from its
    // new floor before the next level counts.
    if (u.nExp >= u.nNextExp && g_resultCountedLevel[m] < kMaxLevel) {
        // A member counted at level 5 has just reached 6, so the threshold it now needs is that of
        // level 7, hence the + 2.
        const int next = GetLevelExp(u.nId, g_resultCountedLevel[m] + 2);
        if (next > 0) {  // a unit without an experience row gains no level
            g_resultBarFloor[m] = u.nNextExp;
            u.nLevelExp = u.nNextExp;
            g_resultCountedLevel[m] += 1;
            u.nNextExp = next;
            // Measured again because floor and threshold have both moved; the width from before
            // would still show the old level's full bar.
            CalcExpBarWidth(m);
        }
    }
    return climbed;
}

void CountExp() {
    // This still passes through the level-up state, where shown and counted levels are equal from
    // the capture, and so goes on to the item find.
    if (g_nFixedPartyInBattle) {
        // A fixed party's members are not the roster's: they earn nothing here.
        g_nResultState = kResultLevelUps;
        return;
    }
    bool anyone = false, climbing = false, sound = false;
    for (int m = 0; m < kPartySize; ++m) {
        if (!Counts(m)) continue;
        anyone = true;
        // The call stands left of the || on purpose. The other way round, a first member that
        // climbed would keep the later ones from being counted in that frame.
        sound = CountMemberExp(m) || sound;
        climbing = climbing || g_roster[m].nExp < ExpTarget(m);
    }
    if (sound) PlaySe(kSeTally);
    // With nobody able to earn, the level-ups and the item find are both skipped.
    if (!anyone) {
        g_nResultState = kResultLeave;
    } else if (!climbing) {
        g_nResultState = kResultLevelUps;
    }
}

// The member gains one level: its gains, then each stat's growth roll in stat order.
void GainLevel(int m) {
    UnitRecord& u = g_roster[m];
    PlaySe(kSeLevelUp);
    g_resultShownLevel[m] += 1;
    u.nLevel += 1;
    for (int k = 0; k < kStatCount; ++k) {
        u.nBase[k] = Capped(u.nBase[k], u.nGain[k]);
        g_levelUpGains[m][k] = u.nGain[k];
    }
    // One random number is drawn for each stat, even at a growth of 0. A stat with base 10, gain 2
    // and growth 30 becomes 12 for certain, and 14 when the roll is 0 to 29; the gain shown is
    // then 4. A growth of 100 or more succeeds on any roll.
    for (int k = 0; k < kStatCount; ++k) {
        if (std::rand() % 100 < u.nGrowth[k]) {
            u.nBase[k] = Capped(u.nBase[k], u.nGain[k]);
            g_levelUpGains[m][k] += u.nGain[k];
        }
    }
}

// Handles one level-up a call and returns, leaving the state as it is, so the search starts again
// from the first member after the status screen closes. A member two levels behind is shown twice
// before the next member's turn.
void ShowLevelUps() {
    for (int m = 0; m < kPartySize; ++m) {
        if (g_roster[m].nPresent != 1) continue;
        if (g_resultShownLevel[m] < g_resultCountedLevel[m]) {
            GainLevel(m);
            // The status screen shows the level gained; it hands back to this state when closed.
            OpenLevelUpDisplay(m);
            return;
        }
        if (g_roster[m].nLevel != g_resultShownLevel[m]) {
            // The level was changed elsewhere meanwhile: the shown level follows it.
            g_resultShownLevel[m] = g_roster[m].nLevel;
            // Keeps the counted level from falling below the shown one.
            if (g_resultCountedLevel[m] < g_resultShownLevel[m]) g_resultCountedLevel[m] = g_resultShownLevel[m];
            return;
        }
    }
    g_nResultState = kResultItemFind;
    g_nResultItemState = 0;
}

// "<item>を手に入れた" through the story window, on the scratch slot's first words.
void ShowItemMessage(int item) {
    // strncpy writes no end byte when the name fills the limit, so the zeroed buffer has to supply
    // it. The item must already be a valid table index; FindItem checks that.
    std::memset(g_itemNameText, 0, sizeof g_itemNameText);
    std::strncpy(g_itemNameText, g_itemTable[item].szName, sizeof g_itemTable[item].szName - 1);
    g_nEventSlot = 0;
    g_nEventPc = 0;
    g_objects[0].nScript[0] = kMessage;
    g_objects[0].nScript[1] = kItemFoundMessage;
    g_objects[0].nScript[2] = kMessageEnd;
    OpenStoryWindow();
    g_nStoryShowWait = kItemMessageWait;
    nStoryShowWaitCount = 0;
}

// Works through g_nResultItemState: choose whether to look, give the item, then wait for the
// message to be dismissed. An ordinary battle passes the first step too, but finds no item in the
// second and leaves.
void FindItem() {
    switch (g_nResultItemState) {
        case 0:
            if (g_nFloorBossBattle) {
                g_nResultItemState = 1;
            } else if (g_nSceneResume || (g_nEventBattleMarker && g_nChaserInBattle < 1)) {
                g_nResultState = kResultLeave;  // a story battle finds nothing
            } else {
                g_nResultItemState = 1;
            }
            break;
        case 1: {
            const FloorRecord* bank = BankFloor();
            int item = -1;
            if (bank && g_nFloorBossBattle) {
                item = bank->nFloorBossDrop;
            } else if (bank && g_nChaserInBattle >= 1) {
                item = bank->nChaserDrop;
            }
            // The range test comes first, so AddItem and the item table see just 1 to kItemCount -
            // 1. A refused AddItem ends like no find at all, with no sound or message.
            if (!InRange(item, 1, kItemCount - 1) || !AddItem(item)) {
                g_nResultItemState = 0;
                g_nResultState = kResultLeave;
                break;
            }
            PlaySe(kSeItemFound);
            ShowItemMessage(item);
            g_nResultItemState = 2;
            g_nResultFrame = 0;
            break;
        }
        default:
            // Both are needed: the story window must have closed and decide must be pressed. Until
            // then the state holds.
            if (g_nScreenActive[kScreenStoryWindow] != 0 || !Decided()) break;
            g_nStoryShowWait = 0;
            nStoryShowWaitCount = 0;
            g_nEventPc = 0;
            g_nEventSlot = 0;
            g_nTalkPending = 0;
            // Clears the three words ShowItemMessage wrote, so the scratch slot keeps no leftover
            // script.
            std::memset(g_objects[0].nScript, 0, 3 * sizeof g_objects[0].nScript[0]);
            g_nResultItemState = 0;
            g_nResultState = kResultLeave;
            g_nResultFrame = 0;
            break;
    }
}

// Waits like the first pause, then records the defeats, picks the next screen and clears the state
// for the next battle.
void Leave() {
    g_nResultFrame += 1;
    if (g_nResultFrame <= kResultPauseFrames && !Decided()) return;
    RecordFierceKills();
    RecordStrangerDefeat();
    RecordChaserDefeat();
    // Read before RecordFloorBossDefeat, so the exit chosen at the end does not depend on what
    // that call does to the flag.
    const bool floorBoss = g_nFloorBossBattle != 0;
    int to = kScreenDungeon;
    if (floorBoss) {
        StopMusic();
        g_nScrollX = g_nScrollY = 0;
        g_nTouchSlot = 0;
        g_nEventPc = 0;
        g_nDungeonState = 0;
        RecordFloorBossDefeat();
    } else if (g_nSceneResume) {
        StopMusic();
        to = kScreenEventScene;
    } else if (g_nBattleMusic != -1) {
        ResumeFloorMusic();
    }
    // Zeroed this late because ExpTarget and CountPurse read the won amounts on each call of the
    // count.
    g_nWonExp = g_nWonGold = g_nWonSkillPoints = 0;
    g_nResultFrame = 0;
    g_nResultState = kResultStart;
    if (floorBoss) {
        ReturnToMissionClear(kScreenBattleResult);  // the mission clear finds its boss beaten
    } else {
        FadeToScreen(kScreenBattleResult, to);
    }
}

}  // namespace

void ResetBattleResultState() {
    g_nResultState = kResultStart;
    g_nResultFrame = 0;
    g_nResultItemState = 0;
    g_nResultStartGold = g_nResultStartSkillPoints = 0;
    std::memset(g_resultStartExp, 0, sizeof g_resultStartExp);
    std::memset(g_resultCountedLevel, 0, sizeof g_resultCountedLevel);
    std::memset(g_resultShownLevel, 0, sizeof g_resultShownLevel);
    std::memset(g_resultBarFloor, 0, sizeof g_resultBarFloor);
    std::memset(g_resultExpBar, 0, sizeof g_resultExpBar);
    std::memset(g_levelUpGains, 0, sizeof g_levelUpGains);
    g_nResultDecideHeld = 0;
}

void CalcExpBarWidth(int member) {
    if (!InRange(member, 0, kPartySize - 1)) return;
    const UnitRecord& u = g_roster[member];
    // With a floor of 100, the next threshold at 200 and EXP at 150, the gauge gets a span of 100
    // with 50 of it gained.
    g_resultExpBar[member] = ScaleGauge(u.nNextExp - g_resultBarFloor[member], u.nExp - g_resultBarFloor[member], kResultExpBarLength);
}

void UpdateBattleResult() {
    // Tested before the fade check, so letting go of decide while the screen fades in is noticed.
    if (g_nResultDecideHeld && !IsDecideButtonHeld()) g_nResultDecideHeld = 0;
    // The start state is let through because Start itself requests the fade-in; the other states
    // wait until it is over.
    if (g_nResultState != kResultStart && g_nFadeInRequest != 0) return;
    switch (g_nResultState) {
        case kResultStart: Start(); break;
        case kResultFirstPause: FirstPause(); break;
        case kResultPurse: CountPurse(); break;
        case kResultExp: CountExp(); break;
        case kResultLevelUps: ShowLevelUps(); break;
        case kResultItemFind: FindItem(); break;
        case kResultLeave: Leave(); break;
        default: g_nResultState = kResultLeave; break;
    }
}

void DrawBattleResult() {
    // The result is shown over the picture of the hub's menu band.
    DrawRegion(0, 0, kRegionHubMenuPicture);
    char text[64];
    for (int m = 0; m < kPartySize; ++m) {
        const UnitRecord& u = g_roster[m];
        if (u.nPresent != 1) continue;
        const int y = 36 * m;
        ResultText(68, 64 + y, u.szName);
        // The counted level, not nLevel: the number rises as the bar fills, before the stats are
        // granted.
        std::snprintf(text, sizeof text, "LV:%3d", g_resultCountedLevel[m]);
        ResultText(78, 80 + y, text);
        std::snprintf(text, sizeof text, "EXP:%27d", u.nExp);
        ResultText(138, 64 + y, text);
        DrawRegion(138, 75 + y, kRegionExpGaugeFrame);
        DrawGaugeFill(139, 76 + y, kRegionExpGaugeFill, g_resultExpBar[m]);
        std::snprintf(text, sizeof text, "次のLVまであと:%16d", u.nNextExp - u.nExp);
        ResultText(138, 80 + y, text);
        DrawHalfSizeFace(m, 32, 62 + 35 * m);
    }
    std::snprintf(text, sizeof text, "Gold:%12d", g_generalBlock.nGold);
    ResultText(32, 34, text);
    std::snprintf(text, sizeof text, "Skill Point:%10d", g_generalBlock.nSkillPoints);
    ResultText(160, 34, text);
}
