// 王の中の王への道: the free scenario that the sealed king's crest opens, its three halls below
// the sealed throne, and the endings that the king of kings' fall gives (B, or the true ending
// once every shifting floor is walked and the three strangers are laid to rest).
#pragma once

#include "content/chapters.h"
#include "content/content_set.h"

const int kFacilityKingsRoad = 60;
const int kUnitKingOfKings = 144;

// The road's scene bank and its scenes.
const int kKingsRoadSceneBank = kChapterSceneBankFirst + 12;  // after 終章's
const int kSceneEndingB = 1;
const int kSceneTrueEnding = 2;       // the king's last words
const int kSceneTrueEndingTown = 3;   // the sister and the hero, the town; then the staff roll

// Floor states of the road's halls.
const int kStateRoadGuardian = 3;     // the starlit gallery and the tomb: the guardian of the way down
const int kStateKingOfKings = 0;      // on the throne
// Marks kept as floor states that no hall places: the road's opening told (map 42), and the
// true ending reached, read by the closing scene (map 44, see content/story_content.h).
const int kMarkRoadTold = 14;

// The road: its opening on the hub, its halls and talk, the endings (messages 330..359,
// 560..579, 1600..1624).
void BuildKingsRoad(ContentSet& set);
