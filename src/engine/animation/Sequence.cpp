/*
 * Builds timelines out of tweens and plays each timeline as a tween itself. Sequence's methods go
 * through Put, which ignores a sequence or tween that is over, to RunningSequence, which keeps its
 * entries in order of time and its duration long enough for all of them. While it plays, Show
 * seeks each entry to its own time or completes it at the end of a loop, and Rewind restarts the
 * entries for the next loop.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/RunningTween.h"
#include "engine/scene/Run.h"

namespace Engine {

/// The timeline behind a Sequence.
class RunningSequence final : public RunningTween {
public:
    explicit RunningSequence(Owner owner) : RunningTween(owner, 0) {}

    void Append(RunningTween& tween) {
        // Join goes by this start, not by the end. Appending 2 seconds and then 1, and joining 3,
        // starts the last two at 2 and makes the duration 5.
        _lastAppendedAt = _duration;
        Join(tween);
    }

    void Join(RunningTween& tween) { Insert(_lastAppendedAt, tween); }

    void Insert(double time, RunningTween& tween) {
        _duration = std::max(_duration, time + Adopt(tween));
        // Entries with the same time stay in the order they were added.
        _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::time), {time, &tween});
    }

    void Prepend(RunningTween& tween) {
        const double length = Adopt(tween);
        // Everything moves back, the mark for Join included: 1 second put before entries at 0 and
        // 2 leaves them at 1 and 3.
        for (Entry& entry : _entries) {
            entry.time += length;
        }
        _duration += length;
        _lastAppendedAt += length;
        _entries.insert(_entries.begin(), {0, &tween});
    }

private:
    struct Entry {
        double time;
        Ref<RunningTween> tween;
    };

    const RunningTween& Outermost() const {
        const RunningTween* outermost = this;
        while (outermost->_sequence) {
            outermost = outermost->_sequence.Get();
        }
        return *outermost;
    }

    /// Gives the tween's length.
    double Adopt(RunningTween& tween) {
        // Settled now, since later entries are placed by it and Start does not measure a nested
        // tween again.
        tween._duration = tween.Measure().value_or(tween._duration);
        // An inner sequence is refused as nested already, so the outermost is the only one left
        // that could end up inside itself.
        if (tween.IsNested() || &tween == &Outermost() || tween.loops == Tween::Forever ||
            std::isinf(tween._duration)) {
            throw std::logic_error("A sequence takes only tweens that end, and that are in no other sequence");
        }
        tween._sequence = this;
        // SetPaused ignores nested tweens, so an earlier pause could not be lifted from outside.
        tween._isPaused = false;
        return tween.Length();
    }

    // By index, since a callback may add to the sequence.
    void Show(double progress, Callbacks callbacks) override {
        for (std::size_t i = 0; i < _entries.size() && IsPlaying(); ++i) {
            // A copy, since a callback that adds an entry may move the vector's storage. The tween
            // may be gone if it was killed.
            const auto [time, tween] = _entries[i];
            if (tween && progress >= 1) {
                tween->Complete(callbacks);
            } else if (tween) {
                // Halfway through 4 seconds, an entry at 1.5 is sought to 0.5. Before its time the
                // value is negative, and the tween keeps waiting.
                tween->Seek(progress * _duration - time, callbacks);
            }
        }
    }

    void Rewind() override {
        for (const Entry& entry : _entries) {
            if (entry.tween) {
                entry.tween->Restart();
            }
        }
    }

    /// In order of time, so that each tween starts from what those before it left.
    std::vector<Entry> _entries;
    double _lastAppendedAt = 0;
};

namespace {

template <class Place> void Put(Ref<RunningTween> sequence, Ref<RunningTween> tween, Place place) {
    if (sequence && tween && tween->IsAlive()) {
        std::invoke(place, static_cast<RunningSequence&>(*sequence), *tween);
    }
}

} // namespace

Sequence Sequence::Create(Owner owner) {
    return Sequence(RunWide<TweenList>().Add<RunningSequence>(owner));
}

Sequence Sequence::Append(Tween tween) const {
    Put(_tween, tween._tween, &RunningSequence::Append);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Interval(seconds));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Interval(0, std::move(callback)));
}

Sequence Sequence::Join(Tween tween) const {
    Put(_tween, tween._tween, &RunningSequence::Join);
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    Put(_tween, tween._tween, [time](RunningSequence& into, RunningTween& added) { into.Insert(time, added); });
    return *this;
}

Sequence Sequence::Prepend(Tween tween) const {
    Put(_tween, tween._tween, &RunningSequence::Prepend);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    return Prepend(Interval(seconds));
}

Sequence Sequence::PrependCallback(std::function<void()> callback) const {
    return Prepend(Interval(0, std::move(callback)));
}

Tween Sequence::Interval(float seconds, std::function<void()> atEnd) const {
    // Put would not take an interval into a sequence that is over, so none is made.
    if (!IsAlive()) {
        return {};
    }
    return Tween(RunWide<TweenList>().Add<RunningTween>(_tween, seconds)).OnComplete(_tween, std::move(atEnd));
}

} // namespace Engine
