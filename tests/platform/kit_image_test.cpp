// The kit's images seen in read-back pixels: colour keys, brightness, blend modes, views and
// sheets kept in strips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"
#include "tools/pictures/enc_pack.h"

namespace {

// A 24-bit BMP file whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
template <typename F>
std::vector<uint8_t> Bmp(int w, int h, F colour) {
    const int rowBytes = (w * 3 + 3) & ~3;
    std::vector<uint8_t> out(54 + static_cast<size_t>(rowBytes) * h, 0);
    out[0] = 'B';
    out[1] = 'M';
    encpack::PutWord(out, 2, static_cast<uint32_t>(out.size()));
    encpack::PutWord(out, 10, 54);
    encpack::PutWord(out, 14, 40);
    encpack::PutWord(out, 18, static_cast<uint32_t>(w));
    encpack::PutWord(out, 22, static_cast<uint32_t>(h));
    out[26] = 1;
    out[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = colour(x, y);
            uint8_t* p = out.data() + 54 + static_cast<size_t>(h - 1 - y) * rowBytes + x * 3;
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(c >> 8);
            p[2] = static_cast<uint8_t>(c >> 16);
        }
    return out;
}

class ImageTest : public ::testing::Test {
protected:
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
    int cells[2] = {-1, -1};
    ASSERT_EQ(KitLoadDividedImagesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 2, 2, 1, 16, 16, cells,
                                             1, 0, 0, 0),
              0);
    KitDrawImage(0, 0, cells[1], 1);
    std::vector<uint32_t> px;
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 5, 5), 0x405060u);
    int untouched[2] = {-7, -7};
    const char junk[] = "not an image at all";
    EXPECT_EQ(KitLoadDividedImagesFromMemory(junk, sizeof(junk), 2, 2, 1, 16, 16, untouched, 1, 0, 0, 0), -1);
    EXPECT_EQ(untouched[0], -7);
    EXPECT_EQ(KitLoadDividedImagesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 4, 4, 1, 16, 16, untouched,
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
        int cells[2] = {-7, -7};
        EXPECT_EQ(KitLoadDividedImagesFromMemory(c.bytes.data(), static_cast<int>(c.bytes.size()), 2, 2, 1, 8, 8,
                                                 cells, 1, 0, 0, 0),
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
