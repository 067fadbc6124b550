#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Event.h"

namespace Engine {

/// What a Tween names: the clock, loops and callbacks of one change. By itself it changes nothing, and is a wait.
class RunningTween : public Tracked {
public:
    RunningTween(Owner target, double duration);

    const Owner& Target() const { return _target; }
    bool IsAlive() const;
    bool IsPlaying() const { return IsAlive() && !_isPaused; }
    /// From its first frame to its last, the delay and every loop included.
    double Length() const { return delay + _duration * loops; }

    void SetPaused(bool isPaused);
    void Kill() { _state = State::Killed; }
    void Complete(Callbacks callbacks);

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    TimeBase timeBase = TimeBase::Game;

    Event<> Started;
    Event<float> Updated;
    Event<> Paused;
    Event<> Completed;

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// Writes the value at that share of one loop's time.
    virtual void Show(double /*progress*/, Callbacks /*callbacks*/) {}
    /// Before each loop but the first.
    virtual void Rewind() {}
    /// The duration, where it depends on how far there is to go from here.
    virtual std::optional<double> Measure() const { return {}; }

private:
    friend class RunningSequence;
    friend class TweenList;

    enum class State { Waiting, Started, Done, Killed };

    bool IsNested() const { return _sequence.GetHandle().WasSet(); }
    /// One that is done stays while its sequence lives, which may loop.
    bool IsSpent() const;
    void Advance();
    void Seek(double elapsed, Callbacks callbacks);
    bool Start(Callbacks callbacks);
    void Update(double progress, Callbacks callbacks);
    void EndLoop(Callbacks callbacks);
    void Restart();
    template <class Work> void Attempt(Work work);

    Owner _target;
    Ref<RunningTween> _sequence;
    double _duration;
    double _elapsed = 0;
    int _loopsDone = 0;
    State _state = State::Waiting;
    bool _hasBegun = false;
    bool _isPaused = false;
    bool _isCompleting = false;
};

/// Owns the run's tweens and moves them on in the order they were made, so the later of two on one value wins.
class TweenList {
public:
    template <class T, class... Args> Ref<RunningTween> Add(Args&&... args) {
        return _tweens.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)).get();
    }

    void Advance();
    /// The live tweens of that target, those in sequences too.
    std::vector<Ref<RunningTween>> Of(Owner target) const;
    std::size_t LiveCount() const;

private:
    std::vector<std::unique_ptr<RunningTween>> _tweens;
};

} // namespace Engine
