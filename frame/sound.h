// Sound-effect and music tables: loading, playback and volumes.
#pragma once

#include "frame/sound_files.h"

// Kit handles by id; 0 = never loaded, -1 = the load failed. Either plays nothing.
extern int g_seHandles[kSeCount];
extern int g_mp3Handles[kMp3Count];
extern int g_midiHandles[kMidiCount];

void PlaySe(int seId);                    // once, from the start
void PlayMp3(int mp3Id);                  // looping
void PlayMp3Ex(int mp3Id, int playType);  // 1 once, 3 loop
void PlayMidi(int midiId);                // looping; replaces the MIDI track that plays
void PlayMidiEx(int midiId, int playType);
// Stops the first playing track scanning ids 0..89 (at one id, MIDI before MP3).
void StopMusic();
// Stop every playing MP3 (MIDI) track; the highest id stopped, or -1.
int StopAllMp3();
int StopAllMidi();
void SetMp3Volume(int volume);
void SetSeVolume(int volume);
void ApplyVolumes();

void LoadMp3Music();
void LoadMidiMusic();
void LoadBattleMidi();
void LoadSoundEffects();
// Called each frame while the screen goes to a battle: the tunes played once when a battle is won
// are decoded in the background, so that the battle's end does not wait for them.
void PrepareBattleSounds();
