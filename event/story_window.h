// The story window: messages typed out over whatever screen is active, with speaker
// portraits, captions, ten-line pages with ruby, and the choices that end a message step.
// Whoever opens it sets its active flag (g_nScreenActive[kScreenStoryWindow]) and waits until
// the window clears it again.
#pragma once

#include "event/event_record.h"

const int kStoryWorkBytes = 61;  // shown, ruby and work lines
const int kStoryLineText = 48;   // bytes of text a line buffer holds
const int kYesNoMessage = 289;   // "はい" / "いいえ" of a direct question
const int kKeyOptionsMessage = 293;    // options of the key question: always a choice
const int kSkillOptionsMessage = 295;  // options of the skill question: always a choice

struct PortraitSlot {
    int nX;
    int nY;
    int nFaceX;
    int nFaceY;
    int nLit;
    int nOccupied;
};

// ---- Story window state -----------------------------------------------------------------------
// 0 start, 1 typing and paging, 2 choice, 3 label search, 10 direct yes/no.
extern int g_nStoryState;
extern int g_nStoryMessage;    // the message shown
extern int g_nStoryStep;       // its 1-based index in the running message step
extern int g_nStoryPageLine;   // the page's first line: 0, 3, 6, 9 (kind 2: 0)
extern int g_nStoryLine;       // the line being typed within the page
extern int g_nStoryPageDone;
extern int g_storyVisible[kMessageLines];  // visible bytes per line
extern char g_storyShown[kMessageLines][kStoryWorkBytes];
extern char g_storyShownRuby[kMessageLines][kStoryWorkBytes];
extern char g_storyBaseWork[kMessageLines][kStoryWorkBytes];
extern char g_storyRubyWork[kMessageLines][kStoryWorkBytes];
extern int g_storyHasRuby[kMessageLines];
extern char g_storyFirstLine[kMessageLineBytes];  // kind 10: item name + line 0
extern char g_storyKeyLine[kMessageLineBytes];    // chest: line 0 with the key's name
extern char g_storyCountLine[kMessageLineBytes];  // chest: "name : 残り n 個"
extern char g_storyNameLine[kMessageLineBytes];   // kind 9 work line
extern int g_nStoryCursor;     // choice cursor 0..2
extern int g_nStoryLabel;      // label sought in state 3 (-10, -11, -12), 0 none

extern int g_nDirectMessage;    // 1: a direct question is being asked
extern int g_nDirectMessageId;  // its first message
extern int g_nYesNoCursor;      // the answer: 0 はい, 1 いいえ

// The locked-chest question: 0 none, 1 use a key item, 2 open by skill.
extern int g_nItemMessageMode;
extern int g_nChestKeyItem;
extern int g_nChestKeyCount;
extern char g_itemNameText[kMessageLineBytes];  // the item last given by a script

// Page input is ignored until the count (raised each frame) reaches the wait.
extern int g_nStoryShowWait;
extern int nStoryShowWaitCount;

extern PortraitSlot g_portraitSlots[2];  // left (2, 111), right (254, 111)

// The window closed and empty: state 0, no question, no chest, no item name, no wait, no
// portraits. Its flag is the screen's (frame/frame_step.h).
void ResetStoryWindowState();

void UpdateStoryWindow();
void DrawStoryWindow();
// Draws the last page of a message in the window, fully shown, with the portraits the window
// last held: for a screen that keeps the question in view while the player answers it.
void DrawStoryLastPage(int message);

// Moves the NUL-terminated tail at pos by delta bytes; returns pos + delta.
char* ShiftStringTail(char* pos, int delta);
// Replaces every token in text (a line buffer of 49 bytes) left to right, going on after each
// replacement. A result longer than 48 bytes is cut at the last whole character.
void ReplaceAllText(char* text, const char* token, const char* replacement);
// Cuts a CP932 text to at most maxBytes bytes without splitting a two-byte character.
void CutWholeCharacters(char* text, int maxBytes);
void ClearStoryLines();
void SelectSpeakerPortraits();
void SplitRubyLine(int line);
// The ruby split of one message line (49 bytes read): the base text and the ruby line, each
// up to 61 bytes with the NUL. Returns 1 when the line has a ruby group.
int SplitRubyText(const char* src, char* base, char* ruby);
// Opens the window on the running slot's message step (sets its flag); the caller waits until
// the flag is clear again.
void OpenStoryWindow();
// Closes the window (state 0, the speaker's facing restored, flag cleared).
void CloseStoryWindow();

// A screen's own message: writes a one-message step (show, the message, end of list) at the
// start of slot 0's script, makes slot 0 the running slot with its cursor on that step and
// opens the window. The screen waits until the window's flag is clear again.
void StartMessageEvent(int message);
// After such a message: slot 0's cursor back to 0, the step's words cleared, no talk running.
void ClearMessageEvent();
