// The packed image format: the unpacker's token rules, damaged files, the packer that the
// picture generator uses, which must be its exact inverse, and the loaders that stream a
// packed picture into the kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/enc.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/bmp.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"
#include "tools/pictures/enc_pack.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Packed(uint32_t unpacked, uint32_t escape, const Bytes& stream, int packedSizeDelta = 0) {
    Bytes out(12 + stream.size(), 0);
    encpack::PutWord(out, 0, unpacked);
    encpack::PutWord(out, 4, static_cast<uint32_t>(12 + stream.size() + packedSizeDelta));
    encpack::PutWord(out, 8, escape);
    for (size_t i = 0; i < stream.size(); ++i) out[12 + i] = stream[i];
    return out;
}

// The file unpacked a piece at a time, in reads of uneven sizes that cut tokens anywhere;
// -1 when the stream is damaged.
int UnpackStreamed(const Bytes& file, Bytes* out) {
    static EncStream stream;
    static unsigned char piece[kEncPiece + 100];
    if (!EncOpen(&stream, file.data(), static_cast<int>(file.size()))) return -1;
    out->clear();
    const int reads[] = {1, 7, 300, kEncPiece + 13, 5000};
    for (int k = 0;; ++k) {
        int want = reads[k % 5];
        int got = EncRead(&stream, piece, want);
        out->insert(out->end(), piece, piece + got);
        if (got < want) break;
    }
    return EncFinish(&stream) && out->size() == stream.unpacked ? static_cast<int>(stream.unpacked) : -1;
}

// Unpacks into a buffer one byte larger than needed, to see nothing is written beyond, and
// again a piece at a time: both ways must agree.
int Unpack(const Bytes& file, Bytes* out) {
    int size = DecompressEnc(file.data(), static_cast<int>(file.size()), nullptr);
    Bytes streamed;
    int pieces = UnpackStreamed(file, &streamed);
    if (size < 0) {
        EXPECT_EQ(pieces, -1) << "the stream opens a file the whole unpack refuses";
        return -1;
    }
    out->assign(static_cast<size_t>(size) + 1, 0xEE);
    int got = DecompressEnc(file.data(), static_cast<int>(file.size()), out->data());
    if (got >= 0) {
        EXPECT_EQ((*out)[static_cast<size_t>(size)], 0xEE) << "wrote past the stated size";
        out->resize(static_cast<size_t>(size));
        EXPECT_EQ(streamed, *out) << "unpacked a piece at a time";
    }
    EXPECT_EQ(pieces, got) << "the stream and the whole unpack agree on the file";
    return got;
}

struct TokenCase {
    const char* name;
    uint32_t unpacked;
    uint32_t escape;
    Bytes stream;
    Bytes expect;
};

TEST(DecompressEnc, TokenRules) {
    const TokenCase cases[] = {
        {"escape above 255 makes every byte a literal", 4, 0x100, {0x00, 0xFF, 0x01, 0x00}, {0x00, 0xFF, 0x01, 0x00}},
        {"stored escape pair is one escape byte", 3, 0x07, {0x01, 0x07, 0x07, 0x02}, {0x01, 0x07, 0x02}},
        {"distance byte above the escape counts one less", 6, 0x03, {1, 2, 4, 5, 0x03, 0x05, 2}, {1, 2, 4, 5, 1, 2}},
        {"distance byte below the escape is taken as is", 6, 0x80, {9, 8, 7, 0x80, 3, 3}, {9, 8, 7, 9, 8, 7}},
        {"length 0 writes nothing and takes three bytes", 2, 0x10, {5, 0x10, 1, 0, 6}, {5, 6}},
        {"length equal to the distance", 4, 0xAA, {1, 2, 0xAA, 2, 2}, {1, 2, 1, 2}},
    };
    for (const TokenCase& c : cases) {
        Bytes out;
        EXPECT_EQ(Unpack(Packed(c.unpacked, c.escape, c.stream), &out), static_cast<int>(c.unpacked)) << c.name;
        EXPECT_EQ(out, c.expect) << c.name;
    }
}

TEST(DecompressEnc, SizeQueryReadsTheHeaderOnly) {
    Bytes file = Packed(1234, 0x20, {1, 2, 3});
    EXPECT_EQ(DecompressEnc(file.data(), static_cast<int>(file.size()), nullptr), 1234);
}

TEST(DecompressEnc, RejectsDamagedFiles) {
    struct Damaged {
        const char* name;
        Bytes file;
    };
    const Damaged cases[] = {
        {"header cut short", Bytes{4, 0, 0, 0, 12, 0}},
        {"packed size below the header", Packed(1, 0x100, {7}, -2)},
        {"packed size beyond the file", Packed(1, 0x100, {7}, 5)},
        {"stream ends after an escape", Packed(2, 0x10, {5, 0x10})},
        {"stream ends inside a back-reference", Packed(3, 0x10, {5, 0x10, 1})},
        {"distance reaches before the output", Packed(4, 0x10, {5, 0x10, 2, 2})},
        {"length over its distance", Packed(4, 0x10, {5, 0x10, 1, 3})},
        {"distance 0 with a length", Packed(2, 0x10, {5, 0x10, 0, 1})},
        {"literal beyond the stated size", Packed(2, 0x10, {1, 2, 3})},
        {"back-reference beyond the stated size", Packed(3, 0x10, {1, 2, 0x10, 2, 2})},
        {"output shorter than stated", Packed(5, 0x10, {1, 2})},
        {"stated size absurdly large", Packed(0x7FFFFFF0u, 0x10, {1})},
    };
    for (const Damaged& c : cases) {
        Bytes out;
        EXPECT_EQ(Unpack(c.file, &out), -1) << c.name;
    }
    EXPECT_EQ(DecompressEnc(nullptr, 0, nullptr), -1);
}

// A good file whose last bytes were lost: the header still states the whole stream. The bytes
// after the cut stay in memory here, so an unpacker that trusted the header over the file's
// length would read them and succeed.
TEST(DecompressEnc, RefusesAFileShorterThanItsStatedStream) {
    Bytes data;
    for (int i = 0; i < 400; ++i) data.push_back(static_cast<uint8_t>(i % 7 == 0 ? i : 9));
    const Bytes packed = encpack::Pack(data);
    Bytes out(data.size(), 0);
    const int whole = static_cast<int>(packed.size());
    EXPECT_EQ(DecompressEnc(packed.data(), whole, out.data()), static_cast<int>(data.size()));
    for (int cut : {1, 2, whole / 2, whole - 12}) {
        EXPECT_EQ(DecompressEnc(packed.data(), whole - cut, nullptr), -1) << "cut " << cut;
        EXPECT_EQ(DecompressEnc(packed.data(), whole - cut, out.data()), -1) << "cut " << cut;
    }
}

Bytes RoundTrip(const Bytes& data) {
    Bytes packed = encpack::Pack(data);
    Bytes out;
    EXPECT_EQ(Unpack(packed, &out), static_cast<int>(data.size()));
    EXPECT_EQ(out, data);
    return packed;
}

TEST(PackEnc, RoundTripsVariedData) {
    std::srand(7);
    Bytes random(5000), runs, pattern, escapes(600, 0);
    for (uint8_t& b : random) b = static_cast<uint8_t>(std::rand());
    for (int i = 0; i < 40; ++i) runs.insert(runs.end(), static_cast<size_t>(std::rand() % 700), static_cast<uint8_t>(std::rand()));
    for (int i = 0; i < 20000; ++i) pattern.push_back(static_cast<uint8_t>((i % 3 == 0) ? 254 : (i % 3 == 1) ? 1 : 254));
    for (size_t i = 0; i < escapes.size(); ++i) escapes[i] = static_cast<uint8_t>(i);  // every byte value
    const Bytes empty;
    RoundTrip(empty);
    RoundTrip(Bytes{42});
    EXPECT_GE(RoundTrip(random).size(), random.size());
    EXPECT_LT(RoundTrip(runs).size(), runs.size() / 10);
    EXPECT_LT(RoundTrip(pattern).size(), pattern.size() / 40);
    RoundTrip(escapes);
    // All literals under an escape above 255.
    Bytes literal = encpack::Pack(random.data(), random.size(), 0x1FF);
    Bytes out;
    EXPECT_EQ(Unpack(literal, &out), static_cast<int>(random.size()));
    EXPECT_EQ(out, random);
    EXPECT_EQ(literal.size(), random.size() + 12);
}

TEST(EncSeek, UnpacksFromAnyOffsetAsTheWholeFileHasIt) {
    // Several pieces of data mixing runs (long back-references) and noise (literals).
    std::srand(11);
    Bytes data;
    while (data.size() < 3 * kEncPiece + 777) {
        if (std::rand() % 2) data.insert(data.end(), static_cast<size_t>(std::rand() % 900), static_cast<uint8_t>(std::rand()));
        else for (int i = std::rand() % 300; i > 0; --i) data.push_back(static_cast<uint8_t>(std::rand()));
    }
    const Bytes packed = encpack::Pack(data);
    static EncStream stream;
    std::vector<EncMark> marks;
    ASSERT_TRUE(EncOpen(&stream, packed.data(), static_cast<int>(packed.size())));
    ASSERT_TRUE(EncFinishMarking(&stream, &marks));
    const uint32_t size = static_cast<uint32_t>(data.size());
    // Backwards and forwards: the start, inside the first piece, each side of a piece's start,
    // deep in the last piece, the very last byte.
    const uint32_t offsets[] = {2 * kEncPiece + 5, 0, 100, kEncPiece - 1, kEncPiece, kEncPiece + 1, size - 300, size - 1, 7};
    static unsigned char got[5000];
    for (uint32_t at : offsets) {
        ASSERT_TRUE(EncSeek(&stream, marks, at)) << at;
        const int want = static_cast<int>(std::min<uint32_t>(4000, size - at));
        ASSERT_EQ(EncRead(&stream, got, want), want) << at;
        EXPECT_TRUE(std::equal(got, got + want, data.begin() + at)) << "bytes from " << at;
    }
    // Reading on past the end gives what the file holds and no more.
    ASSERT_TRUE(EncSeek(&stream, marks, size - 10));
    EXPECT_EQ(EncRead(&stream, got, 100), 10);
}

TEST(PackEnc, RepacksTheGeneratedSheets) {
    const char* names[] = {"moji.enc", "window.enc", "w.enc", "effect.enc"};
    for (const char* name : names) {
        std::string path = std::string("material/picture/enc/") + name;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) GTEST_SKIP() << "no generated material";
        Bytes file;
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) file.insert(file.end(), buf, buf + n);
        std::fclose(f);
        Bytes image;
        ASSERT_GT(Unpack(file, &image), 0) << name;
        EXPECT_EQ(image[0], 'B') << name;
        Bytes again = RoundTrip(image);
        EXPECT_LT(again.size(), image.size() / 4) << name;
    }
}

// ---- hostile packed pictures ---------------------------------------------------------------------

Bytes ReadFile(const std::string& path) {
    Bytes file;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return file;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) file.insert(file.end(), buf, buf + n);
    std::fclose(f);
    return file;
}

// What a loader printed: the loader's own words on standard output, the line naming the
// file on standard error.
struct Printed {
    std::string out, err;
};
template <typename F>
Printed Capture(F load) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    load();
    std::fflush(stdout);
    std::fflush(stderr);
    Printed p;
    p.out = testing::internal::GetCapturedStdout();
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

TEST(LoadEncImage, HostileFilesGiveNoPictureAndALineNamingTheFile) {
    ASSERT_TRUE(harness::StartGame());
    const Bytes good = ReadFile("material/picture/enc/w.enc");
    if (good.empty()) GTEST_SKIP() << "no generated material";
    Bytes bmp;
    ASSERT_GT(Unpack(good, &bmp), 0);
    Bytes claim = bmp;  // the same picture, its header claiming 30000 x 30000 pixels
    encpack::PutWord(claim, 18, 30000);
    encpack::PutWord(claim, 22, 30000);
    harness::TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        const char* out;  // the loader's own words, "" for none
        const char* why;  // part of the line on standard error
    };
    const Case cases[] = {
        {"missing", dir.Path("missing.enc"), "    File open Error!!\n", "No such file"},
        {"empty", dir.Write("empty.enc", Bytes()), "    File open Error!!\n", "empty"},
        {"cut in half", dir.Write("half.enc", harness::CutInHalf(good)), "", "damaged"},
        {"random", dir.Write("random.enc", harness::RandomBytes(5000, 3)), "", "damaged"},
        {"60 MB claimed in 20 bytes", dir.Write("claim.enc", Packed(60u << 20, 0x10, {1, 2, 3, 4, 5, 6, 7, 8})), "",
         "damaged"},
        {"a picture claiming 30000 x 30000", dir.Write("big.enc", encpack::Pack(claim)), "", "more pixels"},
        {"a file of 5 GB", dir.Sparse("huge.enc", 5LL << 30), "    File open Error!!\n", "larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int handle = 0;
        Printed p = Capture([&] { handle = LoadEncImage(c.path.c_str()); });
        EXPECT_EQ(handle, -1);
        EXPECT_EQ(p.out, c.out);
        EXPECT_NE(p.err.find("hortensio: " + c.path + ": "), std::string::npos) << p.err;
        EXPECT_NE(p.err.find(c.why), std::string::npos) << p.err;
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    }
    // The tile sheet's loader says the same, and leaves the tiles as they were.
    const int tile = g_mapTiles[0];
    Printed p = Capture([&] { LoadEncTileSheet(cases[2].path.c_str()); });
    EXPECT_NE(p.err.find(cases[2].path), std::string::npos) << p.err;
    EXPECT_EQ(g_mapTiles[0], tile);
    // A good file loads without a word.
    int handle = -1;
    p = Capture([&] { handle = LoadEncImage(dir.Write("good.enc", good).c_str()); });
    EXPECT_GE(handle, 0);
    EXPECT_EQ(p.out + p.err, "");
    KitDeleteImage(handle, 0);
}

}  // namespace

// The loaders hand the unpacked picture to the kit a piece at a time: the picture must come
// out as it does from the whole file in memory, and a stream found damaged after the picture's
// rows must still fail the load.
class EncLoad : public ::testing::Test {
protected:
    harness::Pictures pictures_;
    void SetUp() override { ASSERT_TRUE(harness::StartGame()); }
    void TearDown() override { std::remove(kPath); }
    static std::vector<uint32_t> Drawn(int image) {
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
        KitClearScreen(nullptr);
        KitDrawBox(0, 0, 640, 480, KitMakeColor(30, 90, 160), 1);
        KitDrawImage(-17, -11, image, 1);
        std::vector<uint32_t> px;
        EXPECT_EQ(KitReadPixels(px), 0);
        return px;
    }
    static void Write(const Bytes& file) {
        std::FILE* f = std::fopen(kPath, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    static constexpr const char* kPath = "enc_load_test.enc";
};

TEST_F(EncLoad, APictureStreamedFromItsPackedFileDrawsAsTheWholeFile) {
    Bytes bmp = harness::Bmp(701, 520, [](int x, int y) -> uint32_t {
        return (x / 16 + y / 16) % 3 == 0 ? 0xFE01FEu : (static_cast<uint32_t>(x & 0xFF) << 16) | ((y * 3) & 0xFF) << 8 | 0x40u;
    });
    Write(encpack::Pack(bmp));
    KitSetTransparentColor(254, 1, 254);
    int streamed = LoadEncImage(kPath);
    int whole = KitLoadImageFromMemory(bmp.data(), static_cast<int>(bmp.size()), 0, 0, 1, 0);
    ASSERT_GE(streamed, 0);
    ASSERT_GE(whole, 0);
    EXPECT_EQ(Drawn(streamed), Drawn(whole));
    KitDeleteImage(streamed, 0);
    KitDeleteImage(whole, 0);
    // The same file stating one byte more than its tokens give: the rows all arrive, yet the
    // file is damaged.
    Bytes packed = encpack::Pack(bmp);
    encpack::PutWord(packed, 0, static_cast<uint32_t>(bmp.size() + 1));
    Write(packed);
    EXPECT_EQ(LoadEncImage(kPath), -1);
}

TEST_F(EncLoad, RowsReadWhenFirstDrawnInAnyOrderDrawAsTheWholeFile) {
    // Bands are unpacked again from the packed file as they are first drawn: bottom first, one
    // across a band's edge, the top, then the rest; the key in force is the one of the load.
    Bytes bmp = harness::Bmp(300, 700, [](int x, int y) -> uint32_t {
        return (x / 8 + y / 8) % 4 == 0 ? 0xFE01FEu : (static_cast<uint32_t>((x * 7) & 0xFF) << 16) | (((y * 5) & 0xFF) << 8) | ((x ^ y) & 0xFF);
    });
    Write(encpack::Pack(bmp));
    KitSetTransparentColor(254, 1, 254);
    int lazy = LoadEncImage(kPath);
    int whole = KitLoadImageFromMemory(bmp.data(), static_cast<int>(bmp.size()), 0, 0, 1, 0);
    ASSERT_GE(lazy, 0);
    ASSERT_GE(whole, 0);
    KitSetTransparentColor(0, 0, 0);  // a later key changes nothing already loaded
    struct Band {
        int top, height;
    } const bands[] = {{650, 50}, {100, 60}, {0, 30}, {0, 700}};
    for (const Band& b : bands) {
        auto part = [&](int image) {
            int view = KitCreateSubImage(0, b.top, 300, b.height, image);
            std::vector<uint32_t> px = Drawn(view);
            KitDeleteImage(view, 0);
            return px;
        };
        EXPECT_EQ(part(lazy), part(whole)) << "rows from " << b.top;
    }
    KitSetTransparentColor(254, 1, 254);
    KitDeleteImage(lazy, 0);
    KitDeleteImage(whole, 0);
}

TEST_F(EncLoad, TheTileSheetStreamedCutsTheCellsOfTheWholeFile) {
    const Bytes file = ReadFile("material/picture/enc/new_map_ex.enc");
    if (file.empty()) GTEST_SKIP() << "no generated material";
    Bytes sheet;
    ASSERT_GT(Unpack(file, &sheet), 0);
    static int whole[kMapTileCount];
    KitSetTransparentColor(254, 1, 254);
    ASSERT_EQ(KitLoadDividedImagesFromMemory(sheet.data(), static_cast<int>(sheet.size()), kMapTileCount, 20, 375, 16,
                                             16, whole, 1, 0, 0, 0),
              0);
    // The start-up load streamed the same file into g_mapTiles.
    for (int tile : {1, 21, 399, 4000, kMapTileCount - 1}) {
        ASSERT_GE(g_mapTiles[tile], 0);
        EXPECT_EQ(Drawn(g_mapTiles[tile]), Drawn(whole[tile])) << tile;
    }
    for (int h : whole) KitDeleteImage(h, 0);
}
