// Compressed tracks: checked when loaded, decoded when first played, and let go beyond a budget
// while they are not playing, the one playing never; effects are decoded when loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/sound.h"
#include "frame/sound_files.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/temp_files.h"

namespace {

class KitAudio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        StopAllMp3();
    }
    void TearDown() override {
        KitTestHoldDecoding(0);
        StopAllMp3();
    }
};

TEST_F(KitAudio, TracksDecodeWhenFirstPlayedAndStayWithinABudget) {
    ASSERT_GT(g_mp3Handles[0], 0);
    const int before = KitTestDecodedTrackBytes();
    EXPECT_EQ(before, 0) << "loading decodes no track";
    PlaySe(19);  // an effect was decoded when loaded
    EXPECT_EQ(KitTestDecodedTrackBytes(), before);
    PlayMp3(0);
    EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[0]), 1);
    KitTestFinishDecoding();
    const int first = KitTestDecodedTrackBytes();
    EXPECT_GT(first, 1 << 20) << "bgm00 lasts half a minute";
    // Every other track in turn, each stopped after it starts: 38 MB if all were kept.
    for (int id = 1; id < kMp3Count; ++id) {
        if (g_mp3Handles[id] <= 0) continue;
        PlayMp3Ex(id, 1);
        KitTestFinishDecoding();
        EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[id]), 1) << id;
        KitStopSound(g_mp3Handles[id]);
    }
    EXPECT_LE(KitTestDecodedTrackBytes(), 24 << 20);
    EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[0]), 1) << "the playing track is never let go";
    // The three buffers of a track play its one decoding.
    StopAllMp3();
    for (int i = 0; i < 3; ++i) PlayMp3(4);
    KitTestFinishDecoding();
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KitTestSoundBufferPlaying(g_mp3Handles[4], b), 1) << b;
    const int three = KitTestDecodedTrackBytes();
    PlayMp3(4);  // a fourth play restarts the oldest buffer and decodes nothing
    EXPECT_EQ(KitTestDecodedTrackBytes(), three);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(KitTestSoundBufferPlaying(g_mp3Handles[4], b), 1) << b;
}

// A first play leaves the decoding to the decoder's thread: the call returns at once, the track
// counts as playing while it waits, and the next frame or message pump after the decoder is
// done starts it; none of them waits for the decoder. A play stopped while it waits never
// starts. (A decoder that a fault makes them wait for lets go of its hold after a few seconds,
// so that the test fails on the wait instead of hanging.)
TEST_F(KitAudio, AFirstPlayDecodesOffTheCallersThreadAndStartsWithTheFrames) {
    using Clock = std::chrono::steady_clock;
    double longest = 0;  // seconds, the longest call timed
    auto timed = [&longest](const std::function<void()>& call) {
        const Clock::time_point start = Clock::now();
        call();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    };
    struct Way {
        const char* name;
        int mp3;
        void (*step)();
    };
    const Way ways[] = {
        {"a frame", 7, [] { KitFlipScreen(); }},
        {"a message pump", 9, [] { KitProcessMessages(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A handle of its own, so that nothing an earlier test played is decoded already.
        const int track = KitLoadSound(Mp3FilePath(way.mp3), 3, -1);
        ASSERT_GT(track, 0);
        KitTestHoldDecoding(1);  // the decoder is slow: it has not finished when the frames come
        const int before = KitTestDecodedTrackBytes();
        longest = 0;
        timed([track] { KitPlaySound(track, 3, 0); });
        EXPECT_EQ(KitTestDecodedTrackBytes(), before) << "the caller's thread decodes nothing";
        EXPECT_EQ(KitTestSoundWaiting(track), 1);
        EXPECT_EQ(KitIsSoundPlaying(track), 1) << "a play waiting for its decoding counts as playing";
        // A fifth of a second of steps, while the decoder has the track and holds it.
        for (const auto end = Clock::now() + std::chrono::milliseconds(200); Clock::now() < end; KitSleep(5)) timed(way.step);
        EXPECT_LT(longest, 1.0) << "no call waits for the decoder";
        EXPECT_EQ(KitTestSoundWaiting(track), 1) << "nothing waits for the decoder";
        // Once the decoder is done, the next step starts the track.
        KitTestHoldDecoding(0);
        for (int i = 0; i < 2000 && KitTestSoundWaiting(track) == 1; ++i) {
            KitSleep(2);
            way.step();
        }
        EXPECT_EQ(KitTestSoundWaiting(track), 0) << "the decoded track was taken";
        EXPECT_EQ(KitTestSoundBufferPlaying(track, 0), 1) << "on a mixer channel now";
        KitStopSound(track);
    }

    const int stopped = KitLoadSound(Mp3FilePath(8), 3, -1);
    ASSERT_GT(stopped, 0);
    KitPlaySound(stopped, 1, 0);
    KitStopSound(stopped);
    EXPECT_EQ(KitIsSoundPlaying(stopped), 0);
    KitTestFinishDecoding();
    EXPECT_EQ(KitIsSoundPlaying(stopped), 0) << "a play stopped while it waited never starts";
}

// A sound file that is there but that no decoder takes gives no handle and one line of the
// game's own on standard error, naming the file (the decoder library may add its own notes); a
// missing one is no handle and no line.
TEST_F(KitAudio, ADamagedSoundFileIsRefusedWithOneLineNamingIt) {
    harness::TempDir dir;
    std::vector<uint8_t> wave = {'R', 'I', 'F', 'F', 0, 16, 0, 0, 'W', 'A', 'V', 'E'};
    const std::vector<uint8_t> noise = harness::RandomBytes(4096, 3);
    wave.insert(wave.end(), noise.begin(), noise.end());
    struct Case {
        const char* name;
        std::string path;
        const char* why;  // part of the line, "" for no line
    };
    const Case cases[] = {
        {"missing", dir.Path("missing.mp3"), ""},
        {"empty", dir.Write("empty.mp3", std::vector<uint8_t>()), "empty"},
        {"random bytes", dir.Write("random.mp3", harness::RandomBytes(4096, 5)), "no decoder"},
        {"a wave's header before noise", dir.Write("noise.wav", wave), "no decoder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(KitLoadSound(c.path.c_str(), 3, -1), -1);
        const std::string said = testing::internal::GetCapturedStderr();
        std::vector<std::string> ours;
        for (size_t at = said.find("hortensio: "); at != std::string::npos; at = said.find("hortensio: ", at + 1))
            ours.push_back(said.substr(at, said.find('\n', at) - at));
        if (!*c.why) {
            EXPECT_TRUE(ours.empty()) << said;
            continue;
        }
        EXPECT_EQ(ours.size(), 1u) << said;
        if (ours.size() != 1) continue;
        EXPECT_EQ(ours[0].find("hortensio: " + c.path + ": "), 0u) << ours[0];
        EXPECT_NE(ours[0].find(c.why), std::string::npos) << ours[0];
    }
}

// A mono 16-bit wave whose sound is `dataBytes` of silence, written sparsely.
bool WriteSilentWave(const char* path, long dataBytes) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    auto word = [f](unsigned long v, int bytes) {
        for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
    };
    std::fputs("RIFF", f);
    word(36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    word(16, 4);
    word(1, 2);          // plain samples
    word(1, 2);          // one channel
    word(22050, 4);
    word(22050 * 2, 4);  // bytes a second
    word(2, 2);
    word(16, 2);
    std::fputs("data", f);
    word(static_cast<unsigned long>(dataBytes), 4);
    // The last byte written makes the rest a hole: nothing to write, zeros when read.
    const bool ok = std::fseek(f, dataBytes - 1, SEEK_CUR) == 0 && std::fputc(0, f) != EOF;
    return std::fclose(f) == 0 && ok;
}

TEST_F(KitAudio, ASoundFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
    const char* path = "long_silence.wav";
    const long header = 44;
    struct Case {
        long fileBytes;
        bool loads;
    };
    for (const Case& c : {Case{4096, true}, Case{kKitMaxSoundBytes, true}, Case{kKitMaxSoundBytes + 1, false}}) {
        ASSERT_TRUE(WriteSilentWave(path, c.fileBytes - header)) << c.fileBytes;
        const int handle = KitLoadSound(path, 1, -1);
        EXPECT_EQ(handle > 0, c.loads) << c.fileBytes << " bytes";
    }
    std::remove(path);
}

}  // namespace
