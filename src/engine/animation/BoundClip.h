#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/Calls.h"

namespace Engine {

/// A clip whose targets have been found from one object. They may move elsewhere afterwards, or go.
class BoundClip {
public:
    /// One value that the clip drives.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void Show(float time) const = 0;
        virtual void Remember() = 0;
        virtual void Restore() const = 0;
    };

    /// Throws a ContentError at the line of a target or an event that the object does not have.
    BoundClip(const AnimationClip& clip, Object& object);

    const AnimationClip& clip;
    const float length;
    std::vector<std::unique_ptr<Target>> targets;
    /// One for each cue of the clip.
    std::vector<Call> calls;
};

} // namespace Engine
