/*
 * Plays the credits over a series of pictures, driven by one stage variable in g_staffRoll. The
 * first UpdateStaffRoll call sets everything up by itself; after that the scroll moves on every
 * update, while the picture timer waits for fades. When the last picture's time is up and the
 * credits have passed, the end picture rises and a key leads to the closing scene. Measuring and
 * drawing the credits share one layout routine, so the height that triggers the end picture
 * matches what is drawn.
 */
#include "menu/staff_roll.h"

#include <cstring>

#include "content/story_content.h"
#include "data/general_block.h"
#include "data/record_files.h"
#include "event/event_scene.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"

StaffRollState g_staffRoll;
CreditLine g_staffRollCredits[kCreditLineCount];
StaffRollCue g_staffRollCues[kStaffRollCueCount];

namespace {

const double kStartY = 240.0;
const double kStep = 0.5;
const int kLastCue = kStaffRollCueCount - 1;

// Where each kind of line goes: the space above it, the space it takes below, its font metrics
// (pixels per byte, columns of the centring) and colour.
struct LineStyle {
    int above, below, width, columns;
    int* font;
    int r, g, b;
};

// The styles hold pointers to the font variables, so the font is read at drawing time and may be
// set after the first layout. An unknown kind gives null, and the layout skips that line without
// taking any space.
const LineStyle* StyleOf(uint32_t kind) {
    static const LineStyle title{128, 64, 8, 40, &g_nFontFace16, 0, 255, 0};
    static const LineStyle heading{56, 32, 7, 46, &g_nFontFace14, 0, 255, 255};
    static const LineStyle name{24, 24, 7, 46, &g_nFontFace14, 255, 255, 255};
    static const LineStyle note{0, 0, 5, 68, &g_nFont10, 0, 0, 255};
    switch (kind) {
        case kCreditTitle: return &title;
        case kCreditHeading: return &heading;
        case kCreditName: return &name;
        case kCreditNote: return &note;
        default: return nullptr;
    }
}

// Walks the credits from y 0 down, drawing each line at its place plus scrollY when asked;
// returns the final y, the credits' height.
int LayOutCredits(const CreditLine* lines, int count, bool draw, int scrollY) {
    int y = 0;
    for (int i = 0; i < count; ++i) {
        const CreditLine& line = lines[i];
        const LineStyle* style = StyleOf(line.nKind);
        if (!style) continue;
        // The space above is added before the line is placed: a title first lands at 128 and moves
        // y to 192, so a name after it lands at 216 and leaves y at 240.
        y += style->above;
        const int screenY = y + scrollY;
        // Lines far outside the screen are not drawn: they would not show.
        if (draw && screenY > -40 && screenY < 240) {
            // The length is bounded by the field, so a text that fills it without a terminator is
            // still read correctly; the copy adds the terminator.
            const int length = static_cast<int>(strnlen(line.szText, sizeof line.szText));
            char text[kCreditTextBytes + 1];
            std::memcpy(text, line.szText, static_cast<size_t>(length));
            text[length] = '\0';
            DrawShadowedText(*style->font, CenterOffset(length, style->width, style->columns), screenY, text,
                             style->r, style->g, style->b);
        }
        y += style->below;
    }
    return y;
}

void Start() {
    StaffRollState& s = g_staffRoll;
    s.nCue = 0;
    s.nCueTimer = 0;
    s.dScroll = s.dEndPicture = kStartY;
    s.nStaffRollY = s.nEndPictureY = static_cast<int>(kStartY);
    std::memcpy(g_staffRollCredits, CreditTable(), sizeof g_staffRollCredits);
    std::memcpy(g_staffRollCues, StaffRollCueTable(), sizeof g_staffRollCues);
    // The height is known from the table before the first draw.
    s.nCreditsHeight = StaffRollCreditsHeight(g_staffRollCredits, kCreditLineCount);
    s.nStage = kRollShowing;
}

// Into the closing scene; later resumes go to the main-story list.
void Leave() {
    // Back to the start stage, so that the next roll sets itself up afresh.
    g_staffRoll.nStage = kRollStart;
    g_generalBlock.nResumeHubList1 = 1;
    g_nSceneBank = kClosingSceneBank;
    g_nSceneIndex = kClosingSceneIndex;
    FadeToScreen(kScreenStaffRoll, kScreenEventScene);
}

// Once the credits are gone the logo rises to its place; then a key ends the roll.
void RiseEndPicture() {
    StaffRollState& s = g_staffRoll;
    // The credits are gone once their bottom edge, nStaffRollY plus the height, is at 0 or above
    // the screen. With a height of 1000 the wait ends at nStaffRollY = -1000.
    if (-s.nStaffRollY < s.nCreditsHeight) return;
    // The position falls from 240 in half pixels and stops at 4.5, whose integer part is 4, after
    // 471 steps. Keys are read here only once it has stopped.
    if (s.nEndPictureY > kStaffRollEndPictureStop) {
        s.dEndPicture -= kStep;
        s.nEndPictureY = static_cast<int>(s.dEndPicture);
    } else if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
        s.nStage = kRollLeaving;
    }
}

}  // namespace

void ResetStaffRollState() {
    std::memset(&g_staffRoll, 0, sizeof g_staffRoll);
    g_staffRoll.nStage = kRollStart;
    std::memset(g_staffRollCredits, 0, sizeof g_staffRollCredits);
    std::memset(g_staffRollCues, 0, sizeof g_staffRollCues);
}

// Halving before multiplying keeps the offset a whole number of character widths: 11 bytes in 40
// columns of 8 give 29 / 2 = 14, so 112. A text longer than the columns gives a negative offset.
int CenterOffset(int length, int width, int columns) { return (columns - length) / 2 * width; }

int StaffRollCreditsHeight(const CreditLine* lines, int count) { return LayOutCredits(lines, count, false, 0); }

// The scroll starts at 240 and turns negative on the 481st update, so an earlier press does
// nothing. Cancel does not skip.
bool CanSkipStaffRoll() {
    return g_nButtonPressed[kButtonDecide] != 0 && g_timeRecords[kTimeTrueEnding].nYear != 0 &&
           g_staffRoll.dScroll < 0;
}

void AdvanceStaffRollCue() {
    StaffRollState& s = g_staffRoll;
    s.nCueTimer = 0;
    // The last picture gets no fade-out. Leaving kRollShowing also stops the timer check, so this
    // is not called again for it.
    if (s.nCue >= kLastCue) {
        s.nStage = kRollLastCue;
        return;
    }
    g_nFadeOutRequest = 1;
    s.nStage = kRollChanging;
}

void UpdateStaffRoll() {
    StaffRollState& s = g_staffRoll;
    if (s.nStage == kRollStart) Start();
    // Moved ahead of the early returns so the credits keep scrolling during fades. The cast cuts
    // toward 0, so 0.5, 0 and -0.5 all give 0 and the text rests there for three frames instead of
    // two.
    s.dScroll -= kStep;
    s.nStaffRollY = static_cast<int>(s.dScroll);
    if (s.nStage == kRollChanging) {
        // The picture number changes only when the fade-out has finished, so the switch itself is
        // not seen.
        if (g_nFadeOutRequest == 0) {
            g_nFadeInRequest = 1;
            ++s.nCue;
            s.nStage = kRollShowing;
        }
        return;
    }
    if (g_nFadeInRequest == 1) return;
    ++s.nCueTimer;
    // Tested before the stage checks: once the stage is kRollLeaving neither branch below applies,
    // and Leave runs in this same update.
    if (CanSkipStaffRoll()) s.nStage = kRollLeaving;
    if (s.nStage == kRollShowing && s.nCueTimer >= kStaffRollCueFrames) {
        AdvanceStaffRollCue();
    } else if (s.nStage == kRollLastCue) {
        RiseEndPicture();
    }
    if (s.nStage == kRollLeaving) Leave();
}

void DrawStaffRoll() {
    const StaffRollState& s = g_staffRoll;
    if (s.nCue >= 0 && s.nCue < kStaffRollCueCount) {
        const int y = g_staffRollCues[s.nCue].nBandY;
        const SheetRegion band{kSheetBackground, {0, y, 320, y + 240}};
        // A band that would reach outside the background sheet is not drawn; the credits still
        // are.
        if (y >= 0 && y + 240 <= kSheetFiles[kSheetBackground].height) DrawRegion(0, 0, band);
    }
    DrawStaffRollCredits();
    DrawStaffRollEndPicture();
}

int DrawStaffRollCredits() { return LayOutCredits(g_staffRollCredits, kCreditLineCount, true, g_staffRoll.nStaffRollY); }

// Called on every draw; until the picture starts rising it sits at y 240, just below the visible
// screen.
void DrawStaffRollEndPicture() { DrawRegion(0, g_staffRoll.nEndPictureY, kRegionRollEndPicture); }
