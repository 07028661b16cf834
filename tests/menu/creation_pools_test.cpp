// The creation's point pools: the roll and its bounds, the template's base values, and one
// step up or down on each page at its caps.
#include "menu/creation_pools.h"

#include <cstdlib>

#include "battle/battle_records.h"
#include "data/packed_digits.h"
#include "tests/menu/front_fixture.h"

namespace {

const int kUnit = kHeroTemplateUnitId;

class CreationPoolsTest : public FrontTest {
protected:
    // FrontTest::SetUp has to come first: it takes the copy that TearDown restores, and
    // InitCreationRecord then overwrites the template.
    void SetUp() override {
        FrontTest::SetUp();
        InitCreationRecord(kUnit);
    }
    UnitRecord& Hero() { return g_unitDefinitions[kUnit]; }
};

TEST_F(CreationPoolsTest, RollsStayInTheirRangesAndReachBothEnds) {
    struct Range {
        int* pool;
        int lo, hi;
        int seenLo = 1 << 30, seenHi = -(1 << 30);
    } ranges[] = {{&g_nStatusPoint, 16, 24}, {&g_nGrowthPoint, 4, 6}, {&g_nAttributePoint, 28, 42},
                  {&g_nCreationSkillPoint, 960, 1440}};
    std::srand(99);
    // The skill pool has 481 possible values, so 5000 rolls hit each of its ends about ten times
    // on average. Far fewer rolls could miss an end although the range is right.
    for (int i = 0; i < 5000; ++i) {
        RollCreationPools();
        for (Range& r : ranges) {
            ASSERT_GE(*r.pool, r.lo);
            ASSERT_LE(*r.pool, r.hi);
            r.seenLo = std::min(r.seenLo, *r.pool);
            r.seenHi = std::max(r.seenHi, *r.pool);
        }
    }
    for (const Range& r : ranges) {
        // The asserts above would also accept a range that is too narrow; reaching both ends
        // exactly rules that out.
        EXPECT_EQ(r.seenLo, r.lo);
        EXPECT_EQ(r.seenHi, r.hi);
    }
}

// The same seed replays the same draws, so the test takes them by hand first and then works out
// each pool from its own draw.
TEST_F(CreationPoolsTest, ARollTakesFourDrawsInPoolOrder) {
    std::srand(5);
    const int a = std::rand(), b = std::rand(), c = std::rand(), d = std::rand(), next = std::rand();
    std::srand(5);
    RollCreationPools();
    // A remainder by 9 is 0 to 8, which gives 16 to 24. The others work alike: 3 values from 4, 15
    // from 28 and 481 from 960.
    EXPECT_EQ(g_nStatusPoint, a % 9 + 16);
    EXPECT_EQ(g_nGrowthPoint, b % 3 + 4);
    EXPECT_EQ(g_nAttributePoint, c % 15 + 28);
    EXPECT_EQ(g_nCreationSkillPoint, d % 481 + 960);
    // The fifth draw comes out next, so the roll took exactly four.
    EXPECT_EQ(std::rand(), next);
}

// SetUp has already set the bases, so some fields are dirtied first; otherwise a second
// InitCreationRecord that skipped them would go unnoticed.
TEST_F(CreationPoolsTest, TheTemplateStartsFromTheBases) {
    for (int& w : Hero().nSkillCaps) w = 123456;  // both fields of every cap word
    Hero().nBase[kStatHit] = 7;
    Hero().nGrowth[kStatHp] = 40;
    Hero().nElement[3] = 90;
    InitCreationRecord(kUnit);
    const int bases[kStatCount] = {1, 1, 1, 1, 1, 1, 50, 1, 1, 1, 1, 1, 0};
    for (int r = 0; r < kStatCount; ++r) {
        EXPECT_EQ(Hero().nBase[r], bases[r]) << r;
        EXPECT_EQ(Hero().nGrowth[r], 0) << r;
    }
    for (int e = 0; e < 7; ++e) EXPECT_EQ(Hero().nElement[e], -50);
    EXPECT_EQ(Hero().nElement[7], 0);
    for (int w : Hero().nSkillCaps) EXPECT_EQ(w, 0);
}

TEST_F(CreationPoolsTest, ThirtyThreeStatusPointsOnSpiritOvershootToAHundredThenStop) {
    g_nStatusPoint = 33;
    const int row = kStatSpirit;  // rate 3: 1, 4, ..., 97, 100
    for (int i = 0; i < 33; ++i) RaiseStatusPoint(row, kUnit);
    EXPECT_EQ(Hero().nBase[row], 100);
    EXPECT_EQ(g_nStatusPoint, 0);
    g_nStatusPoint = 5;
    // RaiseStatusPoint is called without Step, so the sounds of the 33 raises are cleared here;
    // otherwise Played could find one of them.
    KitTraceClear();
    RaiseStatusPoint(row, kUnit);
    EXPECT_EQ(Hero().nBase[row], 100);
    EXPECT_EQ(g_nStatusPoint, 5);
    EXPECT_FALSE(Played(kSePointUp));
}

TEST_F(CreationPoolsTest, AnEmptyPoolRaisesNothing) {
    g_nStatusPoint = 0;
    RaiseStatusPoint(kStatPower, kUnit);
    EXPECT_EQ(Hero().nBase[kStatPower], 1);
    g_nGrowthPoint = 0;
    // RaiseGrowthPoint takes no row; it works on the row under the page's cursor. RaiseStatusPoint
    // and RaiseAttributePoint get theirs as an argument.
    g_nCreationGrowthRow = kStatPower;
    RaiseGrowthPoint(kUnit);
    EXPECT_EQ(Hero().nGrowth[kStatPower], 0);
    g_nAttributePoint = 0;
    RaiseAttributePoint(0, kUnit);
    EXPECT_EQ(Hero().nElement[0], -50);
}

// Lowering a Status row from its base: how many points it gives back before it stops.
struct LowerCase {
    const char* name;
    int row;
    int pointsBack;
    int floor;
};
class StatusLowerTest : public CreationPoolsTest, public ::testing::WithParamInterface<LowerCase> {};

TEST_P(StatusLowerTest, LowersToItsFloorAndNoFurther) {
    const LowerCase& c = GetParam();
    // From an empty pool, the final count equals the points given back. LowerStatusPoint reads its
    // row from the cursor, and twenty calls are more than any case can use, so the surplus ones
    // show that it stops.
    g_nStatusPoint = 0;
    g_nCreationStatusRow = c.row;
    for (int i = 0; i < 20; ++i) LowerStatusPoint(kUnit);
    EXPECT_EQ(g_nStatusPoint, c.pointsBack);
    EXPECT_EQ(Hero().nBase[c.row], c.floor);
}

// A step that would pass the lowest value is refused. Power goes from 1 to 0 and returns a point;
// Spirit would go from 1 to -2, so it stays and returns nothing; Hit goes from 50 to 0 in steps of
// 10; HP keeps its 1.
INSTANTIATE_TEST_SUITE_P(Rows, StatusLowerTest,
                         ::testing::Values(LowerCase{"power", kStatPower, 1, 0},
                                           LowerCase{"magic defence", kStatMagicDefence, 1, 0},
                                           LowerCase{"spirit rate 3", kStatSpirit, 0, 1},
                                           LowerCase{"hit in five steps", kStatHit, 5, 0},
                                           LowerCase{"hp stays at one", kStatHp, 0, 1},
                                           LowerCase{"sp at zero", kStatSp, 0, 0}),
                         harness::CaseName());

// The limit is compared with the value before the step, so Hit may jump from 0 to 100 for one
// point and is refused only afterwards. Of six points Hit takes one and Spirit two (30, then 60),
// which leaves three; the way down returns Spirit's two.
TEST_F(CreationPoolsTest, OneGrowthPointOnHitGivesAHundredAtOnce) {
    g_nGrowthPoint = 6;
    g_nCreationGrowthRow = kStatHit;
    RaiseGrowthPoint(kUnit);
    EXPECT_EQ(Hero().nGrowth[kStatHit], 100);
    RaiseGrowthPoint(kUnit);  // 100 is past the limit of 60
    EXPECT_EQ(Hero().nGrowth[kStatHit], 100);
    EXPECT_EQ(g_nGrowthPoint, 5);
    g_nCreationGrowthRow = kStatSpirit;  // rate 30 stops at 60
    for (int i = 0; i < 4; ++i) RaiseGrowthPoint(kUnit);
    EXPECT_EQ(Hero().nGrowth[kStatSpirit], 60);
    EXPECT_EQ(g_nGrowthPoint, 3);
    for (int i = 0; i < 4; ++i) LowerGrowthPoint(kUnit);  // and back down to 0, not below
    EXPECT_EQ(Hero().nGrowth[kStatSpirit], 0);
    EXPECT_EQ(g_nGrowthPoint, 5);
}

// Element 2 goes from -50 to -100 in five steps of ten, element 7 from 0 to -100 in a hundred
// steps of one. Each step returns one point, hence 5 and then 105.
TEST_F(CreationPoolsTest, ElementsGoDownToMinusAHundredAndNoFurther) {
    g_nAttributePoint = 0;
    for (int i = 0; i < 20; ++i) LowerAttributePoint(2, kUnit);
    EXPECT_EQ(Hero().nElement[2], -100);
    EXPECT_EQ(g_nAttributePoint, 5);
    for (int i = 0; i < 150; ++i) LowerAttributePoint(7, kUnit);  // steps of one
    EXPECT_EQ(Hero().nElement[7], -100);
    EXPECT_EQ(g_nAttributePoint, 105);
}

TEST_F(CreationPoolsTest, ElementsRiseToTheirMaximum) {
    // More points than both rows can take, so their maximum stops them: 25 steps of one for
    // element 7, and 15 steps of ten from -50 to 100 for element 0.
    g_nAttributePoint = 200;
    for (int i = 0; i < 40; ++i) RaiseAttributePoint(7, kUnit);
    EXPECT_EQ(Hero().nElement[7], 25);
    for (int i = 0; i < 40; ++i) RaiseAttributePoint(0, kUnit);
    EXPECT_EQ(Hero().nElement[0], 100);
    EXPECT_EQ(g_nAttributePoint, 200 - 25 - 15);
}

TEST_F(CreationPoolsTest, ThePagesMoveTheirCursorAndStepWithLeftAndRight) {
    g_nStatusPoint = 3;
    g_nCreationStatusRow = 0;
    // The lambda must not capture, because Step takes a plain function pointer; kUnit is a
    // constant and needs no capture.
    Step([] { UpdateStatusPointPage(kUnit); }, -1, 2);
    EXPECT_EQ(g_nCreationStatusRow, 1);
    EXPECT_TRUE(Played(kSeCursor));
    Step([] { UpdateStatusPointPage(kUnit); }, -1, 6);
    EXPECT_EQ(Hero().nBase[1], 2);
    EXPECT_TRUE(Played(kSePointUp));
    Step([] { UpdateStatusPointPage(kUnit); }, -1, 4);
    EXPECT_EQ(Hero().nBase[1], 1);
    EXPECT_TRUE(Played(kSePointDown));
    g_nCreationAttributeRow = 7;
    Step([] { UpdateAttributePointPage(kUnit); }, -1, 2);  // the last row
    EXPECT_EQ(g_nCreationAttributeRow, 7);
}

TEST_F(CreationPoolsTest, TheHelpTextsNameWhatEachStatDoes) {
    EXPECT_EQ(harness::ToUtf8(g_creationStatusRows[kStatVitality].szHelp), u8"物理防御力に影響");
    EXPECT_EQ(harness::ToUtf8(g_creationStatusRows[kStatMagic].szHelp), u8"魔法攻撃力に影響");
    EXPECT_EQ(harness::ToUtf8(g_creationAttributeRows[3].szHelp), u8"土属性の攻防に影響");
}

// The skill page: a step costs the skill's own price and moves its cap by one, up to 9.
TEST_F(CreationPoolsTest, ASkillStepCostsItsPriceAndIsRefusedBelowIt) {
    const int skill = 4;
    const int cost = CreationSkillCost(skill);
    ASSERT_EQ(cost, g_skillTable[skill].nLevelUpCost);
    // With a price of 1, cost - 1 would be an empty pool and the refusal below would prove nothing
    // about the price.
    ASSERT_GT(cost, 1);
    g_nCreationSkillPoint = cost - 1;  // points left, but fewer than the price
    RaiseCreationSkill(skill, kUnit);
    EXPECT_EQ(GetPackedValue(Hero().nSkillCaps, skill), 0);
    EXPECT_FALSE(Played(kSePointUp));
    g_nCreationSkillPoint = cost * 12;
    // Nine of the twelve steps are taken, up to the cap's maximum, and the other three cost
    // nothing, so three prices stay in the pool.
    for (int i = 0; i < 12; ++i) RaiseCreationSkill(skill, kUnit);
    EXPECT_EQ(GetPackedValue(Hero().nSkillCaps, skill), kCreationSkillLevelMax);
    EXPECT_EQ(g_nCreationSkillPoint, cost * 3);
    KitTraceClear();
    LowerCreationSkill(skill, kUnit);
    EXPECT_EQ(g_nCreationSkillPoint, cost * 4);
    EXPECT_TRUE(Played(kSePointDown));
    // The cap is at 8 by now, so eight calls refund a price and four do nothing; all twelve prices
    // are back.
    for (int i = 0; i < 12; ++i) LowerCreationSkill(skill, kUnit);
    EXPECT_EQ(GetPackedValue(Hero().nSkillCaps, skill), 0);
    EXPECT_EQ(g_nCreationSkillPoint, cost * 12);
    for (int w : Hero().nSkillLevels) EXPECT_EQ(w, 0);  // the levels themselves stay untouched
}

TEST_F(CreationPoolsTest, TheSkillListScrollsOneRowPastTheTwelfthAndStopsAtTheLast) {
    const auto step = [](int direction) { harness::StepScreen([] { UpdateCreationSkillPage(kUnit); }, -1, direction); };
    // Twelve rows are shown, so rows 0 to 11 need no scrolling; the step to row 12 moves the
    // window by one.
    for (int i = 0; i < 11; ++i) step(2);
    EXPECT_EQ(selectSkillCar, 11);
    EXPECT_EQ(nSkillListScroll, 0);
    step(2);
    EXPECT_EQ(selectSkillCar, 12);
    EXPECT_EQ(nSkillListScroll, 1);
    for (int i = 0; i < 40; ++i) step(2);
    EXPECT_EQ(selectSkillCar, kCreationSkillRows - 1);
    EXPECT_EQ(nSkillListScroll, kCreationSkillRows - kCreationSkillRowsShown);
    KitTraceClear();
    step(2);
    EXPECT_FALSE(Played(kSeTick));
    // Forty steps reach row 0 from the last row only while the list has at most 41 rows. A longer
    // list needs more steps here.
    for (int i = 0; i < 40; ++i) step(8);
    EXPECT_EQ(selectSkillCar, 0);
    EXPECT_EQ(nSkillListScroll, 0);
}

TEST_F(CreationPoolsTest, TheSkillPageShowsItsArrowsOnlyWhereTheListGoesOn) {
    const auto drawn = [](int scroll, int cursor) {
        nSkillListScroll = scroll;
        selectSkillCar = cursor;
        KitTraceClear();
        DrawCreationSkillPage(kUnit);
        return std::make_pair(harness::Drew(u8"↑"), harness::Drew(u8"↓"));
    };
    EXPECT_EQ(drawn(0, 0), std::make_pair(false, true));
    EXPECT_EQ(drawn(5, 10), std::make_pair(true, true));
    EXPECT_EQ(drawn(kCreationSkillRows - kCreationSkillRowsShown, 36), std::make_pair(true, false));
    // Reads the trace of the last drawn() call, whose cursor was on row 36.
    EXPECT_TRUE(harness::Drew(harness::ToUtf8(g_skillTable[36].szText[0])));
}

}  // namespace
