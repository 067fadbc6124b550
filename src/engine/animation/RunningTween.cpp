/*
 * Runs the clock of each tween and sweeps out those that are over. TweenList::Advance moves the
 * playing tweens that are in no sequence, and Seek turns the time elapsed into a start, loops
 * ended and an Update; a nested tween is sought by its sequence instead. The state goes from
 * Waiting to Started to Done, Kill ends it from any of them, and Restart leads all but a killed
 * one back to Waiting.
 */
#include "engine/animation/RunningTween.h"

#include <algorithm>

namespace Engine {

RunningTween::RunningTween(Owner target, double duration)
    : _target(target.InThisScene()), _duration(std::max(duration, 0.0)) {
    // Otherwise a field that content left empty would show only as a callback that never comes.
    if (target == Owner(nullptr)) {
        ThrowEmptyRef();
    }
}

bool RunningTween::IsAlive() const {
    return _state != State::Done && !IsSpent();
}

bool RunningTween::IsSpent() const {
    if (_state == State::Killed || !_target.IsAlive()) {
        return true;
    }
    return IsNested() ? !_sequence || _sequence->IsSpent() : _state == State::Done;
}

void RunningTween::SetPaused(bool isPaused) {
    if (IsAlive() && !IsNested() && std::exchange(_isPaused, isPaused) != isPaused && isPaused) {
        Paused.Raise();
    }
}

void RunningTween::Complete(Callbacks callbacks) {
    // The flag keeps a callback that calls Complete again from running the loops within
    // themselves.
    if (!IsAlive() || std::exchange(_isCompleting, true)) {
        return;
    }
    // An endless tween would never leave the loop below, so the loop it is in becomes its last.
    if (loops == Tween::Forever) {
        loops = _loopsDone + 1;
    }
    _isPaused = false;
    if (Start(callbacks)) {
        while (IsPlaying()) {
            EndLoop(callbacks);
        }
    }
    _isCompleting = false;
}

void RunningTween::Advance() {
    const float seconds = Time::Delta(timeBase);
    if (seconds > 0 || Length() == 0) {
        Seek(_elapsed + seconds, Callbacks::Run);
    }
}

void RunningTween::Seek(double elapsed, Callbacks callbacks) {
    _elapsed = elapsed;
    const double time = elapsed - delay;
    if (!HasReached(time, 0) || !Start(callbacks)) {
        return;
    }
    // Tested after Start, which may have measured a new duration. Without length, the loop below
    // would never end for an endless tween, so one loop ends per call.
    if (_duration <= 0) {
        EndLoop(callbacks);
        return;
    }
    // A long frame may span several loops: with a duration of 1 and 2.5 seconds gone, two end here
    // and the third is shown at 0.5.
    while (IsPlaying() && HasReached(time, (_loopsDone + 1) * _duration)) {
        EndLoop(callbacks);
    }
    if (IsPlaying()) {
        // HasReached lets a loop end a hair early, which can put the next one's share just below
        // 0.
        Update(std::max(time / _duration - _loopsDone, 0.0), callbacks);
    }
}

// The callback comes first, so that it may still set the start value.
bool RunningTween::Start(Callbacks callbacks) {
    if (_state == State::Waiting && IsAlive()) {
        _state = State::Started;
        if (callbacks == Callbacks::Run) {
            Started.Raise();
        }
    }
    // Restart leaves _hasBegun set, so the start value is read once and every loop runs from the
    // same one.
    if (IsPlaying() && !std::exchange(_hasBegun, true)) {
        Attempt([this] {
            // A sequence has settled the duration of what it holds.
            _duration = IsNested() ? _duration : Measure().value_or(_duration);
            Begin();
        });
    }
    return IsPlaying();
}

void RunningTween::Update(double progress, Callbacks callbacks) {
    Attempt([&] { Show(progress, callbacks); });
    if (callbacks == Callbacks::Run && IsAlive()) {
        Updated.Raise(static_cast<float>(progress));
    }
}

void RunningTween::EndLoop(Callbacks callbacks) {
    // Callbacks raised in here may kill or pause the tween, so the loop counts only if it is still
    // playing.
    Update(1, callbacks);
    if (!IsPlaying()) {
        return;
    }
    if (++_loopsDone < loops || loops == Tween::Forever) {
        Rewind();
        return;
    }
    _state = State::Done;
    if (callbacks == Callbacks::Run) {
        Completed.Raise();
    }
}

void RunningTween::Restart() {
    if (_state != State::Killed) {
        _state = State::Waiting;
        _loopsDone = 0;
        Rewind();
    }
}

/// A getter or setter that throws would throw again in every frame.
template <class Work> void RunningTween::Attempt(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
        Kill();
    }
}

void TweenList::Advance() {
    // The count is taken beforehand, so tweens that callbacks add wait for the next frame. The
    // index stays valid when the vector grows.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (RunningTween& tween = *_tweens[i]; !tween.IsNested() && tween.IsPlaying()) {
            tween.Advance();
        }
    }
    // What a callback has captured may start tweens as it is destroyed, so the spent go once the list is whole again.
    std::vector<std::unique_ptr<RunningTween>> spent;
    for (auto& tween : _tweens) {
        if (tween->IsSpent()) {
            spent.push_back(std::move(tween));
        }
    }
    // Moving a tween out left a null behind. The spent are destroyed only as the function returns.
    std::erase(_tweens, nullptr);
}

std::vector<Ref<RunningTween>> TweenList::Of(Owner target) const {
    std::vector<Ref<RunningTween>> found;
    for (const auto& tween : _tweens) {
        if (tween->Target() == target && tween->IsAlive()) {
            found.emplace_back(tween.get());
        }
    }
    return found;
}

std::size_t TweenList::LiveCount() const {
    return std::ranges::count_if(_tweens, &RunningTween::IsAlive);
}

} // namespace Engine
