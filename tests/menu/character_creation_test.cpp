// Character creation step by step: the face, the race, the typed name and job with their
// question, the roll, the pages, the registration into the roster, and the ways back.
#include "menu/character_creation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "content/content_text.h"
#include "frame/draw.h"
#include "event/story_window.h"
#include "menu/creation_pools.h"
#include "menu/scenario_hub.h"
#include "tests/menu/front_fixture.h"

namespace {

class CreationTest : public FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        SetRoster({32, 35});
        g_nScreenActive[kScreenCharacterCreation] = 1;
    }
    void TearDown() override {
        ResetCharacterCreationState();  // releases an entry left open by a failed test
        FrontTest::TearDown();
    }
    UnitRecord& Hero() { return g_unitDefinitions[kHeroTemplateUnitId]; }

    void Update(int button = -1, int direction = 0) { Step(UpdateCharacterCreation, button, direction); }

    // The first steps up to the name's entry: look c, race r.
    void ToName(int look, int race) {
        Update();  // music and fade-in
        g_nFadeInRequest = 0;
        Update();  // the fade-in is over
        Update();  // the appearance step gets ready
        for (int i = 0; i < look; ++i) Update(-1, 6);
        Update(kButtonDecide);
        Update();
        Update();  // the race step gets ready
        for (int i = 0; i < race; ++i) Update(-1, 2);
        Update(kButtonDecide);
        Update();
        ASSERT_EQ(g_nCreationState, kCreationName);
    }

    // The story window's question answered: 0 yes, 1 no.
    void Answer(int choice) {
        ASSERT_NE(g_nScreenActive[kScreenStoryWindow], 0);
        g_nYesNoCursor = choice;
        CloseStoryWindow();
        g_nDirectMessage = 0;
    }

    // A text typed into the open entry and ended with Enter, then the question answered.
    void Type(const char* utf8, int answer) {
        Update();  // the entry opens
        ASSERT_GE(g_nCreationTextInput, 0);
        KitTestTypeText(utf8);
        KitTestPressTextKey(1);
        Update();
        Answer(answer);
        Update();  // the answer is read
        Update();  // the entry is released and the step left (after yes)
    }

    // From the roll to the confirmation, spending nothing.
    void ThroughThePages() {
        Update();  // the roll gets ready
        Update(kButtonDecide);
        Update(kButtonDecide);
        Update();  // the template is reset to its bases
        for (int page = kCreationStatusPage; page <= kCreationSkillPage; ++page) {
            ASSERT_EQ(g_nCreationState, page);
            Update();
            Update(kButtonDecide);
        }
        ASSERT_EQ(g_nCreationState, kCreationConfirm);
    }
};

TEST_F(CreationTest, ACreatedAdventurerJoinsWithItsNameRaceAndPoints) {
    ToName(2, 3);
    EXPECT_EQ(Hero().nPortraitY, 5696 + 128);
    EXPECT_EQ(Hero().nRace, 3);
    Type(u8"ルーク", 0);
    ASSERT_EQ(g_nCreationState, kCreationJob);
    Type(u8"流れの剣士", 0);
    ASSERT_EQ(g_nCreationState, kCreationRoll);
    std::srand(11);
    Update();
    Update(kButtonDecide);  // this frame still rolls
    std::srand(11);
    RollCreationPools();
    const int status = g_nStatusPoint, growth = g_nGrowthPoint;
    std::srand(11);
    Update();
    Update();  // standing still
    EXPECT_EQ(g_nStatusPoint, status);
    Update(kButtonDecide);
    Update();
    ASSERT_EQ(g_nCreationState, kCreationStatusPage);
    Update();
    Update(-1, 6);  // 力 + 1
    EXPECT_EQ(g_nStatusPoint, status - 1);
    Update(kButtonDecide);
    Update();
    Update(-1, 6);  // growth of 力 + 10
    EXPECT_EQ(g_nGrowthPoint, growth - 1);
    for (int page = kCreationGrowthPage; page <= kCreationSkillPage; ++page) {
        if (page != kCreationGrowthPage) Update();
        Update(kButtonDecide);
    }
    ASSERT_EQ(g_nCreationState, kCreationConfirm);
    Update();
    EXPECT_EQ(g_nDirectMessageId, kCreationRegisterMessage);
    g_roster[1].nHp = 1;
    PlayMp3(kMp3Help);  // whatever plays stops at the end (this edition has no creation track)
    Answer(0);
    Update();
    Update();

    int slot = -1;
    for (int s = 0; s < kRosterCount; ++s)
        if (g_roster[s].nId == kHeroTemplateUnitId) slot = s;
    ASSERT_EQ(slot, 2);
    const UnitRecord& u = g_roster[slot];
    EXPECT_EQ(u.nPresent, 1);
    EXPECT_EQ(harness::ToUtf8(u.szName), u8"ルーク");
    EXPECT_EQ(harness::ToUtf8(u.szJob), u8"流れの剣士");
    EXPECT_EQ(u.nRace, 3);
    EXPECT_EQ(u.nBase[kStatPower], 2);
    EXPECT_EQ(u.nGrowth[kStatPower], 10);
    EXPECT_EQ(u.nPortraitY, 5696 + 128);
    EXPECT_EQ(u.nHp, u.nBase[kStatHp] + u.nBonus[kStatHp]);  // healed, as the whole party
    EXPECT_EQ(g_roster[1].nHp, g_roster[1].nBase[kStatHp] + g_roster[1].nBonus[kStatHp]);
    EXPECT_EQ(g_nScreenActive[kScreenCharacterCreation], 0);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    EXPECT_EQ(g_nCreationState, kCreationStart);
    EXPECT_FALSE(Mp3Playing(kMp3Help));
}

TEST_F(CreationTest, ANameOfTwentyBytesIsKeptWholeAndALongerOneIsCut) {
    ToName(0, 0);
    Type(u8"アイウエオカキクケコ", 0);  // 20 bytes
    EXPECT_EQ(harness::ToUtf8(Hero().szName), u8"アイウエオカキクケコ");
    Type(u8"剣の道をゆく者たち", 0);  // 18 bytes of 16 allowed: cut after a whole character
    EXPECT_EQ(harness::ToUtf8(Hero().szJob), u8"剣の道をゆく者た");
    EXPECT_EQ(Hero().szJob[16], '\0');
}

TEST_F(CreationTest, AnsweringNoOpensAnEmptyEntryOfTheSameStep) {
    ToName(0, 0);
    SetText(Hero().szName, "冒険者");
    Update();
    const int first = g_nCreationTextInput;
    KitTestTypeText(u8"ミナ");
    KitTestPressTextKey(1);
    Update();
    EXPECT_EQ(g_nDirectMessageId, kCreationConfirmMessage);
    Answer(1);
    Update();
    EXPECT_EQ(KitGetTextInputState(first), -1);  // released
    EXPECT_EQ(g_nCreationState, kCreationName);
    Update();
    ASSERT_GE(g_nCreationTextInput, 0);
    std::vector<char> text(64, '\0');
    KitGetTextInputString(text.data(), g_nCreationTextInput);
    EXPECT_STREQ(text.data(), "");
    EXPECT_EQ(harness::ToUtf8(Hero().szName), u8"冒険者");  // untouched
}

// The typed text's field lies under the step's prompts: its frame starts neither above the
// field's place nor on the last row of the prompts' letters, for the name and for the job.
TEST_F(CreationTest, TheEntryFieldLiesUnderTheStepsPrompts) {
    harness::Pictures pictures;
    ToName(0, 0);
    for (const char* step : {"name", "job"}) {
        SCOPED_TRACE(step);
        Update();  // the entry opens
        ASSERT_GE(g_nCreationTextInput, 0);
        KitTestTypeText(u8"アルド");
        KitTraceClear();
        DrawCharacterCreation();
        std::vector<KitTraceEntry> prompts;
        int fieldTop = 1 << 20;
        for (const KitTraceEntry& e : KitTraceEntries()) {
            if (e.kind == kTraceText && e.handle == g_nFontFace14) prompts.push_back(e);
            if (e.kind == kTraceBox) fieldTop = std::min(fieldTop, e.y);
        }
        ASSERT_FALSE(prompts.empty());
        EXPECT_GE(fieldTop, 100) << "the frame starts above its field";
        // The prompts' letters alone, in white on black: their lowest row.
        KitDrawBox(0, 0, 640, 480, KitMakeColor(0, 0, 0), 1);
        for (const KitTraceEntry& e : prompts)
            KitDrawStringWithFont(e.x, e.y, e.text.c_str(), KitMakeColor(255, 255, 255), e.handle, 0, 0);
        std::vector<uint32_t> px;
        ASSERT_EQ(KitReadPixels(px), 0);
        int lettersEnd = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if ((px[static_cast<size_t>(y) * 640 + x] & 0xFFFFFF) != 0) lettersEnd = y;
        ASSERT_GT(lettersEnd, 0);
        EXPECT_GT(fieldTop, lettersEnd) << "the frame crosses the prompts";
        KitTestPressTextKey(1);
        Update();
        Answer(0);
        Update();
        Update();
    }
    EXPECT_EQ(g_nCreationState, kCreationRoll);
}

TEST_F(CreationTest, AnEmptyNameAsksAgainSilently) {
    ToName(0, 0);
    Update();
    const int first = g_nCreationTextInput;
    KitTestPressTextKey(1);
    Update();
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 0);
    EXPECT_EQ(KitGetTextInputState(first), -1);
    EXPECT_EQ(g_nCreationSubState, kCreationSubEnter);
}

TEST_F(CreationTest, TypingTheCancelKeysLetterDoesNotLeaveTheEntry) {
    ToName(0, 0);
    Update();
    KitTestTypeText("x");
    Update(kButtonCancel);  // the X key that typed the letter is also the game's cancel
    EXPECT_EQ(g_nCreationState, kCreationName);
    EXPECT_GE(g_nCreationTextInput, 0);
    // Escape steps back to the race and closes the entry.
    const int entry = g_nCreationTextInput;
    KitTestSetKey(kKeyEscape, 1);
    Update();
    KitTestSetKey(kKeyEscape, 0);
    EXPECT_EQ(g_nCreationState, kCreationRace);
    EXPECT_EQ(KitGetTextInputState(entry), -1);
    EXPECT_EQ(g_nCreationTextInput, -1);
    EXPECT_TRUE(Played(kSeCancel));
}

TEST_F(CreationTest, CancelAtTheFirstStepLeavesForTheHubWithTheMusicPlaying) {
    Update();
    g_nFadeInRequest = 0;
    Update();
    Update();
    PlayMp3(kMp3Help);  // a track that plays (this edition has no creation track)
    Update(kButtonCancel);
    EXPECT_EQ(g_nScreenActive[kScreenCharacterCreation], 0);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    EXPECT_EQ(g_nCreationState, kCreationStart);
    EXPECT_TRUE(Mp3Playing(kMp3Help));
    StopMusic();
}

TEST_F(CreationTest, BackingOutOfTheStatusPageAndRollingAgainLosesThePoints) {
    ToName(0, 0);
    Type(u8"ミナ", 0);
    Type(u8"見習い", 0);
    Update();
    Update(kButtonDecide);
    Update(kButtonDecide);
    Update();
    Update();
    Update(-1, 6);
    EXPECT_EQ(Hero().nBase[kStatPower], 2);
    Update(kButtonCancel);
    EXPECT_EQ(g_nCreationState, kCreationRoll);
    Update();
    Update();  // rolling again, every frame a tick
    EXPECT_TRUE(Played(kSeTick));
    Update(kButtonDecide);
    Update(kButtonDecide);
    Update();
    EXPECT_EQ(g_nCreationState, kCreationStatusPage);
    EXPECT_EQ(Hero().nBase[kStatPower], 1);
}

TEST_F(CreationTest, AFullRosterTakesNobodyAndTheHubStopsOfferingCreation) {
    SetRoster({32, 35, 11, 1, 5, 31, 2, 12, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111});
    g_roster[19].nPresent = 0;  // a member who left still holds the slot
    EXPECT_FALSE(HasFreeRosterSlot());
    ToName(0, 0);
    Type(u8"ミナ", 0);
    Type(u8"見習い", 0);
    ThroughThePages();
    Update();
    Answer(0);
    Update();
    Update();
    for (const UnitRecord& u : g_roster) EXPECT_NE(u.nId, kHeroTemplateUnitId);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);

    g_nScreenActive[kScreenScenarioHub] = 1;
    g_nHubState = kHubEnter;
    Step(UpdateScenarioHub, -1);
    EXPECT_EQ(g_nHubShowCreation, 0);
    g_roster[19].nId = 0;
    g_nHubState = kHubEnter;
    Step(UpdateScenarioHub, -1);
    EXPECT_EQ(g_nHubShowCreation, 1);
}

TEST_F(CreationTest, NoAtTheConfirmationGoesBackToTheSkillPage) {
    ToName(0, 0);
    Type(u8"ミナ", 0);
    Type(u8"見習い", 0);
    ThroughThePages();
    Update();
    Answer(1);
    Update();
    EXPECT_EQ(g_nCreationState, kCreationSkillPage);
    for (const UnitRecord& u : g_roster) EXPECT_NE(u.nId, kHeroTemplateUnitId);
}

TEST_F(CreationTest, TheChosenLookGivesTheFaceAndTheBattleSprite) {
    ToName(3, 0);
    EXPECT_EQ(Hero().nPortraitY, 5696 + 3 * 64);
    EXPECT_EQ(Hero().nSpriteRow, 31);
    EXPECT_EQ(Hero().nSpriteColumn, 0);
}

}  // namespace
