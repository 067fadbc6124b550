// The tweens of an object that are more than a way from one value to another.

#include <algorithm>

#include "engine/animation/Blend.h"
#include "engine/animation/RunningTween.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

// Adds only what the share has grown by since the last frame, so it gets along with whatever else
// moves the object. With an offset of 10, going from share 0.2 to 0.5 adds 3 to wherever the
// object is by then.
class OffsetTween final : public RunningTween {
public:
    OffsetTween(Ref<Object> object, Vec2 offset, float seconds)
        : RunningTween(object, seconds), _object(object), _offset(offset) {}

private:
    void Show(double progress, Callbacks) override {
        const float share = Eased(ease, static_cast<float>(progress));
        _object->SetPosition(_object->Position() + _offset * (share - std::exchange(_shareMoved, share)));
    }

    // What was moved stays moved, so each loop adds the whole offset again: three loops of 10 make
    // 30.
    void Rewind() override { _shareMoved = 0; }

    Ref<Object> _object;
    Vec2 _offset;
    float _shareMoved = 0;
};

// Follows cubic Bezier segments by distance covered rather than by curve parameter, which would
// speed up and slow down along a segment. Begin measures the path into a table, and Show looks the
// distance up there and turns it back into a point.
class PathTween final : public RunningTween {
public:
    PathTween(Ref<Object> object, std::span<const BezierSegment> path, float seconds, int resolution)
        : RunningTween(object, seconds), _object(object), _path(path.begin(), path.end()),
          _resolution(std::max(resolution, 1)) {}

private:
    void Begin() override {
        _start = _object->Position();
        // The leading 0 gives even an empty path one entry, so back() is valid here and in Show.
        _distances = {0};
        for (int point = 0; point < std::ssize(_path) * _resolution; ++point) {
            _distances.push_back(_distances.back() + glm::distance(At(point), At(point + 1)));
        }
    }

    void Show(double progress, Callbacks) override {
        // Eases such as InBack dip below 0, and a negative distance would make next[-1] read
        // before the table.
        const float distance = std::max(Eased(ease, static_cast<float>(progress)), 0.0f) * _distances.back();
        const auto next = std::ranges::upper_bound(_distances, distance);
        // Holds at the end once the whole length is covered, also while an ease overshoots 1.
        if (next == _distances.end()) {
            _object->SetPosition(_path.empty() ? _start : _path.back().end);
        } else {
            // The entry found lies beyond the distance, so the divisor is above 0 even where
            // points coincide. With distances 0, 10 and 30, a distance of 15 becomes At(1.25).
            const float share = (distance - next[-1]) / (*next - next[-1]);
            _object->SetPosition(At(static_cast<float>(next - _distances.begin() - 1) + share));
        }
    }

    /// The place of a measuring point, or one between two.
    Vec2 At(float point) const {
        // The very last point would fall into a segment past the end, so it counts as t = 1 of the
        // last one: with 2 segments and a resolution of 10, point 20 gives index 1 and t 1.
        const std::size_t index = std::min<std::size_t>(point / _resolution, _path.size() - 1);
        const BezierSegment& segment = _path[index];
        const Vec2 start = index == 0 ? _start : _path[index - 1].end;
        const float t = point / _resolution - index;
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * segment.controlNearStart + 3 * u * t * t * segment.controlNearEnd +
               t * t * t * segment.end;
    }

    Ref<Object> _object;
    std::vector<BezierSegment> _path;
    int _resolution;
    Vec2 _start{0};
    /// From the start to each measuring point.
    std::vector<float> _distances;
};

class PunchTween final : public RunningTween {
public:
    // The vibrato is in swings per second, so 10 over half a second makes 5. With fewer than two
    // swings Reach would give 0 at both ends, and nothing would move.
    PunchTween(Ref<Object> object, Vec2 punch, float seconds, int vibrato, float elasticity)
        : RunningTween(object, seconds), _object(object), _punch(punch),
          _swings(std::max(static_cast<int>(vibrato * seconds), 2)), _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

private:
    // Otherwise this one would take a swollen scale for the rest, and leave the object at it.
    void Begin() override {
        // A punch without a rest has not begun and has changed nothing. This one has none yet
        // either, which keeps it from completing itself.
        for (const auto& other : RunWide<TweenList>().Of(_object)) {
            if (const auto punch = other.As<PunchTween>(); punch && punch->_rest) {
                punch->Complete(Callbacks::Run);
            }
        }
        _rest = _object->LocalScale();
    }

    // The first swings are the quickest, as after a blow.
    void Show(double progress, Callbacks) override {
        // With 5 swings, half the time brings it to about 3.3 of them.
        const float swings = std::pow(static_cast<float>(progress), 0.6f) * _swings;
        const int swing = static_cast<int>(swings);
        _object->SetLocalScale(*_rest + _punch * Blend(Reach(swing), Reach(swing + 1), Eased(ease, swings - swing)));
    }

    /// Where that many swings have brought it, in punches from the rest.
    float Reach(int swings) const {
        if (swings == 0 || swings >= _swings) {
            return 0;
        }
        // With 5 swings and an elasticity of 0.5, the turning points are 0, 1, -0.4, 0.6, -0.2 and
        // 0.
        const float strength = 1 - static_cast<float>(swings - 1) / _swings;
        return swings % 2 == 1 ? strength : -strength * _elasticity;
    }

    Ref<Object> _object;
    Vec2 _punch;
    int _swings;
    float _elasticity;
    std::optional<Vec2> _rest;
};

} // namespace

Tween Tweens::MoveBy(Ref<Object> object, Vec2 offset, float seconds) {
    return Tween(RunWide<TweenList>().Add<OffsetTween>(object, offset, seconds));
}

Tween Tweens::MoveAlong(Ref<Object> object, std::span<const BezierSegment> path, float seconds, int resolution) {
    return Tween(RunWide<TweenList>().Add<PathTween>(object, path, seconds, resolution));
}

Tween Tweens::PunchScale(Ref<Object> object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Tween(RunWide<TweenList>().Add<PunchTween>(object, punch, seconds, vibrato, elasticity));
}

} // namespace Engine
