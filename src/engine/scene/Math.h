#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

/// Rounds to the nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The vector turned anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// Degrees anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The shortest turn between two angles, from -180 to 180 degrees.
inline float AngleBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at these fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one plane onto another: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    /// A mapping that has collapsed to a line or a point cannot be undone; only its shift is.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        Affine inverse;
        if (std::abs(determinant) > 1e-12f) {
            inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
            inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
        }
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle round the mapped corners.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 half = glm::abs(rect.Size()) * 0.5f;
        const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
        return {center - reach, center + reach};
    }
};

} // namespace Engine
