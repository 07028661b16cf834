// A small pixel-art toolkit for the picture generator: a canvas of 0xRRGGBB pixels with a
// colour key, colour ramps, outlines, shading, ordered dithering, value noise, gradients
// and text from the Japanese fonts. Everything is deterministic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

using Color = uint32_t;  // 0xRRGGBB
inline Color Rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}
inline int R(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
inline int G(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int B(Color c) { return static_cast<int>(c & 0xFF); }
Color Mix(Color a, Color b, double t);

// A ramp of n shades from dark to light, through the given key colours.
std::vector<Color> Ramp(std::initializer_list<Color> keys, int n);

struct Canvas {
    int w = 0, h = 0;
    Color key = 0xFE01FE;
    std::vector<Color> px;
    Canvas(int width, int height, Color keyColor);
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Color Get(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    void Set(int x, int y, Color c) {
        if (In(x, y)) px[static_cast<size_t>(y) * w + x] = c;
    }
    bool IsKey(int x, int y) const { return !In(x, y) || Get(x, y) == key; }
    void Fill(int x, int y, int fw, int fh, Color c);
    void Frame(int x, int y, int fw, int fh, Color c);  // one-pixel rectangle outline
    void Line(int x0, int y0, int x1, int y1, Color c);
    void Disc(double cx, double cy, double r, Color c);
    // Copies another canvas in; key pixels of the source are skipped.
    void Blit(const Canvas& src, int x, int y);
};

// Deterministic hash noise in [0, 1) and smooth value noise.
double Hash(int x, int y, int seed);
double Noise(double x, double y, int seed);
double Fractal(double x, double y, int seed, int octaves);

// Ordered 4x4 dithering: index into the ramp for a value t in [0, 1].
Color Dither(const std::vector<Color>& ramp, double t, int x, int y);

// Vertical gradient over the ramp, dithered.
void Gradient(Canvas& c, int x, int y, int w, int h, const std::vector<Color>& ramp, double t0, double t1);

// Light added around (cx, cy) of the band starting at row `top`, fading out at radius r in
// dithered steps (the pixel look stays); none above the band's row `from`.
void DitheredGlow(Canvas& c, int top, double cx, double cy, double r, Color light, double strength, int from = 0);

// Every key pixel next to a drawn pixel inside the box becomes the outline colour.
void Outline(Canvas& c, int x, int y, int w, int h, Color outline);
// Shades the drawn pixels inside the box: lit from the top-left, shadowed to the bottom-right
// by the pixel's distance from the shape's edge.
void Shade(Canvas& c, int x, int y, int w, int h, Color light, Color dark);

// Text rendered from a font file (crisp, not anti-aliased) in colour with an outline.
// Returns the width drawn.
int Text(Canvas& c, const std::string& utf8, const char* fontFile, int size, int x, int y, Color fill,
         Color outline, bool bold = false, Color fill2 = 0xFFFFFFFF);
int TextWidth(const std::string& utf8, const char* fontFile, int size, bool bold = false);
// Closes the fonts opened for text.
void CloseFonts();

// Font files of the machine.
extern const char* kGothicFont;
extern const char* kRoundFont;
extern const char* kMinchoFont;

}  // namespace art

namespace art {

// The colours of one area of the labyrinth: ramps from dark to light for its walls, floors
// and water, and an accent for lamps, crystals or trim. Each area leans on its elements.
struct AreaPalette {
    const char* name;  // UTF-8
    std::vector<Color> wall, floor, water, accent;
};
const std::vector<AreaPalette>& AreaPalettes();

// Sample 16x16 tiles in an area's colours: a brick wall, a flagstone floor, water.
void DrawWallTile(Canvas& c, int x, int y, const AreaPalette& p, int seed);
void DrawFloorTile(Canvas& c, int x, int y, const AreaPalette& p, int seed);
void DrawWaterTile(Canvas& c, int x, int y, const AreaPalette& p, int seed);

}  // namespace art
