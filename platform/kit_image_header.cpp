// Reads what an image file's header claims (its format and size) before anything is decoded,
// and checks it against sane limits and against the bytes actually present. A picture that
// claims 30000 x 30000 pixels in a file of a few kilobytes never reaches the decoder.
#include <cstdint>

#include "platform/kit_internal.h"

namespace {

uint32_t Le16(const unsigned char* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }
uint32_t Le32(const unsigned char* p) { return Le16(p) | (Le16(p + 2) << 16); }
uint32_t Be16(const unsigned char* p) { return (static_cast<uint32_t>(p[0]) << 8) | p[1]; }
uint32_t Be32(const unsigned char* p) { return (Be16(p) << 16) | Be16(p + 2); }

// A progressive JPEG has about ten scans.
const int kMaxJpegScans = 64;

// The common size limits; width and height as the header gives them.
const char* CheckSize(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) return "the picture has no pixels";
    if (width > kKitMaxImageSide || height > kKitMaxImageSide) return "the picture is larger than the kit takes";
    if (width * height > kKitMaxImagePixels) return "the picture has more pixels than the kit takes";
    return nullptr;
}

const char* ReadBmp(const unsigned char* data, size_t size, KitImageHeader* out) {
    if (size < 26) return "the BMP header is cut short";
    const uint32_t offset = Le32(data + 10);
    const uint32_t headerSize = Le32(data + 14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (headerSize == 12) {
        width = Le16(data + 18);
        height = Le16(data + 20);
        bits = Le16(data + 24);
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (size < 14 + static_cast<size_t>(headerSize)) return "the BMP header is cut short";
        width = static_cast<int32_t>(Le32(data + 18));
        height = static_cast<int32_t>(Le32(data + 22));
        bits = Le16(data + 28);
        compression = Le32(data + 30);
    } else {
        return "the BMP header is of an unknown kind";
    }
    if (height < 0) height = -height;  // rows stored top-down
    if (const char* why = CheckSize(width, height)) return why;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "the BMP has an unknown pixel depth";
    if (offset < 14 + headerSize || offset >= size) return "the BMP pixels lie outside the file";
    const int64_t present = static_cast<int64_t>(size - offset);
    switch (compression) {
        case 0:  // plain rows
        case 3:  // plain rows with colour masks
        case 6: {
            const int64_t rowBytes = (width * bits + 31) / 32 * 4;
            if (rowBytes * height > present) return "the BMP has fewer pixel bytes than its size needs";
            break;
        }
        case 1:  // run-length packed, 8 and 4 bits
        case 2:
            if ((compression == 1 && bits != 8) || (compression == 2 && bits != 4))
                return "the BMP packing does not match its depth";
            break;
        default:
            return "the BMP packing is of an unknown kind";
    }
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->format = kKitImageBmp;
    return nullptr;
}

const char* ReadPng(const unsigned char* data, size_t size, KitImageHeader* out) {
    // Signature, then the first chunk must be the 13-byte IHDR.
    if (size < 33) return "the PNG header is cut short";
    if (Be32(data + 8) != 13 || data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R')
        return "the PNG does not start with its header chunk";
    const int64_t width = Be32(data + 16), height = Be32(data + 20);
    if (const char* why = CheckSize(width, height)) return why;
    // Every chunk must lie inside the file up to the end chunk: the decoder is never asked
    // to read past the last byte (it would go on reading the same stale bytes for ever).
    size_t at = 8;
    for (;;) {
        if (size - at < 12) return "the PNG is cut short";
        const uint32_t length = Be32(data + at);
        if (length > size - at - 12) return "the PNG is cut short";
        if (data[at + 4] == 'I' && data[at + 5] == 'E' && data[at + 6] == 'N' && data[at + 7] == 'D') break;
        at += 12 + static_cast<size_t>(length);
    }
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->format = kKitImagePng;
    return nullptr;
}

// Walks the marker segments up to the frame header (SOF), which holds the size.
const char* ReadJpeg(const unsigned char* data, size_t size, KitImageHeader* out) {
    size_t i = 2;
    while (i + 4 <= size) {
        if (data[i] != 0xFF) return "the JPEG markers are garbled";
        const unsigned marker = data[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return "the JPEG has no frame header";
        const size_t length = Be16(data + i + 2);
        if (length < 2 || length > size - i - 2) return "the JPEG is cut short";
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) return "the JPEG frame header is cut short";
            const int64_t height = Be16(data + i + 5), width = Be16(data + i + 7);
            if (const char* why = CheckSize(width, height)) return why;
            // Each scan of a progressive picture goes over the whole picture again; a few
            // bytes per scan must not buy minutes of decoding.
            int scans = 0;
            for (size_t k = i; k + 1 < size; ++k) scans += data[k] == 0xFF && data[k + 1] == 0xDA;
            if (scans > kMaxJpegScans) return "the JPEG has more scans than the kit takes";
            out->width = static_cast<int>(width);
            out->height = static_cast<int>(height);
            out->format = kKitImageJpeg;
            return nullptr;
        }
        i += 2 + length;
    }
    return "the JPEG is cut short";
}

}  // namespace

const char* KitReadImageHeader(const void* bytes, size_t size, KitImageHeader* out) {
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    *out = KitImageHeader();
    if (!data || size == 0) return "the file is empty";
    if (size > static_cast<size_t>(kKitMaxImageFileBytes)) return "the file is larger than the kit takes";
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return ReadBmp(data, size, out);
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 8) {
        bool png = true;
        for (int i = 0; i < 8; ++i) png = png && data[i] == kPng[i];
        if (png) return ReadPng(data, size, out);
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ReadJpeg(data, size, out);
    return "not a BMP, PNG or JPEG picture";
}

const char kKitImageBmp[] = "BMP";
const char kKitImagePng[] = "PNG";
const char kKitImageJpeg[] = "JPEG";
