#pragma once

#include <cstdint>

namespace Engine {

/// A small seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    /// From `min` up to but without `max`; `min` when there is no such number.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The run's shared source, for everything that changes the game. Mere decoration keeps a source of its own.
namespace Random {
int Range(int min, int max);
float Range(float min, float max);
float Value();
} // namespace Random

} // namespace Engine
