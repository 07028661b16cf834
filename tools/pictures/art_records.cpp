// Records and options art: the tall panel of the score-records screen, with an eclipse crest
// between the dated records and the labyrinth's line, and the small panel behind a volume being
// edited on the options screen. Both in the menus' style: indigo glass in a brass frame.
#include <cmath>

#include "tools/pictures/art_topics.h"
#include "tools/pictures/sheets.h"

using namespace art;

namespace {

constexpr Color kInk = 0x08060c;
const std::vector<Color> kBrass = Ramp({0x3a2108, 0x8a5a1c, 0xd8a840, 0xfff0b0}, 6);

// An eclipsed moon: a dark disc over a pale one, a thin ring of light and short rays.
void EclipseCrest(Canvas& c, int cx, int cy) {
    const std::vector<Color> corona = Ramp({0x5a3a10, 0xd8a840, 0xfff4c0}, 5);
    for (int a = 0; a < 16; ++a) {
        double angle = a * 3.14159265358979 / 8;
        int len = a % 2 == 0 ? 15 : 12;
        for (int r = 10; r < len; ++r) {
            int x = cx + static_cast<int>(std::lround(std::cos(angle) * r));
            int y = cy + static_cast<int>(std::lround(std::sin(angle) * r));
            c.Set(x, y, corona[r < len - 2 ? 3 : 1]);
        }
    }
    c.Disc(cx + 0.5, cy + 0.5, 9.5, kInk);
    c.Disc(cx + 0.5, cy + 0.5, 8.5, corona[4]);
    c.Disc(cx + 0.5, cy + 0.5, 7.5, corona[2]);
    c.Disc(cx + 1.5, cy - 0.5, 7.0, 0x10122c);
    c.Disc(cx + 1.5, cy - 0.5, 6.0, 0x181c40);
    c.Set(cx - 5, cy + 2, 0xfff8e0);  // the last bright edge
    c.Set(cx - 6, cy, 0xfff8e0);
}

// A brass rule from x0 to x1 with a small diamond at each end.
void Rule(Canvas& c, int x0, int x1, int y) {
    for (int x = x0; x <= x1; ++x) {
        c.Set(x, y - 1, kInk);
        c.Set(x, y, kBrass[4]);
        c.Set(x, y + 1, kBrass[2]);
        c.Set(x, y + 2, kInk);
    }
    for (int end : {x0 - 3, x1 + 3})
        for (int d = -3; d <= 3; ++d)
            for (int e = -(3 - std::abs(d)); e <= 3 - std::abs(d); ++e)
                c.Set(end + e, y + d, std::abs(d) + std::abs(e) == 3 ? kInk : kBrass[d < 0 ? 5 : 3]);
}

// A faint ruled line for each dated row, like a ledger.
void LedgerLines(Canvas& c, int x, int y, int w, int rows, int step) {
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < w; i += 2) c.Set(x + i, y + r * step, 0x3a4890);
}

}  // namespace

void DrawRecordsWindow(Canvas& c) {
    const SheetRegion& fill = kRegionRecordsPanelFill;
    const SheetRegion& frame = kRegionRecordsPanelFrame;
    DrawPanelFill(c, fill);
    // The rows sit at screen y 22 + 14k with the panel at y 12: ledger lines under each.
    LedgerLines(c, fill.rect.left + 8, fill.rect.top + 22, fill.Width() - 16, 4, 14);
    LedgerLines(c, fill.rect.left + 8, fill.rect.top + 144, fill.Width() - 16, 1, 14);
    DrawPanelFrame(c, frame);
    // Between the dates and the labyrinth: a rule broken by the eclipse crest.
    const int midY = frame.rect.top + 96, cx = frame.rect.left + frame.Width() / 2;
    Rule(c, frame.rect.left + 24, cx - 22, midY);
    Rule(c, cx + 22, frame.rect.right - 25, midY);
    EclipseCrest(c, cx, midY);

    DrawPanelFill(c, kRegionVolumePanelFill);
    DrawPanelFrame(c, kRegionVolumePanelFrame);
}
