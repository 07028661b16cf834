// The specials' art on the window sheet: the icon of each lasting special (a badge in its
// element's colour with the sign of its effect), the special tree's hidden and learnable nodes,
// the spark over a learnable node and the highlight over the node under the cursor; and the
// tree itself on the status screen's 特異 picture.
#include <cmath>
#include <string>

#include "battle/special_art.h"
#include "battle/special_records.h"
#include "tools/pictures/art_topics.h"

using namespace art;

namespace {

constexpr Color kInk = 0x140c18;

// The element's colour, fire .. none.
Color ElementColor(int e) {
    static const Color kColors[8] = {0xd83818, 0x2870e0, 0x30a040, 0x98682c, 0xe0b818, 0xe8e8f0, 0x7030a0, 0x8890a0};
    return e >= 0 && e < 8 ? kColors[e] : kColors[7];
}

// The sign on each lasting special's badge.
const char* IconSign(int id) {
    switch (id) {
        case 0: return "炎";
        case 1: return "蜥";
        case 5: return "氷";
        case 6: return "鏡";
        case 8: return "閃";
        case 9: return "時";
        case 10: return "朽";
        case 12: return "空";
        case 13: return "砕";
        case 14: return "翼";
        case 15: return "重";
        case 16: return "壁";
        case 18: return "脈";
        case 22: return "速";
        case 24: return "走";
        case 26: return "改";
        case 28: return "祈";
        case 29: return "金";
        case 34: return "血";
        default: return "熱";
    }
}

// The element of each special, without reading the table (the generator runs before the game).
int ElementOf(int id) { return id >= 37 ? 2 : id / kSpecialsPerElement; }

void Badge(Canvas& c, int x, int y, int id) {
    const Color base = ElementColor(ElementOf(id));
    const std::vector<Color> ramp = Ramp({Mix(base, 0x000000, 0.6), base, Mix(base, 0xffffff, 0.55)}, 6);
    for (int j = 1; j < 15; ++j)
        for (int i = 1; i < 15; ++i) {
            const bool corner = (i == 1 || i == 14) && (j == 1 || j == 14);
            if (corner) continue;
            const double t = 1.0 - (i + j) / 30.0;
            c.Set(x + i, y + j, Dither(ramp, 0.15 + t * 0.8, i, j));
        }
    for (int k = 2; k < 14; ++k) {
        c.Set(x + k, y, kInk);
        c.Set(x + k, y + 15, kInk);
        c.Set(x, y + k, kInk);
        c.Set(x + 15, y + k, kInk);
    }
    c.Set(x + 1, y + 1, kInk);
    c.Set(x + 14, y + 1, kInk);
    c.Set(x + 1, y + 14, kInk);
    c.Set(x + 14, y + 14, kInk);
    const Color sign = ElementOf(id) == 5 ? 0x202838 : 0xffffff;
    const Color edge = ElementOf(id) == 5 ? 0xffffff : kInk;
    Text(c, IconSign(id), kGothicFont, 11, x + 3, y + 2, sign, edge, true);
}

// A round node of radius r with its light from the top-left.
void Node(Canvas& c, int x, int y, int size, Color dark, Color light, Color rim) {
    const double r = size / 2.0 - 0.5;
    const std::vector<Color> ramp = Ramp({dark, light}, 5);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const double dx = i - r, dy = j - r, d = std::sqrt(dx * dx + dy * dy);
            if (d > r + 0.3) continue;
            if (d > r - 0.8) {
                c.Set(x + i, y + j, rim);
                continue;
            }
            const double lit = 1.0 - std::sqrt((i - r * 0.6) * (i - r * 0.6) + (j - r * 0.6) * (j - r * 0.6)) / (size * 0.9);
            c.Set(x + i, y + j, Dither(ramp, lit, i, j));
        }
}

}  // namespace

void DrawSpecialsWindow(Canvas& c) {
    for (int id = 0; id < 42; ++id) {
        int x = -1, y = -1;
        SpecialIconOf(id, &x, &y);
        if (x >= 0) Badge(c, x, y, id);
    }
    // The hidden node: a shut, dull stone; the learnable node: a warm, glowing one.
    const SheetRect hidden = kRegionSpecialNodeHidden.rect;
    Node(c, hidden.left, hidden.top, 10, 0x141420, 0x4a4a60, 0x08080c);
    c.Set(hidden.left + 4, hidden.top + 4, 0x6a6a80);
    c.Set(hidden.left + 5, hidden.top + 5, 0x6a6a80);
    const SheetRect learnable = kRegionSpecialNodeLearnable.rect;
    Node(c, learnable.left, learnable.top, 10, 0xa05808, 0xfff0a0, 0x402000);
    // The spark: a four-pointed glint.
    const SheetRect spark = kRegionSpecialSpark.rect;
    for (int k = 0; k < 8; ++k) {
        const int d = std::abs(k - 3);
        const Color col = d == 0 ? 0xffffff : d == 1 ? 0xfff0a0 : 0xc09030;
        if (d > 2) continue;
        c.Set(spark.left + k, spark.top + 3, col);
        c.Set(spark.left + 3, spark.top + k, col);
    }
    c.Set(spark.left + 4, spark.top + 4, 0xfff0a0);
    // The highlight: a ring round the node that brightens over its four cells.
    const SheetRect hl = kRegionSpecialTreeHighlight.rect;
    for (int cell = 0; cell < 4; ++cell) {
        const int x0 = hl.left + 12 * cell, y0 = hl.top;
        const Color ring = Mix(0x30a0ff, 0xffffff, cell / 3.0);
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i) {
                const double dx = i - 5.5, dy = j - 5.5, d = std::sqrt(dx * dx + dy * dy);
                if (d > 4.8 && d < 6.2) c.Set(x0 + i, y0 + j, ring);
            }
    }
}

// The tree on the 特異 tab: under each element's name its five nodes with the branches between
// them, each node lit in the element's colour. Hidden and learnable nodes are drawn over these
// by the screen; a learned node shows as painted here.
void DrawSpecialsBackground(Canvas& c) {
    const int top = kRegionStatusSpecials.rect.top;
    static const char* const kNames[8] = {"火", "水", "風", "土", "雷", "光", "闇", "無"};
    auto centre = [&](int id, double* x, double* y) {
        int nx = 0, ny = 0;
        SpecialTreeNodeOf(id, &nx, &ny);
        *x = nx + kSpecialTreeNodeSize / 2 - 0.5;
        *y = top + ny + kSpecialTreeNodeSize / 2 - 0.5;
    };
    for (int e = 0; e < 8; ++e) {
        const Color col = ElementColor(e);
        const int bx = kSpecialTreeLeft + kSpecialTreeBlockWidth * (e % 4);
        const int by = top + kSpecialTreeTop + kSpecialTreeBlockHeight * (e / 4);
        Text(c, kNames[e], kGothicFont, 12, bx + kSpecialTreeBlockWidth / 2 - 6, by + 1, Mix(col, 0xffffff, 0.35), kInk);
        const int first = e < 7 ? e * kSpecialsPerElement : 35;
        const int count = e < 7 ? kSpecialsPerElement : 2;
        auto branch = [&](int a, int b) {
            double ax, ay, bx2, by2;
            centre(a, &ax, &ay);
            centre(b, &bx2, &by2);
            const int steps = 40;
            for (int s = 0; s <= steps; ++s) {
                const double t = static_cast<double>(s) / steps;
                const int x = static_cast<int>(ax + (bx2 - ax) * t + 0.5), y = static_cast<int>(ay + (by2 - ay) * t + 0.5);
                c.Set(x, y, Mix(col, 0x101020, 0.35));
                c.Set(x + 1, y, Mix(col, 0x101020, 0.7));
            }
        };
        if (e < 7) {
            branch(first, first + 1);
            branch(first, first + 2);
            branch(first + 1, first + 3);
            branch(first + 2, first + 4);
        } else {
            branch(35, 36);
        }
        for (int k = 0; k < count; ++k) {
            double x, y;
            centre(first + k, &x, &y);
            const int nx = static_cast<int>(x - 4.5 + 0.5), ny = static_cast<int>(y - 4.5 + 0.5);
            Node(c, nx, ny, kSpecialTreeNodeSize, Mix(col, 0x000000, 0.55), Mix(col, 0xffffff, 0.6), kInk);
        }
    }
}
