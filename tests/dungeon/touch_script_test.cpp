// The touch runner: the words a touched cell runs in one go, and where it hands over to the
// story window or ends the touch.
#include <gtest/gtest.h>

#include <initializer_list>

#include "content/script_words.h"
#include "data/new_game.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/sound_ids.h"

namespace {

const int kSlot = 5;

TEST(TouchScript, HealingRunsOnIntoTheNextWord) {
    struct Case {
        const char* name;
        std::initializer_list<int> words;
        bool window;  // the story window opens on a message step at word `pc`
        int pc;
    };
    const Case cases[] = {
        {"heal, then a message", {kSound, kSeTalk, kHealParty, kMessage, 400, kMessageEnd, kEnd, 0}, true, 3},
        {"heal twice, then a message", {kHealParty, kHealParty, kMessage, 400, kMessageEnd, kEnd, 0}, true, 2},
        {"heal, then the end", {kHealParty, kEnd, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitNewGame();
        for (int& flag : g_nScreenActive) flag = 0;
        UnitRecord& hero = g_roster[0];
        hero.nHp = 1;
        ASSERT_TRUE(SetScript(g_objects[kSlot], c.words));
        g_nTouchSlot = kSlot;
        g_nEventSlot = 0;
        g_nEventPc = 0;
        g_nEventPage = 0;
        g_nDungeonState = 3;
        RunTouchScript(g_nRunModeMap);
        EXPECT_EQ(hero.nHp, GetMaxHp(&hero)) << "healed";
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], c.window ? 1 : 0);
        EXPECT_EQ(g_nEventPc, c.pc);
        if (c.window) {
            EXPECT_EQ(g_nEventSlot, kSlot) << "the window reads the touched object's words";
            EXPECT_EQ(g_nTouchSlot, kSlot);
        } else {
            EXPECT_EQ(g_nTouchSlot, 0) << "the touch ended";
            EXPECT_EQ(g_nDungeonState, 2);
        }
    }
    g_nTouchSlot = 0;
    g_nEventSlot = 0;
    g_nEventPc = 0;
}

}  // namespace
