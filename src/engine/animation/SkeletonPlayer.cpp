/*
 * Turns a track of named animations into a painted puppet. Play, Queue and Clear change the track,
 * and SwitchTo keeps the replaced pose as a still layer to fade from. Animate moves the clocks,
 * ends or wraps the current entry and brings up the next in the queue. Only painting samples the
 * layers, blends them into one pose and places the bones from the root down.
 */
#include "engine/animation/SkeletonPlayer.h"

#include <algorithm>

#include "engine/graphics/Painter.h"

namespace Engine {

namespace {

constexpr float CrossFadeSeconds = 0.1f;
constexpr std::size_t MostOutgoing = 4;

// Each bone turns the short way: from 350 to 10 degrees, a share of 0.5 leads to 360 and not to
// 180. `towards` needs at least as many bones as `pose`.
void BlendInto(Pose& pose, const Pose& towards, float share) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        BonePose& bone = pose[i];
        bone.rotation += AngleBetween(bone.rotation, towards[i].rotation) * share;
        for (const auto value :
             {&BonePose::x, &BonePose::y, &BonePose::scale, &BonePose::scaleX, &BonePose::scaleY, &BonePose::alpha}) {
            bone.*value = Blend(bone.*value, towards[i].*value, share);
        }
    }
}

/// Where a bone has got to in the puppet's picture, and how much of it shows.
struct Placed {
    Affine transform;
    float alpha;
};

/// Places the bones of one pose, each once and after the one that carries it.
class Placer {
public:
    Placer(const Puppet& puppet, Pose pose) : _puppet(puppet), _pose(std::move(pose)), _placed(_pose.size()) {
        _placed[0] = Carry({Affine(), 1}, Vec2(0), _pose[0]);
    }

    /// -1 is the root.
    const Placed& Place(int part) {
        // Part i has its pose and place at i + 1, behind the root. A parent may stand after its
        // child in the list, as the recursion places it first; the vector keeps its size, so this
        // reference holds meanwhile.
        std::optional<Placed>& placed = _placed[part + 1];
        if (!placed) {
            const int parent = _puppet.parts[part].parent;
            // Joints are given in the picture, but a bone is placed relative to its parent: joints
            // at (10, 20) and (14, 25) give an offset of (4, 5).
            const Vec2 parentJoint = parent < 0 ? Vec2(0) : _puppet.parts[parent].joint;
            placed = Carry(Place(parent), _puppet.parts[part].joint - parentJoint, _pose[part + 1]);
        }
        return *placed;
    }

private:
    static Placed Carry(const Placed& parent, Vec2 joint, const BonePose& bone) {
        const Vec2 scale = Vec2(bone.scaleX, bone.scaleY) * bone.scale;
        return {parent.transform * Affine::From(joint + Vec2(bone.x, bone.y), bone.rotation, scale),
                parent.alpha * std::clamp(bone.alpha, 0.0f, 1.0f)};
    }

    const Puppet& _puppet;
    Pose _pose;
    std::vector<std::optional<Placed>> _placed;
};

} // namespace

void SkeletonPlayer::DescribePlayer(Fields& fields) {
    fields("data", data)("animation", animation)("loop", loop)("timeScale", timeScale)("flash", flash);
}

void SkeletonPlayer::CheckPlayer() const {
    if (data && !animation.empty()) {
        // Made only for the exception that an unknown name throws, then dropped.
        MakeEntry(animation, Repeat::Once);
    }
}

void SkeletonPlayer::EnablePlayer(Component& self) {
    Enlist(self);
    _hasPlayed = false;
    // The exchange comes first so that _self is set at each enabling. Only the enabling that finds
    // it empty may start the default animation.
    if (!std::exchange(_self, &self) && !_current && data && !animation.empty()) {
        Play(animation, loop ? Repeat::Loop : Repeat::Once);
    }
}

std::unique_ptr<TrackEntry> SkeletonPlayer::MakeEntry(const std::string& name, Repeat repeat) const {
    if (!HasAnimation(name)) {
        throw std::invalid_argument(
            fmt::format("the skeleton '{}' has no animation '{}'", data ? data->AssetId() : "", name));
    }
    return std::make_unique<TrackEntry>(*data->FindAnimation(name), repeat);
}

Ref<TrackEntry> SkeletonPlayer::Play(const std::string& name, Repeat repeat) {
    // Made before anything is changed, so an unknown name leaves the track and the queue as they
    // were.
    std::unique_ptr<TrackEntry> entry = MakeEntry(name, repeat);
    _queue.clear();
    if (_current && _current->IsLooping() && entry->IsLooping() && &_current->_animation == &entry->_animation) {
        entry->_time = _current->_time;
        _current = std::move(entry);
    } else {
        SwitchTo(std::move(entry));
    }
    return Current();
}

Ref<TrackEntry> SkeletonPlayer::Queue(const std::string& name, Repeat repeat) {
    if (!_current || _current->_isOver) {
        return Play(name, repeat);
    }
    // Behind a loop, it takes over at the end of the round that is playing.
    return _queue.emplace_back(MakeEntry(name, repeat)).get();
}

void SkeletonPlayer::Clear() {
    _queue.clear();
    SwitchTo(nullptr);
}

// With no pose on the screen to fade from, the new entry shows in full at once. Otherwise the
// replaced pose becomes a layer with the share it had reached, and the new one starts at 0. An
// entry still at 0, as after two calls of Play in one frame, was never seen and leaves no layer.
std::unique_ptr<TrackEntry> SkeletonPlayer::SwitchTo(std::unique_ptr<TrackEntry> entry) {
    if (!_hasPlayed || !_self->IsActiveAndEnabled()) {
        _outgoing.clear();
        _fadedIn = 1;
    } else if (_fadedIn > 0) {
        if (_outgoing.size() == MostOutgoing) {
            _outgoing.erase(_outgoing.begin());
        }
        _outgoing.push_back(Shown());
        _fadedIn = 0;
    }
    return std::exchange(_current, std::move(entry));
}

SkeletonPlayer::Outgoing SkeletonPlayer::Shown() const {
    return _current ? Outgoing{&_current->_animation, static_cast<float>(_current->_time), _fadedIn}
                    : Outgoing{nullptr, 0, _fadedIn};
}

void SkeletonPlayer::Animate() {
    const float seconds = Time::Delta() * std::max(timeScale, 0.0f);
    _hasPlayed = true;
    // The fade follows the player's time scale but not the entry's: at a player's scale of 0.5 it
    // takes 0.2 seconds.
    _fadedIn = std::min(_fadedIn + seconds / CrossFadeSeconds, 1.0f);
    if (_fadedIn == 1) {
        _outgoing.clear();
    }
    // A step of 0 must stop here, since 0 times an endless time scale is NaN.
    if (!_current || _current->_isOver || seconds == 0) {
        return;
    }
    TrackEntry& entry = *_current;
    entry._time += seconds * std::max(entry.timeScale, 0.0f);
    if (!HasReached(entry._time, entry.Length())) {
        return;
    }
    // An endless time scale, as for an attack of no duration, leaves nothing over.
    const double over = std::isfinite(entry._time) ? std::max(entry._time - entry.Length(), 0.0) : 0;
    // A loop keeps what is left over: 0.58 seconds into a length of 0.5, it goes on from 0.08. A
    // step across several rounds still completes only once.
    entry._time = entry.IsLooping() ? std::fmod(over, entry.Length()) : entry.Length();
    entry._isOver = !entry.IsLooping();

    // The track is settled before anyone hears of it, so a handler is free to change it.
    std::unique_ptr<TrackEntry> replaced;
    if (!_queue.empty()) {
        // Keeps the old entry alive until its event has been raised, because `entry` refers to it.
        replaced = SwitchTo(std::move(_queue.front()));
        _queue.pop_front();
    }
    entry.Completed.Raise();
    Completed.Raise();
}

Pose SkeletonPlayer::CurrentPose() const {
    if (!data) {
        return {};
    }
    Pose pose;
    // The oldest layer is taken whole, and each later one is blended over the result by its share.
    // With x at 0, then 10 at a share of 0.4, then 20 at 0.5, the bone gets to 4 and then to 12.
    const auto add = [&](const Outgoing& layer) {
        if (pose.empty()) {
            pose = data->Sample(layer.animation, layer.time);
        } else {
            BlendInto(pose, data->Sample(layer.animation, layer.time), layer.share);
        }
    };
    std::ranges::for_each(_outgoing, add);
    add(Shown());
    return pose;
}

void SkeletonPlayer::PaintPuppet(const Painter& painter, const Color& color) const {
    if (!data) {
        return;
    }
    const Puppet& puppet = data->Art();
    // Parts swing and fly beyond the picture, but not by more than its size.
    if (!painter.Shows({puppet.bounds.At(Vec2(-1)), puppet.bounds.At(Vec2(2))})) {
        return;
    }
    Placer placer(puppet, CurrentPose());
    for (int part = 0; part < std::ssize(puppet.parts); ++part) {
        if (const auto& [transform, alpha] = placer.Place(part); alpha > 0) {
            const Tint tint{.color = color.WithAlpha(color.a * alpha), .flash = flash};
            painter.WithLocal(transform).Draw(puppet.parts[part].sprite, tint);
        }
    }
}

} // namespace Engine
