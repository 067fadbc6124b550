/*
 * Binds clips to the object and plays one at a time. StartClip remembers the present values and
 * shows the first pose; Animate then adds the frame's time, shows the pose and calls the cues it
 * has passed. Showing a pose or calling a cue can start or stop a clip, so each start and stop
 * raises `_take`, and a step gives up once that has changed.
 */
#include "engine/animation/ClipDriver.h"

#include <algorithm>

#include "engine/animation/BoundClip.h"

namespace Engine {

ClipDriver::ClipDriver() = default;
ClipDriver::~ClipDriver() = default;

void ClipDriver::Check() const {
    for (const AnimationClip* clip : Clips()) {
        if (clip) {
            // Built only for the error it throws when something cannot be bound, and then dropped.
            BoundClip(*clip, *GetObject());
        }
    }
}

// Bound now, while the hierarchy is still as content wrote it.
void ClipDriver::OnCreate() {
    for (const AnimationClip* clip : Clips()) {
        if (clip) {
            Bound(*clip);
        }
    }
}

void ClipDriver::OnEnable() {
    Enlist(*this);
}

BoundClip& ClipDriver::Bound(const AnimationClip& clip) {
    auto& bound = _bound[&clip];
    if (!bound) {
        bound = std::make_unique<BoundClip>(clip, *GetObject());
    }
    return *bound;
}

void ClipDriver::StartClip(const AnimationClip& clip, float offset) {
    _last = &Bound(clip);
    _isPlaying = true;
    ++_take;
    const float time = std::clamp(offset, 0.0f, 1.0f) * _last->length;
    _time = time;
    // Half of a 4 second clip starts at 2: a cue at 1 is skipped, and one at exactly 2 is still
    // called.
    _nextCue = std::ranges::lower_bound(clip.Cues(), time, {}, &AnimationClip::Cue::time) - clip.Cues().begin();
    for (const auto& target : _last->targets) {
        // All values are remembered before the first is shown, as showing one may change another.
        target->Remember();
    }
    ShowAt(time);
}

void ClipDriver::StopClip() {
    _isPlaying = false;
    ++_take;
}

void ClipDriver::UndoClip() {
    StopClip();
    // Cleared before restoring, so that a hook which undoes the clip again finds nothing left to
    // do.
    if (const BoundClip* last = std::exchange(_last, nullptr)) {
        for (const auto& target : last->targets) {
            target->Restore();
        }
    }
}

const AnimationClip* ClipDriver::PlayingClip() const {
    return _isPlaying ? &_last->clip : nullptr;
}

void ClipDriver::Animate() {
    const AnimationClip* clip = PlayingClip();
    const float seconds = clip ? Time::Delta(clip->realTime ? TimeBase::Real : TimeBase::Game) : 0;
    if (seconds == 0) {
        return;
    }
    _time += seconds;
    const float length = _last->length;
    // A long frame may pass the end more than once. With a looping clip of length 1, a time of 2.3
    // ends two rounds and leaves 0.3.
    while (HasReached(_time, length)) {
        if (!ShowAt(length) || !CallCuesUpTo(length)) {
            return;
        }
        const unsigned take = _take;
        // Set before the hook, in which PlayingClip() is then already null for a clip that does
        // not loop.
        _isPlaying = clip->loop;
        _time -= length;
        _nextCue = 0;
        OnClipEnd();
        if (take != _take || !_isPlaying) {
            return;
        }
    }
    if (ShowAt(static_cast<float>(_time))) {
        CallCuesUpTo(_time);
    }
}

bool ClipDriver::ShowAt(float time) {
    const unsigned take = _take;
    // `_take` is tested before `_last`, which UndoClip may have set to null.
    for (std::size_t i = 0; take == _take && i < _last->targets.size(); ++i) {
        _last->targets[i]->Show(time);
    }
    return take == _take;
}

bool ClipDriver::CallCuesUpTo(double time) {
    const unsigned take = _take;
    const auto& cues = _last->clip.Cues();
    while (take == _take && _nextCue < cues.size() && HasReached(time, cues[_nextCue].time)) {
        // The index moves on before the call, because a cue that starts a clip sets it anew.
        _last->calls[_nextCue++].Invoke();
    }
    return take == _take;
}

} // namespace Engine
