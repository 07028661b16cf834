// Sound effects, "MP3" tracks and MIDI music over SDL2_mixer.
//
// Sounds (effects and MP3 tracks alike) are decoded whole into a Mix_Chunk and played on mixer
// channels. Each sound handle owns a few play buffers; a buffer is a claim on one channel, so
// up to that many instances of a sound overlap and one more play restarts the buffer that
// started longest ago.
//
// Effects (WAV files) are decoded when they are loaded. Compressed tracks (the MP3s) are only
// checked then, and decoded from their file by the same decoder on the decoder's thread: when
// the game knows a track is coming, or else when it is first played. A play that finds its
// track still decoding counts as playing and starts at the first frame (or message pump) after
// the decoding is done, a few frames later, so the frame loop never waits for a decoder. The
// decoded tracks not playing are let go, least recently played first, beyond a budget.
//
// The decoder's thread is one for the whole run, decoding one track after another (a track a
// play waits for before those asked for ahead). A thread of its own for each track would cost
// memory: the C library gives each new thread that allocates an arena of its own, and the pages
// a decoding leaves there stay with the program.
//
// MIDI is the mixer's music, synthesised by FluidSynth with a General MIDI soundfont
// (kit_synth.cpp): one synthesizer for the whole run, its soundfont loaded once, from the first
// frame with time to spare on (the title's first). A MIDI handle keeps the file's bytes;
// starting a track hands them to the synthesizer, so dozens of loaded tracks cost almost
// nothing and a track change costs the frame loop nothing. DirectMusic segments (".sgt") have no
// player here: their MIDI stand-in next to them (same name, ".mid") is loaded instead.
//
// The mixer works in 32-bit floats, so that a busy moment (a battle's tune under a handful of
// blows, spells and the tally) may sum above full scale without being cut off on the way. The
// finished mix is turned down by 6 dB of headroom and a limiter brings what is still too loud
// under its ceiling (quickly down, slowly up again): the device never receives a sample at
// full scale.
//
// Without an audio device (or without a soundfont) everything stays silent: loads still hand
// out handles for readable files, plays are traced and succeed, and nothing is heard.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit_internal.h"

namespace {

const int kChannels = 128;
const int kMaxBuffers = 8;
const int kSampleRate = 22050;
const size_t kDecodedTrackBudget = 16u << 20;  // bytes of decoded tracks kept when not playing

// A test holding the decoder back (KitTestHoldDecoding) holds each track at most this long: a
// fault that makes the frame loop wait for a held decoding fails the test instead of hanging it.
const auto kLongestHold = std::chrono::seconds(3);

// A compressed track asked of the decoder.
struct Decoding {
    explicit Decoding(const std::string& file) : path(file) {}
    ~Decoding();                    // withdrawn from the decoder
    const std::string path;
    Mix_Chunk* chunk = nullptr;     // the decoder's result, read once it is done with the track
    std::atomic<bool> done{false};  // the decoder is done with it: taking it does not wait
};

// The decoder's thread and the tracks waiting for it. Started by the first track asked of it,
// stopped (and joined) when the audio closes or, should the program end without closing it,
// as the program ends.
class Decoder {
public:
    ~Decoder() { Stop(); }

    // Queues a new track: last, or with `first` ahead of every other waiting.
    void Add(Decoding* d, bool first) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (first) queue_.push_front(d);
            else queue_.push_back(d);
            if (!thread_.joinable()) thread_ = std::thread(&Decoder::Run, this);
        }
        wake_.notify_all();
    }

    // A track still waiting goes ahead of every other.
    void Hurry(Decoding* d) {
        std::lock_guard<std::mutex> hold(lock_);
        MoveToFront(d);
    }

    // Waits until the track is decoded (it is taken next, if it waits).
    void Finish(Decoding* d) {
        std::unique_lock<std::mutex> hold(lock_);
        MoveToFront(d);
        wake_.wait(hold, [&] { return current_ != d && std::find(queue_.begin(), queue_.end(), d) == queue_.end(); });
    }

    // The track is not decoded if it still waits; if it is being decoded, that is waited for.
    void Withdraw(Decoding* d) {
        std::unique_lock<std::mutex> hold(lock_);
        queue_.erase(std::remove(queue_.begin(), queue_.end(), d), queue_.end());
        wake_.wait(hold, [&] { return current_ != d; });
    }

    // Ends the thread once the track under way is done; the tracks still waiting are not decoded.
    void Stop() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = false;
        queue_.clear();
    }

private:
    void Run();
    void MoveToFront(Decoding* d) {  // with the lock held
        const auto at = std::find(queue_.begin(), queue_.end(), d);
        if (at == queue_.end() || at == queue_.begin()) return;
        queue_.erase(at);
        queue_.push_front(d);
    }

    std::mutex lock_;
    std::condition_variable wake_;  // a track added, one decoded, or the stop
    std::deque<Decoding*> queue_;
    Decoding* current_ = nullptr;   // the track being decoded
    bool stop_ = false;
    std::thread thread_;
};

struct SoundEntry {
    bool used = false;
    Mix_Chunk* chunk = nullptr;      // null without an audio device, or until a track is played
    bool onFirstPlay = false;        // a compressed track, decoded when first played
    std::unique_ptr<Decoding> ahead; // its decoding under way
    unsigned lastPlayed = 0;         // play serial of its last play
    std::string path;
    int bufferCount = 0;
    int channel[kMaxBuffers];        // channel the buffer last played on, or -1
    unsigned started[kMaxBuffers];   // play serial when the buffer started
    int waiting[kMaxBuffers];        // play type of a play waiting for its decoding, or -1
    int level = MIX_MAX_VOLUME;      // mixer volume 0..128
};

struct ChannelOwner {
    int handle = 0;
    int buffer = -1;
};

struct MusicEntry {
    bool used = false;
    KitSong data;  // the whole MIDI file
    std::string path;
};

bool s_open = false;  // an audio device is open
std::atomic<bool> s_holdDecoding{false};  // KitTestHoldDecoding
Decoder s_decoder;                 // (made before the sounds and gone after them)
std::vector<SoundEntry> s_sounds;  // handle = index + 1
ChannelOwner s_owner[kChannels];
unsigned s_playSerial = 0;

std::vector<MusicEntry> s_music;  // handle = index + 1
int s_currentMusic = 0;           // handle of the track last started and not stopped
bool s_currentLoops = false;      // it loops: it plays on until stopped, heard or not
unsigned s_currentSong = 0;       // the synthesizer's serial for it, 0 when it is not synthesized
bool s_synthesize = true;         // KitTestSynthesizeMusic
int s_musicLevel = MIX_MAX_VOLUME;

SoundEntry* FindSound(int handle) {
    if (handle <= 0 || handle > static_cast<int>(s_sounds.size())) return nullptr;
    SoundEntry& e = s_sounds[handle - 1];
    return e.used ? &e : nullptr;
}

MusicEntry* FindMusic(int handle) {
    if (handle <= 0 || handle > static_cast<int>(s_music.size())) return nullptr;
    MusicEntry& e = s_music[handle - 1];
    return e.used ? &e : nullptr;
}

bool BufferPlaying(int handle, const SoundEntry& e, int buffer) {
    if (e.waiting[buffer] >= 0) return true;  // it starts as soon as its track is decoded
    int ch = e.channel[buffer];
    if (!s_open || ch < 0 || ch >= kChannels) return false;
    if (s_owner[ch].handle != handle || s_owner[ch].buffer != buffer) return false;
    return Mix_Playing(ch) != 0;
}

void HaltBuffer(int handle, SoundEntry& e, int buffer) {
    e.waiting[buffer] = -1;
    if (BufferPlaying(handle, e, buffer)) Mix_HaltChannel(e.channel[buffer]);
    int ch = e.channel[buffer];
    if (ch >= 0 && ch < kChannels && s_owner[ch].handle == handle && s_owner[ch].buffer == buffer) {
        s_owner[ch] = ChannelOwner();
    }
    e.channel[buffer] = -1;
}

// Reads a whole file of at most `limit` bytes. A larger one is refused with `out` holding
// the first bytes read; a missing one leaves `out` empty.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out, size_t limit) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    while (out.size() <= limit && (n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out.size() <= limit;
}

// True for a RIFF/WAVE file: decoded at load; anything else is decoded when first played.
bool IsWave(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[12] = {};
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == sizeof head && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

// Whether the mixer can decode the file, from its headers: it opens it as a stream without
// decoding the sound.
bool Decodable(const std::string& path) {
    Mix_Music* probe = Mix_LoadMUS(path.c_str());
    if (!probe) return false;
    Mix_FreeMusic(probe);
    return true;
}

bool AnyBufferPlaying(int handle, const SoundEntry& e) {
    for (int i = 0; i < e.bufferCount; ++i) {
        if (BufferPlaying(handle, e, i)) return true;
    }
    return false;
}

void Decoder::Run() {
    for (;;) {
        Decoding* d = nullptr;
        {
            std::unique_lock<std::mutex> hold(lock_);
            wake_.wait(hold, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            d = queue_.front();
            queue_.pop_front();
            current_ = d;
        }
        const auto until = std::chrono::steady_clock::now() + kLongestHold;
        while (s_holdDecoding.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Mix_Chunk* chunk = Mix_LoadWAV(d->path.c_str());
        {
            std::lock_guard<std::mutex> hold(lock_);
            d->chunk = chunk;
            d->done.store(true, std::memory_order_release);
            current_ = nullptr;
        }
        wake_.notify_all();
    }
}

Decoding::~Decoding() { s_decoder.Withdraw(this); }

// The track's decoding, once finished (it is waited for), becomes its decoded sound.
void TakeDecoded(SoundEntry& e) {
    if (!e.ahead) return;
    s_decoder.Finish(e.ahead.get());
    e.chunk = e.ahead->chunk;  // none until now: a track is only decoded while it has none
    e.ahead.reset();
}

size_t DecodedTrackBytes() {
    size_t total = 0;
    for (const SoundEntry& e : s_sounds) {
        if (e.onFirstPlay && e.chunk) total += e.chunk->alen;
    }
    return total;
}

// Lets decoded tracks go, least recently played first, while they are over the budget; a
// track that is playing, or `keep`, stays.
void TrimDecodedTracks(int keep) {
    size_t total = DecodedTrackBytes();
    while (total > kDecodedTrackBudget) {
        int oldest = 0;
        for (int h = 1; h <= static_cast<int>(s_sounds.size()); ++h) {
            const SoundEntry& e = s_sounds[h - 1];
            if (h == keep || !e.onFirstPlay || !e.chunk || AnyBufferPlaying(h, e)) continue;
            if (oldest == 0 || e.lastPlayed < s_sounds[oldest - 1].lastPlayed) oldest = h;
        }
        if (oldest == 0) return;
        SoundEntry& e = s_sounds[oldest - 1];
        total -= e.chunk->alen;
        Mix_FreeChunk(e.chunk);
        e.chunk = nullptr;
    }
}

// Asks the decoder for a compressed track, unless it is decoded already; `forPlay`: a play
// waits for it, so it goes ahead of the tracks asked for ahead of their plays.
void StartDecoding(SoundEntry& e, bool forPlay) {
    if (!s_open || !e.onFirstPlay || e.chunk) return;
    if (e.ahead) {
        if (forPlay) s_decoder.Hurry(e.ahead.get());
        return;
    }
    e.ahead = std::make_unique<Decoding>(e.path);
    s_decoder.Add(e.ahead.get(), forPlay);
}

// Puts a decoded sound's buffer on a free mixer channel; -1 when none takes it.
int StartBuffer(int handle, SoundEntry& e, int buffer, int playType) {
    if (!s_open || !e.chunk) return -1;
    Mix_VolumeChunk(e.chunk, e.level);
    int channel = Mix_PlayChannel(-1, e.chunk, playType == 3 ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    s_owner[channel].handle = handle;
    s_owner[channel].buffer = buffer;
    e.channel[buffer] = channel;
    return channel;
}

// A track whose decoding has finished: its waiting plays start. With `wait`, a decoding still
// under way is waited for.
void StartWaitingPlays(int handle, SoundEntry& e, bool wait) {
    if (!e.ahead || (!wait && !e.ahead->done.load(std::memory_order_acquire))) return;
    TakeDecoded(e);
    for (int b = 0; b < e.bufferCount; ++b) {
        const int playType = e.waiting[b];
        if (playType < 0) continue;
        e.waiting[b] = -1;
        StartBuffer(handle, e, b, playType);
    }
    TrimDecodedTracks(handle);
}

// ---- The limiter on the finished mix ---------------------------------------------------------

// The whole mix is first turned down by 6 dB: a tune peaks near 0.75 of full scale and every
// effect near 0.85, so a tune and an effect together stay under full scale and the limiter
// only works when several effects land at once. Every sample then leaves the mix at most
// kLimiterCeiling from silence (-1 dB of full scale); the level the limiter turns the mix down
// by climbs back with a time constant of kLimiterRelease seconds.
const float kMixHeadroom = 0.5f;
const float kLimiterCeiling = 0.89f;
const double kLimiterRelease = 0.15;

float s_limiterGain = 1.0f;        // audio thread only
float s_limiterRecovery = 0.0f;    // per-sample step of the gain back towards 1
std::atomic<int> s_rawPeak{0};     // for tests: the loudest sample before and after the limiter,
std::atomic<int> s_limitedPeak{0}; // in 1/32768 of full scale, since the last reset
std::atomic<int> s_fullScale{0};   // samples sent at full scale since the last reset

void RaisePeak(std::atomic<int>& peak, int value) {
    int old = peak.load(std::memory_order_relaxed);
    while (value > old && !peak.compare_exchange_weak(old, value, std::memory_order_relaxed)) {
    }
}

void LimitMix(void*, Uint8* stream, int bytes) {
    float* samples = reinterpret_cast<float*>(stream);
    const int count = bytes / static_cast<int>(sizeof(float));
    float rawPeak = 0, limitedPeak = 0;
    int fullScale = 0;
    float gain = s_limiterGain;
    for (int i = 0; i < count; ++i) {
        rawPeak = std::max(rawPeak, std::fabs(samples[i]));
        const float x = samples[i] * kMixHeadroom;
        const float level = std::fabs(x);
        gain += (1.0f - gain) * s_limiterRecovery;
        if (level * gain > kLimiterCeiling) gain = kLimiterCeiling / level;
        const float y = x * gain;
        samples[i] = y;
        limitedPeak = std::max(limitedPeak, std::fabs(y));
        if (std::fabs(y) >= 1.0f) ++fullScale;
    }
    s_limiterGain = gain;
    RaisePeak(s_rawPeak, static_cast<int>(std::min(rawPeak, 1000.0f) * 32768.0f));
    RaisePeak(s_limitedPeak, static_cast<int>(limitedPeak * 32768.0f));
    if (fullScale) s_fullScale.fetch_add(fullScale, std::memory_order_relaxed);
}

// ---- Volume curves ------------------------------------------------------------------------

// A sound volume v of 1..255 attenuates by 1000 * log10(v / 255) hundredths of a decibel
// (rounded), 0 is silent, anything above 255 counts as 255.
int KitSoundVolumeToMixLevel(int volume) {
    if (volume <= 0) return 0;
    if (volume > 255) volume = 255;
    long hundredths = std::lround(1000.0 * std::log10(volume / 255.0));
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, hundredths / 2000.0)));
}

// The synthesizer's master volume for a MIDI volume v: (M + 10000) * v / 256 rounded, minus
// 10000 hundredths of a decibel, M being the start-up master (full scale, 0 dB); exactly M at
// 255. v is clamped to 0..255.
int KitMusicVolumeToMixLevel(int volume) {
    if (volume < 0) volume = 0;
    if (volume >= 255) return MIX_MAX_VOLUME;
    const long master = 0;
    long hundredths = std::lround((master + 10000) * volume / 256.0) - 10000;
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, hundredths / 2000.0)));
}

}  // namespace

// ---- Lifecycle ----------------------------------------------------------------------------

void KitAudioInit() {
    if (s_open) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 1, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    s_open = true;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 1 && format == AUDIO_F32SYS && rate > 0) {
        s_limiterGain = 1.0f;
        s_limiterRecovery = static_cast<float>(1.0 - std::exp(-1.0 / (kLimiterRelease * rate * channels)));
        Mix_SetPostMix(LimitMix, nullptr);
        KitSynthOpen(rate, channels);  // the synthesizer writes floats
        KitSynthSetLevel(s_musicLevel);
    }
    Mix_AllocateChannels(kChannels);
    for (ChannelOwner& o : s_owner) o = ChannelOwner();
}

void KitAudioShutdown() {
    KitDeleteAllMusic();
    KitDeleteAllSounds(0);
    s_decoder.Stop();
    if (s_open) {
        KitSynthClose();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_open = false;
    }
}

// ---- Sound effects and MP3 tracks ---------------------------------------------------------

int KitLoadSound(const char* path, int buffers, int) {
    if (!path || !*path) return -1;
    const long size = KitFileSize(path);
    if (size < 0) return -1;
    if (size > kKitMaxSoundBytes) {
        std::fprintf(stderr, "hortensio: %s: the file is larger than a sound can be\n", path);
        return -1;
    }
    SoundEntry e;
    e.path = path;
    bool refused = false;  // a file that is there but that no decoder takes
    if (s_open && IsWave(e.path)) {
        e.chunk = Mix_LoadWAV(path);
        refused = !e.chunk;
    } else if (s_open) {
        e.onFirstPlay = Decodable(e.path);
        refused = !e.onFirstPlay;
    } else if (!KitFileReadable(path)) {
        return -1;
    }
    if (refused) {
        std::fprintf(stderr, "hortensio: %s: %s; the sound stays silent\n", path,
                     size == 0 ? "the file is empty" : "no decoder can read it");
        return -1;
    }
    e.used = true;
    e.bufferCount = buffers < 1 ? 1 : (buffers > kMaxBuffers ? kMaxBuffers : buffers);
    for (int i = 0; i < kMaxBuffers; ++i) {
        e.channel[i] = -1;
        e.started[i] = 0;
        e.waiting[i] = -1;
    }
    s_sounds.push_back(std::move(e));
    return static_cast<int>(s_sounds.size());
}

int KitPlaySound(int handle, int playType, int) {
    SoundEntry* e = FindSound(handle);
    if (!e) return -1;
    // A free buffer, else the one that started longest ago.
    int buffer = -1;
    for (int i = 0; i < e->bufferCount && buffer < 0; ++i) {
        if (!BufferPlaying(handle, *e, i)) buffer = i;
    }
    if (buffer < 0) {
        buffer = 0;
        for (int i = 1; i < e->bufferCount; ++i) {
            if (e->started[i] < e->started[buffer]) buffer = i;
        }
    }
    HaltBuffer(handle, *e, buffer);
    e->started[buffer] = ++s_playSerial;
    e->lastPlayed = s_playSerial;
    int channel = -1;
    if (s_open && e->onFirstPlay && !e->chunk) {
        // Not decoded yet: the decoder works on its own thread and the play waits for it.
        StartDecoding(*e, true);
        e->waiting[buffer] = playType;
        StartWaitingPlays(handle, *e, false);  // a decoding ahead may be done already
        if (e->waiting[buffer] < 0) channel = e->channel[buffer];
    } else {
        channel = StartBuffer(handle, *e, buffer, playType);
    }
    KitTraceAdd(kTraceSound, buffer, playType, channel, 0, 0, handle, e->path.c_str());
    return 0;
}

void KitPrepareSound(int handle) {
    if (SoundEntry* e = FindSound(handle)) StartDecoding(*e, false);
}

// The main thread rests: the sound font starts loading, if the tracks are synthesized.
void KitAudioIdle() {
    if (s_open && s_synthesize) KitSynthLoadFont();
}

// Each frame and each message pump: the plays whose tracks have finished decoding start.
void KitAudioFrame() {
    for (int h = 1; h <= static_cast<int>(s_sounds.size()); ++h) {
        SoundEntry& e = s_sounds[h - 1];
        if (e.used && e.ahead) StartWaitingPlays(h, e, false);
    }
}

void KitTestHoldDecoding(int hold) { s_holdDecoding.store(hold != 0, std::memory_order_release); }

int KitTestSoundWaiting(int handle) {
    const SoundEntry* e = FindSound(handle);
    if (!e) return -1;
    for (int b = 0; b < e->bufferCount; ++b)
        if (e->waiting[b] >= 0) return 1;
    return 0;
}

void KitTestFinishDecoding() {
    KitTestHoldDecoding(0);
    for (int h = 1; h <= static_cast<int>(s_sounds.size()); ++h) {
        SoundEntry& e = s_sounds[h - 1];
        if (e.used && e.ahead) StartWaitingPlays(h, e, true);
    }
}

int KitStopSound(int handle) {
    SoundEntry* e = FindSound(handle);
    if (!e) return -1;
    for (int i = 0; i < e->bufferCount; ++i) HaltBuffer(handle, *e, i);
    return 0;
}

int KitIsSoundPlaying(int handle) {
    SoundEntry* e = FindSound(handle);
    if (!e) return -1;
    for (int i = 0; i < e->bufferCount; ++i) {
        if (BufferPlaying(handle, *e, i)) return 1;
    }
    return 0;
}

int KitSetSoundVolume(int volume, int handle) {
    SoundEntry* e = FindSound(handle);
    if (!e) return -1;
    e->level = KitSoundVolumeToMixLevel(volume);
    if (e->chunk) Mix_VolumeChunk(e->chunk, e->level);
    return 0;
}

void KitDeleteAllSounds(int) {
    if (s_open) Mix_HaltChannel(-1);
    for (SoundEntry& e : s_sounds) {
        if (e.ahead) {
            s_decoder.Withdraw(e.ahead.get());  // a track still waiting is not decoded now
            if (e.ahead->chunk) Mix_FreeChunk(e.ahead->chunk);
            e.ahead.reset();
        }
        if (e.chunk) Mix_FreeChunk(e.chunk);
    }
    s_sounds.clear();
    for (ChannelOwner& o : s_owner) o = ChannelOwner();
}

int KitTestSoundMixLevel(int handle) {
    SoundEntry* e = FindSound(handle);
    return e ? e->level : -1;
}

int KitTestDecodedTrackBytes() { return static_cast<int>(DecodedTrackBytes()); }

int KitTestSoundBufferPlaying(int handle, int buffer) {
    SoundEntry* e = FindSound(handle);
    if (!e || buffer < 0 || buffer >= e->bufferCount) return -1;
    return BufferPlaying(handle, *e, buffer) ? 1 : 0;
}

// ---- Music --------------------------------------------------------------------------------

void KitSetMidiMode(int) {}

int KitLoadMusic(const char* path) {
    if (!path || !*path) return -1;
    std::string file = path;
    size_t n = file.size();
    if (n > 4 && file.compare(n - 4, 4, ".sgt") == 0) file.replace(n - 4, 4, ".mid");
    std::vector<unsigned char> data;
    if (!ReadFile(file, data, kKitMaxMidiBytes)) {
        if (!data.empty()) std::fprintf(stderr, "hortensio: %s: the file is larger than a MIDI track can be\n", file.c_str());
        return -1;
    }
    if (const char* why = KitCheckMidiFile(data.data(), data.size())) {
        std::fprintf(stderr, "hortensio: %s: %s; the track stays silent\n", file.c_str(), why);
        return -1;
    }
    MusicEntry e;
    e.path = file;
    e.data = std::make_shared<const std::vector<unsigned char>>(std::move(data));
    e.used = true;
    s_music.push_back(std::move(e));
    return static_cast<int>(s_music.size());
}

int KitPlayMusic(int handle, int playType) {
    MusicEntry* e = FindMusic(handle);
    if (!e) return -1;
    s_currentMusic = handle;
    s_currentLoops = playType == 3;
    s_currentSong = 0;
    if (s_open && s_synthesize && KitSynthUsable()) {
        s_currentSong = KitSynthPlay(e->data, s_currentLoops);
    } else {
        KitSynthStop();
    }
    KitTraceAdd(kTraceMusic, 0, playType, s_currentSong ? 1 : 0, 0, 0, handle, e->path.c_str());
    return 0;
}

void KitTestSynthesizeMusic(int on) { s_synthesize = on != 0; }

int KitStopMusic() {
    KitSynthStop();
    s_currentMusic = 0;
    s_currentLoops = false;
    s_currentSong = 0;
    return 0;
}

int KitIsMusicPlaying(int handle) {
    if (!FindMusic(handle)) return -1;
    if (handle != s_currentMusic) return 0;
    // A looping track plays on (silently without a synthesizer); one played once plays till its end.
    if (s_currentLoops) return 1;
    return s_currentSong && KitSynthPlaying(s_currentSong) ? 1 : 0;
}

void KitSetMusicVolume(int volume) {
    s_musicLevel = KitMusicVolumeToMixLevel(volume);
    KitSynthSetLevel(s_musicLevel);
}

void KitDeleteAllMusic() {
    KitStopMusic();
    s_music.clear();
}

int KitTestMusicMixLevel() { return s_musicLevel; }

// ---- The finished mix, for tests ------------------------------------------------------------

void KitTestResetMixPeaks() {
    s_rawPeak.store(0);
    s_limitedPeak.store(0);
    s_fullScale.store(0);
}

int KitTestMixPeak(int limited) { return limited ? s_limitedPeak.load() : s_rawPeak.load(); }

int KitTestMixFullScaleSamples() { return s_fullScale.load(); }
