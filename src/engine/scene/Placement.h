#pragma once

#include <optional>

#include "engine/scene/Math.h"

namespace Engine {

/// How a rectangle hangs in its parent's. The anchors are fractions of the parent's rectangle, the pivot a fraction
/// of its own; `sizeDelta` is how much larger it is than the span between the anchors.
struct RectLayout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    /// Hangs in the screen instead of in its parent, so that world positions below it are screen pixels.
    bool onScreen = false;

    static RectLayout Stretch() { return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0)}; }
    static RectLayout WholeScreen() { return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), true}; }

    bool operator==(const RectLayout&) const = default;
};

/// Where an object stands: position, rotation (degrees, anticlockwise) and scale, and for UI a rectangle.
/// Every Object is one.
class Placement {
public:
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Scale() const;

    Vec2 LocalPosition() const { return _position + AnchorPoint(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);

    const Affine& ToWorld() const;

    bool HasRect() const { return _layout.has_value(); }
    /// An object without a rectangle reads as a centred one of no size.
    RectLayout Layout() const;
    void SetLayout(const RectLayout& layout);
    /// The pivot's offset from the anchors. Without a rectangle it is the local position.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return Layout().sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
    /// The rectangle in the object's own space, in which the pivot is the origin.
    Rect LocalRect() const;
    /// The upright bounds of the rectangle in the world; on a canvas, in screen pixels.
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    /// Takes over another's local values.
    void CopyPlacement(const Placement& other);

protected:
    Placement() = default;
    ~Placement() = default;

    virtual const Placement* ParentPlacement() const = 0;
    virtual void OnInvalidated() = 0;
    /// Forgets the cached world values here and below.
    void Invalidate();

private:
    const Placement* Frame() const;
    Rect FrameRect() const;
    Vec2 AnchorPoint() const;
    void Refresh() const;

    Vec2 _position{0};
    float _rotation = 0;
    Vec2 _scale{1};
    std::optional<RectLayout> _layout;

    mutable Affine _toWorld;
    mutable Vec2 _size{0};
    mutable bool _isStale = true;
};

} // namespace Engine
