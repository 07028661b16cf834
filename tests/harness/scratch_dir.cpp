#include "tests/harness/scratch_dir.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace harness {

namespace fs = std::filesystem;

ScratchWorkingDir::ScratchWorkingDir(const std::string& name) {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec) return;
    previous_ = here.string();
    fs::path dir = here / "scratch" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "material", ec);
    if (ec) return;
    // Everything of the real material but its saves.
    if (fs::is_directory(here / "material")) {
        for (const fs::directory_entry& e : fs::directory_iterator(here / "material", ec)) {
            if (e.path().filename() == "Data") continue;
            fs::create_directory_symlink(fs::absolute(e.path()), dir / "material" / e.path().filename(), ec);
        }
    }
    fs::current_path(dir, ec);
    if (ec) return;
    path_ = dir.string();
    ok_ = true;
}

ScratchWorkingDir::~ScratchWorkingDir() {
    std::error_code ec;
    if (previous_.empty()) return;
    fs::current_path(previous_, ec);
    if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace harness
