// The test programs' main. Every test program runs in a scratch working folder of its own,
// scratch/<program>-<pid> below the folder it was started in (the build folder under ctest),
// whose material/ links to the real material's folders but for the player's saves and records
// (material/Data) and the previous edition's saves (material/Convert). So whatever a test saves,
// stamps or sets (the settings file goes beside the working folder the game starts in) lands
// there, never in the player's own files; the folder goes when the program ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/harness/scratch_dir.h"

namespace {
// Static, so that it also goes when a test ends the program with exit() (a death test's child
// runs the program again, from the folder the parent was started in).
std::unique_ptr<harness::ScratchWorkingDir> s_scratch;
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string program = argc > 0 ? argv[0] : "test";
    program = program.substr(program.find_last_of('/') + 1);
    s_scratch = std::make_unique<harness::ScratchWorkingDir>(program);
    if (!s_scratch->ok()) {
        std::fprintf(stderr, "%s: cannot make a scratch working folder\n", program.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
