// Writes the game's sounds as short mono 16-bit PCM wave files, synthesised from scratch so
// that every run gives the same bytes.
//
//   make_sounds OUTPUT_FOLDER
//
// The files are the ones that the catalogue (assets/catalogue.cpp) names: one for each sound
// that the game plays by name, and default.wav for a name that finds no file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A small xorshift generator: the same noise on every machine and every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    // A value from -1 to 1.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }
    // A value from 0 to 1.
    double unit() { return (next() + 1.0) * 0.5; }

private:
    std::uint32_t state_;
};

// An oscillator that follows a changing frequency smoothly.
class Phase {
public:
    // Advances by one sample at the given frequency; returns the phase in turns (0..1).
    double step(double hz) {
        turns_ += hz / kRate;
        turns_ -= std::floor(turns_);
        return turns_;
    }
    // The phase reached, without moving on.
    double now() const { return turns_; }

private:
    double turns_ = 0.0;
};

double sine(double turns) { return std::sin(kTwoPi * turns); }
double square(double turns) { return turns < 0.5 ? 1.0 : -1.0; }
double triangle(double turns) { return turns < 0.5 ? 4.0 * turns - 1.0 : 3.0 - 4.0 * turns; }
double saw(double turns) { return 2.0 * turns - 1.0; }

// A two-pole band-pass filter (the usual "cookbook" biquad, constant peak gain).
class BandPass {
public:
    BandPass(double centreHz, double q) { tune(centreHz, q); }
    void tune(double centreHz, double q) {
        const double w = kTwoPi * centreHz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole low-pass filter.
class LowPass {
public:
    explicit LowPass(double cutoffHz) { tune(cutoffHz); }
    void tune(double cutoffHz) { k_ = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate); }
    double operator()(double x) { return y_ += k_ * (x - y_); }

private:
    double k_ = 0.0;
    double y_ = 0.0;
};

// Rises over `attack` seconds, holds, and falls over `release` seconds to the end of `length`.
double envelope(double t, double length, double attack, double release) {
    if (t < 0.0 || t > length) return 0.0;
    double level = 1.0;
    if (attack > 0.0 && t < attack) level = t / attack;
    if (release > 0.0 && t > length - release) level = std::min(level, (length - t) / release);
    return level;
}

// A strike that dies away: instant start, exponential decay with the given time constant.
double strike(double t, double decay) { return t < 0.0 ? 0.0 : std::exp(-t / decay); }

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds `part` into `mix` from the sample `at` on, growing the mix as needed.
void mixIn(Samples& mix, const Samples& part, int at, double gain = 1.0) {
    if (mix.size() < part.size() + static_cast<std::size_t>(at)) mix.resize(part.size() + at, 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) mix[i + at] += gain * part[i];
}

Samples render(double seconds, const std::function<double(double)>& voice) {
    Samples out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = voice(static_cast<double>(i) / kRate);
    return out;
}

// Every sound is as loud as the others: scaled to the same RMS, at which the spikiest of them,
// the chime, still peaks below full scale.
constexpr double kLoudness = 0.16;  // RMS, about -16 dBFS

// Gives both ends a few milliseconds' fade, so no sound starts or ends on a click, and scales it
// to the common loudness.
void finish(Samples& s) {
    const int fadeIn = std::min<int>(samplesFor(0.005), static_cast<int>(s.size()));
    const int fadeOut = std::min<int>(samplesFor(0.01), static_cast<int>(s.size()));
    for (int i = 0; i < fadeIn; ++i) s[i] *= static_cast<double>(i) / fadeIn;
    for (int i = 0; i < fadeOut; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fadeOut;
    double energy = 0.0;
    for (double x : s) energy += x * x;
    const double rms = std::sqrt(energy / static_cast<double>(s.size()));
    if (rms > 0.0) {
        for (double& x : s) x *= kLoudness / rms;
    }
}

// ---------------------------------------------------------------------------------------------
// The sounds.

// Chewing: four bites, each the thud of the jaw with a crunch of food breaking in many
// little grains.
Samples eat() {
    Samples mix;
    Noise noise(0x0EA7u);
    const double bites[] = {0.0, 0.30, 0.58, 0.90};
    for (int b = 0; b < 4; ++b) {
        Samples bite(samplesFor(0.26), 0.0);
        // The jaw closing: a low thump that falls in pitch.
        Phase jaw;
        for (std::size_t i = 0; i < bite.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            bite[i] += 0.9 * sine(jaw.step(150.0 - 200.0 * t)) * strike(t, 0.03);
        }
        // The crunch: a dozen short grains of filtered noise, thinning out as the bite ends.
        BandPass crunch(1500.0 + 400.0 * b, 1.2);
        for (int g = 0; g < 14; ++g) {
            const double at = 0.005 + 0.16 * std::pow(noise.unit(), 1.6);
            const double loud = 0.6 + 0.8 * noise.unit();
            const double decay = 0.004 + 0.01 * noise.unit();
            const int start = samplesFor(at);
            for (int i = 0; i < samplesFor(0.04) && start + i < static_cast<int>(bite.size()); ++i) {
                bite[start + i] += loud * 3.0 * crunch(noise.next()) * strike(static_cast<double>(i) / kRate, decay);
            }
        }
        mixIn(mix, bite, samplesFor(bites[b]));
    }
    // A soft limiter: the grains are sharp; rounded off, the bites reach the common loudness unclipped.
    for (double& x : mix) x = std::tanh(1.2 * x);
    finish(mix);
    return mix;
}

// A lick: a wet slurp that sweeps up, ending in a little smack of the lips.
Samples lick() {
    Noise noise(0x11C4u);
    BandPass wet(700.0, 3.0);
    Phase tongue;
    const double length = 0.5;
    Samples s = render(length, [&](double t) {
        const double sweep = std::min(t / 0.36, 1.0);
        wet.tune(600.0 + 2200.0 * sweep * sweep, 4.0);
        const double slurp = wet(noise.next()) * 3.0 * envelope(t, 0.38, 0.06, 0.12);
        const double body = 0.35 * sine(tongue.step(280.0 + 520.0 * sweep)) * envelope(t, 0.38, 0.05, 0.15);
        const double smack = 0.9 * sine(1500.0 * (t - 0.40)) * strike(t - 0.40, 0.012);
        return slurp + body + smack;
    });
    finish(s);
    return s;
}

// A sick groan: a low voice sliding down with a wobble, through an "urgh" vowel.
Samples sick() {
    Phase voice;
    Phase wobble;
    BandPass lowFormant(520.0, 5.0);
    BandPass highFormant(1100.0, 6.0);
    LowPass soften(2500.0);
    Noise breath(0x51C0u);
    const double length = 1.6;
    Samples s = render(length, [&](double t) {
        const double slide = 150.0 - 60.0 * (t / length) + 8.0 * sine(wobble.step(5.5));
        const double source = saw(voice.step(slide)) + 0.15 * breath.next();
        const double vowel = 2.4 * lowFormant(source) + 1.2 * highFormant(source) + 0.25 * source;
        return soften(vowel) * envelope(t, length, 0.12, 0.6);
    });
    finish(s);
    return s;
}

// A spooky medicine jingle: a diminished arpeggio on a trembling reedy organ, up and down.
Samples devilmed() {
    Samples mix;
    const int notes[] = {64, 67, 70, 73, 76, 73, 70, 67, 63};  // E4 G4 Bb4 Db5 E5 ... down to Eb4
    const double step = 0.17;
    for (int n = 0; n < 9; ++n) {
        const bool last = n == 8;
        const double length = last ? 0.75 : 0.3;
        Phase tone;
        Phase octave;
        Phase tremolo;
        const double hz = noteHz(notes[n]);
        Samples note = render(length, [&](double t) {
            const double vibrato = 1.0 + 0.012 * sine(tremolo.step(6.0));
            const double reed = 0.55 * square(tone.step(hz * vibrato)) + 0.45 * triangle(octave.step(2.0 * hz * vibrato));
            const double shimmer = 0.75 + 0.25 * sine(tremolo.now() + 0.25);
            return reed * shimmer * envelope(t, length, 0.01, last ? 0.6 : 0.12);
        });
        mixIn(mix, note, samplesFor(n * step), 0.5);
    }
    // A low drone under the whole jingle.
    Phase drone;
    Samples low = render(static_cast<double>(mix.size()) / kRate,
                         [&](double t) { return 0.35 * triangle(drone.step(noteHz(40))) * envelope(t, 2.1, 0.1, 0.5); });
    mixIn(mix, low, 0);
    LowPass soften(3500.0);
    for (double& x : mix) x = soften(x);
    finish(mix);
    return mix;
}

// The hungry alert: a rumbling tummy, then a two-note "hun-gry" call.
Samples foodsound() {
    Samples mix;
    Noise noise(0xF00Du);
    LowPass rumbleFilter(500.0);
    LowPass rumbleFilter2(600.0);
    LowPass rumbleFilter3(700.0);
    Phase growl;
    Phase gurgle;
    const double rumbleLength = 0.7;
    Samples rumble = render(rumbleLength, [&](double t) {
        const double pitch = 120.0 + 45.0 * sine(gurgle.step(3.0));
        const double body = saw(growl.step(pitch)) * (0.6 + 0.4 * sine(gurgle.now() * 4.0));
        const double rough = rumbleFilter3(rumbleFilter2(rumbleFilter(body + 0.6 * noise.next())));
        return rough * 4.0 * envelope(t, rumbleLength, 0.08, 0.25);
    });
    mixIn(mix, rumble, 0);
    const int call[] = {81, 76};  // A5 then E5
    for (int n = 0; n < 2; ++n) {
        Phase tone;
        const double length = 0.16;
        Samples note = render(length, [&](double t) {
            return 0.5 * square(tone.step(noteHz(call[n]))) * envelope(t, length, 0.005, 0.04);
        });
        mixIn(mix, note, samplesFor(0.72 + 0.2 * n));
    }
    finish(mix);
    return mix;
}

// A snore: a rattling breath in through the nose, a pause, and a soft whistling breath out.
Samples sleepsound2() {
    Samples mix;
    Noise noise(0x5002u);
    LowPass nose(700.0);
    LowPass throat(900.0);
    Phase rattle;
    const double inLength = 1.3;
    Samples in = render(inLength, [&](double t) {
        const double flutter = 38.0 + 14.0 * (t / inLength) + 3.0 * noise.next();
        const double buzz = saw(rattle.step(flutter));
        return throat(nose(buzz * (0.8 + 0.5 * noise.next()))) * 3.0 * envelope(t, inLength, 0.5, 0.25);
    });
    mixIn(mix, in, 0);
    BandPass breath(700.0, 1.0);
    Phase whistle;
    const double outLength = 1.1;
    Samples out = render(outLength, [&](double t) {
        const double air = breath(noise.next()) * 1.2;
        const double tone = 0.12 * sine(whistle.step(1150.0 - 250.0 * (t / outLength)));
        return (air + tone) * envelope(t, outLength, 0.15, 0.7);
    });
    mixIn(mix, out, samplesFor(1.55));
    finish(mix);
    return mix;
}

// The opening's tune: a jaunty space march for the alien setting out, lead over a walking bass.
Samples back() {
    Samples mix;
    const double beat = 0.2;  // one eighth note
    struct Note {
        int midi;
        int eighths;
    };
    const Note lead[] = {{72, 1}, {76, 1}, {79, 1}, {84, 1}, {83, 1}, {79, 1}, {76, 1}, {79, 1},
                         {81, 1}, {77, 1}, {74, 1}, {77, 1}, {79, 1}, {83, 1}, {86, 1}, {84, 5}};
    const Note bass[] = {{48, 2}, {55, 2}, {52, 2}, {55, 2}, {53, 2}, {50, 2}, {55, 2}, {43, 2}, {48, 5}};
    int at = 0;
    for (const Note& n : lead) {
        const double length = n.eighths * beat;
        const bool held = n.eighths > 1;
        Phase tone;
        Phase vibrato;
        Samples note = render(length, [&](double t) {
            const double wobble = held ? 1.0 + 0.01 * sine(vibrato.step(6.5)) * std::min(t / 0.3, 1.0) : 1.0;
            const double hz = noteHz(n.midi) * wobble;
            return (0.6 * square(tone.step(hz)) + 0.4 * triangle(tone.now())) *
                   envelope(t, length, 0.008, held ? 0.6 : 0.06);
        });
        mixIn(mix, note, samplesFor(at * beat), 0.32);
        at += n.eighths;
    }
    at = 0;
    for (const Note& n : bass) {
        const double length = n.eighths * beat;
        Phase tone;
        Samples note = render(length, [&](double t) {
            return triangle(tone.step(noteHz(n.midi))) * envelope(t, length, 0.01, n.eighths > 2 ? 0.6 : 0.08);
        });
        mixIn(mix, note, samplesFor(at * beat), 0.5);
        at += n.eighths;
    }
    // A soft blip on every beat, like a little engine keeping time.
    Noise noise(0xBAC4u);
    BandPass tick(5000.0, 3.0);
    for (int b = 0; b < 16; b += 2) {
        Samples blip = render(0.05, [&](double t) { return tick(noise.next()) * strike(t, 0.01); });
        mixIn(mix, blip, samplesFor(b * beat), 0.6);
    }
    LowPass soften(5000.0);
    for (double& x : mix) x = soften(x);
    finish(mix);
    return mix;
}

// The default sound: a short bell-like ding.
Samples defaultSound() {
    Phase fundamental;
    Phase partial;
    Phase high;
    const double length = 0.6;
    Samples s = render(length, [&](double t) {
        return (sine(fundamental.step(880.0)) + 0.45 * sine(partial.step(880.0 * 2.76)) +
                0.2 * sine(high.step(880.0 * 5.4)) * strike(t, 0.05)) *
               strike(t, 0.18) * envelope(t, length, 0.003, 0.05);
    });
    finish(s);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Writing a wave file.

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool writeWave(const std::filesystem::path& path, const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);  // bytes a second
    put16(out, 2);          // bytes a sample frame
    put16(out, 16);         // bits a sample
    out += "data";
    put32(out, dataBytes);
    for (double x : samples) {
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    const struct {
        const char* file;
        Samples (*make)();
    } sounds[] = {
        {"eat.wav", eat},
        {"lick.wav", lick},
        {"sick.wav", sick},
        {"devilmed.wav", devilmed},
        {"foodsound.wav", foodsound},
        {"sleepsound2.wav", sleepsound2},
        {"back.wav", back},
        {"default.wav", defaultSound},
    };
    for (const auto& sound : sounds) {
        if (!writeWave(folder / sound.file, sound.make())) {
            std::fprintf(stderr, "cannot write %s\n", (folder / sound.file).string().c_str());
            return 1;
        }
    }
    return 0;
}
