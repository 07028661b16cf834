// The settings file "Vrax.ini" in the working directory: three volumes and the auto-message
// option.
#pragma once

extern char g_iniPath[255];
extern int g_nMusicMidVolume;  // MIDI music, 0..255
extern int g_nMusicMp3Volume;  // MP3 music
extern int g_nSoundVolume;     // sound effects
extern int g_nAutoMessage;

void InitSettings();
// Builds g_iniPath from a working directory; a path that does not fit leaves it empty, and
// the settings then stay at their defaults and are never written.
void BuildIniPath(const char* workingDirectory);
void LoadSettings();
void SaveSettings();
