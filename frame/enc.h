// The packed image files (".enc"): a 12-byte header and a small LZ token stream.
#pragma once

#include <cstdint>

// Header of a packed file, little-endian.
struct EncHeader {
    uint32_t unpackedSize;  // bytes of the image file inside
    uint32_t packedSize;    // bytes of the packed file, header included
    uint32_t escape;        // token escape; above 255 every byte is a literal
};
static_assert(sizeof(EncHeader) == 12, "packed file header is 12 bytes");

// Largest image file we accept inside a packed file.
constexpr int kEncMaxUnpacked = 64 * 1024 * 1024;
// Most bytes a token can yield per byte of the stream it takes.
constexpr int kEncMaxGrowth = 85;
// Largest packed file we read: even a stream of literals unpacks to no more than this.
constexpr long kEncMaxPacked = 12L + kEncMaxUnpacked;

// Unpacks the packed file src (srcSize bytes). With dst NULL it only returns the unpacked
// size from the header; otherwise dst must hold that many bytes and receives them. Returns
// the unpacked size, or -1 for a damaged file: a short or inconsistent header (one that
// claims more bytes than the stream can yield, or more than kEncMaxUnpacked), a stream that
// ends inside a token, a back-reference reaching before the output or longer than its
// distance, or output that does not come out at exactly the stated size.
int DecompressEnc(const unsigned char* src, int srcSize, unsigned char* dst);

// Reads and unpacks a packed picture into a kit image; -1 on any failure.
int LoadEncImage(const char* path);
// Reads the map tile sheet and cuts it into g_mapTiles.
void LoadEncTileSheet(const char* path);
