// Images over SDL textures. A loaded picture is decoded to 32-bit pixels, its colour-key
// pixels are made see-through at decode time, and it is uploaded in horizontal strips so
// that sheets taller than the renderer's texture limit still draw. Sub-images are views
// (parent, rectangle) and never copy pixels, so a draw that makes and drops one is cheap.
#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

namespace {

constexpr int kMaxStripRows = 2048;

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
    std::vector<Strip> strips;  // only on roots
    SDL_Surface* pixels = nullptr;  // only on roots: the decoded picture, for the filters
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

void ReleaseSlot(int handle) {
    Image& im = s_images[static_cast<size_t>(handle - 1)];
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

std::string s_imageError;  // why the last picture failed to load, empty after a success

SDL_Surface* Refuse(const char* why) {
    s_imageError = why;
    return nullptr;
}

// Decodes an image file in memory to ARGB8888 with the current colour key applied: pixels of
// the key, or of the same colour in 16-bit RGB565, get alpha 0 (their colour is kept so an
// untransparent draw still shows it). The header is read first: only a BMP, PNG or JPEG
// within the size limits, with the bytes its size needs, reaches the decoder of its format.
SDL_Surface* Decode(const void* data, int size) {
    s_imageError.clear();
    if (!data || size <= 0) return Refuse("the file is empty");
    KitImageHeader header;
    if (const char* why = KitReadImageHeader(data, static_cast<size_t>(size), &header)) return Refuse(why);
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
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return Refuse("out of memory");
    if (g_kit.keyR >= 0) {
        const Uint32 key = (static_cast<Uint32>(g_kit.keyR) << 16) |
                           (static_cast<Uint32>(g_kit.keyG) << 8) | static_cast<Uint32>(g_kit.keyB);
        const Uint32 key565 = ((key >> 8) & 0xF800u) | ((key >> 5) & 0x07E0u) | ((key >> 3) & 0x001Fu);
        SDL_LockSurface(s);
        for (int row = 0; row < s->h; ++row) {
            Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(row) * static_cast<size_t>(s->pitch));
            for (int col = 0; col < s->w; ++col) {
                Uint32 rgb = p[col] & 0xFFFFFFu;
                if (rgb == key) {
                    p[col] = rgb;
                } else {
                    Uint32 c565 = ((rgb >> 8) & 0xF800u) | ((rgb >> 5) & 0x07E0u) | ((rgb >> 3) & 0x001Fu);
                    if (c565 == key565) p[col] = rgb;
                }
            }
        }
        SDL_UnlockSurface(s);
    }
    return s;
}

// Uploads a decoded picture as a new root image; returns its handle, or -1 (the surface is
// then freed).
int Upload(SDL_Surface* s, bool hidden) {
    if (!s) return -1;
    if (!g_kit.initialised) {
        SDL_FreeSurface(s);
        return -1;
    }
    std::vector<Strip> strips;
    const int rows = StripRows();
    for (int top = 0; top < s->h; top += rows) {
        Strip st;
        st.top = top;
        st.height = s->h - top < rows ? s->h - top : rows;
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(s->pixels) + static_cast<size_t>(top) * static_cast<size_t>(s->pitch), s->w, st.height, 32, s->pitch,
            SDL_PIXELFORMAT_ARGB8888);
        if (part) {
            st.texture = SDL_CreateTexture(g_kit.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, st.height);
            if (st.texture) SDL_UpdateTexture(st.texture, nullptr, part->pixels, part->pitch);
            SDL_FreeSurface(part);
        }
        if (!st.texture) {
            for (Strip& done : strips) SDL_DestroyTexture(done.texture);
            SDL_FreeSurface(s);
            return -1;
        }
        strips.push_back(st);
    }
    int handle = NewSlot();
    Image& im = s_images[static_cast<size_t>(handle - 1)];
    im.used = true;
    im.root = handle;
    im.w = s->w;
    im.h = s->h;
    im.hidden = hidden;
    im.strips = std::move(strips);
    // Only pictures up to a screen's size keep their pixels: the filters work on the battle
    // background and on drawable images; the large sheets live in their textures alone.
    if (static_cast<long>(s->w) * s->h <= 640L * 480L) {
        im.pixels = s;
    } else {
        SDL_FreeSurface(s);
    }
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

void TraceDraw(int x, int y, int w, int h, int handle, const Image& im) {
    if (!KitTraceOn()) return;
    char src[64];
    std::snprintf(src, sizeof(src), "%d,%d,%d,%d", im.x, im.y, im.w, im.h);
    KitTraceAdd(kTraceImage, x, y, w, h, 0, im.root, src);
    (void)handle;
}

// Draws the view `im` into the destination rectangle, picking the strips it covers.
int DrawView(const Image& im, int x1, int y1, int x2, int y2, int transparent) {
    const Image* root = Get(im.root);
    if (!root || !g_kit.initialised) return -1;
    const int dw = x2 - x1, dh = y2 - y1;
    if (dw == 0 || dh == 0 || im.w <= 0 || im.h <= 0) return 0;
    for (const Strip& st : root->strips) {
        int top = im.y > st.top ? im.y : st.top;
        int bottom = im.y + im.h < st.top + st.height ? im.y + im.h : st.top + st.height;
        if (top >= bottom) continue;
        KitApplyDrawState(st.texture);
        if (!transparent && g_kit.blendMode == 0) SDL_SetTextureBlendMode(st.texture, SDL_BLENDMODE_NONE);
        SDL_Rect src{im.x, top - st.top, im.w, bottom - top};
        // Destination rows in proportion, so a view straddling a seam lands seamlessly.
        int ry1 = y1 + static_cast<int>(static_cast<long long>(top - im.y) * dh / im.h);
        int ry2 = y1 + static_cast<int>(static_cast<long long>(bottom - im.y) * dh / im.h);
        SDL_Rect dst{x1, ry1, dw, ry2 - ry1};
        if (dst.h == 0) continue;
        SDL_RenderCopy(g_kit.renderer, st.texture, &src, &dst);
    }
    return 0;
}

}  // namespace

void KitSetTransparentColor(int r, int g, int b) {
    g_kit.keyR = r;
    g_kit.keyG = g;
    g_kit.keyB = b;
}

int KitLoadImageFromMemory(const void* data, int size, int, int, int, int) {
    SDL_Surface* s = Decode(data, size);
    if (!s) return -1;
    int handle = Upload(s, false);
    if (handle < 0) s_imageError = "no texture for the picture";
    return handle;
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

int KitLoadDividedImagesFromMemory(const void* data, int size, int count, int across, int down,
                                   int cellWidth, int cellHeight, int* outHandles, int, int, int,
                                   int) {
    if (!outHandles || count <= 0 || across <= 0 || down <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        count > static_cast<long long>(across) * down) {
        return -1;
    }
    SDL_Surface* s = Decode(data, size);
    if (!s) return -1;
    if (s->w < static_cast<long long>(across) * cellWidth || s->h < static_cast<long long>(down) * cellHeight) {
        SDL_FreeSurface(s);
        s_imageError = "the picture is too small for its cells";
        return -1;
    }
    int root = Upload(s, true);
    if (root < 0) {
        s_imageError = "no texture for the picture";
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        outHandles[i] = MakeView(root, (i % across) * cellWidth, (i / across) * cellHeight, cellWidth,
                                 cellHeight);
    }
    return 0;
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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return -1;
    SDL_FillRect(s, nullptr, 0xFF000000u);
    return Upload(s, false);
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
    const Image* srcRoot = Get(src->root);
    Image* dstRoot = Get(dst->root);
    if (!srcRoot || !dstRoot || !srcRoot->pixels || !dstRoot->pixels || srcRoot == dstRoot) return -1;
    double cb = p1 / 200.0, cr = p2 / 200.0;
    cb = cb < -0.5 ? -0.5 : cb > 0.5 ? 0.5 : cb;
    cr = cr < -0.5 ? -0.5 : cr > 0.5 ? 0.5 : cr;
    const int w = src->w < dst->w ? src->w : dst->w;
    const int h = src->h < dst->h ? src->h : dst->h;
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
    return 0;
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
