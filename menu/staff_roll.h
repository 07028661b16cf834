// The staff roll, played at the end of the story (script command -9999 switches to it without a
// fade): full-screen pictures of the journey change with fades while the credits scroll up over
// them; then the title's logo rises and stops, and a key leads into the closing scene. A player
// who has finished the game before may cut it short.
#pragma once

#include "content/credits.h"

enum StaffRollStage {
    kRollStart = 0,
    kRollShowing = 1,    // a picture shows
    kRollChanging = 3,   // fading out to the next picture
    kRollLastCue = 4,    // the last picture stays; the logo rises once the credits are gone
    kRollLeaving = 5,
};
const int kStaffRollCueFrames = 300;  // each picture stays this long after its fade-in
const int kStaffRollEndPictureStop = 4;

// ---- Staff roll state -------------------------------------------------------------------------
struct StaffRollState {
    int nStage;           // StaffRollStage
    int nCue;             // the picture shown, 0..20
    int nCueTimer;        // frames since the picture's fade-in ended
    double dScroll;       // the credits' position, falling by half a pixel a frame
    int nStaffRollY;      // its integer part
    double dEndPicture;   // the logo's position
    int nEndPictureY;     // its integer part
    int nCreditsHeight;   // the height of all the credits
};
extern StaffRollState g_staffRoll;
// The working copies the roll reads, made when it starts.
extern CreditLine g_staffRollCredits[kCreditLineCount];
extern StaffRollCue g_staffRollCues[kStaffRollCueCount];

void ResetStaffRollState();

void UpdateStaffRoll();
void DrawStaffRoll();
// Draws the credits at the scroll position; returns their height.
int DrawStaffRollCredits();
void DrawStaffRollEndPicture();
// The height the credits take, by the same layout as their drawing.
int StaffRollCreditsHeight(const CreditLine* lines, int count);
// Ends the current picture: the next one, or the last one stays.
void AdvanceStaffRollCue();
// Decide pressed, the game finished before (the true ending is dated) and the credits started.
bool CanSkipStaffRoll();
// (columns - length) / 2 * width, the halving toward 0.
int CenterOffset(int length, int width, int columns);
