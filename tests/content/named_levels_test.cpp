// The levels the game names: before each guardian of the story someone on the way says the level
// its fight asks, the level the balance table is built on; the mansion's gate says what the
// mansion asks before the party goes in, and the guild's desk what each reach of 虹の迷宮 asks.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/floors.h"
#include "content/script_check.h"
#include "event/event_record.h"
#include "tests/harness/harness.h"

namespace {

// "レベル" and the level in full-width digits, as the words write it (CP932).
std::string Said(int level) {
    std::string text = "レベル";
    for (char c : std::to_string(level)) {
        text += static_cast<char>(0x82);
        text += static_cast<char>(0x4F + (c - '0'));
    }
    return text;
}

// A level written alone, after a "、" or "が" of a list: "１８".
std::string Digits(int level) {
    std::string text;
    for (char c : std::to_string(level)) {
        text += static_cast<char>(0x82);
        text += static_cast<char>(0x4F + (c - '0'));
    }
    return text;
}

std::string TextOf(const MessageRecord& m) {
    std::string text;
    for (int line = 0; line < m.nLineCount && line < kMessageLines; ++line) text += m.szLines[line];
    return text;
}

struct UsesMessage {
    int message;
    bool found = false;
    static void Visit(const int* command, void* context) {
        auto* self = static_cast<UsesMessage*>(context);
        if (command[0] != kMessage) return;
        for (int k = 1; k < kScriptPageWords && command[k] != kMessageEnd && command[k] > 0; ++k)
            if (command[k] == self->message) self->found = true;
    }
};

// Whether someone (a map object or a floor state) on the map says the message.
bool SaidOnMap(const ContentSet& set, int map, int message) {
    UsesMessage uses{message};
    auto scan = [&](const EventRecord& r) {
        int script[kScriptWords];
        std::memcpy(script, r.nScript, sizeof script);
        if (r.nKind == 4) script[kLastScriptWord] = 0;
        VisitScriptCommands(script, kScriptHostMap, UsesMessage::Visit, &uses);
    };
    for (const EventRecord& r : set.mapPoints[map]) scan(r);
    for (const EventRecord& r : set.floorStates[map]) scan(r);
    return uses.found;
}

// The guardians' levels as the game names them: the party's mean, which a party of the road's
// make-up needs to win the fight more often than not (tests/battle/balance_sim_test.cpp holds the
// fights to it; tests/campaign walks the shortest road past each of these words).
struct Named {
    int map;
    int level;
    int message;
};
const Named kNamed[] = {
    {kMapB1, 5, 418},    {kMapB2, 7, 580},    {kMapGrove, 13, 581},       {kMapWorks, 16, 582},
    {kMapCryptWay, 26, 583}, {kMapCamp, 29, 584}, {kMapDeepGate, 32, 585}, {kMapGreatStairs, 34, 586},
    {kMapShiftingWay, 36, 587}, {kMapMansionGate, 38, 588}, {kMapMansion2, 42, 589},
    {kMapSealedThrone, 44, 590}, {42, 44, 591}, {43, 46, 592}, {44, 48, 593},
};

const char kWhose[] = "パーティの平均";

TEST(NamedLevels, SomeoneOnTheWaySaysTheLevelEachGuardianAsks) {
    const ContentSet& set = GetContentSet();
    ASSERT_EQ(std::size(kNamedLevels), std::size(kNamed));
    for (const Named& n : kNamed) {
        const std::string text = TextOf(set.messages[n.message]);
        SCOPED_TRACE(harness::ToUtf8(text.c_str()));
        EXPECT_NE(text.find(Said(n.level)), std::string::npos) << "the words name level " << n.level;
        EXPECT_NE(text.find(kWhose), std::string::npos) << "and say it is the party's mean";
        EXPECT_EQ(NamedLevelOf(n.map), n.level) << "map " << n.map;
        // Said on the guardian's floor, or on the floor the party comes down from.
        const bool here = SaidOnMap(set, n.map, n.message);
        const bool before = n.map > 1 && SaidOnMap(set, n.map - 1, n.message);
        EXPECT_TRUE(here || before) << "map " << n.map;
    }
    EXPECT_EQ(NamedLevelOf(kMapMouth), 0) << "nobody guards the great hall";
    // リゼル, when the party turns back from the bandits, names the same level.
    const std::string rizel = TextOf(set.messages[409]);
    EXPECT_NE(rizel.find(Said(5)), std::string::npos) << harness::ToUtf8(rizel.c_str());
    EXPECT_NE(rizel.find(kWhose), std::string::npos) << harness::ToUtf8(rizel.c_str());
}

TEST(NamedLevels, TheMansionsGateAndTheGuildsDeskSayWhatLiesAhead) {
    const ContentSet& set = GetContentSet();
    // The question at the gate, before the party goes in: the mansion's master.
    const std::string gate = TextOf(set.messages[1529]);
    EXPECT_NE(gate.find(Said(42)), std::string::npos) << harness::ToUtf8(gate.c_str());
    EXPECT_NE(gate.find(kWhose), std::string::npos) << harness::ToUtf8(gate.c_str());
    // The desk, on the way down: one word of 目安 that pairs each reach's first floor with its level.
    const std::string desk = TextOf(set.messages[1107]);
    SCOPED_TRACE(harness::ToUtf8(desk.c_str()));
    EXPECT_NE(desk.find(kWhose), std::string::npos);
    size_t at = 0;
    const std::pair<const char*, int> reaches[] = {{"一階からレベル", 14}, {"十一階から", 21}, {"二十一階から", 28},
                                                   {"三十一階から", 37}, {"四十一階から", 43}, {"四十六階から", 50}};
    for (const auto& [from, level] : reaches) {
        at = desk.find(std::string(from) + Digits(level), at);
        EXPECT_NE(at, std::string::npos) << harness::ToUtf8(from) << " " << level;
        if (at == std::string::npos) break;
        ++at;
    }
    EXPECT_EQ(std::vector<int>(std::begin(kReachLevels), std::end(kReachLevels)), (std::vector<int>{14, 21, 28, 37, 43, 50}));
}

// A number after "レベル" in any of the game's words says whose level it is: the party's mean, a
// skill's level (the skill texts say スキルレベル, and are not messages), never a bare number a
// player could read as the hero's.
TEST(NamedLevels, EveryMessageThatNamesALevelSaysWhoseItIs) {
    const ContentSet& set = GetContentSet();
    int naming = 0;
    for (int id = 0; id < kMessageCount; ++id) {
        const std::string text = TextOf(set.messages[id]);
        bool names = false;
        for (size_t at = text.find("レベル"); at != std::string::npos; at = text.find("レベル", at + 1)) {
            const size_t after = at + std::strlen("レベル");
            const unsigned char c0 = after < text.size() ? static_cast<unsigned char>(text[after]) : 0;
            const unsigned char c1 = after + 1 < text.size() ? static_cast<unsigned char>(text[after + 1]) : 0;
            if ((c0 >= '0' && c0 <= '9') || (c0 == 0x82 && c1 >= 0x4F && c1 <= 0x58)) names = true;
        }
        if (!names) continue;
        ++naming;
        EXPECT_NE(text.find(kWhose), std::string::npos) << "message " << id << ": " << harness::ToUtf8(text.c_str());
    }
    EXPECT_GE(naming, 18) << "the guardians' words, リゼル's, the gate's and the desk's";
}

}  // namespace
