/*
 * Runs a score sheet frame by frame: fixes each objective's score, counts the scores up, pays the
 * sum into the gold and stores a record total. UpdateEvaluation moves one state variable from 0 to
 * 5 and back; the pause, wait and jingle states share one timer, which each clears on leaving.
 * Scores are worked out once at the start, so later changes to items or floor states do not alter
 * a running sheet. The counting states move one unit a frame, and decide jumps to the end of the
 * current count.
 */
#include "dungeon/evaluation.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "content/objectives.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "event/event_record.h"
#include "frame/draw.h"
#include "frame/in_range.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

ObjectiveRecord g_objectives[kObjectiveSets][kObjectivesPerSet];

int g_nEvaluationState = 0;
int g_nEvaluationTimer = 0;
int g_nEvaluationIndex = 0;
int g_nEvaluationTotal = 0;
// Gold held when the sheet started; the goal is measured from it because nGold itself moves during
// the count-up.
int g_nEvaluationStartGold = 0;
int g_evaluationShown[kObjectivesPerSet];
int g_evaluationTarget[kObjectivesPerSet];

namespace {

const int kPauseFrames = 121;
const int kWaitFrames = 2401;
const int kJingleFrames = 181;

bool Decided() { return g_nButtonPressed[kButtonDecide] != 0; }

// Sums are formed in long long and clamped here, so 2147483647 + 5 stays at 2147483647 instead of
// overflowing.
int Saturate(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// Works in both directions, so a negative score counts down: a target of -3 shows -1, -2, -3.
int StepToward(int value, int target) { return value < target ? value + 1 : value > target ? value - 1 : value; }

// The score of one objective from the party's items or the floor states as they stand.
long long Score(const ObjectiveRecord& o) {
    switch (o.nKind) {
        case kObjectiveStateAbsent:
            // A record that points outside the floor-state table scores 0 instead of reading past
            // it.
            if (!InRange(o.nStateMap, 0, kMapCount - 1) || !InRange(o.nStateIndex, 0, kFloorStateCount - 1)) return 0;
            return g_floorStates[o.nStateMap][o.nStateIndex].nPresent == 0 ? o.nPoints : 0;
        case kObjectiveItems:
            // Negative points act as a penalty: -50 points with 3 items held give -150.
            return static_cast<long long>(o.nPoints) * CountItem(o.nItem);
        default:
            return 0;
    }
}

int GoalGold() { return Saturate(static_cast<long long>(g_nEvaluationStartGold) + g_nEvaluationTotal); }

void Start(int set) {
    g_nEvaluationIndex = 0;
    g_nEvaluationTotal = 0;
    g_nEvaluationStartGold = g_generalBlock.nGold;
    for (int i = 0; i < kObjectivesPerSet; ++i) {
        g_evaluationShown[i] = 0;
        g_evaluationTarget[i] = Saturate(Score(g_objectives[set][i]));
    }
    g_nEvaluationState = 1;
}

// Each call either steps the current objective, finishes it on decide, or moves on once shown
// equals target. A target of 3 takes three stepping frames and a fourth to advance; a target of 0
// takes only the advancing one.
void CountScores() {
    int i = g_nEvaluationIndex;
    if (g_evaluationShown[i] == g_evaluationTarget[i]) {
        if (i + 1 < kObjectivesPerSet) {
            g_nEvaluationIndex = i + 1;
        } else {
            g_nEvaluationIndex = 0;
            g_nEvaluationState = 3;
        }
        return;
    }
    if (!Decided()) {
        PlaySe(kSeTally);
        int before = g_evaluationShown[i];
        g_evaluationShown[i] = StepToward(before, g_evaluationTarget[i]);
        g_nEvaluationTotal = Saturate(static_cast<long long>(g_nEvaluationTotal) + g_evaluationShown[i] - before);
        return;
    }
    PlaySe(kSeDecide);
    g_evaluationShown[i] = g_evaluationTarget[i];
    // Rebuilt from the targets, since the total already holds part of objective i: targets 100,
    // -30 and 50 give 120 when the third is skipped.
    long long sum = 0;
    for (int k = 0; k <= i; ++k) sum += g_evaluationTarget[k];
    g_nEvaluationTotal = Saturate(sum);
}

void CountGold() {
    int goal = GoalGold();
    if (g_generalBlock.nGold == goal) {
        g_nEvaluationState = 4;
        // A negative goal is reached first and then raised: 100 gold with a total of -250 counts
        // down to -150 and ends at 0.
        if (g_generalBlock.nGold < 0) g_generalBlock.nGold = 0;
        return;
    }
    if (!Decided()) {
        PlaySe(kSeTally);
        g_generalBlock.nGold = StepToward(g_generalBlock.nGold, goal);
    } else {
        PlaySe(kSeDecide);
        g_generalBlock.nGold = goal;
    }
}

// The best total of the set is kept in the score file.
void KeepBest(int set) {
    // Loaded before the comparison, which needs the stored best; an equal total saves nothing.
    LoadScoreRecords();
    int word = EvaluationScoreWord(set);
    if (InRange(word, 0, kScoreWords - 1) && g_scoreBlock.words[word] < g_nEvaluationTotal) {
        g_scoreBlock.words[word] = g_nEvaluationTotal;
        SaveScoreRecords();
    }
}

}  // namespace

void ResetEvaluationState() {
    g_nEvaluationState = 0;
    g_nEvaluationTimer = 0;
    g_nEvaluationIndex = 0;
    g_nEvaluationTotal = 0;
    g_nEvaluationStartGold = 0;
    std::memset(g_evaluationShown, 0, sizeof g_evaluationShown);
    std::memset(g_evaluationTarget, 0, sizeof g_evaluationTarget);
}

int UpdateEvaluation(int set) {
    // Answering 0 at once lets a caller that waits for the end carry on after a bad set number.
    if (!InRange(set, 0, kObjectiveSets - 1)) return 0;
    switch (g_nEvaluationState) {
        case 0:
            Start(set);
            break;
        case 1:
            if (Decided()) PlaySe(kSeDecide);
            if (!Decided() && g_nEvaluationTimer < kPauseFrames) {
                g_nEvaluationTimer += 1;
            } else {
                g_nEvaluationTimer = 0;
                g_nEvaluationState = 2;
            }
            break;
        case 2:
            if (!InRange(g_nEvaluationIndex, 0, kObjectivesPerSet - 1)) g_nEvaluationIndex = 0;
            CountScores();
            break;
        case 3:
            CountGold();
            break;
        case 4:
            if (!Decided() && g_nEvaluationTimer < kWaitFrames) {
                g_nEvaluationTimer += 1;
            } else {
                PlayMp3Ex(kMp3Evaluation, 1);
                g_nEvaluationTimer = 0;
                g_nEvaluationState = 5;
            }
            break;
        default:
            if (g_nEvaluationTimer < kJingleFrames) {
                g_nEvaluationTimer += 1;
                break;
            }
            g_nEvaluationState = 0;
            g_nEvaluationTimer = 0;
            KeepBest(set);
            return 0;
    }
    return 1;
}

void DrawEvaluation(int set) {
    if (!InRange(set, 0, kObjectiveSets - 1)) return;
    // The examiner's board behind the texts.
    DrawRegion(0, 0, kRegionEvaluationSheet);
    DrawShadowedText(g_nFontFace14, 12, 10, "行動評価", 255, 255, 255);
    DrawShadowedText(g_nFontFace14, 12, 26, ObjectiveSetTitles()[set], 255, 255, 255);
    if (g_nEvaluationState < 2) return;
    char text[128];
    for (int i = 0; i < kObjectivesPerSet; ++i) {
        const ObjectiveRecord& o = g_objectives[set][i];
        int y = 64 + 11 * i;
        // A shown score of 0 keeps the text masked, so an objective whose target is 0 is never
        // revealed.
        if (g_evaluationShown[i] == 0) {
            if (o.nKind != kObjectiveNone) DrawShadowedText(g_nFont10, 40, y, "・？？？？？", 255, 255, 255);
            continue;
        }
        // szText may fill all 84 bytes without a terminator, so it is copied into one byte more
        // and ended there.
        char body[sizeof o.szText + 1];
        std::memcpy(body, o.szText, sizeof o.szText);
        body[sizeof o.szText] = '\0';
        std::snprintf(text, sizeof text, "・%s", body);
        DrawShadowedText(g_nFont10, 40, y, text, 255, 255, 255);
        std::snprintf(text, sizeof text, "Score%10d", g_evaluationShown[i]);
        DrawShadowedText(g_nFont10, 208, y, text, 255, 255, 255);
    }
    std::snprintf(text, sizeof text, "TotalScore%10d", g_nEvaluationTotal);
    DrawShadowedText(g_nFont10, 183, 204, text, 255, 255, 255);
    std::snprintf(text, sizeof text, "GOLD%16d", g_generalBlock.nGold);
    DrawShadowedText(g_nFont10, 183, 220, text, 255, 255, 255);
}
