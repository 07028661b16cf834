/*
 * Draws on a canvas of packed RGB pixels in which one key colour means empty. Shapes, gradients
 * and text all end in Canvas::Set, which drops pixels outside the canvas, while Get does no such
 * check. Mix is the base of the ramps, shading and glows; Hash feeds Noise, which feeds Fractal,
 * so equal seeds give equal pictures. Outline and Shade work on finished shapes and tell them from
 * the background by the key, so they come after the drawing. Text shares a cache of open fonts
 * that lasts until CloseFonts.
 */
#include "tools/pictures/art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace art {

const char* kGothicFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const char* kRoundFont = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
const char* kMinchoFont = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";

// Blends each channel on its own and rounds to the nearest value; t outside 0..1 is clamped. Black
// and white at 0.5 give 127.5, rounded to 0x808080.
Color Mix(Color a, Color b, double t) {
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return Rgb(static_cast<int>(std::lround(R(a) + (R(b) - R(a)) * t)),
               static_cast<int>(std::lround(G(a) + (G(b) - G(a)) * t)),
               static_cast<int>(std::lround(B(a) + (B(b) - B(a)) * t)));
}

// Needs at least two keys, since each shade is mixed from a neighbouring pair. With 3 keys and n =
// 5, shade 3 has t = 3 / 4 * 2 = 1.5, halfway from key 1 to key 2. For the last shade the pair
// index is pulled back by one, so it lands on the last key.
std::vector<Color> Ramp(std::initializer_list<Color> keys, int n) {
    std::vector<Color> k(keys);
    std::vector<Color> out;
    for (int i = 0; i < n; ++i) {
        double t = n == 1 ? 0 : static_cast<double>(i) / (n - 1) * (k.size() - 1);
        size_t a = static_cast<size_t>(t);
        if (a >= k.size() - 1) a = k.size() - 2;
        out.push_back(Mix(k[a], k[a + 1], t - a));
    }
    return out;
}

// A new canvas is filled with the key colour, so it counts as empty everywhere.
Canvas::Canvas(int width, int height, Color keyColor)
    : w(width), h(height), key(keyColor), px(static_cast<size_t>(width) * height, keyColor) {}

void Canvas::Fill(int x, int y, int fw, int fh, Color c) {
    for (int j = y; j < y + fh; ++j)
        for (int i = x; i < x + fw; ++i) Set(i, j, c);
}

void Canvas::Frame(int x, int y, int fw, int fh, Color c) {
    for (int i = x; i < x + fw; ++i) {
        Set(i, y, c);
        Set(i, y + fh - 1, c);
    }
    for (int j = y; j < y + fh; ++j) {
        Set(x, j, c);
        Set(x + fw - 1, j, c);
    }
}

// Bresenham's line for all directions: dy is kept negative and err carries both axes, so a step
// may move along x, y or both. Both end points are drawn, and equal ends give one pixel.
void Canvas::Line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// A pixel belongs to the disc when its centre, at + 0.5, lies within r. The box is a pixel wider
// on each side so that truncation cannot cut the rim.
void Canvas::Disc(double cx, double cy, double r, Color c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) Set(x, y, c);
}

void Canvas::Blit(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            if (src.Get(i, j) != src.key) Set(x + i, y + j, src.Get(i, j));
}

// Works on unsigned values, so overflow simply wraps and negative coordinates are fine. The low 24
// bits divided by 2^24 stay below 1.
double Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

double Noise(double x, double y, int seed) {
    // floor rather than a plain cast keeps negative coordinates continuous: x = -0.25 lies in cell
    // -1 at fraction 0.75. The fractions are then smoothed so that the slope is flat at cell
    // borders.
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave doubles the frequency, halves the weight and takes another seed. Dividing by the
// summed weights keeps the result in Noise's range, so octaves must be at least 1.
double Fractal(double x, double y, int seed, int octaves) {
    double sum = 0, amp = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + o * 101) * amp;
        total += amp;
        x *= 2;
        y *= 2;
        amp *= 0.5;
    }
    return sum / total;
}

Color Dither(const std::vector<Color>& ramp, double t, int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    double f = t * (ramp.size() - 1);
    int i = static_cast<int>(f);
    double frac = f - i;
    if (i >= static_cast<int>(ramp.size()) - 1) return ramp.back();
    // With 5 shades and t = 0.6, f is 2.4: at (0, 0) the threshold 0.03 is passed and shade 3 is
    // used, at (1, 0) the threshold 0.53 is not and shade 2 stays.
    double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    return frac > threshold ? ramp[static_cast<size_t>(i) + 1] : ramp[static_cast<size_t>(i)];
}

// Dithers by canvas position, not by position in the box, so the patterns of adjoining gradients
// line up. A single row uses t0.
void Gradient(Canvas& c, int x, int y, int w, int h, const std::vector<Color>& ramp, double t0, double t1) {
    for (int j = 0; j < h; ++j) {
        double t = h <= 1 ? t0 : t0 + (t1 - t0) * j / (h - 1);
        for (int i = 0; i < w; ++i) c.Set(x + i, y + j, Dither(ramp, t, x + i, y + j));
    }
}

// Works in a band of 320 x 240 whose first row is top; cy and from are rows of that band. Get is
// unchecked, so the canvas must contain the whole band the glow reaches.
void DitheredGlow(Canvas& c, int top, double cx, double cy, double r, Color light, double strength, int from) {
    for (int y = static_cast<int>(cy - r); y < cy + r; ++y)
        for (int x = static_cast<int>(cx - r); x < cx + r; ++x) {
            if (x < 0 || x >= 320 || y < from || y >= 240) continue;
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
            if (d >= 1.0) continue;
            double a = (1.0 - d) * (1.0 - d) * strength;
            // Steps of light, ordered-dithered between them, so the glow keeps the pixel look.
            static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            // Light comes in eighths. With strength 1 and d = 0.4, a is 0.36 and a * 8 is 2.88, so
            // pixels get 0.25 or 0.375 by the dither pattern.
            double step = std::floor(a * 8 + kBayer[y & 3][x & 3] / 16.0) / 8.0;
            c.Set(x, top + y, Mix(c.Get(x, top + y), light, std::min(0.75, step)));
        }
}

// Pixels are collected first and painted afterwards, so the outline cannot grow from itself.
// Pixels already in the outline colour do not count as drawn, so a second call adds no second
// ring. Only the four direct neighbours count.
void Outline(Canvas& c, int x, int y, int w, int h, Color outline) {
    std::vector<std::pair<int, int>> marks;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (!c.IsKey(i, j)) continue;
            bool near = false;
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& k : d) {
                int ni = i + k[0], nj = j + k[1];
                if (ni >= x && nj >= y && ni < x + w && nj < y + h && !c.IsKey(ni, nj) && c.Get(ni, nj) != outline)
                    near = true;
            }
            if (near) marks.push_back({i, j});
        }
    for (auto& m : marks) c.Set(m.first, m.second, outline);
}

// The box must lie inside the canvas, as the copy is indexed directly; beyond the box counts as
// empty. The lit edge is tested first, so a shape one pixel wide is only lightened.
void Shade(Canvas& c, int x, int y, int w, int h, Color light, Color dark) {
    std::vector<Color> copy = c.px;
    auto keyAt = [&](int i, int j) {
        return i < x || j < y || i >= x + w || j >= y + h || copy[static_cast<size_t>(j) * c.w + i] == c.key;
    };
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (keyAt(i, j)) continue;
            Color p = copy[static_cast<size_t>(j) * c.w + i];
            if (keyAt(i - 1, j) || keyAt(i, j - 1)) {
                c.Set(i, j, Mix(p, light, 0.45));
            } else if (keyAt(i + 1, j) || keyAt(i, j + 1)) {
                c.Set(i, j, Mix(p, dark, 0.45));
            } else if (keyAt(i + 2, j + 1) || keyAt(i + 1, j + 2)) {
                c.Set(i, j, Mix(p, dark, 0.2));
            }
        }
}

namespace {

std::map<std::tuple<std::string, int, bool>, TTF_Font*> s_fonts;

// Returns a font owned by the cache, which callers must not close. A failed open is not cached, so
// each later call tries again and prints the message again.
TTF_Font* OpenFont(const char* file, int size, bool bold) {
    auto& cache = s_fonts;
    if (!TTF_WasInit()) TTF_Init();
    auto key = std::make_tuple(std::string(file), size, bold);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file, size);
    if (!f) {
        std::fprintf(stderr, "pictures: cannot open font %s\n", file);
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    TTF_SetFontHinting(f, TTF_HINTING_MONO);
    cache[key] = f;
    return f;
}

}  // namespace

// Fonts must be closed before the library shuts down. Text may still be drawn later, since
// OpenFont starts the library again.
void CloseFonts() {
    for (auto& f : s_fonts) TTF_CloseFont(f.second);
    s_fonts.clear();
    if (TTF_WasInit()) TTF_Quit();
}

int TextWidth(const std::string& utf8, const char* fontFile, int size, bool bold) {
    TTF_Font* f = OpenFont(fontFile, size, bold);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Draws with the top left of the font's box at (x, y); the outline reaches one pixel beyond it.
// Returns the box width without the outline, or 0 on failure. 0xFFFFFFFF, which is no RGB colour,
// switches off the outline or the second fill.
int Text(Canvas& c, const std::string& utf8, const char* fontFile, int size, int x, int y, Color fill,
         Color outline, bool bold, Color fill2) {
    TTF_Font* f = OpenFont(fontFile, size, bold);
    if (!f) return 0;
    SDL_Surface* s = TTF_RenderUTF8_Solid(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return 0;
    SDL_LockSurface(s);
    auto on = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= s->w || j >= s->h) return false;
        // The solid surface has one byte per pixel, 0 for background. Rows are pitch bytes apart,
        // which may be more than the width.
        return static_cast<const Uint8*>(s->pixels)[j * s->pitch + i] != 0;
    };
    // Rows that hold ink, so a two-colour fill runs over the letters, not the font's box.
    int top = s->h, bottom = 0;
    for (int j = 0; j < s->h; ++j)
        for (int i = 0; i < s->w; ++i)
            if (on(i, j)) {
                if (j < top) top = j;
                if (j > bottom) bottom = j;
            }
    for (int j = -1; j <= s->h; ++j)
        for (int i = -1; i <= s->w; ++i) {
            if (on(i, j)) {
                Color col = fill;
                // With ink in rows 3 to 13, row 8 gets an even mix of the two fills.
                if (fill2 != 0xFFFFFFFF && bottom > top) col = Mix(fill, fill2, static_cast<double>(j - top) / (bottom - top));
                c.Set(x + i, y + j, col);
            } else if (outline != 0xFFFFFFFF &&
                       (on(i - 1, j) || on(i + 1, j) || on(i, j - 1) || on(i, j + 1) || on(i - 1, j - 1) ||
                        on(i + 1, j + 1) || on(i - 1, j + 1) || on(i + 1, j - 1))) {
                c.Set(x + i, y + j, outline);
            }
        }
    int w = s->w;
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return w;
}

}  // namespace art
