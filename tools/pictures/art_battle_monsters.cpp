// Battle sprites of the monster families on the unit sheet (chr64.enc), 32 x 48 cells facing
// right, six cells each (content/battle_sprites.h: three idle cells, wind-up, strike,
// recovery). Each family is one drawing with a body of its own; its ranks differ in colour
// (and a few in gear), as the monster table names them.
#include <cmath>

#include "content/battle_sprites.h"
#include "tools/pictures/art_topics.h"
#include "tools/pictures/humanoid.h"

using namespace art;
using namespace fig;

namespace {

// The outline colour that the hand-drawn families pass to Finish, and also the plain black for
// small details such as pupils and mouths. Ghost alone mixes it with its body colour before
// outlining.
constexpr Color kInk = 0x100c14;
constexpr double kPi = 3.14159265358979;

using DrawCell = void (*)(Canvas& c, int cell, int rank);

// The shadow under a family's feet: half width, and how far it sits from the cell's middle.
struct ShadowSize {
    // Both are in pixels. A positive dx moves the shadow right: in a 32-pixel cell the middle is
    // 16, so a dx of 1 centres it at 17.
    double rx, dx;
};

// Ties one draw function and one rank to one unit id. PaintStrip hands the lambda a canvas and a
// cell number; the figure is painted first and the shadow second, at y 46.5 in a 48-pixel cell.
// Because of that order the shadow is not yet on the canvas when a draw function outlines its
// figure with Finish, or when Shade searches for the edges of its silhouette.
void Strip(Canvas& sheet, int nUnitId, DrawCell draw, int rank, ShadowSize shadow) {
    PaintStrip(sheet, nUnitId, false, [&](Canvas& one, int cell) {
        draw(one, cell, rank);
        GroundShadow(one, one.w / 2 + shadow.dx, one.h - 1.5, shadow.rx, 1.8);
    });
}

// Rounds down instead of cutting off the fraction, so x = -0.4 becomes column -1 and not column 0.
// The direct Fill and Line calls below cast to int; for positive coordinates both ways give the
// same pixel.
void Px(Canvas& c, double x, double y, Color col) { c.Set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), col); }

// An eye that looks right: white, a dark pupil at the front, a glint.
void Eye(Canvas& c, double x, double y, Color iris, bool big = true) {
    // The big eye is a 2 by 2 block with the iris in the right column, which gives the direction
    // of the look. The small one is a single column two pixels tall, all iris, with no white.
    if (big) {
        Px(c, x, y, 0xffffff);
        Px(c, x + 1, y, iris);
        Px(c, x, y + 1, 0xe0e0e8);
        Px(c, x + 1, y + 1, iris);
    } else {
        Px(c, x, y, iris);
        Px(c, x, y + 1, iris);
    }
}

// ---- スライム ----------------------------------------------------------------------------

void Slime(Canvas& c, int cell, int rank) {
    // Colour tables like this one are indexed directly by rank, without a check, so a caller may
    // pass only 0, 1 or 2.
    static const Color kBody[3] = {0x58c040, 0x3878e0, 0xd83a30};
    Mat m = MatOf(kBody[rank], 1.1);
    // The lightest shade is replaced by a pale tint of the body colour; the highlight below reuses
    // the same m.c[3], so the two match.
    m.c[3] = Mix(kBody[rank], 0xffffff, 0.75);
    // These starting values are the rest pose, which the first idle cell gets through the default
    // case. w is half the width; h is a scale and not the height, since the dome peaks at 1.95
    // times h. At rest the peak is at 46 - 15.6 = 30.4, and in the wind-up at 46 - 11.3 = 34.7.
    // Width grows as height shrinks, so the slime seems to keep its mass while it squashes and
    // stretches.
    double cx = 16, w = 11, h = 8, lift = 0, lean = 0;
    switch (cell) {
        case kMonsterIdle1: w = 11.5; h = 7.5; break;
        case kMonsterIdle2: w = 10.5; h = 8.6; break;
        case kMonsterWindup: w = 13; h = 5.8; cx = 14; break;
        case kMonsterStrike: w = 9; h = 10.5; cx = 21; lift = 5; lean = 4; break;
        case kMonsterRecover: w = 12; h = 6.8; cx = 18; break;
        default: break;
    }
    // y grows downwards, so lift is subtracted. The strike's lift of 5 puts the underside at 41,
    // and everything measured from base rises with it.
    const double base = 46 - lift;
    // A dome: the lower half flattened on the ground.
    Poly(c, {{cx - w, base}, {cx - w + 1, base - h * 0.9}, {cx - w * 0.55 + lean * 0.3, base - h * 1.6},
             {cx + lean * 0.6, base - h * 1.95}, {cx + w * 0.55 + lean, base - h * 1.6}, {cx + w - 1 + lean * 0.4, base - h * 0.9},
             {cx + w, base}},
         m);
    if (lift > 0) {  // a drip left behind on the ground
        // The puddle stays at ground height while the strand reaches up to the raised body: with
        // the strike's cx of 21 and base of 41 it runs from (15, 44) to (18, 39).
        Ball(c, cx - 8, 45, 3, 1.3, m);
        Limb(c, cx - 6, 44, cx - 3, base - 2, 1.0, 1.8, m);
    }
    // A glossy highlight and a darker core.
    Ball(c, cx - w * 0.45, base - h * 1.35, 2.2, 1.4, MatOf4(m.c[3], m.c[3], 0xffffff, 0xffffff));
    Px(c, cx - w * 0.45 - 1, base - h * 1.35, 0xffffff);
    // Eyes and a mouth, looking right.
    double ey = base - h * 1.05, ex = cx + w * 0.15 + lean * 0.6;
    // Two eyes four pixels apart. The ink block has to come first, because the white glint then
    // replaces its top left pixel.
    for (int e = 0; e < 2; ++e) {
        double x = ex + e * 4;
        c.Fill(static_cast<int>(x), static_cast<int>(ey), 2, 3, kInk);
        Px(c, x, ey, 0xffffff);
    }
    if (cell == kMonsterStrike || cell == kMonsterWindup) {
        c.Fill(static_cast<int>(ex + 1), static_cast<int>(ey + 4), 4, 2, 0x400810);
    } else {
        Px(c, ex + 2, ey + 4, kInk);
        Px(c, ex + 3, ey + 4, kInk);
    }
    // The outline goes round what is on the canvas at this point, so new body parts belong above
    // this call. Details that should stay without an outline, like the rat's whiskers or the
    // mushroom's spores, are drawn after it.
    Finish(c, kInk);
}

// ---- ネズミ ------------------------------------------------------------------------------

void Rat(Canvas& c, int cell, int rank) {
    static const Color kFur[3] = {0x8a7a6a, 0xa86a3a, 0x6a7080};
    Mat fur = MatOf(kFur[rank]);
    // The top rank gets four hand-picked shades for a colder, shinier coat. The belly and the dark
    // parts are still derived from kFur[2], so a new colour for this rank has to be changed in
    // both places.
    if (rank == 2) fur = MatOf4(0x2a3040, 0x6a7080, 0xa8b0c0, 0xe8f0ff);
    const Mat belly = MatOf(Mix(kFur[rank], 0xf0e4d0, 0.5));
    const Mat pink = MatOf(0xe09098);
    const Mat dark = MatOf(Mix(kFur[rank], 0x181420, 0.4));
    // bx, by is the middle of the haunch and hx, hy that of the head; nearly all other parts are
    // offsets from these two points, so a cell only moves them. open drives both the jaw and the
    // forward reach of the front paws, stretch pushes the shoulders away from the haunch, and tail
    // raises the tip of the tail.
    double bx = 12, by = 38, hx = 23, hy = 35, tail = 0, open = 0, stretch = 0;
    switch (cell) {
        case kMonsterIdle1: by = 38.5; hy = 35.5; tail = 1; break;
        case kMonsterIdle2: hy = 34.5; tail = 2; break;
        case kMonsterWindup: bx = 10; by = 39.5; hx = 20; hy = 38; tail = 1; break;
        case kMonsterStrike: bx = 14; by = 37; hx = 26; hy = 33; open = 1; tail = 2; stretch = 2; break;
        case kMonsterRecover: bx = 13; by = 38.5; hx = 24; hy = 35.5; break;
        default: break;
    }
    // The tail: a long pink curve from the rump, down and up again.
    Pt p0 = {bx - 9, by + 2}, p1 = {bx - 17, by + 9}, p2 = {bx - 15, by - 5 - tail * 1.5};
    // A quadratic Bezier curve stamped as 14 overlapping balls. p1 only pulls the curve towards
    // itself and is not touched by it. Dividing by 13 lets t run from exactly 0 to exactly 1, so
    // the tail starts on the rump and ends on p2, while the radius tapers from 1.1 to 0.5.
    for (int k = 0; k < 14; ++k) {
        double t = k / 13.0, u = 1 - t;
        double x = u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, y = u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y;
        Ball(c, x, y, 1.1 - t * 0.6, 1.1 - t * 0.6, pink);
    }
    // The far legs.
    Limb(c, bx - 3, by + 3, bx - 2, 45.4, 1.5, 1.1, dark);
    // The feet end at y 45.4 whatever by is, so the legs grow shorter or longer as the body bobs
    // and the rat stays planted. The far legs are painted before the body, which covers their
    // upper ends.
    Limb(c, bx + 7, by + 2, hx - 2 + open * 3, 45.4, 1.3, 1.0, dark);
    // Haunch, shoulders, belly.
    SetRim(true);
    Ball(c, bx - 2, by, 8.5 + stretch * 0.5, 7, fur);
    // SetRim is a switch that holds for the shapes after it, not an argument of one shape. Each
    // stretch that turns it on must turn it off again, or the parts that follow would be painted
    // with the rim as well.
    SetRim(false);
    Ball(c, bx + 5 + stretch, by + 1, 6.5, 5.8, fur);
    Ball(c, bx + 2 + stretch * 0.5, by + 4.5, 7, 2.4, belly);
    if (rank >= 1) {  // a ridge of bristles along the back
        // Four strokes three pixels apart, each with its tip one pixel further back than its root,
        // so the bristles slope towards the tail. Ranks 1 and 2 have them.
        for (int k = 0; k < 4; ++k) Limb(c, bx - 7 + k * 3, by - 5.5, bx - 8 + k * 3, by - 8.5, 0.9, 0.3, dark);
    }
    // The near legs with pink paws.
    Limb(c, bx - 4, by + 3, bx - 5, 45.4, 1.6, 1.2, fur);
    Ball(c, bx - 4.3, 45.6, 1.9, 0.9, pink);
    SetRim(true);
    Limb(c, bx + 6 + stretch, by + 3, hx + open * 3, 45.4, 1.4, 1.1, fur);
    SetRim(false);
    Ball(c, hx + 0.8 + open * 3, 45.6, 1.8, 0.9, pink);
    // The head: round at the back, pointed to the nose; a big round ear.
    Ball(c, hx - 2.5, hy - 5, 3.3, 3.5, fur);
    Ball(c, hx - 2.2, hy - 4.8, 1.9, 2.1, pink);
    SetRim(true);
    // The wedge gives the snout and the ball after it rounds the skull. open lifts the upper nose
    // corner by a full pixel but the lower one by half, so the muzzle tips up as the mouth opens.
    Poly(c, {{hx - 4, hy - 4.2}, {hx + 2, hy - 3.2}, {hx + 8.5, hy + 1.2 - open}, {hx + 7.5, hy + 2.8 - open * 0.5},
             {hx + 1, hy + 4.5}, {hx - 4, hy + 4.2}},
         fur);
    Ball(c, hx - 1, hy, 4.6, 4.4, fur);
    SetRim(false);
    Ball(c, hx + 8.5, hy + 1.2 - open, 1.2, 1.0, pink);
    Eye(c, hx + 1.5, hy - 1.5, rank == 2 ? 0xd02020 : kInk);
    if (open > 0) {
        c.Fill(static_cast<int>(hx + 4), static_cast<int>(hy + 2), 4, 2, 0x400810);
        Px(c, hx + 6, hy + 2, 0xffffff);
        Px(c, hx + 6, hy + 3, 0xffffff);
    } else {
        Px(c, hx + 6, hy + 3, 0xfff8e0);  // incisors
    }
    Finish(c, kInk);
    // Whiskers after the outline.
    c.Line(static_cast<int>(hx + 6), static_cast<int>(hy + 1), static_cast<int>(hx + 11), static_cast<int>(hy - 1), 0xd0c8b8);
    c.Line(static_cast<int>(hx + 6), static_cast<int>(hy + 2), static_cast<int>(hx + 11), static_cast<int>(hy + 3), 0xd0c8b8);
}

// ---- コウモリ ----------------------------------------------------------------------------

void Bat(Canvas& c, int cell, int rank) {
    static const Color kHide[3] = {0x5a4a78, 0x8a2838, 0xb8b0d8};
    static const Color kEyes[3] = {0xff4040, 0xffd040, 0xffe060};
    const Mat hide = MatOf(kHide[rank]);
    const Mat wing = MatOf(Mix(kHide[rank], 0x180818, 0.3));
    double x = 15, y = 22, flap = 0;  // flap -1 up .. 1 down
    bool bite = false;
    // The first idle cell needs a case of its own here, because flap starts at 0 and the cycle
    // should start with the wings up. Over the three idle cells flap goes -1, 0, 1 while y goes
    // 22, 23, 24: the body sinks as the wings come down.
    switch (cell) {
        case kMonsterIdle0: flap = -1; break;
        case kMonsterIdle1: flap = 0; y = 23; break;
        case kMonsterIdle2: flap = 1; y = 24; break;
        case kMonsterWindup: flap = -1.4; y = 18; x = 13; break;
        case kMonsterStrike: flap = 0.6; y = 27; x = 20; bite = true; break;
        case kMonsterRecover: flap = 0.2; y = 23; x = 17; break;
        default: break;
    }
    auto Wing = [&](double side, const Mat& m) {
        // Shoulder, wrist and three finger tips; the membrane between.
        double sx = x + side * 2, sy = y - 1;
        // side is -1 or 1 and mirrors the x offsets. Each joint takes its own share of flap, 7 at
        // the wrist, 9 at the outer tip, then 6 and 3 for the inner tips, so the wing swings from
        // the shoulder instead of sliding up and down. With the right wing at x 15, y 22 and flap
        // -1 the wrist is at (24, 9) and the outer tip at (30, 11).
        double wx = x + side * 9, wy = y - 6 + flap * 7;
        double t1x = x + side * 15, t1y = y - 2 + flap * 9;
        double t2x = x + side * 13, t2y = y + 5 + flap * 6;
        double t3x = x + side * 7, t3y = y + 7 + flap * 3;
        Poly(c, {{sx, sy}, {wx, wy}, {t1x, t1y}, {x + side * 12.5, y + 2 + flap * 7}, {t2x, t2y}, {x + side * 9, y + 4.5 + flap * 4},
                 {t3x, t3y}, {x + side * 2, y + 4}},
             m);
        Limb(c, sx, sy, wx, wy, 0.9, 0.7, hide);
        // Three finger bones from the wrist to the tips, in the darkest shade of this wing's own
        // material, so they show on the near and the far wing alike.
        c.Line(static_cast<int>(wx), static_cast<int>(wy), static_cast<int>(t1x), static_cast<int>(t1y), m.c[0]);
        c.Line(static_cast<int>(wx), static_cast<int>(wy), static_cast<int>(t2x), static_cast<int>(t2y), m.c[0]);
        c.Line(static_cast<int>(wx), static_cast<int>(wy), static_cast<int>(t3x), static_cast<int>(t3y), m.c[0]);
    };
    // The darker far wing goes down before the body and the near wing after the body and ears;
    // this order alone gives the depth.
    Wing(-1, MatOf(Mix(kHide[rank], 0x100810, 0.5)));
    Ball(c, x, y + 2, 4.5, 5.5, hide);
    Limb(c, x - 1, y + 7, x - 2, y + 10, 0.6, 0.5, hide);
    Limb(c, x + 1, y + 7, x + 1.5, y + 10, 0.6, 0.5, hide);
    SetRim(true);
    Ball(c, x + 2, y - 4, 4, 3.6, hide);
    SetRim(false);
    // Ears.
    Poly(c, {{x - 1, y - 6}, {x, y - 12}, {x + 1.5, y - 6.5}}, hide);
    Poly(c, {{x + 2.5, y - 7}, {x + 5, y - 12}, {x + 5, y - 6}}, hide);
    Wing(1, wing);
    // Eyes and teeth come after the near wing so that it cannot cover them.
    Px(c, x + 3, y - 5, kEyes[rank]);
    Px(c, x + 5, y - 5, kEyes[rank]);
    if (bite) {
        c.Fill(static_cast<int>(x + 3), static_cast<int>(y - 2), 3, 2, 0x400810);
        Px(c, x + 3, y - 2, 0xffffff);
        Px(c, x + 5, y - 2, 0xffffff);
    } else {
        Px(c, x + 4, y - 2, 0xffffff);
    }
    Finish(c, kInk);
}

// ---- オオカミ ----------------------------------------------------------------------------

void Wolf(Canvas& c, int cell, int rank) {
    static const Color kFur[3] = {0x6a5a4a, 0x7a8088, 0xc8d0e0};
    static const Color kEyes[3] = {0xffc040, 0xffe060, 0x60c0ff};
    const Mat fur = MatOf(kFur[rank]);
    const Mat back = MatOf(Mix(kFur[rank], 0x181420, 0.35));
    const Mat belly = MatOf(Mix(kFur[rank], 0xf0e8d8, 0.45));
    // bx, by is the middle of the trunk and hx, hy that of the head. rise lifts the forequarters
    // only and is set in the strike alone, where the wolf leaps.
    double bx = 13, by = 33, hx = 24, hy = 27, rise = 0, open = 0, wag = 0;
    // Leg angles in radians for the front and back pair. They take opposite signs, so larger
    // values spread the legs: slightly at rest, widely in the crouch and in the leap.
    double legF = 0.15, legB = -0.15;
    switch (cell) {
        case kMonsterIdle1: by = 33.5; hy = 27.5; wag = 1; break;
        case kMonsterIdle2: wag = 2; hy = 26.5; break;
        case kMonsterWindup: bx = 11; by = 37; hx = 21; hy = 33; legF = 0.6; legB = -0.6; break;
        case kMonsterStrike: bx = 15; by = 31; hx = 26; hy = 24; rise = 5; open = 1; legF = 1.3; legB = -0.9; break;
        case kMonsterRecover: bx = 14; by = 34; hx = 25; hy = 28; legF = 0.3; legB = -0.3; break;
        default: break;
    }
    // Tail.
    Limb(c, bx - 9, by - 2, bx - 14, by - 8 - wag, 2.4, 1.6, fur);
    Limb(c, bx - 14, by - 8 - wag, bx - 14.5, by - 12 - wag * 1.5, 1.6, 0.6, belly);
    // Far legs.
    auto Leg = [&](double x0, double y0, double a, const Mat& m) {
        // The upper bone takes the full angle and the lower one only 0.3 of it, which makes the
        // knee bend. k is the knee and f the paw.
        Pt k = Bone(x0, y0, 6, a);
        Pt f = Bone(k.x, k.y, 5, a * 0.3);
        // While the wolf rises, legs with an angle above 0.5 get a ground line four pixels higher.
        // In the strike the front legs (1.3 and 1.5) may reach down only to 41.5, so they hang in
        // the air, while the hind legs (-0.9 and -1.1) keep the floor at 45.5.
        double ground = 45.5 - (rise > 0 && a > 0.5 ? 4 : 0);
        // This only stops a paw from sinking below the ground line; a leg that ends higher is left
        // as it is.
        if (f.y > ground) f.y = ground;
        Limb(c, x0, y0, k.x, k.y, 2.0, 1.5, m);
        Limb(c, k.x, k.y, f.x, f.y, 1.5, 1.2, m);
        Ball(c, f.x + 1, f.y, 1.8, 1.1, m);
    };
    // The far legs are turned 0.2 away from the near ones and use the darker back colour,
    // otherwise the near legs would hide them.
    Leg(bx - 6, by + 3, legB - 0.2, back);
    Leg(bx + 5, by + 3 - rise * 0.3, legF + 0.2, back);
    // Body and chest.
    Ball(c, bx, by, 10.5, 6.5, fur);
    // Chest and bib rise by 0.4 of rise and the front shoulders by 0.3, so in the leap they go up
    // by 2 and 1.5 pixels while the haunch stays: the body tilts without being rotated.
    Ball(c, bx + 6, by - 1 - rise * 0.4, 6.5, 6.5, fur);
    Ball(c, bx + 7, by + 2 - rise * 0.4, 4, 4, belly);
    Leg(bx - 5, by + 3, legB, fur);
    SetRim(true);
    Leg(bx + 6, by + 3 - rise * 0.3, legF, fur);
    // Head, ears, snout.
    Poly(c, {{hx - 3, hy - 3}, {hx - 2.5, hy - 10}, {hx + 1.5, hy - 4}}, fur);
    Ball(c, hx, hy, 5.2, 4.8, fur);
    Ball(c, hx + 5, hy + 1.5 + open * 0.5, 3.6, 2.4, fur);
    SetRim(false);
    // The second ear is painted after the skull and in the lighter colour, so it stands in front;
    // the first one was painted before the skull and is partly hidden by it.
    Poly(c, {{hx + 0.5, hy - 3}, {hx + 2, hy - 9.5}, {hx + 4, hy - 3.5}}, belly);
    Ball(c, hx + 8.2, hy + 0.8, 1.0, 1.0, MatOf(0x201820));
    Px(c, hx + 1.5, hy - 1.5, kEyes[rank]);
    Px(c, hx + 2.5, hy - 1.5, kEyes[rank]);
    if (open > 0) {
        c.Fill(static_cast<int>(hx + 3), static_cast<int>(hy + 3), 6, 2, 0x400810);
        for (int t = 0; t < 3; ++t) Px(c, hx + 4 + t * 2, hy + 3, 0xffffff);
    }
    Finish(c, kInk);
}

// ---- 野盗 --------------------------------------------------------------------------------

void Bandit(Canvas& c, int cell, int rank) {
    // This family has no shapes of its own. It fills a Look with materials and gear, and
    // DrawHumanoid paints it in the pose that MonsterPose gives for the cell.
    Look k;
    k.skin = MatOf4(0x80482c, 0xc08058, 0xe0a880, 0xf0c8a0);
    k.metal = MatOf4(0x3a4058, 0x8a94a8, 0xc8d0e0, 0xf4f8ff);
    k.wood = MatOf4(0x3a2010, 0x6a4424, 0x9a6c3c, 0xc09060);
    k.boots = MatOf4(0x201008, 0x3a2418, 0x5a3c28, 0x7a5a40);
    static const Color kCloth[3] = {0x6a5a40, 0x7a3030, 0x2a2a3a};
    static const Color kWrap[3] = {0x8a3020, 0x303030, 0xa08030};
    k.top = MatOf(kCloth[rank]);
    k.legs = MatOf(Mix(kCloth[rank], 0x101018, 0.4));
    // With the bandana style the hair material carries the colour of the cloth, and trim is a
    // darker tone of the same cloth.
    k.hair = MatOf(kWrap[rank]);
    k.trim = MatOf(Mix(kWrap[rank], 0x000000, 0.2));
    k.cloak = MatOf(0x4a1a1a);
    k.eye = 0x201010;
    k.hair_style = Hair::kBandana;
    // Gear by rank: rags and a dagger, then leather and a mace, then rags again with a sword and a
    // cape. The cloak colour is set for all three, though only rank 2 turns the cape on.
    k.outfit = rank == 1 ? Outfit::kLeather : Outfit::kRags;
    k.weapon = rank == 0 ? Weapon::kDagger : rank == 1 ? Weapon::kMace : Weapon::kSword;
    k.cape = rank == 2;
    // The pose depends on the weapon, so k.weapon must be chosen before this call.
    DrawHumanoid(c, k, MonsterPose(cell, k.weapon));
}

// ---- 番兵 --------------------------------------------------------------------------------

void Sentry(Canvas& c, int cell, int rank) {
    static const Color kPlate[3] = {0x8a5a3a, 0xb08040, 0x8a98b0};
    static const Color kEye[3] = {0xff4030, 0x40e0ff, 0xffe040};
    const Mat plate = MatOf(kPlate[rank]);
    const Mat dark = MatOf(Mix(kPlate[rank], 0x101018, 0.55));
    const Mat joint = MatOf4(0x141418, 0x34343c, 0x54545e, 0x80808a);
    // lean tips the upper body, reach slides the spear hand, and eye is how far the lens is open.
    // Over the idle cells eye falls from 1 to 0.6 to 0.2, which shrinks the lens's vertical radius
    // from 1.6 to 1.04 to 0.48, like a slow blink.
    double bx = 14, by = 26, lean = 0, reach = 0, eye = 1;
    switch (cell) {
        case kMonsterIdle1: by = 26.5; eye = 0.6; break;
        case kMonsterIdle2: by = 26; eye = 0.2; break;
        case kMonsterWindup: bx = 12; lean = -2; reach = -6; break;
        case kMonsterStrike: bx = 16; lean = 3; reach = 8; break;
        case kMonsterRecover: bx = 15; lean = 1; reach = 3; break;
        default: break;
    }
    // Legs: thick pistons ending in flat feet.
    for (int s = 0; s < 2; ++s) {
        // s = 0 is the far leg in the dark metal, s = 1 the near one in plate. Only the near leg
        // follows the lean, by 0.3 of it, and both feet stay between y 42 and 46 while the body
        // bobs.
        double lx = bx - 4 + s * 7 + (s ? lean * 0.3 : 0);
        const Mat& m = s ? plate : dark;
        Limb(c, lx, by + 9, lx + (s ? 1 : -1), 42, 2.4, 2.0, joint);
        Poly(c, {{lx - 3.5, 42}, {lx + 4, 42}, {lx + 4.5, 46}, {lx - 4, 46}}, m);
    }
    // The spear arm behind the body, pointing right.
    const double ax = bx + 3 + lean, ay = by + 2;
    // The hand adds reach to a shoulder that already moves with bx and lean, so the shifts add up:
    // from x 23 at rest it is drawn back to 13 in the wind-up. Shaft and point hang on the hand
    // and follow it.
    const double hx = ax + 6 + reach, hy = ay + 4;
    Limb(c, ax, ay, hx, hy, 1.8, 1.6, joint);
    Limb(c, hx - 10, hy + 0.5, hx + 8, hy - 1, 0.8, 0.8, MatOf4(0x2a1a10, 0x5a3a20, 0x8a6038, 0xa08050));
    Poly(c, {{hx + 7, hy - 3}, {hx + 13, hy - 1.5}, {hx + 7, hy + 1.2}}, MatOf4(0x3a4058, 0x9aa4b8, 0xd8e0f0, 0xffffff));
    // The body: a riveted drum with a chest plate.
    Poly(c, {{bx - 7 + lean, by - 6}, {bx + 7 + lean, by - 6}, {bx + 8, by + 8}, {bx - 8, by + 10}}, plate);
    // Parts take a share of the lean that suits their height: the drum's lower edge none, this
    // band half, the top edge all of it and the head up to 1.3 times. With a lean of 3 that is 0,
    // 1.5, 3 and 3.9 pixels, so the sentry tips over its feet instead of sliding.
    c.Fill(static_cast<int>(bx - 5 + lean * 0.5), static_cast<int>(by + 1), 10, 2, plate.c[0]);
    for (int r = 0; r < 3; ++r) Px(c, bx - 4 + r * 4 + lean * 0.6, by - 4, plate.c[3]);
    // Head: a box with one lens.
    SetRim(true);
    Poly(c, {{bx - 4 + lean * 1.3, by - 15}, {bx + 6 + lean * 1.3, by - 15}, {bx + 6.5 + lean * 1.2, by - 6},
             {bx - 4.5 + lean * 1.2, by - 6}},
         dark);
    SetRim(false);
    c.Fill(static_cast<int>(bx - 1 + lean * 1.3), static_cast<int>(by - 12), 8, 3, 0x0c0c10);
    Ball(c, bx + 4 + lean * 1.3, by - 10.5, 1.6, 1.4 * eye + 0.2, MatOf4(Mix(kEye[rank], 0, 0.5), kEye[rank], Mix(kEye[rank], 0xffffff, 0.5), 0xffffff));
    Limb(c, bx + lean * 1.3, by - 15, bx - 1 + lean * 1.3, by - 19, 0.6, 0.5, joint);  // an aerial
    Px(c, bx - 1 + lean * 1.3, by - 20, kEye[rank]);
    // The shoulder over the arm.
    SetRim(true);
    // Painted last so that it covers the joint where the arm, drawn before the body, comes out
    // from behind it.
    Ball(c, ax, ay - 1, 3.5, 3, plate);
    SetRim(false);
    Finish(c, kInk);
}

// ---- 妖精 --------------------------------------------------------------------------------

void Fae(Canvas& c, int cell, int rank) {
    static const Color kWing[3] = {0xf0a0d8, 0xa090f0, 0x6040a0};
    static const Color kDress[3] = {0x70c060, 0x6080e0, 0x302850};
    static const Color kHairC[3] = {0xf0d060, 0xe0f0ff, 0xc0a0e0};
    static const Color kGlow[3] = {0xfff0a0, 0xc0f0ff, 0xd080ff};
    // Since y grows downwards, 1 and 2 sink the figure and -2 lifts it for the wind-up. The wings,
    // the hips and the sparkles all add the same bob, so they hover as one.
    double bob = cell == kMonsterIdle1 ? 1 : cell == kMonsterIdle2 ? 2 : cell == kMonsterWindup ? -2 : 0;
    double open = cell == kMonsterIdle1 ? 0.7 : cell == kMonsterIdle2 ? 0.4 : cell == kMonsterWindup ? 1.0 : 0.8;
    // Two pairs of butterfly wings behind the figure.
    const double wx = 13, wy = 22 + bob;
    Mat wing = MatOf4(Mix(kWing[rank], 0x201030, 0.4), kWing[rank], Mix(kWing[rank], 0xffffff, 0.4), 0xffffff);
    // The centre moves out by 5 * open and the radius is one more than that, so the inner edge
    // stays at wx + 1 however far the wings fold. Only the outer edge moves: at x 2 when open is
    // 1, at x 8 when it is 0.4. The lower pair works the same way with 4.
    Ball(c, wx - 5 * open, wy - 5, 5 * open + 1, 7, wing);
    Ball(c, wx - 4 * open, wy + 5, 4 * open + 1, 4.5, wing);
    Ball(c, wx - 5 * open, wy - 5, 2 * open, 3, MatOf(Mix(kWing[rank], 0xffffff, 0.6)));
    Look k;
    k.skin = MatOf4(0xb08070, 0xf8d8c8, 0xfff0e8, 0xffffff);
    k.hair = MatOf(kHairC[rank]);
    k.top = MatOf(kDress[rank]);
    k.legs = k.top;
    k.boots = MatOf(Mix(kDress[rank], 0x000000, 0.3));
    k.trim = MatOf(kGlow[rank]);
    k.cloak = k.top;
    k.eye = rank == 2 ? 0xffe040 : 0x204080;
    k.ears = true;
    k.hair_style = Hair::kLong;
    k.outfit = Outfit::kRobe;
    k.weapon = Weapon::kNone;
    k.glow = kGlow[rank];
    Pose p = MonsterPose(cell, Weapon::kNone);
    // The standard pose is taken first and then overridden: the figure is no longer grounded, its
    // hips follow the bob, and the legs get fixed dangling angles in every cell.
    p.grounded = false;
    p.hipY = 20 + bob;
    p.legF[0] = 0.5;
    p.legF[1] = 0.2;
    p.legB[0] = 0.1;
    p.legB[1] = -0.4;
    // The charge gathers in the wind-up with both joints of the front arm raised, and in the
    // strike the arm comes down while the spell grows from 1.6 to 3.0.
    if (cell == kMonsterWindup) {
        p.armF[0] = 2.6;
        p.armF[1] = 2.9;
        p.spell = true;
        p.spellSize = 1.6;
    }
    if (cell == kMonsterStrike) {
        p.armF[0] = 1.5;
        p.armF[1] = 1.6;
        p.spell = true;
        p.spellSize = 3.0;
    }
    DrawHumanoid(c, k, p, 0.72);
    // Sparkles around.
    for (int s = 0; s < 3; ++s) {
        // Three sparks 2.1 radians apart, close to a third of a turn, on an ellipse around the
        // figure. Each cell turns the ring by another 1.3 radians, so they circle during the
        // animation.
        double a = cell * 1.3 + s * 2.1;
        Px(c, 14 + std::cos(a) * 11, 26 + bob + std::sin(a) * 12, kGlow[rank]);
    }
}

// ---- キノコ ------------------------------------------------------------------------------

void Mushroom(Canvas& c, int cell, int rank) {
    static const Color kCap[3] = {0xe07030, 0x8a40a0, 0xe0c030};
    static const Color kSpot[3] = {0xfff4e0, 0x80e060, 0x7a4a20};
    const Mat cap = MatOf(kCap[rank]);
    const Mat stem = MatOf4(0xa89070, 0xe8dcc0, 0xfff8e8, 0xffffff);
    // sq presses the mushroom together from above, lift raises all of it with the feet, and tilt
    // shifts the cap fully but the top of the stem by only 0.3.
    double sq = 0, lift = 0, tilt = 0;
    bool puff = false;
    switch (cell) {
        case kMonsterIdle1: sq = 1; break;
        case kMonsterIdle2: lift = 1; break;
        case kMonsterWindup: sq = 3; tilt = -1.5; break;
        case kMonsterStrike: lift = 4; tilt = 2; puff = true; break;
        case kMonsterRecover: sq = 0.5; tilt = 1; break;
        default: break;
    }
    const double g = 46 - lift;
    // Feet and arms, the stem with a face, the cap.
    Ball(c, 12, g - 1, 3, 1.6, stem);
    Ball(c, 20, g - 1, 3, 1.6, stem);
    Poly(c, {{10, g - 1}, {22, g - 1}, {21 + tilt * 0.3, g - 13 + sq}, {11 + tilt * 0.3, g - 13 + sq}}, stem);
    // Both arms throw their hands up by six pixels when the spores burst.
    Limb(c, 11, g - 8 + sq * 0.5, 6, g - 5 - (puff ? 6 : 0), 1.2, 1.0, stem);
    Limb(c, 21, g - 8 + sq * 0.5, 26, g - 6 - (puff ? 6 : 0), 1.2, 1.0, stem);
    Eye(c, 16 + tilt * 0.5, g - 9 + sq, kInk, false);
    Eye(c, 19 + tilt * 0.5, g - 9 + sq, kInk, false);
    if (puff) c.Fill(static_cast<int>(16.5 + tilt), static_cast<int>(g - 5), 3, 2, 0x402010);
    else Px(c, 17.5 + tilt * 0.5, g - 5 + sq * 0.5, kInk);
    SetRim(true);
    // The cap sinks by 1.5 per unit of sq and the stem by 1, so squashing pushes the cap down over
    // the stem. In the wind-up (sq 3) the stem's top is at 36 and the cap's lower edge at 39.5,
    // just above the eyes at 40. The cap is painted after the face, so a stronger factor would
    // begin to cover the eyes.
    const double cy = g - 14 + sq * 1.5, cx = 16 + tilt;
    Poly(c, {{cx - 13, cy + 2}, {cx - 11, cy - 5}, {cx - 5, cy - 10 + sq * 0.5}, {cx + 3, cy - 10.5 + sq * 0.5},
             {cx + 10, cy - 6}, {cx + 13, cy + 2}, {cx + 4, cy + 3}, {cx - 4, cy + 3}},
         cap);
    SetRim(false);
    const double spots[4][3] = {{-7, -4, 2.2}, {1, -7, 2.6}, {7, -2, 1.8}, {-1, -1, 1.5}};
    // Each row is the x and y offset from the cap's centre and a radius; the height is 0.8 of the
    // radius.
    for (auto& s : spots) Ball(c, cx + s[0], cy + s[1] + sq * 0.3, s[2], s[2] * 0.8, MatOf(kSpot[rank], 0.5));
    Finish(c, kInk);
    if (puff) {
        // Nine spores in a fan around straight up, 0.35 radians apart. The horizontal radius
        // cycles through 14, 16 and 18, so they do not lie on one clean arc. The middle one, k =
        // 4, sits right above the cap's centre at cy - 14.
        for (int k = 0; k < 9; ++k) {
            double a = -kPi / 2 + (k - 4) * 0.35;
            Px(c, cx + std::cos(a) * (14 + k % 3 * 2), cy - 6 + std::sin(a) * 8, kSpot[rank]);
        }
    }
}

// ---- 骸骨 --------------------------------------------------------------------------------

void Skeleton(Canvas& c, int cell, int rank) {
    static const Color kBone[3] = {0xe0d8c0, 0xb0c890, 0x8a8090};
    Look k;
    // One bone material serves as skin, hair, top, legs and boots, so the whole body reads as bare
    // bone unless armour replaces part of it below.
    k.skin = MatOf4(Mix(kBone[rank], 0x302828, 0.55), kBone[rank], Mix(kBone[rank], 0xffffff, 0.4), 0xffffff);
    k.hair = k.skin;
    k.top = k.skin;
    k.legs = k.skin;
    k.boots = k.skin;
    k.metal = rank == 2 ? MatOf4(0x101018, 0x3a3a48, 0x6a6a80, 0x9a9ab0) : MatOf4(0x4a4030, 0x8a8070, 0xb0a890, 0xd0c8b0);
    k.trim = rank == 2 ? MatOf(0x8a2020) : MatOf(0x6a5030);
    k.wood = MatOf(0x4a3020);
    k.eye = rank == 1 ? 0x60ff60 : 0xff3020;
    k.hair_style = Hair::kSkull;
    k.outfit = rank == 2 ? Outfit::kArmor : Outfit::kBones;
    k.weapon = rank == 2 ? Weapon::kGreatsword : Weapon::kSword;
    // Ranks 0 and 1 carry a sword and shield; rank 2 swaps both for a greatsword, with armour and
    // a cape.
    k.shield = rank != 2;
    k.cape = rank == 2;
    k.cloak = MatOf(0x3a1020);
    // This must come after the bone assignments above, which it overrides. Skin and hair are left
    // alone, so the skull still shows bone above the dark armour.
    if (rank == 2) {
        k.top = k.metal;
        k.legs = k.metal;
        k.boots = k.metal;
    }
    DrawHumanoid(c, k, MonsterPose(cell, k.weapon));
}

// ---- 亡霊 --------------------------------------------------------------------------------

void Ghost(Canvas& c, int cell, int rank) {
    static const Color kBody[3] = {0x9ab8e0, 0xa888d0, 0xd07080};
    static const Color kEyes[3] = {0xe0ffff, 0xffe0ff, 0xfff0a0};
    Mat m = MatOf4(Mix(kBody[rank], 0x101830, 0.5), kBody[rank], Mix(kBody[rank], 0xffffff, 0.45), 0xffffff);
    const Mat hollow = MatOf4(0x04040a, 0x0c0c18, 0x141426, 0x1c1c30);
    double x = 16, y = 16, sway = 0, reach = 0;
    bool wail = false;
    switch (cell) {
        case kMonsterIdle1: sway = 1; y = 17; break;
        case kMonsterIdle2: sway = 2; y = 16.5; break;
        case kMonsterWindup: y = 13; x = 14; reach = -4; break;
        case kMonsterStrike: x = 19; y = 17; reach = 6; wail = true; break;
        case kMonsterRecover: x = 17; sway = 1; break;
        default: break;
    }
    // The sideways drift of the wisps in pixels. Sway 0, 1 and 2 give 0, about 2.2 and about 0.7,
    // so the hem swings out and comes partly back over the idle cells.
    const double w = std::sin(sway * 1.4) * 2.2;
    // A shroud: a hood over the head, falling wide and then into wisps that drift behind.
    Limb(c, x - 3, y + 4, x - 9 + reach * 0.2, y + 13, 1.8, 1.1, MatOf(Mix(kBody[rank], 0x101830, 0.35)));
    // The points run round the shroud from the hood down the front and back up behind. Only those
    // at the hem add w, some of them up to 1.5 times, so the wisps wave unevenly while hood and
    // shoulders hold still.
    Poly(c, {{x - 7, y - 2}, {x - 4, y - 8}, {x + 2, y - 9}, {x + 7, y - 5}, {x + 8, y + 3}, {x + 6, y + 12}, {x + 2 + w, y + 19},
             {x - 2 + w, y + 25}, {x - 6 + w * 1.5, y + 28}, {x - 7 + w, y + 23}, {x - 10 + w * 1.3, y + 26},
             {x - 10 + w, y + 17}, {x - 9, y + 8}},
         m);
    // The hollow face under the hood, with burning eyes.
    Ball(c, x + 3, y + 0.5, 4.2, 4.8, hollow);
    // Two pixels for the near eye, the second one brighter, and a single one for the far eye,
    // which suggests a face turned to the right.
    Px(c, x + 2, y - 0.5, kEyes[rank]);
    Px(c, x + 3, y - 0.5, Mix(kEyes[rank], 0xffffff, 0.5));
    Px(c, x + 5.5, y - 0.5, kEyes[rank]);
    if (wail) {
        Ball(c, x + 4, y + 3.2, 1.3, 1.6, MatOf4(0x000000, 0x000000, 0x200810, 0x200810));
    }
    // The reaching arm with long fingers.
    SetRim(true);
    // A positive reach stretches the arm and also raises the hand by 0.4 of it; the wind-up's -4
    // pulls the hand in and lowers it.
    Limb(c, x + 4, y + 6, x + 10 + reach, y + 10 - reach * 0.4, 1.8, 1.1, m);
    SetRim(false);
    for (int f = 0; f < 3; ++f) {
        double hx = x + 10 + reach, hy = y + 10 - reach * 0.4;
        // All three fingers start at the hand and fan out, their ends 1 pixel above it, then 0.5
        // and 2 below.
        c.Line(static_cast<int>(hx), static_cast<int>(hy), static_cast<int>(hx + 3), static_cast<int>(hy - 1 + f * 1.5), m.c[2]);
    }
    // A tinted outline keeps the ghost softer than the families edged in plain ink.
    Finish(c, Mix(kInk, kBody[rank], 0.25));
}

// ---- 悪魔 --------------------------------------------------------------------------------

void Imp(Canvas& c, int cell, int rank) {
    static const Color kHide[3] = {0xa03050, 0xd05020, 0x30304a};
    static const Color kGlow[3] = {0xff8030, 0xffd040, 0xc070ff};
    Look k;
    k.skin = MatOf(kHide[rank]);
    k.hair = k.skin;
    k.top = MatOf(Mix(kHide[rank], 0x100810, 0.45));
    k.legs = k.top;
    k.boots = MatOf(0x201418);
    k.trim = MatOf4(0x403020, 0xc0b090, 0xf0e8d0, 0xffffff);  // horns
    k.metal = MatOf4(0x403020, 0xd0c8b0, 0xf8f0e0, 0xffffff);  // claws
    k.cloak = MatOf(Mix(kHide[rank], 0x100810, 0.3));
    k.eye = kGlow[rank];
    k.hair_style = Hair::kHorned;
    k.outfit = Outfit::kImp;
    k.weapon = Weapon::kClaws;
    k.wings = true;
    k.tail = true;
    k.glow = kGlow[rank];
    Pose p = MonsterPose(cell, Weapon::kClaws);
    // The wind-up lifts the front arm by hand and starts a spell of size 2.0. The strike below
    // only enlarges the spell to 3.2 and keeps the arm angles that MonsterPose gave.
    if (cell == kMonsterWindup) {
        p.spell = true;
        p.spellSize = 2.0;
        p.armF[0] = 2.4;
        p.armF[1] = 2.8;
    }
    if (cell == kMonsterStrike) {
        p.spell = true;
        p.spellSize = 3.2;
    }
    DrawHumanoid(c, k, p, rank == 2 ? 1.0 : 0.86);
}

// ---- 影 ----------------------------------------------------------------------------------

void Shade(Canvas& c, int cell, int rank) {
    static const Color kBody[3] = {0x283048, 0x2a1838, 0x101014};
    static const Color kEyes[3] = {0x60f0ff, 0xff50d0, 0xffffff};
    Look k;
    // A single ramp of four close tones for every part of body and clothing, so the figure reads
    // as one dark silhouette. Only the eyes and the claws stand out from it.
    Mat m = MatOf4(Mix(kBody[rank], 0x000000, 0.5), kBody[rank], Mix(kBody[rank], 0x8090c0, 0.3), Mix(kBody[rank], 0xc0c8ff, 0.4));
    k.skin = m;
    k.hair = m;
    k.top = m;
    k.legs = m;
    k.boots = m;
    k.cloak = m;
    k.trim = m;
    // The claws take their main shade from the eye colour, so both glow alike.
    k.metal = MatOf4(0x202030, kEyes[rank], 0xffffff, 0xffffff);
    k.eye = kEyes[rank];
    k.hair_style = Hair::kHood;
    k.outfit = Outfit::kRobe;
    k.weapon = Weapon::kClaws;
    Pose p = MonsterPose(cell, Weapon::kClaws);
    DrawHumanoid(c, k, p);
    // The edges smoke: stray dark pixels drift up from the silhouette.
    Canvas copy = c;
    // The edge test reads the copy, so it depends on the finished figure alone and not on smoke
    // already written. The scan starts at row 1 because it looks at the row above.
    for (int y = 1; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // Keeps only pixels that are painted and have an empty one directly above: the upper
            // edges of the silhouette.
            if (copy.IsKey(x, y) || !copy.IsKey(x, y - 1)) continue;
            // Only some edge pixels smoke. The value cell * 7 + rank differs for each of the 18
            // pictures, so the smoke flickers between cells, yet it comes out the same on every
            // run. The second Hash picks how far the speck rises, from the position alone.
            if (Hash(x, y, cell * 7 + rank) < 0.35) c.Set(x, y - 1 - static_cast<int>(Hash(x, y, 5) * 3), Mix(kBody[rank], 0x000000, 0.3));
        }
}

// ---- さすらう者 ------------------------------------------------------------------------------
// Three travellers of the shifting floors: a swordsman in a long coat, a sorcerer in a deep
// hood with a staff, and a masked traveller in a cape; each a single figure, no family ranks.

void Stranger(Canvas& c, int cell, int which) {
    static const Color kCoat[3] = {0x6a4a2a, 0x3a2a6a, 0x2a2a30};
    static const Color kTrim[3] = {0xc8a050, 0x90e0ff, 0xe04040};
    Look k;
    k.skin = MatOf4(0x80482c, 0xc08058, 0xe0a880, 0xf0c8a0);
    k.metal = MatOf4(0x3a4058, 0x8a94a8, 0xc8d0e0, 0xf4f8ff);
    k.wood = MatOf4(0x3a2010, 0x6a4424, 0x9a6c3c, 0xc09060);
    k.boots = MatOf4(0x181010, 0x2a2018, 0x4a3828, 0x6a5040);
    k.top = MatOf(kCoat[which]);
    k.legs = MatOf(Mix(kCoat[which], 0x101018, 0.5));
    k.cloak = MatOf(Mix(kCoat[which], 0x000000, 0.25));
    k.trim = MatOf(kTrim[which]);
    // The two hooded figures get a darker tone of their coat here, since with the hood style this
    // material colours the hood; the swordsman has real hair.
    k.hair = MatOf(which == 0 ? 0x302018 : Mix(kCoat[which], 0x000000, 0.3));
    k.eye = which == 2 ? kTrim[2] : 0x201010;
    if (which == 0) {
        k.hair_style = Hair::kLong;
        k.outfit = Outfit::kLeather;
        k.weapon = Weapon::kGreatsword;
        k.cape = true;
    } else if (which == 1) {
        k.hair_style = Hair::kHood;
        k.outfit = Outfit::kRobe;
        k.weapon = Weapon::kStaff;
        k.glow = kTrim[1];
    } else {
        k.hair_style = Hair::kHood;
        k.outfit = Outfit::kRanger;
        k.weapon = Weapon::kDagger;
        k.cape = true;
        // The mask: a pale face with the eye slits glowing red.
        k.skin = MatOf4(0x807870, 0xc8c0b8, 0xe8e0d8, 0xfffaf0);
    }
    DrawHumanoid(c, k, MonsterPose(cell, k.weapon));
}

}  // namespace

// Pairs each unit id with a family, a rank and a shadow. Ids do not follow from family and rank:
// the third bat is 113 and the third wolf 114, so look them up instead of counting on. The shadow
// is the same for all ranks of a family, and the hovering ones, Bat, Fae and Ghost, have the
// narrowest.
void DrawBattleMonsters(Canvas& c) {
    Strip(c, 100, Slime, 0, {12, 0});
    Strip(c, 101, Slime, 1, {12, 0});
    Strip(c, 102, Slime, 2, {12, 0});
    Strip(c, 103, Rat, 0, {11, 1});
    Strip(c, 104, Rat, 1, {11, 1});
    Strip(c, 105, Rat, 2, {11, 1});
    Strip(c, 106, Bat, 0, {5, 0});
    Strip(c, 107, Bat, 1, {5, 0});
    Strip(c, 113, Bat, 2, {5, 0});
    Strip(c, 108, Wolf, 0, {12, 1});
    Strip(c, 109, Wolf, 1, {12, 1});
    Strip(c, 114, Wolf, 2, {12, 1});
    Strip(c, 110, Bandit, 0, {8.5, -1});
    Strip(c, 115, Bandit, 1, {8.5, -1});
    Strip(c, 116, Bandit, 2, {8.5, -1});
    Strip(c, 111, Sentry, 0, {10, -1});
    Strip(c, 117, Sentry, 1, {10, -1});
    Strip(c, 118, Sentry, 2, {10, -1});
    Strip(c, 119, Fae, 0, {4, -2});
    Strip(c, 120, Fae, 1, {4, -2});
    Strip(c, 121, Fae, 2, {4, -2});
    Strip(c, 122, Mushroom, 0, {11, 0});
    Strip(c, 123, Mushroom, 1, {11, 0});
    Strip(c, 124, Mushroom, 2, {11, 0});
    Strip(c, 125, Skeleton, 0, {8.5, -1});
    Strip(c, 126, Skeleton, 1, {8.5, -1});
    Strip(c, 127, Skeleton, 2, {8.5, -1});
    Strip(c, 128, Ghost, 0, {5, -2});
    Strip(c, 129, Ghost, 1, {5, -2});
    Strip(c, 130, Ghost, 2, {5, -2});
    Strip(c, 131, Imp, 0, {7, -1});
    Strip(c, 132, Imp, 1, {7, -1});
    Strip(c, 133, Imp, 2, {7, -1});
    Strip(c, 134, Shade, 0, {8.5, -1});
    Strip(c, 135, Shade, 1, {8.5, -1});
    Strip(c, 136, Shade, 2, {8.5, -1});
    // Here the rank argument selects one of three separate characters, not a stronger version of
    // the same one.
    Strip(c, 293, Stranger, 0, {8.5, -1});
    Strip(c, 294, Stranger, 1, {8.5, -1});
    Strip(c, 295, Stranger, 2, {8.5, -1});
}
