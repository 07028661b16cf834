// Compressed tracks: checked when loaded, decoded when first played, and let go beyond a budget
// while they are not playing, the one playing never; effects are decoded when loaded.
#include <gtest/gtest.h>

#include <cstdio>

#include "frame/sound.h"
#include "frame/sound_files.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

class KitAudio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        StopAllMp3();
    }
    void TearDown() override { StopAllMp3(); }
};

TEST_F(KitAudio, TracksDecodeWhenFirstPlayedAndStayWithinABudget) {
    ASSERT_GT(g_mp3Handles[0], 0);
    const int before = KitTestDecodedTrackBytes();
    EXPECT_EQ(before, 0) << "loading decodes no track";
    PlaySe(19);  // an effect was decoded when loaded
    EXPECT_EQ(KitTestDecodedTrackBytes(), before);
    PlayMp3(0);
    EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[0]), 1);
    const int first = KitTestDecodedTrackBytes();
    EXPECT_GT(first, 1 << 20) << "bgm00 lasts half a minute";
    // Every other track in turn, each stopped after it starts: 38 MB if all were kept.
    for (int id = 1; id < kMp3Count; ++id) {
        if (g_mp3Handles[id] <= 0) continue;
        PlayMp3Ex(id, 1);
        EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[id]), 1) << id;
        KitStopSound(g_mp3Handles[id]);
    }
    EXPECT_LE(KitTestDecodedTrackBytes(), 24 << 20);
    EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[0]), 1) << "the playing track is never let go";
    // The three buffers of a track play its one decoding.
    StopAllMp3();
    for (int i = 0; i < 3; ++i) PlayMp3(4);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KitTestSoundBufferPlaying(g_mp3Handles[4], b), 1) << b;
    const int three = KitTestDecodedTrackBytes();
    PlayMp3(4);  // a fourth play restarts the oldest buffer and decodes nothing
    EXPECT_EQ(KitTestDecodedTrackBytes(), three);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KitTestSoundBufferPlaying(g_mp3Handles[4], b), 1) << b;
}

TEST_F(KitAudio, AFileNoDecoderTakesIsRefusedWhenLoaded) {
    const char* path = "not_a_track.mp3";
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 4096; ++i) std::fputc((i * 7) & 0xFF, f);
    std::fclose(f);
    EXPECT_EQ(KitLoadSound(path, 3, -1), -1);
    std::remove(path);
    EXPECT_EQ(KitLoadSound("no_such_track.mp3", 3, -1), -1);
}

}  // namespace
