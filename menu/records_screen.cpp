/*
 * Reads the record files once per visit, waits out the fade-in, then shows the records until
 * decide or cancel is pressed, and puts its state back to 0 so that the next visit reads the files
 * again.
 */
#include "menu/records_screen.h"

#include <cstdio>

#include "data/record_files.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

int g_nRecordsScreenState = 0;

namespace {

const int kTitleX = 8, kStampX = 144, kRowY = 8, kRowStep = 14;
const int kLabyrinthX = 8, kFloorX = 196, kLabyrinthY = 144;
const int kPanelX = 2, kPanelY = 12;

void DrawShadowed(int x, int y, const char* text) { DrawShadowedText(g_nFont10b, x, y, text, 255, 255, 255); }

}  // namespace

void ResetRecordsScreenState() { g_nRecordsScreenState = 0; }

void UpdateRecordsScreen() {
    if (g_nRecordsScreenState == 0) {
        SetRecordPaths();
        LoadTimeRecords();
        LoadScoreRecords();
        g_nFadeInRequest = 1;
        g_nRecordsScreenState = 1;
    }
    if (g_nRecordsScreenState == 1) {
        if (g_nFadeInRequest == 1) return;
        g_nRecordsScreenState = 2;
    }
    if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        g_nRecordsScreenState = 0;
        FadeToScreen(kScreenRecords, kScreenTitleMenu);
    }
}

void DrawRecordsScreen() {
    DrawRegionBlend(kPanelX, kPanelY, kRegionRecordsPanelFill, 1, 128);
    DrawRegion(kPanelX, kPanelY, kRegionRecordsPanelFrame);
    // The index is both the record's number and its row, so a range beginning at 3 starts at y = 8
    // + 14 * 3 = 50. The range is clipped against both tables, and a record with year 0 shows its
    // title without a date.
    for (int i = g_nRecordShownFirst; i < g_nRecordShownEnd && i < kRecordTitleCount && i < kTimeRecordCount; ++i) {
        if (i < 0) continue;
        const int y = kRowY + kRowStep * i;
        DrawShadowed(kTitleX, y, g_recordTitles[i]);
        if (g_timeRecords[i].nYear == 0) continue;
        char stamp[32];
        FormatTimeStamp(g_timeRecords[i], stamp, sizeof stamp);
        DrawShadowed(kStampX, y, stamp);
    }
    DrawShadowed(kLabyrinthX, kLabyrinthY, "虹の迷宮");
    char floor[32];
    // The stored floor counts from 0: a stored 9 is shown as floor 10.
    std::snprintf(floor, sizeof floor, "%2d 階まで到達", g_scoreBlock.words[0] + 1);
    DrawShadowed(kFloorX, kLabyrinthY, floor);
}
