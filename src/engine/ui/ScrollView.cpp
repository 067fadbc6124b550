/*
 * Keeps the content's offset from the view and moves the content to change it. During a drag,
 * OnDrag sets the offset from the finger while Settle measures the speed; after release, Settle
 * lets the content glide on and spring back. Settle also raises ValueChanged, so changes made by a
 * drag or by code are reported there.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Calls.h"
#include "engine/scene/Time.h"
#include "engine/ui/Instances.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

// Rates at which a quantity dies away, per second.
constexpr float GlideFriction = 2.5f;
// Applied as exp(-rate * seconds): at 60 frames a second, speed past the end keeps about 0.61 of
// itself per frame, against 0.96 in a free glide.
constexpr float OverstretchFriction = 30;
constexpr float SpringRate = 12;
constexpr float FlickMemory = 20;

constexpr float RestingSpeed = 10;
constexpr float RestingDistance = 0.5f;

/// How far the content follows a finger that is `pull` past the end: ever less, and never out of the view.
float RubberBand(float pull, float viewLength) {
    constexpr float Give = 0.5f;
    // A pull of 100 in a view of 400 gives 50 / 1.125, about 44. The result nears the view's
    // length but never reaches it.
    return pull * Give / (1 + std::abs(pull) * Give / std::max(viewLength, 1.0f));
}

} // namespace

ScrollView::ScrollView() {
    Instances<ScrollView>::Add(this);
}

Vec2 ScrollView::Range() const {
    return glm::max(content->Size() - GetObject()->Size(), Vec2(0));
}

Vec2 ScrollView::Offset() const {
    // Content that is smaller than the view rests at the side of its pivot.
    const Vec2 slack = glm::max(GetObject()->Size() - content->Size(), Vec2(0)) * content->Layout().pivot;
    return GetObject()->LocalRect().min - (content->LocalPosition() + content->LocalRect().min - slack);
}

void ScrollView::SetOffset(int axis, float offset) {
    Vec2 position = content->AnchoredPosition();
    // The offset grows as the content moves left or down, hence the minus.
    position[axis] -= offset - Offset()[axis];
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    // At least 1, so that content which fits the view causes no division by zero.
    return Offset() / glm::max(Range(), Vec2(1));
}

void ScrollView::SetNormalized(int axis, float normalized) {
    RebuildLayout(content);
    SetOffset(axis, normalized * Range()[axis]);
    _velocity[axis] = 0;
}

Vec2 ScrollView::LocalPoint(const PointerEvent& event) const {
    return GetObject()->ToWorld().Inverse() * event.position;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.Travel());
    return Scrolls(travel.x > travel.y ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _lastOffset = Offset();
    // Taken from where the press began, so the content also catches up the distance travelled
    // before the drag was accepted.
    _grab = _lastOffset + LocalPoint({event.pressPosition});
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    for (const int axis : {0, 1}) {
        if (_grab && Scrolls(axis)) {
            // With an offset of 30 and a press at 200 the sum is 230; a finger at 180 then wants
            // 50.
            const float wanted = (*_grab - LocalPoint(event))[axis];
            const float inside = std::clamp(wanted, 0.0f, Range()[axis]);
            SetOffset(axis, inside + RubberBand(wanted - inside, GetObject()->Size()[axis]));
        }
    }
}

void ScrollView::OnDisable() {
    _grab.reset();
    _velocity = Vec2(0);
}

void ScrollView::Settle() {
    const float seconds = Time::Delta(TimeBase::Real);
    if (!_grab) {
        Coast(0, seconds);
        Coast(1, seconds);
    } else if (inertia && seconds > 0) {
        // A running average that favours recent frames: a finger that rests before release loses
        // its speed. Without elapsed time there is nothing to divide by.
        _velocity = glm::mix((Offset() - _lastOffset) / seconds, _velocity, std::exp(-FlickMemory * seconds));
    }
    _lastOffset = Offset();

    const Vec2 position = NormalizedPosition();
    if (std::exchange(_reported, position) != position) {
        ValueChanged.Raise(position);
    }
}

void ScrollView::Coast(int axis, float seconds) {
    if (!Scrolls(axis)) {
        return;
    }
    float& velocity = _velocity[axis];
    const float offset = Offset()[axis] + velocity * seconds;
    const float inside = std::clamp(offset, 0.0f, Range()[axis]);
    const float overstretch = (offset - inside) * std::exp(-SpringRate * seconds);
    // An exponential never quite reaches the end, so the last half pixel is dropped.
    SetOffset(axis, inside + (std::abs(overstretch) < RestingDistance ? 0 : overstretch));

    velocity *= std::exp(-(offset == inside ? GlideFriction : OverstretchFriction) * seconds);
    if (std::abs(velocity) < RestingSpeed) {
        velocity = 0;
    }
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("horizontal", horizontal)("vertical", vertical)("inertia", inertia);
}

void ScrollView::Check() const {
    // Offset compares the content's local position with the view's own rectangle, which needs a
    // direct child.
    if (!content || content->Parent() != GetObject()) {
        throw std::invalid_argument("expected one of its own children as the content");
    }
}

} // namespace Engine
