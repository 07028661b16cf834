// The sound tables. Loading walks through its progress values with a loading frame after
// each step; the files themselves come with the sound material.
#include "frame/sound.h"

#include "frame/startup.h"

namespace {

void StepProgress(const int* values, int count) {
    for (int i = 0; i < count; ++i) {
        g_nLoadProgress = values[i];
        DrawLoadingFrame();
    }
}

}  // namespace

void PlaySe(int) {}
void StopMusic() {}

void LoadMp3Music() {
    static const int kSteps[] = {10, 20, 30, 36, 37, 38, 39, 40};
    StepProgress(kSteps, 8);
}

void LoadMidiMusic() {
    static const int kSteps[] = {41, 42, 45, 46, 47};
    StepProgress(kSteps, 5);
}

void LoadSoundEffects() {
    static int steps[19];
    for (int i = 0; i < 19; ++i) steps[i] = 52 + 2 * i;
    StepProgress(steps, 19);
}

void ApplyVolumes() {}
