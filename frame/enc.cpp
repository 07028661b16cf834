#include "frame/enc.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/images.h"
#include "platform/kit.h"

namespace {

uint32_t ReadWord(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One line on standard error naming the file, beside the loader's own words on standard
// output (which a windowed game never shows).
void SayWhy(const char* path, const char* why) {
    std::fprintf(stderr, "hortensio: %s: %s\n", path ? path : "(no path)", why);
}

// Reads a whole file into a malloc'd buffer; size > 0 on success. A file larger than any
// packed picture can be is refused before it is read.
unsigned char* ReadWholeFile(const char* path, int* size) {
    *size = 0;
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        std::printf("    File open Error!!\n");
        SayWhy(path, std::strerror(errno));
        return nullptr;
    }
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    if (length <= 0 || length > kEncMaxPacked || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        std::printf("    File open Error!!\n");
        SayWhy(path, length == 0 ? "the file is empty"
                     : length > kEncMaxPacked ? "the file is larger than a packed picture can be"
                                              : "the file cannot be read");
        return nullptr;
    }
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length)));
    if (!buffer) {
        std::fclose(f);
        std::printf("    Memory alloc Error!!\n");
        SayWhy(path, "out of memory");
        return nullptr;
    }
    size_t got = std::fread(buffer, 1, static_cast<size_t>(length), f);
    std::fclose(f);
    if (got != static_cast<size_t>(length)) {
        std::free(buffer);
        std::printf("    File open Error!!\n");
        SayWhy(path, "the file cannot be read");
        return nullptr;
    }
    *size = static_cast<int>(length);
    return buffer;
}

// Marks the stream damaged; returns what the piece holds so far.
uint32_t Damaged(EncStream* s, uint32_t put) {
    s->damaged = 1;
    return put;
}

// Unpacks up to `room` bytes to out, where the bytes written just before (up to 254 of them)
// lie right before out. Stops when the room is used up before the output is complete, when
// the stream ends, or at damage: output beyond the stated size, a stream ending inside a
// token, a back-reference reaching before the output or longer than its distance.
uint32_t Unpack(EncStream* s, unsigned char* out, uint32_t room) {
    uint32_t put = 0;
    for (;;) {
        if (s->copyLeft > 0) {
            const uint32_t n = s->copyLeft < room - put ? s->copyLeft : room - put;
            // A block copy of bytes already written: the length never exceeds the distance.
            std::memcpy(out + put, out + put - s->copyDistance, n);
            put += n;
            s->written += n;
            s->copyLeft -= n;
            if (s->copyLeft > 0) return put;
        }
        if (s->damaged || s->next >= s->streamSize) return put;
        const bool full = put == room;
        // The literals up to the next escape byte go across in one copy (an escape above 255
        // never occurs, so then every byte is a literal).
        uint32_t run = s->streamSize - s->next;
        if (s->escape <= 0xFF) {
            const void* at = std::memchr(s->stream + s->next, static_cast<int>(s->escape), run);
            if (at) run = static_cast<uint32_t>(static_cast<const unsigned char*>(at) - (s->stream + s->next));
        }
        if (run > 0) {
            if (run > s->unpacked - s->written) return Damaged(s, put);
            if (full) return put;
            const uint32_t n = run < room - put ? run : room - put;
            std::memcpy(out + put, s->stream + s->next, n);
            put += n;
            s->next += n;
            s->written += n;
            continue;
        }
        if (s->next + 1 >= s->streamSize) return Damaged(s, put);  // ends inside a token
        const uint32_t c = s->stream[s->next + 1];
        if (c == s->escape) {
            if (s->written >= s->unpacked) return Damaged(s, put);
            if (full) return put;
            out[put++] = static_cast<unsigned char>(s->escape & 0xFF);
            s->written += 1;
            s->next += 2;
            continue;
        }
        uint32_t distance = c;
        if (distance > s->escape) distance -= 1;
        if (s->next + 2 >= s->streamSize) return Damaged(s, put);
        const uint32_t n = s->stream[s->next + 2];
        if (distance > s->written || n > distance || n > s->unpacked - s->written) return Damaged(s, put);
        s->next += 3;
        s->copyDistance = distance;
        s->copyLeft = n;
    }
}

// Hands the next piece of output to the window, keeping the last bytes before it.
bool NextPiece(EncStream* s) {
    const int keep = s->filled < kEncHistory ? s->filled : kEncHistory;
    std::memmove(s->window, s->window + s->filled - keep, static_cast<size_t>(keep));
    s->filled = keep;
    s->handedOut = keep;
    if (s->marks && !s->damaged) {
        EncMark m;
        m.next = s->next;
        m.written = s->written;
        m.copyDistance = s->copyDistance;
        m.copyLeft = s->copyLeft;
        m.history = keep;
        std::memcpy(m.recent, s->window, static_cast<size_t>(keep));
        s->marks->push_back(m);
    }
    const uint32_t put = Unpack(s, s->window + keep, kEncPiece);
    s->filled += static_cast<int>(put);
    return put > 0;
}

}  // namespace

bool EncOpen(EncStream* s, const unsigned char* src, int srcSize) {
    if (!src || srcSize < 12) return false;
    s->unpacked = ReadWord(src);
    const uint32_t packedSize = ReadWord(src + 4);
    s->escape = ReadWord(src + 8);
    if (packedSize < 12 || packedSize > static_cast<uint32_t>(srcSize)) return false;
    if (s->unpacked > static_cast<uint32_t>(kEncMaxUnpacked)) return false;
    s->stream = src + 12;
    s->streamSize = packedSize - 12;
    s->next = s->written = 0;
    s->copyDistance = s->copyLeft = 0;
    s->damaged = 0;
    s->filled = s->handedOut = 0;
    s->marks = nullptr;
    return true;
}

int EncRead(EncStream* s, unsigned char* dst, int n) {
    int got = 0;
    while (got < n) {
        if (s->handedOut == s->filled && !NextPiece(s)) break;
        int k = s->filled - s->handedOut;
        if (k > n - got) k = n - got;
        std::memcpy(dst + got, s->window + s->handedOut, static_cast<size_t>(k));
        s->handedOut += k;
        got += k;
    }
    return got;
}

bool EncFinish(EncStream* s) {
    while (NextPiece(s)) {
    }
    return !s->damaged && s->written == s->unpacked;
}

bool EncFinishMarking(EncStream* s, std::vector<EncMark>* marks) {
    s->marks = marks;
    const bool sound = EncFinish(s);
    s->marks = nullptr;
    return sound;
}

bool EncSeek(EncStream* s, const std::vector<EncMark>& marks, uint32_t offset) {
    auto after = std::upper_bound(marks.begin(), marks.end(), offset,
                                  [](uint32_t at, const EncMark& m) { return at < m.written; });
    if (after == marks.begin()) return false;
    const EncMark& m = *(after - 1);
    s->next = m.next;
    s->written = m.written;
    s->copyDistance = m.copyDistance;
    s->copyLeft = m.copyLeft;
    s->damaged = 0;
    std::memcpy(s->window, m.recent, static_cast<size_t>(m.history));
    s->filled = s->handedOut = m.history;
    // On to the offset within the pieces that follow.
    for (uint32_t skip = offset - m.written; skip > 0;) {
        if (s->handedOut == s->filled && !NextPiece(s)) return false;
        const uint32_t k = std::min(skip, static_cast<uint32_t>(s->filled - s->handedOut));
        s->handedOut += static_cast<int>(k);
        skip -= k;
    }
    return true;
}

int DecompressEnc(const unsigned char* src, int srcSize, unsigned char* dst) {
    EncStream* s = static_cast<EncStream*>(std::malloc(sizeof(EncStream)));
    if (!s) return -1;
    int result = -1;
    if (EncOpen(s, src, srcSize)) {
        if (!dst) {
            result = static_cast<int>(s->unpacked);
        } else {
            // The whole output is at hand, so the stream unpacks straight into it.
            Unpack(s, dst, s->unpacked);
            if (!s->damaged && s->written == s->unpacked) result = static_cast<int>(s->unpacked);
        }
    }
    std::free(s);
    return result;
}

namespace {

// A packed picture as the kit reads it: the packed file, an unpacker of its own, and the marks
// that let the kit come back for any part of it.
struct EncSource {
    unsigned char* packed = nullptr;
    EncStream* stream = nullptr;
    std::vector<EncMark> marks;
    ~EncSource() {
        std::free(stream);
        std::free(packed);
    }
};

int SourceRead(void* context, unsigned char* dst, int n) { return EncRead(static_cast<EncSource*>(context)->stream, dst, n); }
int SourceSeek(void* context, int offset) {
    EncSource* source = static_cast<EncSource*>(context);
    return offset >= 0 && EncSeek(source->stream, source->marks, static_cast<uint32_t>(offset)) ? 0 : -1;
}
void SourceRelease(void* context) { delete static_cast<EncSource*>(context); }

// Steps 1 to 5 of both loaders: the packed file read and unpacked once through, which must
// unpack soundly at exactly its stated size, noting the marks; then back at its start for the
// kit. nullptr (the reason on standard error) on any failure.
EncSource* OpenSource(const char* path) {
    int packedSize = 0;
    unsigned char* packed = ReadWholeFile(path, &packedSize);
    if (!packed) return nullptr;
    EncSource* source = new EncSource;
    source->packed = packed;
    source->stream = static_cast<EncStream*>(std::malloc(sizeof(EncStream)));
    EncStream* stream = source->stream;
    // No token yields more than 85 bytes per byte it takes (255 from a 3-byte back-reference),
    // so a larger claim cannot come true and is refused before anything is made.
    if (!stream || !EncOpen(stream, packed, packedSize) || stream->unpacked == 0 ||
        static_cast<uint64_t>(stream->unpacked) > static_cast<uint64_t>(stream->streamSize) * kEncMaxGrowth) {
        delete source;
        SayWhy(path, "damaged packed picture (its header does not fit its data)");
        return nullptr;
    }
    if (!EncFinishMarking(stream, &source->marks) || !EncSeek(stream, source->marks, 0)) {
        delete source;
        SayWhy(path, "damaged packed picture (its data does not unpack)");
        return nullptr;
    }
    return source;
}

KitPictureSource AsKitSource(EncSource* source) { return KitPictureSource{SourceRead, SourceSeek, SourceRelease, source}; }

}  // namespace

int LoadEncImage(const char* path) {
    EncSource* source = OpenSource(path);
    if (!source) return -1;
    const int handle = KitLoadImageFromSource(AsKitSource(source), static_cast<int>(source->stream->unpacked));
    if (handle < 0) SayWhy(path, KitGetImageError());
    return handle;
}

int LoadEncImageBand(const char* path, int top, int height) {
    // The band is cut from the whole unpacked picture, which is held only while it is cut.
    int packedSize = 0;
    unsigned char* packed = ReadWholeFile(path, &packedSize);
    if (!packed) return -1;
    const int size = DecompressEnc(packed, packedSize, nullptr);
    unsigned char* image = size > 0 ? static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size))) : nullptr;
    int handle = -1;
    if (image && DecompressEnc(packed, packedSize, image) == size) {
        handle = KitLoadImageBandFromMemory(image, size, top, height);
        if (handle < 0) SayWhy(path, KitGetImageError());
    } else {
        SayWhy(path, "damaged packed picture (its data does not unpack)");
    }
    std::free(image);
    std::free(packed);
    return handle;
}

void LoadEncTileSheet(const char* path) {
    EncSource* source = OpenSource(path);
    if (!source) return;
    static int tiles[kMapTileCount];
    if (KitLoadDividedImagesFromSource(AsKitSource(source), static_cast<int>(source->stream->unpacked), kMapTileCount, 20,
                                       375, 16, 16, tiles) == 0) {
        std::memcpy(g_mapTiles, tiles, sizeof(tiles));
    } else {
        SayWhy(path, KitGetImageError());
    }
}
