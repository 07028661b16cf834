#include "content/content_set.h"

#include <cstring>
#include <new>

#include "content/floors.h"
#include "content/kings_road.h"

namespace content_detail {

void StoreMessage(ContentSet& set, int nId, int nFaceX, int nFaceY, int nKind,
                  std::initializer_list<const char*> lines) {
    if (nId < 0 || nId >= kContentMessageCount) return;
    MessageRecord& m = set.messages[nId];
    std::memset(&m, 0, sizeof(m));
    m.nId = nId;
    m.nFaceX = nFaceX;
    m.nFaceY = nFaceY;
    m.nKind = nKind;
    int i = 0;
    for (const char* line : lines) {
        if (i >= kMessageLines) break;
        std::strncpy(m.szLines[i], line, kMessageLineBytes - 1);
        ++i;
    }
    m.nLineCount = i;
}

}  // namespace content_detail

namespace {

void BuildContentSet(ContentSet& set) {
    std::memset(&set, 0, sizeof(set));
    for (int i = 0; i < kContentMessageCount; ++i) {
        set.messages[i].nId = i;
        set.messages[i].nFaceX = -1;
    }
    std::memcpy(set.floors, FixedFloorRecords(), sizeof(set.floors));
    BuildSystemMessages(set);
    BuildStoryContent(set);
    BuildMapContent(set);
    BuildHubContent(set);
    BuildStatusContent(set);
    BuildHelpContent(set);
    BuildCampContent(set);
    BuildChapterContent(set);  // after the hub: it writes the chapters' entries
    BuildMazeContent(set);  // after the hub: it gives the guild's scene its desk
    BuildKingsRoad(set);    // after the chapters: the road below the sealed throne
    BuildSideStories(set);  // after the maps: it adds people and chests to them
}

}  // namespace

const ContentSet& GetContentSet() {
    // Built in static storage on first use; a new game only copies from it.
    alignas(ContentSet) static unsigned char storage[sizeof(ContentSet)];
    static ContentSet* set = [] {
        ContentSet* s = new (storage) ContentSet;
        BuildContentSet(*s);
        return s;
    }();
    return *set;
}
