/*
 * Reads a clip's keys and events from content and refuses timings that playback could not follow.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

void AnimationClip::Cue::Read(const Node& node, const Reader&) {
    const auto& items = node.Items(2, "[time, {call: Class.Method}]");
    time = items[0].AsFloat();
    if (time < 0) {
        items[0].Expected("a time of 0 or later");
    }
    call = items[1];
}

void AnimationClip::ChannelMap::Read(const Node& node, const Reader&) {
    channels = std::vector<Channel>(node.Entries().begin(), node.Entries().end());
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", _length)("loop", loop)("realTime", realTime)("keys", _keys)("events", _events);
}

void AnimationClip::Check() const {
    // This comes before the length is tested, because End() takes the last event in the list for
    // the latest.
    if (!std::ranges::is_sorted(_events, {}, &Cue::time)) {
        throw std::invalid_argument("expected the events in order of time");
    }
    // With a last key at 1.5 and a last event at 2, a length of 1.8 is refused. Without a written
    // length, Length() is End() and passes.
    if (Length() < End()) {
        throw std::invalid_argument(fmt::format("expected a length of {} or more, to reach the last key", End()));
    }
    // ClipDriver::Animate takes one length off the time for each round, so a length of 0 would
    // never bring it to an end.
    if (loop && Length() < 0.01f) {
        throw std::invalid_argument("expected a length of 0.01 or more for a clip that loops");
    }
}

float AnimationClip::End() const {
    float end = _events.empty() ? 0 : _events.back().time;
    for (const Channel& channel : Channels()) {
        end = std::max(end, channel.End());
    }
    return end;
}

} // namespace Engine
