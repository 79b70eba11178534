// Damage.h -- the ways a file is found broken on a player's disk, as tables of inputs.
//
// Every reader's table is built from its own valid file: each truncation, single-byte flips, and
// the shapes no valid file has (empty, garbage, huge, deeply nested, invalid UTF-8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plume::hardening {

struct Damaged {
    std::string name;
    std::string bytes;
    bool truncated = false; // a strict prefix of the valid file
};

// Every strict prefix, the empty one included.
std::vector<Damaged> everyTruncation(std::string_view valid, std::size_t stride = 1);
// One byte changed at every `stride`-th position; the change varies with the position (low bit,
// high bit, all bits), so some flips make invalid UTF-8 and some keep the XML well formed.
std::vector<Damaged> byteFlips(std::string_view valid, std::size_t stride = 1);
// Inputs no valid file looks like: empty, binary garbage, a text of several megabytes, invalid
// UTF-8, a binary property list's magic.
std::vector<Damaged> shapelessInputs();
// `open`..`close` nested `depth` times around `inner`.
std::string nested(std::string_view open, std::string_view close, int depth, std::string_view inner = "");

} // namespace plume::hardening
