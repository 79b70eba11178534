#include "field/FieldRandom.h"

namespace {

// xorshift64*: small, fast, and good enough for games; never zero.
std::uint64_t state = 0x9E3779B97F4A7C15ull;

std::optional<std::uint32_t> runSeed;
std::uint32_t reseedings = 0;

} // namespace

void FieldRandom::seed(std::uint32_t seed) {
    // splitmix64 spreads a small seed over all 64 bits so nearby seeds give unrelated streams.
    std::uint64_t z = static_cast<std::uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    state = z != 0 ? z : 0x9E3779B97F4A7C15ull;
}

std::uint32_t FieldRandom::next31() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 33);
}

void FieldRandom::reseedFromClock(std::uint32_t seconds) {
    if (!runSeed) {
        seed(seconds);
        return;
    }
    // The golden-ratio step keeps the reseedings of one run far apart in seed space.
    seed(*runSeed + 0x9E3779B9u * ++reseedings);
}

void FieldRandom::setRunSeed(std::optional<std::uint32_t> seed) {
    runSeed = seed;
    reseedings = 0;
}
