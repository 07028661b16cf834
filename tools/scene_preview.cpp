// Starts the game at a scene of the story instead of at the title, to look at a scene and the
// screens it leads to (the last scene runs on into the staff roll and the closing scene).
// Usage, from the build folder: tools/scene_preview <bank> <index>
#include <cstdio>
#include <cstdlib>

#include "event/event_record.h"
#include "event/event_scene.h"
#include "frame/frame_step.h"
#include "frame/startup.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: scene_preview <bank> <index>\n");
        return 2;
    }
    const int bank = std::atoi(argv[1]), index = std::atoi(argv[2]);
    if (!IsSceneEvent(bank, index)) {
        std::fprintf(stderr, "scene_preview: no scene [%d][%d]\n", bank, index);
        return 2;
    }
    if (StartUp() != 0) return -1;
    // As the end of a fade into the event scene leaves it.
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nSceneBank = bank;
    g_nSceneIndex = index;
    ActivateScreen(kScreenEventScene);
    RunFrameLoop();
    ShutDown();
    return 0;
}
