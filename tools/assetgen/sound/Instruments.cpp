/*
 * Each voice builds its oscillators, filters and noise source as locals, then hands addNote a
 * function giving the sample at time t. addNote calls that function once per sample in rising time
 * order and adds the result into the track, so notes mix wherever they overlap. The order matters,
 * because many of these functions advance a phase, a filter or a random stream on each call.
 * Sustained voices last for the held time plus a release, while the bell and the drums run for a
 * fixed length and never read n.seconds.
 */
#include "tools/assetgen/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {
namespace {

constexpr double kDt = 1.0 / kSampleRate;

// Adds `seconds` of a voice into the track; `sampleAt` gets the time since the note began.
template <typename F> void addNote(Mono& track, std::size_t start, double seconds, F&& sampleAt) {
    // Leaving early also protects the subtraction below: with unsigned sizes, track.size() - start
    // would wrap to a huge count if start lay past the end.
    if (start >= track.size()) {
        return;
    }
    const std::size_t count = std::min(samplesFor(seconds), track.size() - start);
    for (std::size_t i = 0; i < count; ++i) {
        track[start + i] += static_cast<float>(sampleAt(static_cast<double>(i) * kDt));
    }
}

// 1 while the key is held, then a linear fall to 0 over `release`.
double keyGate(double t, double held, double release) {
    if (t < held) {
        return 1.0;
    }
    // With held 1.0 and release 0.35, t = 1.175 gives 1 - 0.175 / 0.35 = 0.5; the max keeps later
    // times at 0 instead of turning the signal negative.
    return std::max(0.0, 1.0 - (t - held) / release);
}

} // namespace

void electricPiano(Mono& track, std::size_t start, const NoteArgs& n) {
    constexpr double kRelease = 0.35;
    addNote(track, start, n.seconds + kRelease, [&](double t) {
        // The modulation depth starts at 2.35 and sinks towards 0.35, passing about 1.09 at t =
        // 0.25, so the note opens bright and mellows while it is held.
        const double index = 2.0 * std::exp(-t / 0.25) + 0.35;
        const double mod = index * std::sin(kTwoPi * n.hz * t);
        const double tine = 0.12 * std::sin(kTwoPi * n.hz * 7.0 * t) * std::exp(-t / 0.08);
        const double body = std::sin(kTwoPi * n.hz * t + mod) + tine;
        // The strike envelope runs from the start of the note whatever the key does; keyGate then
        // fades what is left, reaching 0 just as the extra kRelease seconds run out.
        return n.velocity * body * strike(t, 0.003, 0.9) * keyGate(t, n.seconds, kRelease);
    });
}

void warmPad(Mono& track, std::size_t start, const NoteArgs& n) {
    constexpr Adsr kEnv{0.6, 0.5, 0.8, 1.2};
    constexpr double kDetune[3] = {-0.004, 0.0, 0.004};
    Rng rng(n.seed);
    // The seed sets where each saw starts in its cycle, so chord notes given different seeds need
    // not line up. Braced initialisers are evaluated left to right, which fixes the order of the
    // three draws.
    double phase[3] = {rng.uniform(), rng.uniform(), rng.uniform()};
    Svf warmth;
    warmth.set(2000.0, 0.7);
    addNote(track, start, n.seconds + kEnv.release, [&](double t) {
        double v = 0.0;
        for (int i = 0; i < 3; ++i) {
            // At 440 Hz the three saws run at 438.24, 440 and 441.76 Hz, and the slow drift
            // between them gives the pad its movement.
            const double hz = n.hz * (1.0 + kDetune[i]);
            v += saw(phase[i], hz * kDt);
            phase[i] += hz * kDt;
        }
        warmth.tick(v / 3.0);
        return n.velocity * warmth.low() * adsr(kEnv, t, n.seconds);
    });
}

void roundBass(Mono& track, std::size_t start, const NoteArgs& n) {
    constexpr Adsr kEnv{0.01, 0.3, 0.6, 0.12};
    addNote(track, start, n.seconds + kEnv.release, [&](double t) {
        // The pitch is constant here, so the phase in cycles is simply hz times t and needs no
        // running total.
        const double ph = n.hz * t;
        return n.velocity * (sine(ph) + 0.25 * triangle(ph) + 0.1 * sine(2.0 * ph)) *
               adsr(kEnv, t, n.seconds);
    });
}

void softFlute(Mono& track, std::size_t start, const NoteArgs& n) {
    constexpr Adsr kEnv{0.06, 0.15, 0.8, 0.18};
    Rng rng(n.seed);
    OnePole breath;
    breath.setLowpass(3000.0);
    double phase = 0.0;
    addNote(track, start, n.seconds + kEnv.release, [&](double t) {
        // Vibrato comes in only after the note has settled, as a player would do it.
        const double depth = 0.004 * std::clamp((t - 0.2) / 0.3, 0.0, 1.0);
        const double hz = n.hz * (1.0 + depth * std::sin(kTwoPi * 5.2 * t));
        const double ph = phase;
        // Vibrato changes hz from sample to sample, so the phase is summed step by step; n.hz * t
        // with a moving hz would make the phase jump further the longer the note lasts.
        phase += hz * kDt;
        const double env = adsr(kEnv, t, n.seconds);
        const double tone = sine(ph) + 0.25 * sine(2.0 * ph) + 0.1 * sine(3.0 * ph) + 0.05 * sine(4.0 * ph);
        return n.velocity * env * (tone + 0.15 * breath.lowpass(rng.bipolar()));
    });
}

void marimba(Mono& track, std::size_t start, const NoteArgs& n) {
    // Higher bars ring shorter: 440 Hz gives 0.35, 880 Hz about 0.28 and 220 Hz about 0.43. The
    // pitch must be above zero for the division.
    const double tau = 0.35 * std::pow(440.0 / n.hz, 0.3);
    // There is no key gate, so short notes still get a full second in which to ring out.
    addNote(track, start, std::max(n.seconds, 1.0), [&](double t) {
        const double ph = n.hz * t;
        const double bar = sine(ph) * strike(t, 0.001, tau) + 0.3 * sine(3.93 * ph) * strike(t, 0.001, 0.06) +
                           0.1 * sine(9.2 * ph) * strike(t, 0.001, 0.02);
        return n.velocity * bar;
    });
}

void pluckLead(Mono& track, std::size_t start, const NoteArgs& n) {
    constexpr Adsr kEnv{0.005, 0.2, 0.55, 0.12};
    Svf tone;
    double phase = 0.0;
    addNote(track, start, n.seconds + kEnv.release, [&](double t) {
        const double depth = 0.003 * std::clamp((t - 0.3) / 0.2, 0.0, 1.0);
        const double hz = n.hz * (1.0 + depth * std::sin(kTwoPi * 5.5 * t));
        // Both oscillators read the same phase before it advances, which keeps them locked
        // together as the vibrato bends the pitch.
        const double raw = 0.6 * pulse(phase, hz * kDt, 0.3) + 0.4 * saw(phase, hz * kDt);
        phase += hz * kDt;
        // The filter follows the note: at 440 Hz it opens at 4380 Hz and settles towards 880 Hz.
        // It has to be set before the tick that uses it.
        tone.set(2.0 * n.hz + 3500.0 * std::exp(-t / 0.15), 1.2);
        tone.tick(raw);
        return n.velocity * tone.low() * adsr(kEnv, t, n.seconds);
    });
}

void bouncyBass(Mono& track, std::size_t start, const NoteArgs& n) {
    constexpr Adsr kEnv{0.003, 0.15, 0.5, 0.05};
    Svf tone;
    addNote(track, start, n.seconds + kEnv.release, [&](double t) {
        const double ph = n.hz * t;
        // The sweep from 1650 Hz down to 250 Hz is the same for every pitch; the unfiltered sine
        // added below keeps the fundamental present once the filter has closed.
        tone.set(250.0 + 1400.0 * std::exp(-t / 0.08), 1.5);
        tone.tick(saw(ph, n.hz * kDt));
        return n.velocity * (0.7 * tone.low() + 0.6 * sine(ph)) * adsr(kEnv, t, n.seconds);
    });
}

void glassBell(Mono& track, std::size_t start, const NoteArgs& n) {
    addNote(track, start, 2.0, [&](double t) {
        // The modulator runs at 3.5 times the pitch, so it adds partials that are not whole
        // multiples of the note.
        const double mod = 1.5 * std::exp(-t / 0.3) * std::sin(kTwoPi * n.hz * 3.5 * t);
        return n.velocity * std::sin(kTwoPi * n.hz * t + mod) * strike(t, 0.002, 0.6);
    });
}

void kickDrum(Mono& track, std::size_t start, const NoteArgs& n) {
    Rng rng(n.seed);
    OnePole click;
    click.setLowpass(3000.0);
    double phase = 0.0;
    addNote(track, start, 0.5, [&](double t) {
        // The pitch drops from 138 Hz towards 48 Hz, reaching about 81 Hz after 0.03 s; the phase
        // is accumulated so the drop stays smooth.
        const double hz = 48.0 + 90.0 * std::exp(-t / 0.03);
        const double body = sine(phase) * strike(t, 0.001, 0.18);
        phase += hz * kDt;
        return n.velocity * (body + 0.3 * click.lowpass(rng.bipolar()) * strike(t, 0.0005, 0.004));
    });
}

void snareDrum(Mono& track, std::size_t start, const NoteArgs& n) {
    Rng rng(n.seed);
    Svf rattle;
    rattle.set(1500.0, 0.7);
    addNote(track, start, 0.35, [&](double t) {
        rattle.tick(rng.bipolar());
        return n.velocity * (0.5 * sine(185.0 * t) * strike(t, 0.001, 0.05) +
                             0.8 * rattle.high() * strike(t, 0.001, 0.11));
    });
}

void handClap(Mono& track, std::size_t start, const NoteArgs& n) {
    Rng rng(n.seed);
    Svf body;
    body.set(1200.0, 1.2);
    addNote(track, start, 0.3, [&](double t) {
        // A clap is a few hands a few milliseconds apart, then the room.
        const double bursts = strike(t, 0.0005, 0.006) + strike(t - 0.011, 0.0005, 0.006) +
                              strike(t - 0.022, 0.0005, 0.006) + strike(t - 0.03, 0.001, 0.09);
        body.tick(rng.bipolar());
        return n.velocity * 1.5 * body.band() * bursts;
    });
}

namespace {
// A closed and an open hat are the same filtered noise; only how long it rings differs.
void hat(Mono& track, std::size_t start, const NoteArgs& n, double length, double decay) {
    Rng rng(n.seed);
    Svf sizzle;
    sizzle.set(7000.0, 0.7);
    // The length only ends the loop, while decay shapes the fade, so the two should be changed
    // together.
    addNote(track, start, length, [&](double t) {
        sizzle.tick(rng.bipolar());
        return n.velocity * sizzle.high() * strike(t, 0.0005, decay);
    });
}
} // namespace

void closedHat(Mono& track, std::size_t start, const NoteArgs& n) {
    hat(track, start, n, 0.12, 0.035);
}

void openHat(Mono& track, std::size_t start, const NoteArgs& n) {
    hat(track, start, n, 0.5, 0.18);
}

void shaker(Mono& track, std::size_t start, const NoteArgs& n) {
    Rng rng(n.seed);
    Svf beads;
    beads.set(5500.0, 1.4);
    addNote(track, start, 0.12, [&](double t) {
        beads.tick(rng.bipolar());
        return n.velocity * 1.5 * beads.band() * strike(t, 0.012, 0.04);
    });
}

void woodBlock(Mono& track, std::size_t start, const NoteArgs& n) {
    Rng rng(n.seed);
    addNote(track, start, 0.1, [&](double t) {
        const double knock = 0.6 * sine(1400.0 * t) + 0.4 * sine(860.0 * t);
        // Raw noise is confined to a much shorter strike than the two tones, so it colours only
        // the attack.
        return n.velocity *
               (knock * strike(t, 0.0005, 0.03) + 0.2 * rng.bipolar() * strike(t, 0.0002, 0.002));
    });
}

void crashCymbal(Mono& track, std::size_t start, const NoteArgs& n) {
    Rng rng(n.seed);
    Svf wash;
    wash.set(6000.0, 0.8);
    addNote(track, start, 2.0, [&](double t) {
        wash.tick(rng.bipolar());
        // Both outputs come from the one tick above, so the high and band parts are filtered from
        // the same noise sample.
        return n.velocity * (0.7 * wash.high() + 0.5 * wash.band()) * strike(t, 0.001, 0.9);
    });
}

} // namespace assetgen::audio
