// Shaded shapes for the battle sprites: balls, limbs, polygons and rings, each lit as a solid
// (a sphere, a cylinder, a rounded slab) from the upper left and painted in the four tones of
// its material. A sprite is built up back to front from them and finished with an ink outline.
// Humanoid figures are posed by joint angles (0 = hanging straight down, positive = towards the
// way the figure faces).
#pragma once

#include <functional>
#include <vector>

#include "tools/pictures/art.h"

namespace fig {

using art::Canvas;
using art::Color;

// Four tones: shadow, body, light, shine.
struct Mat {
    Color c[4];
};
// A material from its body colour: the shadow leans towards a cool dark, the light towards a
// warm white.
Mat MatOf(Color body, double contrast = 1.0);
Mat MatOf4(Color shadow, Color body, Color light, Color shine);

// Where the light comes from along x: -1 from the left (the default), 1 from the right. A
// figure drawn facing right and mirrored afterwards is lit from the right so that after the
// mirror it is lit from the left like everything else.
void SetLightSide(int side);

// A rim: the shape's own border pixels are drawn in its shadow tone darkened towards ink, so
// that overlapping parts read apart. Off by default.
void SetRim(bool on);

void Ball(Canvas& c, double cx, double cy, double rx, double ry, const Mat& m);
// A tapered limb from (x0, y0) with radius r0 to (x1, y1) with radius r1, rounded ends.
void Limb(Canvas& c, double x0, double y0, double x1, double y1, double r0, double r1, const Mat& m);
// A filled polygon shaded as a rounded slab over its bounding box.
struct Pt {
    double x, y;
};
void Poly(Canvas& c, const std::vector<Pt>& pts, const Mat& m);
// The same polygon in one flat colour (no shading, no rim).
void FlatPoly(Canvas& c, const std::vector<Pt>& pts, Color col);
// An arc band between radii r0 and r1 from angle a0 to a1 (radians, 0 = right, clockwise as y
// grows downwards).
void Arc(Canvas& c, double cx, double cy, double r0, double r1, double a0, double a1, Color col);

// Joint arithmetic: the end of a bone of length len at angle a from (x, y); angle 0 points
// down, positive angles swing towards +x.
Pt Bone(double x, double y, double len, double a);

// The canvas mirrored left to right.
Canvas Mirrored(const Canvas& src);
// Ink outline around everything drawn in the canvas, then a soft lift of the top-left rim.
void Finish(Canvas& c, Color ink);
// Copies a cell canvas into the sheet at (x, y).
void Place(Canvas& sheet, const Canvas& cell, int x, int y);

// A dithered shadow on the ground: every other see-through pixel inside the ellipse turns dark,
// which reads as a soft shadow when the sprite is drawn plainly. Drawn pixels are left alone.
void GroundShadow(Canvas& c, double cx, double cy, double rx, double ry);

// Paints every cell of a unit's strip where the unit sheet's layout puts it: draw(cell canvas,
// cell) once per cell, lit from the left. With mirrored (the party, facing left) each cell is
// drawn facing right lit from the right, then turned.
void PaintStrip(Canvas& sheet, int nUnitId, bool mirrored, const std::function<void(Canvas&, int)>& draw);
// The same for a strip given by its place on the sheet (a unit with several looks).
void PaintStripAt(Canvas& sheet, int nCellWidth, int nCellHeight, int nColumn, int nRow, int nCellCount, bool mirrored,
                  const std::function<void(Canvas&, int)>& draw);

// Tints every drawn pixel towards a colour (used for the ranks of a family and for glows).
void Tint(Canvas& c, Color to, double amount);

}  // namespace fig
