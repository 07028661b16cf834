// The camp menu: the party at a glance (faces, levels, HP, SP and EXP gauges, ailments), the
// gold, Skill Points, play time and defeated enemies, and eight entries: items, equipment,
// members, formation, the input mode, volumes, help and the way back to the title. Opened with
// cancel from the dungeon, the town select and the scenario hub; cancel returns there.
#pragma once

#include "data/unit.h"
#include "frame/sheet_regions.h"

const int kCampEntryCount = 8;
const int kCampLastEntry = 7;  // the highest cursor value
const int kCampGaugeHp = 0;
const int kCampGaugeSp = 1;
const int kCampGaugeExp = 2;
const int kCampHpGaugeLength = 60;
const int kCampSpGaugeLength = 52;
const int kCampExpGaugeLength = 156;
const int kTitleQuestionMessage = 285;  // "return to the title?"

enum CampMenuState {
    kCampEnter = 0,
    kCampMenu = 1,
    kCampTitleQuestion = 100,
};

// The entries, by cursor value.
enum CampEntry {
    kCampItems = 0,
    kCampEquipment = 1,
    kCampMembers = 2,
    kCampFormation = 3,
    kCampInputMode = 4,
    kCampVolume = 5,
    kCampHelp = 6,
    kCampTitle = 7,
};

// ---- Camp menu state --------------------------------------------------------------------------
extern int g_nCampMenuState;
extern int g_nCampMenuCursor;  // 0..7, kept between visits
// Bar widths of every present roster member, written on entry: [slot][HP, SP, EXP].
extern int g_campGauges[kRosterCount][3];
// Where the menu was opened from; tested in this order when it is left.
extern int g_nFromDungeon;      // the dungeon and scripts; the save screen reads it too
extern int g_nFromTownSelect;
extern int g_nFromHub;
// 1 while the options screen or help runs from this menu (they return here).
extern int g_nFromCampMenu;
// The tracks that played when options or help was opened, restarted on return; -1 none.
extern int g_nSavedMidi;
extern int g_nSavedMp3;

extern const char* const g_campEntryLabels[kCampEntryCount];
extern const char* const g_campStatusLabels[8];


// State 0, cursor 0, no gauges, no came-from flag, no remembered track.
void ResetCampMenuState();

// The screen an entry leads to; kScreenNone for the entries that stay in the menu.
int CampEntryScreen(int entry);

void UpdateCampMenu();
void DrawCampMenu();

// The editable portrait that replaces a roster member's face, or -1: for units 80..99 whose
// picture (g_facePictures[id - 80]) is loaded.
int GetPortraitIndex(int slot);
// Draws the 64x64 portrait picture n at logical (x, y); the caller checks n.
void DrawPortrait(int n, int x, int y);
// Roster member slot's face (its portrait when it has one) at half size, 32x32 at logical (x, y).
void DrawHalfSizeFace(int slot, int x, int y);
// A gauge's fill, a region whose right edge is cut at `width`; nothing for width 0 or 1.
void DrawGaugeFill(int x, int y, const SheetRegion& fill, int width);
