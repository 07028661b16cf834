// The help screen: the guild's archivist rudu greets the party in the story window and offers a
// list of eight topics; a chosen topic is first told in her own words, then shown as a page of
// twelve lines. A farewell ends the visit and the camp menu comes back. The screen plays music
// of its own.
#pragma once

const int kHelpTopicCount = 8;
const int kHelpLastTopic = kHelpTopicCount - 1;
const int kHelpTitleBytes = 61;
const int kHelpLines = 12;
const int kHelpLineBytes = 81;
const int kHelpGreetingMessage = 206;
const int kHelpFarewellMessage = 207;

// A topic: its title, the twelve lines of its page, and the story message rudu tells first.
struct HelpTopicRecord {
    char szTitle[kHelpTitleBytes];
    char szLines[kHelpLines][kHelpLineBytes];
    int nMessage;
};

// The compiled-in topics (content/help_topics.cpp).
extern const HelpTopicRecord* const g_helpTopics;

enum HelpState {
    kHelpEnter = 0,
    kHelpFadeIn = 10,
    kHelpGreeting = 20,
    kHelpList = 30,
    kHelpTopicMessage = 40,
    kHelpPage = 50,
    kHelpFarewell = 60,
};

// ---- Help screen state ----------------------------------------------------------------------
extern int g_nHelpState;
extern int g_nHelpTopic;  // the list cursor 0..7, kept between visits

// State 0 and the cursor on the first topic.
void ResetHelpState();

void UpdateHelp();
void DrawHelp();
