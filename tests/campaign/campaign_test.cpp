// The campaign played with the keys from a new game, as a plain player plays it (the campaign
// player, tests/campaign/campaign_player.h): every guardian falls at its first or second try at the
// level the road brings, no stretch loses more than two battles on the way to its guardian, the
// player meets the words that name each guardian's level before its first try, and trains only
// where the game has named a level, only up to it, and for no more than about a quarter of an hour
// of the game's time. A player who keeps to the shortest road meets the same words.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/campaign/campaign_player.h"
#include "tests/harness/harness.h"

namespace {

const int kGrindSecondsAtMost = 16 * 60;  // "about fifteen minutes" of the game's clock

// Each stretch's guardian, the level the game names for it (the party's mean) and the words that
// name it (the first chapter's are said twice: by the adventurer the bandits beat, and by リゼル
// when the party turns back from them).
struct Words {
    const char* stretch;  // how the report's line begins (UTF-8)
    int level;
    int message;
    int orMessage;
};
const Words kWords[] = {
    {u8"第一章", 5, 418, 409},         {u8"第二章", 7, 580, -1},     {u8"第三章", 13, 581, -1},
    {u8"第四章", 16, 582, -1},         {u8"第五章", 26, 583, -1},    {u8"第六章", 29, 584, -1},
    {u8"第七章", 32, 585, -1},         {u8"第八章", 34, 586, -1},    {u8"第九章", 36, 587, -1},
    {u8"第十章", 38, 588, -1},         {u8"蜃気楼の館", 42, 589, -1}, {u8"終章", 44, 590, -1},
    {u8"王の中の王への道 星の回廊", 44, 591, -1}, {u8"王の中の王への道 古の王墓", 46, 592, -1},
    {u8"王の中の王への道 玉座の間", 48, 593, -1},
};

const Words* WordsOf(const std::string& stretch) {
    for (const Words& w : kWords)
        if (stretch.rfind(w.stretch, 0) == 0) return &w;
    return nullptr;
}

TEST(Campaign, ANewGamePlayedWithTheKeysReachesEndingAWithEveryGuardianFair) {
    ASSERT_TRUE(harness::StartGame());
    const campaign::Report report = campaign::Play(campaign::Goal::kEndingA, 2037, false);
    std::fputs(campaign::FormatReport(report).c_str(), stdout);
    EXPECT_EQ(report.stoppedAt, "");
    EXPECT_TRUE(report.endingA);
    ASSERT_EQ(report.stretches.size(), 12u) << "ten chapters, the mansion and the last chapter";
    for (const campaign::Stretch& s : report.stretches) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.won) << s.guardian;
        EXPECT_LE(s.tries, 2) << s.guardian << " at level " << s.guardianLevel;
        EXPECT_LE(s.wipes - s.guardianLosses, 2) << "battles lost on the way to " << s.guardian;
        const Words* words = WordsOf(s.name);
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(s.namedLevel, words->level) << "the words that name the guardian's level, met before its first try";
        // Training only where a level was named, only while the party lacked it.
        if (s.grindBattles > 0) {
            EXPECT_GT(s.namedLevel, 0) << "a grind nobody in the game asked for";
        }
        for (int level : s.grindBattleLevels) EXPECT_LT(level, s.namedLevel) << "a training battle begun at the named level";
        EXPECT_LE(s.grindSeconds, kGrindSecondsAtMost);
    }
}

// On to ending B by the shortest road: on every floor the player walks straight to the stairs or
// the guardian and speaks only to whoever stands beside its way; before each guardian's first try
// it has met the words that name its level.
TEST(CampaignRoad, TheShortestRoadPassesTheWordsThatNameEachGuardiansLevel) {
    ASSERT_TRUE(harness::StartGame());
    const campaign::Report report = campaign::Play(campaign::Goal::kEndingB, 2037, false, campaign::Style::kRoad);
    std::fputs(campaign::FormatReport(report).c_str(), stdout);
    EXPECT_EQ(report.stoppedAt, "");
    EXPECT_TRUE(report.endingB);
    ASSERT_EQ(report.stretches.size(), 15u) << "ten chapters, the mansion, the last chapter and the king's road";
    for (const campaign::Stretch& s : report.stretches) {
        SCOPED_TRACE(s.name);
        const Words* words = WordsOf(s.name);
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(s.namedMessage == words->message || s.namedMessage == words->orMessage)
            << "met message " << s.namedMessage << ", not " << words->message;
        EXPECT_EQ(s.namedLevel, words->level);
    }
}

}  // namespace
