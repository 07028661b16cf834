// The status screen's frame: opening from the camp menu, the member list and the tabs, the
// level-up display that the battle result opens, the attack power and the 能力 panel.
#include <gtest/gtest.h>

#include <string>

#include "frame/draw.h"
#include "frame/sound_ids.h"
#include "menu/status_equip.h"
#include "tests/menu/status_fixture.h"

namespace {

// Checks how the status screen opens, reacts to buttons and directions, and draws, by running real
// updates on global state and then reading that state, the sounds and the drawn texts. A test
// normally opens the screen, sends one input per update and calls Draw before it asks about
// anything shown. Step and Draw both empty the trace first, so a sound check speaks of the last
// update alone, and sounds cannot be checked after a Draw. The second fixture enters the same
// screen from the battle result, where a counter of updates decides when it closes.
class StatusScreen : public StatusTest {};

TEST_F(StatusScreen, CampMenuEntriesOpenOnTheirTabAtTheFirstMemberWithAFadeIn) {
    struct Case {
        short tabBefore;
        short tabShown;
    };
    for (const Case c : {Case{kStatusTabEquipment, kStatusTabEquipment}, Case{kStatusTabAbility, kStatusTabAbility},
                         Case{kStatusTabSkills, kStatusTabAbility}}) {
        // Member 2 and top row 1 are left over on purpose: entering must put both back to 0,
        // whatever an earlier visit left behind.
        g_nStatusMember = 2;
        g_nStatusMemberTop = 1;
        g_nStatusTab = c.tabBefore;
        g_nStatusState = kStatusEnter;
        g_nScreenActive[kScreenStatus] = 1;
        Step(-1);
        EXPECT_EQ(g_nStatusTab, c.tabShown);
        EXPECT_EQ(g_nStatusMember, 0);
        EXPECT_EQ(g_nStatusMemberTop, 0);
        EXPECT_EQ(g_nStatusState, kStatusBrowse);
        EXPECT_EQ(g_nFadeInRequest, 1);
        g_nFadeInRequest = 0;
    }
}

TEST_F(StatusScreen, NothingIsReadWhileTheFadeInRuns) {
    // The entry is written out here because Open would clear the fade-in request, and that pending
    // request is what must hold back the three inputs below.
    g_nStatusState = kStatusEnter;
    g_nScreenActive[kScreenStatus] = 1;
    Step(-1);
    ASSERT_EQ(g_nFadeInRequest, 1);
    Down();
    Right();
    Cancel();
    EXPECT_EQ(g_nStatusMember, 0);
    EXPECT_EQ(g_nStatusTab, kStatusTabAbility);
    EXPECT_EQ(g_nStatusState, kStatusBrowse);
    EXPECT_FALSE(PlayedAny());
}

TEST_F(StatusScreen, MemberListScrollsPastTwelveRowsAndStopsAtTheLastUnit) {
    Party({});
    // Row 5 is absent but still holds a unit, so the cursor passes over it like any other row.
    // Only a row without a unit ends the list.
    for (int row = 0; row < 14; ++row) Join(row, row % 2 == 0 ? 32 : 35, row == 5 ? 0 : 1);
    Open();
    for (int i = 0; i < 11; ++i) Down();
    EXPECT_EQ(g_nStatusMember, 11);
    EXPECT_EQ(g_nStatusMemberTop, 0);
    // Twelve rows are visible, so the top stays 0 up to member 11. Member 12 moves it to 12 - 11 =
    // 1, and member 13 to 2.
    Down();
    EXPECT_EQ(g_nStatusMember, 12);
    EXPECT_EQ(g_nStatusMemberTop, 1);
    Down();
    Down();  // row 14 holds no unit
    EXPECT_EQ(g_nStatusMember, 13);
    EXPECT_FALSE(Played(kSeTick));
    EXPECT_EQ(g_nStatusMemberTop, 2);
    for (int i = 0; i < 13; ++i) Up();
    EXPECT_EQ(g_nStatusMember, 0);
    EXPECT_EQ(g_nStatusMemberTop, 0);
    Up();
    EXPECT_FALSE(Played(kSeTick));
}

TEST_F(StatusScreen, TheCursorNeverPassesTheLastRosterRow) {
    Party({});
    // With every row filled there is no empty row to stop the cursor, so the limit has to come
    // from the roster's size. The 25 presses below can reach the last row only while kRosterCount
    // is at most 26.
    for (int row = 0; row < kRosterCount; ++row) Join(row, 32);
    Open();
    for (int i = 0; i < 25; ++i) Down();
    EXPECT_EQ(g_nStatusMember, kRosterCount - 1);
    EXPECT_EQ(g_nStatusMemberTop, kRosterCount - kStatusListRows);
}

TEST_F(StatusScreen, AnAbsentMemberIsListedInGreyAndCanBeShown) {
    Party({32, 35, 11});
    g_roster[1].nPresent = 0;
    Open();
    Down();
    EXPECT_EQ(g_nStatusMember, 1);
    Draw();
    // List rows are 16 apart from y 26, so member 1 stands at 42 and member 2 at 58.
    EXPECT_EQ(ColorAt(u8"リゼル", 230, 42), KitMakeColor(155, 155, 155));
    EXPECT_EQ(ColorAt(u8"ガルヴァン", 230, 58), KitMakeColor(255, 255, 255));
    EXPECT_TRUE(DrewAt(u8"職業 魔術師", 4, 134));
}

TEST_F(StatusScreen, TabsMoveWithoutWrappingAndSoundOnlyWhenTheyMove) {
    Open();
    Left();
    EXPECT_EQ(g_nStatusTab, kStatusTabAbility);
    EXPECT_FALSE(Played(kSeCursor));
    for (int tab = 1; tab <= kStatusTabLast; ++tab) {
        Right();
        EXPECT_EQ(g_nStatusTab, tab);
        EXPECT_TRUE(Played(kSeCursor));
    }
    Right();
    EXPECT_EQ(g_nStatusTab, kStatusTabLast);
    EXPECT_FALSE(Played(kSeCursor));
}

TEST_F(StatusScreen, DecideOpensEachTabButTheAbilityTab) {
    struct Case {
        short tab;
        int state;
    };
    for (const Case c : {Case{kStatusTabAbility, kStatusBrowse}, Case{kStatusTabSpecials, kStatusSpecialList},
                         Case{kStatusTabEquipment, kStatusEquipSlot}}) {
        Open(c.tab);
        // Entering can replace the requested tab, as it does with the skills tab, so the tab is
        // set again before Decide acts on it.
        g_nStatusTab = c.tab;
        Decide();
        EXPECT_EQ(g_nStatusState, c.state) << "tab " << c.tab;
        EXPECT_EQ(Played(kSeDecide), c.state != kStatusBrowse);
    }
}

TEST_F(StatusScreen, CancelFadesBackToTheCampMenuWithTheFirstTab) {
    Open(kStatusTabEquipment);
    Cancel();
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nStatusTab, kStatusTabAbility);
    // The state goes back to kStatusEnter so that the next opening runs the entry step again
    // instead of resuming in the browse state.
    EXPECT_EQ(g_nStatusState, kStatusEnter);
}

TEST_F(StatusScreen, AttackPowerFollowsTheMeans) {
    struct Case {
        int means, power;
    };
    // Means 0 adds the first pair, 10 + 3 = 13, and means 1 the second, 20 + 4 = 24. Any other
    // value, here 2 and -1, must give 0 rather than fall into one of the pairs.
    for (const Case c : {Case{0, 10 + 3}, Case{1, 20 + 4}, Case{2, 0}, Case{-1, 0}})
        EXPECT_EQ(ComputeAttackPower(10, 3, 20, 4, c.means), c.power) << "means " << c.means;
}

TEST_F(StatusScreen, TheAbilityPanelShowsTheMembersNumbers) {
    Open();
    UnitRecord& hero = g_roster[0];
    hero.nHp = 30;
    hero.nCondition = 140;  // トランス
    Draw();
    EXPECT_TRUE(DrewAt(u8"ホルテンシオ", 4, 2));
    char hp[40];
    std::snprintf(hp, sizeof hp, "HP %5d/%5d", 30, GetMaxHp(&hero));
    EXPECT_TRUE(DrewAt(hp, 4, 148));
    char power[40];
    std::snprintf(power, sizeof power, "攻撃力　 %5d", hero.nBase[kStatPower] + hero.nBonus[kStatPower]);
    // This text has Japanese in the plain literal's encoding, so it is converted before the
    // comparison in UTF-8. The HP line above is pure ASCII and needs no conversion.
    EXPECT_TRUE(DrewAt(harness::ToUtf8(power), 4, 180));
    EXPECT_TRUE(DrewAt(u8"攻撃手段 物理", 4, 194));
    // Texts are compared whole, so the five leading spaces count as part of the match.
    EXPECT_EQ(ColorAt(u8"     トランス", 6, 118), KitMakeColor(255, 255, 0));
    EXPECT_TRUE(DrewAt(u8"属性", 87, 22));
}

// Every tab shows the member under the cursor, whoever it is, with the list beside it.
// HORTENSIO_SHOTS=<dir> keeps a picture of each tab of each member.
TEST_F(StatusScreen, EveryTabShowsEachMember) {
    Party({32, 35, 11, 1, 2});
    for (int tab = kStatusTabAbility; tab <= kStatusTabLast; ++tab) {
        // Opening again for each tab also returns the cursor to member 0, where the inner loop
        // starts. The tab is reached with Right because entry may not keep a requested tab.
        Open();
        for (int t = 0; t < tab; ++t) Right();
        ASSERT_EQ(g_nStatusTab, tab);
        for (int m = 0; m < 5; ++m) {
            if (m > 0) Down();
            ASSERT_EQ(g_nStatusMember, m);
            harness::RunFrames(1);
            Draw();
            const std::string name = harness::ToUtf8(g_roster[m].szName);
            EXPECT_TRUE(DrewAt(name, 4, 2)) << tab << " " << m;
            EXPECT_TRUE(DrewAt(name, 230, 26 + 16 * m)) << tab << " " << m;
            harness::SaveShot("status_tab" + std::to_string(tab) + "_member" + std::to_string(m));
        }
    }
}

// ---- The level-up display --------------------------------------------------------------------

class LevelUpDisplay : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        g_nScreenActive[kScreenBattleResult] = 1;
        g_nResultState = 2;
        // Each stat gets a different gain, so a gain drawn on the wrong line is noticed: index 2
        // holds the 3 and index 12 the 13 that the drawing test expects.
        for (int i = 0; i < kStatCount; ++i) g_levelUpGains[1][i] = i + 1;
        OpenLevelUpDisplay(1);
    }
};

TEST_F(LevelUpDisplay, OpensOnTheMembersAbilitiesWithoutAFade) {
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 0);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 1);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    // Set between the opening and its first update, to show that the entry step itself forces the
    // ability tab.
    g_nStatusTab = kStatusTabEquipment;
    Step(-1);
    EXPECT_EQ(g_nStatusState, kStatusLevelUpShow);
    EXPECT_EQ(g_nStatusTab, kStatusTabAbility);
    EXPECT_EQ(g_nStatusMember, 1);
    g_nFadeInRequest = 0;
    Step(-1);
    Draw();
    EXPECT_TRUE(harness::Drew(u8"LVUP    1"));
    char line[40];
    const UnitRecord& u = g_roster[1];
    std::snprintf(line, sizeof line, "%4d (%2dUP)", u.nBase[kStatMagic] + u.nBonus[kStatMagic], 3);
    EXPECT_TRUE(DrewAt(line, 168, 27 + 16 * kStatMagic));
    std::snprintf(line, sizeof line, "SP %5d/%5d (%2dUP)", u.nSp, GetMaxSp(&u), 13);
    EXPECT_TRUE(DrewAt(line, 4, 162));
    // The tab row shows, its cursor does not.
    EXPECT_TRUE(DrewAt(u8"能力　技術　特異　装備　＊＊　＊＊", 130, 4));
    // The shift moves the rectangle within the sheet, not on the screen: three cells 32 apart are
    // each looked for at the same place, (125, 1).
    for (int cell = 0; cell < 3; ++cell) EXPECT_FALSE(DrewRegion(Shifted(kRegionTabCursor, 32 * cell, 0), 125, 1));
}

TEST_F(LevelUpDisplay, DecideIsIgnoredBeforeItsTimeThenHandsBackToTheResult) {
    Step(-1);
    g_nFadeInRequest = 0;
    // These updates stop one short of the limit; the entry step before them is not counted. Down
    // is held along with the buttons to show that the member cannot change either.
    for (int i = 0; i < kLevelUpDecideFrom - 1; ++i) Step(i % 2 == 0 ? kButtonDecide : kButtonCancel, 2);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 1);
    EXPECT_EQ(g_nStatusMember, 1);
    EXPECT_EQ(g_nStatusTab, kStatusTabAbility);
    Decide();
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 1);
    EXPECT_EQ(g_nResultState, kResultLevelUps);
    // State and counter must both be reset, or the next opening would skip its entry or start with
    // part of its wait already used up.
    EXPECT_EQ(g_nStatusState, kStatusEnter);
    EXPECT_EQ(g_nStatusCounter, 0);
    EXPECT_EQ(g_nFadeOutRequest, 0);
}

TEST_F(LevelUpDisplay, EndsByItselfAfterItsLongestWait) {
    Step(-1);
    g_nFadeInRequest = 0;
    // With no input the display is still open after kLevelUpDisplayEnd - 1 updates, and the next
    // one closes it, which fixes the limit to the exact update.
    for (int i = 0; i < kLevelUpDisplayEnd - 1; ++i) Step(-1);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 1);
    Step(-1);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 1);
    EXPECT_EQ(g_nResultState, kResultLevelUps);
}

}  // namespace
