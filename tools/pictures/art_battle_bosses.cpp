// Battle sprites of the bosses and chasers on the unit sheet (chr64.enc): 144 x 96 floor and
// story bosses for slot 12, the 96 x 96 chasers, and the 64 x 64 demon general for slot 5.
// All face right, six cells each (three idle cells, wind-up, strike, recovery).
#include <algorithm>
#include <cmath>

#include "content/battle_sprites.h"
#include "tools/pictures/art_topics.h"
#include "tools/pictures/humanoid.h"

using namespace art;
using namespace fig;

namespace {

constexpr Color kInk = 0x100c14;
constexpr double kPi = 3.14159265358979;

using DrawCell = void (*)(Canvas& c, int cell, int rank);

// Binds the rank into the callback that PaintStrip runs for a cell, and adds the ground shadow
// after the figure. The shadow scales with the cell: 144 x 96 gives centre (72, 93.5) and sizes of
// 60.48 and about 3.43.
void Strip(Canvas& sheet, int nUnitId, DrawCell draw, int rank) {
    PaintStrip(sheet, nUnitId, false, [&](Canvas& one, int cell) {
        draw(one, cell, rank);
        GroundShadow(one, one.w / 2.0, one.h - 2.5, one.w * 0.42, one.h / 28.0);
    });
}

// floor sends -0.5 to -1, where Set drops it; a plain cast would pull it into column 0.
void Px(Canvas& c, double x, double y, Color col) { c.Set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), col); }

// A soft glow: pixels around (x, y) are lifted towards a colour, fading with distance.
void Glow(Canvas& c, double x, double y, double r, Color col, double strength) {
    // Only pixels already drawn are tinted, so a glow must come after the shapes it falls on and
    // never spreads into empty background. IsKey is also true outside the canvas, which keeps Get
    // within bounds. With strength 0.4, a pixel halfway out is mixed by 0.2.
    for (int j = static_cast<int>(y - r); j <= static_cast<int>(y + r); ++j)
        for (int i = static_cast<int>(x - r); i <= static_cast<int>(x + r); ++i) {
            if (c.IsKey(i, j)) continue;
            double d = std::sqrt((i - x) * (i - x) + (j - y) * (j - y)) / r;
            if (d < 1) c.Set(i, j, Mix(c.Get(i, j), col, strength * (1 - d)));
        }
}

// ---- 岩喰いの大ムカデ: a rock-eating centipede rearing out of the ground ------------------

void Centipede(Canvas& c, int cell, int) {
    // The paint order gives the depth: far legs, body plates with their near legs, then the head
    // on top.
    const Mat shell = MatOf4(0x2a0c08, 0x74341c, 0xb86a3a, 0xf0b080);
    const Mat belly = MatOf4(0x5a3a10, 0xb08a40, 0xe0c070, 0xfff0b0);
    const Mat leg = MatOf4(0x2a1408, 0x7a4a1c, 0xb07a38, 0xd8a860);
    // These values stand for any cell the switch does not name. The phase grows by 0.9 a cell
    // whatever the pose, so legs and body ripple through the whole strip.
    double phase = cell * 0.9, headX = 112, headY = 30, open = 0.2;
    switch (cell) {
        case kMonsterIdle1: headY = 32; break;
        case kMonsterIdle2: headY = 31; headX = 113; break;
        case kMonsterWindup: headX = 100; headY = 20; open = 0.6; break;
        case kMonsterStrike: headX = 122; headY = 48; open = 1.0; break;
        case kMonsterRecover: headX = 116; headY = 38; open = 0.4; break;
        default: break;
    }
    // The body: segments lying along the ground at the left, then rearing up to the head.
    const int n = 14;
    Pt seg[n];
    // A cubic Bezier curve. The tail points are fixed and the other two hang on the head, so
    // moving headX and headY bends the whole body along. At rest p3 is (102, 40), just behind the
    // head at (112, 30).
    const Pt p0 = {8, 82}, p1 = {58, 94}, p2 = {headX - 30, 86}, p3 = {headX - 10, headY + 10};
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / (n - 1), u = 1 - t;
        double bx = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
        double by = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
        by += std::sin(t * 7 + phase) * 2.5 * (1 - t);
        // The ripple added to y is scaled by 1 - t: strongest at the tail and zero at the last
        // segment, which thus stays joined to the head.
        seg[i] = {bx, by};
    }
    // Far legs, then segments from the tail up, each with its near legs: long, jointed, dark.
    const Mat legFar = MatOf4(0x1a0c04, 0x4a2a10, 0x6a4020, 0x8a5a30);
    // All far legs are painted before any plate, so the body covers their upper ends. The tail
    // segment has no far leg.
    for (int i = 1; i < n; ++i) {
        Pt s = seg[i];
        double swing = std::sin(phase * 1.5 + i) * 0.3;
        Pt k = Bone(s.x - 1, s.y + 1, 9, -1.2 + swing);
        Limb(c, s.x - 1, s.y + 1, k.x, k.y, 1.2, 0.9, legFar);
        // Feet stop at row 92, the ground. A joint at row 88 would put its foot at 96, so it is
        // held at 92, while legs on the raised front hang free.
        Limb(c, k.x, k.y, k.x - 2, std::min(92.0, k.y + 8), 0.9, 0.4, legFar);
    }
    for (int i = 0; i < n; ++i) {
        // Plates are 6.5 in radius at the tail, swell to about 12 near segment 8 and narrow to
        // about 9.7 behind the head.
        double r = 6.5 + 5.5 * std::sin(static_cast<double>(i) / (n - 1) * kPi * 0.8);
        // The rim setting outlasts a call, so each SetRim(true) in these drawing functions is
        // paired with a SetRim(false) before the small details and before Finish.
        SetRim(true);
        Ball(c, seg[i].x, seg[i].y, r, r * 0.85, shell);
        SetRim(false);
        // A ridge along the plate and a pale underside.
        Ball(c, seg[i].x + 1, seg[i].y + r * 0.45, r * 0.6, r * 0.3, belly);
        Limb(c, seg[i].x - r * 0.5, seg[i].y - r * 0.35, seg[i].x + r * 0.3, seg[i].y - r * 0.62, 0.7, 0.5, MatOf(0xe8a878, 0.5));
        // The extra 1.5 in the phase keeps the near legs out of step with the far ones.
        double swing = std::sin(phase * 1.5 + i + 1.5) * 0.35;
        Pt k = Bone(seg[i].x + 2, seg[i].y + 3, 10, 0.9 + swing);
        Limb(c, seg[i].x + 2, seg[i].y + 3, k.x, k.y, 1.3, 1.0, leg);
        Limb(c, k.x, k.y, k.x + 3, std::min(92.0, k.y + 9), 1.0, 0.4, leg);
    }
    // Head: a heavy plate, eyes, feelers and the jaws.
    SetRim(true);
    Ball(c, headX, headY, 14, 11, shell);
    SetRim(false);
    Ball(c, headX - 3, headY - 4, 6, 3, MatOf(0xd89060, 0.6));
    // The two feelers leave the same point and spread: their tips end up 10 rows apart.
    for (int s = -1; s <= 1; s += 2) {
        double ax = headX + 4, ay = headY - 7;
        Limb(c, ax, ay, ax + 10, ay - 14 + s * 3, 1.0, 0.6, leg);
        Limb(c, ax + 10, ay - 14 + s * 3, ax + 20, ay - 16 + s * 5, 0.6, 0.4, leg);
    }
    for (int e = 0; e < 2; ++e) {
        Ball(c, headX + 4 + e * 5, headY - 2, 1.8, 1.6, MatOf4(0x400000, 0xe02010, 0xff8060, 0xffffff));
    }
    const Mat jaw = MatOf4(0x2a1a10, 0x8a7050, 0xd0b890, 0xfff0d0);
    for (int s = -1; s <= 1; s += 2) {
        double jx = headX + 10, jy = headY + 4;
        // The jaws mirror each other about 1.57. At open 0.2 each stands 0.45 away from it, at
        // open 1 it is 0.85. The second piece turns back by 1.7, past the middle line, so the tips
        // curve towards each other.
        double a = 1.57 + s * (0.35 + open * 0.5);
        Pt m1 = Bone(jx, jy, 9, a);
        Pt m2 = Bone(m1.x, m1.y, 8, a - s * 1.7);
        SetRim(true);
        Limb(c, jx, jy, m1.x, m1.y, 2.8, 2.0, jaw);
        Limb(c, m1.x, m1.y, m2.x, m2.y, 2.0, 0.5, jaw);
        SetRim(false);
    }
    Finish(c, kInk);
}

// ---- 森喰らいの古木: an old tree that walks ---------------------------------------------

void Treant(Canvas& c, int cell, int) {
    const Mat bark = MatOf4(0x2a1a10, 0x5a3a22, 0x8a6038, 0xb08a58);
    const Mat leaf = MatOf4(0x10300c, 0x2a6a20, 0x58a038, 0x98d068);
    const Mat moss = MatOf4(0x1a3a10, 0x4a7a2a, 0x7aaa48, 0xa8d070);
    // Idle cells differ only by sway, which comes from the cell number; the other three poses also
    // set the arm and the lean.
    double sway = std::sin(cell * 1.1) * 2, armA = 1.1, armX = 0, lean = 0;
    switch (cell) {
        case kMonsterWindup: armA = -0.2; lean = -4; break;
        case kMonsterStrike: armA = 1.9; lean = 6; armX = 10; break;
        case kMonsterRecover: armA = 1.5; lean = 3; break;
        default: break;
    }
    // Everything is placed relative to cx, so the lean shifts the whole tree, roots included: to
    // 56 in the wind-up and 66 in the strike.
    const double cx = 60 + lean;
    // Roots spreading on the ground.
    for (int r = 0; r < 5; ++r) {
        // The roots start 4 pixels apart under the trunk and end 15 apart, fanning out from cx -
        // 30 to cx + 30.
        double rx = cx - 30 + r * 15;
        Limb(c, cx - 8 + r * 4, 78, rx, 92, 5, 2, bark);
    }
    // The back branch arm and the crown behind.
    Limb(c, cx - 14, 40, cx - 36, 26 + sway, 5, 3, MatOf(0x3a2414));
    for (int b = 0; b < 9; ++b) {
        // Rows grow downwards, so the negative angles from -0.1 pi to -0.9 pi lay the nine leaf
        // clumps along the upper half of an ellipse. They precede the trunk, which covers their
        // middle.
        double a = -kPi * (0.1 + b * 0.1);
        Ball(c, cx - 4 + std::cos(a) * 34 + sway, 28 + std::sin(a) * 14, 13, 10, b % 2 ? leaf : MatOf(0x235a1c));
    }
    // The trunk with its face.
    SetRim(true);
    // Only the top corners take half of the sway; the foot of the trunk stays put, so the tree
    // bends instead of sliding.
    Poly(c, {{cx - 20, 88}, {cx - 16, 50}, {cx - 22, 20 + sway * 0.5}, {cx + 18, 18 + sway * 0.5}, {cx + 16, 52}, {cx + 22, 88}}, bark);
    SetRim(false);
    for (int g = 0; g < 6; ++g) {  // grain
        double gx = cx - 12 + g * 5;
        // One pixel in every second row along a slight wave, so the bark shows between the grain
        // marks.
        for (int y = 24; y < 84; y += 2) Px(c, gx + std::sin(y * 0.15 + g) * 1.5, y, bark.c[0]);
    }
    Ball(c, cx - 8, 70, 8, 5, moss);
    // Eyes glowing amber in deep hollows, a gaping mouth.
    for (int e = 0; e < 2; ++e) {
        // The dark hollow must come first, as the smaller bright eye is painted over it, one pixel
        // to the right.
        Ball(c, cx - 2 + e * 12, 40, 4, 3, MatOf4(0x080402, 0x100804, 0x1c1008, 0x281810));
        Ball(c, cx - 1 + e * 12, 40, 1.6, 1.3, MatOf4(0x804000, 0xffb020, 0xffe080, 0xffffff));
    }
    Ball(c, cx + 5, 56, 8, cell == kMonsterStrike ? 6 : 4, MatOf4(0x080402, 0x100804, 0x1c1008, 0x281810));
    // The front branch arm with twigs and leaves.
    SetRim(true);
    Pt elbow = Bone(cx + 12, 38, 20, armA);
    Pt hand = Bone(elbow.x, elbow.y, 18, armA + 0.6);
    // armX moves the elbow by half and the hand by all of it. In the strike that is 5 and 10
    // pixels, so the arm stretches beyond the lengths given to Bone.
    Limb(c, cx + 12, 38, elbow.x + armX * 0.5, elbow.y, 6, 4.5, bark);
    Limb(c, elbow.x + armX * 0.5, elbow.y, hand.x + armX, hand.y, 4.5, 2.5, bark);
    SetRim(false);
    for (int t = 0; t < 3; ++t) {
        // The three twigs stand at 0.2, 0.7 and 1.2 beyond armA, spread around the forearm's 0.6.
        Pt tw = Bone(hand.x + armX, hand.y, 7, armA + 0.2 + t * 0.5);
        Limb(c, hand.x + armX, hand.y, tw.x, tw.y, 1.6, 0.7, bark);
        Ball(c, tw.x, tw.y, 3.5, 3, leaf);
    }
    Finish(c, kInk);
}

// ---- 古代の巨兵: the dwarves' colossus -------------------------------------------------

void Colossus(Canvas& c, int cell, int) {
    const Mat iron = MatOf4(0x18181e, 0x44444e, 0x74747e, 0xa8a8b4);
    const Mat bronze = MatOf4(0x4a2808, 0x9a6a28, 0xd0a050, 0xf8e0a0);
    // The fist has absolute canvas coordinates, while the body moves by lean and bodyY; the arm
    // drawn later joins the two.
    double lean = 0, fistX = 100, fistY = 68, eye = 1, bodyY = 0;
    switch (cell) {
        case kMonsterIdle1: bodyY = 1; eye = 0.7; break;
        case kMonsterIdle2: bodyY = 0.5; eye = 0.4; break;
        case kMonsterWindup: lean = -6; fistX = 54; fistY = 34; eye = 1.3; break;
        case kMonsterStrike: lean = 8; fistX = 128; fistY = 56; break;
        case kMonsterRecover: lean = 4; fistX = 116; fistY = 66; break;
        default: break;
    }
    // The lean grows with height: half at the hips, then a full lean more at the shoulders and one
    // and a half more at the head. In the strike cx is 68, the shoulders shift by another 8 and
    // the head by 12, so the giant tips forward.
    const double cx = 64 + lean * 0.5, cy = 52 + bodyY;
    // Legs.
    for (int s = 0; s < 2; ++s) {
        // s = 0 is the far leg, in darker colours. The feet stay at rows 84 to 92 while the hips
        // follow bodyY, so the body settles on standing legs.
        double lx = cx - 14 + s * 24;
        Limb(c, lx, cy + 18, lx + (s ? 3 : -2), 84, 7, 6, s ? iron : MatOf(0x303038));
        Poly(c, {{lx - 10, 84}, {lx + 12, 84}, {lx + 13, 92}, {lx - 11, 92}}, s ? bronze : MatOf(0x6a4818));
    }
    // The back arm.
    Limb(c, cx - 18, cy - 12, cx - 30, cy + 12, 6.5, 5.5, MatOf(0x303038));
    Ball(c, cx - 30, cy + 16, 9, 8, MatOf(0x6a4818));
    // The torso: a bronze cuirass over iron.
    SetRim(true);
    Poly(c, {{cx - 24 + lean, cy - 24}, {cx + 22 + lean, cy - 24}, {cx + 18, cy + 20}, {cx - 20, cy + 22}}, bronze);
    SetRim(false);
    Limb(c, cx - 20 + lean, cy - 4, cx + 19 + lean, cy - 4, 2.5, 2.5, iron);
    for (int r = 0; r < 4; ++r) Px(c, cx - 14 + r * 10 + lean, cy - 20, bronze.c[3]);
    // A furnace heart.
    Ball(c, cx + lean * 0.7, cy + 8, 6, 5, MatOf4(0x601000, 0xd04010, 0xff9030, 0xffe0a0));
    // The radius of 11 reaches beyond the furnace ball, so its light also tints the cuirass around
    // it.
    Glow(c, cx + lean * 0.7, cy + 8, 11, 0xff8030, 0.35);
    // The head: a helm with a visor slit and a crest.
    SetRim(true);
    Poly(c, {{cx - 9 + lean * 1.5, cy - 42}, {cx + 11 + lean * 1.5, cy - 42}, {cx + 12 + lean * 1.4, cy - 24}, {cx - 10 + lean * 1.4, cy - 24}},
         iron);
    SetRim(false);
    Limb(c, cx + lean * 1.5, cy - 42, cx - 4 + lean * 1.5, cy - 50, 3, 1, bronze);
    // The dark slit must be filled before the eye, which is painted into it.
    c.Fill(static_cast<int>(cx - 6 + lean * 1.5), static_cast<int>(cy - 35), 18, 4, 0x08080c);
    // The eye factor sets only the height: 0.9 in the second idle cell at 0.4, 2.25 in the wind-up
    // at 1.3.
    Ball(c, cx + 6 + lean * 1.5, cy - 33, 2.5, 1.5 * eye + 0.3, MatOf4(0x104060, 0x40d0ff, 0xb0f8ff, 0xffffff));
    Glow(c, cx + 6 + lean * 1.5, cy - 33, 6, 0x60e0ff, 0.3);
    // The front arm and its great fist.
    SetRim(true);
    Ball(c, cx + 20 + lean, cy - 16, 9, 8, bronze);
    // The elbow is the midpoint of shoulder and fist, moved 2 right and 8 down, so any fist
    // position gives a bent arm without a length limit. In the strike the shoulder is at (96, 38)
    // and the fist at (128, 56), which puts the elbow at (114, 55).
    Pt elbow = {(cx + 20 + lean + fistX) / 2 + 2, (cy - 14 + fistY) / 2 + 8};
    Limb(c, cx + 20 + lean, cy - 14, elbow.x, elbow.y, 6.5, 6, iron);
    Limb(c, elbow.x, elbow.y, fistX, fistY, 6, 6, iron);
    Ball(c, fistX + 2, fistY, 11, 10, bronze);
    SetRim(false);
    for (int k = 0; k < 3; ++k) Limb(c, fistX + 7, fistY - 6 + k * 5, fistX + 10, fistY - 6 + k * 5, 1.2, 1.2, MatOf(0x6a4818));
    Finish(c, kInk);
}

// ---- 封印の骨竜: a dragon of bones bound in the sealed floors -----------------------------

void BoneDragon(Canvas& c, int cell, int) {
    const Mat bone = MatOf4(0x5a5048, 0xc8c0a8, 0xece6d4, 0xffffff);
    const Mat dark = MatOf4(0x3a342c, 0x8a8270, 0xb0a890, 0xd0c8b0);
    const Mat membrane = MatOf4(0x1a1424, 0x3a3050, 0x5a4a70, 0x7a6a90);
    // The head's position drives the neck and skull, open the jaw, and wing the wing tips. The
    // legs and ribs are fixed on the canvas, so only the front and the wing act.
    double headX = 112, headY = 30, open = 0.2, wing = 0;
    switch (cell) {
        case kMonsterIdle1: headY = 32; wing = 2; break;
        case kMonsterIdle2: headY = 31; wing = 4; break;
        case kMonsterWindup: headX = 100; headY = 18; open = 0.5; wing = -4; break;
        case kMonsterStrike: headX = 124; headY = 44; open = 1; wing = 3; break;
        case kMonsterRecover: headX = 116; headY = 38; open = 0.3; break;
        default: break;
    }
    // The tattered wing behind.
    Pt wr = {62, 34}, w1 = {44, 6 + wing}, w2 = {18, 4 + wing * 1.5}, w3 = {6, 30 + wing};
    // The outline runs through the three wing tips with hollows between them, which gives the
    // ragged edge. The bones to the tips are drawn afterwards, over the membrane.
    Poly(c, {wr, w1, w2, {20, 24 + wing}, w3, {30, 40}, {28, 52}}, membrane);
    for (Pt f : {w1, w2, w3}) Limb(c, wr.x, wr.y, f.x, f.y, 1.8, 0.8, dark);
    // The tail along the ground.
    for (int i = 0; i < 10; ++i) {
        // t runs from 0 at the hip to 1 at the tip: the beads move from x 46 to 6 and shrink from
        // 4.5 to 1.5. The cell number in the sine makes the tail wave.
        double t = i / 9.0;
        Ball(c, 46 - t * 40, 78 + std::sin(t * 5 + cell) * 3 - t * 6, 4.5 - t * 3, 3.5 - t * 2.5, bone);
    }
    // Legs and the ribcage.
    Limb(c, 52, 62, 44, 80, 4, 3, dark);
    Limb(c, 44, 80, 50, 90, 3, 2.5, dark);
    Limb(c, 80, 60, 88, 80, 4, 3, bone);
    Limb(c, 88, 80, 94, 90, 3, 2.5, bone);
    Limb(c, 40, 60, 82, 54, 2.5, 2.5, bone);  // spine
    for (int r = 0; r < 6; ++r) {
        double rx = 48 + r * 6;
        // Each rib is two arcs, the smaller and darker one inside the other, which gives it
        // thickness.
        fig::Arc(c, rx, 60, 9, 11, 0.4, 2.6, bone.c[1]);
        fig::Arc(c, rx, 60, 8, 9, 0.4, 2.6, bone.c[0]);
    }
    // Glow skips empty pixels, so the light falls on the bones and the gaps between them stay
    // clear.
    Glow(c, 62, 66, 12, 0x60a0ff, 0.25);
    // The neck up to the skull.
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        // The neck starts at (82, 54) and ends at (headX - 10, headY + 4), just behind the skull,
        // with its middle raised by 8 rows. The fixed start lets the head move without tearing the
        // neck off the body. In the strike the last bead is at (114, 48).
        Ball(c, 82 + (headX - 92) * t, 54 + (headY - 50) * t - std::sin(t * kPi) * 8, 4.5, 4, i % 2 ? dark : bone);
    }
    // The skull: horns, a dark socket with a cold flame, the jaws.
    SetRim(true);
    Limb(c, headX - 6, headY - 4, headX - 18, headY - 16, 2.5, 0.8, dark);
    Ball(c, headX, headY, 10, 7.5, bone);
    Poly(c, {{headX + 4, headY - 5}, {headX + 20, headY - 1}, {headX + 20, headY + 3}, {headX + 4, headY + 4}}, bone);
    SetRim(false);
    Ball(c, headX + 2, headY - 2, 3, 2.6, MatOf4(0x020206, 0x06060e, 0x0c0c18, 0x141424));
    Ball(c, headX + 2.5, headY - 2, 1.3, 1.2, MatOf4(0x2060c0, 0x60c0ff, 0xc0f0ff, 0xffffff));
    Glow(c, headX + 2.5, headY - 2, 6, 0x60c0ff, 0.4);
    // The jaw's angle goes from 1.36 at open 0.2 to 1.0 at open 1.
    Pt jaw = Bone(headX + 2, headY + 5, 18, 1.45 - open * 0.45);
    SetRim(true);
    Limb(c, headX + 2, headY + 5, jaw.x, jaw.y, 2.6, 1.4, bone);
    SetRim(false);
    // Upper teeth stay with the skull while the lower ones drop with open, more towards the snout:
    // at open 1 they lie at headY + 8 to headY + 11.
    for (int t = 0; t < 4; ++t) {
        Px(c, headX + 8 + t * 3, headY + 4, 0xffffff);
        Px(c, headX + 8 + t * 3 + std::sin(1.45 - open * 0.45) * 0, headY + 6 + open * (2 + t), 0xffffff);
    }
    Finish(c, kInk);
}

// ---- 封じられし王: the king under the labyrinth ----------------------------------------

void King(Canvas& c, int cell, int) {
    const Mat robe = MatOf4(0x14081c, 0x3a1850, 0x5a2c78, 0x8050a0);
    const Mat gold = MatOf4(0x603808, 0xc09030, 0xf0d060, 0xfff8c0);
    const Mat mask = MatOf4(0x6a6470, 0xd8d4e0, 0xf4f0fa, 0xffffff);
    // rise moves everything hung on top, such as the head, collar and shoulders, by up to 1.5
    // rows. The front hand has absolute coordinates and does not bob; glow sets the size of the
    // sphere beside it.
    double rise = std::sin(cell * 1.2) * 1.5, handX = 112, handY = 58, glow = 0.4;
    switch (cell) {
        case kMonsterWindup: handX = 104; handY = 22; glow = 0.8; break;
        case kMonsterStrike: handX = 130; handY = 44; glow = 1.2; break;
        case kMonsterRecover: handX = 118; handY = 52; glow = 0.6; break;
        default: break;
    }
    const double cx = 64, top = 16 + rise;
    // A mantle spreading like smoke behind, with gold hem.
    Poly(c, {{cx - 16, top + 18}, {cx + 18, top + 18}, {cx + 40, 92}, {cx - 56, 92}, {cx - 50, 70}}, robe);
    for (int x = static_cast<int>(cx - 56); x < cx + 40; ++x) {
        // One gold pixel per column, at a height between rows 89 and 91, makes a scalloped hem
        // along the mantle's lower edge.
        double hem = 91 - std::fabs(std::sin(x * 0.3)) * 2;
        Px(c, x, hem, gold.c[1]);
    }
    // The back hand, open.
    Limb(c, cx - 14, top + 26, cx - 36, top + 46, 4, 3, MatOf(0x28103a));
    Ball(c, cx - 38, top + 49, 4.5, 4, mask);
    // Shoulders and chest under a gold collar.
    SetRim(true);
    Poly(c, {{cx - 24, top + 18}, {cx + 24, top + 18}, {cx + 30, top + 64}, {cx - 32, top + 66}}, robe);
    SetRim(false);
    fig::Arc(c, cx, top + 20, 12, 16, 0.0, kPi, gold.c[1]);
    fig::Arc(c, cx, top + 20, 14, 15, 0.0, kPi, gold.c[2]);
    Ball(c, cx, top + 33, 3.5, 4, MatOf4(0x400010, 0xc02040, 0xff6080, 0xffffff));
    // A face of shadow under the crown, eyes of violet fire, a long pale beard.
    const double fy = top + 8;
    const Mat shadow = MatOf4(0x08040c, 0x1a1024, 0x2c1c3c, 0x3c2a50);
    SetRim(true);
    Ball(c, cx + 2, fy, 10, 11.5, shadow);
    SetRim(false);
    // The beard is painted over the shadow face and the eyes over both, so this order must stay.
    Poly(c, {{cx - 5, fy + 5}, {cx + 10, fy + 5}, {cx + 8, fy + 14}, {cx + 3, fy + 24}, {cx - 2, fy + 14}}, mask);
    for (int e = 0; e < 2; ++e) {
        Ball(c, cx - 1 + e * 8, fy - 1, 2.2, 1.3, MatOf4(0x6010a0, 0xd050ff, 0xff90ff, 0xffffff));
    }
    Glow(c, cx + 3, fy - 1, 9, 0xd060ff, 0.3);
    for (int p = 0; p < 5; ++p) {
        double px = cx - 8 + p * 5;
        // The crown is centred on the head at cx + 2. Its middle point is tallest, 24 rows above
        // fy, the outer two reach 21 and the two between 18. The band drawn next covers their
        // bases.
        Poly(c, {{px - 3, fy - 8}, {px + 3, fy - 8}, {px, fy - 18 - (p == 2 ? 6 : p % 2 ? 0 : 3)}}, gold);
    }
    Limb(c, cx - 10, fy - 8, cx + 14, fy - 8, 2.5, 2.5, gold);
    Ball(c, cx + 2, fy - 12, 2, 2, MatOf4(0x104010, 0x30c060, 0x90ffb0, 0xffffff));
    // The front arm reaching with a pale hand; a sphere of dark light gathers.
    SetRim(true);
    // Both halves of the arm meet at the same point, between shoulder and hand and lower by 6
    // rows, so the sleeve sags wherever the hand goes.
    Limb(c, cx + 16, top + 26, (cx + 16 + handX) / 2, (top + 30 + handY) / 2 + 6, 5, 4, robe);
    Limb(c, (cx + 16 + handX) / 2, (top + 30 + handY) / 2 + 6, handX, handY, 4, 3.5, robe);
    SetRim(false);
    Ball(c, handX + 2, handY, 4.5, 4, mask);
    for (int f = 0; f < 4; ++f) Limb(c, handX + 4, handY - 2 + f * 1.5, handX + 8, handY - 4 + f * 2.5, 0.8, 0.5, mask);
    Finish(c, kInk);
    // The sphere comes after Finish, so Finish does not treat it as part of the figure. Its radius
    // is 4 * glow + 1: 2.6 at rest, 4.2 in the wind-up and 5.8 in the strike.
    Ball(c, handX + 10, handY - 6, 4 * glow + 1, 4 * glow + 1, MatOf4(0x300050, 0x8040d0, 0xd0a0ff, 0xffffff));
    Glow(c, handX + 10, handY - 6, 8 + 6 * glow, 0xc080ff, 0.4);
}

// ---- The chasers: hounds of living shadow -----------------------------------------------

void Chaser(Canvas& c, int cell, int rank) {
    // rank indexes both colour tables, so it must be 0 or 1.
    static const Color kBody[2] = {0x1c2440, 0x1a0a10};
    static const Color kEyes[2] = {0x60f0ff, 0xff3030};
    const Mat body = MatOf4(Mix(kBody[rank], 0x000000, 0.5), kBody[rank], Mix(kBody[rank], 0x8090c0, 0.35), Mix(kBody[rank], 0xc0d0ff, 0.5));
    // The body (bx, by) and head (hx, hy) are set apart from each other. The wind-up lowers both
    // and draws them back, the strike throws them forward and up.
    double bx = 40, by = 58, hx = 70, hy = 42, open = 0, crouch = 0, legA = 0.2;
    switch (cell) {
        case kMonsterIdle1: by = 59; hy = 43; break;
        case kMonsterIdle2: hy = 41; break;
        case kMonsterWindup: bx = 36; by = 64; hx = 64; hy = 54; crouch = 6; legA = 0.7; break;
        case kMonsterStrike: bx = 46; by = 52; hx = 78; hy = 38; open = 1; legA = 1.3; break;
        case kMonsterRecover: bx = 42; by = 58; hx = 72; hy = 44; break;
        default: break;
    }
    // Smoke trailing from the back.
    for (int k = 0; k < 8; ++k) {
        double t = k / 7.0;
        // The puffs drift back and up from the body and shrink from 7 to 3. They are painted
        // first, so the body hides where they begin.
        Ball(c, bx - 20 - t * 16, by - 6 - t * 18 + std::sin(t * 5 + cell) * 3, 7 - t * 4, 6 - t * 3.5, MatOf(Mix(kBody[rank], 0x404860, 0.2)));
    }
    auto Leg = [&](double x0, double y0, double a, const Mat& m) {
        Pt k = Bone(x0, y0, 14, a);
        // The lower leg takes only a fifth of the upper leg's angle, so it swings far less.
        Pt f = Bone(k.x, k.y, 13, a * 0.2);
        // In the crouch a leg could reach below the ground, so the foot is held at row 92. The
        // claws start from the corrected foot and follow it.
        if (f.y > 92) f.y = 92;
        Limb(c, x0, y0, k.x, k.y, 4.5, 3.5, m);
        Limb(c, k.x, k.y, f.x, f.y, 3.5, 2.5, m);
        for (int cl = 0; cl < 3; ++cl) Limb(c, f.x + 1, f.y, f.x + 5, f.y + 1 + cl * 0.5 - 1, 1, 0.4, MatOf(kEyes[rank], 0.3));
    };
    Mat far = MatOf(Mix(kBody[rank], 0x000000, 0.35));
    // The two far legs come before the body and in a darker shade, the near legs after it. The
    // hind legs take the negative of legA, so front and back stretch apart as it grows.
    Leg(bx - 14, by + 6 - crouch * 0.3, -legA * 0.8, far);
    Leg(bx + 14, by + 4, legA + 0.3, far);
    Ball(c, bx, by, 24, 13, body);
    Ball(c, bx + 18, by - 4, 14, 14, body);
    Leg(bx - 12, by + 7 - crouch * 0.3, -legA * 0.6 - 0.2, body);
    SetRim(true);
    Leg(bx + 16, by + 6, legA, body);
    // The head with long ears and the burning eyes.
    Poly(c, {{hx - 8, hy - 4}, {hx - 10, hy - 22}, {hx - 1, hy - 6}}, body);
    Ball(c, hx, hy, 11, 9.5, body);
    // The muzzle drops by 2 rows when the mouth is open.
    Ball(c, hx + 11, hy + 3 + open * 2, 8, 5, body);
    SetRim(false);
    for (int e = 0; e < 2; ++e) {
        Ball(c, hx + 3 + e * 5, hy - 3, 1.8, 1.2, MatOf4(Mix(kEyes[rank], 0, 0.4), kEyes[rank], Mix(kEyes[rank], 0xffffff, 0.5), 0xffffff));
    }
    // The mouth and its four teeth appear only in the strike, the one cell that sets open.
    if (open > 0) {
        Ball(c, hx + 12, hy + 7, 6, 3, MatOf4(0x200008, 0x400010, 0x600018, 0x800020));
        for (int t = 0; t < 4; ++t) Px(c, hx + 8 + t * 3, hy + 5, 0xffffff);
    }
    Finish(c, kInk);
    // Tints the head around the eyes after Finish, so it falls on the finished pixels.
    Glow(c, hx + 5, hy - 3, 9, kEyes[rank], 0.35);
}

// ---- 魔将ヴォルグラス: the demon general, 64 x 64 ------------------------------------------

void General(Canvas& c, int cell, int) {
    // Only fills in a description of the figure; DrawHumanoid does the drawing and MonsterPose
    // picks the stance for the cell. Hair, legs and boots are copies of colours set just before,
    // so a later change to skin or top would not reach them.
    Look k;
    k.skin = MatOf4(0x201018, 0x5a2a40, 0x8a4a60, 0xb07088);
    k.hair = k.skin;
    k.top = MatOf4(0x101014, 0x2c2c38, 0x4a4a5c, 0x707088);
    k.legs = k.top;
    k.boots = k.top;
    k.metal = MatOf4(0x0c0c14, 0x34344a, 0x5a5a78, 0x9090b8);
    k.trim = MatOf4(0x603808, 0xc09030, 0xf0d060, 0xfff8c0);
    k.wood = MatOf(0x2a1010);
    k.cloak = MatOf4(0x200408, 0x5a1018, 0x8a2028, 0xb04040);
    k.eye = 0xff3020;
    k.hair_style = Hair::kHorned;
    k.outfit = Outfit::kArmor;
    k.weapon = Weapon::kGreatsword;
    k.cape = true;
    k.wings = true;
    // The pose is chosen for a weapon, so this must name the same one as k.weapon.
    DrawHumanoid(c, k, MonsterPose(cell, Weapon::kGreatsword), 1.3);
}

// ---- 王の中の王: the first king, 64 x 64 ------------------------------------------------

void KingOfKings(Canvas& c, int cell, int) {
    // Draws the figure first and then finds its head by scanning the pixels, so the crown follows
    // the head in every pose without knowing the pose's coordinates.
    Look k;
    k.skin = MatOf4(0x3a3038, 0x8a7a80, 0xc0b0b0, 0xe8dcd8);
    k.hair = MatOf4(0x505058, 0xb0b0b8, 0xe0e0e8, 0xffffff);
    k.top = MatOf4(0x403010, 0xa08030, 0xe0c060, 0xfff0b0);
    k.legs = MatOf4(0x282020, 0x605050, 0x908080, 0xc0b0b0);
    k.boots = k.top;
    k.metal = MatOf4(0x404050, 0xa0a0b8, 0xe0e0f0, 0xffffff);
    k.trim = MatOf4(0x603808, 0xc09030, 0xf0d060, 0xfff8c0);
    k.wood = MatOf(0x3a2a10);
    k.cloak = MatOf4(0x100a30, 0x2a1c70, 0x4a34a8, 0x7060d0);
    k.eye = 0xffe080;
    k.hair_style = Hair::kLong;
    k.outfit = Outfit::kArmor;
    k.weapon = Weapon::kGreatsword;
    k.cape = true;
    DrawHumanoid(c, k, MonsterPose(cell, Weapon::kGreatsword), 1.3);
    // A crown of five gold points on the head's top row, a star of light at its centre.
    int top = -1, left = c.w, right = -1;
    // Rows are scanned from the top, so this finds the highest drawn row. It must happen before
    // the crown is added, which would itself become the highest part.
    for (int y = 0; y < c.h && top < 0; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!c.IsKey(x, y)) top = y;
    // An empty canvas has no head, and left and right would still hold their starting values.
    if (top < 0) return;
    // The width is taken over three rows, as the topmost row alone may hold just a few pixels.
    // IsKey is true below the canvas, so the loop needs no limit there.
    for (int y = top; y < top + 3; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!c.IsKey(x, y)) {
                if (x < left) left = x;
                if (x > right) right = x;
            }
    const Mat gold = MatOf4(0x603808, 0xc09030, 0xf0d060, 0xfff8c0);
    // The crown is one pixel wider than the head on each side and at least 8 wide. With drawn
    // pixels from 28 to 37, mid is 32.5 and half is 5.5, so the points stand at 27, 29.75, 32.5,
    // 35.25 and 38.
    const double mid = (left + right) / 2.0, half = std::max(4.0, (right - left) / 2.0 + 1);
    Poly(c, {{mid - half, top + 1.5}, {mid + half, top + 1.5}, {mid + half, top - 1.5}, {mid - half, top - 1.5}}, gold);
    for (int p = 0; p < 5; ++p) {
        double px = mid - half + p * half / 2;
        // The middle point rises 6.5 rows above the head's top row, the outer ones 5.5 and the two
        // between 4.5.
        double tip = top - 4.5 - (p == 2 ? 2 : p % 2 ? 0 : 1);
        Poly(c, {{px - 1.2, top - 1.0}, {px + 1.2, top - 1.0}, {px, tip}}, gold);
    }
    // Finish comes after the crown so that it takes in the gold; the star and the glows follow it
    // and are left out.
    Finish(c, kInk);
    Ball(c, mid, top - 0.5, 1.3, 1.1, MatOf4(0x104060, 0x30a0e0, 0x90e0ff, 0xffffff));
    Glow(c, mid, top - 2, 7, 0xfff0a0, 0.35);
    // Light gathers on the blade as he strikes.
    if (cell == kMonsterWindup || cell == kMonsterStrike) Glow(c, c.w * 0.72, c.h * 0.45, 10, 0xfff0a0, 0.4);
}

}  // namespace

// Paints one strip per unit id on the shared sheet. The chaser is drawn twice, rank 1 choosing its
// second set of colours; the other drawing functions ignore the rank.
void DrawBattleBosses(Canvas& c) {
    Strip(c, 112, Centipede, 0);
    Strip(c, 141, Treant, 0);
    Strip(c, 142, Colossus, 0);
    Strip(c, 143, BoneDragon, 0);
    Strip(c, 138, King, 0);
    Strip(c, 139, Chaser, 0);
    Strip(c, 140, Chaser, 1);
    Strip(c, 137, General, 0);
    Strip(c, 144, KingOfKings, 0);
}
