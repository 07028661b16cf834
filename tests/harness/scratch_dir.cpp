/*
 * Moves the process into a folder of its own and back, reads and writes whole files, and copies
 * the live game's state out as bytes that a test can compare. The working directory belongs to the
 * whole process, so nested folders must be left in the reverse order of their making. Whether the
 * move worked shows in ok().
 */
#include "tests/harness/scratch_dir.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"

namespace harness {

namespace fs = std::filesystem;

namespace {
std::string s_startDir;
}  // namespace

const std::string& StartDir() { return s_startDir; }

ScratchWorkingDir::ScratchWorkingDir(const std::string& name) {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec) return;
    previous_ = here.string();
    // Only the first folder made sets this, so later ones leave the start folder as it was.
    if (s_startDir.empty()) s_startDir = previous_;
    fs::path dir = here / "scratch" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "material", ec);
    if (ec) return;
    // Everything of the real material but its saves and records, and the previous edition's
    // saves that a conversion reads.
    if (fs::is_directory(here / "material")) {
        for (const fs::directory_entry& e : fs::directory_iterator(here / "material", ec)) {
            // Were Data linked too, saves written under material/Data would land in the real
            // folder.
            if (e.path().filename() == "Data" || e.path().filename() == "Convert") continue;
            // Absolute, because a relative link target is looked up from the folder that holds the
            // link.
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
    // Leaves the folder before deleting it. remove_all deletes the links themselves, not the
    // material they point to.
    fs::current_path(previous_, ec);
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::vector<unsigned char> FileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> LiveBlocks(int blocks, bool withoutClock) {
    std::vector<unsigned char> out;
    auto add = [&out](const void* p, size_t n) {
        // An offset rather than a pointer, since the resize may move the bytes.
        const size_t at = out.size();
        out.resize(at + n);
        std::memcpy(out.data() + at, p, n);
    };
    add(g_roster, sizeof g_roster);
    add(g_inventory, sizeof g_inventory);
    // A copy, so that zeroing the clock leaves the live game's play time alone.
    GeneralBlock general = g_generalBlock;
    if (withoutClock) general.nPlayFrames = general.nPlaySeconds = general.nPlayMinutes = general.nPlayHours = 0;
    add(&general, sizeof general);
    if (blocks < 5) return out;
    add(g_floorStates, sizeof g_floorStates);
    add(&g_progressTables, sizeof g_progressTables);
    return out;
}

}  // namespace harness
