// Ids of the story content that the game's code and tests refer to.
#pragma once

#include "frame/sheet_regions.h"

const int kOpeningSceneBank = 0;
const int kOpeningSceneIndex = 1;
const int kOpeningChoiceMessage = 11;
// Facilities the opening opens: the first chapter of the main story and the town's way back
// to the hub.
const int kFacilityFirstChapter = 100;
const int kFacilityTownReturn = 199;
// The end word of a scene that returns to the hub's main-story list.
const int kReturnMainStory = 1;
// The end of the story: its last scene runs the staff roll, which leads into the closing scene.
const int kClosingSceneBank = 5;
const int kLastSceneIndex = 9;
const int kClosingSceneIndex = 10;
// The true ending's mark: a floor state of the king of kings' hall that no hall places, done once
// the true ending has been told. The closing scene dates the true ending only then.
const int kTrueEndingMarkMap = 44;
const int kTrueEndingMark = 14;
// Portraits of the story's messages: cells of the face sheet, one row per speaker (the message's
// face y), one column per expression (its face x); kNoFace for a message without portraits.
const int kFaceHero = 0, kFaceRizel = 64, kFaceGalvan = 128;
const int kCalm = 0, kStrong = 64;
const int kNoFace = -1;
// ミレイユ at the guild's desk: her row and her three expressions.
const int kFaceMireille = kRegionReceptionistFace.rect.top;
const int kMireilleSmiling = 0, kMireilleCalm = 64, kMireilleWorried = 128;
