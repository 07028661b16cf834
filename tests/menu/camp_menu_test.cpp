// The camp menu: the way back to each opener, the cursor's ends, the entries that lead on or are
// refused, the input-mode switch, the question before the title, the restarted music and what
// the party overview draws.
#include "tests/menu/hub_fixture.h"

#include <string>
#include <vector>

#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "frame/message_window.h"
#include "frame/screen_table.h"
#include "frame/sheet_regions.h"
#include "menu/battle_result.h"
#include "menu/camp_menu.h"
#include "menu/status_screen.h"

namespace {

class CampMenuTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
        g_roster[1].nPresent = 1;
        EnterCamp();
    }

    // The camp menu's first update (the entry step) with its fade-in done.
    void EnterCamp() {
        g_nScreenActive[kScreenCampMenu] = 1;
        g_nCampMenuState = kCampEnter;
        g_nFadeOutRequest = 0;
        Step(UpdateCampMenu, -1);
        g_nFadeInRequest = 0;
    }

    void Press(int button, int direction = 0) { Step(UpdateCampMenu, button, direction); }

    bool PlayedMusic(int handle) const {
        for (const KitTraceEntry& e : KitTraceEntries())
            if ((e.kind == kTraceMusic || e.kind == kTraceSound) && e.handle == handle) return true;
        return false;
    }
};

struct CancelCase {
    const char* name;
    int fromDungeon, fromTown, fromHub;
    int next;
    int dungeonAfter, townAfter, hubAfter;
};

class CampMenuCancel : public CampMenuTest, public ::testing::WithParamInterface<CancelCase> {};

// Cancel goes back where the menu was opened from: the flags are tested dungeon, town, hub, and
// the last one set decides; the town select's flag is left for the town select to read.
TEST_P(CampMenuCancel, ReturnsToItsOpener) {
    const CancelCase& c = GetParam();
    g_nFromDungeon = c.fromDungeon;
    g_nFromTownSelect = c.fromTown;
    g_nFromHub = c.fromHub;
    Press(kButtonCancel);
    EXPECT_TRUE(Played(kSeToCamp));
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 0);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nNextScreen, c.next);
    EXPECT_EQ(g_nFromDungeon, c.dungeonAfter);
    EXPECT_EQ(g_nFromTownSelect, c.townAfter);
    EXPECT_EQ(g_nFromHub, c.hubAfter);
    EXPECT_EQ(g_nCampMenuState, kCampEnter);
    EXPECT_EQ(FadeStepFor(g_nNextScreen), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Openers, CampMenuCancel,
    ::testing::Values(CancelCase{"dungeon", 1, 0, 0, kScreenDungeon, 0, 0, 0},
                      CancelCase{"town select", 0, 1, 0, kScreenTownSelect, 0, 1, 0},
                      CancelCase{"scenario hub", 0, 0, 1, kScreenScenarioHub, 0, 0, 0},
                      CancelCase{"dungeon and hub the hub decides", 1, 0, 1, kScreenScenarioHub, 0, 0, 0},
                      CancelCase{"no flag goes to the hub", 0, 0, 0, kScreenScenarioHub, 0, 0, 0}),
    harness::CaseName());

TEST_F(CampMenuTest, TheCursorStopsAtBothEndsWithoutASound) {
    g_nCampMenuCursor = 0;
    Press(-1, 8);
    EXPECT_EQ(g_nCampMenuCursor, 0);
    EXPECT_FALSE(Played(kSeTick));
    for (int i = 1; i <= kCampLastEntry; ++i) {
        Press(-1, 2);
        EXPECT_EQ(g_nCampMenuCursor, i);
        EXPECT_TRUE(Played(kSeTick));
    }
    Press(-1, 2);
    EXPECT_EQ(g_nCampMenuCursor, kCampLastEntry);
    EXPECT_FALSE(Played(kSeTick));
    Press(-1, 8);
    EXPECT_EQ(g_nCampMenuCursor, kCampLastEntry - 1);
}

TEST_F(CampMenuTest, NothingMovesWhileTheFadeInRuns) {
    g_nCampMenuCursor = 2;
    g_nFadeInRequest = 1;
    Press(kButtonCancel, 2);
    EXPECT_EQ(g_nCampMenuCursor, 2);
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 1);
}

TEST_F(CampMenuTest, CancelWinsOverDecideInTheSameFrame) {
    g_nFromDungeon = 1;
    g_nCampMenuCursor = kCampItems;
    ResetInputState();
    g_nButtonPressed[kButtonDecide] = g_nButtonPressed[kButtonCancel] = 1;
    UpdateCampMenu();
    ClearButtonPresses();
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
}

TEST_F(CampMenuTest, ItemsOpensTheItemsScreenWithTheQuickFade) {
    g_nCampMenuCursor = kCampItems;
    Press(kButtonDecide);
    EXPECT_TRUE(Played(kSeDecide));
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 0);
    EXPECT_EQ(g_nNextScreen, kScreenItems);
    EXPECT_EQ(FadeStepFor(g_nNextScreen), 50);
    EXPECT_EQ(g_nCampMenuState, kCampEnter);
}

// An entry whose screen is not in the game yet (equipment, members, formation, volumes and help,
// until those screens come): the buzzer, and the menu stays as it is (the music plays on).
TEST_F(CampMenuTest, EntriesOfScreensNotBuiltYetAreRefused) {
    for (int entry : {kCampEquipment, kCampMembers, kCampFormation, kCampVolume, kCampHelp}) {
        SCOPED_TRACE(entry);
        if (IsScreenBuilt(CampEntryScreen(entry))) continue;
        g_nCampMenuCursor = entry;
        Press(kButtonDecide);
        EXPECT_TRUE(Played(kSeBuzzer));
        EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 1);
        EXPECT_EQ(g_nFadeOutRequest, 0);
        EXPECT_EQ(g_nCampMenuState, kCampMenu);
        EXPECT_EQ(g_nFromCampMenu, 0);
    }
}

// 音量 remembers and stops the music, opens the options screen and tells it where to return.
TEST_F(CampMenuTest, VolumesStopTheMusicAndOpenTheOptionsScreen) {
    ASSERT_TRUE(IsScreenBuilt(kScreenOptions));
    PlayMidi(kMidiGuild);
    g_nCampMenuCursor = kCampVolume;
    Press(kButtonDecide);
    EXPECT_TRUE(Played(kSeDecide));
    EXPECT_EQ(g_nSavedMidi, kMidiGuild);
    EXPECT_EQ(g_nSavedMp3, -1);
    EXPECT_EQ(g_nFromCampMenu, 1);
    EXPECT_EQ(g_nNextScreen, kScreenOptions);
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 0);
    EXPECT_EQ(g_nCampMenuState, kCampEnter);
    StopAllMidi();
}

TEST_F(CampMenuTest, TheInputModeSwitchesAndTheMenuEntersAgain) {
    g_nCampMenuCursor = kCampInputMode;
    // Pad mode always goes to the keyboard.
    g_nPadMode = 1;
    g_nKeyboardMode = 0;
    Press(kButtonDecide);
    EXPECT_EQ(g_nPadMode, 0);
    EXPECT_EQ(g_nKeyboardMode, 1);
    EXPECT_EQ(g_nCampMenuState, kCampEnter) << "the next frame runs the entry step";
    Step(UpdateCampMenu, -1);
    EXPECT_EQ(g_nFadeInRequest, 1);
    EXPECT_EQ(g_nCampMenuState, kCampMenu);
    g_nFadeInRequest = 0;
    // The keyboard with no pad attached: a warning, and the keyboard stays.
    KitTestSetJoypadCount(0);
    ASSERT_EQ(IsMessageWindowOpen(), 0);
    Press(kButtonDecide);
    EXPECT_EQ(g_nPadMode, 0);
    EXPECT_EQ(g_nKeyboardMode, 1);
    EXPECT_EQ(harness::ToUtf8(MessageWindowText()), u8"ジョイパットが接続されていません");
    EXPECT_EQ(harness::ToUtf8(MessageWindowCaption()), u8"警告");
    ResetMessageWindowState();
    // With a pad: the pad.
    EnterCamp();
    KitTestSetJoypadCount(1);
    Press(kButtonDecide);
    EXPECT_EQ(g_nPadMode, 1);
    EXPECT_EQ(g_nKeyboardMode, 0);
    KitTestSetJoypadCount(-1);
    g_nPadMode = 0;
    g_nKeyboardMode = 1;
}

// Through the frame loop and the keys: the warning is the game's own window over the menu (never a
// box of the system that stops the frame loop), closed with cancel as well as decide.
TEST_F(CampMenuTest, WithoutAJoypadTheWarningIsTheGamesOwnWindowOverTheMenu) {
    KitTestSetJoypadCount(0);
    g_nCampMenuCursor = kCampInputMode;
    harness::RunFrames(3);
    harness::Tap(kKeyZ, 1);
    ASSERT_EQ(IsMessageWindowOpen(), 1);
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"警告"));
    EXPECT_TRUE(harness::Drew(u8"ジョイパットが接続されていません"));
    EXPECT_TRUE(harness::Drew(u8"※現在は【キーボード入力】モードです。")) << "the menu is still drawn below";
    harness::SaveShot("camp_menu_joypad_warning");
    harness::RunFrames(20);  // past the buttons' repeat wait
    harness::Tap(kKeyX, 20);  // cancel closes it as well
    EXPECT_EQ(IsMessageWindowOpen(), 0);
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 1) << "the cancel that closed the window did not close the menu";
    EXPECT_EQ(g_nKeyboardMode, 1);
    EXPECT_EQ(g_nPadMode, 0);
    harness::Tap(kKeyDown);
    EXPECT_EQ(g_nCampMenuCursor, kCampInputMode + 1) << "the menu goes on";
    KitTestSetJoypadCount(-1);
}

TEST_F(CampMenuTest, TheTitleQuestionAnsweredNoReturnsToTheMenu) {
    g_nCampMenuCursor = kCampTitle;
    Press(kButtonDecide);
    EXPECT_EQ(g_nCampMenuState, kCampTitleQuestion);
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
    EXPECT_EQ(g_nDirectMessage, 1);
    EXPECT_EQ(g_nDirectMessageId, kTitleQuestionMessage);
    Step(UpdateCampMenu, -1);
    EXPECT_EQ(g_nCampMenuState, kCampTitleQuestion) << "waits for the answer";
    g_nScreenActive[kScreenStoryWindow] = 0;
    g_nYesNoCursor = 1;
    Step(UpdateCampMenu, -1);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nCampMenuState, kCampMenu);
    EXPECT_EQ(g_nCampMenuCursor, kCampTitle);
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 1);
}

// The question's window hides the menu beneath it: over the camp menu its pixels are those of
// the same window over an empty screen, so "Play Time" and "Enemy" never show through the text.
TEST_F(CampMenuTest, TheTitleQuestionHidesTheMenuBehindItsWindow) {
    harness::Pictures pictures;
    for (int slot : {2, 3}) {
        CopyUnitDefinition(&g_roster[slot], kPartnerUnitId);
        g_roster[slot].nPresent = 1;
    }
    EnterCamp();
    g_nCampMenuCursor = kCampTitle;
    Press(kButtonDecide);
    ASSERT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
    for (int f = 0; f < 60; ++f) Step(UpdateStoryWindow, -1);  // the question typed out
    // No text of the menu stands half under the window's top edge (the play time, the fourth
    // member's EXP line).
    KitTraceClear();
    DrawCampMenu();
    int texts = 0;
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind != kTraceText) continue;
        ++texts;
        EXPECT_LE(e.y / 2 + 11, 176) << harness::ToUtf8(e.text.c_str()) << " reaches under the window";
    }
    EXPECT_GT(texts, 20) << "the menu above the window is drawn";
    KitClearScreen(nullptr);
    DrawCampMenu();
    DrawStoryWindow();
    harness::SaveShot("camp_title_question");
    std::vector<uint32_t> overMenu, overNothing;
    ASSERT_EQ(KitReadPixels(overMenu), 0);
    KitClearScreen(nullptr);
    DrawStoryWindow();
    ASSERT_EQ(KitReadPixels(overNothing), 0);
    int differing = 0;
    for (int y = 2 * 176; y < 480; ++y)
        for (int x = 0; x < 640; ++x) differing += overMenu[static_cast<size_t>(y) * 640 + x] != overNothing[static_cast<size_t>(y) * 640 + x];
    EXPECT_EQ(differing, 0) << "pixels of the menu show through the question's window";
    g_nScreenActive[kScreenStoryWindow] = 0;
    g_nDirectMessage = 0;
}

TEST_F(CampMenuTest, TheTitleQuestionAnsweredYesStartsAgainFromTheTitle) {
    g_generalBlock.nGold = 500;
    g_nFromDungeon = 1;
    g_nCampMenuCursor = kCampTitle;
    Press(kButtonDecide);
    g_nScreenActive[kScreenStoryWindow] = 0;
    g_nYesNoCursor = 0;
    Step(UpdateCampMenu, -1);
    EXPECT_TRUE(Played(kSeDecide));
    EXPECT_EQ(g_nNextScreen, kScreenTitleMenu);
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 0);
    EXPECT_EQ(g_nCampMenuState, kCampEnter);
    EXPECT_EQ(g_generalBlock.nGold, 0) << "a new game's state";
    EXPECT_EQ(g_roster[1].nPresent, 0);
    EXPECT_EQ(g_nFromDungeon, 0) << "no stale way back into a dungeon";
}

TEST_F(CampMenuTest, BackFromVolumesOrHelpOnlyTheMidiTrackStartsAgain) {
    const int midi = kMidiGuild, mp3 = kMp3Help;
    ASSERT_GT(g_midiHandles[midi], 0);
    ASSERT_GT(g_mp3Handles[mp3], 0);
    g_nFromCampMenu = 1;
    g_nSavedMidi = midi;
    g_nSavedMp3 = mp3;
    EnterCamp();
    EXPECT_EQ(g_nSavedMidi, -1);
    EXPECT_EQ(g_nSavedMp3, mp3) << "only one of the two is restarted";
    EXPECT_EQ(g_nFromCampMenu, 0);
    // Next time, with no MIDI track remembered, the MP3 track.
    g_nFromCampMenu = 1;
    KitTraceClear();
    g_nCampMenuState = kCampEnter;
    UpdateCampMenu();
    EXPECT_TRUE(PlayedMusic(g_mp3Handles[mp3]));
    EXPECT_EQ(g_nSavedMp3, -1);
    // Without the flag nothing starts.
    g_nSavedMidi = midi;
    KitTraceClear();
    g_nCampMenuState = kCampEnter;
    UpdateCampMenu();
    EXPECT_FALSE(PlayedMusic(g_midiHandles[midi]));
    StopAllMidi();
    StopAllMp3();
}

TEST_F(CampMenuTest, TheEntryStepMeasuresEveryPresentMembersBars) {
    UnitRecord& hero = g_roster[0];
    hero.nHp = GetMaxHp(&hero) / 2;
    hero.nSp = 0;
    hero.nExp = hero.nLevelExp + (hero.nNextExp - hero.nLevelExp) / 4;
    g_roster[5].nPresent = 0;
    g_campGauges[5][kCampGaugeHp] = 77;
    EnterCamp();
    EXPECT_EQ(g_campGauges[0][kCampGaugeHp], ScaleGauge(GetMaxHp(&hero), hero.nHp, kCampHpGaugeLength));
    EXPECT_NEAR(g_campGauges[0][kCampGaugeHp], kCampHpGaugeLength / 2, 1);
    EXPECT_EQ(g_campGauges[0][kCampGaugeSp], 0);
    EXPECT_NEAR(g_campGauges[0][kCampGaugeExp], kCampExpGaugeLength / 4, 1);
    EXPECT_EQ(g_campGauges[1][kCampGaugeHp], kCampHpGaugeLength) << "the partner is unhurt";
    EXPECT_EQ(g_campGauges[5][kCampGaugeHp], 77) << "absent slots are not measured";
    // A member whose next level needs no more EXP than its own gets no EXP bar.
    hero.nNextExp = hero.nLevelExp;
    EnterCamp();
    EXPECT_EQ(g_campGauges[0][kCampGaugeExp], 0);
}

TEST_F(CampMenuTest, ThePortraitOfTheMadeHeroReplacesTheFace) {
    const int kept = g_facePictures[0];
    g_facePictures[0] = g_nOverlayPicture;  // a picture of the player's own
    g_roster[2].nId = kHeroTemplateUnitId;
    g_roster[3].nId = kHeroTemplateUnitId + 1;
    EXPECT_EQ(GetPortraitIndex(0), -1);
    EXPECT_EQ(GetPortraitIndex(2), 0);
    EXPECT_EQ(GetPortraitIndex(3), -1) << "no picture for unit 81";
    EXPECT_EQ(GetPortraitIndex(-1), -1);
    EXPECT_EQ(GetPortraitIndex(kRosterCount), -1);
    g_facePictures[0] = -1;
    EXPECT_EQ(GetPortraitIndex(2), -1) << "without a picture the made hero keeps the face cell";
    g_facePictures[0] = kept;
}

// Every screen that shows a member's face follows one rule for the made hero: the portrait
// picture when one is loaded, else the face chosen at the guild (its cell in the face sheet).
struct FaceCase {
    const char* name;
    void (*draw)();
    int x, y, size;  // where the face lands, in screen pixels
};

class MadeHeroFace : public CampMenuTest, public ::testing::WithParamInterface<FaceCase> {
protected:
    void SetUp() override {
        CampMenuTest::SetUp();
        kept_ = g_facePictures[0];
        CopyUnitDefinition(&g_roster[0], kHeroTemplateUnitId);
        g_roster[0].nPresent = 1;
        g_roster[0].nPortraitY = kRegionHeroAppearance.rect.top + kLook * kRegionHeroAppearance.Height();
        g_nStatusMember = 0;
        g_nStatusTab = kStatusTabAbility;
        g_nStatusState = kStatusBrowse;
    }
    void TearDown() override {
        g_facePictures[0] = kept_;
        CampMenuTest::TearDown();
    }
    // The handle and source of the picture drawn with its corner at the face's place.
    const KitTraceEntry* FaceDrawn(const FaceCase& c) const {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceImage && e.x == c.x && e.y == c.y && e.w == c.size && e.h == c.size) return &e;
        return nullptr;
    }
    static constexpr int kLook = 2;
    int kept_ = -1;
};

TEST_P(MadeHeroFace, IsThePortraitWhenThereIsOneElseTheChosenFace) {
    const FaceCase& c = GetParam();
    g_facePictures[0] = g_nOverlayPicture;  // a picture of the player's own
    KitTraceClear();
    c.draw();
    const KitTraceEntry* face = FaceDrawn(c);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->handle, g_nOverlayPicture) << "the portrait picture";
    EXPECT_EQ(face->text, "0,0,64,64");

    g_facePictures[0] = -1;
    KitClearScreen(nullptr);
    KitTraceClear();
    c.draw();
    harness::SaveShot(std::string("made_hero_face_") + c.name);
    face = FaceDrawn(c);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->handle, g_nFaceSheet) << "the face sheet";
    EXPECT_EQ(face->text, "0," + std::to_string(kRegionHeroAppearance.rect.top + kLook * 64) + ",64,64")
        << "the look chosen at the guild";
}

INSTANTIATE_TEST_SUITE_P(Screens, MadeHeroFace,
                         ::testing::Values(FaceCase{"camp menu", DrawCampMenu, 240, 14, 64},
                                           FaceCase{"status screen", DrawStatusScreen, 8, 52, 128},
                                           FaceCase{"battle result", DrawBattleResult, 64, 124, 64}),
                         harness::CaseName());

// The overview draws each present member's half-size face, name, numbers and bars, the totals
// and the input-mode line; the cursor only in the menu state.
TEST_F(CampMenuTest, TheOverviewShowsThePartyAndTheTotals) {
    g_generalBlock.nGold = 1234;
    g_generalBlock.nDefeatsByRace[0] = 3;
    g_generalBlock.nDefeatsByRace[5] = 4;
    g_roster[0].nAilment[kAilmentPoison] = 1;
    g_nKeyboardMode = 1;
    EnterCamp();
    KitTraceClear();
    DrawCampMenu();
    EXPECT_TRUE(harness::Drew(u8"道具"));
    EXPECT_TRUE(harness::Drew(u8"タイトルヘ"));
    EXPECT_TRUE(harness::Drew(u8"      1234"));
    EXPECT_TRUE(harness::Drew(u8"         7"));
    EXPECT_TRUE(harness::Drew(u8"※現在は【キーボード入力】モードです。"));
    EXPECT_TRUE(harness::Drew(harness::ToUtf8(g_roster[0].szName)));
    EXPECT_TRUE(harness::Drew(harness::ToUtf8(g_roster[1].szName)));
    int faces = 0, hpBars = 0, poison = 0, cursors = 0;
    const std::string face0 = std::to_string(g_roster[0].nPortraitX) + "," + std::to_string(g_roster[0].nPortraitY) + ",64,64";
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind != kTraceImage) continue;
        if (e.handle == g_nFaceSheet) {
            ++faces;
            if (e.text == face0) {
                EXPECT_EQ(e.x, 240);
                EXPECT_EQ(e.y, 14);
                EXPECT_EQ(e.w, 64) << "half size: 32 logical pixels";
            }
        }
        if (e.handle == g_nWindowSheet && e.text == "1,723," + std::to_string(kCampHpGaugeLength - 1) + ",1") ++hpBars;
        if (e.handle == g_nWindowSheet && e.text == "0,80,8,8") ++poison;
        if (e.handle == g_nWindowSheet && e.y == 2 * (9 + 12 * g_nCampMenuCursor) && e.x == 8) ++cursors;
    }
    EXPECT_EQ(faces, 2);
    EXPECT_EQ(hpBars, 2) << "two full HP bars";
    EXPECT_EQ(poison, 1);
    EXPECT_EQ(cursors, 1);
}

}  // namespace
