// The MIDI synthesizer behind the music: one sound font for the whole run, kept between tracks;
// the music volume on its output; a track played once; a sound font that is missing or damaged.
// What the mixer sends is read through its peak meter (the dummy audio driver mixes as a device
// would).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "frame/startup.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

const char kFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool Readable(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Whether, within `seconds`, the mix (before its limiter) gets louder than `level` in 1/32768 of
// full scale, counted from now.
bool Heard(double seconds = 10, int level = 1000) {
    KitTestResetMixPeaks();
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end; Sleep(10)) {
        if (KitTestMixPeak(0) > level) return true;
    }
    return false;
}

// Whether the mix stays silent for a while, once what was under way has gone (within `seconds`).
bool Silent(double seconds = 3) {
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
        KitTestResetMixPeaks();
        Sleep(250);
        if (KitTestMixPeak(0) == 0) return true;
    }
    return false;
}

// A MIDI file of one stroke of a closed hi-hat, a quarter of a second.
Bytes ShortSong() {
    Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    const Bytes track = {0x00, 0x99, 0x2A, 0x64, 0x30, 0x89, 0x2A, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    for (char c : {'M', 'T', 'r', 'k'}) b.push_back(static_cast<uint8_t>(c));
    for (uint8_t c : {0, 0, 0, static_cast<int>(track.size())}) b.push_back(c);
    b.insert(b.end(), track.begin(), track.end());
    return b;
}

class Synth : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        if (!Readable(kFont)) GTEST_SKIP() << "no General MIDI sound font installed";
        StopAllMp3();
        KitStopMusic();
        KitSetMusicVolume(255);
        KitTestSynthesizeMusic(1);
    }
    void TearDown() override {
        KitStopMusic();
        KitTestSynthesizeMusic(0);
    }
};

TEST_F(Synth, ATrackChangeReusesTheLoadedSoundFont) {
    const int tracks[] = {kMidiFloorSelect, kMidiShop, kMidiFloorSelect};
    for (int id : tracks) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Silent()) << "the track before is stopped";
        ASSERT_EQ(KitPlayMusic(g_midiHandles[id], 3), 0);
        EXPECT_TRUE(Heard()) << "the track is synthesized";
        KitStopMusic();
    }
    EXPECT_EQ(KitTestSoundFontLoads(), 1) << "the sound font is loaded once for the run, not for each track";
}

// The loudest moment of the track's first second at the volume, in 1/32768 of full scale.
int PeakAt(int track, int volume) {
    KitStopMusic();
    if (!Silent()) return -1;
    KitSetMusicVolume(volume);
    KitPlayMusic(g_midiHandles[track], 3);
    KitTestResetMixPeaks();
    Sleep(1000);
    return KitTestMixPeak(0);
}

TEST_F(Synth, TheMusicVolumeSetsTheSynthesizersLevel) {
    const int full = PeakAt(kMidiBattle1, 255);
    ASSERT_GT(full, 1000);
    // Volume 230 is 10.16 dB down: a mixer level of 40 of 128.
    const int lower = PeakAt(kMidiBattle1, 230);
    EXPECT_NEAR(static_cast<double>(lower) / full, 40.0 / 128, 0.06) << lower << " against " << full;
    KitSetMusicVolume(255);
    EXPECT_TRUE(Heard(3, lower * 2)) << "turned up while it plays";
}

TEST_F(Synth, ATrackPlayedOnceEndsAndSaysSo) {
    harness::TempDir dir;
    const int song = KitLoadMusic(dir.Write("short.mid", ShortSong()).c_str());
    ASSERT_GE(song, 1);
    ASSERT_TRUE(Silent());
    ASSERT_EQ(KitPlayMusic(song, 1), 0);
    EXPECT_EQ(KitIsMusicPlaying(song), 1);
    EXPECT_TRUE(Heard());
    // Its quarter second, then the synthesizer's grace for the last echoes (two seconds).
    const auto end = Clock::now() + std::chrono::seconds(8);
    while (KitIsMusicPlaying(song) == 1 && Clock::now() < end) Sleep(20);
    EXPECT_EQ(KitIsMusicPlaying(song), 0) << "the track came to its end";
    EXPECT_TRUE(Silent(0.5));
}

// In a fresh process whose only sound font is `font`: the first track synthesized finds it
// unusable and says so on one line of standard error naming the file and `why`; every track then
// plays silently, looping ones on and on, and the game goes on. 0 when all of that holds.
int PlayWithSoundFont(const std::string& font, const char* why) {
    setenv("SDL_SOUNDFONTS", font.c_str(), 1);
    if (!harness::StartGame()) return 1;
    KitTestSynthesizeMusic(1);
    testing::internal::CaptureStderr();
    PlayMidiEx(kMidiShop, 1);
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (KitIsMusicPlaying(g_midiHandles[kMidiShop]) == 1 && Clock::now() < end) Sleep(10);
    if (KitIsMusicPlaying(g_midiHandles[kMidiShop]) != 0) return 2;  // a track played once ends at once
    PlayMidi(kMidiBattle1);
    if (KitIsMusicPlaying(g_midiHandles[kMidiBattle1]) != 1) return 3;
    if (!Silent(0.5)) return 4;
    PlayMidi(kMidiShop);
    StopMusic();
    const std::string said = testing::internal::GetCapturedStderr();
    std::fprintf(stderr, "%s", said.c_str());
    if (said.find("hortensio: " + font + ": ") != 0 || said.find(why) == std::string::npos) return 5;
    if (said.find("the MIDI music stays silent\n") != said.size() - std::strlen("the MIDI music stays silent\n")) return 6;
    return 0;
}

TEST(SynthSoundFont, AMissingOrDamagedOneIsOneLineAndSilence) {
    if (!Readable(kFont)) GTEST_SKIP() << "no General MIDI sound font installed";
    std::ifstream in(kFont, std::ios::binary);
    const Bytes good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(good.size(), 100000u);
    // The preset headers' chunk claims a size that is no whole number of headers.
    Bytes badPresets = good;
    const size_t phdr = std::string(good.begin(), good.end()).rfind("phdr");
    ASSERT_NE(phdr, std::string::npos);
    badPresets[phdr + 4] += 1;
    harness::TempDir dir;
    struct Case {
        const char* name;
        std::string font;
        const char* why;
    };
    const Case cases[] = {
        {"missing", dir.Path("none.sf2"), "cannot be opened"},
        {"not a sound font", dir.Write("random.sf2", harness::RandomBytes(4000, 7)), "not a SoundFont"},
        {"cut short", dir.Write("cut.sf2", Bytes(good.begin(), good.begin() + 100000)), "cut short"},
        {"damaged inside", dir.Write("presets.sf2", badPresets), "damaged"},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(std::exit(PlayWithSoundFont(c.font, c.why)), ::testing::ExitedWithCode(0), "");
    }
}

// In a fresh process whose game starts with its tracks synthesized: the loading leaves the sound
// font alone (half a second after it, none is loaded), and the first wait of the main thread
// loads it, before any track asks for it. 0 when all of that holds.
int LoadTheFontAtTheFirstRest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    KitTestSynthesizeMusic(1);
    if (StartUp() != 0) return 1;
    Sleep(500);  // (not the kit's wait)
    if (KitTestSoundFontLoads() != 0) return 2;
    KitSleep(1);
    for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end && KitTestSoundFontLoads() == 0;) Sleep(10);
    return KitTestSoundFontLoads() == 1 ? 0 : 3;
}

TEST(SynthSoundFont, TheFirstRestAfterTheLoadingLoadsIt) {
    if (!Readable(kFont)) GTEST_SKIP() << "no General MIDI sound font installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(LoadTheFontAtTheFirstRest()), ::testing::ExitedWithCode(0), "");
}

// A program that ends with a track being synthesized, without shutting the kit down: the mixer's
// thread mixes on while the program's statics go, and it must not touch what went (the
// sanitized build stops the program on any such read). So that the mixer mixes a few more
// buffers after the synthesizer's statics are gone, the end lingers in the destructor of a
// static made before them (this file is linked before the kit).
std::atomic<bool> s_lingerAtExit{false};
struct LingerAtExit {
    ~LingerAtExit() {
        if (s_lingerAtExit) Sleep(300);
    }
} s_linger;

int EndWithMusicPlaying() {
    if (!harness::StartGame()) return 1;
    KitTestSynthesizeMusic(1);
    PlayMidi(kMidiBattle1);
    if (!Heard()) return 2;
    s_lingerAtExit = true;
    return 0;
}

TEST(SynthAtExit, AProgramThatEndsWithoutShuttingDownEndsCleanly) {
    if (!Readable(kFont)) GTEST_SKIP() << "no General MIDI sound font installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(EndWithMusicPlaying()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
