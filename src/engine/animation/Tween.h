#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/scene/Routine.h"

namespace Engine {

class RunningTween;

/// Whether completing a tween also calls back.
enum class Callbacks { Run, Skip };

/// Names a tween that Tweens.h made. Cheap to copy, and harmless when it is empty or its tween has ended.
///
///     _fade = Tweens::Fade(_group, 0, 0.3f).SetEase(Ease::OutExpo).OnComplete(this, [this] { Finished.Raise(); });
///
/// A tween plays by itself from the next tween step on, and reads its start value once its delay is over. It ends
/// with its target and with the scene. A callback may kill, complete or replace any tween, its own too.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<RunningTween> tween) : _tween(tween) {}

    /// Playing or paused: neither completed nor killed.
    bool IsAlive() const;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all: a count or Forever.
    Tween SetLoops(int count) const;
    /// Game time unless set.
    Tween InRealTime() const;

    // As with events, a callback is dropped with its owner.
    /// Once, when it first plays and its delay is over.
    Tween OnStart(Owner owner, std::function<void()> callback) const;
    /// After each change, with the share of its time that has passed: 0 to 1, whatever the ease.
    Tween OnUpdate(Owner owner, std::function<void(float)> callback) const;
    /// Each time it is paused while it plays.
    Tween OnPause(Owner owner, std::function<void()> callback) const;
    /// Not when it is killed.
    Tween OnComplete(Owner owner, std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Ends it where it stands.
    void Kill() const;
    /// Ends it at its end value, at once.
    void Complete(Callbacks callbacks = Callbacks::Run) const;

    /// A routine waits until the tween has ended, in whatever way.
    Routine operator co_await() const;

protected:
    friend class Sequence;

    Ref<RunningTween> _tween;
};

/// Tweens and callbacks on one timeline; a sequence is itself a tween, and may be put into another once it is whole.
/// What is put in plays, pauses and ends with the sequence, on its clock. One whose target is gone is passed over.
///
///     _swap = Sequence::Create(this).Append(moveLeft).Join(moveRight).AppendInterval(0.25f).AppendCallback(done);
class Sequence final : public Tween {
public:
    Sequence() = default;

    /// An empty sequence that ends with its owner and with the scene.
    static Sequence Create(Owner owner);

    /// After all that is there.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    /// Beside what was appended last, or at the start when nothing was.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    /// Before all that is there, which moves back.
    Sequence Prepend(Tween tween) const;
    Sequence PrependInterval(float seconds) const;
    Sequence PrependCallback(std::function<void()> callback) const;

private:
    using Tween::Tween;

    Tween Interval(float seconds, std::function<void()> atEnd = {}) const;
};

} // namespace Engine
