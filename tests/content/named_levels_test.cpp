// The levels the game names: before each guardian of the story someone on the way says the level
// its fight asks, the level the balance table is built on; the mansion's gate says what the
// mansion asks before the party goes in, and the guild's desk what each reach of 虹の迷宮 asks.
#include <gtest/gtest.h>

#include <string>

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

TEST(NamedLevels, SomeoneOnTheWaySaysTheLevelEachGuardianAsks) {
    const ContentSet& set = GetContentSet();
    int previous = 0;
    for (const NamedLevel& n : kNamedLevels) {
        SCOPED_TRACE(harness::ToUtf8(TextOf(set.messages[n.nMessage]).c_str()));
        EXPECT_NE(TextOf(set.messages[n.nMessage]).find(Said(n.nLevel)), std::string::npos)
            << "the words name level " << n.nLevel;
        // Said on the guardian's floor, or on the floor the party comes down from.
        const bool here = SaidOnMap(set, n.nMap, n.nMessage);
        const bool before = n.nMap > 1 && SaidOnMap(set, n.nMap - 1, n.nMessage);
        EXPECT_TRUE(here || before) << "map " << n.nMap;
        EXPECT_GE(n.nLevel, previous) << "the story's guardians ask more as it goes on";
        previous = n.nLevel;
        EXPECT_EQ(NamedLevelOf(n.nMap), n.nLevel);
    }
    EXPECT_EQ(NamedLevelOf(kMapMouth), 0) << "nobody guards the great hall";
}

TEST(NamedLevels, TheMansionsGateAndTheGuildsDeskSayWhatLiesAhead) {
    const ContentSet& set = GetContentSet();
    // The question at the gate, before the party goes in.
    EXPECT_NE(TextOf(set.messages[1529]).find(Said(NamedLevelOf(kMapMansion2))), std::string::npos);
    // The desk, on the way down: each reach's level in order.
    const std::string desk = TextOf(set.messages[1107]);
    size_t at = desk.find(Said(kReachLevels[0]));
    EXPECT_NE(at, std::string::npos);
    for (int reach = 1; reach < 6 && at != std::string::npos; ++reach) {
        at = desk.find(Digits(kReachLevels[reach]), at + 1);
        EXPECT_NE(at, std::string::npos) << "reach " << reach;
    }
    for (int reach = 1; reach < 6; ++reach) EXPECT_GT(kReachLevels[reach], kReachLevels[reach - 1]);
}

}  // namespace
