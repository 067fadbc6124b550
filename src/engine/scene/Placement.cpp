/*
 * Keeps world transforms and rectangle sizes as caches over the local values. Setters store a
 * changed local value and mark the caches stale, while ToWorld and Size recompute them on demand.
 * A recompute works from the top down, because anchors and transforms depend on the frame: the
 * parent or, for an on-screen layout, the screen.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Run.h"

namespace Engine {

const Placement* Placement::Frame() const {
    return _layout && _layout->onScreen ? nullptr : ParentPlacement();
}

Rect Placement::FrameRect() const {
    const Placement* frame = Frame();
    // Without a frame the screen stands in, so a layout that has no parent hangs in the screen
    // too.
    return frame ? frame->LocalRect() : Rect{Vec2(0), Screen::Size()};
}

Vec2 Placement::AnchorPoint() const {
    return _layout ? FrameRect().At(glm::mix(_layout->anchorMin, _layout->anchorMax, _layout->pivot)) : Vec2(0);
}

void Placement::Refresh() const {
    if (!_isStale) {
        return;
    }
    // In a frame 1000 wide, anchors at 0.25 and 0.75 with a delta of 20 give a width of 520.
    _size = _layout ? FrameRect().Size() * (_layout->anchorMax - _layout->anchorMin) + _layout->sizeDelta : Vec2(0);
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    // The parent is refreshed even when it is not the frame: Invalidate relies on a stale object having stale children.
    if (const Placement* parent = ParentPlacement()) {
        parent->Refresh();
    }
    // The frame's cached matrix can be read directly, because a frame is the parent that was just
    // refreshed.
    _toWorld = Frame() ? Frame()->_toWorld * local : local;
    _isStale = false;
}

void Placement::Invalidate() {
    // An object that is already stale has stale children, so a burst of changes walks the tree
    // once.
    if (!_isStale) {
        _isStale = true;
        OnInvalidated();
    }
}

const Affine& Placement::ToWorld() const {
    Refresh();
    return _toWorld;
}

void Placement::SetPosition(Vec2 position) {
    SetLocalPosition(Frame() ? Frame()->ToWorld().Inverse() * position : position);
}

float Placement::Rotation() const {
    return _rotation + (Frame() ? Frame()->Rotation() : 0);
}

void Placement::SetRotation(float degrees) {
    SetLocalRotation(degrees - (Frame() ? Frame()->Rotation() : 0));
}

Vec2 Placement::Scale() const {
    return _scale * (Frame() ? Frame()->Scale() : Vec2(1));
}

void Placement::SetAnchoredPosition(Vec2 position) {
    if (position != _position) {
        _position = position;
        Invalidate();
    }
}

void Placement::SetLocalRotation(float degrees) {
    if (degrees != _rotation) {
        _rotation = degrees;
        Invalidate();
    }
}

void Placement::SetLocalScale(Vec2 scale) {
    if (scale != _scale) {
        _scale = scale;
        Invalidate();
    }
}

RectLayout Placement::Layout() const {
    // A plain RectLayout has a delta of 100, so zero is given explicitly.
    return _layout.value_or(RectLayout{.sizeDelta = Vec2(0)});
}

void Placement::SetLayout(const RectLayout& layout) {
    if (layout != _layout) {
        _layout = layout;
        Invalidate();
    }
}

void Placement::SetSizeDelta(Vec2 sizeDelta) {
    // An object without a rectangle gains a centred one here.
    RectLayout layout = Layout();
    layout.sizeDelta = sizeDelta;
    SetLayout(layout);
}

Vec2 Placement::Size() const {
    Refresh();
    return _size;
}

Rect Placement::LocalRect() const {
    if (!_layout) {
        return {};
    }
    const Vec2 size = Size();
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * _layout->pivot, size * (1.0f - _layout->pivot)};
}

void Placement::CopyPlacement(const Placement& other) {
    _position = other._position;
    _rotation = other._rotation;
    _scale = other._scale;
    _layout = other._layout;
    Invalidate();
}

} // namespace Engine
