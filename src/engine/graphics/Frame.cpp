#include "engine/graphics/Frame.h"

#include "engine/graphics/DebugLines.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// Drawing without blending is faster but takes a batch of its own, which only so large a share of the screen repays.
constexpr float UnblendedShare = 0.2f;
/// Without a graphics card every layer of pixels counts. Still, a cover of less than this share of the screen is not
/// worth testing against, and a cut that saves less than that is not worth its triangles.
constexpr float LeastCoverShare = 0.02f;
constexpr float LeastCutShare = 0.005f;

/// What is left of a rectangle with a hole in it: below, above, left and right.
std::array<Rect, 4> StripsRound(const Rect& hole, const Rect& whole) {
    return {Rect{whole.min, {whole.max.x, hole.min.y}}, Rect{{whole.min.x, hole.max.y}, whole.max},
            Rect{{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
            Rect{{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}};
}

unsigned char ToByte(float value) {
    return static_cast<unsigned char>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

void Frame::Build(float pixelScale) {
    _pixelScale = pixelScale;
    _screenSize = Screen::Size();
    // Refilling the atlas makes a slow frame, which nobody notices at a change of scene.
    if (!std::exchange(_scene, Owner::CurrentScene()).IsAlive() && _atlas.IsCrowded()) {
        _atlas.Clear();
    }
    Paint();
    if (_atlas.HasOverflowed()) {
        _atlas.Clear();
        Paint();
    }

    _vertices.clear();
    _batches.clear();
    for (const Piece& piece : _pieces) {
        EmitUncovered(piece);
    }
}

void Frame::Paint() {
    _pieces.clear();
    _covers.clear();
    const Painter screen(*this);
    PaintScene(screen);
    DebugLines::Paint(screen);
}

void Frame::Add(const Polygon& polygon, Color color, bool isOpaque) {
    const bool isBlended = !isOpaque || color.a < 1 || ShareOfScreen(polygon.Bounds()) < UnblendedShare;
    const float alpha = std::min(color.a, 1.0f);
    const std::array bytes{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
    _pieces.push_back({polygon, bytes, isBlended, _covers.size()});
}

void Frame::Cover(const Rect& rect) {
    if (ShareOfScreen(rect) >= LeastCoverShare) {
        _covers.push_back(rect);
    }
}

void Frame::EmitUncovered(const Piece& piece) {
    if (piece.polygon.Corners().size() < 3) {
        return;
    }
    const Rect bounds = piece.polygon.Bounds();
    for (std::size_t index = piece.firstCover; index < _covers.size(); ++index) {
        const Rect hidden = Intersection(bounds, _covers[index]);
        if (hidden == bounds) {
            return;
        }
        if (ShareOfScreen(hidden) >= LeastCutShare) {
            for (const Rect& strip : StripsRound(hidden, bounds)) {
                if (!IsEmpty(strip)) {
                    Piece rest{piece.polygon, piece.color, piece.isBlended, index + 1};
                    rest.polygon.Keep(strip);
                    EmitUncovered(rest);
                }
            }
            return;
        }
    }
    Emit(piece);
}

void Frame::Emit(const Piece& piece) {
    if (_batches.empty() || _batches.back().isBlended != piece.isBlended) {
        _batches.push_back({_vertices.size(), 0, piece.isBlended});
    }
    const auto corners = piece.polygon.Corners();
    const Vec2 texelSize = 1.0f / Vec2(Atlas::Size);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const auto& [position, texel] : {corners[0], corners[i - 1], corners[i]}) {
            _vertices.push_back(
                {Vec2(position.x, _screenSize.y - position.y) * _pixelScale, piece.color, texel * texelSize});
        }
    }
    _batches.back().count = _vertices.size() - _batches.back().first;
}

} // namespace Engine
