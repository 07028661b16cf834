// The check every MIDI file passes before the synthesizer gets it, and the music loader that
// uses it: a damaged track is refused and stays silent instead of busying the audio thread.
#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the high byte first, as MIDI files store numbers; bits above the sixteenth are dropped,
// and 0xE728 becomes E7 28.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v >> 16);
    Put16(b, v & 0xFFFF);
}

// A MIDI file of the given format with these tracks (each the events of one MTrk chunk).
Bytes Midi(uint32_t format, const std::vector<Bytes>& tracks, uint32_t division = 96) {
    // The tests below patch single bytes by their offset: the header's length is at 4 to 7, the
    // format at 8, the track count at 10 and the division at 12; the first chunk's tag starts at
    // 14, its length at 18 and its events at 22. A change of this layout moves them all.
    Bytes b = {'M', 'T', 'h', 'd'};
    Put32(b, 6);
    Put16(b, format);
    // This is the true number of tracks, so a test that wants a false count overwrites it
    // afterwards.
    Put16(b, static_cast<uint32_t>(tracks.size()));
    Put16(b, division);
    for (const Bytes& t : tracks) {
        for (char c : {'M', 'T', 'r', 'k'}) b.push_back(static_cast<uint8_t>(c));
        Put32(b, static_cast<uint32_t>(t.size()));
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

// A program change, one note of 96 ticks (its end by running status), the end of the track.
const Bytes kNote = {0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

// Closes the events with an end of track. Cases about a missing end, or about data running past
// the track, hand their bytes to Midi directly instead.
Bytes Track(std::initializer_list<uint8_t> events) {
    Bytes t(events);
    t.insert(t.end(), kEnd.begin(), kEnd.end());
    return t;
}

// A file that cannot be opened gives an empty vector and no error; the loader's test takes that as
// the sign that the material is absent.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(MidiCheck, SoundFilesPass) {
    // The tempo 07 A1 20 is 500000 microseconds a beat, and the time signature 4, 2 means 4/4, its
    // second number being a power of two; a track name and a system exclusive message follow.
    // Every delta is zero, so the time in this file comes from the note tracks alone.
    const Bytes tempo = Track({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8,
                               0x00, 0xFF, 0x03, 0x02, 'h', 'i', 0x00, 0xF0, 0x02, 0x7E, 0xF7});
    const Bytes cases[] = {
        Midi(0, {kNote}),
        Midi(1, {tempo, kNote, kNote}),
        Midi(1, {kEnd, kNote}),  // one track may last no time when another plays
    };
    for (const Bytes& file : cases) EXPECT_EQ(KitCheckMidiFile(file.data(), file.size()), nullptr);
}

TEST(MidiCheck, DamagedFilesAreRefusedWithAReason) {
    Bytes longTrack = Midi(0, {kNote});
    // Offset 21 is the lowest byte of the first track's length: 14 becomes 15.
    longTrack[21] += 1;  // the track claims one byte more than the file holds
    Bytes huge = Midi(0, {kNote});
    // The highest byte of the same length, which turns 14 into 0x7F00000E.
    huge[18] = 0x7F;  // a track of 2 GB in a file of 36 bytes
    Bytes manyTracks = Midi(1, {kNote});
    // Only the high byte of the count changes; the low one stays 1, which makes 0xEA01, or 59905.
    manyTracks[10] = 0xEA;  // 60000 tracks claimed
    Bytes header7 = Midi(0, {kNote});
    header7[7] = 7;
    struct Case {
        const char* name;
        Bytes file;
        const char* why;
    };
    // Two tracks of kNote make 14 + 22 + 22 = 58 bytes: five fewer leave 9 of the second track's
    // 14 event bytes, while 22 fewer end the file exactly where that chunk would begin, hence the
    // different reasons. 0xE728 has its top bit set, which marks SMPTE frames instead of ticks per
    // beat. In the tempo, time signature and "end with a body" cases a delta of 0x60 gives the
    // track some length, so the rule against a song of no time cannot be what refuses them.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"random", harness::RandomBytes(3000, 5), "not a MIDI file"},
        {"header alone", Midi(0, {}), "track count"},
        {"cut five bytes short", [] { Bytes b = Midi(1, {kNote, kNote}); b.resize(b.size() - 5); return b; }(),
         "past the end of the file"},
        {"a track missing", [] { Bytes b = Midi(1, {kNote, kNote}); b.resize(b.size() - 22); return b; }(),
         "track is missing"},
        {"track one byte longer than the file", longTrack, "past the end of the file"},
        {"track claiming 2 GB", huge, "past the end of the file"},
        {"60000 tracks claimed", manyTracks, "track count"},
        {"header of another length", header7, "not a MIDI file"},
        {"format 2", Midi(2, {kNote}), "format"},
        {"two tracks in format 0", Midi(0, {kNote, kNote}), "track count"},
        {"SMPTE time", Midi(0, {kNote}, 0xE728), "time division"},
        {"no ticks per beat", Midi(0, {kNote}, 0), "time division"},
        {"a chunk other than a track", [] { Bytes b = Midi(0, {kNote}); b[14] = 'X'; return b; }(), "other than a track"},
        {"track without its end", Midi(0, {Bytes(kNote.begin(), kNote.end() - 4)}), "past the end of its track"},
        {"note cut inside the track", Midi(0, {{0x00, 0x90, 0x3C}}), "past the end of its track"},
        {"data byte without a status", Midi(0, {Track({0x00, 0x3C, 0x64})}), "without a status"},
        {"running status after a meta event",
         Midi(0, {Track({0x00, 0xFF, 0x01, 0x00, 0x00, 0x3C, 0x64})}), "without a status"},
        {"status byte as data", Midi(0, {Track({0x00, 0x90, 0x3C, 0x90})}), "status byte for data"},
        {"a system common event", Midi(0, {Track({0x00, 0xF2, 0x00, 0x00})}), "unknown kind"},
        {"an escaped sysex", Midi(0, {Track({0x00, 0xF7, 0x01, 0x00})}), "unknown kind"},
        {"sysex past its track", Midi(0, {{0x00, 0xF0, 0x7F, 0x01}}), "system exclusive"},
        {"meta past its track", Midi(0, {{0x00, 0xFF, 0x01, 0x40, 0x41}}), "meta event"},
        {"five-byte number", Midi(0, {{0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00}}), "longer than four bytes"},
        {"end with a body", Midi(0, {{0x60, 0xFF, 0x2F, 0x01, 0x00}}), "has a body"},
        {"tempo of two bytes", Midi(0, {Track({0x00, 0xFF, 0x51, 0x02, 1, 2, 0x60, 0xC0, 0x01})}), "tempo"},
        {"tempo of zero", Midi(0, {Track({0x00, 0xFF, 0x51, 0x03, 0, 0, 0, 0x60, 0xC0, 0x01})}), "tempo of zero"},
        {"time signature of two bytes", Midi(0, {Track({0x00, 0xFF, 0x58, 0x02, 4, 2, 0x60, 0xC0, 0x01})}),
         "time signature"},
        {"a song that lasts no time", Midi(1, {kEnd, Track({0x00, 0xC0, 0x01})}), "no time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* why = KitCheckMidiFile(c.file.data(), c.file.size());
        // Building a std::string from a null pointer is undefined, so an accepted file has to end
        // the test here.
        ASSERT_NE(why, nullptr);
        EXPECT_NE(std::string(why).find(c.why), std::string::npos) << why;
    }
}

TEST(MidiCheck, EveryTrackOfTheMaterialPasses) {
    DIR* dir = opendir("material/music/midi");
    if (!dir) GTEST_SKIP() << "no generated material";
    int checked = 0;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // The length is tested first because size() - 4 would wrap round for a shorter name, and
        // compare throws when its position lies past the end.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mid") != 0) continue;
        Bytes file = ReadBytes("material/music/midi/" + name);
        const char* why = KitCheckMidiFile(file.data(), file.size());
        EXPECT_EQ(why, nullptr) << name << ": " << (why ? why : "");
        ++checked;
    }
    closedir(dir);
    // Without a minimum, a folder holding no .mid files would pass with nothing checked.
    EXPECT_GT(checked, 50);
}

// The loader: a damaged track gives no handle, says which file on standard error, and
// playing and stopping music afterwards returns at once.
TEST(LoadMusic, HostileFilesStaySilentAndNameTheFile) {
    ASSERT_TRUE(harness::StartGame());
    const Bytes opening = ReadBytes("material/music/midi/m06.mid");
    if (opening.empty()) GTEST_SKIP() << "no generated material";
    harness::TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        const char* said;  // part of the line on standard error, "" for no line
    };
    // Both cut files keep the track lengths of the whole one, so they end before their data does.
    // The size of the sparse file needs the LL: 3 << 30 does not fit in a 32-bit int.
    const Case cases[] = {
        {"missing", dir.Path("missing.mid"), ""},
        {"empty", dir.Write("empty.mid", Bytes()), "empty"},
        {"opening cut in half", dir.Write("half.mid", harness::CutInHalf(opening)), "past the end"},
        {"opening cut one byte short", dir.Write("short.mid", Bytes(opening.begin(), opening.end() - 1)), "past the end"},
        {"random", dir.Write("random.mid", harness::RandomBytes(2000, 6)), "not a MIDI file"},
        {"a file of 3 GB", dir.Sparse("huge.mid", 3LL << 30), "larger than a MIDI track can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const int handle = KitLoadMusic(c.path.c_str());
        // The capture ends before the checks, so that it is closed whatever they find; Google Test
        // allows only one capture of a stream at a time.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(handle, -1);
        if (*c.said) {
            EXPECT_NE(said.find("hortensio: " + c.path + ": "), std::string::npos) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        // The refused handle is -1, so playing it has to fail, and the stop then finds nothing
        // started by this case; the clock covers both calls.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(KitPlayMusic(handle, 3), -1);
        KitStopMusic();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    // A sound track is synthesized.
    const int good = KitLoadMusic(dir.Write("m06.mid", opening).c_str());
    EXPECT_GE(good, 1);
    KitTestSynthesizeMusic(1);
    // Clearing the trace just before the call makes the one entry expected below the work of this
    // KitPlayMusic.
    KitTraceClear();
    EXPECT_EQ(KitPlayMusic(good, 3), 0);
    ASSERT_EQ(KitTraceEntries().size(), 1u);
    EXPECT_EQ(KitTraceEntries()[0].kind, kTraceMusic);
    EXPECT_EQ(KitTraceEntries()[0].w, 1) << "a synthesizer plays it";
    EXPECT_EQ(KitIsMusicPlaying(good), 1);
    EXPECT_EQ(KitStopMusic(), 0);
    EXPECT_EQ(KitIsMusicPlaying(good), 0);
    // The switch outlives the test, so it is put back for whatever runs next in this process.
    KitTestSynthesizeMusic(0);
}

}  // namespace
