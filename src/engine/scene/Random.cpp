/*
 * Draws repeatable random numbers by integer mixing, and serves the shared ones from a source that
 * is seeded from the run's options on first use.
 */
#include "engine/scene/Random.h"

#include "engine/scene/Run.h"

namespace Engine {

namespace {

struct SharedSource {
    RandomSource source{Run::Current().Options().seed};
};

} // namespace

// SplitMix64.
std::uint32_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomSource::Range(int min, int max) {
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for 1 up to 7, a draw of 0x80000000 gives 1 + 3 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomSource::Value() {
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / Largest;
}

int Random::Range(int min, int max) {
    return RunWide<SharedSource>().source.Range(min, max);
}

float Random::Range(float min, float max) {
    return RunWide<SharedSource>().source.Range(min, max);
}

float Random::Value() {
    return RunWide<SharedSource>().source.Value();
}

} // namespace Engine
