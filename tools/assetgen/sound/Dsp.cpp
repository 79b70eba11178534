/*
 * Computes sounds sample by sample from small building blocks. Oscillators and envelopes are pure
 * functions of phase or time, while the noise source, filters and reverb carry state from one
 * sample to the next, so they must be fed in order, once per sample. The buffer helpers work in
 * place on whole sounds, and blockDc and addRoom start with a fresh filter or reverb on each call.
 */
#include "tools/assetgen/sound/Dsp.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {
namespace {

// Floor rounds down, so a negative phase also lands in [0, 1): -0.25 becomes 0.75.
double fraction(double phase) {
    return phase - std::floor(phase);
}

// Polynomial correction of a unit step at phase 0, spread over one sample on either side.
double polyBlep(double t, double dt) {
    // Just after the step: t = 0 gives -1, fading to 0 at t = dt. The second branch mirrors this
    // and nears +1 just before the step. A dt of 0 skips both and leaves the waveform uncorrected.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Delay lengths of the classic room at 44.1 kHz; the right channel is spread a little wider so
// the two sides decorrelate.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
// Offsets the build-up in the combs. With room 0.5 the feedback is 0.84, so a steady input settles
// at 6.25 times its level in each of the eight combs.
constexpr double kReverbInputGain = 0.015;

} // namespace

double Rng::uniform() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t v = _state * 0x2545F4914F6CDD1DULL;
    // The top 53 bits fit a double exactly, and scaling by 2^-53 keeps the result below 1.
    return static_cast<double>(v >> 11) * (1.0 / 9007199254740992.0);
}

double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double sine(double phase) {
    return std::sin(kTwoPi * fraction(phase));
}

double triangle(double phase) {
    const double t = fraction(phase);
    return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
}

double saw(double phase, double dt) {
    const double t = fraction(phase);
    // At the wrap, t = 0, the raw value -1 minus the correction -1 gives 0, the middle of the
    // jump.
    return 2.0 * t - 1.0 - polyBlep(t, dt);
}

double pulse(double phase, double dt, double width) {
    const double t = fraction(phase);
    double v = t < width ? 1.0 : -1.0;
    v += polyBlep(t, dt);
    // Shifts the phase so that the falling edge at t = width sits at 0, and subtracts because that
    // edge goes down.
    v -= polyBlep(fraction(t + 1.0 - width), dt);
    return v;
}

// The release scales the level reached at `held`: a note let go halfway through its attack falls
// from 0.5. The comparisons skip stages of zero length, so these never divide by zero.
double adsr(const Adsr& e, double t, double held) {
    auto levelAt = [&](double x) {
        if (x < e.attack) {
            return x / e.attack;
        }
        x -= e.attack;
        if (x < e.decay) {
            return 1.0 - (1.0 - e.sustain) * (x / e.decay);
        }
        return e.sustain;
    };
    if (t < 0.0) {
        return 0.0;
    }
    if (t < held) {
        return levelAt(t);
    }
    const double r = t - held;
    if (r >= e.release) {
        return 0.0;
    }
    return levelAt(held) * (1.0 - r / e.release);
}

double strike(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / tau);
}

void OnePole::setLowpass(double hz) {
    _a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate);
}

double OnePole::lowpass(double x) {
    _z += _a * (x - _z);
    return _z;
}

void Svf::set(double hz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 19845
    // Hz. q must not be zero.
    hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double g = std::tan(kPi * hz / kSampleRate);
    _k = 1.0 / q;
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

void Svf::tick(double x) {
    const double v3 = x - _ic2;
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    _low = v2;
    _band = v1;
    _high = x - _k * v1 - v2;
}

// Room 0 to 1 maps to a feedback of 0.7 to 0.98, below 1 so that the tail dies away.
Reverb::Reverb(double room, double damp) : _feedback(room * 0.28 + 0.7), _damp(damp * 0.4) {
    for (int ch = 0; ch < 2; ++ch) {
        for (int len : kCombLengths) {
            Comb c;
            c.buf.assign(static_cast<std::size_t>(len + ch * kStereoSpread), 0.0);
            _combs[ch].push_back(std::move(c));
        }
        for (int len : kAllpassLengths) {
            Allpass a;
            a.buf.assign(static_cast<std::size_t>(len + ch * kStereoSpread), 0.0);
            _allpasses[ch].push_back(std::move(a));
        }
    }
}

double Reverb::comb(Comb& c, double x) {
    // Reading before writing makes the delay the full buffer length; the smoothed store then loses
    // highs on each pass.
    const double out = c.buf[c.pos];
    c.store = out * (1.0 - _damp) + c.store * _damp;
    c.buf[c.pos] = x + c.store * _feedback;
    c.pos = (c.pos + 1) % c.buf.size();
    return out;
}

double Reverb::allpass(Allpass& a, double x) {
    const double delayed = a.buf[a.pos];
    a.buf[a.pos] = x + delayed * 0.5;
    a.pos = (a.pos + 1) % a.buf.size();
    return delayed - x;
}

void Reverb::process(double inL, double inR, double& outL, double& outR) {
    const double input = (inL + inR) * kReverbInputGain;
    double acc[2] = {0.0, 0.0};
    for (int ch = 0; ch < 2; ++ch) {
        for (Comb& c : _combs[ch]) {
            acc[ch] += comb(c, input);
        }
        for (Allpass& a : _allpasses[ch]) {
            acc[ch] = allpass(a, acc[ch]);
        }
    }
    outL = acc[0];
    outR = acc[1];
}

float peakOf(const Mono& m) {
    float p = 0.0f;
    for (float v : m) {
        p = std::max(p, std::fabs(v));
    }
    return p;
}

float peakOf(const Stereo& s) {
    return std::max(peakOf(s.left), peakOf(s.right));
}

void scale(Mono& m, double gain) {
    for (float& v : m) {
        v = static_cast<float>(static_cast<double>(v) * gain);
    }
}

void scale(Stereo& s, double gain) {
    scale(s.left, gain);
    scale(s.right, gain);
}

void mixInto(Mono& dst, const Mono& src, std::size_t offset, double gain) {
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += static_cast<float>(static_cast<double>(src[i]) * gain);
    }
}

void fadeEdges(Mono& m, double inSeconds, double outSeconds) {
    // A fade that rounds to zero samples skips its loop, so its length is never a zero divisor.
    const std::size_t in = std::min(m.size(), samplesFor(inSeconds));
    const std::size_t out = std::min(m.size(), samplesFor(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        m[i] =
            static_cast<float>(static_cast<double>(m[i]) * static_cast<double>(i) / static_cast<double>(in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        float& v = m[m.size() - 1 - i];
        v = static_cast<float>(static_cast<double>(v) * static_cast<double>(i) / static_cast<double>(out));
    }
}

void blockDc(Mono& m) {
    OnePole lp;
    lp.setLowpass(15.0);
    for (float& v : m) {
        v = static_cast<float>(lp.highpass(v));
    }
}

void addRoom(Mono& m, double room, double damp, double wet, double tailSeconds) {
    // Growing first lets the loop run on through silence, which is where the tail rings out.
    m.resize(m.size() + samplesFor(tailSeconds), 0.0f);
    Reverb reverb(room, damp);
    for (float& v : m) {
        double l = 0.0;
        double r = 0.0;
        reverb.process(v, v, l, r);
        v = static_cast<float>(static_cast<double>(v) + wet * 0.5 * (l + r));
    }
}

} // namespace assetgen::audio
