/*
 * Computes short sounds from oscillators, seeded noise, filters and envelopes. Each effect renders
 * one or more layers with a function called once per sample in time order, mixes in separate notes
 * where it has them, in some cases adds a room tail, and passes the result through finish. Phases,
 * filters and random generators are local to a call, so effects can run in any order and give the
 * same samples again. Within an effect the order of random draws is part of the sound: one extra
 * draw shifts those after it.
 */
#include "tools/assetgen/sound/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::audio {
namespace {

constexpr double kDt = 1.0 / kSampleRate;

// A phase that follows a changing frequency: summing the frequency keeps sweeps free of jumps.
struct Phase {
    // Not wrapped to [0, 1), so that multiples such as 2.76 * ph stay continuous; a wrap from 1 to
    // 0 would make that partial jump by 0.76 of a cycle.
    double value = 0.0;
    double advance(double hz) {
        const double now = value;
        value += hz * kDt;
        return now;
    }
};

// Renders `seconds` of sound from a function of time and of the sample index.
template <typename F> Mono render(double seconds, F&& sampleAt) {
    Mono m(samplesFor(seconds));
    // Calls run in increasing t, one per sample, which the phases and filters captured by the
    // callers rely on.
    for (std::size_t i = 0; i < m.size(); ++i) {
        m[i] = static_cast<float>(sampleAt(static_cast<double>(i) * kDt));
    }
    return m;
}

// Finishes an effect: no DC, no click at either end.
Mono finish(Mono m) {
    // The fades come last because the DC filter would move the end samples off zero again. They
    // cover 22 samples at the start and 529 at the end.
    blockDc(m);
    fadeEdges(m, 0.0005, 0.012);
    return m;
}

// A struck tone whose partials fade at their own pace: a small bell or a glass.
double bellTone(double hz, double t, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    // The overtones at 2.76 and 5.40 times hz are not whole multiples, which gives the metallic
    // ring; they fade two and four times as fast as the fundamental.
    return sine(hz * t) * strike(t, 0.001, tau) + 0.35 * sine(2.76 * hz * t) * strike(t, 0.001, tau * 0.5) +
           0.15 * sine(5.40 * hz * t) * strike(t, 0.001, tau * 0.25);
}

// Frequency-modulated pluck: bright at the start, mellow as the modulation dies away.
double fmPluck(double hz, double t, double ratio, double index, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    // The index is the peak phase swing in radians. It decays with half of tau, so the tone nears
    // a plain sine before it has faded out.
    const double mod = index * std::exp(-t / (tau * 0.5)) * std::sin(kTwoPi * hz * ratio * t);
    return std::sin(kTwoPi * hz * t + mod) * strike(t, 0.002, tau);
}

} // namespace

Mono buttonIn() {
    Phase p;
    Rng rng(11);
    OnePole clickTone;
    clickTone.setLowpass(4000.0);
    return finish(render(0.14, [&](double t) {
        // Glides up a fifth, from 620 to 930 Hz, in 35 ms and then holds.
        const double hz = 620.0 * std::pow(1.5, std::min(t / 0.035, 1.0));
        const double ph = p.advance(hz);
        const double tone = (sine(ph) + 0.25 * sine(2.0 * ph)) * strike(t, 0.002, 0.028);
        const double click = clickTone.lowpass(rng.bipolar()) * strike(t, 0.0003, 0.002);
        return 0.8 * tone + 0.5 * click;
    }));
}

Mono buttonOut() {
    Phase p;
    return finish(render(0.17, [&](double t) {
        const double hz = 450.0 + 450.0 * std::exp(-t / 0.03);
        const double ph = p.advance(hz);
        return (0.8 * triangle(ph) + 0.3 * sine(2.0 * ph)) * strike(t, 0.003, 0.04);
    }));
}

Mono cannonFire() {
    Phase body;
    Phase pop;
    Rng rng(23);
    Svf air;
    return finish(render(0.34, [&](double t) {
        const double thump = sine(body.advance(70.0 + 170.0 * std::exp(-t / 0.025))) * strike(t, 0.001, 0.06);
        // Set before the tick it applies to. The cutoff falls from 6000 Hz towards 400, turning a
        // hiss into a dull puff.
        air.set(400.0 + 5600.0 * std::exp(-t / 0.04), 0.7);
        air.tick(rng.bipolar());
        const double puff = air.low() * strike(t, 0.0015, 0.045);
        const double popHz = 200.0 + 500.0 * std::exp(-t / 0.015);
        const double click = pulse(pop.advance(popHz), popHz * kDt, 0.5) * strike(t, 0.001, 0.02);
        return 0.9 * thump + 1.1 * puff + 0.12 * click;
    }));
}

Mono netHit() {
    Rng rng(37);
    Svf swish;
    Phase snap;
    Phase fifth;
    return finish(render(0.42, [&](double t) {
        swish.set(700.0 * std::pow(8.0, std::min(t / 0.12, 1.0)), 2.5);
        swish.tick(rng.bipolar());
        const double air = swish.band() * strike(t, 0.05, 0.07);
        const double ts = t - 0.04;
        // Before the snap starts at 40 ms, ts is negative; without the max, bend would be about
        // 11.9 at t = 0 and the still silent oscillators would race ahead.
        const double bend = 1.0 + 0.2 * std::exp(-std::max(ts, 0.0) / 0.01);
        const double s = sine(snap.advance(392.0 * bend)) + 0.3 * sine(fifth.advance(587.33 * bend));
        return 1.2 * air + 0.55 * s * strike(ts, 0.002, 0.08);
    }));
}

Mono catchChime() {
    struct Hit {
        double at;
        double midi;
        double tau;
    };
    constexpr std::array<Hit, 3> kHits = {{{0.00, 79, 0.09}, {0.05, 84, 0.09}, {0.10, 88, 0.22}}};
    Mono m = render(0.55, [&](double t) {
        double v = 0.0;
        for (const Hit& h : kHits) {
            // A hit that is still to come has negative time and adds 0, so the three notes can
            // overlap in one pass.
            v += fmPluck(noteHz(h.midi), t - h.at, 2.0, 2.0, h.tau);
        }
        return 0.4 * v;
    });
    // The room goes before finish, so that the closing fade lands on the end of the tail rather
    // than on the end of the dry sound.
    addRoom(m, 0.5, 0.4, 0.2, 0.2);
    return finish(std::move(m));
}

Mono coinArrive() {
    // B5 then E6, the ping every coin makes as it lands in the counter.
    constexpr double kFirst = 987.77;
    constexpr double kSecond = 1318.51;
    constexpr double kSwitch = 0.07;
    Svf soften;
    soften.set(5000.0, 0.7);
    Phase p;
    return finish(render(0.36, [&](double t) {
        const bool first = t < kSwitch;
        const double hz = first ? kFirst : kSecond;
        const double ph = p.advance(hz);
        soften.tick(pulse(ph, hz * kDt, 0.5));
        const double timbre = 0.6 * sine(ph) + 0.35 * soften.low() + 0.2 * sine(2.76 * ph);
        // The first note drops to 0 over its last 4 ms (0.5 at t = 0.068) and the second rises
        // from 0, which hides the change of pitch.
        const double env = first ? std::min(1.0, (kSwitch - t) / 0.004) * std::min(1.0, t / 0.001)
                                 : strike(t - kSwitch, 0.001, 0.09);
        return timbre * env;
    }));
}

Mono noBullet() {
    struct Bonk {
        double at;
        double hz;
    };
    constexpr std::array<Bonk, 2> kBonks = {{{0.0, 233.08}, {0.12, 174.61}}};
    constexpr Adsr kEnv{0.004, 0.05, 0.6, 0.03};
    constexpr double kHeld = 0.09;
    Rng rng(41);
    Mono out(samplesFor(0.3), 0.0f);
    for (const Bonk& b : kBonks) {
        // A new filter and phase per bonk start each one from rest, while the shared rng gives the
        // second different noise.
        Svf tone;
        tone.set(1200.0, 0.8);
        OnePole thud;
        thud.setLowpass(600.0);
        Phase p;
        const Mono note = render(0.15, [&](double t) {
            // A pulse of width 0.3 is high for 30% of the cycle, so it averages -0.4; finish
            // removes that offset.
            tone.tick(pulse(p.advance(b.hz), b.hz * kDt, 0.3));
            return tone.low() * adsr(kEnv, t, kHeld) +
                   0.6 * thud.lowpass(rng.bipolar()) * strike(t, 0.001, 0.01);
        });
        mixInto(out, note, samplesFor(b.at));
    }
    return finish(std::move(out));
}

Mono levelUp() {
    struct Blast {
        double at;
        double held;
        double midi;
        double level;
    };
    // C5 E5 G5 climbing into a held C major chord topped by C6.
    constexpr std::array<Blast, 7> kBlasts = {{{0.00, 0.10, 72, 1.0},
                                               {0.11, 0.10, 76, 1.0},
                                               {0.22, 0.10, 79, 1.0},
                                               {0.33, 0.55, 84, 1.0},
                                               {0.33, 0.55, 79, 0.6},
                                               {0.33, 0.55, 76, 0.5},
                                               {0.33, 0.55, 72, 0.5}}};
    constexpr Adsr kEnv{0.02, 0.1, 0.8, 0.15};
    Mono out(samplesFor(1.3), 0.0f);
    for (const Blast& b : kBlasts) {
        const double hz = noteHz(b.midi);
        Phase a;
        Phase c;
        Svf brass;
        // The extra 0.2 s leaves room for the 0.15 s release; a buffer of only the held time would
        // cut it off.
        const Mono note = render(b.held + 0.2, [&](double t) {
            const double env = adsr(kEnv, t, b.held);
            brass.set(600.0 + 3000.0 * env, 0.9);
            // The second saw is 0.3% sharp, so the pair beats slowly, about 1.6 times a second at
            // 523 Hz.
            brass.tick(saw(a.advance(hz), hz * kDt) + saw(c.advance(hz * 1.003), hz * kDt));
            return 0.22 * b.level * brass.low() * env;
        });
        mixInto(out, note, samplesFor(b.at));
    }
    constexpr std::array<double, 3> kSparkleMidi = {96, 100, 103};
    for (std::size_t i = 0; i < kSparkleMidi.size(); ++i) {
        const double hz = noteHz(kSparkleMidi[i]);
        mixInto(out, render(0.6, [&](double t) { return 0.12 * sine(hz * t) * strike(t, 0.001, 0.15); }),
                samplesFor(0.35 + 0.1 * static_cast<double>(i)));
    }
    addRoom(out, 0.6, 0.4, 0.25, 0.4);
    return finish(std::move(out));
}

Mono powerUp() {
    constexpr double kLength = 1.55;
    Phase p;
    Phase q;
    Phase wobble;
    Rng rng(53);
    Svf body;
    Svf hiss;
    return finish(render(kLength, [&](double t) {
        const double hz = 110.0 * std::pow(8.0, std::min(t / 1.45, 1.0));
        const double ph = p.advance(hz);
        const double raw = 0.5 * saw(ph, hz * kDt) + 0.3 * pulse(q.advance(hz * 1.005), hz * kDt, 0.5) +
                           0.4 * sine(0.5 * ph);
        body.set(300.0 + 5000.0 * std::pow(t / kLength, 1.5), 3.0);
        body.tick(raw);
        // Summed through a Phase because the rate climbs from 6 to 28 Hz. The gain moves between
        // 0.3 and 1.
        const double trem = 0.65 + 0.35 * sine(wobble.advance(6.0 + 22.0 * t / kLength));
        hiss.set(2000.0 + 6000.0 * t / kLength, 1.0);
        hiss.tick(rng.bipolar());
        // Swells in, then lets go quickly but smoothly as the charge completes.
        const double release = std::clamp((kLength - t) / 0.15, 0.0, 1.0);
        const double swell = std::min(1.0, t / 0.25) * (0.6 + 0.4 * t / kLength) * release;
        return swell * (0.5 * body.low() * trem + 0.15 * (t / kLength) * hiss.band());
    }));
}

Mono laserBeam() {
    Phase carrier;
    Phase modulator;
    Phase hum;
    Rng rng(67);
    Svf crackle;
    crackle.set(3500.0, 1.5);
    OnePole humTone;
    humTone.setLowpass(2500.0);
    OnePole flicker;
    flicker.setLowpass(60.0);
    Mono m = render(0.9, [&](double t) {
        const double hz = 300.0 + 2100.0 * std::exp(-t / 0.06);
        const double index = 3.0 * std::exp(-t / 0.1);
        // Phases count in cycles, so the swing in radians is divided by 2 pi: 3 becomes about 0.48
        // of a cycle.
        const double mod = index * sine(modulator.advance(hz * 0.5)) / kTwoPi;
        const double zap =
            (0.5 * sine(carrier.value + mod) + 0.25 * saw(carrier.value, hz * kDt)) * strike(t, 0.002, 0.18);
        // Stepped once, after both reads above, so the sine and the saw stay locked together.
        carrier.advance(hz);
        const double hp = hum.advance(110.0);
        const double shimmer = 0.6 + 0.4 * flicker.lowpass(rng.bipolar() * 3.0);
        const double buzz = humTone.lowpass(saw(hp, 110.0 * kDt) + 0.5 * saw(2.0 * hp, 220.0 * kDt)) *
                            shimmer * strike(t, 0.01, 0.3);
        // A chance per sample: 0.004 at 44100 samples a second is about 176 crackles a second at
        // first, dying away.
        const double chance = 0.004 * std::exp(-t / 0.3);
        crackle.tick(rng.uniform() < chance ? rng.bipolar() * 8.0 : 0.0);
        return zap + 0.3 * buzz + 0.6 * crackle.band();
    });
    addRoom(m, 0.4, 0.5, 0.15, 0.25);
    return finish(std::move(m));
}

Mono iceBall() {
    // High notes of a pentatonic scale, so any order of sparkles sounds like one glassy chord.
    constexpr std::array<int, 8> kSparkleMidi = {84, 86, 88, 91, 93, 96, 98, 100};
    constexpr int kSparkles = 14;
    Rng rng(71);
    Svf crack;
    crack.set(3000.0, 0.7);
    Svf frost;
    frost.set(7000.0, 1.0);
    Mono m = render(1.1, [&](double t) {
        // One draw feeds both filters. The render uses 48510 draws before the sparkles take
        // theirs, so a new length changes those too.
        const double n = rng.bipolar();
        crack.tick(n);
        frost.tick(n);
        const double glue = 0.15 * (sine(noteHz(88) * t) + sine(noteHz(95) * t)) * strike(t, 0.01, 0.4);
        return 0.7 * crack.high() * strike(t, 0.001, 0.025) + 0.25 * frost.band() * strike(t, 0.03, 0.25) +
               glue;
    });
    for (int k = 0; k < kSparkles; ++k) {
        const double at = 0.02 + 0.045 * k + 0.02 * rng.uniform();
        // The 8 has to match the size of kSparkleMidi.
        const double hz = noteHz(kSparkleMidi[static_cast<std::size_t>(rng.below(8))]);
        const double tau = 0.12 + 0.1 * rng.uniform();
        const double level = 0.25 * (1.0 - k / 16.0);
        // The last sparkle starts after 0.6 s and lasts 0.6 s, past the end of the 1.1 s buffer,
        // which mixInto then extends.
        mixInto(m, render(0.6, [&](double t) { return level * bellTone(hz, t, tau); }), samplesFor(at));
    }
    addRoom(m, 0.7, 0.2, 0.35, 0.5);
    return finish(std::move(m));
}

Mono fireBall() {
    Rng rng(79);
    Svf roar;
    Svf woof;
    Svf sparks;
    sparks.set(1800.0, 2.0);
    Phase rumble;
    Mono m = render(1.2, [&](double t) {
        const double n = rng.bipolar();
        roar.set(300.0 + 2400.0 * strike(t, 0.12, 0.35), 0.9);
        roar.tick(n);
        woof.set(400.0 + 1100.0 * std::min(t / 0.15, 1.0), 1.5);
        woof.tick(n);
        const double low = sine(rumble.advance(55.0 + 30.0 * std::exp(-t / 0.2))) * strike(t, 0.02, 0.35);
        // Peaks near 110 sparks a second. A spark is a single sample of size 3 to 6 with either
        // sign, which makes the filter ring around 1800 Hz.
        const double chance = 0.0025 * strike(t, 0.05, 0.4);
        sparks.tick(rng.uniform() < chance ? rng.range(0.5, 1.0) * (rng.uniform() < 0.5 ? -6.0 : 6.0) : 0.0);
        return roar.low() * strike(t, 0.05, 0.4) + 0.5 * woof.band() * strike(t, 0.01, 0.08) + 0.6 * low +
               0.5 * sparks.band();
    });
    addRoom(m, 0.45, 0.5, 0.15, 0.3);
    return finish(std::move(m));
}

Mono eggArrive() {
    Rng rng(83);
    OnePole knockNoise;
    knockNoise.setLowpass(2000.0);
    Phase boing;
    return finish(render(0.45, [&](double t) {
        const double knock = 0.5 * sine(900.0 * t) * strike(t, 0.001, 0.012) +
                             0.3 * knockNoise.lowpass(rng.bipolar()) * strike(t, 0.0005, 0.005);
        const double wobble = 1.0 + 0.12 * std::sin(kTwoPi * 14.0 * t) * std::exp(-t / 0.12);
        // Starts at 650 Hz and settles around 520, with a 14 Hz wobble of up to 12% that dies away
        // more slowly than the initial drop.
        const double hz = 520.0 * wobble * (1.0 + 0.25 * std::exp(-t / 0.03));
        const double ph = boing.advance(hz);
        return knock + 0.7 * (sine(ph) + 0.2 * triangle(ph)) * strike(t - 0.01, 0.003, 0.14);
    }));
}

Mono achievement() {
    constexpr std::array<double, 4> kBellMidi = {84, 88, 91, 96};
    constexpr std::array<double, 4> kPadMidi = {72, 76, 79, 83};
    constexpr Adsr kPadEnv{0.15, 0.2, 0.7, 0.6};
    Mono m = render(1.6, [&](double t) {
        double pad = 0.0;
        for (double midi : kPadMidi) {
            pad += sine(noteHz(midi) * t);
        }
        // Held for 0.6 s with a 0.6 s release, the pad ends at 1.2 s, within the 1.6 s buffer.
        return 0.06 * pad * adsr(kPadEnv, t, 0.6);
    });
    for (std::size_t i = 0; i < kBellMidi.size(); ++i) {
        const double hz = noteHz(kBellMidi[i]);
        // The ratio 3.5 puts partials between the harmonics, which sounds like a bell. The last
        // bell starts at 0.27 s and ends at 1.47 s, so the buffer does not grow here.
        mixInto(m, render(1.2, [&](double t) { return 0.3 * fmPluck(hz, t, 3.5, 1.2, 0.5); }),
                samplesFor(0.09 * static_cast<double>(i)));
    }
    addRoom(m, 0.75, 0.3, 0.35, 0.6);
    return finish(std::move(m));
}

} // namespace assetgen::audio
