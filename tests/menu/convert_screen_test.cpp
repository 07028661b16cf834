// The save conversion as the player uses it from the title: the previous edition's books are
// listed, a good one becomes the game (old party aside, the hero joins, a new story starts with
// every place closed), and every refused or damaged source leaves the game exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/save_files.h"
#include "data/unit.h"
#include "event/event_scene.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound_ids.h"
#include "menu/convert_screen.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"
#include "tools/previous_edition.h"

namespace {

namespace fs = std::filesystem;
using previous_edition::Save;

const unsigned kGreen = 0x00FF00;

Save Veterans() {
    Save s;
    s.place = "ヨルカの港町";
    s.members = {{11, 24, true}, {1, 22, true}, {5, 21, true}};
    s.items = {{1, 12}, {2, 5}, {122, 1}};
    s.gold = 18420;
    s.skillPoints = 960;
    s.hours = 14;
    s.minutes = 37;
    return s;
}

// The live blocks a conversion may replace (the play clock, which runs every frame, left out).
std::vector<unsigned char> LiveGame() { return harness::LiveBlocks(3, true); }

class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("convert");
        ASSERT_TRUE(scratch_->ok());
        g_nScreenActive[kScreenTitleMenu] = 0;
        ResetConvertState();
        // A game in memory that a refused source must not touch.
        g_generalBlock.nGold = 777;
        g_generalBlock.nFacilityFlags[100] = 1;
        ASSERT_EQ(AddItem(1), 1);
    }
    void TearDown() override {
        harness::ReleaseAll();
        scratch_.reset();
        ClearSlotHeaders();
    }

    void WriteSources(const std::vector<Save>& saves) {
        fs::create_directories("material/Convert");
        ASSERT_TRUE(previous_edition::WriteFolder("material/Convert", saves));
    }
    void Open() {
        g_nScreenActive[kScreenConvert] = 1;
        ASSERT_TRUE(harness::RunUntil([] { return g_nConvertState == kConvertChoose; }, 60));
        harness::RunFrames(20);  // past the buttons' repeat wait
    }
    // Decide on book `slot`; the frames of the check and of the import run.
    void Choose(int slot) {
        while (g_nConvertCursor != slot) harness::Tap(g_nConvertCursor < slot ? kKeyDown : kKeyUp);
        harness::Tap(kKeyZ, 0);
        harness::RunFrame();  // the check
        checkSounds_[0] = harness::SoundsPlayed(kSeDecide);
        checkSounds_[1] = harness::SoundsPlayed(kSeBuzzer);
        harness::RunFrame();  // the import, when the check passed
    }
    bool Showing(const char* utf8) const { return harness::TextDrawn(utf8, kGreen) != nullptr; }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
    int checkSounds_[2] = {0, 0};
};

TEST_F(ConvertTest, ListsThePreviousBooksWithTheConversionPrompt) {
    WriteSources({Veterans()});
    Open();
    EXPECT_NE(harness::TextDrawn(u8"引き継ぐ書を選んでください"), nullptr);
    EXPECT_NE(harness::TextDrawn(u8"ヨルカの港町"), nullptr);
    EXPECT_NE(harness::TextDrawn(u8"Play Time  14:37:00"), nullptr);
    EXPECT_NE(harness::TextDrawn(u8"Lv 24 ガルヴァン"), nullptr);
    harness::SaveShot("convert_list");
    harness::Tap(kKeyDown);
    EXPECT_EQ(harness::TextDrawn(u8"ヨルカの港町"), nullptr) << "the second book is empty";
}

TEST_F(ConvertTest, AGoodSourceBecomesTheGameAndStartsANewStory) {
    WriteSources({Veterans()});
    Open();
    Choose(0);
    EXPECT_EQ(checkSounds_[0], 1);
    ASSERT_EQ(g_nConvertState, kConvertDone);
    EXPECT_TRUE(Showing(u8"正常にコンバートされました"));
    harness::SaveShot("convert_done");

    // Only the hero is present; the old party keeps its records, set aside.
    EXPECT_EQ(g_roster[0].nId, kHeroUnitId);
    EXPECT_EQ(g_roster[0].nPresent, 1);
    int aside = 0;
    for (int k = 1; k < kRosterCount; ++k) {
        EXPECT_EQ(g_roster[k].nPresent, 0) << k;
        if (g_roster[k].nId == 11) {
            EXPECT_EQ(g_roster[k].nLevel, 24);
        }
        aside += g_roster[k].nId != 0 ? 1 : 0;
    }
    EXPECT_EQ(aside, 3);
    EXPECT_EQ(CountItem(1), 12);
    EXPECT_EQ(CountItem(122), 1);
    EXPECT_EQ(g_generalBlock.nGold, 18420);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 960);
    EXPECT_TRUE(HasEditionTag(g_generalBlock, "ZQV")) << "the tag changes with the next save";

    // The message stays until decide after 60 frames or by itself after 120.
    harness::Tap(kKeyZ, 0);
    EXPECT_EQ(g_nConvertState, kConvertDone);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenConvert] == 0; }, 130));
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);
    EXPECT_EQ(g_nSceneBank, 0);
    EXPECT_EQ(g_nSceneIndex, 1);
    EXPECT_EQ(g_generalBlock.nResumeHubList1, 1);
    EXPECT_EQ(g_generalBlock.nSavedInDungeon, 0);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(g_generalBlock.nFacilityFlags[i], 0) << i;
    EXPECT_EQ(g_nConvertState, kConvertEnter);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 60));
}

TEST_F(ConvertTest, AHeroAlreadyInTheOldRosterReturnsInPlace) {
    Save s = Veterans();
    s.members.push_back({kHeroUnitId, 12, false});
    WriteSources({s});
    Open();
    Choose(0);
    ASSERT_EQ(g_nConvertState, kConvertDone);
    EXPECT_EQ(g_roster[0].nId, kHeroUnitId);
    EXPECT_EQ(g_roster[0].nLevel, 12) << "his own record, not a fresh one";
    EXPECT_EQ(g_roster[0].nPresent, 1);
    for (int k = 1; k < kRosterCount; ++k) EXPECT_EQ(g_roster[k].nPresent, 0) << k;
}

// Every source that is refused or cannot be read: its message, and the game untouched.
struct RefusedCase {
    const char* name;
    int change;  // what is wrong with book 1
    const char* message;
    bool buzzer;  // refused by the check (else the check passed and the read failed)
};
enum { kMissing, kNoFolder, kForeignTag, kThisEditionTag, kTruncated, kThisEditionLayout, kRosterFull };

class RefusedSourceTest : public ConvertTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSourceTest, LeavesTheGameAsItWas) {
    const RefusedCase& c = GetParam();
    Save s = Veterans();
    switch (c.change) {
        case kForeignTag: s.tag = "JRB"; break;
        case kThisEditionTag: s.tag = "YKT"; break;
        case kTruncated: s.fileBytes = kPreviousSlotFileBytes - 100; break;
        case kThisEditionLayout: s.fileBytes = kSlotFileBytes; break;
        case kRosterFull:
            s.members.clear();
            for (int k = 0; k < kRosterCount; ++k) s.members.push_back({k % 2 ? 1 : 11, 10 + k, k < 4});
            break;
        default: break;
    }
    if (c.change == kMissing) {
        Save other = Veterans();
        WriteSources({Save{}, other});  // book 1 has no file, book 2 has
    } else if (c.change != kNoFolder) {
        WriteSources({s});
    }
    const std::vector<unsigned char> before = LiveGame();
    Open();
    Choose(0);
    EXPECT_EQ(checkSounds_[1], c.buzzer ? 1 : 0);
    EXPECT_EQ(checkSounds_[0], c.buzzer ? 0 : 1);
    EXPECT_NE(g_nConvertState, kConvertDone);
    harness::RunFrame();
    EXPECT_TRUE(Showing(c.message)) << c.message;
    EXPECT_TRUE(LiveGame() == before) << "the game in memory changed";

    // A key brings the list back (the failed import keeps its message until the next choice),
    // and cancel leaves for the title.
    harness::RunFrames(20);
    if (c.change != kRosterFull) {
        harness::Tap(kKeyZ, 0);
        EXPECT_EQ(harness::SoundsPlayed(kSeCancel), 1);
        EXPECT_EQ(g_nConvertState, kConvertChoose);
        EXPECT_EQ(g_nConvertMessageShown, 0);
        harness::RunFrames(20);
    }
    EXPECT_EQ(g_nConvertState, kConvertChoose);
    harness::Tap(kKeyX, 0);
    EXPECT_EQ(g_nScreenActive[kScreenConvert], 0);
    EXPECT_EQ(g_nNextScreen, kScreenTitleMenu);
    EXPECT_TRUE(LiveGame() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSourceTest,
    ::testing::Values(
        RefusedCase{"missing book", kMissing, u8"コンバートするデータが存在しません", true},
        RefusedCase{"no source folder", kNoFolder, u8"コンバートするデータが存在しません", true},
        RefusedCase{"another edition", kForeignTag, u8"前作「ザルメリアヨルカ編」のセーブデータではありません", true},
        RefusedCase{"this edition", kThisEditionTag, u8"前作「ザルメリアヨルカ編」のセーブデータではありません", true},
        RefusedCase{"truncated", kTruncated, u8"コンバートするデータが存在しません", true},
        RefusedCase{"this edition layout", kThisEditionLayout, u8"コンバートするデータが存在しません", false},
        RefusedCase{"no place for the hero", kRosterFull, u8"コンバートに失敗しました", false}),
    harness::CaseName());

TEST_F(ConvertTest, WithoutASourceFolderEveryBookIsEmpty) {
    // Headers of this edition's books were read before (the load screen): they do not show.
    std::snprintf(g_slotHeaders[0].szPlace, sizeof g_slotHeaders[0].szPlace, "%s", "X");
    g_slotHeaders[0].nLevels[0] = 5;
    Open();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(harness::TextDrawn(u8"X"), nullptr) << slot;
        harness::Tap(kKeyDown);
    }
}

}  // namespace
