// Arrangement.h -- a tiny sequencer that turns a score into a seamless stereo music loop.
//
// Notes are placed on tracks by beat. The loop is an exact number of bars; whatever rings past
// its end (releases, cymbals) is folded back onto its start, and the reverb and filters run over
// the already periodic signal until they are in their steady state, so the last sample leads into
// the first as smoothly as any two neighbours inside the loop. Does not: change tempo mid-song or
// play anything but 4/4.
#pragma once

#include "tools/assetgen/sound/Dsp.h"
#include "tools/assetgen/sound/Instruments.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen::audio {

// "C4" is MIDI 60; sharps "F#4", flats "Bb3". Throws std::invalid_argument on anything else.
int parsePitch(std::string_view name);

// A chord as the accompaniment plays it: a bass note and four voiced tones, low to high (MIDI).
struct Chord {
    int bass;
    std::array<int, 4> tones;
};

struct TrackMix {
    double gain;
    double pan;    // -1 left .. 1 right
    double reverb; // share sent to the room
};

class Arrangement {
  public:
    Arrangement(double bpm, int bars);

    int addTrack(Voice voice, const TrackMix& mix);
    void play(int track, double beat, double beats, double midi, double velocity);
    // A melody line written as "E5:0.5 G5:0.5 r:1 | ..." (pitch or r for a rest, then its length in
    // beats; "|" marks a bar line and must fall on one), starting at `beat`. Returns the beat after
    // its last note.
    double playLine(int track, double beat, std::string_view line, double velocity);

    int bars() const { return _bars; }
    std::size_t loopSamples() const { return _loopSamples; }

    // The finished loop, peak-normalised to `peak`.
    Stereo render(double room, double damp, double wet, double peak) const;

  private:
    struct Event {
        double beat;
        double beats;
        double midi;
        double velocity;
    };
    struct Track {
        Voice voice;
        TrackMix mix;
        std::vector<Event> events;
    };
    std::size_t sampleAt(double beat) const;

    double _secondsPerBeat;
    int _bars;
    std::size_t _loopSamples;
    std::vector<Track> _tracks;
};

} // namespace assetgen::audio
