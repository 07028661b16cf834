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

// Steps 1 to 5 of both loaders: the unpacked image file in a malloc'd buffer, or NULL.
unsigned char* ReadAndUnpack(const char* path, int* unpackedSize) {
    int packedSize = 0;
    unsigned char* packed = ReadWholeFile(path, &packedSize);
    if (!packed) return nullptr;
    int size = DecompressEnc(packed, packedSize, nullptr);
    // No token yields more than 85 bytes per byte it takes (255 from a 3-byte back-reference),
    // so a larger claim cannot come true and is refused before anything is allocated.
    if (size > 0 && static_cast<uint64_t>(size) > static_cast<uint64_t>(ReadWord(packed + 4) - 12) * kEncMaxGrowth)
        size = -1;
    if (size <= 0) {
        std::free(packed);
        SayWhy(path, "damaged packed picture (its header does not fit its data)");
        return nullptr;
    }
    unsigned char* out = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
    if (!out) {
        std::free(packed);
        std::printf("    Memory alloc Error!!\n");
        SayWhy(path, "out of memory");
        return nullptr;
    }
    int done = DecompressEnc(packed, packedSize, out);
    std::free(packed);
    if (done != size) {
        std::free(out);
        SayWhy(path, "damaged packed picture (its data does not unpack)");
        return nullptr;
    }
    *unpackedSize = size;
    return out;
}

}  // namespace

int DecompressEnc(const unsigned char* src, int srcSize, unsigned char* dst) {
    if (!src || srcSize < 12) return -1;
    const uint32_t unpacked = ReadWord(src);
    const uint32_t packedSize = ReadWord(src + 4);
    const uint32_t escape = ReadWord(src + 8);
    if (packedSize < 12 || packedSize > static_cast<uint32_t>(srcSize)) return -1;
    if (unpacked > static_cast<uint32_t>(kEncMaxUnpacked)) return -1;
    if (!dst) return static_cast<int>(unpacked);

    const unsigned char* stream = src + 12;
    const uint32_t streamSize = packedSize - 12;
    uint32_t i = 0;
    uint32_t pos = 0;
    while (i < streamSize) {
        const uint32_t b = stream[i];
        if (b != escape) {
            if (pos >= unpacked) return -1;
            dst[pos++] = static_cast<unsigned char>(b);
            ++i;
            continue;
        }
        if (++i >= streamSize) return -1;  // ends inside a token
        const uint32_t c = stream[i];
        if (c == escape) {
            if (pos >= unpacked) return -1;
            dst[pos++] = static_cast<unsigned char>(escape & 0xFF);
            ++i;
            continue;
        }
        uint32_t distance = c;
        if (distance > escape) distance -= 1;
        if (++i >= streamSize) return -1;
        const uint32_t n = stream[i++];
        if (distance > pos || n > distance || n > unpacked - pos) return -1;
        std::memcpy(dst + pos, dst + pos - distance, n);
        pos += n;
    }
    return pos == unpacked ? static_cast<int>(unpacked) : -1;
}

int LoadEncImage(const char* path) {
    int size = 0;
    unsigned char* image = ReadAndUnpack(path, &size);
    if (!image) return -1;
    int handle = KitLoadImageFromMemory(image, size, 0, 0, 1, 0);
    std::free(image);
    if (handle < 0) SayWhy(path, KitGetImageError());
    return handle;
}

void LoadEncTileSheet(const char* path) {
    int size = 0;
    unsigned char* image = ReadAndUnpack(path, &size);
    if (!image) return;
    if (KitLoadDividedImagesFromMemory(image, size, kMapTileCount, 20, 375, 16, 16, g_mapTiles, 1, 0, 0, 0) != 0)
        SayWhy(path, KitGetImageError());
    std::free(image);
}
