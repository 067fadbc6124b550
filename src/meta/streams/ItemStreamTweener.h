#pragma once

#include <functional>
#include <span>

#include "core/Prelude.h"
#include "engine/animation/Tween.h"

namespace Tarnwick::Brennova::Main::UI {

/// Sends copies of an icon on their way, one after another.
class ItemStreamTweener final : public Component {
public:
    /// The parent of every icon, and of nothing else: a stream is over when it is empty.
    Ref<Object> Container;

    /// The path is the origin and then, for each cubic curve, its end and its two control points.
    void CreateSequence(const Template<>& icon, int count, std::span<const Vec2> path, float duration, float interval);
    /// Along a straight line.
    void CreateSequence(const Template<>& icon, int count, Vec2 origin, Vec2 destination, float duration,
                        float interval);

    void Describe(Fields& fields) override;

private:
    void Send(const Template<>& icon, int count, Vec2 origin, float interval,
              const std::function<Tween(Ref<Object>)>& travel);

    Ease ease = Ease::OutQuad;
    float destroyDelay = 0;
};

} // namespace Tarnwick::Brennova::Main::UI
