/*
 * Holds a short queue of notices and shows the first of them over the game. ShowMessageWindow
 * copies a notice into the queue, UpdateMessageWindow drops the first on decide or cancel and
 * moves the rest up, and DrawMessageWindow paints whatever is first. The frame step holds the game
 * still while s_count is above 0, so that count alone opens and closes the window.
 */
#include "frame/message_window.h"

#include <cstdio>
#include <cstring>

#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "platform/kit.h"

namespace {

struct Notice {
    char text[kNoticeTextBytes];
    char caption[kNoticeCaptionBytes];
};

Notice s_queue[kMessageWindowQueue];
int s_count = 0;  // s_queue[0] is shown while s_count > 0

const int kPanelY = 93;  // the 54-pixel panel, in the middle of the screen
const int kTextX = 10;
const int kCaptionY = kPanelY + 6;
// The lines fall at y 114 and 128; the panel ends at 147, which leaves no room for a third.
const int kFirstLineY = kPanelY + 21;
const int kLineStep = 14;
const int kMaxLines = 2;
const int kBehindDim = 110;


void CopyText(char* dest, size_t size, const char* text) {
    std::snprintf(dest, size, "%s", text ? text : "");
}

}  // namespace

void ResetMessageWindowState() {
    std::memset(s_queue, 0, sizeof s_queue);
    s_count = 0;
}

void ShowMessageWindow(const char* text, const char* caption) {
    Notice n;
    CopyText(n.text, sizeof n.text, text);
    CopyText(n.caption, sizeof n.caption, caption);
    // The copies are compared, not the arguments, so a text cut to fit the buffer still matches
    // its earlier copy.
    for (int i = 0; i < s_count; ++i)
        if (std::strcmp(s_queue[i].text, n.text) == 0 && std::strcmp(s_queue[i].caption, n.caption) == 0) return;
    if (s_count == kMessageWindowQueue) {
        std::fprintf(stderr, "hortensio: too many notices at once; not shown: %s\n", KitCp932ToUtf8(n.text).c_str());
        return;
    }
    s_queue[s_count++] = n;
}

int IsMessageWindowOpen() { return s_count > 0 ? 1 : 0; }
const char* MessageWindowText() { return s_count > 0 ? s_queue[0].text : ""; }
const char* MessageWindowCaption() { return s_count > 0 ? s_queue[0].caption : ""; }

void UpdateMessageWindow() {
    if (s_count == 0) return;
    if (g_nButtonPressed[kButtonDecide] == 0 && g_nButtonPressed[kButtonCancel] == 0) return;
    PlaySe(kSeTalk);
    for (int i = 1; i < s_count; ++i) s_queue[i - 1] = s_queue[i];
    --s_count;
    std::memset(&s_queue[s_count], 0, sizeof s_queue[s_count]);
}

int SplitMessageLines(const char* text, char (*lines)[kNoticeLineBytes + 1], int maxLines) {
    int count = 0;
    const char* p = text ? text : "";
    while (*p != '\0' && count < maxLines) {
        // The longest run of whole characters that fits, and the last full stop inside it.
        size_t n = 0, afterStop = 0;
        while (p[n] != '\0') {
            // A lead byte with nothing after it counts as one byte, so the scan cannot step past
            // the end of the text.
            const size_t width = KitIsLeadByte(static_cast<unsigned char>(p[n])) && p[n + 1] != '\0' ? 2 : 1;
            if (n + width > static_cast<size_t>(kNoticeLineBytes)) break;
            if (width == 2 && std::memcmp(p + n, "。", 2) == 0) afterStop = n + 2;
            n += width;
        }
        // The line goes back to the stop only when text is left over: 80 bytes whose only stop
        // ends at byte 40 give two lines of 40, while a text that fits stays whole.
        if (p[n] != '\0' && afterStop > 0) n = afterStop;
        std::memcpy(lines[count], p, n);
        lines[count][n] = '\0';
        ++count;
        p += n;
    }
    return count;
}

void DrawMessageWindow() {
    if (s_count == 0) return;
    // Over whatever the fades have left of the picture, the notice itself at full brightness.
    KitSetBrightness(255, 255, 255);
    DrawDimmedRect(0, 0, 320, 240, kBehindDim);
    // The panel is solid: nothing of the screen behind may show through the notice's text.
    DrawRegion(0, kPanelY, kRegionLowerPanelFill);
    DrawRegion(0, kPanelY, kRegionLowerPanelFrame);
    DrawShadowedText(g_nFont10b, kTextX, kCaptionY, s_queue[0].caption, 255, 224, 96);
    const char* hint = "決定：閉じる";
    // Right-aligned at 5 pixels a byte: the hint's 12 bytes in CP932 take 60 pixels, so it starts
    // at x 250.
    DrawShadowedText(g_nFont10b, 320 - kTextX - static_cast<int>(std::strlen(hint)) * 5, kCaptionY, hint, 160, 160, 160);
    char lines[kMaxLines][kNoticeLineBytes + 1];
    const int count = SplitMessageLines(s_queue[0].text, lines, kMaxLines);
    for (int i = 0; i < count; ++i)
        DrawShadowedText(g_nFont10b, kTextX, kFirstLineY + kLineStep * i, lines[i], 255, 255, 255);
    // Puts back the brightness the fades have reached, which the full brightness set above would
    // otherwise replace for later drawing.
    KitSetBrightness(g_nBrightness, g_nBrightness, g_nBrightness);
}
