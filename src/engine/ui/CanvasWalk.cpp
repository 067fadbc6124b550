/*
 * Walks a canvas's tree depth first and hands the visitor each running component with the fading,
 * clip and shift gathered on the way down. The surroundings are passed by value, so what one
 * object adds reaches its own subtree and not its siblings. WalkCanvases repeats this for the
 * enabled canvases in rising `order`.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

// Groups multiply: 0.5 inside 0.5 gives 0.25. A single group that does not block lets touches
// through for all below it.
void ApplyGroup(const Object& object, Surroundings& surroundings) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        surroundings.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        surroundings.blocksRaycasts &= group->blocksRaycasts;
    }
}

void ApplyClip(const Object& object, Surroundings& surroundings) {
    const Ref<RectClip> clip = object.Get<RectClip>();
    if ((clip && clip->IsEnabled()) || object.Get<ScrollView>()) {
        const Rect own = object.WorldRect();
        const Rect outer = surroundings.clip.value_or(own);
        const Vec2 min = glm::max(own.min, outer.min);
        // Rectangles that do not meet give an empty clip rather than a negative one: 50 to 80
        // within 0 to 40 becomes 50 to 50.
        surroundings.clip = Rect{min, glm::max(min, glm::min(own.max, outer.max))};
    }
}

void Walk(const Object& object, Surroundings surroundings, bool isInWorld, const CanvasVisitor& visit) {
    ApplyGroup(object, surroundings);
    ApplyClip(object, surroundings);
    for (const auto& component : object.OwnedComponents()) {
        if (component->IsActiveAndEnabled()) {
            visit(*component, surroundings);
        }
    }
    if (const Ref<Selectable> control = object.Get<Selectable>(); control && control->IsPressed()) {
        // Comes after the visits above, so the pressed control's own components stay put and its
        // children move.
        surroundings.shift += object.ToWorld().Direction({0, -control->sink});
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveInHierarchy() && !child->Get<Overlay>() && !(isInWorld && child->Get<WorldCanvas>())) {
            Walk(*child, surroundings, isInWorld, visit);
        }
    }
}

} // namespace

void WalkCanvas(const Component& canvas, const CanvasVisitor& visit) {
    Surroundings surroundings;
    // The walk starts at the canvas's own object, so the groups above it have to be gathered here.
    for (Ref<Object> above = canvas.GetObject()->Parent(); above; above = above->Parent()) {
        ApplyGroup(*above, surroundings);
    }
    Walk(*canvas.GetObject(), surroundings, dynamic_cast<const WorldCanvas*>(&canvas), visit);
}

void WalkCanvases(const CanvasVisitor& visit) {
    auto canvases = FindAllInScene<Canvas>();
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsEnabled()) {
            WalkCanvas(*canvas, visit);
        }
    }
}

} // namespace Engine
