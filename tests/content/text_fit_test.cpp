// The width rule of the content check: every text measured against the place that shows it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/script_words.h"
#include "content/text_fit.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "event/event_record.h"

namespace {

struct FitCase {
    int place;
    const char* text;
    bool fits;
};

// Twenty-two full-width characters are the story window's line; the twenty-third is cut.
const char k22[] = "あいうえおかきくけこさしすせそたちつてとなに";
const char k23[] = "あいうえおかきくけこさしすせそたちつてとなにぬ";

const FitCase kFitCases[] = {
    {kPlaceWindow, k22, true},
    {kPlaceWindow, k23, false},
    {kPlaceWindow, "あいうえおかきくけこさしすせそたちつてとなにa", false},
    {kPlaceCaption, k22, true},
    {kPlaceCaption, k23, false},
    {kPlacePage, k22, true},
    {kPlacePage, k23, false},
    // Ruby sits eight pixels a byte from the left: far along the line it runs off the screen.
    {kPlacePage, "(ひ)灯の町", true},
    {kPlacePage, "あいうえおかきくけこさしすせそたちつ(るび)てと", false},
    {kPlacePage, "あいうえおかきくけこさしすせそ(るび)たちつてと", true},
    {kPlaceMenuNarrow, "あいうえおかきくけこさ", true},
    {kPlaceMenuWide, "あいうえおかきくけこさしすせそ", false},
    {kPlaceMenuWide, "あいうえおかきくけこさしすせ", true},
    {kPlaceHubList, "小話　灯火亭のうわさ", true},
    {kPlaceHubList, "小話　灯火亭の長いうわさ話", false},
    {kPlaceTownList, "魔導書店「月読文庫」", true},
    {kPlaceHubDescription, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", true},
    {kPlaceBonus, "特典『外伝　古株の騎士』が開放されました。", true},
    {kPlaceBonus, "特典『とても長い名前のついた外伝のお話ですよね』が開放されました。", false},
    {kPlaceLoadingTip, "あいうえおかきくけこさしすせそたちつてとなにぬね", true},
};

TEST(TextFit, EachPlaceShowsWhatItsWindowHolds) {
    for (const FitCase& c : kFitCases) {
        EXPECT_EQ(TextFits(c.place, c.text), c.fits) << "place " << c.place << " bytes " << std::strlen(c.text);
    }
}

TEST(TextFit, EveryTextOfANewGameFits) {
    ClearEventTables();
    InitNewGame();
    std::vector<char> report(4096, '\0');
    EXPECT_EQ(CheckTextFit(report.data(), report.size()), 0) << report.data();
}

// A scene's message with a 23-character line is caught, and so is a chest's key question that
// only grows too long once the key's name fills it in; a name-entry answer list is never shown.
TEST(TextFit, TheCheckFindsALineThatWouldBeCut) {
    ClearEventTables();
    InitNewGame();
    MessageRecord& m = g_messages[1500];
    std::memset(&m, 0, sizeof m);
    m.nId = 1500;
    m.nLineCount = 2;
    std::strcpy(m.szLines[0], k22);
    std::strcpy(m.szLines[1], k23);
    ASSERT_TRUE(SetScript(g_sceneEvents[29][0], {kMessage, 1500, kMessageEnd, kEnd, 1}));
    std::vector<char> report(1024, '\0');
    EXPECT_EQ(CheckTextFit(report.data(), report.size()), 1) << report.data();
    EXPECT_NE(std::strstr(report.data(), "message 1500 line 1"), nullptr) << report.data();

    ASSERT_TRUE(SetScript(g_sceneEvents[29][0], {kNameEntry, 1500, kEnd, 1, kLabelNameEntry, kEnd, 1}));
    EXPECT_EQ(CheckTextFit(report.data(), report.size()), 0) << report.data();

    // "＠＠＠" takes the key's name: five characters in place of three.
    ASSERT_TRUE(SetScript(g_sceneEvents[29][0], {}));
    m.nLineCount = 1;
    std::strcpy(m.szLines[0], "あいうえおかきくけこさしすせそたちつ＠＠＠");
    std::memset(m.szLines[1], 0, sizeof m.szLines[1]);
    EXPECT_EQ(CheckTextFit(report.data(), report.size()), 0) << report.data();
    ASSERT_TRUE(SetScript(g_objectBanks[20][1], {kMessage, 291, kMessageEnd, kLockedChest, kItemBronzeKey, 3, 48,
                                                 kMessageEnd, kEnd, 1500, 293, 294, 295, kEnd, 0}));
    EXPECT_EQ(CheckTextFit(report.data(), report.size()), 1) << report.data();
    EXPECT_NE(std::strstr(report.data(), "message 1500 line 0"), nullptr) << report.data();
    ClearEventTables();
}

}  // namespace
