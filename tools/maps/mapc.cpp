// Map compiler: turns the text maps of content/maps/ into the dungeon map file, 50 pages of
// 60 rows x 80 columns of little-endian 32-bit tile codes.
//
// A map file:
//   # comment
//   page 2                  map slot 0..49
//   legend . 140            a grid character and its tile code (repeatable)
//   grid                    the rows follow, up to 60 of up to 80 characters
//   ####....
// Cells beyond a row's end and rows beyond the grid are 0 (nothing, a wall). Pages no file
// names are all 0.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kPages = 50;
const int kRows = 60;
const int kCols = 80;

bool Fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    return false;
}

bool CompileFile(const std::string& file, std::vector<int32_t>& pages, std::vector<bool>& used) {
    std::ifstream in(file);
    if (!in) return Fail(file, 0, "cannot open");
    std::map<char, int32_t> legend;
    int page = -1;
    bool inGrid = false;
    int row = 0;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (inGrid) {
            if (row >= kRows) return Fail(file, lineNo, "more than 60 rows");
            if (static_cast<int>(line.size()) > kCols) return Fail(file, lineNo, "row longer than 80");
            for (size_t c = 0; c < line.size(); ++c) {
                auto it = legend.find(line[c]);
                if (it == legend.end())
                    return Fail(file, lineNo, std::string("no legend for '") + line[c] + "'");
                pages[static_cast<size_t>(page) * kRows * kCols + static_cast<size_t>(row) * kCols + c] =
                    it->second;
            }
            ++row;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "page") {
            if (!(words >> page) || page < 0 || page >= kPages) return Fail(file, lineNo, "bad page");
            if (used[static_cast<size_t>(page)]) return Fail(file, lineNo, "page given twice");
            used[static_cast<size_t>(page)] = true;
        } else if (keyword == "legend") {
            std::string ch;
            long code = 0;
            if (!(words >> ch >> code) || ch.size() != 1) return Fail(file, lineNo, "bad legend");
            if (code < -1 || code >= 7500) return Fail(file, lineNo, "tile code out of range");
            legend[ch[0]] = static_cast<int32_t>(code);
        } else if (keyword == "legend-space") {
            long code = 0;
            if (!(words >> code) || code < -1 || code >= 7500) return Fail(file, lineNo, "bad legend");
            legend[' '] = static_cast<int32_t>(code);
        } else if (keyword == "grid") {
            if (page < 0) return Fail(file, lineNo, "grid before page");
            inGrid = true;
        } else if (keyword == "name") {
            // A label for people reading the file.
        } else {
            return Fail(file, lineNo, "unknown keyword " + keyword);
        }
    }
    if (!inGrid) return Fail(file, lineNo, "no grid");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapc OUTPUT [MAP...]\n");
        return 2;
    }
    std::vector<int32_t> pages(static_cast<size_t>(kPages) * kRows * kCols, 0);
    std::vector<bool> used(kPages, false);
    for (int i = 2; i < argc; ++i) {
        if (!CompileFile(argv[i], pages, used)) return 1;
    }
    std::vector<unsigned char> bytes(pages.size() * 4);
    for (size_t i = 0; i < pages.size(); ++i) {
        uint32_t v = static_cast<uint32_t>(pages[i]);
        bytes[4 * i] = static_cast<unsigned char>(v);
        bytes[4 * i + 1] = static_cast<unsigned char>(v >> 8);
        bytes[4 * i + 2] = static_cast<unsigned char>(v >> 16);
        bytes[4 * i + 3] = static_cast<unsigned char>(v >> 24);
    }
    std::string tmp = std::string(argv[1]) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "mapc: cannot write %s\n", tmp.c_str());
        return 1;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), argv[1]) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "mapc: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
