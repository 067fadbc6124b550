/*
 * Adds the player's fields and a color to a world graphic, with bounds from the art whatever the
 * pose.
 */
#include "engine/animation/SkeletonAnimation.h"

namespace Engine {

void SkeletonAnimation::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    DescribePlayer(fields);
    fields("color", color);
}

std::optional<Rect> SkeletonAnimation::LocalBounds() const {
    return data ? std::optional(data->Art().bounds) : std::nullopt;
}

} // namespace Engine
