/*
 * Puts a chainable handle in front of a RunningTween, which holds all the settings, events and
 * progress. Copies of a handle therefore act on the same tween. Setters and callbacks go through
 * the two With helpers, which do nothing on an empty reference and still return a handle, so a
 * chain never has to be checked.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/RunningTween.h"

namespace Engine {

namespace {

template <class Value> Tween With(Ref<RunningTween> tween, Value RunningTween::*setting, Value value) {
    if (tween) {
        *tween.*setting = value;
    }
    return Tween(tween);
}

// An empty callback is not subscribed, so callers may pass one on unchecked.
template <class... Args>
Tween With(Ref<RunningTween> tween, Event<Args...> RunningTween::*event, Owner owner,
           std::function<void(Args...)> callback) {
    if (tween && callback) {
        (*tween.*event).Subscribe(owner, std::move(callback));
    }
    return Tween(tween);
}

// Takes its own copy, because the coroutine may outlive the handle that was awaited. It looks once
// a frame, and goes on waiting while the tween is paused. A tween that has already ended costs no
// frame.
Routine WaitFor(Tween tween) {
    while (tween.IsAlive()) {
        co_await NextFrame();
    }
}

} // namespace

bool Tween::IsAlive() const {
    return _tween && _tween->IsAlive();
}

Tween Tween::SetEase(Ease ease) const {
    return With(_tween, &RunningTween::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(_tween, &RunningTween::delay, std::max(seconds, 0.0f));
}

Tween Tween::SetLoops(int count) const {
    // Forever is -1 and has to be told apart before the clamp, which would make it 1. Counts of 0
    // or -5 do become 1.
    return With(_tween, &RunningTween::loops, count == Forever ? count : std::max(count, 1));
}

Tween Tween::InRealTime() const {
    return With(_tween, &RunningTween::timeBase, TimeBase::Real);
}

Tween Tween::OnStart(Owner owner, std::function<void()> callback) const {
    return With(_tween, &RunningTween::Started, owner, std::move(callback));
}

Tween Tween::OnUpdate(Owner owner, std::function<void(float)> callback) const {
    return With(_tween, &RunningTween::Updated, owner, std::move(callback));
}

Tween Tween::OnPause(Owner owner, std::function<void()> callback) const {
    return With(_tween, &RunningTween::Paused, owner, std::move(callback));
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
    return With(_tween, &RunningTween::Completed, owner, std::move(callback));
}

Tween Tween::Play() const {
    if (_tween) {
        _tween->SetPaused(false);
    }
    return *this;
}

Tween Tween::Pause() const {
    // The callback may put another tween into this very handle.
    const Tween paused = *this;
    if (_tween) {
        _tween->SetPaused(true);
    }
    return paused;
}

void Tween::Kill() const {
    if (_tween) {
        _tween->Kill();
    }
}

void Tween::Complete(Callbacks callbacks) const {
    if (_tween) {
        _tween->Complete(callbacks);
    }
}

Routine Tween::operator co_await() const {
    return WaitFor(*this);
}

} // namespace Engine
