// The story window with a portrait: a frame that types (two bytes a frame on long lines, the
// message started again whenever its page is done, its lines turned by a character each time
// so that every page is text not seen before) against a frame of a page once it is typed out.
#include <cstring>

#include "bench/frame_scenes.h"
#include "content/script_words.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"

namespace {

const int kBenchMessage = kMessageCount - 1;
int s_turn = 0;  // characters the lines are turned by

// The line turned left by `turn` two-byte characters.
void Turned(char* out, const char* line, int turn) {
    const size_t n = std::strlen(line);
    const size_t at = (2 * static_cast<size_t>(turn)) % n;
    std::memcpy(out, line + at, n - at);
    std::memcpy(out + (n - at), line, at);
    out[n] = '\0';
}

void Open() {
    MessageRecord& m = g_messages[kBenchMessage];
    std::memset(&m, 0, sizeof m);
    m.nId = kBenchMessage;
    m.nFaceX = 0;
    m.nFaceY = 0;
    m.nKind = 0;
    const char* lines[] = {
        "霧の向こうで、古い鐘がひとつ鳴った、石畳は",
        "まだ夜露にぬれていて、靴音が大きく響く",
        "リゼルは地図を広げ、指で迷宮の入口をなぞった",
    };
    for (const char* line : lines) Turned(m.szLines[m.nLineCount++], line, s_turn);
    ++s_turn;
    SetScript(g_objects[0], {kMessage, kBenchMessage, kMessageEnd});
    g_nEventSlot = 0;
    g_nEventPc = 0;
    g_nStoryState = 0;
    g_nScreenActive[kScreenStoryWindow] = 1;
}

void EnterTyping() {
    BenchNewGame();
    s_turn = 0;
    Open();
}

void StepTyping(int) {
    if (g_nStoryPageDone) Open();
}

void EnterStill() {
    BenchNewGame();
    s_turn = 0;
    Open();
    for (int i = 0; i < 200 && !g_nStoryPageDone; ++i) RunGameFrame();
}

}  // namespace

FRAME_SCENE(story_typing, "the story window typing", 0, "story_still", EnterTyping, StepTyping);
FRAME_SCENE(story_still, "the story window, page typed out", 3.0, nullptr, EnterStill, nullptr);
