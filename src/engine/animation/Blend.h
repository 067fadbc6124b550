#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// The value at that share of the way; exactly `to` at 1. What has no values in between changes at the end.
template <class T> T Blend(const T& from, const T& to, float share) {
    if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from, to, share);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>) {
        return glm::mix(from, to, share);
    } else {
        return share < 1 ? from : to;
    }
}

} // namespace Engine
