#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "frame/settings.h"
#include "frame/sound.h"
#include "frame/sound_files.h"
#include "frame/sound_ids.h"
#include "frame/startup.h"
#include "tests/harness/harness.h"

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        StopAllMp3();
        KitStopMusic();
        KitTraceClear();
    }
    void TearDown() override {
        StopAllMp3();
        KitStopMusic();
        KitStopSound(g_seHandles[19]);
    }
};

std::vector<const KitTraceEntry*> Played(int kind) {
    std::vector<const KitTraceEntry*> out;
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind == kind) out.push_back(&e);
    }
    return out;
}

// The start-up test follows the loading bar; here, what the loaders left in the handle tables.
TEST_F(Sound, LoadingFillsTheHandleTablesFromTheGeneratedFiles) {
    KitDeleteAllSounds(0);
    KitDeleteAllMusic();
    g_nLoadProgress = 0;
    LoadAllResources();
    // What got loaded: unloaded slots stay 0, loaded ones hold handles (segments included).
    struct Slot { const int* table; int id; bool loaded; };
    const Slot kSlots[] = {
        {g_seHandles, 0, true},   {g_seHandles, 51, false}, {g_seHandles, 96, false},
        {g_seHandles, 126, true}, {g_seHandles, 199, true}, {g_mp3Handles, 0, true},
        {g_mp3Handles, 3, false}, {g_mp3Handles, 70, true}, {g_mp3Handles, 89, true},
        {g_midiHandles, 1, false}, {g_midiHandles, 30, true}, {g_midiHandles, 48, true},
        {g_midiHandles, 61, false}, {g_midiHandles, 86, true},
    };
    for (const Slot& s : kSlots) {
        if (s.loaded) EXPECT_GT(s.table[s.id], 0) << s.id;
        else EXPECT_EQ(s.table[s.id], 0) << s.id;
    }
    int counts[3] = {0, 0, 0};
    for (int id = 0; id < kSeCount; ++id) counts[0] += SeFilePath(id) != nullptr;
    for (int id = 0; id < kMp3Count; ++id) counts[1] += Mp3FilePath(id) != nullptr;
    for (int id = 0; id < kMidiCount; ++id) counts[2] += MidiFilePath(id) != nullptr;
    EXPECT_EQ(counts[0], 185);
    EXPECT_EQ(counts[1], 32);
    EXPECT_EQ(counts[2], 61);
    // Every file the tables name was generated under its exact name and loads.
    for (int id = 0; id < kSeCount; ++id) EXPECT_EQ(g_seHandles[id] > 0, SeFilePath(id) != nullptr) << id;
    for (int id = 0; id < kMp3Count; ++id) EXPECT_EQ(g_mp3Handles[id] > 0, Mp3FilePath(id) != nullptr) << id;
    for (int id = 0; id < kMidiCount; ++id) EXPECT_EQ(g_midiHandles[id] > 0, MidiFilePath(id) != nullptr) << id;
}

TEST_F(Sound, StopMusicStopsTheLowerIdMidiFirstAtEqualIds) {
    struct Case { int midi, mp3; bool midiStopped; };
    for (const Case& c : {Case{10, 5, false}, Case{5, 10, true}, Case{7, 7, true}, Case{86, 0, false}}) {
        PlayMidi(c.midi);
        PlayMp3(c.mp3);
        ASSERT_EQ(KitIsMusicPlaying(g_midiHandles[c.midi]), 1);
        ASSERT_EQ(KitIsSoundPlaying(g_mp3Handles[c.mp3]), 1);
        StopMusic();
        EXPECT_EQ(KitIsMusicPlaying(g_midiHandles[c.midi]), c.midiStopped ? 0 : 1) << c.midi << " " << c.mp3;
        EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[c.mp3]), c.midiStopped ? 1 : 0) << c.midi << " " << c.mp3;
        StopMusic();
        EXPECT_EQ(KitIsMusicPlaying(g_midiHandles[c.midi]), 0);
        EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[c.mp3]), 0);
    }
}

TEST_F(Sound, StopAllReturnsTheHighestIdStopped) {
    PlayMp3(13);
    PlayMp3(80);
    PlayMp3(4);
    EXPECT_EQ(StopAllMp3(), 80);
    for (int id : {4, 13, 80}) EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[id]), 0) << id;
    EXPECT_EQ(StopAllMp3(), -1);

    PlayMidi(40);
    PlayMidi(12);  // replaces 40: one MIDI track at a time
    EXPECT_EQ(KitIsMusicPlaying(g_midiHandles[40]), 0);
    EXPECT_EQ(StopAllMidi(), 12);
    EXPECT_EQ(StopAllMidi(), -1);
}

TEST_F(Sound, AFourthPlayRestartsTheOldestBuffer) {
    int h = g_seHandles[19];
    for (int i = 0; i < 5; ++i) PlaySe(19);
    auto plays = Played(kTraceSound);
    ASSERT_EQ(plays.size(), 5u);
    std::vector<int> buffers;
    for (const KitTraceEntry* e : plays) {
        EXPECT_EQ(e->handle, h);
        EXPECT_EQ(e->y, 1);  // once
        buffers.push_back(e->x);
    }
    EXPECT_EQ(buffers, (std::vector<int>{0, 1, 2, 0, 1}));
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KitTestSoundBufferPlaying(h, b), 1) << b;
    KitStopSound(h);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KitTestSoundBufferPlaying(h, b), 0) << b;
    PlaySe(19);
    EXPECT_EQ(Played(kTraceSound).back()->x, 0);  // all free again: the first buffer
}

TEST_F(Sound, EmptyAndOutOfRangeIdsPlayNothing) {
    for (int id : {51, 84, 96, -1, 200}) PlaySe(id);
    for (int id : {1, 3, 69, -1, 90}) PlayMp3(id);
    for (int id : {0, 1, 61, 89, -1, 90}) PlayMidi(id);
    EXPECT_TRUE(KitTraceEntries().empty());
    EXPECT_EQ(KitIsSoundPlaying(0), -1);
    EXPECT_EQ(KitIsMusicPlaying(0), -1);
    StopMusic();  // nothing plays: nothing to do
}

TEST_F(Sound, VolumeCurves) {
    struct Case { int volume, seLevel, midiLevel; };
    // Sound: 1000 * log10(v / 255) hundredths of a dB; MIDI: 10000 * v / 256 - 10000.
    const Case kCases[] = {{0, 0, 0},     {1, 8, 0},      {128, 91, 0},  {200, 113, 10},
                           {255, 128, 128}, {256, 128, 128}, {300, 128, 128}, {-5, 0, 0}};
    int h = g_seHandles[0];
    for (const Case& c : kCases) {
        KitSetSoundVolume(c.volume, h);
        EXPECT_EQ(KitTestSoundMixLevel(h), c.seLevel) << c.volume;
        KitSetMusicVolume(c.volume);
        EXPECT_EQ(KitTestMusicMixLevel(), c.midiLevel) << c.volume;
    }
    // ApplyVolumes reaches every table; a hand-edited 300 counts as 255.
    g_nMusicMidVolume = 255;
    g_nMusicMp3Volume = 300;
    g_nSoundVolume = 1;
    ApplyVolumes();
    EXPECT_EQ(KitTestMusicMixLevel(), 128);
    EXPECT_EQ(KitTestSoundMixLevel(g_mp3Handles[89]), 128);
    EXPECT_EQ(KitTestSoundMixLevel(g_seHandles[199]), 8);
    EXPECT_EQ(KitTestSoundMixLevel(0), -1);
    g_nMusicMp3Volume = g_nSoundVolume = 100;
    ApplyVolumes();
    EXPECT_EQ(KitTestSoundMixLevel(g_seHandles[0]), 80);
}

// A second of a busy battle through the real mixer at full volumes: the battle's tune (MIDI
// and "MP3") and the victory fanfare under swings, blows, spells, a fall, a level gained and
// the tally, several of them at once. Summed as it is, it goes over full scale; what reaches
// the device never touches it.
TEST_F(Sound, ABusyBattleSecondNeverReachesFullScale) {
    g_nMusicMidVolume = g_nMusicMp3Volume = g_nSoundVolume = 255;
    ApplyVolumes();
    KitTestResetMixPeaks();
    PlayMidi(kMidiBattle1);
    PlayMp3(kMp3Battle1);
    PlayMp3Ex(kMp3Victory, 1);
    const int volleys[][3] = {
        {kSeSwing1, kSeHit, kSeImpact4},       {kSeHit5, kSeMagicFire, kSeHit},  {kSeMagicThunder, kSeExplosion9, kSeHit},
        {kSeDeath, kSePlainBlow, kSeImpact4},  {kSeTally, kSeLevelUp, kSeHit5}, {kSeSwing1, kSeHit, kSeExplosion9},
    };
    for (const auto& volley : volleys) {
        for (int se : volley) PlaySe(se);
        std::this_thread::sleep_for(std::chrono::milliseconds(170));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    StopAllMp3();
    KitStopMusic();
    EXPECT_GT(KitTestMixPeak(0), 32768) << "the sounds together sum above full scale";
    EXPECT_LT(KitTestMixPeak(1), 32767) << "the loudest sample sent";
    EXPECT_EQ(KitTestMixFullScaleSamples(), 0);
}

// The ordinary blow of the story's fights is a blow: it lands at once and is gone within a
// quarter of a second (not a roar, a chime or a rising tone).
TEST_F(Sound, TheOrdinaryBlowLandsAtOnceAndIsShort) {
    const char* path = SeFilePath(kSePlainBlow);
    ASSERT_NE(path, nullptr);
    std::FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr) << path;
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    ASSERT_GT(bytes.size(), 44u);
    std::vector<int> samples;  // the generator writes 16-bit mono at 22050 Hz after a 44-byte head
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    int peak = 0;
    size_t peakAt = 0, lastLoud = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > peak) {
            peak = std::abs(samples[i]);
            peakAt = i;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > peak / 20) lastLoud = i;
    EXPECT_LT(peakAt, 22050u * 30 / 1000) << "the loudest moment comes within 30 ms";
    EXPECT_LT(lastLoud, 22050u / 4) << "over within a quarter second";
}

// Runs in a fresh process whose audio driver does not exist.
int PlayWithoutAnAudioDevice() {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    if (!harness::StartGame()) return 1;
    if (g_seHandles[0] <= 0 || g_mp3Handles[0] <= 0 || g_midiHandles[7] <= 0) return 2;
    KitTraceClear();
    PlaySe(0);
    PlayMp3(0);
    PlayMidi(7);
    if (Played(kTraceSound).size() != 2 || Played(kTraceMusic).size() != 1) return 3;
    if (KitIsMusicPlaying(g_midiHandles[7]) != 1) return 4;  // a looping track plays on, silently
    if (KitIsSoundPlaying(g_mp3Handles[0]) != 0) return 5;
    StopMusic();
    if (KitIsMusicPlaying(g_midiHandles[7]) != 0) return 6;
    ApplyVolumes();
    return 0;
}

TEST(SoundWithoutDevice, LoadsAndPlaysSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(PlayWithoutAnAudioDevice()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
