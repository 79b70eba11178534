/*
 * Collects notes as events per track, in beats, and turns them into samples in render(). There
 * each track is played into its own buffer, longer than the loop, then panned and folded into a
 * dry mix and a reverb send of exactly loop length. The reverb and filters run over that periodic
 * signal, and the result is scaled to the requested peak. Tracks must be added before notes are
 * placed on them, since play() looks them up by index.
 */
#include "tools/assetgen/sound/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen::audio {
namespace {

constexpr int kBeatsPerBar = 4;
// Longer than any voice rings (the crash and the pad release), shorter than any loop.
constexpr double kTailSeconds = 6.0;

// Depends on nothing but the track and the note's position in it, so renders repeat exactly and
// appending a note leaves the seeds of earlier ones alone. Unsigned arithmetic simply wraps.
std::uint64_t noteSeed(std::size_t track, const std::size_t index) {
    return 0x51A7ull * (track + 1) + 0x9E3779B97F4A7C15ull * (index + 1);
}

// Runs a stateful process over a periodic signal twice and keeps the second pass, by which time
// the state at the loop's start is what the loop's own end left behind.
template <typename F> void periodic(std::size_t length, F&& step) {
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < length; ++i) {
            step(i, pass == 1);
        }
    }
}

} // namespace

// Adds a semitone within the octave, counted from C, to twelve times the octave plus one. "Bb3"
// gives 11 - 1 = 10, plus (3 + 1) * 12 = 48, so 58.
int parsePitch(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad pitch '" + std::string(name) + "'");
    }
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#' || name[pos] == 'b') {
        semitone += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // Exactly one octave digit must remain. The length is tested first because for "C#" pos
    // already equals the size and name[pos] must not be read.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8') {
        throw std::invalid_argument("bad pitch '" + std::string(name) + "'");
    }
    return (name[pos] - '0' + 1) * 12 + semitone;
}

Arrangement::Arrangement(double bpm, int bars) : _secondsPerBeat(60.0 / bpm), _bars(bars) {
    // Set in the body because sampleAt() needs _secondsPerBeat. At 120 bpm, two bars are 8 beats
    // of 0.5 s, a loop of 4 seconds.
    _loopSamples = sampleAt(static_cast<double>(bars * kBeatsPerBar));
}

// Rounds from the absolute beat rather than adding up rounded lengths, so errors do not build up
// along the loop.
std::size_t Arrangement::sampleAt(double beat) const {
    return static_cast<std::size_t>(std::llround(beat * _secondsPerBeat * kSampleRate));
}

// The returned index is the handle that play() and playLine() expect.
int Arrangement::addTrack(Voice voice, const TrackMix& mix) {
    _tracks.push_back({voice, mix, {}});
    return static_cast<int>(_tracks.size()) - 1;
}

void Arrangement::play(int track, double beat, double beats, double midi, double velocity) {
    // The start must lie in the loop, but the length is free: a note may run past the end, and
    // render() folds that part back.
    if (beat < 0.0 || beat >= _bars * kBeatsPerBar) {
        throw std::invalid_argument("a note at beat " + std::to_string(beat) + " lies outside the loop");
    }
    _tracks.at(static_cast<std::size_t>(track)).events.push_back({beat, beats, midi, velocity});
}

// Reads tokens separated by spaces and moves `beat` on by each length, so a melody can be
// continued by passing the result to the next call.
double Arrangement::playLine(int track, double beat, std::string_view line, double velocity) {
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
        if (pos >= line.size()) {
            break;
        }
        // Without a further space, find() returns npos, which min() turns into the end of the
        // line.
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        const std::string_view token = line.substr(pos, end - pos);
        pos = end;
        // The check compares exactly and against the loop's bars, not the start of the line, so
        // lengths must add up exactly in floating point, as 0.5 and 0.25 do.
        if (token == "|") {
            // A bar line: catches a miscounted bar where it happens instead of shifting the rest.
            if (std::fmod(beat, kBeatsPerBar) != 0.0) {
                throw std::invalid_argument("a bar of '" + std::string(line.substr(0, 40)) +
                                            "...' ends at beat " + std::to_string(beat));
            }
            continue;
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("note '" + std::string(token) + "' has no length");
        }
        const double beats = std::stod(std::string(token.substr(colon + 1)));
        const std::string_view pitch = token.substr(0, colon);
        // A rest adds no event but still advances the beat below.
        if (pitch != "r") {
            play(track, beat, beats, parsePitch(pitch), velocity);
        }
        beat += beats;
    }
    return beat;
}

Stereo Arrangement::render(double room, double damp, double wet, double peak) const {
    const std::size_t n = _loopSamples;
    Stereo dry{Mono(n, 0.0f), Mono(n, 0.0f)};
    Stereo send{Mono(n, 0.0f), Mono(n, 0.0f)};

    for (std::size_t t = 0; t < _tracks.size(); ++t) {
        const Track& track = _tracks[t];
        // The extra seconds give notes near the end room to ring out before folding.
        Mono lane(n + samplesFor(kTailSeconds), 0.0f);
        for (std::size_t e = 0; e < track.events.size(); ++e) {
            const Event& ev = track.events[e];
            track.voice(lane, sampleAt(ev.beat),
                        {noteHz(ev.midi), ev.beats * _secondsPerBeat, ev.velocity, noteSeed(t, e)});
        }
        // Constant-power pan.
        const double angle = (track.mix.pan + 1.0) * kPi / 4.0;
        // Pan -1 gives angle 0, all left; pan 0 gives a quarter of pi, about 0.707 on both sides;
        // pan 1 is all right. The squares of both gains sum to the squared track gain.
        const double gl = track.mix.gain * std::cos(angle);
        const double gr = track.mix.gain * std::sin(angle);
        // In a loop shorter than the tail, the modulo wraps the ring-out around more than once.
        for (std::size_t i = 0; i < lane.size(); ++i) {
            const std::size_t at = i % n; // the ring-out past the end lands on the loop's start
            dry.left[at] += static_cast<float>(static_cast<double>(lane[i]) * gl);
            dry.right[at] += static_cast<float>(static_cast<double>(lane[i]) * gr);
            // The send follows the track's gain and pan, while the dry level does not depend on
            // the reverb share.
            send.left[at] += static_cast<float>(static_cast<double>(lane[i]) * gl * track.mix.reverb);
            send.right[at] += static_cast<float>(static_cast<double>(lane[i]) * gr * track.mix.reverb);
        }
    }

    Stereo out{Mono(n, 0.0f), Mono(n, 0.0f)};
    Reverb reverb(room, damp);
    OnePole dcLeft;
    OnePole dcRight;
    dcLeft.setLowpass(15.0);
    dcRight.setLowpass(15.0);
    // Both passes run the reverb and the filters in sample order; the first merely builds up their
    // state, and its output is dropped.
    periodic(n, [&](std::size_t i, bool keep) {
        double l = 0.0;
        double r = 0.0;
        reverb.process(send.left[i], send.right[i], l, r);
        const double mixedL = dcLeft.highpass(static_cast<double>(dry.left[i]) + wet * l);
        const double mixedR = dcRight.highpass(static_cast<double>(dry.right[i]) + wet * r);
        if (keep) {
            out.left[i] = static_cast<float>(mixedL);
            out.right[i] = static_cast<float>(mixedR);
        }
    });
    // One factor is applied to both channels, which preserves the stereo balance. The silence
    // check also guards the division: a top of 0.5 with a peak of 0.9 scales by 1.8.
    const float top = peakOf(out);
    if (top <= 0.0f) {
        throw std::runtime_error("a music loop rendered silent");
    }
    scale(out, peak / static_cast<double>(top));
    return out;
}

} // namespace assetgen::audio
