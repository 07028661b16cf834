// The sound file table. Effects with names of their own keep them; the others are numbered
// inside the folder of the kit they come from ("pico" menu blips, "kobo" battle and field
// effects). "MP3" and MIDI tracks are numbered by id.
#include "frame/sound_files.h"

#include <cstdio>

namespace {

struct NamedSe {
    int id;
    const char* file;
};

const NamedSe kNamedSe[] = {
    {2, "Attack1.wav"},   {3, "Attack2.wav"},     {4, "Attack3.wav"},   {5, "Attack4.wav"},
    {6, "Attack5.wav"},   {8, "Hanasi1.wav"},     {10, "Hit1.wav"},     {11, "Hit2.wav"},
    {12, "Hit3.wav"},     {13, "Hit4.wav"},       {14, "Hpup.wav"},     {15, "Itemget1.wav"},
    {16, "Itemget3.wav"}, {19, "Lvup.wav"},       {20, "MAt1honoo.wav"}, {21, "MAt2koori.wav"},
    {22, "MAt3kaze.wav"}, {23, "MAt4tuti.wav"},   {24, "MAt5hikari.wav"}, {25, "MAt6yami.wav"},
    {26, "MAt7denki.wav"}, {27, "Sini.wav"},      {28, "shakiecho.wav"}, {30, "Hit5.wav"},
    {31, "Hanasi2.wav"},  {126, "MAt7denki.wav"}, {128, "shakiecho.wav"}, {129, "Hit7.wav"},
    {171, "Btfutuu.wav"},
    {47, "sfxrse/01pickup/coin08.wav"},
    {71, "sfxrse/03explosion/attack01.wav"},    {72, "sfxrse/03explosion/attack02.wav"},
    {73, "sfxrse/03explosion/attack03.wav"},    {74, "sfxrse/03explosion/attack04.wav"},
    {75, "sfxrse/03explosion/explosion01.wav"}, {76, "sfxrse/03explosion/explosion02.wav"},
    {77, "sfxrse/03explosion/explosion03.wav"}, {78, "sfxrse/03explosion/explosion04.wav"},
    {79, "sfxrse/03explosion/explosion05.wav"}, {80, "sfxrse/03explosion/explosion06.wav"},
    {81, "sfxrse/03explosion/explosion07.wav"}, {82, "sfxrse/03explosion/explosion08.wav"},
    {83, "sfxrse/03explosion/explosion09.wav"},
    {85, "sfxrse/04powerup/powerdown02.wav"},
    {91, "sfxrse/04powerup/powerup02.wav"},     {93, "sfxrse/04powerup/powerup04.wav"},
    {97, "sfxrse/04powerup/powerup08.wav"},
    {98, "sfxrse/05hit/hit05.wav"},             {99, "sfxrse/05hit/hit06.wav"},
    {100, "sfxrse/05hit/hit07.wav"},            {101, "sfxrse/05hit/hit04.wav"},
    {107, "sfxrse/06jump/jump13.wav"},
};

bool SeIdEmpty(int id) {
    return (id >= 51 && id <= 55) || id == 84 || (id >= 86 && id <= 90) || id == 92 ||
           (id >= 94 && id <= 96);
}

bool Mp3IdLoaded(int id) { return id == 0 || (id >= 4 && id <= 23) || id == 70 || (id >= 80 && id <= 89); }

bool MidiIdLoaded(int id) {
    return (id >= 5 && id <= 56) || (id >= 70 && id <= 72) || (id >= 78 && id <= 81) || id == 85 ||
           id == 86;
}

bool MidiIdSegment(int id) { return id == 30 || id == 40 || id == 41 || id == 45 || id == 48; }

struct Tables {
    char se[kSeCount][64];
    char mp3[kMp3Count][48];
    char midi[kMidiCount][48];
    Tables() {
        for (int id = 0; id < kSeCount; ++id) {
            se[id][0] = '\0';
            if (SeIdEmpty(id)) continue;
            std::snprintf(se[id], sizeof se[id], "material/music/wav/%s/se%03d.wav",
                          id < 50 ? "pico" : "kobo", id);
        }
        for (const NamedSe& n : kNamedSe) {
            std::snprintf(se[n.id], sizeof se[n.id], "material/music/wav/%s", n.file);
        }
        for (int id = 0; id < kMp3Count; ++id) {
            mp3[id][0] = '\0';
            if (Mp3IdLoaded(id)) std::snprintf(mp3[id], sizeof mp3[id], "material/music/mp3/bgm%02d.mp3", id);
        }
        for (int id = 0; id < kMidiCount; ++id) {
            midi[id][0] = '\0';
            if (MidiIdLoaded(id)) {
                std::snprintf(midi[id], sizeof midi[id], "material/music/midi/m%02d.%s", id,
                              MidiIdSegment(id) ? "sgt" : "mid");
            }
        }
    }
};

const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

const char* SeFilePath(int seId) {
    if (seId < 0 || seId >= kSeCount) return nullptr;
    const char* p = GetTables().se[seId];
    return *p ? p : nullptr;
}

const char* Mp3FilePath(int mp3Id) {
    if (mp3Id < 0 || mp3Id >= kMp3Count) return nullptr;
    const char* p = GetTables().mp3[mp3Id];
    return *p ? p : nullptr;
}

const char* MidiFilePath(int midiId) {
    if (midiId < 0 || midiId >= kMidiCount) return nullptr;
    const char* p = GetTables().midi[midiId];
    return *p ? p : nullptr;
}
