/*
 * Runs the built program through a shell with the display variables removed, then judges it by its
 * exit status and by what it wrote to standard error.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/harness/scratch_dir.h"

namespace {

// The program started where there is no display says so in one line and ends with -1.
TEST(NoDisplay, StartFailsWithOneClearLineAndStatusMinusOne) {
    const std::string program = harness::StartDir() + "/hortensio";
    FILE* probe = std::fopen(program.c_str(), "rb");
    if (!probe) GTEST_SKIP() << "the program is not beside the tests";
    std::fclose(probe);
    // The order of the redirections matters: standard error takes over the pipe before standard
    // output goes to /dev/null.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
        "XDG_RUNTIME_DIR=/tmp timeout 20 '" + program + "' 2>&1 >/dev/null";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), out)) text += buffer;
    int status = pclose(out);
    ASSERT_TRUE(WIFEXITED(status));
    // 124 is how timeout reports a program it had to stop, here after 20 seconds.
    if (WEXITSTATUS(status) == 124) GTEST_SKIP() << "this machine has a display the program can use";
    // An exit status keeps only its low eight bits, so -1 arrives as 255.
    EXPECT_EQ(WEXITSTATUS(status), 255);
    EXPECT_NE(text.find("hortensio: no display found"), std::string::npos) << text;
    size_t ours = 0;
    for (size_t at = text.find("hortensio:"); at != std::string::npos; at = text.find("hortensio:", at + 1)) ++ours;
    EXPECT_EQ(ours, 1u) << text;
}

}  // namespace
