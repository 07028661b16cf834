// This edition's content set: the floor records, map points (object banks), floor states,
// scene events and story messages that every new game copies into the live tables.
//
// The set is built once, on first use, by the builder functions below, one per content file.
// To add content, write a builder in a file of its own and call it from BuildContentSet in
// content/content_set.cpp.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "content/content_text.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"

const int kContentMessageCount = 1625;

struct ContentSet {
    FloorRecord floors[kMapSlots];
    EventRecord mapPoints[kMapCount][kBankObjects];
    EventRecord floorStates[kMapCount][kFloorStateCount];
    EventRecord sceneEvents[kSceneBanks][kSceneIndices];
    MessageRecord messages[kContentMessageCount];
};

// The running edition's set (built on first call, never changed afterwards).
const ContentSet& GetContentSet();

// ---- Writing messages ------------------------------------------------------------------
// Message(set, id, faceX, faceY, kind, "line", ...): up to ten lines of at most 48 bytes
// (CP932), checked when the table is compiled. faceX -1 means no portraits.
namespace content_detail {
void StoreMessage(ContentSet& set, int nId, int nFaceX, int nFaceY, int nKind,
                  std::initializer_list<const char*> lines);
}  // namespace content_detail

template <size_t... N>
void Message(ContentSet& set, int nId, int nFaceX, int nFaceY, int nKind, const char (&... lines)[N]) {
    static_assert(sizeof...(N) <= kMessageLines, "a message holds ten lines");
    CONTENT_TEXT_FITS(((N <= kMessageLineBytes) && ...), "a message line holds 48 bytes");
    content_detail::StoreMessage(set, nId, nFaceX, nFaceY, nKind, {lines...});
}

// ---- Builders, one per content file --------------------------------------------------------
// Message ids: each builder keeps to its own range, besides the ids that the game's code names.
void BuildSystemMessages(ContentSet& set);  // content/messages_system.cpp: loading tips (1200..1299)
void BuildStoryContent(ContentSet& set);    // content/story_content.cpp: scenes, story (1..199, 300..399)
void BuildMapContent(ContentSet& set);      // content/map_content.cpp: map objects, talk (400..699)
void BuildHubContent(ContentSet& set);      // content/hub_content.cpp: hub and town scenes (700..999)
void BuildStatusContent(ContentSet& set);   // content/status_content.cpp: the status screen's questions
void BuildHelpContent(ContentSet& set);     // content/help_content.cpp: help (206..215), creation (287, 288)
void BuildCampContent(ContentSet& set);     // content/camp_content.cpp: the camp menu, shops (1000..1099)
void BuildChapterContent(ContentSet& set);  // content/chapters.cpp: the chapters after the first (1325..1624)
void BuildMazeContent(ContentSet& set);
void BuildSideStories(ContentSet& set);     // content/side_stories.cpp: free scenarios, floor folk (800..899, 660..689)     // content/maze_content.cpp: the shifting floors, the exam, traps (1100..1199)
