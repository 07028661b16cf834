/*
 * Lets the player set three volumes from a small menu, hearing each change as it is made.
 * UpdateOptions either runs the menu or calls all three editors, of which only the one the menu
 * has started does anything. The editors share RunEditor, which works through the pointers in
 * kEditors, so a new volume goes straight into its global variable. Leaving the screen saves the
 * settings and returns to the title or the camp menu.
 */
#include "menu/options_screen.h"

#include <cstdio>

#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/settings.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "platform/kit.h"

int g_nOptionsState = kOptionsEnter;
int g_nOptionsCursor = kOptionsMidiRow;
int g_nEditMidiState = kEditorIdle;
int g_nEditMp3State = kEditorIdle;
int g_nEditSoundState = kEditorIdle;

const char g_optionsRows[kOptionsRowCount][41] = {
    "音楽の音量変更(.mid)",
    "音楽の音量変更(.mp3)",
    "効果音の音量変更(.wav)",
    "戻る",
};

namespace {

const int kRowX = 8, kRowY = 8, kRowStep = 14;
const int kValueX = 64, kValueY = 112, kHelpY = 126;
const int kVolumePanelX = 56, kVolumePanelY = 104;

// One volume editor: its state word, its value, how a new value is heard, its sample.
struct VolumeEditor {
    int* state;
    int* volume;
    void (*apply)(int volume);
    void (*startSample)();
    // Used as the snprintf format itself, so it must hold exactly one integer field.
    const char* label;  // the value line, with the volume
};

void ApplyMidiVolume(int volume) { KitSetMusicVolume(volume); }
void StartMidiSample() { PlayMidi(kMidiOptionsSample); }
void StartMp3Sample() { PlayMp3(kMp3OptionsSample); }
// RunEditor calls the sample function without a null test, so an editor with nothing to play still
// needs one.
void NoSample() {}

// EditMidiVolume, EditMp3Volume and EditSoundVolume pick their row by index, so the order matters.
const VolumeEditor kEditors[] = {
    {&g_nEditMidiState, &g_nMusicMidVolume, ApplyMidiVolume, StartMidiSample, "音楽(mid)の音量　%3d"},
    {&g_nEditMp3State, &g_nMusicMp3Volume, SetMp3Volume, StartMp3Sample, "音楽(mp3)の音量　%3d"},
    {&g_nEditSoundState, &g_nSoundVolume, SetSeVolume, NoSample, "効果音の音量　%3d"},
};

void RunEditor(const VolumeEditor& e) {
    // Starting takes a step of its own, so the press that opened the editor is not read again as
    // the one that closes it.
    if (*e.state == kEditorStarting) {
        e.startSample();
        *e.state = kEditorEditing;
        return;
    }
    if (*e.state != kEditorEditing) return;
    int volume = MoveValueUpDown(*e.volume, 0, kVolumeMax, kSeTick);
    // Takes the value already moved by up and down, so both kinds of step end in one result.
    volume = StepVolume(g_nDirection, volume);
    *e.volume = volume;
    // Applied on every step, changed or not, so the playing sample follows the value at once.
    e.apply(volume);
    // Both buttons keep the new volume; the old one is not stored anywhere to go back to.
    if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
        *e.state = kEditorIdle;
        g_nOptionsState = kOptionsMenu;
        StopMusic();
        PlaySe(kSeDecide);
    }
}

void Leave() {
    StopMusic();
    PlaySe(kSeCancel);
    // Makes the next visit begin with the entry step and its fade.
    g_nOptionsState = kOptionsEnter;
    SaveSettings();
    // The came-from flag is the camp menu's to clear.
    FadeToScreen(kScreenOptions, g_nFromCampMenu == 0 ? kScreenTitleMenu : kScreenCampMenu);
}

void UpdateMenu() {
    g_nOptionsCursor = MoveCursorVertical(g_nOptionsCursor, kOptionsMidiRow, kOptionsBackRow, kSeTick);
    const bool decide = g_nButtonPressed[kButtonDecide] != 0;
    if (g_nButtonPressed[kButtonCancel] || (decide && g_nOptionsCursor == kOptionsBackRow)) {
        Leave();
        return;
    }
    if (!decide) return;
    PlaySe(kSeDecide);
    // This state and one editor's starting state are set together; with every editor idle, nothing
    // would lead back to the menu.
    g_nOptionsState = kOptionsEditing;
    switch (g_nOptionsCursor) {
        case kOptionsMidiRow:
            g_nEditMidiState = kEditorStarting;
            StopMusic();
            break;
        case kOptionsMp3Row: g_nEditMp3State = kEditorStarting; break;
        case kOptionsSoundRow: g_nEditSoundState = kEditorStarting; break;
        default: break;
    }
}

void DrawShadowed(int x, int y, const char* text, int r, int g, int b) {
    DrawShadowedText(g_nFont10b, x, y, text, r, g, b);
}

}  // namespace

void ResetOptionsState() {
    g_nOptionsState = kOptionsEnter;
    g_nOptionsCursor = kOptionsMidiRow;
    g_nEditMidiState = g_nEditMp3State = g_nEditSoundState = kEditorIdle;
}

int StepVolume(int direction, int volume) {
    if (IsDirRight(direction)) {
        // Compared before adding, so a volume less than one coarse step below the maximum lands
        // exactly on it. Left does the same towards 0, and the sound plays even at the limit.
        volume = volume > kVolumeMax - kVolumeCoarseStep ? kVolumeMax : volume + kVolumeCoarseStep;
        PlaySe(kSeCursor);
    } else if (IsDirLeft(direction)) {
        volume = volume < kVolumeCoarseStep ? 0 : volume - kVolumeCoarseStep;
        PlaySe(kSeCursor);
    }
    return volume;
}

void EditMidiVolume() { RunEditor(kEditors[0]); }
void EditMp3Volume() { RunEditor(kEditors[1]); }
void EditSoundVolume() { RunEditor(kEditors[2]); }

void UpdateOptions() {
    // Does not return after entering: the fade test just below ends this same call.
    if (g_nOptionsState == kOptionsEnter) {
        g_nOptionsState = kOptionsMenu;
        g_nFadeInRequest = 1;
        StopMusic();
    }
    if (g_nFadeInRequest == 1) return;
    switch (g_nOptionsState) {
        case kOptionsMenu:
            UpdateMenu();
            break;
        case kOptionsEditing:
            EditMidiVolume();
            EditMp3Volume();
            EditSoundVolume();
            break;
        default:
            break;
    }
}

void DrawOptions() {
    if (g_nOptionsState == kOptionsMenu) {
        DrawRegionBlend(2, 2, kRegionListPanelFill, 1, 128);
        DrawRegion(2, 2, kRegionListPanelFrame);
        // The cursor row differs only in its red part, which GetSelectColor supplies.
        for (int i = 0; i < kOptionsRowCount; ++i)
            DrawShadowed(kRowX, kRowY + kRowStep * i, g_optionsRows[i], GetSelectColor(i, g_nOptionsCursor), 255, 255);
        return;
    }
    if (g_nOptionsState != kOptionsEditing) return;
    for (const VolumeEditor& e : kEditors) {
        // An editor still starting draws nothing; its panel appears once the sample has been
        // started.
        if (*e.state != kEditorEditing) continue;
        DrawRegionBlend(kVolumePanelX, kVolumePanelY, kRegionVolumePanelFill, 1, 128);
        DrawRegion(kVolumePanelX, kVolumePanelY, kRegionVolumePanelFrame);
        char line[48];
        std::snprintf(line, sizeof line, e.label, *e.volume);
        DrawShadowed(kValueX, kValueY, line, 255, 255, 255);
        DrawShadowed(kValueX, kHelpY, "0～255の値で設定（↑↓←→で変更）", 255, 255, 255);
    }
}
