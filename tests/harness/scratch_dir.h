// A scratch working directory for tests that write saves or records: the game writes under
// "material/Data/" of the working directory, so each test moves into a folder of its own whose
// material/ links to the real material's folders, and goes back when done.
#pragma once

#include <string>
#include <vector>

namespace harness {

class ScratchWorkingDir {
public:
    // Creates <working dir>/scratch/<name>-<pid> and moves into it.
    explicit ScratchWorkingDir(const std::string& name);
    // Moves back and removes the folder with everything written in it.
    ~ScratchWorkingDir();
    ScratchWorkingDir(const ScratchWorkingDir&) = delete;
    ScratchWorkingDir& operator=(const ScratchWorkingDir&) = delete;

    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
    bool ok_ = false;
};

// The folder the test program was started in (the build folder under ctest), before its main
// moved it into a scratch folder of its own (tests/harness/test_main.cpp): where the program and
// the test programs are.
const std::string& StartDir();

// A whole file's bytes (empty when it cannot be read), and a file written whole, its folders
// made on the way.
std::vector<unsigned char> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// The saved blocks of the live game as one byte image: `blocks` 3 (roster, inventory, progress
// block) or 5 (also the floor states and the progress tables). With `withoutClock`, the play
// time words of the progress block (which run every frame) read as 0.
std::vector<unsigned char> LiveBlocks(int blocks = 5, bool withoutClock = false);

}  // namespace harness
