// Dsp.h -- the small synthesis toolkit behind every generated sound: seeded noise, band-limited
// oscillators, envelopes, filters and a stereo room reverb, all at one fixed sample rate.
//
// Nothing here reads the clock or a global random source, so one build renders the same samples
// every time. Does not: resample, read audio files, or run in real time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;
};

inline std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// xorshift64*: tiny, fast and the same on every platform, unlike std::uniform_real_distribution.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ULL) {}
    double uniform();                                  // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; } // [-1, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

  private:
    std::uint64_t _state;
};

// MIDI note number to frequency (69 is A4, 440 Hz).
double noteHz(double midi);
double dbToGain(double db);

// Waveforms of a phase counted in cycles; only its fractional part matters. `dt` is the phase step
// per sample (frequency / rate), used to smooth the jumps of saw and pulse so they do not alias.
double sine(double phase);
double triangle(double phase);
double saw(double phase, double dt);
double pulse(double phase, double dt, double width);

// Attack, decay, sustain level, release. Level at time t of a note held for `held` seconds; the
// release starts from wherever the note was when it was let go, so short notes never jump.
struct Adsr {
    double attack;
    double decay;
    double sustain;
    double release;
};
double adsr(const Adsr& e, double t, double held);

// A struck sound: a short linear rise (no click) then an exponential fall with time constant tau.
double strike(double t, double attack, double tau);

// One-pole smoothing filter; also used for DC blocking through its high-pass output.
class OnePole {
  public:
    void setLowpass(double hz);
    double lowpass(double x);
    double highpass(double x) { return x - lowpass(x); }

  private:
    double _a = 1.0;
    double _z = 0.0;
};

// State-variable filter (trapezoidal form): stays stable when the cutoff moves every sample,
// which the sweeps of the effects need.
class Svf {
  public:
    void set(double hz, double q);
    // Processes one sample and keeps the three outputs.
    void tick(double x);
    double low() const { return _low; }
    double band() const { return _band; }
    double high() const { return _high; }

  private:
    double _a1 = 0, _a2 = 0, _a3 = 0, _k = 1;
    double _ic1 = 0, _ic2 = 0;
    double _low = 0, _band = 0, _high = 0;
};

// Stereo room reverb of parallel damped combs and series all-passes. `room` 0..1 sets the decay,
// `damp` 0..1 how fast the highs die.
class Reverb {
  public:
    Reverb(double room, double damp);
    void process(double inL, double inR, double& outL, double& outR);

  private:
    struct Comb {
        std::vector<double> buf;
        std::size_t pos = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<double> buf;
        std::size_t pos = 0;
    };
    double comb(Comb& c, double x);
    static double allpass(Allpass& a, double x);

    double _feedback;
    double _damp;
    std::vector<Comb> _combs[2];
    std::vector<Allpass> _allpasses[2];
};

// Buffer helpers.
float peakOf(const Mono& m);
float peakOf(const Stereo& s);
void scale(Mono& m, double gain);
void scale(Stereo& s, double gain);
// Adds `src` into `dst` from `offset`, growing `dst` when needed.
void mixInto(Mono& dst, const Mono& src, std::size_t offset, double gain = 1.0);
// Linear fades at both ends, so a sound starts and stops at silence.
void fadeEdges(Mono& m, double inSeconds, double outSeconds);
// Removes any DC offset left by asymmetric waveforms.
void blockDc(Mono& m);
// Adds a mono room tail to a sound (the buffer grows by `tailSeconds`).
void addRoom(Mono& m, double room, double damp, double wet, double tailSeconds);

} // namespace assetgen::audio
