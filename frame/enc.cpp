#include "frame/enc.h"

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

// The unpacker's state is large; one serves every load.
EncStream s_stream;

int ReadUnpacked(void* context, unsigned char* dst, int n) { return EncRead(static_cast<EncStream*>(context), dst, n); }

// Steps 1 to 3 of both loaders, then the unpacker opened on the file: the packed file in a
// malloc'd buffer, or NULL. The unpacked picture is handed to the kit a piece at a time, so it
// is never held whole.
unsigned char* ReadAndOpen(const char* path, EncStream* stream) {
    int packedSize = 0;
    unsigned char* packed = ReadWholeFile(path, &packedSize);
    if (!packed) return nullptr;
    // No token yields more than 85 bytes per byte it takes (255 from a 3-byte back-reference),
    // so a larger claim cannot come true and is refused before anything is made.
    if (!EncOpen(stream, packed, packedSize) || stream->unpacked == 0 ||
        static_cast<uint64_t>(stream->unpacked) > static_cast<uint64_t>(stream->streamSize) * kEncMaxGrowth) {
        std::free(packed);
        SayWhy(path, "damaged packed picture (its header does not fit its data)");
        return nullptr;
    }
    return packed;
}

// After the kit took what it needed, the rest of the stream must unpack soundly too; the
// kit's handle (or -1) goes on only then, and a failure is named on standard error.
bool FinishLoad(const char* path, bool loaded) {
    if (!EncFinish(&s_stream)) {
        SayWhy(path, "damaged packed picture (its data does not unpack)");
        return false;
    }
    if (!loaded) SayWhy(path, KitGetImageError());
    return loaded;
}


}  // namespace

int LoadEncImage(const char* path) {
    unsigned char* packed = ReadAndOpen(path, &s_stream);
    if (!packed) return -1;
    int handle = KitLoadImageFromReader(ReadUnpacked, &s_stream, static_cast<int>(s_stream.unpacked));
    if (!FinishLoad(path, handle >= 0) && handle >= 0) {
        KitDeleteImage(handle, 0);
        handle = -1;
    }
    std::free(packed);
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
    unsigned char* packed = ReadAndOpen(path, &s_stream);
    if (!packed) return;
    static int tiles[kMapTileCount];
    const bool loaded = KitLoadDividedImagesFromReader(ReadUnpacked, &s_stream, static_cast<int>(s_stream.unpacked),
                                                       kMapTileCount, 20, 375, 16, 16, tiles) == 0;
    if (FinishLoad(path, loaded)) {
        std::memcpy(g_mapTiles, tiles, sizeof(tiles));
    } else if (loaded) {
        for (int h : tiles) KitDeleteImage(h, 0);
    }
    std::free(packed);
}
