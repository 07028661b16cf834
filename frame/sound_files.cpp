// The sound file table. Effects with names of their own keep them; the others are numbered
// inside the folder of the kit they come from ("pico" menu blips, "kobo" battle and field
// effects). "MP3" and MIDI tracks are numbered by id.
#include "frame/sound_files.h"

#include <cstdio>

namespace {

// The Tables constructor uses id as an index without checking it, so it must lie in 0..kSeCount-1.
// The file is a path below material/music/wav/.
struct NamedSe {
    int id;
    const char* file;
};

// Rows are applied after the numbered defaults, so a row replaces its id's numbered path; of two
// rows with one id the later would win. Two ids may share a file: 26 and 126 both give
// MAt7denki.wav.
const NamedSe kNamedSe[] = {
    {kSeSwing1, "Attack1.wav"},
    {kSeSwing2, "Attack2.wav"},
    {kSeSwing3, "Attack3.wav"},
    {kSeSwing4, "Attack4.wav"},
    {kSeSwing5, "Attack5.wav"},
    {kSeVoice, "Hanasi1.wav"},
    {kSeHit1, "Hit1.wav"},
    {kSeHit2, "Hit2.wav"},
    {kSeHit3, "Hit3.wav"},
    {kSeHit, "Hit4.wav"},
    {kSeHpUp, "Hpup.wav"},
    {kSeHeal, "Itemget1.wav"},
    {kSeItemFound, "Itemget3.wav"},
    {kSeLevelUp, "Lvup.wav"},
    {kSeMagicFire, "MAt1honoo.wav"},
    {kSeMagicIce, "MAt2koori.wav"},
    {kSeMagicWind, "MAt3kaze.wav"},
    {kSeMagicEarth, "MAt4tuti.wav"},
    {kSeMagicLight, "MAt5hikari.wav"},
    {kSeMagicDark, "MAt6yami.wav"},
    {kSeMagicThunder, "MAt7denki.wav"},
    {kSeDeath, "Sini.wav"},
    {kSeSkillUp, "shakiecho.wav"},
    {kSeHit5, "Hit5.wav"},
    {kSeTally, "Hanasi2.wav"},
    {kSeMagicThunderAlt, "MAt7denki.wav"},
    {kSeSkillUpAlt, "shakiecho.wav"},
    {kSeHit7, "Hit7.wav"},
    {kSePlainBlow, "Btfutuu.wav"},
    {kSeCoin, "sfxrse/01pickup/coin08.wav"},
    {kSeBlast1, "sfxrse/03explosion/attack01.wav"},
    {kSeBlast2, "sfxrse/03explosion/attack02.wav"},
    {kSeBlast3, "sfxrse/03explosion/attack03.wav"},
    {kSeBlast4, "sfxrse/03explosion/attack04.wav"},
    {kSeExplosion1, "sfxrse/03explosion/explosion01.wav"},
    {kSeExplosion2, "sfxrse/03explosion/explosion02.wav"},
    {kSeExplosion3, "sfxrse/03explosion/explosion03.wav"},
    {kSeExplosion4, "sfxrse/03explosion/explosion04.wav"},
    {kSeExplosion5, "sfxrse/03explosion/explosion05.wav"},
    {kSeExplosion6, "sfxrse/03explosion/explosion06.wav"},
    {kSeExplosion7, "sfxrse/03explosion/explosion07.wav"},
    {kSeExplosion8, "sfxrse/03explosion/explosion08.wav"},
    {kSeExplosion9, "sfxrse/03explosion/explosion09.wav"},
    {kSePointDown, "sfxrse/04powerup/powerdown02.wav"},
    {kSeItemUsed, "sfxrse/04powerup/powerup02.wav"},
    {kSePointUp, "sfxrse/04powerup/powerup04.wav"},
    {kSeCharge, "sfxrse/04powerup/powerup08.wav"},
    {kSeImpact1, "sfxrse/05hit/hit05.wav"},
    {kSeImpact2, "sfxrse/05hit/hit06.wav"},
    {kSeImpact3, "sfxrse/05hit/hit07.wav"},
    {kSeImpact4, "sfxrse/05hit/hit04.wav"},
    {kSeSavePoint, "sfxrse/06jump/jump13.wav"},
};

// These ids get no numbered path, so SeFilePath answers nullptr for them. The named rows do not
// consult this test: a row for id 84 would fill it all the same.
bool SeIdEmpty(int id) {
    return (id >= 51 && id <= 55) || id == 84 || (id >= 86 && id <= 90) || id == 92 ||
           (id >= 94 && id <= 96);
}

// The range 80..89 has to cover the eight battle tracks, 82 to 89.
bool Mp3IdLoaded(int id) { return id == 0 || (id >= 4 && id <= 23) || id == 70 || (id >= 80 && id <= 89); }

// The range 5..56 takes in the 17 battle tracks, 40 to 56. An id outside the ranges, such as
// kMidiTownSelect at 1, keeps an empty path.
bool MidiIdLoaded(int id) {
    return (id >= 5 && id <= 56) || (id >= 70 && id <= 72) || (id >= 78 && id <= 81) || id == 85 ||
           id == 86;
}

// Changes the extension only: 40 gives m40.sgt where 42 gives m42.mid.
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
        // The longest path, an sfxrse explosion, takes 53 characters and a terminator of the 64
        // bytes; snprintf would cut a longer one short and leave a wrong path.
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

// Built on the first call and kept until the program ends, so the pointers handed out stay valid
// and callers must not free them.
const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

// The range is tested before the table is touched, then an empty row becomes nullptr: 200 fails
// the first test, 51 the second, and 59 gives material/music/wav/kobo/se059.wav.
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
