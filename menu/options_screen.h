// The options screen, opened from the title menu and from the camp menu's volume entry: the
// volumes of MIDI music, MP3 music and sound effects, each 0..255, edited with a sample playing
// and heard at once. Leaving writes them to the settings file and returns where it came from.
#pragma once

enum OptionsState { kOptionsEnter = 0, kOptionsMenu = 1, kOptionsEditing = 2 };
enum VolumeEditorState { kEditorIdle = 0, kEditorStarting = 1, kEditorEditing = 2 };
enum OptionsRow { kOptionsMidiRow = 0, kOptionsMp3Row = 1, kOptionsSoundRow = 2, kOptionsBackRow = 3 };
const int kOptionsRowCount = 4;
const int kVolumeMax = 255;
const int kVolumeCoarseStep = 15;

// ---- Options screen state ---------------------------------------------------------------------
extern int g_nOptionsState;   // OptionsState
extern int g_nOptionsCursor;  // OptionsRow
// Each editor's own state (VolumeEditorState); only one is ever out of idle.
extern int g_nEditMidiState;
extern int g_nEditMp3State;
extern int g_nEditSoundState;
extern const char g_optionsRows[kOptionsRowCount][41];

void ResetOptionsState();

void UpdateOptions();
void DrawOptions();
// One frame of each editor; each acts only in its own states.
void EditMidiVolume();
void EditMp3Volume();
void EditSoundVolume();
// The coarse step of a left or right digit (7/4/1 down by 15, 9/6/3 up by 15, to the ends of
// 0..255), with the cursor sound even at an end; other directions change nothing.
int StepVolume(int direction, int volume);
