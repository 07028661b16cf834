// Posed humanoid figures for the battle sprites: the cast, and the monsters that walk on two
// legs (bandits, skeletons, imps). A figure is drawn facing right in a cell whose ground line is
// near the bottom; the party is mirrored afterwards to face the foes on the left.
#pragma once

#include "tools/pictures/figure.h"

namespace fig {

enum class Hair { kNone, kShort, kLong, kCropped, kVeil, kHood, kPonytail, kHelmet, kPlain, kBandana, kSkull, kHorned };
enum class Outfit { kTunic, kRobe, kArmor, kHabit, kVest, kRanger, kLeather, kRags, kBones, kImp };
enum class Weapon { kNone, kSword, kGreatsword, kStaff, kDagger, kBow, kMace, kClaws };

struct Look {
    Mat skin, hair, top, legs, boots, trim, metal, wood;
    Mat cloak;           // cape or robe overlay
    Color eye = 0x203060;
    Hair hair_style = Hair::kShort;
    Outfit outfit = Outfit::kTunic;
    Weapon weapon = Weapon::kSword;
    bool cape = false;
    bool hat = false;     // a wide mage hat
    bool ears = false;    // pointed ears
    bool shield = false;  // a round shield on the back arm
    bool wings = false;   // small bat wings
    bool tail = false;
    Color glow = 0;       // glow of a staff's gem or a spell in the hand, 0 none
};

struct Pose {
    double hipX = 15, hipY = 31.5;
    double lean = 0.08;                     // the torso's tilt from upright, + forward
    double armF[2] = {0.35, 0.9};           // front arm: upper and fore (absolute angles)
    double armB[2] = {-0.3, 0.1};           // back arm
    double legF[2] = {0.25, 0.05};          // front leg: thigh and shin
    double legB[2] = {-0.2, -0.1};          // back leg
    double weapon = 2.4;                    // the weapon's angle in the front hand
    double headDrop = 0;                    // head lowered (a bow)
    bool grounded = true;                   // feet set on the ground line
    bool bowDrawn = false;                  // bow: string pulled with an arrow
    bool spell = false;                     // a ball of light in the front hand
    double spellSize = 2.5;
};

// The party's fourteen cells for a kind of weapon (see PartyCell in content/battle_sprites.h).
Pose PartyPose(int cell, Weapon w);
// A walking monster's six cells (see MonsterCell).
Pose MonsterPose(int cell, Weapon w);

// Draws the figure facing right into the canvas; scale 1 fits a 32 x 48 cell with the ground
// line at y 46, larger scales grow from the bottom centre.
void DrawHumanoid(Canvas& c, const Look& k, const Pose& p, double scale = 1.0);

// The cast's shared materials: fair skin, steel, brass trim, wood and boots, dark blue eyes.
Look CastLook();
// One cell of a party member's strip: the figure in the cell's pose (facing right) and its
// shadow on the ground.
void DrawPartyCell(Canvas& cell, const Look& k, int partyCell);

}  // namespace fig
