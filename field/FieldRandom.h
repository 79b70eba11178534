// FieldRandom.h -- the one random source of the hunting field.
//
// Every draw of the field (spawning, wandering, catching, volleys) takes a 31-bit number and scales
// it by 2^-31 to [0, 1). Keeping the generator here, instead of the C library's, gives the same
// stream on every platform and lets tests seed it to replay a field exactly.
#pragma once

#include <cstdint>
#include <optional>

class FieldRandom {
  public:
    static void seed(std::uint32_t seed);
    // The field reseeds itself from the wall clock's seconds when it opens and before a volley.
    // While a run seed is set (a reproducible run), those reseedings take the run seed and the
    // number of reseedings so far instead, so the same run seed replays the same sky.
    static void reseedFromClock(std::uint32_t seconds);
    static void setRunSeed(std::optional<std::uint32_t> runSeed);
    // 0 .. 2^31 - 1.
    static std::uint32_t next31();
    // Uniform in [0, 1).
    static double random01() { return static_cast<double>(next31()) * (1.0 / 2147483648.0); }
    // int(random * scale) mod n, the way the field picks "an integer below n".
    static int below(int n, int scale = 1000) { return static_cast<int>(random01() * scale) % n; }
};
