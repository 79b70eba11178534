// The hunting loop: a bright, bouncy tune in C major with three eight-bar sections. A states the
// theme over a light beat, B lifts it with a pad, shaker and octave bass, A' varies the theme over
// the full band; each section ends on a drum fill, and the closing G7 leads back into bar one.
#include "tools/assetgen/sound/Arrangement.h"
#include "tools/assetgen/sound/Music.h"

#include <array>

namespace assetgen::audio {
namespace {

// A beat lasts half a second, so 24 bars of four beats run for 48 s.
constexpr double kBpm = 120.0;
constexpr int kSectionBars = 8;

// Each row is one bar: the bass note, then four voiced tones in rising order, which the bass and
// bell parts rely on. The number of rows sets the length of the song, so it has to match the 24
// bars of kLead and stay a multiple of kSectionBars.
constexpr std::array<Chord, 24> kChords = {{
    // A
    {36, {55, 60, 64, 67}}, // C
    {35, {55, 59, 62, 67}}, // G over B
    {33, {57, 60, 64, 69}}, // Am
    {41, {53, 57, 60, 65}}, // F
    {36, {55, 60, 64, 67}}, // C
    {43, {55, 59, 62, 67}}, // G
    {41, {53, 57, 60, 65}}, // F
    {43, {55, 59, 62, 67}}, // G
    // B
    {33, {57, 60, 64, 69}}, // Am
    {41, {53, 57, 60, 65}}, // F
    {36, {55, 60, 64, 67}}, // C
    {43, {55, 59, 62, 67}}, // G
    {33, {57, 60, 64, 69}}, // Am
    {41, {53, 57, 60, 65}}, // F
    {38, {53, 57, 60, 62}}, // Dm7
    {43, {53, 55, 59, 62}}, // G7
    // A'
    {41, {53, 57, 60, 65}}, // F
    {43, {55, 59, 62, 67}}, // G
    {40, {55, 59, 62, 64}}, // Em7
    {33, {57, 60, 64, 69}}, // Am
    {38, {53, 57, 60, 62}}, // Dm7
    {43, {55, 59, 62, 67}}, // G
    {36, {55, 60, 64, 67}}, // C
    {43, {53, 55, 59, 62}}, // G7
}};

// The lengths in each bar add up to 4, with r as a rest. A bar that came out short or long would
// shift the rest of the tune against the chords, because the line is placed as a whole from beat
// 0.
constexpr const char* kLead =
    // A
    "E5:0.5 G5:0.5 C6:1 B5:0.5 G5:0.5 E5:1 | D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | "
    "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1 | A4:0.5 C5:0.5 F5:1.5 E5:0.5 F5:0.5 G5:0.5 | "
    "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 | B5:0.5 A5:0.5 G5:1 D5:1 G5:1 | "
    "A5:1 G5:0.5 F5:0.5 E5:1 F5:1 | D5:1.5 E5:0.5 D5:1 r:1 | "
    // B
    "r:0.5 A5:0.5 A5:0.5 G5:0.5 A5:1 C6:1 | C6:0.5 A5:0.5 F5:1 r:0.5 F5:0.5 G5:0.5 A5:0.5 | "
    "G5:1 E5:0.5 G5:0.5 C6:1 G5:1 | B5:1.5 A5:0.5 G5:1 r:1 | "
    "r:0.5 E5:0.5 A5:0.5 B5:0.5 C6:1 B5:0.5 A5:0.5 | A5:1 F5:0.5 A5:0.5 C6:1.5 A5:0.5 | "
    "D6:1 C6:0.5 A5:0.5 F5:1 A5:1 | G5:1 F5:0.5 D5:0.5 B4:1 D5:1 | "
    // A'
    "C5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 C5:1 | D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | "
    "E5:0.5 G5:0.5 B5:1 D6:1 B5:1 | C6:1.5 B5:0.5 A5:1 E5:1 | "
    "F5:0.5 A5:0.5 C6:1 D6:1 C6:1 | B5:1 D6:0.5 B5:0.5 G5:1 A5:0.5 B5:0.5 | "
    "C6:2 G5:1 E5:1 | F5:0.5 E5:0.5 D5:0.5 F5:0.5 G5:1 B4:1 |";

// Marimba eighths over the voiced chord, an octave up.
constexpr std::array<int, 8> kArpeggio = {0, 1, 2, 3, 2, 1, 2, 3};

struct BassStep {
    double beat;
    // Over C, with bass 36 and lowest tone 55, a 0 gives 36, 12 gives 48 and -1 gives 43, the G
    // between them.
    int tone; // 0 the bass note, 12 its octave, -1 the lowest voiced tone an octave down
    double velocity;
};
constexpr std::array<BassStep, 6> kBassA = {
    {{0.0, 0, 0.8}, {1.0, 0, 0.5}, {1.5, 12, 0.45}, {2.0, 0, 0.8}, {3.0, -1, 0.5}, {3.5, 12, 0.45}}};
// Puts the octave on the off-beats, so the line bounces in even eighths.
constexpr std::array<BassStep, 8> kBassBounce = {{{0.0, 0, 0.8},
                                                  {0.5, 12, 0.5},
                                                  {1.0, 0, 0.7},
                                                  {1.5, 12, 0.5},
                                                  {2.0, 0, 0.8},
                                                  {2.5, 12, 0.5},
                                                  {3.0, -1, 0.6},
                                                  {3.5, 12, 0.5}}};

} // namespace

// Adds the tracks, lays out each bar from its chord and section, places the melody across the
// whole loop, and renders the result with the given peak. The ids that addTrack returns tell play
// which instrument a note is for; the drum parts pass 0 as the note.
Stereo huntMusic(double peak) {
    Arrangement song(kBpm, static_cast<int>(kChords.size()));
    const int lead = song.addTrack(pluckLead, {0.33, 0.1, 0.3});
    const int arps = song.addTrack(marimba, {0.3, -0.35, 0.25});
    const int bass = song.addTrack(bouncyBass, {0.5, 0.0, 0.02});
    const int pad = song.addTrack(warmPad, {0.15, 0.0, 0.5});
    const int kick = song.addTrack(kickDrum, {0.65, 0.0, 0.0});
    const int snare = song.addTrack(snareDrum, {0.3, 0.05, 0.2});
    const int clap = song.addTrack(handClap, {0.3, -0.05, 0.2});
    const int hat = song.addTrack(closedHat, {0.16, 0.35, 0.05});
    const int open = song.addTrack(openHat, {0.13, 0.35, 0.1});
    const int shake = song.addTrack(shaker, {0.1, -0.4, 0.1});
    const int crash = song.addTrack(crashCymbal, {0.15, -0.25, 0.3});
    const int bell = song.addTrack(glassBell, {0.12, 0.4, 0.5});

    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& c = kChords[static_cast<std::size_t>(bar)];
        const double b0 = bar * 4.0;
        const int section = bar / kSectionBars;
        // True for bars 7, 15 and 23, the last of each section.
        const bool fill = bar % kSectionBars == kSectionBars - 1;

        // Over C this plays 67 72 76 79 76 72 76 79, with the notes on the beat louder.
        for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
            song.play(arps, b0 + 0.5 * static_cast<double>(i), 0.4,
                      c.tones[static_cast<std::size_t>(kArpeggio[i])] + 12, i % 2 == 0 ? 0.5 : 0.38);
        }
        // Generic because the two patterns are arrays of different sizes.
        auto playBass = [&](const auto& steps) {
            for (const BassStep& s : steps) {
                const int midi = s.tone < 0 ? c.tones[0] - 12 : c.bass + s.tone;
                song.play(bass, b0 + s.beat, 0.4, midi, s.velocity);
            }
        };
        if (section == 0) {
            playBass(kBassA);
        } else {
            playBass(kBassBounce);
            for (int tone : c.tones) {
                song.play(pad, b0, 4.0, tone, 0.5);
            }
        }
        if (bar % kSectionBars == 0) {
            song.play(crash, b0, 1.0, 0, 0.5);
        }
        if (section == 2) {
            song.play(bell, b0, 1.0, c.tones[3] + 12, 0.3);
            song.play(bell, b0 + 2.0, 1.0, c.tones[1] + 12, 0.25);
        }

        song.play(kick, b0, 0.2, 0, 0.9);
        song.play(kick, b0 + 2.0, 0.2, 0, 0.9);
        if (section > 0) {
            song.play(kick, b0 + 2.5, 0.2, 0, 0.6);
        }
        song.play(clap, b0 + 1.0, 0.2, 0, 0.7);
        // In a fill bar the fourth beat is left to the snare roll, so the clap and the hats stop
        // before it.
        if (!fill) {
            song.play(clap, b0 + 3.0, 0.2, 0, 0.7);
        }
        if (section > 0) {
            song.play(snare, b0 + 1.0, 0.2, 0, 0.5);
        }
        const int hatEighths = fill ? 6 : 8;
        for (int e = 0; e < hatEighths; ++e) {
            // Opens the hat on the last eighth of bars 1, 3 and 5 of a section, counting from 0.
            // Bar 7 is odd too, but as a fill it stops at e = 5.
            const bool lastOfPair = bar % 2 == 1 && e == 7;
            song.play(lastOfPair ? open : hat, b0 + 0.5 * e, 0.1, 0, e % 2 == 0 ? 0.5 : 0.35);
        }
        if (section == 1) {
            // Sixteenths with the accent on the off ones, between the eighths of the hats.
            for (int s = 0; s < 16; ++s) {
                song.play(shake, b0 + 0.25 * s, 0.1, 0, s % 2 == 1 ? 0.4 : 0.25);
            }
        }
        if (fill) {
            constexpr std::array<double, 4> kRoll = {0.35, 0.45, 0.6, 0.75};
            // Four sixteenths on the last beat, at 3.0, 3.25, 3.5 and 3.75, each louder than the
            // one before, to lead into the next section.
            for (std::size_t s = 0; s < kRoll.size(); ++s) {
                song.play(snare, b0 + 3.0 + 0.25 * static_cast<double>(s), 0.1, 0, kRoll[s]);
            }
        } else if (section > 0) {
            // Doubles the clap on the fourth beat; in the first section the snare is heard only in
            // the fill.
            song.play(snare, b0 + 3.0, 0.2, 0, 0.5);
        }
    }
    song.playLine(lead, 0.0, kLead, 0.75);
    return song.render(0.6, 0.5, 0.7, peak);
}

} // namespace assetgen::audio
