#pragma once

#include <concepts>

#include "engine/scene/Math.h"

namespace Engine {

/// A type that has values between any two.
template <class T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

/// The value at that share of the way; exactly `to` at 1.
template <Blendable T> T Blend(const T& from, const T& to, float share) {
    if constexpr (std::same_as<T, Color>) {
        return Lerp(from, to, share);
    } else {
        return glm::mix(from, to, share);
    }
}

} // namespace Engine
