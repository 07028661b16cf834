// Shared set-up for the status screen's tests: a new game on no screen with a party of the
// cast, helpers that open the screen and run one update with a chosen input, and readers of
// what a draw showed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/sheet_regions.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/status_screen.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        Party({32, 35, 11});
    }
    void TearDown() override { harness::ReleaseAll(); }

    // The roster holds these units from row 0, all present, with their weapons' bonuses.
    static void Party(std::initializer_list<int> ids) {
        ClearRoster();
        int row = 0;
        for (int id : ids) Join(row++, id);
    }
    static void Join(int row, int id, int present = 1) {
        CopyUnitDefinition(&g_roster[row], id);
        g_roster[row].nPresent = present;
        ApplyWeaponBonus(&g_roster[row]);
    }

    // One update of the screen with a button (kButtonDecide, kButtonCancel, -1 none) or a
    // direction (numpad digit); the trace keeps what it played.
    static void Step(int button, int direction = 0) {
        ResetInputState();
        if (button >= 0) g_nButtonPressed[button] = 1;
        g_nDirection = direction;
        KitTraceClear();
        UpdateStatusScreen();
        ClearButtonPresses();
        g_nDirection = 0;
    }
    static void Down() { Step(-1, 2); }
    static void Up() { Step(-1, 8); }
    static void Left() { Step(-1, 4); }
    static void Right() { Step(-1, 6); }
    static void Decide() { Step(kButtonDecide); }
    static void Cancel() { Step(kButtonCancel); }

    // Opens the screen as the camp menu's fade does, on a tab, and finishes its fade-in.
    static void Open(int tab = kStatusTabAbility) {
        g_nStatusTab = static_cast<short>(tab);
        g_nStatusState = kStatusEnter;
        g_nScreenActive[kScreenStatus] = 1;
        Step(-1);
        g_nFadeInRequest = 0;
        g_nBrightness = 255;
    }

    // The story window answers the question that is open (0 yes, 1 no).
    static void Answer(int yesNo) {
        ASSERT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
        ASSERT_EQ(g_nDirectMessage, 1);
        g_nScreenActive[kScreenStoryWindow] = 0;
        g_nDirectMessage = 0;
        g_nYesNoCursor = yesNo;
    }

    static bool Played(int se) {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceSound && e.handle == g_seHandles[se]) return true;
        return false;
    }
    static bool PlayedAny() {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceSound) return true;
        return false;
    }

    // Draws the screen once; the trace holds what it drew.
    static void Draw() {
        KitTraceClear();
        DrawStatusScreen();
    }
    // The colour of a text drawn in the last draw at logical (x, y) (KitMakeColor), or ~0 when
    // it was not drawn there; the black shadow is skipped.
    static unsigned ColorAt(const std::string& utf8, int x, int y) {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceText && harness::ToUtf8(e.text.c_str()) == utf8 && e.x == 2 * x && e.y == 2 * y &&
                e.color != KitMakeColor(0, 0, 0))
                return e.color;
        return ~0u;
    }
    // Whether the last draw showed the rectangle of a sheet region at logical (x, y).
    static bool DrewRegion(const SheetRegion& r, int x, int y) {
        const std::string src = std::to_string(r.rect.left) + "," + std::to_string(r.rect.top) + "," +
                                std::to_string(r.Width()) + "," + std::to_string(r.Height());
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceImage && e.handle == SheetHandle(r.sheet) && e.text == src && e.x == 2 * x &&
                e.y == 2 * y)
                return true;
        return false;
    }
    // Whether the last draw showed a text at logical (x, y).
    static bool DrewAt(const std::string& utf8, int x, int y) {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceText && harness::ToUtf8(e.text.c_str()) == utf8 && e.x == 2 * x && e.y == 2 * y)
                return true;
        return false;
    }
};
