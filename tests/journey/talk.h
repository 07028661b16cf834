// Talking to what the party faces on the real game loop, shared by the journeys on the floors.
#pragma once

#include <string>
#include <vector>

#include "dungeon/dungeon.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/harness/harness.h"

namespace journey {

// Talks to what the party faces and pages through the window with the decide key (a question
// is answered with its first choice). Returns the texts drawn while the window was open; with a
// shot name, the first page is saved as that frame.
inline std::vector<std::string> TalkThrough(const std::string& shot = "") {
    std::vector<std::string> seen;
    harness::RunFrames(22);  // a key press counts again only after the button repeat
    harness::Tap(kKeyZ, 22);
    for (int i = 0; i < 60 && (g_nTalkPending == 1 || g_nScreenActive[kScreenStoryWindow] == 1); ++i) {
        for (int f = 0; f < 40; ++f) {
            harness::RunFrame();
            if (g_nScreenActive[kScreenStoryWindow] == 1 && (g_nStoryPageDone == 1 || g_nStoryState == 2)) break;
        }
        for (const std::string& t : harness::DrawnTexts()) seen.push_back(t);
        if (i == 0 && !shot.empty()) harness::SaveShot(shot);
        harness::Tap(kKeyZ, 22);
    }
    harness::RunFrames(3);
    return seen;
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace journey
