/*
 * Turns a look (materials, clothes, gear) and a pose (joint angles) into a shaded two-legged
 * figure. PartyPose and MonsterPose pick the pose for a cell; DrawHumanoid solves the joints in
 * cell units, then paints from back to front, calling DrawHead twice and DrawWeapon at the front
 * hand. Later shapes simply cover earlier ones, so the order of the drawing calls is what puts one
 * part in front of another. The rim switch lives outside the canvas and must be off again when a
 * figure is done. DrawPartyCell adds the ground shadow after the outline, so the shadow gets none.
 */
#include "tools/pictures/humanoid.h"

#include <algorithm>
#include <cmath>

#include "content/battle_sprites.h"

namespace fig {

using art::Mix;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr Color kInk = 0x100c14;

// Lengths of the figure at scale 1.
constexpr double kTorso = 11.0, kUpperArm = 5.6, kForeArm = 5.2, kThigh = 7.0, kShin = 7.5;
constexpr double kHeadRx = 5.6, kHeadRy = 5.9;

// Pulls all four tones towards one cool dark by the share t. It works on a copy, so the look's own
// material stays as it was for the front limbs.
Mat Darker(const Mat& m, double t) {
    Mat d = m;
    for (Color& c : d.c) c = Mix(c, 0x181428, t);
    return d;
}

// Everything is laid out in cell units (32 x 48, ground at y 46) and mapped through this.
struct Xf {
    // s is pixels per cell unit; (ox, oy) is the canvas point where cell point (16, 46) lands.
    // With s = 2 and (32, 94), a hip at (15, 31.5) goes to x = 32 - 2 = 30 and y = 94 - 29 = 65.
    double s, ox, oy;
    double X(double x) const { return ox + (x - 16) * s; }
    double Y(double y) const { return oy + (y - 46) * s; }
    // Lengths and radii are scaled but not shifted; putting a radius through X or Y would add the
    // origin to it.
    double L(double v) const { return v * s; }
};

// Draws the weapon with the hand at (hx, hy) in cell units. Each part is placed by its distance
// along the weapon and across it, so one angle turns the whole weapon about the hand.
void DrawWeapon(Canvas& c, const Xf& t, const Look& k, const Pose& p, double hx, double hy) {
    const double a = p.weapon;
    // The same convention as the joints: angle 0 gives (0, 1), straight down, and pi/2 gives (1,
    // 0), straight ahead. The idle angle 2.35 gives about (0.71, -0.70), up and forward.
    const double dx = std::sin(a), dy = std::cos(a);  // along the weapon, away from the hand
    const double nx = -dy, ny = dx;                   // across it
    // from and to are distances from the hand along the weapon; negative ones lie behind the hand,
    // as the end of a grip does.
    auto Line = [&](double from, double to, double r0, double r1, const Mat& m) {
        Limb(c, t.X(hx + dx * from), t.Y(hy + dy * from), t.X(hx + dx * to), t.Y(hy + dy * to), t.L(r0), t.L(r1), m);
    };
    switch (k.weapon) {
        case Weapon::kSword:
        case Weapon::kGreatsword:
        case Weapon::kDagger: {
            // The tip's distance from the hand, not the length of steel: the blade starts at 2.0,
            // so a sword shows 10 units of it.
            double blade = k.weapon == Weapon::kGreatsword ? 15 : k.weapon == Weapon::kDagger ? 6.5 : 12;
            double width = k.weapon == Weapon::kGreatsword ? 1.5 : 1.0;
            Line(-2.5, 0.5, 0.7, 0.7, k.wood);                      // grip
            Line(2.0, blade, width, 0.45, k.metal);                  // blade
            // Painted after grip and blade so that it covers the place where they meet.
            Limb(c, t.X(hx + dx * 1.2 + nx * 2.6), t.Y(hy + dy * 1.2 + ny * 2.6), t.X(hx + dx * 1.2 - nx * 2.6),
                 t.Y(hy + dy * 1.2 - ny * 2.6), t.L(0.75), t.L(0.75), k.trim);  // guard
            // A bright edge along the blade.
            for (double u = 2.5; u < blade - 0.5; u += 0.5) {
                // Steps of half a unit move at most one pixel up to scale 2, so the edge has no
                // gaps there; a larger scale would need a finer step. On a blade pointing straight
                // ahead, the minus side is the upper one.
                c.Set(static_cast<int>(t.X(hx + dx * u - nx * 0.4)), static_cast<int>(t.Y(hy + dy * u - ny * 0.4)),
                      k.metal.c[3]);
            }
            break;
        }
        case Weapon::kStaff: {
            // The shaft runs 9 units behind the hand and 13 ahead. The knob at 14.5 with radius
            // 2.3 reaches back to 12.2, so it overlaps the shaft's end.
            Line(-9, 13, 0.8, 0.8, k.wood);
            Ball(c, t.X(hx + dx * 14.5), t.Y(hy + dy * 14.5), t.L(2.3), t.L(2.3), k.trim);
            // A glow of 0 means none, so pure black cannot be used as a glow colour. The lit ball
            // of radius 1.3 leaves a ring of trim 1 unit wide around it as a setting.
            if (k.glow) {
                Ball(c, t.X(hx + dx * 14.5), t.Y(hy + dy * 14.5), t.L(1.3), t.L(1.3), MatOf(k.glow, 0.6));
                // The offset is along the cell's axes, not the weapon's, so the spark keeps its
                // place on the gem at every staff angle.
                c.Set(static_cast<int>(t.X(hx + dx * 14.5 - 0.6)), static_cast<int>(t.Y(hy + dy * 14.5 - 0.8)), 0xffffff);
            }
            break;
        }
        case Weapon::kMace: {
            Line(-2.5, 8, 0.8, 0.8, k.wood);
            Ball(c, t.X(hx + dx * 9.5), t.Y(hy + dy * 9.5), t.L(2.7), t.L(2.7), k.metal);
            // Four studs a quarter turn apart, the first on the weapon's axis. At 3.4 from the
            // centre they sit 0.7 outside the head's radius of 2.7 and turn with the mace.
            for (int s = 0; s < 4; ++s) {
                double ang = a + s * kPi / 2;
                c.Set(static_cast<int>(t.X(hx + dx * 9.5 + std::sin(ang) * 3.4)),
                      static_cast<int>(t.Y(hy + dy * 9.5 + std::cos(ang) * 3.4)), k.trim.c[2]);
            }
            break;
        }
        case Weapon::kBow: {
            // The bow stands across the aim; its limbs curve away from the archer.
            const double r = 9.5;
            // u runs from one tip to the other. The bulge (1 - u * u) * 2.6 is 2.6 ahead of the
            // hand at the middle and 0 at the tips. A step of 0.04 is 0.38 units along the bow,
            // less than the ball radius of 0.75, so the balls merge into one limb.
            for (double u = -1.0; u <= 1.0; u += 0.04) {
                double bx = hx + nx * r * u + dx * (1.0 - u * u) * 2.6;
                double by = hy + ny * r * u + dy * (1.0 - u * u) * 2.6;
                Ball(c, t.X(bx), t.Y(by), t.L(0.75), t.L(0.75), k.wood);
            }
            // Where the middle of the string lies along the aim: 6 units behind the hand when
            // drawn, almost level with the tips at rest. Both halves of the string run to this
            // point.
            double pull = p.bowDrawn ? -6.0 : -0.4;
            Color str = 0xe8e0c8;
            c.Line(static_cast<int>(t.X(hx + nx * r)), static_cast<int>(t.Y(hy + ny * r)),
                   static_cast<int>(t.X(hx + dx * pull)), static_cast<int>(t.Y(hy + dy * pull)), str);
            c.Line(static_cast<int>(t.X(hx - nx * r)), static_cast<int>(t.Y(hy - ny * r)),
                   static_cast<int>(t.X(hx + dx * pull)), static_cast<int>(t.Y(hy + dy * pull)), str);
            if (p.bowDrawn) {
                // The arrow starts where the string is bent, so it must use the same pull; its
                // head continues from 5.5 to 7.
                Line(pull, 5.5, 0.45, 0.45, k.wood);
                Limb(c, t.X(hx + dx * 5.5), t.Y(hy + dy * 5.5), t.X(hx + dx * 7), t.Y(hy + dy * 7), t.L(0.9), t.L(0.2),
                     k.metal);
            }
            break;
        }
        case Weapon::kClaws:
            // Three claws side by side, 0.9 apart at the hand and 1.4 apart at the tips, so they
            // fan out.
            for (int f = -1; f <= 1; ++f) {
                Limb(c, t.X(hx + nx * f * 0.9), t.Y(hy + ny * f * 0.9), t.X(hx + dx * 3.6 + nx * f * 1.4),
                     t.Y(hy + dy * 3.6 + ny * f * 1.4), t.L(0.55), t.L(0.2), k.metal);
            }
            break;
        case Weapon::kNone:
            break;
    }
}

// Draws one of two layers of the head centred at (cx, cy) in cell units. With back set it paints
// only what hangs behind the head and returns; otherwise it paints face, hair and hat. The caller
// puts the body between the two calls, so long hair falls behind the shoulders while the face
// stays in front. Veil and hood have a piece in both layers and need both calls.
void DrawHead(Canvas& c, const Xf& t, const Look& k, double cx, double cy, bool back) {
    const double rx = kHeadRx, ry = kHeadRy;
    if (back) {
        // Parts behind the head: long hair, veils, hoods, ponytails.
        switch (k.hair_style) {
            case Hair::kLong:
                Poly(c, {{t.X(cx - 5.5), t.Y(cy - 2)}, {t.X(cx + 1), t.Y(cy - 2)}, {t.X(cx + 0.5), t.Y(cy + 12)},
                         {t.X(cx - 6.5), t.Y(cy + 11)}},
                     k.hair);
                break;
            case Hair::kVeil:
                Poly(c, {{t.X(cx - 6.5), t.Y(cy - 3)}, {t.X(cx + 2), t.Y(cy - 5)}, {t.X(cx + 1.5), t.Y(cy + 9)},
                         {t.X(cx - 7.5), t.Y(cy + 10)}},
                     k.hair);
                break;
            case Hair::kHood:
                Poly(c, {{t.X(cx - 6.5), t.Y(cy - 2)}, {t.X(cx + 1.5), t.Y(cy - 3)}, {t.X(cx + 1.5), t.Y(cy + 7)},
                         {t.X(cx - 6.5), t.Y(cy + 7.5)}},
                     k.hair);
                break;
            case Hair::kPonytail:
                Limb(c, t.X(cx - 4.5), t.Y(cy - 2.5), t.X(cx - 7.5), t.Y(cy + 7), t.L(2.2), t.L(1.0), k.hair);
                break;
            default:
                break;
        }
        return;
    }
    // Drawn before the head so that the face covers the root and only the tip shows.
    if (k.ears) {
        Limb(c, t.X(cx - 1.5), t.Y(cy + 0.5), t.X(cx - 5.5), t.Y(cy - 4.5), t.L(1.3), t.L(0.4), k.skin);
    }
    if (k.hair_style == Hair::kSkull) {
        // A skull: the bone dome, a dark socket and a jaw.
        Ball(c, t.X(cx), t.Y(cy), t.L(rx - 0.4), t.L(ry - 0.3), k.skin);
        Ball(c, t.X(cx + 2.4), t.Y(cy + 0.6), t.L(1.5), t.L(1.7), MatOf4(0x080408, 0x180810, 0x301018, 0x402020));
        Ball(c, t.X(cx + 4.2), t.Y(cy + 0.6), t.L(0.8), t.L(1.4), MatOf4(0x080408, 0x180810, 0x301018, 0x402020));
        // Set after both sockets, so the single pixel of eye colour lies on the dark.
        c.Set(static_cast<int>(t.X(cx + 2.4)), static_cast<int>(t.Y(cy + 0.6)), k.eye);
        Limb(c, t.X(cx + 0.5), t.Y(cy + 4.5), t.X(cx + 4.2), t.Y(cy + 5.2), t.L(1.3), t.L(1.0), k.skin);
        // Three pixels in the bone's shadow tone, 1.1 units apart along the jaw, mark the teeth.
        for (int i = 0; i < 3; ++i)
            c.Set(static_cast<int>(t.X(cx + 1.5 + i * 1.1)), static_cast<int>(t.Y(cy + 4.4)), k.skin.c[0]);
        // The skull is complete here: the ordinary eyes, the hair styles and the hat below are not
        // drawn for it.
        return;
    }
    Ball(c, t.X(cx), t.Y(cy), t.L(rx), t.L(ry), k.skin);
    // Eyes: the near eye large, the far eye a sliver at the edge of the face.
    auto px = [&](double x, double y, Color col) { c.Set(static_cast<int>(t.X(x)), static_cast<int>(t.Y(y)), col); };
    const double ey = cy + 0.8;
    if (k.hair_style != Hair::kHelmet || true) {
        // yy counts canvas pixels and is divided by the scale because px works in cell units. The
        // eyes thus stay 2 units high without gaps: 2 pixels at scale 1, 3 at 1.5, 4 at 2.
        for (double yy = 0; yy < 2.0 * t.s; yy += 1) {
            px(cx + 2.0, ey + yy / t.s, k.eye);
            px(cx + 4.4, ey + yy / t.s, k.eye);
        }
        // One canvas pixel to the right of the near eye at any scale, level with its top.
        px(cx + 2.0 + 1.0 / t.s, ey, 0xffffff);
    }
    // Hair by style, over the top of the head.
    Mat h = k.hair;
    switch (k.hair_style) {
        case Hair::kShort:
        case Hair::kPlain:
        case Hair::kLong:
        case Hair::kPonytail:
        case Hair::kCropped: {
            // y grows downwards, so adding 0.35 lowers the crown and the cropped hair lies closer
            // to the skull.
            double top = k.hair_style == Hair::kCropped ? 0.35 : 0.0;
            // The first five points go over the crown from nape to brow, the other five return
            // along the fringe. In front the fringe stays above the eyes at cy + 0.8; it drops to
            // cy + 2.5 only behind the near eye. Moving the front points down would cover the
            // eyes, which are already painted.
            Poly(c, {{t.X(cx - rx - 0.6), t.Y(cy + 1.5)}, {t.X(cx - rx), t.Y(cy - 3.5)}, {t.X(cx - 2), t.Y(cy - ry - 1 + top)},
                     {t.X(cx + 2.5), t.Y(cy - ry - 0.6 + top)}, {t.X(cx + rx + 0.7), t.Y(cy - 2.0)},
                     {t.X(cx + rx + 0.2), t.Y(cy - 0.6)}, {t.X(cx + 3.0), t.Y(cy - 1.8)}, {t.X(cx + 1.2), t.Y(cy - 0.8)},
                     {t.X(cx - 0.5), t.Y(cy - 1.6)}, {t.X(cx - 1.8), t.Y(cy + 2.5)}},
                 h);
            if (k.hair_style == Hair::kShort) {  // spiky bangs
                Limb(c, t.X(cx + 4.0), t.Y(cy - 3.5), t.X(cx + 6.6), t.Y(cy - 0.8), t.L(1.1), t.L(0.3), h);
                Limb(c, t.X(cx + 0.5), t.Y(cy - 5.5), t.X(cx - 1.5), t.Y(cy - 8.0), t.L(1.2), t.L(0.3), h);
            }
            break;
        }
        case Hair::kVeil:
        case Hair::kHood:
            // The front edge over the brow. The cloth hanging behind the neck was painted by the
            // back layer.
            Poly(c, {{t.X(cx - rx - 1), t.Y(cy + 3)}, {t.X(cx - rx - 0.5), t.Y(cy - 3.5)}, {t.X(cx - 1), t.Y(cy - ry - 1.6)},
                     {t.X(cx + 3.5), t.Y(cy - ry - 0.8)}, {t.X(cx + rx + 0.8), t.Y(cy - 2.5)},
                     {t.X(cx + rx - 0.5), t.Y(cy - 1.2)}, {t.X(cx + 0.5), t.Y(cy - 2.6)}, {t.X(cx - 1.5), t.Y(cy + 3.5)}},
                 h);
            if (k.hair_style == Hair::kVeil) {
                Limb(c, t.X(cx - 1.5), t.Y(cy - 3.2), t.X(cx + 5.5), t.Y(cy - 2.6), t.L(0.7), t.L(0.7), k.trim);
            }
            break;
        case Hair::kHelmet:
            // The front of the lower edge lies at cy - 0.2, one unit above the top of the eyes, so
            // the face stays visible under the helmet.
            Poly(c, {{t.X(cx - rx - 0.8), t.Y(cy + 2.5)}, {t.X(cx - rx - 0.5), t.Y(cy - 3)}, {t.X(cx - 1), t.Y(cy - ry - 1.2)},
                     {t.X(cx + 3), t.Y(cy - ry - 0.8)}, {t.X(cx + rx + 1), t.Y(cy - 1.5)}, {t.X(cx + rx + 1), t.Y(cy - 0.2)},
                     {t.X(cx - 1), t.Y(cy - 0.2)}, {t.X(cx - 1.5), t.Y(cy + 3)}},
                 h);
            Limb(c, t.X(cx + 3.5), t.Y(cy - 0.5), t.X(cx + 4), t.Y(cy + 3.5), t.L(0.6), t.L(0.6), h);  // nose guard
            Limb(c, t.X(cx - rx), t.Y(cy - 1), t.X(cx + rx + 0.5), t.Y(cy - 1), t.L(0.55), t.L(0.55), k.trim);
            break;
        case Hair::kBandana:
            Poly(c, {{t.X(cx - rx - 0.5), t.Y(cy)}, {t.X(cx - rx), t.Y(cy - 3.5)}, {t.X(cx - 1), t.Y(cy - ry - 1)},
                     {t.X(cx + 3), t.Y(cy - ry - 0.5)}, {t.X(cx + rx + 0.5), t.Y(cy - 1.5)}, {t.X(cx - 0.5), t.Y(cy - 1.5)}},
                 h);
            Limb(c, t.X(cx - rx), t.Y(cy - 2), t.X(cx - rx - 3.5), t.Y(cy + 2), t.L(1.0), t.L(0.5), h);  // the knot
            // A cloth over the mouth.
            Poly(c, {{t.X(cx + 0.5), t.Y(cy + 2.3)}, {t.X(cx + rx + 0.8), t.Y(cy + 2.0)}, {t.X(cx + rx - 0.5), t.Y(cy + 5.5)},
                     {t.X(cx + 1), t.Y(cy + 5.8)}},
                 k.trim);
            break;
        case Hair::kHorned:
            Limb(c, t.X(cx - 1), t.Y(cy - 4), t.X(cx - 4.5), t.Y(cy - 9.5), t.L(1.4), t.L(0.3), k.trim);
            Limb(c, t.X(cx + 2.5), t.Y(cy - 4.5), t.X(cx + 3.5), t.Y(cy - 10), t.L(1.3), t.L(0.3), k.trim);
            break;
        // Hair::kNone ends up here and leaves the head bare.
        default:
            break;
    }
    // Goes over whatever hair was drawn and takes the cloak's material, so a look with a hat needs
    // its cloak tones filled in even when it wears no cape.
    if (k.hat) {
        // A wide brim and a tall bent point.
        Limb(c, t.X(cx - 8), t.Y(cy - 3.2), t.X(cx + 8.5), t.Y(cy - 4.2), t.L(1.2), t.L(1.0), k.cloak);
        Poly(c, {{t.X(cx - 4.5), t.Y(cy - 3.8)}, {t.X(cx + 4.5), t.Y(cy - 4.6)}, {t.X(cx + 1.5), t.Y(cy - 10)},
                 {t.X(cx - 3), t.Y(cy - 14.5)}, {t.X(cx - 1.8), t.Y(cy - 10)}},
             k.cloak);
        Limb(c, t.X(cx - 4), t.Y(cy - 5.0), t.X(cx + 4), t.Y(cy - 5.7), t.L(0.7), t.L(0.7), k.trim);
    }
}

}  // namespace

// Works in three stages: solve the joints in cell units, settle the figure on the ground, then
// paint from the farthest part to the nearest. Moving a block of the painting changes what covers
// what.
void DrawHumanoid(Canvas& c, const Look& k, const Pose& p0, double scale) {
    // A copy, because grounding changes the hip height and the caller's pose must stay as it is.
    Pose p = p0;
    // Joints from the pose.
    const double tx = std::sin(p.lean), ty = -std::cos(p.lean);  // up the torso
    // Finds the joints that hang on the hip. It is a lambda because it runs again once grounding
    // has moved the hip.
    auto joints = [&](double hipX, double hipY, Pt& neck, Pt& sh, Pt& head, Pt& hipF, Pt& hipB) {
        neck = {hipX + tx * kTorso, hipY + ty * kTorso};
        sh = {hipX + tx * (kTorso - 1.6), hipY + ty * (kTorso - 1.6)};
        // Leaning carries the head forward, but its height above the neck stays at 5 units;
        // headDrop is added because a larger y is lower.
        head = {neck.x + tx * 4.0 + 0.6, neck.y - 5.0 + p.headDrop};
        hipF = {hipX + 1.2, hipY};
        hipB = {hipX - 1.4, hipY};
    };
    Pt neck, sh, head, hipF, hipB;
    joints(p.hipX, p.hipY, neck, sh, head, hipF, hipB);
    // Angles are absolute, not relative to the parent bone: changing the thigh moves the knee but
    // leaves the shin's direction alone.
    Pt kneeF = Bone(hipF.x, hipF.y, kThigh, p.legF[0]), footF = Bone(kneeF.x, kneeF.y, kShin, p.legF[1]);
    Pt kneeB = Bone(hipB.x, hipB.y, kThigh, p.legB[0]), footB = Bone(kneeB.x, kneeB.y, kShin, p.legB[1]);
    if (p.grounded) {
        // Set the lowest foot on the ground line.
        double low = std::max(footF.y, footB.y);
        // Straight legs from the default hip reach 31.5 + 7 + 7.5 = 46, so the whole figure moves
        // up by 0.4. For a grounded pose the given hipY cancels out: the leg angles alone decide
        // how high the hips end up.
        double shift = 45.6 - low;
        p.hipY += shift;
        // The upper joints are solved again from the new hip, while knees and feet only need the
        // same shift. The arms are worked out after this step and so already start from the
        // settled shoulders.
        joints(p.hipX, p.hipY, neck, sh, head, hipF, hipB);
        kneeF.y += shift;
        footF.y += shift;
        kneeB.y += shift;
        footB.y += shift;
    }
    const Pt shF = {sh.x + 1.3, sh.y + 0.6}, shB = {sh.x - 1.9, sh.y - 0.2};
    Pt elbowF = Bone(shF.x, shF.y, kUpperArm, p.armF[0]), handF = Bone(elbowF.x, elbowF.y, kForeArm, p.armF[1]);
    Pt elbowB = Bone(shB.x, shB.y, kUpperArm, p.armB[0]), handB = Bone(elbowB.x, elbowB.y, kForeArm, p.armB[1]);

    // Cell x 16 falls on the middle of the canvas and the ground line two pixels above its bottom
    // edge, whatever the scale.
    Xf t{scale, c.w / 2.0, c.h - 2.0};
    auto L = [&](Pt a, Pt b, double r0, double r1, const Mat& m) {
        Limb(c, t.X(a.x), t.Y(a.y), t.X(b.x), t.Y(b.y), t.L(r0), t.L(r1), m);
    };
    const bool robe = k.outfit == Outfit::kRobe || k.outfit == Outfit::kHabit;
    const bool bones = k.outfit == Outfit::kBones;
    const double limbR = bones ? 0.8 : 1.45;
    // Bones take the skin material in the next line, so a skeleton's bone colour belongs in skin.
    Mat sleeve = k.outfit == Outfit::kArmor ? k.metal : robe ? k.top : k.outfit == Outfit::kImp ? k.skin : k.top;
    if (bones) sleeve = k.skin;
    Mat sleeveBack = Darker(sleeve, 0.3);

    // Behind everything: the cape and small wings, a tail.
    if (k.cape) {
        // The lower corners trail further back as the torso leans: at a lean of 0.42 the hem's far
        // corner moves another 0.41 * 6, about 2.4 units.
        Poly(c, {{t.X(shB.x - 0.5), t.Y(shB.y - 0.5)}, {t.X(shF.x + 0.5), t.Y(shF.y - 0.8)},
                 {t.X(p.hipX - 1 - tx * 3), t.Y(p.hipY + 6)}, {t.X(p.hipX - 7.5 - tx * 6), t.Y(p.hipY + 9.5)},
                 {t.X(shB.x - 4.5 - tx * 6), t.Y(shB.y + 6)}},
             k.cloak);
    }
    if (k.wings) {
        // The far wing comes first and darker; the near one, 1.5 units further back, is painted
        // over it.
        for (int w = 0; w < 2; ++w) {
            double wx = sh.x - 2 - w * 1.5, wy = sh.y + 1;
            Poly(c, {{t.X(wx), t.Y(wy)}, {t.X(wx - 8), t.Y(wy - 7 + w * 2)}, {t.X(wx - 9), t.Y(wy - 1)},
                     {t.X(wx - 6.5), t.Y(wy + 1)}, {t.X(wx - 4.5), t.Y(wy + 3.5)}},
                 w == 0 ? Darker(k.cloak, 0.3) : k.cloak);
        }
    }
    if (k.tail) {
        Pt a = {p.hipX - 2, p.hipY + 1}, b = {p.hipX - 7, p.hipY + 4}, d = {p.hipX - 9, p.hipY - 2};
        L(a, b, 1.0, 0.7, k.skin);
        L(b, d, 0.7, 0.4, k.skin);
        Poly(c, {{t.X(d.x - 1.5), t.Y(d.y)}, {t.X(d.x + 1.5), t.Y(d.y - 0.5)}, {t.X(d.x), t.Y(d.y - 3)}}, k.trim);
    }
    // The back layer goes over cape and wings but under everything that follows, so the torso
    // covers the hair where they meet.
    DrawHead(c, t, k, head.x, head.y, true);

    // The back arm and leg, a step darker.
    if (k.shield) {
        // Painted before the back arm, so the arm lies across the shield.
        Ball(c, t.X(handB.x - 0.5), t.Y(handB.y - 1.5), t.L(4.2), t.L(5.0), k.trim);
        Ball(c, t.X(handB.x - 0.2), t.Y(handB.y - 1.8), t.L(1.3), t.L(1.5), k.metal);
    }
    L(shB, elbowB, limbR, limbR * 0.9, sleeveBack);
    L(elbowB, handB, limbR * 0.9, limbR * 0.8, bones ? sleeveBack : Darker(k.outfit == Outfit::kArmor ? k.metal : k.skin, 0.3));
    Ball(c, t.X(handB.x), t.Y(handB.y), t.L(1.35), t.L(1.35), Darker(k.skin, 0.3));
    Mat legBack = Darker(k.legs, 0.3);
    // The robe hides the legs, so only the feet are drawn for it.
    if (!robe) {
        L(hipB, kneeB, bones ? 0.9 : 1.8, bones ? 0.8 : 1.5, legBack);
        L(kneeB, footB, bones ? 0.8 : 1.5, bones ? 0.7 : 1.2, legBack);
    }
    // Centred 1.2 ahead of the ankle so that the toe points the way the figure faces.
    Ball(c, t.X(footB.x + 1.2), t.Y(footB.y - 0.3), t.L(2.4), t.L(1.5), Darker(k.boots, 0.3));

    // The body.
    const double sw = k.outfit == Outfit::kArmor ? 5.2 : 4.3;  // half width at the shoulders
    const double ww = bones ? 2.0 : 3.4;                       // half width at the waist
    if (robe) {
        // A robe falls from the shoulders to the ankles, flaring with the stride.
        double hemF = std::max(footF.x, p.hipX + 3) + 2, hemB = std::min(footB.x, p.hipX - 3) - 2;
        // Ends 1.8 above the lower foot so that the boots show.
        double hemY = std::max(footF.y, footB.y) - 1.8;
        Poly(c, {{t.X(sh.x - sw), t.Y(sh.y - 0.5)}, {t.X(sh.x + sw - 0.5), t.Y(sh.y - 0.5)}, {t.X(p.hipX + ww + 1), t.Y(p.hipY)},
                 {t.X(hemF), t.Y(hemY)}, {t.X(hemB), t.Y(hemY + 0.5)}, {t.X(p.hipX - ww - 1.5), t.Y(p.hipY)}},
             k.top);
        L({p.hipX - ww, p.hipY - 1.5}, {p.hipX + ww + 0.5, p.hipY - 1.8}, 0.8, 0.8, k.trim);
    } else if (bones) {
        // Spine, ribs and pelvis.
        L({p.hipX, p.hipY}, neck, 0.8, 0.8, k.skin);
        // Ribs at 0.45, 0.6 and 0.75 of the torso, that is 4.95, 6.6 and 8.25 units up from the
        // hip; they follow the lean because they are measured along the spine.
        for (int r = 0; r < 3; ++r) {
            double u = 0.45 + r * 0.15;
            Pt s = {p.hipX + tx * kTorso * u, p.hipY + ty * kTorso * u};
            L({s.x - 3.0, s.y - 0.6}, {s.x + 2.8, s.y + 0.4}, 0.75, 0.6, k.skin);
        }
        Ball(c, t.X(p.hipX), t.Y(p.hipY), t.L(3.0), t.L(1.7), k.skin);
    } else {
        Poly(c, {{t.X(sh.x - sw), t.Y(sh.y - 0.8)}, {t.X(sh.x + sw - 0.3), t.Y(sh.y - 0.4)}, {t.X(p.hipX + ww), t.Y(p.hipY + 1.5)},
                 {t.X(p.hipX - ww - 0.5), t.Y(p.hipY + 1.5)}},
             k.top);
        // Of the outfits that reach this branch, armour and imp go without a skirt. A vest's skirt
        // takes the colour of the legs, so the vest seems to end at the belt.
        if (k.outfit == Outfit::kTunic || k.outfit == Outfit::kRanger || k.outfit == Outfit::kVest ||
            k.outfit == Outfit::kLeather || k.outfit == Outfit::kRags) {
            // The skirt of a tunic over the hips.
            Poly(c, {{t.X(p.hipX - ww - 0.8), t.Y(p.hipY - 0.5)}, {t.X(p.hipX + ww + 0.5), t.Y(p.hipY - 0.5)},
                     {t.X(p.hipX + ww + 1.6), t.Y(p.hipY + 4.2)}, {t.X(p.hipX - ww - 1.8), t.Y(p.hipY + 4.5)}},
                 k.outfit == Outfit::kVest ? k.legs : k.top);
        }
        if (k.outfit == Outfit::kArmor) {  // pauldron and a breastplate shine
            Ball(c, t.X(shF.x), t.Y(shF.y + 0.3), t.L(2.8), t.L(2.3), k.metal);
        }
        // Comes last in this branch to cover the seam between top and skirt.
        L({p.hipX - ww, p.hipY - 0.4}, {p.hipX + ww + 0.2, p.hipY - 0.6}, 0.75, 0.75, k.trim);  // belt
    }

    // The front leg.
    if (!robe) {
        L(hipF, kneeF, bones ? 0.9 : 1.85, bones ? 0.8 : 1.55, k.legs);
        L(kneeF, footF, bones ? 0.8 : 1.55, bones ? 0.7 : 1.25, k.outfit == Outfit::kArmor ? k.metal : k.legs);
    }
    Ball(c, t.X(footF.x + 1.3), t.Y(footF.y - 0.3), t.L(2.5), t.L(1.55), k.boots);

    // Head and the front arm with the weapon. A raised weapon is drawn behind the arm.
    SetRim(true);
    DrawHead(c, t, k, head.x, head.y, false);
    SetRim(false);
    DrawWeapon(c, t, k, p, handF.x, handF.y);
    SetRim(true);
    L(shF, elbowF, limbR, limbR * 0.9, sleeve);
    SetRim(false);
    L(elbowF, handF, limbR * 0.9, limbR * 0.8, bones ? k.skin : k.outfit == Outfit::kArmor ? k.metal : robe ? k.top : k.skin);
    Ball(c, t.X(handF.x), t.Y(handF.y), t.L(1.4), t.L(1.4), k.outfit == Outfit::kArmor ? k.metal : k.skin);
    // The hand ball just painted covers the roots of the claws, so they are drawn again on top of
    // it.
    if (k.weapon == Weapon::kClaws) DrawWeapon(c, t, k, p, handF.x, handF.y);
    // Needs both the pose's flag and a glow colour in the look. The darker ball, 0.8 larger,
    // remains as a ring around the bright one.
    if (p.spell && k.glow) {
        Ball(c, t.X(handF.x + 1.8), t.Y(handF.y - 0.5), t.L(p.spellSize + 0.8), t.L(p.spellSize + 0.8), MatOf(Mix(k.glow, 0x000000, 0.3)));
        Ball(c, t.X(handF.x + 1.8), t.Y(handF.y - 0.5), t.L(p.spellSize), t.L(p.spellSize), MatOf(k.glow, 0.5));
        c.Set(static_cast<int>(t.X(handF.x + 1.3)), static_cast<int>(t.Y(handF.y - 1.2)), 0xffffff);
    }
    // Must follow the last shape, since the outline goes around whatever is on the canvas by then.
    Finish(c, kInk);
}

namespace {

// Both lists hold front upper, front lower, back upper, back lower, and must have four values,
// because the reads are not checked against the end. Height, head drop, grounding and the flags
// keep their defaults, so a second Make also drops such extras set before it.
Pose Make(double hipX, double lean, std::initializer_list<double> arms, std::initializer_list<double> legs, double weapon) {
    Pose p;
    p.hipX = hipX;
    p.lean = lean;
    auto a = arms.begin();
    p.armF[0] = *a++;
    p.armF[1] = *a++;
    p.armB[0] = *a++;
    p.armB[1] = *a++;
    auto l = legs.begin();
    p.legF[0] = *l++;
    p.legF[1] = *l++;
    p.legB[0] = *l++;
    p.legB[1] = *l++;
    p.weapon = weapon;
    return p;
}

}  // namespace

// Each case sets the pose for hand weapons first; bow or staff then replaces it whole or turns
// only the weapon. Extras such as bowDrawn must be set after the last Make. An unknown cell gives
// the default pose.
Pose PartyPose(int cell, Weapon w) {
    const bool bow = w == Weapon::kBow, staff = w == Weapon::kStaff;
    Pose p;
    switch (cell) {
        case kPartyIdle0:
            p = Make(15, 0.08, {0.45, 1.25, -0.35, 0.15}, {0.3, 0.05, -0.22, -0.12}, 2.35);
            if (bow) p = Make(15, 0.05, {0.35, 0.7, -0.3, 0.2}, {0.3, 0.05, -0.22, -0.12}, 1.2);
            if (staff) p.weapon = 2.9;
            break;
        case kPartyIdle1:
            p = Make(15, 0.04, {0.4, 1.15, -0.3, 0.2}, {0.3, 0.05, -0.22, -0.12}, 2.3);
            p.headDrop = 0.6;
            if (bow) p = Make(15, 0.02, {0.3, 0.65, -0.25, 0.25}, {0.3, 0.05, -0.22, -0.12}, 1.15);
            if (staff) p.weapon = 2.85;
            break;
        case kPartyRun0:
            // Arms swing against legs: the front arm is back (-0.6) while the front leg is forward
            // (1.05). The next cell swaps both pairs.
            p = Make(15, 0.42, {-0.6, 0.1, 0.9, 1.6}, {1.05, 0.25, -0.75, -1.7}, -2.0);
            if (bow) p.weapon = 0.9;
            break;
        case kPartyRun1:
            p = Make(15, 0.42, {0.8, 1.4, -0.5, 0.0}, {-0.5, -1.3, 0.85, 0.3}, 2.0);
            if (bow) p.weapon = 1.3;
            break;
        case kPartyWindup:
            // Angles beyond pi/2 either way point upwards: -2.3 takes the upper arm back and up,
            // about (-0.75, -0.67).
            p = Make(13, -0.18, {-2.3, -2.75, -0.6, 0.4}, {0.65, 0.1, -0.45, -0.25}, -2.85);
            if (staff) p = Make(13, -0.1, {2.3, 2.6, -0.5, 0.3}, {0.5, 0.1, -0.4, -0.2}, 2.75);
            if (bow) {
                // The bow arm is level and the weapon at 1.57 aims straight ahead. The back arm
                // goes out at 1.2 and returns at -1.2, which brings the hand back near the
                // shoulder.
                p = Make(13, 0.05, {1.5, 1.55, 1.2, -1.2}, {0.55, 0.1, -0.45, -0.25}, 1.57);
                p.bowDrawn = true;
            }
            break;
        case kPartyStrike:
            // The hips are set back to 10 because the lunge reaches far: the front hand comes to x
            // of about 24.7, and from the idle hips at 15 it would be 5 units nearer the cell's
            // edge at 32.
            p = Make(10, 0.36, {1.15, 1.3, -0.9, -0.4}, {0.95, 0.25, -0.85, -0.55}, 0.85);
            if (staff) {
                p = Make(12, 0.22, {1.4, 1.55, -0.7, -0.2}, {0.8, 0.2, -0.7, -0.45}, 2.35);
                p.spell = true;
            }
            // bowDrawn stays false here, so the arrow is gone and the string is straight again.
            if (bow) p = Make(13, 0.08, {1.5, 1.55, -0.5, -1.4}, {0.55, 0.1, -0.45, -0.25}, 1.57);
            break;
        case kPartyFollow:
            p = Make(11, 0.3, {0.6, 0.35, -0.7, -0.3}, {0.8, 0.2, -0.7, -0.45}, 0.35);
            if (staff) p = Make(12, 0.2, {0.9, 1.2, -0.5, -0.1}, {0.6, 0.1, -0.5, -0.3}, 2.5);
            if (bow) p = Make(14, 0.06, {1.0, 1.2, -0.3, 0.0}, {0.4, 0.05, -0.3, -0.15}, 1.3);
            break;
        case kPartyChargeWindup:
            p = Make(14, -0.08, {-2.75, -2.95, -2.5, -2.8}, {0.45, 0.0, -0.45, -0.2}, -2.75);
            if (bow) {
                p = Make(13, -0.15, {2.2, 2.4, 1.9, -0.3}, {0.45, 0.0, -0.45, -0.2}, 2.3);
                p.bowDrawn = true;
            }
            break;
        case kPartyChargeStrike:
            p = Make(10, 0.5, {1.0, 0.8, 0.9, 0.8}, {1.35, 0.3, -1.0, -0.85}, 0.5);
            if (bow) p = Make(13, 0.25, {1.6, 1.65, -0.6, -1.6}, {0.9, 0.2, -0.7, -0.5}, 1.57);
            break;
        case kPartyCrouch:
            p = Make(15, 0.32, {0.6, 1.1, -0.2, 0.6}, {1.25, -0.25, 0.65, -0.7}, 1.9);
            if (bow) p.weapon = 1.0;
            break;
        case kPartyLeap:
            p = Make(15, 0.15, {-1.0, -0.4, -1.4, -0.8}, {1.55, 0.25, 0.7, -0.95}, -2.1);
            p.hipY = 27;
            // Without this, DrawHumanoid would pull the figure back to the ground. With the hip at
            // 27 the lower foot ends at about 36.7, some 9 units above the ground line.
            p.grounded = false;
            if (bow) p.weapon = 0.8;
            break;
        case kPartyLand:
            p = Make(15, 0.38, {1.0, 1.55, -1.0, -0.6}, {1.35, -0.2, 0.75, -0.8}, 2.0);
            if (bow) p.weapon = 1.2;
            break;
        case kPartyRise:
            p = Make(15, 0.16, {0.6, 1.2, -0.3, 0.3}, {0.55, 0.0, -0.15, -0.3}, 2.3);
            if (bow) p.weapon = 1.2;
            if (staff) p.weapon = 2.8;
            break;
        case kPartyKneel:
            // The front thigh is almost level and the back shin lies behind. The front foot
            // reaches only 8 units below the hip, so grounding lowers the hips to about 37.6,
            // where the idle pose has them at about 31.3.
            p = Make(14, 0.28, {0.8, 0.25, -0.3, 0.3}, {1.5, 0.0, 0.15, -1.5}, 0.25);
            p.headDrop = 1.5;
            if (bow) p.weapon = 0.9;
            break;
        default:
            break;
    }
    return p;
}

// Borrows party poses, so a change to those cells in PartyPose changes the monsters too.
Pose MonsterPose(int cell, Weapon w) {
    switch (cell) {
        case kMonsterIdle0: return PartyPose(kPartyIdle0, w);
        case kMonsterIdle1: return PartyPose(kPartyIdle1, w);
        case kMonsterIdle2: {
            // The third idle cell is the first with the torso at a fixed lean of 0.12 and the
            // front forearm raised by 0.1.
            Pose p = PartyPose(kPartyIdle0, w);
            p.lean = 0.12;
            p.armF[1] += 0.1;
            return p;
        }
        case kMonsterWindup: return PartyPose(kPartyWindup, w);
        case kMonsterStrike: return PartyPose(kPartyStrike, w);
        default: return PartyPose(kPartyFollow, w);
    }
}

// Fills only what the cast shares. Hair, top, legs and cloak have no default tones, so the caller
// sets those it needs before drawing.
Look CastLook() {
    Look k;
    k.skin = MatOf4(0xb06a50, 0xf0b890, 0xffd8b8, 0xffeedc);
    k.metal = MatOf4(0x3a4058, 0x8a94a8, 0xc8d0e0, 0xf4f8ff);
    k.trim = MatOf4(0x6a3a10, 0xc08a30, 0xf0c860, 0xfff0b0);
    k.wood = MatOf4(0x3a2010, 0x6a4424, 0x9a6c3c, 0xc09060);
    k.boots = MatOf4(0x201008, 0x4a2c18, 0x6a4428, 0x8a6040);
    k.eye = 0x1a2a60;
    return k;
}

void DrawPartyCell(Canvas& cell, const Look& k, int partyCell) {
    // The cell's height alone sets the scale: 48 gives 1, 96 gives 2. The weapon in the look also
    // chooses the variant of the pose.
    DrawHumanoid(cell, k, PartyPose(partyCell, k.weapon), cell.h / 48.0);
    bool forward = partyCell == kPartyRun0 || partyCell == kPartyRun1 || partyCell == kPartyStrike;
    // Comes after the figure because it fills only see-through pixels and so cannot darken the
    // boots. In the leap the ellipse shrinks from 8.5 to 5 while the figure is off the ground.
    GroundShadow(cell, forward ? 14 : 15, 46.5, partyCell == kPartyLeap ? 5 : 8.5, 1.8);
}

}  // namespace fig
