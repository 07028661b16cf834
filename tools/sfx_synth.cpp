// Retro sound-effect synthesizer: writes every sound effect the game loads, as 22050 Hz mono
// 16-bit WAV files, under the names the sound table gives (material/music/wav/...).
// Each effect is one to three voices (square, saw, triangle, sine or noise) with an
// attack/sustain/decay envelope, a pitch slide, an arpeggio jump, vibrato and a low-pass.
// Everything is derived from the effect id, so the output is the same on every run.
//
//   sfx_synth <folder that holds material/>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/sound_files.h"
#include "tools/rng.h"

namespace {

const int kRate = 22050;
const double kPi = 3.14159265358979323846;

enum Wave { kSquare, kSaw, kTriangle, kSine, kNoise };

struct Voice {
    Wave wave = kSquare;
    double freq = 440;      // Hz at the start
    double slide = 0;       // octaves per second
    double attack = 0.005;  // seconds
    double sustain = 0.05;
    double decay = 0.1;
    double punch = 0;       // extra level at the start of the sustain, 0..1
    double duty = 0.5;      // square duty
    double arpTime = 0;     // seconds until the pitch jumps (0 = never)
    double arpMul = 1;      // pitch factor of the jump
    double vibDepth = 0;    // semitones
    double vibRate = 0;     // Hz
    double lowpass = 1;     // 1 = open, smaller = darker (one-pole coefficient)
    double volume = 1;
    double delay = 0;       // seconds before the voice starts
    double stepTime = 0;    // repeat the arpeggio jump every stepTime (0 = once)
};

const uint32_t kEffectStream = 12345u;

void Render(const Voice& v, uint32_t seed, std::vector<double>& out) {
    Rng rng(seed, kEffectStream);
    double length = v.attack + v.sustain + v.decay;
    size_t start = static_cast<size_t>(v.delay * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    if (out.size() < start + count) out.resize(start + count, 0.0);
    double phase = 0, noise = rng.Range(-1, 1), low = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        double f = v.freq * std::pow(2.0, v.slide * t);
        if (v.arpTime > 0 && t >= v.arpTime) {
            int jumps = v.stepTime > 0 ? 1 + int((t - v.arpTime) / v.stepTime) : 1;
            if (jumps > 6) jumps = 6;
            f *= std::pow(v.arpMul, jumps);
        }
        if (v.vibDepth > 0) f *= std::pow(2.0, v.vibDepth / 12.0 * std::sin(2 * kPi * v.vibRate * t));
        if (f < 20) f = 20;
        if (f > 10000) f = 10000;
        double before = phase;
        phase += f / kRate;
        if (phase >= 1) phase -= std::floor(phase);
        double s = 0;
        switch (v.wave) {
            case kSquare: s = phase < v.duty ? 0.8 : -0.8; break;
            case kSaw: s = 1.6 * phase - 0.8; break;
            case kTriangle: s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case kSine: s = std::sin(2 * kPi * phase); break;
            case kNoise:
                if (phase < before) noise = rng.Range(-1, 1);
                // Finer noise than one value per period keeps high hisses bright.
                if ((i & 1) == 0 && f > 2000) noise = rng.Range(-1, 1);
                s = noise;
                break;
        }
        low += v.lowpass * (s - low);
        double env;
        if (t < v.attack) env = t / v.attack;
        else if (t < v.attack + v.sustain)
            env = 1 + v.punch * (1 - (t - v.attack) / v.sustain);
        else
            env = 1 - (t - v.attack - v.sustain) / v.decay;
        if (env < 0) env = 0;
        out[start + i] += low * env * v.volume;
    }
}

void WriteWav(const std::string& path, const std::vector<double>& mix) {
    double peak = 1e-9;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    double gain = 0.85 / peak;
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double s = mix[i] * gain;
        // Short fades at both ends so no effect clicks.
        size_t fade = 64;
        if (i < fade) s *= double(i) / fade;
        if (mix.size() - i < fade) s *= double(mix.size() - i) / fade;
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767));
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "sfx_synth: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    auto u32 = [&](uint32_t v) { unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(b, 1, 4, f); };
    auto u16 = [&](uint16_t v) { unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(b, 1, 2, f); };
    uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f); u32(36 + bytes); std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, f); u32(bytes);
    for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
    std::fclose(f);
}

// ---- Families of effects ------------------------------------------------------------------

Voice Blip(double freq, double len, Wave w = kSquare) {
    Voice v; v.wave = w; v.freq = freq; v.attack = 0.002; v.sustain = len * 0.4; v.decay = len * 0.6;
    return v;
}

std::vector<Voice> Arpeggio(double freq, const double* ratios, int n, double step, Wave w, double tail) {
    std::vector<Voice> out;
    for (int i = 0; i < n; ++i) {
        Voice v = Blip(freq * ratios[i], step + (i == n - 1 ? tail : 0.02), w);
        v.delay = step * i;
        v.duty = 0.25;
        out.push_back(v);
    }
    return out;
}

std::vector<Voice> Hit(Rng& r, double weight) {
    Voice n; n.wave = kNoise; n.freq = r.Range(1500, 4000) / weight; n.slide = -r.Range(2, 5);
    n.attack = 0.001; n.sustain = 0.02; n.decay = r.Range(0.08, 0.18) * weight; n.punch = 0.6;
    Voice t = Blip(r.Range(120, 220) / weight, 0.12 * weight, kSquare); t.slide = -3; t.volume = 0.7;
    return {n, t};
}

std::vector<Voice> Swing(Rng& r) {
    Voice n; n.wave = kNoise; n.freq = r.Range(3000, 6000); n.slide = r.Range(-2, 1);
    n.attack = r.Range(0.03, 0.07); n.sustain = 0.03; n.decay = r.Range(0.08, 0.15); n.lowpass = r.Range(0.3, 0.7);
    return {n};
}

std::vector<Voice> Explosion(Rng& r, double size) {
    Voice n; n.wave = kNoise; n.freq = r.Range(600, 1400); n.slide = -r.Range(0.8, 2.0);
    n.attack = 0.002; n.sustain = 0.05 * size; n.decay = r.Range(0.3, 0.5) * size; n.punch = 0.8;
    n.lowpass = r.Range(0.2, 0.5);
    Voice b = Blip(r.Range(50, 90), 0.3 * size, kTriangle); b.slide = -1; b.volume = 0.8;
    return {n, b};
}

std::vector<Voice> PowerUp(Rng& r, bool up) {
    Voice v; v.wave = r.Unit() < 0.5 ? kSquare : kSaw; v.freq = up ? r.Range(300, 500) : r.Range(700, 900);
    v.slide = up ? r.Range(1.5, 3) : -r.Range(1.5, 3); v.attack = 0.005; v.sustain = r.Range(0.15, 0.3);
    v.decay = 0.2; v.arpTime = 0.06; v.stepTime = 0.06; v.arpMul = up ? 1.122 : 0.891; v.duty = 0.3;
    v.vibDepth = 0.3; v.vibRate = 12;
    return {v};
}

std::vector<Voice> Magic(int element, Rng& r) {
    Voice a, b;
    switch (element) {
        case 0:  // fire: roaring noise that rises and falls
            a.wave = kNoise; a.freq = 900; a.slide = 0.8; a.attack = 0.08; a.sustain = 0.3; a.decay = 0.4;
            a.lowpass = 0.35; a.vibDepth = 3; a.vibRate = 9;
            b = Blip(110, 0.6, kSaw); b.slide = 0.5; b.volume = 0.4; b.lowpass = 0.2;
            return {a, b};
        case 1: {  // ice: glassy high arpeggio
            static const double kR[] = {1, 1.5, 2, 2.5, 3};
            auto v = Arpeggio(1318, kR, 5, 0.05, kTriangle, 0.3);
            Voice s; s.wave = kNoise; s.freq = 7000; s.attack = 0.01; s.sustain = 0.1; s.decay = 0.3; s.volume = 0.25;
            v.push_back(s);
            return v;
        }
        case 2:  // wind: swaying hiss
            a.wave = kNoise; a.freq = 3000; a.attack = 0.15; a.sustain = 0.3; a.decay = 0.3;
            a.vibDepth = 8; a.vibRate = 3; a.lowpass = 0.25;
            return {a};
        case 3:  // earth: low rumble
            a.wave = kNoise; a.freq = 300; a.slide = -0.5; a.attack = 0.02; a.sustain = 0.4; a.decay = 0.4;
            a.lowpass = 0.12; a.punch = 0.5;
            b = Blip(55, 0.7, kTriangle); b.vibDepth = 1; b.vibRate = 14;
            return {a, b};
        case 4: {  // light: rising shimmer
            static const double kR[] = {1, 1.25, 1.5, 2, 2.5, 3};
            auto v = Arpeggio(784, kR, 6, 0.045, kSine, 0.4);
            for (Voice& x : v) { x.vibDepth = 0.2; x.vibRate = 7; }
            return v;
        }
        case 5:  // dark: falling growl
            a.wave = kSaw; a.freq = 220; a.slide = -1.2; a.attack = 0.05; a.sustain = 0.3; a.decay = 0.4;
            a.vibDepth = 1.5; a.vibRate = 6; a.lowpass = 0.3;
            b = a; b.freq = 233; b.volume = 0.6;
            return {a, b};
        default:  // lightning: crackling bursts
            a.wave = kNoise; a.freq = 5000; a.attack = 0.001; a.sustain = 0.05; a.decay = 0.1; a.punch = 1;
            b = a; b.delay = 0.12; b.decay = 0.35; b.freq = 2500;
            {
                Voice c = Blip(r.Range(1500, 2000), 0.25, kSquare); c.slide = -4; c.volume = 0.5; c.delay = 0.02;
                return {a, b, c};
            }
    }
}

// The battle's own sounds: a swing per kind of weapon, a hit per kind of blow, the ailments'
// ticks, heals, the revive, the menu, the escape. Each is written out so that they stay apart.
Voice Noise(double freq, double attack, double sustain, double decay, double lowpass, double slide = 0) {
    Voice v;
    v.wave = kNoise;
    v.freq = freq;
    v.attack = attack;
    v.sustain = sustain;
    v.decay = decay;
    v.lowpass = lowpass;
    v.slide = slide;
    return v;
}

Voice Tone(Wave w, double freq, double attack, double sustain, double decay, double slide = 0, double volume = 1) {
    Voice v;
    v.wave = w;
    v.freq = freq;
    v.attack = attack;
    v.sustain = sustain;
    v.decay = decay;
    v.slide = slide;
    v.volume = volume;
    return v;
}

Voice Later(Voice v, double delay) {
    v.delay = delay;
    return v;
}

// Fills a list of voices (a plain loop: GCC mistakes an assignment to an empty vector).
void Set(std::vector<Voice>& out, std::initializer_list<Voice> voices) {
    out.clear();
    for (const Voice& v : voices) out.push_back(v);
}

bool BattleEffect(int id, std::vector<Voice>& out) {
    switch (id) {
        case kSeSwing1:  // a blade: a bright swoosh with a thin metal ring
            Set(out, {Noise(5200, 0.025, 0.03, 0.12, 0.55, -1.6), Tone(kSine, 2640, 0.005, 0.02, 0.18, -0.3, 0.18)});
            return true;
        case kSeSwing2:  // a fist or a staff: a short low whoosh
            Set(out, {Noise(1300, 0.015, 0.02, 0.08, 0.25, -1.0), Tone(kTriangle, 150, 0.005, 0.02, 0.06, -2, 0.4)});
            return true;
        case kSeSwing3:  // a dagger or a bow: a quick high swish and a string's twang
            Set(out, {Noise(7800, 0.005, 0.01, 0.06, 0.7, -2.0), Tone(kTriangle, 196, 0.002, 0.01, 0.14, -0.5, 0.35)});
            out[1].vibDepth = 0.6;
            out[1].vibRate = 30;
            return true;
        case kSeSwing4:  // a mace: a long, heavy whoosh
            Set(out, {Noise(900, 0.07, 0.05, 0.2, 0.2, 0.6), Tone(kTriangle, 90, 0.05, 0.05, 0.15, 0.5, 0.35)});
            return true;
        case kSeSwing5:  // claws: three quick scratches
            for (int k = 0; k < 3; ++k) out.push_back(Later(Noise(6000 - k * 600, 0.004, 0.01, 0.04, 0.6, -3), k * 0.045));
            return true;
        case kSeHit1:  // a cut: a crack and a ringing edge
            Set(out, {Noise(3500, 0.001, 0.015, 0.09, 0.8, -3), Tone(kSquare, 1800, 0.001, 0.01, 0.1, -1, 0.3)});
            out[1].duty = 0.125;
            return true;
        case kSeHit2:  // a blunt thump
            Set(out, {Tone(kSine, 130, 0.001, 0.03, 0.16, -2.5), Noise(1500, 0.001, 0.01, 0.05, 0.4, -2)});
            out[0].punch = 0.8;
            return true;
        case kSeHit3:  // a piercing tick
            Set(out, {Noise(6000, 0.001, 0.005, 0.04, 0.9, -4), Tone(kSquare, 1200, 0.001, 0.005, 0.05, 2, 0.4)});
            return true;
        case kSeHit: {  // every blow that lands: punchy and short, under the effect's own sound
            Voice n = Noise(2400, 0.001, 0.02, 0.1, 0.6, -3);
            n.punch = 0.6;
            Set(out, {n, Tone(kSquare, 170, 0.001, 0.03, 0.09, -3, 0.6)});
            return true;
        }
        case kSePlainBlow: {  // an ordinary blow: a firm, dry smack, neither cut nor crush
            Voice body = Tone(kSine, 150, 0.001, 0.025, 0.12, -2.2);
            body.punch = 0.5;
            Voice slap = Noise(2000, 0.001, 0.012, 0.07, 0.45, -2.5);
            slap.volume = 0.8;
            Set(out, {body, slap, Later(Tone(kTriangle, 420, 0.001, 0.01, 0.04, -3, 0.25), 0.004)});
            return true;
        }
        case kSeHit5:  // a crushing blow: a low boom under a crunch
            Set(out, {Tone(kSine, 80, 0.002, 0.06, 0.3, -1.5), Noise(1100, 0.002, 0.05, 0.2, 0.35, -1.5)});
            out[0].punch = 1;
            return true;
        case kSeHit7:  // raking claws
            for (int k = 0; k < 3; ++k) out.push_back(Later(Noise(4200, 0.002, 0.02, 0.05, 0.55, -2.5), k * 0.035));
            return true;
        case kSeImpact1:  // a bite: a crunch and the clack of teeth
            Set(out, {Noise(1800, 0.002, 0.03, 0.08, 0.5, -2), Later(Tone(kSquare, 900, 0.001, 0.01, 0.03, -2, 0.5), 0.05)});
            return true;
        case kSeImpact2:  // an arrow: a hollow wooden thunk
            Set(out, {Tone(kTriangle, 320, 0.001, 0.01, 0.12, -3), Noise(5000, 0.001, 0.005, 0.03, 0.8, -4)});
            return true;
        case kSeImpact3:  // a punch
            Set(out, {Tone(kSine, 180, 0.001, 0.02, 0.1, -3), Noise(2200, 0.001, 0.02, 0.06, 0.5, -2)});
            out[0].punch = 0.7;
            return true;
        case kSeImpact4:  // a great blow: crack, boom and a ring
            Set(out, {Noise(4000, 0.001, 0.02, 0.12, 0.85, -3), Tone(kSine, 70, 0.002, 0.08, 0.35, -1.2),
                   Tone(kSquare, 2200, 0.001, 0.01, 0.25, -0.4, 0.2)});
            out[2].duty = 0.125;
            return true;
        case kSeBattleMenu: {  // the command menu slides in: a quick rising two-note shimmer
            Voice a = Tone(kSquare, 660, 0.002, 0.03, 0.05, 0, 0.6);
            a.duty = 0.25;
            Voice b = Later(Tone(kSquare, 990, 0.002, 0.03, 0.09, 0, 0.6), 0.045);
            b.duty = 0.25;
            Set(out, {a, b, Later(Tone(kSine, 1980, 0.002, 0.02, 0.12, 0, 0.25), 0.06)});
            return true;
        }
        case kSeRevive: {  // the revive: a bright chord climbing
            const double notes[] = {523, 659, 784, 1047, 1319};
            for (int k = 0; k < 5; ++k) {
                Voice v = Later(Tone(kSine, notes[k], 0.01, 0.15, 0.5, 0, 0.7), k * 0.07);
                v.vibDepth = 0.15;
                v.vibRate = 6;
                out.push_back(v);
            }
            return true;
        }
        case kSeEscape:  // running feet, fading into a whoosh
            for (int k = 0; k < 5; ++k) out.push_back(Later(Noise(800 + k * 150, 0.002, 0.01, 0.03, 0.35, -2), k * 0.075 - k * k * 0.004));
            out.push_back(Later(Noise(3000, 0.05, 0.05, 0.25, 0.4, -2), 0.25));
            return true;
        case kSePoisonTick:  // bubbles rising and popping
            for (int k = 0; k < 5; ++k) {
                Voice v = Later(Tone(kSine, 300 + k * 70, 0.005, 0.02, 0.06, 3.5, 0.7), k * 0.07);
                v.lowpass = 0.5;
                out.push_back(v);
            }
            out.push_back(Tone(kSaw, 70, 0.05, 0.15, 0.2, -0.5, 0.25));
            return true;
        case kSeFrostbite:  // ice cracks, glassy shards falling
            Set(out, {Noise(7000, 0.001, 0.02, 0.1, 0.9, -2)});
            for (int k = 0; k < 4; ++k) out.push_back(Later(Tone(kTriangle, 2600 - k * 300, 0.002, 0.01, 0.1, -0.5, 0.4), 0.04 + k * 0.05));
            return true;
        case kSeKikou: {  // a soft chime and a breath of air
            Voice a = Tone(kSine, 880, 0.02, 0.1, 0.6, 0, 0.6);
            a.vibDepth = 0.1;
            a.vibRate = 5;
            Set(out, {a, Later(Tone(kSine, 1320, 0.02, 0.1, 0.5, 0, 0.4), 0.08), Noise(2500, 0.15, 0.1, 0.3, 0.15, 0.5)});
            out[2].volume = 0.3;
            return true;
        }
        case kSeStunned: {  // a dull thud, then chirps wobbling downwards round the head
            Set(out, {Tone(kSine, 110, 0.001, 0.03, 0.15, -2, 0.9), Noise(1200, 0.001, 0.02, 0.06, 0.4, -2)});
            for (int k = 0; k < 3; ++k) {
                Voice v = Later(Tone(kTriangle, 1900 - k * 260, 0.004, 0.03, 0.09, -0.6, 0.45), 0.1 + k * 0.11);
                v.vibDepth = 0.08;
                v.vibRate = 18;
                out.push_back(v);
            }
            return true;
        }
        case kSeReviveLight: {  // light pouring down: a swelling chord with a shimmer on top
            const double chord[] = {262, 330, 392, 523};
            for (double f : chord) {
                Voice v = Tone(kSaw, f, 0.35, 0.5, 0.6, 0.05, 0.35);
                v.lowpass = 0.12;
                v.vibDepth = 0.12;
                v.vibRate = 5;
                out.push_back(v);
            }
            for (int k = 0; k < 6; ++k) out.push_back(Later(Tone(kSine, 1568 + k * 220, 0.01, 0.02, 0.2, 0, 0.25), 0.3 + k * 0.08));
            return true;
        }
        case kSeMagicArcane: {  // magic of no element: a chiming run over a rushing swirl
            const double notes[] = {659, 880, 1175, 1568};
            for (int k = 0; k < 4; ++k) {
                Voice v = Later(Tone(kSine, notes[k], 0.005, 0.05, 0.25, 0, 0.5), k * 0.05);
                v.vibDepth = 0.3;
                v.vibRate = 9;
                out.push_back(v);
            }
            Voice w = Noise(2500, 0.08, 0.15, 0.3, 0.3, 0.8);
            w.vibDepth = 5;
            w.vibRate = 4;
            out.push_back(w);
            return true;
        }
        case kSeSpores:  // a soft puff and little pops
            Set(out, {Noise(900, 0.02, 0.06, 0.25, 0.15, -0.5)});
            for (int k = 0; k < 4; ++k) out.push_back(Later(Tone(kSine, 700 + k * 130, 0.002, 0.005, 0.03, 2, 0.3), 0.06 + k * 0.05));
            return true;
        case kSeChapelBell: {  // a bronze bell: the strike, then its out-of-tune partials ringing long
            const double partials[] = {1.0, 2.0, 2.4, 3.0, 4.2, 5.4};
            const double levels[] = {0.55, 0.4, 0.3, 0.22, 0.14, 0.08};
            for (int k = 0; k < 6; ++k) {
                Voice v = Tone(kSine, 262 * partials[k], 0.002, 0.04, 1.8 - 0.2 * k, 0, levels[k]);
                v.vibDepth = 0.04;
                v.vibRate = 3 + k;
                out.push_back(v);
            }
            out.push_back(Noise(3000, 0.001, 0.005, 0.04, 0.25, -1));
            return true;
        }
        case kSeCast: {  // a magic weapon wakes: a rising hum with a tremble
            Voice a = Tone(kSine, 330, 0.08, 0.12, 0.15, 1.2, 0.7);
            a.vibDepth = 0.8;
            a.vibRate = 14;
            Voice b = Tone(kTriangle, 660, 0.08, 0.12, 0.15, 1.2, 0.3);
            Set(out, {a, b, Noise(4000, 0.1, 0.05, 0.15, 0.2, 1)});
            out[2].volume = 0.25;
            return true;
        }
        default:
            return false;
    }
}

std::vector<Voice> Effect(int id) {
    Rng r(static_cast<uint32_t>(id) + 1, kEffectStream);
    static const double kUp3[] = {1, 1.26, 1.5};
    static const double kUp4[] = {1, 1.26, 1.5, 2};
    static const double kDown4[] = {2, 1.5, 1.26, 1};
    static const double kCoin[] = {1, 1.335};
    std::vector<Voice> battle;
    if (BattleEffect(id, battle)) return battle;
    switch (id) {
        case kSeDecide: { Voice v = Blip(880, 0.08); v.arpTime = 0.03; v.arpMul = 1.5; v.duty = 0.25; return {v}; }
        case kSeTalk: return {Blip(660, 0.07, kTriangle)};
        case kSeCancel: { Voice v = Blip(660, 0.1); v.slide = -4; v.duty = 0.25; return {v}; }
        case kSeTick: { Voice v = Blip(1320, 0.03); v.duty = 0.125; return {v}; }
        case kSeStart: return Arpeggio(659, kUp4, 4, 0.05, kSquare, 0.25);
        case kSeCursor: { Voice v = Blip(990, 0.03); v.duty = 0.25; return {v}; }
        case kSeVoice: case kSeTally: { Voice v = Blip(id == kSeVoice ? 520 : 440, 0.05); v.duty = 0.5; return {v}; }
        case kSeHpUp: return Arpeggio(523, kUp4, 4, 0.06, kTriangle, 0.3);
        case kSeHeal: case kSeItemFound: case kSeCoin:
            return Arpeggio(988 * (id == kSeItemFound ? 0.75 : 1), kCoin, 2, 0.07, kSquare, 0.3);
        case kSeLevelUp: case kSeSpecialLearned: {
            auto v = Arpeggio(523, kUp4, 4, 0.09, kSquare, 0.5);
            auto h = Arpeggio(262, kUp4, 4, 0.09, kTriangle, 0.5);
            v.insert(v.end(), h.begin(), h.end());
            return v;
        }
        case kSeMagicFire: case kSeMagicIce: case kSeMagicWind: case kSeMagicEarth: case kSeMagicLight:
        case kSeMagicDark: case kSeMagicThunder:
            return Magic(id - kSeMagicFire, r);
        case kSeMagicThunderAlt: return Magic(kSeMagicThunder - kSeMagicFire, r);
        case kSeDeath: { Voice v = Blip(440, 0.8); v.slide = -2; v.vibDepth = 0.5; v.vibRate = 8; return {v}; }
        case kSeSkillUp: case kSeSkillUpAlt: case kSeWeaponUp: {
            std::vector<Voice> out;
            for (int i = 0; i < 4; ++i) {
                Voice v = Blip(id == kSeWeaponUp ? 1568 : 1760, 0.12, kSquare); v.duty = 0.125; v.delay = 0.09 * i;
                v.volume = 1.0 / (1 + i); v.arpTime = 0.02; v.arpMul = 1.5;
                out.push_back(v);
            }
            return out;
        }
        case kSeToCamp: { Voice v = Blip(523, 0.12, kSaw); v.slide = -3; return {v}; }
        case kSeSaved: return Arpeggio(523, kUp3, 3, 0.07, kSquare, 0.3);
        case kSeLoaded: return Arpeggio(523, kDown4, 4, 0.06, kTriangle, 0.3);
        case kSeBuzzer: { Voice a = Blip(110, 0.3); Voice b = Blip(117, 0.3); b.duty = 0.3; return {a, b}; }
        case kSeSavePoint: { Voice v = Blip(300, 0.2); v.slide = 3; v.duty = 0.25; return {v}; }
        case kSeEquipArmour: case kSeEquipOther: {
            Voice v = Blip(id == kSeEquipArmour ? 700 : 900, 0.1, kSquare); v.arpTime = 0.04; v.arpMul = 1.26;
            auto h = Hit(r, 0.5);
            h.push_back(v);
            return h;
        }
        case kSePageOpen: case kSePageClose: case kSePageTurn: {
            Voice v; v.wave = kNoise; v.freq = 6000 - 800 * (id - kSePageOpen); v.attack = 0.02; v.sustain = 0.02;
            v.decay = 0.06; v.lowpass = 0.5;
            return {v};
        }
        case kSeEncounter: case kSeEncounterEvent: case kSeEncounterChaser: {
            Voice a; a.wave = kNoise; a.freq = 2000; a.slide = id == kSeEncounterChaser ? -2 : 1.2; a.attack = 0.05; a.sustain = 0.4; a.decay = 0.3; a.lowpass = 0.4;
            Voice b = Blip(id == kSeEncounterEvent ? 196 : 330, 0.7, kSaw); b.slide = id == kSeEncounterChaser ? -1 : 1; b.vibDepth = 1; b.vibRate = 10; b.volume = 0.6;
            return {a, b};
        }
        case kSeTrade: return Arpeggio(1175, kCoin, 2, 0.05, kSquare, 0.2);
        case kSeTrapSprung: {
            // A spring snaps, iron jaws clack shut, then a dull thud.
            Voice snap; snap.wave = kNoise; snap.freq = 5000; snap.slide = -3; snap.attack = 0.001; snap.sustain = 0.02; snap.decay = 0.06;
            Voice clack = Blip(1400, 0.05, kSquare); clack.slide = -2; clack.delay = 0.05; clack.duty = 0.125;
            Voice thud = Blip(90, 0.25, kTriangle); thud.slide = -1.5; thud.delay = 0.08; thud.volume = 0.9;
            return {snap, clack, thud};
        }
        case kSeTrapWarp: {
            // A rising shimmer that wobbles away.
            Voice a = Blip(300, 0.7, kSine); a.slide = 2.5; a.vibDepth = 0.6; a.vibRate = 12;
            Voice b = Blip(450, 0.6, kTriangle); b.slide = 2; b.delay = 0.1; b.volume = 0.5;
            Voice s; s.wave = kNoise; s.freq = 8000; s.attack = 0.2; s.sustain = 0.2; s.decay = 0.3; s.volume = 0.2; s.lowpass = 0.5;
            return {a, b, s};
        }
        case kSeBonus: return Arpeggio(784, kUp4, 4, 0.05, kSine, 0.4);
        case kSeDevelopStart: case kSeDevelopEnd: return PowerUp(r, id == kSeDevelopStart);
        case kSePointDown: return PowerUp(r, false);
        case kSeItemUsed: case kSePointUp: case kSeCharge: return PowerUp(r, true);
        // The specials that change the whole field.
        case kSeQuakeRumble: return Explosion(r, 1.6);
        case kSeQuakeCrack: return Hit(r, 0.7);
        case kSeFlameRise: return Magic(kSeMagicFire - kSeMagicFire, r);
        case kSeElementShift: {
            auto v = PowerUp(r, true);
            auto m = Magic(kSeMagicLight - kSeMagicFire, r);
            v.insert(v.end(), m.begin(), m.end());
            return v;
        }
        case kSeSkyWall: return Magic(kSeMagicWind - kSeMagicFire, r);
        default: break;
    }
    if (id >= kSeSwing1 && id <= kSeSwing5) return Swing(r);
    if ((id >= kSeHit1 && id <= kSeHit) || id == kSeHit5 || id == kSeHit7 || (id >= kSeImpact1 && id <= kSeImpact4))
        return Hit(r, 1 + 0.15 * (id % 4));
    if (id >= kSeBlast1 && id <= kSeBlast4) { auto v = Swing(r); auto h = Hit(r, 0.8); v.insert(v.end(), h.begin(), h.end()); return v; }
    if (id >= kSeExplosion1 && id <= kSeExplosion9) return Explosion(r, 0.6 + 0.15 * (id - kSeExplosion1));
    // Everything else: a family picked by the id, its details by the id too.
    switch (r.Next() % 7) {
        case 0: return Hit(r, r.Range(0.7, 1.5));
        case 1: return Swing(r);
        case 2: return Explosion(r, r.Range(0.6, 1.4));
        case 3: return PowerUp(r, r.Unit() < 0.6);
        case 4: return Magic(static_cast<int>(r.Next() % 7), r);
        case 5: { Voice v = Blip(r.Range(400, 1400), r.Range(0.04, 0.12)); v.duty = 0.25; v.arpTime = 0.03; v.arpMul = r.Range(0.7, 1.6); return {v}; }
        default: return Arpeggio(r.Range(400, 900), kUp3, 3, r.Range(0.04, 0.08), kTriangle, 0.2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfx_synth <folder that holds material/>\n");
        return 2;
    }
    std::string root = argv[1];
    for (int id = 0; id < kSeCount; ++id) {
        const char* path = SeFilePath(id);
        if (!path) continue;
        std::vector<double> mix;
        uint32_t seed = static_cast<uint32_t>(id) * 977u;
        for (const Voice& v : Effect(id)) Render(v, seed++, mix);
        WriteWav(root + "/" + path, mix);
    }
    return 0;
}
