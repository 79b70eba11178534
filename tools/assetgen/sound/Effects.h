// Effects.h -- the game's short sound effects, each synthesised from scratch (no recordings).
//
// Every function returns a mono buffer at kSampleRate that starts and ends at silence; loudness
// is set afterwards by the sound table, so these only shape the sound.
#pragma once

#include "tools/assetgen/sound/Dsp.h"

namespace assetgen::audio {

Mono buttonIn();    // a soft rising pop: a press
Mono buttonOut();   // a falling pop: a panel closes
Mono cannonFire();  // a puff of air over a low thump
Mono netHit();      // a rising swish and a plucked snap as the net opens
Mono catchChime();  // a quick bright major arpeggio
Mono coinArrive();  // the two-note metallic ping of a coin
Mono noBullet();    // two dull falling bonks: not enough gold
Mono levelUp();     // a short brass fanfare with sparkles
Mono powerUp();     // a rising, pulsing charge
Mono laserBeam();   // an electric zap with a crackling tail
Mono iceBall();     // a crack and a shower of glassy sparkles
Mono fireBall();    // a roaring whoosh with crackles
Mono eggArrive();   // a wooden knock and a springy boing
Mono achievement(); // a bell arpeggio over a soft chord

} // namespace assetgen::audio
