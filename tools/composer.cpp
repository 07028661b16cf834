// A small composer: writes a Standard MIDI file for every MIDI track the game loads, and the
// MIDI sources of the "MP3" tracks, each with melody, harmony, bass and drums in the mood of
// the track's use (title, town, field, dungeon, battle, boss, victory, defeat, event). Every
// choice comes from a generator seeded by the track id, so the files never change between
// runs. It also turns a rendered track (raw stereo 16-bit) into a mono WAV of exact length.
//
//   composer midi <folder that holds material/> <work folder>
//       writes material/music/midi/*.mid and <work>/bgmNN.mid plus <work>/tracks.txt
//       ("NN seconds" per line)
//   composer wav <in.raw> <seconds> <out.wav>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/sound_files.h"
#include "tools/rng.h"

namespace {

// Turns a table of moods and a seeded generator into MIDI bytes, and raw audio into WAV. In midi
// mode WriteAll walks two id ranges, MidiMood or Mp3Mood picks a mood, MakeMood fills in its
// settings, and Compose lays timed events into five Tracks that TrackChunk sorts and encodes.
// Compose returns the exact length of the piece, which WriteAll lists in tracks.txt for the "MP3"
// ids. The wav mode takes such a length and fits the rendered audio to it. Pieces share only
// constants, so one can be composed without the others.
const int kPpq = 480;
const int kRate = 22050;

enum MoodId { kTitle, kTown, kField, kDungeon, kBattle, kBoss, kVictory, kDefeat, kEvent, kFanfare, kBattleDark };

// mode holds the semitone offsets of the seven scale degrees above the root. progression holds one
// chord per bar as a degree counted from 0, and Compose repeats it every eight bars.
struct Mood {
    const char* name;
    int bpm;
    int mode[7];
    int progression[8];
    int melodyProgram, harmonyProgram, bassProgram;
    int harmonyStyle;  // 0 held chords, 1 broken chords in eighths, 2 offbeat stabs
    int bassStyle;     // 0 half notes, 1 root-fifth quarters, 2 eighth pulse
    int drumStyle;     // 0 none, 1 light, 2 march, 3 rock, 4 heavy
    int density;       // chance in 100 of a melody note on each eighth
    int seconds;       // about how long one pass lasts
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int kMixo[7] = {0, 2, 4, 5, 7, 9, 10};

Mood MakeMood(MoodId id) {
    // Zeroed first, so a progression shorter than eight would leave its remaining bars on degree
    // 0.
    Mood m{};
    auto set = [&](const char* name, int bpm, const int* mode, std::initializer_list<int> prog, int mel,
                   int harm, int bass, int hs, int bs, int ds, int density, int seconds) {
        m.name = name;
        m.bpm = bpm;
        std::copy(mode, mode + 7, m.mode);
        int i = 0;
        // Nothing checks the length here: a progression may list at most eight degrees, or this
        // writes past the array.
        for (int d : prog) m.progression[i++] = d;
        m.melodyProgram = mel;
        m.harmonyProgram = harm;
        m.bassProgram = bass;
        m.harmonyStyle = hs;
        m.bassStyle = bs;
        m.drumStyle = ds;
        m.density = density;
        m.seconds = seconds;
    };
    switch (id) {
        case kTitle: set("title", 88, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, 73, 48, 32, 0, 0, 1, 45, 32); break;
        case kTown: set("town", 112, kMajor, {0, 3, 4, 0, 5, 3, 1, 4}, 79, 46, 45, 1, 1, 1, 60, 28); break;
        case kField: set("field", 126, kMixo, {0, 6, 3, 0, 0, 6, 3, 4}, 68, 48, 33, 1, 1, 2, 60, 28); break;
        case kDungeon: set("dungeon", 92, kDorian, {0, 3, 0, 4, 0, 5, 6, 4}, 71, 89, 38, 0, 0, 1, 40, 30); break;
        case kBattle: set("battle", 152, kMinor, {0, 5, 6, 0, 0, 5, 3, 4}, 80, 30, 34, 2, 2, 3, 70, 26); break;
        case kBoss: set("boss", 168, kHarmonic, {0, 1, 0, 4, 0, 5, 1, 4}, 81, 61, 39, 2, 2, 4, 70, 24); break;
        case kVictory: set("victory", 132, kMajor, {0, 3, 4, 0, 3, 4, 0, 0}, 56, 61, 33, 2, 1, 2, 65, 22); break;
        case kDefeat: set("defeat", 66, kMinor, {0, 3, 4, 0, 5, 3, 4, 4}, 42, 48, 32, 0, 0, 0, 35, 26); break;
        // A battle won: brass over a march, short, played once.
        case kFanfare: set("fanfare", 168, kMajor, {0, 0, 3, 4, 0, 3, 4, 0}, 56, 61, 33, 2, 1, 2, 80, 10); break;
        // The deeper floors fight in a darker key, over heavier drums.
        case kBattleDark: set("battle-dark", 144, kHarmonic, {0, 5, 3, 4, 0, 5, 1, 4}, 30, 48, 38, 2, 2, 4, 65, 26); break;
        case kEvent: set("event", 100, kMinor, {5, 3, 0, 4, 5, 3, 4, 4}, 0, 49, 32, 1, 0, 1, 50, 28); break;
    }
    return m;
}

// Mood of each MIDI and "MP3" id, by what the game uses it for. Tracks without a name in
// frame/sound_ids.h are this edition's spare tracks.
MoodId MidiMood(int id) {
    // The battle range is tested before the switch, so a case label inside that range would have
    // no effect. Apart from the two boss ids, odd ids get the darker mood and even ids the plain
    // one.
    if (id >= kMidiBattle1 && id < kMidiBattle1 + kMidiBattleTracks) {
        if (id == 50 || id == 56) return kBoss;
        return id % 2 ? kBattleDark : kBattle;
    }
    switch (id) {
        case 5: case 29: case 86: return kTitle;
        case kMidiFloorSelect: case kMidiLabyrinthMouth: case 13: case 19: case kMidiMansionHalls: case 81: return kField;
        case kMidiTownStreet: case kMidiShop: case kMidiMarket: case 20: case 80: return kTown;
        case kMidiKingsRoad: case 70: return kBoss;
        case kMidiEventVictory: return kVictory;
        case kMidiDefeat: return kDefeat;
        case 78: return kVictory;
        case kMidiGuild: case kMidiBookShop: case 18: case kMidiLetter: case kMidiGuardian: case 28: case 30: case 79: case 85:
            return kEvent;
        case kMidiFloorB1: case kMidiFloorB2: case kMidiFloorB3: case kMidiShiftingStone: case kMidiOldWorks:
        case kMidiSealedFloors: case kMidiDeepFloors:
            return kDungeon;
        default: break;
    }
    static const MoodId kCycle[] = {kDungeon, kField, kEvent, kTown, kDungeon};
    // Ids without a case take a mood by remainder, so neighbouring ids differ: remainder 2 gives
    // kEvent, remainder 3 gives kTown. The choice is fixed by the id and draws nothing from the
    // generator.
    return kCycle[id % 5];
}

// Works like MidiMood, but the fallback is a single mood, kEvent. The result and victory ids are
// tested first, then the battle range, whose tracks from the seventh on are boss pieces.
MoodId Mp3Mood(int id) {
    if (id == kMp3ChaserResult) return kVictory;
    if (id == kMp3ChaserVictory || id == kMp3Victory) return kFanfare;
    if (id >= kMp3Battle1 && id < kMp3Battle1 + kMp3BattleTracks) {
        if (id >= kMp3Battle1 + 6) return kBoss;
        return id % 2 ? kBattleDark : kBattle;
    }
    switch (id) {
        case kMp3OptionsSample: case kMp3StaffRoll: case 23: return kTitle;
        case 4: case 10: case 18: case kMp3Help: return kTown;
        case 6: case 11: case 17: return kField;
        case 8: case 12: case 16: case 21: return kDungeon;
        case kMp3MissionClear: case kMp3Evaluation: return kVictory;
        case 20: return kBoss;
        default: return kEvent;
    }
}

// Passed to the generator for each piece, so only the seed tells two pieces of the same mood
// apart. Changing it means composing all the music anew.
const uint32_t kMusicStream = 0x9E3779B9u;

struct Event {
    int tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

// Events may be added in whatever order is convenient, with absolute ticks; TrackChunk sorts them
// and works out the gaps.
struct Track {
    std::vector<Event> events;
    void Add(int tick, int order, std::initializer_list<uint8_t> b) { events.push_back({tick, order, b}); }
    void Note(int ch, int tick, int len, int note, int vel) {
        // An unplayable note is dropped whole, so a note-on never goes out without its note-off.
        if (note < 0 || note > 127 || len <= 0) return;
        Add(tick, 1, {uint8_t(0x90 | ch), uint8_t(note), uint8_t(vel)});
        Add(tick + len, 0, {uint8_t(0x80 | ch), uint8_t(note), 0});
    }
};

// Writes a MIDI variable-length number: seven bits per byte, high group first, with the top bit
// set on all but the last byte. The groups come out of v lowest first, so they are collected in
// tmp and pushed in reverse. For example 480 becomes 0x83 0x60.
void PutVlq(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7F;
    while (v >>= 7) tmp[n++] = 0x80 | (v & 0x7F);
    while (n) out.push_back(tmp[--n]);
}

// Takes the track by value, so sorting leaves the caller's copy alone. The sort must be stable,
// because the setup events at tick 0 share one order value and should stay as added. Where a note
// ends on the tick at which the same pitch starts again, the off must come first or it would
// silence the new note.
std::vector<uint8_t> TrackChunk(Track t, int endTick) {
    std::stable_sort(t.events.begin(), t.events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    int now = 0;
    for (const Event& e : t.events) {
        // MIDI stores the time since the previous event, not the absolute tick; the sort above
        // keeps this difference from going negative.
        PutVlq(body, static_cast<uint32_t>(e.tick - now));
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end marker is pushed out to endTick, so trailing silence counts and all the tracks of a
    // piece end together.
    PutVlq(body, static_cast<uint32_t>(std::max(0, endTick - now)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> out = {'M', 'T', 'r', 'k'};
    // The chunk length covers the body only, not the tag or the length itself, and is stored high
    // byte first.
    uint32_t n = static_cast<uint32_t>(body.size());
    out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Turns a scale degree into a MIDI note, where degree 7 is the root an octave up. Plain division
// rounds toward zero, so negative degrees need their own formula: -1 gives octave -1 and step 6,
// the seventh just below the root. With root 60 in major, degree 8 gives 60 + 12 + 2 = 74.
int Pitch(const Mood& m, int root, int degree) {
    int oct = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - oct * 7;
    return root + 12 * oct + m.mode[d];
}

// Composes one piece; returns its length in seconds.
double Compose(MoodId moodId, uint32_t seed, const std::string& path) {
    Mood m = MakeMood(moodId);
    // Each draw moves the generator on, so adding, removing or reordering a draw below changes the
    // rest of the piece for the same seed.
    Rng r(seed, kMusicStream);
    static const int kRoots[] = {60, 62, 64, 65, 67, 57};
    int root = kRoots[r.Below(6)];
    // Folds the high roots down an octave, 65 to 53 and 67 to 55, so roots lie between 53 and 64.
    if (root > 64) root -= 12;
    // Rounds to whole four-bar phrases, at least two of them. For the title, 32 s at 88 bpm is
    // 11.7 bars, which becomes 12, so the piece really lasts 32.727 s. That is why Compose returns
    // its own length instead of m.seconds.
    int bars = std::max(8, static_cast<int>(std::lround(m.seconds * m.bpm / 240.0 / 4.0)) * 4);
    const int bar = 4 * kPpq, eighth = kPpq / 2;
    int endTick = bars * bar;

    Track meta, mel, harm, bass, drums;
    // MIDI tempo is in microseconds per quarter note, as three bytes; 88 bpm gives 681818.
    uint32_t tempo = static_cast<uint32_t>(60000000 / m.bpm);
    meta.Add(0, 0, {0xFF, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)});
    meta.Add(0, 0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});
    struct Part { Track* t; int ch; int program; int volume; int pan; };
    // Channel 9 is the General MIDI percussion channel, where the note number picks an instrument
    // instead of a pitch. These setup events have order 0, so they precede the first note-ons at
    // tick 0.
    Part parts[] = {{&mel, 0, m.melodyProgram, 100, 64}, {&harm, 1, m.harmonyProgram, 72, 44},
                    {&bass, 2, m.bassProgram, 96, 72}, {&drums, 9, 0, 84, 64}};
    for (const Part& p : parts) {
        p.t->Add(0, 0, {uint8_t(0xC0 | p.ch), uint8_t(p.program)});
        p.t->Add(0, 0, {uint8_t(0xB0 | p.ch), 7, uint8_t(p.volume)});
        p.t->Add(0, 0, {uint8_t(0xB0 | p.ch), 10, uint8_t(p.pan)});
        p.t->Add(0, 0, {uint8_t(0xB0 | p.ch), 91, 40});
    }

    // Melody: four-bar phrases A A' B A; each bar a rhythm of eighths, pitches walking the
    // scale and landing on chord tones on the strong beats.
    std::vector<std::vector<std::pair<int, int>>> phrases(2);  // (slot, degree) per phrase
    for (int ph = 0; ph < 2; ++ph) {
        int deg = 7 + r.Below(3);
        for (int b = 0; b < 4; ++b) {
            int chord = m.progression[(ph * 4 + b) % 8];
            for (int s = 0; s < 8; ++s) {
                bool strong = s == 0 || s == 4;
                // The fourth bar of a phrase has just its downbeat, slot 24, and the closing note
                // at slot 31, which leaves room to breathe.
                bool last = b == 3 && s > 0;
                if (last) break;
                if (!strong && r.Below(100) >= m.density) continue;
                // A step of -2 to 2, with 0 replaced by one up or one down, so the walk moves
                // before a strong beat is snapped to the chord.
                int step = r.Below(5) - 2;
                if (step == 0) step = r.Below(2) ? 1 : -1;
                deg += step;
                if (strong) {
                    int best = deg, bestDist = 99;
                    // Finds the chord tone (root, third or fifth in any octave) nearest to deg.
                    // The strict comparison settles ties downward: with chord 0 and deg 8, both 7
                    // and 9 are one away and 7 wins.
                    for (int k = -7; k <= 14; ++k) {
                        int cd = chord + k;
                        int rel = ((cd - chord) % 7 + 7) % 7;
                        if ((rel == 0 || rel == 2 || rel == 4) && std::abs(cd - deg) < bestDist) {
                            best = cd;
                            bestDist = std::abs(cd - deg);
                        }
                    }
                    deg = best;
                }
                // Bounds the walk to about an octave and a half. deg carries over, so the next
                // step starts from the bounded value, even across a bar line.
                deg = std::clamp(deg, 3, 13);
                phrases[ph].push_back({b * 8 + s, deg});
            }
        }
        // Closes on the root of the phrase's fourth chord, an octave up: chord 3 gives degree 10.
        phrases[ph].push_back({31, 7 + m.progression[(ph * 4 + 3) % 8] % 7});  // phrase end
    }
    for (int p = 0; p < bars / 4; ++p) {
        int which = (p % 4 == 2) ? 1 : 0;
        const auto& notes = phrases[which];
        int base = p * 4 * bar;
        for (size_t i = 0; i < notes.size(); ++i) {
            int slot = notes[i].first;
            int next = i + 1 < notes.size() ? notes[i + 1].first : 32;
            int deg = notes[i].second;
            if (p % 4 == 1 && slot >= 24) deg += (slot % 2) ? 1 : -1;  // A': a varied ending
            // Holds a note until the next one, but for at most four eighths, less 20 ticks so that
            // repeated notes are heard apart. A neighbour one slot away gives 220 ticks; the gap
            // from slot 24 to 31 is capped at 940.
            int len = std::min(next - slot, 4) * eighth - 20;
            if (slot == 31) len = eighth;
            int vel = (slot % 4 == 0) ? 100 : 84;
            mel.Note(0, base + slot * eighth, len, Pitch(m, root, deg), vel);
        }
    }

    // Harmony, bass and drums per bar.
    for (int b = 0; b < bars; ++b) {
        int t0 = b * bar;
        int chord = m.progression[b % 8];
        // Stacks every other scale degree into a triad, so the mode decides whether the chord is
        // major or minor.
        int c[3] = {Pitch(m, root, chord), Pitch(m, root, chord + 2), Pitch(m, root, chord + 4)};
        switch (m.harmonyStyle) {
            case 0:
                for (int n : c) harm.Note(1, t0, bar - 10, n, 64);
                break;
            case 1:
                for (int s = 0; s < 8; ++s) {
                    static const int kOrder[] = {0, 1, 2, 1, 0, 1, 2, 1};
                    harm.Note(1, t0 + s * eighth, eighth - 10, c[kOrder[s]] + (s == 2 ? 12 : 0), 60);
                }
                break;
            default:
                for (int s = 1; s < 8; s += 2) {
                    for (int n : c) harm.Note(1, t0 + s * eighth, eighth / 2, n, 70);
                }
                break;
        }
        // Two octaves below the chord's root: root 53 with chord 0 gives note 29. The fifths below
        // are a fixed 7 semitones, whatever the mode.
        int bassRoot = Pitch(m, root, chord) - 24;
        if (bassRoot < 28) bassRoot += 12;
        switch (m.bassStyle) {
            case 0:
                bass.Note(2, t0, 2 * kPpq - 10, bassRoot, 90);
                bass.Note(2, t0 + 2 * kPpq, 2 * kPpq - 10, bassRoot + 7, 84);
                break;
            case 1:
                for (int q = 0; q < 4; ++q) bass.Note(2, t0 + q * kPpq, kPpq - 30, bassRoot + (q % 2 ? 7 : 0), 92);
                break;
            default:
                for (int s = 0; s < 8; ++s) bass.Note(2, t0 + s * eighth, eighth - 20, bassRoot + (s == 7 ? 12 : 0), s % 2 ? 80 : 100);
                break;
        }
        const int sixteenth = kPpq / 4;
        // Steps through the bar in sixteenths, so s 0, 4, 8 and 12 are the four beats.
        for (int s = 0; s < 16; ++s) {
            int t = t0 + s * sixteenth;
            switch (m.drumStyle) {
                case 1:
                    if (s == 0 || s == 8) drums.Note(9, t, 60, 36, 70);
                    if (s % 4 == 0) drums.Note(9, t, 60, 42, 50);
                    if (s == 12) drums.Note(9, t, 60, 37, 60);
                    break;
                case 2:
                    if (s % 8 == 0) drums.Note(9, t, 60, 36, 90);
                    if (s == 4 || s == 12 || s == 14) drums.Note(9, t, 60, 38, s == 14 ? 60 : 85);
                    if (s % 2 == 0) drums.Note(9, t, 60, 42, 55);
                    break;
                case 3:
                    if (s == 0 || s == 6 || s == 10) drums.Note(9, t, 60, 36, 100);
                    if (s == 4 || s == 12) drums.Note(9, t, 60, 38, 100);
                    if (s % 2 == 0) drums.Note(9, t, 60, 42, 64);
                    break;
                case 4:
                    if (s % 2 == 0 && s != 4 && s != 12) drums.Note(9, t, 60, 36, 105);
                    if (s == 4 || s == 12) drums.Note(9, t, 60, 38, 110);
                    drums.Note(9, t, 40, 42, s % 4 == 0 ? 70 : 50);
                    break;
                default: break;
            }
        }
        // A cymbal marks the start of each four-bar phrase in the louder styles.
        if (m.drumStyle >= 2 && b % 4 == 0) drums.Note(9, t0, kPpq, 49, 90);
    }

    // Format 1 header with the track count and ticks per quarter. The 5 must match the number of
    // tracks in the loop below.
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 5, kPpq >> 8, kPpq & 0xFF};
    for (Track* t : {&meta, &mel, &harm, &bass, &drums}) {
        auto chunk = TrackChunk(*t, endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A failed write ends the program here, so WriteAll has no error to check after Compose.
    if (!f || std::fwrite(file.data(), 1, file.size(), f) != file.size()) {
        std::fprintf(stderr, "composer: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::fclose(f);
    return bars * 4 * 60.0 / m.bpm;
}

int WriteAll(const std::string& root, const std::string& work) {
    for (int id = 0; id < kMidiCount; ++id) {
        const char* p = MidiFilePath(id);
        if (!p) continue;
        std::string path = root + "/" + p;
        // Segment tracks are played from the MIDI file beside them.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".sgt") == 0) path.replace(path.size() - 4, 4, ".mid");
        // The seeds start at 1000 here and at 5000 for the "MP3" ids, so equal ids in the two sets
        // give different music.
        Compose(MidiMood(id), 1000u + static_cast<uint32_t>(id), path);
    }
    std::filesystem::create_directories(work);
    std::FILE* list = std::fopen((work + "/tracks.txt").c_str(), "w");
    if (!list) return 1;
    for (int id = 0; id < kMp3Count; ++id) {
        if (!Mp3FilePath(id)) continue;
        char name[32];
        std::snprintf(name, sizeof name, "bgm%02d", id);
        double seconds = Compose(Mp3Mood(id), 5000u + static_cast<uint32_t>(id), work + "/" + name + ".mid");
        // A line holds the bgm name, the length in seconds and the path where the game expects the
        // finished track.
        std::fprintf(list, "%s %.3f %s/%s\n", name, seconds, root.c_str(), Mp3FilePath(id));
    }
    std::fclose(list);
    return 0;
}

// Raw 16-bit stereo at 22050 Hz -> mono WAV of exactly `seconds`, so the track loops in time.
int RawToWav(const char* in, double seconds, const char* out) {
    std::FILE* f = std::fopen(in, "rb");
    if (!f) return 1;
    std::vector<int16_t> raw;
    int16_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 2, 4096, f)) > 0) raw.insert(raw.end(), buf, buf + n);
    std::fclose(f);
    // The length comes from the argument, not from the input: longer audio is cut and shorter
    // audio is padded with the zeros below. 32.727 s gives 721630 samples.
    size_t frames = static_cast<size_t>(seconds * kRate);
    std::vector<int16_t> mono(frames, 0);
    for (size_t i = 0; i < frames && 2 * i + 1 < raw.size(); ++i) {
        mono[i] = static_cast<int16_t>((raw[2 * i] + raw[2 * i + 1]) / 2);
    }
    // Starts at 1 so a silent track does not divide by zero.
    int peak = 1;
    for (int16_t v : mono) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // Aims the peak at 80% of full scale but boosts at most fourfold. A peak of 10000 gets a gain
    // of about 2.62; a peak of 5000 would need 5.24 and gets 4. The scaled samples therefore still
    // fit 16 bits.
    double gain = std::min(4.0, 0.8 * 32767.0 / peak);  // every track at about the same level
    for (int16_t& v : mono) v = static_cast<int16_t>(std::lround(v * gain));
    for (size_t i = 0; i < 32 && i < frames; ++i) {  // no click at the loop point
        // Fades backwards from the end: the very last sample becomes 0 and the one 16 earlier is
        // halved.
        mono[frames - 1 - i] = static_cast<int16_t>(mono[frames - 1 - i] * double(i) / 32);
    }
    std::FILE* o = std::fopen(out, "wb");
    if (!o) return 1;
    // Writes byte by byte, low byte first as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) { uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(b, 1, 4, o); };
    auto u16 = [&](uint16_t v) { uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(b, 1, 2, o); };
    uint32_t bytes = static_cast<uint32_t>(frames * 2);
    // The RIFF size counts what follows it: 36 bytes of header plus the samples.
    std::fwrite("RIFF", 1, 4, o); u32(36 + bytes); std::fwrite("WAVEfmt ", 1, 8, o);
    u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, o); u32(bytes);
    for (int16_t s : mono) u16(static_cast<uint16_t>(s));
    std::fclose(o);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "midi") == 0) return WriteAll(argv[2], argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "wav") == 0) return RawToWav(argv[2], std::atof(argv[3]), argv[4]);
    std::fprintf(stderr, "usage: composer midi <root> <work> | composer wav <in.raw> <seconds> <out.wav>\n");
    return 2;
}
