// CP932 (Shift-JIS) <-> UTF-8 conversion through iconv.
#include <iconv.h>

#include <cstring>
#include <string>

#include "platform/kit_internal.h"

// Converts text between CP932 and UTF-8 through iconv, one character at a time, with '?' in place
// of each one iconv rejects. The lead-byte test sizes CP932 characters both when decoding and when
// cutting encoded text to a byte limit. Both scans start at the first byte, because a trail byte
// can fall in the lead ranges too.
bool KitIsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

namespace {

std::string Convert(const char* to, const char* from, const std::string& in, bool cp932Source) {
    iconv_t cd = iconv_open(to, from);
    // Without a converter the input comes back unchanged, still in its source encoding.
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    out.reserve(in.size() * 2);
    size_t pos = 0;
    char buffer[256];
    while (pos < in.size()) {
        // Convert one character at a time so a bad one can be replaced and skipped.
        size_t charLen = 1;
        if (cp932Source) {
            // A lead byte that ends the text keeps length 1, so iconv reports it incomplete and it
            // becomes '?'.
            if (KitIsLeadByte(static_cast<unsigned char>(in[pos])) && pos + 1 < in.size()) charLen = 2;
        } else {
            unsigned char c = static_cast<unsigned char>(in[pos]);
            charLen = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (pos + charLen > in.size()) charLen = in.size() - pos;
        }
        char* src = const_cast<char*>(in.data() + pos);
        size_t srcLeft = charLen;
        char* dst = buffer;
        size_t dstLeft = sizeof(buffer);
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r == static_cast<size_t>(-1)) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out.push_back('?');
        } else {
            out.append(buffer, dst - buffer);
        }
        pos += charLen;
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string KitCp932ToUtf8(const char* text) {
    if (!text) return std::string();
    return Convert("UTF-8", "CP932", std::string(text), true);
}

std::string KitUtf8ToCp932(const char* text, int maxBytes) {
    if (!text || maxBytes <= 0) return std::string();
    std::string all = Convert("CP932", "UTF-8", std::string(text), false);
    // Cut on a whole character.
    size_t pos = 0;
    while (pos < all.size()) {
        size_t len = KitIsLeadByte(static_cast<unsigned char>(all[pos])) ? 2 : 1;
        // With maxBytes 5 and three two-byte characters, pos stops at 4, since 4 + 2 exceeds 5.
        if (pos + len > static_cast<size_t>(maxBytes) || pos + len > all.size()) break;
        pos += len;
    }
    return all.substr(0, pos);
}
