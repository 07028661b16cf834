// The battle-effect animations (set B): records drawn from the at16 sheet by the battle and by
// the scripts' effect-animation command. Each record is a strip of cells on one sheet row; the
// strip table below is read both here (to build the records) and by the picture generator (to
// paint the cells where the records look for them).
#pragma once

#include "frame/draw.h"
#include "frame/sound_ids.h"

const int kEffectAnimationCount = 210;
extern AnimationRecord g_effectAnimations[kEffectAnimationCount];

// The records the battle and the content name. Ids not listed are empty: they end on their
// first step and draw nothing.
enum BattleEffectId {
    kFxDefaultHit = 0,    // a physical weapon without an effect, or magic that fizzles
    kFxSlash = 1,         // swords
    kFxStaffBlow = 2,     // staves used as clubs
    kFxStab = 3,          // daggers: two quick cuts
    kFxArrow = 4,         // bows
    kFxCrush = 5,         // maces
    kFxPunch = 6,         // fists
    kFxClaw = 7,          // claws
    kFxHeavySlash = 8,    // the charged second swing: a cross cut
    kFxBite = 9,          // monsters' fangs
    kFxSting = 10,        // stings and needles
    kFxSlam = 11,         // a body blow in a puff of dust
    kFxThrust = 12,       // spears
    kFxMaul = 13,         // a huge blow: the bosses' jaws and fists
    kFxSpores = 14,       // a cloud of spores
    kFxPoisonTick = 15,   // 猛毒 at a turn start
    kFxFrostbite = 16,    // 凍傷 at a turn start; also the frozen overlay
    kFxKikou = 17,        // the 気功 heal at a turn start
    kFxHealSkill = 18,    // the command 回復
    kFxRevive = 19,       // the revive event: light pours down on the member
    kFxFireSpell = 20,    // magic by element, in the element order: fire, water, wind, earth,
    kFxWaterSpell = 21,   // thunder, light, dark, none; 32 x 32 so that a weapon that
    kFxWindSpell = 22,    // reaches all foes can show it on every target
    kFxEarthSpell = 23,
    kFxThunderSpell = 24,
    kFxLightSpell = 25,
    kFxDarkSpell = 26,
    kFxArcaneSpell = 27,
    kFxCastAura = 28,     // a magic weapon's own effect on its wielder
    kFxCharm = 52,        // the 魅了 overlay: hearts
    kFxSpecialLearned = 53,
    kFxStun = 79,         // stars over a stunned unit
    kFxStagger = 80,      // a staggered unit's daze
    kFxGravity = 82,      // the gravity overlay
    kFxArmourDecay = 83,  // the armour-decay overlay
    // Specials that sweep the whole field: full-width bands (320 x 48, two cells each).
    kFxSpecialFireBand = 90,   // flames lick along the field
    kFxSpecialMistBand = 91,   // a cold mist rolls over the foes
    kFxSpecialLavaBand = 92,   // lava bursts from the ground
    kFxSpecialQuakeBand = 93,  // the ground cracks and rocks fly
};

// The interface set's record 7: the burst over a party member whose weapon sense awakens
// (直感), drawn from the at16 sheet like the battle effects.
const int kMenuIntuitionBurst = 7;

// One strip: the record's cells are nFirstCell .. nFirstCell + nCellCount - 1 of the row at
// nSheetY, each nTicks frames. Two records can share a row by their first cells.
struct EffectStrip {
    int nId;  // set-B id; kStripMenuSet + n for record n of the interface set
    int nSheetY;
    int nCellWidth, nCellHeight;
    int nFirstCell, nCellCount;
    int nTicks;
    int nOffsetX, nOffsetY;
    int nSound;  // sound effect id played when the record starts, -1 none
    int nBlend;  // 1 additive, -1 plain
};

const int kStripMenuSet = 1000;
const int kAt16Width = 640;
const int kAt16Height = 960;

inline constexpr EffectStrip kEffectStrips[] = {
    // 32 x 32 hits, two records to a row: cells 0.. and 10..
    {kFxDefaultHit, 0, 32, 32, 0, 6, 3, 0, 0, kSeHit2, 1},
    {kFxSlash, 0, 32, 32, 10, 7, 3, 0, 0, kSeHit1, 1},
    {kFxStaffBlow, 32, 32, 32, 0, 6, 3, 0, 0, kSeHit2, 1},
    {kFxStab, 32, 32, 32, 10, 7, 3, 0, 0, kSeHit3, 1},
    {kFxArrow, 64, 32, 32, 0, 7, 4, 0, 0, kSeImpact2, 1},
    {kFxCrush, 64, 32, 32, 10, 7, 3, 0, 0, kSeHit5, 1},
    {kFxPunch, 96, 32, 32, 0, 6, 3, 0, 0, kSeImpact3, 1},
    {kFxClaw, 96, 32, 32, 10, 7, 3, 0, 0, kSeHit7, 1},
    {kFxHeavySlash, 128, 32, 32, 0, 9, 3, 0, 0, kSeImpact4, 1},
    {kFxBite, 128, 32, 32, 10, 7, 3, 0, 0, kSeImpact1, 1},
    {kFxSting, 160, 32, 32, 0, 7, 3, 0, 0, kSeHit3, 1},
    {kFxSlam, 160, 32, 32, 10, 7, 3, 0, 0, kSeHit2, 1},
    {kFxThrust, 192, 32, 32, 0, 7, 3, 0, 0, kSeHit3, 1},
    {kFxMaul, 192, 32, 32, 10, 8, 3, 0, 0, kSeHit5, 1},
    {kFxSpores, 224, 32, 32, 0, 9, 4, 0, 0, kSeSpores, 1},
    {kFxArcaneSpell, 224, 32, 32, 10, 9, 3, 0, 0, kSeMagicArcane, 1},
    {kFxFireSpell, 256, 32, 32, 0, 9, 3, 0, 0, kSeMagicFire, 1},
    {kFxWaterSpell, 256, 32, 32, 10, 9, 3, 0, 0, kSeMagicIce, 1},
    {kFxWindSpell, 288, 32, 32, 0, 9, 3, 0, 0, kSeMagicWind, 1},
    {kFxEarthSpell, 288, 32, 32, 10, 9, 3, 0, 0, kSeMagicEarth, 1},
    {kFxThunderSpell, 320, 32, 32, 0, 9, 3, 0, 0, kSeMagicThunder, 1},
    {kFxLightSpell, 320, 32, 32, 10, 9, 3, 0, 0, kSeMagicLight, 1},
    {kFxDarkSpell, 352, 32, 32, 0, 9, 3, 0, 0, kSeMagicDark, 1},
    {kFxCharm, 352, 32, 32, 10, 6, 8, 0, -14, -1, 1},
    // 32 x 48 effects that cover a standing unit.
    {kFxPoisonTick, 384, 32, 48, 0, 8, 4, 0, 0, kSePoisonTick, 1},
    {kFxFrostbite, 384, 32, 48, 10, 8, 4, 0, 0, kSeFrostbite, 1},
    {kFxKikou, 432, 32, 48, 0, 10, 4, 0, 0, kSeKikou, 1},
    {kFxHealSkill, 432, 32, 48, 10, 10, 5, 0, 0, kSeHpUp, 1},
    {kFxCastAura, 480, 32, 48, 0, 8, 3, 0, 0, kSeCast, 1},
    {kFxGravity, 480, 32, 48, 10, 6, 6, 0, 0, -1, 1},
    {kFxArmourDecay, 528, 32, 48, 0, 6, 6, 0, 0, -1, 1},
    // The revive: a column of light over the member's cell, from its top-left corner.
    {kFxRevive, 576, 48, 64, 0, 12, 6, -8, -16, kSeReviveLight, 1},
    // The special learned: a golden star burst over the actor.
    {kFxSpecialLearned, 640, 48, 48, 0, 12, 4, -8, -20, kSeSpecialLearned, 1},
    // Stun stars over the head and the stagger daze: loops while the state lasts.
    {kFxStun, 688, 32, 16, 0, 6, 5, 0, -18, -1, 1},
    {kFxStagger, 688, 32, 16, 10, 6, 5, 0, -10, -1, 1},
    // The specials' bands, one to a row of the sheet's foot.
    {kFxSpecialFireBand, 768, 320, 48, 0, 2, 10, 0, 0, kSeMagicFire, 1},
    {kFxSpecialMistBand, 816, 320, 48, 0, 2, 10, 0, 0, kSeMagicIce, 1},
    {kFxSpecialLavaBand, 864, 320, 48, 0, 2, 10, 0, 0, kSeExplosion5, 1},
    {kFxSpecialQuakeBand, 912, 320, 48, 0, 2, 10, 0, 0, kSeQuakeCrack, 1},
    // Interface record 7: the intuition burst.
    {kStripMenuSet + kMenuIntuitionBurst, 704, 64, 64, 0, 9, 3, -16, -26, -1, 1},
};

constexpr int kEffectStripCount = static_cast<int>(sizeof(kEffectStrips) / sizeof(kEffectStrips[0]));

// The strip of a record, or nullptr.
constexpr const EffectStrip* FindEffectStrip(int nId) {
    for (const EffectStrip& s : kEffectStrips) {
        if (s.nId == nId) return &s;
    }
    return nullptr;
}

// The hit effect of a physical weapon of a type (0 短剣, 1 剣, 2 槍, 3 槌, 4 弓, 5 拳, 6 銃), and of
// a magic weapon of an element (0 fire .. 7 none).
constexpr int WeaponHitEffect(int nType) {
    constexpr int kByType[7] = {kFxStab, kFxSlash, kFxThrust, kFxCrush, kFxArrow, kFxPunch, kFxDefaultHit};
    return nType >= 0 && nType < 7 ? kByType[nType] : kFxDefaultHit;
}
constexpr int SpellHitEffect(int nElement) {
    return nElement >= 0 && nElement < 8 ? kFxFireSpell + nElement : kFxArcaneSpell;
}
// Builds an interface-set record from its strip (the cells, ticks and sheet geometry).
void ApplyEffectStrip(AnimationRecord* record, const EffectStrip& strip);
