// Fonts over SDL_ttf. The game asks for Windows face names; we map them onto Debian's
// Japanese fonts, opened when a font is first drawn or measured. Rendered strings are cached as textures, since most texts are drawn
// again every frame; a string drawn for a few frames only (a line being typed grows by a
// character a frame or two) is let go within a few frames instead of a few seconds.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/kit_internal.h"

namespace {

struct Font {
    bool used = false;
    TTF_Font* face = nullptr;
    TTF_Font* outline = nullptr;  // same face with a one-pixel outline, for edged types
    int size = 0;
    int type = 0;
    const char* file = nullptr;
    bool bold = false;
    bool opened = false;  // the faces are opened when the font is first drawn or measured
};

std::vector<Font> s_fonts;

struct CacheKey {
    int font;
    unsigned color;
    unsigned edge;
    std::string text;
    bool operator<(const CacheKey& o) const {
        return std::tie(font, color, edge, text) < std::tie(o.font, o.color, o.edge, o.text);
    }
};
struct CacheEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    unsigned frames = 0;  // frames it was drawn in
    unsigned lastUsed = 0;
};
std::map<CacheKey, CacheEntry> s_cache;

const char* const kGothic[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
const char* const kRounded[] = {
    "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
};
const char* const kBrush[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf",
};

bool Exists(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

template <size_t N>
const char* FirstExisting(const char* const (&list)[N]) {
    for (const char* p : list) {
        if (Exists(p)) return p;
    }
    return nullptr;
}

// Face name (CP932) -> font file; never fails while any Japanese font is installed.
const char* FontFileFor(const char* face) {
    std::string utf8 = face ? KitCp932ToUtf8(face) : std::string();
    const char* file = nullptr;
    if (utf8.find("丸") != std::string::npos) file = FirstExisting(kRounded);
    if (!file && utf8.find("楷書") != std::string::npos) file = FirstExisting(kBrush);
    if (!file) file = FirstExisting(kGothic);
    return file;
}

Font* Get(int handle) {
    if (handle < 1 || handle > static_cast<int>(s_fonts.size())) return nullptr;
    Font& f = s_fonts[static_cast<size_t>(handle - 1)];
    return f.used ? &f : nullptr;
}

// The font with its faces open, opening them on first use (the title draws no text, and most
// fonts are first drawn screens later); nullptr when they cannot be opened.
Font* GetOpen(int handle) {
    Font* f = Get(handle);
    if (!f) return nullptr;
    if (!f->opened) {
        f->opened = true;
        f->face = TTF_OpenFont(f->file, f->size);
        if (f->face && f->bold) TTF_SetFontStyle(f->face, TTF_STYLE_BOLD);
        if (f->face && (f->type == 1 || f->type == 3)) {
            f->outline = TTF_OpenFont(f->file, f->size);
            if (f->outline) {
                if (f->bold) TTF_SetFontStyle(f->outline, TTF_STYLE_BOLD);
                TTF_SetFontOutline(f->outline, 1);
            }
        }
    }
    return f->face ? f : nullptr;
}

void DropCacheFor(int handle) {
    for (auto it = s_cache.begin(); it != s_cache.end();) {
        if (handle < 0 || it->first.font == handle) {
            SDL_DestroyTexture(it->second.texture);
            it = s_cache.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Color ToSdl(unsigned c) {
    return SDL_Color{static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
                     static_cast<Uint8>(c & 0xFF), 255};
}

// Renders to 32-bit ARGB: crisp (solid) text comes out of SDL_ttf as 8-bit indexed pixels,
// which cannot be blended onto another surface until converted.
SDL_Surface* Render(TTF_Font* face, const std::string& utf8, unsigned color, bool smooth) {
    SDL_Surface* s = smooth ? TTF_RenderUTF8_Blended(face, utf8.c_str(), ToSdl(color))
                            : TTF_RenderUTF8_Solid(face, utf8.c_str(), ToSdl(color));
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Builds the string's picture: the outline in the edge colour, the letters on top.
SDL_Surface* Compose(const Font& f, const std::string& utf8, unsigned color, unsigned edge) {
    bool smooth = f.type == 3;
    SDL_Surface* fill = Render(f.face, utf8, color, smooth);
    if (!fill) return nullptr;
    if (!f.outline) return fill;
    SDL_Surface* outline = Render(f.outline, utf8, edge, smooth);
    if (!outline) return fill;
    // A one-pixel anti-aliased edge is faint; strengthen it so the letters stand out.
    if (smooth && SDL_LockSurface(outline) == 0) {
        for (int row = 0; row < outline->h; ++row) {
            Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(outline->pixels) + row * outline->pitch);
            for (int col = 0; col < outline->w; ++col) {
                Uint32 a = (p[col] >> 24) * 3;
                p[col] = (p[col] & 0xFFFFFFu) | ((a > 255 ? 255u : a) << 24);
            }
        }
        SDL_UnlockSurface(outline);
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, outline->w, outline->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(outline);
        return fill;
    }
    SDL_FillRect(out, nullptr, 0);
    SDL_SetSurfaceBlendMode(outline, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(outline, nullptr, out, nullptr);
    SDL_Rect at{1, 1, fill->w, fill->h};
    SDL_BlitSurface(fill, nullptr, out, &at);
    SDL_FreeSurface(outline);
    SDL_FreeSurface(fill);
    return out;
}

}  // namespace

int KitCreateFont(const char* face, int size, int thickness, int type, int, int, int, int) {
    if (size <= 0) size = 16;
    if (!TTF_WasInit() && TTF_Init() != 0) return -1;
    const char* file = FontFileFor(face);
    if (!file) return -1;
    Font f;
    f.file = file;
    f.size = size;
    f.type = type;
    // Synthetic bold fills in the strokes of dense kanji at small sizes; keep it for big text.
    f.bold = thickness >= 7 && size >= 28;
    f.used = true;
    for (size_t i = 0; i < s_fonts.size(); ++i) {
        if (!s_fonts[i].used) {
            s_fonts[i] = f;
            return static_cast<int>(i) + 1;
        }
    }
    s_fonts.push_back(f);
    return static_cast<int>(s_fonts.size());
}

int KitDeleteFont(int handle) {
    Font* f = Get(handle);
    if (!f) return -1;
    DropCacheFor(handle);
    if (f->face) TTF_CloseFont(f->face);
    if (f->outline) TTF_CloseFont(f->outline);
    *f = Font();
    return 0;
}

void KitResetFonts() {
    DropCacheFor(-1);
    for (size_t i = 0; i < s_fonts.size(); ++i) {
        if (s_fonts[i].used) KitDeleteFont(static_cast<int>(i) + 1);
    }
    s_fonts.clear();
}

int KitDrawStringWithFont(int x, int y, const char* text, unsigned color, int font, unsigned edgeColor,
                          int) {
    Font* f = Get(font);
    if (!f || !text) return -1;
    KitTraceAdd(kTraceText, x, y, 0, 0, color, font, text);
    if (!*text || !g_kit.initialised) return 0;
    f = GetOpen(font);
    if (!f) return -1;
    CacheKey key{font, color & 0xFFFFFFu, f->outline ? (edgeColor & 0xFFFFFFu) : 0u, text};
    auto it = s_cache.find(key);
    if (it == s_cache.end()) {
        SDL_Surface* s = Compose(*f, KitCp932ToUtf8(text), color, edgeColor);
        if (!s) return -1;
        CacheEntry e;
        e.texture = SDL_CreateTextureFromSurface(g_kit.renderer, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (!e.texture) return -1;
        it = s_cache.emplace(key, e).first;
    }
    if (it->second.frames == 0 || it->second.lastUsed != g_kit.frameCounter) ++it->second.frames;
    it->second.lastUsed = g_kit.frameCounter;
    KitApplyDrawState(it->second.texture);
    // An edge adds a pixel on every side; the letters themselves keep their place at (x, y).
    int shift = f->outline ? 1 : 0;
    SDL_Rect dst{x - shift, y - shift, it->second.w, it->second.h};
    return SDL_RenderCopy(g_kit.renderer, it->second.texture, nullptr, &dst) == 0 ? 0 : -1;
}

int KitGetStringWidth(const char* text, int font) {
    Font* f = GetOpen(font);
    if (!f || !text) return -1;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f->face, KitCp932ToUtf8(text).c_str(), &w, &h) != 0) return -1;
    return w;
}

// Drops strings that were not drawn for a few seconds, and soon those drawn for a few frames
// only (the steps of a line being typed).
void KitFontsAgeCache() {
    if (g_kit.frameCounter % 8 != 0) return;
    const bool all = g_kit.frameCounter % 64 == 0;
    for (auto it = s_cache.begin(); it != s_cache.end();) {
        const CacheEntry& e = it->second;
        const unsigned idle = g_kit.frameCounter - e.lastUsed;
        if ((all && idle > 300) || (e.frames < 8 && idle > 2)) {
            SDL_DestroyTexture(it->second.texture);
            it = s_cache.erase(it);
        } else {
            ++it;
        }
    }
}

int KitTestCachedTextCount() { return static_cast<int>(s_cache.size()); }

void KitFontsShutdown() {
    KitResetFonts();
    if (TTF_WasInit()) TTF_Quit();
}
