// A scratch working directory for tests that write saves or records: the game writes under
// "material/Data/" of the working directory, so each test moves into a folder of its own whose
// material/ links to the real material's folders, and goes back when done.
#pragma once

#include <string>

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

}  // namespace harness
