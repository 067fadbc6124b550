/*
 * Collects the active objects into a tree of what to sort and paints it from back to front.
 * PaintScene walks down from the roots once, splitting the graphics of the world from the
 * overlays, and then paints background, world, overlays and lifted groups in that order. A graphic
 * below an overlay is left out of the world's list here. ToScreen and PixelScale make the same
 * split for a single graphic.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

const Affine PixelsToUnits = Affine::From(Vec2(0), 0, Vec2(1 / PixelsPerUnit));

/// A graphic, or a sorting group with its members.
struct Sorted {
    int order;
    // Null for a group, which uses `members` instead.
    const WorldGraphic* graphic;
    const Object* object;
    std::vector<Sorted> members;
    bool overCanvas = false;
};

/// `world` is null below an overlay.
void Collect(const Object& object, std::vector<Sorted>* world, std::vector<const Overlay*>& overlays) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.OwnedComponents()) {
        if (const auto* overlay = dynamic_cast<const Overlay*>(component.get())) {
            // Even a disabled overlay keeps what is below it out of the world.
            world = nullptr;
            if (overlay->IsEnabled()) {
                overlays.push_back(overlay);
            }
        } else if (const auto* group = dynamic_cast<const SortingGroup*>(component.get());
                   world && group && group->IsEnabled()) {
            // The pointer into the outer list holds because nothing is added there until this
            // whole subtree has been walked.
            world = &world->emplace_back(Sorted{.order = group->order, .overCanvas = group->overCanvas}).members;
        }
    }
    if (world) {
        // A second pass, so that a group also takes in graphics that stand before it among the
        // components.
        for (const auto& component : object.OwnedComponents()) {
            if (const auto* graphic = dynamic_cast<const WorldGraphic*>(component.get());
                graphic && graphic->IsEnabled()) {
                world->push_back({graphic->order, graphic, &object});
            }
        }
    }
    for (const auto& child : object.OwnedChildren()) {
        Collect(*child, world, overlays);
    }
}

void PaintInOrder(std::vector<Sorted>& entries, const Painter& world) {
    std::ranges::stable_sort(entries, {}, &Sorted::order);
    for (Sorted& entry : entries) {
        if (entry.graphic) {
            Guarded([&] { entry.graphic->Paint(world.WithLocal(entry.object->ToWorld() * PixelsToUnits)); });
        } else {
            PaintInOrder(entry.members, world);
        }
    }
}

} // namespace

void WorldGraphic::Describe(Fields& fields) {
    fields("order", order);
}

Affine WorldGraphic::ToScreen() const {
    const Affine& toWorld = GetObject()->ToWorld();
    return GetObject()->GetAbove<Overlay>() ? toWorld : Camera::MainView() * toWorld * PixelsToUnits;
}

std::optional<Rect> WorldGraphic::ScreenBounds() const {
    const std::optional<Rect> bounds = LocalBounds();
    return bounds ? std::optional(ToScreen().Bounds(*bounds)) : std::nullopt;
}

float WorldGraphic::PixelScale() const {
    return GetObject()->GetAbove<Overlay>() ? 1 : PixelsPerUnit;
}

void SortingGroup::Describe(Fields& fields) {
    fields("order", order)("overCanvas", overCanvas);
}

void Overlay::Describe(Fields& fields) {
    fields("order", order);
}

void PaintScene(const Painter& screen) {
    std::vector<Sorted> world;
    std::vector<const Overlay*> overlays;
    for (const auto& root : World::Current().Roots()) {
        Collect(*root, &world, overlays);
    }
    // Without a main camera there is no background, yet the rest is still painted.
    if (const Ref<Camera> camera = Camera::Main()) {
        screen.Draw({}, {Vec2(0), Screen::Size()}, {camera->background});
    }
    std::vector<Sorted> lifted;
    // Looks at the outermost entries alone; the flag of a nested group has no effect.
    std::ranges::copy_if(world, std::back_inserter(lifted), &Sorted::overCanvas);
    std::erase_if(world, std::mem_fn(&Sorted::overCanvas));

    const Painter inWorld = screen.WithTransform(Camera::MainView());
    PaintInOrder(world, inWorld);
    std::ranges::stable_sort(overlays, {}, &Overlay::order);
    for (const Overlay* overlay : overlays) {
        Guarded([&] { overlay->Paint(screen); });
    }
    PaintInOrder(lifted, inWorld);
}

} // namespace Engine
