// The evaluation sheet: the scores found, counted up one point a frame (decide finishes an
// objective at once), the gold counted up or down and never below 0, the jingle, and the best
// total of each set kept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "content/objectives.h"
#include "content/script_words.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/record_files.h"
#include "dungeon/evaluation.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

// Drives the sheet through UpdateEvaluation, one call a frame, and follows its globals:
// g_nEvaluationState goes 1 pause, 2 scores, 3 gold, 4 wait, then the jingle and back to 0. The
// fixture empties one objective set, and each test fills it through Objective before the first
// Frame, since that frame already leaves the targets computed. Frame and While then advance the
// sheet by hand with no game loop behind them. The last test runs the same sheet inside the real
// loop, started by an event script.
const int kSet = 9;
const int kHerb = 1;
const int kGoodHerb = 2;

// The sheet writes the score file: each test writes into a scratch folder of its own.
class EvaluationTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.reset();  // a test that starts afresh leaves the last folder first
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("evaluation");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        InitNewGame();
        ResetInputState();
        // A zeroed objective scores nothing but still takes its turn in the count, so a test fills
        // only the records it needs.
        std::memset(g_objectives[kSet], 0, sizeof g_objectives[kSet]);
        // The gold expected later rests on this 100, such as 142 after a total of 42.
        g_generalBlock.nGold = 100;
    }
    void TearDown() override {
        scratch_.reset();
        ResetRecordState();
    }
    std::unique_ptr<harness::ScratchWorkingDir> scratch_;

    // The defaults of -1 stand for no item and no floor state; a test passes only what its kind of
    // objective reads.
    void Objective(int i, int kind, int points, int item = -1, int map = -1, int state = -1) {
        ObjectiveRecord& o = g_objectives[kSet][i];
        o.nId = i;
        std::strcpy(o.szText, "test");
        o.nKind = kind;
        o.nPoints = points;
        o.nItem = item;
        o.nStateMap = map;
        o.nStateIndex = state;
    }

    // Presses decide for this one update only and returns what the sheet returned: 1 while it goes
    // on, 0 on the frame that ends it.
    int Frame(bool decide = false) {
        g_nButtonPressed[kButtonDecide] = decide ? 1 : 0;
        int running = UpdateEvaluation(kSet);
        g_nButtonPressed[kButtonDecide] = 0;
        return running;
    }

    // Runs frames while the state is `state`; returns how many.
    int While(int state) {
        int n = 0;
        // The cap keeps a state that never ends from hanging the run; the count of 10000 then
        // fails the caller's comparison.
        while (g_nEvaluationState == state && n < 10000) {
            Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(EvaluationTest, ScoresCountUpOnePointAFrameThenTheGoldThenTheJingle) {
    for (int i = 0; i < 3; ++i) AddItem(kHerb);
    AddItem(kGoodHerb);
    Objective(0, kObjectiveItems, 5, kHerb);      // 15
    Objective(1, kObjectiveItems, 7, kGoodHerb);  // 7
    Objective(2, kObjectiveStateAbsent, 20, -1, 3, 14);  // an empty floor state: absent, 20
    Frame();
    EXPECT_EQ(g_nEvaluationState, 1);
    EXPECT_EQ(g_evaluationTarget[0], 15);
    EXPECT_EQ(g_evaluationTarget[1], 7);
    EXPECT_EQ(g_evaluationTarget[2], 20);
    EXPECT_EQ(While(1), 122) << "the pause";
    int counting = While(2);
    // The 42 points take 42 frames, and the zeroed objectives of the set cost their passing frame
    // as well.
    EXPECT_EQ(counting, 15 + 7 + 20 + kObjectivesPerSet) << "one point a frame, one frame to pass each objective";
    EXPECT_EQ(g_nEvaluationTotal, 42);
    // One frame for each point moved into the gold, and one more that finds nothing left and goes
    // on to state 4.
    EXPECT_EQ(While(3), 42 + 1);
    EXPECT_EQ(g_generalBlock.nGold, 142);
    EXPECT_EQ(While(4), 2402);
    int jingle = 0;
    while (Frame() == 1 && jingle < 1000) ++jingle;
    EXPECT_EQ(jingle, 181);
    EXPECT_EQ(g_nEvaluationState, 0);
    EXPECT_EQ(g_scoreBlock.words[EvaluationScoreWord(kSet)], 42);
}

TEST_F(EvaluationTest, DecideFinishesTheObjectiveBeingCountedAndTheNextStillCount) {
    for (int i = 0; i < 10; ++i) AddItem(kHerb);
    Objective(0, kObjectiveItems, 4, kHerb);  // 40
    Objective(1, kObjectiveItems, 3, kHerb);  // 30
    Frame();
    While(1);
    // Two frames without decide show 2 of the 40 points, so the press that follows has 38 left to
    // add in one go.
    Frame();
    Frame();
    EXPECT_EQ(g_evaluationShown[0], 2);
    Frame(true);
    EXPECT_EQ(g_evaluationShown[0], 40);
    EXPECT_EQ(g_nEvaluationTotal, 40);
    // This frame only moves to the second objective and counts nothing; the one after it brings
    // the total from 40 to 41.
    Frame();  // on to the next
    Frame();
    EXPECT_EQ(g_evaluationShown[1], 1);
    EXPECT_EQ(g_nEvaluationTotal, 41);
}

TEST_F(EvaluationTest, NegativePointsCountDownAndTheGoldNeverEndsBelowZero) {
    for (int i = 0; i < 5; ++i) AddItem(kHerb);
    Objective(0, kObjectiveItems, -50, kHerb);  // -250
    Frame();
    While(1);
    Frame();
    EXPECT_EQ(g_evaluationShown[0], -1);
    While(2);
    EXPECT_EQ(g_nEvaluationTotal, -250);
    // Decide applies the whole total to the gold at once: 100 - 250 = -150. The value stays
    // negative for this one frame, and the next raises it to 0 while leaving state 3.
    Frame(true);
    EXPECT_EQ(g_generalBlock.nGold, -150);
    Frame();
    EXPECT_EQ(g_nEvaluationState, 4);
    EXPECT_EQ(g_generalBlock.nGold, 0);
}

TEST_F(EvaluationTest, EachSetKeepsItsOwnBestAndALowerTotalLeavesIt) {
    // The stored 500 beats the 9 points scored here and must stay. The neighbouring word holds
    // another value, so a write to the wrong set would show.
    g_scoreBlock.words[EvaluationScoreWord(kSet)] = 500;
    g_scoreBlock.words[EvaluationScoreWord(kSet - 1)] = 7;
    AddItem(kHerb);
    Objective(0, kObjectiveItems, 9, kHerb);
    // Decide on each frame cuts the counting and the waits short. The total still reaches the gold
    // in full, 100 + 9 = 109, although it is no new best.
    while (Frame(true) == 1) {
    }
    EXPECT_EQ(g_scoreBlock.words[EvaluationScoreWord(kSet)], 500);
    EXPECT_EQ(g_scoreBlock.words[EvaluationScoreWord(kSet - 1)], 7);
    EXPECT_EQ(g_generalBlock.nGold, 109);
}

TEST_F(EvaluationTest, TheExamTokensScoreOnceTheyAreTakenFromTheirFloors) {
    const ObjectiveRecord* exam = g_objectives[kExamObjectiveSet];
    ASSERT_EQ(exam[0].nKind, kObjectiveStateAbsent);
    for (const ExamToken& t : kExamTokens) ASSERT_EQ(g_floorStates[t.nMap][t.nState].nPresent, 1) << "tokens start on their floors";
    // Only the second token is taken, so only the target with index 1 may score; the objectives
    // follow the order of kExamTokens.
    g_floorStates[kExamTokens[1].nMap][kExamTokens[1].nState].nPresent = 0;
    int running = 1;
    while (running == 1) {
        g_nButtonPressed[kButtonDecide] = 1;
        running = UpdateEvaluation(kExamObjectiveSet);
    }
    EXPECT_EQ(g_evaluationTarget[0], 0);
    EXPECT_EQ(g_evaluationTarget[1], exam[1].nPoints);
    EXPECT_EQ(g_evaluationTarget[2], 0);
}

// The sheet in the real loop, run by -20000 from a scene: unscored objectives are hidden, scored
// ones named, the total and the gold shown.
TEST(EvaluationSheet, DrawsTheScoredObjectivesOverTheScene) {
    ASSERT_TRUE(harness::StartGame());
    harness::ScratchWorkingDir scratch("evaluation-sheet");
    ASSERT_TRUE(scratch.ok());
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    AddItem(1);
    AddItem(1);
    EventRecord& scene = g_sceneEvents[29][0];
    std::memset(&scene, 0, sizeof scene);
    scene.nPresent = 1;
    // The evaluation command takes the objective set as its operand; the end command after it
    // closes the script.
    SetScript(scene, {kBackground, 240 * 41, 2, kEvaluation, kExamObjectiveSet, kEnd, 0});
    g_nSceneBank = 29;
    g_nSceneIndex = 0;
    g_nSceneState = 0;
    ActivateScreen(kScreenEventScene);
    // State 4 is reached once scores and gold have been counted, so the lines looked for below
    // stand at their final values.
    ASSERT_TRUE(harness::RunUntil([] { return g_nEvaluationState == 4; }, 3000));
    harness::RunFrames(2);
    EXPECT_TRUE(harness::Drew(u8"行動評価"));
    EXPECT_TRUE(harness::Drew(u8"魔王討伐支援制度　王都試験"));
    EXPECT_TRUE(harness::Drew(u8"・薬草の備え"));
    EXPECT_TRUE(harness::Drew(u8"・？？？？？"));
    EXPECT_TRUE(harness::Drew(u8"TotalScore         6"));
    harness::SaveShot("evaluation_sheet");
    // The globals outlive this test and no fixture clears them, so the scene, the sheet and the
    // records are put back by hand.
    g_nScreenActive[kScreenEventScene] = 0;
    ResetEvaluationState();
    ResetRecordState();
}

}  // namespace
