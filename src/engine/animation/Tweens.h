#pragma once

#include <span>

#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"

namespace Engine {

class Image;
class ScrollView;
class Slider;

/// Takes the place of a duration: the tween lasts as long as its way takes at this many units or degrees a second.
struct PerSecond {
    float speed;
};

/// How long a tween lasts: a number of seconds, or `PerSecond{speed}`.
class Pace {
public:
    Pace(float seconds) : _amount(seconds) {}
    Pace(PerSecond perSecond) : _amount(perSecond.speed), _isSpeed(true) {}

    double SecondsFor(float distance) const;

private:
    float _amount;
    bool _isSpeed = false;
};

/// One cubic curve of a path. It starts where the one before it ends.
struct BezierSegment {
    Vec2 end;
    Vec2 controlNearStart;
    Vec2 controlNearEnd;
};

/// Makes tweens. The first argument is the target, with which the tween ends. One that is gone gives a tween
/// that has ended; one that was never set throws.
namespace Tweens {

/// Any number, through a getter and a setter.
Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to, Pace pace);
Tween Value(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

/// To a position in the world; on a canvas, in screen pixels.
Tween Move(Ref<Object> object, Vec2 to, Pace pace);
Tween MoveLocal(Ref<Object> object, Vec2 to, Pace pace);
/// Adds its steps to wherever the object is, so a push from elsewhere stays, and each loop goes on from the last.
Tween MoveBy(Ref<Object> object, Vec2 offset, float seconds);
/// From where it stands, at an even speed before the ease. `resolution` points of each segment measure the way.
Tween MoveAlong(Ref<Object> object, std::span<const BezierSegment> path, float seconds, int resolution = 10);
/// To a rotation in the world, the short way round.
Tween Rotate(Ref<Object> object, float degrees, Pace pace);
/// The local scale.
Tween Scale(Ref<Object> object, Vec2 to, float seconds);
/// Adds `punch` to the local scale and swings back to rest, `vibrato` times a second and twice at least. `elasticity`,
/// from 0 to 1, is how far it swings past the rest. A punch still under way on the object is completed first.
Tween PunchScale(Ref<Object> object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// The `color` of a graphic, a sprite or a skeleton.
template <class T> Tween Recolor(Ref<T> target, Color to, float seconds) {
    return Value(
        target, [target] { return target->color; }, [target](Color color) { target->color = color; }, to, seconds);
}

/// The `alpha` of a canvas group, or that of anything with a `color`.
template <class T> Tween Fade(Ref<T> target, float to, float seconds) {
    const auto alpha = [target]() -> float& {
        if constexpr (requires { target->color; }) {
            return target->color.a;
        } else {
            return target->alpha;
        }
    };
    return Value(
        target, alpha, [alpha](float value) { alpha() = value; }, to, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);
/// The horizontal position: 0 at the left end, 1 at the right.
Tween ScrollHorizontally(Ref<ScrollView> view, float position, float seconds);

// By target: the object for a move, the component for a fade. They reach into sequences too.
void KillAll(Owner target);
void CompleteAll(Owner target, Callbacks callbacks = Callbacks::Skip);

std::size_t LiveCount();

} // namespace Tweens

} // namespace Engine
