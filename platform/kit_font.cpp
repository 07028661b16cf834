// Fonts over SDL_ttf. The game asks for Windows face names; we map them onto Debian's
// Japanese fonts. The file for a face is chosen once, when the first font of that face is
// created; a font's own faces open when it is first drawn or measured (the title draws no
// text, and most fonts are first drawn screens later). Rendered strings are cached as
// textures, since most texts are drawn again every frame; a string drawn for a few frames only
// (a line being typed grows by a character a frame or two) is let go within a few frames.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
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
    std::string file;
    bool bold = false;
    bool opened = false;  // the faces were opened (or tried)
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

std::vector<std::string> s_testFiles;  // when set, the only candidates of every face
std::set<std::string> s_said;          // lines already written to standard error
std::map<std::vector<std::string>, std::string> s_chosen;  // candidates -> the file that serves

void SayOnce(const std::string& line) {
    if (s_said.insert(line).second) std::fprintf(stderr, "hortensio: %s\n", line.c_str());
}

template <size_t N>
void Append(std::vector<std::string>& out, const char* const (&list)[N]) {
    for (const char* p : list) out.push_back(p);
}

// The font files for a face name (CP932), most fitting first: the face's own kind, then the
// gothic faces every other kind falls back on.
std::vector<std::string> CandidatesFor(const char* face) {
    if (!s_testFiles.empty()) return s_testFiles;
    std::string utf8 = face ? KitCp932ToUtf8(face) : std::string();
    std::vector<std::string> files;
    if (utf8.find("丸") != std::string::npos) Append(files, kRounded);
    if (utf8.find("楷書") != std::string::npos) Append(files, kBrush);
    Append(files, kGothic);
    return files;
}

// Opens the first candidate that is a font with Japanese letters; when none has them, the
// first that opens at all. A file that is there but will not serve is named once.
TTF_Font* OpenFace(const char* face, int size, std::string* file) {
    TTF_Font* fallback = nullptr;
    for (const std::string& path : CandidatesFor(face)) {
        if (access(path.c_str(), R_OK) != 0) continue;  // not installed: the next one
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) {
            SayOnce(path + ": not a usable font (" + TTF_GetError() + "); trying the next one");
            continue;
        }
        if (TTF_GlyphIsProvided32(f, 0x3042)) {  // あ
            if (fallback) TTF_CloseFont(fallback);
            *file = path;
            return f;
        }
        if (!fallback) {
            fallback = f;
            *file = path;
        } else {
            TTF_CloseFont(f);
        }
    }
    if (!fallback) {
        SayOnce(std::string("no font could be opened for \"") + (face ? KitCp932ToUtf8(face) : "default") +
                "\"; install fonts-ipafont-gothic: texts will not show");
    }
    return fallback;
}

Font* Get(int handle) {
    if (handle < 1 || handle > static_cast<int>(s_fonts.size())) return nullptr;
    Font& f = s_fonts[static_cast<size_t>(handle - 1)];
    return f.used ? &f : nullptr;
}

// The font with its faces open, opening them on first use; nullptr when they cannot be opened.
Font* GetOpen(int handle) {
    Font* f = Get(handle);
    if (!f) return nullptr;
    if (!f->opened) {
        f->opened = true;
        if (!f->face) f->face = TTF_OpenFont(f->file.c_str(), f->size);
        if (f->face && f->bold) TTF_SetFontStyle(f->face, TTF_STYLE_BOLD);
        if (f->face && (f->type == 1 || f->type == 3)) {
            f->outline = TTF_OpenFont(f->file.c_str(), f->size);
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
    Font f;
    // The first font of a face picks its file (opening it, and keeping it open for itself);
    // later fonts of that face take the same file and open when first used.
    const std::vector<std::string> candidates = CandidatesFor(face);
    auto chosen = s_chosen.find(candidates);
    if (chosen == s_chosen.end()) {
        f.face = OpenFace(face, size, &f.file);
        chosen = s_chosen.emplace(candidates, f.face ? f.file : std::string()).first;
    }
    if (chosen->second.empty()) return -1;
    f.file = chosen->second;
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
    if (!*text || !g_kit.initialised || g_kit.drawing != kKitDrawOn) return 0;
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

void KitTestSetFontFiles(const std::vector<std::string>& files) {
    s_testFiles = files;
    s_said.clear();
    s_chosen.clear();
}
