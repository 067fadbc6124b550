#pragma once

#include <map>

#include "engine/animation/Animated.h"

namespace Engine {

class AnimationClip;
class BoundClip;

/// Base of the clip player and the animator: plays one clip at a time on its object.
/// A clip's events, and the hooks of what it shows and hides, may stop it or start another.
class ClipDriver : public Component, public Animated {
public:
    ClipDriver();
    ~ClipDriver() override;

    void Check() const override;

protected:
    /// Every clip that content gave it; nulls are passed over.
    virtual std::vector<const AnimationClip*> Clips() const = 0;
    /// When a clip has played to its end, or one that loops has come round.
    virtual void OnClipEnd() {}

    /// Shows the clip's pose at that share of its length at once. Its events wait for the animation step.
    void StartClip(const AnimationClip& clip, float offset = 0);
    /// Leaves everything as it stands.
    void StopClip();
    /// Stops, and gives all that the last clip drove the values from before it.
    void UndoClip();
    /// Null once it has ended or been stopped.
    const AnimationClip* PlayingClip() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    void Animate() override;
    BoundClip& Bound(const AnimationClip& clip);
    /// False when that started or stopped a clip.
    bool ShowAt(float time);
    bool CallCuesUpTo(double time);

    std::map<const AnimationClip*, std::unique_ptr<BoundClip>> _bound;
    BoundClip* _last = nullptr;
    bool _isPlaying = false;
    /// Counts starts and stops, so that a step can tell that its clip is no longer the one playing.
    unsigned _take = 0;
    double _time = 0;
    std::size_t _nextCue = 0;
};

} // namespace Engine
