#pragma once

#include <vector>

#include "engine/graphics/frame/Atlas.h"
#include "engine/graphics/frame/Polygon.h"
#include "engine/scene/Ref.h"

namespace Engine {

/// The scene as batches of triangles, ready for a device. It needs none itself. Keep one from frame to frame:
/// it holds the atlas.
class Frame {
public:
    struct Vertex {
        /// In the device's pixels, from the top left.
        Vec2 position;
        /// Red, green, blue and alpha, premultiplied.
        std::array<unsigned char, 4> color;
        /// In fractions of the atlas.
        Vec2 uv;
    };

    /// A run of vertices, three to a triangle, that takes one draw call.
    struct Batch {
        std::size_t first;
        std::size_t count;
        bool isBlended;
    };

    /// Paints the current scene for a device that has that many pixels to one of the game's screen.
    void Build(float pixelScale = 1);

    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    float PixelScale() const { return _pixelScale; }
    Atlas& GetAtlas() { return _atlas; }

    /// Takes a polygon in screen pixels. `isOpaque` says that all its texels are.
    void Add(const Polygon& polygon, Color color, bool isOpaque);
    /// Says that nothing added so far will show through that part of the screen, so that it need not be drawn.
    void Cover(const Rect& rect);

private:
    struct Piece {
        Polygon polygon;
        std::array<unsigned char, 4> color;
        bool isBlended;
        /// The covers from this one on lie over it.
        std::size_t firstCover;
    };

    float ShareOfScreen(const Rect& rect) const { return AreaOf(rect) / (_screenSize.x * _screenSize.y); }
    void Paint();
    void EmitUncovered(const Piece& piece);
    void Emit(const Piece& piece);

    Atlas _atlas;
    float _pixelScale = 1;
    Vec2 _screenSize{0};
    Owner _scene = Owner::CurrentScene();
    std::vector<Piece> _pieces;
    std::vector<Rect> _covers;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace Engine
