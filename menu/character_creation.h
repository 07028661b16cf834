// Character creation: the player makes one extra adventurer at the guild, step by step: a face,
// a race, a name, a job (an epithet), the roll of four point pools and their allocation on four
// pages, and a last confirmation that registers the adventurer in the first free roster slot.
// Every step writes straight into the hero template (unit definition 80), which is copied into
// the roster at the end. Cancel walks back one step; from the first step it returns to the
// scenario hub, which opens this screen.
#pragma once

const int kCreationNameBytes = 20;  // the name field holds 20 bytes and its end mark
const int kCreationJobBytes = 16;
const int kCreationEntryBytes = 256;
const int kCreationConfirmMessage = 288;   // "これでよろしいですか？"
const int kCreationRegisterMessage = 287;  // registered once and for good: go on?
const int kCreationRaceRows = 6;

// Steps of g_nCreationState.
enum CreationStep {
    kCreationStart = 0,
    kCreationFadeIn = 1,
    kCreationAppearance = 2,
    kCreationRace = 3,
    kCreationName = 4,
    kCreationJob = 5,
    kCreationRoll = 7,
    kCreationStatusPage = 8,
    kCreationGrowthPage = 9,
    kCreationAttributePage = 10,
    kCreationSkillPage = 11,
    kCreationConfirm = 12,
};

// Sub-states of a step: 0 entering, 1 input, then 2 and 3 as each step uses them.
enum CreationSub {
    kCreationSubEnter = 0,
    kCreationSubInput = 1,
    kCreationSubAnswer = 2,  // text steps: the typed text is being confirmed; roll: standing still
    kCreationSubDone = 3,
};

// ---- Character creation state ---------------------------------------------------------------
extern int g_nCreationState;     // the step
extern int g_nCreationSubState;
extern int g_nCreationAppearance;  // 0..3, kept between visits
extern int g_nCreationRace;        // 0..5, kept between visits
extern int g_nCreationTextInput;   // the text entry of the name or job step, -1 none
extern char g_creationEntryText[kCreationEntryBytes];

// Step 0, no text entry (one left open is released), the cursors and pools at their first
// values. The hero template keeps what the last creation wrote.
void ResetCharacterCreationState();

void UpdateCharacterCreation();
void DrawCharacterCreation();

// Whether a created adventurer could join: a roster slot holds nobody (no unit id, not present).
bool HasFreeRosterSlot();
