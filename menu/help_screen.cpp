/*
 * Runs the help screen as a chain of states: UpdateHelp takes one step per call by g_nHelpState,
 * and DrawHelp reads the same state to choose between the list, the page or the bare background.
 * Each message is started in one state and waited for in the next, which clears it once the story
 * window has closed. From the list, a topic goes through its message and page back to the list,
 * while cancel leads through the farewell to the camp menu.
 */
#include "menu/help_screen.h"

#include "event/event_scene.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"

int g_nHelpState = kHelpEnter;
int g_nHelpTopic = 0;

namespace {

const int kCursorAnimation = 2;  // the menus' cursor blink of set A
const int kPanelAlpha = 156;

bool StoryWindowOpen() { return g_nScreenActive[kScreenStoryWindow] != 0; }

// Both the message and the page read the table through here, so a cursor outside 0..7 is first put
// back to 0.
const HelpTopicRecord& ChosenTopic() {
    if (g_nHelpTopic < 0 || g_nHelpTopic > kHelpLastTopic) g_nHelpTopic = 0;
    return g_helpTopics[g_nHelpTopic];
}

void UpdateList() {
    if (g_nButtonPressed[kButtonDecide]) {
        PlaySe(kSeDecide);
        StartMessageEvent(ChosenTopic().nMessage);
        g_nHelpState = kHelpTopicMessage;
    } else if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        StartMessageEvent(kHelpFarewellMessage);
        g_nHelpState = kHelpFarewell;
    } else {
        g_nHelpTopic = MoveCursorVertical(g_nHelpTopic, 0, kHelpLastTopic, kSeCursor);
    }
}

void DrawList(int cell) {
    DrawRegionBlend(8, 8, kRegionHelpListPanel, 1, kPanelAlpha);
    DrawRegion(12, 15 + 14 * g_nHelpTopic, Shifted(kRegionHelpCursor, kRegionHelpCursor.Width() * cell, 0));
    for (int i = 0; i < kHelpTopicCount; ++i)
        DrawShadowedText(g_nFont10, 22, 12 + 14 * i, g_helpTopics[i].szTitle, 255, 255, 255);
}

void DrawPage() {
    const HelpTopicRecord& topic = ChosenTopic();
    DrawRegionBlend(8, 8, kRegionHelpPagePanel, 1, kPanelAlpha);
    // Centred by its length in bytes.
    int length = 0;
    while (length < kHelpTitleBytes - 1 && topic.szTitle[length] != '\0') ++length;
    // Half the spare bytes of a 44-byte line, 6 pixels each: a 20-byte title starts at 12 * 6 =
    // 72, and one of 21 bytes at 11 * 6 = 66 because the division drops the half.
    DrawShadowedText(g_nFontFace16, (44 - length) / 2 * 6, 12, topic.szTitle, 255, 255, 255);
    for (int k = 0; k < kHelpLines; ++k) DrawShadowedText(g_nFont10, 22, 42 + 14 * k, topic.szLines[k], 255, 255, 255);
}

}  // namespace

void ResetHelpState() {
    g_nHelpState = kHelpEnter;
    g_nHelpTopic = 0;
}

void UpdateHelp() {
    switch (g_nHelpState) {
        case kHelpEnter:
            StopMusic();
            PlayMp3(kMp3Help);
            g_nFadeInRequest = 1;
            g_nHelpState = kHelpFadeIn;
            break;
        case kHelpFadeIn:
            // The greeting must wait here until the request is no longer 1.
            if (g_nFadeInRequest == 1) break;
            StartMessageEvent(kHelpGreetingMessage);
            g_nHelpState = kHelpGreeting;
            break;
        case kHelpGreeting:
            if (StoryWindowOpen()) break;
            ClearMessageEvent();
            g_nHelpState = kHelpList;
            break;
        case kHelpList:
            UpdateList();
            break;
        case kHelpTopicMessage:
            if (StoryWindowOpen()) break;
            ClearMessageEvent();
            PlaySe(kSePageOpen);
            g_nHelpState = kHelpPage;
            break;
        case kHelpPage:
            if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
                PlaySe(kSePageClose);
                // The topic is left as it is, so the list reopens on the row just read.
                g_nHelpState = kHelpList;
            }
            break;
        case kHelpFarewell:
            if (StoryWindowOpen()) break;
            ClearMessageEvent();
            StopMusic();
            FadeToScreen(kScreenHelp, kScreenCampMenu);
            g_nSceneState = 0;
            g_nHelpState = kHelpEnter;
            break;
        default:
            g_nHelpState = kHelpEnter;
            break;
    }
}

void DrawHelp() {
    DrawRegion(0, 0, kRegionHelpBackground);
    AnimationRecord* blink = &g_menuAnimations[kCursorAnimation];
    // Advances on every draw, whether or not the list is showing.
    AdvanceAnimation(blink);
    if (g_nHelpState == kHelpList) DrawList(blink->cell);
    if (g_nHelpState == kHelpPage) DrawPage();
}
