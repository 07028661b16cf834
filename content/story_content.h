// Ids of the story content that the game's code and tests refer to.
#pragma once

const int kOpeningSceneBank = 0;
const int kOpeningSceneIndex = 1;
const int kOpeningChoiceMessage = 11;
// Facilities the opening opens: the first chapter of the main story and the town's way back
// to the hub.
const int kFacilityFirstChapter = 100;
const int kFacilityTownReturn = 199;
// The first chapter ends with its bandits beaten: the chapel and the second chapter open.
const int kFacilityChapel = 2;
const int kFacilitySecondChapter = 101;
const int kFirstChapterSceneBank = 6;
const int kFirstChapterClosingScene = 9;
// The end word of a scene that returns to the hub's main-story list.
const int kReturnMainStory = 1;
// The end of the story: its last scene runs the staff roll, which leads into the closing scene.
const int kClosingSceneBank = 5;
const int kLastSceneIndex = 9;
const int kClosingSceneIndex = 10;
