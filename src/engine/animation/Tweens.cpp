/*
 * Builds tweens from a getter, a setter and an end value, and adds them to the run's TweenList.
 * The helpers for objects only choose the accessors; Start does the adding for them all. A
 * ValueTween reads its start in Begin and writes a blend at each Show. The calls by target look
 * their tweens up in the same list.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Blend.h"
#include "engine/animation/RunningTween.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// Takes one value from where it is to another.
template <class T> class ValueTween final : public RunningTween {
public:
    // The length for a distance of 1 is final for a pace in seconds, which ignores distance. For a
    // speed it only stands in until Measure: 200 a second gives 0.005 here, but 2.5 seconds for a
    // way of 500.
    ValueTween(Owner target, std::function<T()> get, std::function<void(T)> set, T to, Pace pace)
        : RunningTween(target, pace.SecondsFor(1)), _get(std::move(get)), _set(std::move(set)), _to(to), _pace(pace) {}

private:
    void Begin() override { _from = _get(); }

    // The progress comes in without the ease, which is applied here.
    void Show(double progress, Callbacks) override {
        _set(Blend(_from, _to, Eased(ease, static_cast<float>(progress))));
    }

    // Asks the getter and not _from, so it does not depend on Begin. A colour has no distance, and
    // its tweens are made with seconds only.
    std::optional<double> Measure() const override {
        if constexpr (std::is_same_v<T, Color>) {
            return {};
        } else {
            return _pace.SecondsFor(glm::distance(_get(), _to));
        }
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _from{};
    T _to;
    Pace _pace;
};

template <class T> Tween Start(Owner target, std::function<T()> get, std::function<void(T)> set, T to, Pace pace) {
    return Tween(RunWide<TweenList>().Add<ValueTween<T>>(target, std::move(get), std::move(set), to, pace));
}

// Both lambdas dereference the object unchecked. They rely on it being the target too, with which
// the tween ends.
template <auto Get, auto Set> Tween Place(Ref<Object> object, Vec2 to, Pace pace) {
    return Start<Vec2>(
        object, [object] { return (*object.*Get)(); }, [object](Vec2 value) { (*object.*Set)(value); }, to, pace);
}

} // namespace

double Pace::SecondsFor(float distance) const {
    if (!_isSpeed) {
        return std::max(_amount, 0.0f);
    }
    // Comes before the division, so that no way at no speed takes 0 seconds and not for ever.
    if (distance == 0) {
        return 0;
    }
    return _amount > 0 ? distance / _amount : std::numeric_limits<double>::infinity();
}

Tween Tweens::Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to, Pace pace) {
    return Start(target, std::move(get), std::move(set), to, pace);
}

Tween Tweens::Value(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return Start(target, std::move(get), std::move(set), to, seconds);
}

Tween Tweens::Move(Ref<Object> object, Vec2 to, Pace pace) {
    return Place<&Object::Position, &Object::SetPosition>(object, to, pace);
}

Tween Tweens::MoveLocal(Ref<Object> object, Vec2 to, Pace pace) {
    return Place<&Object::LocalPosition, &Object::SetLocalPosition>(object, to, pace);
}

Tween Tweens::Scale(Ref<Object> object, Vec2 to, float seconds) {
    return Place<&Object::LocalScale, &Object::SetLocalScale>(object, to, seconds);
}

Tween Tweens::Rotate(Ref<Object> object, float degrees, Pace pace) {
    // Restates the start so that a plain blend goes the short way. From 350 to 10 degrees the
    // difference is 20, so it starts at -10; a speed is also measured over those 20 degrees.
    return Value(
        object, [=] { return degrees - AngleBetween(object->Rotation(), degrees); },
        [object](float value) { object->SetRotation(value); }, degrees, pace);
}

void Tweens::KillAll(Owner target) {
    for (const auto& tween : RunWide<TweenList>().Of(target)) {
        tween->Kill();
    }
}

// Skips the callbacks by default, whereas Tween::Complete runs them.
void Tweens::CompleteAll(Owner target, Callbacks callbacks) {
    for (const auto& tween : RunWide<TweenList>().Of(target)) {
        tween->Complete(callbacks);
    }
}

std::size_t Tweens::LiveCount() {
    return RunWide<TweenList>().LiveCount();
}

} // namespace Engine
