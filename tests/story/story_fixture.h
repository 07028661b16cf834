// Shared set-up for the story window tests: empty tables, a closed window, no input, and
// helpers that write messages and run the window frame by frame. Texts here are CP932 like
// the game's (the test sources are compiled that way).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "content/script_words.h"
#include "data/unit.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/settings.h"

class StoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearEventTables();
        ResetInputState();
        ResetScreenState();
        ResetScriptState();
        ResetStoryWindowState();
        g_nAutoMessage = 0;
        for (UnitRecord& u : g_roster) std::memset(&u, 0, sizeof u);
    }

    static void Msg(int id, int faceX, int faceY, int kind, std::initializer_list<const char*> lines) {
        MessageRecord& m = g_messages[id];
        std::memset(&m, 0, sizeof m);
        m.nId = id;
        m.nFaceX = faceX;
        m.nFaceY = faceY;
        m.nKind = kind;
        for (const char* line : lines) std::strncpy(m.szLines[m.nLineCount++], line, kMessageLineBytes - 1);
    }

    // Slot 0 holds the words; the cursor is on word 0 and the window is opened.
    void Open(std::initializer_list<int> words) {
        ASSERT_TRUE(SetScript(g_objects[0], words));
        g_nEventSlot = 0;
        g_nEventPc = 0;
        g_nScreenActive[kScreenStoryWindow] = 1;
    }

public:
    // One frame of the window with the given input; the one-shot words are cleared after.
    static void Frame(bool decide = false, int direction = 0, bool skip = false) {
        g_nButtonPressed[0] = decide ? 1 : 0;
        g_nDirection = direction;
        g_nSkipHeld = skip ? 1 : 0;
        if (g_nScreenActive[kScreenStoryWindow]) UpdateStoryWindow();
        g_nButtonPressed[0] = 0;
        g_nDirection = 0;
        g_nSkipHeld = 0;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
protected:
    static bool IsOpen() { return g_nScreenActive[kScreenStoryWindow] == 1; }
    static std::string Shown(int line) { return g_storyShown[line]; }
    static std::string Ruby(int line) { return g_storyShownRuby[line]; }
};
