#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/general_block.h"
#include "frame/frame_step.h"
#include "frame/message_window.h"
#include "frame/startup.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"
#include "tests/harness/temp_files.h"

namespace {

TEST(StartUp, StagesRunInOrderAndEndOnTheTitleMenu) {
    ASSERT_TRUE(harness::StartGame());
    // The values each loading frame showed: the stages in their order (0, 1, 2, 3, 40, 50, 90,
    // 96, 97, 98, 99) with the loaders' own steps between them, from 1 to 100.
    std::vector<int> expected = {1, 2, 3, 10, 20, 30, 36, 37, 38, 39, 40, 40, 41, 42, 45, 46, 47, 50};
    for (int v = 52; v <= 88; v += 2) expected.push_back(v);
    expected.push_back(90);
    expected.push_back(96);
    expected.push_back(97);
    expected.push_back(98);
    std::vector<int> shown;
    for (int v : harness::LoadingProgressShown()) {
        if (v != 98 || shown.empty() || shown.back() != 98) shown.push_back(v);  // sheets load at 98
    }
    expected.push_back(99);
    expected.push_back(100);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(g_nLoadProgress, 100);
    EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 1);
    EXPECT_EQ(g_nHighResolution, 1);
    EXPECT_GE(g_nLoadingTip, 0);
    EXPECT_LT(g_nLoadingTip, 8);
    EXPECT_GE(g_nLoadingFont, 0);
}

TEST(StartUp, TheWindowCarriesTheTitleWhichFitsItsBuffer) {
    ASSERT_TRUE(harness::StartGame());
    EXPECT_EQ(harness::ToUtf8(KitGetWindowTitle()), u8"ホルテンシオ Ver.1.02.");
    EXPECT_LT(std::strlen(BuildWindowTitle()), 52u);
}

// The bar's filled width for a progress value, read from the drawn boxes.
int BarWidth(int progress) {
    KitTraceClear();
    g_nLoadProgress = progress;
    DrawLoadingBar(g_nLoadingFont);
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind == kTraceBox && e.color == KitMakeColor(128, 0, 127)) return e.w;
    }
    return -1;
}

TEST(LoadingScreen, BarWidthsFollowTheProgress) {
    ASSERT_TRUE(harness::StartGame());
    struct Case {
        int progress, width;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 6}, Case{50, 300}, Case{99, 594}, Case{100, 600}}) {
        EXPECT_EQ(BarWidth(c.progress), c.width) << c.progress;
    }
    g_nLoadProgress = 100;
}

TEST(LoadingScreen, DrawsTheCaptionGreyTrackAndBarInPixels) {
    harness::Pictures pictures;
    ASSERT_TRUE(harness::StartGame());
    KitTraceClear();
    KitClearScreen(nullptr);
    g_nLoadProgress = 50;
    DrawLoadingBar(g_nLoadingFont);
    g_nLoadProgress = 100;
    EXPECT_EQ(harness::PixelAt(25, 450), 0x80007Fu);   // bar
    EXPECT_EQ(harness::PixelAt(330, 450), 0x808080u);  // grey track past the bar
    EXPECT_EQ(harness::PixelAt(25, 460), 0x000000u);   // below it
    EXPECT_TRUE(harness::Drew("Now Loading ..."));
    // The caption leaves white pixels in its box.
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    bool white = false;
    for (int y = 416; y < 440 && !white; ++y)
        for (int x = 472; x < 640 && !white; ++x) white = px[static_cast<size_t>(y) * 640 + x] == 0xFFFFFFu;
    EXPECT_TRUE(white);
}

TEST(LoadingScreen, ShowsTheTipLines) {
    ASSERT_TRUE(harness::StartGame());
    for (int tip = 0; tip < 8; ++tip) {
        KitTraceClear();
        DrawLoadingTip(g_nLoadingFont, tip);
        std::vector<std::string> texts = harness::DrawnTexts();
        ASSERT_FALSE(texts.empty()) << tip;
        EXPECT_EQ(texts[0].rfind(u8"【ヒント】", 0), 0u) << tip;
        EXPECT_EQ(KitTraceEntries()[0].x, 32);
        EXPECT_EQ(KitTraceEntries()[0].y, 32);
    }
}

TEST(FramePacing, SleepsWhatIsLeftOf16msAndNeverMore) {
    KitTestUseFakeClock(1);
    WaitFrame();  // settle the stored reading
    struct Case {
        int workMs, expectedSleep;
    };
    for (const Case& c : {Case{0, 16}, Case{5, 11}, Case{15, 1}, Case{16, 0}, Case{40, 0}}) {
        int before = KitTestSleptMilliseconds();
        KitTestAdvanceClock(c.workMs);
        WaitFrame();
        EXPECT_EQ(KitTestSleptMilliseconds() - before, c.expectedSleep) << c.workMs;
    }
    // A counter that jumped backwards (an elapsed time that wraps) sleeps no more than 16 ms.
    KitTestAdvanceClock(-1000);
    int before = KitTestSleptMilliseconds();
    WaitFrame();
    EXPECT_LE(KitTestSleptMilliseconds() - before, 16);
    KitTestUseFakeClock(0);
}

// True once this process catches SIGTERM (the kit listens for it once it has started).
bool CatchesSigterm() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 7, "SigCgt:") != 0) continue;
        unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
        return ((mask >> (SIGTERM - 1)) & 1) != 0;
    }
    return false;
}

// SIGTERM (or a closed window) while loading ends the program at the next loading frame with
// status 0. The child runs the whole program from the start; a second thread sends the signal
// as soon as the kit listens for it, long before the loading is done.
TEST(StartUp, AQuitWhileLoadingEndsTheProgramAtOnceWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::thread([] {
                while (!CatchesSigterm()) usleep(1000);
                kill(getpid(), SIGTERM);
            }).detach();
            const int result = GameMain();
            // Only reached when the loading ran to its end: the quit came too late.
            std::exit(result == 0 ? 7 : 8);
        },
        ::testing::ExitedWithCode(0), "");
}

// The message that once opened a box of the system (which stopped the frame loop until it was
// closed, so that neither the window's close button nor SIGTERM could end the game) is the
// game's own window now: with it up, SIGTERM ends the program within a second. The child runs
// the whole program where the map file is missing, so that the window is up when the loading
// is done; a second thread sends the signal a moment after that.
TEST(StartUp, AQuitWithTheMessageWindowUpEndsTheProgramWithinASecond) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            namespace fs = std::filesystem;
            alarm(30);  // a window that never lets go fails the test instead of hanging it
            auto* scratch = new harness::ScratchWorkingDir("quit-under-window");
            if (!scratch->ok()) std::exit(5);
            const fs::path realEtc = fs::read_symlink("material/etc");
            fs::remove("material/etc");
            fs::create_directory("material/etc");
            for (const fs::directory_entry& e : fs::directory_iterator(realEtc))
                if (e.path().filename() != "Map")
                    fs::create_directory_symlink(e.path(), "material/etc" / e.path().filename());
            static std::atomic<long long> sentAt{0};
            std::thread([] {
                while (!(g_nLoadProgress >= 100 && IsMessageWindowOpen())) usleep(1000);
                usleep(300 * 1000);  // frames run with the window up
                sentAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
                kill(getpid(), SIGTERM);
            }).detach();
            auto nowMs = [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            };
            // GameMain's steps one by one, so that the end of the frame loop (the moment the
            // game stops answering) is timed apart from the release of every picture and
            // sound after it, which a sanitizer build on a busy machine makes slow.
            if (StartUp() != 0) std::exit(6);
            RunFrameLoop();
            const long long loopEnded = nowMs();
            ShutDown();
            const long long exited = nowMs();
            delete scratch;
            if (sentAt == 0) std::exit(7);  // ended before the signal came
            if (loopEnded - sentAt >= 1000) std::exit(9);
            std::exit(exited - sentAt < 10000 ? 0 : 10);
        },
        ::testing::ExitedWithCode(0), "MapDataYKT");
}

// Started where there is no material, the program says what to do in one line and ends.
TEST(StartUp, NoMaterialFolderIsOneLineAndAFailedStatus) {
    const std::string program = harness::StartDir() + "/hortensio";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not beside the tests";
    harness::TempDir dir;
    const std::string command = "cd '" + dir.Path() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 '" +
                                program + "' 2>&1 >/dev/null";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = pclose(out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(text.find("hortensio: there is no material folder in " + dir.Path()), 0u) << text;
    EXPECT_NE(text.find("cmake --build build"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
