// The weapon mode of the status screen, opened from the weapon slot of the 装備 tab: the weapon's
// numbers and proficiency pips, raising the proficiency with a 秘伝の書, and developing the
// weapon into one of up to four improved forms for gold and, mostly, a material. Each action
// asks first and ends after a short wait with its sounds.
#pragma once

// Values of g_nWeaponState.
enum WeaponModeState {
    kWeaponEnter = 0,
    kWeaponBrowse = 1,
    kWeaponMessage = 2,
    kWeaponStudy = 3,     // the proficiency question and its wait
    kWeaponDevelop = 4,   // the development question and its wait
};

const int kWeaponTargets = 4;
const int kWeaponPips = 16;
const int kWeaponWaitEnd = 180;        // both waits end when the counter passes this
const int kWeaponStudyQuestion = 299;
const int kWeaponDevelopQuestion = 297;
const int kWeaponMessageSize = 61;

// ---- Weapon mode state ------------------------------------------------------------------------
extern int g_nWeaponState;
extern int g_nWeaponOnProficiencyRow;   // 1 on the proficiency row, 0 on a target
extern int g_nWeaponTarget;             // 0..3, kept between visits
extern char g_szWeaponMessage[kWeaponMessageSize];
void ResetWeaponModeState();

// 1 when b > a.
int IsSecondGreater(int a, int b);
// The red part of a weapon number's colour on row 0..4: 0 (cyan) when the weapon has a level
// and that row grows with it, else 255 (white).
int GetWeaponStatColor(int row);

// Status state 30.
void UpdateWeaponMode();
void DrawWeaponPanel();
