// Images. A loaded picture is decoded and its colour-key pixels are made see-through. Under
// SDL's software renderer (the back buffer is then a surface of our own) every picture is its
// own ARGB pixels, converted once straight into the memory they are drawn from; the rows of a
// plain BMP that the loader can hand over again (a packed sheet) stay in their file until they
// are first drawn, a band at a time, so start-up converts and touches no more than it shows.
// Under any other renderer pictures are uploaded into textures in horizontal strips, so that
// sheets taller than the renderer's texture limit still draw, a band of rows at a time. Sub-
// images are views (parent, rectangle) and never copy pixels, so a draw that makes and drops
// one is cheap.
//
// Most of the game is drawn at twice its pixel size, and scaling while blending is the software
// renderer's slowest path, blending with an alpha or a brightness its next slowest. So there a
// view drawn one to one or doubled is drawn from a copy already at that size (kept per sheet
// rectangle; beyond a budget the least recently drawn go first) straight into the back buffer:
// its see-through runs are skipped, solid runs copied, and blended or added runs composed in
// SDL's own arithmetic. The picture is the same: nearest-neighbour doubling repeats each pixel
// twice each way, exactly the pixels the scaled draw samples, and a pixel that is either fully
// see-through or fully solid blends to the same result on every path. A view without a
// see-through pixel (a background, a panel, a tile) keeps its rows as it draws them the first
// time, a frame's share of new memory at a time, so that a screen's first frames cost no more than
// drawing without copies. Other draws blit from the picture's pixels as the software renderer
// blits a texture's.
#include <SDL.h>
#include <SDL_image.h>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/kit_internal.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr int kMaxStripRows = 2048;
constexpr int kBandRows = 64;          // rows converted at a time on the way to a texture
constexpr int kBlock = 8;              // see-through map: one entry per 8x8 pixels
constexpr size_t kKeptBudget = 16u << 20;  // bytes of kept copies

// Plain BMPs read directly, doubled and solid copies; tests compare with the plain path.
bool s_shortcuts = true;

// Memory for a picture's pixels. A large picture written whole at start-up goes into huge pages
// where the system offers them: a fault per 2 MB instead of one per 4 KB saves a good part of the
// loading time on machines where faults are dear. One whose rows wait in their file (`lazy`) does
// not: its bands are written one at a time, long after, often while a frame is drawn, and a huge
// page's fault there (2 MB cleared, and memory compacted to find them) costs milliseconds.
struct PixelMemoryFree {
    void operator()(Uint32* p) const { std::free(p); }
};
Uint32* NewPixelMemory(size_t count, bool lazy) {
    const size_t bytes = count * sizeof(Uint32);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr size_t kHuge = 2u << 20;
    if (bytes >= kHuge && !lazy) {
        void* p = nullptr;
        if (posix_memalign(&p, kHuge, (bytes + kHuge - 1) / kHuge * kHuge) != 0) return nullptr;
        madvise(p, (bytes + kHuge - 1) / kHuge * kHuge, MADV_HUGEPAGE);
        return static_cast<Uint32*>(p);
    }
#endif
    return static_cast<Uint32*>(std::malloc(bytes));
}

// The rows of a plain 24-bit BMP left in the file they came in (a packed sheet, say) until they
// are first drawn, band by band.
struct LazyRows {
    KitPictureSource source;
    long rowsAt = 0, stride = 0;  // where the stored rows start in the file, and their length
    bool bottomUp = false;
    Uint32 key = 0;               // the colour key when the picture was loaded
    std::vector<unsigned char> done;  // bands of kBandRows rows converted
    int left = 0;                     // bands still in the file
    ~LazyRows() {
        if (source.release) source.release(source.context);
    }
};

struct Strip {
    SDL_Texture* texture = nullptr;
    int top = 0;     // first row of the picture held by this strip
    int height = 0;  // rows in the strip
};

struct Image {
    bool used = false;
    int root = -1;            // handle owning the pixels (itself for a loaded picture)
    int x = 0, y = 0;         // view rectangle inside the root picture
    int w = 0, h = 0;
    int children = 0;         // live views of a root (a root is freed only with them)
    bool hidden = false;      // a root kept alive only for its views (divided images)
    std::vector<Strip> strips;  // only on roots, and only while the back buffer is a texture
    // Only on roots: the decoded picture. With the software renderer every root keeps it and
    // is drawn from it (its memory in `own`); otherwise pictures up to a screen's size keep it
    // beside their textures, for the filters.
    SDL_Surface* pixels = nullptr;
    std::unique_ptr<Uint32, PixelMemoryFree> own;
    // Only on roots whose rows are still in their file: what is needed to convert them when
    // they are first drawn.
    std::unique_ptr<LazyRows> lazy;
    // Only on roots: every alpha is 0 or 255, and which 8x8 blocks hold a see-through pixel.
    bool binaryAlpha = false;
    int blockCols = 0;
    std::vector<unsigned char> seeThrough;
};

std::vector<Image> s_images;  // handle = index + 1
std::vector<int> s_free;      // free slots, reused first

Image* Get(int handle) {
    if (handle < 1 || handle > static_cast<int>(s_images.size())) return nullptr;
    Image& im = s_images[static_cast<size_t>(handle - 1)];
    return im.used ? &im : nullptr;
}

int NewSlot() {
    if (!s_free.empty()) {
        int h = s_free.back();
        s_free.pop_back();
        return h;
    }
    s_images.emplace_back();
    return static_cast<int>(s_images.size());
}

void DropKeptOf(int root);

void ReleaseSlot(int handle) {
    Image& im = s_images[static_cast<size_t>(handle - 1)];
    if (im.root == handle) DropKeptOf(handle);
    for (Strip& s : im.strips) {
        if (s.texture) SDL_DestroyTexture(s.texture);
    }
    if (im.pixels) SDL_FreeSurface(im.pixels);
    im = Image();
    s_free.push_back(handle);
}

int StripRows() {
    int rows = kMaxStripRows;
    SDL_RendererInfo info;
    if (g_kit.renderer && SDL_GetRendererInfo(g_kit.renderer, &info) == 0 &&
        info.max_texture_height > 0 && info.max_texture_height < rows) {
        rows = info.max_texture_height;
    }
    return rows;
}

// A decoded picture whose rows are handed out as ARGB8888. An uncompressed 24-bit BMP (every
// sheet) is read straight from the file's bytes, in memory or handed over piece by piece;
// anything else is decoded by SDL_image first.
struct Picture {
    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;        // what SDL_image decoded
    const unsigned char* bmp = nullptr;    // first pixel row stored in a 24-bit BMP in memory
    KitReadFunc read = nullptr;            // or the BMP's stored rows handed over in order
    void* context = nullptr;
    KitPictureSource source{};             // what read and context come from, while it is held
    long rowsAt = 0;                       // offset of the first stored row in that file
    std::vector<unsigned char> stored;     // rows read from `read`, one band at a time
    long bmpStride = 0;                    // bytes from one stored row to the next
    bool bottomUp = false;
    // Rows must then be taken in the order they are stored.
    bool Streamed() const { return read != nullptr; }
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
        if (source.release) source.release(source.context);
    }
};

uint32_t Word(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

const int kBmpHeader = 54;  // file header and the information header's first 40 bytes

std::string s_imageError;  // why the last picture failed to load, empty after a success

bool Refuse(const char* why) {
    s_imageError = why;
    return false;
}

// Takes the file as a plain 24-bit BMP (one plane, rows not packed) when its header says so,
// its size is within the kit's limits and the rows it claims are all there; returns where its
// pixel rows start, or 0 for any other file, which goes to its decoder.
uint32_t PlainBmpRows(const unsigned char* data, int size, Picture& out) {
    if (size < kBmpHeader || data[0] != 'B' || data[1] != 'M') return 0;
    const uint32_t offset = Word(data + 10), header = Word(data + 14);
    const int64_t w = static_cast<int32_t>(Word(data + 18)), h = static_cast<int32_t>(Word(data + 22));
    const unsigned planes = data[26] | (data[27] << 8), bits = data[28] | (data[29] << 8);
    const uint32_t compression = Word(data + 30);
    if (header < 40 || header > 124 || planes != 1 || bits != 24 || compression != 0) return 0;
    const int64_t rows = h < 0 ? -h : h;
    if (w <= 0 || rows <= 0 || w > kKitMaxImageSide || rows > kKitMaxImageSide || w * rows > kKitMaxImagePixels) return 0;
    const int64_t stride = (w * 3 + 3) & ~int64_t{3};
    if (offset < 14u + header || static_cast<int64_t>(offset) + stride * rows > size) return 0;
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(rows);
    out.bottomUp = h > 0;
    out.bmpStride = static_cast<long>(stride);
    return offset;
}

// Decodes an image file in memory; false when it cannot be decoded (why in s_imageError). The
// header is read first: only a BMP, PNG or JPEG within the size limits, with the bytes its size
// needs, reaches the decoder of its format.
bool Decode(const void* data, int size, Picture& out) {
    s_imageError.clear();
    if (!data || size <= 0) return Refuse("the file is empty");
    KitImageHeader header;
    if (const char* why = KitReadImageHeader(data, static_cast<size_t>(size), &header)) return Refuse(why);
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (s_shortcuts) {
        if (uint32_t rows = PlainBmpRows(bytes, size, out)) {
            out.bmp = bytes + rows;
            return true;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    if (!rw) return Refuse("out of memory");
    SDL_Surface* raw = header.format == kKitImageBmp   ? IMG_LoadBMP_RW(rw)
                       : header.format == kKitImagePng ? IMG_LoadPNG_RW(rw)
                                                       : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!raw) return Refuse("the picture data is damaged");
    if (raw->w != header.width || raw->h != header.height) {
        SDL_FreeSurface(raw);
        return Refuse("the picture decoded to another size than its header claims");
    }
    out.surface = raw;
    out.w = raw->w;
    out.h = raw->h;
    return true;
}

// Decodes an image file handed over piece by piece: a plain BMP keeps its rows to be read as
// they are needed; anything else is read whole first.
bool DecodeRead(const KitPictureSource& source, int size, Picture& out) {
    out.source = source;  // held till the picture no longer needs it
    const KitReadFunc read = source.read;
    void* const context = source.context;
    s_imageError.clear();
    if (!read || size <= 0) return Refuse("the file is empty");
    if (size > kKitMaxImageFileBytes) return Refuse("the file is larger than the kit takes");
    std::vector<unsigned char> head(static_cast<size_t>(size < kBmpHeader ? size : kBmpHeader));
    if (read(context, head.data(), static_cast<int>(head.size())) != static_cast<int>(head.size()))
        return Refuse("the picture data is cut short");
    if (s_shortcuts) {
        if (uint32_t rows = PlainBmpRows(head.data(), size, out)) {
            // Skip what lies between the header and the rows (more header, colour masks).
            std::vector<unsigned char> skip(rows - kBmpHeader);
            if (!skip.empty() && read(context, skip.data(), static_cast<int>(skip.size())) != static_cast<int>(skip.size()))
                return Refuse("the picture data is cut short");
            out.read = read;
            out.context = context;
            out.rowsAt = rows;
            return true;
        }
    }
    std::vector<unsigned char> all(static_cast<size_t>(size));
    std::copy(head.begin(), head.end(), all.begin());
    const int rest = size - static_cast<int>(head.size());
    if (rest > 0 && read(context, all.data() + head.size(), rest) != rest) return Refuse("the picture data is cut short");
    return Decode(all.data(), size, out);
}

// Pixels of the current colour key, or of the same colour in 16-bit RGB565, get alpha 0 (their
// colour is kept so an untransparent draw still shows it). A colour equals the key in RGB565
// when the top 5, 6 and 5 bits of its red, green and blue do.
constexpr Uint32 kRgb565Bits = 0xF8FCF8u;

// A key no colour has.
constexpr Uint32 kNoKey = 0xFFFFFFFFu;

// The key as its RGB565 bits, or kNoKey when there is none.
Uint32 KeyBits() {
    if (g_kit.keyR < 0) return kNoKey;
    const Uint32 key = (static_cast<Uint32>(g_kit.keyR) << 16) | (static_cast<Uint32>(g_kit.keyG) << 8) |
                       static_cast<Uint32>(g_kit.keyB);
    return key & kRgb565Bits;
}

// One row of a 24-bit BMP (blue, green, red) as ARGB: the pixels of the key see-through (their
// colour kept), the others solid; the 8-pixel blocks holding a see-through pixel are marked.
void ConvertBgrRowPlain(const unsigned char* from, Uint32* to, int col, int w, Uint32 key, unsigned char* blocks) {
    for (from += 3 * col; col < w; ++col, from += 3) {
        const Uint32 rgb = (static_cast<Uint32>(from[2]) << 16) | (static_cast<Uint32>(from[1]) << 8) | from[0];
        if ((rgb & kRgb565Bits) == key) {
            to[col] = rgb;
            blocks[col / kBlock] = 1;
        } else {
            to[col] = 0xFF000000u | rgb;
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The same, eight pixels (one block) at a time with SSSE3's byte shuffle.
__attribute__((target("ssse3"))) void ConvertBgrRowSsse3(const unsigned char* from, Uint32* to, int w, Uint32 key,
                                                         unsigned char* blocks) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i bits = _mm_set1_epi32(static_cast<int>(kRgb565Bits));
    const __m128i keyed = _mm_set1_epi32(static_cast<int>(key));
    int col = 0;
    // Each step reads 28 bytes for its 24: two pixels more must follow in the row.
    for (; col + 10 <= w; col += kBlock) {
        const unsigned char* at = from + 3 * col;
        __m128i lo = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), spread);
        __m128i hi = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 12)), spread);
        const __m128i keyLo = _mm_cmpeq_epi32(_mm_and_si128(lo, bits), keyed);
        const __m128i keyHi = _mm_cmpeq_epi32(_mm_and_si128(hi, bits), keyed);
        lo = _mm_or_si128(lo, _mm_andnot_si128(keyLo, solid));
        hi = _mm_or_si128(hi, _mm_andnot_si128(keyHi, solid));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + col), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + col + 4), hi);
        if (_mm_movemask_epi8(_mm_or_si128(keyLo, keyHi))) blocks[col / kBlock] = 1;
    }
    ConvertBgrRowPlain(from, to, col, w, key, blocks);
}
#endif

void ConvertBgrRow(const unsigned char* from, Uint32* to, int w, Uint32 key, unsigned char* blocks) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) {
        ConvertBgrRowSsse3(from, to, w, key, blocks);
        return;
    }
#endif
    ConvertBgrRowPlain(from, to, 0, w, key, blocks);
}

void ApplyColourKey(Uint32* pixels, int pitch, int w, int rows, Uint32 key) {
    for (int row = 0; row < rows; ++row) {
        Uint32* p = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) + row * pitch);
        for (int col = 0; col < w; ++col) {
            if ((p[col] & kRgb565Bits) == key) p[col] &= 0xFFFFFFu;
        }
    }
}

// Notes, for rows [top, top + rows) of a root's ARGB pixels, which 8x8 blocks hold a pixel that
// is not fully solid and whether any alpha lies between 0 and 255.
void MapSeeThrough(Image& root, const Uint32* pixels, int pitch, int top, int rows) {
    for (int row = 0; row < rows; ++row) {
        const Uint32* p = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) + row * pitch);
        unsigned char* blocks = &root.seeThrough[static_cast<size_t>((top + row) / kBlock) * root.blockCols];
        for (int col = 0; col < root.w; ++col) {
            Uint32 a = p[col] >> 24;
            if (a == 255) continue;
            blocks[col / kBlock] = 1;
            if (a != 0) root.binaryAlpha = false;
        }
    }
}

// Writes rows [top, top + rows) of the picture as ARGB8888 to `to` (`pitch` bytes a row), with
// the colour key applied when asked, and notes their see-through blocks in the root `im`.
// Decoded surfaces are converted exactly as a whole picture would be (palette, colour key and
// blend mode go along). A streamed picture's rows must be asked for in the order they are
// stored.
bool ConvertRows(Picture& pic, Image& im, int top, int rows, Uint32 key, Uint32* to, int pitch) {
    if (pic.bmp || pic.read) {
        // The band's stored rows: in memory, or the next ones read.
        const unsigned char* band = nullptr;
        if (pic.read) {
            const long bytes = pic.bmpStride * rows;
            pic.stored.resize(static_cast<size_t>(bytes));
            if (pic.read(pic.context, pic.stored.data(), static_cast<int>(bytes)) != bytes) return false;
            band = pic.stored.data();
        } else {
            band = pic.bmp + (pic.bottomUp ? pic.h - (top + rows) : top) * pic.bmpStride;
        }
        // One pass: the colour, the key, and the blocks the key makes see-through.
        for (int row = 0; row < rows; ++row) {
            const long stored = pic.bottomUp ? rows - 1 - row : row;
            Uint32* p = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(to) + row * pitch);
            unsigned char* blocks = &im.seeThrough[static_cast<size_t>((top + row) / kBlock) * im.blockCols];
            ConvertBgrRow(band + stored * pic.bmpStride, p, pic.w, key, blocks);
        }
        return true;
    } else {
        SDL_Surface* raw = pic.surface;
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(raw->pixels) + top * raw->pitch,
                                                               raw->w, rows, raw->format->BitsPerPixel, raw->pitch,
                                                               raw->format->format);
        if (!part) return false;
        if (raw->format->palette) SDL_SetSurfacePalette(part, raw->format->palette);
        Uint32 colourKey = 0;
        if (SDL_GetColorKey(raw, &colourKey) == 0) SDL_SetColorKey(part, SDL_TRUE, colourKey);
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(raw, &mode);
        SDL_SetSurfaceBlendMode(part, mode);
        SDL_Surface* out = SDL_ConvertSurfaceFormat(part, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(part);
        if (!out) return false;
        for (int row = 0; row < rows; ++row) {
            std::memcpy(reinterpret_cast<Uint8*>(to) + row * pitch, static_cast<Uint8*>(out->pixels) + row * out->pitch,
                        static_cast<size_t>(pic.w) * 4);
        }
        SDL_FreeSurface(out);
    }
    if (key != kNoKey) ApplyColourKey(to, pitch, pic.w, rows, key);
    MapSeeThrough(im, to, pitch, top, rows);
    return true;
}


// True when every pixel of the rectangle is fully solid (blocks straddling its edge count whole).
bool Opaque(const Image& root, int x, int y, int w, int h) {
    if (root.seeThrough.empty() || w <= 0 || h <= 0) return false;
    for (int by = y / kBlock; by <= (y + h - 1) / kBlock; ++by) {
        const unsigned char* blocks = &root.seeThrough[static_cast<size_t>(by) * root.blockCols];
        for (int bx = x / kBlock; bx <= (x + w - 1) / kBlock; ++bx) {
            if (blocks[bx]) return false;
        }
    }
    return true;
}

// Uploads a decoded picture as a new root image; returns its handle, or -1. Pictures up to a
// screen's size keep their ARGB pixels (the filters work on the battle background and on
// drawable images); larger sheets go into their textures a band of rows at a time and keep
// nothing else.
int Upload(Picture& pic, bool hidden, bool keyed) {
    if (!g_kit.initialised || pic.w <= 0 || pic.h <= 0) return -1;
    const Uint32 key = keyed ? KeyBits() : kNoKey;
    Image im;
    im.w = pic.w;
    im.h = pic.h;
    im.binaryAlpha = true;
    im.blockCols = (im.w + kBlock - 1) / kBlock;
    im.seeThrough.assign(static_cast<size_t>(im.blockCols) * static_cast<size_t>((im.h + kBlock - 1) / kBlock), 0);
    SDL_Surface* whole = nullptr;
    std::vector<Uint32> band;
    // With the software renderer the picture is converted once, straight into the memory it is
    // drawn from; a buffer left uninitialised is not written twice.
    const bool ownPixels = g_kit.backSurface != nullptr;
    // Rows that can be read again from their file wait there until they are first drawn.
    const bool rowsWait = ownPixels && pic.Streamed() && pic.source.seek && s_shortcuts;
    if (ownPixels) {
        im.own.reset(NewPixelMemory(static_cast<size_t>(im.w) * static_cast<size_t>(im.h), rowsWait));
        if (im.own) whole = SDL_CreateRGBSurfaceWithFormatFrom(im.own.get(), im.w, im.h, 32, im.w * 4, SDL_PIXELFORMAT_ARGB8888);
    } else if (static_cast<long>(im.w) * im.h <= 640L * 480L) {
        whole = SDL_CreateRGBSurfaceWithFormat(0, im.w, im.h, 32, SDL_PIXELFORMAT_ARGB8888);
    } else {
        band.resize(static_cast<size_t>(im.w) * kBandRows);
    }
    if ((ownPixels || band.empty()) && !whole) {
        s_imageError = "out of memory";
        return -1;
    }
    if (rowsWait) {
        im.lazy.reset(new LazyRows);
        LazyRows& lazy = *im.lazy;
        lazy.source = pic.source;
        pic.source = KitPictureSource{};  // the picture keeps it now
        lazy.rowsAt = pic.rowsAt;
        lazy.stride = pic.bmpStride;
        lazy.bottomUp = pic.bottomUp;
        lazy.key = key;
        lazy.left = (im.h + kBandRows - 1) / kBandRows;
        lazy.done.assign(static_cast<size_t>(lazy.left), 0);
    }
    bool ok = true;
    const int stripRows = StripRows();
    for (int top = 0; ok && !ownPixels && top < im.h; top += stripRows) {
        Strip st;
        st.top = top;
        st.height = im.h - top < stripRows ? im.h - top : stripRows;
        st.texture = SDL_CreateTexture(g_kit.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, im.w, st.height);
        if (!st.texture) {
            s_imageError = "no texture for the picture";
            ok = false;
        } else {
            im.strips.push_back(st);
        }
    }
    // Band by band, from the bottom when the rows are read in a bottom-up file's order.
    const bool fromBottom = pic.Streamed() && pic.bottomUp;
    for (int done = 0; ok && !im.lazy && done < im.h; done += kBandRows) {
        const int rows = im.h - done < kBandRows ? im.h - done : kBandRows;
        const int top = fromBottom ? im.h - done - rows : done;
        const int pitch = whole ? whole->pitch : im.w * 4;
        Uint32* to = whole ? reinterpret_cast<Uint32*>(static_cast<Uint8*>(whole->pixels) + static_cast<size_t>(top) * pitch)
                           : band.data();
        if (!ConvertRows(pic, im, top, rows, key, to, pitch)) {
            s_imageError = pic.Streamed() ? "the picture data is cut short" : "out of memory";
            ok = false;
            break;
        }
        if (whole) continue;
        for (const Strip& st : im.strips) {
            const int from = top > st.top ? top : st.top;
            const int until = top + rows < st.top + st.height ? top + rows : st.top + st.height;
            if (from >= until) continue;
            SDL_Rect r{0, from - st.top, im.w, until - from};
            SDL_UpdateTexture(st.texture, &r, reinterpret_cast<Uint8*>(to) + (from - top) * pitch, pitch);
        }
    }
    if (ok && whole) {
        for (const Strip& st : im.strips) {
            SDL_UpdateTexture(st.texture, nullptr,
                              static_cast<Uint8*>(whole->pixels) + static_cast<size_t>(st.top) * whole->pitch, whole->pitch);
        }
    }
    if (!ok) {
        for (Strip& done : im.strips) SDL_DestroyTexture(done.texture);
        if (whole) SDL_FreeSurface(whole);
        return -1;
    }
    int handle = NewSlot();
    im.used = true;
    im.root = handle;
    im.hidden = hidden;
    im.pixels = whole;
    DropKeptOf(handle);
    s_images[static_cast<size_t>(handle - 1)] = std::move(im);
    return handle;
}

int MakeView(int rootHandle, int x, int y, int w, int h) {
    int handle = NewSlot();
    Image& im = s_images[static_cast<size_t>(handle - 1)];
    im.used = true;
    im.root = rootHandle;
    im.x = x;
    im.y = y;
    im.w = w;
    im.h = h;
    s_images[static_cast<size_t>(rootHandle - 1)].children++;
    return handle;
}

// Converts the bands of a root's rows top .. bottom - 1 that are still in their file; the file
// is let go once every band is out. A band that cannot be read again (it read soundly once)
// stays see-through.
void EnsureRows(Image& root, int top, int bottom) {
    if (!root.lazy) return;
    LazyRows& lazy = *root.lazy;
    for (int b = std::max(top, 0) / kBandRows; b * kBandRows < std::min(bottom, root.h); ++b) {
        if (lazy.done[static_cast<size_t>(b)]) continue;
        lazy.done[static_cast<size_t>(b)] = 1;
        const int first = b * kBandRows, rows = std::min(kBandRows, root.h - first);
        Uint32* to = root.own.get() + static_cast<size_t>(first) * static_cast<size_t>(root.w);
        Picture band;
        band.w = root.w;
        band.h = root.h;
        band.read = lazy.source.read;
        band.context = lazy.source.context;
        band.bmpStride = lazy.stride;
        band.bottomUp = lazy.bottomUp;
        const long stored = lazy.bottomUp ? root.h - first - rows : first;
        const long at = lazy.rowsAt + stored * lazy.stride;
        if (at > 0x7FFFFFFFL || lazy.source.seek(lazy.source.context, static_cast<int>(at)) != 0 ||
            !ConvertRows(band, root, first, rows, lazy.key, to, root.w * 4)) {
            std::memset(to, 0, static_cast<size_t>(rows) * static_cast<size_t>(root.w) * 4);
            for (int r = first / kBlock; r <= (first + rows - 1) / kBlock; ++r)
                std::fill_n(&root.seeThrough[static_cast<size_t>(r) * root.blockCols], root.blockCols, 1);
        }
        if (--lazy.left == 0) {
            root.lazy.reset();
            return;
        }
    }
}

void TraceDraw(int x, int y, int w, int h, int handle, const Image& im) {
    // With drawing off nothing is traced; a frame draws hundreds of images, so the source
    // rectangle is written out without printf.
    if (!KitTraceOn() || g_kit.drawing == kKitDrawOff) return;
    char src[64];
    char* at = src;
    for (int v : {im.x, im.y, im.w, im.h}) {
        if (at != src) *at++ = ',';
        at = std::to_chars(at, src + sizeof(src) - 1, v).ptr;
    }
    *at = '\0';
    KitTraceAdd(kTraceImage, x, y, w, h, 0, im.root, src);
    (void)handle;
}

// ---- Kept copies and composing ------------------------------------------------------------
//
// With SDL's software renderer the back buffer is a surface of our own. A view drawn one to
// one or doubled is then drawn from a copy of it at that size, kept per sheet rectangle and
// scale, straight into the back buffer's pixels: the see-through pixels are skipped run by run,
// a solid run is copied, and a blended or added run is composed in the arithmetic of SDL's
// blitter (kit_compose.cpp), from the copy prepared once for the draw state in use. A wholly
// solid view's copy (SolidCopy) is made row by row as it is drawn.

struct KeptKey {
    int root, x, y, w, h, scale;
    bool operator==(const KeptKey& o) const {
        return root == o.root && x == o.x && y == o.y && w == o.w && h == o.h && scale == o.scale;
    }
};
struct KeptKeyHash {
    size_t operator()(const KeptKey& k) const {
        size_t h = static_cast<size_t>(k.root);
        for (int v : {k.x, k.y, k.w, k.h, k.scale}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
        return h;
    }
};
struct Run {
    int from, to;  // columns [from, to) of a row, none of them see-through
};
// A solid copy's row: never written, written for a state no longer drawn, or made.
constexpr unsigned char kRowUntouched = 0, kRowStale = 1, kRowMade = 2;

struct Kept {
    // Pixel buffers are written before they are read: `new Uint32[]` leaves them uncleared.
    std::unique_ptr<Uint32[]> px;  // the view at its scale, ARGB, row by row (w x h)
    int w = 0, h = 0;
    std::vector<Run> runs;     // every row's runs, row by row
    std::vector<int> rowRuns;  // where each row's runs start in `runs` (h + 1 entries)
    bool opaque = false;       // no see-through pixel at all
    // The pixels as the last draw state that changes them leaves them, and that state.
    std::unique_ptr<Uint32[]> prepared;  // w x h once made
    unsigned long long preparedFor = ~0ull;
    size_t bytes = 0;
    // Its key, and its place among the copies from the least recently drawn (which stay where
    // they are in the map while others come and go).
    KeptKey key{};
    Kept* older = nullptr;
    Kept* newer = nullptr;
    // A wholly solid view (see SolidCopy) keeps each of its rows once, at the scale's width (h is
    // the view's height), made as it is first drawn. Its `px` and `prepared` each hold after
    // their pixels the state of each of their rows (kRowUntouched, ...); how many are made, and
    // the last state that changes pixels the view was drawn under.
    bool solid = false;
    int madeCount = 0, preparedCount = 0;
    unsigned long long lastDrawnFor = ~0ull;
};

std::unordered_map<KeptKey, Kept, KeptKeyHash> s_kept;
Kept* s_keptOldest = nullptr;  // the least recently drawn copy
Kept* s_keptNewest = nullptr;  // the most recently drawn
size_t s_keptBytes = 0;

void Unlink(Kept& k) {
    (k.older ? k.older->newer : s_keptOldest) = k.newer;
    (k.newer ? k.newer->older : s_keptNewest) = k.older;
    k.older = k.newer = nullptr;
}
void LinkNewest(Kept& k) {
    k.older = s_keptNewest;
    (s_keptNewest ? s_keptNewest->newer : s_keptOldest) = &k;
    s_keptNewest = &k;
}

// A new copy in the map, the most recently drawn.
Kept* AddKept(const KeptKey& key, Kept&& k) {
    k.key = key;
    s_keptBytes += k.bytes;
    Kept* added = &s_kept.emplace(key, std::move(k)).first->second;
    LinkNewest(*added);
    return added;
}

void DropKept(std::unordered_map<KeptKey, Kept, KeptKeyHash>::iterator it) {
    s_keptBytes -= it->second.bytes;
    Unlink(it->second);
    s_kept.erase(it);
}

// Forgets the kept copies of a root whose pixels change or whose handle is freed (all: -1).
void DropKeptOf(int root) {
    for (auto it = s_kept.begin(); it != s_kept.end();) {
        auto next = std::next(it);
        if (root < 0 || it->first.root == root) DropKept(it);
        it = next;
    }
}

// Makes room for `bytes` more, dropping the least recently drawn copies but `keep`.
void MakeRoom(size_t bytes, const Kept* keep) {
    for (Kept* at = s_keptOldest; at && s_keptBytes + bytes > kKeptBudget;) {
        Kept* next = at->newer;
        if (at != keep) DropKept(s_kept.find(at->key));
        at = next;
    }
}

// Draws the rows of the view that each strip holds into the destination rectangle, with the
// strip textures' current state.
void DrawStrips(const Image& im, const Image& root, int x1, int y1, int dw, int dh, bool solidCopy, bool prepare) {
    for (const Strip& st : root.strips) {
        int top = im.y > st.top ? im.y : st.top;
        int bottom = im.y + im.h < st.top + st.height ? im.y + im.h : st.top + st.height;
        if (top >= bottom) continue;
        if (prepare) {
            KitApplyDrawState(st.texture);
            if (solidCopy) SDL_SetTextureBlendMode(st.texture, SDL_BLENDMODE_NONE);
        }
        SDL_Rect src{im.x, top - st.top, im.w, bottom - top};
        // Destination rows in proportion, so a view straddling a seam lands seamlessly.
        int ry1 = y1 + static_cast<int>(static_cast<long long>(top - im.y) * dh / im.h);
        int ry2 = y1 + static_cast<int>(static_cast<long long>(bottom - im.y) * dh / im.h);
        SDL_Rect dst{x1, ry1, dw, ry2 - ry1};
        if (dst.h == 0) continue;
        SDL_RenderCopy(g_kit.renderer, st.texture, &src, &dst);
    }
}

// Row y of a 32-bit surface, from column x.
const Uint32* SurfaceRow(const SDL_Surface* surface, int y, int x) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           static_cast<size_t>(y) * static_cast<size_t>(surface->pitch)) + x;
}
Uint32* SurfaceRow(SDL_Surface* surface, int y, int x) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch)) + x;
}

// Each pixel twice over: `to` receives 2 n pixels.
void DoublePixels(const Uint32* from, Uint32* to, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * i), _mm_unpacklo_epi32(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * i + 4), _mm_unpackhi_epi32(v, v));
    }
#endif
    for (; i < n; ++i) to[2 * i] = to[2 * i + 1] = from[i];
}

// The copy kept under the key, now the most recently drawn; nullptr when there is none of the
// kind (a view is solid or not by its picture's see-through map, which a copy outlives only when
// the picture is rewritten: then the copy goes).
Kept* FindKept(const KeptKey& key, bool solid) {
    auto it = s_kept.find(key);
    if (it == s_kept.end()) return nullptr;
    if (it->second.solid != solid) {
        DropKept(it);
        return nullptr;
    }
    Unlink(it->second);
    LinkNewest(it->second);
    return &it->second;
}

// The view at the scale (1 or 2), made on first use and kept; nullptr when it cannot be kept.
// Doubling repeats each pixel twice each way, the pixels a nearest-neighbour stretch samples.
// A view the see-through map finds wholly solid is kept by SolidCopy instead.
Kept* KeptCopy(const Image& im, const Image& root, int scale) {
    const KeptKey key{im.root, im.x, im.y, im.w, im.h, scale};
    if (Kept* kept = FindKept(key, false)) return kept;
    const int w = scale * im.w, h = scale * im.h;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (!root.pixels || bytes > kKeptBudget / 4) return nullptr;
    MakeRoom(bytes, nullptr);
    Kept k;
    k.w = w;
    k.h = h;
    k.px.reset(new Uint32[static_cast<size_t>(w) * static_cast<size_t>(h)]);
    const SDL_Surface* sheet = root.pixels;
    for (int row = 0; row < im.h; ++row) {
        const Uint32* src = SurfaceRow(sheet, im.y + row, im.x);
        Uint32* to = &k.px[static_cast<size_t>(row) * static_cast<size_t>(scale) * static_cast<size_t>(w)];
        if (scale == 1) {
            std::memcpy(to, src, static_cast<size_t>(w) * 4);
            continue;
        }
        DoublePixels(src, to, im.w);
        std::memcpy(to + w, to, static_cast<size_t>(w) * 4);
    }
    k.rowRuns.reserve(static_cast<size_t>(h) + 1);
    for (int row = 0; row < h; ++row) {
        k.rowRuns.push_back(static_cast<int>(k.runs.size()));
        const Uint32* p = &k.px[static_cast<size_t>(row) * static_cast<size_t>(w)];
        for (int col = 0; col < w;) {
            while (col < w && (p[col] >> 24) == 0) ++col;
            const int from = col;
            while (col < w && (p[col] >> 24) != 0) ++col;
            if (col > from) k.runs.push_back(Run{from, col});
        }
    }
    k.rowRuns.push_back(static_cast<int>(k.runs.size()));
    k.opaque = k.runs.size() == static_cast<size_t>(h) && std::all_of(k.runs.begin(), k.runs.end(), [w](const Run& r) {
        return r.from == 0 && r.to == w;
    });
    k.bytes = bytes + k.runs.size() * sizeof(Run);
    return AddKept(key, std::move(k));
}

// True when the state draws the pixels as they are: full colour, copied or blended whole.
bool StateLeavesPixels(const KitComposeState& state) {
    return state.r == 255 && state.g == 255 && state.b == 255 &&
           (state.kind == kComposeCopy || (state.kind == kComposeBlend && state.a == 255));
}

// A draw state as a key: the same key, the same prepared pixels.
unsigned long long StateKey(const KitComposeState& state) {
    return static_cast<unsigned long long>(state.kind) | static_cast<unsigned long long>(state.r) << 8 |
           static_cast<unsigned long long>(state.g) << 16 | static_cast<unsigned long long>(state.b) << 24 |
           static_cast<unsigned long long>(state.a) << 32;
}

// A kept buffer of w x h pixels made for the copy (within the budget, the copy itself kept).
// A solid copy's buffers hold the states of their rows after their pixels, all untouched at
// first.
void NewKeptPixels(Kept& k, std::unique_ptr<Uint32[]>& buffer) {
    const size_t pixels = static_cast<size_t>(k.w) * static_cast<size_t>(k.h);
    const size_t states = k.solid ? (static_cast<size_t>(k.h) + 3) / 4 : 0;  // in pixels' room
    MakeRoom((pixels + states) * 4, &k);
    buffer.reset(new Uint32[pixels + states]);
    if (k.solid) std::memset(buffer.get() + pixels, kRowUntouched, static_cast<size_t>(k.h));
    k.bytes += (pixels + states) * 4;
    s_keptBytes += (pixels + states) * 4;
}

// The states of the rows of a solid copy's buffer.
unsigned char* RowStates(const Kept& k, const std::unique_ptr<Uint32[]>& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.get() + static_cast<size_t>(k.w) * static_cast<size_t>(k.h));
}

// The kept pixels as the state leaves them (the copy itself when the state changes nothing
// that is drawn).
const Uint32* PreparedPixels(Kept& k, const KitComposeState& state) {
    if (StateLeavesPixels(state)) return k.px.get();
    const unsigned long long key = StateKey(state);
    if (k.preparedFor != key) {
        if (!k.prepared) NewKeptPixels(k, k.prepared);
        KitComposePrepare(k.px.get(), k.prepared.get(), static_cast<size_t>(k.w) * static_cast<size_t>(k.h), state);
        k.preparedFor = key;
    }
    return k.prepared.get();
}

// The compose state the current draw state makes of a view; `seeThrough`: drawn transparent, and
// some of its pixels are see-through.
KitComposeState ComposeStateNow(bool seeThrough) {
    KitComposeState state;
    state.r = g_kit.brightR;
    state.g = g_kit.brightG;
    state.b = g_kit.brightB;
    if (g_kit.blendMode == 0) {
        // Untransparent, or without a see-through pixel, a view is copied as it is.
        state.kind = seeThrough ? kComposeBlend : kComposeCopy;
    } else {
        state.kind = g_kit.blendMode == 2 ? kComposeAdd : kComposeBlend;
        state.a = g_kit.blendValue;
    }
    return state;
}

// A row of prepared pixels [from, to) onto the screen's row under the state.
void ComposeRun(Uint32* to, const Uint32* from, int a, int b, const KitComposeState& state) {
    const int keep = 255 - state.a;
    if (state.kind == kComposeAdd) KitComposeAddRun(to + a, from + a, b - a);
    else if (state.kind == kComposeCopy || keep == 0) std::memcpy(to + a, from + a, static_cast<size_t>(b - a) * 4);
    else KitComposeBlendRun(to + a, from + a, b - a, keep);
}

// The part of a w x h picture at (x1, y1) that lies on the screen, in the picture's pixels:
// columns [left, right), rows [top, bottom); false when none does.
bool OnScreen(int x1, int y1, int w, int h, int& left, int& top, int& right, int& bottom) {
    const SDL_Surface* screen = g_kit.backSurface;
    left = x1 < 0 ? -x1 : 0;
    top = y1 < 0 ? -y1 : 0;
    right = x1 + w > screen->w ? screen->w - x1 : w;
    bottom = y1 + h > screen->h ? screen->h - y1 : h;
    return left < right && top < bottom;
}

Uint32* ScreenRow(int y, int x) { return SurfaceRow(g_kit.backSurface, y, x); }

// Draws the view at (x1, y1) from its kept copy at the scale straight into the back buffer, as
// the renderer would draw it under the current state; false when it has no kept copy.
bool ComposeView(const Image& im, const Image& root, int x1, int y1, int scale, int transparent) {
    Kept* k = KeptCopy(im, root, scale);
    if (!k) return false;
    const KitComposeState state = ComposeStateNow(transparent && !k->opaque);
    // Every solid pixel of a blend takes the same alpha; at 0 nothing changes.
    if (state.kind == kComposeBlend && state.a == 0) return true;
    int left, top, right, bottom;
    if (!OnScreen(x1, y1, k->w, k->h, left, top, right, bottom)) return true;
    const Uint32* p = PreparedPixels(*k, state);
    SDL_RenderFlush(g_kit.renderer);  // what the renderer was given goes first
    for (int row = top; row < bottom; ++row) {
        Uint32* to = ScreenRow(y1 + row, x1);
        const Uint32* from = p + static_cast<size_t>(row) * static_cast<size_t>(k->w);
        if (state.kind == kComposeCopy) {
            std::memcpy(to + left, from + left, static_cast<size_t>(right - left) * 4);
            continue;
        }
        for (int r = k->rowRuns[static_cast<size_t>(row)]; r < k->rowRuns[static_cast<size_t>(row) + 1]; ++r) {
            const int a = std::max(k->runs[static_cast<size_t>(r)].from, left);
            const int b = std::min(k->runs[static_cast<size_t>(r)].to, right);
            if (a < b) ComposeRun(to, from, a, b, state);
        }
    }
    return true;
}

// The kept rows of a view the see-through map finds wholly solid, at the scale (1 or 2): each of
// the view's rows once, doubled across at 2 (the draw repeats it down), as they are, and as a
// state that changes them leaves them once the view is drawn under it twice running (a fade's
// state changes every frame: its rows are prepared afresh each time and kept by no copy). Nothing
// is made here: a row is made when it is first drawn, straight from the picture, which costs that
// draw no more than drawing without a copy; the draws after it only copy or blend. nullptr when it
// cannot be kept.
Kept* SolidCopy(const Image& im, const Image& root, int scale) {
    const KeptKey key{im.root, im.x, im.y, im.w, im.h, scale};
    if (Kept* kept = FindKept(key, true)) return kept;
    const int w = scale * im.w;
    if (!root.pixels || static_cast<size_t>(w) * static_cast<size_t>(im.h) * 4 > kKeptBudget / 4) return nullptr;
    Kept k;
    k.solid = true;
    k.opaque = true;
    k.w = w;
    k.h = im.h;
    return AddKept(key, std::move(k));
}

// Rows of solid copies written for the first time take at most this many bytes a frame. Memory
// is the system's to give on its first touch, a page at a time, and that costs far more than the
// writing (tens of microseconds a page on some machines): a screen's first frames spread the
// making of its copies over several frames, the rows left over drawn as without a copy.
constexpr size_t kFreshBytesPerFrame = 64u << 10;
size_t s_freshBytes = 0;
unsigned s_freshFrame = 0;

// The bytes of new rows the copies have taken in this frame so far.
size_t& FreshBytesTaken() {
    if (s_freshFrame != g_kit.frameCounter) {
        s_freshFrame = g_kit.frameCounter;
        s_freshBytes = 0;
    }
    return s_freshBytes;
}

// Whether `bytes` of new rows may be written in this frame, and if so taken.
bool TakeFresh(size_t bytes) {
    size_t& taken = FreshBytesTaken();
    if (taken + bytes > kFreshBytesPerFrame) return false;
    taken += bytes;
    return true;
}

// Draws a view without a see-through pixel one to one or doubled, as ComposeView would from its
// kept copy. Its rows on screen come from its solid copy; those the copy lacks for the draw state
// are made first, prepared for the state (when it changes them) and doubled on the way. Rows the
// copy does not take (nothing is kept for the state, or the frame has had its new rows) are
// drawn as without a copy: prepared into scratch rows and doubled on the way, so that under a
// fade a draw prepares the view's own pixels, never the four times as many of a doubled copy.
// One to one and as they are, the picture's rows are drawn themselves.
void ComposeSolidView(const Image& im, const Image& root, int x1, int y1, int scale) {
    const KitComposeState state = ComposeStateNow(false);
    if (state.kind == kComposeBlend && state.a == 0) return;
    int left, top, right, bottom;
    if (!OnScreen(x1, y1, scale * im.w, scale * im.h, left, top, right, bottom)) return;
    const SDL_Surface* sheet = root.pixels;
    const int firstRow = top / scale, endRow = (bottom - 1) / scale + 1;
    const bool plain = StateLeavesPixels(state);
    const size_t w = static_cast<size_t>(scale) * static_cast<size_t>(im.w);
    // The copy's rows this draw reads (px as they are, or prepared for the state), their states
    // and how many are made; none when nothing is kept for the state.
    Kept* k = plain && scale == 1 ? nullptr : SolidCopy(im, root, scale);
    Uint32* kept = nullptr;
    unsigned char* rowState = nullptr;
    int* madeCount = nullptr;
    if (k && plain) {
        if (!k->px) NewKeptPixels(*k, k->px);
        kept = k->px.get();
        rowState = RowStates(*k, k->px);
        madeCount = &k->madeCount;
    } else if (k) {
        const unsigned long long key = StateKey(state);
        if (k->preparedFor != key && k->lastDrawnFor == key) {
            if (!k->prepared) NewKeptPixels(*k, k->prepared);
            unsigned char* states = RowStates(*k, k->prepared);
            for (int r = 0; r < im.h; ++r) {
                if (states[r] == kRowMade) states[r] = kRowStale;
            }
            k->preparedCount = 0;
            k->preparedFor = key;
        }
        k->lastDrawnFor = key;
        if (k->preparedFor == key) {
            kept = k->prepared.get();
            rowState = RowStates(*k, k->prepared);
            madeCount = &k->preparedCount;
        }
    }
    SDL_Surface* screen = g_kit.backSurface;
    SDL_RenderFlush(g_kit.renderer);  // what the renderer was given goes first
    // Onto the screen, those of the view's rows [r0, r1) that lie on it, each `scale` times;
    // `line(r)` is row r.
    auto compose = [&](int r0, int r1, auto line) {
        const int first = std::max(top, r0 * scale), last = std::min(bottom, r1 * scale);
        Uint8* to = reinterpret_cast<Uint8*>(ScreenRow(y1 + first, x1));
        for (int row = first; row < last; ++row, to += screen->pitch) {
            const Uint32* from = line(row >> (scale - 1));
            if (state.kind == kComposeCopy) {
                std::memcpy(reinterpret_cast<Uint32*>(to) + left, from + left, static_cast<size_t>(right - left) * 4);
            } else {
                ComposeRun(reinterpret_cast<Uint32*>(to), from, left, right, state);
            }
        }
    };
    auto pictureRow = [&](int r) { return SurfaceRow(sheet, im.y + r, im.x); };
    if (plain && scale == 1) {
        compose(firstRow, endRow, pictureRow);
        return;
    }
    auto keptRow = [&](int r) { return kept + w * static_cast<size_t>(r); };
    if (kept && *madeCount == im.h) {
        compose(firstRow, endRow, keptRow);
        return;
    }
    // Rows [r0, r1) prepared for the state one to one into scratch rows (none are when the state
    // leaves them as they are); `oneToOne(r)` is then row r.
    static std::vector<Uint32> prepared, doubled;  // scratch: rows prepared one to one; one row doubled
    auto prepare = [&](int r0, int r1) {
        if (plain) return;
        prepared.resize(static_cast<size_t>(im.w) * static_cast<size_t>(r1 - r0));
        KitComposePrepareRows(pictureRow(r0), sheet->pitch, prepared.data(), static_cast<size_t>(im.w), r1 - r0, state);
    };
    auto oneToOne = [&](int r0, int r) -> const Uint32* {
        return plain ? pictureRow(r) : &prepared[static_cast<size_t>(im.w) * static_cast<size_t>(r - r0)];
    };
    // Rows [r0, r1) made into the copy, which takes them.
    auto make = [&](int r0, int r1) {
        if (!plain && scale == 1) {
            KitComposePrepareRows(pictureRow(r0), sheet->pitch, keptRow(r0), w, r1 - r0, state);
        } else {
            prepare(r0, r1);
            for (int r = r0; r < r1; ++r) DoublePixels(oneToOne(r0, r), keptRow(r), im.w);
        }
        std::fill(rowState + r0, rowState + r1, kRowMade);
        *madeCount += r1 - r0;
    };
    // A copy none of whose rows is made yet, when the frame lets it have all those on screen
    // (whole, most of the time: it is a view's first draw), makes them in one go.
    if (kept && *madeCount == 0 && TakeFresh(w * 4 * static_cast<size_t>(endRow - firstRow))) {
        make(firstRow, endRow);
        compose(firstRow, endRow, keptRow);
        return;
    }
    // Otherwise stretch by stretch: rows made, rows the copy takes now, and rows drawn without it.
    enum { kMade, kTake, kWithout };
    size_t& fresh = FreshBytesTaken();
    auto kindOf = [&](int r) {
        const unsigned char was = rowState ? rowState[r] : kRowUntouched;
        if (was == kRowMade) return kMade;
        if (!rowState) return kWithout;
        if (was == kRowStale) return kTake;
        // The first new row of a frame is always taken, however long.
        if (fresh != 0 && fresh + w * 4 > kFreshBytesPerFrame) return kWithout;
        fresh += w * 4;
        return kTake;
    };
    for (int r0 = firstRow, kind = kindOf(r0); r0 < endRow;) {
        int r1 = r0 + 1, next = kMade;
        while (r1 < endRow && (next = kindOf(r1)) == kind) ++r1;
        if (kind == kTake) make(r0, r1);
        if (kind != kWithout) {
            compose(r0, r1, keptRow);
        } else if (scale == 1) {
            prepare(r0, r1);
            compose(r0, r1, [&](int r) { return oneToOne(r0, r); });
        } else {
            prepare(r0, r1);
            doubled.resize(w);
            compose(r0, r1, [&, doubledFor = -1](int r) mutable -> const Uint32* {
                if (doubledFor != r) DoublePixels(oneToOne(r0, r), doubled.data(), im.w);
                doubledFor = r;
                return doubled.data();
            });
        }
        r0 = r1;
        kind = next;
    }
}

// Draws the view from its root's pixels into the back buffer surface as the software renderer
// draws a texture: the state set on the source, a plain blit one to one, a scaled blit
// otherwise, through a scratch surface when the destination crosses the screen's edge.
void BlitView(const Image& im, const Image& root, int x1, int y1, int dw, int dh, bool solidCopy) {
    SDL_Surface* screen = g_kit.backSurface;
    SDL_Surface* src = root.pixels;
    const SDL_Rect whole{0, 0, screen->w, screen->h};
    SDL_Rect dst{x1, y1, dw, dh};
    if (!src || !SDL_HasIntersection(&dst, &whole)) return;
    SDL_SetSurfaceColorMod(src, static_cast<Uint8>(g_kit.brightR), static_cast<Uint8>(g_kit.brightG),
                           static_cast<Uint8>(g_kit.brightB));
    SDL_BlendMode mode = g_kit.blendMode == 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (solidCopy) mode = SDL_BLENDMODE_NONE;
    SDL_SetSurfaceAlphaMod(src, static_cast<Uint8>(g_kit.blendMode == 0 ? 255 : g_kit.blendValue));
    SDL_SetSurfaceBlendMode(src, mode);
    SDL_Rect from{im.x, im.y, im.w, im.h};
    SDL_RenderFlush(g_kit.renderer);  // what the renderer was given goes first
    if (dw == im.w && dh == im.h) {
        SDL_BlitSurface(src, &from, screen, &dst);
    } else if (x1 < 0 || y1 < 0 || x1 + dw > screen->w || y1 + dh > screen->h) {
        SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 0, src->format->format);
        if (!tmp) return;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetSurfaceColorMod(src, &r, &g, &b);
        SDL_GetSurfaceAlphaMod(src, &a);
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(src, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(src, 255);
        SDL_Rect all{0, 0, dw, dh};
        SDL_BlitScaled(src, &from, tmp, &all);
        SDL_SetSurfaceColorMod(tmp, r, g, b);
        SDL_SetSurfaceAlphaMod(tmp, a);
        SDL_SetSurfaceBlendMode(tmp, mode);
        SDL_BlitSurface(tmp, nullptr, screen, &dst);
        SDL_FreeSurface(tmp);
    } else {
        SDL_BlitScaled(src, &from, screen, &dst);
    }
}

// The picture the shortcuts are held to: the view made a texture of its own and drawn by SDL's
// renderer under the state, as every view was drawn before the back buffer was ours.
void RenderView(const Image& im, const Image& root, int x1, int y1, int dw, int dh, bool solidCopy) {
    const SDL_Surface* sheet = root.pixels;
    SDL_Texture* t = sheet ? SDL_CreateTexture(g_kit.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, im.w, im.h)
                           : nullptr;
    if (!t) return;
    SDL_UpdateTexture(t, nullptr, SurfaceRow(sheet, im.y, im.x), sheet->pitch);
    KitApplyDrawState(t);
    if (solidCopy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x1, y1, dw, dh};
    SDL_RenderCopy(g_kit.renderer, t, nullptr, &dst);
    SDL_DestroyTexture(t);
}

// Draws the view `im` into the destination rectangle.
int DrawView(const Image& im, int x1, int y1, int x2, int y2, int transparent) {
    Image* root = Get(im.root);
    if (!root || !g_kit.initialised) return -1;
    if (g_kit.drawing != kKitDrawOn) return 0;
    const int dw = x2 - x1, dh = y2 - y1;
    if (dw == 0 || dh == 0 || im.w <= 0 || im.h <= 0) return 0;
    EnsureRows(*root, im.y, im.y + im.h);
    // Without a blend mode, a view drawn untransparent, or one with no see-through pixel, is
    // copied as it is.
    const bool copyMode = g_kit.blendMode == 0;
    const bool opaque = s_shortcuts && Opaque(*root, im.x, im.y, im.w, im.h);  // by the see-through map
    const bool solid = copyMode && (!transparent || opaque);
    if (g_kit.backSurface) {
        // Composed from a kept copy when the pictures' see-through pixels are wholly
        // see-through and the view is drawn one to one or doubled.
        if (!s_shortcuts) {
            RenderView(im, *root, x1, y1, dw, dh, solid);
            return 0;
        }
        if (dw < 0 || dh < 0) return 0;  // nothing, as the renderer draws nothing
        const int scale = dw == im.w && dh == im.h ? 1 : dw == 2 * im.w && dh == 2 * im.h ? 2 : 0;
        if (root->binaryAlpha && scale > 0 && opaque) {
            ComposeSolidView(im, *root, x1, y1, scale);
            return 0;
        }
        if (root->binaryAlpha && scale > 0 && ComposeView(im, *root, x1, y1, scale, transparent)) return 0;
        BlitView(im, *root, x1, y1, dw, dh, solid);
        return 0;
    }
    DrawStrips(im, *root, x1, y1, dw, dh, solid, true);
    return 0;
}

}  // namespace

void KitSetTransparentColor(int r, int g, int b) {
    g_kit.keyR = r;
    g_kit.keyG = g;
    g_kit.keyB = b;
}

int KitLoadImageFromMemory(const void* data, int size, int, int, int, int) {
    Picture pic;
    if (!Decode(data, size, pic)) return -1;
    return Upload(pic, false, true);
}

int KitLoadImageBandFromMemory(const void* data, int size, int top, int height) {
    Picture pic;
    if (!Decode(data, size, pic)) return -1;
    if (top < 0 || height <= 0 || top >= pic.h || static_cast<long>(pic.w) * height > 640L * 480L) {
        s_imageError = "the band lies outside the picture or is larger than a screen";
        return -1;
    }
    if (top + height > pic.h) height = pic.h - top;
    // The band as a picture of its own: the BMP's stored rows of the band, or a copy of them.
    Picture band;
    band.w = pic.w;
    band.h = height;
    if (pic.bmp) {
        band.bmpStride = pic.bmpStride;
        band.bottomUp = pic.bottomUp;
        band.bmp = pic.bmp + (pic.bottomUp ? pic.h - top - height : top) * pic.bmpStride;
    } else {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(pic.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        band.surface = argb ? SDL_CreateRGBSurfaceWithFormat(0, pic.w, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (band.surface) {
            for (int row = 0; row < height; ++row) {
                std::memcpy(static_cast<Uint8*>(band.surface->pixels) + row * band.surface->pitch,
                            static_cast<const Uint8*>(argb->pixels) + (top + row) * argb->pitch,
                            static_cast<size_t>(pic.w) * 4);
            }
        }
        if (argb) SDL_FreeSurface(argb);
        if (!band.surface) {
            s_imageError = "out of memory";
            return -1;
        }
    }
    return Upload(band, false, true);
}

int KitLoadImageFile(const char* path, int) {
    s_imageError.clear();
    if (!path) return -1;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        s_imageError = std::strerror(errno);
        return -1;
    }
    // A file larger than the limit is refused without reading it; one whose size cannot be
    // told in advance is read up to one byte past the limit.
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    bool tooLarge = length > kKitMaxImageFileBytes;
    std::vector<unsigned char> bytes;
    if (!tooLarge && std::fseek(f, 0, SEEK_SET) == 0) {
        unsigned char buf[65536];
        size_t n;
        while (!tooLarge && (n = std::fread(buf, 1, sizeof(buf), f)) > 0) {
            bytes.insert(bytes.end(), buf, buf + n);
            tooLarge = bytes.size() > static_cast<size_t>(kKitMaxImageFileBytes);
        }
    }
    std::fclose(f);
    if (tooLarge) {
        s_imageError = "the file is larger than the kit takes";
        return -1;
    }
    return KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 1, 0);
}

const char* KitGetImageError() { return s_imageError.c_str(); }

namespace {

bool GridFits(int count, int across, int down, int cellWidth, int cellHeight, const int* outHandles) {
    return outHandles && count > 0 && across > 0 && down > 0 && cellWidth > 0 && cellHeight > 0 &&
           count <= static_cast<long long>(across) * down;
}

// Uploads the picture and cuts it into cells, row by row.
int UploadDivided(Picture& pic, int count, int across, int down, int cellWidth, int cellHeight, int* outHandles) {
    if (pic.w < static_cast<long long>(across) * cellWidth || pic.h < static_cast<long long>(down) * cellHeight) {
        s_imageError = "the picture is too small for its cells";
        return -1;
    }
    int root = Upload(pic, true, true);
    if (root < 0) return -1;
    for (int i = 0; i < count; ++i) {
        outHandles[i] = MakeView(root, (i % across) * cellWidth, (i / across) * cellHeight, cellWidth,
                                 cellHeight);
    }
    return 0;
}

}  // namespace

int KitLoadDividedImagesFromMemory(const void* data, int size, int count, int across, int down,
                                   int cellWidth, int cellHeight, int* outHandles, int, int, int,
                                   int) {
    if (!GridFits(count, across, down, cellWidth, cellHeight, outHandles)) return -1;
    Picture pic;
    if (!Decode(data, size, pic)) return -1;
    return UploadDivided(pic, count, across, down, cellWidth, cellHeight, outHandles);
}

int KitLoadImageFromSource(const KitPictureSource& source, int size) {
    Picture pic;  // releases the source when the picture did not keep it
    if (!DecodeRead(source, size, pic)) return -1;
    return Upload(pic, false, true);
}

int KitLoadDividedImagesFromSource(const KitPictureSource& source, int size, int count, int across, int down,
                                   int cellWidth, int cellHeight, int* outHandles) {
    Picture pic;
    if (!GridFits(count, across, down, cellWidth, cellHeight, outHandles)) {
        pic.source = source;
        return -1;
    }
    if (!DecodeRead(source, size, pic)) return -1;
    return UploadDivided(pic, count, across, down, cellWidth, cellHeight, outHandles);
}

int KitCreateSubImage(int left, int top, int width, int height, int parent) {
    const Image* p = Get(parent);
    if (!p || left < 0 || top < 0 || width <= 0 || height <= 0) return -1;
    // Clip at the parent's edges; a rectangle wholly outside it is refused.
    if (left >= p->w || top >= p->h) return -1;
    if (left + width > p->w) width = p->w - left;
    if (top + height > p->h) height = p->h - top;
    return MakeView(p->root, p->x + left, p->y + top, width, height);
}

int KitCreateDrawableImage(int width, int height) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return -1;
    Picture pic;
    pic.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pic.surface) return -1;
    SDL_FillRect(pic.surface, nullptr, 0xFF000000u);
    pic.w = width;
    pic.h = height;
    return Upload(pic, false, false);
}

namespace {

int Clamp255(double v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v); }

Uint32 Monochrome(Uint32 p, double cb, double cr) {
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    double y = (1224 * r + 2404 * g + 466 * b) / 4096;
    int nr = Clamp255(y + 1.402 * cr * 255);
    int ng = Clamp255(y + (0.34414 * cb - 0.71414 * cr) * 255);
    int nb = Clamp255(y + 1.772 * cb * 255);
    return (p & 0xFF000000u) | (static_cast<Uint32>(nr) << 16) | (static_cast<Uint32>(ng) << 8) |
           static_cast<Uint32>(nb);
}

// Rotates the hue, keeping saturation and lightness (HSL).
Uint32 RotateHue(Uint32 p, double degrees) {
    double r = ((p >> 16) & 0xFF) / 255.0, g = ((p >> 8) & 0xFF) / 255.0, b = (p & 0xFF) / 255.0;
    double mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    double mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    double l = (mx + mn) / 2, d = mx - mn;
    if (d <= 0) return p;
    double sat = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double h = mx == r ? (g - b) / d + (g < b ? 6 : 0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h = h * 60 + degrees;
    while (h < 0) h += 360;
    while (h >= 360) h -= 360;
    double q = l < 0.5 ? l * (1 + sat) : l + sat - l * sat, pp = 2 * l - q;
    auto channel = [&](double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return pp + (q - pp) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return pp + (q - pp) * (2.0 / 3 - t) * 6;
        return pp;
    };
    double hh = h / 360;
    return (p & 0xFF000000u) | (static_cast<Uint32>(Clamp255(channel(hh + 1.0 / 3) * 255 + 0.5)) << 16) |
           (static_cast<Uint32>(Clamp255(channel(hh) * 255 + 0.5)) << 8) |
           static_cast<Uint32>(Clamp255(channel(hh - 1.0 / 3) * 255 + 0.5));
}

}  // namespace

// Filters the source view into the destination image, pixel by pixel over the area both
// cover: 0 monochrome with two chroma values, 4 hue rotation in degrees.
int KitFilterImage(int source, int dest, int filter, int p1, int p2, int) {
    const Image* src = Get(source);
    const Image* dst = Get(dest);
    if (!src || !dst || (filter != 0 && filter != 4)) return -1;
    Image* srcRoot = Get(src->root);
    Image* dstRoot = Get(dst->root);
    if (!srcRoot || !dstRoot || !srcRoot->pixels || !dstRoot->pixels || srcRoot == dstRoot) return -1;
    double cb = p1 / 200.0, cr = p2 / 200.0;
    cb = cb < -0.5 ? -0.5 : cb > 0.5 ? 0.5 : cb;
    cr = cr < -0.5 ? -0.5 : cr > 0.5 ? 0.5 : cr;
    const int w = src->w < dst->w ? src->w : dst->w;
    const int h = src->h < dst->h ? src->h : dst->h;
    EnsureRows(*srcRoot, src->y, src->y + h);
    EnsureRows(*dstRoot, 0, dstRoot->h);  // every row out of its file before the map is made anew
    SDL_Surface* in = srcRoot->pixels;
    SDL_Surface* out = dstRoot->pixels;
    for (int y = 0; y < h; ++y) {
        const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(in->pixels) +
                                                             (src->y + y) * in->pitch) + src->x;
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + (dst->y + y) * out->pitch) + dst->x;
        for (int x = 0; x < w; ++x) to[x] = filter == 0 ? Monochrome(from[x], cb, cr) : RotateHue(from[x], p1);
    }
    for (Strip& st : dstRoot->strips) {
        SDL_UpdateTexture(st.texture, nullptr, static_cast<Uint8*>(out->pixels) + st.top * out->pitch, out->pitch);
    }
    // The filtered pixels take the source's alpha.
    dstRoot->binaryAlpha = true;
    std::fill(dstRoot->seeThrough.begin(), dstRoot->seeThrough.end(), 0);
    MapSeeThrough(*dstRoot, static_cast<Uint32*>(out->pixels), out->pitch, 0, out->h);
    DropKeptOf(dst->root);
    return 0;
}

int KitPrepareImage(int image, int pixels) {
    const Image* view = Get(image);
    Image* root = view ? Get(view->root) : nullptr;
    if (!root || g_kit.drawing != kKitDrawOn) return 0;
    int converted = 0;
    for (int band = 0; root->lazy && converted < pixels && band < static_cast<int>(root->lazy->done.size()); ++band) {
        if (root->lazy->done[static_cast<size_t>(band)]) continue;
        EnsureRows(*root, band * kBandRows, band * kBandRows + 1);  // lets the file go after the last band
        converted += root->w * std::min(kBandRows, root->h - band * kBandRows);
    }
    return converted;
}

int KitGetImageSize(int image, int* width, int* height) {
    const Image* im = Get(image);
    if (!im) return -1;
    if (width) *width = im->w;
    if (height) *height = im->h;
    return 0;
}

int KitDeleteImage(int image, int) {
    Image* im = Get(image);
    if (!im) return -1;
    if (im->root == image) {
        if (im->children > 0) {
            im->hidden = true;  // its views still draw; freed with the last of them
            return 0;
        }
        ReleaseSlot(image);
        return 0;
    }
    int root = im->root;
    ReleaseSlot(image);
    Image* r = Get(root);
    if (r && --r->children == 0 && r->hidden) ReleaseSlot(root);
    return 0;
}

void KitDeleteAllImages(int) {
    DropKeptOf(-1);
    for (size_t i = 0; i < s_images.size(); ++i) {
        for (Strip& s : s_images[i].strips) {
            if (s.texture) SDL_DestroyTexture(s.texture);
        }
        if (s_images[i].pixels) SDL_FreeSurface(s_images[i].pixels);
    }
    s_images.clear();
    s_free.clear();
}

int KitDrawImage(int x, int y, int image, int transparent) {
    const Image* im = Get(image);
    if (!im) return -1;
    TraceDraw(x, y, im->w, im->h, image, *im);
    return DrawView(*im, x, y, x + im->w, y + im->h, transparent);
}

int KitDrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
    const Image* im = Get(image);
    if (!im) return -1;
    TraceDraw(x1, y1, x2 - x1, y2 - y1, image, *im);
    return DrawView(*im, x1, y1, x2, y2, transparent);
}

void KitImagesShutdown() { KitDeleteAllImages(0); }

void KitTestUseDrawShortcuts(int on) {
    s_shortcuts = on != 0;
    if (!s_shortcuts) DropKeptOf(-1);
}
