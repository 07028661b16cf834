// The main story's chapters: the map slots of the old road, the scene banks of the chapters'
// closing scenes, the companions who join, and the saved marks the chapters keep.
#pragma once

#include <string>

#include "content/map_objects.h"

// Map slots of the labyrinth's fixed floors: the upper floors in order, then the halls of the
// deep that the sister's trail runs through (32 on).
enum StoryMap {
    kMapMouth = 1,   // 迷宮入口, the great hall under the town
    kMapB1 = 2,      // 地下1階
    kMapB2 = 3,      // 地下2階, the moss-grown halls
    kMapB3 = 4,      // 地下3階, the misty forest
    kMapGrove = 5,   // 地下4階, the old tree's garden
    kMapLift = 6,    // 地下5階, the dwarves' lift
    kMapWorks = 7,   // 地下10階, the old workshop
    kMapCrypt = 32,  // 地下21階, the sealed crypt
    kMapCryptWay = 33,  // 地下24階, the crypt's long way
    kMapCamp = 34,   // 地下27階, the sister's camp
    kMapDeepGate = 35,  // 地下31階, the mouth of the deep
    kMapGreatStairs = 36,  // 地下35階, the great stairs
    kMapShiftingWay = 37,  // 地下40階, the shifting corridor
    kMapMansionGate = 38,  // 地下44階, the mansion's gate
    kMapMansion1 = 39,     // 蜃気楼の館 一階
    kMapMansion2 = 40,     // 蜃気楼の館 二階
    kMapSealedThrone = 41,  // 封印の間
    kMapKingsRoad = 42,     // 王の中の王への道: the starlit gallery
    kMapKingsTomb = 43,     // the old kings' tomb
    kMapKingsThrone = 44,   // the king of kings' throne
};
inline constexpr int kStoryMaps[] = {kMapMouth, kMapB1, kMapB2, kMapB3, kMapGrove, kMapLift,
                                     kMapWorks, kMapCrypt, kMapCryptWay, kMapCamp, kMapDeepGate,
                                     kMapGreatStairs, kMapShiftingWay, kMapMansionGate,
                                     kMapMansion1, kMapMansion2, kMapSealedThrone,
                                     kMapKingsRoad, kMapKingsTomb, kMapKingsThrone};

// Facilities of the main-story list: one per chapter; only the current one is open.
const int kFacilityChapter1 = 100;
const int kFacilityChapter2 = 101;
const int kFacilityChapter3 = 102;
const int kFacilityChapter4 = 103;
const int kFacilityChapter5 = 104;
const int kFacilityChapter6 = 105;
const int kFacilityChapter7 = 106;
const int kFacilityChapter8 = 107;
const int kFacilityChapter9 = 108;
const int kFacilityChapter10 = 109;
const int kFacilityMansion = 110;
const int kFacilityLastChapter = 111;
const int kFacilityCleared = 99;
// The town's places that open for one visit, in the tavern's stead, as the story goes on.
const int kFacilityTavern = 18;
const int kFacilitySquare = 19;
const int kFacilityWatchtower = 21;
const int kFacilityOldWell = 22;
const int kFacilityGraveyard = 23;
const int kFacilityCityGate = 25;
const int kFacilityChapel = 2;
const int kFacilityArena = 50;
const int kFacilityErneHome = 56;  // エルネ's side story, opened when she joins

// Scene banks: one per chapter (the first chapter's is 6); scene 1 of a bank closes its chapter.
const int kChapterSceneBankFirst = 6;
inline int ChapterSceneBank(int chapter) { return kChapterSceneBankFirst + chapter - 1; }
const int kChapterClosingScene = 1;

// Saved marks: floor states of map 0, which no floor ever places. State k's done word is 1 once
// chapter k's opening scene has been told (so that a second entry goes straight down).
const int kMarksMap = 0;

// The companions.
const int kUnitPico = 5;
const int kUnitErne = 31;
const int kUnitGold = 2;
const int kUnitCecilia = 1;

// The floor guardians: the bosses of their floors, and the story's own guardians that are met
// as monsters of the labyrinth (content/units.cpp, BuildGuardians).
const int kUnitCentipede = 112;
const int kUnitOldTree = 141;
const int kUnitColossus = 142;
const int kUnitBoneDragon = 143;
const int kUnitGrudgeGhost = 150;     // the sister's camp
const int kUnitWailingGhost = 151;
const int kUnitAbyssDemon = 152;      // the deep's gate
const int kUnitFireImp = 153;
const int kUnitLostShade = 154;       // the great stairs
const int kUnitShadowChaser = 155;
const int kUnitRovingShade = 156;
const int kUnitAbyssChaser = 157;     // the shifting hall
const int kUnitDemonGeneral = 137;    // the mansion's gate
const int kUnitMansionGeneral = 158;  // the sister's mirror
const int kUnitMansionShade = 159;
const int kUnitSealedKing = 138;
const int kUnitKnight = 11;        // ガルヴァン; rises as 不屈の騎士 (12) when he falls
const int kUnitBandit = 110;
const int kUnitBanditGuard = 115;

// Floor-state indices of the guardians and the story's people on their maps.
const int kStateBanditGuard = 4;   // on 地下1階, with the two bandits beside him
const int kStateBanditLeft = 5;
const int kStateBanditRight = 6;
const int kStatePicoCage = 1;      // on 地下2階
const int kStateCentipede = 2;     // on 地下2階
const int kStateFallenRock = 2;    // on 地下3階: the stairs down, blocked until chapter 3
const int kStateStairsToGrove = 3; // on 地下3階: the same stairs, cleared
const int kStateOldTree = 2;       // on 地下4階
const int kStateColossus = 2;      // on 地下10階
const int kStateSleepingGold = 3;  // on 地下10階
// The halls of the deep (maps 32..37) keep floor states 0..2 for the sister's trail, which
// moves from hall to hall as the party comes and goes: 0 her mark on a waystone, 1 something
// she dropped, 2 her mirage.
const int kStateFootprints = 0;
const int kStateDropped = 1;
const int kStateMirage = 2;
const int kStateBoneDragon = 5;    // on 地下24階
const int kStateGrudgeGhost = 3;   // on 地下27階
const int kStateVanguard = 3;      // on 地下31階
const int kStateDeepGuardian = 3;  // the guardian of 地下35階, 地下40階 and 地下44階
const int kStateMansionGuardian = 0;  // ヴォルグラス at the mirror, on the mansion's upper floor
const int kStateKing = 0;          // on 封印の間

// A circle that asks, then takes the party back up to the great hall under the town.
EventRecord HomeCircle(Place at);

// The level someone on the way names for a guardian ahead, and says is the party's mean: a party
// of the road's make-up whose members stand at it on average (the levels the camp menu shows)
// wins the fight more often than not; the pace of the story brings a party there, and a short
// stay on the floor makes up for a road that brought less. The guardian's floor, the level, and
// the message that says it (spoken by someone beside the shortest road to the guardian).
struct NamedLevel {
    int nMap;
    int nLevel;
    int nMessage;
};
inline constexpr NamedLevel kNamedLevels[] = {
    {kMapB1, 5, 418},           // the bandits: the beaten adventurer (and リゼル, 409)
    {kMapB2, 7, 580},           // the centipede: the knight on his rounds
    {kMapGrove, 13, 581},       // the old tree: the adventurer lost in the mist
    {kMapWorks, 16, 582},       // the colossus: the adventurer it beat, by the lift
    {kMapCryptWay, 26, 583},    // the bone dragon: the crypt's keeper
    {kMapCamp, 29, 584},        // the camp's ghosts: the fae child
    {kMapDeepGate, 32, 585},    // the vanguard: the wounded scout
    {kMapGreatStairs, 34, 586}, // the shades of the great stairs: their keeper
    {kMapShiftingWay, 36, 587}, // the abyss chaser: the adventurer lost on the shifting floor
    {kMapMansionGate, 38, 588}, // the general at the gate: the old knight
    {kMapMansion2, 42, 589},    // the general at the mirror: the mansion's merchant
    {kMapSealedThrone, 44, 590},  // the sealed king: the words carved before his throne
    {42, 44, 591},              // 星影の番人: the townswoman's echo (王の中の王への道)
    {43, 46, 592},              // ヴォルグラスの残響: the tomb keeper's echo
    {44, 48, 593},              // 王の中の王: the king's knight's echo
};
// The level named for the guardian of a map, 0 when nobody names one.
int NamedLevelOf(int map);
// The line with the level in full-width digits where "％" stands (CP932).
std::string WithNamedLevel(const std::string& line, int level);
// A talker's message: the speaker's name, then two lines, the level of the message's entry in
// kNamedLevels written where "％" stands.
void WriteNamedLevelMessage(ContentSet& set, int message, const char* speaker, const char* line1, const char* line2);

