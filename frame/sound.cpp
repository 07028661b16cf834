// The sound tables. Each loader loads its files in a fixed order, raising the loading
// progress with a loading frame between groups of files.
#include "frame/sound.h"

#include "frame/settings.h"
#include "frame/startup.h"
#include "platform/kit.h"

// The three handle tables are indexed by sound id and start as zeros; an id whose path lookup
// gives null keeps the value it had.
int g_seHandles[kSeCount];
int g_mp3Handles[kMp3Count];
int g_midiHandles[kMidiCount];

namespace {

bool ValidId(int id, int count) { return id >= 0 && id < count; }

void Progress(int value) {
    // The value is stored before the frame is drawn, so that the frame can show the new progress.
    g_nLoadProgress = value;
    DrawLoadingFrame();
}

// Both ends are included, so a single track is loaded by passing its id twice.
void LoadMp3Range(int first, int last) {
    for (int id = first; id <= last; ++id) {
        const char* path = Mp3FilePath(id);
        if (path) g_mp3Handles[id] = KitLoadSound(path, 3, -1);
    }
}

void LoadMidiRange(int first, int last) {
    for (int id = first; id <= last; ++id) {
        const char* path = MidiFilePath(id);
        if (path) g_midiHandles[id] = KitLoadMusic(path);
    }
}

}  // namespace

void PlaySe(int seId) {
    // An id outside the table is ignored silently, which lets callers pass -1 for no sound.
    if (!ValidId(seId, kSeCount)) return;
    KitPlaySound(g_seHandles[seId], 1, 1);
}

void PlayMp3(int mp3Id) { PlayMp3Ex(mp3Id, 3); }

void PlayMp3Ex(int mp3Id, int playType) {
    if (!ValidId(mp3Id, kMp3Count)) return;
    KitPlaySound(g_mp3Handles[mp3Id], playType, 1);
}

void PlayMidi(int midiId) { PlayMidiEx(midiId, 3); }

void PlayMidiEx(int midiId, int playType) {
    if (!ValidId(midiId, kMidiCount)) return;
    KitPlayMusic(g_midiHandles[midiId], playType);
}

// Stops at most one track, the first found playing: lower ids come first, and at the same id MIDI
// is checked before MP3.
void StopMusic() {
    for (int id = 0; id < kMidiCount && id < kMp3Count; ++id) {
        if (KitIsMusicPlaying(g_midiHandles[id]) == 1) {
            KitStopMusic();
            return;
        }
        if (KitIsSoundPlaying(g_mp3Handles[id]) == 1) {
            KitStopSound(g_mp3Handles[id]);
            return;
        }
    }
}

// Returns the highest id that was playing, or -1 if none was, so a caller can tell which track was
// stopped.
int StopAllMp3() {
    int last = -1;
    for (int id = 0; id < kMp3Count; ++id) {
        if (KitIsSoundPlaying(g_mp3Handles[id]) == 1) {
            KitStopSound(g_mp3Handles[id]);
            last = id;
        }
    }
    return last;
}

int StopAllMidi() {
    int last = -1;
    for (int id = 0; id < kMidiCount; ++id) {
        if (KitIsMusicPlaying(g_midiHandles[id]) == 1) {
            KitStopMusic();
            last = id;
        }
    }
    return last;
}

void SetMp3Volume(int volume) {
    for (int id = 0; id < kMp3Count; ++id) KitSetSoundVolume(volume, g_mp3Handles[id]);
}

void SetSeVolume(int volume) {
    for (int id = 0; id < kSeCount; ++id) KitSetSoundVolume(volume, g_seHandles[id]);
}

// The sound volumes are set handle by handle with the handles held now, so sounds loaded later are
// not covered by this call.
void ApplyVolumes() {
    KitSetMusicVolume(g_nMusicMidVolume);
    SetMp3Volume(g_nMusicMp3Volume);
    SetSeVolume(g_nSoundVolume);
}

void LoadMp3Music() {
    // 32 tracks, four per step: 0, 4..23, 70, 80..89.
    static const int kLoaded[] = {0,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                  19, 20, 21, 22, 23, 70, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89};
    static const int kSteps[] = {10, 20, 30, 36, 37, 38, 39, 40};
    for (int step = 0; step < 8; ++step) {
        for (int i = 0; i < 4; ++i) {
            // Step 1, for example, reads entries 4 to 7, which are tracks 7 to 10, and then shows
            // progress 20.
            int id = kLoaded[step * 4 + i];
            LoadMp3Range(id, id);
        }
        Progress(kSteps[step]);
    }
}

void LoadBattleMidi() { LoadMidiRange(40, 56); }

void LoadMidiMusic() {
    LoadMidiRange(5, 22);
    Progress(41);
    LoadMidiRange(23, 39);
    Progress(42);
    // Ids 40 to 56 continue straight after the range above.
    LoadBattleMidi();
    Progress(45);
    LoadMidiRange(70, 81);
    Progress(46);
    LoadMidiRange(85, 86);
    Progress(47);
}

void LoadSoundEffects() {
    // 19 groups of about ten ids, progress 52, 54, ... 88.
    for (int step = 0; step < 19; ++step) {
        // Each group ends where the next begins, so no id is skipped or loaded twice, and the last
        // group ends at kSeCount. With 195 ids, step 0 would take 0 to 9 and step 3 would take 30
        // to 40, the division spreading the remainder.
        int first = step * kSeCount / 19;
        int last = (step + 1) * kSeCount / 19;
        for (int id = first; id < last; ++id) {
            const char* path = SeFilePath(id);
            if (path) g_seHandles[id] = KitLoadSound(path, 3, -1);
        }
        Progress(52 + 2 * step);
    }
}

void PrepareBattleSounds() {
    // Uses the stored handles directly, so both tracks must have been loaded before this runs.
    for (int id : {kMp3Victory, kMp3ChaserVictory}) KitPrepareSound(g_mp3Handles[id]);
}
