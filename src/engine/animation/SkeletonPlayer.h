#pragma once

#include <deque>

#include "engine/animation/Animated.h"
#include "engine/animation/SkeletonData.h"

namespace Engine {

class Painter;

enum class Repeat { Once, Loop };

/// One playing of an animation on a skeleton's track. It is gone once another has replaced it.
class TrackEntry final : public Tracked {
public:
    TrackEntry(const PuppetAnimation& animation, Repeat repeat) : _animation(animation), _repeat(repeat) {}

    const std::string& Name() const { return _animation.name; }
    /// The animation's own length in seconds, before any time scale.
    float Length() const { return _animation.length; }
    bool IsLooping() const { return _repeat == Repeat::Loop; }

    float timeScale = 1;
    /// When it reaches its end; for a loop, each time round. Never for one that is replaced before that.
    Event<> Completed;

private:
    friend class SkeletonPlayer;

    const PuppetAnimation& _animation;
    Repeat _repeat;
    double _time = 0;
    bool _isOver = false;
};

/// Plays a puppet's animations on one track, in game time: all that the world's and the UI's skeletons share.
/// A frame moves only its clocks; the pose is worked out when it is painted.
class SkeletonPlayer : public Animated {
public:
    /// Replaces what plays and what is queued, with a short cross-fade. One that does not loop holds its last pose.
    /// A loop that replaces itself goes on without a jump. Throws when there is no such animation.
    Ref<TrackEntry> Play(const std::string& name, Repeat repeat = Repeat::Once);
    /// Plays after all that is on the track has completed, or at once when that is so already.
    Ref<TrackEntry> Queue(const std::string& name, Repeat repeat = Repeat::Once);
    /// Empties the track, and returns to the rest pose.
    void Clear();

    /// Empty when the track is.
    Ref<TrackEntry> Current() const { return _current.get(); }
    bool HasAnimation(const std::string& name) const { return data && data->FindAnimation(name); }
    Pose CurrentPose() const;

    /// After the Completed of any entry.
    Event<> Completed;

    SkeletonData* data = nullptr;
    /// What plays when it is first enabled, unless something was played before that.
    std::string animation;
    bool loop = true;
    float timeScale = 1;
    /// How far it is washed to white, from 0 to 1.
    float flash = 0;

protected:
    ~SkeletonPlayer() = default;

    void DescribePlayer(Fields& fields);
    void CheckPlayer() const;
    void EnablePlayer(Component& self);
    /// In the pixels of the picture, with the puppet's pivot on the origin.
    void PaintPuppet(const Painter& painter, const Color& color) const;

private:
    /// A pose that is being faded from, and its share against those before it.
    struct Outgoing {
        const PuppetAnimation* animation;
        float time;
        float share;
    };

    void Animate() override;
    std::unique_ptr<TrackEntry> MakeEntry(const std::string& name, Repeat repeat) const;
    /// Gives the entry that it replaced.
    std::unique_ptr<TrackEntry> SwitchTo(std::unique_ptr<TrackEntry> entry);
    Outgoing Shown() const;

    std::unique_ptr<TrackEntry> _current;
    std::deque<std::unique_ptr<TrackEntry>> _queue;
    std::vector<Outgoing> _outgoing;
    float _fadedIn = 1;
    /// Whether a frame has passed since it was enabled; until then there is no pose on the screen to fade from.
    bool _hasPlayed = false;
    Ref<Component> _self;
};

} // namespace Engine
