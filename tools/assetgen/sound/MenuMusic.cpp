// The menu loop: a gentle tune in F major that can play for a long while without tiring. The first
// eight bars are sparse; the second eight add a kick and a bell counter-line, then the last bar
// leans on a suspended chord that resolves into bar one when the loop comes round.
#include "tools/assetgen/sound/Arrangement.h"
#include "tools/assetgen/sound/Music.h"

#include <array>

namespace assetgen::audio {
namespace {

constexpr double kBpm = 80.0;

constexpr std::array<Chord, 16> kChords = {{
    {41, {53, 57, 60, 64}}, // Fmaj7
    {38, {53, 57, 60, 62}}, // Dm7
    {46, {53, 57, 58, 62}}, // Bbmaj7
    {48, {52, 55, 60, 62}}, // Cadd9
    {41, {53, 57, 60, 64}}, // Fmaj7
    {45, {52, 55, 57, 60}}, // Am7
    {46, {53, 57, 58, 62}}, // Bbmaj7
    {48, {52, 55, 58, 60}}, // C7
    {38, {53, 57, 60, 62}}, // Dm7
    {45, {52, 55, 57, 60}}, // Am7
    {46, {53, 57, 58, 62}}, // Bbmaj7
    {45, {53, 57, 60, 64}}, // Fmaj7 over A
    {43, {53, 55, 58, 62}}, // Gm7
    {48, {52, 55, 58, 60}}, // C7
    {46, {53, 57, 58, 62}}, // Bbmaj7
    {48, {53, 55, 58, 60}}, // C7sus4
}};

constexpr const char* kMelody = "r:1 A4:0.5 C5:0.5 E5:1.5 D5:0.5 | C5:1 A4:1 F4:1.5 A4:0.5 | "
                                "Bb4:1.5 A4:0.5 F4:1 D5:1 | C5:3 r:1 | "
                                "r:1 A4:0.5 C5:0.5 F5:1.5 E5:0.5 | E5:1 C5:1 A4:1.5 G4:0.5 | "
                                "F4:1 G4:0.5 A4:0.5 Bb4:1 D5:1 | C5:2 Bb4:1 G4:1 | "
                                "D5:1.5 E5:0.5 F5:1 A5:1 | G5:1.5 E5:0.5 C5:2 | "
                                "D5:1.5 F5:0.5 A5:1 F5:1 | E5:1 C5:1 A4:2 | "
                                "Bb4:1 D5:1 F5:1.5 E5:0.5 | E5:1 G5:1 E5:1 C5:1 | "
                                "D5:1.5 C5:0.5 Bb4:1 A4:1 | G4:2 F4:0.5 G4:0.5 r:1 |";

// Which voiced tone the rolling piano plays on each eighth; 4 is the lowest tone an octave up.
constexpr std::array<int, 8> kRoll = {0, 1, 2, 3, 4, 3, 2, 1};

} // namespace

Stereo menuMusic(double peak) {
    Arrangement song(kBpm, static_cast<int>(kChords.size()));
    const int piano = song.addTrack(electricPiano, {0.35, -0.25, 0.45});
    const int pad = song.addTrack(warmPad, {0.16, 0.0, 0.6});
    const int bass = song.addTrack(roundBass, {0.5, 0.0, 0.05});
    const int flute = song.addTrack(softFlute, {0.36, 0.15, 0.45});
    const int shake = song.addTrack(shaker, {0.3, 0.4, 0.1});
    const int wood = song.addTrack(woodBlock, {0.16, -0.35, 0.25});
    const int kick = song.addTrack(kickDrum, {0.35, 0.0, 0.02});
    const int bell = song.addTrack(glassBell, {0.16, 0.45, 0.6});

    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& c = kChords[static_cast<std::size_t>(bar)];
        const double b0 = bar * 4.0;
        for (int tone : c.tones) {
            song.play(pad, b0, 4.0, tone, 0.5);
        }
        for (std::size_t i = 0; i < kRoll.size(); ++i) {
            const int tone = kRoll[i] == 4 ? c.tones[0] + 12 : c.tones[static_cast<std::size_t>(kRoll[i])];
            song.play(piano, b0 + 0.5 * static_cast<double>(i), 0.9, tone, i % 2 == 0 ? 0.55 : 0.4);
        }
        song.play(bass, b0, 1.75, c.bass, 0.8);
        song.play(bass, b0 + 2.0, 1.0, c.bass, 0.7);
        song.play(bass, b0 + 3.0, 0.5, c.bass + 7, 0.55);
        song.play(bass, b0 + 3.5, 0.5, c.bass + 12, 0.5);
        for (int e = 0; e < 8; ++e) {
            song.play(shake, b0 + 0.5 * e, 0.1, 0, e % 2 == 1 ? 0.6 : 0.35);
        }
        if (bar >= 4) {
            song.play(wood, b0 + 1.0, 0.1, 0, 0.35);
            song.play(wood, b0 + 3.0, 0.1, 0, 0.3);
        }
        if (bar >= 8) {
            song.play(kick, b0, 0.2, 0, 0.5);
            song.play(kick, b0 + 2.0, 0.2, 0, 0.4);
            song.play(bell, b0, 1.0, c.tones[3] + 24, 0.25);
            song.play(bell, b0 + 2.0, 1.0, c.tones[2] + 24, 0.2);
        }
    }
    song.playLine(flute, 0.0, kMelody, 0.7);
    return song.render(0.82, 0.45, 1.0, peak);
}

} // namespace assetgen::audio
