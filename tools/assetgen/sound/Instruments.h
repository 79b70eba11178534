// Instruments.h -- the voices the two music loops are played on, each a small synthesiser.
//
// A voice adds one note into a mono track from a start sample; it rings on past the note's length
// by its own release, and stops at the end of the track. Drums ignore the pitch.
#pragma once

#include "tools/assetgen/sound/Dsp.h"

#include <cstddef>
#include <cstdint>

namespace assetgen::audio {

struct NoteArgs {
    double hz;
    double seconds;  // how long the note is held
    double velocity; // 0..1
    std::uint64_t seed;
};

using Voice = void (*)(Mono& track, std::size_t start, const NoteArgs& note);

void electricPiano(Mono& track, std::size_t start, const NoteArgs& note);
void warmPad(Mono& track, std::size_t start, const NoteArgs& note);
void roundBass(Mono& track, std::size_t start, const NoteArgs& note);
void softFlute(Mono& track, std::size_t start, const NoteArgs& note);
void marimba(Mono& track, std::size_t start, const NoteArgs& note);
void pluckLead(Mono& track, std::size_t start, const NoteArgs& note);
void bouncyBass(Mono& track, std::size_t start, const NoteArgs& note);
void glassBell(Mono& track, std::size_t start, const NoteArgs& note);

void kickDrum(Mono& track, std::size_t start, const NoteArgs& note);
void snareDrum(Mono& track, std::size_t start, const NoteArgs& note);
void handClap(Mono& track, std::size_t start, const NoteArgs& note);
void closedHat(Mono& track, std::size_t start, const NoteArgs& note);
void openHat(Mono& track, std::size_t start, const NoteArgs& note);
void shaker(Mono& track, std::size_t start, const NoteArgs& note);
void woodBlock(Mono& track, std::size_t start, const NoteArgs& note);
void crashCymbal(Mono& track, std::size_t start, const NoteArgs& note);

} // namespace assetgen::audio
