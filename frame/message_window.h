// The game's own message window: a short notice (a caption and a text of up to two lines)
// shown over whatever is on the screen until the player closes it with decide or cancel.
// While it is up the screens below it stand still (their updates do not run, the play clock and
// the fades wait), but the frame loop goes on pumping the window's messages and drawing, so
// closing the game always works. Notices asked for while one is up wait their turn.
#pragma once

// ---- state ------------------------------------------------------------------------------------
const int kMessageWindowQueue = 4;       // notices kept at most (the one shown and those waiting)
const int kNoticeTextBytes = 128;       // text, CP932, with its end
const int kNoticeCaptionBytes = 32;
const int kNoticeLineBytes = 60;        // bytes of the text on one line of the window
void ResetMessageWindowState();

// Opens the window with the text (or queues it behind the one shown). The same notice asked for
// again while it is still shown or waiting is not repeated.
void ShowMessageWindow(const char* text, const char* caption);
// 1 while a notice is shown.
int IsMessageWindowOpen();
// The notice shown now ("" when none), for tests and the draw.
const char* MessageWindowText();
const char* MessageWindowCaption();

// The frame step's share: closes the notice on decide or cancel (and shows the next one).
void UpdateMessageWindow();
// Draws the notice over the finished frame, at full brightness.
void DrawMessageWindow();

// Splits a text into the window's lines: each at most kNoticeLineBytes bytes, never cutting a
// two-byte character, after a full stop "。" where one falls on the line. The count of lines
// (at most `maxLines`; a longer text is cut).
int SplitMessageLines(const char* text, char (*lines)[kNoticeLineBytes + 1], int maxLines);
