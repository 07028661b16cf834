// The packed image files (".enc"): a 12-byte header and a small LZ token stream.
#pragma once

#include <cstdint>
#include <vector>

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

// An unpacker that hands the unpacked file out a piece at a time, so that a large picture is
// never held whole: back-references reach at most 254 bytes back, and only the last bytes
// unpacked are kept for them.
const int kEncHistory = 256;
const int kEncPiece = 64 * 1024;
// Where the unpacker stood as it began a piece: enough to unpack again from there.
struct EncMark {
    uint32_t next, written, copyDistance, copyLeft;
    int history;                        // bytes of `recent` in use
    unsigned char recent[kEncHistory];  // the last bytes unpacked before the piece
};
struct EncStream {
    const unsigned char* stream;
    uint32_t streamSize, escape, unpacked;
    uint32_t next;                        // next byte of the token stream
    uint32_t written;                     // bytes unpacked so far
    uint32_t copyDistance, copyLeft;      // a back-reference cut short at the end of a piece
    int damaged;
    unsigned char window[kEncHistory + kEncPiece];  // recent bytes, then the piece handed out
    int filled, handedOut;
    std::vector<EncMark>* marks;          // where each piece begins is noted here, when set
};
// Checks the header of the packed file src as DecompressEnc does; false for a damaged one.
bool EncOpen(EncStream* s, const unsigned char* src, int srcSize);
// Puts the next n bytes of the unpacked file in dst; returns how many it put, fewer only when
// the file ends or the stream is damaged.
int EncRead(EncStream* s, unsigned char* dst, int n);
// Unpacks what is left; true when the whole stream is sound and comes out at exactly the
// stated size.
bool EncFinish(EncStream* s);
// As EncFinish, noting in `marks` where each piece began.
bool EncFinishMarking(EncStream* s, std::vector<EncMark>* marks);
// Makes the next read start at `offset` of the unpacked file, unpacking again from the last of
// the marks (noted on this file) at or before it; false when none is.
bool EncSeek(EncStream* s, const std::vector<EncMark>& marks, uint32_t offset);

// Reads a packed picture into a kit image; -1 on any failure. The whole stream is checked at
// once; the kit may unpack the picture's rows later, when they are first drawn, and keeps the
// packed file until then.
int LoadEncImage(const char* path);
// Reads a packed picture and keeps only the band of rows top .. top + height - 1, with its
// pixels at hand for the filters; -1 on any failure.
int LoadEncImageBand(const char* path, int top, int height);
// Reads the map tile sheet and cuts it into g_mapTiles.
void LoadEncTileSheet(const char* path);
