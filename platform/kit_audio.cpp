// Sound and music: not built yet. Handles are never handed out, so the game is silent.
#include "platform/kit_internal.h"

void KitAudioInit() {}
void KitAudioShutdown() {}
int KitLoadSound(const char*, int, int) { return -1; }
int KitPlaySound(int, int, int) { return -1; }
int KitStopSound(int) { return -1; }
int KitIsSoundPlaying(int) { return -1; }
int KitSetSoundVolume(int, int) { return -1; }
void KitDeleteAllSounds(int) {}
void KitSetMidiMode(int) {}
int KitLoadMusic(const char*) { return -1; }
int KitPlayMusic(int, int) { return -1; }
int KitStopMusic() { return -1; }
int KitIsMusicPlaying(int) { return -1; }
void KitSetMusicVolume(int) {}
void KitDeleteAllMusic() {}
