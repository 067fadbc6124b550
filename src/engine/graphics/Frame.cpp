#include "engine/graphics/Frame.h"

#include "engine/graphics/DebugLines.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// Drawing without blending is faster but takes a batch of its own, which only so large a share of the screen repays.
constexpr float UnblendedShare = 0.2f;

float AreaOf(std::span<const Polygon::Corner> corners) {
    float doubled = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vec2 a = corners[i - 1].position - corners[0].position;
        const Vec2 b = corners[i].position - corners[0].position;
        doubled += a.x * b.y - a.y * b.x;
    }
    return std::abs(doubled) / 2;
}

unsigned char ToByte(float value) {
    return static_cast<unsigned char>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

void Frame::Build(float pixelScale) {
    _pixelScale = pixelScale;
    _screenSize = Screen::Size();
    Paint();
    if (_atlas.HasOverflowed()) {
        _atlas.Clear();
        Paint();
    }
    if (_atlas.HasOverflowed() && _atlas.Grow()) {
        Paint();
    }
}

void Frame::Paint() {
    _vertices.clear();
    _batches.clear();
    const Painter screen(*this);
    PaintScene(screen);
    DebugLines::Paint(screen);
}

void Frame::Add(const Polygon& polygon, Color color, bool isOpaque) {
    const auto corners = polygon.Corners();
    if (corners.size() < 3) {
        return;
    }
    const bool covers = isOpaque && color.a >= 1;
    const float coveredShare = covers ? AreaOf(corners) / (_screenSize.x * _screenSize.y) : 0;
    if (coveredShare > 0.9999f) {
        _vertices.clear();
        _batches.clear();
    }
    const bool isBlended = coveredShare < UnblendedShare;
    if (_batches.empty() || _batches.back().isBlended != isBlended) {
        _batches.push_back({_vertices.size(), 0, isBlended});
    }

    const float alpha = std::min(color.a, 1.0f);
    const std::array bytes{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
    const Vec2 texelSize = 1.0f / Vec2(_atlas.Size());
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const auto& [position, texel] : {corners[0], corners[i - 1], corners[i]}) {
            _vertices.push_back({Vec2(position.x, _screenSize.y - position.y) * _pixelScale, bytes, texel * texelSize});
        }
    }
    _batches.back().count = _vertices.size() - _batches.back().first;
}

} // namespace Engine
