// MIDI music: one FluidSynth synthesizer for the whole run, playing into the mixer's music hook.
//
// The General MIDI sound font is loaded once, on a thread of its own, from the first moment the
// main thread rests: the wait after the title's first frame, once the game has loaded (the
// loading would share the processor with it), so that the session's first track finds it in. The
// synthesizer is kept between tracks. A track change on the main thread only hands the song's
// bytes over; the mixer's thread, before it mixes its next buffer, lets the old song go, resets
// the synthesizer (every voice, controller and reverb tail, as a synthesizer made afresh would
// be) and starts a FluidSynth player on the new song. A song handed over while the sound font is
// still loading waits for it; without a usable sound font (none installed, or a damaged one: one
// line on standard error) MIDI stays silent.
//
// The synthesizer renders stereo at the mixer's rate and its gain follows the music volume, as
// SDL_mixer's own FluidSynth music did: 1.2 x level / 128; the stereo is folded to the device's
// channels as SDL's conversion folds it (the mean of left and right for one channel).
#include <SDL_mixer.h>
#include <fluidsynth.h>
#include <glib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit_internal.h"

namespace {

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

enum FontState { kFontNone, kFontLoading, kFontReady, kFontFailed };

// Shared between the threads.
std::atomic<int> s_fontState{kFontNone};
std::atomic<int> s_fontLoads{0};
std::atomic<int> s_level{MIX_MAX_VOLUME};
std::atomic<unsigned> s_finished{0};  // serial of the last song that came to its end
fluid_settings_t* s_settings = nullptr;  // written by the loader before kFontReady
fluid_synth_t* s_synth = nullptr;

// The latest song handed over and not yet taken by the mixer's thread.
struct Request {
    unsigned serial = 0;
    KitSong song;  // null: stop
    bool loop = false;
};
std::mutex s_requestLock;
Request s_request;
bool s_pending = false;

// Main thread only.
unsigned s_serial = 0;
int s_rate = 0, s_channels = 0;
bool s_open = false;
// The thread that loads the sound font: joined when the synthesizer closes, or, should the
// program end without closing it, as the program ends.
struct Loader {
    std::thread thread;
    void Join() {
        if (thread.joinable()) thread.join();
    }
    ~Loader() { Join(); }
};
Loader s_loader;

// The mixer's thread only.
const int kFlushFrames = 64;  // the synthesizer's block
fluid_player_t* s_player = nullptr;
unsigned s_playing = 0;  // serial of the song the player plays
int s_gainLevel = -1;    // the level the synthesizer's gain was last set for
std::vector<float> s_stereo;

// A program that ends without closing the synthesizer: the mixer's thread, which goes on mixing
// until the very end, leaves the music hook before any of the state above goes (statics go in
// the reverse of their order here), and never enters it again.
struct UnhookAtExit {
    ~UnhookAtExit() {
        if (s_open) Mix_HookMusic(nullptr, nullptr);  // waits for the mixer's thread to leave the hook
    }
};
UnhookAtExit s_unhookAtExit;

// ---- Loading the sound font (its own thread) -------------------------------------------------

// FluidSynth's messages while a font loads go into the line the game prints; any other is dropped.
thread_local std::string* t_fluidSaid = nullptr;
void FluidLog(int level, const char* message, void*) {
    if (t_fluidSaid && message && (level == FLUID_PANIC || level == FLUID_ERR) && t_fluidSaid->empty()) *t_fluidSaid = message;
}
// FluidSynth hands a font it cannot read to the DLS reader too, which complains through GLib.
void QuietGlib(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// The fonts to load: those SDL_SOUNDFONTS names (as SDL_mixer took them), else the first of the
// usual Debian ones that can be opened.
std::vector<std::string> FontPaths() {
    std::vector<std::string> paths;
    if (const char* list = SDL_getenv("SDL_SOUNDFONTS")) {
        std::string all = list;
        size_t from = 0;
        while (from <= all.size()) {
            const size_t to = all.find_first_of(":;", from);
            const std::string path = all.substr(from, to == std::string::npos ? std::string::npos : to - from);
            if (!path.empty()) paths.push_back(path);
            if (to == std::string::npos) break;
            from = to + 1;
        }
        return paths;
    }
    for (const char* font : kSoundFonts) {
        if (KitFileReadable(font)) {
            paths.push_back(font);
            break;
        }
    }
    return paths;
}

// Why the file is not a whole SoundFont by its RIFF header, or nullptr.
const char* CheckSoundFontHeader(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "it cannot be opened";
    unsigned char head[12] = {};
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got != sizeof head || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0)
        return "it is not a SoundFont";
    const unsigned long claimed = head[4] | (head[5] << 8) | (head[6] << 16) | (static_cast<unsigned long>(head[7]) << 24);
    const long size = KitFileSize(path);
    if (size < 0 || claimed + 8 > static_cast<unsigned long>(size)) return "it is cut short";
    return nullptr;
}

void LoadSoundFont(int rate) {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, FluidLog, nullptr);
    const std::vector<std::string> paths = FontPaths();
    if (paths.empty()) {
        std::fprintf(stderr, "hortensio: no General MIDI sound font is installed (%s, from the package "
                     "timgm6mb-soundfont); the MIDI music stays silent\n", kSoundFonts[0]);
        s_fontState.store(kFontFailed);
        return;
    }
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    if (settings) {
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
    }
    int loaded = 0;
    std::string why = synth ? "" : "no synthesizer could be made";
    for (const std::string& path : paths) {
        if (!synth) break;
        if (const char* bad = CheckSoundFontHeader(path)) {
            why = path + ": " + bad;
            continue;
        }
        std::string said;
        t_fluidSaid = &said;
        const guint quiet = g_log_set_handler(nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                              QuietGlib, nullptr);
        const int id = fluid_synth_sfload(synth, path.c_str(), 1);
        g_log_remove_handler(nullptr, quiet);
        t_fluidSaid = nullptr;
        if (id >= 0) {
            ++loaded;
        } else {
            why = path + ": it is damaged" + (said.empty() ? std::string() : " (" + said + ")");
        }
    }
    if (loaded == 0) {
        std::fprintf(stderr, "hortensio: %s; the MIDI music stays silent\n", why.c_str());
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
        s_fontState.store(kFontFailed);
        return;
    }
    s_settings = settings;
    s_synth = synth;
    s_fontLoads.fetch_add(1);
    s_fontState.store(kFontReady, std::memory_order_release);
}

// ---- Playing (the mixer's thread) ------------------------------------------------------------

void EndPlayer() {
    if (!s_player) return;
    fluid_player_stop(s_player);
    delete_fluid_player(s_player);
    s_player = nullptr;
}

// Takes the song handed over last, if any: the old one goes, the synthesizer starts afresh.
void TakeRequest() {
    Request r;
    {
        std::lock_guard<std::mutex> hold(s_requestLock);
        if (!s_pending) return;
        r = std::move(s_request);
        s_request = Request();
        s_pending = false;
    }
    EndPlayer();
    // Every channel is reset and every voice cut off (the reset alone lets the voices ring on);
    // the block the synthesizer renders next still carries what they and the reverb leave, so it
    // is rendered into nothing: the new song starts as on a synthesizer made afresh (the reverb's
    // last whisper aside, 50 dB down), and a stopped one is gone at once.
    fluid_synth_system_reset(s_synth);
    fluid_synth_all_sounds_off(s_synth, -1);
    float flush[2 * kFlushFrames];
    fluid_synth_write_float(s_synth, kFlushFrames, flush, 0, 2, flush, 1, 2);
    if (!r.song) return;
    s_player = new_fluid_player(s_synth);
    if (s_player && fluid_player_add_mem(s_player, r.song->data(), r.song->size()) == FLUID_OK &&
        fluid_player_set_loop(s_player, r.loop ? -1 : 1) == FLUID_OK && fluid_player_play(s_player) == FLUID_OK) {
        s_playing = r.serial;
        return;
    }
    EndPlayer();
    s_finished.store(r.serial);
}

void SDLCALL MixMusic(void*, Uint8* stream, int bytes) {
    if (s_fontState.load(std::memory_order_acquire) != kFontReady) return;
    TakeRequest();
    if (!s_player) return;
    const int level = s_level.load(std::memory_order_relaxed);
    if (level != s_gainLevel) {
        fluid_synth_set_gain(s_synth, static_cast<float>(level * 1.2 / MIX_MAX_VOLUME));
        s_gainLevel = level;
    }
    const int channels = s_channels;
    const int frames = bytes / static_cast<int>(sizeof(float)) / channels;
    if (s_stereo.size() < static_cast<size_t>(2 * frames)) s_stereo.resize(static_cast<size_t>(2 * frames));
    float* lr = s_stereo.data();
    if (fluid_synth_write_float(s_synth, frames, lr, 0, 2, lr, 1, 2) != FLUID_OK) return;
    float* out = reinterpret_cast<float*>(stream);
    for (int i = 0; i < frames; ++i, out += channels) {
        const float left = lr[2 * i], right = lr[2 * i + 1];
        if (channels == 1) {
            out[0] = (left + right) * 0.5f;
        } else {
            out[0] = left;
            out[1] = right;  // further channels stay silent
        }
    }
    if (fluid_player_get_status(s_player) == FLUID_PLAYER_DONE) {
        EndPlayer();
        s_finished.store(s_playing);
    }
}

void Post(Request r) {
    std::lock_guard<std::mutex> hold(s_requestLock);
    s_request = std::move(r);
    s_pending = true;
}

}  // namespace

void KitSynthOpen(int rate, int channels) {
    if (s_open || rate <= 0 || channels <= 0) return;
    s_open = true;
    s_rate = rate;
    s_channels = channels;
    s_stereo.assign(2048 * 2, 0.0f);
    Mix_HookMusic(MixMusic, nullptr);
}

bool KitSynthUsable() { return s_open && s_fontState.load() != kFontFailed; }

void KitSynthClose() {
    if (!s_open) return;
    Mix_HookMusic(nullptr, nullptr);  // waits for the mixer's thread to leave the hook
    s_loader.Join();  // a font still loading is waited for
    EndPlayer();
    if (s_synth) delete_fluid_synth(s_synth);
    if (s_settings) delete_fluid_settings(s_settings);
    s_synth = nullptr;
    s_settings = nullptr;
    s_gainLevel = -1;
    s_fontState.store(kFontNone);
    {
        std::lock_guard<std::mutex> hold(s_requestLock);
        s_request = Request();
        s_pending = false;
    }
    s_open = false;
}

void KitSynthLoadFont() {
    int none = kFontNone;
    if (s_open && s_fontState.compare_exchange_strong(none, kFontLoading)) {
        s_loader.Join();  // (a close has joined the one before already)
        s_loader.thread = std::thread(LoadSoundFont, s_rate);
    }
}

unsigned KitSynthPlay(const KitSong& song, bool loop) {
    KitSynthLoadFont();
    Request r;
    r.serial = ++s_serial;
    r.song = song;
    r.loop = loop;
    Post(std::move(r));
    return s_serial;
}

void KitSynthStop() {
    if (s_open) Post(Request());
}

bool KitSynthPlaying(unsigned serial) {
    return s_open && s_fontState.load() != kFontFailed && s_finished.load() != serial;
}

void KitSynthSetLevel(int level) { s_level.store(level); }

int KitTestSoundFontLoads() { return s_fontLoads.load(); }
