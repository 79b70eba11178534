// GameProbe.h -- what the game shows and holds, as one line of JSON, for the browser tests: they
// drive the page by touches and keys alone and read the outcome here (the desktop's tests reach the
// same through the headless harness).
//
// { "frame": game frames stepped, "scene": SCENE_ID of the running scene (0 between scenes),
//   "overlay": "store" | "pause" | "settings" | "achievements" | "" (the panel over the scene),
//   "prompt": a prompt is up, "gold", "level", "exp", "cannons": [owned per cannon],
//   "music", "effects": the sound switches, "sounds": the sound engine's master switch,
//   "toast": the message the platform side shows now ("" when none),
//   "buttons": [{"x", "y", "text"}] the lit buttons and the store's cards: their middles in design
//   points and every label they show, joined by " | " }
//
// Only reads; never changes the scene graph or the player's data, and leaves the player's data
// alone until a scene runs (the first screen loads it).
#pragma once

#include <string>

namespace plumewing {

class HostPlatform;

std::string gameProbe();
// The platform side whose messages the probe reports (the program's own); none: no "toast".
void probePlatform(const HostPlatform* platform);

} // namespace plumewing
