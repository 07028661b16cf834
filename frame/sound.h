// Sound-effect and music tables: loading, playback and volumes.
#pragma once

void PlaySe(int seId);
void StopMusic();
void LoadMp3Music();
void LoadMidiMusic();
void LoadSoundEffects();
void ApplyVolumes();
