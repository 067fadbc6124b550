/*
 * Creates all of a stream's icons at its origin at once and gives each a tween with a later start.
 * Both CreateSequence forms differ only in the tween they build, and share Send for the copies,
 * delays and removal.
 */
#include "meta/streams/ItemStreamTweener.h"

#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova::Main::UI {

void ItemStreamTweener::CreateSequence(const Template<>& icon, int count, std::span<const Vec2> path, float duration,
                                       float interval) {
    // Without this, reading the origin from path[0] would go out of range.
    if (path.empty()) {
        return;
    }
    std::vector<BezierSegment> curves;
    // Takes three points per curve after the origin. Seven points give curves starting at indices
    // 1 and 4; an eighth would be left unused.
    for (std::size_t i = 1; i + 2 < path.size(); i += 3) {
        curves.push_back({path[i], path[i + 1], path[i + 2]});
    }
    Send(icon, count, path[0], interval, [&](Ref<Object> item) { return Tweens::MoveAlong(item, curves, duration); });
}

void ItemStreamTweener::CreateSequence(const Template<>& icon, int count, Vec2 origin, Vec2 destination, float duration,
                                       float interval) {
    Send(icon, count, origin, interval, [&](Ref<Object> item) { return Tweens::Move(item, destination, duration); });
}

void ItemStreamTweener::Send(const Template<>& icon, int count, Vec2 origin, float interval,
                             const std::function<Tween(Ref<Object>)>& travel) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> item = Instantiate(icon, Container, origin);
        // Icon i leaves after i times the interval: at 0.5 seconds, three icons leave at 0, 0.5
        // and 1.
        travel(item)
            .SetEase(ease)
            .SetDelay(static_cast<float>(i) * interval)
            .OnComplete(item, [item, delay = destroyDelay] { item->Destroy(delay); });
    }
}

void ItemStreamTweener::Describe(Fields& fields) {
    fields("Container", Container)("ease", ease)("destroyDelay", destroyDelay);
}

} // namespace Tarnwick::Brennova::Main::UI
