// Drawing shortcuts and the banded upload, held to the plain path pixel for pixel: a view drawn
// doubled from its doubled copy, a solid view copied instead of blended, and a large sheet
// converted a band of rows at a time must give exactly the picture of the plain draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "tests/harness/bmp.h"
#include "tests/harness/harness.h"

namespace {

// A sheet with solid blocks, see-through blocks, a ragged edge and a key colour that only
// matches in 16-bit, so every kind of pixel is drawn.
uint32_t SheetColour(int x, int y) {
    if ((x / 16 + y / 16) % 3 == 2) return 0xFE01FEu;                  // see-through block
    if (x % 16 == 15 && y % 5 == 0) return 0xFF00FFu;                  // the key in 16-bit
    return (static_cast<uint32_t>(x * 5) << 16) | (static_cast<uint32_t>(y * 3) << 8) | (x ^ y);
}

// A busy ground for the blends to land on.
void DrawGround() {
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    KitClearScreen(nullptr);
    for (int i = 0; i < 16; ++i) {
        KitDrawBox(i * 40, 0, i * 40 + 40, 480, KitMakeColor(i * 16, 255 - i * 16, (i * 70) % 256), 1);
    }
}

std::vector<uint32_t> Picture(const std::function<void()>& draw, bool shortcuts) {
    KitTestUseDrawShortcuts(shortcuts ? 1 : 0);
    DrawGround();
    draw();
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    std::vector<uint32_t> px;
    KitReadPixels(px);
    KitTestUseDrawShortcuts(1);
    return px;
}

int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

class KitImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        auto bytes = harness::Bmp(96, 64, SheetColour);
        KitSetTransparentColor(254, 1, 254);
        sheet_ = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
        ASSERT_GE(sheet_, 0);
    }
    void TearDown() override {
        KitDeleteImage(sheet_, 0);
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
        KitTestUseDrawShortcuts(1);
    }
    // Draws a view of the sheet stretched to the rectangle, as the game's sprite draws do.
    void DrawView(int left, int top, int w, int h, int x1, int y1, int x2, int y2, int transparent) {
        int view = KitCreateSubImage(left, top, w, h, sheet_);
        ASSERT_GE(view, 0);
        KitDrawImageStretched(x1, y1, x2, y2, view, transparent);
        KitDeleteImage(view, 0);
    }
    int sheet_ = -1;
};

struct DrawState {
    const char* name;
    int blend, value;
    int r, g, b;
    int transparent;
};

TEST_F(KitImageTest, DoubledAndSolidCopiesDrawThePlainPicture) {
    const DrawState states[] = {
        {"keyed", 0, 0, 255, 255, 255, 1},
        {"untransparent", 0, 0, 255, 255, 255, 0},
        {"half alpha", 1, 128, 255, 255, 255, 1},
        {"alpha 100", 1, 100, 255, 255, 255, 1},
        {"additive", 2, 200, 255, 255, 255, 1},
        {"dimmed", 0, 0, 120, 200, 60, 1},
        {"dimmed half alpha", 1, 128, 90, 90, 90, 1},
    };
    // Inside the screen, over each edge (where the renderer scales through a scratch picture),
    // and one view whose blocks are all solid.
    struct Where {
        int left, top, w, h, x, y;
    } const places[] = {
        {0, 0, 96, 64, 100, 80},  {8, 4, 40, 30, -6, -10}, {16, 0, 48, 48, 600, 440},
        {0, 16, 32, 16, 300, 470}, {0, 0, 32, 32, 400, 200},
    };
    for (const DrawState& s : states) {
        auto draw = [&] {
            KitSetBlendMode(s.blend, s.value);
            KitSetBrightness(s.r, s.g, s.b);
            for (const Where& w : places) {
                DrawView(w.left, w.top, w.w, w.h, w.x, w.y, w.x + 2 * w.w, w.y + 2 * w.h, s.transparent);
            }
        };
        std::vector<uint32_t> plain = Picture(draw, false);
        std::vector<uint32_t> fast = Picture(draw, true);
        EXPECT_EQ(Differences(plain, fast), 0) << s.name;
        // Twice: the second draw comes from the kept copies.
        EXPECT_EQ(Differences(plain, Picture(draw, true)), 0) << s.name << ", kept copies";
    }
}

TEST_F(KitImageTest, SolidViewsDrawnOneToOneAreCopiedExactly) {
    auto draw = [&] {
        for (int i = 0; i < 4; ++i) {
            int view = KitCreateSubImage(16 * i, 0, 16, 16, sheet_);
            KitDrawImage(50 + 40 * i, 60, view, 1);
            KitDeleteImage(view, 0);
        }
        KitSetBrightness(100, 180, 255);
        KitDrawImage(-20, 300, sheet_, 1);
    };
    EXPECT_EQ(Differences(Picture(draw, false), Picture(draw, true)), 0);
}

TEST_F(KitImageTest, ViewsAcrossAStripSeamDoubleLikeThePlainDraw) {
    // Taller than one strip of texture rows, with a view across the seam at row 2048.
    auto bytes = harness::Bmp(24, 2100, SheetColour);
    KitSetTransparentColor(254, 1, 254);
    int tall = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    ASSERT_GE(tall, 0);
    auto draw = [&] {
        int view = KitCreateSubImage(0, 2030, 24, 40, tall);
        KitDrawImageStretched(10, 10, 58, 90, view, 1);
        KitDrawImage(100, 10, view, 1);
        KitDeleteImage(view, 0);
    };
    EXPECT_EQ(Differences(Picture(draw, false), Picture(draw, true)), 0);
    KitDeleteImage(tall, 0);
}

TEST_F(KitImageTest, KeptCopiesFollowChangedAndReusedImages) {
    // A doubled copy of a drawable image is dropped when a filter rewrites its pixels.
    int view = KitCreateSubImage(0, 0, 32, 32, sheet_);
    int target = KitCreateDrawableImage(32, 32);
    ASSERT_GE(target, 0);
    auto drawTarget = [&] { KitDrawImageStretched(0, 0, 64, 64, target, 1); };
    std::vector<uint32_t> black = Picture(drawTarget, true);
    EXPECT_EQ(black[10 * 640 + 10], 0u) << "a new drawable image is black";
    ASSERT_EQ(KitFilterImage(view, target, 4, 90, 0, 0), 0);
    EXPECT_EQ(Differences(Picture(drawTarget, false), Picture(drawTarget, true)), 0) << "filtered";
    // A freed handle given to a new picture draws the new picture.
    KitDeleteImage(target, 0);
    KitDeleteImage(view, 0);
    auto other = harness::Bmp(32, 32, [](int x, int y) { return 0x204060u + static_cast<uint32_t>(x * y); });
    int reused = KitLoadImageFromMemory(other.data(), static_cast<int>(other.size()), 0, 0, 1, 0);
    ASSERT_GE(reused, 0);
    auto drawReused = [&] { KitDrawImageStretched(0, 0, 64, 64, reused, 1); };
    EXPECT_EQ(Differences(Picture(drawReused, false), Picture(drawReused, true)), 0) << "reused handle";
    KitDeleteImage(reused, 0);
}

TEST_F(KitImageTest, CopiesDroppedBeyondTheBudgetAreMadeAgain) {
    // Forty views of 200x200 doubled are far more than the kept copies may hold.
    auto bytes = harness::Bmp(400, 400, SheetColour);
    KitSetTransparentColor(254, 1, 254);
    int big = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    ASSERT_GE(big, 0);
    auto drawFirst = [&] {
        int view = KitCreateSubImage(0, 0, 200, 200, big);
        KitDrawImageStretched(20, 20, 420, 420, view, 1);
        KitDeleteImage(view, 0);
    };
    std::vector<uint32_t> plain = Picture(drawFirst, false);
    EXPECT_EQ(Differences(plain, Picture(drawFirst, true)), 0);
    Picture([&] {
        for (int i = 1; i < 40; ++i) {
            int view = KitCreateSubImage(i * 5, i * 3, 200, 200, big);
            KitDrawImageStretched(0, 0, 400, 400, view, 1);
            KitDeleteImage(view, 0);
        }
    }, true);
    EXPECT_EQ(Differences(plain, Picture(drawFirst, true)), 0);
    KitDeleteImage(big, 0);
}

TEST_F(KitImageTest, PlainBmpsReadDirectlyMatchTheDecoder) {
    // Small and large, rows padded (odd widths), bottom-up and top-down, and a file that
    // claims more rows than it holds.
    auto load = [](const std::vector<uint8_t>& bytes, bool shortcuts) {
        KitTestUseDrawShortcuts(shortcuts ? 1 : 0);
        KitSetTransparentColor(254, 1, 254);
        int h = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
        KitTestUseDrawShortcuts(1);
        return h;
    };
    auto topDown = [](std::vector<uint8_t> bmp, int w, int h) {
        const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
        std::vector<uint8_t> flipped(bmp);
        for (int y = 0; y < h; ++y)
            std::copy_n(bmp.begin() + 54 + static_cast<long>(stride) * y, stride,
                        flipped.begin() + 54 + static_cast<long>(stride) * (h - 1 - y));
        const uint32_t negative = static_cast<uint32_t>(-h);
        for (int i = 0; i < 4; ++i) flipped[22 + i] = static_cast<uint8_t>(negative >> (8 * i));
        return flipped;
    };
    struct Size {
        int w, h;
    } const sizes[] = {{37, 23}, {701, 461}};
    for (const Size& z : sizes) {
        auto bottomUp = harness::Bmp(z.w, z.h, SheetColour);
        for (const auto& bytes : {bottomUp, topDown(bottomUp, z.w, z.h)}) {
            int direct = load(bytes, true), decoded = load(bytes, false);
            ASSERT_GE(direct, 0);
            ASSERT_GE(decoded, 0);
            auto draw = [&](int image) {
                return [image] {
                    KitDrawImage(-9, -5, image, 1);
                    KitDrawImage(300, 200, image, 0);
                };
            };
            EXPECT_EQ(Differences(Picture(draw(decoded), false), Picture(draw(direct), true)), 0) << z.w;
            KitDeleteImage(direct, 0);
            KitDeleteImage(decoded, 0);
        }
        std::vector<uint8_t> cut(bottomUp.begin(), bottomUp.end() - 200);
        EXPECT_EQ(load(cut, true), -1) << "rows missing from the file";
    }
}

TEST_F(KitImageTest, LargeSheetsArriveWholeThroughTheBands) {
    // Larger than a screen, so it goes into its texture band by band and keeps no pixels.
    const int w = 700, h = 520;
    auto colour = [](int x, int y) -> uint32_t {
        if (y % 67 == 3 && x % 9 == 0) return 0xFE01FEu;
        if (y % 71 == 5 && x % 11 == 0) return 0xFF00FFu;
        return (static_cast<uint32_t>(x & 0xFF) << 16) | (static_cast<uint32_t>(y & 0xFF) << 8) |
               static_cast<uint32_t>((x + y) & 0xFF);
    };
    auto bytes = harness::Bmp(w, h, colour);
    KitSetTransparentColor(254, 1, 254);
    int sheet = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    ASSERT_GE(sheet, 0);
    std::vector<uint32_t> px = Picture([&] {
        KitDrawBox(0, 0, 640, 480, KitMakeColor(200, 0, 0), 1);
        KitDrawImage(-30, -20, sheet, 1);
    }, true);
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint32_t c = colour(x + 30, y + 20);
            // The key and every colour equal to it in 16-bit RGB565 are see-through.
            auto rgb565 = [](uint32_t v) { return ((v >> 8) & 0xF800u) | ((v >> 5) & 0x07E0u) | ((v >> 3) & 0x001Fu); };
            uint32_t want = rgb565(c) == rgb565(0xFE01FEu) ? 0xC80000u : c;
            wrong += px[static_cast<size_t>(y) * 640 + x] != want ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0);
    KitDeleteImage(sheet, 0);
}

}  // namespace
