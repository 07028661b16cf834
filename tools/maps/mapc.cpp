// Map compiler: turns the text maps of content/maps/ into the dungeon map file, 50 pages of
// 60 rows x 80 columns of little-endian 32-bit tile codes.
//
// A map file:
//   # comment
//   page 2                  map slot 0..49
//   legend . 140            a grid character and its tile code (repeatable)
//   look b1                 the map is drawn in that look (tools/maps/tile_looks.h): its
//                           characters # . , : ~ T = choose walls, floors, water, pillars
//                           and carpets, and each cell's tile follows from its neighbours;
//                           [ _ ] set the look's great feature into a wall front
//   grid                    the rows follow, up to 60 of up to 80 characters
//   ####....
// A legend line gives a character a fixed tile code instead (also in a map with a look).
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

#include "tools/maps/tile_looks.h"

namespace {

// The output always holds 50 * 60 * 80 = 240000 cells, 960000 bytes, however few maps are given. A
// page starts at cell page * 4800 and runs row by row.
const int kPages = 50;
const int kRows = 60;
const int kCols = 80;

bool Fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    return false;
}

// ---- Looks: each cell's tile from its character and its neighbours ------------------------

enum Role { kVoid, kWall, kFloor, kWorn, kInlay, kWater, kPillar, kCarpet, kFeatureLeft, kFeatureMiddle, kFeatureRight };

// Every other character, the space included, is kVoid. CompileFile relies on this to tell the
// characters a look can draw from those that need a legend line.
Role RoleOf(char ch) {
    switch (ch) {
        case '#': return kWall;
        case '.': return kFloor;
        case ',': return kWorn;
        case ':': return kInlay;
        case '~': return kWater;
        case 'T': return kPillar;
        case '=': return kCarpet;
        case '[': return kFeatureLeft;
        case '_': return kFeatureMiddle;
        case ']': return kFeatureRight;
        default: return kVoid;
    }
}

// The rows as read, with lengths that may differ. At answers kVoid outside them, so neighbour
// tests need no bounds checks and the map's edge counts as nothing. Roles come from the character
// alone, even when a legend line gives it a fixed code.
struct Grid {
    std::vector<std::string> rows;
    Role At(int col, int row) const {
        if (row < 0 || row >= static_cast<int>(rows.size())) return kVoid;
        const std::string& r = rows[static_cast<size_t>(row)];
        if (col < 0 || col >= static_cast<int>(r.size())) return kVoid;
        return RoleOf(r[static_cast<size_t>(col)]);
    }
    // Open: the floor level, where the party, water or a pillar stands. Walls and nothing are
    // solid rock.
    bool Open(int col, int row) const {
        // A feature cell belongs to a wall front, so it is closed as well, although its role is
        // neither wall nor void.
        Role r = At(col, row);
        return r != kWall && r != kVoid && !IsFeature(r);
    }
    static bool IsFeature(Role r) { return r == kFeatureLeft || r == kFeatureMiddle || r == kFeatureRight; }
    // A wall in the last grid row is never a face, since the cell below it is void and so not
    // open.
    bool Face(int col, int row) const { return At(col, row) == kWall && Open(col, row + 1); }
    // Not the reverse of Open: a pillar is open yet casts a shadow, and void is closed yet casts
    // none.
    bool CastsShadow(int col, int row) const {
        Role r = At(col, row);
        return r == kWall || r == kPillar || IsFeature(r);
    }
};

// A small fixed scatter so that plain walls do not repeat every cell.
int Scatter(int col, int row, int mul) { return (col * mul + row * 7 + (col ^ row) * 3) % 13; }

// Picks the tile of one cell from its role and its neighbours. The mask bits must match the
// offsets in tile_looks.h, and their order differs: a face counts left 1, right 2, above 4, the
// others above 1, right 2, below 4, left 8. In look b1 the wall cells start at 20 * 93 = 1860, so
// a face open only to the left is 1860 + 20 + 1 = 1881.
int32_t LookTile(const TileLook& look, const Grid& g, int col, int row) {
    switch (g.At(col, row)) {
        case kWall: {
            if (g.Face(col, row)) {
                int mask = (g.Open(col - 1, row) ? 1 : 0) | (g.Open(col + 1, row) ? 2 : 0) |
                           (g.Open(col, row - 1) ? 4 : 0);
                // Only a face with no open side may be swapped for a decorated one, as those two
                // have no bordered forms. Scatter depends on the position alone, so a map compiles
                // the same way each time.
                if (mask == 0 && Scatter(col, row, 5) == 0) return LookCell(look, kLookFaceDecorA);
                if (mask == 0 && Scatter(col, row, 11) == 6) return LookCell(look, kLookFaceDecorB);
                return LookCell(look, kLookFace + mask);
            }
            // The cell below cannot be open here, or this wall would have been a face. Bit 4
            // therefore asks whether a wall front, plain or feature, begins below.
            int mask = (g.Open(col, row - 1) ? 1 : 0) | (g.Open(col + 1, row) ? 2 : 0) |
                       (g.Face(col, row + 1) || Grid::IsFeature(g.At(col, row + 1)) ? 4 : 0) |
                       (g.Open(col - 1, row) ? 8 : 0);
            if (mask == 0) {
                // Scatter gives 0..12, so the remainder 0 comes from five values and 1 and 2 from
                // four each; kLookTop is slightly favoured.
                int pick = Scatter(col, row, 3) % 3;
                return LookCell(look, pick == 0 ? kLookTop : pick == 1 ? kLookTopPlainB : kLookTopPlainC);
            }
            return LookCell(look, kLookTop + mask);
        }
        case kFloor:
        case kWorn:
        case kInlay: {
            // The variant indexes floors and shadows alike, so both arrays must keep the order
            // plain, worn, inlaid. Only the cell directly above decides the shadow.
            Role r = g.At(col, row);
            int variant = r == kWorn ? 1 : r == kInlay ? 2 : 0;
            return g.CastsShadow(col, row - 1) ? look.shadows[variant] : look.floors[variant];
        }
        case kWater: {
            // Void is not water, so the grid's edge forms a bank. A single water cell gets mask 15
            // and offset 55, the last one before kLookPillar.
            int mask = (g.At(col, row - 1) != kWater ? 1 : 0) | (g.At(col + 1, row) != kWater ? 2 : 0) |
                       (g.At(col, row + 1) != kWater ? 4 : 0) | (g.At(col - 1, row) != kWater ? 8 : 0);
            return LookCell(look, kLookWater + mask);
        }
        case kPillar: return LookCell(look, kLookPillar);
        case kFeatureLeft: return LookCell(look, kLookFeatureLeft);
        case kFeatureMiddle: return LookCell(look, kLookFeatureMiddle);
        case kFeatureRight: return LookCell(look, kLookFeatureRight);
        case kCarpet: {
            int mask = (g.At(col, row - 1) != kCarpet ? 1 : 0) | (g.At(col + 1, row) != kCarpet ? 2 : 0) |
                       (g.At(col, row + 1) != kCarpet ? 4 : 0) | (g.At(col - 1, row) != kCarpet ? 8 : 0);
            // The carpet field is a tile code in itself, not an offset for LookCell. A carpet's
            // top left corner has mask 1 + 8 = 9, which in the mansion look gives 5260 + 9 = 5269.
            return look.carpet + mask;
        }
        // A space inside a row of a map with a look ends here and is stored as -1, while cells
        // beyond the row's end keep 0.
        default: return -1;
    }
}

// The name must match exactly. The result points into the constant table, so it stays valid for
// the whole run; null means no such look.
const TileLook* FindLook(const std::string& name) {
    for (const TileLook& look : kTileLooks)
        if (name == look.name) return &look;
    return nullptr;
}

// Reads one map into its page in two passes. Legend codes are stored while the rows are read; look
// tiles wait until all rows are known, because a cell's tile depends on the row below it. On
// failure the page may be half filled, so the caller must not write the result.
bool CompileFile(const std::string& file, std::vector<int32_t>& pages, std::vector<bool>& used) {
    std::ifstream in(file);
    if (!in) return Fail(file, 0, "cannot open");
    std::map<char, int32_t> legend;
    const TileLook* look = nullptr;
    Grid grid;
    int page = -1;
    bool inGrid = false;
    int row = 0;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // With CRLF line ends the carriage return would otherwise count as a grid character and
        // towards the 80 columns.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Once the grid has begun, every further line is a row: a blank line is an empty row and a
        // leading # is a wall. The grid must therefore come last in the file.
        if (inGrid) {
            if (row >= kRows) return Fail(file, lineNo, "more than 60 rows");
            if (static_cast<int>(line.size()) > kCols) return Fail(file, lineNo, "row longer than 80");
            grid.rows.push_back(line);
            for (size_t c = 0; c < line.size(); ++c) {
                auto it = legend.find(line[c]);
                // A legend entry wins over the look. Without one, the look's own characters and
                // the space are left to the second pass, and anything else is an error.
                if (it == legend.end() && look && (RoleOf(line[c]) != kVoid || line[c] == ' ')) continue;
                if (it == legend.end())
                    return Fail(file, lineNo, std::string("no legend for '") + line[c] + "'");
                // Page 2, row 3, column 4 is cell 2 * 4800 + 3 * 80 + 4 = 9844.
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
            // The used flags are shared by all the maps of a run, so two files cannot claim the
            // same page.
            if (used[static_cast<size_t>(page)]) return Fail(file, lineNo, "page given twice");
            used[static_cast<size_t>(page)] = true;
        } else if (keyword == "legend") {
            std::string ch;
            long code = 0;
            if (!(words >> ch >> code) || ch.size() != 1) return Fail(file, lineNo, "bad legend");
            if (code < -1 || code >= 7500) return Fail(file, lineNo, "tile code out of range");
            legend[ch[0]] = static_cast<int32_t>(code);
        } else if (keyword == "legend-space") {
            // Reading by words skips blanks, so a legend line cannot name the space; this keyword
            // gives it a code.
            long code = 0;
            if (!(words >> code) || code < -1 || code >= 7500) return Fail(file, lineNo, "bad legend");
            legend[' '] = static_cast<int32_t>(code);
        } else if (keyword == "look") {
            std::string name;
            if (!(words >> name) || !(look = FindLook(name))) return Fail(file, lineNo, "unknown look");
        } else if (keyword == "grid") {
            // The first row already computes its place from the page number, so the page must be
            // known by now.
            if (page < 0) return Fail(file, lineNo, "grid before page");
            inGrid = true;
        } else if (keyword == "name") {
            // A label for people reading the file.
        } else {
            return Fail(file, lineNo, "unknown keyword " + keyword);
        }
    }
    if (!inGrid) return Fail(file, lineNo, "no grid");
    if (!look) return true;
    // A look without a carpet holds 0 there, and LookTile would turn = into codes 0..15. Such a
    // map is refused unless a legend line gives = a code. The row in the message counts from 0.
    for (size_t r = 0; r < grid.rows.size(); ++r)
        if (grid.rows[r].find('=') != std::string::npos && !legend.count('=') && look->carpet == 0)
            return Fail(file, 0, "grid row " + std::to_string(r) + ": look " + look->name + " has no carpet");
    // The look's cells, where no legend line gave a code.
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        const std::string& text = grid.rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(text.size()); ++c) {
            // These cells keep their legend code but still shape their neighbours through their
            // character: a . with a fixed code still makes the wall above it a face.
            if (legend.count(text[static_cast<size_t>(c)])) continue;
            pages[static_cast<size_t>(page) * kRows * kCols + static_cast<size_t>(r) * kCols + static_cast<size_t>(c)] =
                LookTile(*look, grid, c, r);
        }
    }
    return true;
}

}  // namespace

// Compiles every map before touching the output, so a bad map leaves the old file as it was.
// Without any maps it writes a file of zeros. Returns 2 for wrong usage and 1 for any other
// failure.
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
        // Shifting the unsigned value writes the same byte order on every machine. 1881 is 0x0759
        // and becomes 59 07 00 00; -1 becomes four FF bytes.
        uint32_t v = static_cast<uint32_t>(pages[i]);
        bytes[4 * i] = static_cast<unsigned char>(v);
        bytes[4 * i + 1] = static_cast<unsigned char>(v >> 8);
        bytes[4 * i + 2] = static_cast<unsigned char>(v >> 16);
        bytes[4 * i + 3] = static_cast<unsigned char>(v >> 24);
    }
    // The data goes to a temporary file that is renamed only when complete, so a failed write does
    // not leave a truncated map file under the real name.
    std::string tmp = std::string(argv[1]) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "mapc: cannot write %s\n", tmp.c_str());
        return 1;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, since buffered data may fail to reach the disk only here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), argv[1]) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "mapc: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
