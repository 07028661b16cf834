// Named words for writing event scripts, so that a script reads as a list of steps:
//
//   SetScript(record, {kMessage, 120, 121, kMessageEnd,
//                      kIfHasItem, 600, kMessage, 122, kMessageEnd, kEnd, 0,
//                      kLabelIfHasItem, kMessage, 123, kMessageEnd, kEnd, 0});
#pragma once

#include <initializer_list>

struct EventRecord;

enum ScriptWord : int {
    // Message steps: the window shows the ids up to kMessageEnd.
    kMessage = -1,
    kChoice2 = -8,             // message id, then kChoiceFirst ..., kChoiceSecond ...
    kChoice3 = -9,             // ... and kChoiceThird ...
    kMessageEnd = -99,
    kChoiceFirst = -10,
    kChoiceSecond = -11,
    kChoiceThird = -12,

    // Control.
    kSound = -30,              // se: played before the next command, in the same frame
    kEnd = -999,               // k: where a scene returns (1, 2 hub lists; 10 hub; else town)
    kStaffRoll = -9999,
    kLeave = -2,               // screen, a, b, c
    kContinue = -16,           // sel, a, b
    kContinueScene = -4,       //   sel: scene event [a][b]
    kContinueObject = -1,      //   sel: object bank record [a][b] (or live slot b >= 50)

    // Conditions and their labels.
    kIfSavedDone = -80,        // map, object, v: jump when the floor state's done == v
    kLabelIfSavedDone = -81,
    kIfSavedPresent = -90,     // map, object, v (0 removed, 1 present)
    kLabelIfSavedPresent = -91,
    kIfHasItem = -10080,       // item
    kLabelIfHasItem = -10081,
    kIfCondition = -40000,     // kind, a, b, c, d
    kLabelIfCondition = -40001,
    kConditionRosterHas = 7,
    kConditionAllFloors = 10000,
    kConditionAllFloorsAndStrangers = 10001,

    // World state.
    kSetState = -51,           // map, object, word, value, kind
    kStateDone = 1,
    kStateHide = 2,
    kStateShow = 3,
    kStateWalkOnto = 4,
    kStateScriptWord = 5,
    kStateLiveObject = 100,
    kStateSceneWord = 0,
    kProgressWord = -6,        // sel, i, v
    kProgressFacility = -4,
    kProgressWordsB = -1,
    kProgressWordsA = -2,
    kProgressScriptFlag = -3,
    kRemoveObject = -13,
    kLeaveGenerated = -701,
    kGoldBoxTaken = -702,
    kEncountersOff = -10050,
    kBonusFacility = -140,     // v, m, four reserved words
    kStampTime = -800,         // n
    kSavePoint = -500,
    kMissionClear = -700,
    kFloorSelect = -750,       // 10000 + dungeon
    kOpenShop = -790,          // shop
    kStepCountTalk = -10000,
    kMoveRoamer = -10001,

    // Party, items and battles.
    kGiveItem = -3,            // item, then the failure block -1, 48, -99, -999
    kGiveItemOnce = -4,
    kTakeItem = -1003,
    kLockedChest = -104,
    kJoin = -7,                // template, four reserved words
    kMembersLeave = -10007,
    kMembersReturn = -10077,
    kReturnOrJoin = -10777,
    kRaiseStat = -10700,
    kHealParty = -70,
    kTrapPopup = -21,
    kBattle = -5,
    kFloorBattle = -10004,
    kBattleOptions = -10005,

    // Staging.
    kWait = -31,               // frames
    kPlayMidi = -32,           // track, m
    kStopMusic = -33,          // m
    kPlayMp3 = -34,            // track, m
    kStopSound = -29,          // se
    kBackground = -15,         // y, m
    kBackgroundHigh = -115,
    kDestinationMenu = -50,
    kDarken = -150,
    kBrighten = -151,
    kCrossFade = -160,
    kQuake = -170,
    kEffectAnimation = -180,
    kOverlayPicture = -190,
    kFlashes = -200,
    kTimedSounds = -130,
    kHits = -230,
    kNameEntry = -600,         // message; jumps to kLabelNameEntry on a match
    kLabelNameEntry = -601,
    kEvaluation = -20000,
    kRoulette = -30000,
};

// Writes the words into page 0 of the record's script; the rest of the script becomes 0.
// Returns false (and writes only the first 75 words) when the words do not fit the page.
bool SetScript(EventRecord& record, std::initializer_list<int> words);
