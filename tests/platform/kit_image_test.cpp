// The kit's images seen in read-back pixels: colour keys, brightness, blend modes, views and
// sheets kept in strips; and the drawing shortcuts and the banded upload, held to the plain path
// pixel for pixel: a view composed from its kept copy or blitted from its picture's pixels, a
// solid view copied instead of blended, and a large sheet converted a band of rows at a time
// must give exactly the picture SDL's renderer draws from a texture of the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "platform/kit.h"
#include "tests/harness/bmp.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"
#include "tools/pictures/enc_pack.h"

namespace {

using harness::Bmp;

class ImageTest : public ::testing::Test {
protected:
    harness::Pictures pictures_;
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
        KitClearScreen(nullptr);
    }
    void TearDown() override {
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
    }
    // Left column: the key; middle: the other key colour (same in 16-bit); right: green.
    int LoadKeyed() {
        auto bytes = Bmp(3, 1, [](int x, int) { return x == 0 ? 0xFE01FEu : x == 1 ? 0xFF00FFu : 0x0AC81Eu; });
        KitSetTransparentColor(254, 1, 254);
        return KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x]; }
    static void Near(uint32_t got, int r, int g, int b, int tolerance, const char* what) {
        EXPECT_NEAR(static_cast<int>((got >> 16) & 0xFF), r, tolerance) << what;
        EXPECT_NEAR(static_cast<int>((got >> 8) & 0xFF), g, tolerance) << what;
        EXPECT_NEAR(static_cast<int>(got & 0xFF), b, tolerance) << what;
    }
};

TEST_F(ImageTest, KeyPixelsComeOutTransparent) {
    int image = LoadKeyed();
    ASSERT_GE(image, 0);
    KitDrawBox(0, 0, 60, 20, KitMakeColor(200, 0, 0), 1);
    ASSERT_EQ(KitDrawImageStretched(0, 0, 60, 20, image, 1), 0);
    KitDrawImage(0, 30, image, 0);  // untransparent: the key colour shows
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 10, 10), 0xC80000u);
    EXPECT_EQ(At(px, 30, 10), 0xC80000u) << "a colour equal to the key in 16 bits is see-through too";
    EXPECT_EQ(At(px, 50, 10), 0x0AC81Eu);
    EXPECT_EQ(At(px, 0, 30), 0xFE01FEu);
    KitDeleteImage(image, 0);
}

TEST_F(ImageTest, BrightnessAndBlendShowInPixels) {
    int image = LoadKeyed();
    ASSERT_GE(image, 0);
    KitDrawBox(0, 0, 640, 100, KitMakeColor(255, 0, 0), 1);
    KitSetBrightness(128, 128, 128);
    KitDrawImageStretched(0, 0, 60, 20, image, 1);
    KitSetBrightness(255, 255, 255);
    KitSetBlendMode(1, 128);
    KitDrawImageStretched(100, 0, 160, 20, image, 1);
    KitSetBlendMode(2, 255);
    KitDrawBox(200, 0, 260, 20, KitMakeColor(0, 0, 0), 1);
    KitSetBlendMode(0, 0);
    KitDrawBox(200, 0, 260, 20, KitMakeColor(100, 0, 0), 1);
    KitSetBlendMode(2, 255);
    KitDrawImageStretched(200, 0, 260, 20, image, 1);
    KitSetBlendMode(0, 0);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    Near(At(px, 50, 10), 5, 100, 15, 2, "brightness 128");
    Near(At(px, 10, 10), 255, 0, 0, 0, "key pixel under brightness");
    Near(At(px, 150, 10), 132, 100, 15, 3, "alpha 128 over red");
    Near(At(px, 250, 10), 110, 200, 30, 2, "additive over dark red");
    Near(At(px, 210, 10), 100, 0, 0, 0, "additive leaves key pixels alone");
    KitDeleteImage(image, 0);
}

TEST_F(ImageTest, MutedDrawsAreTracedButLeaveTheScreenAlone) {
    int image = LoadKeyed();
    ASSERT_GE(image, 0);
    KitTraceClear();
    KitTestMuteDrawing(1);
    KitDrawBox(0, 0, 60, 20, KitMakeColor(200, 0, 0), 1);
    KitDrawImageStretched(0, 30, 60, 50, image, 1);
    KitDrawStringWithFont(0, 60, "A", KitMakeColor(255, 255, 255), g_nFont10, 0, 0);
    KitTestMuteDrawing(0);
    const std::vector<KitTraceEntry> muted = KitTraceEntries();
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 10, 10), 0u) << "box";
    EXPECT_EQ(At(px, 50, 40), 0u) << "image";
    ASSERT_EQ(muted.size(), 3u);
    EXPECT_EQ(muted[0].kind, kTraceBox);
    EXPECT_EQ(muted[2].kind, kTraceText);
    // Heard again, the same draws show.
    KitDrawBox(0, 0, 60, 20, KitMakeColor(200, 0, 0), 1);
    KitDrawImageStretched(0, 30, 60, 50, image, 1);
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 10, 10), 0xC80000u);
    EXPECT_EQ(At(px, 50, 40), 0x0AC81Eu);
    KitDeleteImage(image, 0);
}

TEST_F(ImageTest, ViewsClipAndDrawAcrossStripSeams) {
    // 4 x 6000 rows: each row's red is its row / 24, blue marks the strip half.
    auto bytes = Bmp(4, 6000, [](int, int y) { return (static_cast<uint32_t>(y / 24) << 16) | 0x000040u; });
    KitSetTransparentColor(254, 1, 254);
    int sheet = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    ASSERT_GE(sheet, 0);
    // 16 rows straddling row 2048, stretched 4 times.
    int view = KitCreateSubImage(0, 2040, 4, 16, sheet);
    ASSERT_GE(view, 0);
    ASSERT_EQ(KitDrawImageStretched(0, 0, 16, 64, view, 1), 0);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    for (int row = 0; row < 16; ++row) {
        uint32_t expect = (static_cast<uint32_t>((2040 + row) / 24) << 16) | 0x40u;
        EXPECT_EQ(At(px, 2, row * 4 + 1), expect) << "row " << row;
        EXPECT_EQ(At(px, 2, row * 4 + 3), expect) << "row " << row;
    }
    // A view of a view, clipped at the edge; refused rectangles.
    int inner = KitCreateSubImage(2, 10, 8, 8, view);
    int w = 0, h = 0;
    ASSERT_EQ(KitGetImageSize(inner, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(KitCreateSubImage(-1, 0, 2, 2, sheet), -1);
    EXPECT_EQ(KitCreateSubImage(0, 0, 0, 2, sheet), -1);
    EXPECT_EQ(KitCreateSubImage(0, 6000, 2, 2, sheet), -1);
    EXPECT_EQ(KitCreateSubImage(0, 0, 2, 2, 99999), -1);
    // Deleting the sheet keeps its views drawable until they go too.
    EXPECT_EQ(KitDeleteImage(sheet, 0), 0);
    EXPECT_EQ(KitDrawImage(0, 100, view, 1), 0);
    EXPECT_EQ(KitDeleteImage(view, 0), 0);
    EXPECT_EQ(KitDeleteImage(inner, 0), 0);
    EXPECT_EQ(KitDrawImage(0, 100, view, 1), -1);
}

TEST_F(ImageTest, DividedImagesAndBadData) {
    auto bytes = Bmp(32, 16, [](int x, int) { return x < 16 ? 0x102030u : 0x405060u; });
    std::vector<int> cells(2, -1);  // on the heap, where the sanitizers see a write past it
    ASSERT_EQ(KitLoadDividedImagesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 2, 2, 1, 16, 16,
                                             cells.data(), 1, 0, 0, 0),
              0);
    KitDrawImage(0, 0, cells[1], 1);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 5, 5), 0x405060u);
    std::vector<int> untouched(2, -7);
    const char junk[] = "not an image at all";
    EXPECT_EQ(KitLoadDividedImagesFromMemory(junk, sizeof(junk), 2, 2, 1, 16, 16, untouched.data(), 1, 0, 0, 0), -1);
    EXPECT_EQ(untouched[0], -7);
    EXPECT_EQ(KitLoadDividedImagesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 4, 4, 1, 16, 16, untouched.data(),
                                             1, 0, 0, 0),
              -1) << "a picture too small for the cells";
    EXPECT_EQ(KitLoadImageFromMemory(junk, sizeof(junk), 0, 0, 1, 0), -1);
    EXPECT_EQ(KitLoadImageFile("no/such/file.bmp", 0), -1);
    KitDeleteImage(cells[0], 0);
    KitDeleteImage(cells[1], 0);
}

TEST_F(ImageTest, FiltersFillADrawableImage) {
    auto bytes = Bmp(8, 8, [](int x, int) { return x < 4 ? 0xC83232u : 0xFE01FEu; });
    KitSetTransparentColor(254, 1, 254);
    int sheet = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    int view = KitCreateSubImage(0, 0, 8, 8, sheet);
    int grey = KitCreateDrawableImage(8, 8);
    int hue = KitCreateDrawableImage(8, 8);
    ASSERT_GE(grey, 0);
    ASSERT_GE(hue, 0);
    EXPECT_EQ(KitFilterImage(view, grey, 0, 0, 0, 0), 0);
    EXPECT_EQ(KitFilterImage(view, hue, 4, 120, 0, 0), 0);
    EXPECT_EQ(KitFilterImage(view, hue, 9, 0, 0, 0), -1);
    EXPECT_EQ(KitFilterImage(-1, hue, 0, 0, 0, 0), -1);
    KitDrawBox(0, 0, 640, 40, KitMakeColor(0, 0, 255), 1);
    KitDrawImageStretched(0, 0, 32, 32, grey, 1);
    KitDrawImageStretched(40, 0, 72, 32, hue, 1);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    Near(At(px, 4, 4), 94, 94, 94, 1, "monochrome without chroma is the luma");
    Near(At(px, 44, 4), 50, 200, 50, 2, "hue turned by 120 degrees");
    Near(At(px, 60, 4), 0, 0, 255, 0, "key pixels stay see-through after a filter");
    KitDeleteImage(view, 0);
    KitDeleteImage(sheet, 0);
    KitDeleteImage(grey, 0);
    KitDeleteImage(hue, 0);
}

TEST_F(ImageTest, ABandOfAPictureKeepsItsPixelsForTheFilters) {
    // Rows of 8 x 8 shades of red: row y is (20 y, 0, 0).
    auto bytes = Bmp(8, 8, [](int, int y) { return static_cast<uint32_t>(20 * y) << 16; });
    const int size = static_cast<int>(bytes.size());
    int band = KitLoadImageBandFromMemory(bytes.data(), size, 2, 3);
    ASSERT_GE(band, 0);
    int w = 0, h = 0;
    KitGetImageSize(band, &w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 3);
    int view = KitCreateSubImage(0, 0, 8, 3, band);
    int grey = KitCreateDrawableImage(8, 3);
    EXPECT_EQ(KitFilterImage(view, grey, 0, 0, 0, 0), 0);
    KitDrawImage(0, 0, band, 0);
    KitDrawImage(20, 0, grey, 0);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 0, 0), 0x280000u) << "the band starts at row 2";
    EXPECT_EQ(At(px, 0, 2), 0x500000u);
    const int luma = 1224 * 0x50 / 4096;
    Near(At(px, 20, 2), luma, luma, luma, 1, "the band's pixels were filtered");
    // A band past the end is cut there; one outside the picture or bigger than a screen is refused.
    int cut = KitLoadImageBandFromMemory(bytes.data(), size, 6, 10);
    KitGetImageSize(cut, &w, &h);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(KitLoadImageBandFromMemory(bytes.data(), size, 8, 1), -1);
    EXPECT_EQ(KitLoadImageBandFromMemory(bytes.data(), size, -1, 2), -1);
    EXPECT_EQ(KitLoadImageBandFromMemory(bytes.data(), size, 0, 0), -1);
    EXPECT_EQ(KitLoadImageBandFromMemory(bytes.data(), 20, 0, 2), -1);
    for (int image : {view, grey, band, cut}) KitDeleteImage(image, 0);
}

// ---- hostile pictures --------------------------------------------------------------------------

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture header claiming w x h pixels, with only a few bytes behind it.
std::vector<uint8_t> BmpClaiming(int32_t w, int32_t h) {
    auto bytes = Bmp(2, 2, [](int, int) { return 0x336699u; });
    encpack::PutWord(bytes, 18, static_cast<uint32_t>(w));
    encpack::PutWord(bytes, 22, static_cast<uint32_t>(h));
    return bytes;
}

std::vector<uint8_t> PngClaiming(uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    for (uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);  // depth, colour type, ..., CRC
    return png;
}

// A 4 x 4 PNG header followed by one chunk of the given length and nothing more.
std::vector<uint8_t> PngWithChunk(uint32_t length) {
    std::vector<uint8_t> png = PngClaiming(4, 4);
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(length >> shift));
    for (uint8_t b : {'t', 'E', 'X', 't', 'a', 'b', 'c'}) png.push_back(b);
    return png;
}

// A 4 x 4 PNG whose chunks are in order but whose picture data does not inflate.
std::vector<uint8_t> PngWithGarbage() {
    std::vector<uint8_t> png = PngClaiming(4, 4);
    const uint8_t tail[] = {0, 0, 0, 4, 'I', 'D', 'A', 'T', 1, 2, 3, 4, 0, 0, 0, 0,
                            0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0};
    png.insert(png.end(), std::begin(tail), std::end(tail));
    return png;
}

std::vector<uint8_t> JpegClaiming(int w, int h);

// A 16 x 16 JPEG frame header followed by `scans` empty scans.
std::vector<uint8_t> JpegOfScans(int scans) {
    std::vector<uint8_t> jpeg = JpegClaiming(16, 16);
    jpeg.resize(jpeg.size() - 2);  // without its end marker
    for (int i = 0; i < scans; ++i)
        for (uint8_t b : {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0}) jpeg.push_back(b);
    jpeg.push_back(0xFF);
    jpeg.push_back(0xD9);
    return jpeg;
}

std::vector<uint8_t> JpegClaiming(int w, int h) {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8,
            static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w),
            1, 1, 0x11, 0, 0xFF, 0xD9};
}

TEST_F(ImageTest, HostilePicturesAreRefusedWithAReason) {
    const auto good = Bmp(16, 8, [](int x, int) { return x < 8 ? 0x123456u : 0x654321u; });
    const auto png = ReadBytes(harness::SourceDir() + "/tests/golden/text_edges.png");
    ASSERT_GT(png.size(), 1000u);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;  // part of the reason the kit gives
    };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"random bytes", harness::RandomBytes(4096, 1), "not a BMP, PNG or JPEG"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a BMP, PNG or JPEG"},
        {"BMP cut in half", harness::CutInHalf(good), "fewer pixel bytes"},
        {"BMP header alone", std::vector<uint8_t>(good.begin(), good.begin() + 20), "cut short"},
        {"BMP claiming 30000 x 30000", BmpClaiming(30000, 30000), "more pixels than the kit takes"},
        {"BMP claiming 8000 x 8000", BmpClaiming(8000, 8000), "more pixels"},
        {"BMP with the lowest height", BmpClaiming(4, -2147483647 - 1), "larger than the kit takes"},
        {"BMP without pixels", BmpClaiming(0, 5), "no pixels"},
        {"PNG cut in half", harness::CutInHalf(png), "cut short"},
        {"PNG chunk claiming 2 GB", PngWithChunk(0x7FFFFFF0u), "cut short"},
        {"PNG without its end", PngClaiming(4, 4), "cut short"},
        {"PNG whose picture data is garbage", PngWithGarbage(), "damaged"},
        {"PNG claiming 30000 x 30000", PngClaiming(30000, 30000), "more pixels than the kit takes"},
        {"PNG claiming 4 billion rows", PngClaiming(1, 0xFFFFFFFFu), "larger than the kit takes"},
        {"JPEG claiming 60000 x 60000", JpegClaiming(60000, 60000), "larger than the kit takes"},
        {"JPEG cut short", {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8}, "cut short"},
        {"JPEG of 100 scans", JpegOfScans(100), "more scans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KitLoadImageFromMemory(c.bytes.data(), static_cast<int>(c.bytes.size()), 0, 0, 1, 0), -1);
        EXPECT_NE(std::string(KitGetImageError()).find(c.why), std::string::npos) << KitGetImageError();
        std::vector<int> cells(2, -7);
        EXPECT_EQ(KitLoadDividedImagesFromMemory(c.bytes.data(), static_cast<int>(c.bytes.size()), 2, 2, 1, 8, 8,
                                                 cells.data(), 1, 0, 0, 0),
                  -1);
        EXPECT_EQ(cells[0], -7);
    }
    // The same reader takes the good ones, and says nothing then.
    int image = KitLoadImageFromMemory(good.data(), static_cast<int>(good.size()), 0, 0, 1, 0);
    EXPECT_GE(image, 0);
    EXPECT_STREQ(KitGetImageError(), "");
    KitDeleteImage(image, 0);
    image = KitLoadImageFromMemory(png.data(), static_cast<int>(png.size()), 0, 0, 1, 0);
    EXPECT_GE(image, 0);
    KitDeleteImage(image, 0);
}

TEST_F(ImageTest, HostilePictureFilesAreRefusedWithAReason) {
    harness::TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {"missing", dir.Path("missing.bmp"), "No such file"},
        {"empty", dir.Write("empty.bmp", std::vector<uint8_t>()), "empty"},
        {"random", dir.Write("random.bmp", harness::RandomBytes(3000, 2)), "not a BMP"},
        {"huge claim", dir.Write("claim.bmp", BmpClaiming(30000, 30000)), "more pixels than the kit takes"},
        {"a file of 5 GB", dir.Sparse("huge.bmp", 5LL << 30), "larger than the kit takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KitLoadImageFile(c.path.c_str(), 0), -1);
        EXPECT_NE(std::string(KitGetImageError()).find(c.why), std::string::npos) << KitGetImageError();
    }
}

}  // namespace

namespace {

// A sheet with solid blocks, see-through blocks, a ragged edge and a key colour that only
// matches in 16-bit, so every kind of pixel is drawn.
uint32_t SheetColour(int x, int y) {
    if ((x / 16 + y / 16) % 3 == 2) return 0xFE01FEu;                  // see-through block
    if (x % 16 == 15 && y % 5 == 0) return 0xFF00FFu;                  // the key in 16-bit
    return (static_cast<uint32_t>(x * 5) << 16) | (static_cast<uint32_t>(y * 3) << 8) | (x ^ y);
}

// A busy ground for the blends to land on: rows and columns of colours running through every
// value of each channel, so that every product of a blend is met somewhere.
void DrawGround() {
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    KitClearScreen(nullptr);
    for (int y = 0; y < 480; ++y) KitDrawBox(0, y, 640, y + 1, KitMakeColor(y & 255, (3 * y) & 255, (7 * y + 50) & 255), 1);
    KitSetBlendMode(1, 128);
    for (int x = 0; x < 640; ++x) KitDrawBox(x, 0, x + 1, 480, KitMakeColor(x & 255, (5 * x) & 255, (11 * x) & 255), 1);
    KitSetBlendMode(0, 0);
}

std::vector<uint32_t> Picture(const std::function<void()>& draw, bool shortcuts) {
    KitTestUseDrawShortcuts(shortcuts ? 1 : 0);
    DrawGround();
    draw();
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    std::vector<uint32_t> px;
    EXPECT_EQ(KitReadPixels(px), 0);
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
    harness::Pictures pictures_;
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

// Every kind of draw state: keyed, blended, added, dimmed and their mixtures.
const DrawState kDrawStates[] = {
    {"keyed", 0, 0, 255, 255, 255, 1},
    {"untransparent", 0, 0, 255, 255, 255, 0},
    {"half alpha", 1, 128, 255, 255, 255, 1},
    {"alpha 100", 1, 100, 255, 255, 255, 1},
    {"alpha 0", 1, 0, 255, 255, 255, 1},
    {"alpha 255", 1, 255, 255, 255, 255, 1},
    {"alpha 200 untransparent", 1, 200, 255, 255, 255, 0},
    {"additive", 2, 200, 255, 255, 255, 1},
    {"additive full", 2, 255, 255, 255, 255, 1},
    {"dimmed", 0, 0, 120, 200, 60, 1},
    {"dimmed untransparent", 0, 0, 70, 140, 210, 0},
    {"dimmed half alpha", 1, 128, 90, 90, 90, 1},
    {"dimmed additive", 2, 90, 200, 100, 30, 1},
};

TEST_F(KitImageTest, DoubledAndSolidCopiesDrawThePlainPicture) {
    const auto& states = kDrawStates;
    // Doubled, one to one and stretched otherwise: inside the screen, over each edge (where the
    // renderer scales through a scratch picture), and views whose blocks are all solid.
    struct Where {
        int left, top, w, h, x, y, dw, dh;
    } const places[] = {
        {0, 0, 96, 64, 100, 80, 192, 128}, {8, 4, 40, 30, -6, -10, 80, 60}, {16, 0, 48, 48, 600, 440, 96, 96},
        {0, 16, 32, 16, 300, 470, 64, 32}, {0, 0, 32, 32, 400, 200, 64, 64}, {0, 0, 96, 64, 500, 20, 96, 64},
        {5, 3, 61, 37, 620, -9, 61, 37},   {0, 0, 16, 16, 10, 300, 16, 16},   {3, 2, 30, 20, 200, 330, 90, 45},
        {1, 1, 40, 40, -20, 420, 100, 70}, {0, 0, 64, 48, 560, 150, 32, 24},
        // A block whose only see-through pixels are the key's 16-bit twins, at the end of a row
        // of eight: it must not be taken for a solid one.
        {8, 0, 8, 8, 250, 250, 24, 24},
    };
    for (const DrawState& s : states) {
        auto draw = [&] {
            KitSetBlendMode(s.blend, s.value);
            KitSetBrightness(s.r, s.g, s.b);
            for (const Where& w : places) {
                DrawView(w.left, w.top, w.w, w.h, w.x, w.y, w.x + w.dw, w.y + w.dh, s.transparent);
            }
        };
        std::vector<uint32_t> plain = Picture(draw, false);
        std::vector<uint32_t> fast = Picture(draw, true);
        EXPECT_EQ(Differences(plain, fast), 0) << s.name;
        // Twice: the second draw comes from the kept copies.
        EXPECT_EQ(Differences(plain, Picture(draw, true)), 0) << s.name << ", kept copies";
    }
}

// Views without a see-through pixel (whole backgrounds, most of all) are drawn straight from the
// picture, doubled or not, under every state: a whole picture without the key anywhere, and a
// solid corner of the keyed sheet; inside the screen and over each edge.
TEST_F(KitImageTest, SolidViewsDrawThePlainPictureUnderEveryState) {
    auto bytes = harness::Bmp(200, 150, [](int x, int y) { return (static_cast<uint32_t>(x) << 16) | (static_cast<uint32_t>(y) << 8) | ((x * y) & 0xFF); });
    const int solid = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    ASSERT_GE(solid, 0);
    struct Where {
        int image, left, top, w, h, x, y, scale;
    } const places[] = {
        {solid, 0, 0, 200, 150, 100, 80, 2},  {solid, 0, 0, 200, 150, 480, 370, 2}, {solid, 10, 20, 150, 100, -30, -17, 2},
        {solid, 0, 0, 200, 150, 500, -60, 1}, {solid, 7, 3, 101, 77, -11, 420, 1},  {sheet_, 0, 0, 8, 32, 20, 200, 2},
        {sheet_, 16, 0, 8, 16, 630, 100, 2},
    };
    for (const DrawState& s : kDrawStates) {
        auto draw = [&] {
            KitSetBlendMode(s.blend, s.value);
            KitSetBrightness(s.r, s.g, s.b);
            for (const Where& w : places) {
                int view = KitCreateSubImage(w.left, w.top, w.w, w.h, w.image);
                KitDrawImageStretched(w.x, w.y, w.x + w.scale * w.w, w.y + w.scale * w.h, view, s.transparent);
                KitDeleteImage(view, 0);
            }
        };
        EXPECT_EQ(Differences(Picture(draw, false), Picture(draw, true)), 0) << s.name;
    }
    KitDeleteImage(solid, 0);
}

// A solid view keeps its rows as they are and as a state that changes them leaves them, made as
// they are first drawn, a frame's share at a time (a whole screen's picture doubled is far more
// than one frame makes): frame after frame, under states held and changed, moved from over the
// screen's top edge to wholly on it, every frame shows the plain picture.
TEST_F(KitImageTest, SolidCopiesMadeOverFramesFollowEachState) {
    // No pixel is the key (its green is 1): wholly solid.
    auto bytes = harness::Bmp(320, 240, [](int x, int y) {
        return (static_cast<uint32_t>(x & 0xFF) << 16) | (static_cast<uint32_t>(0x80 | (y & 0x7F)) << 8) | ((x * 7 + y * 3) & 0xFF);
    });
    const int screen = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
    ASSERT_GE(screen, 0);
    struct Frame {
        DrawState state;
        int y;  // of the whole picture doubled
    } const frames[] = {
        {{"plain over the top edge", 0, 0, 255, 255, 255, 1}, -380},
        {{"plain, lower", 0, 0, 255, 255, 255, 1}, -200},
        {{"plain", 0, 0, 255, 255, 255, 1}, 0},
        {{"plain again", 0, 0, 255, 255, 255, 1}, 0},
        {{"dimmed over the top edge", 0, 0, 120, 200, 60, 1}, -300},
        {{"dimmed", 0, 0, 120, 200, 60, 1}, 0},
        {{"dimmed again", 0, 0, 120, 200, 60, 1}, 0},
        {{"dimmed otherwise", 0, 0, 200, 90, 160, 1}, 0},
        {{"dimmed otherwise again", 0, 0, 200, 90, 160, 1}, 0},
        {{"dimmed as before", 0, 0, 120, 200, 60, 1}, 0},
        {{"half alpha", 1, 128, 255, 255, 255, 1}, 0},
        {{"half alpha again", 1, 128, 255, 255, 255, 1}, 0},
        {{"alpha 100", 1, 100, 255, 255, 255, 1}, 0},
        {{"alpha 100 again", 1, 100, 255, 255, 255, 1}, 0},
        {{"dimmed additive", 2, 90, 200, 100, 30, 1}, -100},
        {{"dimmed additive again", 2, 90, 200, 100, 30, 1}, -100},
        {{"dimmed additive, lower", 2, 90, 200, 100, 30, 1}, 0},
        {{"plain at last", 0, 0, 255, 255, 255, 1}, 0},
    };
    auto drawFrame = [&](const Frame& f) {
        return [&] {
            KitSetBlendMode(f.state.blend, f.state.value);
            KitSetBrightness(f.state.r, f.state.g, f.state.b);
            // A small view, whose copies a frame makes whole (one to one and doubled), drawn before
            // the whole picture and again over it.
            int corner = KitCreateSubImage(0, 0, 64, 40, screen);
            for (int pass = 0; pass < 2; ++pass) {
                KitDrawImage(500 - 40 * pass, 400, corner, f.state.transparent);
                KitDrawImageStretched(20, 300 + 20 * pass, 148, 380 + 20 * pass, corner, f.state.transparent);
                if (pass == 0) KitDrawImageStretched(0, f.y, 640, f.y + 480, screen, f.state.transparent);
            }
            KitDeleteImage(corner, 0);
        };
    };
    // The plain pictures first: leaving the shortcuts lets their copies go.
    std::vector<std::vector<uint32_t>> plain;
    for (const Frame& f : frames) plain.push_back(Picture(drawFrame(f), false));
    for (size_t i = 0; i < std::size(frames); ++i) {
        EXPECT_EQ(Differences(plain[i], Picture(drawFrame(frames[i]), true)), 0) << "frame " << i << ": " << frames[i].state.name;
        KitFlipScreen();
    }
    KitDeleteImage(screen, 0);
}

TEST_F(KitImageTest, OneCopyDrawnUnderChangingStatesFollowsEachState) {
    // A fade, a panel's alpha and a flare's strength change from draw to draw; each draw of the
    // same view must show its own state, not the one its copy was last prepared for.
    const DrawState states[] = {
        {"fading 250", 0, 0, 250, 250, 250, 1}, {"fading 160", 0, 0, 160, 160, 160, 1},
        {"panel 128", 1, 128, 255, 255, 255, 1}, {"panel 100", 1, 100, 255, 255, 255, 1},
        {"flare 255", 2, 255, 255, 255, 255, 1}, {"flare 60", 2, 60, 255, 255, 255, 1},
        {"plain", 0, 0, 255, 255, 255, 1},      {"fading panel", 1, 128, 160, 160, 160, 1},
    };
    auto draw = [&] {
        for (int round = 0; round < 2; ++round) {
            int i = 0;
            for (const DrawState& s : states) {
                KitSetBlendMode(s.blend, s.value);
                KitSetBrightness(s.r, s.g, s.b);
                DrawView(8, 8, 64, 40, 10 + 150 * (i % 4), 20 + 100 * (i / 4) + 220 * round, 138 + 150 * (i % 4),
                         100 + 100 * (i / 4) + 220 * round, s.transparent);
                ++i;
            }
        }
    };
    EXPECT_EQ(Differences(Picture(draw, false), Picture(draw, true)), 0);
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

// A picture file in memory handed to the kit as a source it may come back to.
struct MemorySource {
    std::vector<uint8_t> bytes;
    size_t at = 0;
    int released = 0;
    int seekableUntil = 1 << 30;  // seeks at or beyond this offset fail
    static int Read(void* c, unsigned char* dst, int n) {
        MemorySource* m = static_cast<MemorySource*>(c);
        const int k = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), m->bytes.size() - m->at));
        std::copy_n(m->bytes.begin() + static_cast<long>(m->at), k, dst);
        m->at += static_cast<size_t>(k);
        return k;
    }
    static int Seek(void* c, int offset) {
        MemorySource* m = static_cast<MemorySource*>(c);
        if (offset < 0 || offset >= m->seekableUntil || static_cast<size_t>(offset) > m->bytes.size()) return -1;
        m->at = static_cast<size_t>(offset);
        return 0;
    }
    static void Release(void* c) { ++static_cast<MemorySource*>(c)->released; }
    KitPictureSource Source() { return KitPictureSource{Read, Seek, Release, this}; }
};

TEST_F(KitImageTest, ASourceIsKeptTillItsLastRowsAreDrawnAndLetGoOnce) {
    MemorySource file;
    file.bytes = harness::Bmp(40, 300, SheetColour);
    KitSetTransparentColor(254, 1, 254);
    int image = KitLoadImageFromSource(file.Source(), static_cast<int>(file.bytes.size()));
    ASSERT_GE(image, 0);
    EXPECT_EQ(file.released, 0) << "no row was drawn yet";
    Picture([&] {
        int bottom = KitCreateSubImage(0, 250, 40, 50, image);
        KitDrawImage(0, 0, bottom, 1);
        KitDeleteImage(bottom, 0);
    }, true);
    EXPECT_EQ(file.released, 0) << "rows are still in the file";
    Picture([&] { KitDrawImage(0, 0, image, 1); }, true);
    EXPECT_EQ(file.released, 1) << "every row is out";
    KitDeleteImage(image, 0);
    EXPECT_EQ(file.released, 1);
    // Deleted before its rows were drawn: let go with the picture.
    MemorySource unread;
    unread.bytes = file.bytes;
    image = KitLoadImageFromSource(unread.Source(), static_cast<int>(unread.bytes.size()));
    ASSERT_GE(image, 0);
    KitDeleteImage(image, 0);
    EXPECT_EQ(unread.released, 1);
    // A file the kit cannot take is let go at once.
    MemorySource broken;
    broken.bytes = std::vector<uint8_t>(file.bytes.begin(), file.bytes.begin() + 30);
    EXPECT_EQ(KitLoadImageFromSource(broken.Source(), static_cast<int>(broken.bytes.size())), -1);
    EXPECT_EQ(broken.released, 1);
}

TEST_F(KitImageTest, RowsThatCannotBeReadAgainStaySeeThrough) {
    // The file can be read again only in its first half (the bottom rows of a bottom-up BMP):
    // the top rows never come, and draw as nothing rather than as stale memory.
    MemorySource file;
    file.bytes = harness::Bmp(64, 256, [](int, int) { return 0x336699u; });
    file.seekableUntil = static_cast<int>(file.bytes.size() / 2);
    int image = KitLoadImageFromSource(file.Source(), static_cast<int>(file.bytes.size()));
    ASSERT_GE(image, 0);
    std::vector<uint32_t> px = Picture([&] {
        KitDrawBox(0, 0, 640, 480, KitMakeColor(200, 10, 10), 1);
        KitDrawImage(0, 0, image, 1);
    }, true);
    EXPECT_EQ(px[10 * 640 + 10], 0xC80A0Au) << "a top row that could not be read";
    EXPECT_EQ(px[250 * 640 + 10], 0x336699u) << "a bottom row";
    KitDeleteImage(image, 0);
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
