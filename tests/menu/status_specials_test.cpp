// The 特異 tab: learning a special with a tome after the question, the grid cursor over eight
// pages, and the battle's choice with its refusals in their order and the hand-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "data/packed_digits.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"
#include "menu/status_specials.h"
#include "tests/menu/status_fixture.h"

namespace {

// Drives the special list of the status screen from two sides, the camp menu (EnterList) and the
// battle (OpenFromBattle). Tests place the cursor, feed buttons a frame at a time and read the
// outcome from the globals and the draw trace. SetUp runs the base fixture first and then empties
// the bag and the learned digits, so a special counts as learned here when the test itself says
// so.
class StatusSpecials : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        ResetInventory();
        for (int m = 0; m < 3; ++m)
            for (int w = 0; w < kPackedWordCount; ++w) g_roster[m].nSkillLevels[w] = 0;
        // Member 0 leans on wind.
        for (int e = 0; e < kElementCount; ++e) g_roster[0].nElement[e] = e == 2 ? 40 : 0;
        // Row, page and state are globals that outlive a test, so a cursor left by the previous
        // one would otherwise leak into the next.
        g_nSpecialListRow = 0;
        g_nSpecialListPage = 0;
        g_nSpecialListState = kSpecialListOutside;
    }
    // RaiseSpecialLevel works on the roster record. Call this before OpenFromBattle, which copies
    // the roster into the combatants.
    static void Learn(int member, int id) { RaiseSpecialLevel(id, &g_roster[member]); }
    // The 特異 list of member 0 from the camp menu.
    static void EnterList() {
        // The decision switches the status state at once, but the list reaches browsing one frame
        // later, hence the idle step between the two checks. A failed ASSERT in this helper ends
        // the helper, not the calling test.
        Open(kStatusTabAbility);
        Right();
        Right();
        Decide();
        ASSERT_EQ(g_nStatusState, kStatusSpecialList);
        Step(-1);
        ASSERT_EQ(g_nSpecialListState, kSpecialListBrowse);
    }
    // Splits a special's id into page and row, so 12 becomes page 1, row 2. It writes the globals
    // directly and bypasses the movement code and its limits.
    static void Cursor(int id) {
        g_nSpecialListPage = id / kSpecialsPerPage;
        g_nSpecialListRow = id % kSpecialsPerPage;
    }
    // The battle opens the choice for the member in slot 0, on a field copied from the roster.
    static void OpenFromBattle(int kind = 0) {
        // Every combatant slot gets definition 0 before the party is laid over slots 0 to 2, so no
        // slot keeps a unit from an earlier test. The party is copied by value: later changes to
        // g_roster do not reach the field.
        for (int s = 0; s < kCombatantCount; ++s) CopyUnitDefinition(&g_combatants[s], 0);
        for (int s = 0; s < 3; ++s) g_combatants[s] = g_roster[s];
        g_nBattleKind = kind;
        g_nChaserInBattle = 0;
        // The battle must look active and waiting for a choice before the call, since the checks
        // below prove that OpenSpecialChoice swaps the two active screens.
        g_nScreenActive[kScreenBattle] = 1;
        g_nSpecialState = kSpecialStateChoosing;
        OpenSpecialChoice(0);
        ASSERT_EQ(g_nScreenActive[kScreenStatus], 1);
        ASSERT_EQ(g_nScreenActive[kScreenBattle], 0);
        Step(-1);
        ASSERT_EQ(g_nStatusMember, 0);
    }
};

TEST_F(StatusSpecials, ATomeTeachesTheNextSpecialOfTheBranch) {
    // Two tomes, so that the count of 1 at the end shows that exactly one was used up.
    AddItem(542);
    AddItem(542);
    EnterList();
    Cursor(11);
    Decide();  // its root is not known: nothing happens
    EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse);
    EXPECT_FALSE(PlayedAny());
    Cursor(10);
    Decide();
    ASSERT_EQ(g_nSpecialListState, kSpecialListQuestion);
    Answer(0);
    Step(-1);
    EXPECT_TRUE(Played(kSeSpecialLearned));
    // The step after the answer plays the first sound, 89 more leave the question state standing
    // even with decide held, and the next one teaches the special.
    for (int i = 0; i < 89; ++i) Step(kButtonDecide);  // the wait cannot be cut short
    EXPECT_EQ(g_nSpecialListState, kSpecialListQuestion);
    Step(-1);
    EXPECT_TRUE(Played(kSeLevelUp));
    EXPECT_EQ(g_nSpecialListState, kSpecialListLearned);
    EXPECT_EQ(IsSpecialLearned(&g_roster[0], 10), 1);
    EXPECT_EQ(CountItem(542), 1);
    EXPECT_STREQ(g_szSpecialLearnMessage, "特異『風化破鎧』会得!!");
    harness::RunFrames(1);
    harness::SaveShot("status_special_learned");
    Decide();
    EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse);
    // The branch opens: 11 and 12 can be learned now, 13 not yet.
    Draw();
    // Rows lie 16 pixels apart from y 26, so special 11 is expected at y 42, 12 at y 58 and 13 at
    // y 74.
    EXPECT_TRUE(DrewAt(u8"会得可能!!", 230, 26 + 16 * 1));
    EXPECT_TRUE(DrewAt(u8"会得可能!!", 230, 26 + 16 * 2));
    EXPECT_TRUE(DrewAt(u8"？？？", 230, 26 + 16 * 3));
    EXPECT_TRUE(DrewAt(u8"風化破鎧", 230, 26));
    Cursor(11);
    harness::RunFrames(1);
    harness::SaveShot("status_special_tree");
}

// The pixels (screen) a set of trace entries puts on a plain ground, drawn again alone.
std::vector<bool> PixelsOf(const std::vector<KitTraceEntry>& entries) {
    // A pixel counts as ink when it differs from this ground, so text in exactly this colour would
    // go unnoticed.
    const unsigned ground = KitMakeColor(0x12, 0x34, 0x56);
    KitSetBlendMode(0, 0);
    KitDrawBox(0, 0, 640, 480, ground, 1);
    for (const KitTraceEntry& e : entries) KitDrawStringWithFont(e.x, e.y, e.text.c_str(), e.color, e.handle, 0, 0);
    std::vector<uint32_t> px;
    std::vector<bool> on(640 * 480, false);
    // A failed read gives an empty mask. The caller's bounds then stay at left 640 and right -1,
    // and its ASSERT_LE fails instead of passing on nothing.
    if (KitReadPixels(px) != 0) return on;
    // The top byte is masked off so that just the colour is compared. The mask is indexed as y *
    // 640 + x and holds one 640 by 480 screen.
    for (size_t i = 0; i < px.size(); ++i) on[i] = (px[i] & 0xFFFFFFu) != (0x123456u);
    return on;
}

TEST_F(StatusSpecials, TheCostLabelStandsWholeInItsCellBeforeTheGems) {
    harness::Pictures pictures;
    // "コスト" with three fire gems after it (荒れ狂う溶岩口 costs 3): no gem covers a pixel of
    // the label or of its shadow, and no divider of the tab bar runs through the label.
    EnterList();
    Cursor(4);
    Draw();
    std::vector<KitTraceEntry> label;  // the label and its shadow
    std::vector<KitTraceEntry> gems;
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind == kTraceText && harness::ToUtf8(e.text.c_str()) == u8"コスト") label.push_back(e);
        // rfind with position 0 is a starts-with test on the source rectangle in the trace text.
        // The comma keeps a left edge of 9 from matching 90, and the y limit leaves out pips drawn
        // lower on the screen.
        if (e.kind == kTraceImage && e.handle == SheetHandle(kRegionElementPip.sheet) &&
            e.text.rfind(std::to_string(kRegionElementPip.rect.left) + ",", 0) == 0 && e.y < 40)
            gems.push_back(e);
    }
    ASSERT_EQ(label.size(), 2u) << "the label and its shadow";
    ASSERT_EQ(gems.size(), 3u);
    // The entries were copied out of the trace, so drawing them again here cannot disturb the
    // lists being compared.
    const std::vector<bool> ink = PixelsOf(label);
    for (const KitTraceEntry& g : gems)
        for (int y = g.y; y < g.y + g.h; ++y)
            for (int x = g.x; x < g.x + g.w; ++x)
                EXPECT_FALSE(ink[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)])
                    << "a gem covers the label at screen (" << x << ", " << y << ")";
    // The label's letters (without the shadow) and the columns they span.
    const KitTraceEntry& letters = label[0].color == KitMakeColor(0, 0, 0) ? label[1] : label[0];
    const std::vector<bool> white = PixelsOf({letters});
    int left = 640, right = -1, top = 480, bottom = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (white[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_LE(left, right);
    // The tab's picture alone: a divider is a column of one dark colour all down the letters.
    KitDrawBox(0, 0, 640, 480, KitMakeColor(0, 0, 0), 1);
    DrawRegion(0, 0, kRegionStatusSpecials);
    std::vector<uint32_t> band;
    ASSERT_EQ(KitReadPixels(band), 0);
    for (int x = left; x <= right; ++x) {
        const uint32_t c = band[static_cast<size_t>(top) * 640 + static_cast<size_t>(x)] & 0xFFFFFFu;
        // Dark means that the three channels add up to less than 144: 0x202020 gives 96 and
        // qualifies, 0x303030 gives 144 and does not. The loop below drops the column at the first
        // pixel of another colour.
        bool divider = ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 48;
        for (int y = top; y <= bottom && divider; ++y)
            divider = (band[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] & 0xFFFFFFu) == c;
        EXPECT_FALSE(divider) << "a divider runs through the label at screen x " << x;
    }
}

TEST_F(StatusSpecials, NoAnswersNoAndKeepsTheTome) {
    AddItem(542);
    EnterList();
    Cursor(10);
    Decide();
    Answer(1);
    Step(-1);
    EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse);
    EXPECT_EQ(CountItem(542), 1);
    EXPECT_EQ(IsSpecialLearned(&g_roster[0], 10), 0);
}

TEST_F(StatusSpecials, TheGridWalksEightPages) {
    EnterList();
    Cursor(65);
    // 65 is page 6, row 5. Row 5 of page 7 would be 75, beyond the last special, so the row falls
    // back to 0.
    Right();
    EXPECT_EQ(g_nSpecialListPage, 7);
    EXPECT_EQ(g_nSpecialListRow, 0);
    Right();
    EXPECT_EQ(g_nSpecialListPage, 7);
    Down();
    Down();
    Down();
    Down();
    EXPECT_EQ(g_nSpecialListRow, 3);  // 73 is the last
    // Row 3 exists on page 6 too, so it survives the change of page and Up leads to row 2.
    Left();
    EXPECT_EQ(g_nSpecialListPage, 6);
    Up();
    EXPECT_EQ(g_nSpecialListRow, 2);
    Cancel();
    EXPECT_EQ(g_nStatusState, kStatusBrowse);
}

TEST_F(StatusSpecials, EntryMovesToTheFirstLearnedSpecial) {
    Learn(0, 12);
    // Starts away from the learned special, so the final position must come from the entry itself.
    Cursor(3);
    EnterList();
    EXPECT_EQ(g_nSpecialListPage, 1);
    EXPECT_EQ(g_nSpecialListRow, 2);
}

TEST_F(StatusSpecials, TheBattleChoiceRefusesInOrder) {
    struct Case {
        const char* name;
        int id;
        int battleKind;
        int pool;
        int condition;
        // Counts member 0 as well, so 1 means that the user stands alone.
        int standing;  // present, living members
        const char* refusal;
    } cases[] = {
        {"not learned", 20, 0, 9, 100, 3, "会得していない特異技能です"},
        {"too little in the pool", 11, 0, 1, 100, 3, "コストが不足しています"},
        {"condition too low", 37, 0, 9, 100, 3, "この特異を発動できる体調ではありません"},
        {"alone", 37, 0, 9, 120, 1, "対象が存在しません"},
        {"passive", 35, 0, 9, 100, 3, "この特異は会得しているだけで効果があります"},
        {"event battle", 30, 1, 9, 100, 3, "この特異は特殊戦闘時は使用できません"},
        {"usable", 11, 0, 9, 100, 3, ""},
        {"usable in a random encounter", 30, 0, 9, 100, 3, ""},
    };
    for (const Case& c : cases) {
        // Run by hand for each case, since gtest calls it once per test and the cases would
        // otherwise inherit each other's specials and cursor.
        SetUp();
        // 20 is left out on purpose for the first case. 37 is written straight into the packed
        // digits instead of being raised.
        for (int id : {11, 30, 35, 37}) {
            if (id == 37) SetPackedDigit(g_roster[0].nSkillLevels, 37);
            else Learn(0, id);
        }
        g_roster[0].nCondition = c.condition;
        for (int m = 1; m < 3; ++m) g_roster[m].nPresent = m < c.standing ? 1 : 0;
        OpenFromBattle(c.battleKind);
        for (int& p : g_nDarkMatter) p = c.pool;
        Cursor(c.id);
        Decide();
        Step(-1);
        // An empty refusal marks a usable case. A refused choice stays on the status screen, and
        // cancel closes the message without giving the turn back.
        if (c.refusal[0] != '\0') {
            EXPECT_STREQ(g_szSpecialRefusal, c.refusal) << c.name;
            EXPECT_TRUE(Played(kSeBuzzer)) << c.name;
            EXPECT_EQ(g_nScreenActive[kScreenBattle], 0) << c.name;
            Cancel();
            EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse) << c.name;
        } else {
            EXPECT_EQ(g_nSpecialChosen, c.id) << c.name;
            EXPECT_EQ(g_nSpecialState, kSpecialStateFirstTarget) << c.name;
            EXPECT_EQ(g_nScreenActive[kScreenBattle], 1) << c.name;
            EXPECT_EQ(g_nScreenActive[kScreenStatus], 0) << c.name;
            EXPECT_EQ(g_nStatusState, kStatusEnter) << c.name;
        }
    }
}

TEST_F(StatusSpecials, CancelHandsTheTurnBack) {
    Learn(0, 10);
    OpenFromBattle();
    Cancel();
    EXPECT_EQ(g_nSpecialState, kSpecialStateCancelled);
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 1);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nStatusState, kStatusEnter);
}

TEST_F(StatusSpecials, ThePanelShowsCostTreeAndGreysWhatCannotBeUsed) {
    Learn(0, 10);
    Learn(0, 11);
    OpenFromBattle();
    // Special 11 shows two cost gems, at x 154 and 163, against one in the pool, so its name is
    // grey although it is learned.
    g_nDarkMatter[2] = 1;
    Cursor(11);
    Draw();
    EXPECT_EQ(ColorAt(u8"風化破鎧", 230, 26), KitMakeColor(255, 255, 255));
    EXPECT_EQ(ColorAt(u8"野火を煽る風", 230, 42), KitMakeColor(155, 155, 155));
    EXPECT_TRUE(DrewRegion(Shifted(kRegionElementPip, 0, 16), 154, 6));
    EXPECT_TRUE(DrewRegion(Shifted(kRegionElementPip, 0, 16), 163, 6));
    EXPECT_TRUE(DrewRegion(kRegionSpecialNodeHidden, g_specialTable[12].nTreeX, g_specialTable[12].nTreeY));
    harness::RunFrames(1);
    harness::SaveShot("status_special_choice");
    // A special without a tree dims the chart and says so.
    Cursor(40);
    Draw();
    EXPECT_TRUE(harness::Drew(u8"この特異はスキルツリーが存在しません"));
}


}  // namespace
