// One name per sound: the sound effects, the "MP3" tracks and the MIDI tracks the game and its
// content play, by id into the three handle tables of frame/sound.h. Play a sound by its name
// (PlaySe(kSeCancel), PlayMidi(kMidiGuild), kPlayMidi, kMidiGuild, 1 in a script); a sound
// nobody names yet gets a new row here, and the material generator (tools/sfx_synth.cpp,
// tools/composer.cpp) gives it its voice under the same name.
#pragma once

// Table sizes.
const int kSeCount = 200;
const int kMp3Count = 90;
const int kMidiCount = 90;

// ---- Sound effects ----------------------------------------------------------------------------
enum SeId : int {
    kSeDecide = 0,           // decide in most menus; a battle command or target; a story choice
    kSeTalk = 1,             // talking to an object, a story page turned, a notice closed
    kSeSwing1 = 2,           // weapon swings, one per attack kind
    kSeSwing2 = 3,
    kSeSwing3 = 4,
    kSeSwing4 = 5,
    kSeSwing5 = 6,
    kSeCancel = 7,           // cancel, back
    kSeVoice = 8,            // a spoken line
    kSeTick = 9,             // the small cursor (shop, save, load, conversion, options); roulette spin
    kSeHit1 = 10,            // hits, from light to heavy
    kSeHit2 = 11,
    kSeHit3 = 12,
    kSeHit = 13,             // a hit in battle (attacks, specials)
    kSeHpUp = 14,
    kSeHeal = 15,            // a heal starts (battle)
    kSeItemFound = 16,       // the battle result finds an item
    kSeStart = 17,           // the title menu's decide; the hub and the town select start an entry
    kSeCursor = 18,          // the cursor of most lists
    kSeLevelUp = 19,         // a level gained, a special learned
    kSeMagicFire = 20,       // one per element
    kSeMagicIce = 21,
    kSeMagicWind = 22,
    kSeMagicEarth = 23,
    kSeMagicLight = 24,
    kSeMagicDark = 25,
    kSeMagicThunder = 26,
    kSeDeath = 27,           // a combatant falls
    kSeSkillUp = 28,         // a skill level raised, the skill banner; the roulette stops
    kSeWeaponUp = 29,        // weapon proficiency raised, weapon intuition
    kSeHit5 = 30,
    kSeTally = 31,           // the count-up tick (battle result, evaluation sheet)
    kSeToCamp = 32,          // cancel into the camp menu; the battle's special and item commands
    kSeSaved = 33,
    kSeLoaded = 34,
    kSeTimeStop = 44,        // the special that stops time
    kSeCoin = 47,            // an item taken from a chest; a reward given
    kSeEncounterEvent = 59,  // the encounter transition of an event, boss or floor-boss battle
    kSeEncounterChaser = 60, // the encounter transition of a chaser battle
    kSeBlast1 = 71,          // blasts and explosions, from small to large
    kSeBlast2 = 72,
    kSeBlast3 = 73,
    kSeBlast4 = 74,
    kSeExplosion1 = 75,
    kSeExplosion2 = 76,
    kSeExplosion3 = 77,
    kSeExplosion4 = 78,
    kSeExplosion5 = 79,
    kSeExplosion6 = 80,
    kSeExplosion7 = 81,
    kSeExplosion8 = 82,
    kSeExplosion9 = 83,
    kSePointDown = 85,       // character creation: a point lowered
    kSeItemUsed = 91,        // an item used from the items screen
    kSePointUp = 93,         // character creation: a point raised
    kSeCharge = 97,          // the battle's charge command
    kSeImpact1 = 98,         // impacts
    kSeImpact2 = 99,
    kSeImpact3 = 100,
    kSeImpact4 = 101,
    kSeBuzzer = 102,         // a refused choice
    kSeSpecialLearned = 103,
    kSeSavePoint = 107,      // the camp menu; a save point reached
    kSeWeaponStudy = 109,    // a proficiency book read
    kSeTrapSprung = 111,     // a trap snaps shut under the party
    kSeTrapWarp = 112,       // a trap's magic carries the party off
    kSeWarp = 121,           // a magic circle or a floor's goal
    kSeBattleMenu = 125,     // the battle's command menu opens
    kSeMagicThunderAlt = 126,  // a second id on the thunder recording
    kSeSkillUpAlt = 128,       // a second id on the skill-up recording
    kSeHit7 = 129,
    kSeEquipArmour = 131,    // head, body or foot equipment changed
    kSeEquipOther = 132,     // any other equipment changed
    kSePoisonTick = 135,     // 猛毒 bites at a turn start: bubbles
    kSeFrostbite = 136,      // 凍傷 bites at a turn start: ice cracking
    kSeKikou = 137,          // the 気功 heal at a turn start: a soft chime
    kSeReviveLight = 138,    // the revive event's light pouring down
    kSeMagicArcane = 139,    // magic of no element
    kSeSpores = 140,         // a cloud of spores bursts
    kSeCast = 141,           // a magic weapon's glow on its wielder
    kSeStunned = 142,        // a blow stuns its target: a thud and dizzy chirps
    kSePageOpen = 153,       // a help page shown
    kSePageClose = 154,      // a help page left
    kSePageTurn = 155,       // a page or tab turned; the floor select's group
    kSeDoor = 159,           // stairs and doors
    kSeChest = 161,          // a chest opened
    kSeBonus = 162,          // the hub unlocks a bonus
    kSeQuakeRumble = 165,    // the special that heaves the ground: a long rumble
    kSeQuakeCrack = 166,     // ... and the ground cracking
    kSeDevelopStart = 167,   // weapon development
    kSeDevelopEnd = 168,
    kSePlainBlow = 171,      // an ordinary blow in battle
    kSeFlameRise = 174,      // the special that sets the field alight
    kSeElementShift = 175,   // a special that bends the pool to its element: the field changes colour
    kSeEncounter = 180,      // the encounter transition of an ordinary battle
    kSeTrade = 182,          // the shop buys or sells
    kSeRevive = 184,         // the battle's revive event
    kSeSkyWall = 186,        // the special that walls off the sky
    kSeEscape = 193,         // the party escapes a battle
    kSeChapelBell = 194,     // the chapel's bell tolls in the story
};

// ---- "MP3" tracks -----------------------------------------------------------------------------
enum Mp3Id : int {
    kMp3OptionsSample = 0,     // the options screen's volume sample
    kMp3Creation = 3,          // character creation
    kMp3StaffRoll = 5,
    kMp3MissionClear = 7,      // played once
    kMp3Victory = 13,          // an ordinary battle won, played once
    kMp3Evaluation = 14,       // the evaluation sheet, played once
    kMp3Help = 70,
    kMp3ChaserVictory = 80,    // a chaser battle won, played once
    kMp3ChaserResult = 81,     // the battle result after a chaser battle, played once
    kMp3Battle1 = 82,          // the first of the random battle tracks
};
const int kMp3BattleTracks = 8;  // kMp3Battle1 and the tracks after it

// ---- MIDI tracks ------------------------------------------------------------------------------
enum MidiId : int {
    kMidiTownSelect = 1,       // empty in this edition: the town select is silent
    kMidiTownStreet = 6,       // the opening's street at dusk
    kMidiShop = 8,             // the weapon, armour and item shops
    kMidiFloorSelect = 7,
    kMidiLabyrinthMouth = 9,   // field music of the labyrinth's mouth
    kMidiFloorB1 = 10,         // field music of the first floors
    kMidiGuild = 11,           // the adventurers' guild
    kMidiMarket = 12,          // the street market
    kMidiFloorB2 = 14,
    kMidiBookShop = 15,        // the magic-book shop
    kMidiFloorB3 = 16,
    kMidiShiftingStone = 17,   // the shifting floors, one track a reach
    kMidiOldWorks = 21,
    kMidiLetter = 22,          // the sister's letter
    kMidiSealedFloors = 23,
    kMidiMansionHalls = 24,
    kMidiGuardian = 25,        // the old guardian machine wakes
    kMidiDeepFloors = 26,
    kMidiKingsRoad = 27,       // the last of the shifting floors' tracks
    kMidiBattle1 = 40,         // the random battle tracks start here; floors B1 to B3 fight to
    kMidiBattle2 = 41,         // the first three
    kMidiBattle3 = 42,
    kMidiOptionsSample = 48,   // the options screen's volume sample (also a battle track)
    kMidiStaffRoll = 61,
    kMidiEventVictory = 71,    // an event battle won
    kMidiDefeat = 72,          // the party wiped out, played once
};
const int kMidiBattleTracks = 17;  // kMidiBattle1 and the tracks after it
